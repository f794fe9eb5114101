// What a document holds travels with it or is named: the pictures and links of the DOCX headers
// and footers the editor writes, tracked deletions in RTF, characters of Word's Symbol font,
// landscape sections, bookmarks that mark a point, and the links and list bullets of the PDF.

#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "DocumentoLido.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "ImpressaoDePaginas.h"
#include "PaginasDoDocumento.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"

#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>
#include <vector>

namespace {

// A DOCX of one body (w:body's contents) with its relationships and further parts.
QByteArray docx(const QByteArray &corpo, const QList<std::pair<QString, QByteArray>> &outras = {})
{
    // clang-format off
    QList<std::pair<QString, QByteArray>> partes = {
        {QStringLiteral("word/document.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
         "wordprocessingml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<w:body>" + corpo + "</w:body></w:document>"}};
    // clang-format on
    partes += outras;
    return pacote(partes);
}

// The pictures (as "imagem WxH") and links ("link -> endereço") of a document, in text order.
QStringList imagensELinks(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat i = f.toImageFormat();
                const bool temImagem = doc.resource(QTextDocument::ImageResource, QUrl(i.name())).isValid();
                r << QStringLiteral("imagem %1x%2%3").arg(qRound(i.width())).arg(qRound(i.height())).arg(temImagem ? "" : " sem dados");
            } else if (f.isAnchor() && !f.anchorHref().isEmpty()) {
                r << QStringLiteral("link '%1' -> %2").arg(it.fragment().text(), f.anchorHref());
            }
        }
    return r;
}

// A header block with a logo and a link, and a footer block with a logo of its own, as RTF.
QString blocoComLogo(int largura, const QString &texto, const QString &endereco)
{
    QTextDocument d;
    const QString nome = QStringLiteral("logo%1.png").arg(largura);
    d.addResource(QTextDocument::ImageResource, QUrl(nome), pngDeUmaCor(largura, 20));
    QTextCursor c(&d);
    QTextImageFormat imagem;
    imagem.setName(nome);
    imagem.setWidth(largura);
    imagem.setHeight(20);
    c.insertImage(imagem);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(endereco);
    c.insertText(QStringLiteral(" "));
    c.insertText(texto, link);
    return QString::fromLatin1(RtfWriter().escrever(&d));
}

} // namespace

// The DOCX the editor writes keeps the letterhead's logo and link: each header and footer part
// has its own relationship part with ids of its own, LibreOffice shows them, and "Abrir" reads
// them back.
TEST(ConteudoQueViajaTeste, CabecalhoERodapeDoDocxLevamImagensELinks)
{
    ModeloDePagina pagina;
    pagina.cabecalho = blocoComLogo(80, QStringLiteral("Clínica"), QStringLiteral("https://clinica.example/"));
    pagina.rodape = blocoComLogo(40, QStringLiteral("Mapa"), QStringLiteral("https://mapa.example/"));
    QTextDocument corpo;
    QTextCursor c(&corpo);
    c.insertText(QStringLiteral("Laudo "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://laudo.example/"));
    c.insertText(QStringLiteral("online"), link);
    DocxWriter escritor;
    const QByteArray bytes = escritor.escrever(&corpo, pagina);
    ASSERT_FALSE(bytes.isEmpty()) << escritor.errorString().toStdString();

    // Each part's relationships name what that part refers to.
    const QByteArray doDocumento = parteDoPacote(bytes, QStringLiteral("word/_rels/document.xml.rels"));
    const QByteArray doCabecalho = parteDoPacote(bytes, QStringLiteral("word/_rels/header1.xml.rels"));
    const QByteArray doRodape = parteDoPacote(bytes, QStringLiteral("word/_rels/footer2.xml.rels"));
    EXPECT_TRUE(doDocumento.contains("laudo.example") && !doDocumento.contains("clinica.example") && !doDocumento.contains("media/"));
    EXPECT_TRUE(doCabecalho.contains("clinica.example") && doCabecalho.contains("media/imagem1.png")) << doCabecalho.constData();
    EXPECT_TRUE(doRodape.contains("mapa.example") && doRodape.contains("media/imagem2.png")) << doRodape.constData();

    DocxReader leitor;
    QTextDocument lido;
    ASSERT_TRUE(leitor.ler(bytes, &lido)) << leitor.errorString().toStdString();
    EXPECT_EQ(imagensELinks(lido), QStringList{QStringLiteral("link 'online' -> https://laudo.example/")});
    EXPECT_EQ(imagensELinks(*leitor.pagina().documentoDoCabecalho()),
              (QStringList{QStringLiteral("imagem 80x20"), QStringLiteral("link 'Clínica' -> https://clinica.example/")}));
    EXPECT_EQ(imagensELinks(*leitor.pagina().documentoDoRodape()),
              (QStringList{QStringLiteral("imagem 40x20"), QStringLiteral("link 'Mapa' -> https://mapa.example/")}));

    // LibreOffice: the pictures and links inside the page style's header and footer.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    convertidosPeloLibreOffice(pasta.path(), {{QStringLiteral("laudo.docx"), bytes}}, QStringLiteral("fodt"));
    QFile fodt(pasta.filePath(QStringLiteral("saida/laudo.fodt")));
    ASSERT_TRUE(fodt.open(QIODevice::ReadOnly));
    QStringList achados;
    QXmlStreamReader x(&fodt);
    QString onde;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement && (x.qualifiedName() == u"style:header" || x.qualifiedName() == u"style:footer"))
            onde.clear();
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (x.qualifiedName() == u"style:header" || x.qualifiedName() == u"style:footer")
            onde = x.name().toString();
        else if (!onde.isEmpty() && x.qualifiedName() == u"draw:image")
            achados << onde + QStringLiteral(" imagem ") + (x.attributes().hasAttribute(QLatin1String("xlink:href")) ? "ligada" : "embutida");
        else if (!onde.isEmpty() && x.qualifiedName() == u"office:binary-data")
            achados.last() = onde + QStringLiteral(" imagem com dados");
        else if (!onde.isEmpty() && x.qualifiedName() == u"text:a")
            achados << onde + QStringLiteral(" link ") + x.attributes().value(QLatin1String("xlink:href")).toString();
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(achados,
              (QStringList{QStringLiteral("header imagem com dados"), QStringLiteral("header link https://clinica.example/"),
                           QStringLiteral("footer imagem com dados"), QStringLiteral("footer link https://mapa.example/")}));
}

// Text deleted with changes tracked opens as the accepted change: deleted runs (and a deleted
// paragraph mark) are gone, inserted runs stay, and the opening says so.
TEST(ConteudoQueViajaTeste, TextoExcluidoDoRtfNaoVoltaAoLaudo)
{
    const struct {
        const char *rtf;
        const char *texto;
    } casos[] = {
        {"{\\rtf1\\ansi Ves\\'edcula {\\deleted com c\\'e1lculo de 2 cm }biliar\\par}", "Vesícula biliar"},
        // as LibreOffice and Word write it: author and time of each change, insertions marked
        {"{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{M\\'e9dico;}}F\\'edgado {\\deleted\\revauthdel1\\revdttmdel1234 aumentado}"
         "{\\revised\\revauth1\\revdttm1234 normal}.\\par}",
         "Fígado normal."},
        // a deletion turned off in the same group, and ended by "\plain"
        {"{\\rtf1\\ansi A\\deleted  x\\deleted0  B{\\deleted y\\plain  C}\\par}", "A B C"},
        // a deleted paragraph mark joins its paragraph to the next
        {"{\\rtf1\\ansi Rins normais.{\\deleted\\par Bexiga sem}\\par Bexiga normal.\\par}", "Rins normais.\nBexiga normal."},
        // a deleted picture
        {"{\\rtf1\\ansi A{\\deleted{\\pict\\pngblip 89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944"
         "4154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082}}B\\par}",
         "AB"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.rtf);
        QTextDocument doc;
        RtfReader leitor;
        EXPECT_TRUE(leitor.ler(QByteArray(caso.rtf), &doc)) << leitor.errorString().toStdString();
        EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(caso.texto));
        EXPECT_EQ(leitor.omissoes().mensagem(),
                  QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: texto excluído com controle de alterações."));
    }
    // Without deletions nothing is named.
    QTextDocument doc;
    RtfReader leitor;
    leitor.ler(QByteArray("{\\rtf1\\ansi {\\revised novo} texto\\par}"), &doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("novo texto"));
    EXPECT_TRUE(leitor.omissoes().vazia());
}

// A character of Word's Symbol font reads as the character it draws: "w:sym" in DOCX, the SYMBOL
// field in RTF and DOCX (with the result the writer kept, or none), and keeps through both writers.
TEST(ConteudoQueViajaTeste, SimbolosDoWordViramOCaractere)
{
    const QString esperado = QStringLiteral("Valor ≥ 3 \u03BCm");
    const QByteArray rtfs[] = {
        "{\\rtf1\\ansi Valor {\\field{\\*\\fldinst SYMBOL 179 \\\\f \"Symbol\" \\\\s 12}{\\fldrslt }} 3 "
        "{\\field{\\*\\fldinst SYMBOL 109 \\\\f \"Symbol\"}}m\\par}",
        // as Word writes it, with the result in the Symbol font
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f3\\fcharset2 Symbol;}}\\f0 Valor {\\field{\\*\\fldinst SYMBOL 179 \\\\f \"Symbol\" \\\\s 12}"
        "{\\fldrslt\\f3\\fs24 \\'b3}} 3 {\\field{\\*\\fldinst SYMBOL 0x3BC \\\\u}{\\fldrslt ?}}m\\par}",
    };
    const QByteArray corpoDocx =
        "<w:p><w:r><w:t xml:space=\"preserve\">Valor </w:t></w:r><w:r><w:sym w:font=\"Symbol\" w:char=\"F0B3\"/></w:r>"
        "<w:r><w:t xml:space=\"preserve\"> 3 </w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> SYMBOL 109 \\f \"Symbol\" </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>m</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
        "<w:r><w:t>m</w:t></w:r></w:p>";
    std::vector<std::unique_ptr<QTextDocument>> lidos;
    for (const QByteArray &rtf : rtfs) {
        auto doc = std::make_unique<QTextDocument>();
        RtfReader leitor;
        EXPECT_TRUE(leitor.ler(rtf, doc.get())) << leitor.errorString().toStdString();
        lidos.push_back(std::move(doc));
    }
    {
        auto doc = std::make_unique<QTextDocument>();
        DocxReader leitor;
        EXPECT_TRUE(leitor.ler(docx(corpoDocx), doc.get())) << leitor.errorString().toStdString();
        lidos.push_back(std::move(doc));
    }
    for (const auto &doc : lidos) {
        EXPECT_EQ(doc->toPlainText(), esperado);
        // Saved and opened again, in both formats.
        QTextDocument rtf, docx;
        RtfReader().ler(RtfWriter().escrever(doc.get()), &rtf);
        DocxReader().ler(DocxWriter().escrever(doc.get(), ModeloDePagina()), &docx);
        EXPECT_EQ(rtf.toPlainText(), esperado);
        EXPECT_EQ(docx.toPlainText(), esperado);
    }
}

// LibreOffice's own RTF and DOCX of a report with a deletion and an insertion tracked and a
// SYMBOL field, which it writes as the Symbol font's byte ("\u179" in RTF, "³" in a Symbol run
// in DOCX): the accepted text, the sign.
TEST(ConteudoQueViajaTeste, RevisoesESimbolosComoOLibreOfficeEscreve)
{
    for (const char *nome : {"rtf/revisoes_e_simbolos_libreoffice.rtf", "docx/revisoes_e_simbolos_libreoffice.docx"}) {
        SCOPED_TRACE(nome);
        QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        OmissoesDaLeitura omissoes;
        if (QByteArray(nome).startsWith("docx")) {
            DocxReader leitor;
            ASSERT_TRUE(leitor.ler(f.readAll(), &doc)) << leitor.errorString().toStdString();
            omissoes = leitor.omissoes();
        } else {
            RtfReader leitor;
            ASSERT_TRUE(leitor.ler(f.readAll(), &doc)) << leitor.errorString().toStdString();
            omissoes = leitor.omissoes();
        }
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Vesícula biliar normal.\nValor ≥ 3"));
        EXPECT_EQ(omissoes.naoMantidos, unsigned(OmissoesDaLeitura::Revisoes));
    }
}

// Each section keeps the orientation of its page, read from DOCX and RTF and written back in both:
// the pages lie as their sections do (R upright, P lying down), the document's page is the last
// section's, and opening such a document names nothing as left out.
TEST(ConteudoQueViajaTeste, CadaSecaoGuardaAOrientacaoDaSuaPagina)
{
    const QByteArray retrato = "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>";
    const QByteArray paisagem = "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>";
    auto secoesDocx = [](const QList<QByteArray> &paginas) {
        QByteArray corpo;
        for (qsizetype i = 0; i + 1 < paginas.size(); ++i)
            corpo += "<w:p><w:pPr><w:sectPr>" + paginas[i] + "</w:sectPr></w:pPr><w:r><w:t>Seção</w:t></w:r></w:p>";
        return docx(corpo + "<w:p><w:r><w:t>Última</w:t></w:r></w:p><w:sectPr>" + paginas.back() + "</w:sectPr>");
    };
    const QByteArray rtfRetrato = "\\sectd\\pgwsxn11906\\pghsxn16838 ";
    const QByteArray rtfPaisagem = "\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 ";
    const QByteArray rtfCarta = "\\sectd\\lndscpsxn\\pgwsxn15840\\pghsxn12240 ";
    auto secoesRtf = [](const QList<QByteArray> &paginas) {
        QByteArray rtf = "{\\rtf1\\ansi\\paperw11906\\paperh16838 ";
        for (qsizetype i = 0; i < paginas.size(); ++i)
            rtf += paginas[i] + "Se\\'e7\\'e3o\\par" + (i + 1 < paginas.size() ? "\\sect" : "");
        return rtf + "}";
    };
    // How each page lies.
    auto orientacoes = [](QTextDocument *doc, const ModeloDePagina &pagina) {
        pagina.aplicarAoDocumento(doc);
        const PaginasDoDocumento paginas(doc, pagina);
        QString r;
        for (int i = 0; i < paginas.total(); ++i) {
            const QSizeF papel = paginas.modelo(i).tamanhoEmPixels();
            r += papel.width() > papel.height() ? u'P' : u'R';
        }
        return r;
    };
    const struct {
        const char *nome;
        QByteArray arquivo;
        bool docx;
        QString paginas;
    } casos[] = {
        {"docx retrato, paisagem, retrato", secoesDocx({retrato, paisagem, retrato}), true, "RPR"},
        {"docx paisagem, retrato", secoesDocx({paisagem, retrato}), true, "PR"},
        {"docx retrato, paisagem no fim", secoesDocx({retrato, paisagem}), true, "RP"},
        {"docx duas em paisagem, retrato", secoesDocx({paisagem, paisagem, retrato}), true, "PPR"},
        {"docx todas em paisagem", secoesDocx({paisagem, paisagem}), true, "PP"},
        {"docx todas em retrato", secoesDocx({retrato, retrato}), true, "RR"},
        {"rtf retrato, paisagem, retrato", secoesRtf({rtfRetrato, rtfPaisagem, rtfRetrato}), false, "RPR"},
        {"rtf paisagem, retrato", secoesRtf({rtfPaisagem, rtfRetrato}), false, "PR"},
        {"rtf paisagem, carta deitada, retrato", secoesRtf({rtfPaisagem, rtfCarta, rtfRetrato}), false, "PPR"},
        {"rtf paisagem no fim", secoesRtf({rtfRetrato, rtfPaisagem}), false, "RP"},
        {"rtf todas em paisagem", secoesRtf({rtfPaisagem, rtfPaisagem}), false, "PP"},
        {"rtf do editor em paisagem", "{\\rtf1\\ansi\\paperw16838\\paperh11906\\landscape Laudo\\par}", false, "P"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        DocumentoLido lido;
        OmissoesDaLeitura omissoes;
        if (caso.docx) {
            DocxReader leitor;
            ASSERT_TRUE(leitor.ler(caso.arquivo, lido.doc.get())) << leitor.errorString().toStdString();
            lido.pagina = leitor.pagina();
            omissoes = leitor.omissoes();
        } else {
            RtfReader leitor;
            EXPECT_TRUE(leitor.ler(caso.arquivo, lido.doc.get())) << leitor.errorString().toStdString();
            lido.pagina = leitor.pagina();
            omissoes = leitor.omissoes();
        }
        EXPECT_EQ(lido.pagina.paisagem, caso.paginas.endsWith(u'P'));
        EXPECT_EQ(omissoes.mensagem(), QString());
        EXPECT_EQ(orientacoes(lido.doc.get(), lido.pagina), caso.paginas);
        DocumentoLido viaRtf = lerRtf(escreverRtf(lido));
        EXPECT_EQ(orientacoes(viaRtf.doc.get(), viaRtf.pagina), caso.paginas) << "pelo RTF";
        DocumentoLido viaDocx = lerDocx(escreverDocx(lido));
        EXPECT_EQ(orientacoes(viaDocx.doc.get(), viaDocx.pagina), caso.paginas) << "pelo DOCX";
        // A copy of the text without the page (to paste) has the text of every section, and no
        // section of its own.
        const QByteArray copia = RtfWriter().escrever(lido.doc.get());
        EXPECT_FALSE(copia.contains("\\sect")) << copia.toStdString();
        EXPECT_EQ(TextoOculto::textoVisivel(lerRtf(copia).doc.get()), TextoOculto::textoVisivel(lido.doc.get()));
    }
}

namespace {

// The bookmarks of a document in text order: "ponto nome antes de 'x'" for a bookmark of a point
// (the character it stands before), "marcador 'texto' nome" for one around text.
QStringList marcadores(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList pontos = f.property(RtfComum::kPropriedadeMarcadoresPontuais).toStringList();
            for (const QString &nome : pontos)
                r << QStringLiteral("ponto %1 antes de '%2'").arg(nome, it.fragment().text().left(1));
            for (const QString &nome : f.anchorNames())
                if (!pontos.contains(nome))
                    r << QStringLiteral("marcador '%1' %2").arg(it.fragment().text(), nome);
        }
    return r;
}

} // namespace

// A bookmark of a point (no text inside, where Word puts a cross-reference's target) is kept
// when read from RTF and DOCX, written back as a point by both writers, and LibreOffice reads
// it so; the link to it keeps its target.
TEST(ConteudoQueViajaTeste, MarcadorDeUmPontoFicaNosDoisSentidos)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\field{\\*\\fldinst HYPERLINK \\\\l \"Conclusao\" }{\\fldrslt ver conclus\\'e3o}}\\par "
                           "{\\*\\bkmkstart Conclusao}{\\*\\bkmkend Conclusao}Conclus\\'e3o: normal.\\par "
                           "{\\*\\bkmkstart Fim}Fim{\\*\\bkmkend Fim}\\par}";
    const QByteArray corpo = "<w:p><w:hyperlink w:anchor=\"Conclusao\"><w:r><w:t>ver conclusão</w:t></w:r></w:hyperlink></w:p>"
                             "<w:bookmarkStart w:id=\"7\" w:name=\"Conclusao\"/><w:bookmarkEnd w:id=\"7\"/>"
                             "<w:p><w:r><w:t>Conclusão: normal.</w:t></w:r></w:p>"
                             "<w:p><w:bookmarkStart w:id=\"8\" w:name=\"Fim\"/><w:r><w:t>Fim</w:t></w:r><w:bookmarkEnd w:id=\"8\"/></w:p>";
    const QStringList esperado = {QStringLiteral("ponto Conclusao antes de 'C'"), QStringLiteral("marcador 'Fim' Fim")};
    QTextDocument deRtf, deDocx;
    ASSERT_TRUE(RtfReader().ler(rtf, &deRtf));
    ASSERT_TRUE(DocxReader().ler(docx(corpo), &deDocx));
    for (const QTextDocument *doc : {&deRtf, &deDocx}) {
        EXPECT_EQ(marcadores(*doc), esperado);
        EXPECT_EQ(imagensELinks(*doc), QStringList{QStringLiteral("link 'ver conclusão' -> #Conclusao")});
        EXPECT_EQ(doc->toPlainText(), QStringLiteral("ver conclusão\nConclusão: normal.\nFim"));
    }

    // Written back: a point in both formats, read again the same.
    const QByteArray rtfEscrito = RtfWriter().escrever(&deRtf);
    const QByteArray docxEscrito = DocxWriter().escrever(&deRtf, ModeloDePagina());
    EXPECT_TRUE(rtfEscrito.contains("{\\*\\bkmkstart Conclusao}{\\*\\bkmkend Conclusao}")) << rtfEscrito.constData();
    EXPECT_TRUE(parteDoPacote(docxEscrito, QStringLiteral("word/document.xml"))
                    .contains("<w:bookmarkStart w:id=\"1\" w:name=\"Conclusao\"/><w:bookmarkEnd w:id=\"1\"/>"));
    QTextDocument rtfRelido, docxRelido;
    ASSERT_TRUE(RtfReader().ler(rtfEscrito, &rtfRelido));
    ASSERT_TRUE(DocxReader().ler(docxEscrito, &docxRelido));
    EXPECT_EQ(marcadores(rtfRelido), esperado);
    EXPECT_EQ(marcadores(docxRelido), esperado);

    // LibreOffice: a bookmark of a point and a range, and the link to the point.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    convertidosPeloLibreOffice(pasta.path(), {{QStringLiteral("escrito_rtf.rtf"), rtfEscrito}, {QStringLiteral("escrito_docx.docx"), docxEscrito}},
                               QStringLiteral("fodt"));
    for (const char *nome : {"escrito_rtf", "escrito_docx"}) {
        SCOPED_TRACE(nome);
        QFile fodt(pasta.filePath(QStringLiteral("saida/%1.fodt").arg(QLatin1String(nome))));
        ASSERT_TRUE(fodt.open(QIODevice::ReadOnly));
        QStringList achados;
        QXmlStreamReader x(&fodt);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString n = x.attributes().value(QLatin1String("text:name")).toString();
            if (x.qualifiedName() == u"text:bookmark")
                achados << QStringLiteral("ponto ") + n;
            else if (x.qualifiedName() == u"text:bookmark-start")
                achados << QStringLiteral("início ") + n;
            else if (x.qualifiedName() == u"text:a")
                achados << QStringLiteral("link ") + x.attributes().value(QLatin1String("xlink:href")).toString();
        }
        ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
        EXPECT_EQ(achados, (QStringList{QStringLiteral("link #Conclusao"), QStringLiteral("ponto Conclusao"), QStringLiteral("início Fim")}));
    }
}

// The PDF the editor exports: a link to a bookmark of the report jumps to the bookmark's page
// (a viewer cannot follow an address "#name"), links elsewhere stay addresses, and the bullets of
// lists are in the text that is read or copied from it.
TEST(ConteudoQueViajaTeste, PdfSaltaAoMarcadorETemOsMarcadoresDeLista)
{
    for (const char *ferramenta : {"pdftotext", "pdftohtml"})
        if (QStandardPaths::findExecutable(QLatin1String(ferramenta)).isEmpty())
            GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: sem " << ferramenta << " para ler o PDF";
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Carlito;}}\\f0\\fs24 "
                           "{\\field{\\*\\fldinst HYPERLINK \\\\l \"Conclusao\" }{\\fldrslt ver conclus\\'e3o}} e "
                           "{\\field{\\*\\fldinst HYPERLINK \"https://clinica.example/\" }{\\fldrslt site}}\\par "
                           "{\\listtext\\'95\\tab}\\ls1 Primeiro achado\\par{\\listtext\\'95\\tab}\\ls1 Segundo achado\\par\\pard "
                           "\\page {\\*\\bkmkstart Conclusao}{\\*\\bkmkend Conclusao}Conclus\\'e3o: exame normal.\\par}";
    const QByteArray listas = "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid1}}"
                              "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
    QByteArray completo = rtf;
    completo.insert(completo.indexOf("\\f0\\fs24"), listas);
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(completo, &doc)) << leitor.errorString().toStdString();
    ASSERT_EQ(doc.begin().next().textList() ? doc.begin().next().textList()->format().style() : QTextListFormat::ListStyleUndefined,
              QTextListFormat::ListDisc);

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("laudo.pdf"));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&doc, ModeloDePagina(), arquivo, &erro)) << erro.toStdString();

    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    ASSERT_TRUE(terminou(texto));
    const QString camada = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(camada.contains(QRegularExpression(QStringLiteral("• +Primeiro achado\\s+• +Segundo achado")))) << camada.toStdString();

    // poppler's reading of the links: a jump names the page it goes to, an address stays one.
    QProcess links;
    links.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"), arquivo});
    ASSERT_TRUE(terminou(links));
    QStringList achados;
    QXmlStreamReader x(links.readAllStandardOutput());
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.qualifiedName() == u"a")
            achados << x.attributes().value(QLatin1String("href")).toString();
    EXPECT_EQ(achados, (QStringList{QStringLiteral("laudo.html#2"), QStringLiteral("https://clinica.example/")}));
}
