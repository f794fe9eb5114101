#pragma once
// The controls of the penis form that its report reads, each bound by the row that builds it
// (Form_Penis.cpp): the struct exists before the rows, and a member the rows never fill is a
// control the form does not have.

#include "Form_Penis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

struct TFormPenis::ControlesDoLaudo {
    // One cavernous artery's column of the velocity table: velocities, acceleration, index and calibres.
    struct Arteria {
        TCampoNumerico *velSistPre, *velSistPos, *velDiastPos, *aceleracao, *ri, *calibrePre, *calibrePos;
    };

    QCheckBox *chbPenisCitarPeleNormal, *chbPenisCitarCorpoEsponjosoNormal, *chbPenisCitarCorposCavernososNormais, *chbPenisCitarUretraNormal,
        *chbPenisIncluirDoppler, *chbPenisDopplerCitarErecao, *chbExibirTabelaDeVelocidades, *chbCitarCalibres, *chbCitarIR;
    QRadioButton *rbPenisCalcificacoesArteraisAusentes, *rbPenisCalcificacoesArteraisNormais, *rbPenisCalcificacoesArteraisAbundantes,
        *rbPenisAlbugineaNormal, *rbPenisAlbugineaPlacaCalcificada;
    QComboBox *cbbPenisAlbugineaPlacaCalcificacao, *cbbPenisAlbugineaPlacaCalcificadaFace, *cbbPenisAlbugineaPlacaCalcificadaTerco,
        *cbbPenisAlbugineaPlacaCalcificadaDesvio, *cbbPenisDopplerErecao;
    TCampoNumerico *nudPenisAlbugineaPlacaCalcificada1, *nudPenisAlbugineaPlacaCalcificada2, *nudPenisDopplerDose;
    Arteria direita, esquerda;
};
