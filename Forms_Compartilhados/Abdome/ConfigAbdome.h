#pragma once
// The settings window of the abdomen and pelvis exam: titles, paragraph order, line spacing,
// normal limits, measurement and citation options, reminders, preferred conclusions and the
// closing text "ABDOM.PLD".

#include "ConfigAbdome_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class TFormConfigAbdome : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigAbdome(QWidget *parent = nullptr);

    TListaDeParagrafos *lbOrdemDosParagrafos;
    QCheckBox *cbIncluirTituloUSAbdome;

protected:
    // The normal limits must be filled in: the first group with an empty one shows its message
    // (the frame has read every limit that holds a text as a whole number, or refused it).
    bool validar() override;
};

// Non-empty only while the window is open.
extern TFormConfigAbdome *FormConfigAbdome;
