#include "PaginasDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A line of the sheet: where it starts, how far down it must fit on its page (the height word
// processors give it: its font's ascent and descent in the paragraph's spacing, as the line's
// pitch is laid out, without the leading the layout adds to its box) and where its box ends (a
// line box reaches into the next line's when the paragraph's spacing is less than the box). Its
// paragraph (the block's position) and its place among the paragraph's lines.
struct Linha {
    double topo;
    double limite;
    double fundo;
    int bloco;
    int indice;
};

// A stretch that moves to the next page whole: a table row, a floating frame.
struct Grupo {
    double topo;
    double base;
};

constexpr double kFolga = 0.01;

struct Conteudo {
    QList<Linha> linhas;      // by topo
    QList<Grupo> grupos;
    QList<Grupo> flutuantes;  // the frames beside the text, whatever their height
    QList<double> quebras;    // where a paragraph asks for a new page, in order
    double fim = 0;           // where the content ends on the sheet
};

void juntarLinhas(const QTextDocument *documento, Conteudo &c)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        // Asking for the block's rectangle lays it out, if the layout had not come to it yet.
        const QRectF retangulo = layout->blockBoundingRect(b);
        const QTextLayout *l = b.layout();
        if (!l || !b.isVisible() || l->lineCount() == 0)
            continue;
        // The lines lie in the layout's own coordinates; the block's rectangle is on the sheet.
        const double origem = retangulo.top() - l->boundingRect().top();
        const QTextBlockFormat formato = b.blockFormat();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linha = l->lineAt(i);
            const double topo = origem + linha.y();
            const double bruta = std::ceil(linha.ascent() + linha.descent() + linha.leading());
            const double altura = formato.lineHeight(bruta, 1.0);
            c.linhas.append({topo, topo + altura, topo + linha.height(), b.position(), i});
        }
        const QTextLine primeira = l->lineAt(0);
        const QTextLine ultima = l->lineAt(l->lineCount() - 1);
        const auto politica = formato.pageBreakPolicy();
        if (politica & QTextFormat::PageBreak_AlwaysBefore)
            c.quebras.append(origem + primeira.y());
        if (politica & QTextFormat::PageBreak_AlwaysAfter)
            c.quebras.append(origem + ultima.y() + ultima.height() + kFolga);
    }
}

// A table row that fits on a page goes to the next page whole; a floating frame too.
void juntarQuadros(const QTextDocument *documento, const QTextFrame *quadro, double alturaMinima, Conteudo &c)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    for (const QTextFrame *filho : quadro->childFrames()) {
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho)) {
            const QTextTableFormat f = tabela->format();
            const double borda = f.border() + qMax(0.0, f.cellSpacing()) + qMax(0.0, f.cellPadding());
            for (int linha = 0; linha < tabela->rows(); ++linha) {
                double topo = std::numeric_limits<double>::max();
                double base = std::numeric_limits<double>::lowest();
                for (int coluna = 0; coluna < tabela->columns(); ++coluna) {
                    const QTextTableCell celula = tabela->cellAt(linha, coluna);
                    if (!celula.isValid() || celula.row() != linha || celula.rowSpan() != 1)
                        continue;
                    for (QTextBlock b = documento->findBlock(celula.firstPosition());
                         b.isValid() && b.position() <= celula.lastPosition(); b = b.next()) {
                        const QRectF r = layout->blockBoundingRect(b);
                        topo = qMin(topo, r.top());
                        base = qMax(base, r.bottom());
                    }
                }
                if (topo < base && base - topo + 2 * borda <= alturaMinima)
                    c.grupos.append({topo - borda, base + borda});
            }
        } else if (filho->frameFormat().position() != QTextFrameFormat::InFlow) {
            const QRectF r = layout->frameBoundingRect(const_cast<QTextFrame *>(filho));
            c.flutuantes.append({r.top(), r.bottom()});
            if (r.height() <= alturaMinima)
                c.grupos.append({r.top(), r.bottom()});
        }
        juntarQuadros(documento, filho, alturaMinima, c);
    }
}

// Where the page that begins at `inicio` and holds `altura` ends: at the first page break asked
// for, else before the first line that does not fit (moved up to the top of the row or frame it
// belongs to), else, for a line taller than a page, where the page is full.
double corte(const Conteudo &c, double inicio, double altura)
{
    const double limite = inicio + altura;
    for (const double q : c.quebras)
        if (q > inicio + kFolga && q <= limite)
            return q;
    double y = limite;
    for (const Linha &l : c.linhas) {
        if (l.topo >= y)
            break;
        if (l.topo > inicio + kFolga && l.limite > limite + kFolga) {
            y = l.topo;
            break;
        }
    }
    for (bool movido = true; movido;) {
        movido = false;
        for (const Grupo &g : c.grupos)
            if (g.topo < y - kFolga && g.base > y + kFolga && g.topo > inicio + kFolga) {
                y = g.topo;
                movido = true;
            }
    }
    return y;
}

// Where the next page begins after a page ended at `y`: at the next line, so the room between
// paragraphs is not carried to the top of a page.
double proximoInicio(const Conteudo &c, double y)
{
    const auto l = std::lower_bound(c.linhas.cbegin(), c.linhas.cend(), y - kFolga,
                                    [](const Linha &a, double v) { return a.topo < v; });
    double r = l == c.linhas.cend() ? c.fim : l->topo;
    for (const Grupo &g : c.grupos)
        if (g.topo >= y - kFolga)
            r = qMin(r, g.topo);
    for (const double q : c.quebras)
        if (q >= y - kFolga)
            r = qMin(r, q);
    return qMax(y, r);
}

// The lowest end of a line box above `y`: what a page that starts at `y` must not draw again.
double fundoAcima(const Conteudo &c, double y)
{
    double r = y;
    for (const Linha &l : c.linhas) {
        if (l.topo >= y - kFolga)
            break;
        r = qMax(r, l.fundo);
    }
    return r;
}

// The paragraph a page starts inside of, when its first line is not its paragraph's first: that
// line, and the end of the paragraph's lines on the page.
void marcarParagrafoCortado(const Conteudo &c, PaginasDoDocumento::Pagina &p)
{
    auto l = std::lower_bound(c.linhas.cbegin(), c.linhas.cend(), p.inicio - kFolga,
                              [](const Linha &a, double v) { return a.topo < v; });
    if (l == c.linhas.cend() || l->topo > p.inicio + kFolga || l->indice == 0)
        return;
    p.paragrafoCortado = l->bloco;
    p.primeiraLinha = l->indice;
    p.fimDasLinhas = l->indice + 1;
    // The lines of a frame beside the paragraph may come between its own.
    for (; l != c.linhas.cend() && l->topo < p.fim - kFolga; ++l)
        if (l->bloco == p.paragrafoCortado)
            p.fimDasLinhas = l->indice + 1;
}

QList<PaginasDoDocumento::Pagina> cortar(const Conteudo &c, const ModeloDePagina &modelo, int total)
{
    QList<PaginasDoDocumento::Pagina> paginas;
    const double papel = modelo.tamanhoEmPixels().height();
    double inicio = 0;
    for (int numero = 1;; ++numero) {
        const QMarginsF m = modelo.margensDoCorpo(numero, total);
        const double altura = qMax(1.0, papel - m.top() - m.bottom());
        PaginasDoDocumento::Pagina p;
        p.inicio = inicio;
        p.topo = m.top();
        p.inicioDoDesenho = fundoAcima(c, inicio);
        const double fim = corte(c, inicio, altura);
        const double seguinte = proximoInicio(c, fim);
        const bool ultima = seguinte >= c.fim - kFolga;
        p.fim = ultima ? qMax(c.fim, inicio + altura) : fim;
        marcarParagrafoCortado(c, p);
        paginas.append(p);
        if (ultima)
            return paginas;
        inicio = seguinte;
    }
}

// Whether the document holds pictures beside its text: the layout draws those only along with
// the text.
bool temObjetosFlutuantes(const QTextDocument *documento)
{
    for (const QTextFormat &f : documento->allFormats())
        if (f.isFrameFormat() && f.toFrameFormat().position() != QTextFrameFormat::InFlow)
            return true;
    return false;
}

// Keeps the cut paragraphs that can be drawn apart from the layout's drawing of the rest of their
// page, and has the layout draw from below them: paragraphs of the body (a table draws its cells
// itself) beside no frame (the layout draws a frame only where it draws), and, where such a
// paragraph takes the rest of its page, in a document without pictures beside its text.
void conferirCortes(const QTextDocument *documento, const Conteudo &c, QList<PaginasDoDocumento::Pagina> &paginas)
{
    std::optional<bool> flutuantes;
    for (PaginasDoDocumento::Pagina &p : paginas) {
        if (p.paragrafoCortado < 0)
            continue;
        const QTextBlock b = documento->findBlock(p.paragrafoCortado);
        bool serve = b.isValid() && b.layout() && documento->frameAt(p.paragrafoCortado) == documento->rootFrame();
        // Where the layout's drawing of the paragraph ends (its lines' boxes).
        const double fundo = serve ? documento->documentLayout()->blockBoundingRect(b).top() + b.layout()->boundingRect().bottom() : 0;
        for (const Grupo &g : c.flutuantes)
            serve = serve && !(g.topo < fundo && g.base > p.inicio);
        if (serve && fundo + 2 * PaginasDoDocumento::kDentro >= p.fim) {
            if (!flutuantes)
                flutuantes = temObjetosFlutuantes(documento);
            serve = !*flutuantes;
        }
        if (serve) {
            p.inicioDoDesenho = qMax(p.inicioDoDesenho, fundo);
        } else {
            p.paragrafoCortado = -1;
            p.primeiraLinha = p.fimDasLinhas = 0;
        }
    }
}

bool pedeOTotal(const ModeloDePagina &modelo)
{
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
        for (const FaixaDePaginas faixa :
             {FaixaDePaginas::Ultima, FaixaDePaginas::TodasMenosPrimeiraEUltima, FaixaDePaginas::TodasMenosUltima})
            if (!modelo.bloco(parte, faixa).isEmpty())
                return true;
    return false;
}

} // namespace

PaginasDoDocumento::PaginasDoDocumento(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    Conteudo c;
    // The smallest body of any page, for the rows and frames that can move whole.
    const double papel = pagina.tamanhoEmPixels().height();
    double alturaMinima = papel;
    for (const int numero : {1, 2, 3})
        for (const int total : {numero, INT_MAX}) {
            const QMarginsF m = pagina.margensDoCorpo(numero, total);
            alturaMinima = qMin(alturaMinima, papel - m.top() - m.bottom());
        }
    if (!documento->pageSize().isNull()) {
        // The whole document laid out first: Qt lays long documents out in steps.
        c.fim = documento->documentLayout()->documentSize().height();
        juntarLinhas(documento, c);
        juntarQuadros(documento, documento->rootFrame(), alturaMinima, c);
        for (const Linha &l : std::as_const(c.linhas))
            c.fim = qMax(c.fim, l.limite);
    }
    std::sort(c.linhas.begin(), c.linhas.end(), [](const Linha &a, const Linha &b) { return a.topo < b.topo; });
    std::sort(c.quebras.begin(), c.quebras.end());

    // The last page's blocks depend on the page count, which depends on the pages' bodies: cut
    // with no page as the last, then with the count found, until it holds.
    m_paginas = cortar(c, pagina, INT_MAX);
    if (pedeOTotal(pagina))
        for (int tentativa = 0; tentativa < 4; ++tentativa) {
            QList<Pagina> outra = cortar(c, pagina, int(m_paginas.size()));
            const bool igual = outra.size() == m_paginas.size();
            m_paginas = std::move(outra);
            if (igual)
                break;
        }
    if (!documento->pageSize().isNull())
        conferirCortes(documento, c, m_paginas);
}

int PaginasDoDocumento::paginaDe(double y) const
{
    // The last page that begins at or above y.
    const auto i = std::upper_bound(m_paginas.cbegin(), m_paginas.cend(), y,
                                    [](double v, const Pagina &p) { return v < p.inicio; });
    return qMax(0, int(i - m_paginas.cbegin()) - 1);
}

QPointF PaginasDoDocumento::noPapel(const QPointF &naFolha, int *indice) const
{
    if (m_paginas.isEmpty()) {
        if (indice)
            *indice = 0;
        return naFolha;
    }
    const int i = paginaDe(naFolha.y());
    if (indice)
        *indice = i;
    const Pagina &p = m_paginas.at(i);
    return QPointF(naFolha.x(), p.topo + naFolha.y() - p.inicio);
}

QPointF PaginasDoDocumento::naFolha(int indice, const QPointF &noPapel) const
{
    if (m_paginas.isEmpty())
        return noPapel;
    const Pagina &p = m_paginas.at(qBound(0, indice, total() - 1));
    const double y = p.inicio + noPapel.y() - p.topo;
    return QPointF(noPapel.x(), qBound(p.inicio, y, qMax(p.inicio, p.fim - 1)));
}
