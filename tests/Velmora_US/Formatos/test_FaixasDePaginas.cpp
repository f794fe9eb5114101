// Header and footer blocks by range of pages: which block each page shows, the files of each range
// (RTF by hand and the DOCX LibreOffice made of it) read with what LibreOffice shows on each page,
// our RTF and DOCX read back the same, and the drawn, printed and PDF pages carry their blocks.

#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "DesenhoDePagina.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "ImpressaoDePaginas.h"
#include "ModeloDePagina.h"
#include "PaginasDoDocumento.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <span>

namespace {

constexpr int kPaginas = 4;

QByteArray bytesDe(const QString &caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

ModeloDePagina lerRtf(const QByteArray &rtf)
{
    RtfReader leitor;
    QTextDocument d;
    EXPECT_TRUE(leitor.ler(rtf, &d)) << leitor.errorString().toStdString();
    return leitor.pagina();
}

ModeloDePagina lerDocx(const QByteArray &docx)
{
    DocxReader leitor;
    QTextDocument d;
    EXPECT_TRUE(leitor.ler(docx, &d)) << leitor.errorString().toStdString();
    return leitor.pagina();
}

// What the pages of a document of `total` pages (4 unless told) show as the header (or footer),
// page fields filled in.
QStringList textos(const ModeloDePagina &p, ParteDaPagina parte, int total = kPaginas)
{
    QStringList r;
    for (int n = 1; n <= total; ++n) {
        std::unique_ptr<QTextDocument> d = ModeloDePagina::documentoDeRtf(p.blocoDaPagina(parte, n, total));
        DesenhoDePagina::preencherCampos(d.get(), n, total);
        r << d->toPlainText();
    }
    return r;
}

QString rtfDeTexto(const QString &texto)
{
    QTextDocument d;
    QTextCursor(&d).insertText(texto);
    return QString::fromLatin1(RtfWriter().escrever(&d));
}

// A paint device that keeps the text drawn on it, with where it was drawn.
class GravadorDeTexto : public QPaintEngine
{
public:
    // clang-format off
    GravadorDeTexto() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // clang-format on
    void updateState(const QPaintEngineState &estado) override
    {
        if (estado.state() & QPaintEngine::DirtyTransform)
            m_transformacao = estado.transform();
    }
    // clang-format off
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // clang-format on
    void drawTextItem(const QPointF &p, const QTextItem &item) override { trechos.append({m_transformacao.map(p).y(), item.text()}); }
    Type type() const override { return QPaintEngine::User; }

    struct Trecho {
        double y;
        QString texto;
    };
    QList<Trecho> trechos;

private:
    QTransform m_transformacao;
};

class Folha : public QPaintDevice
{
public:
    // clang-format off
    explicit Folha(QSizeF tamanho) : m_tamanho(tamanho.toSize()) {}
    QPaintEngine *paintEngine() const override { return &m_motor; }
    GravadorDeTexto &motor() { return m_motor; }
    // clang-format on

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_tamanho.width();
        case PdmHeight:
            return m_tamanho.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_tamanho;
    mutable GravadorDeTexto m_motor;
};

// A document of one page per text, laid out in pages of `pagina`.
void escreverPaginas(QTextDocument *documento, const QStringList &paginas, const ModeloDePagina &pagina)
{
    QTextCursor c(documento);
    c.insertText(paginas.first());
    for (qsizetype i = 1; i < paginas.size(); ++i) {
        QTextBlockFormat quebra;
        quebra.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(quebra);
        c.insertText(paginas[i]);
    }
    pagina.aplicarAoDocumento(documento);
}

// The text drawn on page `indice` of `total`, from top to bottom.
QList<GravadorDeTexto::Trecho> trechosDesenhados(const DesenhoDePagina &desenho, const QTextDocument &documento, int indice, int total)
{
    Folha folha(desenho.pagina().tamanhoEmPixels());
    const PaginasDoDocumento paginas(&documento, desenho.pagina());
    EXPECT_EQ(paginas.total(), total);
    {
        QPainter painter(&folha);
        desenho.desenhar(&painter, &documento, paginas, indice);
    }
    QList<GravadorDeTexto::Trecho> trechos = folha.motor().trechos;
    std::stable_sort(trechos.begin(), trechos.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    return trechos;
}

// The drawn text in lines: pieces within two pixels of height make one line.
QStringList linhasDe(const QList<GravadorDeTexto::Trecho> &trechos)
{
    QStringList linhas;
    double y = -1;
    for (const auto &t : trechos) {
        if (linhas.isEmpty() || t.y - y > 2)
            linhas << QString();
        linhas.last() += t.texto;
        y = t.y;
    }
    return linhas;
}

// The lines of text of page `numero` (from 1) of a PDF, as pdftotext reads them.
QStringList linhasDoPdf(const QString &pdf, int numero)
{
    QProcess p;
    // clang-format off
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(numero), QStringLiteral("-l"),
                                          QString::number(numero), pdf, QStringLiteral("-")});
    // clang-format on
    EXPECT_TRUE(terminou(p));
    const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList semFolha;
    for (const QString &l : linhas)
        if (!l.trimmed().isEmpty() && l != QStringLiteral("\f"))
            semFolha << l.trimmed();
    return semFolha;
}

// The PDF of `documento` shows on each page the lines expected of it (read with pdftotext).
void verificarPdf(QTextDocument &documento, const ModeloDePagina &pagina, std::span<const QStringList> esperados)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("paginas.pdf"));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&documento, pagina, pdf, &erro)) << erro.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: sem pdftotext para ler o PDF";
    for (size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(linhasDoPdf(pdf, int(i) + 1), esperados[i]) << "página " << i + 1 << " do PDF";
}

} // namespace

TEST(FaixasDePaginas, CadaPaginaMostraOBlocoDaFaixaMaisEstreita)
{
    using F = FaixaDePaginas;
    const struct {
        QList<F> faixas;
        std::optional<F> paginas[kPaginas];
    } casos[] = {
        {{}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {{F::Todas}, {F::Todas, F::Todas, F::Todas, F::Todas}},
        {{F::Todas, F::Primeira}, {F::Primeira, F::Todas, F::Todas, F::Todas}},
        {{F::Todas, F::Pares}, {F::Todas, F::Pares, F::Todas, F::Pares}},
        {{F::Impares}, {F::Impares, std::nullopt, F::Impares, std::nullopt}},
        {{F::Todas, F::Primeira, F::Impares, F::Pares}, {F::Primeira, F::Pares, F::Impares, F::Pares}},
        {{F::Primeira, F::Impares}, {F::Primeira, std::nullopt, F::Impares, std::nullopt}},
    };
    for (const auto &c : casos) {
        ModeloDePagina p;
        for (const F f : c.faixas)
            p.bloco(ParteDaPagina::Rodape, f) = rtfDeTexto(ModeloDePagina::nomeDaFaixa(f));
        for (int n = 1; n <= kPaginas; ++n) {
            EXPECT_EQ(p.faixaDaPagina(ParteDaPagina::Rodape, n, kPaginas), c.paginas[n - 1]) << "página " << n;
            EXPECT_EQ(p.faixaDaPagina(ParteDaPagina::Cabecalho, n, kPaginas), std::nullopt);
        }
        EXPECT_EQ(p.primeiraPaginaDiferente(), c.faixas.contains(F::Primeira));
        EXPECT_EQ(p.paresEImparesDiferentes(), c.faixas.contains(F::Impares) || c.faixas.contains(F::Pares));
        EXPECT_EQ(p.blocos().size(), c.faixas.size());
    }
}

TEST(FaixasDePaginas, ArquivosDeCadaFaixaLidosComoOLibreOfficeMostra)
{
    // Each file as a word processor shows it, page by page (checked with LibreOffice): with a first
    // page apart and no first-page footer, page 1 has no footer; with odd and even pages apart, a
    // block for every page is a right-page block, and left pages without theirs are blank.
    const QString todas = QStringLiteral("Clínica Todas");
    const auto pag = [](int n) { return QStringLiteral("pág. %1 de 4").arg(n); };
    // clang-format off
    const struct {
        const char *nome;
        QStringList cabecalhos, rodapes;
        QList<ModeloDePagina::Bloco> blocos;
    } casos[] = {
        {"todas", {todas, todas, todas, todas}, {pag(1), pag(2), pag(3), pag(4)},
         {{ParteDaPagina::Cabecalho, FaixaDePaginas::Todas}, {ParteDaPagina::Rodape, FaixaDePaginas::Todas}}},
        {"primeira", {QStringLiteral("Timbre da primeira"), todas, todas, todas}, {QString(), pag(2), pag(3), pag(4)},
         {{ParteDaPagina::Cabecalho, FaixaDePaginas::Todas}, {ParteDaPagina::Cabecalho, FaixaDePaginas::Primeira},
          {ParteDaPagina::Rodape, FaixaDePaginas::Todas}, {ParteDaPagina::Rodape, FaixaDePaginas::Primeira}}},
        {"impares", {QStringLiteral("Cabeçalho ímpar"), QString(), QStringLiteral("Cabeçalho ímpar"), QString()},
         {pag(1), QString(), pag(3), QString()},
         {{ParteDaPagina::Cabecalho, FaixaDePaginas::Impares}, {ParteDaPagina::Rodape, FaixaDePaginas::Impares}}},
        {"pares", {todas, QStringLiteral("Cabeçalho par"), todas, QStringLiteral("Cabeçalho par")},
         {pag(1), QStringLiteral("Rodapé par 2"), pag(3), QStringLiteral("Rodapé par 4")},
         {{ParteDaPagina::Cabecalho, FaixaDePaginas::Todas}, {ParteDaPagina::Cabecalho, FaixaDePaginas::Pares},
          {ParteDaPagina::Rodape, FaixaDePaginas::Todas}, {ParteDaPagina::Rodape, FaixaDePaginas::Pares}}},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const ModeloDePagina rtf = lerRtf(bytesDe(arquivoDeTeste(QStringLiteral("faixas_%1.rtf").arg(QLatin1String(c.nome)))));
        EXPECT_EQ(textos(rtf, ParteDaPagina::Cabecalho), c.cabecalhos);
        EXPECT_EQ(textos(rtf, ParteDaPagina::Rodape), c.rodapes);
        EXPECT_EQ(rtf.blocos(), c.blocos);

        // LibreOffice's DOCX of the same file: the same pages.
        const ModeloDePagina docx =
            lerDocx(bytesDe(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/faixas_%1_libreoffice.docx").arg(QLatin1String(c.nome))));
        EXPECT_EQ(textos(docx, ParteDaPagina::Cabecalho), c.cabecalhos);
        EXPECT_EQ(textos(docx, ParteDaPagina::Rodape), c.rodapes);

        // Our RTF keeps every block with its range; our DOCX keeps what every page shows.
        QTextDocument corpo;
        QTextCursor(&corpo).insertText(QStringLiteral("Laudo"));
        const ModeloDePagina deNovo = lerRtf(RtfWriter().escrever(&corpo, rtf));
        EXPECT_EQ(deNovo.blocos(), c.blocos);
        for (const ModeloDePagina::Bloco &b : c.blocos)
            EXPECT_EQ(deNovo.bloco(b.parte, b.faixa), rtf.bloco(b.parte, b.faixa));
        DocxWriter escritor;
        const ModeloDePagina doDocx = lerDocx(escritor.escrever(&corpo, rtf));
        EXPECT_EQ(textos(doDocx, ParteDaPagina::Cabecalho), c.cabecalhos);
        EXPECT_EQ(textos(doDocx, ParteDaPagina::Rodape), c.rodapes);
    }
}

TEST(FaixasDePaginas, BlocosFeitosNoEditorVoltamDoRtfEDoDocx)
{
    using F = FaixaDePaginas;
    const QList<F> todasAsFaixas = {F::Todas, F::Primeira, F::Impares, F::Pares};
    // Every range alone and with the block of every page; a blank first page; all four at once.
    QList<QList<F>> casos;
    for (const F f : todasAsFaixas) {
        casos << QList<F>{f};
        if (f != F::Todas)
            casos << QList<F>{F::Todas, f};
    }
    casos << todasAsFaixas;
    for (const QList<F> &faixas : std::as_const(casos)) {
        ModeloDePagina p;
        for (const F f : faixas) {
            p.bloco(ParteDaPagina::Cabecalho, f) = rtfDeTexto(QStringLiteral("Cabeçalho ") + ModeloDePagina::nomeDaFaixa(f));
            p.bloco(ParteDaPagina::Rodape, f) = rtfDeTexto(QStringLiteral("Rodapé ") + ModeloDePagina::nomeDaFaixa(f));
        }
        if (faixas.contains(F::Primeira) && faixas.size() > 1)
            p.bloco(ParteDaPagina::Rodape, F::Primeira) = ModeloDePagina::blocoVazio(); // no footer on page 1
        QStringList nomes;
        for (const F f : faixas)
            nomes << ModeloDePagina::nomeDaFaixa(f);
        SCOPED_TRACE(nomes.join(QStringLiteral(", ")).toStdString());
        QTextDocument corpo;
        QTextCursor(&corpo).insertText(QStringLiteral("Laudo"));
        const ModeloDePagina doRtf = lerRtf(RtfWriter().escrever(&corpo, p));
        DocxWriter escritor;
        const ModeloDePagina doDocx = lerDocx(escritor.escrever(&corpo, p));
        for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
            EXPECT_EQ(textos(doRtf, parte), textos(p, parte));
            EXPECT_EQ(textos(doDocx, parte), textos(p, parte));
        }
        // RTF keeps the blocks themselves, but when odd pages have their own block and the block
        // of every page still shows on even pages: RTF has one right-page block, so that one
        // comes back as the even pages' block.
        if (!(faixas.contains(F::Todas) && faixas.contains(F::Impares))) {
            EXPECT_EQ(doRtf.blocos(), p.blocos());
        }
    }
}

TEST(FaixasDePaginas, DesenhoImpressaoEPdfMostramOBlocoDeCadaPagina)
{
    ModeloDePagina pagina;
    pagina.cabecalho = rtfDeTexto(QStringLiteral("Cabeçalho ímpar"));
    pagina.cabecalhoDaPrimeira = rtfDeTexto(QStringLiteral("Timbre da primeira"));
    pagina.cabecalhoDasPares = rtfDeTexto(QStringLiteral("Cabeçalho par"));
    pagina.rodape = lerRtf(bytesDe(arquivoDeTeste(QStringLiteral("faixas_todas.rtf")))).rodape; // "pág. N de M"

    QTextDocument documento;
    // clang-format off
    escreverPaginas(&documento, {QStringLiteral("Página um"), QStringLiteral("Página dois"), QStringLiteral("Página três")},
                    pagina);
    // clang-format on
    ASSERT_EQ(PaginasDoDocumento(&documento, pagina).total(), 3);

    DesenhoDePagina desenho;
    desenho.definirPagina(pagina);
    const QSizeF papel = pagina.tamanhoEmPixels();
    const QStringList esperados[] = {
        {QStringLiteral("Timbre da primeira"), QStringLiteral("Página um"), QStringLiteral("pág. 1 de 3")},
        {QStringLiteral("Cabeçalho par"), QStringLiteral("Página dois"), QStringLiteral("pág. 2 de 3")},
        {QStringLiteral("Cabeçalho ímpar"), QStringLiteral("Página três"), QStringLiteral("pág. 3 de 3")},
    };
    for (int i = 0; i < 3; ++i) {
        // Top to bottom: the header, the page's text, the footer.
        const QList<GravadorDeTexto::Trecho> trechos = trechosDesenhados(desenho, documento, i, 3);
        EXPECT_EQ(linhasDe(trechos), esperados[i]) << "página " << i + 1;
        EXPECT_LT(trechos.first().y, ModeloDePagina::twipsParaPixels(pagina.margemSuperior));
        EXPECT_GT(trechos.last().y, papel.height() - ModeloDePagina::twipsParaPixels(pagina.margemInferior));
    }

    // Printing and PDF draw the same pages.
    verificarPdf(documento, pagina, esperados);
}

TEST(FaixasDePaginas, UltimaPaginaEFaixasSemElaDependemDoNumeroDePaginas)
{
    // Narrowest first: the first page, the last page, odd or even pages, every page but the first
    // and the last, every page but the last, every page. One page is the first and the last.
    using F = FaixaDePaginas;
    constexpr std::optional<F> N = std::nullopt;
    const QList<F> sete(std::begin(ModeloDePagina::kFaixas), std::end(ModeloDePagina::kFaixas));
    // clang-format off
    const struct {
        QList<F> faixas;
        QList<std::optional<F>> paginas;   // one per page of the document
    } casos[] = {
        {{F::Ultima}, {F::Ultima}},
        {{F::Ultima}, {N, F::Ultima}},
        {{F::Ultima}, {N, N, N, F::Ultima}},
        {{F::TodasMenosPrimeiraEUltima}, {N}},
        {{F::TodasMenosPrimeiraEUltima}, {N, N}},
        {{F::TodasMenosPrimeiraEUltima}, {N, F::TodasMenosPrimeiraEUltima, N}},
        {{F::TodasMenosPrimeiraEUltima}, {N, F::TodasMenosPrimeiraEUltima, F::TodasMenosPrimeiraEUltima, N}},
        {{F::TodasMenosUltima}, {N}},
        {{F::TodasMenosUltima}, {F::TodasMenosUltima, N}},
        {{F::TodasMenosUltima}, {F::TodasMenosUltima, F::TodasMenosUltima, F::TodasMenosUltima, N}},
        {{F::Todas, F::Ultima}, {F::Ultima}},
        {{F::Todas, F::Ultima}, {F::Todas, F::Todas, F::Ultima}},
        {{F::Primeira, F::Ultima}, {F::Primeira}},
        {{F::Primeira, F::Ultima}, {F::Primeira, F::Ultima}},
        {{F::Primeira, F::Ultima}, {F::Primeira, N, F::Ultima}},
        {{F::Pares, F::Ultima}, {N, F::Pares, N, F::Ultima}},
        {{F::Impares, F::Ultima}, {F::Impares, N, F::Ultima}},
        {{F::Impares, F::TodasMenosPrimeiraEUltima}, {F::Impares, F::TodasMenosPrimeiraEUltima, F::Impares, N}},
        {{F::Pares, F::TodasMenosUltima}, {F::TodasMenosUltima, F::Pares, F::TodasMenosUltima, F::Pares}},
        {{F::Ultima, F::TodasMenosUltima}, {F::Ultima}},
        {{F::Ultima, F::TodasMenosUltima}, {F::TodasMenosUltima, F::Ultima}},
        {{F::Todas, F::TodasMenosUltima}, {F::TodasMenosUltima, F::TodasMenosUltima, F::Todas}},
        {{F::Todas, F::TodasMenosPrimeiraEUltima, F::TodasMenosUltima}, {F::Todas}},
        {{F::Todas, F::TodasMenosPrimeiraEUltima, F::TodasMenosUltima}, {F::TodasMenosUltima, F::Todas}},
        {{F::Todas, F::TodasMenosPrimeiraEUltima, F::TodasMenosUltima},
         {F::TodasMenosUltima, F::TodasMenosPrimeiraEUltima, F::TodasMenosPrimeiraEUltima, F::Todas}},
        {{F::Todas, F::Primeira, F::Ultima, F::TodasMenosPrimeiraEUltima},
         {F::Primeira, F::TodasMenosPrimeiraEUltima, F::TodasMenosPrimeiraEUltima, F::Ultima}},
        {sete, {F::Primeira}},
        {sete, {F::Primeira, F::Ultima}},
        {sete, {F::Primeira, F::Pares, F::Ultima}},
        {sete, {F::Primeira, F::Pares, F::Impares, F::Ultima}},
    };
    // clang-format on
    for (const auto &c : casos) {
        ModeloDePagina p;
        QStringList nomes;
        for (const F f : c.faixas) {
            p.bloco(ParteDaPagina::Cabecalho, f) = rtfDeTexto(ModeloDePagina::nomeDaFaixa(f));
            nomes << ModeloDePagina::nomeDaFaixa(f);
        }
        const int total = int(c.paginas.size());
        SCOPED_TRACE(QStringLiteral("%1 em %2 página(s)").arg(nomes.join(QStringLiteral(", "))).arg(total).toStdString());
        QStringList esperados;
        for (int n = 1; n <= total; ++n) {
            EXPECT_EQ(p.faixaDaPagina(ParteDaPagina::Cabecalho, n, total), c.paginas[n - 1]) << "página " << n;
            EXPECT_EQ(p.faixaDaPagina(ParteDaPagina::Rodape, n, total), std::nullopt);
            esperados << (c.paginas[n - 1] ? ModeloDePagina::nomeDaFaixa(*c.paginas[n - 1]) : QString());
        }
        EXPECT_EQ(textos(p, ParteDaPagina::Cabecalho, total), esperados);
        EXPECT_EQ(p.blocos().size(), c.faixas.size());
    }
}

TEST(FaixasDePaginas, FaixasSemBlocoNoPadraoVoltamDoNossoRtfEODocxMostraOsBlocosPadrao)
{
    using F = FaixaDePaginas;
    const F novas[] = {F::Ultima, F::TodasMenosPrimeiraEUltima, F::TodasMenosUltima};
    // Each new range alone, with the block of every page, with the first page's, with the odd
    // and even pages', and all seven; a blank last-page footer leaves the last page without one.
    QList<QList<F>> casos;
    for (const F f : novas)
        casos << QList<F>{f} << QList<F>{F::Todas, f} << QList<F>{F::Primeira, f} << QList<F>{F::Impares, F::Pares, f};
    casos << QList<F>(std::begin(ModeloDePagina::kFaixas), std::end(ModeloDePagina::kFaixas));
    for (const QList<F> &faixas : std::as_const(casos)) {
        ModeloDePagina p;
        QStringList nomes;
        for (const F f : faixas) {
            p.bloco(ParteDaPagina::Cabecalho, f) = rtfDeTexto(QStringLiteral("Cabeçalho ") + ModeloDePagina::nomeDaFaixa(f));
            p.bloco(ParteDaPagina::Rodape, f) = rtfDeTexto(QStringLiteral("Rodapé ") + ModeloDePagina::nomeDaFaixa(f));
            nomes << ModeloDePagina::nomeDaFaixa(f);
        }
        if (faixas.contains(F::Ultima) && faixas.size() > 1)
            p.rodapeDaUltima = ModeloDePagina::blocoVazio();
        SCOPED_TRACE(nomes.join(QStringLiteral(", ")).toStdString());
        // What other word processors show: the first four ranges only.
        ModeloDePagina padrao = p;
        for (const F f : novas)
            for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
                padrao.bloco(parte, f).clear();

        QTextDocument corpo;
        QTextCursor(&corpo).insertText(QStringLiteral("Laudo"));
        const QByteArray rtf = RtfWriter().escrever(&corpo, p);
        const ModeloDePagina doRtf = lerRtf(rtf);
        // The new ranges' blocks come back as they were. (With odd pages and every page, RTF's
        // one right-page block brings the block of every page back as the even pages'.)
        for (const F f : novas) {
            for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
                EXPECT_EQ(doRtf.bloco(parte, f).isEmpty(), p.bloco(parte, f).isEmpty());
                EXPECT_EQ(doRtf.documentoDoBloco(parte, f)->toPlainText(), p.documentoDoBloco(parte, f)->toPlainText());
            }
        }
        if (!(faixas.contains(F::Todas) && faixas.contains(F::Impares))) {
            EXPECT_EQ(doRtf.blocos(), p.blocos());
        }
        DocxWriter escritor;
        const ModeloDePagina doDocx = lerDocx(escritor.escrever(&corpo, p));
        for (int total = 1; total <= kPaginas; ++total) {
            for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
                EXPECT_EQ(textos(doRtf, parte, total), textos(p, parte, total));
                EXPECT_EQ(textos(doDocx, parte, total), textos(padrao, parte, total));
            }
        }
        // The standard groups are those of the first four ranges: a reader that skips our own
        // groups reads the same page as from the page without the new ranges.
        QTextDocument semNovas;
        QTextCursor(&semNovas).insertText(QStringLiteral("Laudo"));
        QByteArray soPadrao = rtf;
        for (const char *palavra : {"velmoraheaderlast", "velmoraheaderbutfirstlast", "velmoraheaderbutlast", "velmorafooterlast",
                                    "velmorafooterbutfirstlast", "velmorafooterbutlast"}) {
            const QByteArray inicio = QByteArray("{\\*\\") + palavra + "\r\n";
            const qsizetype i = soPadrao.indexOf(inicio);
            if (i < 0)
                continue;
            const qsizetype fim = soPadrao.indexOf("}\r\n", i); // the blocks hold one plain paragraph
            ASSERT_GT(fim, i);
            soPadrao.remove(i, fim + 3 - i);
        }
        EXPECT_EQ(soPadrao, RtfWriter().escrever(&semNovas, padrao));
    }
}

TEST(FaixasDePaginas, DesenhoEPdfMostramOBlocoDaUltimaPagina)
{
    ModeloDePagina pagina;
    pagina.cabecalho = rtfDeTexto(QStringLiteral("Clínica Exemplo"));
    pagina.cabecalhoMenosPrimeiraEUltima = rtfDeTexto(QStringLiteral("Clínica Exemplo (continuação)"));
    pagina.rodapeMenosUltima = rtfDeTexto(QStringLiteral("Continua na página seguinte"));
    pagina.rodapeDaUltima = lerRtf(bytesDe(arquivoDeTeste(QStringLiteral("faixas_todas.rtf")))).rodape; // "pág. N de M"

    QTextDocument documento;
    // clang-format off
    escreverPaginas(&documento, {QStringLiteral("Página um"), QStringLiteral("Página dois"), QStringLiteral("Página três")},
                    pagina);
    // clang-format on
    ASSERT_EQ(PaginasDoDocumento(&documento, pagina).total(), 3);
    DesenhoDePagina desenho;
    desenho.definirPagina(pagina);
    // clang-format off
    const QStringList esperados[] = {
        {QStringLiteral("Clínica Exemplo"), QStringLiteral("Página um"), QStringLiteral("Continua na página seguinte")},
        {QStringLiteral("Clínica Exemplo (continuação)"), QStringLiteral("Página dois"),
         QStringLiteral("Continua na página seguinte")},
        {QStringLiteral("Clínica Exemplo"), QStringLiteral("Página três"), QStringLiteral("pág. 3 de 3")},
    };
    // clang-format on
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(linhasDe(trechosDesenhados(desenho, documento, i, 3)), esperados[i]) << "página " << i + 1;

    // One page: it is the last, so it shows the last page's footer and no "continua".
    QTextDocument umaPagina;
    escreverPaginas(&umaPagina, {QStringLiteral("Página única")}, pagina);
    EXPECT_EQ(linhasDe(trechosDesenhados(desenho, umaPagina, 0, 1)),
              (QStringList{QStringLiteral("Clínica Exemplo"), QStringLiteral("Página única"), QStringLiteral("pág. 1 de 1")}));

    verificarPdf(documento, pagina, esperados);
}
