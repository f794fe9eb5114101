#pragma once
// The settings window of the hand and fingers exam: the title, the paragraph spacing, the preferred
// word for the fingers, whether the pulleys and bones are always cited, the preferred conclusions
// with the switch that leaves the conclusion out, the paragraph order and the closing text
// "MAOS.PLD".

#include "ConfigMaos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigMaos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME": the preferred conclusions, whose rows follow it, are edited only
    // while the exam is concluded (their texts are saved either way).
    explicit TFormConfigMaos(QWidget *parent = nullptr);

protected:
    void aposMostrarValores() override;
};
