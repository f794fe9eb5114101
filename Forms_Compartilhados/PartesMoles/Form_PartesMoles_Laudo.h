#pragma once
// The controls of the soft-tissue and thorax form that its report reads, each bound by the row that
// builds it (Form_PartesMoles.cpp), so a control the report needs fails at the form's creation,
// never in a report.

#include "Form_PartesMoles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

struct TFormPartesMoles::ControlesDoLaudo {
    QCheckBox *chbCitarAreaExaminada, *chbCitarPeleeSubcutaneoNormais, *chbCitarPlanosMuscularesNormais, *chbCitarAusenciaDeMassasOuColecoes,
        *chbCitarAusenciaDeHerniacoes, *chbCitarAusenciaDeDiastaseDoRetoAbdominal, *chbCistoSebaceo, *chbHerniaUmbilical, *chbDiastaseDoMusculoReto,
        *chbDiastaseDoMusculoRetoCitarDistancia, *chbNodulos, *chbColecao;
    QRadioButton *rbCitarAreaExaminadaLocal;
    QComboBox *cbCitarAreaExaminadaLocal, *cbDiastaseDoMusculoRetoLocal, *cbNodulosEcogenicidade, *cbNodulosContornos, *cbColecaoConteudo;
    QLineEdit *edtCitarAreaExaminadaLocalOutro;
    TCampoNumerico *nudCistoSebaceo1, *nudCistoSebaceo2, *nudCistoSebaceo3, *nudHerniaUmbilicalMedida1, *nudHerniaUmbilicalMedida2,
        *nudHerniaUmbilicalMedidaDoColo, *nudDiastaseDoMusculoRetoDistancia, *nudColecao1, *nudColecao2, *nudColecao3;

    struct Nodulo {
        QCheckBox *descrito;
        TCampoNumerico *a, *b, *c;
    };
    std::array<Nodulo, 3> nodulos;

    // One side of the thorax: right (0) and left (1).
    struct LadoDoTorax {
        QRadioButton *naoCitar, *ausente, *presente;
        QComboBox *volume, *septos, *pulmao, *mobilidade;
    };
    std::array<LadoDoTorax, 2> lados;
};
