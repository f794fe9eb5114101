#pragma once
// The exam form of the ankle and foot exam: the report title (ankle, ankle and foot, or foot) and
// the examined side across the top, then one column per side with sixteen panels of findings each:
// joint effusion, the nine tendons (the accessory navicular bone with the tibial posterior, the
// longitudinal tear with the fibular curto, the complete tear and the enthesophyte with the
// calcaneal tendon), the ligaments, a cyst, the retrocalcaneal bursa, Kager's fat pad, the plantar
// fascia and Morton's neuroma. Controls and interlocks are tables, one set per side; the report,
// one block per examined side, is written by Form_Tornozelo_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/Lado.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TLadosDoFormulario;
class TGeradorDeLaudo;

class TFormTornozelo : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTornozelo(QWidget *parent = nullptr);

    // The items of the title list, in list order; creation and reset choose the first.
    static const QStringList &Subtipos();
    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigTornozelosClick();

    // The title setting that the title list names (empty for a text that is none of its items).
    QString tituloDoLaudo() const;

    QComboBox *cbUsTornozeloSubtipo = nullptr;
    TLadosDoFormulario *lados() const { return m_lados; }

    // The controls of one side that the report reads, bound by the side's rows.
    struct ControlesDoLado {
        // One of the eight tendons with a fluid list, in panel order: tibial anterior, extensor
        // longo do hálux, extensor longo dos dedos, tibial posterior, flexor longo do hálux, flexor
        // longo dos dedos, fibular curto, fibular longo.
        struct Tendao {
            QRadioButton *normal, *tendinopatia, *lesaoParcial;
            QCheckBox *fisiologico;
            QComboBox *liquido;
            std::array<TCampoNumerico *, 3> lesao;
        };
        std::array<Tendao, 8> tendoes;
        QRadioButton *derramePresente;
        QComboBox *derrameVolume;
        QCheckBox *espessamentoSinovial;
        QCheckBox *navicularAcessorio;
        QComboBox *navicularTipo;
        QRadioButton *curtoLesaoLongitudinal;
        QCheckBox *aspectoEmC, *insinuacaoDoLongo, *liquidoNaLesaoLongitudinal;
        QRadioButton *calcaneoNormal, *calcaneoTendinopatia, *calcaneoLesaoParcial, *calcaneoLesaoCompleta;
        std::array<TCampoNumerico *, 3> calcaneoLesao;
        TCampoNumerico *calcaneoDistancia, *calcaneoIntervalo;
        QCheckBox *calcaneoEntesofito;
        TCampoNumerico *calcaneoEntesofitoMedida;
        QRadioButton *ligamentosNormais, *lesaoParcialFibulotalar, *lesaoCompletaFibulotalar;
        QComboBox *liquidoPeriligamentar;
        QRadioButton *cistoAusente, *cistoPresente;
        QComboBox *cistoLocal;
        TCampoNumerico *cisto1, *cisto2;
        QRadioButton *semBursite, *bursite;
        QRadioButton *kagerNaoCitar, *kagerNormal;
        QRadioButton *fasciaNormal, *fasceite, *fibromatose;
        TCampoNumerico *fasceiteMedida;
        QComboBox *fibromatoseLocal;
        std::array<TCampoNumerico *, 3> fibromatoseMedidas;
        QRadioButton *mortonAusente, *mortonPresente;
        QComboBox *mortonLocal;
        std::array<TCampoNumerico *, 3> mortonMedidas;
    };
    const ControlesDoLado &controles(Lado lado) const { return m_controles[lado == Lado::Direito ? 0 : 1]; }

    // ---- Report (Form_Tornozelo_Laudo.cpp) -----------------------------------------------------
    // The findings of one side into the paragraph slots, and its conclusion items.
    void achadosDoLado(TGeradorDeLaudo &g, Lado lado);
    void conclusoesDoLado(TGeradorDeLaudo &g, Lado lado);

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirTopo();
    // One side's panels, binding its ControlesDoLado, and its rules (kept for adicionarRegras()).
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    QList<RegraDeInterlock> regrasDoLado(Lado lado);
    void adicionarRegras();

    TLadosDoFormulario *m_lados = nullptr;
    std::array<ControlesDoLado, 2> m_controles{};
    std::array<QList<RegraDeInterlock>, 2> m_regras;
};
