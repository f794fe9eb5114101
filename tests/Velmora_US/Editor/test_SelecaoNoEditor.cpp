// What each gesture of the mouse and of the keys selects in the report editor, and what Delete and
// typing then take away, on reports with sections of other paper, justified paragraphs, tables and
// tables in cells; the editor alive after each.

#include "LaudosComSecoes.h"
#include "SecoesDoDocumento.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Each key that puts text in, and what it puts.
struct Insercao {
    const char *nome;
    std::function<void(TWPRichText &)> fazer;
    QString posto;
};

const Insercao kInsercoes[] = {
    {"letra", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_X); }, QStringLiteral("x")},
    {"Tab", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Tab); }, QStringLiteral("\t")},
    {"método de entrada",
     [](TWPRichText &w) {
         QInputMethodEvent e;
         e.setCommitString(QStringLiteral("é"));
         QApplication::sendEvent(&w, &e);
     },
     QStringLiteral("é")},
    {"Enter", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Return); }, QStringLiteral("\n")},
    {"Ctrl+V",
     [](TWPRichText &w) {
         QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
         QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
     },
     QStringLiteral("colado")},
};

} // namespace

// Text typed over a selection that crosses a section's edge into a justified paragraph (most of a
// report's paragraphs are justified) takes the selection's place, whatever key puts it in, and the
// editor lives on. The selections: Shift and Right from 5 characters before a landscape section
// into the justified paragraph after its first one (1 to 6 characters into it), a drag to the
// same point.
TEST(SelecaoNoEditor, DigitarSobreASelecaoQueEntraNumParagrafoJustificadoNaoDerrubaOEditor)
{
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A press soon after a double click is a triple click: "soon" made long enough for a busy machine.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    for (const Insercao &insercao : kInsercoes) {
        for (int dentro = 1; dentro <= 7; ++dentro) {
            // 1 to 6 characters into the justified paragraph with the keys; 7, the same point by a drag.
            const bool arrasto = dentro == 7;
            const int noJustificado = arrasto ? 3 : dentro;
            SCOPED_TRACE(std::string(insercao.nome) + (arrasto ? ", arrasto" : ", Shift+Right ") + std::to_string(noJustificado));
            const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({"P", "S:PJ", "P"}));
            QTextDocument *doc = w->document();
            ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
            const QTextFrame *secao = SecoesDoDocumento::secoes(doc).front();
            const QTextBlock antes = doc->findBlock(secao->firstPosition() - 1), paisagem = doc->findBlock(secao->firstPosition());
            const QTextBlock justificado = paisagem.next();
            ASSERT_EQ(justificado.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
            ASSERT_GT(justificado.layout()->lineCount(), 1);
            const QString textoAntes = w->textoVisivel();
            const int de = antes.position() + antes.length() - 1 - 5, ate = justificado.position() + noJustificado;
            if (arrasto) {
                QTest::mousePress(w->viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(*w, de));
                const QPoint p = pontoDaPosicao(*w, ate);
                moverOMouse(*w, p);
                QTest::mouseRelease(w->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            } else {
                QTextCursor c(doc);
                c.setPosition(de);
                w->setTextCursor(c);
                for (int i = de; i < ate; ++i)
                    QTest::keyClick(w.get(), Qt::Key_Right, Qt::ShiftModifier);
            }
            QString esperado = textoAntes;
            esperado.replace(antes.text().right(5) + u'\n' + paisagem.text() + u'\n' + justificado.text().left(noJustificado), insercao.posto);
            ASSERT_NE(esperado, textoAntes);
            insercao.fazer(*w);
            // (The paragraphs the join leaves empty are the section's to keep: the lines aside.)
            EXPECT_EQ(QString(w->textoVisivel()).remove(u'\n'), esperado.remove(u'\n'));
            EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
            // The editor goes on laying the pages out and taking keys.
            QTest::keyClick(w.get(), Qt::Key_Z);
            EXPECT_GE(w->numeroDePaginas(), 2);
            w->undo();
            w->undo();
            EXPECT_EQ(w->textoVisivel(), textoAntes);
        }
    }
}
