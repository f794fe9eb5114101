// Word's documents as Word shows them, from small hand-made packages of what Word and pandoc
// write: numbering carried by paragraph styles, table borders from table styles, the document
// defaults (theme fonts, paragraph spacing), the first section's header and footer, tab leaders
// and centred floating pictures; each written back and, where it matters, shown by LibreOffice.

#include "AuxiliarRtf.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "RtfReader.h"
#include "RtfWriter.h"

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

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

constexpr char kEspacoW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

QByteArray pacote(const QList<std::pair<QString, QByteArray>> &partes)
{
    QByteArray r;
    QBuffer b(&r);
    QuaZip zip(&b);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto &[nome, dados] : partes) {
        QuaZipFile f(&zip);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(nome)));
        f.write(dados);
        f.close();
    }
    zip.close();
    return r;
}

QByteArray parteDoPacote(const QByteArray &pacote, const QString &nome)
{
    QByteArray dados = pacote;
    QBuffer buffer(&dados);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(nome))
        return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray corpo(const QByteArray &conteudo)
{
    return QByteArray("<w:document ") + kEspacoW + "><w:body>" + conteudo + "</w:body></w:document>";
}

QByteArray estilos(const QByteArray &conteudo)
{
    return QByteArray("<w:styles ") + kEspacoW + ">" + conteudo + "</w:styles>";
}

struct Lido {
    std::unique_ptr<QTextDocument> doc = std::make_unique<QTextDocument>();
    ModeloDePagina pagina;
    QStringList notas;
};

Lido lerDocx(const QByteArray &bytes)
{
    Lido r;
    DocxReader leitor;
    EXPECT_TRUE(leitor.ler(bytes, r.doc.get())) << leitor.errorString().toStdString();
    r.pagina = leitor.pagina();
    r.notas = leitor.notas();
    return r;
}

QByteArray escreverDocx(const Lido &l)
{
    DocxWriter escritor;
    const QByteArray r = escritor.escrever(l.doc.get(), l.pagina);
    EXPECT_FALSE(r.isEmpty()) << escritor.errorString().toStdString();
    return r;
}

QByteArray escreverRtf(const Lido &l)
{
    RtfWriter escritor;
    return escritor.escrever(l.doc.get(), l.pagina);
}

Lido lerRtf(const QByteArray &bytes)
{
    Lido r;
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(bytes, r.doc.get())) << leitor.errorString().toStdString();
    r.pagina = leitor.pagina();
    return r;
}

QTextBlock blocoComTexto(const QTextDocument &doc, const QString &texto)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() == texto)
            return b;
    ADD_FAILURE() << "sem o parágrafo " << texto.toStdString();
    return {};
}

// Each paragraph's list label as the editor shows it ("1.", "•" for a bullet), "-" outside a list.
QStringList rotulos(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList *l = b.textList();
        r << (!l ? QStringLiteral("-") : l->format().style() == QTextListFormat::ListDisc ? QStringLiteral("•") : l->itemText(b));
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Numbering carried by paragraph styles.

const QByteArray kNumeracao = QByteArray("<w:numbering ") + kEspacoW + ">"
    "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%2)\"/></w:lvl></w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\xef\x82\xb7\"/></w:lvl></w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"2\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"upperRoman\"/><w:lvlText w:val=\"%1 -\"/></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"2\"/></w:num>"
    "</w:numbering>";

const QByteArray kEstilosDeLista = estilos(
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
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
    const Lido l = lerDocx(docx);
    EXPECT_EQ(rotulos(*l.doc), esperados);
    EXPECT_EQ(blocoComTexto(*l.doc, QStringLiteral("Achados")).blockFormat().headingLevel(), 1);
    // Written by the editor and read again, in both formats.
    EXPECT_EQ(rotulos(*lerDocx(escreverDocx(l)).doc), esperados);
    EXPECT_EQ(rotulos(*lerRtf(escreverRtf(l)).doc), esperados);
}
