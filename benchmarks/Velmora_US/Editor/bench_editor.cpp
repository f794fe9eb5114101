// The report editor in its page view: typing a character at the end of a ten-page report, with
// the new layout and the repaint it causes (goal: under 5 ms a keystroke), paging through a
// fifty-page document, each page scrolled into view and painted, and undo and redo at its start.
// A letter and Enter at the end of long documents (sixty pages of 200 tables, a 200-page report)
// and a column put in a table of 50 to 400 rows: one layout and one cut of the pages per edit
// (counter "contagens_de_paginas", per edit).
//
// Count mode: valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=<arquivo>
//   bench_editor --contar-instrucoes=<arquivo>
// counts a letter and Enter at the end of the sixty pages of 200 tables and of the 200-page report,
// and a column put in a table of 400 rows, in instructions and in cuts of the pages, prints them
// and ends with status 1 when a goal is missed.

#include "AmbienteDeBenchmark.h"
#include "ContagemDeInstrucoes.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "LaudoDeExemplo.h"

#include <QApplication>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTextTable>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// An editor shown on screen with a report of about `paginas` pages.
std::unique_ptr<TEditorDeLaudos> editorCom(int paginas)
{
    auto editor = std::make_unique<TEditorDeLaudos>();
    editor->resize(1000, 760);
    editor->show();
    TWPRichText *w = editor->WPRichText1;
    int paragrafos = 12 * paginas;
    w->inserirRtf(laudoDeExemplo(paragrafos));
    while (w->numeroDePaginas() < paginas) {
        w->moveCursor(QTextCursor::End);
        w->inserirRtf(laudoDeExemplo(4));
    }
    w->moveCursor(QTextCursor::End);
    w->setFocus();
    QApplication::processEvents();
    return editor;
}

void BM_DigitarNoFimDeUmLaudoDe10Paginas(benchmark::State &estado)
{
    auto editor = editorCom(10);
    TWPRichText *w = editor->WPRichText1;
    for (auto _ : estado) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(w, &tecla);
        // The new layout and the repaint of the view, as the physician sees them.
        w->viewport()->repaint();
    }
    estado.counters["paginas"] = w->numeroDePaginas();
}
BENCHMARK(BM_DigitarNoFimDeUmLaudoDe10Paginas)->Unit(benchmark::kMillisecond);

void BM_PaginarUmDocumentoDe50Paginas(benchmark::State &estado)
{
    auto editor = editorCom(50);
    TWPRichText *w = editor->WPRichText1;
    const int paginas = w->numeroDePaginas();
    for (auto _ : estado) {
        for (int i = 0; i < paginas; ++i) {
            w->verticalScrollBar()->setValue(int(w->retanguloDaPagina(i).top()) + w->verticalScrollBar()->value());
            w->viewport()->repaint();
        }
    }
    estado.counters["paginas"] = paginas;
    // Seconds per page shown.
    estado.counters["s_por_pagina"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaginarUmDocumentoDe50Paginas)->Unit(benchmark::kMillisecond);

// Ctrl+Z and Ctrl+Y of a letter typed at the start of a fifty-page document, each with the repaint
// of the view: an undo or a redo lays out again all after where it changes the document (goal:
// under 50 ms the pair).
void BM_DesfazerERefazerNoInicioDe50Paginas(benchmark::State &estado)
{
    auto editor = editorCom(50);
    TWPRichText *w = editor->WPRichText1;
    w->moveCursor(QTextCursor::Start);
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w, &letra);
    QApplication::processEvents();
    for (auto _ : estado) {
        for (const Qt::Key k : {Qt::Key_Z, Qt::Key_Y}) {
            QKeyEvent tecla(QEvent::KeyPress, k, Qt::ControlModifier);
            QApplication::sendEvent(w, &tecla);
            w->viewport()->repaint();
        }
    }
    estado.counters["paginas"] = w->numeroDePaginas();
}
BENCHMARK(BM_DesfazerERefazerNoInicioDe50Paginas)->Unit(benchmark::kMillisecond);

// An editor shown on screen with `rtf` opened in it, the caret at its end.
std::unique_ptr<TEditorDeLaudos> editorAberto(const QString &rtf)
{
    auto editor = std::make_unique<TEditorDeLaudos>();
    editor->resize(1000, 760);
    editor->show();
    TWPRichText *w = editor->WPRichText1;
    w->carregarRtf(rtf);
    w->moveCursor(QTextCursor::End);
    w->setFocus();
    QApplication::processEvents();
    return editor;
}

// Sixty pages of findings with 200 measurement tables to narrow among them (each after a heading
// and four paragraphs of text), as a file that names its page.
QString laudoDe60PaginasCom200Tabelas()
{
    QString r = laudoComTabelasLargas(200);
    const QString texto = QStringLiteral("\\pard\\sl276\\qj Fígado de dimensões normais, contornos regulares e ecotextura homogênea. "
                                         "Vesícula biliar normodistendida, de paredes finas, sem cálculos. Pâncreas com volume de "
                                         "12,5 cm³ e ecogenicidade preservada; não há dilatação das vias biliares.\\par");
    for (int i = 200; i >= 1; --i) {
        const QString nodulo = QStringLiteral("\\pard Nódulo %1:\\par").arg(i);
        r.replace(nodulo, QStringLiteral("\\pard\\b Achados\\b0\\par") + texto.repeated(4) + nodulo);
    }
    return r;
}

// A report whose one table has `linhas` rows of three columns as wide as the text of its page.
QString laudoComTabelaDeLinhas(int linhas)
{
    QString r = cabecalhoDoLaudo(QStringLiteral("Calibri"), QStringLiteral("Arial"));
    r += QStringLiteral("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134");
    r += QStringLiteral("\\pard\\f0\\fs22 Medidas.\\par");
    const QString linha = QStringLiteral("\\trowd\\trgaph70\\cellx3212\\cellx6424\\cellx9638");
    for (int i = 1; i <= linhas; ++i)
        r += linha + QStringLiteral("\\pard\\intbl Medida %1\\cell 1,%2 cm\\cell dentro dos limites da normalidade\\cell\\row").arg(i).arg(i % 10);
    r += QStringLiteral("\\pard Fim.\\par}");
    return r;
}

// The caret in the first cell of the document's first table.
void naPrimeiraCelula(TWPRichText *w)
{
    for (QTextFrame *quadro : w->document()->rootFrame()->childFrames())
        if (auto *tabela = qobject_cast<QTextTable *>(quadro)) {
            w->setTextCursor(tabela->cellAt(0, 0).firstCursorPosition());
            return;
        }
}

void teclar(TWPRichText *w, Qt::Key tecla, const QString &texto)
{
    QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &evento);
}

// A letter, or Enter, typed at the end of `editor`'s document, each with the repaint of the view.
void teclarNoFim(benchmark::State &estado, TEditorDeLaudos *editor, Qt::Key tecla, const QString &texto)
{
    TWPRichText *w = editor->WPRichText1;
    int contagens = 0;
    for (auto _ : estado) {
        const int antes = w->contagensDePaginas();
        teclar(w, tecla, texto);
        contagens += w->contagensDePaginas() - antes;
        w->viewport()->repaint();
    }
    estado.counters["paginas"] = w->numeroDePaginas();
    estado.counters["contagens_de_paginas"] = double(contagens) / double(estado.iterations());
}

void BM_LetraNoFimDe60PaginasCom200Tabelas(benchmark::State &estado)
{
    auto editor = editorAberto(laudoDe60PaginasCom200Tabelas());
    teclarNoFim(estado, editor.get(), Qt::Key_A, QStringLiteral("a"));
}
BENCHMARK(BM_LetraNoFimDe60PaginasCom200Tabelas)->Unit(benchmark::kMillisecond);

void BM_EnterNoFimDe60PaginasCom200Tabelas(benchmark::State &estado)
{
    auto editor = editorAberto(laudoDe60PaginasCom200Tabelas());
    teclarNoFim(estado, editor.get(), Qt::Key_Return, QStringLiteral("\r"));
}
BENCHMARK(BM_EnterNoFimDe60PaginasCom200Tabelas)->Unit(benchmark::kMillisecond);

void BM_LetraNoFimDe200Paginas(benchmark::State &estado)
{
    auto editor = editorCom(200);
    teclarNoFim(estado, editor.get(), Qt::Key_A, QStringLiteral("a"));
}
BENCHMARK(BM_LetraNoFimDe200Paginas)->Unit(benchmark::kMillisecond);

void BM_EnterNoFimDe200Paginas(benchmark::State &estado)
{
    auto editor = editorCom(200);
    teclarNoFim(estado, editor.get(), Qt::Key_Return, QStringLiteral("\r"));
}
BENCHMARK(BM_EnterNoFimDe200Paginas)->Unit(benchmark::kMillisecond);

// A column put in to the right of the caret's, in the first row of a table of `linhas` rows, and
// taken out again (not measured).
void BM_ColunaPostaNumaTabela(benchmark::State &estado)
{
    auto editor = editorAberto(laudoComTabelaDeLinhas(int(estado.range(0))));
    TWPRichText *w = editor->WPRichText1;
    int contagens = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        naPrimeiraCelula(w);
        estado.ResumeTiming();
        const int antes = w->contagensDePaginas();
        editor->inserirColuna(true);
        contagens += w->contagensDePaginas() - antes;
        estado.PauseTiming();
        w->undo();
        estado.ResumeTiming();
    }
    estado.counters["contagens_de_paginas"] = double(contagens) / double(estado.iterations());
}
BENCHMARK(BM_ColunaPostaNumaTabela)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

// Goals: one cut of the pages per edit, and the instructions of each no more than 1.05 times what
// it cost before every edit ended with the document as its file is read (3952a21: 192.8 and 193.0
// million at the end of the sixty pages, 79.8 and 80.0 million at the end of the 200 pages, 1,625
// million for the column, with two layouts of the table and two cuts of the pages).
constexpr int kMetaDeContagens = 1;
constexpr qint64 kMetaDaLetraEm60PaginasCom200Tabelas = 202'400'000;
constexpr qint64 kMetaDoEnterEm60PaginasCom200Tabelas = 202'600'000;
constexpr qint64 kMetaDaLetraEm200Paginas = 83'700'000;
constexpr qint64 kMetaDoEnterEm200Paginas = 84'000'000;
constexpr qint64 kMetaDaColunaEm400Linhas = 1'706'000'000;

int contar(const QString &arquivo)
{
    ContagemDeInstrucoes contagem(arquivo);
    if (!ContagemDeInstrucoes::podeContar())
        return 2;
    bool cumpridas = true;
    const auto medir = [&](TWPRichText *w, const char *nome, qint64 meta, const std::function<void()> &edicao) {
        const int antes = w->contagensDePaginas();
        const qint64 instrucoes = contagem.medir(nome, edicao);
        const int contagens = w->contagensDePaginas() - antes;
        std::printf("%s: %lld instruções (meta: até %lld), %d contagens de páginas (meta: até %d)\n", nome, static_cast<long long>(instrucoes),
                    static_cast<long long>(meta), contagens, kMetaDeContagens);
        cumpridas = cumpridas && instrucoes > 0 && instrucoes <= meta && contagens <= kMetaDeContagens;
    };
    // The first key of each document pays for what every later one finds ready: not counted.
    const auto letraEEnter = [&](TEditorDeLaudos *editor, const char *letra, qint64 metaDaLetra, const char *enter, qint64 metaDoEnter) {
        TWPRichText *w = editor->WPRichText1;
        teclar(w, Qt::Key_A, QStringLiteral("a"));
        teclar(w, Qt::Key_Return, QStringLiteral("\r"));
        medir(w, letra, metaDaLetra, [&] { teclar(w, Qt::Key_B, QStringLiteral("b")); });
        medir(w, enter, metaDoEnter, [&] { teclar(w, Qt::Key_Return, QStringLiteral("\r")); });
    };
    {
        auto editor = editorAberto(laudoDe60PaginasCom200Tabelas());
        letraEEnter(editor.get(), "letra no fim de 60 páginas com 200 tabelas", kMetaDaLetraEm60PaginasCom200Tabelas,
                    "Enter no fim de 60 páginas com 200 tabelas", kMetaDoEnterEm60PaginasCom200Tabelas);
    }
    {
        auto editor = editorCom(200);
        letraEEnter(editor.get(), "letra no fim de 200 páginas", kMetaDaLetraEm200Paginas, "Enter no fim de 200 páginas", kMetaDoEnterEm200Paginas);
    }
    {
        auto editor = editorAberto(laudoComTabelaDeLinhas(400));
        TWPRichText *w = editor->WPRichText1;
        naPrimeiraCelula(w);
        editor->inserirColuna(true);
        w->undo();
        naPrimeiraCelula(w);
        medir(w, "coluna posta numa tabela de 400 linhas", kMetaDaColunaEm400Linhas, [&] { editor->inserirColuna(true); });
    }
    return cumpridas ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const QString arquivo = ContagemDeInstrucoes::arquivoPedido(argc, argv); !arquivo.isEmpty()) {
        AmbienteDeBenchmark ambiente;
        return contar(arquivo);
    }
    return AmbienteDeBenchmark::executar(argc, argv);
}
