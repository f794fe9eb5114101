#pragma once
// The controls of the inguinal form that its report reads, side by side, bound by name when the form
// is built (so a name the report needs fails at the form's creation, never in a report).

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

    explicit ControlesDoLaudo(TFormRegInguinais &f)
        : lados(*f.lados())
    {
        const auto lado = [&f](const char *letra) {
            const QString L = QLatin1String(letra);
            const auto r = [&](const char *nome) { return f.controle<QRadioButton>(QLatin1String(nome) + L); };
            const auto c = [&](const char *nome, const char *numero = "") {
                return f.controle<TCampoNumerico>(QLatin1String(nome) + L + QLatin1String(numero));
            };
            return Lado{r("rbHerniaAusente"),
                        {r("rbHerniaInguinalNaoEspecificada"), r("rbHerniaInguinalIndireta"), r("rbHerniaInguinalDireta"), r("rbHerniaSpiegel")},
                        r("rbHerniaConteudoAdiposo"),
                        f.controle<QCheckBox>(QStringLiteral("chbCitarMedidasHernia") + L),
                        c("nudSacoHerniario", "1"), c("nudSacoHerniario", "2"), c("nudColoDaHernia"),
                        r("rbRegInguinalLinfonodomegaliasNaoCitar"), r("rbRegInguinalLinfonodomegaliasAusencia"),
                        r("rbRegInguinalLinfonodomegaliasUnica"), r("rbRegInguinalLinfonodomegaliasVarias"),
                        c("nudLinfonodomegaliaInguinalUnica", "1"), c("nudLinfonodomegaliaInguinalUnica", "2"),
                        c("nudLinfonodomegaliaInguinalUnica", "3"), c("nudLinfonodomegaliaInguinalVarias", "1"),
                        c("nudLinfonodomegaliaInguinalVarias", "2"),
                        f.controle<QComboBox>(QStringLiteral("cbRegInguinalLinfonodomegaliaEcogenicidade") + L),
                        f.controle<QComboBox>(QStringLiteral("cbRegInguinalLinfonodomegaliaContorno") + L)};
        };
        direito = lado("D");
        esquerdo = lado("E");
    }

    const TLadosDoFormulario &lados;
    Lado direito, esquerdo;
};
