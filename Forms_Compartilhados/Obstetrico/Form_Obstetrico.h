#pragma once
// The exam form of the obstetric exam: one form for three subtypes (first trimester, second and
// third trimesters, morphological), each with its own panels in the two columns, plus the twin box.
// The gestational ages, the fetal weight and the biometric ratios are computed while the physician
// types (AritmeticaClinica, Obstetricia) and shown beside the fields; the field checks guard them
// and the report. Built from control tables and interlock rules.
//
// What the report, the charts and the twin code read: the controls by name (controle<T>("...")),
// the calculations below under their usual names, and the clock `agora()`.

#include "Moldura/FormularioDeExame.h"

#include "ConfigObstetrico_Secao.h"

#include <QDateTime>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTextEdit;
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
    // A panel of the columns by its name; EVelmora when there is none.
    TCategoryPanel *painel(const QString &nome) const;

    // ---- Calculations ---------------------------------------------------------------------------
    // The exam's ages in weeks; -1 when none can be computed (the biometry says why in a box).
    float CalculaIdadeGestacionalPelaBiometria();
    float CalculaIdadeGestacionalPelaDUM() const;
    float CalculaIdadeGestacionalCorrigida() const;
    // The start of the pregnancy that the previous exam implies (the corrected due date counts from it).
    QDateTime InicioPelaIGCorrigida() const;
    static QString ConverteIdadeGestacionalEmString(float semanas);
    static QString ConverteIdadeGestacionalEmStringAbreviada(float semanas);
    static QDate DataProvavelDoParto(const QDate &inicio);
    void Calcula_Peso_Fetal();
    void Calcula_e_Exibe_Indice_Cefalico();
    void Calcula_e_Exibe_Relacao_CC_CA();
    void Calcula_e_Exibe_Relacao_CF_CA();
    void Calcula_e_Exibe_Relacao_CF_DBP();
    void Calcula_e_Exibe_Relacao_CF_CC();
    // A measure of a field in centimetres or millimetres, whatever the form's unit.
    double emCm(const QString &campo) const;
    double emMm(const QString &campo) const;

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
    // The 41 fields of the blank and zero checks, in the order tested.
    static const QStringList &CamposChecados();
    bool Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() const;
    // Any of the 41 fields that reads zero, however it is written ("0", "0,0", "00", "0,00").
    bool Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico() const;
    // The name of the last cited measurement still untouched (red); empty when there is none.
    QString Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico() const;
    // "embrião" → "feto", "Embrião" → "Feto", "EMBRIÃO" → "FETO".
    static QString Troca_Embriao_por_Feto(const QString &rtf);

protected:
    void aoCriar() override;
    void aposAplicarConfiguracoes() override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;
    void reiniciarFormulario() override;
    void aposReiniciar() override;

private:
    void construirFaixa();
    void construirColunaEsquerda();
    void construirColunaDireita();
    void construirDoppler(TCategoryPanel *painel);
    void construirBiometria(TCategoryPanel *painel);
    void conectarCalculos();
    void adicionarRegras();
    void adicionarRegrasDoPrimeiroTrimestre();
    void adicionarRegrasDaGestacaoTardia();
    void aplicarCaixasDasConfiguracoes();
    void aplicarOrgaosACitar(const QString &lista, bool primeiro);
    void mostrarPaineis(const QStringList &mostrar, const QStringList &ocultar);
    // Every age label, ratio, the mean sac diameter and the weight from the fields as they stand
    // (creation, settings applied, reset, and a field check that stops blocking).
    void recalcularTudo();
    void verificarPendencia();
    // A biometry change handler: age label, then the listed calculations, then black.
    void medidaMudou(const QString &campo, const std::function<void()> &depois);
    void nudUSObst1TrimSG1Change(const QString &campo);
    void exibirRazao(const char *rotulo, const char *caixa, bool citadas, std::optional<float> valor, const double *limites);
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
    void habilitar(const QStringList &nomes, bool habilitado);
    void desmarcar(const QStringList &nomes);
    bool marcada(const char *nome) const;
    bool confirmar(const QString &texto) const;

    LimitesDasRazoes m_limites;
    // A change handler skipped its work while a field was blank or zero.
    bool m_calculoPendente = false;
    std::function<QDateTime()> m_relogio;
    TCategoryPanelGroup *GroupBox20 = nullptr;
    TCategoryPanelGroup *CategoryPanelGroupD = nullptr;
    TCategoryPanelGroup *CategoryPanelGroupE = nullptr;
};
