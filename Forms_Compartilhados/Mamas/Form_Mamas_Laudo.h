/*
 * Gives the report code direct access to the widgets, so ticks, choices and measures are read live
 * from the screen and not from a copy. Repeated rows are small structs held in fixed arrays, which
 * lets the counting and the lesion checks loop over them, while single controls are plain members.
 * Most groups follow one pattern: a tick box or radio button decides whether its sentence is
 * written, and the combo box or date beside it fills in the detail. The struct owns nothing, and
 * its widgets must stay alive while a report is generated.
 */
#pragma once
// The controls of the breast form that its report reads, bound when the form is built (so a control
// the report needs fails at the form's creation, never in a report): each by the row that builds it,
// the comparison panel's choices by the frame's function that adds them (Form_Mamas.cpp).

#include "Form_Mamas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include <array>

// The pointers have no initial value, so every one must be bound before use; the report
// dereferences them without a null test.
struct TFormMamas::ControlesDoLaudo {
    // One described cyst (1 to 4).
    struct Cisto {
        QCheckBox *descrito;
        // The texts of conteudo and local are compared literally in the report, so rewording a
        // list entry changes counts and sentences.
        QComboBox *conteudo, *lado, *local;
        TCampoNumerico *medida1, *medida2;
        QLabel *x; // between the two measures, hidden with the second
    };
    // One described solid nodule (1 to 6).
    struct Nodulo {
        // Rules the row: an unticked nodule is neither counted nor checked for its location.
        QCheckBox *descrito;
        QComboBox *ecogenicidade, *contornos;
        QCheckBox *citarOrientacao;
        QComboBox *orientacao, *local, *lado;
        TCampoNumerico *a, *b, *c;
        QCheckBox *citarDistancias;
        TCampoNumerico *distanciaAoMamilo, *distanciaAPele;
        QCheckBox *citarEfeito;
        QComboBox *efeito;
        QCheckBox *possivelIlhota, *possivelCistoEspesso;
    };

    // The first box switches the whole group; the others are read only when it is on.
    QCheckBox *chbMamasDescreverMotivoDoExame, *chbMamasRotina, *chbMamasControleDeNodulo, *chbMamasControleDeCisto, *chbMamasComplementoDeMamografia,
        *chbHistoriaPreviaDeCADeMama, *chbMamasMastalgia, *chbMamasHistFamiliarPositiva;
    QCheckBox *chbMamasMastectomia, *chbMamasQuadrantectomia;
    QComboBox *cbMamasMastectomiaLado, *cbMamasQuadrantectomiaLado;
    QRadioButton *rbMamasPredominioFibroglandular, *rbMamasPredominioAdiposo, *rbMamasSemPredominio;
    // A summary beside the four single rows; contar() does not include it, so the report tests it
    // separately.
    QCheckBox *chbMamasMultiplosCistos;
    QComboBox *cbMamasMultiplosCistosLado;
    TCampoNumerico *nudMamasCistosMedida;
    QComboBox *cbMamasMultiplosCistosLocalDoMaior, *cbMamasMultiplosCistosLadoDoMaior;
    QCheckBox *chbMamasAglomeradoCistos;
    QComboBox *cbMamasAglomeradoCistosLado, *cbMamasAglomeradoCistosLocal;
    TCampoNumerico *nudMamasAglomeradoCistos1, *nudMamasAglomeradoCistos2;
    // When ticked, it replaces the count of the single rows with a fixed 10.
    QCheckBox *chbMamasDescreverMultiplosNodulos;
    QComboBox *cbMamasMultiplosNodsEcogenicidade, *cbMamasMultiplosNodsContornos;
    QCheckBox *chbMamasMultiplosNodsOrientacao;
    QComboBox *cbMamasMultiplosNodsOrientacao;
    TCampoNumerico *nudMamasMultiplosNods1, *nudMamasMultiplosNods2;
    // Despite its prefix this is the tick box; the combo box is the cmb member below it.
    QCheckBox *cbMamasMultiplosNodsEfeitoAcustico;
    QComboBox *cmbMamasMultiplosNodsEfeitoAcustico;
    QCheckBox *chbMamasImplantesNormais, *chbMamasImplantesDobras, *chbMamasImplantesRoturaIntracapsular, *chbMamasImplantesRoturaExtracapsular,
        *chbMamasImplantesConteudoHeterogeneo;
    QComboBox *cbMamasImplantesDobras, *cbMamasProteseRoturaIntracapsularLado, *cbMamasProteseRoturaExtracapsularLado,
        *cbMamasImplantesConteudoHeterogeneo;
    QCheckBox *chbCitarTipodeImplante;
    QComboBox *cbCitarTipoDeImplante;
    // The first button must be chosen for the normal retroareolar sentence to appear.
    QRadioButton *rbMamasEctasiasDuctaisAusentes, *rbMamasEctasiasDuctaisAnecoicasDIR, *rbMamasEctasiasDuctaisAnecoicasESQ,
        *rbMamasEctasiasDuctaisAnecoicasBILAT, *rbMamasEctasiasDuctaisHipoecogenicasDIR, *rbMamasEctasiasDuctaisHipoecogenicasESQ,
        *rbMamasEctasiasDuctaisHipoecogenicasBILAT;
    // The first button also decides that the exam is treated as a female breast.
    QRadioButton *rbGinecomastiaNaoCitar, *rbGinecomastiaAusente, *rbGinecomastiaBilateral, *rbGinecomastiaDireita, *rbGinecomastiaEsquerda,
        *rbPseudoginecomastia;
    QCheckBox *chbMamasCitarPlanosMuscularesNormais, *chbMamasCitarAxilas;
    QRadioButton *rbMamasCitarAusenciaDeLinfonodomegalias;
    QRadioButton *rbNaoComparar3, *rbCistoConcordaComMamografia, *rbNoduloConcordaComMamografia, *rbCistoEstavel, *rbNoduloEstavel;
    // Each box decides whether the date picker of the same subject is quoted.
    QCheckBox *chbCitarDataMamografiaCisto, *chbCitarDataMamografiaNodulo, *chbCistoEstavelCitarData, *chbNoduloEstavelCitarData;
    QDateEdit *dtpMamografiaCisto, *dtpMamografiaNodulo, *dtpCistoEstavelData, *dtpNoduloEstavelData;
    QCheckBox *chbMamasAusenciaDeAchadosNaAreaDaQueixa, *chbMamasAusenciaDeAchadosSubjacentesACicatriz;
    QComboBox *cbMamasAusenciaDeAchadosSubjacentesACicatrizLado;
    QCheckBox *chbMamasRessaltarLimitacoesDoMetodo, *chbMamasMamografiaNaoDisponivelParaEstudoDirigido;
    QComboBox *cbUSMamasBIRADS;
    // Walked with range loops, so the sizes here set how many rows the report looks at.
    std::array<Cisto, 4> cistos;
    std::array<Nodulo, 6> nodulos;
};
