/*
 * Checks the RTF the writer produces, both as exact bytes and by reading it back. Small documents
 * are built in memory with cursors, written to RTF and compared with literal text, or passed
 * through the reader and compared again by properties and by a textual description. The round
 * trips rest on one idea: once a document has been read from RTF, writing and reading it again
 * must change nothing. Page settings travel with the body, with the header and footer held in the
 * page model as RTF of their own. Tab distances are set by hand where the written tab width
 * matters to a comparison.
 */
#include "AuxiliarRtf.h"
#include "LaudoDeExemplo.h"
#include "RtfReader.h"
#include "EspacamentoDeLinhas.h"
#include "RtfWriter.h"
#include "TextoOculto.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A failed read is recorded with EXPECT because ASSERT can't be used in a function that returns a
// value. The document is therefore handed back even after a failure, and the caller's later checks
// run on whatever it holds.
std::unique_ptr<QTextDocument> lerRtf(const QByteArray &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf, doc.get())) << leitor.errorString().toStdString();
    return doc;
}

// Sizes are given in points, while RTF's \fs counts half points, so 11 here is expected as \fs22
// and 12 as \fs24.
QTextCharFormat fonte(const QString &familia, double pontos)
{
    QTextCharFormat f;
    f.setFontFamilies({familia});
    f.setFontPointSize(pontos);
    return f;
}

// A document with every feature the writer handles.
void montarDocumentoCompleto(QTextDocument &doc)
{
    doc.setDefaultFont(QFont(QStringLiteral("Calibri"), 11));
    QTextCursor c(&doc);
    QTextBlockFormat titulo;
    titulo.setAlignment(Qt::AlignHCenter);
    titulo.setBottomMargin(8);
    c.setBlockFormat(titulo);
    QTextCharFormat negrito = fonte(QStringLiteral("Arial"), 14);
    negrito.setFontWeight(QFont::Bold);
    negrito.setForeground(QColor(0, 0, 128));
    // Braces and the backslash are RTF syntax and need escaping; the omega is outside Windows-1252
    // and needs a Unicode escape.
    c.insertText(QStringLiteral("LAUDO {exemplo} \\ Ω"), negrito);

    QTextBlockFormat corpo;
    corpo.setAlignment(Qt::AlignJustify);
    corpo.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    corpo.setLeftMargin(48);
    // The negative indent makes a hanging first line: with a left margin of 48 it starts at 48 -
    // 24 = 24 pixels, and the lines after it at 48.
    corpo.setTextIndent(-24);
    c.insertBlock(corpo);
    const QTextCharFormat normal = fonte(QStringLiteral("Calibri"), 11);
    // U+2028 breaks the line without ending the paragraph, so this text stays in block 1, where
    // the round-trip test looks for it.
    c.insertText(QStringLiteral("\tFígado com 12,5 cm³ –\u00A0ok\u2028linha 😀 "), normal);
    QTextCharFormat marcado = normal;
    marcado.setFontItalic(true);
    marcado.setFontUnderline(true);
    marcado.setFontStrikeOut(true);
    marcado.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral("marcado"), marcado);
    QTextCharFormat sobre = normal;
    sobre.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), sobre);
    TextoOculto::inserir(c, QStringLiteral(" #tag {um}"), normal);

    QImage png(4, 3, QImage::Format_RGB32);
    png.fill(QColor(10, 200, 30));
    // One pixel of another colour keeps the picture from being uniform, so pixels that come back
    // shifted or flipped can be told apart.
    png.setPixel(1, 1, qRgb(255, 0, 255));
    // The image format below refers to the picture by name alone, so this resource name and the
    // one given to setName must stay the same.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("imagem-colada")), png);
    QTextImageFormat img;
    img.setName(QStringLiteral("imagem-colada"));
    // The size on the page, 40x30, differs from the 4x3 pixels on purpose of the later check,
    // which expects both pairs in the description.
    img.setWidth(40);
    img.setHeight(30);
    c.insertImage(img);

    QTextTableFormat tf;
    // Lengths in the document are pixels of 15 twips (1440 twips per inch at 96 pixels per inch),
    // so this padding is 70 twips and the border below is 10.
    tf.setCellPadding(70 / 15.0);
    tf.setBorder(10 / 15.0);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 200)});
    c.insertBlock(QTextBlockFormat());
    QTextTable *t = c.insertTable(2, 2, tf);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("A1"), normal);
    QTextCursor cc = t->cellAt(0, 1).firstCursorPosition();
    cc.insertText(QStringLiteral("B1"), normal);
    // Gives the cell a second paragraph, which the round trip looks for at the cell's last cursor
    // position.
    cc.insertBlock();
    cc.insertText(QStringLiteral("B1 segunda"), normal);
    QTextTableCellFormat bordas;
    bordas.setLeftBorder(1);
    bordas.setRightBorder(1);
    bordas.setTopBorder(1);
    bordas.setBottomBorder(1);
    bordas.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    bordas.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    bordas.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    bordas.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Only this cell gets borders of its own; the round trip expects a left border of 1 here and 0
    // in cell (0, 0).
    t->cellAt(1, 0).setFormat(bordas);
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("B2"), normal);

    // insertTable leaves the cursor inside the first cell, so it has to be moved out. The
    // paragraph after the table already exists, which is why its format is set instead of
    // inserting another block.
    c.movePosition(QTextCursor::End);
    QTextBlockFormat novaPagina;
    novaPagina.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    novaPagina.setAlignment(Qt::AlignRight);
    novaPagina.setLineHeight(20, QTextBlockFormat::FixedHeight);
    c.setBlockFormat(novaPagina);
    c.insertText(QStringLiteral("Assinatura"), normal);
}

} // namespace

TEST(RtfWriterTeste, SaidaExataDeUmDocumentoPequeno)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Calibri"), 11));
    QTextCursor c(&doc);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centro);
    c.insertText(QStringLiteral("Olá "), fonte(QStringLiteral("Calibri"), 11));
    QTextCharFormat vermelho = fonte(QStringLiteral("Arial"), 12);
    vermelho.setFontWeight(QFont::Bold);
    vermelho.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("{mundo}"), vermelho);
    c.insertBlock(QTextBlockFormat());
    TextoOculto::inserir(c, QStringLiteral(" #tag"));

    // Tabs every 720 twips, as the editor's documents and RTF have them.
    QTextOption opcao = doc.defaultTextOption();
    // 48 pixels at 15 twips each give the \deftab720 expected below; this has to be set before the
    // document is written.
    opcao.setTabStopDistance(48);
    doc.setDefaultTextOption(opcao);
    RtfWriter w;
    // Colour 0 is the empty entry before the first semicolon, so red is \cf1. The second paragraph
    // still carries Arial bold red because insertBlock was given a block format only and the
    // cursor kept its character format. In "\v  #tag" the first space ends the control word and
    // the second is text.
    EXPECT_EQ(w.escrever(&doc),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
                         "{\\f1\\fnil\\fcharset0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\deftab720\\viewkind4\\uc1\r\n"
                         "\\pard\\qc\\plain\\f0\\fs22{\\plain\\f0\\fs22 Ol\\'e1 }{\\plain\\f1\\fs24\\b\\cf1 \\{mundo\\}}\\par\r\n"
                         "\\pard\\ql\\plain\\f1\\fs24\\b\\cf1{\\v  #tag}\\par\r\n}"));

    ModeloDePagina pagina;
    const QByteArray comPagina = w.escrever(&doc, pagina);
    EXPECT_TRUE(comPagina.contains("\\viewkind4\\uc1\r\n\\paperw11906\\paperh16838\\margl1882\\margr1882\\margt1440"
                                   "\\margb1440\\headery720\\footery720\r\n\\pard\\qc"));
}

TEST(RtfWriterTeste, EscapeDeTexto)
{
    struct Caso {
        QString texto;
        QByteArray rtf;
    };
    const QList<Caso> casos = {
        {QStringLiteral("abc XYZ 123"), "abc XYZ 123"},
        {QStringLiteral("\\{}"), "\\\\\\{\\}"},
        {QStringLiteral("ção³"), "\\'e7\\'e3o\\'b3"},
        {QStringLiteral("€“”—"), "\\'80\\'93\\'94\\'97"},
        {QStringLiteral("Ωſ"), "\\u937?\\u383?"},
        {QStringLiteral("😀"), "\\u-10179?\\u-8704?"},
        {QStringLiteral("\uFFFD"), "\\u-3?"},
        {QStringLiteral("a\tb\u2028c\u00A0d"), "a\\tab b\\line c\\~d"},
        {QStringLiteral("a\u0001\u001Fb\uFFFC\u2029c"), "abc"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RtfWriter::escapar(c.texto), c.rtf) << c.texto.toStdString();
}

TEST(RtfWriterTeste, IdaEVoltaDoLaudoDoPipeline)
{
    const auto original = lerRtf(laudoDeExemplo(5).toUtf8());
    RtfWriter w;
    const QByteArray escrito = w.escrever(original.get());
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass the comparison.
    for (char ch : escrito)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "7-bit RTF";
    const auto relido = lerRtf(escrito);
    EXPECT_EQ(descrever(*relido), descrever(*original));
    EXPECT_EQ(w.escrever(relido.get()), escrito) << "writing what was read back gives the same RTF";
    EXPECT_TRUE(escrito.contains("{\\v  #esteatose #colelitiase}"));
}

TEST(RtfWriterTeste, IdaEVoltaDeUmDocumentoCompleto)
{
    QTextDocument doc;
    montarDocumentoCompleto(doc);
    RtfWriter w;
    const QByteArray primeiro = w.escrever(&doc);
    for (char ch : primeiro)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
    const auto lido = lerRtf(primeiro);
    // The full description is compared between two readings, which must agree entirely; the
    // document built by hand is compared with the first reading by chosen properties below.
    const auto relido = lerRtf(w.escrever(lido.get()));
    EXPECT_EQ(descrever(*relido), descrever(*lido));

    // What was read is what was built.
    EXPECT_EQ(textosDosBlocos(*lido), textosDosBlocos(doc));
    // The two U+FFFC at the end stand for the hidden text and the picture, each held as one object
    // character in the paragraph.
    EXPECT_EQ(textosDosBlocos(*lido).value(1), QStringLiteral("\tFígado com 12,5 cm³ –\u00A0ok\u2028linha 😀 marcado2\uFFFC\uFFFC"));
    const QTextCharFormat titulo = lido->begin().begin().fragment().charFormat();
    EXPECT_EQ(titulo.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(titulo.fontPointSize(), 14);
    EXPECT_EQ(titulo.fontWeight(), QFont::Bold);
    EXPECT_EQ(titulo.foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(lido->begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(lido->begin().blockFormat().bottomMargin(), 8);
    EXPECT_EQ(TextoOculto::textosOcultos(lido.get()), QStringList{QStringLiteral(" #tag {um}")});

    const QTextBlock corpo = lido->findBlockByNumber(1);
    EXPECT_EQ(EspacamentoDeLinhas::espacamento(corpo.blockFormat()).tipo, int(QTextBlockFormat::ProportionalHeight));
    EXPECT_DOUBLE_EQ(EspacamentoDeLinhas::espacamento(corpo.blockFormat()).valor, 115);
    EXPECT_DOUBLE_EQ(corpo.blockFormat().leftMargin(), 48);
    EXPECT_DOUBLE_EQ(corpo.blockFormat().textIndent(), -24);

    const QTextBlock ultimo = lido->lastBlock();
    EXPECT_EQ(ultimo.text(), QStringLiteral("Assinatura"));
    EXPECT_EQ(ultimo.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(ultimo.blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(ultimo.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));

    QTextTable *t = nullptr;
    // The iterator yields both blocks and frames; currentFrame is null at a block and the cast
    // then gives null, so the loop goes on until the first table.
    for (auto it = lido->rootFrame()->begin(); !it.atEnd() && !t; ++it)
        t = qobject_cast<QTextTable *>(it.currentFrame());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 2);
    EXPECT_EQ(t->cellAt(0, 1).lastCursorPosition().block().text(), QStringLiteral("B1 segunda"));
    EXPECT_DOUBLE_EQ(t->format().columnWidthConstraints().value(1).rawValue(), 200);
    EXPECT_DOUBLE_EQ(t->cellAt(1, 0).format().toTableCellFormat().leftBorder(), 1);
    EXPECT_DOUBLE_EQ(t->cellAt(0, 0).format().toTableCellFormat().leftBorder(), 0);

    // The picture comes back with its pixels and its size on the page.
    const QString desc = descrever(*lido);
    EXPECT_TRUE(desc.contains(QStringLiteral("IMG 40x30 4x3"))) << desc.toStdString();
    // Takes what follows the first "IMG" in each description and compares 40 characters at most,
    // so the rest of the document plays no part.
    EXPECT_EQ(descrever(doc).section(QStringLiteral("IMG"), 1, 1).left(40), desc.section(QStringLiteral("IMG"), 1, 1).left(40));
}

TEST(RtfWriterTeste, PaginaCabecalhoERodapeIdaEVolta)
{
    QTextDocument cab;
    QTextCursor c(&cab);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centro);
    c.insertText(QStringLiteral("Clínica Ação"), fonte(QStringLiteral("Georgia"), 16));
    QTextDocument rod;
    QTextCursor(&rod).insertText(QStringLiteral("Rua Exemplo, 10"), fonte(QStringLiteral("Verdana"), 8));

    // Tabs every 720 twips, as every header the reader makes has them.
    for (QTextDocument *d : {&cab, &rod}) {
        QTextOption opcao = d->defaultTextOption();
        opcao.setTabStopDistance(48);
        d->setDefaultTextOption(opcao);
    }
    RtfWriter w;
    ModeloDePagina pagina;
    // Width and height are the portrait values swapped, and the landscape flag is set along with
    // them. The top margin and footer distance below also differ from the defaults of 1440 and
    // 720, so losing any of them on the way would show.
    pagina.largura = 16838;
    pagina.altura = 11906;
    pagina.paisagem = true;
    pagina.margemSuperior = 1000;
    pagina.distanciaRodape = 400;
    // The header and footer are written first because the page model carries them as RTF text.
    // Latin-1 loses nothing here, as the writer escapes whatever isn't ASCII.
    pagina.cabecalho = QString::fromLatin1(w.escrever(&cab));
    pagina.rodape = QString::fromLatin1(w.escrever(&rod));

    QTextDocument corpo;
    QTextCursor(&corpo).insertText(QStringLiteral("Corpo"), fonte(QStringLiteral("Calibri"), 11));
    const QByteArray rtf = w.escrever(&corpo, pagina);
    EXPECT_TRUE(rtf.contains("{\\header\r\n")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\landscape"));

    QTextDocument lido;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf, &lido)) << leitor.errorString().toStdString();
    // The header and footer text must go to the page model and not leak into the body.
    EXPECT_EQ(lido.toPlainText(), QStringLiteral("Corpo"));
    EXPECT_TRUE(leitor.temPagina());
    EXPECT_EQ(leitor.pagina(), pagina);
    EXPECT_EQ(leitor.pagina().documentoDoCabecalho()->toPlainText(), QStringLiteral("Clínica Ação"));
}

TEST(RtfWriterTeste, GravarEmArquivo)
{
    QTemporaryDir dir;
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("Laudo"));
    RtfWriter w;
    const QString caminho = dir.filePath(QStringLiteral("laudo.rtf"));
    ASSERT_TRUE(w.gravar(caminho, &doc, ModeloDePagina())) << w.errorString().toStdString();
    // Declared after the temporary folder, so it is destroyed, and the file closed, before the
    // folder is removed.
    QFile f(caminho);
    // Opened without the Text flag, so the \r\n the writer puts out is compared byte for byte.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), w.escrever(&doc, ModeloDePagina()));

    // The parent folders don't exist and gravar is expected to fail rather than create them,
    // leaving a message in errorString.
    EXPECT_FALSE(w.gravar(dir.filePath(QStringLiteral("nao/existe/laudo.rtf")), &doc, ModeloDePagina()));
    EXPECT_FALSE(w.errorString().isEmpty());
}
