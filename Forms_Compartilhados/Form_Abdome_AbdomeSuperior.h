#pragma once
// The upper-abdomen sections of the abdomen and pelvis form: technical limitations, liver with
// the portal system, gallbladder, bile ducts, pancreas, spleen, and aorta with the retroperitoneum.
// It builds their controls inside the form's section groups, keeps them consistent while the
// physician fills them in, restores their initial state on the form's reset and writes their
// report paragraphs and conclusion items through the form's organ blocks.

#include <QObject>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TCampoNumerico;
class TFormAbdome;
class TGeradorDeLaudo;

class TAbdomeSuperior : public QObject
{
    Q_OBJECT

public:
    // Builds the controls of the seven sections in the form's groups and registers the report
    // blocks; the form's length fields and tailed unit labels must already exist.
    explicit TAbdomeSuperior(TFormAbdome *form);

    // Check boxes, radio buttons and lists back to the initial state (creation and reset).
    void reiniciar();

    // ---- Interlocks: the click handlers, also run by other handlers -----------------------------
    void chbFigadoNormalClick();
    void chbFigadoEsteatoticoClick();
    void chbFigadoHepatopatiaClick();
    void chbFigadoCistoSimplesClick();
    void chbFigadoMultiplosCistosClick();
    void chbFigadoNoduloSolidoClick();
    void chbFigadoNodulosSolidosClick();
    void chbFigadoCalcificacaoClick();
    void chbCitarDimensoesLoboClick();
    void btnMostraSegmentacaoHepaticaClick();
    void chbIncluirSistemaPortaClick();
    void chbIncluirDopplerSistemaPortaClick();
    void chbCitarCalibreVeiaPortaClick();
    void chbCitarCalibreVeiaEsplenicaClick();
    void chbCitarVelocidadeVeiaEsplenicaClick();
    void chbVesiculaNormalClick();
    void chbVesiculaAusenteClick();
    void chbVesiculaVaziaClick();
    void chbVesiculaCalculoUnicoClick();
    void chbVesiculaMultiplosCalculosClick();
    void chbVesiculaPolipoUnicoClick();
    void chbVesiculaMultiplosPoliposClick();
    void chbVesiculaColesteroloseClick();
    void rbColedocoNormalClick();
    void rbColedocoEctasiadoClick();
    void chbColedocoCalculoClick();
    void chbColedocoCitarCalibreClick();
    void rbPancreasClick();
    void chbMedidaPancreasClick();
    void rbBacoClick();
    void chbBacoIncluirMedidasClick();
    void chbCalcificacaoEsplenicaClick();
    void chbBacoAcessorioClick();
    void chbAortaNormalClick();
    void rbAneurismaAorticoClick();
    void chbAortaInacessivelClick();
    void chbCitarCalibreAorticoClick();
    void chbCitarDopplerNormalDaAortaClick();
    void chbCitarVPSDopplerAortaClick();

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
    TCampoNumerico *nudDimensoesLoboDireito, *nudDimensoesLoboEsquerdo, *nudDimensoesLoboCaudado, *nudFigadoCistoSimples,
        *nudFigadoMultiplosCistos, *nudFigadoNoduloSolido1, *nudFigadoNoduloSolido2, *nudFigadoNodulosSolidosMedida1,
        *nudFigadoNodulosSolidosMedida2, *nudFigadoCalcificacao;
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
    void construirLimitacoes();
    void construirFigado();
    void construirSistemaPorta(QWidget *corpo, int topo);
    void construirVesicula();
    void construirViasBiliares();
    void construirPancreas();
    void construirBaco();
    void construirAorta();
    void conectarInterlocks();
    void registrarBlocos();
    // The liver group's and the portal box's heights for the portal box's state.
    void aplicarAlturaDoFigado();

    QWidget *corpo(const char *grupo) const;
    TCampoNumerico *campo(const char *nome) const;
    // A "cm" label registered with the unit switch.
    QLabel *rotuloDeUnidade(QWidget *pai, const QString &nome = QString());
    // One of the form's unit labels that add a fixed tail to the unit (", situado no").
    QLabel *rotuloComCauda(const char *nome, const QString &cauda) const;

    TFormAbdome *m_form;
    // Labels whose enabled state follows their fields.
    QLabel *m_cmLoboDireito, *m_cmLoboEsquerdo, *m_cmLoboCaudado;
    QLabel *m_cmVeiaPorta, *m_cmsVeiaPorta, *m_lblVelVeiaPorta, *m_lblFluxoPortal, *m_lblNotaDoppler;
    QGroupBox *m_gbNotaDoppler;
    QLabel *m_cmVeiaEsplenica, *m_lblVeiaEsplenica, *m_cmsVeiaEsplenica;
    QLabel *m_cmColedocoCalibre, *m_cmColedocoCalculo;
    QLabel *m_cmPancreasCabeca, *m_cmPancreasCorpo, *m_cmPancreasCauda;
    QLabel *m_xBacoMedidas, *m_cmBacoMedidas, *m_cmCalcificacaoEsplenica, *m_xBacoAcessorio, *m_cmBacoAcessorio;
    QLabel *m_cmCalibreAortico, *m_lblCalibreMaximoAneurisma, *m_cmAneurismaCalibre, *m_cmAneurismaExtensao, *m_cmsVPSAorta;
};
