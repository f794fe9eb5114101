#pragma once
// The settings window of the obstetric exam: paragraph spacing, the six report titles, the fetal
// weight formula, the preferred conclusions, the two paragraph orders (early and late pregnancy),
// when the embryo is called a fetus, the optional citations, the normal ranges of three biometric
// indices, the measures always cited, the organs cited in each kind of exam, and two closing texts:
// "OBSTN.PLD" after nuchal-translucency reports and "OBSTE.PLD" after every obstetric report.

#include "ConfigObstetrico_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QComboBox;

class TFormConfigUSObstetrico : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigUSObstetrico(QWidget *parent = nullptr);

    // The week list is enabled while the embryo is called a fetus from a week on.
    void chbChamarEmbriaoDeFetoClick();
    // The limits and their labels are enabled while the normal values are cited.
    void chbCitarValoresNormaisIndicesObstetricosClick();

protected:
    void aposMostrarValores() override;
    // While the normal values are cited, each minimum must stay below its maximum (cephalic index,
    // CF/DBP, CF/CA: the first pair that fails is named); the week that makes a fetus is a whole
    // number from 8 to 13.
    bool validar() override;
    // With none of the six measures always cited, the DBP still is.
    QList<std::pair<QString *, QString>> valoresDerivados() const override;

private:
    QList<QWidget *> controlesDosIndices() const;

    // The controls the window's own rules read, found once after the key rows built them.
    QCheckBox *chbChamarEmbriaoDeFeto = nullptr;
    QComboBox *cbChamarEmbriaoDeFeto = nullptr;
    QCheckBox *chbCitarValoresNormaisIndicesObstetricos = nullptr;
    // The ratios' names beside their limits and the note under them, made by the window itself.
    QList<QWidget *> m_rotulosDosIndices;
};

// Non-empty only while the window is open.
extern TFormConfigUSObstetrico *FormConfigUSObstetrico;
