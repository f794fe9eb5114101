#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LaudoEmPaginas.h"
#include "LibreOfficeDeTeste.h"
#include "ModeloDePagina.h"
#include "PaginasDoDocumento.h"

#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <gtest/gtest.h>

TEST(ModeloDePaginaTeste, PadraoEConversoes)
{
    const ModeloDePagina p;
    EXPECT_EQ(p.largura, 11906);
    EXPECT_EQ(p.altura, 16838);
    EXPECT_EQ(p.margemEsquerda, 1882);
    EXPECT_EQ(p.margemDireita, 1882);
    EXPECT_FALSE(p.paisagem);
    EXPECT_TRUE(p.cabecalho.isEmpty());
    EXPECT_EQ(p.larguraUtil(), 11906 - 2 * 1882);
    EXPECT_EQ(p.palavrasRtf(),
              QStringLiteral("\\paperw11906\\paperh16838\\margl1882\\margr1882\\margt1440\\margb1440"
                             "\\headery720\\footery720"));

    // The editor's page settings are centimetres with a decimal comma; these are their defaults.
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(21), 11906);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(29.7), 16838);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(3.0), 1701);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(2.5), 1417);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(1.25), 709);
    EXPECT_DOUBLE_EQ(ModeloDePagina::twipsParaCentimetros(1440), 2.54);
}

TEST(ModeloDePaginaTeste, LayoutParaImpressao)
{
    ModeloDePagina retrato;
    const QPageLayout a4 = retrato.layoutDePagina();
    EXPECT_EQ(a4.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(a4.orientation(), QPageLayout::Portrait);
    EXPECT_NEAR(a4.margins(QPageLayout::Point).left(), 94.1, 0.01);
    EXPECT_NEAR(a4.margins(QPageLayout::Point).top(), 72, 0.01);

    ModeloDePagina paisagem;
    paisagem.largura = 16838;
    paisagem.altura = 11906;
    paisagem.paisagem = true;
    const QPageLayout deitado = paisagem.layoutDePagina();
    EXPECT_EQ(deitado.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(deitado.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(deitado.fullRect(QPageLayout::Point).width(), 842, 0.5);
    EXPECT_EQ(paisagem.larguraUtil(), 16838 - 2 * 1882);
}

TEST(ModeloDePaginaTeste, PalavrasDePaginaDoRtf)
{
    ModeloDePagina p;
    EXPECT_TRUE(p.aplicarPalavra(u"paperw", 12240));
    EXPECT_TRUE(p.aplicarPalavra(u"marglsxn", 800));
    EXPECT_TRUE(p.aplicarPalavra(u"margb", -5)) << "a page word, but its value is ignored";
    EXPECT_TRUE(p.aplicarPalavra(u"paperh", 0));
    EXPECT_TRUE(p.aplicarPalavra(u"margr", 99999999));
    EXPECT_TRUE(p.aplicarPalavra(u"landscape", 0));
    EXPECT_FALSE(p.aplicarPalavra(u"par", 1));
    EXPECT_EQ(p.largura, 12240);
    EXPECT_EQ(p.margemEsquerda, 800);
    EXPECT_EQ(p.margemInferior, 1440);
    EXPECT_EQ(p.altura, 16838);
    EXPECT_EQ(p.margemDireita, 1882);
    EXPECT_TRUE(p.paisagem);
    EXPECT_TRUE(p.documentoDoCabecalho()->isEmpty());
}

namespace {

struct Palavra {
    QString texto;
    double topo; // in points, as pdftotext places it
};

// The words of page `numero` of a PDF, in the order pdftotext reads them.
QList<Palavra> palavrasDaPagina(const QString &pdf, int numero)
{
    QProcess p;
    // clang-format off
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(numero),
                                          QStringLiteral("-l"), QString::number(numero), pdf, QStringLiteral("-")});
    // clang-format on
    EXPECT_TRUE(terminou(p));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression palavraRe(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    QList<Palavra> r;
    for (auto it = palavraRe.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.append({m.captured(2), m.captured(1).toDouble()});
    }
    return r;
}

// The top of the first word `palavra` on page `numero` of a PDF, in points.
double topoDaPalavra(const QString &pdf, const QString &palavra, int numero = 1)
{
    for (const Palavra &p : palavrasDaPagina(pdf, numero))
        if (p.texto == palavra)
            return p.topo;
    ADD_FAILURE() << "sem " << palavra.toStdString() << " no PDF";
    return 0;
}

// The number of pages of a PDF, as pdftotext reads it.
int paginasDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(terminou(p));
    return int(p.readAllStandardOutput().count('\f'));
}

} // namespace

TEST(ModeloDePaginaTeste, CabecalhoAltoEmpurraOCorpoDaSuaPagina)
{
    // A letterhead of six lines and a rule from 1.25 cm on the first page, a one-line header on
    // the others, with the text at 2.5 cm: the first page's body starts below the letterhead, as
    // word processors lay it out, and the other pages' where their own header leaves it.
    QString timbre = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Calibri;}}\\f0\\fs28 ");
    for (int i = 1; i <= 6; ++i)
        timbre += QStringLiteral("Linha%1 do timbre\\par ").arg(i);
    timbre += QStringLiteral("Fim\\par}");
    ModeloDePagina pagina;
    pagina.distanciaCabecalho = 709;
    pagina.margemSuperior = 1417;
    const QMarginsF semBlocos = pagina.margensDoCorpo(1, 3);
    EXPECT_DOUBLE_EQ(semBlocos.top(), ModeloDePagina::twipsParaPixels(1417));

    pagina.cabecalho = QStringLiteral("{\\rtf1 Curto\\par}");
    pagina.rodape = QStringLiteral("{\\rtf1 P\\'e1gina\\par}");
    EXPECT_EQ(pagina.margensDoCorpo(1, 3), semBlocos);

    pagina.cabecalhoDaPrimeira = timbre;
    const double altura = pagina.alturaDoBloco(ParteDaPagina::Cabecalho, 1, 3);
    EXPECT_GT(altura, 7 * 18.0);
    EXPECT_DOUBLE_EQ(pagina.margensDoCorpo(1, 3).top(), ModeloDePagina::twipsParaPixels(709) + altura);
    EXPECT_DOUBLE_EQ(pagina.margensDoCorpo(1, 3).bottom(), semBlocos.bottom());
    EXPECT_EQ(pagina.margensDoCorpo(2, 3), semBlocos);
    EXPECT_EQ(pagina.margensDoCorpo(3, 3), semBlocos);

    QTextDocument doc;
    QTextCursor c(&doc);
    for (int i = 0; i < 80; ++i)
        c.insertText(QStringLiteral("Paciente: linha %1 do laudo\n").arg(i));
    pagina.aplicarAoDocumento(&doc);
    const PaginasDoDocumento paginas(&doc, pagina);
    ASSERT_EQ(paginas.total(), 2);
    EXPECT_DOUBLE_EQ(paginas.pagina(0).topo, pagina.margensDoCorpo(1, 2).top());
    EXPECT_DOUBLE_EQ(paginas.pagina(1).topo, ModeloDePagina::twipsParaPixels(1417));
    // The first page holds less text than the second would.
    const double corpoDaPrimeira = pagina.tamanhoEmPixels().height() - pagina.margensDoCorpo(1, 2).top() - pagina.margensDoCorpo(1, 2).bottom();
    EXPECT_LE(paginas.pagina(0).fim - paginas.pagina(0).inicio, corpoDaPrimeira);
    EXPECT_GT(paginas.pagina(0).fim - paginas.pagina(0).inicio, corpoDaPrimeira - 20);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: sem pdftotext para ler o PDF";
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("timbre.pdf"));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&doc, pagina, pdf, &erro)) << erro.toStdString();
    const double fimDoTimbre = topoDaPalavra(pdf, QStringLiteral("Fim"));
    EXPECT_GT(topoDaPalavra(pdf, QStringLiteral("Paciente:")), fimDoTimbre + 11);
    // The second page's text starts at 2.5 cm (70.85 points), right under its short header.
    const double segunda = topoDaPalavra(pdf, QStringLiteral("Paciente:"), 2);
    EXPECT_GT(segunda, 1417 / 20.0 - 1);
    EXPECT_LT(segunda, 1417 / 20.0 + 8);
}

TEST(ModeloDePaginaTeste, PaginasQueComecamNoMeioDeUmParagrafoComoAPrimeira)
{
    // Three pages of three-line paragraphs under a one-line header on every page; the second and
    // the third start inside a paragraph. Their first line lies as far from the top of the paper
    // as the first page's (the line before it, the last of the page before, is not drawn again
    // above it), and a page holds as many lines as LibreOffice gives it: a line takes the height
    // of its font, not the font's leading too.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: sem pdftotext para ler o PDF";
    const QByteArray rtf = laudoEmPaginas(148).toLatin1();
    const DocumentoLido l = lerRtf(rtf);
    QTemporaryDir pasta;
    const QString nosso = pasta.filePath(QStringLiteral("nosso.pdf"));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, nosso, &erro)) << erro.toStdString();
    const QString doLibreOffice =
        convertidosPeloLibreOffice(pasta.path(), {{QStringLiteral("laudo.rtf"), rtf}}, QStringLiteral("pdf")).value(QStringLiteral("laudo.rtf"));
    EXPECT_EQ(paginasDoPdf(doLibreOffice), 3);
    ASSERT_EQ(paginasDoPdf(nosso), 3);

    // The top of the page's first line of text, and that line's number.
    const auto primeiraLinha = [](const QString &pdf, int numero) {
        const QList<Palavra> palavras = palavrasDaPagina(pdf, numero);
        std::pair<double, QString> r(1e9, QString());
        for (qsizetype i = 0; i + 1 < palavras.size(); ++i)
            if (palavras[i].texto == u"Linha" && palavras[i].topo < r.first)
                r = {palavras[i].topo, palavras[i + 1].texto};
        return r;
    };
    const double topo = primeiraLinha(nosso, 1).first;
    EXPECT_NEAR(topo, 72, 3);
    for (const int numero : {2, 3}) {
        SCOPED_TRACE(numero);
        EXPECT_NEAR(primeiraLinha(nosso, numero).first, topo, 0.5);
        EXPECT_EQ(primeiraLinha(nosso, numero).second, primeiraLinha(doLibreOffice, numero).second);
    }
}
