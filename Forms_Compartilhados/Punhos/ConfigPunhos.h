#pragma once
// The settings window of the wrist exam: the title, the paragraph spacing, the preferred
// tendinopathy noun, the paragraph order, the largest normal area of the median nerve, the
// preferred conclusions with the switch that leaves the conclusion out, and the closing text
// "PUNHO.PLD".

#include "ConfigPunhos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QLineEdit;
class QSlider;

class TFormConfigPunhos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME": the preferred conclusions, whose rows follow it, are edited only
    // while the exam is concluded (their texts are saved either way).
    explicit TFormConfigPunhos(QWidget *parent = nullptr);

    // The track bar's position shown as a whole number in "valor:".
    void trbAreaMaxNervoMedianoChange();

protected:
    void aposMostrarValores() override;

private:
    // "valor:" and the read-only edit beside the track bar.
    QWidget *criarValorDaArea(QWidget *grupo);

    QSlider *m_areaMaxima = nullptr;
    QLineEdit *m_valorDaArea = nullptr;
};
