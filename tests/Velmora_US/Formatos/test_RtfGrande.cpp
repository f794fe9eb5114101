// Very large RTF: reading places what it reads without laying the document out (a layout that
// follows every insertion makes long texts and tables quadratic), tables of many rows keep their
// shape, and long runs of empty paragraphs keep their formats. The speed itself is measured by
// the benchmark program bench_rtf_grande.

#include "AuxiliarRtf.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

QString linhas(int quantas, int primeira = 0)
{
    QString r;
    for (int i = primeira; i < primeira + quantas; ++i)
        r += QStringLiteral("\\trowd\\trgaph70\\cellx3000\\cellx9000\\pard\\intbl Linha %1\\cell\\pard\\intbl valor %1\\cell\\row\r\n").arg(i);
    return r;
}

QTextTable *tabelaDe(const QTextDocument &doc, int indice = 0)
{
    int i = 0;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()); t && i++ == indice)
            return t;
    return nullptr;
}

QString textoDaCelula(QTextTable *t, int linha, int coluna)
{
    const QTextTableCell c = t->cellAt(linha, coluna);
    QTextCursor cursor = c.firstCursorPosition();
    cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

TEST(RtfGrandeTeste, LerNaoDaLayoutAoDocumento)
{
    // A document that no view shows yet is read without a layout at all.
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(QStringLiteral("{\\rtf1\\ansi Texto\\par{\\v oculto}\\par\r\n") + linhas(3) + u'}', &doc));
    EXPECT_EQ(doc.findChild<QAbstractTextDocumentLayout *>(), nullptr);
    EXPECT_EQ(tabelaDe(doc)->rows(), 3);

    // A document that is shown keeps its page and is laid out once, after the reading.
    QTextDocument exibido;
    exibido.setPageSize(QSizeF(600, 800));
    int atualizacoes = 0;
    QObject::connect(exibido.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, [&atualizacoes] { ++atualizacoes; });
    QString muitos = QStringLiteral("{\\rtf1\\ansi ");
    for (int i = 0; i < 2000; ++i)
        muitos += QStringLiteral("Par\\'e1grafo %1\\par ").arg(i);
    QTextCursor cursor(&exibido);
    ASSERT_TRUE(leitor.inserir(muitos + u'}', cursor));
    EXPECT_EQ(exibido.pageSize(), QSizeF(600, 800));
    EXPECT_LE(atualizacoes, 1);
    EXPECT_GT(exibido.pageCount(), 1);
}

TEST(RtfGrandeTeste, TabelaDeMuitasLinhasMantemAForma)
{
    // 5,000 rows, then a row with a third cell that widens the table, then a paragraph.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}Antes\\par\r\n") + linhas(5000)
        + QStringLiteral("\\trowd\\cellx3000\\cellx9000\\cellx10000\\pard\\intbl a\\cell\\pard\\intbl b\\par "
                         "b2\\cell\\pard\\intbl\\qr {\\b c}\\cell\\row\r\n\\pard Depois\\par}");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf, &doc)) << leitor.errorString().toStdString();
    QTextTable *t = tabelaDe(doc);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 5001);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(textoDaCelula(t, 0, 0), QStringLiteral("Linha 0"));
    EXPECT_EQ(textoDaCelula(t, 4999, 1), QStringLiteral("valor 4999"));
    EXPECT_EQ(textoDaCelula(t, 5000, 1), QStringLiteral("b\u2029b2"));
    const QTextTableCell c = t->cellAt(5000, 2);
    EXPECT_EQ(c.firstCursorPosition().block().blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(c.firstCursorPosition().block().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    // Widths from the cell edges: 3000 and 6000 twips; the third from the row that added it.
    const QList<QTextLength> larguras = t->format().columnWidthConstraints();
    ASSERT_EQ(larguras.size(), 3);
    EXPECT_DOUBLE_EQ(larguras[0].rawValue(), 200.0);
    EXPECT_DOUBLE_EQ(larguras[1].rawValue(), 400.0);
    EXPECT_DOUBLE_EQ(larguras[2].rawValue(), 1000.0 / 15.0);
    EXPECT_EQ(textosDosBlocos(doc), (QStringList{QStringLiteral("Antes"), QStringLiteral("<tabela>"), QStringLiteral("Depois")}));
}

TEST(RtfGrandeTeste, ParagrafosVaziosEmSequenciaMantemSeusFormatos)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\pard\\qc\\fs20 ");
    for (int i = 0; i < 30000; ++i)
        rtf += QStringLiteral("\\par ");
    rtf += QStringLiteral("\\pard\\qr\\fs40 ");
    for (int i = 0; i < 20000; ++i)
        rtf += QStringLiteral("\\par ");
    rtf += QStringLiteral("\\page\\pard\\qj fim}");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf, &doc));
    ASSERT_EQ(doc.blockCount(), 50001);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(29999).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(29999).charFormat().fontPointSize(), 10.0);
    EXPECT_EQ(doc.findBlockByNumber(30000).blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(doc.findBlockByNumber(49999).charFormat().fontPointSize(), 20.0);
    const QTextBlock ultimo = doc.lastBlock();
    EXPECT_EQ(ultimo.text(), QStringLiteral("fim"));
    EXPECT_EQ(ultimo.blockFormat().alignment(), Qt::AlignJustify);
    EXPECT_TRUE(ultimo.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_FALSE(doc.findBlockByNumber(49999).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}
