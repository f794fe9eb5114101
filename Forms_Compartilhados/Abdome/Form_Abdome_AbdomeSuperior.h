#pragma once
// The upper-abdomen sections of the abdomen and pelvis form: technical limitations, liver with
// the portal system, gallbladder, bile ducts, pancreas, spleen, and aorta with the retroperitoneum.
// Their controls are tables built inside the form's section groups, their interlocks are rules (a
// few in code), the frame's reset brings back their initial state, and their report paragraphs and
// conclusion items are the form's organ blocks.

#include "Moldura/ParteDoFormulario.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TCampoNumerico;
class TFormAbdome;
class TGeradorDeLaudo;

class TAbdomeSuperior : public TParteDoFormulario
{
    Q_OBJECT

public:
    // Builds the controls of the seven sections from their tables in the form's groups, adds their
    // interlock rules and registers their report blocks.
    explicit TAbdomeSuperior(TFormAbdome &form);

    // ---- Report: the body paragraphs and the conclusion items of each section ---------------------
    void laudoLimitacoesTecnicas(TGeradorDeLaudo &g);
    void laudoFigado(TGeradorDeLaudo &g);
    void conclusaoFigado(TGeradorDeLaudo &g);
    void laudoVesicula(TGeradorDeLaudo &g);
    void conclusaoVesicula(TGeradorDeLaudo &g);
    void laudoViasBiliares(TGeradorDeLaudo &g);
    void conclusaoViasBiliares(TGeradorDeLaudo &g);
    void laudoPancreas(TGeradorDeLaudo &g);
    void conclusaoPancreas(TGeradorDeLaudo &g);
    void laudoBaco(TGeradorDeLaudo &g);
    void conclusaoBaco(TGeradorDeLaudo &g);
    void laudoAorta(TGeradorDeLaudo &g);
    void conclusaoAorta(TGeradorDeLaudo &g);

    // Technical limitations.
    QRadioButton *rbExameLimitadoPorMeteorismo, *rbExameLimitadoPorObesidade, *rbExameLimitadoPorMeteorismoEObesidade;
    // Liver.
    QCheckBox *chbFigadoNormal, *chbFigadoEsteatotico, *chbFigadoHepatopatia, *chbFigadoCistoSimples, *chbFigadoMultiplosCistos,
        *chbFigadoNoduloSolido, *chbFigadoNodulosSolidos, *chbFigadoCalcificacao;
    QCheckBox *chbCitarDimensoesLoboDireito, *chbCitarDimensoesLoboEsquerdo, *chbCitarDimensoesLoboCaudado;
    QComboBox *cbFigadoEsteatose, *cbFigadoGrauDeHepatopatiaCronica, *cbFigadoDimensoes, *cbFigadoCistoSimples, *cbFigadoMultiplosCistos,
        *cbFigadoNoduloSolido1, *cbFigadoNoduloSolido2, *cbFigadoNoduloSolido3, *cbFigadoNodulosSolidosNumeroTotal,
        *cbFigadoNodulosSolidosEcogenicidade, *cbFigadoNodulosSolidosSegmento1, *cbFigadoNodulosSolidosSegmento2, *cbFigadoCalcificacaoLocal;
    TCampoNumerico *nudDimensoesLoboDireito, *nudDimensoesLoboEsquerdo, *nudDimensoesLoboCaudado, *nudFigadoCistoSimples, *nudFigadoMultiplosCistos,
        *nudFigadoNoduloSolido1, *nudFigadoNoduloSolido2, *nudFigadoNodulosSolidosMedida1, *nudFigadoNodulosSolidosMedida2, *nudFigadoCalcificacao;
    QPushButton *btnMostraSegmentacaoHepatica;
    // Portal system.
    QGroupBox *gbSistemaPorta;
    QCheckBox *chbIncluirSistemaPorta, *chbIncluirDopplerSistemaPorta, *chbCitarCalibreVeiaPorta, *chbCitarCalibreVeiaEsplenica,
        *chbCitarVelocidadeVeiaEsplenica, *chbRecanalizacaoVeiaUmbilical, *chbColateraisPequenaCurvatura, *chbColateraisEsplenorrenais;
    QComboBox *cbFluxoVeiaPorta;
    TCampoNumerico *nudCalibreVeiaPorta, *nudVelVeiaPorta, *nudCalibreVeiaEsplenica, *nudVelVeiaEsplenica;
    // Gallbladder.
    QCheckBox *chbVesiculaNormal, *chbVesiculaAusente, *chbVesiculaVazia, *chbVesiculaCalculoUnico, *chbVesiculaCalculoUnicoColecistite,
        *chbVesiculaMultiplosCalculos, *chbVesiculaMultiplosCalculosColecistite, *chbVesiculaPolipoUnico, *chbVesiculaMultiplosPolipos,
        *chbVesiculaColesterolose;
    TCampoNumerico *nudVesiculaCalculoUnico, *nudVesiculaMultiplosCalculos1, *nudVesiculaMultiplosCalculos2, *nudVesiculaPolipoUnico,
        *nudVesiculaMultiplosPolipos1, *nudVesiculaMultiplosPolipos2;
    // Bile ducts.
    QRadioButton *rbColedocoNormal, *rbColedocoEctasiado;
    QCheckBox *chbDilatacaoViasBiliaresIntraHepaticas, *chbColedocoCitarCalibre, *chbColedocoCalculo;
    TCampoNumerico *nudColedocoCalibre, *nudColedocoCalculo;
    // Pancreas.
    QRadioButton *rbPancreasNormal, *rbPancreasParcialmenteAcessivel, *rbPancreasInacessivel, *rbPancreatiteAguda;
    QCheckBox *chbMedidaPancreasCabeca, *chbMedidaPancreasCorpo, *chbMedidaPancreasCauda;
    TCampoNumerico *nudMedidaPancreasCabeca, *nudMedidaPancreasCorpo, *nudMedidaPancreasCauda;
    // Spleen.
    QRadioButton *rbBacoNormal, *rbBacoAumentado, *rbBacoAusente;
    QComboBox *cbBacoAumentadoEcotextura;
    QCheckBox *chbBacoIncluirMedidas, *chbCitarIndiceEsplenico, *chbCalcificacaoEsplenica, *chbBacoAcessorio;
    TCampoNumerico *nudBacoIncluirMedidas1, *nudBacoIncluirMedidas2, *nudCalcificacaoEsplenica, *nudBacoAcessorio1, *nudBacoAcessorio2;
    // Aorta and retroperitoneum (four of the five radio buttons carry the "chb" prefix).
    QRadioButton *chbAortaNormal, *chbAortaAteromatosa, *chbAortaAteromatosaeEctasiada, *rbAneurismaAortico, *chbAortaInacessivel;
    QCheckBox *chbCitarCalibreAortico, *chbAneurismaAorticoTromboParietal, *chbCitarDopplerNormalDaAorta, *chbCitarVPSDopplerAorta;
    QComboBox *cbAneurismaAorticoTipo, *cbAneurismaAorticoLocal;
    TCampoNumerico *nudCalibreAortico, *nudAneurismaAorticoCalibre, *nudAneurismaAorticoExtensao, *nudDopplerAortaVPS;

private:
    void construirTabelas();
    void adicionarRegras();
    void registrarBlocos();
    // The liver group's and the portal box's heights for the portal box's state.
    void aplicarAlturaDoFigado();

    TFormAbdome &m_form;
};
