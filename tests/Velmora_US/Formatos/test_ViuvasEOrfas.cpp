// Widows and orphans: a paragraph that keeps them (Word's and LibreOffice's widow and orphan
// control) leaves at least two of its lines on each side of a page's end, or goes to the next page
// whole; the control is read from RTF and DOCX as LibreOffice reads it, written as the editor
// used it, and the editor's pages of a file and LibreOffice's pages of what the editor saves agree.

#include "DocumentoLido.h"
#include "DocxReader.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include "PaginasDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

constexpr int kViuvas = PaginasDoDocumento::kPropriedadeControleDeViuvas;

// The paragraphs of a document that keep their widows and orphans, as "1" and "0" in order.
QString controles(const QTextDocument &doc)
{
    QString r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        r += b.blockFormat().boolProperty(kViuvas) ? u'1' : u'0';
    return r;
}

// The RTF of `antes` one-line paragraphs, then one of `linhas` lines (line breaks between them),
// with widow and orphan control or without it, then one line more, in 12 points on a page of
// `altura` twips with no top or bottom margin.
QByteArray linhasEmPagina(int antes, int linhas, bool controle, int altura)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\paperw11906\\paperh" + QByteArray::number(altura)
        + "\\margl1134\\margr1134\\margt0\\margb0\\pard\\f0\\fs24 ";
    for (int i = 0; i < antes; ++i)
        rtf += "Linha " + QByteArray::number(i + 1) + "\\par ";
    rtf += controle ? "\\widctlpar " : "";
    for (int i = 0; i < linhas; ++i)
        rtf += "Parte " + QByteArray::number(i + 1) + (i + 1 < linhas ? "\\line " : "\\par ");
    return rtf + "\\pard\\f0\\fs24 Depois\\par}";
}

// How many lines of the paragraph of `linhas` lines after `antes` one-line paragraphs the first of
// pages of 20 lines holds.
int linhasNaPrimeiraPagina(int antes, int linhas, bool controle)
{
    // The lines' pitch, for a page of exactly 20 of them.
    DocumentoLido medida = lerRtf(linhasEmPagina(2, 1, false, 16838));
    medida.pagina.aplicarAoDocumento(medida.doc.get());
    QAbstractTextDocumentLayout *layout = medida.doc->documentLayout();
    const double passo =
        layout->blockBoundingRect(medida.doc->findBlockByNumber(1)).top() - layout->blockBoundingRect(medida.doc->findBlockByNumber(0)).top();
    DocumentoLido l = lerRtf(linhasEmPagina(antes, linhas, controle, qCeil(20 * passo * 15) + 2));
    l.pagina.aplicarAoDocumento(l.doc.get());
    const PaginasDoDocumento paginas(l.doc.get(), l.pagina);
    const QTextBlock paragrafo = l.doc->findBlockByNumber(antes);
    EXPECT_TRUE(paragrafo.text().startsWith(QLatin1String("Parte 1")));
    const QTextLayout *tl = paragrafo.layout();
    const double topo = l.doc->documentLayout()->blockBoundingRect(paragrafo).top();
    int r = 0;
    for (int i = 0; i < tl->lineCount(); ++i)
        r += paginas.paginaDe(topo + tl->lineAt(i).y() + 1) == 0;
    return r;
}

} // namespace

// Where a page ends inside a paragraph: with control, a last line alone goes along with the one
// before it, and a first line alone takes the whole paragraph to the next page; without it, the
// page takes every line that fits.
TEST(ViuvasEOrfas, UmaLinhaSoNuncaFicaDeUmLadoDoFimDaPagina)
{
    // clang-format off
    const struct {
        int cabem;      // lines of the paragraph the page has room for
        int linhas;     // lines of the paragraph
        bool controle;
        int naPrimeira; // of its lines on the first page
    } casos[] = {
        {3, 4, true, 2},  {3, 4, false, 3}, {1, 4, true, 0}, {1, 4, false, 1}, {2, 3, true, 0},
        {2, 3, false, 2}, {1, 2, true, 0},  {3, 5, true, 3}, {4, 6, true, 4},  {5, 6, true, 4},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.linhas << " linhas, cabem " << c.cabem << (c.controle ? ", com controle" : ""));
        EXPECT_EQ(linhasNaPrimeiraPagina(20 - c.cabem, c.linhas, c.controle), c.naPrimeira);
    }
}

// The control read as LibreOffice reads it (1 on, 0 off, paragraph by paragraph): in RTF a
// paragraph has none unless it or the document ("\widowctrl") says so; in DOCX it has it unless
// the paragraph, its style or the defaults say otherwise.
TEST(ViuvasEOrfas, LidasDoRtfEDoDocxComoOLibreOfficeAsLe)
{
    const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    auto docx = [&](const QByteArray &padroes, const QByteArray &normal, const QByteArray &primeiro, const QByteArray &segundo) {
        const QByteArray estilos = "<w:styles " + w + "><w:docDefaults><w:pPrDefault><w:pPr>" + padroes
            + "</w:pPr></w:pPrDefault></w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" "
              "w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:pPr>"
            + normal + "</w:pPr></w:style></w:styles>";
        const QByteArray corpo = "<w:document " + w + "><w:body><w:p><w:pPr>" + primeiro
            + "</w:pPr><w:r><w:t>A</w:t></w:r></w:p>"
              "<w:p><w:pPr>"
            + segundo + "</w:pPr><w:r><w:t>B</w:t></w:r></w:p></w:body></w:document>";
        return pacote({{QStringLiteral("word/document.xml"), corpo}, {QStringLiteral("word/styles.xml"), estilos}});
    };
    const QByteArray nao = "<w:widowControl w:val=\"0\"/>", sim = "<w:widowControl/>";
    const struct {
        const char *nome;
        QByteArray arquivo;
        bool ehDocx;
        QString esperado;
    } casos[] = {
        {"rtf sem palavra", "{\\rtf1 \\pard A\\par\\pard B\\par}", false, "00"},
        {"rtf do documento", "{\\rtf1\\widowctrl \\pard A\\par\\pard B\\par}", false, "11"},
        {"rtf do parágrafo", "{\\rtf1 \\pard\\widctlpar A\\par\\pard B\\par}", false, "10"},
        {"rtf do documento, não no parágrafo", "{\\rtf1\\widowctrl \\pard\\nowidctlpar A\\par\\pard B\\par}", false, "01"},
        {"docx sem palavra", docx("", "", "", ""), true, "11"},
        {"docx desligado nos padrões", docx(nao, "", "", ""), true, "00"},
        {"docx ligado no parágrafo", docx(nao, "", sim, ""), true, "10"},
        {"docx desligado no estilo, ligado no parágrafo", docx("", "<w:widowControl w:val=\"false\"/>", "", sim), true, "01"},
        {"docx desligado no parágrafo", docx("", "", nao, ""), true, "01"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const DocumentoLido l = c.ehDocx ? lerDocx(c.arquivo) : lerRtf(c.arquivo);
        EXPECT_EQ(controles(*l.doc), c.esperado);
    }
}

// What the editor used is what it writes: each paragraph's control comes back from its RTF and
// its DOCX, and the DOCX says "off" for the paragraphs without it (a reader would take it on).
TEST(ViuvasEOrfas, EscritasComoOEditorAsUsou)
{
    DocumentoLido l = lerRtf("{\\rtf1 \\pard\\widctlpar A\\par\\pard B\\par\\pard\\widctlpar C\\par\\pard D}");
    ASSERT_EQ(controles(*l.doc), QStringLiteral("1010"));
    EXPECT_EQ(controles(*lerRtf(escreverRtf(l)).doc), QStringLiteral("1010"));
    const QByteArray docx = escreverDocx(l);
    EXPECT_EQ(controles(*lerDocx(docx).doc), QStringLiteral("1010"));
    EXPECT_TRUE(parteDoPacote(docx, QStringLiteral("word/styles.xml")).contains("<w:widowControl w:val=\"0\"/>"));
}

// LibreOffice's files of a three-page report whose pages end inside paragraphs and of a document
// of fifty, with widow and orphan control as LibreOffice writes it, and the same without it, as
// the editor's own reports are: the editor lays each out on as many pages as LibreOffice (four
// for the report, the signature on the fourth, and 51 with the control; three and 50 without),
// and LibreOffice lays the RTF and DOCX the editor saves of each out on the same pages, as the
// editor does when it opens them again.
TEST(ViuvasEOrfas, PaginasDoEditorSaoAsDoLibreOffice)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    // clang-format off
    const struct {
        const char *arquivo;
        bool controle;   // as the file has it, or taken off
        int paginas;
    } casos[] = {
        {"docx/laudo_com_viuva_libreoffice.docx", true, 4},  {"rtf/laudo_com_viuva_libreoffice.rtf", true, 4},
        {"docx/laudo_com_viuva_libreoffice.docx", false, 3}, {"rtf/laudo_com_viuva_libreoffice.rtf", false, 3},
        {"docx/documento_longo_libreoffice.docx", true, 51}, {"docx/documento_longo_libreoffice.docx", false, 50},
    };
    // clang-format on
    QTemporaryDir pasta;
    QList<std::pair<QString, QByteArray>> salvos;
    QMap<QString, int> esperadas;
    for (const auto &c : casos) {
        const QString nome = QString::fromLatin1(c.arquivo).section(u'/', 1).replace(u'.', u'_') + (c.controle ? "_com" : "_sem");
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(c.arquivo));
        DocumentoLido l = QByteArray(c.arquivo).endsWith(".docx") ? lerDocx(bytes) : lerRtf(bytes);
        for (QTextBlock b = l.doc->begin(); b.isValid() && !c.controle; b = b.next()) {
            QTextBlockFormat f = b.blockFormat();
            f.clearProperty(kViuvas);
            QTextCursor(b).setBlockFormat(f);
        }
        EXPECT_EQ(ImpressaoDePaginas::contarPaginas(l.doc.get(), l.pagina), c.paginas);
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf));
        const QList<QStringList> nossas = linhasDasPaginas(pdf);
        ASSERT_EQ(nossas.size(), c.paginas);
        if (nome.startsWith(QLatin1String("laudo"))) {
            EXPECT_TRUE(nossas.back().contains(QStringLiteral("CRM 12345")));
        }
        // Each saved file's own name before its extension: LibreOffice names each PDF so.
        for (const auto &[extensao, escrito] :
             {std::pair{QStringLiteral("_rtf.rtf"), escreverRtf(l)}, std::pair{QStringLiteral("_docx.docx"), escreverDocx(l)}}) {
            const DocumentoLido relido = extensao.endsWith(QLatin1String(".rtf")) ? lerRtf(escrito) : lerDocx(escrito);
            EXPECT_EQ(ImpressaoDePaginas::contarPaginas(relido.doc.get(), relido.pagina), c.paginas)
                << "o editor, de novo, com o seu " << extensao.toStdString();
            salvos.append({nome + extensao, escrito});
            esperadas.insert(nome + extensao, c.paginas);
        }
    }
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), salvos, QStringLiteral("pdf"), &mensagens);
    for (auto it = pdfs.cbegin(); it != pdfs.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString() + ' ' + mensagens.toStdString());
        const QList<QStringList> paginas = linhasDasPaginas(it.value());
        EXPECT_EQ(paginas.size(), esperadas.value(it.key()));
        if (it.key().startsWith(QLatin1String("laudo")) && !paginas.isEmpty()) {
            EXPECT_TRUE(paginas.back().contains(QStringLiteral("CRM 12345")));
        }
    }
}
