// A letterhead in a table on a first page that is a section of its own (LibreOffice's DOCX of a
// document whose first page has its own page style): the section's end starts the next page, a
// section that ends where its page ends gives no empty page, the page count the pages say in their
// footers is the PDF's, and the RTF and DOCX the editor writes of it give LibreOffice as many pages.

#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCabecalho = QStringLiteral("Clínica Exemplo de Ultrassonografia");
const QString kSegundaSecao = QStringLiteral("Segunda seção: início da página dois.");

QByteArray fixture()
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/timbre_na_primeira_secao_libreoffice.docx"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The fixture with `linhas` paragraphs in its first section (45 fill LibreOffice's first page): the
// paragraphs "Linha N" repeated or left out, the last of them still ending the section.
QByteArray comLinhasNaPrimeiraSecao(const QByteArray &docx, int linhas)
{
    const QString xml = QString::fromUtf8(parteDoPacote(docx, QStringLiteral("word/document.xml")));
    static const QRegularExpression paragrafo(QStringLiteral("<w:p>.*?</w:p>"), QRegularExpression::DotMatchesEverythingOption);
    qsizetype inicio = -1, fim = -1;
    QString modelo, ultimo;
    for (auto it = paragrafo.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured().contains(QLatin1String("Linha ")))
            continue;
        if (inicio < 0)
            inicio = m.capturedStart();
        fim = m.capturedEnd();
        (m.captured().contains(QLatin1String("<w:sectPr")) ? ultimo : modelo) = m.captured();
    }
    EXPECT_FALSE(modelo.isEmpty() || ultimo.isEmpty());
    static const QRegularExpression numero(QStringLiteral("Linha \\d+"));
    QString secao;
    for (int i = 2; i < linhas; ++i)
        secao += QString(modelo).replace(numero, QStringLiteral("Linha %1").arg(i));
    secao += QString(ultimo).replace(numero, QStringLiteral("Linha %1").arg(linhas));
    return comParteTrocada(docx, QStringLiteral("word/document.xml"), (xml.left(inicio) + secao + xml.mid(fim)).toUtf8());
}

// The pages of a PDF of the fixture: `total` of them, each with its footer "Página N de total" and
// text of its own, the second section on a page after the first (with `naPropriaPagina`, heading
// it, below the header of the pages after the first) and nowhere else, and the first section's
// `linhas` lines, each once, before it.
void conferirPaginas(const QList<QStringList> &paginas, int total, int linhas, bool naPropriaPagina = true)
{
    ASSERT_EQ(paginas.size(), total);
    int paginaDaSegunda = -1;
    for (int p = 0; p < total; ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList &l = paginas[p];
        const QString rodape = QStringLiteral("Página %1 de %2").arg(p + 1).arg(total);
        EXPECT_EQ(l.count(rodape), 1);
        ASSERT_GE(l.size(), 3) << "uma página sem texto";
        if (l.contains(kSegundaSecao)) {
            EXPECT_EQ(paginaDaSegunda, -1);
            paginaDaSegunda = p;
            EXPECT_GT(p, 0);
            if (naPropriaPagina) {
                EXPECT_EQ(l.indexOf(kSegundaSecao), 1) << l.join(u'|').toStdString();
            }
            EXPECT_EQ(l.front(), kCabecalho);
        }
    }
    ASSERT_GT(paginaDaSegunda, 0);
    for (int i = 2; i <= linhas; ++i) {
        const QString linha = QStringLiteral("Linha %1 da primeira página do laudo, achados descritos em detalhe.").arg(i);
        int vezes = 0;
        for (int p = 0; p < total; ++p) {
            vezes += int(paginas[p].count(linha));
            if (paginas[p].contains(linha)) {
                EXPECT_LE(p, paginaDaSegunda) << linha.toStdString();
                if (p == paginaDaSegunda) {
                    EXPECT_LT(paginas[p].indexOf(linha), paginas[p].indexOf(kSegundaSecao)) << linha.toStdString();
                }
            }
        }
        EXPECT_EQ(vezes, 1) << linha.toStdString();
    }
}

} // namespace

// From a first section that ends well above its page's foot to one that runs onto the next page:
// the PDF has the pages the page model counts, the second section follows on a later page, no page
// is empty, and nothing of the first section is lost between two pages. The file tells LibreOffice's
// page 1 of its own style from a longer section with a header of its own by no more than its
// length: a section that ends on page 1 or a few lines past it (the editor's page holds a line or
// so less than LibreOffice's) is page 1, with its letterhead, and the second section goes on after
// it; a longer one keeps its pages, and the second section heads a page of its own. The fixture
// itself, whose first section fills LibreOffice's first page, has LibreOffice's pages.
TEST(TimbreNaPrimeiraSecao, FimDaSecaoComecaAPaginaSeguinteSemPaginaVazia)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    const QByteArray original = fixture();
    QTemporaryDir pasta;
    const QString doLibreOffice = convertidosPeloLibreOffice(pasta.path(), {{QStringLiteral("timbre.docx"), original}}, QStringLiteral("pdf"))
                                      .value(QStringLiteral("timbre.docx"));
    const QList<QStringList> lo = linhasDasPaginas(doLibreOffice);
    {
        SCOPED_TRACE("LibreOffice");
        conferirPaginas(lo, 4, 45);
    }
    for (const int linhas : {40, 41, 42, 43, 44, 45, 46, 47, 48, 56, 64}) {
        SCOPED_TRACE(linhas);
        const DocumentoLido l = lerDocx(linhas == 45 ? original : comLinhasNaPrimeiraSecao(original, linhas));
        const QString pdf = pasta.filePath(QStringLiteral("nosso%1.pdf").arg(linhas));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
        const int total = ImpressaoDePaginas::contarPaginas(l.doc.get(), l.pagina);
        const bool primeiraPagina = linhas <= 48;
        conferirPaginas(linhasDasPaginas(pdf), total, linhas, linhas <= 45 || !primeiraPagina);
        EXPECT_EQ(!l.pagina.cabecalhoDaPrimeira.isEmpty(), primeiraPagina);
        if (linhas == 45) {
            // The pages are LibreOffice's.
            EXPECT_EQ(total, int(lo.size()));
        }
    }
}

// The RTF and the DOCX the editor writes of the fixture: LibreOffice lays them out on its four pages
// too, the second section heading the second page below the letterhead's first (no page that
// holds only the first section's last line), and the editor reads them back so.
TEST(TimbreNaPrimeiraSecao, GravadoEmRtfEDocxSemPaginaAMais)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    const DocumentoLido l = lerDocx(fixture());
    const QByteArray rtf = escreverRtf(l);
    const QByteArray docx = escreverDocx(l);
    // The letterhead begins with its table, as LibreOffice wrote it: no empty line above it.
    const qsizetype primeira = rtf.indexOf("{\\headerf");
    ASSERT_GE(primeira, 0);
    EXPECT_TRUE(rtf.mid(primeira, 40).simplified().startsWith("{\\headerf \\trowd")) << rtf.mid(primeira, 40).toStdString();
    // The empty paragraph after its table, which the editor's layout gives no height, is written
    // with none (an exact line of a point), in both files; the room below the letterhead is page
    // 1's own top margin (2268 twips, the other pages' 1143), which both files give page 1.
    qsizetype fimDoGrupo = primeira;
    for (int nivel = 0; fimDoGrupo < rtf.size(); ++fimDoGrupo) {
        if (rtf[fimDoGrupo] == '\\')
            ++fimDoGrupo;
        else if (rtf[fimDoGrupo] == '{')
            ++nivel;
        else if (rtf[fimDoGrupo] == '}' && --nivel == 0)
            break;
    }
    const QByteArray ultimoDoTimbre = rtf.mid(primeira, fimDoGrupo - primeira).trimmed().split('\n').last();
    EXPECT_TRUE(ultimoDoTimbre.contains("\\sl-20\\slmult0")) << ultimoDoTimbre.toStdString();
    EXPECT_TRUE(rtf.left(rtf.indexOf("\\sect\\sectd")).contains("\\margtsxn2268\\"));
    const QString corpo = QString::fromUtf8(parteDoPacote(docx, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(corpo.left(corpo.indexOf(QLatin1String("</w:sectPr>"))).contains(QLatin1String("w:top=\"2268\""))) << corpo.toStdString();
    bool vistoNoDocx = false;
    for (int parte = 1; parte <= 8; ++parte) {
        const QString xml = QString::fromUtf8(parteDoPacote(docx, QStringLiteral("word/header%1.xml").arg(parte)));
        if (!xml.contains(QLatin1String("<w:tbl>")) || !xml.contains(QStringLiteral("Rua das Flores")))
            continue;
        vistoNoDocx = true;
        const QString depois = xml.mid(xml.lastIndexOf(QLatin1String("</w:tbl>")));
        EXPECT_TRUE(depois.contains(QLatin1String("w:line=\"20\" w:lineRule=\"exact\""))) << depois.toStdString();
    }
    EXPECT_TRUE(vistoNoDocx);

    QTemporaryDir pasta;
    const QMap<QString, QString> pdfs =
        convertidosPeloLibreOffice(pasta.path(), {{QStringLiteral("nosso.rtf"), rtf}, {QStringLiteral("nosso.docx"), docx}}, QStringLiteral("pdf"));
    for (const auto &[arquivo, bytes] : {std::pair{QStringLiteral("nosso.rtf"), rtf}, std::pair{QStringLiteral("nosso.docx"), docx}}) {
        SCOPED_TRACE(arquivo.toStdString());
        const QList<QStringList> lo = linhasDasPaginas(pdfs.value(arquivo));
        conferirPaginas(lo, 4, 45);
        ASSERT_FALSE(lo.isEmpty());
        EXPECT_TRUE(lo.front().mid(0, 3).contains(QStringLiteral("Rua das Flores, 100 - Centro")));

        const DocumentoLido relido = arquivo.endsWith(QLatin1String(".docx")) ? lerDocx(bytes) : lerRtf(bytes);
        const QString pdf = pasta.filePath(arquivo + QStringLiteral(".relido.pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(relido.doc.get(), relido.pagina, pdf, &erro)) << erro.toStdString();
        EXPECT_EQ(ImpressaoDePaginas::contarPaginas(relido.doc.get(), relido.pagina), 4);
        conferirPaginas(linhasDasPaginas(pdf), 4, 45);
    }
}

namespace {

// Whether a page of a PDF shows `texto`, a line of its own.
bool temLinha(const QStringList &pagina, const QString &texto)
{
    return pagina.contains(texto);
}

} // namespace

// LibreOffice writes a first page of a page style of its own (its letterhead taller than the
// other pages' header, no footer where they have one) as a first section, ended where its first
// page ends (a paragraph cut there, at the end of its line). That letterhead is the document's
// first page's, laid out in the room that section gives: the editor, its PDF and LibreOffice's
// reading of the RTF and DOCX it writes have LibreOffice's pages, the letterhead on the first and
// the other pages' header on the second, and the words of each page within a line of LibreOffice's.
TEST(TimbreNaPrimeiraSecao, EstiloDaPrimeiraPaginaDoLibreOfficeComAsPaginasDele)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    const QString timbre = QStringLiteral("TIMBRE DA PRIMEIRA");
    const QString outras = QStringLiteral("Clínica Exemplo: continuação do laudo");
    for (const char *nome : {"estilo_da_primeira_pagina", "estilo_da_primeira_pagina_com_tabela"}) {
        SCOPED_TRACE(nome);
        const QByteArray original = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/%1_libreoffice.docx").arg(QLatin1String(nome)));
        const DocumentoLido l = lerDocx(original);
        const QByteArray rtf = escreverRtf(l);
        const QByteArray docx = escreverDocx(l);
        QTemporaryDir pasta;
        const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(
            pasta.path(), {{QStringLiteral("original.docx"), original}, {QStringLiteral("nosso.rtf"), rtf}, {QStringLiteral("nosso.docx"), docx}},
            QStringLiteral("pdf"));
        const QList<PaginaDoPdf> lo = paginasComPalavras(pdfs.value(QStringLiteral("original.docx")));
        ASSERT_EQ(lo.size(), 2);
        ASSERT_TRUE(temLinha(linhasDasPaginas(pdfs.value(QStringLiteral("original.docx"))).front(), timbre));

        // The editor's pages, and those of its files read back by the editor and by LibreOffice.
        QString erro;
        const QString nosso = pasta.filePath(QStringLiteral("editor.pdf"));
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, nosso, &erro)) << erro.toStdString();
        QList<std::pair<QString, QString>> leituras = {{QStringLiteral("editor"), nosso},
                                                       {QStringLiteral("LibreOffice do RTF"), pdfs.value(QStringLiteral("nosso.rtf"))},
                                                       {QStringLiteral("LibreOffice do DOCX"), pdfs.value(QStringLiteral("nosso.docx"))}};
        for (const auto &[arquivo, bytes] : {std::pair{QStringLiteral("nosso.rtf"), rtf}, std::pair{QStringLiteral("nosso.docx"), docx}}) {
            const DocumentoLido relido = arquivo.endsWith(QLatin1String(".docx")) ? lerDocx(bytes) : lerRtf(bytes);
            const QString pdf = pasta.filePath(arquivo + QStringLiteral(".relido.pdf"));
            ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(relido.doc.get(), relido.pagina, pdf, &erro)) << erro.toStdString();
            leituras.append({QStringLiteral("editor de ") + arquivo, pdf});
        }
        for (const auto &[quem, pdf] : std::as_const(leituras)) {
            SCOPED_TRACE(quem.toStdString());
            const QList<QStringList> linhas = linhasDasPaginas(pdf);
            const QList<PaginaDoPdf> paginas = paginasComPalavras(pdf);
            EXPECT_EQ(paginas.size(), lo.size());
            if (paginas.size() != lo.size() || linhas.size() != lo.size())
                continue;
            EXPECT_TRUE(temLinha(linhas[0], timbre)) << linhas[0].mid(0, 4).join(u'|').toStdString();
            EXPECT_FALSE(temLinha(linhas[0], outras));
            EXPECT_TRUE(temLinha(linhas[1], outras)) << linhas[1].mid(0, 4).join(u'|').toStdString();
            EXPECT_FALSE(temLinha(linhas[1], timbre));
            for (int p = 0; p < 2; ++p)
                EXPECT_NEAR(paginas[p].palavras.size(), lo[p].palavras.size(), 15) << "página " << p + 1;
        }
    }
}
