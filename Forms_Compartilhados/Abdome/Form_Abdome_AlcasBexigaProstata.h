#pragma once
// The bowel-loop, bladder and prostate sections of the abdomen and pelvis form: appendicitis and
// diverticulitis, the bladder's wall, the pre-void volume and the post-void residue computed from
// three diameters, the prostate with its transrectal findings, intravesical protrusion and
// biopsy; their interlocks, report paragraphs and conclusion items. The prostate volume the
// conclusion reads lives here for one generation.

#include "Moldura/FiguraCalculada.h"
#include "Moldura/ParteDoFormulario.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class TCampoNumerico;
class TFormAbdome;
class TGeradorDeLaudo;

class TAbdomeAlcasBexigaProstata : public TParteDoFormulario
{
    Q_OBJECT

public:
    explicit TAbdomeAlcasBexigaProstata(TFormAbdome &form);

    // ---- Figures worked out while the physician types -----------------------------------------------------
    // A bladder volume (the pre-void volume, the residue) from its three diameters, a whole number
    // of millilitres; the figure shows in the volume field.
    static QString volumeDaBexiga(const TFiguraCalculada::Medidas &diametros);
    // The caption of the protrusion grade box from the protrusion's length, "grau N/A" without one.
    static QString grauDaProtrusao(std::optional<double> protrusao);

    // ---- Report --------------------------------------------------------------------------------------
    void laudoAlcasIntestinais(TGeradorDeLaudo &g);
    void conclusaoAlcasIntestinais(TGeradorDeLaudo &g);
    void laudoBexiga(TGeradorDeLaudo &g);
    void conclusaoBexiga(TGeradorDeLaudo &g);
    void laudoProstata(TGeradorDeLaudo &g);
    void conclusaoProstata(TGeradorDeLaudo &g);

    QCheckBox *chbApendicite, *chbApendiciteColecao, *chbDiverticulite, *chbDiverticuliteColecao;
    QComboBox *cbDiverticuliteLocal;
    TCampoNumerico *nudCalibreApendice;
    QRadioButton *rbBexigaNormal, *rbBexigaTrabeculada, *rbBexigaVazia;
    QCheckBox *chbNaoCitarBexiga;
    QCheckBox *chbNaoIncluirVolumePreMiccional, *chbNaoIncluirResiduo, *chbNaoIncluirProstata, *chbProstatectomiaRadical, *chbSinaisDeRTU,
        *chbProstataTransretal, *chbNoduloNaProstata, *chbProstataBiopsia, *chbCitarProtrusaoProstaticaIntravesical, *chbCitarGrauPPI;
    QComboBox *cbProstataContornos, *cbNoduloNaProstataEcogenicidade, *cbNoduloNaProstataLocal, *cbProstataBiopsiaNumeroDeFragmentos;
    TCampoNumerico *nudVolPreMiccional, *nudVolResiduo, *nudProstata1, *nudProstata2, *nudProstata3, *nudNoduloNaProstata1, *nudNoduloNaProstata2,
        *nudNoduloNaProstata3, *nudProtrusaoProstaticaIV;
    TCampoNumerico *nudResiduoMedida[3], *nudVolPreMiccionalMedida[3];

    // Computed by the prostate paragraph, read by its conclusion.
    double volumeDaProstata = 0.0;
    // The grade the caption of chbCitarGrauPPI shows, as the report writes it.
    TFiguraCalculada *grauCalculado = nullptr;

private:
    void construirTabelas();
    void adicionarRegras();
    // A volume the physician types another number into is no longer the figure of its diameters:
    // they are emptied, and the volume keeps the number typed until all three are typed again.
    void soltarAoDigitar(TFiguraCalculada *figura, TCampoNumerico *volume, TCampoNumerico *const diametros[3]);

    TFormAbdome &m_form;
};
