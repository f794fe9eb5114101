#pragma once
// The settings window of the ankle and foot exam: the three report titles and whether a title is
// written, paragraph spacing, the preferred word for the tendon disease, the normal and
// rest-normal conclusions and the four preferred conclusion sentences, the switch that leaves the
// conclusions out ("NÃO CONCLUIR O EXAME"), the paragraph order and the closing text "TORNO.PLD".

#include "ConfigTornozelos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigTornozelos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME" disables the conclusion boxes, whose rows follow it, while it is
    // ticked; they are still saved.
    explicit TFormConfigTornozelos(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigTornozelos *FormConfigTornozelos;
