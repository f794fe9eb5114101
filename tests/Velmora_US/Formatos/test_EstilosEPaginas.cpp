// Styles and pages of documents from LibreOffice and Word: the title and headings keep their
// fonts, sizes, bold, colour and alignment from the styles; headings keep their level through
// RTF and DOCX; a section that ends in the middle of the text keeps its page and starts the next
// on a new page; a landscape page stays landscape when written in either format and shown by
// LibreOffice.

#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "DocumentoLido.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "LibreOfficeDeTeste.h"
#include "PaginasDoDocumento.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include "PacoteZip.h"
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

QByteArray arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

constexpr char kEspacoW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// The character format of the text `trecho` inside the paragraph `texto`.
QTextCharFormat formatoDe(const QTextDocument &doc, const QString &texto, const QString &trecho)
{
    const QTextBlock b = blocoComTexto(doc, texto);
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().text().contains(trecho))
            return it.fragment().charFormat();
    ADD_FAILURE() << "sem o trecho " << trecho.toStdString();
    return {};
}

const QString kTitulo = QStringLiteral("Laudo de ultrassonografia");
const QString kTitulo1 = QStringLiteral("Abdome total");
const QString kTitulo2 = QStringLiteral("Vias biliares");
const QString kCorpo = QStringLiteral("Fígado de dimensões normais.");
const QString kFimDaSecao = QStringLiteral("Sem dilatação.");
const QString kDeitada = QStringLiteral("Tabela de medidas em página deitada.");

// What the styles of the fixture give: the title, both headings and the character style.
void confereEstilos(const QTextDocument &doc)
{
    const QTextCharFormat titulo = formatoDe(doc, kTitulo, kTitulo);
    EXPECT_EQ(titulo.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(titulo.fontPointSize(), 24);
    EXPECT_EQ(titulo.fontWeight(), QFont::Bold);
    EXPECT_EQ(titulo.foreground().color(), QColor(0x1f, 0x38, 0x64));
    EXPECT_EQ(blocoComTexto(doc, kTitulo).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const QTextCharFormat h1 = formatoDe(doc, kTitulo1, kTitulo1);
    EXPECT_EQ(h1.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(h1.fontPointSize(), 16);
    EXPECT_EQ(h1.fontWeight(), QFont::Bold);
    EXPECT_EQ(h1.foreground().color(), QColor(0xc0, 0, 0));

    const QTextCharFormat h2 = formatoDe(doc, kTitulo2, kTitulo2);
    EXPECT_DOUBLE_EQ(h2.fontPointSize(), 13);
    EXPECT_TRUE(h2.fontItalic());
    EXPECT_NE(h2.fontWeight(), QFont::Bold);
    EXPECT_EQ(blocoComTexto(doc, kTitulo2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // The body text takes the default paragraph style; the character style lies on its words.
    const QTextCharFormat corpo = formatoDe(doc, kCorpo, QStringLiteral("Fígado"));
    EXPECT_EQ(corpo.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(corpo.fontPointSize(), 11);
    EXPECT_NE(corpo.fontWeight(), QFont::Bold);
    const QTextCharFormat destaque = formatoDe(doc, kCorpo, QStringLiteral("dimensões normais"));
    EXPECT_EQ(destaque.fontWeight(), QFont::Bold);
    EXPECT_EQ(destaque.foreground().color(), QColor(0, 0xb0, 0x50));
    EXPECT_DOUBLE_EQ(destaque.fontPointSize(), 11);
}

// Heading levels, the page break the section gives and the landscape page.
void confereNiveisEPaginas(const DocumentoLido &l, const char *onde)
{
    SCOPED_TRACE(onde);
    const QTextDocument &doc = *l.doc;
    EXPECT_EQ(blocoComTexto(doc, kTitulo1).blockFormat().headingLevel(), 1);
    EXPECT_EQ(blocoComTexto(doc, kTitulo2).blockFormat().headingLevel(), 2);
    EXPECT_EQ(blocoComTexto(doc, kCorpo).blockFormat().headingLevel(), 0);
    EXPECT_EQ(blocoComTexto(doc, kTitulo).blockFormat().headingLevel(), 0);
    // The first section keeps its upright page, and the last, lying down, starts a page of its own.
    l.pagina.aplicarAoDocumento(l.doc.get());
    const PaginasDoDocumento paginas(l.doc.get(), l.pagina);
    ASSERT_EQ(paginas.total(), 2);
    EXPECT_LT(paginas.modelo(0).tamanhoEmPixels().width(), paginas.modelo(0).tamanhoEmPixels().height());
    EXPECT_EQ(paginas.modelo(1).tamanhoEmPixels(), l.pagina.tamanhoEmPixels());
    EXPECT_EQ(paginas.paginaDe(l.doc->documentLayout()->blockBoundingRect(blocoComTexto(doc, kFimDaSecao)).top()), 0);
    EXPECT_EQ(paginas.paginaDe(l.doc->documentLayout()->blockBoundingRect(blocoComTexto(doc, kDeitada)).top()), 1);
    EXPECT_TRUE(l.pagina.paisagem);
    const QSizeF papel = l.pagina.tamanhoEmPixels();
    EXPECT_GT(papel.width(), papel.height());
    EXPECT_NEAR(qMax(l.pagina.largura, l.pagina.altura), 16838, 2);
    EXPECT_NEAR(qMin(l.pagina.largura, l.pagina.altura), 11906, 2);
}

} // namespace

TEST(EstilosEPaginasTeste, DocxDoLibreOfficeAplicaEstilosNiveisEPaginas)
{
    const DocumentoLido l = lerDocx(arquivo(QStringLiteral("docx/estilos_e_paginas_libreoffice.docx")));
    confereEstilos(*l.doc);
    confereNiveisEPaginas(l, "DOCX do LibreOffice");
    EXPECT_FALSE(blocoComTexto(*l.doc, kTitulo2).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter);
}

TEST(EstilosEPaginasTeste, RtfDoLibreOfficeGuardaAparenciaNiveisEPaginaDeitada)
{
    const DocumentoLido l = lerRtf(arquivo(QStringLiteral("rtf/estilos_e_paginas_libreoffice.rtf")));
    confereEstilos(*l.doc);
    confereNiveisEPaginas(l, "RTF do LibreOffice");
}

// What was read keeps styles' looks, levels, break and landscape page through both writers, and
// across from one format to the other.
TEST(EstilosEPaginasTeste, IdaEVoltaNosDoisFormatos)
{
    const DocumentoLido docx = lerDocx(arquivo(QStringLiteral("docx/estilos_e_paginas_libreoffice.docx")));
    const DocumentoLido viaRtf = lerRtf(escreverRtf(docx));
    confereEstilos(*viaRtf.doc);
    confereNiveisEPaginas(viaRtf, "DOCX → RTF");
    const DocumentoLido viaDocx = lerDocx(escreverDocx(docx));
    confereEstilos(*viaDocx.doc);
    confereNiveisEPaginas(viaDocx, "DOCX → DOCX");
    const DocumentoLido rtf = lerRtf(arquivo(QStringLiteral("rtf/estilos_e_paginas_libreoffice.rtf")));
    for (const auto &[lido, onde] : {std::pair{lerDocx(escreverDocx(rtf)), "RTF → DOCX"}, std::pair{lerRtf(escreverRtf(rtf)), "RTF → RTF"}}) {
        confereEstilos(*lido.doc);
        confereNiveisEPaginas(lido, onde);
    }
}

// A landscape page is written as it lies: wider than tall, with the words that say so.
TEST(EstilosEPaginasTeste, PaginaDeitadaEscritaComoEsta)
{
    ModeloDePagina pagina;
    pagina.paisagem = true; // upright size, as the page window keeps it
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("x"));
    RtfWriter rtf;
    const QString escrito = QString::fromLatin1(rtf.escrever(&doc, pagina));
    EXPECT_TRUE(escrito.contains(QStringLiteral("\\paperw16838\\paperh11906"))) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains(QStringLiteral("\\landscape")));
    DocxWriter docx;
    const DocumentoLido lido = lerDocx(docx.escrever(&doc, pagina));
    EXPECT_TRUE(lido.pagina.paisagem);
    EXPECT_GT(lido.pagina.tamanhoEmPixels().width(), lido.pagina.tamanhoEmPixels().height());
}

// LibreOffice shows what the editor writes: the first section upright on its page, and the last
// lying down on the next, in both formats.
TEST(EstilosEPaginasTeste, LibreOfficeMostraTitulosEPaginaDeitada)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL()
            << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice, pdfinfo ou pdftotext ausente: instale libreoffice-writer-nogui e poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DocumentoLido l = lerDocx(arquivo(QStringLiteral("docx/estilos_e_paginas_libreoffice.docx")));
    const QList<QPair<QString, QByteArray>> escritos = {{QStringLiteral("laudo_rtf.rtf"), escreverRtf(l)},
                                                        {QStringLiteral("laudo_docx.docx"), escreverDocx(l)}};
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("pdf"), &mensagens);
    auto executar = [](const QString &programa, const QStringList &args) {
        QProcess p;
        p.start(programa, args);
        EXPECT_TRUE(terminou(p));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    for (const auto &[nome, bytes] : escritos) {
        SCOPED_TRACE(nome.toStdString());
        const QString pdf = convertidos.value(nome);
        // clang-format off
        const QString info = executar(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                                   QStringLiteral("99"), pdf});
        // clang-format on
        ASSERT_FALSE(info.isEmpty()) << mensagens.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
        // pdfinfo gives each page's size as "Page    N size: W x H pts".
        const QRegularExpression tamanho(QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+)"));
        QMap<int, QPair<double, double>> paginas;
        for (auto it = tamanho.globalMatch(info); it.hasNext();) {
            const auto m = it.next();
            paginas.insert(m.captured(1).toInt(), {m.captured(2).toDouble(), m.captured(3).toDouble()});
        }
        ASSERT_TRUE(paginas.contains(1) && paginas.contains(2)) << info.toStdString();
        EXPECT_LT(paginas[1].first, paginas[1].second) << "a primeira seção fica em pé";
        EXPECT_GT(paginas[2].first, paginas[2].second) << "a última página fica deitada";
        // clang-format off
        const QString pagina2 = executar(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                                        QStringLiteral("2"), pdf, QStringLiteral("-")});
        // clang-format on
        EXPECT_TRUE(pagina2.contains(kDeitada)) << pagina2.toStdString();
        EXPECT_FALSE(pagina2.contains(kFimDaSecao)) << "a seção acabou na página anterior";
    }
}

// Styles as Word writes them, and ones no program should write: what the paragraph and the run
// set themselves wins over their styles; a heading named "heading 3" is a heading without an
// outline level; outline level 9 is body text; sections that start continuously give no page
// break; a chain of styles that runs in a circle is read without end and without harm.
TEST(EstilosEPaginasTeste, EstilosDoWordEEstilosHostis)
{
    const QByteArray estilos = QByteArray("<w:styles ") + kEspacoW
        + ">"
          "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
          "<w:rPr><w:sz w:val=\"20\"/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo3\"><w:name w:val=\"heading 3\"/><w:basedOn w:val=\"Normal\"/>"
          "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:b/><w:color w:val=\"0000FF\"/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:name w:val=\"A\"/><w:basedOn w:val=\"B\"/><w:rPr><w:i/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:name w:val=\"B\"/><w:basedOn w:val=\"A\"/><w:rPr><w:strike/></w:rPr></w:style>"
          "<w:style w:type=\"character\" w:styleId=\"Forte\"><w:name w:val=\"Strong\"/><w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr></w:style>"
          "</w:styles>";
    const QByteArray corpo = QByteArray("<w:document ") + kEspacoW
        + "><w:body>"
          "<w:p><w:pPr><w:pStyle w:val=\"Ttulo3\"/><w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr><w:b w:val=\"0\"/></w:rPr><w:t>Achados</w:t></w:r></w:p>"
          "<w:p><w:pPr><w:pStyle w:val=\"Ttulo3\"/><w:outlineLvl w:val=\"9\"/><w:sectPr><w:type w:val=\"continuous\"/></w:sectPr></w:pPr>"
          "<w:r><w:t>Corpo em estilo de título</w:t></w:r></w:p>"
          "<w:p><w:pPr><w:pStyle w:val=\"A\"/></w:pPr><w:r><w:t>Em círculo</w:t></w:r></w:p>"
          "<w:p><w:r><w:t xml:space=\"preserve\">Normal </w:t></w:r><w:r><w:rPr><w:rStyle w:val=\"Forte\"/><w:sz w:val=\"16\"/></w:rPr><w:t>forte</w:t></w:r></w:p>"
          "<w:p><w:pPr><w:pStyle w:val=\"Inexistente\"/></w:pPr><w:r><w:t>Sem estilo</w:t></w:r></w:p>"
          "<w:sectPr><w:type w:val=\"continuous\"/></w:sectPr></w:body></w:document>";
    const DocumentoLido l = lerDocx(pacote({{QStringLiteral("word/document.xml"), corpo}, {QStringLiteral("word/styles.xml"), estilos}}));
    const QTextDocument &doc = *l.doc;

    const QTextBlock achados = blocoComTexto(doc, QStringLiteral("Achados"));
    EXPECT_EQ(achados.blockFormat().headingLevel(), 3);
    EXPECT_EQ(achados.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextCharFormat fAchados = formatoDe(doc, QStringLiteral("Achados"), QStringLiteral("Achados"));
    EXPECT_NE(fAchados.fontWeight(), QFont::Bold);
    EXPECT_EQ(fAchados.foreground().color(), QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(fAchados.fontPointSize(), 10);

    const QTextBlock corpoTitulo = blocoComTexto(doc, QStringLiteral("Corpo em estilo de título"));
    EXPECT_EQ(corpoTitulo.blockFormat().headingLevel(), 0);
    EXPECT_FALSE(corpoTitulo.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter);
    EXPECT_FALSE(blocoComTexto(doc, QStringLiteral("Em círculo")).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

    const QTextCharFormat circulo = formatoDe(doc, QStringLiteral("Em círculo"), QStringLiteral("Em"));
    EXPECT_TRUE(circulo.fontItalic());
    EXPECT_TRUE(circulo.fontStrikeOut());

    const QString normal = QStringLiteral("Normal forte");
    EXPECT_DOUBLE_EQ(formatoDe(doc, normal, QStringLiteral("Normal")).fontPointSize(), 10);
    const QTextCharFormat forte = formatoDe(doc, normal, QStringLiteral("forte"));
    EXPECT_EQ(forte.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(forte.fontPointSize(), 8);

    const QTextCharFormat semEstilo = formatoDe(doc, QStringLiteral("Sem estilo"), QStringLiteral("Sem"));
    EXPECT_NE(semEstilo.fontWeight(), QFont::Bold);
    EXPECT_EQ(blocoComTexto(doc, QStringLiteral("Sem estilo")).blockFormat().headingLevel(), 0);
}
