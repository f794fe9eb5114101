#pragma once
// The controls of the thyroid form that its report reads, bound by name when the form is built
// (so a name the report needs fails at the form's creation, never in a report).

#include "Form_Tireoide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

struct TFormTireoide::ControlesDoLaudo {
    explicit ControlesDoLaudo(TFormularioDeExame &f)
    {
        VELMORA_VINCULAR(f, chbGlandulasSalivaresAtivar, chbPuncaoAspirativa, chbPAAF_ReferirSoNodulos, chbHemitireoidectomia,
                         chbTireoideIstmoFiliforme, chbTireoideComEcotexturaNormal, chbTireoideTireopatiaDifusa, chbTireoideTireoidite,
                         chbTireoideAusente, chbTireoideCistosColoides, chbTireoideCistoColoideUnico, chbTireoideMultiplosNodulosAtivar,
                         chbTirMultiplosNodsSolidosVasc, chbTirMultiplosNodsSolidosIR, chbCitarAusenciaDeNodulosEmParatireoides,
                         chbTireoideDopplerDescreverFluxoParenquima, chbTireoideDopplerIncluirArterias);
        VELMORA_VINCULAR(f, chbTireoideLinfonodoIsoladoAtivar, chbTireoideMultiplosLinfonodosAtivar, chbTirLinfonodoIsoladoVasc,
                         chbTirLinfonodoIsoladoIR, chbTirMultiplosLinfonodosVasc, chbTirMultiplosLinfonodosIR, rbTireoideSexoFEM,
                         rbTireoideDopplerVascNormal, rbTireoideDopplerHiperfluxo, rbTireoideDopplerHipofluxo,
                         rbParotidasLinfonodosIntraglandulares);
        VELMORA_VINCULAR(f, cbHemitireoidectomiaLado, cbUSTireoideTIRADSGlobal, cbTirNodsSolidosNatureza, cbTirNodsSolidosa, cbTirNodsSolidosb,
                         cbTirMultiplosNodsSolidosVasc, cbTireoideCistoColoideUnico, cbTireoideCistosColoidesLado, cbTirLinfonodoIsoladoLocal,
                         cbTirLinfonodoIsoladoLado, cbTirLinfonodoIsoladoEcogenicidade, cbTirLinfonodoIsoladoContornos,
                         cbTirLinfonodoIsoladoCalcificacoes, cbTirLinfonodoIsoladoFluxo, cbTirMultiplosLinfonodosEcogenicidade,
                         cbTirMultiplosLinfonodosContornos, cbTirMultiplosLinfonodosCalcificacoes, cbTirMultiplosLinfonodosLocalD,
                         cbTirMultiplosLinfonodosLocalE, cbTirMultiplosLinfonodosFluxo);
        VELMORA_VINCULAR(f, nudTirLoboDir1, nudTirLoboDir2, nudTirLoboDir3, nudTirLoboEsq1, nudTirLoboEsq2, nudTirLoboEsq3, nudTirIstmo1,
                         nudTirIstmo2, nudTirIstmo3, nudTirMultiplosNodsb, nudTirMultiplosNodsc, nudTirMultiplosNodsSolidosIR,
                         nudTireoideCistoColoideUnico, nudTireoideCistosColoides, nudTirLinfonodoIsolado1, nudTirLinfonodoIsolado2,
                         nudTirLinfonodoIsolado3, edtTirLinfonodoIsoladoIR, nudTirMultiplosLinfonodos1a, nudTirMultiplosLinfonodos1b,
                         nudTirMultiplosLinfonodos2a, nudTirMultiplosLinfonodos2b, edtTirMultiplosLinfonodosIR,
                         nudParotidasLinfonodosIntraglandulares);
        const char *sufixos[] = {"SupD", "SupE", "InfD", "InfE"};
        for (int i = 0; i < 4; ++i) {
            const QString s = QLatin1String(sufixos[i]);
            arterias[size_t(i)] = {f.controle<QCheckBox>(QStringLiteral("chbCitarVelSistArtTir") + s),
                                   f.controle<QCheckBox>(QStringLiteral("chbCitarIRArtTir") + s),
                                   f.controle<TCampoNumerico>(QStringLiteral("nudVelSistArtTir") + s),
                                   f.controle<TCampoNumerico>(QStringLiteral("nudIRArtTir") + s)};
        }
    }

    QCheckBox *chbGlandulasSalivaresAtivar, *chbPuncaoAspirativa, *chbPAAF_ReferirSoNodulos, *chbHemitireoidectomia, *chbTireoideIstmoFiliforme,
        *chbTireoideComEcotexturaNormal, *chbTireoideTireopatiaDifusa, *chbTireoideTireoidite, *chbTireoideAusente, *chbTireoideCistosColoides,
        *chbTireoideCistoColoideUnico, *chbTireoideMultiplosNodulosAtivar, *chbTirMultiplosNodsSolidosVasc, *chbTirMultiplosNodsSolidosIR,
        *chbCitarAusenciaDeNodulosEmParatireoides, *chbTireoideDopplerDescreverFluxoParenquima, *chbTireoideDopplerIncluirArterias,
        *chbTireoideLinfonodoIsoladoAtivar, *chbTireoideMultiplosLinfonodosAtivar, *chbTirLinfonodoIsoladoVasc, *chbTirLinfonodoIsoladoIR,
        *chbTirMultiplosLinfonodosVasc, *chbTirMultiplosLinfonodosIR;
    QRadioButton *rbTireoideSexoFEM, *rbTireoideDopplerVascNormal, *rbTireoideDopplerHiperfluxo, *rbTireoideDopplerHipofluxo,
        *rbParotidasLinfonodosIntraglandulares;
    QComboBox *cbHemitireoidectomiaLado, *cbUSTireoideTIRADSGlobal, *cbTirNodsSolidosNatureza, *cbTirNodsSolidosa, *cbTirNodsSolidosb,
        *cbTirMultiplosNodsSolidosVasc, *cbTireoideCistoColoideUnico, *cbTireoideCistosColoidesLado, *cbTirLinfonodoIsoladoLocal,
        *cbTirLinfonodoIsoladoLado, *cbTirLinfonodoIsoladoEcogenicidade, *cbTirLinfonodoIsoladoContornos, *cbTirLinfonodoIsoladoCalcificacoes,
        *cbTirLinfonodoIsoladoFluxo, *cbTirMultiplosLinfonodosEcogenicidade, *cbTirMultiplosLinfonodosContornos,
        *cbTirMultiplosLinfonodosCalcificacoes, *cbTirMultiplosLinfonodosLocalD, *cbTirMultiplosLinfonodosLocalE, *cbTirMultiplosLinfonodosFluxo;
    TCampoNumerico *nudTirLoboDir1, *nudTirLoboDir2, *nudTirLoboDir3, *nudTirLoboEsq1, *nudTirLoboEsq2, *nudTirLoboEsq3, *nudTirIstmo1,
        *nudTirIstmo2, *nudTirIstmo3, *nudTirMultiplosNodsb, *nudTirMultiplosNodsc, *nudTirMultiplosNodsSolidosIR, *nudTireoideCistoColoideUnico,
        *nudTireoideCistosColoides, *nudTirLinfonodoIsolado1, *nudTirLinfonodoIsolado2, *nudTirLinfonodoIsolado3, *edtTirLinfonodoIsoladoIR,
        *nudTirMultiplosLinfonodos1a, *nudTirMultiplosLinfonodos1b, *nudTirMultiplosLinfonodos2a, *nudTirMultiplosLinfonodos2b,
        *edtTirMultiplosLinfonodosIR, *nudParotidasLinfonodosIntraglandulares;

    // The four thyroid arteries: superior right, superior left, inferior right, inferior left.
    struct Arteria {
        QCheckBox *citarVelocidade, *citarIndice;
        TCampoNumerico *velocidade, *indice;
    };
    std::array<Arteria, 4> arterias;
};
