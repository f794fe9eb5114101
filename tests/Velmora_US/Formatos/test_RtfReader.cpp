/*
 * Feeds small RTF texts and a sample report to RtfReader and checks the QTextDocument that comes
 * out: block texts, formats, tables, pictures and page settings. A typical case wraps a body with
 * rtf(), runs ler() or inserir(), compares the texts from textosDosBlocos() and then looks up
 * formats with formatoEm() at a character offset. Expected layout lengths are twips divided by 15,
 * because 1440 twips and 96 pixels both make one inch; page settings stay in twips. Where one
 * reader serves several reads, the later checks also rely on it carrying nothing over.
 */
#include "AuxiliarRtf.h"
#include "LaudoDeExemplo.h"
#include "RtfComum.h"
#include "EspacamentoDeLinhas.h"
#include "RtfReader.h"
#include "TextoOculto.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The leading blank belongs to the text: it separates the body from the label "Órgão 1:" in the
// expected blocks, so the wording here must match the sample report character for character.
const QString kCorpo = QStringLiteral(" fígado de dimensões normais, contornos regulares e ecotextura homogênea. Vesícula biliar normodistendida, "
                                      "de paredes finas, sem cálculos. Pâncreas com volume de 12,5 cm³ e ecogenicidade preservada; não há "
                                      "dilatação das vias biliares.");

// A small RTF with a font table, around the given body.
QString rtf(const QString &corpo)
{
    // The empty first entry of the colour table is index 0, the automatic colour, so \cf1 is red
    // and \cf2 is green. \deff0 makes Calibri the default font, and \f1 selects Arial. The final
    // brace closes the \rtf1 group, so the braces in the body must balance.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Calibri;}{\\f1\\fnil Arial;}}"
                          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}")
        + corpo + u'}';
}

// Walks the block's fragments, which are runs of equal character format, until one covers the
// offset. An offset past the end, or an empty block, gives a default format, which can look like a
// real unformatted run; a caller has to pass an offset that exists.
QTextCharFormat formatoEm(const QTextBlock &bloco, int posicaoNoBloco)
{
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // Fragment positions count from the start of the document, so the block's own start is
        // taken off. The range is half open: a run of length 3 that starts at 4 covers 4 to 6.
        const int inicio = f.position() - bloco.position();
        if (posicaoNoBloco >= inicio && posicaoNoBloco < inicio + f.length())
            return f.charFormat();
    }
    return {};
}

// Counts the children of the root frame, where a table takes one index however many cell
// paragraphs it holds. Indices therefore match the list from textosDosBlocos(): with "<tabela>" at
// 5 in the sample report, "CONCLUSÃO:" is at 8. QTextDocument::findBlockByNumber() would count the
// cell blocks too.
QTextBlock blocoDeTopo(const QTextDocument &doc, int indice)
{
    int i = 0;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it, ++i)
        if (i == indice)
            return it.currentBlock();
    // Asking for an index past the end, like asking for that of a table, gives an invalid block,
    // whose text and format are empty.
    return {};
}

QTextTable *primeiraTabela(const QTextDocument &doc)
{
    // For a plain paragraph currentFrame() is null, and qobject_cast passes the null on, so only
    // frames that are tables stop the loop. Nested tables are not searched. The document keeps
    // ownership of the result.
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            return t;
    return nullptr;
}

// Encodes the image in memory and returns two hexadecimal digits per byte, the form in which a
// \pict group carries its data.
QByteArray hexaDeImagem(const QImage &img, const char *formato)
{
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return dados.toHex();
}

} // namespace

// Reads a whole report and checks it from the outside in: first the list of blocks, then the
// formats of chosen paragraphs, then the table, then the hidden text. The later lookups by index
// only make sense while the block list is as expected.
TEST(RtfReaderTeste, LaudoDoPipelineViraODocumentoEsperado)
{
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(laudoDeExemplo(2), &doc)) << leitor.errorString().toStdString();

    // clang-format off
    const QStringList esperado = {
        QString(),
        QStringLiteral("ULTRASSONOGRAFIA DE ABDOME TOTAL"),
        QStringLiteral("Exame realizado com transdutor convexo multifrequencial."),
        QStringLiteral("\tÓrgão 1:") + kCorpo,
        QStringLiteral("\tÓrgão 2:") + kCorpo,
        QStringLiteral("<tabela>"),
        QStringLiteral(" "),  // the blank after the last row's "}" opens the paragraph after the table
        QString(),
        QStringLiteral("CONCLUSÃO:"),
        QStringLiteral("\tExame dentro dos limites da normalidade."),
        QString(),
        QString(),
        QStringLiteral("Dr(a).  Fulano de Tal "),
        QString(QChar::ObjectReplacementCharacter),
    };
    // clang-format on
    EXPECT_EQ(textosDosBlocos(doc), esperado);

    // Title: centred, title font and size, bold, colour 1 of the table inside the font table.
    const QTextBlock titulo = blocoDeTopo(doc, 1);
    // Index 1 because the document opens with an empty paragraph at index 0.
    EXPECT_EQ(titulo.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat ft = formatoEm(titulo, 0);
    EXPECT_EQ(ft.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(ft.fontPointSize(), 14);
    EXPECT_EQ(ft.fontWeight(), QFont::Bold);
    EXPECT_EQ(ft.foreground().color(), QColor(0, 0, 128));

    // Body: justified, "\sl276" as at least 276 twips, bold run then plain text in colour 2.
    const QTextBlock corpo = blocoDeTopo(doc, 3);
    EXPECT_EQ(corpo.blockFormat().alignment(), Qt::AlignJustify);
    const EspacamentoDeLinhas::Espacamento espacoDoCorpo = EspacamentoDeLinhas::espacamento(corpo.blockFormat());
    EXPECT_EQ(espacoDoCorpo.tipo, int(QTextBlockFormat::MinimumHeight));
    // 276 / 15 is 18.4 pixels. Without \slmult1 the value is a height in twips and not a multiple
    // of the line, which is why the type above is a minimum height.
    EXPECT_DOUBLE_EQ(espacoDoCorpo.valor, 276 / 15.0);
    // Offset 1 is the first letter after the tab, inside the bold label. The label "\tÓrgão 1:"
    // fills offsets 0 to 8, so offset 12 lies in the plain body text.
    EXPECT_EQ(formatoEm(corpo, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatoEm(corpo, 12).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatoEm(corpo, 12).fontFamilies().toStringList(), QStringList{QStringLiteral("Calibri")});
    EXPECT_EQ(formatoEm(corpo, 12).fontPointSize(), 11);
    EXPECT_EQ(formatoEm(corpo, 12).foreground().color(), QColor(0, 0, 0));

    const QTextCharFormat conclusao = formatoEm(blocoDeTopo(doc, 8), 0);
    EXPECT_EQ(conclusao.foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(conclusao.fontWeight(), QFont::Bold);
    EXPECT_EQ(blocoDeTopo(doc, 12).blockFormat().alignment(), Qt::AlignRight);

    // The borderless two-column rows form one table; cells keep the builder's leading blanks.
    QTextTable *t = primeiraTabela(doc);
    // Has to be an ASSERT: the lines below dereference the pointer and index into rows and
    // columns.
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rows(), 2);
    ASSERT_EQ(t->columns(), 2);
    EXPECT_EQ(t->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("  Rim direito"));
    EXPECT_EQ(t->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("10,2 x 4,5 cm"));
    EXPECT_EQ(t->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral(" Rim esquerdo"));
    EXPECT_EQ(t->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("10,8 x 4,9 cm"));
    const auto larguras = t->format().columnWidthConstraints();
    ASSERT_EQ(larguras.size(), 2);
    // A \cellx gives a right edge, so a column's width is the distance from the edge before it.
    // The first column starts 108 twips left of the margin: (1980 + 108) / 15 = 139.2 pixels. The
    // second runs from 1980 to 8482, about 433.5 pixels.
    EXPECT_DOUBLE_EQ(larguras[0].rawValue(), (1980 + 108) / 15.0);
    EXPECT_DOUBLE_EQ(larguras[1].rawValue(), (8482 - 1980) / 15.0);
    EXPECT_EQ(t->format().border(), 0);

    // Hidden tags are in the document, never in its visible text.
    EXPECT_EQ(TextoOculto::textosOcultos(&doc), QStringList{QStringLiteral(" #esteatose #colelitiase")});
    // Besides the tags, this would catch a "#" left behind by a table marker such as \tblstart#.
    EXPECT_FALSE(TextoOculto::textoVisivel(&doc).contains(u'#'));
    EXPECT_TRUE(TextoOculto::textoVisivel(&doc).contains(QStringLiteral("Fulano de Tal")));
}

// Reads the report once with the table markers cut out and takes its description as the reference;
// the same report with markers in several spellings must then give an identical description.
TEST(RtfReaderTeste, MarcasDeTabelaNumeradasOuNaoSomem)
{
    const QString base = laudoDeExemplo(1, false);
    QTextDocument semMarcas;
    QString limpo = base;
    // Here the whole marker goes, backslash included, so the reference document has never seen
    // one.
    limpo.remove(QStringLiteral("\\tblstart#")).remove(QStringLiteral("\\tblend#"));
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(limpo, &semMarcas));
    const QString esperado = descrever(semMarcas);

    // With "#" the marker is a control word followed by the text "#", which the reader has to
    // swallow. With a number the digits are the word's parameter and leave no text behind.
    const QStringList marcas = {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("12")};
    for (const QString &m : marcas) {
        QString texto = base;
        // The pattern starts after the backslash, which stays in place and turns the new spelling
        // into a control word again. The upper case start marker also checks that case makes no
        // difference.
        texto.replace(QStringLiteral("tblstart#"), QStringLiteral("TBLSTART") + m);
        texto.replace(QStringLiteral("tblend#"), QStringLiteral("tblend") + m);
        QTextDocument doc;
        // The same reader runs for the reference and for the variants, so state left from one read
        // would show up as a difference in the next.
        EXPECT_TRUE(leitor.ler(texto, &doc)) << m.toStdString();
        EXPECT_EQ(descrever(doc), esperado) << m.toStdString();
    }
}

TEST(RtfReaderTeste, CaracteresEPalavrasEspeciais)
{
    struct Caso {
        QString corpo;
        // One entry per paragraph. \line stays inside its paragraph as U+2028, while \par and a
        // backslash before a line break start a new one; a bare line break in the source counts
        // for nothing. A \par at the very end adds no empty paragraph, so "a\par\par b\par" gives
        // three entries.
        QStringList blocos;
    };
    // clang-format off
    const QList<Caso> casos = {
        {QStringLiteral("Ação ³ µ"), {QStringLiteral("Ação ³ µ")}},
        {QStringLiteral("\\'c7\\'e3o \\'80 \\'93x\\'94"), {QStringLiteral("Ção € “x”")}},
        {QStringLiteral("\\u8364?a"), {QStringLiteral("€a")}},
        {QStringLiteral("\\uc0\\u8364 a"), {QStringLiteral("€a")}},
        {QStringLiteral("\\uc2\\u8364\\'80\\'80a"), {QStringLiteral("€a")}},
        {QStringLiteral("{\\uc2\\u8364 bc}d"), {QStringLiteral("€d")}},
        {QStringLiteral("\\u-10179?\\u-8704?"), {QStringLiteral("😀")}},
        {QStringLiteral("\\u231\\'e7"), {QStringLiteral("ç")}},
        {QStringLiteral("a\\TAB b\\PAR c\\Line d"), {QStringLiteral("a\tb"), QStringLiteral("c\u2028d")}},
        {QStringLiteral("\\{x\\}\\\\ a\\~b c\\-d"), {QStringLiteral("{x}\\ a\u00A0b c\u00ADd")}},
        {QStringLiteral("\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet"),
         {QStringLiteral("—–‘’“”•")}},
        {QStringLiteral("linha\r\nquebrada\\\nnova"), {QStringLiteral("linhaquebrada"), QStringLiteral("nova")}},
        {QStringLiteral("\\lang1046\\noproof\\kerning1 palavras desconhecidas"),
         {QStringLiteral("palavras desconhecidas")}},
        {QStringLiteral("a\\par\\par b\\par"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QTextDocument doc;
        RtfReader leitor;
        EXPECT_TRUE(leitor.ler(rtf(c.corpo), &doc)) << c.corpo.toStdString() << leitor.errorString().toStdString();
        EXPECT_EQ(textosDosBlocos(doc), c.blocos) << c.corpo.toStdString();
    }
}

TEST(RtfReaderTeste, DestinosDesconhecidosEIgnoradosSaoPulados)
{
    // \* marks a destination that a reader may skip when it does not know it, and the skip has to
    // run to the matching brace through nested groups. \info and \stylesheet carry no \* and must
    // be known by name. Of the field only the result in \fldrslt is kept, the "3". The blank
    // before "fim" follows a brace and not a control word, so it is text.
    const QString corpo = QStringLiteral("{\\*\\generator Riched20 10.0;}{\\info{\\title Segredo}{\\author Fulano}}{\\stylesheet{\\s0 Normal;}}"
                                         "{\\*\\desconhecido {aninhado {mais fundo}} texto}{\\*\\panose 02040503050406030204}"
                                         "{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}} fim{\\*\\bkmkstart marca}{\\*\\bkmkend marca}"
                                         "{\\pntext 1.\\tab}item");
    QTextDocument doc;
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf(corpo), &doc)) << leitor.errorString().toStdString();
    // A list label ("\pntext") is no text: the list itself numbers its items.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("3 fimitem"));
}

// Puts one property on each short paragraph or letter, so a failed check points to one control
// word. Paragraphs a to g cover paragraph formats, the last one character formats.
TEST(RtfReaderTeste, FormatosDeParagrafoECaractere)
{
    // \pard resets the paragraph properties before each new set, otherwise the margins of e would
    // carry over to f. In the last paragraph \i is set outside any group and stays on, while the
    // formats inside braces end with their group.
    const QString corpo =
        QStringLiteral("\\pard\\ql a\\par\\pard\\qc b\\par\\pard\\qr c\\par\\pard\\qj d\\par"
                       "\\pard\\li720\\ri360\\fi-360\\sb120\\sa240\\sl360\\slmult1 e\\par"
                       "\\pard\\sl-300\\slmult0 f\\page g\\par"
                       "\\pard\\plain\\f1\\fs20\\i i{\\ul u\\ulnone n}{\\strike s}{\\super p}{\\sub b}{\\cf1 r\\cf0 x}{\\highlight2 h}"
                       "{\\b\\i\\plain p}");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf(corpo), &doc));
    // The last entry is the key to the offsets used below: i0 u1 n2 s3 p4 b5 r6 x7 h8 p9.
    EXPECT_EQ(textosDosBlocos(doc), (QStringList{"a", "b", "c", "d", "e", "f", "g", "iunspbrxhp"}));

    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // Blocks 0 to 3 are a to d, in the same order as the array.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc.findBlockByNumber(i).blockFormat().alignment(), alinhamentos[i]) << i;

    const QTextBlockFormat e = doc.findBlockByNumber(4).blockFormat();
    // Twips to pixels: 720 / 15 = 48, 360 / 15 = 24, 120 / 15 = 8 and 240 / 15 = 16. The negative
    // \fi gives a hanging first line of -24.
    EXPECT_DOUBLE_EQ(e.leftMargin(), 48);
    EXPECT_DOUBLE_EQ(e.rightMargin(), 24);
    EXPECT_DOUBLE_EQ(e.textIndent(), -24);
    EXPECT_DOUBLE_EQ(e.topMargin(), 8);
    EXPECT_DOUBLE_EQ(e.bottomMargin(), 16);
    EXPECT_EQ(EspacamentoDeLinhas::espacamento(e).tipo, int(QTextBlockFormat::ProportionalHeight));
    // With \slmult1 the value counts in 240ths of a single line: 360 / 240 = 150 percent.
    EXPECT_DOUBLE_EQ(EspacamentoDeLinhas::espacamento(e).valor, 150);

    const QTextBlockFormat f = doc.findBlockByNumber(5).blockFormat();
    // A negative \sl asks for an exact height, here 300 / 15 = 20 pixels, and the sign itself is
    // not part of the height.
    EXPECT_EQ(f.lineHeightType(), int(QTextBlockFormat::FixedHeight));
    EXPECT_DOUBLE_EQ(f.lineHeight(), 20);
    EXPECT_EQ(f.pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    // \page ends paragraph f and is stored as a break before g; the check above makes sure that f
    // itself gets none.
    EXPECT_EQ(doc.findBlockByNumber(6).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);

    const QTextBlock b = doc.findBlockByNumber(7);
    const QTextCharFormat italico = formatoEm(b, 0);
    EXPECT_TRUE(italico.fontItalic());
    // \fs counts half points, so \fs20 is 10 points.
    EXPECT_EQ(italico.fontPointSize(), 10);
    EXPECT_EQ(italico.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_TRUE(formatoEm(b, 1).fontUnderline());
    EXPECT_FALSE(formatoEm(b, 2).fontUnderline());
    EXPECT_TRUE(formatoEm(b, 3).fontStrikeOut());
    EXPECT_EQ(formatoEm(b, 4).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatoEm(b, 5).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatoEm(b, 6).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(formatoEm(b, 7).hasProperty(QTextFormat::ForegroundBrush)) << "\\cf0 is the automatic colour";
    // \highlight uses the same colour table as \cf, so index 2 is the green of rtf().
    EXPECT_EQ(formatoEm(b, 8).background().color(), QColor(0, 128, 0));
    // \plain: RTF's defaults, 12 points in the default font, nothing else.
    const QTextCharFormat plain = formatoEm(b, 9);
    // Italic was on twice here, from the paragraph and from the group's own \i, and \plain has to
    // clear both.
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_EQ(plain.fontPointSize(), 12);
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{QStringLiteral("Calibri")});
}

// A bordered table between two paragraphs, with an empty corner cell.
TEST(RtfReaderTeste, TabelaComBordasDeTresColunas)
{
    // Row template whose %1 to %3 are the cell texts. The row borders give the style before the
    // width and the cell borders the width before the style, so both orders have to work. A \cellx
    // closes the definition of one cell, and the \clbrdr words before it belong to that cell.
    const QString linha =
        QStringLiteral("{\\trowd\\trgaph70\\trleft-108\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 "
                       "\\trbrdrb\\brdrs\\brdrw10 \\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3"
                       "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs \\cellx1276"
                       "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs \\cellx4820"
                       "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs \\cellx8536"
                       "\\pard\\intbl\\f0 %1\\cell %2\\cell %3\\cell\\row}");
    // Two rows in a row, each in its own group with its own \trowd, must join into one table. The
    // \pard without \intbl brings the text back out of the table.
    const QString corpo = QStringLiteral("Antes") + QStringLiteral("\\par")
        + linha.arg(QString(), QStringLiteral("\\b QUADRIL DIREITO\\b0"), QStringLiteral("\\b QUADRIL ESQUERDO\\b0"))
        + linha.arg(QStringLiteral("Ângulo alfa"), QStringLiteral("62"), QStringLiteral("64"))
        + QStringLiteral("\\pard \\sl276\\slmult0\\qj\\cf2 Depois");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf(corpo), &doc));
    // No empty paragraph appears on either side of the table: the \par ends "Antes", and "Depois"
    // follows the last \row directly.
    EXPECT_EQ(textosDosBlocos(doc), (QStringList{"Antes", "<tabela>", "Depois"}));
    QTextTable *t = primeiraTabela(doc);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 3);
    // An empty \cell still takes its column; if it were dropped, the headings would move one
    // column to the left.
    EXPECT_EQ(t->cellAt(0, 0).firstCursorPosition().block().text(), QString());
    EXPECT_EQ(t->cellAt(0, 2).firstCursorPosition().block().text(), QStringLiteral("QUADRIL ESQUERDO"));
    EXPECT_EQ(t->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("Ângulo alfa"));
    EXPECT_EQ(t->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("64"));
    EXPECT_DOUBLE_EQ(t->format().border(), 10 / 15.0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const QTextTableCellFormat cf = t->cellAt(r, c).format().toTableCellFormat();
            // \brdrw10 is 10 twips, or 10 / 15 of a pixel. Inner cells are checked like outer
            // ones, since each cell carries its own borders.
            EXPECT_DOUBLE_EQ(cf.leftBorder(), 10 / 15.0);
            EXPECT_DOUBLE_EQ(cf.bottomBorder(), 10 / 15.0);
            EXPECT_EQ(cf.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
        }
}

TEST(RtfReaderTeste, ImagensPngEJpegViramRecursosDoDocumento)
{
    // White with one red and one blue pixel in opposite corners, so a mirrored picture or swapped
    // colour channels would fail the exact comparison below. PNG is lossless, which makes that
    // comparison possible.
    QImage png(3, 2, QImage::Format_RGB32);
    png.fill(Qt::white);
    png.setPixel(0, 0, qRgb(255, 0, 0));
    png.setPixel(2, 1, qRgb(0, 0, 255));
    // One flat colour, because JPEG loses detail and only an approximate colour can be checked.
    QImage jpeg(16, 8, QImage::Format_RGB32);
    jpeg.fill(QColor(20, 120, 200));

    // \shppict holds the picture to show and \nonshppict a substitute for older readers, so only
    // the first may appear. The line break before the PNG digits must not disturb the hexadecimal
    // data.
    const QString corpo =
        QStringLiteral("a{\\pict\\pngblip\\picw3\\pich2\\picwgoal1500\\pichgoal1000\r\n%1}b").arg(QString::fromLatin1(hexaDeImagem(png, "PNG")))
        + QStringLiteral("{\\*\\shppict{\\pict\\jpegblip\\picw16\\pich8 %1}}{\\nonshppict{\\pict\\wmetafile8 0102}}")
              .arg(QString::fromLatin1(hexaDeImagem(jpeg, "JPEG")))
        + QStringLiteral("{\\pict\\wmetafile8\\picw10\\pich10 01020304}c");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf(corpo), &doc)) << leitor.errorString().toStdString();
    const QString texto = doc.toPlainText();
    EXPECT_EQ(texto, QStringLiteral("a\uFFFCb\uFFFCc")) << "a metafile that cannot be shown is left out";

    const QTextBlock bloco = doc.begin();
    const QTextImageFormat f1 = formatoEm(bloco, 1).toImageFormat();
    ASSERT_TRUE(f1.isValid());
    // The \picwgoal and \pichgoal sizes win over the 3 x 2 pixels: 1500 / 15 = 100 and 1000 / 15 =
    // 66.67.
    EXPECT_DOUBLE_EQ(f1.width(), 100);
    EXPECT_NEAR(f1.height(), 66.67, 0.01);
    // QImage compares unequal when the pixel formats differ, so the decoded picture is first
    // brought to the format of the original.
    const QImage lida = RtfComum::imagem(&doc, f1.name()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(lida, png);

    const QTextImageFormat f2 = formatoEm(bloco, 3).toImageFormat();
    ASSERT_TRUE(f2.isValid());
    EXPECT_DOUBLE_EQ(f2.width(), 16) << "without \\picwgoal the picture keeps its pixel size";
    const QImage jl = RtfComum::imagem(&doc, f2.name());
    EXPECT_EQ(jl.size(), QSize(16, 8));
    EXPECT_NEAR(QColor(jl.pixel(4, 4)).blue(), 200, 6);
}

// Page settings, header and footer go to the page model, and the document keeps only the body.
TEST(RtfReaderTeste, CabecalhoRodapeEPaginaVaoParaOModelo)
{
    // The margins and distances all differ, so two swapped fields cannot go unnoticed.
    const QString corpo =
        QStringLiteral("\\paperw16838\\paperh11906\\margl1000\\margr1100\\margt1200\\margb1300\\headery500\\footery600\\landscape"
                       "{\\header \\pard\\qc\\b Cl\\'ednica Exemplo\\par}{\\footer \\pard\\qr P\\'e1gina}{\\headerf \\pard Primeira}"
                       "\\pard Corpo do laudo");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf(corpo), &doc)) << leitor.errorString().toStdString();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Corpo do laudo"));
    ASSERT_TRUE(leitor.temPagina());
    const ModeloDePagina &p = leitor.pagina();
    EXPECT_EQ(p.largura, 16838);
    EXPECT_EQ(p.altura, 11906);
    EXPECT_TRUE(p.paisagem);
    EXPECT_EQ(p.margemEsquerda, 1000);
    EXPECT_EQ(p.margemDireita, 1100);
    EXPECT_EQ(p.margemSuperior, 1200);
    EXPECT_EQ(p.margemInferior, 1300);
    EXPECT_EQ(p.distanciaCabecalho, 500);
    EXPECT_EQ(p.distanciaRodape, 600);

    const auto cab = p.documentoDoCabecalho();
    // The \headerf text "Primeira" comes later in the source but must not replace the \header
    // text. The closing \par adds no empty line either.
    EXPECT_EQ(cab->toPlainText(), QStringLiteral("Clínica Exemplo"));
    EXPECT_EQ(cab->begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(cab->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(p.documentoDoRodape()->toPlainText(), QStringLiteral("Página"));
    // The header is kept as RTF text complete with its own \rtf1 group, so it can be read on its
    // own.
    EXPECT_TRUE(p.cabecalho.startsWith(QStringLiteral("{\\rtf1")));

    // Second read with the same reader: a text without page words has to reset the model to its
    // defaults and not keep the landscape page.
    QTextDocument simples;
    ASSERT_TRUE(leitor.ler(rtf(QStringLiteral("x")), &simples));
    EXPECT_FALSE(leitor.temPagina());
    EXPECT_EQ(leitor.pagina(), ModeloDePagina());
}

// inserir() works at a cursor in an existing document, and everything it does has to be undone by
// a single undo().
TEST(RtfReaderTeste, InserirNoCursorEmUmPassoDeDesfazer)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Antes"));
    c.insertBlock();
    // Position of the empty paragraph between the two texts, taken before the cursor moves on.
    const int meio = c.position();
    c.insertBlock();
    c.insertText(QStringLiteral("Depois"));
    const QString original = doc.toPlainText();

    c.setPosition(meio);
    RtfReader leitor;
    ASSERT_TRUE(leitor.inserir(rtf(QStringLiteral("\\qc{\\b X}\\par\\ql Y")), c));
    EXPECT_EQ(textosDosBlocos(doc), (QStringList{"Antes", "X", "Y", "Depois"}));
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignHCenter) << "an empty paragraph takes the first paragraph's format";
    // Block 2 holds only "Y", so its start plus 1 is the end of the inserted text.
    EXPECT_EQ(c.position(), doc.findBlockByNumber(2).position() + 1) << "the cursor ends after the insertion";

    doc.undo();
    EXPECT_EQ(doc.toPlainText(), original);

    // Inserted into the middle of a line, the line keeps its own paragraph format.
    QTextDocument linha;
    // Right alignment differs from both the default and the inserted \qc, so the last check shows
    // which format survived.
    QTextCursor l(&linha);
    QTextBlockFormat direita;
    direita.setAlignment(Qt::AlignRight);
    l.setBlockFormat(direita);
    l.insertText(QStringLiteral("ab"));
    l.setPosition(1);
    ASSERT_TRUE(leitor.inserir(rtf(QStringLiteral("\\qc X")), l));
    EXPECT_EQ(linha.toPlainText(), QStringLiteral("aXb"));
    EXPECT_EQ(linha.begin().blockFormat().alignment(), Qt::AlignRight);
}

// A text that ends with a paragraph break, inserted where text follows the caret in its line,
// keeps that break: what followed starts the next paragraph, in its own paragraph format. At the
// end of a line there is nothing to push on, and no empty paragraph is made.
TEST(RtfReaderTeste, InserirNoMeioDoTextoGuardaAUltimaQuebraDeParagrafo)
{
    // The line is "Antes. Depois.", 14 characters long: 3 falls inside the first word, 7 just
    // before "Depois." and 14 at the end of the line. At 7, "A\par\par " gives "Antes. A", an
    // empty paragraph and "Depois."; at 14, "A\par " makes no new paragraph.
    const struct {
        const char *nome;
        const char *corpo;
        int posicao;
        QStringList blocos;
    } casos[] = {
        {"no meio da linha", "Sem alterações.\\par ", 3, {"AntSem alterações.", "es. Depois.", "Fim"}},
        {"no começo da linha", "Sem alterações.\\par ", 0, {"Sem alterações.", "Antes. Depois.", "Fim"}},
        {"duas quebras", "A\\par\\par ", 7, {"Antes. A", "", "Depois.", "Fim"}},
        {"dois parágrafos", "\\qc A\\par B\\par ", 7, {"Antes. A", "B", "Depois.", "Fim"}},
        {"sem quebra no fim", "A", 7, {"Antes. ADepois.", "Fim"}},
        {"no fim da linha", "A\\par ", 14, {"Antes. Depois.A", "Fim"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextBlockFormat direita;
        // Not the default alignment, so the check after the insertion can tell whether the pushed
        // text kept its format, above all in the case that inserts a centred paragraph.
        direita.setAlignment(Qt::AlignRight);
        cursor.setBlockFormat(direita);
        cursor.insertText(QStringLiteral("Antes. Depois."));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Fim"));
        cursor.setPosition(c.posicao);
        RtfReader leitor;
        // The case texts are plain char strings with accented letters, hence fromUtf8().
        ASSERT_TRUE(leitor.inserir(rtf(QString::fromUtf8(c.corpo)), cursor));
        EXPECT_EQ(textosDosBlocos(doc), c.blocos);
        // The text that was pushed on keeps the paragraph format of the line it came from.
        const QTextBlock depois = doc.findBlock(cursor.position());
        EXPECT_EQ(depois.blockFormat().alignment(), Qt::AlignRight) << depois.text().toStdString();
        doc.undo();
        EXPECT_EQ(textosDosBlocos(doc), (QStringList{"Antes. Depois.", "Fim"})) << "one undo step";
    }
    // The caret ends where the pushed text starts, as after typing a paragraph break.
    QTextDocument doc;
    // Inserting at 1 splits "xy" into "xA" and "y".
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("xy"));
    cursor.setPosition(1);
    RtfReader leitor;
    ASSERT_TRUE(leitor.inserir(rtf(QStringLiteral("A\\par ")), cursor));
    EXPECT_EQ(cursor.block().text(), QStringLiteral("y"));
    EXPECT_TRUE(cursor.atBlockStart());
}

TEST(RtfReaderTeste, BytesEDispositivos)
{
    // 8-bit Windows RTF with raw accented letters, and the same in UTF-8.
    const QByteArray cp1252 = "{\\rtf1\\ansi A\xe7\xe3o}";
    // The same word in two encodings. In the 1252 bytes, E7 would open a three-byte UTF-8
    // sequence, but E3 is no continuation byte, so those bytes are not valid UTF-8.
    const QByteArray utf8 = QStringLiteral("{\\rtf1\\ansi Ação}").toUtf8();
    for (const QByteArray &bytes : {cp1252, utf8}) {
        QTextDocument doc;
        RtfReader leitor;
        ASSERT_TRUE(leitor.ler(bytes, &doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Ação"));
        QBuffer buf;
        buf.setData(bytes);
        buf.open(QIODevice::ReadOnly);
        // canRead() runs on the same open buffer that ler() reads next, so it has to leave the
        // read position where it was. ler() also has to replace the text already in doc, not add
        // to it.
        EXPECT_TRUE(RtfReader::canRead(&buf));
        ASSERT_TRUE(leitor.ler(&buf, &doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Ação"));
    }
    EXPECT_FALSE(RtfReader::canRead(QByteArray("texto simples")));
    // A byte order mark, blanks before the brace and upper case in \RTF are all accepted.
    EXPECT_TRUE(RtfReader::canRead(QByteArray("\xEF\xBB\xBF  {\\RTF1 x}")));
}
