#pragma once
// The controls of the transfontanellar form that its report reads, each bound by the row that builds
// it (Form_Transfontanela.cpp), so a control the report needs fails at the form's creation, never in
// a report; with the words each site box writes.

#include "Form_Transfontanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QString>

#include <vector>

struct TFormTransfontanela::ControlesDoLaudo {
    // A site box and the words the report writes for it.
    struct Local {
        QCheckBox *caixa;
        QString texto;
    };
    // Filled once, in the order the report names them, by the rows that build the boxes
    // (Form_Transfontanela.cpp); never resized after.
    using ListaDeLocais = std::vector<Local>;

    QCheckBox *chbCitarParenquimaNormal, *chbCitarVentriculosNormais, *chbCitarFossaPosteriorNormal, *chbCitarLinhaMediaCentrada,
        *chbCitarAusenciaDeMassasOuColecoes, *chbAreasPeriventriculares, *chbCistosPeriventriculares, *chbSangueIntraventricular,
        *chbDilatacaoVentricular, *chbHemorragiaIntraparenquimatosa;
    QComboBox *cbAreasPeriventricularesEcogenicidade, *chbHemorragiaIntraparenquimatosaAspecto;
    TCampoNumerico *nudCistosPeriventricularesTamanhoMaximo;
    ListaDeLocais areasDireita, areasEsquerda, cistosDireita, cistosEsquerda, sangue, dilatacao, regioes;
};
