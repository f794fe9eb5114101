#pragma once
// The controls of the breast form that its report reads, bound by name when the form is built (so a
// name the report needs fails at the form's creation, never in a report).

#include "Form_Mamas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <array>

struct TFormMamas::ControlesDoLaudo {
    // One described cyst (1 to 4).
    struct Cisto {
        QCheckBox *descrito;
        QComboBox *conteudo, *lado, *local;
        TCampoNumerico *medida1, *medida2;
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

    explicit ControlesDoLaudo(TFormularioDeExame &f)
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
        for (int n = 1; n <= 4; ++n) {
            const auto nome = [n](const char *modelo) { return QString::fromLatin1(modelo).arg(n); };
            cistos[n - 1] = Cisto{f.controle<QCheckBox>(nome("chbMamasCisto%1")), f.controle<QComboBox>(nome("cbCistoMamas%1Ecogenicidade")),
                                  f.controle<QComboBox>(nome("cbMamasCisto%1Lado")), f.controle<QComboBox>(nome("cbMamasCisto%1Local")),
                                  f.controle<TCampoNumerico>(nome("nudMamasCisto%1Medida")),
                                  f.controle<TCampoNumerico>(nome("nudMamasCisto%1Medida2"))};
        }
        for (int n = 1; n <= 6; ++n) {
            const auto nome = [n](const char *modelo) { return QString::fromLatin1(modelo).arg(n); };
            nodulos[n - 1] = Nodulo{f.controle<QCheckBox>(nome("chbMamasDescreverNodulo%1")),
                                    f.controle<QComboBox>(nome("cbMamasNod%1Ecogenicidade")),
                                    f.controle<QComboBox>(nome("cbMamasNod%1Contornos")),
                                    f.controle<QCheckBox>(nome("chbMamasNod%1Orientacao")),
                                    f.controle<QComboBox>(nome("cbMamasNod%1Orientacao")),
                                    f.controle<QComboBox>(nome("cbMamasNod%1Local")),
                                    f.controle<QComboBox>(nome("cbMamasNod%1Lado")),
                                    f.controle<TCampoNumerico>(nome("nudMamasNod%1a")),
                                    f.controle<TCampoNumerico>(nome("nudMamasNod%1b")),
                                    f.controle<TCampoNumerico>(nome("nudMamasNod%1c")),
                                    f.controle<QCheckBox>(nome("chbDescreverDistMamiloEPeleNod%1")),
                                    f.controle<TCampoNumerico>(nome("nudDistMamiloNod%1")),
                                    f.controle<TCampoNumerico>(nome("nudDistpeleNod%1")),
                                    f.controle<QCheckBox>(nome("cbMamasNod%1EfeitoAcustico")),
                                    f.controle<QComboBox>(nome("cmbMamasNod%1EfeitoAcustico")),
                                    f.controle<QCheckBox>(nome("chbMamasNod%1PossivelIlhota")),
                                    f.controle<QCheckBox>(nome("chbMamasNod%1PossivelCistoDeConteudoEspesso"))};
        }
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
