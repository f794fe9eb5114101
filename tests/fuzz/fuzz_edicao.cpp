// libFuzzer target of a physician's edits in the report editor: a report of sections of other
// paper, justified paragraphs, tables, tables in cells, lists and other fonts, made from the
// input's first bytes and either opened or inserted into the empty editor as a report handed off
// is, then the rest of the input as a sequence of real mouse and key events on the editor's view
// (clicks, double and triple clicks, drags at any point, Shift and a click, the pointer moved,
// Shift and the arrows, typing, Tab, Enter, an input method's letter, a paste, Delete, Backspace,
// Cut, undo and redo). Any sequence must leave the editor alive, with no sanitizer report; and
// Ctrl+Z until there is nothing left to undo, each changing the document, gives back the opened
// document (the inserted report on the way, the empty editor at the end), then redo as many times
// the edited one, as saved RTF, with what the sequence left to redo still there; and no edit, undo
// or redo leaves a paragraph laid out for a text it no longer has; only an edit adds to the undo
// history, and painting every page at the end (of one run in eight) changes nothing of the
// document (HistoricoDoEditor.h). A sequence that breaks that aborts with what differed.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
//         -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
//   cmake --build build-fuzz --target fuzz_edicao
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/fuzz_edicao -max_len=256 -timeout=60 corpus tests/fuzz/sementes_edicao
//
// The test command runs it over its seeds for a bounded number of runs (tools/velmora.sh fuzz-edicao).

#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMap>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The input read a byte at a time; past its end, zeros.
class Bytes
{
public:
    Bytes(const uint8_t *dados, size_t tamanho)
        : m_dados(dados)
        , m_tamanho(tamanho)
    {
    }
    bool fim() const { return m_lido >= m_tamanho; }
    int proximo() { return fim() ? 0 : m_dados[m_lido++]; }
    int ate(int n) { return proximo() % n; }

private:
    const uint8_t *m_dados;
    size_t m_tamanho;
    size_t m_lido = 0;
};

// Two to four parts, one of them at least a section of other paper.
QStringList laudo(Bytes &b)
{
    static const char kItens[] = "PJETNULF";
    QStringList partes;
    const int n = 2 + b.ate(3);
    for (int i = 0; i < n; ++i) {
        const int papel = i == 0 && n == 2 ? 1 + b.ate(2) : b.ate(3);
        QString parte = papel == 1 ? QStringLiteral("S:") : papel == 2 ? QStringLiteral("C:") : QString();
        for (int j = 1 + b.ate(3); j > 0; --j)
            parte += QLatin1Char(kItens[b.ate(8)]);
        partes.append(parte);
    }
    return partes;
}

// A point of the view: anywhere on it, the view first scrolled anywhere.
QPoint ponto(TWPRichText &w, Bytes &b)
{
    QScrollBar *v = w.verticalScrollBar();
    if (b.ate(2))
        v->setValue(v->maximum() * b.ate(256) / 255);
    return QPoint(w.viewport()->width() * b.ate(256) / 255, w.viewport()->height() * b.ate(256) / 255);
}

void tecla(TWPRichText &w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(&w, k, m);
}

// The run's edits as told when it fails: each one's kind, and the caret and the undo history after it.
QStringList &passos()
{
    static QStringList feitos;
    return feitos;
}

constexpr int kDesfazer = 14, kRefazer = 15;

// One edit, and which kind it was; an undo never goes back past the `protegidos` steps the
// document began with.
int editar(TWPRichText &w, Bytes &b, int protegidos)
{
    QWidget *v = w.viewport();
    static const Qt::Key kSetas[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
    const int caso = b.ate(18);
    const auto contar = qScopeGuard([&] {
        passos().append(QStringLiteral("%1 (%2 a %3, %4 no histórico)")
                            .arg(caso)
                            .arg(w.textCursor().anchor())
                            .arg(w.textCursor().position())
                            .arg(w.document()->availableUndoSteps()));
    });
    switch (caso) {
    case 0: { // a click, a double or a triple click, each with a drag or not
        const QPoint p = ponto(w, b);
        const int vezes = 1 + b.ate(3);
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
        if (vezes >= 2) {
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
            duploClique(w, p);
        }
        if (vezes == 3) {
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
        }
        QPoint ate = p;
        for (int i = b.ate(3); i > 0; --i)
            moverOMouse(w, ate = ponto(w, b));
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, ate);
        break;
    }
    case 1: { // Shift and a click
        const QPoint p = ponto(w, b);
        QTest::mousePress(v, Qt::LeftButton, Qt::ShiftModifier, p);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::ShiftModifier, p);
        break;
    }
    case 2: // the pointer moved with no button
        moverOMouse(w, ponto(w, b), Qt::NoButton);
        break;
    case 3:
    case 4: // Shift and an arrow, or an arrow alone
        tecla(w, kSetas[b.ate(6)], b.ate(2) ? Qt::ShiftModifier : Qt::ShiftModifier | Qt::ControlModifier);
        break;
    case 5:
        tecla(w, kSetas[b.ate(6)]);
        break;
    case 6:
        tecla(w, Qt::Key(Qt::Key_A + b.ate(26)));
        break;
    case 7: { // Tab, Enter, Delete, Backspace or Cut
        static const QKeyCombination kTeclas[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Backspace, Qt::ControlModifier | Qt::Key_X};
        const QKeyCombination t = kTeclas[b.ate(5)];
        tecla(w, t.key(), t.keyboardModifiers());
        break;
    }
    case 8:
    case 9: {
        QInputMethodEvent e;
        e.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(&w, &e);
        break;
    }
    case 10:
    case 11: { // a paste of plain text or of RTF with a table
        auto *dados = new QMimeData;
        if (b.ate(2))
            dados->setData(QStringLiteral("text/rtf"), laudoComSecoes({QStringLiteral("PT")}).toLatin1());
        else
            dados->setText(QStringLiteral("colado\ncom duas linhas"));
        QGuiApplication::clipboard()->setMimeData(dados);
        tecla(w, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case 12:
    case 13:
        tecla(w, Qt::Key_Delete);
        break;
    case kDesfazer:
        if (w.document()->availableUndoSteps() > protegidos)
            w.undo();
        break;
    case kRefazer:
        w.redo();
        break;
    case 16: // Shift and several arrows in a row
        for (int i = 1 + b.ate(20), k = b.ate(6); i > 0; --i)
            tecla(w, kSetas[k], Qt::ShiftModifier);
        break;
    default:
        tecla(w, Qt::Key_A, Qt::ControlModifier);
        break;
    }
    return caso;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The shared folders find the configuration folder as the programs do.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argcGuardado = *argc;
    // Never destroyed: at the process's end the application would go before what QTest's events
    // left behind in it.
    new QApplication(argcGuardado, *argv);
    // A press after a double click at its point is a triple click, however slow the run.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes b(data, size);
    // An odd first byte: the report inserted into the empty editor, its insertion undoable, as a
    // report is handed off; an even one: opened.
    const bool entregue = b.proximo() % 2;
    const QStringList partes = laudo(b);
    TWPRichText w;
    w.resize(1000, 700);
    w.show();
    QByteArray vazio;
    if (entregue) {
        w.limpar();
        vazio = w.rtfCompleto();
        w.inserirLaudoDoPrograma(laudoComSecoes(partes));
        w.moveCursor(QTextCursor::Start);
    } else {
        w.carregarRtf(laudoComSecoes(partes));
        w.document()->clearUndoRedoStacks();
    }
    w.setFocus();
    const QByteArray aberto = w.rtfCompleto();
    const int protegidos = w.document()->availableUndoSteps();
    // Each run its own clicks: the last run's double click is no reason for a triple one.
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, QPointF(2, 2), w.viewport()->mapToGlobal(QPointF(2, 2)), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.viewport(), &e);
    }
    const auto falha = [&](const char *o_que, const QByteArray &obtido, const QByteArray &esperado) {
        qsizetype i = 0;
        while (i < obtido.size() && i < esperado.size() && obtido[i] == esperado[i])
            ++i;
        std::fprintf(stderr, "fuzz_edicao: tamanhos %lld e %lld, diferem em %lld\n", (long long)obtido.size(), (long long)esperado.size(),
                     (long long)i);
        std::fprintf(stderr, "fuzz_edicao: %s (partes %s, %s)\n  obtido:   ...%s\n  esperado: ...%s\n", o_que, qPrintable(partes.join(u' ')),
                     entregue ? "entregue" : "aberto", obtido.mid(qMax<qsizetype>(0, i - 60), 160).constData(),
                     esperado.mid(qMax<qsizetype>(0, i - 60), 160).constData());
        std::fprintf(stderr, "fuzz_edicao: passos: %s\n", qPrintable(passos().join(QStringLiteral("; "))));
        std::abort();
    };
    // Only an edit adds to the history, from the report in place on.
    const SoEdicoesNoHistorico guarda(w, [&](const QString &o_que) { falha("fora de uma edição", o_que.toUtf8(), QByteArray()); });
    // The document at each point of its history (the document's count of its commands), as the
    // edits left it there: a Ctrl+Z or a redo comes to rest on one of these points and gives back
    // the document as it was at it. (A step may change nothing, as a letter typed over the same
    // letter; its Ctrl+Z changes nothing either.)
    QMap<int, QByteArray> historia;
    if (entregue)
        historia.insert(0, vazio);
    historia.insert(protegidos, aberto);
    // No paragraph left laid out for a text it no longer has (a justified line of it would be read
    // past its end).
    const auto conferirLinhas = [&] {
        if (const QString achado = linhasDeOutroTexto(w.document()); !achado.isEmpty())
            falha("linhas de outro texto", achado.toUtf8(), QByteArray());
    };
    const auto conferir = [&](const char *o_que) {
        conferirLinhas();
        const QByteArray agora = w.rtfCompleto();
        if (const auto it = historia.constFind(w.document()->availableUndoSteps()); it != historia.cend() && *it != agora)
            falha(o_que, agora, *it);
        return agora;
    };
    passos().clear();
    for (int i = 0; !b.fim() && i < 64; ++i) {
        const int caso = editar(w, b, protegidos);
        conferirLinhas();
        if (caso == kDesfazer || caso == kRefazer || w.document()->isRedoAvailable()) {
            // An undo, a redo, or anything else while there is something to redo (any edit would
            // have taken that away): the document as it was at this point.
            conferir("o documento não é o que era neste ponto do histórico");
            continue;
        }
        const int ponto = w.document()->availableUndoSteps();
        historia.erase(historia.upperBound(ponto), historia.end());
        historia.insert(ponto, w.rtfCompleto());
    }

    // Every step undone by Ctrl+Z down to the opened document, each coming to rest where an edit
    // began; then redone.
    const QByteArray editado = w.rtfCompleto();
    // What the sequence's own last undo left to redo stays there, behind what is undone now (the
    // document counts it by its commands).
    const int aRefazer = w.document()->availableRedoSteps();
    QByteArray antes = editado;
    bool passouPeloAberto = !entregue || editado == aberto;
    int desfeitos = 0;
    for (const int limite = 2 * 64 + protegidos + 8; w.document()->isUndoAvailable() && desfeitos < limite; ++desfeitos) {
        const int pontoAntes = w.document()->availableUndoSteps();
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        const int ponto = w.document()->availableUndoSteps();
        const QByteArray depois = conferir("um Ctrl+Z não deu o documento de antes da edição");
        if (ponto >= pontoAntes || !historia.contains(ponto)) {
            falha(ponto >= pontoAntes ? "um Ctrl+Z não voltou no histórico" : "um Ctrl+Z parou no meio de uma edição", depois, antes);
            return 0;
        }
        passouPeloAberto = passouPeloAberto || depois == aberto;
        antes = depois;
    }
    if (w.document()->isUndoAvailable()) {
        falha("ainda havia o que desfazer", antes, entregue ? vazio : aberto);
        return 0;
    }
    if (antes != (entregue ? vazio : aberto)) {
        falha("tudo desfeito não deu o documento aberto", antes, entregue ? vazio : aberto);
        return 0;
    }
    if (!passouPeloAberto) {
        falha("o laudo inserido não voltou no caminho", antes, aberto);
        return 0;
    }
    int refeitos = 0;
    for (; w.document()->isRedoAvailable() && refeitos < desfeitos; ++refeitos) {
        w.redo();
        conferir("um refazer não deu o documento depois da edição");
    }
    if (refeitos != desfeitos || w.document()->availableRedoSteps() != aRefazer) {
        falha("refeitos não são os desfeitos, ou ficou outro tanto a refazer",
              QByteArray::number(refeitos) + ' ' + QByteArray::number(w.document()->availableRedoSteps()),
              QByteArray::number(desfeitos) + ' ' + QByteArray::number(aRefazer));
        return 0;
    }
    if (w.rtfCompleto() != editado) {
        falha("tudo refeito não deu o documento editado", w.rtfCompleto(), editado);
        return 0;
    }
    // Painting every page, zoomed and resized, costs as much as the rest of a run: one run in eight
    // (the first one among them, so that an input run alone is held to it).
    static int execucoes = 0;
    if (execucoes++ % 8 == 0)
        if (const QString mudou = pinturaMudaODocumento(w); !mudou.isEmpty())
            falha("pintar as páginas mudou o documento", mudou.toUtf8(), QByteArray());
    return 0;
}
