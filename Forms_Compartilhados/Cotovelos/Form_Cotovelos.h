#pragma once
// The exam form of the elbows: the examined side ("DIREITO", "ESQUERDO", "BILATERAL") across the
// top and one column per elbow, the right elbow on the left half and the left elbow on the right
// half, each with the same eight panels (common extensor and flexor tendons, biceps, triceps,
// peritendinous fluid, ulnar nerve, olecranon bursa, joint effusion). Built from control tables
// and interlock rules; its report is written by Form_Cotovelos_Laudo.cpp, one block per elbow.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/Lado.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TGeradorDeLaudo;
class TLadosDoFormulario;

class TFormCotovelos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormCotovelos(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();
    // The name of a control of one side: the right side's names end in "D", the left side's in
    // "E" (the left effusion radios are spelt "rbCotoveloEerrameArticular...E").
    static QString nomeDoLado(const QString &nome, Lado lado);

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfiguraesUSdoCotovelo1Click();

    // The controls of one elbow that the report reads.
    struct Cotovelo {
        // Common extensor and flexor tendons: normal, tendinopathy, partial rupture a x b x c.
        struct TendaoComum {
            QRadioButton *normal, *tendinopatia, *roturaParcial;
            TCampoNumerico *rotura1, *rotura2, *rotura3;
            QCheckBox *pequenasCalcificacoes;
        };
        TendaoComum extensores, flexores;
        QRadioButton *bicepsNormal, *bicepsTendinopatia, *bicepsRoturaParcial, *bicepsRoturaCompleta;
        QComboBox *bicepsCalcificacoes;
        QCheckBox *bicepsCitarMedidaCalcificacao, *bicepsRetracao, *bicepsPequenasCalcificacoes;
        TCampoNumerico *bicepsMedidaCalcificacao, *bicepsRotura1, *bicepsRotura2, *bicepsRotura3, *bicepsIntervalo;
        QRadioButton *tricepsNormal, *tricepsEntesofito;
        TCampoNumerico *tricepsMedida;
        QRadioButton *liquidoPeritendineoPresente;
        QRadioButton *nervoUlnarEspessado;
        QCheckBox *nervoUlnarSubluxacao, *nervoUlnarLuxacao;
        QRadioButton *bolsaComLiquido;
        QRadioButton *derramePresente;
    };
    const Cotovelo &cotovelo(Lado lado) const { return m_cotovelos[lado == Lado::Direito ? 0 : 1]; }

    TLadosDoFormulario *lados() const { return m_lados; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    // One elbow's panels, binding its members, and its rules (kept for adicionarRegras()).
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras();
    // Report (Form_Cotovelos_Laudo.cpp): one elbow's findings and its conclusion items.
    void escreverAchados(TGeradorDeLaudo &g, Lado lado) const;
    void escreverConclusoes(TGeradorDeLaudo &g, Lado lado) const;

    TLadosDoFormulario *m_lados = nullptr;
    std::array<Cotovelo, 2> m_cotovelos{};
    // The rules each side's rows come with, registered once both sides are built: the common
    // tendons' of both sides first, then the rest of the right side and of the left.
    struct RegrasDoLado {
        QList<RegraDeInterlock> extensores, flexores, demais;
    };
    std::array<RegrasDoLado, 2> m_regras;
};
