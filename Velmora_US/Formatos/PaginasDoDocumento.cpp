#include "PaginasDoDocumento.h"

#include "SecoesDoDocumento.h"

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
// pitch is laid out, without the leading the layout adds to its box) and down to where the layout
// may draw it: where its box ends (a line box reaches into the next line's when the paragraph's
// spacing is less than the box), a pixel lower in a table cell. Its paragraph (the block's
// position) and its place among the paragraph's lines, how many lines the paragraph has and
// whether it keeps its widows and orphans (a paragraph of the body, not of a table's cell).
struct Linha {
    double topo;
    double limite;
    double fundo;
    int bloco;
    int indice;
    int linhas;
    bool viuvas;
};

// A stretch that moves to the next page whole: a table row, a floating frame.
struct Grupo {
    double topo;
    double base;
};

// A table whose first rows repeat at the top of every page its other rows go on to: the stretch
// of those rows (from the table's top), where the table's last row ends, and the table's left and
// right edges (a table inside a cell has the outer row's other cells beside it).
struct Repeticao {
    double topo;
    double base;
    double fim;
    double esquerda;
    double direita;
};

constexpr double kFolga = 0.01;
constexpr double kFolgaDasCelulas = 1;

// The stretch of the sheet of a section with a page of its own: its page (an index of the
// pages' models) and how far right its text lies on its paper.
struct TrechoDeSecao {
    double topo;
    double base;
    int modelo;
    double deslocamento;
    // The document's first page (SecoesDoDocumento::ehPrimeiraPagina): only the page that begins
    // at its top is on its page; what runs past that page is on the document's.
    bool primeiraPagina = false;
};

// The end of a section that is the document's first page: a page break for the page that begins
// at the section's top, none for a page that begins below it.
struct FimDaPrimeiraPagina {
    double quebra;
    double topo;
};

// Whether a page that begins at `inicio` is the one that begins at the top of a section that is
// the document's first page, `topo` to `base`: the page begins at most a little below the
// section's top (below the empty paragraph before it, which has no place on any page, and which
// the section's frame may overlap by its margin), and the page after it, where what runs past
// page 1 goes on, about a page lower.
bool comecaNoTopo(double inicio, double topo, double base)
{
    return inicio < topo + qMax(1.0, (base - topo) / 2);
}

struct Conteudo {
    QList<Linha> linhas; // by topo
    QList<Grupo> grupos;
    QList<Grupo> flutuantes; // the frames beside the text, whatever their height
    QList<double> quebras; // where a paragraph asks for a new page, in order
    QList<Repeticao> repeticoes; // outer tables before the tables inside their cells
    QList<TrechoDeSecao> secoes; // in order
    QList<FimDaPrimeiraPagina> finsDaPrimeiraPagina;
    QList<Grupo> semLugar; // stretches of no page (SecoesDoDocumento::paragrafoEntreSecoes)
    double fim = 0; // where the content ends on the sheet
};

// Whether the paragraph at `posicao` is of the body (outside table cells).
bool doCorpo(const QTextDocument *documento, int posicao)
{
    const QTextFrame *quadro = documento->frameAt(posicao);
    return quadro == documento->rootFrame() || SecoesDoDocumento::ehSecao(quadro);
}

void juntarLinhas(const QTextDocument *documento, Conteudo &c)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        // Asking for the block's rectangle lays it out, if the layout had not come to it yet.
        const QRectF retangulo = layout->blockBoundingRect(b);
        const QTextLayout *l = b.layout();
        if (!l || !b.isVisible() || l->lineCount() == 0 || (!c.secoes.isEmpty() && SecoesDoDocumento::paragrafoEntreSecoes(b)))
            continue;
        // The lines lie in the layout's own coordinates; the block's rectangle is on the sheet.
        const double origem = retangulo.top() - l->boundingRect().top();
        const QTextBlockFormat formato = b.blockFormat();
        // The layout tells whether to draw a table cell's paragraph by where the cell places it,
        // up to a pixel below the rectangle it gives for it: a page after it draws from below that.
        const bool corpo = doCorpo(documento, b.position());
        const double folgaDoDesenho = corpo ? 0 : kFolgaDasCelulas;
        const bool viuvas = corpo && formato.boolProperty(PaginasDoDocumento::kPropriedadeControleDeViuvas);
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linha = l->lineAt(i);
            const double topo = origem + linha.y();
            const double bruta = std::ceil(linha.ascent() + linha.descent() + linha.leading());
            const double altura = formato.lineHeight(bruta, 1.0);
            c.linhas.append({topo, topo + altura, topo + linha.height() + folgaDoDesenho, b.position(), i, l->lineCount(), viuvas});
        }
        const auto politica = formato.pageBreakPolicy();
        if (politica & QTextFormat::PageBreak_AlwaysBefore)
            c.quebras.append(origem + l->lineAt(0).y());
        // A page that ends after the paragraph ends where its last line does as the lines are
        // spaced, where the next paragraph begins: its box may reach past that, and a break
        // below the next paragraph's top would leave that paragraph between the two pages.
        if (politica & QTextFormat::PageBreak_AlwaysAfter)
            c.quebras.append(c.linhas.back().limite);
    }
}

// Where the lines of a paragraph laid out at `retangulo` end as the layout spaces them (a line's
// box may reach past the line that follows it; the last line's, past the paragraph).
double fimDasLinhas(const QTextBlock &b, const QRectF &retangulo)
{
    const QTextLayout *l = b.layout();
    if (!l || l->lineCount() == 0)
        return retangulo.bottom();
    const QTextLine ultima = l->lineAt(l->lineCount() - 1);
    const double bruta = std::ceil(ultima.ascent() + ultima.descent() + ultima.leading());
    return retangulo.top() - l->boundingRect().top() + ultima.y() + b.blockFormat().lineHeight(bruta, 1.0);
}

// How far a table's edge lies from the text of a cell of its first row (`cima`) or of its last
// row: the cell's padding, the wider of its border and the table's, and the spacing.
double margemDaBorda(const QTextTableFormat &tabela, const QTextTableCell &celula, bool cima)
{
    const QTextTableCellFormat f = celula.format().toTableCellFormat();
    const auto propriedade = cima ? QTextFormat::TableCellTopPadding : QTextFormat::TableCellBottomPadding;
    const double preenchimento = f.hasProperty(propriedade) ? f.doubleProperty(propriedade) : tabela.cellPadding();
    const double borda = qMax(tabela.border(), cima ? f.topBorder() : f.bottomBorder());
    return qMax(0.0, preenchimento) + qMax(0.0, borda) + qMax(0.0, tabela.cellSpacing());
}

// The rows of a table on the sheet, each from where the one above it ends to where the one below
// it begins: the room between the texts of two rows (their padding, borders and the spacing
// between them) is split halfway, so no row reaches into the next (a cut moved to the top of a row
// would otherwise move on up through the rows above it) and a page can end between any two of
// them; the first row takes the table's top edge and the last its bottom edge. A row whose cells
// all span rows has no stretch of its own (an empty one).
QList<Grupo> linhasDaTabela(const QTextDocument *documento, const QTextTable *tabela)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    const QTextTableFormat f = tabela->format();
    const int n = tabela->rows();
    struct Texto {
        double topo = std::numeric_limits<double>::max();
        double base = std::numeric_limits<double>::lowest();
        double acima = 0; // the edge above the text, for a first row
        double abaixo = 0; // and below, for a last row
    };
    QList<Texto> texto(n);
    for (int linha = 0; linha < n; ++linha) {
        for (int coluna = 0; coluna < tabela->columns(); ++coluna) {
            const QTextTableCell celula = tabela->cellAt(linha, coluna);
            if (!celula.isValid() || celula.row() != linha || celula.column() != coluna || celula.rowSpan() != 1)
                continue;
            for (QTextBlock b = documento->findBlock(celula.firstPosition()); b.isValid() && b.position() <= celula.lastPosition(); b = b.next()) {
                const QRectF r = layout->blockBoundingRect(b);
                texto[linha].topo = qMin(texto[linha].topo, r.top());
                texto[linha].base = qMax(texto[linha].base, fimDasLinhas(b, r));
            }
            texto[linha].acima = qMax(texto[linha].acima, margemDaBorda(f, celula, true));
            texto[linha].abaixo = qMax(texto[linha].abaixo, margemDaBorda(f, celula, false));
        }
    }
    QList<Grupo> r(n, Grupo{0, 0});
    int anterior = -1;
    for (int linha = 0; linha < n; ++linha) {
        if (texto[linha].topo >= texto[linha].base)
            continue;
        if (anterior < 0) {
            r[linha].topo = texto[linha].topo - texto[linha].acima;
        } else {
            // A line box may reach past its line into the row below (a paragraph spaced closer
            // than its font's box): the row below then begins where its text begins.
            const double entre = texto[anterior].base <= texto[linha].topo ? (texto[anterior].base + texto[linha].topo) / 2 : texto[linha].topo;
            r[anterior].base = entre;
            r[linha].topo = entre;
        }
        r[linha].base = texto[linha].base + texto[linha].abaixo;
        anterior = linha;
    }
    return r;
}

// A table row that fits on a page goes to the next page whole, the rows repeated at the top of
// its pages along with the first row under them; a floating frame too.
void juntarQuadros(const QTextDocument *documento, const QTextFrame *quadro, double alturaMinima, Conteudo &c)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    for (const QTextFrame *filho : quadro->childFrames()) {
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho)) {
            const QList<Grupo> linhas = linhasDaTabela(documento, tabela);
            const auto tem = [&](int i) { return linhas[i].topo < linhas[i].base; };
            // Rows repeated on a page take room from every page they repeat on; repeated rows
            // taller than half a page are not repeated.
            const int repetidas = qMin(tabela->format().headerRowCount(), int(linhas.size()) - 1);
            bool repete = repetidas > 0;
            for (int i = 0; repete && i <= repetidas; ++i)
                repete = tem(i);
            double livre = alturaMinima;
            if (repete && linhas[repetidas - 1].base - linhas[0].topo <= alturaMinima / 2) {
                const QRectF caixa = layout->frameBoundingRect(const_cast<QTextTable *>(tabela));
                c.repeticoes.append({linhas[0].topo, linhas[repetidas - 1].base, linhas.back().base, caixa.left(), caixa.right()});
                livre -= linhas[repetidas - 1].base - linhas[0].topo;
                if (linhas[repetidas].base - linhas[0].topo <= alturaMinima)
                    c.grupos.append({linhas[0].topo, linhas[repetidas].base});
            }
            for (const Grupo &g : linhas)
                if (g.topo < g.base && g.base - g.topo <= livre)
                    c.grupos.append(g);
        } else if (filho->frameFormat().position() != QTextFrameFormat::InFlow) {
            const QRectF r = layout->frameBoundingRect(const_cast<QTextFrame *>(filho));
            c.flutuantes.append({r.top(), r.bottom()});
            if (r.height() <= alturaMinima)
                c.grupos.append({r.top(), r.bottom()});
        }
        juntarQuadros(documento, filho, alturaMinima, c);
    }
}

// The top of line `indice` (not past it) of the paragraph of `c.linhas[perto]`: the lines lie by
// their tops, so the paragraph's earlier lines lie before it.
double topoDaLinha(const Conteudo &c, qsizetype perto, int indice)
{
    const Linha &l = c.linhas[perto];
    for (qsizetype i = perto; i >= 0; --i)
        if (c.linhas[i].bloco == l.bloco && c.linhas[i].indice == indice)
            return c.linhas[i].topo;
    return l.topo;
}

// Where a page that begins at `inicio` ends when its first line that does not fit is
// `c.linhas[i]`, of a paragraph that keeps its widows and orphans: two of its lines at least go to
// the next page, and two at least stay on this one, or the paragraph goes whole, as word processors
// lay it out. A paragraph that began on a page before keeps this page's lines whatever is left.
double semViuvas(const Conteudo &c, qsizetype i, double inicio)
{
    const Linha &l = c.linhas[i];
    if (l.indice == 0)
        return l.topo;
    int primeira = l.indice; // the first line of the paragraph on the next page
    if (l.linhas - primeira < 2)
        primeira = l.linhas - 2;
    const double topoDoParagrafo = topoDaLinha(c, i, 0);
    const bool comecaNaPagina = topoDoParagrafo > inicio + kFolga;
    if (comecaNaPagina && primeira < 2)
        return topoDoParagrafo;
    if (primeira < 1)
        return l.topo;
    const double topo = topoDaLinha(c, i, primeira);
    return topo > inicio + kFolga ? topo : l.topo;
}

// Where the page that begins at `inicio` and holds `altura` ends: at the first page break asked
// for (the end of a section that is the document's first page, for the page that begins at its
// top), else before the first line that does not fit (moved up to keep a paragraph's widows and
// orphans, or to the top of the row or frame it belongs to), else, for a line taller than a page,
// where the page is full.
double corte(const Conteudo &c, double inicio, double altura)
{
    const double limite = inicio + altura;
    double quebra = std::numeric_limits<double>::max();
    for (const FimDaPrimeiraPagina &f : c.finsDaPrimeiraPagina)
        if (comecaNoTopo(inicio, f.topo, f.quebra) && f.quebra > inicio + kFolga && f.quebra <= limite)
            quebra = f.quebra;
    for (const double q : c.quebras)
        if (q > inicio + kFolga && q <= limite) {
            quebra = qMin(quebra, q);
            break;
        }
    if (quebra <= limite)
        return quebra;
    double y = limite;
    for (qsizetype i = 0; i < c.linhas.size(); ++i) {
        const Linha &l = c.linhas[i];
        if (l.topo >= y)
            break;
        if (l.topo > inicio + kFolga && l.limite > limite + kFolga) {
            y = l.viuvas ? semViuvas(c, i, inicio) : l.topo;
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
    const auto l = std::lower_bound(c.linhas.cbegin(), c.linhas.cend(), y - kFolga, [](const Linha &a, double v) { return a.topo < v; });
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
    auto l = std::lower_bound(c.linhas.cbegin(), c.linhas.cend(), p.inicio - kFolga, [](const Linha &a, double v) { return a.topo < v; });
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

// The rows a page that begins at `inicio` repeats at its top: those of the outermost table that
// goes on there past its repeated rows, when they take less than half of the page's `altura`.
const Repeticao *repeticaoEm(const Conteudo &c, double inicio, double altura)
{
    for (const Repeticao &r : c.repeticoes)
        if (inicio > r.base - kFolga && inicio < r.fim - kFolga && r.base - r.topo <= altura / 2)
            return &r;
    return nullptr;
}

// The section whose stretch holds the point `y` of the sheet, or none (the document's page).
const TrechoDeSecao *secaoEm(const Conteudo &c, double y)
{
    for (const TrechoDeSecao &s : c.secoes)
        if (y > s.topo - kFolga && y < s.base - kFolga && (!s.primeiraPagina || comecaNoTopo(y, s.topo, s.base)))
            return &s;
    return nullptr;
}

// Where a page that would begin at `y` begins: below the stretches that have no page.
double comLugar(const Conteudo &c, double y)
{
    for (const Grupo &g : c.semLugar)
        if (y > g.topo - kFolga && y < g.base - kFolga)
            y = g.base;
    return y;
}

QList<PaginasDoDocumento::Pagina> cortar(const Conteudo &c, const QList<ModeloDePagina> &modelos, int total)
{
    QList<PaginasDoDocumento::Pagina> paginas;
    double inicio = comLugar(c, 0);
    for (int numero = 1;; ++numero) {
        PaginasDoDocumento::Pagina p;
        if (const TrechoDeSecao *s = secaoEm(c, inicio)) {
            p.modelo = s->modelo;
            p.deslocamento = s->deslocamento;
        }
        const ModeloDePagina &modelo = modelos.at(p.modelo);
        const double papel = modelo.tamanhoEmPixels().height();
        const QMarginsF m = modelo.margensDoCorpo(numero, total);
        double altura = qMax(1.0, papel - m.top() - m.bottom());
        p.inicio = inicio;
        p.topo = m.top();
        if (const Repeticao *r = repeticaoEm(c, inicio, altura)) {
            // The repeated rows come first; the page's own stretch below them.
            p.inicioDasRepetidas = r->topo;
            p.fimDasRepetidas = r->base;
            p.inicioDoDesenhoDasRepetidas = fundoAcima(c, r->topo);
            p.esquerdaDasRepetidas = r->esquerda;
            p.direitaDasRepetidas = r->direita;
            p.topo += r->base - r->topo;
            altura -= r->base - r->topo;
        }
        p.inicioDoDesenho = fundoAcima(c, inicio);
        const double fim = corte(c, inicio, altura);
        const double seguinte = proximoInicio(c, fim);
        const bool ultima = seguinte >= c.fim - kFolga;
        p.fim = ultima ? qMax(c.fim, inicio + altura) : fim;
        p.antesDeSecao = !ultima && std::any_of(c.secoes.cbegin(), c.secoes.cend(), [&](const TrechoDeSecao &s) { return qAbs(s.topo - p.fim) < 1; });
        marcarParagrafoCortado(c, p);
        paginas.append(p);
        if (ultima)
            return paginas;
        inicio = comLugar(c, seguinte);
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
        bool serve = b.isValid() && b.layout() && doCorpo(documento, p.paragrafoCortado);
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
        for (const FaixaDePaginas faixa : {FaixaDePaginas::Ultima, FaixaDePaginas::TodasMenosPrimeiraEUltima, FaixaDePaginas::TodasMenosUltima})
            if (!modelo.bloco(parte, faixa).isEmpty())
                return true;
    return false;
}

// Whether the section `quadro`, laid out at `r` on its page `modelo`, is the document's first page
// as a word processor laid it out: it opens the document, on the paper of the document's page
// (`pagina`), and its last paragraph begins on its first page. What of that paragraph the editor's
// page, which may hold a line or so less, does not hold goes on on the next page.
bool acabaNaPrimeiraPagina(const QTextDocument *documento, const QTextFrame *quadro, const QRectF &r, const ModeloDePagina &modelo,
                           const ModeloDePagina &pagina)
{
    const QTextBlock antes = documento->findBlock(quadro->firstPosition() - 1);
    if (antes != documento->begin() || !SecoesDoDocumento::paragrafoEntreSecoes(antes) || modelo.tamanhoEmPixels() != pagina.tamanhoEmPixels())
        return false;
    const QTextBlock ultimo = documento->findBlock(quadro->lastPosition());
    const QTextLayout *l = ultimo.layout();
    if (!l || l->lineCount() == 0)
        return false;
    const QMarginsF m = modelo.margensDoCorpo(1, INT_MAX);
    const double altura = modelo.tamanhoEmPixels().height() - m.top() - m.bottom();
    const QTextLine linha = l->lineAt(0);
    const double topo = documento->documentLayout()->blockBoundingRect(ultimo).top() - l->boundingRect().top() + linha.y();
    return topo + linha.height() <= r.top() + altura + kFolga;
}

// The sections with a page of their own, as they lie on the sheet: their stretches in `c`, their
// pages (with the document's blocks) after the document's in `modelos`, and the page breaks at
// their starts and ends.
void juntarSecoes(const QTextDocument *documento, const ModeloDePagina &pagina, Conteudo &c, QList<ModeloDePagina> &modelos)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    const double esquerda = documento->rootFrame()->frameFormat().leftMargin();
    for (QTextFrame *quadro : SecoesDoDocumento::secoes(documento)) {
        const QRectF r = layout->frameBoundingRect(quadro);
        ModeloDePagina modelo = SecoesDoDocumento::pagina(quadro);
        modelo.copiarBlocos(pagina);
        const bool primeiraPagina = SecoesDoDocumento::ehPrimeiraPagina(quadro) || acabaNaPrimeiraPagina(documento, quadro, r, modelo, pagina);
        c.secoes.append({r.top(), r.bottom(), int(modelos.size()), modelo.margensEmPixels().left() - esquerda, primeiraPagina});
        modelos.append(modelo);
        c.quebras.append(r.top());
        if (primeiraPagina)
            c.finsDaPrimeiraPagina.append({r.bottom(), r.top()});
        else
            c.quebras.append(r.bottom());
    }
    // The empty paragraphs before a section that opens the document or follows another have no
    // place on any page: the pages go on from below them.
    for (QTextFrame *quadro : SecoesDoDocumento::secoes(documento)) {
        const QTextBlock antes = documento->findBlock(quadro->firstPosition() - 1);
        if (SecoesDoDocumento::paragrafoEntreSecoes(antes)) {
            const QRectF r = layout->blockBoundingRect(antes);
            c.semLugar.append({r.top(), r.bottom()});
        }
    }
}

} // namespace

PaginasDoDocumento::PaginasDoDocumento(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    Conteudo c;
    m_modelos = {pagina};
    if (!documento->pageSize().isNull())
        juntarSecoes(documento, pagina, c, m_modelos);
    // The smallest body of any page, for the rows and frames that can move whole.
    double alturaMinima = std::numeric_limits<double>::max();
    for (const ModeloDePagina &modelo : std::as_const(m_modelos)) {
        const double papel = modelo.tamanhoEmPixels().height();
        alturaMinima = qMin(alturaMinima, papel);
        for (const int numero : {1, 2, 3})
            for (const int total : {numero, INT_MAX}) {
                const QMarginsF m = modelo.margensDoCorpo(numero, total);
                alturaMinima = qMin(alturaMinima, papel - m.top() - m.bottom());
            }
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
    m_paginas = cortar(c, m_modelos, INT_MAX);
    if (pedeOTotal(pagina))
        for (int tentativa = 0; tentativa < 4; ++tentativa) {
            QList<Pagina> outra = cortar(c, m_modelos, int(m_paginas.size()));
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
    const auto i = std::upper_bound(m_paginas.cbegin(), m_paginas.cend(), y, [](double v, const Pagina &p) { return v < p.inicio; });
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
    // Above the first page lies only the empty paragraph before a section that opens the
    // document: it shows at the first page's start.
    return QPointF(naFolha.x() + p.deslocamento, p.topo + qMax(naFolha.y(), p.inicio) - p.inicio);
}

QPointF PaginasDoDocumento::naFolha(int indice, const QPointF &noPapel) const
{
    if (m_paginas.isEmpty())
        return noPapel;
    const Pagina &p = m_paginas.at(qBound(0, indice, total() - 1));
    const double y = p.inicio + noPapel.y() - p.topo;
    return QPointF(noPapel.x() - p.deslocamento, qBound(p.inicio, y, qMax(p.inicio, p.fim - 1)));
}
