#pragma once
// The settings window of the penis exam: the titles with and without the Doppler study, the
// preferred conclusions, the velocity table's negative choices ("NÃO exibir", "NÃO citar"), the
// injected drug, the paragraph spacing and order, and the closing text "PENIS.PLD". Built from the
// section's key rows.

#include "ConfigPenis_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigPenis : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigPenis(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigPenis *FormConfigPenis;
