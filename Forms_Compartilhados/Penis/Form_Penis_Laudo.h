#pragma once
// The controls of the penis form that its report reads, bound by name when the form is built (so a
// name the report needs fails at the form's creation, never in a report).

#include "Form_Penis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

struct TFormPenis::ControlesDoLaudo {
    // The four fields of one velocity-table row's pair, and the calibres, by side.
    struct Arteria {
        TCampoNumerico *velSistPre, *velSistPos, *velDiastPos, *aceleracao, *ri, *calibrePre, *calibrePos;
    };

    explicit ControlesDoLaudo(TFormularioDeExame &f)
    {
        VELMORA_VINCULAR(f, chbPenisCitarPeleNormal, chbPenisCitarCorpoEsponjosoNormal, chbPenisCitarCorposCavernososNormais,
                         chbPenisCitarUretraNormal, chbPenisIncluirDoppler, chbPenisDopplerCitarErecao, chbExibirTabelaDeVelocidades,
                         chbCitarCalibres, chbCitarIR);
        VELMORA_VINCULAR(f, rbPenisCalcificacoesArteraisAusentes, rbPenisCalcificacoesArteraisNormais, rbPenisCalcificacoesArteraisAbundantes,
                         rbPenisAlbugineaNormal, rbPenisAlbugineaPlacaCalcificada);
        VELMORA_VINCULAR(f, cbbPenisAlbugineaPlacaCalcificacao, cbbPenisAlbugineaPlacaCalcificadaFace, cbbPenisAlbugineaPlacaCalcificadaTerco,
                         cbbPenisAlbugineaPlacaCalcificadaDesvio, cbbPenisDopplerErecao);
        VELMORA_VINCULAR(f, nudPenisAlbugineaPlacaCalcificada1, nudPenisAlbugineaPlacaCalcificada2, nudPenisDopplerDose);
        const auto arteria = [&f](const char *l) {
            const auto campo = [&f, l](const char *nome) { return f.controle<TCampoNumerico>(QLatin1String(nome) + QLatin1String(l)); };
            return Arteria{campo("nudPenisDopplerVelSistPre"), campo("nudPenisDopplerVelSistPos"), campo("nudPenisDopplerVelDiastPos"),
                           campo("cbbPenisDopplerAceleracao"), campo("nudPenisDopplerRI"), campo("cbbPenisDopplerCalibrePre"),
                           campo("cbbPenisDopplerCalibrePos")};
        };
        direita = arteria("D");
        esquerda = arteria("E");
    }

    QCheckBox *chbPenisCitarPeleNormal, *chbPenisCitarCorpoEsponjosoNormal, *chbPenisCitarCorposCavernososNormais, *chbPenisCitarUretraNormal,
        *chbPenisIncluirDoppler, *chbPenisDopplerCitarErecao, *chbExibirTabelaDeVelocidades, *chbCitarCalibres, *chbCitarIR;
    QRadioButton *rbPenisCalcificacoesArteraisAusentes, *rbPenisCalcificacoesArteraisNormais, *rbPenisCalcificacoesArteraisAbundantes,
        *rbPenisAlbugineaNormal, *rbPenisAlbugineaPlacaCalcificada;
    QComboBox *cbbPenisAlbugineaPlacaCalcificacao, *cbbPenisAlbugineaPlacaCalcificadaFace, *cbbPenisAlbugineaPlacaCalcificadaTerco,
        *cbbPenisAlbugineaPlacaCalcificadaDesvio, *cbbPenisDopplerErecao;
    TCampoNumerico *nudPenisAlbugineaPlacaCalcificada1, *nudPenisAlbugineaPlacaCalcificada2, *nudPenisDopplerDose;
    Arteria direita, esquerda;
};
