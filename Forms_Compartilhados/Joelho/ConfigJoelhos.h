#pragma once
// The settings window of the knee exam: title, preferred conclusions, the tendinopathy word and
// the collateral-ligament names, paragraph spacing and order, whether the exam is concluded, and
// the closing text "JOELH.PLD".

#include "ConfigJoelhos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;

class TFormConfigJoelhos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigJoelhos(QWidget *parent = nullptr);

    // "NÃO CONCLUIR O EXAME": while it is ticked the boxes of the conclusions it leaves out are
    // disabled (their texts are still stored); the pes anserinus boxes stay enabled.
    void chb_Nao_ConcluirClick();

    QCheckBox *chb_Nao_Concluir;
};

// Non-empty only while the window is open.
extern TFormConfigJoelhos *FormConfigJoelhos;
