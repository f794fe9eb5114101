#pragma once
// The settings window of the breast exam: title, preferred conclusions, how lesions are located
// (quadrants, clock hours or both, and the word that introduces the location), optional normal
// sentences, cysts with one or two measures, paragraph spacing and order, the nodule word and the
// BI-RADS lexicon (which exclude each other), the opening of pathological sentences, the spelling
// of the quadrants, the exam reason, the place of the comparison and the closing text "MAMAS.PLD".

#include "ConfigMamas_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigMamas : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigMamas(QWidget *parent = nullptr);

    // "imagem nodular" is not a BI-RADS word: choosing it switches the lexicon off, and choosing the
    // lexicon switches the word back to "nódulo", each with its message (also while the window is
    // being filled).
    void rbConfigMamasReferirImagemNodularClick();
    void rbUsarTerminologiaBIRADSClick();

protected:
    // The plural opening follows the singular radio button chosen.
    QList<std::pair<QString *, QString>> valoresDerivados() const override;
};

// Non-empty only while the window is open.
extern TFormConfigMamas *FormConfigMamas;
