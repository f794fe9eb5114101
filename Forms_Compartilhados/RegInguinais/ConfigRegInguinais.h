#pragma once
// The settings window of the inguinal-regions exam: the preferred conclusion of each hernia type,
// the titles of a bilateral and of a one-side exam, the normal and rest-normal sentences, the
// normal skin sentence, the paragraph spacing and order, and the closing text "INGUI.PLD". Built
// from the section's key rows.

#include "ConfigRegInguinais_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigRegInguinais : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigRegInguinais(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigRegInguinais *FormConfigRegInguinais;
