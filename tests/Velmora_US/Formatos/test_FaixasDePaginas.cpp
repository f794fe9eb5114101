// Header and footer blocks by range of pages: which block each page shows, the files of each range
// (RTF by hand and the DOCX LibreOffice made of it) read with what LibreOffice shows on each page,
// our RTF and DOCX read back the same, and the drawn, printed and PDF pages carry their blocks.

#include "AuxiliarRtf.h"
#include "DesenhoDePagina.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "ImpressaoDePaginas.h"
#include "ModeloDePagina.h"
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

// What pages 1 to 4 show as the header (or footer), page fields filled in.
QStringList textos(const ModeloDePagina &p, ParteDaPagina parte)
{
    QStringList r;
    for (int n = 1; n <= kPaginas; ++n) {
        std::unique_ptr<QTextDocument> d = ModeloDePagina::documentoDeRtf(p.blocoDaPagina(parte, n, kPaginas));
        DesenhoDePagina::preencherCampos(d.get(), n, kPaginas);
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
    GravadorDeTexto() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &estado) override
    {
        if (estado.state() & QPaintEngine::DirtyTransform)
            m_transformacao = estado.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        trechos.append({m_transformacao.map(p).y(), item.text()});
    }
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
    explicit Folha(QSizeF tamanho) : m_tamanho(tamanho.toSize()) {}
    QPaintEngine *paintEngine() const override { return &m_motor; }
    GravadorDeTexto &motor() { return m_motor; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_tamanho.width();
        case PdmHeight: return m_tamanho.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_tamanho;
    mutable GravadorDeTexto m_motor;
};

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
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const ModeloDePagina rtf = lerRtf(bytesDe(arquivoDeTeste(QStringLiteral("faixas_%1.rtf").arg(QLatin1String(c.nome)))));
        EXPECT_EQ(textos(rtf, ParteDaPagina::Cabecalho), c.cabecalhos);
        EXPECT_EQ(textos(rtf, ParteDaPagina::Rodape), c.rodapes);
        EXPECT_EQ(rtf.blocos(), c.blocos);

        // LibreOffice's DOCX of the same file: the same pages.
        const ModeloDePagina docx = lerDocx(bytesDe(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/faixas_%1_libreoffice.docx")
                                                        .arg(QLatin1String(c.nome))));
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
            p.bloco(ParteDaPagina::Rodape, F::Primeira) = ModeloDePagina::blocoVazio();   // no footer on page 1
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
        if (!(faixas.contains(F::Todas) && faixas.contains(F::Impares)))
            EXPECT_EQ(doRtf.blocos(), p.blocos());
    }
}

TEST(FaixasDePaginas, DesenhoImpressaoEPdfMostramOBlocoDeCadaPagina)
{
    ModeloDePagina pagina;
    pagina.cabecalho = rtfDeTexto(QStringLiteral("Cabeçalho ímpar"));
    pagina.cabecalhoDaPrimeira = rtfDeTexto(QStringLiteral("Timbre da primeira"));
    pagina.cabecalhoDasPares = rtfDeTexto(QStringLiteral("Cabeçalho par"));
    pagina.rodape = lerRtf(bytesDe(arquivoDeTeste(QStringLiteral("faixas_todas.rtf")))).rodape;   // "pág. N de M"

    QTextDocument documento;
    QTextCursor c(&documento);
    c.insertText(QStringLiteral("Página um"));
    for (const char *texto : {"Página dois", "Página três"}) {
        QTextBlockFormat quebra;
        quebra.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(quebra);
        c.insertText(QString::fromUtf8(texto));
    }
    pagina.aplicarAoDocumento(&documento);
    ASSERT_EQ(documento.pageCount(), 3);

    DesenhoDePagina desenho;
    desenho.definirPagina(pagina);
    const QSizeF papel = pagina.tamanhoEmPixels();
    const QStringList esperados[] = {
        {QStringLiteral("Timbre da primeira"), QStringLiteral("Página um"), QStringLiteral("pág. 1 de 3")},
        {QStringLiteral("Cabeçalho par"), QStringLiteral("Página dois"), QStringLiteral("pág. 2 de 3")},
        {QStringLiteral("Cabeçalho ímpar"), QStringLiteral("Página três"), QStringLiteral("pág. 3 de 3")},
    };
    for (int i = 0; i < 3; ++i) {
        Folha folha(papel);
        {
            QPainter painter(&folha);
            desenho.desenhar(&painter, &documento, i, 3);
        }
        // Top to bottom: the header, the page's text, the footer.
        QList<GravadorDeTexto::Trecho> trechos = folha.motor().trechos;
        std::stable_sort(trechos.begin(), trechos.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
        QStringList linhas;
        double y = -1;
        for (const auto &t : trechos) {
            if (linhas.isEmpty() || t.y - y > 2)
                linhas << QString();
            linhas.last() += t.texto;
            y = t.y;
        }
        EXPECT_EQ(linhas, esperados[i]) << "página " << i + 1;
        EXPECT_LT(trechos.first().y, ModeloDePagina::twipsParaPixels(pagina.margemSuperior));
        EXPECT_GT(trechos.last().y, papel.height() - ModeloDePagina::twipsParaPixels(pagina.margemInferior));
    }

    // Printing and PDF draw the same pages.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("faixas.pdf"));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&documento, pagina, pdf, &erro)) << erro.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "sem pdftotext para ler o PDF";
    for (int i = 0; i < 3; ++i) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i + 1), QStringLiteral("-l"),
                                              QString::number(i + 1), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList semFolha;
        for (const QString &l : linhas)
            if (!l.trimmed().isEmpty() && l != QStringLiteral("\f"))
                semFolha << l.trimmed();
        EXPECT_EQ(semFolha, esperados[i]) << "página " << i + 1 << " do PDF";
    }
}
