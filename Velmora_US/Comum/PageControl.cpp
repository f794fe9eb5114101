/*
 * Implements a tab control whose tab buttons wrap onto further rows when the width runs out. A
 * private flow layout places the buttons in a bar above a stack of pages, and one list pairs each
 * page with its button and its visible and highlighted flags. Positions given to the methods index
 * that list, not the stack, which is addressed by page pointer and so keeps its own order when
 * tabs move. A click, the first added tab and the hiding of the active tab all go through
 * setCurrentIndex, which switches the page and emits the signal.
 */
#include "PageControl.h"

#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lays its items out left to right and wraps them onto further rows.
class LayoutDeFluxo : public QLayout
{
public:
    // clang-format off
    explicit LayoutDeFluxo(QWidget *pai) : QLayout(pai) { setContentsMargins(2, 2, 2, 0); setSpacing(1); }
    // clang-format on
    ~LayoutDeFluxo() override
    {
        // A layout owns its items but not the widgets in them, so the buttons survive this; the
        // bar, their parent, deletes them.
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    // clang-format off
    void addItem(QLayoutItem *item) override { m_itens.append(item); }
    int count() const override { return int(m_itens.size()); }
    QLayoutItem *itemAt(int i) const override { return m_itens.value(i); }
    // Null past the end is what stops the loops that empty the layout with takeAt(0).
    QLayoutItem *takeAt(int i) override { return i >= 0 && i < m_itens.size() ? m_itens.takeAt(i) : nullptr; }
    void inserir(int i, QLayoutItem *item) { m_itens.insert(i, item); invalidate(); }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the same placement, so the height reported for a width agrees with what
    // setGeometry later lays out.
    int heightForWidth(int largura) const override { return arranjar(QRect(0, 0, largura, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    // clang-format on
    QSize minimumSize() const override
    {
        // The widest and the tallest item set the minimum, not the sum of all, so the bar may
        // shrink to one button per row; the extra rows are requested through heightForWidth.
        QSize s;
        for (QLayoutItem *item : m_itens)
            s = s.expandedTo(item->minimumSize());
        const QMargins m = contentsMargins();
        return s + QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    void setGeometry(const QRect &r) override
    {
        QLayout::setGeometry(r);
        arranjar(r, true);
    }

private:
    // Returns the height used, margins included. With width 200, left, top and right margins of 2,
    // spacing 1 and three buttons of 80 x 24, the first two start at x 2 and 83; the third would
    // end at 244, beyond 198, so it goes to x 2, y 27, and the result is 51.
    int arranjar(const QRect &r, bool aplicar) const
    {
        const QMargins m = contentsMargins();
        const QRect area = r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
        int x = area.x(), y = area.y(), alturaDaLinha = 0;
        for (QLayoutItem *item : m_itens) {
            // Hidden buttons count as empty, so an invisible tab leaves no gap in its row.
            if (item->isEmpty())
                continue;
            const QSize s = item->sizeHint();
            // QRect::right() is the last pixel inside, hence the + 1. The height test lets the
            // first item of a row stay even when it is wider than the area, instead of opening an
            // empty row before it.
            if (x + s.width() > area.right() + 1 && alturaDaLinha > 0) {
                x = area.x();
                y += alturaDaLinha + spacing();
                alturaDaLinha = 0;
            }
            if (aplicar)
                item->setGeometry(QRect(QPoint(x, y), s));
            x += s.width() + spacing();
            alturaDaLinha = qMax(alturaDaLinha, s.height());
        }
        return y + alturaDaLinha - r.y() + m.bottom();
    }

    QList<QLayoutItem *> m_itens;
};

} // namespace

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
{
    m_barra = new QWidget(this);
    m_barra->setObjectName(QStringLiteral("barraDeAbas"));
    auto *fluxo = new LayoutDeFluxo(m_barra);
    m_barra->setLayout(fluxo);
    m_barra->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pilha = new QStackedWidget(this);
    m_pilha->setFrameShape(QFrame::StyledPanel);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(m_barra);
    // The stretch gives spare height to the pages, leaving the bar the height its rows need.
    coluna->addWidget(m_pilha, 1);
}

int TPageControl::addTab(QWidget *pagina, const QString &titulo)
{
    auto *botao = new QToolButton(m_barra);
    botao->setText(titulo);
    botao->setCheckable(true);
    botao->setAutoRaise(false);
    botao->setFocusPolicy(Qt::TabFocus);
    botao->setFont(font());
    m_barra->layout()->addWidget(botao);
    m_pilha->addWidget(pagina);
    m_paginas.append({pagina, botao});
    // The button is captured rather than its index, because moveTab changes positions; the index
    // is looked up at each click.
    connect(botao, &QToolButton::clicked, this, [this, botao] {
        for (int i = 0; i < m_paginas.size(); ++i)
            if (m_paginas[i].botao == botao)
                setCurrentIndex(i);
    });
    const int indice = int(m_paginas.size()) - 1;
    atualizarEstilo(indice);
    // The first page becomes current here, so currentChanged(0) is emitted before addTab returns.
    if (m_atual < 0)
        setCurrentIndex(indice);
    return indice;
}

QWidget *TPageControl::widget(int indice) const
{
    return indice >= 0 && indice < m_paginas.size() ? m_paginas[indice].pagina : nullptr;
}

int TPageControl::indexOf(const QWidget *pagina) const
{
    for (int i = 0; i < m_paginas.size(); ++i)
        if (m_paginas[i].pagina == pagina)
            return i;
    return -1;
}

QString TPageControl::tabText(int indice) const
{
    return indice >= 0 && indice < m_paginas.size() ? m_paginas[indice].botao->text() : QString();
}

void TPageControl::setTabText(int indice, const QString &titulo)
{
    if (indice < 0 || indice >= m_paginas.size())
        return;
    m_paginas[indice].botao->setText(titulo);
    m_barra->layout()->invalidate();
}

void TPageControl::setTabEnabled(int indice, bool habilitada)
{
    // Only the button is disabled: the page stays as it is, and a current tab remains current.
    if (indice >= 0 && indice < m_paginas.size())
        m_paginas[indice].botao->setEnabled(habilitada);
}

bool TPageControl::isTabEnabled(int indice) const
{
    // A Qt widget also reports itself disabled when a parent is, so this gives false for every tab
    // while the whole control is disabled.
    return indice >= 0 && indice < m_paginas.size() && m_paginas[indice].botao->isEnabled();
}

void TPageControl::setTabVisible(int indice, bool visivel)
{
    if (indice < 0 || indice >= m_paginas.size())
        return;
    // Kept as a separate flag because the button's isVisible() is also false while the window
    // itself is not shown.
    m_paginas[indice].visivel = visivel;
    m_paginas[indice].botao->setVisible(visivel);
    m_barra->layout()->invalidate();
    // The search starts at the left end: hiding active tab 2 while 0, 1 and 3 are visible
    // activates 0. With no visible tab left, the current index does not change.
    if (!visivel && indice == m_atual) {
        // Like a page control: the next visible tab becomes active.
        for (int i = 0; i < m_paginas.size(); ++i)
            if (m_paginas[i].visivel) {
                setCurrentIndex(i);
                return;
            }
    }
}

bool TPageControl::isTabVisible(int indice) const
{
    return indice >= 0 && indice < m_paginas.size() && m_paginas[indice].visivel;
}

void TPageControl::setCurrentIndex(int indice)
{
    // Selecting the current tab again emits nothing. Hidden and disabled tabs are accepted, since
    // only the range is checked.
    if (indice < 0 || indice >= m_paginas.size() || indice == m_atual)
        return;
    const int anterior = m_atual;
    // Set before the restyling below, which compares each index with m_atual to decide the
    // button's checked state.
    m_atual = indice;
    m_pilha->setCurrentWidget(m_paginas[indice].pagina);
    if (anterior >= 0 && anterior < m_paginas.size())
        atualizarEstilo(anterior);
    atualizarEstilo(indice);
    emit currentChanged(indice);
}

void TPageControl::moveTab(int de, int para)
{
    if (de < 0 || de >= m_paginas.size() || para < 0 || para >= m_paginas.size() || de == para)
        return;
    // The page is remembered because its index may shift: with A, B, C and B current, moving 0 to
    // 2 gives B, C, A and the index goes from 1 to 0. The page shown is the same, so no signal is
    // emitted.
    QWidget *atual = currentWidget();
    m_paginas.move(de, para);
    reordenarBotoes();
    m_atual = indexOf(atual);
}

void TPageControl::reordenarBotoes()
{
    auto *fluxo = static_cast<LayoutDeFluxo *>(m_barra->layout());
    // Deletes only the layout's wrappers; the buttons live on and are added again in list order.
    while (QLayoutItem *item = fluxo->takeAt(0))
        delete item;
    for (const Pagina &p : m_paginas)
        fluxo->addWidget(p.botao);
    fluxo->invalidate();
}

void TPageControl::setTabHighlighted(int indice, bool destacada)
{
    if (indice < 0 || indice >= m_paginas.size())
        return;
    m_paginas[indice].destacada = destacada;
    atualizarEstilo(indice);
}

bool TPageControl::isTabHighlighted(int indice) const
{
    return indice >= 0 && indice < m_paginas.size() && m_paginas[indice].destacada;
}

void TPageControl::atualizarEstilo(int indice)
{
    // Does no range check, so callers must pass a valid index.
    const Pagina &p = m_paginas[indice];
    // setChecked does not emit clicked, so this cannot run the tab-switching handler again.
    p.botao->setChecked(indice == m_atual);
    // A new style sheet repolishes the button: only a change of look sets one.
    const QString estilo = p.destacada ? QStringLiteral("QToolButton { color: rgb(0, 0, 160); background: rgb(255, 244, 196); "
                                                        "border: 1px solid rgb(0, 0, 160); border-bottom: none; padding: 3px 8px; }")
                                       : QStringLiteral("QToolButton { padding: 3px 8px; border: 1px solid rgb(170, 180, 190); border-bottom: none; "
                                                        "background: rgb(228, 233, 238); }");
    if (p.botao->styleSheet() != estilo)
        p.botao->setStyleSheet(estilo);
}
