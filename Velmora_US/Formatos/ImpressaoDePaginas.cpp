#include "ImpressaoDePaginas.h"

#include "CopiaDeDocumento.h"
#include "DesenhoDePagina.h"
#include "GravacaoSegura.h"
#include "PaginasDoDocumento.h"
#include "LinhaHorizontal.h"
#include "TextoOculto.h"
#include "TextoArquivo.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>
#include <QUrl>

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
        && documento->pageSize() == pagina.tamanhoDaFolha() && documento->documentLayout()->handlerForObject(TextoOculto::kTipoDeObjeto)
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

// Where a bookmark lies on the pages: its page (from 0) and the top of its line on that page,
// in document pixels.
struct Destino {
    int pagina = 0;
    double y = 0;
};

// The place of every bookmark of a document laid out in pages (the first place of a name).
QHash<QString, Destino> destinosDosMarcadores(const QTextDocument *documento, const PaginasDoDocumento &paginas)
{
    QHash<QString, Destino> r;
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QStringList nomes = f.charFormat().anchorNames();
            if (nomes.isEmpty())
                continue;
            const QTextLine linha = b.layout()->lineForTextPosition(f.position() - b.position());
            const double y = layout->blockBoundingRect(b).top() + (linha.isValid() ? linha.y() : 0);
            int pagina = 0;
            const double noPapel = paginas.noPapel(QPointF(0, y), &pagina).y();
            for (const QString &nome : nomes)
                if (!r.contains(nome))
                    r.insert(nome, {pagina, noPapel});
        }
    }
    return r;
}

// The bullet of a list item, for a PDF's text layer: its character where the item's line
// begins, on its page (from 0), in document pixels from the page's top left corner.
struct MarcaDeLista {
    int pagina = 0;
    QPointF base;
    QFont fonte;
    QString texto;
};

QList<MarcaDeLista> marcasDasListas(const QTextDocument *documento, const PaginasDoDocumento &paginas)
{
    QList<MarcaDeLista> r;
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextList *lista = b.textList();
        if (!lista || !b.layout() || b.layout()->lineCount() == 0)
            continue;
        QString texto;
        switch (lista->format().style()) {
        case QTextListFormat::ListDisc:
            texto = QString(QChar(0x2022));
            break;
        case QTextListFormat::ListCircle:
            texto = QString(QChar(0x25E6));
            break;
        case QTextListFormat::ListSquare:
            texto = QString(QChar(0x25AA));
            break;
        default:
            continue; // numbers are drawn as text already
        }
        // The bullet's font as the layout takes it, in pixels: the painter counts in document pixels.
        QFont fonte = b.charFormat().font().resolve(documento->defaultFont());
        if (fonte.pixelSize() <= 0)
            fonte.setPixelSize(qMax(1, qRound(fonte.pointSizeF() * 96 / 72)));
        const QFontMetricsF medidas(fonte);
        const QTextLine linha = b.layout()->lineAt(0);
        const QRectF bloco = layout->blockBoundingRect(b);
        int pagina = 0;
        const QPointF noPapel =
            paginas.noPapel(QPointF(bloco.left() + linha.x() - medidas.horizontalAdvance(texto + u' '), bloco.top() + linha.y()), &pagina);
        r.append({pagina, QPointF(noPapel.x(), noPapel.y() + linha.ascent()), fonte, texto});
    }
    return r;
}

// Qt writes every link of a PDF as an address ("/S /URI"), a link to a bookmark of the document
// as "#name" too, which a PDF viewer cannot follow. Each such link whose bookmark is known
// becomes a jump to the bookmark's page and line ("/Dest"), written over the action in as many
// bytes (the rest blank), so the offsets of the file's table stay right. `primeira` is the index
// of the first page drawn; `alturasEmPontos` the height of each page drawn.
QByteArray comSaltosInternos(QByteArray pdf, const QHash<QString, Destino> &destinos, int primeira, const QList<double> &alturasEmPontos)
{
    if (destinos.isEmpty() || !pdf.contains("/URI (#"))
        return pdf;
    // The page objects in their order: the pages tree Qt writes holds them all.
    QList<QByteArray> paginas;
    const qsizetype arvore = pdf.lastIndexOf("/Type /Pages");
    const qsizetype abre = arvore < 0 ? -1 : pdf.indexOf('[', pdf.indexOf("/Kids", arvore));
    const qsizetype fecha = abre < 0 ? -1 : pdf.indexOf(']', abre);
    if (fecha < 0)
        return pdf;
    const QList<QByteArray> partes = pdf.mid(abre + 1, fecha - abre - 1).simplified().split(' ');
    for (qsizetype i = 0; i + 2 < partes.size(); i += 3)
        if (partes[i + 2] == "R")
            paginas << partes[i] + ' ' + partes[i + 1] + " R";
    static constexpr QByteArrayView kAcao = "/A <<\n/Type /Action\n/S /URI\n/URI (#";
    for (qsizetype inicio = pdf.indexOf(kAcao); inicio >= 0; inicio = pdf.indexOf(kAcao, inicio + 1)) {
        const qsizetype nome = inicio + kAcao.size();
        const qsizetype fim = pdf.indexOf(")\n>>", nome);
        if (fim < 0 || fim - nome > 4096)
            break;
        const QString alvo = QUrl::fromEncoded(QByteArray("#") + pdf.mid(nome, fim - nome)).fragment(QUrl::FullyDecoded);
        const auto d = destinos.constFind(alvo);
        const int pagina = d == destinos.constEnd() ? -1 : d->pagina - primeira;
        if (pagina < 0 || pagina >= paginas.size() || pagina >= alturasEmPontos.size())
            continue;
        const int y = qRound(alturasEmPontos[pagina] - d->y * 72 / 96);
        QByteArray salto = "/Dest [" + paginas[pagina] + " /XYZ 0 " + QByteArray::number(y) + " 0]";
        const qsizetype tamanho = fim + 4 - inicio;
        if (salto.size() > tamanho)
            continue;
        salto.append(tamanho - salto.size(), ' ');
        pdf.replace(inicio, tamanho, salto);
    }
    return pdf;
}

} // namespace

int contarPaginas(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    return qMax(1, PaginasDoDocumento(paginado(documento, pagina).documento, pagina).total());
}

namespace {

// The page of a page model for the device: the page drawn whole, margins included, as the page
// view draws it.
QPageLayout layoutInteiro(const ModeloDePagina &modelo)
{
    QPageLayout layout = modelo.layoutDePagina();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(QMarginsF());
    return layout;
}

// Prints as imprimir does; for a PDF, puts the bullets of lists in the text layer and gives the
// places of the bookmarks in `destinos` and the height of each page drawn in `alturas`.
bool imprimirNo(const QTextDocument *documento, const ModeloDePagina &pagina, QPagedPaintDevice *dispositivo, int primeira, int ultima, QString *erro,
                QHash<QString, Destino> *destinos, QList<double> *alturas = nullptr)
{
    // A PDF's text is found and copied through the characters each glyph stands for, and a
    // ligature glyph ("ti", "fi" of Carlito) stands for none there: "tireoide" would read "reoide".
    const bool pdf = dispositivo->paintEngine() && dispositivo->paintEngine()->type() == QPaintEngine::Pdf;
    const Paginado p = paginado(documento, pagina, pdf);
    const QTextDocument *copia = p.documento;
    const PaginasDoDocumento paginas(copia, pagina);
    const int total = qMax(1, paginas.total());
    primeira = qBound(1, primeira, total);
    ultima = ultima <= 0 ? total : qBound(primeira, ultima, total);

    // Each page on its own paper (a section's may lie otherwise than the document's), set before
    // the page begins.
    dispositivo->setPageLayout(layoutInteiro(paginas.total() > 0 ? paginas.modelo(primeira - 1) : pagina));
    DesenhoDePagina desenho;
    desenho.definirSemLigaduras(pdf);
    desenho.definirPagina(pagina);
    // A list's bullets are drawn as shapes, which a PDF's text does not hold: their characters go
    // over them unseen, so that the text read or copied from the PDF has them.
    const QList<MarcaDeLista> marcas = pdf ? marcasDasListas(copia, paginas) : QList<MarcaDeLista>();
    if (destinos)
        *destinos = destinosDosMarcadores(copia, paginas);

    QPainter painter;
    if (!painter.begin(dispositivo)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível iniciar a impressão.");
        return false;
    }
    // Document pixels are 1/96 inch.
    const double escala = dispositivo->logicalDpiX() / 96.0;
    for (int i = primeira - 1; i < ultima; ++i) {
        // A device that keeps its paper through a job prints the page on that paper.
        const ModeloDePagina &modelo = paginas.total() > 0 ? paginas.modelo(i) : pagina;
        if (i > primeira - 1 && !dispositivo->pageLayout().isEquivalentTo(layoutInteiro(modelo)))
            dispositivo->setPageLayout(layoutInteiro(modelo));
        if (alturas)
            alturas->append(layoutInteiro(modelo).fullRectPoints().height());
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
        desenho.desenhar(&painter, copia, paginas, i, ctx);
        for (const MarcaDeLista &m : marcas) {
            if (m.pagina != i)
                continue;
            painter.setPen(QColor(0, 0, 0, 0));
            painter.setFont(m.fonte);
            painter.drawText(m.base, m.texto);
        }
        painter.restore();
    }
    painter.end();
    return true;
}

} // namespace

bool imprimir(const QTextDocument *documento, const ModeloDePagina &pagina, QPagedPaintDevice *dispositivo, int primeira, int ultima, QString *erro)
{
    return imprimirNo(documento, pagina, dispositivo, primeira, ultima, erro, nullptr);
}

bool gravarPdf(const QTextDocument *documento, const ModeloDePagina &pagina, QIODevice *destino, QString *erro)
{
    // Drawn in memory, so that the links to bookmarks can become jumps before it is written.
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    QHash<QString, Destino> destinos;
    QList<double> alturas;
    {
        QPdfWriter pdf(&memoria);
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Velmora US"));
        if (!imprimirNo(documento, pagina, &pdf, 1, 0, erro, &destinos, &alturas))
            return false;
    }
    memoria.close();
    const QByteArray bytes = comSaltosInternos(memoria.data(), destinos, 0, alturas);
    if (destino->write(bytes) != bytes.size()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o PDF: %1").arg(destino->errorString());
        return false;
    }
    return true;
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
