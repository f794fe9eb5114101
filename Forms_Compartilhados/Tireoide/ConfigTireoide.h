#pragma once
// The settings window of the thyroid and neck exam: titles, isthmus measures, paragraph spacing,
// the spelling of the thyroid words, the normal volume limits of each sex on track bars, preferred
// conclusions, how the measures are written, the paragraph order, salivary glands, nodule labels,
// the puncture, the three families of nodule description patterns and the closing text
// "TIREO.PLD".

#include "ConfigTireoide_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class TFormConfigTireoide : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigTireoide(QWidget *parent = nullptr);

    // One sex's normal volume: the minimum bar stays below the maximum bar, both in tenths of a cm³.
    struct Limites {
        QSlider *minimo = nullptr, *maximo = nullptr;
        QLabel *rotuloMinimo = nullptr, *rotuloMaximo = nullptr;
    };
    Limites masculino, feminino;

    void trbVolMinChange(Limites &l);
    void trbVolMaxChange(Limites &l);
    // Puts the default items of a family into its edits (the fixed first item stays).
    void restaurarPadroes(FamiliaDePadroes familia);
    void chbReferirNodulosComN1Click();

protected:
    void antesDeMostrarValores() override { m_mostrandoValores = true; }
    // The bars' rule and labels once all four stand; a stored limit a bar cannot reach is marked.
    void aposMostrarValores() override;

private:
    // "Fixar o volume" is enabled with the single isthmus measure only.
    void habilitarVolumeFixoDoIstmo();

    QCheckBox *m_naoCitarValoresNormais2 = nullptr; // the second box of "não citar os limites normais"
    bool m_mostrandoValores = false;
};

// Non-empty only while the window is open.
extern TFormConfigTireoide *FormConfigTireoide;
