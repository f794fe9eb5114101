// Sections of another page than the document's (a landscape section of a portrait report): each
// keeps its paper, orientation and margins in the page model of its pages, on the page view's
// pages, in print and PDF, and in the RTF and DOCX the editor writes, as LibreOffice lays them
// out; a table wider than its page's text is fitted to it, and nothing printed runs off the paper.

#include "DocumentoLido.h"
#include "DocxReader.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include "PaginasDoDocumento.h"
#include "RtfReader.h"
#include "SecoesDoDocumento.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

constexpr int kMarca = QTextFormat::UserProperty + 500;

// The body as text: each paragraph's text ("-" for an empty one), a table as "T(cells)", a section
// with a page of its own in brackets.
QString descrever(const QTextFrame *quadro)
{
    QStringList partes;
    for (auto it = quadro->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *filho = it.currentFrame()) {
            if (const auto *t = qobject_cast<const QTextTable *>(filho)) {
                QStringList celulas;
                for (int i = 0; i < t->rows() * t->columns(); ++i) {
                    const QTextTableCell c = t->cellAt(i / t->columns(), i % t->columns());
                    celulas << QTextCursor(t->document()).document()->findBlock(c.firstPosition()).text();
                }
                partes << QStringLiteral("T(%1)").arg(celulas.join(u','));
            } else {
                partes << (SecoesDoDocumento::ehSecao(filho) ? u'[' + descrever(filho) + u']' : u'{' + descrever(filho) + u'}');
            }
        } else {
            partes << (it.currentBlock().text().isEmpty() ? QStringLiteral("-") : it.currentBlock().text());
        }
    }
    return partes.join(u' ');
}

// A body from a description: words are paragraphs (each marked with its text in its format),
// "T" a table of two cells "x" and "y".
void montar(QTextDocument *doc, const QStringList &itens)
{
    QTextCursor c(doc);
    bool primeiro = true;
    for (const QString &item : itens) {
        if (item == u"T") {
            QTextTable *t = c.insertTable(1, 2);
            t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
            t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("y"));
            c = t->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
            primeiro = true; // the paragraph after a table is there already
            continue;
        }
        QTextBlockFormat f;
        f.setProperty(kMarca, item);
        if (primeiro)
            c.setBlockFormat(f);
        else
            c.insertBlock(f);
        c.insertText(item);
        primeiro = false;
    }
}

ModeloDePagina paisagem()
{
    ModeloDePagina p;
    p.largura = 16838;
    p.altura = 11906;
    p.paisagem = true;
    p.margemEsquerda = p.margemDireita = 1134;
    return p;
}

} // namespace

// A page of another size, lying down too (Letter).
ModeloDePagina carta()
{
    ModeloDePagina p = paisagem();
    p.largura = 15840;
    p.altura = 12240;
    return p;
}

// A reader's sections, put in frames: those on another page than the document's, each from the
// thing after the section before it to its own last thing (sections in a row on one same page in
// one frame); no paragraph is added or lost, and each keeps its formats; the empty paragraphs the
// frames' marks leave before them take no page.
TEST(SecoesDePagina, SecoesDeOutraPaginaFicamEmQuadrosSemParagrafosAMaisNemAMenos)
{
    enum Pagina { Documento, Paisagem, Carta };
    // clang-format off
    const struct {
        const char *nome;
        QStringList itens;
        QList<std::pair<int, Pagina>> secoes;  // the index of each section's last thing, and its page
        QString esperado;
        int paginas;
    } casos[] = {
        {"no meio", {"A", "B", "C", "D"}, {{0, Documento}, {2, Paisagem}}, "A [B C] D", 3},
        {"no início", {"A", "B", "C"}, {{1, Paisagem}}, "- [A B] C", 2},
        {"duas seguidas", {"A", "B", "C", "D"}, {{0, Paisagem}, {1, Documento}, {2, Paisagem}}, "- [A] B [C] D", 4},
        {"duas de uma página", {"A", "B", "C"}, {{0, Paisagem}, {1, Paisagem}}, "- [A B] C", 2},
        {"duas de páginas diferentes", {"A", "B", "C"}, {{0, Paisagem}, {1, Carta}}, "- [A] - [B] C", 3},
        {"acaba numa tabela", {"A", "B", "T", "C"}, {{0, Documento}, {2, Paisagem}}, "A [B T(x,y) -] C", 3},
        {"começa numa tabela", {"A", "T", "C", "D"}, {{0, Documento}, {2, Paisagem}}, "A [- T(x,y) C] D", 3},
        {"na mesma página do documento", {"A", "B", "C"}, {{0, Documento}, {1, Documento}}, "A B C", 1},
    };
    // clang-format on
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTextDocument doc;
        montar(&doc, caso.itens);
        // The things of the body by index, where each section ends.
        QList<int> posicoes;
        for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
            posicoes << (it.currentFrame() ? it.currentFrame()->firstPosition() : it.currentBlock().position());
        QList<SecoesDoDocumento::SecaoLida> secoes;
        for (const auto &[ultimo, pagina] : caso.secoes)
            secoes.append({posicoes.at(ultimo), pagina == Paisagem ? paisagem() : pagina == Carta ? carta() : ModeloDePagina()});
        SecoesDoDocumento::colocar(&doc, secoes, ModeloDePagina());
        EXPECT_EQ(descrever(doc.rootFrame()), caso.esperado);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!b.blockFormat().hasProperty(kMarca) && b.text().isEmpty())
                continue;
            EXPECT_TRUE(b.text() == u"x" || b.text() == u"y" || b.blockFormat().stringProperty(kMarca) == b.text())
                << b.text().toStdString() << " com o formato de " << b.blockFormat().stringProperty(kMarca).toStdString();
        }
        for (const QTextFrame *s : SecoesDoDocumento::secoes(&doc)) {
            const ModeloDePagina pagina = SecoesDoDocumento::pagina(s);
            EXPECT_TRUE(SecoesDoDocumento::mesmaPagina(pagina, paisagem()) || SecoesDoDocumento::mesmaPagina(pagina, carta()));
            EXPECT_EQ(s->frameFormat().width().rawValue(), ModeloDePagina::twipsParaPixels(pagina.larguraUtil()));
        }
        // Each section's things on pages of their own, and no page for the frames' empty paragraphs.
        ModeloDePagina documento;
        documento.aplicarAoDocumento(&doc);
        EXPECT_EQ(PaginasDoDocumento(&doc, documento).total(), caso.paginas);
    }
}

namespace {

// The headings of the fixture's table that are one word each, the two right-hand ones last.
// clang-format off
const QStringList kColunas = {QStringLiteral("Estrutura"), QStringLiteral("Lado"),   QStringLiteral("Volume"),
                              QStringLiteral("Ecogenicidade"), QStringLiteral("Método"), QStringLiteral("Obs.")};
// clang-format on

// A PDF of the fixture, whoever made it: three pages, the second lying down and holding every
// column of the table, the others upright, and no word beyond its paper's edges.
void conferirPdf(const QString &pdf, const QString &quem)
{
    SCOPED_TRACE(quem.toStdString());
    const QList<PaginaDoPdf> paginas = paginasComPalavras(pdf);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_LT(paginas[0].tamanho.width(), paginas[0].tamanho.height());
    EXPECT_GT(paginas[1].tamanho.width(), paginas[1].tamanho.height());
    EXPECT_LT(paginas[2].tamanho.width(), paginas[2].tamanho.height());
    for (const QString &coluna : kColunas)
        EXPECT_TRUE(paginas[1].tem(coluna)) << coluna.toStdString();
    for (qsizetype i = 0; i < paginas.size(); ++i)
        for (const auto &[palavra, caixa] : paginas[i].palavras)
            EXPECT_TRUE(QRectF(QPointF(0, 0), paginas[i].tamanho).contains(caixa)) << palavra.toStdString() << " fora do papel da página " << i + 1;
}

} // namespace

// LibreOffice's RTF and DOCX of a report whose middle section lies down for a table of eight
// columns, 25 cm wide: the editor gives that section's page its paper, and its PDF, and
// LibreOffice's PDFs of the RTF and DOCX it writes, have every column on the landscape page
// and nothing off the paper; LibreOffice's own PDF of the fixtures says the same.
TEST(SecoesDePagina, SecaoDeitadaImprimeTodasAsColunasDaTabela)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    QList<std::pair<QString, QByteArray>> arquivos;
    QList<std::pair<QString, QString>> doEditor; // the editor's PDF of each original
    for (const char *nome : {"rtf/secao_em_paisagem_libreoffice.rtf", "docx/secao_em_paisagem_libreoffice.docx"}) {
        SCOPED_TRACE(nome);
        const QByteArray bytes = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome));
        const QString arquivo = QString::fromLatin1(nome).section(u'/', 1);
        DocumentoLido l = arquivo.endsWith(QLatin1String(".docx")) ? lerDocx(bytes) : lerRtf(bytes);
        // The editor's pages: the second lies down, and the table fits its text.
        l.pagina.aplicarAoDocumento(l.doc.get());
        const PaginasDoDocumento paginas(l.doc.get(), l.pagina);
        ASSERT_EQ(paginas.total(), 3);
        EXPECT_GT(paginas.modelo(1).tamanhoEmPixels().width(), paginas.modelo(1).tamanhoEmPixels().height());
        EXPECT_FALSE(l.pagina.paisagem);
        const QString pdf = pasta.filePath(arquivo + QStringLiteral(".editor.pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
        conferirPdf(pdf, QStringLiteral("PDF do editor de ") + arquivo);
        // Each file's own name before its extension: LibreOffice names each PDF so.
        const QString tronco = QString(arquivo).replace(u'.', u'_');
        arquivos.append({tronco + u'.' + arquivo.section(u'.', -1), bytes});
        doEditor.append({pdf, arquivos.back().first});
        arquivos.append({tronco + QStringLiteral("_salvo_rtf.rtf"), escreverRtf(l)});
        arquivos.append({tronco + QStringLiteral("_salvo_docx.docx"), escreverDocx(l)});
    }
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"), &mensagens);
    for (const auto &[nome, bytes] : arquivos)
        conferirPdf(pdfs.value(nome), QStringLiteral("LibreOffice de ") + nome + u' ' + mensagens);
    // The editor's PDF has every word of LibreOffice's, each once: no line of one page shows on
    // another.
    const auto palavras = [](const QString &pdf) {
        QStringList r;
        for (const PaginaDoPdf &p : paginasComPalavras(pdf))
            for (const auto &[palavra, caixa] : p.palavras)
                r << palavra;
        r.sort();
        return r;
    };
    for (const auto &[nosso, original] : std::as_const(doEditor))
        EXPECT_EQ(palavras(nosso), palavras(pdfs.value(original))) << original.toStdString();
}

// A section's margins are its own: the text of a landscape section with a wider left margin
// begins there on its paper, in the editor's PDF and in LibreOffice's PDFs of the file, of the
// RTF and of the DOCX the editor writes; the sections around it keep the document's.
TEST(SecoesDePagina, SecaoComMargensPropriasNoSeuPapel)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                           "\\margt1134\\margb1134\\sectd\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134\\margtsxn1134"
                           "\\margbsxn1134\\pard\\f0\\fs24 Primeira\\par\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906"
                           "\\marglsxn2835\\margrsxn1134\\margtsxn1134\\margbsxn1134\\pard\\f0\\fs24 Deitada\\par\\sect\\sectd"
                           "\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134\\margtsxn1134\\margbsxn1134\\pard\\f0\\fs24 "
                           "\\'daltima\\par}";
    QTemporaryDir pasta;
    DocumentoLido l = lerRtf(rtf);
    const QString nosso = pasta.filePath(QStringLiteral("editor.pdf"));
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, nosso));
    // clang-format off
    const QList<std::pair<QString, QByteArray>> arquivos = {
        {QStringLiteral("original.rtf"), rtf}, {QStringLiteral("salvo_rtf.rtf"), escreverRtf(l)},
        {QStringLiteral("salvo_docx.docx"), escreverDocx(l)}};
    // clang-format on
    QString mensagens;
    QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"), &mensagens);
    pdfs.insert(QStringLiteral("editor"), nosso);
    for (auto it = pdfs.cbegin(); it != pdfs.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString() + ' ' + mensagens.toStdString());
        const QList<PaginaDoPdf> paginas = paginasComPalavras(it.value());
        ASSERT_EQ(paginas.size(), 3);
        // clang-format off
        const struct {
            QString palavra;
            double esquerda;   // in points
            bool deitada;
        } esperadas[] = {{QStringLiteral("Primeira"), 1134 / 20.0, false},
                         {QStringLiteral("Deitada"), 2835 / 20.0, true},
                         {QStringLiteral("Última"), 1134 / 20.0, false}};
        // clang-format on
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(paginas[i].palavras.size(), 1) << i;
            EXPECT_EQ(paginas[i].palavras[0].first, esperadas[i].palavra);
            EXPECT_NEAR(paginas[i].palavras[0].second.left(), esperadas[i].esquerda, 1.5);
            EXPECT_EQ(paginas[i].tamanho.width() > paginas[i].tamanho.height(), esperadas[i].deitada);
        }
    }
}

// A table wider than its page's text (eight columns of 3.1 cm on an upright A4 page, in RTF and in
// DOCX) is fitted to that text: every column within the text's right edge in the editor's PDF
// and in LibreOffice's PDFs of the RTF and DOCX the editor writes.
TEST(SecoesDePagina, TabelaMaisLargaQueOTextoCabeNele)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                     "\\margt1134\\margb1134\\pard\\f0\\fs20 Medidas\\par\\trowd\\trgaph60";
    QByteArray celulas;
    for (int i = 1; i <= 8; ++i) {
        rtf += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\cellx" + QByteArray::number(i * 1771);
        celulas += "\\pard\\intbl\\f0\\fs20 coluna" + QByteArray::number(i) + "\\cell";
    }
    rtf += celulas + "\\row\\pard\\f0\\fs20 Fim\\par}";
    QByteArray grade, colunas;
    for (int i = 1; i <= 8; ++i) {
        grade += "<w:gridCol w:w=\"1771\"/>";
        colunas +=
            "<w:tc><w:tcPr><w:tcW w:w=\"1771\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>coluna" + QByteArray::number(i) + "</w:t></w:r></w:p></w:tc>";
    }
    const QByteArray docx =
        pacote({{QStringLiteral("word/document.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                 "wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>Medidas</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblW w:w=\"14168\" "
                 "w:type=\"dxa\"/></w:tblPr><w:tblGrid>"
                     + grade + "</w:tblGrid><w:tr>" + colunas
                     + "</w:tr></w:tbl><w:p><w:r><w:t>Fim"
                       "</w:t></w:r></w:p><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
                       "w:bottom=\"1134\" w:left=\"1134\" w:header=\"720\" w:footer=\"720\"/></w:sectPr></w:body></w:document>"}});
    const double direita = (11906 - 1134) / 20.0;
    QTemporaryDir pasta;
    QList<std::pair<QString, QByteArray>> salvos;
    QMap<QString, QString> pdfs;
    for (const auto &[nome, l] : {std::pair{QStringLiteral("rtf"), lerRtf(rtf)}, std::pair{QStringLiteral("docx"), lerDocx(docx)}}) {
        const QString pdf = pasta.filePath(nome + QStringLiteral(".editor.pdf"));
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf));
        pdfs.insert(QStringLiteral("editor de ") + nome, pdf);
        salvos.append({QStringLiteral("de_%1_rtf.rtf").arg(nome), escreverRtf(l)});
        salvos.append({QStringLiteral("de_%1_docx.docx").arg(nome), escreverDocx(l)});
    }
    QString mensagens;
    const QMap<QString, QString> doLibreOffice = convertidosPeloLibreOffice(pasta.path(), salvos, QStringLiteral("pdf"), &mensagens);
    for (auto it = doLibreOffice.cbegin(); it != doLibreOffice.cend(); ++it)
        pdfs.insert(QStringLiteral("LibreOffice de ") + it.key(), it.value());
    for (auto it = pdfs.cbegin(); it != pdfs.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString() + ' ' + mensagens.toStdString());
        const QList<PaginaDoPdf> paginas = paginasComPalavras(it.value());
        ASSERT_EQ(paginas.size(), 1);
        EXPECT_TRUE(paginas[0].tem(QStringLiteral("coluna8")));
        for (const auto &[palavra, caixa] : paginas[0].palavras)
            EXPECT_LE(caixa.right(), direita + 2) << palavra.toStdString();
    }
}

// A table of the whole text's width in a section of another page takes that page's text, in the
// RTF and the DOCX the editor writes (its last cell ends, and its grid adds up, there).
TEST(SecoesDePagina, TabelaDeLarguraInteiraTomaOTextoDaSuaSecao)
{
    DocumentoLido l;
    montar(l.doc.get(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("C")});
    QTextTable *tabela = qobject_cast<QTextTable *>(l.doc->rootFrame()->childFrames().front());
    QTextTableFormat f = tabela->format();
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 50), QTextLength(QTextLength::PercentageLength, 50)});
    f.setCellSpacing(0);
    tabela->setFormat(f);
    SecoesDoDocumento::colocar(l.doc.get(), {{tabela->firstPosition(), paisagem()}}, l.pagina);
    ASSERT_EQ(SecoesDoDocumento::secoes(l.doc.get()).size(), 1);
    const QString rtf = QString::fromLatin1(escreverRtf(l));
    const int largura = paisagem().larguraUtil();
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cellx%1").arg(largura))) << rtf.toStdString();
    const QString documento = QString::fromUtf8(parteDoPacote(escreverDocx(l), QStringLiteral("word/document.xml")));
    int grade = 0;
    static const QRegularExpression coluna(QStringLiteral("<w:gridCol w:w=\"(\\d+)\""));
    for (auto it = coluna.globalMatch(documento); it.hasNext();)
        grade += it.next().captured(1).toInt();
    EXPECT_NEAR(grade, largura, 2);
}

// A table fitted to its page's text with a table inside a cell wider than that cell: the inner
// table is fitted to its cell, so neither pushes the other past the text (an inner table of fixed
// widths widens its column, and the outer table ran off the paper). Every word within the text's
// right edge in the editor's PDF and in LibreOffice's PDFs of the RTF and DOCX the editor writes.
TEST(SecoesDePagina, TabelaNumaCelulaDeTabelaAjustadaCabeNaCelula)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                           "\\margt1134\\margb1134\\pard\\f0\\fs20 Medidas\\par"
                           "\\trowd\\trgaph60\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\cellx16000\\pard\\intbl\\f0\\fs20 Rins\\cell"
                           "\\pard\\intbl\\itap2\\f0\\fs20 interna1\\nestcell\\pard\\intbl\\itap2\\f0\\fs20 interna2\\nestcell"
                           "\\pard\\intbl\\itap2\\f0\\fs20 interna3\\nestcell"
                           "{\\*\\nesttableprops\\trowd\\trgaph60\\clbrdrr\\brdrs\\brdrw10\\cellx4500\\clbrdrr\\brdrs\\brdrw10\\cellx9000"
                           "\\clbrdrr\\brdrs\\brdrw10\\cellx13500\\nestrow}{\\nonesttables\\par}"
                           "\\pard\\intbl\\f0\\fs20 fim da c\\'e9lula\\cell\\row\\pard\\f0\\fs20 Fim\\par}";
    const double direita = (11906 - 1134) / 20.0;
    const DocumentoLido l = lerRtf(rtf);
    QTemporaryDir pasta;
    QMap<QString, QString> pdfs;
    const QString pdf = pasta.filePath(QStringLiteral("editor.pdf"));
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf));
    pdfs.insert(QStringLiteral("editor"), pdf);
    QString mensagens;
    const QMap<QString, QString> doLibreOffice = convertidosPeloLibreOffice(
        pasta.path(), {{QStringLiteral("interna_rtf.rtf"), escreverRtf(l)}, {QStringLiteral("interna_docx.docx"), escreverDocx(l)}},
        QStringLiteral("pdf"), &mensagens);
    for (auto it = doLibreOffice.cbegin(); it != doLibreOffice.cend(); ++it)
        pdfs.insert(QStringLiteral("LibreOffice de ") + it.key(), it.value());
    ASSERT_EQ(pdfs.size(), 3) << mensagens.toStdString();
    for (auto it = pdfs.cbegin(); it != pdfs.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QList<PaginaDoPdf> paginas = paginasComPalavras(it.value());
        ASSERT_EQ(paginas.size(), 1);
        EXPECT_TRUE(paginas[0].tem(QStringLiteral("interna3")));
        for (const auto &[palavra, caixa] : paginas[0].palavras)
            EXPECT_LE(caixa.right(), direita + 2) << palavra.toStdString();
    }
}

namespace {

// A DOCX of two paragraphs, each ending a section on the same page: the first's section starts
// as `primeira` says (w:type, none when empty) and the second's, the body's last, as `segunda`.
QByteArray duasSecoes(const char *primeira, const char *segunda)
{
    const auto secao = [](const char *tipo) {
        const QByteArray t = *tipo ? QByteArray("<w:type w:val=\"") + tipo + "\"/>" : QByteArray();
        return "<w:sectPr>" + t
            + "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
              "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\"/></w:sectPr>";
    };
    const QByteArray documento = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
                                 "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                                 "<w:p><w:pPr>"
        + secao(primeira)
        + "</w:pPr><w:r><w:t>Achados da primeira seção.</w:t></w:r></w:p>"
          "<w:p><w:r><w:t>Conclusão na segunda seção.</w:t></w:r></w:p>"
        + secao(segunda) + "</w:body></w:document>";
    return pacote({{QStringLiteral("[Content_Types].xml"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/word/document.xml\" "
                    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
                   {QStringLiteral("_rels/.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                    "Target=\"word/document.xml\"/></Relationships>"},
                   {QStringLiteral("word/document.xml"), documento}});
}

} // namespace

// A section's w:type says how that section itself starts: the break between two sections is the
// second's. A continuous second section follows on the first's page, a next-page one (or one that
// says nothing) starts a page, whatever the first says of its own start; as LibreOffice lays them
// out, in the editor and in LibreOffice's reading of the RTF and DOCX the editor writes.
TEST(SecoesDePagina, QuebraEntreSecoesDitaPelaSecaoQueComeca)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    // clang-format off
    const struct {
        const char *primeira, *segunda;
        int paginas;
    } casos[] = {
        {"nextPage", "continuous", 1},
        {"continuous", "nextPage", 2},
        {"continuous", "", 2},
        {"", "continuous", 1},
        {"continuous", "continuous", 1},
        {"nextPage", "nextPage", 2},
    };
    // clang-format on
    QList<std::pair<QString, QByteArray>> arquivos;
    QList<int> contados;
    for (const auto &c : casos) {
        const QString nome =
            QStringLiteral("%1_%2").arg(QLatin1String(*c.primeira ? c.primeira : "nada"), QLatin1String(*c.segunda ? c.segunda : "nada"));
        const QByteArray original = duasSecoes(c.primeira, c.segunda);
        const DocumentoLido l = lerDocx(original);
        contados << ImpressaoDePaginas::contarPaginas(l.doc.get(), l.pagina);
        arquivos.append({nome + QStringLiteral(".docx"), original});
        arquivos.append({nome + QStringLiteral("_nosso.rtf"), escreverRtf(l)});
        arquivos.append({nome + QStringLiteral("_nosso.docx"), escreverDocx(l)});
    }
    QTemporaryDir pasta;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"));
    for (qsizetype i = 0; i < std::ssize(casos); ++i) {
        const auto &c = casos[i];
        SCOPED_TRACE(arquivos[3 * i].first.toStdString());
        EXPECT_EQ(paginasComPalavras(pdfs.value(arquivos[3 * i].first)).size(), c.paginas) << "LibreOffice";
        EXPECT_EQ(contados[i], c.paginas) << "editor";
        EXPECT_EQ(paginasComPalavras(pdfs.value(arquivos[3 * i + 1].first)).size(), c.paginas) << "LibreOffice do RTF gravado";
        EXPECT_EQ(paginasComPalavras(pdfs.value(arquivos[3 * i + 2].first)).size(), c.paginas) << "LibreOffice do DOCX gravado";
    }
}

// A section of several columns is laid out in one column: the message on opening says so (from
// LibreOffice's RTF, "\cols2", and DOCX, w:cols w:num="2"), and every paragraph is there; a
// document of one column says nothing of columns.
TEST(SecoesDePagina, SecaoEmColunasDitaNaMensagem)
{
    const QString colunas = QStringLiteral("colunas de seções");
    for (const char *nome : {"docx/secao_em_colunas_libreoffice.docx", "rtf/secao_em_colunas_libreoffice.rtf",
                             "docx/secao_em_paisagem_libreoffice.docx", "rtf/secao_em_paisagem_libreoffice.rtf"}) {
        SCOPED_TRACE(nome);
        const QByteArray bytes = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome));
        QTextDocument doc;
        OmissoesDaLeitura omissoes;
        if (QByteArray(nome).endsWith(".docx")) {
            DocxReader leitor;
            ASSERT_TRUE(leitor.ler(bytes, &doc));
            omissoes = leitor.omissoes();
        } else {
            RtfReader leitor;
            ASSERT_TRUE(leitor.ler(bytes, &doc));
            omissoes = leitor.omissoes();
        }
        const bool emColunas = QByteArray(nome).contains("colunas");
        EXPECT_EQ(omissoes.mensagem().contains(colunas), emColunas) << omissoes.mensagem().toStdString();
        if (emColunas) {
            EXPECT_TRUE(omissoes.mensagem().contains(QStringLiteral("(o texto delas fica numa coluna só)")));
            for (const char *texto : {"Laudo com achados em duas colunas.", "Rins: tópicos, dimensões normais, sem dilatação.",
                                      "Conclusão: exame dentro da normalidade."})
                EXPECT_TRUE(doc.toPlainText().contains(QString::fromUtf8(texto))) << texto;
        }
    }
}

// A table narrowed to the room it has (an inner table to its cell, here) narrows its columns by
// what their text needs: no column is made narrower than its longest word while another has room
// to give, so no word is broken in the middle ("Longitud/inal"); in the editor's PDF and in
// LibreOffice's reading of the files it writes.
TEST(SecoesDePagina, TabelaEstreitadaSemPartirPalavras)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    // The inner table's four columns of 6 cm in the outer table's second cell of some 8 cm: as
    // much each, they would be narrower than "Longitudinal" and "Transversal".
    QByteArray interna;
    for (const char *palavra : {"Lado", "Direito", "Longitudinal", "Transversal"})
        interna += "\\pard\\intbl\\itap2\\f0\\fs24 " + QByteArray(palavra) + "\\nestcell";
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                           "\\margt1134\\margb1134\\pard\\f0\\fs24 Medidas\\par"
                           "\\trowd\\trgaph60\\clbrdrr\\brdrs\\brdrw10\\cellx5000\\cellx9638\\pard\\intbl\\f0\\fs24 Rins\\cell"
        + interna
        + "{\\*\\nesttableprops\\trowd\\trgaph60\\clbrdrr\\brdrs\\brdrw10\\cellx3400\\clbrdrr\\brdrs\\brdrw10\\cellx6800"
          "\\clbrdrr\\brdrs\\brdrw10\\cellx10200\\clbrdrr\\brdrs\\brdrw10\\cellx13600\\nestrow}{\\nonesttables\\par}"
          "\\pard\\intbl\\f0\\fs24 fim\\cell\\row\\pard\\f0\\fs24 Fim\\par}";
    const DocumentoLido l = lerRtf(rtf);
    QTemporaryDir pasta;
    QMap<QString, QString> pdfs;
    const QString pdf = pasta.filePath(QStringLiteral("editor.pdf"));
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf));
    pdfs.insert(QStringLiteral("editor"), pdf);
    const QMap<QString, QString> doLibreOffice = convertidosPeloLibreOffice(
        pasta.path(), {{QStringLiteral("interna_rtf.rtf"), escreverRtf(l)}, {QStringLiteral("interna_docx.docx"), escreverDocx(l)}},
        QStringLiteral("pdf"));
    for (auto it = doLibreOffice.cbegin(); it != doLibreOffice.cend(); ++it)
        pdfs.insert(QStringLiteral("LibreOffice de ") + it.key(), it.value());
    for (auto it = pdfs.cbegin(); it != pdfs.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QList<PaginaDoPdf> paginas = paginasComPalavras(it.value());
        ASSERT_EQ(paginas.size(), 1);
        QStringList palavras;
        for (const auto &[palavra, caixa] : paginas[0].palavras)
            palavras << palavra;
        for (const char *palavra : {"Lado", "Direito", "Longitudinal", "Transversal"})
            EXPECT_TRUE(palavras.contains(QLatin1String(palavra))) << palavra << ": " << palavras.join(u' ').toStdString();
    }
}

// Header and footer distances are a section's own ("\headery" and "\footery" among its words):
// an RTF of two sections, each with its own distances, keeps each section's through every save,
// and saving what was read gives the same file again, save after save.
TEST(SecoesDePagina, DistanciasDoCabecalhoERodapeDeCadaSecaoMantidasACadaGravacao)
{
    const std::pair<int, int> casos[][2] = {
        {{720, 1134}, {1134, 720}},
        {{1134, 720}, {720, 1134}},
        {{567, 567}, {1134, 1134}},
        {{400, 900}, {567, 567}},
    };
    for (const auto &caso : casos) {
        const auto &[primeira, segunda] = caso;
        SCOPED_TRACE(QStringLiteral("%1/%2 %3/%4").arg(primeira.first).arg(primeira.second).arg(segunda.first).arg(segunda.second).toStdString());
        const QByteArray original =
            QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Carlito;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                           "\\margt1134\\margb1134\\headery%1\\footery%2\r\n"
                           "\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906\\marglsxn1134\\margrsxn1134\\margtsxn1134\\margbsxn1134"
                           "\\headery%1\\footery%2{\\header\\pard Cabecalho\\par}"
                           "\\pard Primeira secao deitada.\\par\\sect"
                           "\\sectd\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134\\margtsxn1134\\margbsxn1134"
                           "\\headery%3\\footery%4\\pard Segunda secao.\\par}")
                .arg(primeira.first)
                .arg(primeira.second)
                .arg(segunda.first)
                .arg(segunda.second)
                .toLatin1();
        DocumentoLido l = lerRtf(original);
        const auto distancias = [](const DocumentoLido &d) {
            QList<std::pair<int, int>> r;
            for (const QTextFrame *s : SecoesDoDocumento::secoes(d.doc.get()))
                r << std::pair{SecoesDoDocumento::pagina(s).distanciaCabecalho, SecoesDoDocumento::pagina(s).distanciaRodape};
            r << std::pair{d.pagina.distanciaCabecalho, d.pagina.distanciaRodape};
            return r;
        };
        const QList<std::pair<int, int>> esperadas = {primeira, segunda};
        EXPECT_EQ(distancias(l), esperadas);
        QByteArray anterior = escreverRtf(l);
        for (int vez = 2; vez <= 4; ++vez) {
            SCOPED_TRACE(vez);
            l = lerRtf(anterior);
            EXPECT_EQ(distancias(l), esperadas);
            const QByteArray gravado = escreverRtf(l);
            EXPECT_EQ(gravado, anterior);
            anterior = gravado;
        }
    }
}

// Sections that all go on where the one before ends (LibreOffice's RTF says "\sbknone" for each,
// its DOCX w:type "continuous"), some of them in columns: none becomes a section with a page of its
// own, no page breaks between them, and the first page holds what it holds in LibreOffice's reading
// of the file, in the editor and in LibreOffice's reading of the files the editor saves.
TEST(SecoesDePagina, SecoesContinuasSemPaginaPropriaNemQuebra)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QList<std::pair<QString, QByteArray>> arquivos;
    QList<std::pair<QString, QString>> doEditor;
    for (const char *nome : {"rtf/secoes_continuas_libreoffice.rtf", "docx/secoes_continuas_libreoffice.docx"}) {
        SCOPED_TRACE(nome);
        const QByteArray bytes = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome));
        const DocumentoLido l = QByteArray(nome).startsWith("docx") ? lerDocx(bytes) : lerRtf(bytes);
        EXPECT_EQ(SecoesDoDocumento::secoes(l.doc.get()).size(), 0);
        for (QTextBlock b = l.doc->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto) << b.text().left(40).toStdString();
        const QString formato = QString::fromLatin1(nome).section(u'/', 0, 0);
        const QString pdf = pasta.filePath(QStringLiteral("editor_%1.pdf").arg(formato));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
        doEditor.append({QStringLiteral("editor de ") + formato, pdf});
        arquivos.append({QStringLiteral("original_%1.%1").arg(formato), bytes});
        arquivos.append({QStringLiteral("salvo_de_%1.rtf").arg(formato), escreverRtf(l)});
        arquivos.append({QStringLiteral("salvo_de_%1.docx").arg(formato), escreverDocx(l)});
    }
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"));
    const auto palavrasDaPrimeira = [](const QString &pdf) {
        const QList<PaginaDoPdf> p = paginasComPalavras(pdf);
        return p.isEmpty() ? 0 : int(p.front().palavras.size());
    };
    const int lo = palavrasDaPrimeira(pdfs.value(QStringLiteral("original_rtf.rtf")));
    ASSERT_GT(lo, 300);
    EXPECT_NEAR(palavrasDaPrimeira(pdfs.value(QStringLiteral("original_docx.docx"))), lo, 40);
    for (const auto &[quem, pdf] : std::as_const(doEditor))
        EXPECT_NEAR(palavrasDaPrimeira(pdf), lo, 80) << quem.toStdString();
    for (const auto &[nome, bytes] : std::as_const(arquivos)) {
        if (nome.startsWith(u"salvo")) {
            EXPECT_NEAR(palavrasDaPrimeira(pdfs.value(nome)), lo, 80) << nome.toStdString();
        }
    }
}
