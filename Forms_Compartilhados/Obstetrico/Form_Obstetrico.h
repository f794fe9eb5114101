#pragma once
// The exam form of the obstetric exam: one form for three subtypes (first trimester, second and
// third trimesters, morphological), each with its own panels in the two columns, plus the twin box.
// The gestational ages, the fetal weight and the biometric ratios are computed while the physician
// types (AritmeticaClinica, Obstetricia) and shown beside the fields; the field checks guard them
// and the report. Built from control tables and interlock rules.
//
// What the report, the charts and the twin code read: the fetal measures through their row table
// (MedidasFetais.h, medida()), the other controls through the pointers their rows fill, panel by
// panel (Controles, ui()), the calculations below under their usual names, and the clock `agora()`.

#include "Moldura/FormularioDeExame.h"

#include "ConceptosGemelares.h"
#include "ConfigObstetrico_Secao.h"
#include "MedidasFetais.h"

#include <QDateTime>
#include <QHash>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QLabel;
class QPushButton;
class QTextEdit;
class TFiguraCalculada;
class TJanelaDeCurvaDeCrescimento;

class TFormObstetrico : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormObstetrico(QWidget *parent = nullptr);

    // The subtype items, in list order; creation and reset choose item 1.
    static const QStringList &Subtipos();
    static constexpr int kSubtipoPadrao = 1;

    // The clock of the dating calculations (tests fix it).
    void definirRelogio(std::function<QDateTime()> relogio) { m_relogio = std::move(relogio); }
    QDateTime agora() const { return m_relogio ? m_relogio() : QDateTime::currentDateTime(); }

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    const LimitesDasRazoes &limites() const { return m_limites; }

    // ---- Layout by subtype ----------------------------------------------------------------------
    void cbUsObstetricoSubtipoChange();
    void Reposiciona_Boxes_no_US_Obst_1_Trim();
    void Reposiciona_Boxes_no_US_Obst_23_Trim();
    void Reposiciona_Boxes_no_US_Obst_23_Trim_Morfologico();
    bool primeiroTrimestre() const;

    // ---- Controls -------------------------------------------------------------------------------
    // The controls of one fetal measure, bound by its rows (MedidasFetais.h).
    struct ControlesDaMedida {
        TCampoNumerico *campo = nullptr;
        QCheckBox *citar = nullptr;
        QCheckBox *incluirNaIG = nullptr; // the main six
        QLabel *idade = nullptr; // the main six
        QPushButton *curva = nullptr; // the measures with a chart
    };
    // clang-format off
    const ControlesDaMedida &medida(MedidasFetais::Medida m) const { return m_medidas[m]; }
    // The controls of each panel that the report, the calculations and the twin code read, bound
    // by their rows (the member's name is the control's).
    struct Controles {
        // Position and presentation ("Dados iniciais").
        struct PosicaoEApresentacao {
            QComboBox *cbObstSituacao = nullptr, *cbObstApresentacao = nullptr, *cbObstDorso = nullptr, *cbObstPoloCefalicoLado = nullptr;
        } posicao;
        // Fetal vitality.
        struct Vitalidade {
            TCampoNumerico *nudObstBPM = nullptr;
            QCheckBox *chbObstMovimentacaoAtiva = nullptr, *chbObstDegluticaoPresente = nullptr;
        } vitalidade;
        // Umbilical cord.
        struct Cordao {
            QCheckBox *chbObstCordaoNormal = nullptr;
            QComboBox *cbObstTipoDeCircular = nullptr;
        } cordao;
        // Biometric ratios.
        struct Indices {
            QCheckBox *chbObstCitarIC = nullptr, *chbObstCitarRelacaoCCCA = nullptr, *chbObstCitarRelacaoCFCA = nullptr,
                      *chbObstCitarRelacaoCFDBP = nullptr, *chbObstCitarRelacaoCFCC = nullptr,
                      *chbCitarValoresNormaisIndicesObstetricos = nullptr;
            QLabel *lblIC = nullptr, *lblRelacaoCCCA = nullptr, *lblRelacaoCFCA = nullptr, *lblRelacaoCFDBP = nullptr,
                   *lblRelacaoCFCC = nullptr;
        } indices;
        // Fetal weight.
        struct PesoFetal {
            QCheckBox *chbObstCitarPeso = nullptr, *chbInserirGraficoNoLaudo = nullptr;
            TCampoNumerico *nudObstPeso = nullptr;
            QPushButton *btCurvaDePesoFetal = nullptr;
            QLabel *Label226 = nullptr;
        } peso;
        // Placenta.
        struct Placenta {
            QComboBox *cbObstPlacentaInsercao = nullptr, *cbObstPlacentaGrau = nullptr;
            QCheckBox *chbCitarEspessuraPlacentaria = nullptr;
            TCampoNumerico *nudObstPlacentaEspessura = nullptr;
            QLabel *Label230 = nullptr;
        } placenta;
        // Amniotic fluid.
        struct LiquidoAmniotico {
            QRadioButton *chbObstLiqAmnioticoNormal = nullptr, *chbObstLiqAmnioticoReduzido = nullptr,
                         *chbObstLiqAmnioticoAumentado = nullptr;
            QCheckBox *chbObstCitarILA = nullptr;
            TCampoNumerico *nudObstILA = nullptr;
        } liquido;
        // Conclusion.
        struct Conclusao {
            QCheckBox *chbConcluirDesenvolvimentoNormal = nullptr, *chbConcluirTranslucenciaNucalComoNormal = nullptr,
                      *chbConcluirDopplerObstetricoComoNormal = nullptr, *chbConcluirMorfologiaNormal = nullptr;
        } conclusao;
        // The band: subtype and the twin box.
        struct Gemelar {
            QComboBox *cbUsObstetricoSubtipo = nullptr;
            QCheckBox *chbGemelar = nullptr;
            QPushButton *btnFeto1 = nullptr, *btnFeto2 = nullptr, *btnFeto1Aux = nullptr, *btnFeto2Aux = nullptr;
            QRadioButton *rbSGGestacaoGemelarMonocorMonoamnio = nullptr, *rbSGGestacaoGemelarMonocorDiamnio = nullptr,
                         *rbSGGestacaoGemelarDicorDiamnio = nullptr;
            QLabel *lblFlagGemelar = nullptr;
        } gemelar;
        // Dating: last menstrual period and the age corrected by a previous exam.
        struct Datacao {
            QRadioButton *rbObstIncluirDUM = nullptr, *rbObstDUMDesconhecida = nullptr, *rbObstNaoIncluirADUM = nullptr;
            QDateEdit *dtpDUMObstetrico = nullptr, *dtpDataExameAnteriorParaIGCorrigida = nullptr;
            QCheckBox *chbCitarDUM = nullptr, *chbCitarDPPpelaDUM = nullptr, *chbUsarDUMcomoIGDoExameAtual = nullptr,
                      *chbCorrigirIGPorExameAnterior = nullptr, *chbCitarDPPpelaIGCorrigida = nullptr,
                      *chbUsarIGCorrigidaComoIGDoExameAtual = nullptr;
            TCampoNumerico *nudIGCorrigidaSemanas = nullptr, *nudIGCorrigidaDias = nullptr;
            QLabel *lblIG_pela_DUM = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
                   *lblIG_Corrigida = nullptr;
        } dum;
        // Approach (first trimester).
        struct ViaDeAvaliacao {
            QComboBox *cbUSObst1TrimViaDeAvaliacao = nullptr;
        } via;
        // Uterus (first trimester).
        struct Utero {
            QCheckBox *chbUSObst1TrimCitarMedidasUtero = nullptr, *chbUSObst1TrimColoFechado = nullptr, *chbUteroNoduloUnico = nullptr;
            TCampoNumerico *nudUSObst1TrimUtero1 = nullptr, *nudUSObst1TrimUtero2 = nullptr, *nudUSObst1TrimUtero3 = nullptr,
                           *nudUteroNoduloUnico = nullptr, *nudUteroNoduloUnico2 = nullptr;
            QLabel *Label37 = nullptr, *lblXNodulo = nullptr, *Label38 = nullptr;
            QComboBox *cbUteroNoduloUnico1 = nullptr, *cbUteroNoduloUnico2 = nullptr;
        } utero;
        // Adnexa (first trimester).
        struct Anexos {
            QComboBox *cbUSObst1TrimCistoLuteo = nullptr;
            QCheckBox *chbUSObst1TrimCitarMedidasCorpoLuteo = nullptr, *chbUSObst1TrimCitarVolumeCorpoLuteo = nullptr;
            TCampoNumerico *nudUSObst1TrimCorpoLuteo1 = nullptr, *nudUSObst1TrimCorpoLuteo2 = nullptr, *nudUSObst1TrimCorpoLuteo3 = nullptr;
            QLabel *Label33 = nullptr, *lblXCorpoLuteo1 = nullptr, *lblXCorpoLuteo2 = nullptr;
        } anexos;
        // Fetal morphology.
        struct Morfologia {
            QCheckBox *chbObstColunaNormal = nullptr, *chbObstCranioNormal = nullptr, *chbObstCerebroNormal = nullptr,
                      *chbObstFaceNormal = nullptr, *chbObstToraxNormal = nullptr, *chbObstPulmaoNormal = nullptr,
                      *chbObstCoracaoNormal = nullptr, *chbObstVasosDaBaseNormais = nullptr, *chbObstEstomagoNormal = nullptr,
                      *chbObstFigadoNormal = nullptr, *chbObstVesiculaBiliarNormal = nullptr, *chbObstAlcasNormais = nullptr,
                      *chbObstRimNormal = nullptr, *chbObstBexigaNormal = nullptr, *chbObstParedeAbdominalNormal = nullptr,
                      *chbObstMembrosNormal = nullptr, *chbObstFalangeDoQuintoDedoNormal = nullptr,
                      *chbObstGenitaliaExternaNormal = nullptr, *chbGenitaliaCitarSexo = nullptr;
            QComboBox *cbGenitaliaSexo = nullptr;
        } morfologia;
        // Doppler, besides the four vessels' rows.
        // One Doppler vessel's row: its box, S/D list, resistance index, pulsatility box and field.
        struct Vaso {
            QCheckBox *caixa = nullptr, *citarIP = nullptr;
            QComboBox *sd = nullptr;
            TCampoNumerico *ir = nullptr, *ip = nullptr;
            QLabel *rotuloSD = nullptr, *rotuloIR = nullptr;
        };
        struct Doppler {
            QCheckBox *chbIncluirDopplerObstetrico = nullptr, *chbIncisuraArtUterinaD = nullptr, *chbIncisuraArtUterinaE = nullptr,
                      *chbCitarIPMedioArtUterinas = nullptr, *chbArtUmbilicaisNormais = nullptr, *chbDiastBaixaArtUmbilicais = nullptr,
                      *chbDiastZeroArtUmbilicais = nullptr, *chbDiastReversaArtUmbilicais = nullptr, *chbArtCerebrMediaNormal = nullptr,
                      *chbArtCerebrMediaDiastoleAlta = nullptr, *chbDuctoVenoso = nullptr, *chbCitarIPDuctoVenoso = nullptr,
                      *chbDuctoVenosoTracadoNormal = nullptr, *chbDuctoVenosoOndaAZero = nullptr, *chbDuctoVenosoOndaAReversa = nullptr;
            TCampoNumerico *nudIPMedioArtUterinas = nullptr, *nudIPDuctoVenoso = nullptr;
            Vaso uterinaD, uterinaE, umbilicais, cerebralMedia;
            QLabel *Label59 = nullptr;
        } doppler;
        // Gestational sac (first trimester).
        struct SacoGestacional {
            QCheckBox *chbUSObst1TrimCitar_o_SG = nullptr, *chbUSObst1TrimSGSemDescolamento = nullptr,
                      *chbUSObst1TrimSGComDescolamento = nullptr, *chbUSObst1TrimAbortamentoIncompleto = nullptr;
            QComboBox *cbUSObst1TrimSGLocal = nullptr, *cbUSObst1TrimTrofoblasto = nullptr;
            TCampoNumerico *nudUSObst1TrimSG1 = nullptr, *nudUSObst1TrimSG2 = nullptr, *nudUSObst1TrimSG3 = nullptr,
                           *nudUSObst1TrimDescolamento1 = nullptr, *nudUSObst1TrimDescolamento2 = nullptr,
                           *nudUSObst1TrimDescolamento3 = nullptr;
            QLabel *Label248 = nullptr, *Label4 = nullptr, *Label249 = nullptr, *Label243 = nullptr, *lblXSG1 = nullptr,
                   *lblXSG2 = nullptr, *Label254 = nullptr, *lblDMSG = nullptr, *Label256 = nullptr, *Label253 = nullptr,
                   *lblObstIGDMSG = nullptr, *lblFlagGemelarSG = nullptr, *Label250 = nullptr, *lblXDescolamento1 = nullptr,
                   *lblXDescolamento2 = nullptr;
        } saco;
        // Embryo (first trimester).
        struct Embriao {
            QCheckBox *chbUSObst1TrimEmbriaoIndetectavel = nullptr, *chbUSObst1TrimBCF_Indetectavel = nullptr,
                      *chbUSObst1TrimMovimentacaoAtiva = nullptr, *chbUSObst1TrimVesiculaVitelina = nullptr,
                      *chbUSObst1TrimCitarMembrosNormais = nullptr, *chbUSObst1TrimCitarGlobosOcularesNormais = nullptr,
                      *chbUSObst1TrimCitarInsercaoNormalDoCordao = nullptr, *chbUSObst1TrimCitarCerebroNormal = nullptr,
                      *chbUSObst1TrimCitarEstomagoNormal = nullptr, *chbUSObst1TrimCitarTranslucencia = nullptr,
                      *chbUSObst1TrimCitarObservacaoDeTranslucencia = nullptr, *chbUSObst1TrimCitarRiscoParaTrissomia = nullptr;
            TCampoNumerico *nudUSObst1TrimCCN = nullptr, *nudUSObst1TrimBPM = nullptr, *nudUSObst1TrimTranslucencia = nullptr,
                           *nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna = nullptr, *nudUSObst1TrimRiscoParaTrissomiaPelaTN = nullptr;
            QLabel *Label245 = nullptr, *lblComprimento = nullptr, *Label252 = nullptr, *lblUSObstIGCCN = nullptr, *Label244 = nullptr,
                   *Label246 = nullptr, *Label17 = nullptr, *Label5 = nullptr, *Label19 = nullptr, *Label20 = nullptr;
            QComboBox *cbObst1OssoNasal = nullptr;
        } embriao;
        // The panels of the two columns, and the box of the morphological exam's further measures.
        struct Paineis {
            TCategoryPanel *gbDUM = nullptr, *gbObst1TrimViaDeAvaliacao = nullptr, *gbObst1TrimUtero = nullptr,
                           *gbObst1TrimAnexos = nullptr, *gbPosicaoApresentacao = nullptr, *gbMorfologiaFetal = nullptr,
                           *gbVitalidadeFetal = nullptr, *gbCordao = nullptr, *gbDopplerObstetrico = nullptr,
                           *gbObst1TrimSacoGestacional = nullptr, *gbObst1TrimEmbriao = nullptr, *gbBiometriaFetal = nullptr,
                           *gbIndicesObstetricos = nullptr, *gbPesoFetal = nullptr, *gbPlacenta = nullptr, *gbLiquidoAmniotico = nullptr,
                           *gbObstConclusao = nullptr;
            QWidget *gbBiometriaOpcional = nullptr;
        } paineis;
    };
    // clang-format on
    const Controles &ui() const { return m_ui; }
    // The three sac and the three detachment measures.
    std::array<TCampoNumerico *, 3> medidasDoSaco() const;
    std::array<TCampoNumerico *, 3> medidasDoDescolamento() const;

    // ---- Calculations ---------------------------------------------------------------------------
    // The exam's ages in weeks; -1 when none can be computed (the biometry says why in a box).
    float CalculaIdadeGestacionalPelaBiometria();
    float CalculaIdadeGestacionalPelaDUM() const;
    float CalculaIdadeGestacionalCorrigida() const;
    // The start of the pregnancy that the previous exam implies (the corrected due date counts from it).
    std::optional<std::pair<int, int>> idadeNoExameAnterior() const;
    QDateTime InicioPelaIGCorrigida() const;
    static QString ConverteIdadeGestacionalEmString(float semanas);
    static QString ConverteIdadeGestacionalEmStringAbreviada(float semanas);
    static QDate DataProvavelDoParto(const QDate &inicio);
    // A number as an age or ratio label shows it ("24,5"); none for "N/A" or an empty label.
    static std::optional<double> numeroDoRotulo(const QString &texto);
    void Calcula_Peso_Fetal();
    void Calcula_e_Exibe_Indice_Cefalico();
    void Calcula_e_Exibe_Relacao_CC_CA();
    void Calcula_e_Exibe_Relacao_CF_CA();
    void Calcula_e_Exibe_Relacao_CF_DBP();
    void Calcula_e_Exibe_Relacao_CF_CC();
    // A measure of a field in centimetres or millimetres, whatever the form's unit.
    double emCm(const TCampoNumerico *campo) const;
    double emMm(const TCampoNumerico *campo) const;

    // The biometric age without the box that says why there is none (the dating by another source
    // only cites it beside its own).
    std::optional<float> idadePelaBiometria() const;
    // The first field that the exam's age comes from (the corrected age's weeks and days, or the
    // measures the biometric age averages) and that holds no measure; none when the age has them all
    // or comes from the menstrual date.
    TCampoNumerico *medidaQueFaltaNaIdade() const;
    // The measures the fetal weight comes from by the preferred formula; none for another formula.
    std::optional<std::pair<MedidasFetais::Medida, MedidasFetais::Medida>> medidasDoPeso() const;
    // Whether any of these fields holds no measure (empty, a text that is no number, a number past
    // its limits) or a zero: a figure computed from it shows no number.
    static bool faltaMedida(std::initializer_list<const TCampoNumerico *> campos);
    // The figure a label shows (the cephalic index, the ratios, the mean sac diameter) as the
    // report writes it: from the fields it comes from, never from the label. EVelmora for a label
    // that shows none of them.
    const TFiguraCalculada &figuraDoRotulo(const QLabel *rotulo) const;

    // ---- Report ---------------------------------------------------------------------------------
    // Where the exam's age came from.
    enum class OrigemDaIdade { Biometria, DUM, ExameAnterior };
    struct IdadeDoExame {
        float semanas = -1.0f;
        int dias = 0; // the age in whole days (weeks × 7, rounded)
        OrigemDaIdade origem = OrigemDaIdade::Biometria;
    };
    // What the weight chart needs of a report just handed off.
    struct CurvaDePesoNoLaudo {
        QString subtipo; // the subtype's item text
        IdadeDoExame idade;
        QString peso; // the weight as the field shows it ("1.411,5")
        double pesoEmGramas = 0;
    };
    // Called after the hand-off of a single-pregnancy report whose weight is cited with "inserir
    // curva de peso no fim do laudo" ticked: the weight chart goes into the report there (the form
    // sets it to Insere_Curva_de_Peso_no_Laudo on the report's editor; tests replace it).
    std::function<void(const CurvaDePesoNoLaudo &)> Ao_Entregar_Laudo_com_Curva_de_Peso;
    // The twin report: one pass per concept, each while the form shows it; false when a pass
    // stopped (nothing to hand off). The form ends on the concept it showed before.
    bool GeraLaudoGestacaoGemelar(TGeradorDeLaudo &gerador);
    // Raised by a twin pass that stopped, for the next pass of the same report; always lowered
    // when a twin report ends.
    bool Laudo_Gemelar_Interrompido() const { return m_laudoGemelarInterrompido; }
    bool GeraLaudoGestacaoUnica(TGeradorDeLaudo &gerador);
    // Umbilical RI / middle cerebral RI with two decimals; none when it has no value (a zero index).
    static std::optional<QString> RazaoDosIndicesDeResistencia(double irUmbilical, double irCerebral);

    // ---- Growth charts ---------------------------------------------------------------------------
    // Open the chart of one measure with the exam's point (nothing in test mode).
    void btCurvaDePesoFetalClick();
    void btCurvaDeCCClick();
    void btCurvaDeDBPClick();
    void btCurvaDeCAClick();
    void btCurvaDeFemurClick();
    // The exam's age for a chart (corrected, by LMP or by biometry, as the dating boxes choose),
    // with the chart's title telling which age it is and, in a twin exam, which concept.
    float idadeDoExameNoGrafico(TJanelaDeCurvaDeCrescimento &grafico) const;
    // After a report was handed off: the weight chart with the exam's point on a page of its own at
    // the end of the editor's document. Refused with a message while reports are copied as HTML.
    void Insere_Curva_de_Peso_no_Laudo(QTextEdit *editor);

    // ---- Field checks ---------------------------------------------------------------------------
    // The 41 fields of the blank and zero checks (the fetal measures last).
    static const QStringList &CamposChecados();
    bool Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() const;
    // Any of the 41 fields that reads zero, however it is written ("0", "0,0", "00", "0,00").
    bool Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico() const;
    // The first enabled one of the 41 fields that holds text but no measure (past its limits, or
    // not yet a number); none when every one holds a measure or nothing.
    TCampoNumerico *campoNumericoInvalido() const;
    // No age, weight or ratio is worked out while a checked field is blank or zero; one whose own
    // measure is missing (blank, refused) shows no number meanwhile.
    bool calculosBloqueados() const;
    // The name of the last cited measurement still untouched (red); empty when there is none.
    QString Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico() const;
    // "embrião" → "feto", "Embrião" → "Feto", "EMBRIÃO" → "FETO".
    static QString Troca_Embriao_por_Feto(const QString &rtf);

    // ---- Twin pregnancy (Form_Obstetrico_Gemelar.cpp) -------------------------------------------
    // " Começar novo laudo": the twin reset while GEMELAR is ticked, the usual one otherwise.
    void btnReiniciarClick() override;
    // What the twin report reads. The concept shown is 1 or 2 in twin mode, 0 outside it.
    bool gemelar() const;
    int numeroDeConceptos() const { return gemelar() ? 2 : 1; }
    int conceptoExibido() const;
    // Shows concept 1 or 2 (the concept buttons).
    void mostrarConcepto(int concepto);
    // The shown concept's store takes the form as it stands (before the report reads the stores).
    void guardarConceptoExibido();
    // A concept's stored state put back into the form, as a switch does, but nothing else (the
    // twin report's brief look at concept 2's sac); the label and the buttons stay.
    void restaurarConceptoNoFormulario(int concepto);
    // A concept's stored state, without switching the form (for the shown concept: as last saved).
    const TEstadoDoConcepto &estadoDoConcepto(int concepto) const;
    // The stored properties of the form as it stands.
    TEstadoDoConcepto estadoAtualDoFormulario() const;
    // A concept's shared items (sac, detachment, trophoblast, placenta, fluid, abortion).
    const TReplicaDoConcepto &replicaDoConcepto(int concepto) const;
    TReplicaDoConcepto &replicaDoConcepto(int concepto);
    bool monocorionica() const;
    bool monoamniotica() const;
    // The three groups in the colours of the concept shown (none outside twin mode).
    void colorirGruposDoConceptoExibido() { colorirGrupos(conceptoExibido()); }

    void chbGemelarClick();
    void btnFeto1Click();
    void btnFeto2Click();
    void rbSGGestacaoGemelarDicorDiamnioClick();
    void rbSGGestacaoGemelarMonocorDiamnioClick();
    void rbSGGestacaoGemelarMonocorMonoamnioClick();
    void Replica_Insercao_do_Trofoblasto_em_Gestacoes_Monocorionicas();
    void Replica_Medidas_do_SG_em_Gestacoes_Monocorionicas();
    void Replica_Medidas_do_Descolamento_em_Gestacoes_Monocorionicas();
    void Replica_Presenca_de_Descolamento_em_Gestacoes_Monocorionicas();
    void Replica_Presenca_de_Abortamento_Incompleto();
    void Replica_Insercao_da_Placenta_em_Gestacoes_Monocorionicas();
    void Replica_Dados_do_Liq_Amniotico_em_Gestacoes_Monoamnioticas();
    // The twin reset: only the fetus's findings when the sender is a concept button (a switch),
    // the whole exam otherwise.
    void Reseta_Formulario_Gestacao_Gemelar(QObject *Sender);

protected:
    void aoCriar() override;
    void aposAplicarConfiguracoes() override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;
    void reiniciarFormulario() override;
    void aposReiniciar() override;
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aposEntregarLaudo(TGeradorDeLaudo &gerador) override;
    void aoTerminarGerarLaudo() override;

private:
    void construirFaixa();
    void construirColunaEsquerda();
    void construirColunaDireita();
    void construirDoppler(TCategoryPanel *painel);
    void construirBiometria(TCategoryPanel *painel);
    void conectarCalculos();
    void criarFigurasDoLaudo();
    void adicionarRegras();
    void adicionarRegrasDoPrimeiroTrimestre();
    void adicionarRegrasDaGestacaoTardia();
    void aplicarCaixasDasConfiguracoes();
    void aplicarOrgaosACitar(const QString &lista, bool primeiro);
    void mostrarPaineis(const std::vector<TCategoryPanel *> &mostrar, const std::vector<TCategoryPanel *> &ocultar);
    std::vector<TCategoryPanel *> paineisDoPrimeiroTrimestre() const;
    std::vector<TCategoryPanel *> paineisTardios() const;
    // Every age label, ratio, the mean sac diameter and the weight from the fields as they stand
    // (creation, settings applied, reset, and a field check that stops blocking).
    void recalcularTudo();
    void verificarPendencia();
    // A measure changed (also to none): its figures, then black unless the calculations wait.
    void aoMudarMedida(TCampoNumerico *campo, const std::function<void()> &calcular);
    void nudUSObst1TrimSG1Change(TCampoNumerico *campo);
    void exibirIdadePeloCCN();
    // A ratio of two measures into its label, with its cite box; limites: the normal range, or null.
    void exibirRazao(QLabel *rotulo, QCheckBox *caixa, MedidasFetais::Medida a, MedidasFetais::Medida b,
                     std::optional<float> (*razao)(double, double), const double *limites);
    void dtpDUMObstetricoChange();
    void atualizarIGCorrigida();
    // The conclusion and Doppler switches shared by both trimesters.
    void Ativa_ou_Desativa_Concl_Desenvolvimento_Normal();
    void Ativa_ou_Desativa_Concl_Doppler_Normal();
    void Ativa_ou_Desativa_Concl_TN_Normal();
    void Ativa_ou_Desativa_Concl_Morfologia_Normal();
    void Ativa_ou_Desativa_Doppler();
    void Ativa_ou_Desativa_Controles_do_Embriao();
    bool embriaoAusente() const;
    static void habilitar(std::initializer_list<QWidget *> controles, bool habilitado);
    static void desmarcar(std::initializer_list<QAbstractButton *> caixas);
    bool confirmar(const QString &texto) const;
    // Twin pregnancy.
    void conectarGemelar();
    void mostrarConceptoPelosBotoes(int concepto);
    void guardarConcepto(int concepto);
    void restaurarConcepto(int concepto);
    void colorirGrupos(int concepto);
    void botaoDoConcepto(int concepto, bool abaixado);
    void resetarConcepto();
    void resetarExameGemelar();
    // The shown concept's replica and the other's, or null outside twin mode (nothing recorded).
    TReplicaDoConcepto *replicaExibida();
    TReplicaDoConcepto &outraReplica();
    void registrarNaReplica(bool pulaAoRestaurar, bool copiar, const std::function<void(TReplicaDoConcepto &)> &gravar);
    void cbUSObst1TrimTrofoblastoChange();
    static bool painelVisivel(const TCategoryPanel *painel);
    // The pregnancy-type buttons, the fluid volume buttons with their keyword, a concept's main and
    // auxiliary buttons.
    std::array<QRadioButton *, 3> radiosDoTipo() const;
    std::array<std::pair<QRadioButton *, QLatin1String>, 3> volumesDoLiquido() const;
    QPushButton *botaoDoConcepto(int concepto) const;
    QPushButton *botaoAuxiliarDoConcepto(int concepto) const;

    // The age label of a measure from its field, as its change handler writes it.
    void exibirIdade(MedidasFetais::Medida m);
    // The age labels the biometric age averages, each with the fields it is computed from.
    std::vector<std::pair<const QLabel *, std::vector<const TCampoNumerico *>>> idadesDaBiometria() const;
    // The ratios and the weight a measure's change or cite box computes again.
    void recalcular(MedidasFetais::Recalculo r);

    std::array<ControlesDaMedida, MedidasFetais::kQuantas> m_medidas{};
    Controles m_ui;
    LimitesDasRazoes m_limites;
    // A calculation skipped its work while a checked field was blank or zero.
    bool m_calculoPendente = false;
    // The fields of CamposChecados, found once: every change of a measure checks them all.
    std::vector<TCampoNumerico *> m_camposChecados;
    // The figures of the labels the report writes (figuraDoRotulo).
    QHash<const QLabel *, const TFiguraCalculada *> m_figurasDosRotulos;
    std::function<QDateTime()> m_relogio;
    // The age of the single-pregnancy report just generated; none after a stop or a twin report.
    std::optional<IdadeDoExame> m_ultimoLaudo;
    // The twin report just generated: each concept's age; none after a stop or a single report.
    std::optional<std::array<IdadeDoExame, 2>> m_ultimoLaudoGemelar;
    bool m_laudoGemelarInterrompido = false;
    bool m_sequenciaGemelar = false; // a twin report's click is running
    // While the twin report reads the concepts in turn, a switch leaves the groups' colours alone
    // (the report ends on the concept it started from).
    bool m_coresSuspensas = false;
    // The two passes' texts of the last twin report (exam-wide part and concept 1; concept 2).
    QString m_laudoConcepto1, m_laudoConcepto2;
    // Twin pregnancy: the stores of the two concepts, their shared items, the restore flag, and
    // whether the unit switch ran since the settings were last applied.
    TEstadoDoConcepto m_conceptos[2];
    TReplicaDoConcepto m_replicas[2];
    bool m_restaurandoConcepto = false;
    bool m_unidadeTrocada = false;
    TCategoryPanelGroup *GroupBox20 = nullptr;
    TCategoryPanelGroup *CategoryPanelGroupD = nullptr;
    TCategoryPanelGroup *CategoryPanelGroupE = nullptr;
};
