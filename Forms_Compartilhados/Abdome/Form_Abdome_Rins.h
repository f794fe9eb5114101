#pragma once
// The kidney section of the abdomen and pelvis form ("Rins e ureteres"): kidney findings against
// the NORMAL box, the adaptation of the whole section to an absent kidney, the optional kidney
// measures and renal-artery Doppler that grow and shrink the section, the renal-to-aortic ratio
// that may switch the exam subtype; and its report paragraph and conclusion items. The values the
// conclusion takes from the body (counts and sides of cysts and calculi, the ureteral-stone flags)
// live here for one generation.

#include "Moldura/ParteDoFormulario.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class TCampoNumerico;
class TFormAbdome;
class TGeradorDeLaudo;

class TAbdomeRins : public TParteDoFormulario
{
    Q_OBJECT

public:
    explicit TAbdomeRins(TFormAbdome &form);

    // The thirteen side lists, the texts they start with and those they take when one kidney is
    // absent, and the finding box that enables each.
    struct ListaDeLado {
        const char *lista;
        const char *inicial;
        const char *semRimDireito;
        const char *semRimEsquerdo;
        const char *achado;
    };
    static const QList<ListaDeLado> &Listas_de_Lado();

    // ---- Interlocks in code ---------------------------------------------------------------------------
    void AdaptaControlesANefrectomia(QCheckBox *Sender);
    void Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal();

    // ---- Report --------------------------------------------------------------------------------------
    void laudoRins(TGeradorDeLaudo &g);
    void conclusaoRins(TGeradorDeLaudo &g);

    QCheckBox *rbRinsNormais; // a check box in spite of its prefix
    QCheckBox *chbAusenciaDoRimD, *chbAusenciaDoRimE, *chbNefropatiaParenquimatosa, *chbRinsNodulo, *chbRinsMultiplosCistos,
        *chbRinsMultiplosCalculos, *chbRinsMicrocalculos, *chbDilatacaoUreteralDir, *chbDilatacaoUreteralEsq, *chbRinsCalculoUreteral,
        *chbAbdomeIncluirDopplerRins, *chbARenalDirInacessivel, *chbARenalEsqInacessivel, *chbCitarRelacaoVPSAARenaisVPSAorta,
        *chbCitarAaSegmentaresDir, *chbCitarAaSegmentaresEsq, *chbAbdomeIncluirMedidasRins, *chbCitarTransRimDireito, *chbCitarAPRimDireito,
        *chbCitarCorticalRimDireito, *chbCitarTransRimEsquerdo, *chbCitarAPRimEsquerdo, *chbCitarCorticalRimEsquerdo;
    QCheckBox *chbRinsCisto[4], *chbRinsCalculo[4], *chbCitarSegmentar[6];
    QComboBox *cbNefropatiaParenquimatosaLado, *cbRinsNoduloEcogenicidade, *cbRinsNoduloContornos, *cbRinsNoduloLocal, *cbRinsNoduloLado,
        *cbRinsMultiplosCistos1, *cbRinsMultiplosCistos2, *cbRinsMultiplosCalculos1, *cbRinsMultiplosCalculos2, *cbHidronefroseDir,
        *cbHidronefroseEsq, *cbRinsCalculoUreteral1, *cbRinsCalculoUreteral2;
    QComboBox *cbRinsCistoLocal[4], *cbRinsCistoLado[4], *cbRinsCalculoLocal[4], *cbRinsCalculoLado[4];
    TCampoNumerico *nudRinsNodulo1, *nudRinsNodulo2, *nudRinsMultiplosCistos, *nudRinsMultiplosCalculos, *nudRinsCalculoUreteral, *nudVPSARenalDir,
        *nudVPSARenalEsq, *nudComprimentoRimDireito, *nudTransRimDireito, *nudAPRimDireito, *nudCorticalRimDireito, *nudComprimentoRimEsquerdo,
        *nudTransRimEsquerdo, *nudAPRimEsquerdo, *nudCorticalRimEsquerdo;
    TCampoNumerico *nudRinsCisto[4], *nudRinsCalculo[4], *nudAcelSegmentar[6];

    // Values the conclusion takes from the body of the same generation.
    int quantidadeDeCistos = 0;
    QString ladoDosCistos;
    int quantidadeDeCalculos = 0;
    QString ladoDosCalculos;
    bool calculoUreteralDireito = false;
    bool calculoUreteralEsquerdo = false;

private:
    // The kidneys' repeated groups: cysts and calculi 1 to 4, the renal arteries right and left.
    struct GruposDosRins {
        std::vector<GrupoDeControles> cistos, calculos, doppler;
    };
    enum class Achado { Cisto, Calculo };
    GrupoDeControles achadoNumerado(Achado achado, int i);
    GrupoDeControles dopplerDoRim(Lado lado);
    GruposDosRins construirTabela();
    void adicionarRegras(const GruposDosRins &grupos);
    bool algumRimAusente() const;
    // The kidney paragraph's sentences and findings, in the report's order.
    void fraseDoParenquimaRenal(TGeradorDeLaudo &g);
    void achadoDeNoduloRenal(TGeradorDeLaudo &g);
    void achadoDeCistosRenais(TGeradorDeLaudo &g);
    void achadoDeCalculosCalicinais(TGeradorDeLaudo &g);
    void achadoDeDilatacao(TGeradorDeLaudo &g);
    void dilatacaoDeUmLado(TGeradorDeLaudo &g, Lado lado);
    void achadoDeCalculoUreteral(TGeradorDeLaudo &g);
    void paragrafoDoDopplerRenal(TGeradorDeLaudo &g);
    void relacaoRenaisSobreAorta(TGeradorDeLaudo &g);
    void arteriasSegmentares(TGeradorDeLaudo &g);
    void arteriasSegmentaresDoRim(TGeradorDeLaudo &g, Lado lado);
    void medidasRenais(TGeradorDeLaudo &g);
    void medidasDoRim(TGeradorDeLaudo &g, Lado lado);
    // The inner boxes' heights for the measures and Doppler boxes, and the section's height.
    void aplicarAlturas();
    int m_alturaSemAsCaixas = -1;
    // The controls of the right (0) and left (1) kidney that its absence disables, from their rows.
    QStringList m_controlesDoLado[2];

    TFormAbdome &m_form;
    QGroupBox *gbMedidasRenais, *gbDopplerRenal, *gbHidronefrose;
};
