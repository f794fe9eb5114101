// Word's documents as Word shows them, from small hand-made packages of what Word and pandoc
// write: numbering carried by paragraph styles, table borders from table styles, the document
// defaults (theme fonts, paragraph spacing), the first section's header and footer, tab leaders
// and centred floating pictures (and LibreOffice's RTF of one); each written back and, where it
// matters, shown by LibreOffice.

#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "DocumentoLido.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "EspacamentoDeLinhas.h"
#include "FormatosExtras.h"
#include "ImpressaoDePaginas.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

QString textoDoPdf(const QByteArray &pdf);
QMap<QString, QByteArray> convertidosPeloLibreOffice(const QList<std::pair<QString, QByteArray>> &arquivos, const QString &formato);
QStringList quadrosNoOdf(const QByteArray &fodt);

constexpr char kEspacoW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

QByteArray corpo(const QByteArray &conteudo)
{
    return QByteArray("<w:document ") + kEspacoW + "><w:body>" + conteudo + "</w:body></w:document>";
}

QByteArray estilos(const QByteArray &conteudo)
{
    return QByteArray("<w:styles ") + kEspacoW + ">" + conteudo + "</w:styles>";
}

// Each paragraph's list label as the editor shows it ("1.", "•" for a bullet), "-" outside a list.
QStringList rotulos(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        r << (b.textList() ? FormatosExtras::rotuloDoItem(b) : QStringLiteral("-"));
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Numbering carried by paragraph styles.

const QByteArray kNumeracao = QByteArray("<w:numbering ") + kEspacoW
    + ">"
      "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
      "<w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%2)\"/></w:lvl></w:abstractNum>"
      "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\xef\x82\xb7\"/></w:lvl></w:abstractNum>"
      "<w:abstractNum w:abstractNumId=\"2\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"upperRoman\"/><w:lvlText w:val=\"%1 -\"/></w:lvl></w:abstractNum>"
      "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
      "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
      "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"2\"/></w:num>"
      "</w:numbering>";

const QByteArray kEstilosDeLista =
    estilos("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:numPr><w:numId w:val=\"3\"/></w:numPr><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"ListNumber\"><w:name w:val=\"List Number\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr><w:ind w:left=\"360\" w:hanging=\"360\"/></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"ListNumber2\"><w:name w:val=\"List Number 2\"/><w:basedOn w:val=\"ListNumber\"/>"
            "<w:pPr><w:numPr><w:ilvl w:val=\"1\"/></w:numPr></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"ListBullet\"><w:name w:val=\"List Bullet\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:numPr><w:numId w:val=\"2\"/></w:numPr></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Meu\"><w:name w:val=\"Lista do laudo\"/><w:basedOn w:val=\"ListNumber\"/>"
            "<w:rPr><w:i/></w:rPr></w:style>");

QByteArray paragrafoComEstilo(const char *estilo, const char *texto, const char *extra = "")
{
    return QByteArray("<w:p><w:pPr><w:pStyle w:val=\"") + estilo + "\"/>" + extra + "</w:pPr><w:r><w:t>" + texto + "</w:t></w:r></w:p>";
}

} // namespace

// The list of each paragraph comes from its style's chain when the paragraph names none itself:
// "List Number" counts on through a style based on it, "List Number 2" takes the level its style
// adds, "List Bullet" is a bullet, a numbered heading keeps its number; numId 0 in the paragraph
// takes it out of the style's list, and a paragraph's own numbering wins over its style's.
TEST(DocumentosDoWordTeste, NumeracaoVindaDoEstilo)
{
    // clang-format off
    const QByteArray docx = pacote({{QStringLiteral("word/document.xml"),
                                     corpo(paragrafoComEstilo("Ttulo1", "Achados") + paragrafoComEstilo("ListNumber", "Fígado")
                                           + paragrafoComEstilo("ListNumber2", "Lobo direito") + paragrafoComEstilo("Meu", "Baço")
                                           + paragrafoComEstilo("ListNumber", "Sem número", "<w:numPr><w:numId w:val=\"0\"/></w:numPr>")
                                           + paragrafoComEstilo("ListBullet", "Rins")
                                           + paragrafoComEstilo("ListBullet", "Pâncreas", "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>")
                                           + paragrafoComEstilo("Ttulo1", "Conclusão"))},
                                    {QStringLiteral("word/styles.xml"), kEstilosDeLista},
                                    {QStringLiteral("word/numbering.xml"), kNumeracao}});
    const QStringList esperados = {QStringLiteral("I -"), QStringLiteral("1."), QStringLiteral("a)"), QStringLiteral("2."),
                                   QStringLiteral("-"), QStringLiteral("•"), QStringLiteral("3."), QStringLiteral("II -")};
    // clang-format on
    const DocumentoLido l = lerDocx(docx);
    EXPECT_EQ(rotulos(*l.doc), esperados);
    EXPECT_EQ(blocoComTexto(*l.doc, QStringLiteral("Achados")).blockFormat().headingLevel(), 1);
    // Written by the editor and read again, in both formats.
    EXPECT_EQ(rotulos(*lerDocx(escreverDocx(l)).doc), esperados);
    EXPECT_EQ(rotulos(*lerRtf(escreverRtf(l)).doc), esperados);
}

// A heading style that numbers through a level of no number numbers nothing: LibreOffice writes
// every heading style with its outline list, whose levels show "none" with an empty text, and a
// level whose text names no number ("", "Item") shows none either. The headings are in no list,
// as read, as written in RTF and DOCX (no label there) and as read back; a level that shows its
// number still numbers.
TEST(DocumentosDoWordTeste, NivelSemNumeroNaoNumera)
{
    // clang-format off
    const struct {
        const char *formato;
        const char *texto;
        QStringList esperados;
    } casos[] = {
        {"none", "", {"-", "-", "-"}},
        {"none", "%1.", {"-", "-", "-"}},
        {"decimal", "", {"-", "-", "-"}},
        {"decimal", "Item", {"-", "-", "-"}},
        {"decimal", "%1.", {"1.", "-", "2."}},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " \"" + c.texto + "\"");
        const QByteArray numeracao = QByteArray("<w:numbering ") + kEspacoW + "><w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\">"
            + "<w:numFmt w:val=\"" + c.formato + "\"/><w:lvlText w:val=\"" + c.texto + "\"/></w:lvl>"
            + "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num></w:numbering>";
        const QByteArray titulos =
            estilos("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
                    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
                    "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr><w:outlineLvl w:val=\"0\"/></w:pPr></w:style>");
        const DocumentoLido l = lerDocx(pacote({{QStringLiteral("word/document.xml"),
                                                 corpo(paragrafoComEstilo("Heading1", "Abdome total") + paragrafoComEstilo("Normal", "Fígado normal.")
                                                       + paragrafoComEstilo("Heading1", "Conclusão"))},
                                                {QStringLiteral("word/styles.xml"), titulos},
                                                {QStringLiteral("word/numbering.xml"), numeracao}}));
        EXPECT_EQ(rotulos(*l.doc), c.esperados);
        const QByteArray docx = escreverDocx(l), rtf = escreverRtf(l);
        EXPECT_EQ(rotulos(*lerDocx(docx).doc), c.esperados);
        EXPECT_EQ(rotulos(*lerRtf(rtf).doc), c.esperados);
        const bool numera = c.esperados.first() != u"-";
        EXPECT_EQ(parteDoPacote(docx, QStringLiteral("word/document.xml")).contains("<w:numPr>"), numera);
        EXPECT_EQ(rtf.contains("\\listtext"), numera);
    }

    // LibreOffice's own headings, in DOCX and in RTF.
    for (const char *arquivo : {"docx/niveis_libreoffice.docx", "rtf/niveis_libreoffice.rtf"}) {
        SCOPED_TRACE(arquivo);
        QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const DocumentoLido l = QByteArray(arquivo).endsWith("docx") ? lerDocx(f.readAll()) : lerRtf(f.readAll());
        for (const char *titulo : {"Abdome total", "Conclusão"})
            EXPECT_EQ(blocoComTexto(*l.doc, QString::fromUtf8(titulo)).textList(), nullptr) << titulo;
    }
}

// ---------------------------------------------------------------------------------------------
// Table borders from table styles.

namespace {

const QByteArray kEstilosDeTabela = estilos(
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:tblPr><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/><w:basedOn w:val=\"TableNormal\"/>"
    "<w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
    "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/>"
    "<w:insideV w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"Table\"><w:name w:val=\"Table\"/><w:basedOn w:val=\"TableNormal\"/>"
    "<w:tblStylePr w:type=\"firstRow\"><w:tcPr><w:vAlign w:val=\"bottom\"/><w:tcBorders><w:bottom w:val=\"single\"/></w:tcBorders></w:tcPr></w:tblStylePr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"Grade2\"><w:name w:val=\"Grade do laudo\"/><w:basedOn w:val=\"TableGrid\"/>"
    "<w:tblPr><w:tblBorders><w:insideH w:val=\"nil\"/></w:tblBorders></w:tblPr></w:style>");

// A table of two rows of two cells with the given table properties and first cell properties.
QByteArray tabela2x2(const QByteArray &propriedades, const QByteArray &primeiraCelula = {})
{
    QByteArray linhas;
    for (int r = 0; r < 2; ++r) {
        linhas += "<w:tr>";
        for (int c = 0; c < 2; ++c)
            linhas += "<w:tc><w:tcPr>" + (r == 0 && c == 0 ? primeiraCelula : QByteArray()) + "</w:tcPr><w:p><w:r><w:t>"
                + QByteArray::number(r * 2 + c + 1) + "</w:t></w:r></w:p></w:tc>";
        linhas += "</w:tr>";
    }
    return "<w:tbl><w:tblPr>" + propriedades + "</w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>" + linhas
        + "</w:tbl><w:p/>";
}

// The lines of each cell of the first table, top, left, bottom, right: "TLBR" with "-" for a side
// without one; cells in row order, separated by blanks.
QString linhasDasCelulas(const QTextDocument &doc)
{
    QTextTable *t = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if ((t = qobject_cast<QTextTable *>(f)))
            break;
    if (!t)
        return QStringLiteral("sem tabela");
    QStringList r;
    for (int i = 0; i < t->rows(); ++i)
        for (int j = 0; j < t->columns(); ++j) {
            const QTextTableCellFormat f = t->cellAt(i, j).format().toTableCellFormat();
            auto lado = [](double largura, QTextFrameFormat::BorderStyle estilo, char letra) {
                return largura > 0 && estilo != QTextFrameFormat::BorderStyle_None ? QChar(letra) : QChar(u'-');
            };
            r << QString(lado(f.topBorder(), f.topBorderStyle(), 'T')) + lado(f.leftBorder(), f.leftBorderStyle(), 'L')
                    + lado(f.bottomBorder(), f.bottomBorderStyle(), 'B') + lado(f.rightBorder(), f.rightBorderStyle(), 'R');
        }
    return r.join(u' ');
}

} // namespace

// The lines a table shows come from its cells, then its style's first row (when the table's
// look takes it), then the table's own borders, then its style's, through the style's base:
// Word's "Table Grid", pandoc's header rule, a style based on another that drops a line, the
// table's own border over its style's, a cell's own "nil" over all, and no lines without a style.
TEST(DocumentosDoWordTeste, BordasVindasDoEstiloDaTabela)
{
    // clang-format off
    const struct {
        const char *caso;
        QByteArray tabela;
        QString esperado;
    } casos[] = {
        {"Table Grid do Word", tabela2x2("<w:tblStyle w:val=\"TableGrid\"/><w:tblLook w:val=\"04A0\"/>"),
         QStringLiteral("TLBR TLBR TLBR TLBR")},
        {"cabeçalho do pandoc", tabela2x2("<w:tblStyle w:val=\"Table\"/><w:tblLook w:firstRow=\"1\" w:lastRow=\"0\"/>"),
         QStringLiteral("--B- --B- ---- ----")},
        {"primeira linha desligada", tabela2x2("<w:tblStyle w:val=\"Table\"/><w:tblLook w:val=\"0000\"/>"),
         QStringLiteral("---- ---- ---- ----")},
        {"estilo baseado em outro", tabela2x2("<w:tblStyle w:val=\"Grade2\"/>"), QStringLiteral("TL-R TL-R -LBR -LBR")},
        {"borda da própria tabela", tabela2x2("<w:tblStyle w:val=\"TableGrid\"/><w:tblBorders><w:insideV w:val=\"nil\"/></w:tblBorders>"),
         QStringLiteral("TLB- T-BR TLB- T-BR")},
        {"célula sem linha", tabela2x2("<w:tblStyle w:val=\"TableGrid\"/>", "<w:tcBorders><w:top w:val=\"nil\"/></w:tcBorders>"),
         QStringLiteral("-LBR TLBR TLBR TLBR")},
        {"sem estilo", tabela2x2(""), QStringLiteral("---- ---- ---- ----")},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // clang-format off
        const DocumentoLido l = lerDocx(pacote({{QStringLiteral("word/document.xml"), corpo(c.tabela)},
                                       {QStringLiteral("word/styles.xml"), kEstilosDeTabela}}));
        // clang-format on
        EXPECT_EQ(linhasDasCelulas(*l.doc), c.esperado);
        // The editor writes each cell's lines: they come back from its DOCX and its RTF.
        EXPECT_EQ(linhasDasCelulas(*lerDocx(escreverDocx(l)).doc), c.esperado);
        EXPECT_EQ(linhasDasCelulas(*lerRtf(escreverRtf(l)).doc), c.esperado);
    }
}

// ---------------------------------------------------------------------------------------------
// Word's document defaults: the theme's fonts and the paragraphs' spacing.

namespace {

const QByteArray kTema = "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office\"><a:themeElements>"
                         "<a:fontScheme name=\"Office\"><a:majorFont><a:latin typeface=\"DejaVu Serif\"/><a:ea typeface=\"\"/></a:majorFont>"
                         "<a:minorFont><a:latin typeface=\"DejaVu Sans Mono\"/><a:ea typeface=\"\"/></a:minorFont></a:fontScheme>"
                         "</a:themeElements></a:theme>";

// What Word 2016 writes for a new document: the body in the theme's minor font at 11 pt, 8 pt after
// each paragraph and lines at 259/240; headings in the major font.
const QByteArray kEstilosDoWord =
    estilos("<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" w:eastAsiaTheme=\"minorHAnsi\" w:hAnsiTheme=\"minorHAnsi\""
            " w:cstheme=\"minorBidi\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"pt-BR\"/></w:rPr></w:rPrDefault>"
            "<w:pPrDefault><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:keepNext/><w:spacing w:before=\"240\" w:after=\"0\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
            "<w:rPr><w:rFonts w:asciiTheme=\"majorHAnsi\" w:hAnsiTheme=\"majorHAnsi\"/><w:sz w:val=\"32\"/></w:rPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"SemEspaco\"><w:name w:val=\"No Spacing\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:style>");

const QByteArray kRelacoesComTema = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\""
                                    " Target=\"theme/tema.xml\"/></Relationships>";

// The paragraph's spacing as the file gives it: before and after in twips, and its lines.
QString espacamentoDe(const QTextDocument &doc, const QString &texto)
{
    const QTextBlockFormat f = blocoComTexto(doc, texto).blockFormat();
    const EspacamentoDeLinhas::Espacamento e = EspacamentoDeLinhas::espacamento(f);
    return QStringLiteral("%1/%2/%3")
        .arg(qRound(f.topMargin() * 15))
        .arg(qRound(f.bottomMargin() * 15))
        .arg(e.tipo == QTextBlockFormat::ProportionalHeight ? QString::number(qRound(e.valor * 2.4)) : QStringLiteral("simples"));
}

} // namespace

// A document as Word makes it opens in the theme's fonts, 8 pt after each paragraph and lines at
// 259/240, as Word shows it; a style or a paragraph that says 0 after or single lines keeps them,
// and the editor's own files keep each paragraph's spacing.
TEST(DocumentosDoWordTeste, PadroesDoDocumentoDoWord)
{
    // clang-format off
    const QByteArray docx = pacote({{QStringLiteral("word/document.xml"),
                                     corpo(paragrafoComEstilo("Ttulo1", "Achados") + "<w:p><w:r><w:t>Fígado normal.</w:t></w:r></w:p>"
                                           + paragrafoComEstilo("SemEspaco", "Sem espaço")
                                           + "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr><w:r><w:t>Colado</w:t></w:r></w:p>"
                                           + "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"DejaVu Sans\" w:hAnsi=\"DejaVu Sans\"/></w:rPr><w:t>Própria</w:t></w:r></w:p>")},
                                    {QStringLiteral("word/styles.xml"), kEstilosDoWord},
                                    {QStringLiteral("word/_rels/document.xml.rels"), kRelacoesComTema},
                                    {QStringLiteral("word/theme/tema.xml"), kTema}});
    // clang-format on
    const DocumentoLido l = lerDocx(docx);
    const QTextDocument &doc = *l.doc;
    EXPECT_EQ(doc.defaultFont().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_DOUBLE_EQ(doc.defaultFont().pointSizeF(), 11);
    auto familia = [&](const QTextDocument &d, const QString &texto) {
        const QTextBlock b = blocoComTexto(d, texto);
        return b.begin().fragment().charFormat().font().resolve(d.defaultFont()).family();
    };
    EXPECT_EQ(familia(doc, QStringLiteral("Achados")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(familia(doc, QStringLiteral("Fígado normal.")), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(familia(doc, QStringLiteral("Própria")), QStringLiteral("DejaVu Sans"));
    const QStringList textos = {QStringLiteral("Achados"), QStringLiteral("Fígado normal."), QStringLiteral("Sem espaço"), QStringLiteral("Colado")};
    const QStringList esperados = {QStringLiteral("240/0/259"), QStringLiteral("0/160/259"), QStringLiteral("0/0/simples"),
                                   QStringLiteral("0/0/259")};
    QStringList lidos, relidos;
    const DocumentoLido relido = lerDocx(escreverDocx(l));
    for (const QString &t : textos) {
        lidos << espacamentoDe(doc, t);
        relidos << espacamentoDe(*relido.doc, t);
    }
    EXPECT_EQ(lidos, esperados);
    EXPECT_EQ(relidos, esperados);
    EXPECT_EQ(familia(*relido.doc, QStringLiteral("Achados")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(familia(*relido.doc, QStringLiteral("Fígado normal.")), QStringLiteral("DejaVu Sans Mono"));
}

// ---------------------------------------------------------------------------------------------
// The first section's header and footer.

namespace {

QByteArray parteDaPagina(const char *elemento, const char *texto)
{
    return QByteArray("<w:") + elemento + " " + kEspacoW + "><w:p><w:r><w:t>" + texto + "</w:t></w:r></w:p></w:" + elemento + ">";
}

// A package whose body is `conteudo`, with four blocks: rIdT the letterhead, rIdH the header of
// the other pages, rIdF the footer, rIdG another footer.
QByteArray comBlocos(const QByteArray &conteudo)
{
    const QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdT\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
        "<Relationship Id=\"rIdH\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header2.xml\"/>"
        "<Relationship Id=\"rIdF\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>"
        "<Relationship Id=\"rIdG\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer2.xml\"/>"
        "</Relationships>";
    return pacote({{QStringLiteral("word/document.xml"), corpo(conteudo)},
                   {QStringLiteral("word/_rels/document.xml.rels"), rels},
                   {QStringLiteral("word/header1.xml"), parteDaPagina("hdr", "Timbre da clínica")},
                   {QStringLiteral("word/header2.xml"), parteDaPagina("hdr", "Cabeçalho das demais")},
                   {QStringLiteral("word/footer1.xml"), parteDaPagina("ftr", "Rodapé do timbre")},
                   {QStringLiteral("word/footer2.xml"), parteDaPagina("ftr", "Rodapé das demais")}});
}

// The text of the block page `numero` of `total` shows ("" for none or a blank one).
QString textoDoBloco(const ModeloDePagina &pagina, ParteDaPagina parte, int numero, int total)
{
    return ModeloDePagina::documentoDeRtf(pagina.blocoDaPagina(parte, numero, total))->toPlainText().trimmed();
}

// Header and footer of pages 1 and 2 of 3: "cabeçalho 1 | cabeçalho 2 | rodapé 1 | rodapé 2".
QString blocosDasPaginas(const ModeloDePagina &p)
{
    return QStringList{textoDoBloco(p, ParteDaPagina::Cabecalho, 1, 3), textoDoBloco(p, ParteDaPagina::Cabecalho, 2, 3),
                       textoDoBloco(p, ParteDaPagina::Rodape, 1, 3), textoDoBloco(p, ParteDaPagina::Rodape, 2, 3)}
        .join(QStringLiteral(" | "));
}

const QByteArray kFimDaSecaoComTimbre =
    "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdT\"/>"
    "<w:footerReference w:type=\"default\" r:id=\"rIdF\"/></w:sectPr></w:pPr><w:r><w:t>Fim da primeira</w:t></w:r></w:p>";
const QByteArray kSecaoDasDemais = "<w:p><w:r><w:t>Segunda seção</w:t></w:r></w:p>"
                                   "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/></w:sectPr>";

} // namespace

// Page 1 shows the first section's header and footer when that section is one page (LibreOffice's
// "First Page" style, a section break): they become the first page's blocks; the other pages show
// the last section's, with what it does not name carried on from the sections before it. A first
// section longer than a page cannot keep its own, and the "Abrir" message says so.
TEST(DocumentosDoWordTeste, CabecalhoERodapeDaPrimeiraSecao)
{
    // clang-format off
    const struct {
        const char *caso;
        QByteArray corpo;
        QString esperado;
        bool avisa;
    } casos[] = {
        {"primeira seção de uma página", "<w:p><w:r><w:t>Laudo</w:t></w:r></w:p>" + kFimDaSecaoComTimbre + kSecaoDasDemais,
         QStringLiteral("Timbre da clínica | Cabeçalho das demais | Rodapé do timbre | Rodapé do timbre"), false},
        {"primeira página à parte na primeira seção",
         "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"first\" r:id=\"rIdT\"/><w:headerReference w:type=\"default\" r:id=\"rIdH\"/>"
         "<w:footerReference w:type=\"default\" r:id=\"rIdG\"/><w:titlePg/></w:sectPr></w:pPr><w:r><w:t>Fim</w:t></w:r></w:p>"
             + kSecaoDasDemais,
         QStringLiteral("Timbre da clínica | Cabeçalho das demais |  | Rodapé das demais"), false},
        {"primeira seção sem blocos", "<w:p><w:pPr><w:sectPr><w:type w:val=\"nextPage\"/></w:sectPr></w:pPr><w:r><w:t>Capa</w:t></w:r></w:p>"
             "<w:p><w:r><w:t>Texto</w:t></w:r></w:p><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/>"
             "<w:footerReference w:type=\"default\" r:id=\"rIdG\"/></w:sectPr>",
         QStringLiteral(" | Cabeçalho das demais |  | Rodapé das demais"), false},
        {"primeira seção de duas páginas", "<w:p><w:r><w:t>Laudo</w:t><w:br w:type=\"page\"/><w:t>Continua</w:t></w:r></w:p>"
             + kFimDaSecaoComTimbre + kSecaoDasDemais,
         QStringLiteral("Cabeçalho das demais | Cabeçalho das demais | Rodapé do timbre | Rodapé do timbre"), true},
        {"uma seção só", "<w:p><w:r><w:t>Laudo</w:t></w:r></w:p>" + kSecaoDasDemais,
         QStringLiteral("Cabeçalho das demais | Cabeçalho das demais |  | "), false},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DocxReader leitor;
        DocumentoLido l;
        ASSERT_TRUE(leitor.ler(comBlocos(c.corpo), l.doc.get()));
        l.pagina = leitor.pagina();
        EXPECT_EQ(blocosDasPaginas(l.pagina), c.esperado);
        EXPECT_EQ(leitor.omissoes().mensagem().contains(QStringLiteral("cabeçalhos e rodapés próprios de seções")), c.avisa)
            << leitor.omissoes().mensagem().toStdString();
        // The editor's own files keep what each page shows.
        EXPECT_EQ(blocosDasPaginas(lerDocx(escreverDocx(l)).pagina), c.esperado);
        EXPECT_EQ(blocosDasPaginas(lerRtf(escreverRtf(l)).pagina), c.esperado);
    }
}

// ---------------------------------------------------------------------------------------------
// Tab leaders.

// The leaders of tab stops are drawn where the page view, printing and PDF draw the page (one
// drawing for all three): dots to a right stop, hyphens to a left one, and none where the stop
// has none; read from Word's DOCX, in the body and in the header.
TEST(DocumentosDoWordTeste, GuiasDeTabulacaoDesenhadas)
{
    const QByteArray tabs = "<w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"8000\"/></w:tabs>";
    // clang-format off
    const QByteArray docx = pacote({{QStringLiteral("word/document.xml"),
                                     corpo("<w:p><w:pPr>" + tabs + "</w:pPr><w:r><w:t>Fígado</w:t></w:r><w:r><w:tab/><w:t>12 cm</w:t></w:r></w:p>"
                                           "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:leader=\"hyphen\" w:pos=\"6000\"/></w:tabs></w:pPr>"
                                           "<w:r><w:t>Baço</w:t><w:tab/><w:t>normal</w:t></w:r></w:p>"
                                           "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"6000\"/></w:tabs></w:pPr>"
                                           "<w:r><w:t>Rins</w:t><w:tab/><w:t>sem guia</w:t></w:r></w:p>"
                                           "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/></w:sectPr>")},
                                    {QStringLiteral("word/_rels/document.xml.rels"),
                                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"rIdH\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
                                     "</Relationships>"},
                                    {QStringLiteral("word/header1.xml"),
                                     QByteArray("<w:hdr ") + kEspacoW + "><w:p><w:pPr>" + tabs + "</w:pPr><w:r><w:t>Paciente</w:t><w:tab/><w:t>Página 1</w:t></w:r></w:p></w:hdr>"}});
    // clang-format on
    const DocumentoLido l = lerDocx(docx);
    QBuffer pdf;
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, &pdf, &erro)) << erro.toStdString();
    const QString texto = textoDoPdf(pdf.data());
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Fígado *(\\. *){20,}12 cm")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Baço *(- *){10,}normal")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Rins +sem guia")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Paciente *(\\. *){20,}Página 1")))) << texto.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Centred anchored pictures.

namespace {

// A picture anchored at the middle of the column, as Word writes a centred logo.
QByteArray imagemAncorada(const char *alinhamento, const char *contorno)
{
    return QByteArray("<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" relativeHeight=\"1\""
                      " behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
                      "<wp:positionH relativeFrom=\"column\"><wp:align>")
        + alinhamento
        + "</wp:align></wp:positionH>"
          "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
          "<wp:extent cx=\"1143000\" cy=\"571500\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
        + contorno
        + "<wp:docPr id=\"1\" name=\"Logo\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
          "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"1\" name=\"logo.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
          "<pic:blipFill><a:blip r:embed=\"rIdImg\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
          "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1143000\" cy=\"571500\"/></a:xfrm><a:prstGeom prst=\"rect\"/></pic:spPr>"
          "</pic:pic></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

QByteArray comImagem(const QByteArray &conteudo)
{
    const QByteArray documento = QByteArray("<w:document ") + kEspacoW
        + " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
          " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
          " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>"
        + conteudo + "</w:body></w:document>";
    // clang-format off
    return pacote({{QStringLiteral("word/document.xml"), documento},
                   {QStringLiteral("word/_rels/document.xml.rels"),
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rIdImg\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/logo.png\"/>"
                    "</Relationships>"},
                   {QStringLiteral("word/media/logo.png"), pngDeUmaCor(60, 30)}});
    // clang-format on
}

// Each paragraph: "[c]" for a centred one, "[d]" for one at the right, then "<img>" for a centred
// anchored picture, "<img à direita>" for one anchored at the right with the lines beside it free,
// "<img esquerda>" and "<img direita>" for a picture floating at that side, "<img inline>" for one
// in the line, and its text.
QStringList paragrafosComImagens(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString p = (b.blockFormat().alignment() & Qt::AlignHCenter) ? QStringLiteral("[c]")
            : (b.blockFormat().alignment() & Qt::AlignRight)         ? QStringLiteral("[d]")
                                                                     : QString();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat() && f.boolProperty(FormatosExtras::kPropriedadeImagemCentrada))
                p += QStringLiteral("<img>");
            else if (f.isImageFormat() && f.boolProperty(FormatosExtras::kPropriedadeImagemADireita))
                p += QStringLiteral("<img à direita>");
            else if (f.isImageFormat())
                p += QStringList{QStringLiteral("<img inline>"), QStringLiteral("<img esquerda>"), QStringLiteral("<img direita>")}.value(
                    int(RtfComum::ladoDaImagem(&doc, f.toImageFormat())));
            else
                p += it.fragment().text();
        }
        r << p;
    }
    return r;
}

} // namespace

// A picture anchored at the middle of the column (either wrap) stays centred on a line of its own
// with the text below it, and anchored so in the editor's DOCX and RTF.
TEST(DocumentosDoWordTeste, ImagemAncoradaAoCentro)
{
    // clang-format off
    const struct {
        const char *caso;
        QByteArray corpo;
        QStringList esperado;
    } casos[] = {
        {"sozinha no parágrafo", "<w:p>" + imagemAncorada("center", "<wp:wrapTopAndBottom/>") + "</w:p><w:p><w:r><w:t>Laudo</w:t></w:r></w:p>",
         {QStringLiteral("[c]<img>"), QStringLiteral("Laudo")}},
        {"com o texto do parágrafo", "<w:p><w:r><w:t>Fígado normal.</w:t></w:r>" + imagemAncorada("center", "<wp:wrapSquare wrapText=\"bothSides\"/>") + "</w:p>",
         {QStringLiteral("[c]<img>"), QStringLiteral("Fígado normal.")}},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const DocumentoLido l = lerDocx(comImagem(c.corpo));
        EXPECT_EQ(paragrafosComImagens(*l.doc), c.esperado);
        const QByteArray docx = escreverDocx(l);
        const QByteArray xml = parteDoPacote(docx, QStringLiteral("word/document.xml"));
        EXPECT_TRUE(xml.contains("<wp:anchor") && xml.contains("<wp:align>center</wp:align>")) << xml.toStdString();
        EXPECT_EQ(paragrafosComImagens(*lerDocx(docx).doc), c.esperado);
        const QByteArray rtf = escreverRtf(l);
        EXPECT_TRUE(rtf.contains("{\\sn posh}{\\sv 2}"));
        EXPECT_EQ(paragrafosComImagens(*lerRtf(rtf).doc), c.esperado);
    }
}

// LibreOffice's RTF gives a floating picture's place as its offsets in the column ("\\shpleft",
// "\\shpright"), a centred one too: offsets whose middle is the column's middle are a centred
// picture, on a line of its own; others float at the side of their middle. The centred picture
// stays so in the editor's RTF and DOCX, and LibreOffice reads it back at the middle.
TEST(DocumentosDoWordTeste, ImagemDoRtfDoLibreOfficeNoMeioDaColuna)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/rtf/imagem_centrada_libreoffice.rtf"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray doLibreOffice = arquivo.readAll();
    // A 3 cm picture (1699 twips) in a column of 9638 twips.
    const QByteArray noMeio = "\\shpleft3969\\shptop0\\shpright5668";
    ASSERT_TRUE(doLibreOffice.contains(noMeio));
    // clang-format off
    const struct {
        const char *caso;
        QByteArray lugar;
        QStringList esperado;
    } casos[] = {
        {"no meio da coluna", noMeio, {QStringLiteral("Antes."), QStringLiteral("[c]<img>"), QStringLiteral("Figura centrada."), QStringLiteral("Depois.")}},
        {"junto à margem esquerda", "\\shpleft0\\shptop0\\shpright1699",
         {QStringLiteral("Antes."), QStringLiteral("<img esquerda>Figura centrada."), QStringLiteral("Depois.")}},
        {"junto à margem direita", "\\shpleft7939\\shptop0\\shpright9638",
         {QStringLiteral("Antes."), QStringLiteral("<img direita>Figura centrada."), QStringLiteral("Depois.")}},
        {"um pouco à direita do meio", "\\shpleft4269\\shptop0\\shpright5968",
         {QStringLiteral("Antes."), QStringLiteral("<img direita>Figura centrada."), QStringLiteral("Depois.")}},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const DocumentoLido l = lerRtf(QByteArray(doLibreOffice).replace(noMeio, c.lugar));
        EXPECT_EQ(paragrafosComImagens(*l.doc), c.esperado);
        EXPECT_EQ(paragrafosComImagens(*lerRtf(escreverRtf(l)).doc), c.esperado) << "gravado em RTF";
        EXPECT_EQ(paragrafosComImagens(*lerDocx(escreverDocx(l)).doc), c.esperado) << "gravado em DOCX";
    }
    const DocumentoLido centrada = lerRtf(doLibreOffice);
    // clang-format off
    const QMap<QString, QByteArray> odf = convertidosPeloLibreOffice({{QStringLiteral("centrada.rtf"), escreverRtf(centrada)},
                                                                      {QStringLiteral("centrada.docx"), escreverDocx(centrada)}},
                                                                     QStringLiteral("fodt"));
    // clang-format on
    for (auto it = odf.cbegin(); it != odf.cend(); ++it) {
        const QStringList quadros = quadrosNoOdf(it.value());
        ASSERT_EQ(quadros.size(), 1) << it.key().toStdString();
        // At the middle: by name, or half the column less half the 30 mm picture from its left.
        const int meio = qRound((centrada.pagina.larguraUtil() - 1699) * 25.4 / 1440 / 2);
        EXPECT_TRUE(quadros[0].contains(
            QRegularExpression(QStringLiteral("^(char|paragraph) \\w+ (center|from-left (%1|%2|%3))$").arg(meio - 1).arg(meio).arg(meio + 1))))
            << it.key().toStdString() << ": " << quadros[0].toStdString();
    }
}

// A picture anchored at the right of the column with the lines beside it kept free (LibreOffice's
// "Right" with no wrap, DOCX wp:wrapTopAndBottom, RTF "\\shpwr1" with "posh" 3 or offsets at the
// right) stays at the right on a line of its own, before its paragraph's text; so does the picture
// of an RTF frame placed at the right ("\\posxr") that holds nothing else. The editor's DOCX and
// RTF anchor it at the right again, and LibreOffice reads them so.
TEST(DocumentosDoWordTeste, ImagemAncoradaADireita)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/rtf/imagem_a_direita_libreoffice.rtf"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray rtfDoLibreOffice = arquivo.readAll();
    // LibreOffice's RTF: a 3 cm picture (1699 twips) at the right of a column of 9638 twips, with
    // text running through ("\\shpwr3"); Word keeps the lines beside it free with "\\shpwr1".
    const QByteArray lugar = "\\shpleft7937\\shptop0\\shpright9636\\shpbottom1699\\shpwr3";
    ASSERT_TRUE(rtfDoLibreOffice.contains(lugar));
    QFile docx(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/imagem_a_direita_libreoffice.docx"));
    ASSERT_TRUE(docx.open(QIODevice::ReadOnly));
    const QStringList comOTexto = {QStringLiteral("Antes."), QStringLiteral("[d]<img à direita>"), QStringLiteral("Figura à direita."),
                                   QStringLiteral("Depois.")};
    struct Caso {
        const char *caso;
        DocumentoLido lido;
        QStringList esperado;
    };
    Caso casos[] = {
        {"DOCX do LibreOffice", lerDocx(docx.readAll()), comOTexto},
        {"DOCX, com o texto do parágrafo",
         lerDocx(comImagem("<w:p><w:r><w:t>Laudo</w:t></w:r>" + imagemAncorada("right", "<wp:wrapTopAndBottom/>") + "</w:p>")),
         {QStringLiteral("[d]<img à direita>"), QStringLiteral("Laudo")}},
        {"RTF, deslocamentos à direita",
         lerRtf(QByteArray(rtfDoLibreOffice).replace(lugar, "\\shpleft7937\\shptop0\\shpright9636\\shpbottom1699\\shpwr1")), comOTexto},
        {"RTF, posh 3",
         lerRtf(QByteArray(rtfDoLibreOffice)
                    .replace(lugar, "\\shpleft0\\shptop0\\shpright1699\\shpbottom1699\\shpwr1")
                    .replace("{\\sp{\\sn posrelh}{\\sv 3}}", "{\\sp{\\sn posh}{\\sv 3}}")),
         comOTexto},
        {"RTF, quadro à direita",
         lerRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\margl1134\\margr1134 Antes.\\par"
                "\\pard\\phmrg\\posxr\\posy0\\absw1699{\\pict\\pngblip\\picwgoal1699\\pichgoal1699 "
                + pngDeUmaCor(30, 30).toHex() + "}\\par\\pard Depois.\\par}"),
         {QStringLiteral("Antes."), QStringLiteral("[d]<img à direita>"), QStringLiteral("Depois.")}},
    };
    QList<std::pair<QString, QByteArray>> escritos;
    QHash<QString, int> direitas;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(paragrafosComImagens(*c.lido.doc), c.esperado);
        const QByteArray comoDocx = escreverDocx(c.lido);
        const QByteArray xml = parteDoPacote(comoDocx, QStringLiteral("word/document.xml"));
        EXPECT_TRUE(xml.contains("<wp:anchor") && xml.contains("<wp:align>right</wp:align>") && xml.contains("<wp:wrapTopAndBottom/>"))
            << xml.toStdString();
        EXPECT_EQ(paragrafosComImagens(*lerDocx(comoDocx).doc), c.esperado) << "gravado em DOCX";
        const QByteArray comoRtf = escreverRtf(c.lido);
        EXPECT_TRUE(comoRtf.contains("{\\sn posh}{\\sv 3}") && comoRtf.contains("\\shpwr1")) << comoRtf.toStdString();
        EXPECT_EQ(paragrafosComImagens(*lerRtf(comoRtf).doc), c.esperado) << "gravado em RTF";
        const QString n = QString::number(escritos.size() / 2);
        escritos.append({QStringLiteral("direita%1.rtf").arg(n), comoRtf});
        escritos.append({QStringLiteral("direita%1.docx").arg(n), comoDocx});
        // The picture's width in twips.
        const QTextImageFormat imagem =
            c.lido.doc->findBlockByNumber(c.esperado.indexOf(QStringLiteral("[d]<img à direita>"))).begin().fragment().charFormat().toImageFormat();
        for (const QString &nome : {escritos[escritos.size() - 2].first, escritos.back().first})
            direitas.insert(nome, qRound((c.lido.pagina.larguraUtil() - imagem.width() * 15) * 25.4 / 1440));
    }
    // LibreOffice: at the right by name, or the column less the picture from its left (mm); the
    // lines beside it free.
    const QMap<QString, QByteArray> odf = convertidosPeloLibreOffice(escritos, QStringLiteral("fodt"));
    for (auto it = odf.cbegin(); it != odf.cend(); ++it) {
        const QStringList quadros = quadrosNoOdf(it.value());
        ASSERT_EQ(quadros.size(), 1) << it.key().toStdString();
        const int direita = direitas.value(it.key());
        EXPECT_TRUE(quadros[0].contains(QRegularExpression(
            QStringLiteral("^(char|paragraph) none (right|from-left (%1|%2|%3))$").arg(direita - 1).arg(direita).arg(direita + 1))))
            << it.key().toStdString() << ": " << quadros[0].toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// LibreOffice reads what the editor writes.

namespace {

// Each file converted by LibreOffice to `formato` ("fodt", "pdf"): the converted bytes by name.
QMap<QString, QByteArray> convertidosPeloLibreOffice(const QList<std::pair<QString, QByteArray>> &arquivos, const QString &formato)
{
    QMap<QString, QByteArray> r;
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), arquivos, formato, &mensagens);
    for (auto it = convertidos.cbegin(); it != convertidos.cend(); ++it) {
        QFile f(it.value());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << it.key().toStdString() << ": " << mensagens.toStdString();
        r.insert(it.key(), f.readAll());
    }
    return r;
}

// The text of a PDF, page by page as pdftotext gives it.
QString textoDoPdf(const QByteArray &pdf)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(terminou(p)) << "pdftotext ausente ou parado: instale poppler-utils";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Flat ODF: the lines (fo:border*) of each cell, "TLBR" as above, in document order.
QString linhasDasCelulasNoOdf(const QByteArray &fodt)
{
    return celulasNoOdf(fodt,
                        [](const QXmlStreamAttributes &a) {
                            auto lado = [&](const char *nome, char letra) {
                                const QString geral = a.value(QLatin1String("fo:border")).toString();
                                const QString v = a.hasAttribute(QLatin1String(nome)) ? a.value(QLatin1String(nome)).toString() : geral;
                                return !v.isEmpty() && v != u"none" ? QChar(letra) : QChar(u'-');
                            };
                            return QString(lado("fo:border-top", 'T')) + lado("fo:border-left", 'L') + lado("fo:border-bottom", 'B')
                                + lado("fo:border-right", 'R');
                        })
        .join(u' ');
}

// Flat ODF: each picture frame's anchor, wrap and horizontal place ("center", or "from-left" and
// the distance from the column's left edge in millimetres), as "paragraph none from-left 56".
QStringList quadrosNoOdf(const QByteArray &fodt)
{
    QXmlStreamReader x(fodt);
    QHash<QString, QString> posicoes;
    QString estilo;
    QStringList quadros;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.qualifiedName() == u"style:style") {
            estilo = a.value(QLatin1String("style:name")).toString();
        } else if (x.qualifiedName() == u"style:graphic-properties") {
            posicoes.insert(estilo,
                            a.value(QLatin1String("style:wrap")).toString() + u' ' + a.value(QLatin1String("style:horizontal-pos")).toString());
        } else if (x.qualifiedName() == u"draw:frame") {
            QString quadro =
                a.value(QLatin1String("text:anchor-type")).toString() + u' ' + posicoes.value(a.value(QLatin1String("draw:style-name")).toString());
            if (quadro.endsWith(QLatin1String("from-left"))) {
                const QString xs = a.value(QLatin1String("svg:x")).toString();
                const double mm = xs.endsWith(QLatin1String("in")) ? xs.chopped(2).toDouble() * 25.4
                    : xs.endsWith(QLatin1String("cm"))             ? xs.chopped(2).toDouble() * 10
                                                                   : -1;
                quadro += u' ' + QString::number(qRound(mm));
            }
            quadros << quadro;
        }
    }
    return quadros;
}

} // namespace

// LibreOffice shows the editor's DOCX of Word's documents as the editor showed them: the numbers
// of the lists carried by styles, the first section's letterhead on page 1 alone, the lines of a
// "Table Grid" and of pandoc's header row, and a centred logo anchored at the middle (DOCX and RTF).
TEST(DocumentosDoWordTeste, LibreOfficeMostraOQueOEditorEscreve)
{
    // clang-format off
    const DocumentoLido listas = lerDocx(pacote({{QStringLiteral("word/document.xml"),
                                         corpo(paragrafoComEstilo("ListNumber", "Fígado") + paragrafoComEstilo("ListNumber2", "Lobo direito")
                                               + paragrafoComEstilo("Meu", "Baço"))},
                                        {QStringLiteral("word/styles.xml"), kEstilosDeLista},
                                        {QStringLiteral("word/numbering.xml"), kNumeracao}}));
    const DocumentoLido grade = lerDocx(pacote({{QStringLiteral("word/document.xml"), corpo(tabela2x2("<w:tblStyle w:val=\"TableGrid\"/>"))},
                                       {QStringLiteral("word/styles.xml"), kEstilosDeTabela}}));
    const DocumentoLido pandoc = lerDocx(pacote({{QStringLiteral("word/document.xml"),
                                         corpo(tabela2x2("<w:tblStyle w:val=\"Table\"/><w:tblLook w:firstRow=\"1\"/>"))},
                                        {QStringLiteral("word/styles.xml"), kEstilosDeTabela}}));
    // clang-format on
    DocumentoLido secoes = lerDocx(comBlocos("<w:p><w:r><w:t>Laudo</w:t></w:r></w:p>" + kFimDaSecaoComTimbre + kSecaoDasDemais));
    // clang-format off
    const QMap<QString, QByteArray> pdf = convertidosPeloLibreOffice({{QStringLiteral("listas.docx"), escreverDocx(listas)},
                                                                      {QStringLiteral("secoes.docx"), escreverDocx(secoes)}},
                                                                     QStringLiteral("pdf"));
    // clang-format on
    // The first page keeps the first section's letterhead and footer, the second has its own header.
    const QStringList paginas = textoDoPdf(pdf.value(QStringLiteral("secoes.docx"))).split(u'\f');
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Timbre da clínica")) && paginas[0].contains(QStringLiteral("Rodapé do timbre"))
                && !paginas[0].contains(QStringLiteral("Cabeçalho das demais")))
        << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Cabeçalho das demais")) && paginas[1].contains(QStringLiteral("Rodapé do timbre"))
                && !paginas[1].contains(QStringLiteral("Timbre da clínica")))
        << paginas[1].toStdString();

    const QString texto = textoDoPdf(pdf.value(QStringLiteral("listas.docx")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("1\\.\\s+Fígado")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("a\\)\\s+Lobo direito")))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("2\\.\\s+Baço")))) << texto.toStdString();

    const DocumentoLido logo =
        lerDocx(comImagem("<w:p>" + imagemAncorada("center", "<wp:wrapTopAndBottom/>") + "</w:p><w:p><w:r><w:t>Laudo</w:t></w:r></w:p>"));
    const QMap<QString, QByteArray> odf = convertidosPeloLibreOffice({{QStringLiteral("grade.docx"), escreverDocx(grade)},
                                                                      {QStringLiteral("pandoc.docx"), escreverDocx(pandoc)},
                                                                      {QStringLiteral("logo.docx"), escreverDocx(logo)},
                                                                      {QStringLiteral("logo.rtf"), escreverRtf(logo)}},
                                                                     QStringLiteral("fodt"));
    // The centred logo stays a frame anchored to its paragraph, at the middle of the column (the
    // wrap LibreOffice 7.4 gives it is its own).
    for (const char *nome : {"logo.docx", "logo.rtf"}) {
        const QStringList quadros = quadrosNoOdf(odf.value(QString::fromLatin1(nome)));
        ASSERT_EQ(quadros.size(), 1) << nome;
        // LibreOffice keeps the place as a distance: half the column less half the 31.75 mm picture.
        const int meio = qRound((ModeloDePagina().larguraUtil() * 25.4 / 1440 - 31.75) / 2);
        EXPECT_TRUE(quadros[0].contains(
            QRegularExpression(QStringLiteral("^(char|paragraph) \\w+ (center|from-left (%1|%2|%3))$").arg(meio - 1).arg(meio).arg(meio + 1))))
            << nome << ": " << quadros[0].toStdString();
    }
    EXPECT_EQ(linhasDasCelulasNoOdf(odf.value(QStringLiteral("grade.docx"))), QStringLiteral("TLBR TLBR TLBR TLBR"));
    EXPECT_EQ(linhasDasCelulasNoOdf(odf.value(QStringLiteral("pandoc.docx"))), QStringLiteral("--B- --B- ---- ----"));
}

// A table of contents as LibreOffice writes it (RTF and DOCX): each entry ends in a right tab at
// the text's edge with a dot leader, the second level indented. The files measure tab stops from
// the margin, the layout from the indent: every entry keeps its page number on its own line, in
// the editor, its PDF, and read back from what the editor writes.
TEST(DocumentosDoWordTeste, SumarioComONumeroNaLinhaDaEntrada)
{
    if (!temAsFerramentas({"pdftotext"}))
        return;
    const QStringList entradas = {QStringLiteral("Abdome superior"), QStringLiteral("Fígado e vias biliares"), QStringLiteral("Pâncreas e baço"),
                                  QStringLiteral("Pelve"), QStringLiteral("Bexiga e próstata")};
    for (const char *nome : {"docx/sumario_libreoffice.docx", "rtf/sumario_libreoffice.rtf"}) {
        SCOPED_TRACE(nome);
        const QByteArray bytes = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome));
        const DocumentoLido lido = QByteArray(nome).endsWith(".docx") ? lerDocx(bytes) : lerRtf(bytes);
        const DocumentoLido relidoRtf = lerRtf(escreverRtf(lido));
        const DocumentoLido relidoDocx = lerDocx(escreverDocx(lido));
        QTemporaryDir pasta;
        for (const auto &[quem, l] :
             {std::pair<const char *, const DocumentoLido *>{"lido", &lido}, {"RTF relido", &relidoRtf}, {"DOCX relido", &relidoDocx}}) {
            SCOPED_TRACE(quem);
            const QString pdf = pasta.filePath(QLatin1String(quem) + QStringLiteral(".pdf"));
            QString erro;
            ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l->doc.get(), l->pagina, pdf, &erro)) << erro.toStdString();
            QProcess texto;
            texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            ASSERT_TRUE(terminou(texto));
            const QStringList linhas = QString::fromUtf8(texto.readAllStandardOutput()).split(u'\n');
            for (const QString &entrada : entradas) {
                // The entry's first line in the table of contents (the headings below come later).
                const auto linha = std::find_if(linhas.cbegin(), linhas.cend(), [&](const QString &l) { return l.trimmed().startsWith(entrada); });
                ASSERT_NE(linha, linhas.cend()) << entrada.toStdString();
                EXPECT_TRUE(linha->contains(QRegularExpression(QStringLiteral("\\.{5,}\\s*1$")))) << linha->toStdString();
            }
        }
    }
}
