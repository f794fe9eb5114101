#pragma once
// The ovaries and adnexa section of the abdomen and pelvis form: the age status shared with the
// uterus, each ovary's measures, cysts and patterns, the ovarian-artery Doppler, the hydrosalpinx,
// and the endometriosis research box (retrocervical thickening, rectosigmoid plaques, fixed
// ovaries, the structures examined with bowel preparation); their interlocks, the ovary and
// preparation paragraphs, the wording pass and the conclusion items. The ovarian volumes, their
// limit and the cyst counts the conclusion reads live here for one generation; the two adnexa
// flags outlive the generation and the reset.

#include "Moldura/Lado.h"
#include "Moldura/ParteDoFormulario.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TAbdomeUtero;
class TCampoNumerico;
class TFormAbdome;
class TGeradorDeLaudo;

class TAbdomeOvarios : public TParteDoFormulario
{
    Q_OBJECT

public:
    TAbdomeOvarios(TFormAbdome &form, TAbdomeUtero &utero);

    void aplicarConfiguracoesDeAparencia() override;

    // ---- Report --------------------------------------------------------------------------------------
    void laudoOvarios(TGeradorDeLaudo &g);
    void laudoEndometriose(TGeradorDeLaudo &g);
    void conclusaoOvarios(TGeradorDeLaudo &g);
    // The wording pass: fixed, medianised ovaries lose "tópico," in the ovary sentences.
    void Refina_Laudo_Abdome_Pelve(TGeradorDeLaudo &g) const;

    // One ovary's controls, right (0) and left (1).
    struct Ovario {
        QCheckBox *normal, *ausente, *cisto[2], *policistico, *multifolicular, *hidrossalpinge;
        TCampoNumerico *diametro[3], *cistoA[2], *cistoB[2], *irCisto[2], *multifolicularMedida, *hidrossalpingeMedida[3];
        QComboBox *tipoDoCisto[2], *dopplerDoCisto[2];
    };
    Ovario ovario[2];
    Ovario &ovarioDo(Lado lado) { return ovario[indiceDoLado(lado)]; }
    const Ovario &ovarioDo(Lado lado) const { return ovario[indiceDoLado(lado)]; }
    QRadioButton *rbOvarioMenopausada, *rbOvarioIdadeFertil;
    QCheckBox *chbAbdomeIncluirDopplerOvariano, *chbCitarIPArtOvarianaD, *chbCitarIRArtOvarianaD, *chbCitarIPArtOvarianaE, *chbCitarIRArtOvarianaE,
        *chbPesquisaDeEndometriose, *chbEndometrioseOvariosMedianizadosEFixos, *chbEndometriosePlacaRetrocervical,
        *chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal;
    TCampoNumerico *nudArtOvarianaDirIR, *nudArtOvarianaEsqIR, *nudArtOvarianaDirIP, *nudArtOvarianaEsqIP, *nudPlacaRetrocervical[3];
    QComboBox *cbPlacaRetrocervicalLocal, *cbPlacaRetrocervicalExtensao;
    QGroupBox *gbPesquisaEndometriose2;
    // The three rectosigmoid plaques.
    struct Placa {
        QCheckBox *caixa;
        QComboBox *tipo, *camada;
        TCampoNumerico *porcentagem, *medida[3], *distancia;
    };
    Placa placa[3];

    // "Citar região anexial ... livre?" answered "Sim" when the ovary was marked not characterised.
    bool RegiaoAnexialDireitaLivre = false;
    bool RegiaoAnexialEsquerdaLivre = false;

    // Computed by the ovary paragraph, read by the conclusion; right (0) and left (1).
    double volumeOvariano[2] = {0.0, 0.0}; // ellipsoid products, not yet through the volume divisor
    QString limiteOvariano; // "5,0"
    int quantidadeDeCistos[2] = {0, 0};
    // The place of a side in the arrays above: right 0, left 1.
    static int indiceDoLado(Lado lado) { return lado == Lado::Direito ? 0 : 1; }

private:
    // The repeated groups: each ovary (right, left), its two cysts, its hydrosalpinx, and the three
    // rectosigmoid plaques, each with the rules of its controls.
    struct GruposDosOvarios {
        std::vector<GrupoDeControles> lados, cistos, hidrossalpinges, placas;
    };
    GrupoDeControles cistoDoOvario(Lado lado, int cisto);
    GrupoDeControles ovarioDoLado(Lado lado, const TabelaDeControles &cistos);
    GrupoDeControles hidrossalpinge(Lado lado);
    GrupoDeControles placaRetossigmoide(int i);
    GruposDosOvarios construirTabela();
    void adicionarRegras(const GruposDosOvarios &grupos);
    void aplicarAlturas();
    QString linhaDaArteriaOvariana(TGeradorDeLaudo &g, Lado lado, bool primeiraLinha) const;
    // The ovary paragraph's parts, in the report's order, each ovary right then left.
    void calcularVolumesOvarianos(TGeradorDeLaudo &g);
    void paragrafoDoOvario(TGeradorDeLaudo &g, Lado lado);
    void perguntasDoOvario(TGeradorDeLaudo &g, Lado lado);
    void dimensoesDoOvario(TGeradorDeLaudo &g, Lado lado);
    void achadoDeCistosOvarianos(TGeradorDeLaudo &g, Lado lado);
    void padroesDosOvarios(TGeradorDeLaudo &g);
    void paragrafoDoDopplerOvariano(TGeradorDeLaudo &g);
    void achadoDeHidrossalpinge(TGeradorDeLaudo &g);

    TFormAbdome &m_form;
    TAbdomeUtero &m_utero;
    int m_alturaSemAPesquisa = -1;
};
