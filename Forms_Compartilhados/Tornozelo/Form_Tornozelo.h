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

class QComboBox;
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
    // A control's name for a side: "#" stands for the side's letter ("nudTornozeloCistoPresente#1").
    static QString nomeDoLado(const char *nome, Lado lado);

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigTornozelosClick();

    // The title setting that the title list names (empty for a text that is none of its items).
    QString tituloDoLaudo() const;

    QComboBox *cbUsTornozeloSubtipo = nullptr;
    TLadosDoFormulario *lados() const { return m_lados; }

    // ---- Report (Form_Tornozelo_Laudo.cpp) -----------------------------------------------------
    // The findings of one side into the paragraph slots, and its conclusion items.
    void achadosDoLado(TGeradorDeLaudo &g, Lado lado);
    void conclusoesDoLado(TGeradorDeLaudo &g, Lado lado);

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirTopo();
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras(Lado lado);
    // A control of a side by its name with "#" for the side's letter.
    template <typename T>
    T *doLado(const char *nome, Lado lado) const
    {
        return controle<T>(nomeDoLado(nome, lado));
    }

    TLadosDoFormulario *m_lados = nullptr;
};
