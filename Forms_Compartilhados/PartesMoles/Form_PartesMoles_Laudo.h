#pragma once
// The controls of the soft-tissue and thorax form that its report reads, bound by name when the
// form is built (so a name the report needs fails at the form's creation, never in a report).

#include "Form_PartesMoles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

struct TFormPartesMoles::ControlesDoLaudo {
    explicit ControlesDoLaudo(TFormularioDeExame &f)
    {
        VELMORA_VINCULAR(f, chbCitarAreaExaminada, chbCitarPeleeSubcutaneoNormais, chbCitarPlanosMuscularesNormais,
                         chbCitarAusenciaDeMassasOuColecoes, chbCitarAusenciaDeHerniacoes, chbCitarAusenciaDeDiastaseDoRetoAbdominal,
                         chbCistoSebaceo, chbHerniaUmbilical, chbDiastaseDoMusculoReto, chbDiastaseDoMusculoRetoCitarDistancia, chbNodulos,
                         chbColecao);
        VELMORA_VINCULAR(f, rbCitarAreaExaminadaLocal);
        VELMORA_VINCULAR(f, cbCitarAreaExaminadaLocal, cbDiastaseDoMusculoRetoLocal, cbNodulosEcogenicidade, cbNodulosContornos, cbColecaoConteudo);
        VELMORA_VINCULAR(f, edtCitarAreaExaminadaLocalOutro);
        VELMORA_VINCULAR(f, nudCistoSebaceo1, nudCistoSebaceo2, nudCistoSebaceo3, nudHerniaUmbilicalMedida1, nudHerniaUmbilicalMedida2,
                         nudHerniaUmbilicalMedidaDoColo, nudDiastaseDoMusculoRetoDistancia, nudColecao1, nudColecao2, nudColecao3);
        for (int k = 0; k < 3; ++k) {
            const QString n = QString::number(k + 1);
            nodulos[size_t(k)] = {f.controle<QCheckBox>(QStringLiteral("chbNodulo") + n), f.controle<TCampoNumerico>(QStringLiteral("nudNodulo%1a").arg(n)),
                                  f.controle<TCampoNumerico>(QStringLiteral("nudNodulo%1b").arg(n)),
                                  f.controle<TCampoNumerico>(QStringLiteral("nudNodulo%1c").arg(n))};
        }
        for (int k = 0; k < 2; ++k) {
            const QString l = k == 0 ? QStringLiteral("D") : QStringLiteral("E");
            lados[size_t(k)] = {f.controle<QRadioButton>(QStringLiteral("rbNaoCitarDerrame") + l),
                                f.controle<QRadioButton>(QStringLiteral("rbDerrameAusente") + l),
                                f.controle<QRadioButton>(QStringLiteral("rbDerramePresente") + l),
                                f.controle<QComboBox>(QStringLiteral("cbDerrameVolume") + l),
                                f.controle<QComboBox>(QStringLiteral("cbDerrameSeptos") + l),
                                f.controle<QComboBox>(QStringLiteral("cbDerramePulmao") + l),
                                f.controle<QComboBox>(QStringLiteral("cbMobilidadeFrenica") + l)};
        }
    }

    QCheckBox *chbCitarAreaExaminada, *chbCitarPeleeSubcutaneoNormais, *chbCitarPlanosMuscularesNormais, *chbCitarAusenciaDeMassasOuColecoes,
        *chbCitarAusenciaDeHerniacoes, *chbCitarAusenciaDeDiastaseDoRetoAbdominal, *chbCistoSebaceo, *chbHerniaUmbilical,
        *chbDiastaseDoMusculoReto, *chbDiastaseDoMusculoRetoCitarDistancia, *chbNodulos, *chbColecao;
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
