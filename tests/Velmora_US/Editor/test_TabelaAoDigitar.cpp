// Tab and Shift+Tab walk the cells of a table as in other word processors: the next cell comes
// with its text selected, merged cells count once, Tab in the last cell adds a row.

#include "Editor/WPRichText.h"

#include <QTest>
#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// The table of the caret and the grid position of the cell the caret is in.
std::pair<int, int> celulaDoCursor(const TWPRichText &w)
{
    const QTextCursor c = w.textCursor();
    QTextTable *t = c.currentTable();
    if (!t)
        return {-1, -1};
    const QTextTableCell celula = t->cellAt(c);
    return {celula.row(), celula.column()};
}

class TabelaAoDigitarTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.resize(600, 400);
        QTextCursor c(w.document());
        c.insertText(QStringLiteral("Antes"));
        tabela = c.insertTable(2, 3);
        const char *textos[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
        for (int l = 0; l < 2; ++l)
            for (int col = 0; col < 3; ++col)
                tabela->cellAt(l, col).firstCursorPosition().insertText(QString::fromLatin1(textos[l][col]));
        irPara(0, 0);
    }
    void irPara(int linha, int coluna) { w.setTextCursor(tabela->cellAt(linha, coluna).firstCursorPosition()); }
    TWPRichText w;
    QTextTable *tabela = nullptr;
};

} // namespace

TEST_F(TabelaAoDigitarTeste, TabAndaPelasCelulasSelecionandoOTextoEAcrescentaLinhaNaUltima)
{
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 1));
    EXPECT_EQ(w.textCursor().selectedText(), QStringLiteral("b"));
    QTest::keyClicks(&w, QStringLiteral("rim")); // typing replaces the selected text
    EXPECT_EQ(tabela->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("rim"));

    QTest::keyClick(&w, Qt::Key_Tab);
    QTest::keyClick(&w, Qt::Key_Tab); // from the end of a row to the start of the next
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(1, 0));
    EXPECT_EQ(w.textCursor().selectedText(), QStringLiteral("d"));

    irPara(1, 2);
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(tabela->rows(), 3);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(2, 0));
    QTest::keyClicks(&w, QStringLiteral("novo"));
    EXPECT_EQ(tabela->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("novo"));
    EXPECT_FALSE(w.toPlainText().contains(QLatin1Char('\t')));
}

TEST_F(TabelaAoDigitarTeste, ShiftTabVoltaEParaNaPrimeiraCelula)
{
    irPara(1, 0);
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 2));
    EXPECT_EQ(w.textCursor().selectedText(), QStringLiteral("c"));
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier); // what X11 sends for Shift+Tab
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 1));
    irPara(0, 0);
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 0));
    EXPECT_EQ(tabela->rows(), 2);
    EXPECT_EQ(w.toPlainText().count(QLatin1Char('\t')), 0);
}

TEST_F(TabelaAoDigitarTeste, CelulasMescladasContamUmaVez)
{
    tabela->mergeCells(0, 0, 1, 2); // a+b across
    tabela->mergeCells(0, 2, 2, 1); // c over f
    irPara(0, 0);
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 2));
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(1, 0));
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(1, 1));
    QTest::keyClick(&w, Qt::Key_Tab); // (1,2) lies under the merge from above: a new row
    EXPECT_EQ(tabela->rows(), 3);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(2, 0));
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(1, 1));
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 2));
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 0));
}

TEST_F(TabelaAoDigitarTeste, CtrlTabNaCelulaEForaDaTabelaTabDigitamTabulacao)
{
    irPara(0, 0);
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabela->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("\ta"));
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 0));

    QTextCursor c(w.document());
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::EndOfBlock); // after "Antes"
    w.setTextCursor(c);
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(w.document()->firstBlock().text(), QStringLiteral("Antes\t"));
    EXPECT_EQ(tabela->rows(), 2);

    w.setReadOnly(true);
    irPara(1, 2);
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(tabela->rows(), 2); // a read-only document is never changed
}

// A cell that holds a table inside it (a kidney table's measurements) is entered with the caret at
// its start and nothing selected, so typing there cannot replace the table; Tab in the inner
// table walks its cells and adds its rows.
TEST_F(TabelaAoDigitarTeste, CelulaComTabelaDentroNaoVemSelecionada)
{
    QTextCursor dentro = tabela->cellAt(0, 1).lastCursorPosition();
    QTextTable *interna = dentro.insertTable(1, 2);
    interna->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("5,1"));
    interna->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("5,3"));
    irPara(0, 0);
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(celulaDoCursor(w), std::make_pair(0, 1));
    EXPECT_FALSE(w.textCursor().hasSelection());
    QTest::keyClicks(&w, QStringLiteral("rim "));
    EXPECT_EQ(tabela->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("rim b"));
    ASSERT_EQ(tabela->childFrames().size(), 1);
    EXPECT_EQ(interna->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("5,3"));

    w.setTextCursor(interna->cellAt(0, 0).firstCursorPosition());
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(w.textCursor().selectedText(), QStringLiteral("5,3"));
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(interna->rows(), 2);
    EXPECT_EQ(tabela->rows(), 2);
}
