// The page view of the report editor: the pages drawn side by side down the view at the chosen
// zoom, and the translation of every point between the view and QTextEdit's document.

#include "WPRichText.h"

#include "EspacamentoDeLinhas.h"
#include "GradeDaTabela.h"
#include "SelecaoDoTexto.h"
#include "PercursoDoQuadro.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QWheelEvent>

#include <cmath>

namespace {

// A selection as the document is now. A cursor kept through an undo or a redo that took a table
// apart and made it again may still hold the table cell its anchor had (its adjusted anchor), which
// the layout reads when it draws a selection of cells: set from its two ends, it holds the cells
// they lie in now.
QTextCursor selecaoRefeita(const QTextCursor &selecao)
{
    if (selecao.isNull() || !selecao.hasSelection())
        return selecao;
    QTextCursor refeita(selecao.document());
    refeita.setPosition(selecao.anchor());
    refeita.setPosition(selecao.position(), QTextCursor::KeepAnchor);
    return refeita;
}

// The position of the letter of `bloco` drawn under point `p` of the document (the caret's place
// on that line nearest to it), or -1 where no line of it is drawn there.
int letraDoBlocoNoPonto(const QAbstractTextDocumentLayout *leiaute, const QTextBlock &bloco, const QPointF &p)
{
    const QTextLayout *l = bloco.isValid() ? bloco.layout() : nullptr;
    if (!l || l->lineCount() == 0)
        return -1;
    const QRectF r = leiaute->blockBoundingRect(bloco);
    if (p.y() < r.top() || p.y() >= r.bottom())
        return -1;
    const QPointF q = p - (l->position() + r.topLeft() - l->boundingRect().topLeft());
    for (int i = 0; i < l->lineCount(); ++i) {
        const QTextLine linha = l->lineAt(i);
        const QRectF desenhada = linha.naturalTextRect();
        // Lines spaced closer than their height: each reaches down to the next.
        const double fundo = i + 1 < l->lineCount() ? l->lineAt(i + 1).y() : desenhada.bottom();
        if (q.y() >= desenhada.top() && q.y() < fundo && q.x() >= desenhada.left() && q.x() < desenhada.right())
            return bloco.position() + linha.xToCursor(q.x());
    }
    return -1;
}

// The tables of `quadro` (those in its frames too, not those in their cells) that reach down
// across height `y` of the document.
void tabelasNaAltura(const QAbstractTextDocumentLayout *leiaute, const QTextFrame *quadro, double y, QList<const QTextTable *> &tabelas)
{
    for (QTextFrame *filho : quadro->childFrames()) {
        const QRectF r = leiaute->frameBoundingRect(filho);
        if (y < r.top() || y >= r.bottom())
            continue;
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho))
            tabelas.append(tabela);
        else
            tabelasNaAltura(leiaute, filho, y, tabelas);
    }
}

// The document position under point `p` of the document: the layout's, unless a letter of
// another paragraph than the one it finds is drawn there. A word wider than its cell (a column
// narrower than one letter lays the rest of its paragraph out unbroken) is drawn past the cell's
// edge, over the cells beside it or the margin, where the layout finds cells by their columns:
// the point is that letter, as the physician sees it.
int posicaoDesenhadaNoPonto(const QTextDocument *documento, const QPointF &p)
{
    const QAbstractTextDocumentLayout *leiaute = documento->documentLayout();
    const int posicao = qMax(0, leiaute->hitTest(p, Qt::FuzzyHit));
    const QTextBlock achado = documento->findBlock(posicao);
    if (letraDoBlocoNoPonto(leiaute, achado, p) >= 0)
        return posicao;
    QList<const QTextTable *> tabelas;
    tabelasNaAltura(leiaute, documento->rootFrame(), p.y(), tabelas);
    for (const QTextTable *tabela : std::as_const(tabelas))
        for (QTextBlock b = documento->findBlock(tabela->firstPosition()); b.isValid() && b.position() <= tabela->lastPosition(); b = b.next())
            if (const int letra = b == achado ? -1 : letraDoBlocoNoPonto(leiaute, b, p); letra >= 0)
                return letra;
    return posicao;
}

// The shadow of the pages, and the room between and around them, in screen pixels.
const QColor kSombra(0, 0, 0, 60);
constexpr double kEspaco = 16.0;

} // namespace

void TWPRichText::assumirControleDaVisao()
{
    // QTextEdit scrolls to the caret and repaints in coordinates of its endless sheet; the page
    // view takes both over and answers in its own.
    // QTextEdit's resize still sets the scroll ranges for its sheet before the page view sets them
    // for the pages: a bar shown and hidden by turns resizes the view, which sets both again, and
    // so on without end (a busy loop at most window sizes). Always shown, the bars stay put.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject *controle = nullptr;
    for (QObject *filho : children())
        if (filho->inherits("QWidgetTextControl"))
            controle = filho;
    if (controle) {
        disconnect(controle, SIGNAL(visibilityRequest(QRectF)), this, SLOT(_q_ensureVisible(QRectF)));
        disconnect(controle, SIGNAL(updateRequest(QRectF)), this, SLOT(_q_repaintContents(QRectF)));
        disconnect(controle, SIGNAL(documentSizeChanged(QSizeF)), this, SLOT(_q_adjustScrollbars()));
        connect(controle, SIGNAL(visibilityRequest(QRectF)), this, SLOT(aoPedirVisibilidade(QRectF)));
        connect(controle, SIGNAL(updateRequest(QRectF)), this, SLOT(aoPedirAtualizacao()));
        connect(controle, SIGNAL(documentSizeChanged(QSizeF)), this, SLOT(aoPedirAtualizacao()));
    }
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        reiniciarCursorPiscante();
        avisarPaginas();
    });
    connect(&m_piscar, &QTimer::timeout, this, [this] {
        m_cursorVisivel = !m_cursorVisivel;
        viewport()->update();
    });
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void TWPRichText::aoPedirAtualizacao()
{
    // Edits change the page count and the whole view follows: repainting it all is cheap.
    ajustarBarras();
    viewport()->update();
}

void TWPRichText::aoPedirVisibilidade(const QRectF &retanguloNoDocumento)
{
    // Put off with the layout: the view goes to the caret when the layout comes back, or when
    // the edit under way is over.
    if (m_layoutsAdiados > 0 || vistaAposEdicao()) {
        m_visibilidadeAdiada = true;
        return;
    }
    ajustarBarras();
    const QPointF inicio = paraTela(retanguloNoDocumento.topLeft());
    const QRectF r(inicio, retanguloNoDocumento.size() * m_zoom);
    const int margem = 8;
    QScrollBar *v = verticalScrollBar();
    if (textCursor().atStart() && !textCursor().hasSelection())
        v->setValue(0); // the start of the document: the whole top of the first page, its header too
    else if (r.top() < 0)
        v->setValue(v->value() + int(std::floor(r.top())) - margem);
    else if (r.bottom() > viewport()->height())
        v->setValue(v->value() + int(std::ceil(r.bottom() - viewport()->height())) + margem);
    QScrollBar *h = horizontalScrollBar();
    if (r.left() < 0)
        h->setValue(h->value() + int(std::floor(r.left())) - margem);
    else if (r.right() > viewport()->width())
        h->setValue(h->value() + int(std::ceil(r.right() - viewport()->width())) + margem);
}

// ---------------------------------------------------------------------------------------------
// Geometry of the view.

const PaginasDoDocumento &TWPRichText::paginas() const
{
    // clang-format off
    const ChaveDasPaginas chave{document()->revision(), document()->pageSize(),
                                document()->documentLayout()->documentSize(), m_pagina};
    // clang-format on
    if (!(chave == m_chaveDasPaginas) || m_paginas.total() == 0) {
        m_paginas = PaginasDoDocumento(document(), m_pagina);
        m_chaveDasPaginas = chave;
        ++m_contagensDePaginas;
        m_alturasAntes = {0};
        m_maiorPapel = m_pagina.tamanhoEmPixels();
        for (int i = 0; i < m_paginas.total(); ++i) {
            const QSizeF papel = m_paginas.modelo(i).tamanhoEmPixels();
            m_alturasAntes.append(m_alturasAntes.back() + papel.height());
            m_maiorPapel = m_maiorPapel.expandedTo(papel);
        }
    }
    return m_paginas;
}

QSizeF TWPRichText::tamanhoDaPagina(int indice) const
{
    const PaginasDoDocumento &p = paginas();
    return indice >= 0 && indice < p.total() ? p.modelo(indice).tamanhoEmPixels() : m_pagina.tamanhoEmPixels();
}

double TWPRichText::alturasAntes(int indice) const
{
    paginas();
    if (indice < m_alturasAntes.size())
        return m_alturasAntes.at(qMax(0, indice));
    // Past the pages cut (none while the layout is put off): pages of the document's paper.
    return m_alturasAntes.back() + (indice - m_alturasAntes.size() + 1) * m_pagina.tamanhoEmPixels().height();
}

QSizeF TWPRichText::maiorPapel() const
{
    paginas();
    return m_maiorPapel;
}

int TWPRichText::numeroDePaginas() const
{
    return qMax(1, paginas().total());
}

int TWPRichText::paginaDoCursor() const
{
    const QTextCursor c = textCursor();
    const QRectF r = document()->documentLayout()->blockBoundingRect(c.block());
    const QTextLayout *layout = c.block().layout();
    double y = r.top();
    if (layout && layout->lineCount() > 0) {
        const QTextLine linha = layout->lineForTextPosition(c.positionInBlock());
        if (linha.isValid())
            y += linha.y() - layout->boundingRect().top() + linha.height() / 2;
    }
    return qBound(1, paginas().paginaDe(y) + 1, numeroDePaginas());
}

double TWPRichText::alturaExibida(int indice) const
{
    return tamanhoDaPagina(indice).height() * m_zoom;
}

double TWPRichText::xDaPagina(int indice) const
{
    // The widest page fills the room across; the others stand in its middle.
    const double maior = maiorPapel().width() * m_zoom;
    const double livre = viewport()->width() - maior;
    const double x = livre > 2 * kEspaco ? livre / 2 : kEspaco;
    return x + (maior - tamanhoDaPagina(indice).width() * m_zoom) / 2 - horizontalScrollBar()->value();
}

double TWPRichText::topoDaPagina(int indice) const
{
    return kEspaco + indice * kEspaco + alturasAntes(indice) * m_zoom - verticalScrollBar()->value();
}

QRectF TWPRichText::retanguloDaPagina(int indice) const
{
    const QSizeF papel = tamanhoDaPagina(indice);
    return QRectF(xDaPagina(indice), topoDaPagina(indice), papel.width() * m_zoom, papel.height() * m_zoom);
}

QPointF TWPRichText::paraDocumento(const QPointF &tela) const
{
    // The page whose stretch of the view (its top down to the next page's top) holds the point.
    const double y = tela.y() + verticalScrollBar()->value() - kEspaco;
    const int total = numeroDePaginas();
    int indice = 0;
    for (int abaixo = total - 1, acima = 0; acima <= abaixo;) {
        const int meio = (acima + abaixo) / 2;
        if (meio * kEspaco + alturasAntes(meio) * m_zoom <= y) {
            indice = meio;
            acima = meio + 1;
        } else {
            abaixo = meio - 1;
        }
    }
    const double altura = tamanhoDaPagina(indice).height();
    const double dentro = qBound(0.0, (y - indice * kEspaco - alturasAntes(indice) * m_zoom) / m_zoom, altura - 1);
    return paginas().naFolha(indice, QPointF((tela.x() - xDaPagina(indice)) / m_zoom, dentro));
}

QPointF TWPRichText::paraTela(const QPointF &documento) const
{
    int indice = 0;
    const QPointF p = paginas().noPapel(documento, &indice);
    return QPointF(xDaPagina(indice) + p.x() * m_zoom, topoDaPagina(indice) + p.y() * m_zoom);
}

QPointF TWPRichText::paraBase(const QPointF &tela) const
{
    // QTextEdit adds its scroll offsets to the point it is given.
    return paraDocumento(tela) - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QTextCursor TWPRichText::cursorNaPosicao(const QPoint &tela) const
{
    QTextCursor c(document());
    c.setPosition(posicaoDesenhadaNoPonto(document(), paraDocumento(tela)));
    return c;
}

QRectF TWPRichText::daBase(const QRectF &naBase) const
{
    const QRectF r = naBase.translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return QRectF(paraTela(r.topLeft()), r.size() * m_zoom);
}

QRect TWPRichText::retanguloDoCursor() const
{
    return daBase(QRectF(cursorRect())).toAlignedRect();
}

// ---------------------------------------------------------------------------------------------
// Zoom and scrolling.

void TWPRichText::definirZoom(double fator)
{
    m_modoDeZoom = ModoDeZoom::Percentual;
    const double novo = qBound(kZoomMinimo, fator, kZoomMaximo);
    if (qFuzzyCompare(novo, m_zoom)) {
        emit zoomMudou(m_zoom);
        return;
    }
    // The point of the document at the top of the view stays there.
    const QPointF topo = paraDocumento(QPointF(0, 0));
    m_zoom = novo;
    ajustarBarras();
    verticalScrollBar()->setValue(qRound(paraTela(topo).y() + verticalScrollBar()->value()));
    viewport()->update();
    emit zoomMudou(m_zoom);
}

void TWPRichText::definirModoDeZoom(ModoDeZoom modo)
{
    if (modo == ModoDeZoom::Percentual) {
        definirZoom(m_zoom);
        return;
    }
    m_modoDeZoom = modo;
    calcularZoom();
    ajustarBarras();
    viewport()->update();
    emit zoomMudou(m_zoom);
}

void TWPRichText::calcularZoom()
{
    // A zoom of its own needs no pages; one that follows the pages waits for their layout, and
    // for the end of the edit under way.
    if (m_modoDeZoom == ModoDeZoom::Percentual || m_layoutsAdiados > 0 || vistaAposEdicao())
        return;
    const QSizeF papel = maiorPapel();
    if (papel.width() <= 0 || papel.height() <= 0)
        return;
    const double largura = (viewport()->width() - 2 * kEspaco) / papel.width();
    double z = largura;
    if (m_modoDeZoom == ModoDeZoom::PaginaInteira)
        z = qMin(largura, (viewport()->height() - 2 * kEspaco) / papel.height());
    // A window too small for any page still shows one at the smallest zoom of the modes.
    z = qBound(0.1, z, 4.0);
    if (!qFuzzyCompare(z, m_zoom)) {
        m_zoom = z;
        emit zoomMudou(m_zoom);
    }
}

bool TWPRichText::vistaAposEdicao()
{
    if (!EspacamentoDeLinhas::Edicao::aberta(document()))
        return false;
    m_vistaAposEdicao = true;
    return true;
}

void TWPRichText::aoTerminarEdicao()
{
    if (!std::exchange(m_vistaAposEdicao, false))
        return;
    calcularZoom();
    ajustarBarras();
    if (std::exchange(m_visibilidadeAdiada, false))
        ensureCursorVisible();
    viewport()->update();
}

void TWPRichText::ajustarBarras()
{
    // A page without size counts no pages: the bars follow when the layout comes back.
    if (m_layoutsAdiados > 0 || vistaAposEdicao())
        return;
    const int total = numeroDePaginas();
    const double altura = kEspaco + total * kEspaco + alturasAntes(total) * m_zoom;
    const double largura = maiorPapel().width() * m_zoom + 2 * kEspaco;
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, qMax(0, int(std::ceil(altura)) - viewport()->height()));
    v->setPageStep(viewport()->height());
    QScrollBar *h = horizontalScrollBar();
    h->setRange(0, qMax(0, int(std::ceil(largura)) - viewport()->width()));
    h->setPageStep(viewport()->width());
    avisarPaginas();
}

void TWPRichText::avisarPaginas()
{
    if (m_layoutsAdiados > 0 || vistaAposEdicao())
        return;
    const int total = numeroDePaginas();
    const int atual = paginaDoCursor();
    if (total == m_paginasAvisadas && atual == m_paginaAvisada)
        return;
    m_paginasAvisadas = total;
    m_paginaAvisada = atual;
    emit paginasMudaram(atual, total);
}

void TWPRichText::definirFundo(const QColor &topo, const QColor &base)
{
    if (topo == m_fundoDoTopo && base == m_fundoDaBase)
        return;
    m_fundoDoTopo = topo;
    m_fundoDaBase = base;
    viewport()->update();
}

void TWPRichText::scrollContentsBy(int, int)
{
    viewport()->update();
}

void TWPRichText::resizeEvent(QResizeEvent *evento)
{
    QTextEdit::resizeEvent(evento);
    // QTextEdit may have laid the document out on an endless sheet again.
    aplicarFolha();
    calcularZoom();
    ajustarBarras();
}

// ---------------------------------------------------------------------------------------------
// Painting.

void TWPRichText::reiniciarCursorPiscante()
{
    m_cursorVisivel = hasFocus();
    const int intervalo = QApplication::cursorFlashTime() / 2;
    if (hasFocus() && intervalo > 0)
        m_piscar.start(intervalo);
    else
        m_piscar.stop();
    viewport()->update();
}

void TWPRichText::focusInEvent(QFocusEvent *evento)
{
    QTextEdit::focusInEvent(evento);
    reiniciarCursorPiscante();
}

void TWPRichText::focusOutEvent(QFocusEvent *evento)
{
    // A button held in the view no longer scrolls it once the focus has gone (its release may go
    // elsewhere); a drag over it still does.
    if (!m_pontoDoArrasto)
        m_rolagem.stop();
    QTextEdit::focusOutEvent(evento);
    m_piscar.stop();
    m_cursorVisivel = false;
    viewport()->update();
}

void TWPRichText::paintEvent(QPaintEvent *evento)
{
    // Drawing changes nothing of the document: its page is on it already.
    QTextDocument *doc = document();

    QPainter p(viewport());
    if (m_fundoDoTopo == m_fundoDaBase) {
        p.fillRect(evento->rect(), m_fundoDoTopo);
    } else {
        QLinearGradient gradiente(0, 0, 0, viewport()->height());
        gradiente.setColorAt(0, m_fundoDoTopo);
        gradiente.setColorAt(1, m_fundoDaBase);
        p.fillRect(evento->rect(), gradiente);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = palette();
    // The page is white paper whatever the desktop's colours: text without a colour is black.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    const QTextCursor cursor = textCursor();
    if (m_cursorVisivel && (textInteractionFlags() & Qt::TextEditable))
        ctx.cursorPosition = cursor.position();
    // While a drag goes over the view, the caret stands where it would be dropped.
    if (m_posicaoDaSoltura >= 0)
        ctx.cursorPosition = m_posicaoDaSoltura;
    QList<QTextCursor> selecionados = cursoresDaSelecaoPropria();
    if (cursor.hasSelection())
        selecionados.append(cursor);
    for (const QTextCursor &selecionado : std::as_const(selecionados)) {
        QAbstractTextDocumentLayout::Selection s;
        s.cursor = selecaoRefeita(selecionado);
        s.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
        s.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
        ctx.selections.append(s);
    }
    for (const QTextEdit::ExtraSelection &extra : extraSelections())
        ctx.selections.append({selecaoRefeita(extra.cursor), extra.format});

    const PaginasDoDocumento &cortadas = paginas();
    const int total = qMax(1, cortadas.total());
    int primeira = 0;
    while (primeira + 1 < total && retanguloDaPagina(primeira).bottom() < evento->rect().top())
        ++primeira;
    for (int i = primeira; i < total; ++i) {
        const QRectF pagina = retanguloDaPagina(i);
        if (pagina.top() > evento->rect().bottom())
            break;
        p.fillRect(pagina.translated(3, 3), kSombra);
        p.fillRect(pagina, Qt::white);
        p.save();
        p.translate(pagina.topLeft());
        p.scale(m_zoom, m_zoom);
        p.setRenderHint(QPainter::Antialiasing, true);
        m_desenho.desenhar(&p, doc, cortadas, i, ctx);
        p.restore();
    }
}

// ---------------------------------------------------------------------------------------------
// Input: QTextEdit gets each point as a point of its endless sheet.

namespace {

// Hands QTextEdit's handler a copy of the mouse event at the point of its endless sheet (`origem`:
// where QTextEdit is to think it came from).
template <typename Manipulador>
void repassar(QMouseEvent *evento, const QPointF &naBase, Manipulador manipulador, Qt::MouseEventSource origem = Qt::MouseEventNotSynthesized)
{
    QMouseEvent e(evento->type(), naBase, naBase, evento->globalPosition(), evento->button(), evento->buttons(), evento->modifiers(), origem,
                  evento->pointingDevice());
    manipulador(&e);
    evento->setAccepted(e.isAccepted());
}

// How far inside the view's edges a drag held still scrolls it (screen pixels).
constexpr int kBordaDaRolagem = 20;

} // namespace

int TWPRichText::posicaoNoPonto(const QPointF &ponto) const
{
    return cursorNaPosicao(ponto.toPoint()).position();
}

void TWPRichText::mousePressEvent(QMouseEvent *evento)
{
    reiniciarCursorPiscante();
    const int posicao = posicaoNoPonto(evento->position());
    const QTextCursor antes = textCursor();
    const int ancora = m_ancoraPropria >= 0 ? m_ancoraPropria : antes.anchor();
    // A press soon after a double click, where it was, is a triple click.
    const bool triplo = evento->button() == Qt::LeftButton && m_duploClique.isValid()
        && !m_duploClique.hasExpired(QGuiApplication::styleHints()->mouseDoubleClickInterval())
        && (evento->globalPosition() - m_pontoDoDuplo).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    const bool shift = evento->modifiers() & Qt::ShiftModifier;
    m_duploClique.invalidate();
    m_colunaDasTeclas = -1;
    m_pressaoDoMouse = m_ancoraDoShift = -1;
    m_pressaoNaSelecao.reset();
    soltarSelecaoPropria();
    // A press in the text document's selection keeps it for a drag (a move drags it elsewhere,
    // arrastarSelecao; the button up puts the caret there). QTextEdit is not given it: its own
    // look at the point would miss a letter drawn past its cell's edge.
    const bool naSelecao = !shift && !triplo && antes.hasSelection() && posicao >= antes.selectionStart() && posicao <= antes.selectionEnd();
    if (evento->button() == Qt::LeftButton && naSelecao && !compondo()) {
        m_pressaoNaSelecao = evento->position();
        evento->accept();
        return;
    }
    // QTextEdit's own: other buttons and a press while an input method composes.
    if (evento->button() != Qt::LeftButton || compondo()) {
        repassar(evento, paraBase(evento->position()), [this](QMouseEvent *e) { QTextEdit::mousePressEvent(e); });
        // Where the text control kept the selection for a drag (the press ends a composition: one
        // an input method selected text for may leave it standing).
        if (evento->button() == Qt::LeftButton && naSelecao && !compondo() && textCursor() == antes)
            m_pressaoNaSelecao = evento->position();
        return;
    }
    // Any other press is a gesture of the editor's own, never handed to QTextEdit (whose selection
    // would take a section or a table whole where it crosses its edge, and scroll the view to it):
    // the selection while the button is down is the one the rules give it, a point, a triple
    // click's paragraph, or from the anchor there was to the point for Shift and a click.
    comecarGesto(posicao, evento->position(), int(triplo ? SelecaoDoTexto::Passo::Paragrafo : SelecaoDoTexto::Passo::Caractere), shift ? ancora : -1);
    evento->accept();
}

void TWPRichText::comecarGesto(int posicao, const QPointF &ponto, int passo, int ancoraDoShift)
{
    m_pressaoDoMouse = posicao;
    m_ancoraDoShift = ancoraDoShift;
    m_passoDoMouse = passo;
    m_pontoDoMouse = ponto;
    selecionarComOMouse(posicao);
}

bool TWPRichText::compondo() const
{
    const QTextLayout *layout = textCursor().block().layout();
    return layout && !layout->preeditAreaText().isEmpty();
}

void TWPRichText::mouseMoveEvent(QMouseEvent *evento)
{
    if (m_pressaoNaSelecao && (evento->buttons() & Qt::LeftButton)) {
        // The selection is dragged once the pointer has gone far enough from the press, and again
        // after a drag given up with the button still down; never by the text control, which would
        // change the document outside an edit.
        if ((evento->position() - *m_pressaoNaSelecao).manhattanLength() > QApplication::startDragDistance() && textCursor().hasSelection())
            arrastarSelecao();
        evento->accept();
        return;
    }
    if (m_pressaoDoMouse >= 0 && (evento->buttons() & Qt::LeftButton)) {
        // A drag: the gesture's selection to the pointer.
        m_pontoDoMouse = evento->position();
        selecionarComOMouse(posicaoNoPonto(evento->position()));
        evento->accept();
        return;
    }
    // The text control's own selection with the button down (one begun by a press while an input
    // method composed) follows the pointer; QTextEdit would scroll the view meanwhile by measuring
    // the point it is handed, one of its sheet, against the view: it is told the move comes from
    // the program, and the view scrolls here while the pointer is outside it.
    if ((evento->buttons() & Qt::LeftButton) && !m_pontoDoArrasto) {
        if (viewport()->rect().contains(evento->position().toPoint()))
            m_rolagem.stop();
        else if (!m_rolagem.isActive())
            m_rolagem.start(100, this);
    }
    repassar(
        evento, paraBase(evento->position()), [this](QMouseEvent *e) { QTextEdit::mouseMoveEvent(e); }, Qt::MouseEventSynthesizedByApplication);
}

void TWPRichText::mouseReleaseEvent(QMouseEvent *evento)
{
    const bool naSelecao = std::exchange(m_pressaoNaSelecao, std::nullopt) && evento->button() == Qt::LeftButton;
    const bool rolando = m_rolagem.isActive() && !m_pontoDoArrasto;
    if (rolando)
        m_rolagem.stop();
    if (evento->button() != Qt::LeftButton || m_pressaoDoMouse < 0) {
        repassar(evento, paraBase(evento->position()), [this](QMouseEvent *e) { QTextEdit::mouseReleaseEvent(e); });
        // A press in the selection not dragged (or a drag given up) is a click where the button
        // comes up.
        if (naSelecao) {
            const int posicao = posicaoNoPonto(evento->position());
            const SelecaoDoTexto::Extremos e = SelecaoDoTexto::doGesto(document(), SelecaoDoTexto::Passo::Caractere, posicao, posicao);
            selecionar(e.ancora, e.posicao);
        }
        // The end of the selection the view scrolled along with is shown.
        if (rolando)
            ensureCursorVisible();
        return;
    }
    // The gesture ends where the button came up (where the last move left it, the view scrolled
    // to the caret since or not); nothing changes after.
    if (evento->position() != m_pontoDoMouse)
        selecionarComOMouse(posicaoNoPonto(evento->position()));
    m_pressaoDoMouse = m_ancoraDoShift = -1;
    evento->accept();
}

void TWPRichText::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton || compondo()) {
        repassar(evento, paraBase(evento->position()), [this](QMouseEvent *e) { QTextEdit::mouseDoubleClickEvent(e); });
        return;
    }
    // The second press of a double click takes the word; a drag goes on from it by words.
    soltarSelecaoPropria();
    m_duploClique.start();
    m_pontoDoDuplo = evento->globalPosition();
    comecarGesto(posicaoNoPonto(evento->position()), evento->position(), int(SelecaoDoTexto::Passo::Palavra), -1);
    evento->accept();
}

void TWPRichText::contextMenuEvent(QContextMenuEvent *evento)
{
    // From the keyboard QTextEdit gives the caret's point on its sheet: the menu opens at the caret
    // as the view shows it.
    QPoint ponto = evento->pos(), global = evento->globalPos();
    if (evento->reason() == QContextMenuEvent::Keyboard) {
        ponto = retanguloDoCursor().center();
        global = viewport()->mapToGlobal(ponto);
    }
    QContextMenuEvent e(evento->reason(), paraBase(ponto).toPoint(), global, evento->modifiers());
    QTextEdit::contextMenuEvent(&e);
    evento->setAccepted(e.isAccepted());
}

void TWPRichText::dragEnterEvent(QDragEnterEvent *evento)
{
    QDragEnterEvent e(paraBase(evento->position()).toPoint(), evento->possibleActions(), evento->mimeData(), evento->buttons(), evento->modifiers());
    QTextEdit::dragEnterEvent(&e);
    evento->setDropAction(e.dropAction());
    evento->setAccepted(e.isAccepted());
}

void TWPRichText::dragMoveEvent(QDragMoveEvent *evento)
{
    // Not QTextEdit's: it would scroll the view by measuring the point it is handed (one of its
    // sheet) against the view, and its text control would only place a caret of its own, which the
    // page view does not draw. What the editor can take, it takes anywhere but on the selection
    // being dragged.
    m_soltavel = !isReadOnly() && canInsertFromMimeData(evento->mimeData());
    m_pontoDoArrasto = evento->position().toPoint();
    marcarSoltura();
    if (m_posicaoDaSoltura >= 0)
        evento->acceptProposedAction();
    else
        evento->ignore();
    // Held near the view's edge, the drag scrolls it.
    if (!m_rolagem.isActive())
        m_rolagem.start(100, this);
}

void TWPRichText::marcarSoltura()
{
    int posicao = -1;
    if (m_pontoDoArrasto && m_soltavel) {
        posicao = posicaoNoPonto(*m_pontoDoArrasto);
        if (naSelecaoArrastada(posicao))
            posicao = -1;
    }
    if (posicao != m_posicaoDaSoltura) {
        m_posicaoDaSoltura = posicao;
        viewport()->update();
    }
}

void TWPRichText::dragLeaveEvent(QDragLeaveEvent *evento)
{
    pararRolagem();
    QTextEdit::dragLeaveEvent(evento);
}

void TWPRichText::pararRolagem()
{
    m_rolagem.stop();
    m_pontoDoArrasto.reset();
    marcarSoltura();
}

void TWPRichText::timerEvent(QTimerEvent *evento)
{
    if (evento->timerId() == m_rolagem.timerId())
        rolarPeloPonteiro();
    else
        QTextEdit::timerEvent(evento);
}

void TWPRichText::rolarPeloPonteiro()
{
    QRect dentro = viewport()->rect();
    QPoint ponto;
    if (m_pontoDoArrasto) {
        // A drag scrolls the view from a band inside its edges: it can be dropped nowhere else.
        ponto = *m_pontoDoArrasto;
        const int borda = qMin(kBordaDaRolagem, qMin(dentro.width(), dentro.height()) / 3);
        dentro.adjust(borda, borda, -borda, -borda);
    } else {
        // The text control's selection follows the pointer where it is, as if it had moved.
        ponto = viewport()->mapFromGlobal(QCursor::pos());
        QMouseEvent move(QEvent::MouseMove, ponto, ponto, viewport()->mapToGlobal(QPointF(ponto)), Qt::NoButton, Qt::LeftButton,
                         QGuiApplication::keyboardModifiers(), Qt::MouseEventSynthesizedByApplication);
        mouseMoveEvent(&move);
        if (!m_rolagem.isActive())
            return;
    }
    // A step towards the edges the point is past, the sooner the further past.
    const int acima = dentro.top() - ponto.y(), abaixo = ponto.y() - dentro.bottom();
    const int esquerda = dentro.left() - ponto.x(), direita = ponto.x() - dentro.right();
    const int alem = qMax(qMax(acima, abaixo), qMax(esquerda, direita));
    m_rolagem.start(alem > 0 ? qMax(10, 100 - 4 * alem) : 100, this);
    if (alem <= 0)
        return;
    if (acima > 0 || abaixo > 0)
        verticalScrollBar()->triggerAction(acima > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    if (esquerda > 0 || direita > 0)
        horizontalScrollBar()->triggerAction(esquerda > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    // The text under a drag held still has moved.
    if (m_pontoDoArrasto)
        marcarSoltura();
}

void TWPRichText::dropEvent(QDropEvent *evento)
{
    // The drop is the editor's own edit: the text control only learns that the drag is over (its
    // drop would change the document outside an edit, the dragged text's removal in a step of its
    // own).
    pararRolagem();
    QDragLeaveEvent fim;
    QTextEdit::dragLeaveEvent(&fim);
    const QMimeData *dados = evento->mimeData();
    if (m_arrasto)
        m_arrasto->solto = true;
    QTextCursor destino = cursorNaPosicao(evento->position().toPoint());
    if (isReadOnly() || !canInsertFromMimeData(dados) || naSelecaoArrastada(destino.position())) {
        evento->ignore();
        return;
    }
    if (!colagemCabe(destino.position(), dados)) {
        evento->ignore();
        return;
    }
    // RTF comes in read whole, its tables fitted, and is laid out once.
    const bool rtf = dados->hasFormat(QStringLiteral("text/rtf"));
    std::optional<LayoutAdiado> semLayout;
    if (rtf)
        semLayout.emplace(this);
    {
        const EspacamentoDeLinhas::Edicao edicao(destino);
        // The selection dragged within the editor and moved leaves its place in the same edit
        // that puts it in at the drop.
        if (m_arrasto && evento->dropAction() == Qt::MoveAction)
            removerSelecao(m_arrasto->selecao);
        colarNoCursor(destino, dados);
        if (rtf)
            ajustarTabelasAoTexto();
    }
    setTextCursor(destino);
    ensureCursorVisible();
    evento->accept();
}

void TWPRichText::arrastarSelecao()
{
    m_arrasto = Arrasto{textCursor()};
    const QPointer<TWPRichText> vivo(this);
    const Qt::DropAction acao = arrastar(createMimeDataFromSelection(), isReadOnly() ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction);
    if (!vivo)
        return;
    Arrasto arrasto = *std::exchange(m_arrasto, std::nullopt);
    // Moved out of the editor, into another program or window: it leaves the document.
    if (acao != Qt::MoveAction || arrasto.solto || isReadOnly() || !arrasto.selecao.hasSelection())
        return;
    {
        const EspacamentoDeLinhas::Edicao edicao(arrasto.selecao);
        removerSelecao(arrasto.selecao);
    }
    setTextCursor(arrasto.selecao);
    ensureCursorVisible();
}

bool TWPRichText::naSelecaoArrastada(int posicao) const
{
    return m_arrasto && posicao >= m_arrasto->selecao.selectionStart() && posicao <= m_arrasto->selecao.selectionEnd();
}

void TWPRichText::wheelEvent(QWheelEvent *evento)
{
    // Ctrl and the wheel zoom the pages, not the fonts.
    if (evento->modifiers() & Qt::ControlModifier) {
        const int passos = evento->angleDelta().y() / 120;
        if (passos != 0)
            definirZoom(std::round((m_zoom + 0.1 * passos) * 10) / 10);
        evento->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(evento);
}

void TWPRichText::keyPressEvent(QKeyEvent *evento)
{
    reiniciarCursorPiscante();
    if (teclaNaSelecao(evento)) {
        evento->accept();
        return;
    }
    // In a table Tab walks the cells as in other word processors; Ctrl+Tab still types a tab.
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    if (!isReadOnly() && textCursor().currentTable()) {
        if ((evento->key() == Qt::Key_Tab && mods == Qt::NoModifier && irParaOutraCelula(true))
            || (evento->key() == Qt::Key_Backtab && irParaOutraCelula(false))
            || (evento->key() == Qt::Key_Tab && mods == Qt::ShiftModifier && irParaOutraCelula(false))) {
            evento->accept();
            return;
        }
        if (evento->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
            editar(Corrida::Nenhuma, [](QTextCursor &c) {
                esvaziarCelulas(c);
                c.insertText(QStringLiteral("\t"));
            });
            evento->accept();
            return;
        }
    }
    if (!isReadOnly() && editarComATecla(evento)) {
        evento->accept();
        return;
    }
    QTextEdit::keyPressEvent(evento);
}

void TWPRichText::editar(Corrida corrida, const std::function<void(QTextCursor &)> &edicao)
{
    // A run of typed letters, or of Backspace or Delete, goes on in the undo step the run began, as
    // the text document merges such a run: the next key of the run's kind at the caret the last one
    // left, nothing else changed meanwhile, in the same format. A letter typed over a selection
    // begins a run (the selection goes in its step, and the letters after it go on in it, as a word
    // typed over a selection is undone at once); Backspace or Delete over one is a step of its own.
    QTextCursor c = textCursor();
    const bool sobreSelecao = c.hasSelection();
    if (sobreSelecao && corrida != Corrida::Letras)
        corrida = Corrida::Nenhuma;
    const bool continua = !sobreSelecao && corrida != Corrida::Nenhuma && corrida == m_corrida && c.position() == m_fimDaCorrida
        && document()->revision() == m_revisaoDaCorrida && document()->isModified() && document()->availableRedoSteps() == 0
        && (corrida != Corrida::Letras || c.charFormat() == m_formatoDaCorrida);
    const bool feito = fezPasso([&] {
        const EspacamentoDeLinhas::Edicao passo(c, continua);
        edicao(c);
    });
    // The caret only once the step has ended and its paragraphs are laid out anew.
    setTextCursor(c);
    ensureCursorVisible();
    marcarCorrida(feito ? corrida : Corrida::Nenhuma);
}

bool TWPRichText::fezPasso(const std::function<void()> &edicao)
{
    // The document tells a step added, or the last one gone on, as it ends (never for an edit
    // block that added nothing to a step already ended).
    bool feito = false;
    const QMetaObject::Connection passo = connect(document(), &QTextDocument::undoCommandAdded, this, [&feito] { feito = true; });
    edicao();
    disconnect(passo);
    return feito;
}

void TWPRichText::marcarCorrida(Corrida corrida)
{
    const QTextCursor c = textCursor();
    m_corrida = corrida;
    m_fimDaCorrida = c.position();
    m_revisaoDaCorrida = document()->revision();
    m_formatoDaCorrida = c.charFormat();
}

bool TWPRichText::editarComATecla(QKeyEvent *evento)
{
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    const int k = evento->key();
    if (evento->matches(QKeySequence::Undo) || evento->matches(QKeySequence::Redo))
        return false;
    if (evento->matches(QKeySequence::Cut)) {
        recortar();
        return true;
    }
    if (evento->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !(mods & ~Qt::ShiftModifier)) {
        if (mods & Qt::ShiftModifier)
            editar(Corrida::Nenhuma, [](QTextCursor &c) {
                esvaziarCelulas(c);
                c.insertText(QString(QChar::LineSeparator));
            });
        else
            editar(Corrida::Nenhuma, [](QTextCursor &c) { quebrarParagrafo(c); });
        return true;
    }
    if (k == Qt::Key_Backspace && !(mods & ~Qt::ShiftModifier)) {
        // At the start of an item of a list it leaves the list; at the start of an indented
        // paragraph it takes a level off; else the character before goes (the text control's).
        editar(Corrida::Atras, [](QTextCursor &c) {
            QTextBlockFormat formato = c.blockFormat();
            if (QTextList *lista = c.currentList(); lista && c.atBlockStart() && !c.hasSelection()) {
                lista->remove(c.block());
            } else if (c.atBlockStart() && !c.hasSelection() && formato.indent() > 0) {
                formato.setIndent(formato.indent() - 1);
                c.setBlockFormat(formato);
            } else if (c.hasSelection()) {
                removerSelecao(c);
            } else {
                c.deletePreviousChar();
            }
        });
        return true;
    }
    if (evento->matches(QKeySequence::Delete)) {
        editar(Corrida::Adiante, [](QTextCursor &c) {
            if (c.hasSelection())
                removerSelecao(c);
            else
                c.deleteChar();
        });
        return true;
    }
    if (evento->matches(QKeySequence::DeleteEndOfWord) || evento->matches(QKeySequence::DeleteStartOfWord)) {
        const auto movimento = evento->matches(QKeySequence::DeleteEndOfWord) ? QTextCursor::NextWord : QTextCursor::PreviousWord;
        editar(Corrida::Nenhuma, [movimento](QTextCursor &c) {
            if (c.hasComplexSelection())
                esvaziarCelulas(c);
            else if (!c.hasSelection())
                c.movePosition(movimento, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        });
        return true;
    }
    // A letter, as the text control takes one: printable or a tab, not with Ctrl alone.
    const QString texto = evento->text();
    if (texto.isEmpty() || !(texto.front().isPrint() || texto.front() == QLatin1Char('\t')) || mods == Qt::ControlModifier
        || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const bool sobrescrever = overwriteMode();
    editar(Corrida::Letras, [texto, sobrescrever](QTextCursor &c) {
        if (sobrescrever && !c.hasSelection() && !c.atBlockEnd())
            c.deleteChar();
        esvaziarCelulas(c);
        c.insertText(texto);
    });
    return true;
}

void TWPRichText::quebrarParagrafo(QTextCursor &c)
{
    // A new paragraph of the formats of the one it splits, as the text control makes it (no
    // horizontal rule carried on, a heading followed by body text, a checked item by an unchecked
    // one). In an empty paragraph the text control would only give it the default formats (to end
    // a list or a heading), inserting nothing where it had others; a word processor adds a
    // paragraph of the same formats there, and in an empty item of a list it ends the list: the
    // item leaves it, keeping its own indent.
    esvaziarCelulas(c);
    c.removeSelectedText();
    QTextBlockFormat formato = c.blockFormat();
    QTextCharFormat letras = c.charFormat();
    QTextList *lista = c.currentList();
    if (lista && c.block().text().isEmpty()) {
        const int recuo = formato.indent();
        lista->remove(c.block());
        QTextBlockFormat f = c.blockFormat();
        f.setIndent(recuo);
        c.setBlockFormat(f);
        return;
    }
    formato.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    if (formato.hasProperty(QTextFormat::HeadingLevel)) {
        formato.clearProperty(QTextFormat::HeadingLevel);
        letras = QTextCharFormat();
    }
    // An item keeps the room above and below it (the text control takes an item's room below
    // away, as HTML lists give it to their last item alone), and the new one has the same.
    if (lista && formato.marker() == QTextBlockFormat::MarkerType::Checked)
        formato.setMarker(QTextBlockFormat::MarkerType::Unchecked);
    c.insertBlock(formato, letras);
}

bool TWPRichText::irParaOutraCelula(bool adiante)
{
    QTextCursor c = textCursor();
    QTextTable *tabela = c.currentTable();
    if (!tabela)
        return false;
    const QTextTableCell atual = tabela->cellAt(c);
    if (!atual.isValid())
        return false;
    // A grid position starts a cell only when the cell found there begins at it; the others are
    // covered by a merge from the left or from above and are passed over.
    auto comecaCelula = [tabela](int linha, int coluna) {
        const QTextTableCell celula = tabela->cellAt(linha, coluna);
        return celula.isValid() && celula.row() == linha && celula.column() == coluna;
    };
    QTextTableCell destino;
    if (adiante) {
        int linha = atual.row(), coluna = atual.column() + atual.columnSpan();
        for (;;) {
            if (coluna >= tabela->columns()) {
                ++linha;
                coluna = 0;
            }
            if (linha >= tabela->rows())
                break;
            if (comecaCelula(linha, coluna)) {
                destino = tabela->cellAt(linha, coluna);
                break;
            }
            ++coluna;
        }
        if (!destino.isValid()) {
            // Tab in the last cell adds a row like the last one, as the table menu puts one in,
            // and goes on into it.
            const EspacamentoDeLinhas::Edicao edicao(c);
            GradeDaTabela::inserirLinhas(tabela, tabela->rows(), 1);
            ajustarTabelaNaEdicao(tabela);
            destino = tabela->cellAt(tabela->rows() - 1, 0);
        }
    } else {
        int linha = atual.row(), coluna = atual.column() - 1;
        for (;;) {
            if (coluna < 0) {
                --linha;
                coluna = tabela->columns() - 1;
            }
            if (linha < 0)
                break;
            if (comecaCelula(linha, coluna)) {
                destino = tabela->cellAt(linha, coluna);
                break;
            }
            --coluna;
        }
        if (!destino.isValid())
            return true; // Shift+Tab in the first cell stays there
    }
    // The cell's text comes selected, so what is typed replaces it; a cell that holds a table
    // inside it gets the caret at its start instead, so that typing keeps the table.
    bool temTabela = false;
    for (auto it = destino.begin(); PercursoDoQuadro::dentroDe(it, destino.lastPosition()) && !temTabela; ++it)
        temTabela = qobject_cast<QTextTable *>(it.currentFrame()) != nullptr;
    c.setPosition(destino.firstCursorPosition().position());
    if (!temTabela)
        c.setPosition(destino.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
    return true;
}

void TWPRichText::inputMethodEvent(QInputMethodEvent *evento)
{
    reiniciarCursorPiscante();
    if (isReadOnly()) {
        QTextEdit::inputMethodEvent(evento);
        return;
    }
    // What an input method puts in (a dead key's letter, a composed one, a text it commits) is
    // typing: it goes on in the run of the letters typed before it at the caret, and those typed
    // after it go on in its step. The composition it shows meanwhile (an accent before its letter)
    // changes no text, and the run goes on past it.
    const QString texto = evento->commitString();
    const int de = evento->replacementStart(), quantos = evento->replacementLength();
    const bool poe = !texto.isEmpty() || quantos > 0;
    const bool comeca = !evento->preeditString().isEmpty() && !compondo();
    // The text control takes the selection out before it shows another composition (one begun
    // over it, or one an input method selected text for while it composes): here, in an edit.
    const QTextLayout *layout = textCursor().block().layout();
    const bool outraComposicao = layout && evento->preeditString() != layout->preeditAreaText();
    const auto colocar = [texto, de, quantos](QTextCursor &c) {
        esvaziarCelulas(c);
        if (de != 0 || quantos > 0) {
            // What it replaces lies around the caret, in its paragraph.
            c.removeSelectedText();
            const int inicioDoBloco = c.block().position(), fimDoBloco = inicioDoBloco + c.block().length() - 1;
            const int inicio = qBound(inicioDoBloco, c.position() + de, fimDoBloco);
            c.setPosition(inicio);
            c.setPosition(qBound(inicio, inicio + quantos, fimDoBloco), QTextCursor::KeepAnchor);
        }
        if (texto.isEmpty())
            c.removeSelectedText();
        else
            c.insertText(texto);
    };
    if (m_ancoraPropria >= 0 && (poe || comeca)) {
        // Over the editor's own selection it takes the selection's place, or the composition
        // begins there: a run of typing begins with the step.
        const bool feito = fezPasso([&] { apagarSelecaoPropria(colocar); });
        marcarCorrida(feito ? Corrida::Letras : Corrida::Nenhuma);
        ensureCursorVisible();
    } else if (poe || (outraComposicao && textCursor().hasSelection())) {
        // Over the text document's selection, the selection goes in the step too.
        editar(Corrida::Letras, colocar);
    }
    // The composition shown, or its end, through the text control.
    if (evento->preeditString().isEmpty() && evento->attributes().isEmpty() && !compondo()) {
        evento->accept();
        return;
    }
    const bool naCorrida = document()->revision() == m_revisaoDaCorrida;
    QInputMethodEvent composicao(evento->preeditString(), evento->attributes());
    QTextEdit::inputMethodEvent(&composicao);
    if (naCorrida)
        m_revisaoDaCorrida = document()->revision();
    evento->accept();
}

QVariant TWPRichText::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    if (consulta == Qt::ImCursorRectangle)
        return retanguloDoCursor();
    // QTextEdit answers the selection's anchor on its sheet, less its scroll offsets.
    if (consulta == Qt::ImAnchorRectangle)
        return daBase(QTextEdit::inputMethodQuery(consulta).toRectF());
    return QTextEdit::inputMethodQuery(consulta);
}
