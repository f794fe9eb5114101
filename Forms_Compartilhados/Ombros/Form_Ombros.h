#pragma once
// The exam form of the shoulders: the side choice across the top and, under it, one column per
// shoulder (the right one on the left of the screen), each with the same eight collapsible panels:
// the supraspinatus, infraspinatus and subscapularis tendons, the long head of the biceps, the
// supraspinatus and infraspinatus muscle bellies, the subacromial-subdeltoid bursa and the
// acromioclavicular joint. Built from control tables and interlock rules; its report, one block
// per examined side, is written by Form_Ombros_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/LadosDoFormulario.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;

class TFormOmbros : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormOmbros(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigOmbrosClick();

    TLadosDoFormulario *lados() const { return m_lados; }

    // ---- Controls the report reads, one set per side -------------------------------------------
    // A rotator-cuff tendon: its four states and their details.
    struct Tendao {
        QRadioButton *normal, *tendinopatia, *parcial, *completa;
        QComboBox *calcificacoes, *tipo;
        QCheckBox *citarMedida, *retracao, *retracaoMedida, *pequenasCalcificacoes;
        TCampoNumerico *medidaCalcificacao, *dimensao1, *dimensao2, *dimensao3, *intervalo, *retracaoValor;
    };
    struct Biceps {
        QRadioButton *normal, *tendinopatia, *parcial, *completa, *longitudinal, *luxacao;
        QComboBox *luxacaoTipo;
        QCheckBox *espessamentoSinovial, *retracao, *retracaoMedida, *liquido;
        TCampoNumerico *dimensao1, *dimensao2, *dimensao3, *intervalo, *retracaoValor;
    };
    struct Ombro {
        std::array<Tendao, 3> tendoes; // supraspinatus, infraspinatus, subscapularis
        Biceps biceps;
        QRadioButton *ventreSupraNormal, *ventreSupraAdiposo, *ventreInfraNormal, *ventreInfraAdiposo;
        QRadioButton *bolsaSemLiquido, *bolsaComLiquido;
        QComboBox *bolsaQuantidade;
        QCheckBox *bolsaEspessamento;
        QRadioButton *acromioclavicularNormal, *acromioclavicularOsteofitose;
        QCheckBox *acromioclavicularEspessamento;
    };
    const Ombro &ombro(Lado lado) const { return m_ombros[lado == Lado::Direito ? 0 : 1]; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;
    void reiniciarFormulario() override;

private:
    // Builds one side's panels, filling its Ombro and keeping its rules for adicionarRegras().
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras(Lado lado);

    // Report (Form_Ombros_Laudo.cpp): one side's findings and conclusion items.
    void achados(TGeradorDeLaudo &g, Lado lado);
    void conclusoes(TGeradorDeLaudo &g, Lado lado);

    TLadosDoFormulario *m_lados = nullptr;
    std::array<Ombro, 2> m_ombros{};
    std::array<QList<RegraDeInterlock>, 2> m_regras; // the table rules of each side, right then left
};

// Non-empty only while the window is open.
class TFormConfigOmbros;
extern TFormConfigOmbros *FormConfigOmbros;
