#include "ImpressaoDePaginas.h"

#include "DesenhoDePagina.h"
#include "LinhaHorizontal.h"
#include "TextoOculto.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>

namespace ImpressaoDePaginas {

namespace {

// A copy of the document laid out on the paper, with the handlers of its objects.
std::unique_ptr<QTextDocument> copiaPaginada(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    std::unique_ptr<QTextDocument> copia(documento->clone());
    TextoOculto::registrar(copia.get());
    LinhaHorizontal::registrar(copia.get());
    pagina.aplicarAoDocumento(copia.get());
    return copia;
}

} // namespace

int contarPaginas(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    return qMax(1, copiaPaginada(documento, pagina)->pageCount());
}

bool imprimir(const QTextDocument *documento, const ModeloDePagina &pagina, QPagedPaintDevice *dispositivo, int primeira,
              int ultima, QString *erro)
{
    const std::unique_ptr<QTextDocument> copia = copiaPaginada(documento, pagina);
    const int total = qMax(1, copia->pageCount());
    primeira = qBound(1, primeira, total);
    ultima = ultima <= 0 ? total : qBound(primeira, ultima, total);

    // The page is drawn whole, margins included, as the page view draws it.
    QPageLayout layout = pagina.layoutDePagina();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(QMarginsF());
    dispositivo->setPageLayout(layout);
    DesenhoDePagina desenho;
    desenho.definirPagina(pagina);

    QPainter p;
    if (!p.begin(dispositivo)) {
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
            p.end();
            return false;
        }
        p.save();
        p.scale(escala, escala);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        desenho.desenhar(&p, copia.get(), i, total, ctx);
        p.restore();
    }
    p.end();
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
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    if (!gravarPdf(documento, pagina, &f, erro)) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    return true;
}

} // namespace ImpressaoDePaginas
