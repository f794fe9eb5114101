/*
 * Builds foldable sections and keeps a stack of them exactly as tall as its visible panels. A
 * click on the caption, or a call, goes through setCollapsed, which changes the state, swaps the
 * arrow, hides or shows the body and fixes the new height. Each height change is signalled by the
 * panel, and the group then recomputes its own height and passes the signal on. Panels have the
 * group as their Qt parent, so the group deletes them.
 */
#include "PainelDeCategoria.h"

#include <QToolButton>
#include <QVBoxLayout>

TCategoryPanel::TCategoryPanel(const QString &nome, const QString &titulo, int alturaExpandida, QWidget *parent)
    : QWidget(parent)
    , m_alturaExpandida(alturaExpandida)
{
    setObjectName(nome);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    m_cabecalho = new QToolButton(this);
    m_cabecalho->setObjectName(nome + QStringLiteral("_Cabecalho"));
    m_cabecalho->setText(titulo);
    m_cabecalho->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_cabecalho->setArrowType(Qt::DownArrow);
    m_cabecalho->setAutoRaise(true);
    // With no margins or spacing, the body takes what the caption leaves: a panel of 200 gives 172
    // to the body, since the caption is 30 - 2 = 28.
    m_cabecalho->setFixedHeight(kAlturaRecolhida - 2);
    m_cabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_cabecalho->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; }"));
    coluna->addWidget(m_cabecalho);
    m_corpo = new QWidget(this);
    m_corpo->setObjectName(nome + QStringLiteral("_Corpo"));
    coluna->addWidget(m_corpo, 1);
    connect(m_cabecalho, &QToolButton::clicked, this, [this] {
        if (m_recolhido)
            Expand();
        else
            Collapse();
    });
    // Nobody is connected to alturaMudou yet, so this only sets the first height; adicionarPainel
    // adjusts the group itself.
    atualizarAltura();
}

QString TCategoryPanel::Caption() const
{
    return m_cabecalho->text();
}

void TCategoryPanel::Collapse()
{
    setCollapsed(true);
}

void TCategoryPanel::Expand()
{
    setCollapsed(false);
}

// The state, the body and the height are all settled before the signal goes out, because a handler
// may call Expand at once from OnCollapse. That nested call then finds a folded panel and unfolds
// it normally. Asking for the current state emits nothing.
void TCategoryPanel::setCollapsed(bool recolhido)
{
    if (m_recolhido == recolhido)
        return;
    m_recolhido = recolhido;
    m_cabecalho->setArrowType(recolhido ? Qt::RightArrow : Qt::DownArrow);
    m_corpo->setVisible(!recolhido);
    atualizarAltura();
    if (recolhido)
        emit OnCollapse(this);
    else
        emit OnExpand(this);
}

void TCategoryPanel::definirAlturaExpandida(int altura)
{
    if (m_alturaExpandida == altura)
        return;
    // On a folded panel the new height is only stored: the panel stays at 30 until it is unfolded.
    m_alturaExpandida = altura;
    atualizarAltura();
}

void TCategoryPanel::atualizarAltura()
{
    setFixedHeight(alturaAtual());
    emit alturaMudou(this);
}

TCategoryPanelGroup::TCategoryPanelGroup(const QString &nome, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nome);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    ajustarAltura();
}

TCategoryPanel *TCategoryPanelGroup::adicionarPainel(const QString &nome, const QString &titulo, int alturaExpandida)
{
    auto *painel = new TCategoryPanel(nome, titulo, alturaExpandida, this);
    m_layout->addWidget(painel);
    m_paineis.append(painel);
    connect(painel, &TCategoryPanel::alturaMudou, this, [this](TCategoryPanel *p) {
        ajustarAltura();
        emit alturaMudou(this, p);
    });
    ajustarAltura();
    return painel;
}

int TCategoryPanelGroup::alturaDosPaineis() const
{
    int soma = 0;
    // isHidden is true only for a panel hidden explicitly. isVisible would also be false while the
    // window is not yet shown, and the sum would be 0. Panels of 200 and 150 with the second
    // folded give 200 + 30 = 230.
    for (TCategoryPanel *p : m_paineis)
        if (!p->isHidden())
            soma += p->alturaAtual();
    return soma;
}

void TCategoryPanelGroup::ajustarAltura()
{
    setFixedHeight(alturaDosPaineis());
}

void TCategoryPanel::definirCoresDoCabecalho(const QColor &cor, const QColor &baseDoGradiente)
{
    // A new style sheet replaces the whole earlier one, so bold and left alignment are repeated
    // here. The base colour is at the top.
    m_cabecalho->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; border: none; background: "
                                              "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
                                   .arg(baseDoGradiente.name(), cor.name()));
}

void TCategoryPanelGroup::definirCores(const QColor &cor, const QColor &baseDoGradiente)
{
    m_cor = cor;
    m_baseDoGradiente = baseDoGradiente;
    QPalette p = palette();
    p.setColor(QPalette::Window, cor);
    setPalette(p);
    setAutoFillBackground(true);
    // Only the panels already in the group get the colours.
    for (TCategoryPanel *painel : std::as_const(m_paineis))
        painel->definirCoresDoCabecalho(cor, baseDoGradiente);
}
