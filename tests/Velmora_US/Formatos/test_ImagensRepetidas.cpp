// A picture met more than once in one file (a letterhead's logo in the first page's header and in
// the other pages', a logo used again in the body, a header part read twice) and a picture in a
// note: each header, footer and the body keep their picture with its bytes, when opened, when
// saved as RTF and DOCX and read again, and when LibreOffice reads what the editor saved.

#include "AuxiliarRtf.h"
#include "DocumentoLido.h"
#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include "RtfComum.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QByteArray png()
{
    return pngDeUmaCor(40, 20);
}

// ---------------------------------------------------------------------------------------------
// The fixtures.

QByteArray rtf(const QByteArray &conteudo)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + conteudo + "}";
}

QByteArray pictRtf()
{
    return "{\\pict\\pngblip\\picw40\\pich20\\picwgoal600\\pichgoal300 " + png().toHex() + "}";
}

constexpr char kEspacos[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                            "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                            "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                            "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// A paragraph with `texto` and the picture of relationship rIdImg, in the line.
QByteArray paragrafoComImagem(const char *texto)
{
    return QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">") + texto
        + " </w:t></w:r><w:r><w:drawing><wp:inline>"
          "<wp:extent cx=\"381000\" cy=\"190500\"/><wp:docPr id=\"1\" name=\"Logo\"/>"
          "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
          "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"logo.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
          "<pic:blipFill><a:blip r:embed=\"rIdImg\"/></pic:blipFill>"
          "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"381000\" cy=\"190500\"/></a:xfrm><a:prstGeom prst=\"rect\"/></pic:spPr>"
          "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

QByteArray paragrafo(const char *texto)
{
    return QByteArray("<w:p><w:r><w:t>") + texto + "</w:t></w:r></w:p>";
}

QByteArray relacoes(const QByteArray &itens)
{
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + itens + "</Relationships>";
}

QByteArray relacao(const char *id, const char *tipo, const char *alvo)
{
    return QByteArray("<Relationship Id=\"") + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + tipo
        + "\" Target=\"" + alvo + "\"/>";
}

// A package with the body `corpo` and two headers, header1.xml (rIdA) and header2.xml (rIdB),
// each of whose pictures (rIdImg) is its own file of the same bytes.
QByteArray docx(const QByteArray &corpo, const QByteArray &cabecalho1, const QByteArray &cabecalho2)
{
    const QByteArray imagem = relacoes(relacao("rIdImg", "image", "media/logo.png"));
    // clang-format off
    return pacote({{QStringLiteral("word/document.xml"),
                    QByteArray("<w:document ") + kEspacos + "><w:body>" + corpo + "</w:body></w:document>"},
                   {QStringLiteral("word/_rels/document.xml.rels"),
                    relacoes(relacao("rIdA", "header", "header1.xml") + relacao("rIdB", "header", "header2.xml")
                             + relacao("rIdImg", "image", "media/corpo.png"))},
                   {QStringLiteral("word/header1.xml"), QByteArray("<w:hdr ") + kEspacos + ">" + cabecalho1 + "</w:hdr>"},
                   {QStringLiteral("word/header2.xml"), QByteArray("<w:hdr ") + kEspacos + ">" + cabecalho2 + "</w:hdr>"},
                   {QStringLiteral("word/_rels/header1.xml.rels"), imagem},
                   {QStringLiteral("word/_rels/header2.xml.rels"), relacoes(relacao("rIdImg", "image", "media/logo2.png"))},
                   {QStringLiteral("word/media/logo.png"), png()},
                   {QStringLiteral("word/media/logo2.png"), png()},
                   {QStringLiteral("word/media/corpo.png"), png()}});
    // clang-format on
}

// ---------------------------------------------------------------------------------------------
// What a document holds.

// "n/m": the pictures of the document, and how many of them it has the bytes of.
QString imagens(const QTextDocument &doc)
{
    int total = 0, comDados = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString nome = f.toImageFormat().name();
            QByteArray tipo;
            total += it.fragment().length();
            if (!RtfComum::imagem(&doc, nome).isNull() && !RtfComum::dadosDaImagem(&doc, nome, &tipo).isEmpty())
                comDados += it.fragment().length();
        }
    return QStringLiteral("%1/%2").arg(total).arg(comDados);
}

// The pictures of the body and of every header and footer block there is, as
// "corpo 1/1 | cabeçalho Primeira página 1/1".
QString imagensPorLugar(const DocumentoLido &l)
{
    QStringList r{QStringLiteral("corpo ") + imagens(*l.doc)};
    for (const ModeloDePagina::Bloco &b : l.pagina.blocos())
        r << (b.parte == ParteDaPagina::Cabecalho ? QStringLiteral("cabeçalho ") : QStringLiteral("rodapé ")) + ModeloDePagina::nomeDaFaixa(b.faixa)
                + u' ' + imagens(*l.pagina.documentoDoBloco(b.parte, b.faixa));
    return r.join(QStringLiteral(" | "));
}

// A flat ODF document's pictures that carry their bytes, each as where it is ("cabeçalho" for a
// page style's header, else "corpo") and the text of its paragraph: "cabeçalho Timbre".
QStringList imagensNoOdf(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "LibreOffice não converteu " << caminho.toStdString();
        return {};
    }
    QStringList r;
    QXmlStreamReader x(&f);
    bool noCabecalho = false;
    int quadros = 0, imagensDoParagrafo = 0;
    QString texto;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        const QStringView n = x.qualifiedName();
        if (t == QXmlStreamReader::StartElement) {
            if (n.startsWith(u"style:header") || n.startsWith(u"style:footer"))
                noCabecalho = true;
            else if (n == u"text:p" || n == u"text:h")
                texto.clear(), imagensDoParagrafo = 0;
            else if (n == u"draw:frame")
                ++quadros;
            else if (n == u"office:binary-data" && x.readElementText().trimmed().size() > 16)
                ++imagensDoParagrafo;
        } else if (t == QXmlStreamReader::EndElement) {
            if (n.startsWith(u"style:header") || n.startsWith(u"style:footer"))
                noCabecalho = false;
            else if (n == u"draw:frame")
                --quadros;
            else if (n == u"text:p" || n == u"text:h")
                for (int i = 0; i < imagensDoParagrafo; ++i)
                    r << (noCabecalho ? QStringLiteral("cabeçalho ") : QStringLiteral("corpo ")) + texto.simplified();
        } else if (t == QXmlStreamReader::Characters && quadros == 0) {
            texto += x.text();
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    r.sort();
    return r;
}

struct Caso {
    const char *nome;
    bool ehDocx;
    QByteArray arquivo;
    // The pictures of each place after opening (imagensPorLugar), and in LibreOffice (imagensNoOdf).
    QString esperado;
    QStringList noLibreOffice;
};

QList<Caso> casos()
{
    const QByteArray pict = pictRtf();
    const QByteArray primeiraPaginaAParte = "<w:sectPr><w:headerReference w:type=\"first\" r:id=\"rIdA\"/>"
                                            "<w:headerReference w:type=\"default\" r:id=\"rIdB\"/><w:titlePg/></w:sectPr>";
    // clang-format off
    return {
        {"RTF: o mesmo logotipo em \\headerf e \\header", false,
         rtf("\\titlepg{\\headerf\\pard Timbre " + pict + "\\par}{\\header\\pard Demais " + pict + "\\par}\\pard Laudo\\par"),
         QStringLiteral("corpo 0/0 | cabeçalho Todas as páginas 1/1 | cabeçalho Primeira página 1/1"),
         {QStringLiteral("cabeçalho Demais"), QStringLiteral("cabeçalho Timbre")}},
        {"RTF: o logotipo do cabeçalho de novo no corpo, como assinatura", false,
         rtf("{\\header\\pard Timbre " + pict + "\\par}\\pard Laudo\\par\\pard Assinatura " + pict + "\\par"),
         QStringLiteral("corpo 1/1 | cabeçalho Todas as páginas 1/1"),
         {QStringLiteral("cabeçalho Timbre"), QStringLiteral("corpo Assinatura")}},
        {"RTF: uma imagem numa nota de rodapé", false,
         rtf("\\pard Laudo{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Figura " + pict + "\\par}\\par"),
         QStringLiteral("corpo 1/1"), {QStringLiteral("corpo 1 Figura")}},
        {"DOCX: duas partes de cabeçalho com os mesmos bytes", true,
         docx(paragrafo("Laudo") + primeiraPaginaAParte, paragrafoComImagem("Timbre"), paragrafoComImagem("Demais")),
         QStringLiteral("corpo 0/0 | cabeçalho Todas as páginas 1/1 | cabeçalho Primeira página 1/1"),
         {QStringLiteral("cabeçalho Demais"), QStringLiteral("cabeçalho Timbre")}},
        {"DOCX: o logotipo só no cabeçalho da primeira seção", true,
         docx("<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdA\"/></w:sectPr></w:pPr>"
              "<w:r><w:t>Laudo</w:t></w:r></w:p>"
                  + paragrafo("Segunda seção") + "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdB\"/></w:sectPr>",
              paragrafoComImagem("Timbre"), paragrafo("Demais")),
         QStringLiteral("corpo 0/0 | cabeçalho Todas as páginas 0/0 | cabeçalho Primeira página 1/1"),
         {QStringLiteral("cabeçalho Timbre")}},
        {"DOCX: o logotipo do corpo de novo no cabeçalho", true,
         docx(paragrafoComImagem("Assinatura") + "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdB\"/></w:sectPr>",
              paragrafo("Sem uso"), paragrafoComImagem("Timbre")),
         QStringLiteral("corpo 1/1 | cabeçalho Todas as páginas 1/1"),
         {QStringLiteral("cabeçalho Timbre"), QStringLiteral("corpo Assinatura")}},
    };
    // clang-format on
}

DocumentoLido aberto(const Caso &c)
{
    return c.ehDocx ? lerDocx(c.arquivo) : lerRtf(c.arquivo);
}

} // namespace

// Opened, and saved as RTF and as DOCX and read again by the editor: every place keeps its picture.
TEST(ImagensRepetidasTeste, CadaBlocoEOCorpoGuardamSuaImagem)
{
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.nome);
        const DocumentoLido l = aberto(c);
        EXPECT_EQ(imagensPorLugar(l), c.esperado);
        EXPECT_EQ(imagensPorLugar(lerRtf(escreverRtf(l))), c.esperado) << "gravado em RTF";
        EXPECT_EQ(imagensPorLugar(lerDocx(escreverDocx(l))), c.esperado) << "gravado em DOCX";
    }
}

// LibreOffice finds each picture, with its bytes, where the editor kept it, in both files.
TEST(ImagensRepetidasTeste, LibreOfficeLeAsImagensGravadas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<Caso> todos = casos();
    QList<std::pair<QString, QByteArray>> escritos;
    for (qsizetype i = 0; i < todos.size(); ++i) {
        const DocumentoLido l = aberto(todos[i]);
        escritos.append({QStringLiteral("caso%1_rtf.rtf").arg(i), escreverRtf(l)});
        escritos.append({QStringLiteral("caso%1_docx.docx").arg(i), escreverDocx(l)});
    }
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("fodt"), &mensagens);
    for (qsizetype i = 0; i < todos.size(); ++i) {
        SCOPED_TRACE(todos[i].nome);
        for (const char *formato : {"rtf.rtf", "docx.docx"}) {
            const QString nome = QStringLiteral("caso%1_").arg(i) + QLatin1String(formato);
            EXPECT_EQ(imagensNoOdf(convertidos.value(nome)), todos[i].noLibreOffice) << formato << "\n" << mensagens.toStdString();
        }
    }
}
