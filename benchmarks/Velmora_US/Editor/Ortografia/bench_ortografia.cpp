// Spell checking in the report editor. The reports are written with the phrase bank's own texts
// (many different words, as real reports have), in the editor's page view:
// - checking a whole 3-page report as the editor does when a report is handed off, every word
//   looked up afresh (goal: under 20 ms);
// - one keystroke at the end of a 10-page report with checking on: the editor's insertion, layout
//   and repaint plus the check of the changed paragraph (goal: under 5 ms), and the same keystroke
//   with checking off, for comparison; and the check alone.
// - a paragraph of 100 KB: checking it as shown (every word looked up afresh), and a keystroke at
//   its end with checking on and off;
// - opening the options window over a list of 100,000 words (goal: under a second).

#include "AmbienteDeBenchmark.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/Ortografia/ConfiguracoesDeOrtografia.h"
#include "Editor/Ortografia/CorretorOrtografico.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "Editor/OrtografiaDoEditor.h"
#include "Editor/WPRichText.h"
#include "Frases/Tabela_de_Frases_Embutida.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Paragraphs of report text from the built-in phrases of every exam, with a misspelt word now
// and then.
QStringList paragrafosDeLaudo()
{
    QStringList r;
    for (int s = 0; s < Quantidade_de_Secoes_Embutidas; ++s)
        for (int f = 0; f < Secoes_Embutidas[s].quantidade; ++f) {
            QString t = QString::fromUtf16(Secoes_Embutidas[s].frases[f].texto);
            t.remove(QRegularExpression(QStringLiteral("\\\\[a-z]+0?|%\\d")));
            if (t.size() > 60)
                r.append(t.simplified() + (r.size() % 7 == 0 ? QStringLiteral(" Figdo ecogenicidadde.") : QString()));
        }
    return r;
}

struct EditorComLaudo {
    std::unique_ptr<TEditorDeLaudos> editor;
    std::unique_ptr<TCorretorOrtografico> corretor;
    TOrtografiaDoEditor *ortografia = nullptr;
    TWPRichText *w = nullptr;
};

void ligarVerificacao(EditorComLaudo &e)
{
    e.corretor = std::make_unique<TCorretorOrtografico>();
    e.corretor->aguardarDicionario();
    e.ortografia = new TOrtografiaDoEditor(e.editor.get(), e.corretor.get(), e.editor.get());
    e.ortografia->verificarAgora();
}

// An editor whose document is one paragraph of about `tamanho` characters of report text.
EditorComLaudo editorComParagrafo(int tamanho, bool verificar)
{
    EditorComLaudo e;
    e.editor = std::make_unique<TEditorDeLaudos>();
    e.editor->resize(1000, 760);
    e.editor->show();
    e.w = e.editor->WPRichText1;
    const QStringList paragrafos = paragrafosDeLaudo();
    QString texto;
    for (int i = 0; texto.size() < tamanho; ++i)
        texto += paragrafos[i % paragrafos.size()] + QLatin1Char(' ');
    e.w->setPlainText(texto);
    e.w->moveCursor(QTextCursor::End);
    e.w->setFocus();
    if (verificar)
        ligarVerificacao(e);
    QApplication::processEvents();
    return e;
}

EditorComLaudo editorCom(int paginas, bool verificar)
{
    EditorComLaudo e;
    e.editor = std::make_unique<TEditorDeLaudos>();
    e.editor->resize(1000, 760);
    e.editor->show();
    e.w = e.editor->WPRichText1;
    const QStringList paragrafos = paragrafosDeLaudo();
    QTextCursor c(e.w->document());
    for (int i = 0; e.w->numeroDePaginas() < paginas || i == 0; ++i) {
        c.movePosition(QTextCursor::End);
        if (i > 0)
            c.insertBlock();
        c.insertText(paragrafos[i % paragrafos.size()]);
        if (i % 10 == 9)
            QApplication::processEvents();
    }
    e.w->moveCursor(QTextCursor::End);
    e.w->setFocus();
    if (verificar)
        ligarVerificacao(e);
    QApplication::processEvents();
    return e;
}

void BM_VerificarLaudoDe3Paginas(benchmark::State &estado)
{
    EditorComLaudo e = editorCom(3, true);
    for (auto _ : estado) {
        // Every word looked up again, every paragraph checked, the underlines put in place.
        e.corretor->recarregarListas();
        e.ortografia->verificarAgora();
    }
    estado.counters["paginas"] = e.w->numeroDePaginas();
    estado.counters["palavras"] = TCorretorOrtografico::palavrasDoTexto(e.w->document()->toPlainText()).size();
    estado.counters["sublinhadas"] = e.ortografia->palavrasSublinhadas().size();
}
BENCHMARK(BM_VerificarLaudoDe3Paginas)->Unit(benchmark::kMillisecond);

void teclar(benchmark::State &estado, bool verificar)
{
    EditorComLaudo e = editorCom(10, verificar);
    const QString frase = QStringLiteral("Vesícula biliar normodistendida, com paredes finas e conteúdo anecogênico. ");
    int i = 0;
    for (auto _ : estado) {
        // The phrase over and over, a new paragraph after each (Enter in place of its last blank).
        const int k = i++ % frase.size();
        const QString letra = k == frase.size() - 1 ? QStringLiteral("\r") : frase.mid(k, 1);
        const Qt::Key codigo = letra == QLatin1String(" ") ? Qt::Key_Space : letra == QLatin1String("\r") ? Qt::Key_Return : Qt::Key_unknown;
        QKeyEvent tecla(QEvent::KeyPress, codigo, Qt::NoModifier, letra);
        QApplication::sendEvent(e.w, &tecla);
        // The check at the next turn of the event loop, then the repaint the physician sees.
        QApplication::processEvents();
        e.w->viewport()->repaint();
    }
    estado.counters["paginas"] = e.w->numeroDePaginas();
}

void BM_TeclaComVerificacaoEmLaudoDe10Paginas(benchmark::State &estado)
{
    teclar(estado, true);
}
BENCHMARK(BM_TeclaComVerificacaoEmLaudoDe10Paginas)->Unit(benchmark::kMillisecond);

void BM_TeclaSemVerificacaoEmLaudoDe10Paginas(benchmark::State &estado)
{
    teclar(estado, false);
}
BENCHMARK(BM_TeclaSemVerificacaoEmLaudoDe10Paginas)->Unit(benchmark::kMillisecond);

// The checker's own share of a keystroke: the check that follows a letter typed at the end of a
// 10-page report, without the editor's insertion, layout and repaint.
void BM_VerificacaoDeUmaTeclaEmLaudoDe10Paginas(benchmark::State &estado)
{
    EditorComLaudo e = editorCom(10, true);
    const QString frase = QStringLiteral("Vesícula biliar normodistendida, com paredes finas e conteúdo anecogênico. ");
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const int k = i++ % frase.size();
        if (k == frase.size() - 1)
            e.w->textCursor().insertBlock();
        else
            e.w->textCursor().insertText(frase.mid(k, 1));
        estado.ResumeTiming();
        e.ortografia->verificarAgora();
    }
}
BENCHMARK(BM_VerificacaoDeUmaTeclaEmLaudoDe10Paginas)->Unit(benchmark::kMicrosecond);

void BM_VerificarParagrafoDe100KB(benchmark::State &estado)
{
    EditorComLaudo e = editorComParagrafo(100 * 1024, true);
    e.w->moveCursor(QTextCursor::Start);
    QApplication::processEvents();
    for (auto _ : estado) {
        // Every word looked up again, the paragraph checked, the underlines put in place.
        e.corretor->recarregarListas();
        e.ortografia->verificarAgora();
    }
    estado.counters["caracteres"] = e.w->document()->characterCount();
    estado.counters["sublinhadas"] = e.ortografia->palavrasSublinhadas().size();
}
BENCHMARK(BM_VerificarParagrafoDe100KB)->Unit(benchmark::kMillisecond);

void teclarNoParagrafo(benchmark::State &estado, bool verificar)
{
    EditorComLaudo e = editorComParagrafo(100 * 1024, verificar);
    const QString frase = QStringLiteral("Vesícula biliar normodistendida, com paredes finas e conteúdo anecogênico. ");
    int i = 0;
    for (auto _ : estado) {
        const QString letra = frase.mid(i++ % frase.size(), 1);
        QKeyEvent tecla(QEvent::KeyPress, letra == QLatin1String(" ") ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, letra);
        QApplication::sendEvent(e.w, &tecla);
        QApplication::processEvents();
        e.w->viewport()->repaint();
    }
    estado.counters["caracteres"] = e.w->document()->characterCount();
}

void BM_TeclaComVerificacaoEmParagrafoDe100KB(benchmark::State &estado)
{
    teclarNoParagrafo(estado, true);
}
BENCHMARK(BM_TeclaComVerificacaoEmParagrafoDe100KB)->Unit(benchmark::kMillisecond);

void BM_TeclaSemVerificacaoEmParagrafoDe100KB(benchmark::State &estado)
{
    teclarNoParagrafo(estado, false);
}
BENCHMARK(BM_TeclaSemVerificacaoEmParagrafoDe100KB)->Unit(benchmark::kMillisecond);

void BM_AbrirConfiguracoesComCemMilPalavras(benchmark::State &estado)
{
    QStringList palavras;
    for (int i = 0; i < 100'000; ++i) {
        QString p;
        for (int n = (i * 7919) % 11'881'376, k = 0; k < 5; ++k, n /= 26)
            p.prepend(QChar(u'a' + n % 26));
        palavras.append(i % 3 == 0 ? p.left(1).toUpper() + p.mid(1) : p);
    }
    DicionarioCustomizado::gravar(palavras);
    for (auto _ : estado) {
        TFormConfiguracoesDeOrtografia janela;
        janela.definirCorretor(nullptr);
        benchmark::DoNotOptimize(janela.palavrasNaTela().size());
    }
}
BENCHMARK(BM_AbrirConfiguracoesComCemMilPalavras)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    return AmbienteDeBenchmark::executar(argc, argv);
}
