#pragma once
// The controls of the inguinal form that its report reads, side by side, bound by the rows of each
// side when the form is built (so a name the report needs fails at the form's creation, never in a
// report).

#include "Form_RegInguinais.h"

#include "Moldura/LadosDoFormulario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <array>

struct TFormRegInguinais::ControlesDoLaudo {
    // One side's controls; the hernia types in the order the report treats them: unspecified,
    // indirect, direct, Spiegel.
    struct Lado {
        QRadioButton *herniaAusente;
        std::array<QRadioButton *, 4> tipos;
        QRadioButton *conteudoAdiposo;
        QCheckBox *citarMedidas;
        TCampoNumerico *saco1, *saco2, *colo;
        QRadioButton *naoCitar, *ausencia, *unica, *varias;
        TCampoNumerico *unica1, *unica2, *unica3, *varias1, *varias2;
        QComboBox *ecogenicidade, *contorno;
    };

    const TLadosDoFormulario *lados = nullptr; // set once the frame has made the side buttons
    Lado direito, esquerdo;
};
