#pragma once
// The settings window of the shoulder exam: the title, the paragraph spacing, the preferred
// conclusions with the switch that leaves the conclusion out, the preferred tendinopathy noun, the
// paragraph order and the closing text "OMBRO.PLD".

#include "ConfigOmbros_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigOmbros : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME": the preferred conclusions, whose rows follow it, are edited only
    // while the exam is concluded (their texts are saved either way).
    explicit TFormConfigOmbros(QWidget *parent = nullptr);

protected:
    void aposMostrarValores() override;
};
