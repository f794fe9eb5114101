#pragma once
// The controls of the breast form that its report reads, bound when the form is built (so a name
// the report needs fails at the form's creation, never in a report): each cyst and nodule by the
// rows of its group, the rest by name.

#include "Form_Mamas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include <array>

struct TFormMamas::ControlesDoLaudo {
    // One described cyst (1 to 4).
    struct Cisto {
        QCheckBox *descrito;
        QComboBox *conteudo, *lado, *local;
        TCampoNumerico *medida1, *medida2;
        QLabel *x;   // between the two measures, hidden with the second
    };
    // One described solid nodule (1 to 6).
    struct Nodulo {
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

    // The single controls, looked up once the form is built. The cysts and nodules are bound by
    // their rows (Form_Mamas.cpp).
    void vincular(TFormularioDeExame &f)
    {
        VELMORA_VINCULAR(f, chbMamasDescreverMotivoDoExame, chbMamasRotina, chbMamasControleDeNodulo, chbMamasControleDeCisto,
                         chbMamasComplementoDeMamografia, chbHistoriaPreviaDeCADeMama, chbMamasMastalgia, chbMamasHistFamiliarPositiva);
        VELMORA_VINCULAR(f, chbMamasMastectomia, chbMamasQuadrantectomia, cbMamasMastectomiaLado, cbMamasQuadrantectomiaLado);
        VELMORA_VINCULAR(f, rbMamasPredominioFibroglandular, rbMamasPredominioAdiposo, rbMamasSemPredominio);
        VELMORA_VINCULAR(f, chbMamasMultiplosCistos, cbMamasMultiplosCistosLado, nudMamasCistosMedida, cbMamasMultiplosCistosLocalDoMaior,
                         cbMamasMultiplosCistosLadoDoMaior, chbMamasAglomeradoCistos, cbMamasAglomeradoCistosLado, cbMamasAglomeradoCistosLocal,
                         nudMamasAglomeradoCistos1, nudMamasAglomeradoCistos2);
        VELMORA_VINCULAR(f, chbMamasDescreverMultiplosNodulos, cbMamasMultiplosNodsEcogenicidade, cbMamasMultiplosNodsContornos,
                         chbMamasMultiplosNodsOrientacao, cbMamasMultiplosNodsOrientacao, nudMamasMultiplosNods1, nudMamasMultiplosNods2,
                         cbMamasMultiplosNodsEfeitoAcustico, cmbMamasMultiplosNodsEfeitoAcustico);
        VELMORA_VINCULAR(f, chbMamasImplantesNormais, chbMamasImplantesDobras, chbMamasImplantesRoturaIntracapsular,
                         chbMamasImplantesRoturaExtracapsular, chbMamasImplantesConteudoHeterogeneo, cbMamasImplantesDobras,
                         cbMamasProteseRoturaIntracapsularLado, cbMamasProteseRoturaExtracapsularLado, cbMamasImplantesConteudoHeterogeneo,
                         chbCitarTipodeImplante, cbCitarTipoDeImplante);
        VELMORA_VINCULAR(f, rbMamasEctasiasDuctaisAusentes, rbMamasEctasiasDuctaisAnecoicasDIR, rbMamasEctasiasDuctaisAnecoicasESQ,
                         rbMamasEctasiasDuctaisAnecoicasBILAT, rbMamasEctasiasDuctaisHipoecogenicasDIR, rbMamasEctasiasDuctaisHipoecogenicasESQ,
                         rbMamasEctasiasDuctaisHipoecogenicasBILAT);
        VELMORA_VINCULAR(f, rbGinecomastiaNaoCitar, rbGinecomastiaAusente, rbGinecomastiaBilateral, rbGinecomastiaDireita, rbGinecomastiaEsquerda,
                         rbPseudoginecomastia);
        VELMORA_VINCULAR(f, chbMamasCitarPlanosMuscularesNormais, chbMamasCitarAxilas, rbMamasCitarAusenciaDeLinfonodomegalias);
        // The frame's own "não comparar" (named "rbNaoComparar3" in this form).
        rbNaoComparar3 = f.rbNaoComparar;
        VELMORA_VINCULAR(f, rbCistoConcordaComMamografia, rbNoduloConcordaComMamografia, rbCistoEstavel, rbNoduloEstavel,
                         chbCitarDataMamografiaCisto, chbCitarDataMamografiaNodulo, chbCistoEstavelCitarData, chbNoduloEstavelCitarData);
        VELMORA_VINCULAR(f, dtpMamografiaCisto, dtpMamografiaNodulo, dtpCistoEstavelData, dtpNoduloEstavelData);
        VELMORA_VINCULAR(f, chbMamasAusenciaDeAchadosNaAreaDaQueixa, chbMamasAusenciaDeAchadosSubjacentesACicatriz,
                         cbMamasAusenciaDeAchadosSubjacentesACicatrizLado, chbMamasRessaltarLimitacoesDoMetodo,
                         chbMamasMamografiaNaoDisponivelParaEstudoDirigido, cbUSMamasBIRADS);
    }

    QCheckBox *chbMamasDescreverMotivoDoExame, *chbMamasRotina, *chbMamasControleDeNodulo, *chbMamasControleDeCisto,
        *chbMamasComplementoDeMamografia, *chbHistoriaPreviaDeCADeMama, *chbMamasMastalgia, *chbMamasHistFamiliarPositiva;
    QCheckBox *chbMamasMastectomia, *chbMamasQuadrantectomia;
    QComboBox *cbMamasMastectomiaLado, *cbMamasQuadrantectomiaLado;
    QRadioButton *rbMamasPredominioFibroglandular, *rbMamasPredominioAdiposo, *rbMamasSemPredominio;
    QCheckBox *chbMamasMultiplosCistos;
    QComboBox *cbMamasMultiplosCistosLado;
    TCampoNumerico *nudMamasCistosMedida;
    QComboBox *cbMamasMultiplosCistosLocalDoMaior, *cbMamasMultiplosCistosLadoDoMaior;
    QCheckBox *chbMamasAglomeradoCistos;
    QComboBox *cbMamasAglomeradoCistosLado, *cbMamasAglomeradoCistosLocal;
    TCampoNumerico *nudMamasAglomeradoCistos1, *nudMamasAglomeradoCistos2;
    QCheckBox *chbMamasDescreverMultiplosNodulos;
    QComboBox *cbMamasMultiplosNodsEcogenicidade, *cbMamasMultiplosNodsContornos;
    QCheckBox *chbMamasMultiplosNodsOrientacao;
    QComboBox *cbMamasMultiplosNodsOrientacao;
    TCampoNumerico *nudMamasMultiplosNods1, *nudMamasMultiplosNods2;
    QCheckBox *cbMamasMultiplosNodsEfeitoAcustico;
    QComboBox *cmbMamasMultiplosNodsEfeitoAcustico;
    QCheckBox *chbMamasImplantesNormais, *chbMamasImplantesDobras, *chbMamasImplantesRoturaIntracapsular, *chbMamasImplantesRoturaExtracapsular,
        *chbMamasImplantesConteudoHeterogeneo;
    QComboBox *cbMamasImplantesDobras, *cbMamasProteseRoturaIntracapsularLado, *cbMamasProteseRoturaExtracapsularLado,
        *cbMamasImplantesConteudoHeterogeneo;
    QCheckBox *chbCitarTipodeImplante;
    QComboBox *cbCitarTipoDeImplante;
    QRadioButton *rbMamasEctasiasDuctaisAusentes, *rbMamasEctasiasDuctaisAnecoicasDIR, *rbMamasEctasiasDuctaisAnecoicasESQ,
        *rbMamasEctasiasDuctaisAnecoicasBILAT, *rbMamasEctasiasDuctaisHipoecogenicasDIR, *rbMamasEctasiasDuctaisHipoecogenicasESQ,
        *rbMamasEctasiasDuctaisHipoecogenicasBILAT;
    QRadioButton *rbGinecomastiaNaoCitar, *rbGinecomastiaAusente, *rbGinecomastiaBilateral, *rbGinecomastiaDireita, *rbGinecomastiaEsquerda,
        *rbPseudoginecomastia;
    QCheckBox *chbMamasCitarPlanosMuscularesNormais, *chbMamasCitarAxilas;
    QRadioButton *rbMamasCitarAusenciaDeLinfonodomegalias;
    QRadioButton *rbNaoComparar3, *rbCistoConcordaComMamografia, *rbNoduloConcordaComMamografia, *rbCistoEstavel, *rbNoduloEstavel;
    QCheckBox *chbCitarDataMamografiaCisto, *chbCitarDataMamografiaNodulo, *chbCistoEstavelCitarData, *chbNoduloEstavelCitarData;
    QDateEdit *dtpMamografiaCisto, *dtpMamografiaNodulo, *dtpCistoEstavelData, *dtpNoduloEstavelData;
    QCheckBox *chbMamasAusenciaDeAchadosNaAreaDaQueixa, *chbMamasAusenciaDeAchadosSubjacentesACicatriz;
    QComboBox *cbMamasAusenciaDeAchadosSubjacentesACicatrizLado;
    QCheckBox *chbMamasRessaltarLimitacoesDoMetodo, *chbMamasMamografiaNaoDisponivelParaEstudoDirigido;
    QComboBox *cbUSMamasBIRADS;
    std::array<Cisto, 4> cistos;
    std::array<Nodulo, 6> nodulos;
};
