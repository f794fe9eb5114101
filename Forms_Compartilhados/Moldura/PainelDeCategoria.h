#pragma once
// The collapsible sections of the exam forms: a category panel (a caption bar that folds and
// unfolds a body of controls) and the borderless category panel group that stacks its panels one
// under the other and is exactly as tall as they are.

#include <QColor>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

class TCategoryPanel : public QWidget
{
    Q_OBJECT

public:
    // Height of a folded panel: its caption bar.
    static constexpr int kAlturaRecolhida = 30;

    TCategoryPanel(const QString &nome, const QString &titulo, int alturaExpandida, QWidget *parent = nullptr);

    QString Caption() const;
    // The panel's controls go here (absolute positions or a layout of the exam's own).
    QWidget *corpo() const { return m_corpo; }

    bool Collapsed() const { return m_recolhido; }
    // Folding or unfolding runs the OnCollapse / OnExpand handler; an exam may unfold the panel
    // again from its handler (panels that may never be folded).
    void Collapse();
    void Expand();
    void setCollapsed(bool recolhido);

    int alturaExpandida() const { return m_alturaExpandida; }
    void definirAlturaExpandida(int altura);
    // Folded: the caption bar; unfolded: the expanded height.
    int alturaAtual() const { return m_recolhido ? kAlturaRecolhida : m_alturaExpandida; }
    // The caption bar drawn as a gradient from baseDoGradiente to cor (its group's colours).
    void definirCoresDoCabecalho(const QColor &cor, const QColor &baseDoGradiente);

signals:
    void OnCollapse(TCategoryPanel *painel);
    void OnExpand(TCategoryPanel *painel);
    void alturaMudou(TCategoryPanel *painel);

private:
    void atualizarAltura();

    QToolButton *m_cabecalho;
    QWidget *m_corpo;
    bool m_recolhido = false;
    int m_alturaExpandida;
};

// A group of category panels drawn without a frame; its height always follows its visible panels.
class TCategoryPanelGroup : public QWidget
{
    Q_OBJECT

public:
    explicit TCategoryPanelGroup(const QString &nome, QWidget *parent = nullptr);

    // Creates a panel at the end of the group.
    TCategoryPanel *adicionarPainel(const QString &nome, const QString &titulo, int alturaExpandida);
    QList<TCategoryPanel *> paineis() const { return m_paineis; }
    TCategoryPanel *primeiroPainel() const { return m_paineis.value(0); }

    // Sum of the visible panels' heights.
    int alturaDosPaineis() const;
    // Sets the group's own height to its panels' heights (done after every fold and unfold).
    void ajustarAltura();

    // The group's colour (its background) and the base colour of its panels' caption gradient;
    // invalid colours until set (the platform's look).
    void definirCores(const QColor &cor, const QColor &baseDoGradiente);
    QColor cor() const { return m_cor; }
    QColor baseDoGradiente() const { return m_baseDoGradiente; }

signals:
    void alturaMudou(TCategoryPanelGroup *grupo, TCategoryPanel *painel);

private:
    QVBoxLayout *m_layout;
    QList<TCategoryPanel *> m_paineis;
    QColor m_cor;
    QColor m_baseDoGradiente;
};
