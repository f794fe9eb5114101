// The report's table builder: its RTF balances whatever the cells hold, every row has as many
// cells as edges, and the program's own reader turns it into a table with the cells written.

#include "Comum/TabelaRTF.h"
#include "Excecoes.h"
#include "RtfReader.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Brace depth never below zero and back to zero at the end; escaped braces do not count.
bool equilibrado(const QString &rtf)
{
    int profundidade = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('{')) {
            ++profundidade;
        } else if (c == QLatin1Char('}')) {
            // The early return catches text such as "}{", which ends at depth zero although it
            // closes a group that was never opened.
            if (--profundidade < 0)
                return false;
        }
    }
    return profundidade == 0;
}

// For each "\row", the number of "\cell" and of "\cellx" since the row before.
QList<std::pair<int, int>> celulasPorLinha(const QString &rtf)
{
    QList<std::pair<int, int>> r;
    int celulas = 0, limites = 0;
    // The escaped backslash comes first in the alternation, so typed text written as \\cell yields
    // an empty capture instead of a false cell. The letters match greedily, so \cellx1440 is
    // captured as "cellx" and never counted as "cell".
    static const QRegularExpression palavra(QStringLiteral(R"(\\\\|\\([a-z]+)-?\d*)"));
    for (auto it = palavra.globalMatch(rtf); it.hasNext();) {
        const QString p = it.next().captured(1);
        if (p == QLatin1String("cell"))
            ++celulas;
        else if (p == QLatin1String("cellx"))
            ++limites;
        else if (p == QLatin1String("row")) {
            r.append({celulas, limites});
            celulas = limites = 0;
        }
    }
    return r;
}

// Looks only at direct children of the root frame, so a nested table is not found. The document
// owns the result, which must not outlive it.
QTextTable *primeiraTabela(QTextDocument &documento)
{
    for (QTextFrame *f : documento.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            return t;
    return nullptr;
}

QString textoDaCelula(QTextTable *t, int linha, int coluna)
{
    const QTextTableCell c = t->cellAt(linha, coluna);
    QTextCursor cursor = c.firstCursorPosition();
    // Both ends lie inside the cell, so no neighbouring text is selected. selectedText() gives a
    // line break as U+2028, which is why an expected text below contains that character.
    cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

struct Caso {
    const char *nome;
    // Right edges in twips, cumulative from the left; their count is the number of columns. A row
    // in linhas may have fewer cells, but esperado lists the empty ones too.
    QList<int> limites;
    TTabelaRTF::Bordas bordas;
    QList<QList<CelulaRTF>> linhas;
    QList<QStringList> esperado; // the cells as the reader shows them
};

} // namespace

TEST(TabelaRTF, EquilibradaELidaPeloLeitorDoPrograma)
{
    using B = TTabelaRTF::Bordas;
    const auto t = [](const char *s) { return CelulaRTF::texto(QString::fromUtf8(s)); };
    // Unlike texto, whose "\par x\" must be read back literally, a phrase keeps its formatting
    // words: "\b ACC D.\b0" reads as "ACC D.". Its stray braces must still come out as characters,
    // so "}}\b x" reads as "}}x".
    const auto f = [](const char *s) { return CelulaRTF::frase(QString::fromUtf8(s)); };
    const auto n = [](const char *s) { return CelulaRTF::negrito(QString::fromUtf8(s)); };
    // clang-format off
    const Caso casos[] = {
        {"velocities, no borders", {2773, 5654, 8536}, B::Sem,
         {{CelulaRTF{}, n("SÍSTOLE"), n("DIÁSTOLE")}, {f("\\b ACC D.\\b0"), t("90"), t("20")}, {f("\\b Relação ACI/ACC D.\\b0"), t("0,7")}},
         {{"", "SÍSTOLE", "DIÁSTOLE"}, {"ACC D.", "90", "20"}, {"Relação ACI/ACC D.", "0,7", ""}}},
        {"velocities, borders", {2773, 5654, 8536}, B::Com,
         {{CelulaRTF{}, n("DIREITA"), n("ESQUERDA")}, {t("VPS"), t("125"), t("62")}},
         {{"", "DIREITA", "ESQUERDA"}, {"VPS", "125", "62"}}},
        {"typed text with braces and backslashes", {1440, 4320}, B::Sem,
         {{t("a{b}c"), t("\\par x\\")}, {t("linha\r\num"), t("tab\tfim")}},
         {{"a{b}c", "\\par x\\"}, {QString::fromUtf8("linha\u2028um"), "tab\tfim"}}},
        {"edited phrases cannot close the row", {1440, 2880, 4320}, B::Com,
         {{f("}}\\b x"), f("{\\i y"), f("z\\")}, {f("\\{ok\\}"), f("a\\\\"), f("")}},
         {{"}}x", "{y", "z\\"}, {"{ok}", "a\\", ""}}},
        {"one column, several rows", {3000}, B::Sem, {{t("1")}, {t("2")}, {t("3")}}, {{"1"}, {"2"}, {"3"}}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        TTabelaRTF tabela(c.limites, c.bordas);
        for (const QList<CelulaRTF> &l : c.linhas)
            tabela.linha(l);
        const QString rtf = tabela.rtf();
        EXPECT_TRUE(equilibrado(rtf)) << c.nome << "\n" << rtf.toStdString();
        const QList<std::pair<int, int>> contagem = celulasPorLinha(rtf);
        ASSERT_EQ(contagem.size(), c.linhas.size()) << c.nome;
        for (const auto &[celulas, limites] : contagem) {
            // Compared with the edges, not with the cells passed in: the last row of the first
            // case gives two cells for three edges and must still write three.
            EXPECT_EQ(celulas, c.limites.size()) << c.nome;
            EXPECT_EQ(limites, c.limites.size()) << c.nome;
        }

        // In a report: a paragraph before, the table, a paragraph after it and outside it.
        QTextDocument documento;
        RtfReader leitor;
        // The text after the table has no \pard of its own, so the table's RTF must itself end the
        // table state, or "depois" would be read as part of it.
        ASSERT_TRUE(leitor.ler(QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\pard antes\\par ") + rtf
                                   + QStringLiteral("\\sl276\\slmult0\\qj depois\\par }"),
                               &documento))
            << c.nome << ": " << leitor.errorString().toStdString();
        QTextTable *lida = primeiraTabela(documento);
        ASSERT_NE(lida, nullptr) << c.nome;
        // Fatal checks on the size, because the loop below indexes esperado by the table's rows.
        ASSERT_EQ(lida->rows(), c.esperado.size()) << c.nome;
        ASSERT_EQ(lida->columns(), c.limites.size()) << c.nome;
        for (int l = 0; l < lida->rows(); ++l)
            for (int k = 0; k < lida->columns(); ++k)
                EXPECT_EQ(textoDaCelula(lida, l, k), c.esperado.at(l).value(k)) << c.nome << " [" << l << "," << k << "]";
        // A border counts whether the reader puts it on the cell or on the whole table; a
        // borderless case must have neither.
        const bool comBordas = lida->cellAt(0, 0).format().toTableCellFormat().leftBorder() > 0 || lida->format().border() > 0;
        EXPECT_EQ(comBordas, c.bordas == B::Com) << c.nome;
        for (const char *fora : {"antes", "depois"}) {
            const QTextCursor achado = documento.find(QString::fromLatin1(fora));
            // A null cursor also reports no current table, so without this check a lost paragraph
            // would pass the next one.
            ASSERT_FALSE(achado.isNull()) << c.nome << ": " << fora;
            EXPECT_EQ(achado.currentTable(), nullptr) << c.nome << ": \"" << fora << "\" stands outside the table";
        }
    }
}

TEST(TabelaRTF, LargurasDasColunasSeguemOsLimites)
{
    TTabelaRTF tabela({1440, 4320}, TTabelaRTF::Bordas::Sem);
    tabela.recuo(0).linha(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QTextDocument documento;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(QStringLiteral("{\\rtf1\\ansi ") + tabela.rtf() + QStringLiteral("}"), &documento));
    QTextTable *lida = primeiraTabela(documento);
    ASSERT_NE(lida, nullptr);
    const QList<QTextLength> larguras = lida->format().columnWidthConstraints();
    ASSERT_EQ(larguras.size(), 2);
    // The ratio alone would also hold for percentage widths, so the type is checked first.
    // Comparing a ratio keeps the test independent of the unit the reader converts twips to.
    ASSERT_EQ(larguras.at(0).type(), QTextLength::FixedLength);
    // 1440 and 2880 twips: the second column twice the first.
    EXPECT_NEAR(larguras.at(1).rawValue() / larguras.at(0).rawValue(), 2.0, 0.05);
}

TEST(TabelaRTF, FormaDaTabelaConferida)
{
    // Edges must exist and strictly increase: an empty list, a repeated edge (a column of zero
    // width) and a descending one are all refused on construction.
    EXPECT_THROW(TTabelaRTF({}), EVelmora);
    EXPECT_THROW(TTabelaRTF({2000, 2000}), EVelmora);
    EXPECT_THROW(TTabelaRTF({3000, 1000}), EVelmora);
    TTabelaRTF tabela({1000, 2000});
    // Too many cells throw, whereas too few are filled with empty ones. The refused row must leave
    // nothing behind, so the text stays empty and the row count stays zero.
    EXPECT_THROW(tabela.linha(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), EVelmora);
    EXPECT_EQ(tabela.rtf(), QString()) << "no row, no table";
    EXPECT_EQ(tabela.linhas(), 0);
}
