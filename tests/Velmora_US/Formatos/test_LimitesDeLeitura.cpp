// Hostile documents open within the reading limits: a DOCX of many empty paragraphs, a DOCX of
// forty huge pictures and an RTF table of too many rows keep what fits, say what was left out,
// and each picture is decoded once, at a bounded size.

#include "AuxiliarRtf.h"
#include "DocxReader.h"
#include "ImpressaoDePaginas.h"
#include "LimitesDeLeitura.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"

#include "PacoteZip.h"
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Wraps body XML in a main document part. It declares the prefixes w, r, a and wp, so a fixture
// that uses another one, such as pic, has to declare it itself or the XML is not well-formed.
QByteArray documento(const QByteArray &corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
           "wordprocessingml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
           "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>"
        + corpo + "</w:body></w:document>";
}

// Walks the fragments of each block and returns the number of pictures shown, not of different
// ones. When given, `nomes` gets one entry per image fragment, so a picture used in several
// fragments is listed several times.
int imagensNoDocumento(const QTextDocument &doc, QStringList *nomes = nullptr)
{
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                // Each inline picture is one character of text, and Qt joins neighbours of equal
                // format into one fragment. The length therefore counts two copies side by side as
                // 2, where counting fragments would give 1.
                n += int(it.fragment().length());
                if (nomes)
                    *nomes << it.fragment().charFormat().toImageFormat().name();
            }
    return n;
}

} // namespace

TEST(LimitesDeLeituraTeste, DocxDeParagrafosDemaisAbreComOsPrimeiros)
{
    // 179 KB of zip holding millions of paragraphs is the attack; ten past the limit show it.
    const qint64 excesso = 10;
    QByteArray corpo = "<w:p><w:r><w:t>Primeiro</w:t></w:r></w:p>";
    // Each `<w:p/>` takes 6 bytes and the first paragraph 41, which the extra 64 cover, so the
    // buffer is not grown again and again over the loop.
    corpo.reserve((LimitesDeLeitura::kParagrafos + excesso) * 6 + 64);
    // Starts at 1 because "Primeiro" is already paragraph 0; the body ends up with exactly
    // `excesso` paragraphs more than the limit.
    for (qint64 i = 1; i < LimitesDeLeitura::kParagrafos + excesso; ++i)
        corpo += "<w:p/>";
    QTextDocument doc;
    DocxReader leitor;
    // Passing a limit is not a reading error: `ler` must still return true, and the loss is told
    // through `omissoes()`.
    ASSERT_TRUE(leitor.ler(pacote({{"word/document.xml", documento(corpo)}}), &doc)) << leitor.errorString().toStdString();
    // A new QTextDocument already has one empty block, so an exact count also shows that the first
    // paragraph took that block instead of being added after it.
    EXPECT_EQ(doc.blockCount(), LimitesDeLeitura::kParagrafos);
    EXPECT_EQ(doc.begin().text(), QStringLiteral("Primeiro"));
    EXPECT_EQ(leitor.omissoes().paragrafos, excesso);
    // The 10 in the text is `excesso` written out; change both together.
    EXPECT_EQ(leitor.omissoes().mensagem(),
              QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou deles: 10 parágrafos "
                             "ficaram de fora."));
}

TEST(LimitesDeLeituraTeste, DocxDeQuarentaImagensEnormesDecodificaPoucasReduzidas)
{
    // Forty different pictures of 5000 x 5000 pixels (one encoding, told apart by bytes after
    // its end, which decoders ignore), each shown twice.
    const QByteArray base = pngDeUmaCor(5000, 5000);
    QByteArray corpo, relacoes = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    QList<std::pair<QString, QByteArray>> partes;
    for (int i = 0; i < 40; ++i) {
        const QByteArray id = "rId" + QByteArray::number(i + 1);
        relacoes += "<Relationship Id=\"" + id
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
              "Target=\"media/i"
            + QByteArray::number(i) + ".png\"/>";
        const QByteArray desenho = "<w:r><w:drawing><wp:inline><wp:extent cx=\"952500\" cy=\"952500\"/><a:graphic><a:graphicData>"
                                   "<a:blip r:embed=\""
            + id + "\"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
        // Both drawings point to the same relationship. The counts expected below hold only if the
        // second showing uses up no more of the pixel allowance than the first.
        corpo += "<w:p>" + desenho + desenho + "</w:p>";
        partes.append({QStringLiteral("word/media/i%1.png").arg(i), base + QByteArray::number(i)});
    }
    relacoes += "</Relationships>";
    partes.append({QStringLiteral("word/document.xml"), documento(corpo)});
    partes.append({QStringLiteral("word/_rels/document.xml.rels"), relacoes});

    QTextDocument doc;
    DocxReader leitor;
    ASSERT_TRUE(leitor.ler(pacote(partes), &doc)) << leitor.errorString().toStdString();
    // 25 million pixels each: decoded reduced while the 64 million of the reading last, the rest left out.
    const int decodificadas = int(LimitesDeLeitura::kAreaDasImagens / (5000LL * 5000));
    // The division drops the remainder: 64 million over 25 million gives 2, and the 14 million
    // left are too few for a third picture. So 2 are reduced and 38 omitted, each counted once
    // although it is shown twice.
    EXPECT_EQ(leitor.omissoes().imagensReduzidas, decodificadas);
    EXPECT_EQ(leitor.omissoes().imagensOmitidas, 40 - decodificadas);
    QStringList nomes;
    EXPECT_EQ(imagensNoDocumento(doc, &nomes), 2 * decodificadas);
    // Both showings of a picture must share one resource name. With 2 pictures decoded, 4 are
    // shown but 2 names remain here; a name for each showing would mean the same pixels held
    // twice.
    nomes.removeDuplicates();
    ASSERT_EQ(nomes.size(), decodificadas);
    for (const QString &nome : nomes) {
        const QVariant recurso = doc.resource(QTextDocument::ImageResource, QUrl(nome));
        // Stops the test on another type, because `value<QImage>()` would then give a null image,
        // whose area of 0 passes the upper bound below.
        ASSERT_EQ(recurso.userType(), QMetaType::QImage) << "kept decoded, never decoded again by layout or painting";
        const QImage img = recurso.value<QImage>();
        EXPECT_LE(qint64(img.width()) * img.height(), LimitesDeLeitura::kAreaDaImagem);
        // The upper bound alone would accept a picture shrunk far too much. A side of 5000 brought
        // to 2000 makes 4 million pixels; the tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(img.width(), 2000, 1);
        // A reduced picture is saved as what the document holds.
        QByteArray tipo;
        // Decoding the bytes kept for saving must give the reduced size; the file's original bytes
        // would give 5000 x 5000 here.
        EXPECT_EQ(QImage::fromData(RtfComum::dadosDaImagem(&doc, nome, &tipo)).size(), img.size());
    }
    EXPECT_EQ(leitor.omissoes().mensagem(),
              QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou deles: %1 imagens "
                             "ficaram de fora. %2 imagens muito grandes foram reduzidas.")
                  .arg(40 - decodificadas)
                  .arg(decodificadas));
}

TEST(LimitesDeLeituraTeste, ImagemDentroDosLimitesGuardaOsBytesDoArquivo)
{
    // A picture of normal size is decoded once and saved back with its own bytes.
    const QByteArray dados = pngDeUmaCor(300, 200);
    QString rtf =
        QStringLiteral("{\\rtf1\\ansi {\\pict\\pngblip\\picw300\\pich200 ") + QString::fromLatin1(dados.toHex()) + QStringLiteral("}\\par}");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf, &doc)) << leitor.errorString().toStdString();
    EXPECT_TRUE(leitor.omissoes().vazia());
    QStringList nomes;
    ASSERT_EQ(imagensNoDocumento(doc, &nomes), 1);
    // The resource is the decoded image, while the check on `dadosDaImagem` below wants the file's
    // exact bytes. Both forms have to be reachable from the same name, since encoding the pixels
    // again need not give the same bytes.
    EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(nomes.front())).userType(), QMetaType::QImage);
    QByteArray tipo;
    EXPECT_EQ(RtfComum::dadosDaImagem(&doc, nomes.front(), &tipo), dados);
    EXPECT_EQ(tipo, "png");
    // Looks for the first 64 bytes of the picture as 128 hex digits. The match needs them in
    // lowercase, as `toHex` writes them, and with no line break among them.
    EXPECT_TRUE(RtfWriter().escrever(&doc).contains(dados.toHex().left(128)));
}

TEST(LimitesDeLeituraTeste, TabelaRtfDeLinhasDemaisFicaNoLimite)
{
    const qint64 excesso = 5;
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}Antes\\par\r\n");
    // Gives the first table `excesso` rows too many, each a complete `\trowd` to `\row` group with
    // its own number in the first cell.
    for (qint64 i = 0; i < LimitesDeLeitura::kLinhasDeTabela + excesso; ++i)
        rtf += QStringLiteral("\\trowd\\cellx3000\\cellx9000\\pard\\intbl L%1\\cell\\pard\\intbl v\\cell\\row\r\n").arg(i);
    // A second table past the limit is left out whole; the paragraphs around it stay apart.
    rtf += QStringLiteral("\\pard Entre\\par\\trowd\\cellx3000\\pard\\intbl outra\\cell\\row\r\n\\pard Depois\\par}");
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(rtf, &doc)) << leitor.errorString().toStdString();
    QList<QTextTable *> tabelas;
    // The root frame's iterator yields text blocks as well as child frames. For a block
    // `currentFrame()` is null, the cast gives null too, and the block is skipped.
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            tabelas << t;
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(tabelas.front()->rows(), LimitesDeLeitura::kLinhasDeTabela);
    // The 5 rows cut from the first table plus the single row of the second, which is the 6 in the
    // message below. The row limit is thus shared by the tables of a document, not counted anew
    // for each.
    EXPECT_EQ(leitor.omissoes().linhasDeTabela, excesso + 1);
    // Checked from the end: "Depois" must be the last block with "Entre" right before it, so the
    // omitted table leaves neither an empty block between them nor the two texts joined.
    EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("Depois"));
    EXPECT_EQ(doc.lastBlock().previous().text(), QStringLiteral("Entre"));
    EXPECT_EQ(leitor.omissoes().mensagem(),
              QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou deles: 6 linhas de tabela "
                             "ficaram de fora."));
}

TEST(LimitesDeLeituraTeste, MensagemNomeiaCadaTipo)
{
    OmissoesDaLeitura o;
    EXPECT_TRUE(o.mensagem().isEmpty());
    o.paragrafos = 1;
    o.linhasDeTabela = 2;
    o.imagensOmitidas = 1;
    o.imagensReduzidas = 1;
    EXPECT_EQ(o.mensagem(),
              QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou deles: 1 parágrafo, "
                             "2 linhas de tabela e 1 imagem ficaram de fora. 1 imagem muito grande foi reduzida."));
    // The kinds of content that cannot be kept follow, each named once, in one order.
    OmissoesDaLeitura tipos;
    tipos.anotar(OmissoesDaLeitura::Revisoes);
    EXPECT_EQ(tipos.mensagem(),
              QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: texto excluído com "
                             "controle de alterações."));
    // Noted after the deleted text and, for comments, twice. The message must still list comments,
    // charts and deleted text in its own fixed order, without repeating a kind.
    tipos.anotar(OmissoesDaLeitura::Graficos);
    tipos.anotar(OmissoesDaLeitura::Comentarios);
    tipos.anotar(OmissoesDaLeitura::Comentarios);
    EXPECT_EQ(tipos.mensagem(),
              QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: comentários, gráficos "
                             "e texto excluído com controle de alterações."));
    for (const auto tipo :
         {OmissoesDaLeitura::CaixasDeTexto, OmissoesDaLeitura::Desenhos, OmissoesDaLeitura::ObjetosIncorporados, OmissoesDaLeitura::ImagensIlegiveis})
        tipos.anotar(tipo);
    // `o` has counts and no kinds, `tipos` kinds and no counts. The sum must keep both, giving the
    // sentence on limits, the one on reduced pictures and then the one on kinds.
    o.somar(tipos);
    // All counts of `tipos` are zero, so a noted kind is enough for the omissions not to be empty.
    EXPECT_FALSE(tipos.vazia());
    EXPECT_EQ(o.mensagem(),
              QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou deles: 1 parágrafo, "
                             "2 linhas de tabela e 1 imagem ficaram de fora. 1 imagem muito grande foi reduzida. "
                             "O documento foi aberto sem o que o editor não consegue manter: comentários, caixas de "
                             "texto, desenhos, gráficos, objetos incorporados, imagens em formato que o editor não "
                             "abre e texto excluído com controle de alterações."));
}

// A page smaller than any paper a printer takes (under an inch either way), as a damaged or
// hostile file may say (an RTF of 10 KB with a page of 0,07 inch was laid out as two thousand
// pages): read as the editor's default page, and the message says so. In RTF and DOCX, for the
// document's page and a section's.
TEST(LimitesDeLeituraTeste, PaginaMenorQueQualquerPapelLidaComoAPadrao)
{
    // The accented letters are written as `\'e1` escapes because the RTF is declared `\ansi`,
    // where raw UTF-8 bytes would be read as other characters. The DOCX text below can hold them
    // directly.
    QByteArray texto;
    for (int i = 1; i <= 60; ++i)
        texto += "Par\\'e1grafo " + QByteArray::number(i) + " do laudo, com texto bastante para encher uma linha inteira da p\\'e1gina.\\par\n";
    QByteArray paragrafosDocx;
    for (int i = 1; i <= 60; ++i)
        paragrafosDocx +=
            "<w:p><w:r><w:t>Parágrafo " + QByteArray::number(i) + " do laudo, com texto bastante para encher uma linha.</w:t></w:r></w:p>";
    // Sizes are in twips, 1440 to the inch: 100 is about 0.07 inch, and margins of 10 leave 80 for
    // the text.
    const QByteArray secaoPequena = "<w:sectPr><w:pgSz w:w=\"100\" w:h=\"100\"/><w:pgMar w:top=\"10\" w:right=\"10\" w:bottom=\"10\" "
                                    "w:left=\"10\" w:header=\"0\" w:footer=\"0\"/></w:sectPr>";
    // The small page is given once for the whole document and once for a section, in each format.
    // In the last case the `sectPr` sits in the first paragraph's properties, so it ends a section
    // holding just "Capa"; the paragraphs after it have no page settings of their own.
    const struct {
        const char *caso;
        bool docx;
        QByteArray bytes;
    } casos[] = {
        {"RTF, página do documento", false, "{\\rtf1\\ansi\\paperw100\\paperh100\\margl10\\margr10\\margt10\\margb10 " + texto + "}"},
        {"RTF, página da seção", false, "{\\rtf1\\ansi\\sectd\\pgwsxn100\\pghsxn100\\marglsxn10\\margrsxn10 " + texto + "}"},
        {"DOCX, página do documento", true, pacote({{QStringLiteral("word/document.xml"), documento(paragrafosDocx + secaoPequena)}})},
        {"DOCX, página de uma seção anterior", true,
         pacote({{QStringLiteral("word/document.xml"),
                  documento("<w:p><w:pPr>" + secaoPequena + "</w:pPr><w:r><w:t>Capa</w:t></w:r></w:p>" + paragrafosDocx)}})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QTextDocument doc;
        ModeloDePagina pagina;
        OmissoesDaLeitura omissoes;
        if (c.docx) {
            DocxReader leitor;
            ASSERT_TRUE(leitor.ler(c.bytes, &doc));
            pagina = leitor.pagina();
            omissoes = leitor.omissoes();
        } else {
            RtfReader leitor;
            ASSERT_TRUE(leitor.ler(c.bytes, &doc));
            pagina = leitor.pagina();
            omissoes = leitor.omissoes();
        }
        // A model built with no arguments holds the editor's default page, so the comparison
        // follows that default if it changes.
        const ModeloDePagina padrao;
        EXPECT_EQ(pagina.largura, padrao.largura);
        EXPECT_EQ(pagina.altura, padrao.altura);
        // The margins must go back to the default with the size; the file's 10 twips kept on a
        // normal page would fail here.
        EXPECT_EQ(pagina.margemEsquerda, padrao.margemEsquerda);
        EXPECT_EQ(pagina.margemSuperior, padrao.margemSuperior);
        // The section cases must leave no section behind, otherwise the tiny page could survive
        // there while the document's own page looks right.
        EXPECT_TRUE(SecoesDoDocumento::secoes(&doc).isEmpty());
        // An upper bound, since the exact number depends on the fonts of the machine. Sixty short
        // paragraphs fit in 3 default pages, while the tiny page would need far more.
        EXPECT_LE(ImpressaoDePaginas::contarPaginas(&doc, pagina), 3);
        EXPECT_TRUE(omissoes.mensagem().contains(QStringLiteral("o tamanho da página, menor que o de qualquer papel")))
            << omissoes.mensagem().toStdString();
    }
}
