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
    // The normal limits must be whole numbers; the first group that is not shows its message.
    bool validar() override;
};

// Non-empty only while the window is open.
extern TFormConfigAbdome *FormConfigAbdome;
