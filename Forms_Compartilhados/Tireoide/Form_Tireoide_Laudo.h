/*
 * Holds the typed pointers through which the thyroid report reaches the form's controls, so the
 * report code uses members instead of looking controls up by name. The rows that build the form
 * fill the pointers and the report reads them afterwards, which makes building the form a
 * precondition for using this struct. The four arteries sit in an array because they share the
 * same four controls.
 */
#pragma once
// The controls of the thyroid form that its report reads, each filled by the row that builds it
// (VELMORA_CONTROLE(c.chbPuncaoAspirativa)): the compiler checks every name the report reads.

#include "Form_Tireoide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

// Nested in TFormTireoide but defined apart from it, so code that needs the control types includes
// this header. No member has a default initialiser: a pointer means something once the row that
// fills it has been built.
struct TFormTireoide::ControlesDoLaudo {
    QCheckBox *chbGlandulasSalivaresAtivar, *chbPuncaoAspirativa, *chbPAAF_ReferirSoNodulos, *chbHemitireoidectomia, *chbTireoideIstmoFiliforme,
        *chbTireoideComEcotexturaNormal, *chbTireoideTireopatiaDifusa, *chbTireoideTireoidite, *chbTireoideAusente, *chbTireoideCistosColoides,
        *chbTireoideCistoColoideUnico, *chbTireoideMultiplosNodulosAtivar, *chbTirMultiplosNodsSolidosVasc, *chbTirMultiplosNodsSolidosIR,
        *chbCitarAusenciaDeNodulosEmParatireoides, *chbTireoideDopplerDescreverFluxoParenquima, *chbTireoideDopplerIncluirArterias,
        *chbTireoideLinfonodoIsoladoAtivar, *chbTireoideMultiplosLinfonodosAtivar, *chbTirLinfonodoIsoladoVasc, *chbTirLinfonodoIsoladoIR,
        *chbTirMultiplosLinfonodosVasc, *chbTirMultiplosLinfonodosIR;
    QRadioButton *rbTireoideSexoFEM, *rbTireoideDopplerVascNormal, *rbTireoideDopplerHiperfluxo, *rbTireoideDopplerHipofluxo,
        *rbParotidasLinfonodosIntraglandulares;
    // Some names differ from a check box by one letter: cbTirMultiplosNodsSolidosVasc is the list,
    // chbTirMultiplosNodsSolidosVasc the box.
    QComboBox *cbHemitireoidectomiaLado, *cbUSTireoideTIRADSGlobal, *cbTirNodsSolidosNatureza, *cbTirNodsSolidosa, *cbTirNodsSolidosb,
        *cbTirMultiplosNodsSolidosVasc, *cbTireoideCistoColoideUnico, *cbTireoideCistosColoidesLado, *cbTirLinfonodoIsoladoLocal,
        *cbTirLinfonodoIsoladoLado, *cbTirLinfonodoIsoladoEcogenicidade, *cbTirLinfonodoIsoladoContornos, *cbTirLinfonodoIsoladoCalcificacoes,
        *cbTirLinfonodoIsoladoFluxo, *cbTirMultiplosLinfonodosEcogenicidade, *cbTirMultiplosLinfonodosContornos,
        *cbTirMultiplosLinfonodosCalcificacoes, *cbTirMultiplosLinfonodosLocalD, *cbTirMultiplosLinfonodosLocalE, *cbTirMultiplosLinfonodosFluxo;
    // The two members that start with "edt" are numeric fields like the "nud" ones.
    TCampoNumerico *nudTirLoboDir1, *nudTirLoboDir2, *nudTirLoboDir3, *nudTirLoboEsq1, *nudTirLoboEsq2, *nudTirLoboEsq3, *nudTirIstmo1, *nudTirIstmo2,
        *nudTirIstmo3, *nudTirMultiplosNodsb, *nudTirMultiplosNodsc, *nudTirMultiplosNodsSolidosIR, *nudTireoideCistoColoideUnico,
        *nudTireoideCistosColoides, *nudTirLinfonodoIsolado1, *nudTirLinfonodoIsolado2, *nudTirLinfonodoIsolado3, *edtTirLinfonodoIsoladoIR,
        *nudTirMultiplosLinfonodos1a, *nudTirMultiplosLinfonodos1b, *nudTirMultiplosLinfonodos2a, *nudTirMultiplosLinfonodos2b,
        *edtTirMultiplosLinfonodosIR, *nudParotidasLinfonodosIntraglandulares;

    // The four thyroid arteries: superior right, superior left, inferior right, inferior left.
    struct Arteria {
        QCheckBox *citarVelocidade, *citarIndice;
        TCampoNumerico *velocidade, *indice;
    };
    // Position is what tells the arteries apart, since Arteria holds no name: arterias[2] is the
    // inferior right.
    std::array<Arteria, 4> arterias;
};
