// Copy and Cut of every selection between two edges (a section's, a table's, a cell's) of the
// generated reports end, in memory bounded by the document: the RTF they put on the clipboard is
// no larger than the whole document's, give or take its fonts and colours. Each report's probes go
// in a child process (this test program again, ProcessoAuxiliar.CopiasERecortesEntreBordas) under
// a limit of its address space, so a probe that runs away (a writer's walk that never meets the
// end of the cell it writes) ends its child instead of filling the machine, and is counted; the
// probes after it go on in a new child. A child makes at most kSondasPorProcesso probes, and the
// next child goes on from there: the wait for one child stays far from its limit however many
// probes a report has and however busy the machine is.

#include "LaudosComSecoes.h"
#include "SecoesDoDocumento.h"

#include "EsperaDeTeste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The child's address space: some ten times what a probe takes.
constexpr rlim_t kLimiteDeMemoria = rlim_t(2) << 30;
// The probes of one child: some tens of seconds alone on the report of the slowest probes.
constexpr int kSondasPorProcesso = 400;

void juntarBordas(const QTextFrame *quadro, QList<int> &bordas)
{
    for (const QTextFrame *filho : quadro->childFrames()) {
        bordas << filho->firstPosition() - 1 << filho->lastPosition() + 1;
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho))
            for (int r = 0; r < tabela->rows(); ++r)
                for (int c = 0; c < tabela->columns(); ++c)
                    if (const QTextTableCell celula = tabela->cellAt(r, c); celula.row() == r && celula.column() == c)
                        bordas << celula.firstPosition() << celula.lastPosition();
        juntarBordas(filho, bordas);
    }
}

// The edges of the document's sections, tables and cells: where each begins and ends (a frame's
// outer edges, the positions right before and after it), in order, each once.
QList<int> bordas(const QTextDocument *doc)
{
    QList<int> r;
    juntarBordas(doc->rootFrame(), r);
    const int fim = doc->characterCount() - 1;
    r.erase(std::remove_if(r.begin(), r.end(), [fim](int p) { return p < 0 || p > fim; }), r.end());
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

struct Sonda {
    int de = 0;
    int ate = 0;
    bool recorte = false;
};

// Every pair of edges, copied and cut, in one order (the child and the parent make the same list).
QList<Sonda> sondas(const QTextDocument *doc)
{
    const QList<int> b = bordas(doc);
    QList<Sonda> r;
    for (qsizetype i = 0; i < b.size(); ++i)
        for (qsizetype j = i + 1; j < b.size(); ++j)
            for (const bool recorte : {false, true})
                r.append({b[i], b[j], recorte});
    return r;
}

// The selection from `de` to `ate` as the physician makes it: the caret at `de`, Shift and a click
// at `ate`.
void selecionar(TWPRichText &w, int de, int ate)
{
    QTextCursor c(w.document());
    c.setPosition(de);
    w.setTextCursor(c);
    const QPoint ponto = pontoDaPosicao(w, ate);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, ponto, w.viewport()->mapToGlobal(ponto), Qt::LeftButton, tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::ShiftModifier);
        QApplication::sendEvent(w.viewport(), &e);
    }
}

// What the child told of a report's probes.
struct Relato {
    int sondas = 0;
    QList<int> derrubaram; // the probes whose child ended by a signal (a runaway ends so)
    int maiores = 0; // probes whose RTF was larger than the bound
};

// The probes of report `laudo` from `primeira` on, in child processes; a probe that ends its child
// is counted and the next child begins after it.
Relato sondarLaudo(int laudo)
{
    Relato r;
    int primeira = 0;
    for (;;) {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_RECORTES"), QStringLiteral("%1,%2").arg(laudo).arg(primeira));
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProcessoAuxiliar.CopiasERecortesEntreBordas")});
        if (!terminou(filho)) {
            ADD_FAILURE() << "o processo auxiliar não terminou";
            return r;
        }
        // "sonda N" before each probe; "maior N" for one over the bound; at the end "ate N" (the
        // probe it stopped before) and "total N".
        int comecada = -1, ate = -1;
        for (const QByteArray &linha : filho.readAllStandardOutput().split('\n')) {
            if (linha.startsWith("sonda "))
                comecada = linha.mid(6).toInt();
            else if (linha.startsWith("maior "))
                ++r.maiores;
            else if (linha.startsWith("ate "))
                ate = linha.mid(4).toInt();
            else if (linha.startsWith("total "))
                r.sondas = linha.mid(6).toInt();
        }
        if (filho.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(filho.exitCode(), 0) << filho.readAllStandardError().right(2000).toStdString();
            if (filho.exitCode() != 0 || ate <= primeira || ate >= r.sondas)
                return r;
            primeira = ate;
            continue;
        }
        if (comecada < primeira) {
            ADD_FAILURE() << "o processo auxiliar caiu antes de uma sonda";
            return r;
        }
        r.derrubaram.append(comecada);
        primeira = comecada + 1;
    }
}

} // namespace

// Run in a child process by the test below: the probes of the report VELMORA_AUXILIAR_RECORTES
// names ("report,first probe"), at most kSondasPorProcesso of them, under the limit of memory.
TEST(ProcessoAuxiliar, CopiasERecortesEntreBordas)
{
    const QStringList pedido = qEnvironmentVariable("VELMORA_AUXILIAR_RECORTES").split(u',');
    if (pedido.size() != 2)
        GTEST_SKIP() << "só roda como processo auxiliar";
    const rlimit limite{kLimiteDeMemoria, kLimiteDeMemoria};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0);
    const QString rtf = laudoComSecoes(laudoGerado(uint32_t(pedido[0].toInt())));
    std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
    const QList<Sonda> todas = sondas(w->document());
    // The bound: the whole document's RTF, twice, and room for a table's definitions.
    const qsizetype limiteDoRtf = 2 * w->rtfCompleto().size() + 4096;
    const QByteArray aberto = w->rtfCompleto();
    const int primeira = pedido[1].toInt();
    const int ate = int(std::min<qsizetype>(todas.size(), qsizetype(primeira) + kSondasPorProcesso));
    for (int i = primeira; i < ate; ++i) {
        const Sonda &s = todas[i];
        std::printf("sonda %d\n", i);
        std::fflush(stdout);
        QGuiApplication::clipboard()->clear();
        selecionar(*w, s.de, s.ate);
        QTest::keyClick(w.get(), s.recorte ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        const QMimeData *dados = QGuiApplication::clipboard()->mimeData();
        if (dados && dados->data(QStringLiteral("text/rtf")).size() > limiteDoRtf)
            std::printf("maior %d\n", i);
        // A cut undone; the report opened again where the undo did not give it back.
        if (s.recorte && w->document()->isUndoAvailable()) {
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            if (w->rtfCompleto() != aberto)
                w = abrirLaudo(rtf);
        }
    }
    std::printf("ate %d\ntotal %lld\n", ate, static_cast<long long>(todas.size()));
    std::fflush(stdout);
}

// Every selection between two edges of each generated report, copied and cut: none runs away or
// kills the editor, and none puts more on the clipboard than the bound. (A test of its own for each
// report: the 24 reports' probes take the better part of half an hour on a busy machine.)
class CopiaERecorteEntreBordas : public ::testing::TestWithParam<int>
{
};

TEST_P(CopiaERecorteEntreBordas, CadaSelecaoEntreDuasBordasTerminaComOTamanhoDoDocumento)
{
    const std::string laudo = laudoGerado(uint32_t(GetParam())).join(u' ').toStdString();
    const Relato r = sondarLaudo(GetParam());
    EXPECT_GT(r.sondas, 0) << laudo;
    for (const int i : r.derrubaram)
        ADD_FAILURE() << "laudo " << laudo << ": a sonda " << i << " não terminou";
    EXPECT_EQ(r.maiores, 0) << laudo;
    std::printf("laudo %s: %d cópias e recortes entre bordas, %d não terminaram, %d maiores que o limite\n", laudo.c_str(), r.sondas,
                int(r.derrubaram.size()), r.maiores);
}

INSTANTIATE_TEST_SUITE_P(Laudos, CopiaERecorteEntreBordas, ::testing::Range(0, kLaudosGerados));
