/*
 * Keeps the small controls and helper functions the forms are built with: combo boxes, group boxes
 * and check boxes with changed behaviour, functions that create named controls, and functions that
 * change a control's state from code. The subclasses work by overriding Qt's hooks: they answer
 * size hints, swallow events or put margins back after the base class has run. The helpers hold no
 * state of their own; a caption colour travels in a dynamic property on the group box, written by
 * corDoTitulo and read when the box fills its style option.
 */
#include "ControlesDoExame.h"

#include <QCheckBox>
#include <QColor>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

// ---- Mouse-only list ---------------------------------------------------------------------------

TListaSemTeclado::TListaSemTeclado(QWidget *parent)
    : QComboBox(parent)
{
    // A list is born not editable; setEditable(false) would build its popup now.
}

bool TListaSemTeclado::event(QEvent *evento)
{
    // Shortcut keys would otherwise reach the list's item search.
    if (evento->type() == QEvent::ShortcutOverride) {
        // An accepted override makes Qt deliver the key as an ordinary key press instead of firing
        // a shortcut, and keyPressEvent then swallows it.
        evento->accept();
        return true;
    }
    return QComboBox::event(evento);
}

void TListaSemTeclado::keyPressEvent(QKeyEvent *evento)
{
    // The base class is not called, so no key moves the selection, and the accepted event does not
    // travel on to the parent.
    evento->accept();
}

void TListaSemTeclado::keyReleaseEvent(QKeyEvent *evento)
{
    evento->accept();
}

// ---- Box that folds to its check box -------------------------------------------------------------

TCaixaQueDobra::TCaixaQueDobra(QWidget *parent)
    : TGrupoComTitulo(QString(), parent)
{
    soMoldura();
}

void TCaixaQueDobra::soMoldura()
{
    // One pixel on each side leaves room for the frame alone, with no space for a caption.
    if (contentsMargins() != QMargins(1, 1, 1, 1))
        setContentsMargins(1, 1, 1, 1);
}

void TCaixaQueDobra::changeEvent(QEvent *evento)
{
    // The group box puts its caption room back on a style or font change.
    TGrupoComTitulo::changeEvent(evento);
    soMoldura();
}

bool TCaixaQueDobra::event(QEvent *evento)
{
    // The base class runs first, so whatever margins it leaves while being polished are replaced
    // afterwards.
    const bool r = TGrupoComTitulo::event(evento);
    if (evento->type() == QEvent::Polish)
        soMoldura();
    return r;
}

void TCaixaQueDobra::ajustarAlturaDobrada(QAbstractButton *caixa, int alturaDobrada)
{
    if (QLayout *l = layout()) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), 0, m.right(), 0);
    }
    // The 2 is the one-pixel margin above and below: folded to 20, the check box gets at most 18,
    // so a hint of 22 is cut to 18 while one of 17 stays 17.
    caixa->setFixedHeight(std::min(caixa->sizeHint().height(), alturaDobrada - 2));
}

// ---- Widening list -----------------------------------------------------------------------------

TListaQueAlarga::TListaQueAlarga(int larguraInicial, int larguraAberta, int larguraFechada, QWidget *parent)
    : QComboBox(parent)
    , m_larguraInicial(larguraInicial)
    , m_larguraAberta(larguraAberta)
    , m_larguraFechada(larguraFechada)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // resize() cannot go below the minimum width, so the smaller of the two widths is taken: with
    // 120 at first and 80 closed, the minimum is 80 and hidePopup can still shrink the list.
    setMinimumWidth(std::min(larguraInicial, larguraFechada));
}

QSize TListaQueAlarga::sizeHint() const
{
    return {m_larguraInicial, QComboBox::sizeHint().height()};
}

QSize TListaQueAlarga::minimumSizeHint() const
{
    return {std::min(m_larguraInicial, m_larguraFechada), QComboBox::minimumSizeHint().height()};
}

void TListaQueAlarga::showPopup()
{
    // Wider than its place in the row: drawn above its neighbours while open.
    raise();
    // The list widens before the popup opens because the popup takes its width from the list.
    resize(m_larguraAberta, height());
    QComboBox::showPopup();
}

void TListaQueAlarga::hidePopup()
{
    QComboBox::hidePopup();
    resize(m_larguraFechada, height());
}

// ---- Helpers -----------------------------------------------------------------------------------

bool habilitado(const QWidget *controle)
{
    // This attribute records a setEnabled(false) on the control itself. A control inside a
    // disabled group still counts as enabled here, where isEnabled() would say no.
    return !controle->testAttribute(Qt::WA_ForceDisabled);
}

void habilitar(std::initializer_list<QWidget *> controles, bool ligado)
{
    for (QWidget *w : controles)
        w->setEnabled(ligado);
}

void primeiroItem(QComboBox *lista)
{
    lista->setCurrentIndex(0);
    // Index 0 may already be current under a text typed by the user, and setting it again would
    // leave that text. An empty list ends with no current item and an empty text.
    if (lista->isEditable())
        lista->setEditText(lista->itemText(0));
}

void desmarcarRadio(QRadioButton *radio)
{
    // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted for
    // the change. It is on afterwards whatever it was before.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

void marcar(QAbstractButton *botao, bool ligado)
{
    if (auto *r = qobject_cast<QRadioButton *>(botao); r && !ligado)
        desmarcarRadio(r);
    else
        botao->setChecked(ligado);
}

QStringList itensDaLista(const QComboBox *lista)
{
    QStringList itens;
    itens.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i)
        itens.append(lista->itemText(i));
    return itens;
}

void reabastecerLista(QComboBox *lista, const QStringList &itens)
{
    const QStringList antigos = itensDaLista(lista);
    const QString texto = lista->currentText();
    // Read before the list is cleared: a text counts as typed only when it is not empty and
    // matches none of the old items. An emptied edit therefore falls back to the first item unless
    // the new items include an empty one.
    const bool digitado = lista->isEditable() && !texto.isEmpty() && !antigos.contains(texto);
    {
        // Silently while the items change; the rules that follow the text hear of it once below.
        const QSignalBlocker bloqueio(lista);
        lista->clear();
        lista->addItems(itens);
        // With old items A and B and new ones B and C, a chosen B stays chosen, a chosen A gives
        // way to B, and a typed X stays as text.
        const int i = digitado ? -1 : lista->findText(texto);
        if (digitado)
            lista->setEditText(texto);
        else if (i >= 0)
            lista->setCurrentIndex(i);
        else
            primeiroItem(lista);
    }
    // Only the text is announced: B moving from index 1 to 0 emits nothing, so listeners must not
    // rely on the index signals here.
    if (lista->currentText() != texto)
        emit lista->currentTextChanged(lista->currentText());
}

void TGrupoComTitulo::initStyleOption(QStyleOptionGroupBox *opcao) const
{
    QGroupBox::initStyleOption(opcao);
    const QColor cor = corDoTitulo(this);
    if (!cor.isValid())
        return;
    // The option's palette draws only this box's caption; the controls inside keep theirs.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        opcao->palette.setColor(g, QPalette::WindowText, cor);
    // Some styles draw the caption with this field and others with the palette, so both carry the
    // colour.
    opcao->textColor = cor;
}

void corDoTitulo(QWidget *grupo, const QColor &cor)
{
    if (corDoTitulo(grupo) == cor)
        return;
    grupo->setProperty("corDoTitulo", cor);
    grupo->update();
}

QColor corDoTitulo(const QWidget *grupo)
{
    // A box never given a colour yields an invalid QColor, which initStyleOption takes as the
    // style's own; setting an invalid colour brings that back.
    return grupo->property("corDoTitulo").value<QColor>();
}

QCheckBox *caixa(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

QRadioButton *radio(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    return r;
}

void tornarEditavel(QComboBox *lista)
{
    // setEditable(true) also builds the popup at once, most of an editable list's cost; with its
    // own line edit the list is just as editable and makes its popup the first time it opens.
    auto *edicao = new QLineEdit(lista);
    edicao->setPalette(lista->palette());
    lista->setLineEdit(edicao);
}

QComboBox *lista(QWidget *pai, const QString &nome, const QStringList &itens, bool editavel)
{
    auto *l = new QComboBox(pai);
    l->setObjectName(nome);
    if (editavel)
        tornarEditavel(l);
    // Filling an empty list makes its first item current, so a new list starts on it.
    l->addItems(itens);
    return l;
}

QLabel *rotulo(QWidget *pai, const QString &texto, const QString &nome)
{
    auto *l = new QLabel(texto, pai);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

QLineEdit *edicao(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

// ---- Check box whose caption wraps ---------------------------------------------------------------

namespace {

// The caption's preferred width: a column of a settings window.
constexpr int kLarguraPreferidaDaLegenda = 300;
constexpr int kLarguraMinimaDaLegenda = 120;

} // namespace

TCaixaQueQuebra::TCaixaQueQuebra(const QString &texto, QWidget *parent)
    : QCheckBox(texto, parent)
{
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth, so the row grows as the caption wraps.
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

int TCaixaQueQuebra::recuoDoTexto() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

int TCaixaQueQuebra::heightForWidth(int largura) const
{
    // The flags must match those in paintEvent, or the measured height would not fit the drawn
    // lines. The width stays at least 1 when the box is narrower than its indent, and the huge
    // height keeps the measurement from being bounded.
    const QRect texto = fontMetrics().boundingRect(QRect(0, 0, std::max(1, largura - recuoDoTexto()), 100000),
                                                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    return std::max(texto.height(), style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)) + 2;
}

QSize TCaixaQueQuebra::sizeHint() const
{
    const int largura = recuoDoTexto() + kLarguraPreferidaDaLegenda;
    return {largura, heightForWidth(largura)};
}

QSize TCaixaQueQuebra::minimumSizeHint() const
{
    const int largura = recuoDoTexto() + kLarguraMinimaDaLegenda;
    // The height belongs to the narrowest wrap, so it can exceed the one sizeHint gives for the
    // same caption.
    return {largura, heightForWidth(largura)};
}

void TCaixaQueQuebra::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    const QString legenda = opcao.text;
    // With its text emptied, the style draws only the indicator; the caption was saved first for
    // drawing by hand.
    opcao.text.clear();
    // The box alone, at the first line; then the caption wrapped beside it.
    opcao.rect.setHeight(std::min(height(), fontMetrics().height() + 2));
    p.drawControl(QStyle::CE_CheckBox, opcao);
    const QRect texto = rect().adjusted(recuoDoTexto(), 0, 0, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(texto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, legenda);
}
