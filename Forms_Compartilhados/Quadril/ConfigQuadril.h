#pragma once
// The settings window of the hip exam: the title, the preferred conclusions of the adult and the
// infant hip, the tendinopathy expression, paragraph spacing, the two paragraph orders (adult and
// infant, each reordered within its own list), the "NÃO CONCLUIR O EXAME" switch and the closing
// text "QUADR.PLD".

#include "ConfigQuadril_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigQuadril : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME": the conclusion boxes, whose rows follow it, disabled while it is
    // ticked (still saved).
    explicit TFormConfigQuadril(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigQuadril *FormConfigQuadril;
