// A paste over a selection across a section's edge, then the caret moved, Ctrl+Z and redo, on the
// reports of the selection tests: the editor lives on. Each run goes in a child process (this test
// program again, ProcessoAuxiliar.ColagensSobreABorda), so that a paste that kills the editor is
// counted and the runs after it go on in a new one. And a paste at a paragraph's start undone
// gives the report back byte for byte; a selection across a section's edge into a list item taken
// away leaves its two ends one paragraph.

#include "LaudosComSecoes.h"
#include "SecoesDoDocumento.h"

#include "EsperaDeTeste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextFrame>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

namespace {

// One run: the report, the section's edge (each section's start, and its end where the body goes
// on after it), the selection from `antes` characters before the edge to `depois` after it (from
// its end back to its start when `paraTras`), a paste of text or of RTF over it, and then the caret
// moved by the arrows, Home and End, or two undos and two redos and the caret moved down.
struct Sonda {
    int laudo = 0;
    int borda = 0;
    int antes = 0;
    int depois = 0;
    bool paraTras = false;
    bool rtf = false;
    bool desfazer = false;
};

std::string descrever(const Sonda &s)
{
    return kLaudosDasSelecoes[s.laudo].join(u' ').toStdString() + ", borda " + std::to_string(s.borda) + ", de " + std::to_string(s.antes)
        + " antes a " + std::to_string(s.depois) + " depois" + (s.paraTras ? ", para trás" : "") + (s.rtf ? ", RTF" : ", texto")
        + (s.desfazer ? ", desfazer e refazer" : ", cursor");
}

QList<int> bordas(const QTextDocument *doc)
{
    QList<int> r;
    for (const QTextFrame *secao : SecoesDoDocumento::secoes(doc)) {
        r.append(secao->firstPosition());
        if (secao->lastPosition() + 1 < doc->characterCount() - 1)
            r.append(secao->lastPosition() + 1);
    }
    return r;
}

// Every run, in one order (the child and the parent make the same list).
QList<Sonda> sondas()
{
    QList<Sonda> r;
    for (int laudo = 0; laudo < int(std::size(kLaudosDasSelecoes)); ++laudo) {
        TWPRichText w;
        w.carregarRtf(laudoComSecoes(kLaudosDasSelecoes[laudo]));
        const qsizetype n = bordas(w.document()).size();
        for (int borda = 0; borda < n; ++borda)
            for (const int antes : {1, 5})
                for (const int depois : {0, 3, 8})
                    for (const bool paraTras : {false, true})
                        for (const bool rtf : {false, true})
                            for (const bool desfazer : {false, true})
                                r.append({laudo, borda, antes, depois, paraTras, rtf, desfazer});
    }
    return r;
}

int indiceDe(const QList<Sonda> &todas, const Sonda &s)
{
    for (qsizetype i = 0; i < todas.size(); ++i) {
        const Sonda &t = todas[i];
        if (t.laudo == s.laudo && t.borda == s.borda && t.antes == s.antes && t.depois == s.depois && t.paraTras == s.paraTras && t.rtf == s.rtf
            && t.desfazer == s.desfazer)
            return int(i);
    }
    return -1;
}

int posicaoDoCursor(const TWPRichText &w)
{
    const auto [ancora, posicao] = w.selecaoPropria();
    return ancora >= 0 ? posicao : w.textCursor().position();
}

// Makes the run on a fresh view of its report; false when the selection could not be made.
bool executar(const Sonda &s)
{
    const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudosDasSelecoes[s.laudo]));
    QTextDocument *doc = w->document();
    doc->clearUndoRedoStacks();
    const int borda = bordas(doc).value(s.borda);
    QTextCursor c(doc);
    c.setPosition(borda);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, s.antes);
    const int de = c.position();
    c.setPosition(borda);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, s.depois);
    const int ate = c.position();
    c.setPosition(s.paraTras ? ate : de);
    w->setTextCursor(c);
    const int alvo = s.paraTras ? de : ate;
    for (int i = 0; i < 400 && posicaoDoCursor(*w) != alvo; ++i)
        QTest::keyClick(w.get(), s.paraTras ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
    if (posicaoDoCursor(*w) != alvo)
        return false;
    auto *dados = new QMimeData;
    if (s.rtf)
        dados->setData(QStringLiteral("text/rtf"), laudoComSecoes({QStringLiteral("J")}).toLatin1());
    else
        dados->setText(QStringLiteral("colado\ncom duas linhas"));
    QGuiApplication::clipboard()->setMimeData(dados);
    QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
    // Each step drawn, as the view draws it after each key.
    const auto desenhar = [&w] {
        QApplication::processEvents();
        w->viewport()->repaint();
    };
    desenhar();
    if (s.desfazer) {
        for (const bool desfaz : {true, true, false, false}) {
            desfaz ? w->undo() : w->redo();
            desenhar();
        }
        QTest::keyClick(w.get(), Qt::Key_Down);
        desenhar();
    } else {
        for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(w.get(), k);
            desenhar();
        }
    }
    return true;
}

// The runs of one child: some tens of seconds alone, far from the wait's limit on a busy machine.
constexpr qsizetype kRodadasPorProcesso = 400;

// The runs `indices` in child processes, in order, at most kRodadasPorProcesso in each; those that
// killed the editor (the child ended by a signal in them). A child that ended otherwise fails the
// test. The next child begins after the last run of the one before, or the run that killed it.
QList<int> sondasQueDerrubam(const QList<int> &indices)
{
    QList<int> caidas;
    qsizetype proxima = 0;
    while (proxima < indices.size()) {
        QStringList restantes;
        for (qsizetype i = proxima; i < indices.size() && i < proxima + kRodadasPorProcesso; ++i)
            restantes.append(QString::number(indices[i]));
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_COLAGENS"), restantes.join(u','));
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProcessoAuxiliar.ColagensSobreABorda")});
        if (!terminou(filho)) {
            ADD_FAILURE() << "o processo auxiliar não terminou";
            return caidas;
        }
        // "sonda N" before each run, "feita N" after it.
        int comecada = -1;
        qsizetype feitas = 0;
        for (const QByteArray &linha : filho.readAllStandardOutput().split('\n')) {
            if (linha.startsWith("sonda "))
                comecada = linha.mid(6).toInt();
            else if (linha.startsWith("feita "))
                ++feitas;
        }
        if (filho.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(filho.exitCode(), 0) << filho.readAllStandardError().right(2000).toStdString();
            EXPECT_EQ(feitas, restantes.size());
            if (filho.exitCode() != 0 || feitas != restantes.size())
                return caidas;
            proxima += restantes.size();
            continue;
        }
        const qsizetype onde = indices.indexOf(comecada, proxima);
        if (onde < 0) {
            ADD_FAILURE() << "o processo auxiliar caiu antes de uma sonda";
            return caidas;
        }
        caidas.append(comecada);
        proxima = onde + 1;
    }
    return caidas;
}

} // namespace

// Run in a child process by the tests below: the runs VELMORA_AUXILIAR_COLAGENS names (indices
// into sondas()), in order.
TEST(ProcessoAuxiliar, ColagensSobreABorda)
{
    const QString nomes = qEnvironmentVariable("VELMORA_AUXILIAR_COLAGENS");
    if (nomes.isEmpty())
        GTEST_SKIP() << "só roda como processo auxiliar";
    const QList<Sonda> todas = sondas();
    for (const QString &nome : nomes.split(u',')) {
        const int i = nome.toInt();
        ASSERT_TRUE(i >= 0 && i < todas.size()) << nome.toStdString();
        std::printf("sonda %d\n", i);
        std::fflush(stdout);
        EXPECT_TRUE(executar(todas[i])) << "sem seleção: " << descrever(todas[i]);
        std::printf("feita %d\n", i);
        std::fflush(stdout);
    }
}

// A paste over the selection from the empty paragraph after a table into a landscape section that
// holds one justified paragraph: the join moves the paragraph's text before the section's edge and
// leaves its mark there, laid out for the text it had; the caret set after the paste (or moved,
// or drawn) read the justified lines past their end.
TEST(ColagemSobreASelecao, ColarAtravesDaBordaDeUmaSecaoJustificadaNaoDerrubaOEditor)
{
    const QList<Sonda> todas = sondas();
    const int i = indiceDe(todas, {9, 0, 1, 0, false, false, false});
    ASSERT_GE(i, 0);
    ASSERT_EQ(kLaudosDasSelecoes[9], QStringList({"JT", "S:J", "TJ"}));
    EXPECT_TRUE(sondasQueDerrubam({i}).isEmpty()) << descrever(todas[i]);
}

// RTF pasted over the selection across the edge of a section that opens with a table holding a
// table, then Ctrl+Z twice and a redo: the redo drew the section's table from a layout the step
// left stale.
TEST(ColagemSobreASelecao, ColarRtfDesfazerDuasVezesERefazerNaoDerrubaOEditor)
{
    const QList<Sonda> todas = sondas();
    const int i = indiceDe(todas, {11, 0, 1, 3, false, true, true});
    ASSERT_GE(i, 0);
    ASSERT_EQ(kLaudosDasSelecoes[11], QStringList({"PN", "S:NP", "P"}));
    EXPECT_TRUE(sondasQueDerrubam({i}).isEmpty()) << descrever(todas[i]);
}

// Every run over every section's edge of the 22 reports: none kills the editor. (The end of the
// landscape section of "JUJ S:JTJ NJ" with RTF, then undo and redo, killed it: the selection takes
// the first row of the table after it, which holds a table, and the undo's change was told ending
// short of the paragraphs it gave back, which kept lines laid out for the text they had.)
TEST(ColagemSobreASelecao, ColarSobreCadaBordaDeSecaoDosLaudosNaoDerrubaOEditor)
{
    const QList<Sonda> todas = sondas();
    QList<int> indices;
    for (qsizetype i = 0; i < todas.size(); ++i)
        indices.append(int(i));
    const QList<int> caidas = sondasQueDerrubam(indices);
    for (const int i : caidas)
        ADD_FAILURE() << "caiu: " << descrever(todas[i]);
    std::printf("%lld colagens, %lld derrubaram o editor\n", static_cast<long long>(todas.size()), static_cast<long long>(caidas.size()));
}

// Text, RTF and HTML pasted at the start of each paragraph of a report, then Ctrl+Z: the saved RTF is
// the one before the paste, byte for byte (at the document's start the first paragraph's mark lost
// its size).
TEST(ColagemSobreASelecao, ColarNoInicioDeUmParagrafoEDesfazerDevolveOLaudo)
{
    const QString rtf = laudoComSecoes({"PJ", "S:JP", "P"});
    int diferentes = 0, casos = 0;
    for (const char *tipo : {"texto", "rtf", "html"}) {
        const std::unique_ptr<TWPRichText> modelo = abrirLaudo(rtf);
        QList<int> inicios;
        for (QTextBlock b = modelo->document()->begin(); b.isValid(); b = b.next())
            if (b.length() > 1)
                inicios.append(b.position());
        for (const int inicio : inicios) {
            SCOPED_TRACE(std::string(tipo) + " em " + std::to_string(inicio));
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            w->document()->clearUndoRedoStacks();
            const QByteArray antes = w->rtfCompleto();
            QTextCursor c(w->document());
            c.setPosition(inicio);
            w->setTextCursor(c);
            auto *dados = new QMimeData;
            if (tipo == std::string("rtf"))
                dados->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi\\pard\\qc\\fs40 colado\\par}");
            else if (tipo == std::string("html"))
                dados->setHtml(QStringLiteral("<p align=\"center\" style=\"font-size:20pt\">colado</p>"));
            else
                dados->setText(QStringLiteral("colado "));
            QGuiApplication::clipboard()->setMimeData(dados);
            QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
            ASSERT_NE(w->rtfCompleto(), antes);
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            ++casos;
            EXPECT_EQ(w->rtfCompleto(), antes);
            diferentes += w->rtfCompleto() != antes;
        }
    }
    std::printf("%d colagens desfeitas, %d diferentes do original\n", casos, diferentes);
}

// A selection from a paragraph's letters across a section's edge into the letters of a list item
// (the editor's own selection: Shift and a click), taken away by Delete, a letter typed over it or
// a paste over it: the paragraphs at its two ends become one, which holds what was left of both
// (and the letter or what was pasted): the item's letters join the paragraph, no empty paragraph
// between them. The same from a list item's letters into a paragraph of the next section.
TEST(ColagemSobreASelecao, AsPontasDeUmaSelecaoAtravesDaBordaNumItemDeListaFicamNumParagrafo)
{
    const struct {
        const char *nome;
        QStringList partes;
        const char *de, *ate; // the texts the selection begins and ends in, from their fourth letter
    } laudos[] = {
        {"de um parágrafo a um item da seção deitada", {"PP", "S:LP"}, "Paragrafo 2", "Item 3"},
        {"de um item ao parágrafo da seção deitada", {"PL", "S:PP"}, "Item 3", "Paragrafo 4"},
    };
    const struct {
        const char *nome;
        std::function<void(TWPRichText &)> fazer;
        QString posto;
    } acoes[] = {
        {"Delete", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Delete); }, QString()},
        {"uma letra", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_X); }, QStringLiteral("x")},
        {"Ctrl+V de texto",
         [](TWPRichText &w) {
             auto *dados = new QMimeData;
             dados->setText(QStringLiteral("colado"));
             QGuiApplication::clipboard()->setMimeData(dados);
             QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
         },
         QStringLiteral("colado")},
    };
    for (const auto &laudo : laudos)
        for (const auto &acao : acoes) {
            SCOPED_TRACE(std::string(laudo.nome) + ", " + acao.nome);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(laudo.partes));
            const int de = w->document()->find(QLatin1String(laudo.de)).selectionStart() + 3;
            const int ate = w->document()->find(QLatin1String(laudo.ate)).selectionStart() + 3;
            const QTextBlock primeiro = w->document()->findBlock(de), ultimo = w->document()->findBlock(ate);
            ASSERT_NE(w->document()->frameAt(de), w->document()->frameAt(ate));
            const QString esperado = primeiro.text().left(de - primeiro.position()) + acao.posto + ultimo.text().mid(ate - ultimo.position());
            const int paragrafos = w->document()->blockCount() - (ultimo.blockNumber() - primeiro.blockNumber());
            QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(*w, de));
            QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::ShiftModifier, pontoDaPosicao(*w, ate));
            ASSERT_EQ(w->selecaoPropria(), std::make_pair(de, ate));
            acao.fazer(*w);
            EXPECT_EQ(w->document()->findBlock(de).text(), esperado);
            EXPECT_EQ(w->document()->blockCount(), paragrafos);
        }
}
