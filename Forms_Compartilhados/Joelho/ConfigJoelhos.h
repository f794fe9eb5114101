#pragma once
// The settings window of the knee exam: title, preferred conclusions, the tendinopathy word and
// the collateral-ligament names, paragraph spacing and order, whether the exam is concluded, and
// the closing text "JOELH.PLD".

#include "ConfigJoelhos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigJoelhos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME" disables the boxes of the conclusions whose rows follow it (their
    // texts are still stored); the pes anserinus boxes stay enabled.
    explicit TFormConfigJoelhos(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigJoelhos *FormConfigJoelhos;
