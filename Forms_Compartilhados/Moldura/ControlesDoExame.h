#pragma once
// The controls every exam form is made of, beyond Qt's own: the list that can only be chosen with
// the mouse, the list that widens while its items are shown, and the small helpers the interlocks
// and the reset use on any control (enabling a set, the control's own enabled switch, the first
// item of a list, a radio button cleared from code).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

#include <initializer_list>

class QAbstractButton;
class QGroupBox;
class QColor;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// A drop-down list whose text is only chosen with the mouse (or set by the form's code): every key
// is discarded, so it always shows one of its items.
class TListaSemTeclado : public QComboBox
{
    Q_OBJECT

public:
    explicit TListaSemTeclado(QWidget *parent = nullptr);

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
};

// A drop-down list drawn narrow on the form and widened while its items are shown, so long items
// can be read while choosing; when the items close it takes its closed width (which may differ from
// the width it was drawn with).
class TListaQueAlarga : public QComboBox
{
    Q_OBJECT

public:
    TListaQueAlarga(int larguraInicial, int larguraAberta, int larguraFechada, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

private:
    int m_larguraInicial, m_larguraAberta, m_larguraFechada;
};

// A framed box with a caption whose colour can say whether its finding is described
// (corDoTitulo); without one it draws as any framed box.
class TGrupoComTitulo : public QGroupBox
{
    Q_OBJECT

public:
    // clang-format off
    explicit TGrupoComTitulo(const QString &titulo, QWidget *parent = nullptr) : QGroupBox(titulo, parent) {}

protected:
    void initStyleOption(QStyleOptionGroupBox *opcao) const override;
    // clang-format on
};

// A box without caption that folds to its own check box, a fraction of an inch high: only its
// frame around the rows (the style keeps room for a caption even in a box without one), and its
// first row's check box as high as the folded box allows.
class TCaixaQueDobra : public TGrupoComTitulo
{
    Q_OBJECT

public:
    explicit TCaixaQueDobra(QWidget *parent = nullptr);
    void ajustarAlturaDobrada(QAbstractButton *caixa, int alturaDobrada);

protected:
    void changeEvent(QEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    void soMoldura();
};

// A check box whose caption wraps within the width its layout gives it (a caption of a sentence or
// two, in a settings window), so it never widens its column; its text is the caption as given.
class TCaixaQueQuebra : public QCheckBox
{
    Q_OBJECT

public:
    explicit TCaixaQueQuebra(const QString &texto, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override;

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool hitButton(const QPoint &ponto) const override { return rect().contains(ponto); }

private:
    int recuoDoTexto() const;
};

// A control's own enabled switch: a control inside a disabled section keeps its own state.
bool habilitado(const QWidget *controle);
void habilitar(std::initializer_list<QWidget *> controles, bool ligado);
// The first item of a list, also over a text typed into an editable list.
void primeiroItem(QComboBox *lista);
// Clears a radio button from code (a group may end with none chosen).
void desmarcarRadio(QRadioButton *radio);
// Ticks or selects a button from code: check boxes tick or untick; radio buttons are selected
// when ligado, cleared otherwise.
void marcar(QAbstractButton *botao, bool ligado);
// The items of a list, in order.
QStringList itensDaLista(const QComboBox *lista);
// Gives a list new items (settings that fill it changed) and keeps what it showed: the chosen item
// when it is still one of the new items, a text typed over an editable list as typed; anything
// else becomes the first new item.
void reabastecerLista(QComboBox *lista, const QStringList &itens);
// The caption colour of a framed box of the tables (a TGrupoComTitulo): its frame and its own
// caption only, never the controls inside it.
void corDoTitulo(QWidget *grupo, const QColor &cor);
QColor corDoTitulo(const QWidget *grupo);

// Named controls, the factories of the form and settings-window code that does not build from tables.
QCheckBox *caixa(QWidget *pai, const QString &nome, const QString &texto);
QRadioButton *radio(QWidget *pai, const QString &nome, const QString &texto);
QComboBox *lista(QWidget *pai, const QString &nome, const QStringList &itens, bool editavel = true);
// Makes a list editable without building its popup yet (a form has dozens of lists).
void tornarEditavel(QComboBox *lista);

QLabel *rotulo(QWidget *pai, const QString &texto, const QString &nome = QString());
QLineEdit *edicao(QWidget *pai, const QString &nome);
