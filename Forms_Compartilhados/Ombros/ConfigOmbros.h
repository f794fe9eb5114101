#pragma once
// The settings window of the shoulder exam: the title, the paragraph spacing, the preferred
// conclusions with the switch that leaves the conclusion out, the preferred tendinopathy noun, the
// paragraph order and the closing text "OMBRO.PLD".

#include "ConfigOmbros_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;

class TFormConfigOmbros : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigOmbros(QWidget *parent = nullptr);

    // "NÃO CONCLUIR O EXAME": the seven preferred conclusions are edited only while the exam is
    // concluded (their texts are saved either way).
    void chb_Nao_ConcluirClick();

protected:
    void aposMostrarValores() override;

private:
    QCheckBox *m_naoConcluir = nullptr;
};
