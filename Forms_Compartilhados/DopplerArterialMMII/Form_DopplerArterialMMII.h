#pragma once
// The exam form of the lower-limb arterial Doppler exam: the side choice (right leg, left leg or
// both) that shows one or two mirrored columns of findings and clears every finding, diffuse
// calcified plaques, and per leg which of seven arteries show a stenosis over 50%, post-stenotic
// flow or no detectable flow (one finding per artery), an aneurysm and a pseudoaneurysm with their
// sites (chosen or typed) and sizes, and the pseudoaneurysm-only mode. Built from control tables
// and interlock rules; its report is written by Form_DopplerArterialMMII_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TLadosDoFormulario;

class TFormDopplerArterialMMII : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormDopplerArterialMMII(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigDopplerArterialMMIIClick();
    // Every finding of both legs back to its initial value, the comparison too; the side stays.
    void Reseta_Formulario();

    // The seven arteries in the order of the report's lists (femoral comum, superficial, profunda,
    // poplítea, tibial posterior, tibial anterior, fibular), and the three findings.
    static constexpr size_t kArterias = 7;
    static constexpr size_t kFibular = 6;
    enum Achado { Estenose, PosEstenose, Oclusao };

    // The controls of one leg that the report reads.
    struct Membro {
        std::array<std::array<QCheckBox *, kArterias>, 3> arterias; // [achado][artéria]
        QComboBox *aneurisma, *pseudoaneurisma;
        QCheckBox *trombo, *somentePseudoaneurisma;
        TCampoNumerico *aneurismaT, *aneurismaL, *pseudoT, *pseudoL, *pseudoColo;
    };
    Membro direito, esquerdo;
    const Membro &membro(Lado lado) const { return lado == Lado::Direito ? direito : esquerdo; }

    QRadioButton *rbDopplerArterialMID, *rbDopplerArterialMIE, *rbDopplerArterialMMII;
    QCheckBox *chbDopplerArterialPlacasDifusas;
    TLadosDoFormulario *lados() const { return m_lados; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aplicarConfiguracoesDeAparencia() override;

private:
    QWidget *construirParede(QWidget *faixa);
    // One leg's panels, binding the members of its Membro.
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras();
    void adicionarRegrasDoLado(Lado lado);

    TLadosDoFormulario *m_lados = nullptr;
};
