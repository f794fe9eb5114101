#pragma once
// The uterus section of the abdomen and pelvis form: age status and parity, the last menstrual
// period, the uterine measures and position, the myometrium with its myomas, the hysterectomies,
// the endometrium, cavity and endocervix, and the uterine-artery Doppler; their interlocks, the
// D.U.M. and uterus paragraphs and the uterus conclusion items. The uterine volume, its limit and
// the myoma count the conclusion reads live here for one generation.

#include "Moldura/ParteDoFormulario.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class TCampoNumerico;
class TFormAbdome;
class TGeradorDeLaudo;

class TAbdomeUtero : public TParteDoFormulario
{
    Q_OBJECT

public:
    explicit TAbdomeUtero(TFormAbdome &form);

    void aplicarConfiguracoesDeAparencia() override;

    // ---- Report --------------------------------------------------------------------------------------
    void laudoUtero(TGeradorDeLaudo &g);
    void conclusaoUtero(TGeradorDeLaudo &g);
    // The uterine-artery rows of the two-column index table; "" when no index is cited.
    QString linhasDasArteriasUterinas(TGeradorDeLaudo &g, bool primeiraLinha) const;

    QRadioButton *rbUteroMenopausada, *rbUteroIdadeFertil, *rbDUM_Data_Exata, *rbDUM_Ha_N_Dias;
    QCheckBox *rbUteroUsarGesta; // a check box in spite of its prefix
    QComboBox *cbUteroGesta, *cbDumValor, *cbDUMUnidades, *cbUteroPosicao, *cbPadraoEndometrial, *cbUteroPolipo, *cbUteroCistosRetencao1,
        *cbUteroMiomatoseTipo, *cbUteroMiomatoseLocal;
    QCheckBox *chbUsarDUM, *chbUteroNormal, *chbUteroHeterogeneo, *chbUteroNodulos, *chbUteroMultiplosNodulos, *chbUteroHisterectomiaTotal,
        *chbUteroHisterectomiaParcial, *chbCitarEspessuraEndometrial, *chbEndometrioMalCaracterizado, *chbEndometrioHeterogeneo,
        *chbEndometrioComAreasCisticas, *chbEndometrioComLaminaLiquida, *chbUteroPolipo, *chbUteroDIU, *chbUteroDIU_Sem_Medidas,
        *chbUteroPolipoEndocervical, *chbCervicite, *chbUteroCistosRetencao, *chbAbdomeIncluirDopplerUterino, *chbCitarIPArtUterinaD,
        *chbCitarIRArtUterinaD, *chbCitarIRArtUterinaE, *chbCitarIPArtUterinaE;
    QDateEdit *dtpDUM;
    TCampoNumerico *nudUtero1, *nudUtero2, *nudUtero3, *nudCotoUterino1, *nudCotoUterino2, *nudCotoUterino3, *nudUteroEndometrio, *nudUteroPolipo,
        *nudUteroPolipob, *nudUteroDiu1, *nudUteroDiu2, *edtUteroPolipoEndocervical1, *edtUteroPolipoEndocervical2, *cbUteroCistosRetencao2,
        *nudUteroMiomatose1, *nudUteroMiomatose2, *nudArtUterinaDirIR, *nudArtUterinaEsqIR, *nudIPArtUterinaD, *nudIPArtUterinaE;
    QGroupBox *GroupBox2;
    // The four myoma rows.
    QCheckBox *chbCitarMioma[4];
    TCampoNumerico *nudMiomaA[4], *nudMiomaB[4];
    QComboBox *cbMiomaTipo[4], *cbMiomaLocal[4];

    // Computed by the uterus paragraph, read by its conclusion.
    double volumeUterino = 0.0; // the ellipsoid product, not yet through the volume divisor
    QString limiteUterino; // "70,0"
    int quantidadeDeMiomas = 0;

private:
    // One myoma row (0 to 3) and its rule.
    GrupoDeControles mioma(int i);
    // Returns the myoma rows' rules, which come after the myometrium's.
    std::vector<GrupoDeControles> construirTabela();
    void adicionarRegras(const std::vector<GrupoDeControles> &miomas);
    // The D.U.M. paragraph.
    void laudoDUM(TGeradorDeLaudo &g);
    // The uterus paragraph's questions, sentences and findings, in the report's order; the volume
    // and its limit are computed before the sentences that cite them.
    void perguntarPelasMedidasEsquecidas(TGeradorDeLaudo &g);
    void calcularVolumeUterino(TGeradorDeLaudo &g);
    void fraseDasDimensoesUterinas(TGeradorDeLaudo &g);
    void fraseDoMiometrio(TGeradorDeLaudo &g);
    void achadoDeMiomas(TGeradorDeLaudo &g);
    void achadoDeMiomatose(TGeradorDeLaudo &g);
    void achadoDeHisterectomia(TGeradorDeLaudo &g);
    void paragrafoDoEndometrio(TGeradorDeLaudo &g);
    void achadosDaCavidadeUterina(TGeradorDeLaudo &g);
    void achadosDoColoUterino(TGeradorDeLaudo &g);
    void paragrafoDoDopplerUterino(TGeradorDeLaudo &g);

    TFormAbdome &m_form;
    // The total hysterectomy as its rule last saw it: the caption turns blue when it is unticked.
    bool m_histerectomiaTotal = false;
};
