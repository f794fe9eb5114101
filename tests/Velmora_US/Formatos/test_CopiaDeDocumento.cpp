// The copy a page is printed from lays out as the document in the page view.

#include "CopiaDeDocumento.h"
#include "ImpressaoDePaginas.h"
#include "ModeloDePagina.h"
#include "PaginasDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// A report as the generator leaves it: an empty first line at 12 pt over a default of 9 pt.
void laudoComPrimeiraLinhaVazia(QTextDocument *doc)
{
    QFont padrao = doc->defaultFont();
    padrao.setPointSize(9);
    doc->setDefaultFont(padrao);
    QTextCharFormat doze;
    doze.setFontPointSize(12);
    QTextBlockFormat recuo;
    recuo.setLeftMargin(30);
    QTextCursor c(doc);
    c.setBlockFormat(recuo);
    c.setBlockCharFormat(doze);
    for (int i = 0; i < 40; ++i) {
        c.insertBlock(QTextBlockFormat(), doze);
        c.insertText(QStringLiteral("Parágrafo %1 do laudo.").arg(i), doze);
    }
}

int paginasDoPdf(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
}

} // namespace

TEST(CopiaDeDocumento, PrimeiroParagrafoComOsSeusFormatos)
{
    QTextDocument doc;
    laudoComPrimeiraLinhaVazia(&doc);
    const std::unique_ptr<QTextDocument> copia = copiaDoDocumento(&doc);
    EXPECT_EQ(copia->firstBlock().charFormat().fontPointSize(), 12);
    EXPECT_EQ(copia->firstBlock().blockFormat().leftMargin(), 30);
    EXPECT_EQ(copia->toPlainText(), doc.toPlainText());
    EXPECT_DOUBLE_EQ(copia->documentLayout()->blockBoundingRect(copia->firstBlock()).height(),
                     doc.documentLayout()->blockBoundingRect(doc.firstBlock()).height());

    // A table at the very start stays a table with its text, and nothing is put in front of it.
    QTextDocument tabela;
    QTextCursor(&tabela).insertTable(1, 2)->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("x"));
    const std::unique_ptr<QTextDocument> copiaDaTabela = copiaDoDocumento(&tabela);
    EXPECT_EQ(copiaDaTabela->toPlainText(), tabela.toPlainText());
    EXPECT_EQ(copiaDaTabela->blockCount(), tabela.blockCount());
}

// A report whose text was all taken away, left with one empty line of a bulleted or a numbered list
// (and, for comparison, with text): the copy printed from it is that line, an item of a list of the
// same kind, in the same margin.
TEST(CopiaDeDocumento, LinhaVaziaDeUmaListaSozinha)
{
    for (const auto estilo : {QTextListFormat::ListDisc, QTextListFormat::ListDecimal})
        for (const QString &texto : {QString(), QStringLiteral("achado")}) {
            SCOPED_TRACE(std::to_string(int(estilo)) + " «" + texto.toStdString() + "»");
            QTextDocument doc;
            QTextCursor c(&doc);
            c.insertText(QStringLiteral("Laudo\u2029"));
            QTextBlockFormat recuo;
            recuo.setLeftMargin(30);
            c.setBlockFormat(recuo);
            c.createList(estilo);
            c.insertText(texto);
            QTextCursor inicio(&doc);
            inicio.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            inicio.removeSelectedText();
            ASSERT_EQ(doc.isEmpty(), texto.isEmpty());
            const std::unique_ptr<QTextDocument> copia = copiaDoDocumento(&doc);
            ASSERT_NE(copia->firstBlock().textList(), nullptr);
            EXPECT_EQ(copia->firstBlock().textList()->format().style(), estilo);
            EXPECT_EQ(copia->firstBlock().blockFormat().leftMargin(), 30);
            EXPECT_EQ(copia->toPlainText(), texto);
        }
}

TEST(CopiaDeDocumento, PdfComAsPaginasDaVista)
{
    // Paragraphs added until the last one just starts a new page: 2 pixels lost on the first
    // line would pull it back onto the page before.
    ModeloDePagina pagina;
    QTextDocument doc;
    laudoComPrimeiraLinhaVazia(&doc);
    pagina.aplicarAoDocumento(&doc);
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    QTextCharFormat doze;
    doze.setFontPointSize(12);
    const auto contar = [&] { return PaginasDoDocumento(&doc, pagina).total(); };
    const int antes = contar();
    while (contar() == antes)
        c.insertText(QStringLiteral("\u2029Mais uma linha."), doze);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&doc, pagina, &pdf, &erro)) << erro.toStdString();
    EXPECT_EQ(paginasDoPdf(pdf.data()), contar());
}
