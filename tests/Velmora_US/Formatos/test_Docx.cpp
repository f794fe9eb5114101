// DOCX: what the writer writes reads back the same; what LibreOffice writes reads with its text,
// lists, tables, pictures, links and page fields; damaged and hostile packages give a message or
// a partial document, never a crash or a hang.

#include "AuxiliarRtf.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "LinhaHorizontal.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "TextoOculto.h"

#include "PacoteZip.h"
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Wraps body markup in a minimal WordprocessingML document. Only the w and r prefixes are declared
// here, so a fragment that uses wp, a, mc or v must declare them itself. The body goes in as
// given, without escaping.
QByteArray documento(const QByteArray &corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
           "wordprocessingml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<w:body>"
        + corpo + "</w:body></w:document>";
}

} // namespace

// Takes one document through RtfReader, DocxWriter and DocxReader, then compares the two
// QTextDocuments. The reference is what RtfReader built, not the RTF source, so this checks that
// the DOCX pair agrees with itself.
TEST(DocxTeste, EscritoELidoDeVoltaIgual)
{
    // Every feature the writer knows, in one document read from RTF.
    const QString rtf =
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}{\\f1 Arial;}}{\\colortbl ;\\red192\\green0\\blue0;\\red128\\green128\\blue128;}"
                       "{\\*\\listtable{\\list{\\listlevel\\levelnfc23}\\listid1}{\\list{\\listlevel\\levelnfc0}\\listid2}}"
                       "{\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}}"
                       "\\paperw11906\\paperh16838\\margl1701\\margr1134\\margt1417\\margb1134\\headery709\\footery709"
                       "{\\header\\pard\\qc Cl\\'ednica Exemplo\\par}{\\footer\\pard\\qr P\\'e1gina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                       "\\pard\\qc\\sb240\\sa120\\f1\\fs28\\b T\\'cdTULO\\b0\\par"
                       "\\pard\\qj\\li720\\fi-360\\tx2835\\tqr\\tx8000\\f0\\fs22 Texto {\\i it\\'e1lico} {\\ul sublinhado} x{\\super 2} "
                       "{\\cf1 vermelho} {\\strike riscado}\\tab a\\tab b{\\v  #tag}\\par"
                       "\\pard\\ls1\\ilvl0 primeiro\\par\\pard\\ls1\\ilvl0 segundo\\par\\pard\\ls2\\ilvl0 um\\par"
                       "\\pard\\brdrb\\brdrs\\brdrw15\\brdrcf2\\par"
                       "\\pard {\\field{\\*\\fldinst HYPERLINK \"https://exemplo.com.br\"}{\\fldrslt s\\'edtio}}\\par"
                       "\\trowd\\cellx3000\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx6000\\pard\\intbl a1\\cell\\pard\\intbl b1\\cell\\row"
                       "\\trowd\\cellx3000\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx6000\\pard\\intbl a2\\cell\\pard\\intbl b2\\cell\\row"
                       "\\pard\\pagebb Segunda p\\'e1gina\\par}");
    // RtfReader fills the document but keeps the page setup, header and footer to itself; r must
    // therefore outlive the call to the writer, which takes r.pagina() as a separate argument.
    QTextDocument original;
    RtfReader r;
    ASSERT_TRUE(r.ler(rtf, &original)) << r.errorString().toStdString();
    QTextCursor c(&original);
    // The picture is added through the cursor, after the last paragraph read. The resource and the
    // image format must carry the same name, since the format holds only that name and not the
    // pixels. Its displayed size, 80 x 40, is twice the 40 x 20 of the bitmap, so the two sizes
    // can't be mistaken for each other.
    c.movePosition(QTextCursor::End);
    original.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("imagem")), pngDeUmaCor(40, 20));
    QTextImageFormat img;
    img.setName(QStringLiteral("imagem"));
    img.setWidth(80);
    img.setHeight(40);
    c.insertImage(img);

    DocxWriter w;
    const QByteArray docx = w.escrever(&original, r.pagina());
    ASSERT_FALSE(docx.isEmpty()) << w.errorString().toStdString();
    QTextDocument lido;
    DocxReader leitor;
    ASSERT_TRUE(leitor.ler(docx, &lido)) << leitor.errorString().toStdString();
    // A package from our own writer must read without a single note; a note here means the reader
    // met something it could not take over in full.
    EXPECT_TRUE(leitor.notas().isEmpty()) << leitor.notas().join(u'\n').toStdString();

    EXPECT_EQ(TextoOculto::textoVisivel(&lido), TextoOculto::textoVisivel(&original));
    // In the RTF the first space after \v only ends the control word and the second is text, which
    // is why the hidden run starts with a blank: " #tag".
    EXPECT_EQ(TextoOculto::textosOcultos(&lido), QStringList{QStringLiteral(" #tag")});
    // Paragraph and character formats, lists, lines, links, tables, pictures, page breaks.
    EXPECT_EQ(descrever(lido), descrever(original));
    // The page with its header and footer.
    EXPECT_EQ(leitor.pagina().margemEsquerda, 1701);
    // Page measures stay in twips, as in the RTF: \margb1134 is about 2 cm at 567 twips to the
    // centimetre.
    EXPECT_EQ(leitor.pagina().margemInferior, 1134);
    EXPECT_EQ(leitor.pagina().distanciaRodape, 709);
    EXPECT_EQ(leitor.pagina().documentoDoCabecalho()->toPlainText(), QStringLiteral("Clínica Exemplo"));
    // The footer document is owned here, so it must be held in a variable: the cursor found below
    // points into it and is used in a later statement.
    std::unique_ptr<QTextDocument> rodape = leitor.pagina().documentoDoRodape();
    EXPECT_EQ(rodape->toPlainText(), QStringLiteral("Página 1"));
    // After find() the cursor stands at the end of the match, and charFormat() gives the format of
    // the character before it, here the "1" that is the shown result of the PAGE field.
    QTextCursor campo = rodape->find(QStringLiteral("1"));
    EXPECT_EQ(campo.charFormat().stringProperty(RtfComum::kPropriedadeCampo), QStringLiteral("PAGE"));
}

TEST(DocxTeste, DocumentoDoLibreOffice)
{
    QTextDocument doc;
    DocxReader leitor;
    ASSERT_TRUE(leitor.lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/libreoffice_documento.docx"), &doc))
        << leitor.errorString().toStdString();
    // Walking the blocks also goes through table cells. Empty paragraphs are left out, so the
    // expected list depends only on the order of the text.
    QStringList blocos;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            blocos << b.text();
    // clang-format off
    EXPECT_EQ(blocos.mid(0, 6), (QStringList{QStringLiteral("Primeiro item"), QStringLiteral("Segundo item"),
                                             QStringLiteral("Passo um"), QStringLiteral("Passo dois"),
                                             QStringLiteral("Col1\tCol2 ≥ 3 mm ± µ"), QStringLiteral("link fim")}));
    // clang-format on
    EXPECT_EQ(doc.findBlockByNumber(0).textList()->format().style(), QTextListFormat::ListDisc);
    // Block numbers count empty paragraphs too, so this holds only while the four list items are
    // the first four blocks. "Passo dois" is block 3 but item 2 of its own list: the bullets
    // before it must not add to its number.
    EXPECT_EQ(doc.findBlockByNumber(3).textList()->itemText(doc.findBlockByNumber(3)), QStringLiteral("2."));
    const QTextCursor link = doc.find(QStringLiteral("link"));
    EXPECT_EQ(link.charFormat().anchorHref(), QStringLiteral("https://exemplo.com.br/laudo"));
    // The break may sit on the paragraph itself or on the one just before it; either place is
    // accepted.
    const QTextCursor pagina2 = doc.find(QStringLiteral("Segunda pagina"));
    EXPECT_TRUE(pagina2.block().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore
                || pagina2.block().previous().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // The frame iterator gives a null frame for plain blocks, which the cast passes over. Each
    // top-level table overwrites the result, so the last one decides.
    bool temTabela = false;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            temTabela = t->rows() == 2 && t->columns() == 2;
    EXPECT_TRUE(temTabela);
    std::unique_ptr<QTextDocument> rodape = leitor.pagina().documentoDoRodape();
    // The "2" is the field result stored in the file; the property on it shows that the reader
    // kept the field and not just its digits.
    EXPECT_EQ(rodape->find(QStringLiteral("2")).charFormat().stringProperty(RtfComum::kPropriedadeCampo), QStringLiteral("PAGE"));
    EXPECT_EQ(leitor.pagina().documentoDoCabecalho()->toPlainText(), QStringLiteral("Cabeçalho"));
}

TEST(DocxTeste, PacotesDanificadosEHostis)
{
    const QByteArray paragrafo = "<w:p><w:r><w:t>texto</w:t></w:r></w:p>";
    QByteArray profundo = "<w:p><w:r><w:t>antes</w:t></w:r></w:p>";
    // Each turn opens two elements, so the last paragraph lies 40000 levels down. A reader that
    // called itself once per level could exhaust the stack.
    for (int i = 0; i < 20000; ++i)
        profundo += "<w:sdt><w:sdtContent>";
    profundo += paragrafo;
    for (int i = 0; i < 20000; ++i)
        profundo += "</w:sdtContent></w:sdt>";
    // Unknown elements are skipped with all they hold, however deep.
    QByteArray aninhadoNoParagrafo = "<w:p><w:r><w:t>fora</w:t></w:r>";
    for (int i = 0; i < 50000; ++i)
        aninhadoNoParagrafo += "<w:x>";
    // Text at the very bottom of the unknown elements, with the paragraph's own run "fora" before
    // them.
    aninhadoNoParagrafo += "<w:r><w:t>fundo</w:t></w:r>";
    for (int i = 0; i < 50000; ++i)
        aninhadoNoParagrafo += "</w:x>";
    aninhadoNoParagrafo += "</w:p>";
    // A bomb: 70 MB of blanks that pack into a few kilobytes.
    const QByteArray bomba = documento(paragrafo + QByteArray(70 * 1024 * 1024, ' '));
    // A Target is relative to the folder of the part that owns the relationships, so
    // media/ruim.png means word/media/ruim.png in the package.
    const QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId9\" Type=\"image\" Target=\"media/ruim.png\"/></Relationships>";
    const QByteArray comImagemRuim =
        documento("<w:p><w:r><w:t>com imagem</w:t></w:r><w:r><w:drawing><wp:inline xmlns:wp=\"x\"><wp:extent cx=\"9525\" cy=\"9525\"/>"
                  "<a:graphic xmlns:a=\"y\"><a:blip r:embed=\"rId9\"/></a:graphic></wp:inline></w:drawing></w:r></w:p>");

    // clang-format off
    const struct {
        const char *caso;
        QByteArray dados;
        // The expected return of ler(). When it is true texto applies, when false mensagem does,
        // and the other stays empty.
        bool lido;
        // Only the start of the visible text is compared, so a partial document passes. In "XML
        // cortado" the 40 bytes removed are exactly the closing tags from </w:t> to </w:document>,
        // leaving the first paragraph whole and the second one open.
        QString texto;
        // A part of the expected message, not all of it.
        QString mensagem;
    } casos[] = {
        {"não é zip", "não é um docx", false, {}, QStringLiteral("O arquivo não é um documento do Word (DOCX).")},
        {"zip cortado", pacote({{"word/document.xml", documento(paragrafo)}}).left(60), false, {}, QStringLiteral("danificado")},
        {"sem document.xml", pacote({{"outro.xml", "<x/>"}}), false, {}, QStringLiteral("parte ausente: word/document.xml")},
        {"bomba", pacote({{"word/document.xml", bomba}}), false, {}, QStringLiteral("parte grande demais")},
        {"XML cortado", pacote({{"word/document.xml", documento(paragrafo + paragrafo).chopped(40)}}), true, QStringLiteral("texto"), {}},
        {"aninhado fundo", pacote({{"word/document.xml", documento(profundo)}}), true, QStringLiteral("antes"), {}},
        {"aninhado no parágrafo", pacote({{"word/document.xml", documento(aninhadoNoParagrafo)}}), true, QStringLiteral("fora"), {}},
        {"imagem ruim",
         pacote({{"word/document.xml", comImagemRuim}, {"word/_rels/document.xml.rels", rels}, {"word/media/ruim.png", "\x89PNG lixo"}}),
         true, QStringLiteral("com imagem"), {}},
    };
    // clang-format on
    for (const auto &c : casos) {
        QTextDocument doc;
        // Text put in beforehand shows both outcomes: a failed read must leave it as it was, and a
        // successful one must replace it, or the text would not start as expected.
        QTextCursor(&doc).insertText(QStringLiteral("anterior"));
        DocxReader leitor;
        const bool ok = leitor.ler(c.dados, &doc);
        EXPECT_EQ(ok, c.lido) << c.caso;
        if (ok) {
            EXPECT_TRUE(TextoOculto::textoVisivel(&doc).startsWith(c.texto)) << c.caso << ": " << TextoOculto::textoVisivel(&doc).toStdString();
        } else {
            EXPECT_TRUE(leitor.errorString().contains(c.mensagem)) << c.caso << ": " << leitor.errorString().toStdString();
            EXPECT_EQ(doc.toPlainText(), QStringLiteral("anterior")) << c.caso << ": a package that cannot be read changes nothing";
        }
    }
}

TEST(DocxTeste, ImagensEmAlternateContentVemUmaVez)
{
    // As LibreOffice writes a picture in a frame: the drawing in mc:Choice, the same picture in
    // VML in mc:Fallback; a Choice that holds no picture (a text box) leaves it to the Fallback.
    const QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId3\" Type=\"image\" Target=\"media/image1.png\"/>"
                            "<Relationship Id=\"rId4\" Type=\"image\" Target=\"media/image2.png\"/></Relationships>";
    // Both branches name rId3, so reading both would bring the picture in twice. The wp, a, pic
    // and v namespaces are placeholders, so the reader must recognise these elements without their
    // real URIs.
    const QByteArray escolha =
        "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
        "<mc:Choice Requires=\"wps\"><w:drawing><wp:anchor xmlns:wp=\"wp\"><wp:extent cx=\"1905000\" cy=\"952500\"/>"
        "<a:graphic xmlns:a=\"a\"><a:graphicData><pic:pic xmlns:pic=\"p\"><pic:blipFill><a:blip r:embed=\"rId3\"/></pic:blipFill>"
        "</pic:pic></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice>"
        "<mc:Fallback><w:pict><v:shape xmlns:v=\"v\"><v:imagedata r:id=\"rId3\"/></v:shape></w:pict></mc:Fallback>"
        "</mc:AlternateContent>";
    // This Choice has a size but no blip, so having a drawing is not enough to settle the branch;
    // the picture, rId4, is found only in the Fallback.
    const QByteArray soNoFallback = "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
                                    "<mc:Choice Requires=\"wps\"><w:drawing><wp:anchor xmlns:wp=\"wp\"><wp:extent cx=\"952500\" cy=\"952500\"/>"
                                    "<wps:txbx xmlns:wps=\"s\"/></wp:anchor></w:drawing></mc:Choice>"
                                    "<mc:Fallback><w:pict><v:shape xmlns:v=\"v\"><v:imagedata r:id=\"rId4\"/></v:shape></w:pict></mc:Fallback>"
                                    "</mc:AlternateContent>";
    // clang-format off
    const QByteArray docx = pacote({{"word/document.xml",
                                     documento("<w:p><w:r><w:t>Logo:</w:t></w:r><w:r>" + escolha + "</w:r><w:r>" + soNoFallback
                                               + "</w:r><w:r><w:t>fim</w:t></w:r></w:p>")},
                                    {"word/_rels/document.xml.rels", rels},
                                    {"word/media/image1.png", pngDeUmaCor(40, 20)},
                                    {"word/media/image2.png", pngDeUmaCor(10, 10)}});
    // clang-format on
    QTextDocument doc;
    DocxReader leitor;
    ASSERT_TRUE(leitor.ler(docx, &doc)) << leitor.errorString().toStdString();
    // Neighbouring characters with the same format share one fragment, so a picture inserted twice
    // could show up as one fragment of length 2. Adding one entry per character makes such a
    // repeat count.
    QList<QTextImageFormat> imagens;
    for (auto it = doc.firstBlock().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            for (int i = 0; i < it.fragment().length(); ++i)
                imagens << it.fragment().charFormat().toImageFormat();
    // Must stop the test on failure, because the entries are indexed below.
    ASSERT_EQ(imagens.size(), 2) << "each picture once";
    // The Choice's picture at the size the file gives (9525 EMU a pixel), not its 40 x 20 pixels.
    EXPECT_DOUBLE_EQ(imagens[0].width(), 200);
    // 952500 / 9525 = 100, and likewise 1905000 / 9525 = 200 for the width.
    EXPECT_DOUBLE_EQ(imagens[0].height(), 100);
    EXPECT_FALSE(imagens[1].name().isEmpty());
    // Different names show that rId3 and rId4 led to separate images.
    EXPECT_NE(imagens[0].name(), imagens[1].name());
    // Each picture is one object replacement character in the block text; with those taken out,
    // the runs on either side must meet with nothing between them.
    EXPECT_EQ(doc.firstBlock().text().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Logo:fim"));
}
