#pragma once
// The controls of the transfontanellar form that its report reads, bound by name when the form is
// built (so a name the report needs fails at the form's creation, never in a report), with the
// words each site box writes.

#include "Form_Transfontanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QList>

struct TFormTransfontanela::ControlesDoLaudo {
    // A site box and the words the report writes for it.
    struct Local {
        QCheckBox *caixa;
        QString texto;
    };
    using ListaDeLocais = QList<Local>;

    explicit ControlesDoLaudo(TFormularioDeExame &f)
    {
        VELMORA_VINCULAR(f, chbCitarParenquimaNormal, chbCitarVentriculosNormais, chbCitarFossaPosteriorNormal, chbCitarLinhaMediaCentrada,
                         chbCitarAusenciaDeMassasOuColecoes, chbAreasPeriventriculares, chbCistosPeriventriculares, chbSangueIntraventricular,
                         chbDilatacaoVentricular, chbHemorragiaIntraparenquimatosa);
        VELMORA_VINCULAR(f, cbAreasPeriventricularesEcogenicidade, chbHemorragiaIntraparenquimatosaAspecto);
        VELMORA_VINCULAR(f, nudCistosPeriventricularesTamanhoMaximo);
        const auto lado = [&f](const QString &achado, const char *letra) {
            ListaDeLocais l;
            for (const auto &[nome, texto] : {std::pair{"CornoAnterior", "corno anterior"}, std::pair{"Corpo", "corpo"},
                                              std::pair{"CornoPosterior", "corno posterior"}})
                l.append({f.controle<QCheckBox>(QStringLiteral("chb") + achado + QLatin1Char('V') + QLatin1String(letra) + QLatin1String(nome)),
                          QString::fromUtf8(texto)});
            return l;
        };
        areasDireita = lado(QStringLiteral("AreasPeriventriculares"), "D");
        areasEsquerda = lado(QStringLiteral("AreasPeriventriculares"), "E");
        cistosDireita = lado(QStringLiteral("CistosPeriventriculares"), "D");
        cistosEsquerda = lado(QStringLiteral("CistosPeriventriculares"), "E");
        const auto ventriculos = [&f](const QString &achado) {
            ListaDeLocais l;
            for (const auto &[sufixo, texto] : {std::pair{"VLD", "do ventrículo lateral direito"}, std::pair{"VLE", "do ventrículo lateral esquerdo"},
                                                std::pair{"IIIV", "do terceiro ventrículo"}, std::pair{"IVV", "do quarto ventrículo"}})
                l.append({f.controle<QCheckBox>(QStringLiteral("chb") + achado + QLatin1String(sufixo)), QString::fromUtf8(texto)});
            return l;
        };
        sangue = ventriculos(QStringLiteral("SangueIntraventricular"));
        dilatacao = ventriculos(QStringLiteral("DilatacaoVentricular"));
        for (const char *lobo : {"Frontal", "Parietal", "Temporal", "Occipital"})
            for (const auto &[letra, lado] : {std::pair{"D", "direita"}, std::pair{"E", "esquerda"}})
                regioes.append({f.controle<QCheckBox>(QStringLiteral("cbHemorragiaIntraparenquimatosa") + QLatin1String(lobo) + QLatin1String(letra)),
                                QString::fromLatin1(lobo).toLower() + QLatin1Char(' ') + QLatin1String(lado)});
    }

    QCheckBox *chbCitarParenquimaNormal, *chbCitarVentriculosNormais, *chbCitarFossaPosteriorNormal, *chbCitarLinhaMediaCentrada,
        *chbCitarAusenciaDeMassasOuColecoes, *chbAreasPeriventriculares, *chbCistosPeriventriculares, *chbSangueIntraventricular,
        *chbDilatacaoVentricular, *chbHemorragiaIntraparenquimatosa;
    QComboBox *cbAreasPeriventricularesEcogenicidade, *chbHemorragiaIntraparenquimatosaAspecto;
    TCampoNumerico *nudCistosPeriventricularesTamanhoMaximo;
    ListaDeLocais areasDireita, areasEsquerda, cistosDireita, cistosEsquerda, sangue, dilatacao, regioes;
};
