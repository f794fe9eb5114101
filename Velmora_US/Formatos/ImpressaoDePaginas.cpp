#include "ImpressaoDePaginas.h"

#include "CopiaDeDocumento.h"
#include "DesenhoDePagina.h"
#include "LinhaHorizontal.h"
#include "TextoOculto.h"
#include "TextoArquivo.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

namespace ImpressaoDePaginas {

namespace {

// The document laid out on the paper: itself when a view already lays it out so (what the page
// view shows is what prints, line for line), otherwise a copy with the handlers of its objects.
struct Paginado {
    std::unique_ptr<QTextDocument> copia;
    const QTextDocument *documento = nullptr;
};

Paginado paginado(const QTextDocument *documento, const ModeloDePagina &pagina, bool semLigaduras = false)
{
    Paginado r;
    const bool jaPaginado = !semLigaduras && documento->findChild<QAbstractTextDocumentLayout *>() != nullptr
                            && documento->pageSize() == pagina.tamanhoEmPixels()
                            && documento->documentLayout()->handlerForObject(TextoOculto::kTipoDeObjeto)
                            && documento->documentLayout()->handlerForObject(LinhaHorizontal::kTipoDeObjeto);
    if (jaPaginado) {
        r.documento = documento;
        return r;
    }
    r.copia = copiaDoDocumento(documento);
    TextoOculto::registrar(r.copia.get());
    LinhaHorizontal::registrar(r.copia.get());
    if (semLigaduras)
        DesenhoDePagina::desligarLigaduras(r.copia.get());
    pagina.aplicarAoDocumento(r.copia.get());
    r.documento = r.copia.get();
    return r;
}

} // namespace

int contarPaginas(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    return qMax(1, paginado(documento, pagina).documento->pageCount());
}

bool imprimir(const QTextDocument *documento, const ModeloDePagina &pagina, QPagedPaintDevice *dispositivo, int primeira,
              int ultima, QString *erro)
{
    // A PDF's text is found and copied through the characters each glyph stands for, and a
    // ligature glyph ("ti", "fi" of Carlito) stands for none there: "tireoide" would read "reoide".
    const bool pdf = dispositivo->paintEngine() && dispositivo->paintEngine()->type() == QPaintEngine::Pdf;
    const Paginado p = paginado(documento, pagina, pdf);
    const QTextDocument *copia = p.documento;
    const int total = qMax(1, copia->pageCount());
    primeira = qBound(1, primeira, total);
    ultima = ultima <= 0 ? total : qBound(primeira, ultima, total);

    // The page is drawn whole, margins included, as the page view draws it.
    QPageLayout layout = pagina.layoutDePagina();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(QMarginsF());
    dispositivo->setPageLayout(layout);
    DesenhoDePagina desenho;
    desenho.definirSemLigaduras(pdf);
    desenho.definirPagina(pagina);

    QPainter painter;
    if (!painter.begin(dispositivo)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível iniciar a impressão.");
        return false;
    }
    // Document pixels are 1/96 inch.
    const double escala = dispositivo->logicalDpiX() / 96.0;
    for (int i = primeira - 1; i < ultima; ++i) {
        if (i > primeira - 1 && !dispositivo->newPage()) {
            if (erro)
                *erro = QStringLiteral("A impressão foi interrompida na página %1.").arg(i + 1);
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(escala, escala);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        desenho.desenhar(&painter, copia, i, total, ctx);
        painter.restore();
    }
    painter.end();
    return true;
}

bool gravarPdf(const QTextDocument *documento, const ModeloDePagina &pagina, QIODevice *destino, QString *erro)
{
    QPdfWriter pdf(destino);
    pdf.setResolution(600);
    pdf.setCreator(QStringLiteral("Velmora US"));
    return imprimir(documento, pagina, &pdf, 1, 0, erro);
}

bool gravarPdf(const QTextDocument *documento, const ModeloDePagina &pagina, const QString &arquivo, QString *erro)
{
    // Drawn in memory first: the file is then written whole, or the previous one stays.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!gravarPdf(documento, pagina, &pdf, erro))
        return false;
    pdf.close();
    return TextoArquivo::gravarBytes(arquivo, pdf.data(), erro);
}

} // namespace ImpressaoDePaginas
