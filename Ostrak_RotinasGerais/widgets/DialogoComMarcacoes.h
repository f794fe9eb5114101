#pragma once
// The question box with check boxes of the configuration-set operations: the standard question
// (icon, text, buttons) sized and laid out as its LeiauteDeMarcacoes says, one check box per
// Marcacao at its top edge. Where this platform's font draws a text wider or taller than the
// layout foresees, the box grows so that nothing is cut or overlaps.

#include "Dialogos.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;

class TDialogoComMarcacoes : public QDialog
{
    Q_OBJECT

public:
    explicit TDialogoComMarcacoes(const Dialogos::Mensagem &m, QWidget *parent = nullptr);

    // Shows the box modally; the result of the button pressed (the Esc result when closed).
    int executar();
    // The states of the check boxes now.
    QList<bool> estados() const;
    QList<QCheckBox *> caixas() const { return m_caixas; }

    // Half of a width rounded to the nearest whole number, an exact half to the even one (the
    // rounding the layout's "half the box's width" uses): 501 -> 250, 503 -> 252.
    static int metade(int largura);

private:
    QList<QCheckBox *> m_caixas;
    QList<std::pair<QAbstractButton *, int>> m_botoes;
    int m_escape;
    int m_resultado;
};
