#pragma once
// The settings window of the transfontanellar exam: the preferred conclusions of each haemorrhage
// grade and of the cysts, the title, the normal and rest-normal sentences, the paragraph spacing
// and order, and the closing text "CRANIO.PLD". Built from the section's key rows.

#include "ConfigTransfontanela_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigTransfontanela : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigTransfontanela(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigTransfontanela *FormConfigTransfontanela;
