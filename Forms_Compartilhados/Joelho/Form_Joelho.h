#pragma once
// The exam form of the knees: the "Lado examinado" band, then one column per side with the same
// eight finding panels (joint effusion, the two collateral ligaments, the pes anserinus tendons,
// the quadriceps, biceps femoris and patellar tendons with their enthesophytes, Baker's and
// parameniscal cysts), built from one control table per side and its interlock rules. The report
// (Form_Joelho_Laudo.cpp) writes one block per examined side and names the collateral ligaments
// as the settings prefer.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/Lado.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TGeradorDeLaudo;
class TLadosDoFormulario;

class TFormJoelho : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormJoelho(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigJoelhosClick();

    // The collateral-ligament naming over a report text: unless the setting keeps "tibial" and
    // "fibular", the ligaments are called "medial" and "lateral" (small and capital initial).
    static QString Ajusta_Terminologia_Joelho(const QString &rtf, const QString &expressao);

    // The controls of one side that the report reads (the side's letter ends their names).
    struct ControlesDoLado {
        QRadioButton *derramePresente;
        QComboBox *derrameVolume;
        QCheckBox *espessamentoSinovial;
        QRadioButton *tibialNormal, *tibialAfilamento, *tibialEspessamento;
        QRadioButton *fibularNormal, *fibularAfilamento, *fibularEspessamento;
        QRadioButton *pataNormal, *pataTendinopatia, *pataBursite;
        // quadríceps, bíceps, patelar
        struct Tendao {
            QRadioButton *normal, *tendinopatia, *lesaoParcial;
            TCampoNumerico *lesao1, *lesao2, *lesao3;
        };
        Tendao quadriceps, biceps, patelar;
        QRadioButton *patelarPosCirurgico;
        QCheckBox *quadricepsEntesofito, *quadricepsEntesofitoMedida;
        TCampoNumerico *quadricepsEntesofitoValor;
        QCheckBox *patelarEntesofito, *patelarEntesofitoMedida;
        QComboBox *patelarEntesofitoTipo;
        TCampoNumerico *patelarEntesofitoValor;
        QCheckBox *baker;
        TCampoNumerico *baker1, *baker2, *baker3;
        QComboBox *bakerParedes, *bakerConteudo, *bakerContornos;
        QCheckBox *parameniscal;
        TCampoNumerico *parameniscal1, *parameniscal2, *parameniscal3;
        QComboBox *parameniscalParedes, *parameniscalCorno, *parameniscalLado;
    };
    const ControlesDoLado &controles(Lado lado) const { return m_lados[lado == Lado::Direito ? 0 : 1]; }
    TLadosDoFormulario *lados() const { return m_ladosDoFormulario; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    // One knee's panels, binding its members, and its rules (kept for adicionarRegras()).
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras();
    // One side's findings and conclusion items (Form_Joelho_Laudo.cpp).
    void achados(TGeradorDeLaudo &g, Lado lado) const;
    void conclusoes(TGeradorDeLaudo &g, Lado lado) const;

    TLadosDoFormulario *m_ladosDoFormulario = nullptr;
    std::array<ControlesDoLado, 2> m_lados{};
    // The rules each side's rows come with, registered once both sides are built, right side first.
    std::array<QList<RegraDeInterlock>, 2> m_regras;
};
