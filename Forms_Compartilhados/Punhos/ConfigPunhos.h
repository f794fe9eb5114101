#pragma once
// The settings window of the wrist exam: the title, the paragraph spacing, the preferred
// tendinopathy noun, the paragraph order, the largest normal area of the median nerve, the
// preferred conclusions with the switch that leaves the conclusion out, and the closing text
// "PUNHO.PLD".

#include "ConfigPunhos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;
class QSlider;

class TFormConfigPunhos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigPunhos(QWidget *parent = nullptr);

    // "NÃO CONCLUIR O EXAME": the five preferred conclusions are edited only while the exam is
    // concluded (their texts are saved either way).
    void chb_Nao_ConcluirClick();
    // The track bar's position shown as a whole number in "valor:".
    void trbAreaMaxNervoMedianoChange();

protected:
    void aposMostrarValores() override;

private:
    // "valor:" and the read-only edit beside the track bar.
    QWidget *criarValorDaArea(QWidget *grupo);

    QCheckBox *m_naoConcluir = nullptr;
    QSlider *m_areaMaxima = nullptr;
    QLineEdit *m_valorDaArea = nullptr;
};
