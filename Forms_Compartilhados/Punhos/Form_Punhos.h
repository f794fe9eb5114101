#pragma once
// The exam form of the wrists: the side choice across the top and, under it, one column per wrist
// (the right one on the left of the screen), each with the same five collapsible panels: the flexor
// tendons and the six extensor compartments with tenosynovitis, the median nerve, the flexor
// retinaculum and the dorsal and volar cysts with their sizes. Built from control tables and
// interlock rules; its report, one block per examined side, is written by Form_Punhos_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/LadosDoFormulario.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;

class TFormPunhos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormPunhos(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigPunhosClick();

    TLadosDoFormulario *lados() const { return m_lados; }

    // ---- Controls the report reads, one set per side -------------------------------------------
    struct Cisto {
        QCheckBox *presente;
        std::array<TCampoNumerico *, 3> medidas;
        QCheckBox *comunicacao;
    };
    struct Punho {
        // Flexor longo do polegar, radial do carpo, superficiais e profundos dos dedos, palmar longo.
        std::array<QCheckBox *, 5> flexores;
        // The extensor compartments I to VI.
        std::array<QCheckBox *, 6> extensores;
        QRadioButton *nervoNormal, *nervoEspessado;
        QCheckBox *citarArea;
        TCampoNumerico *area;
        QRadioButton *retinaculoNaoCitar, *retinaculoNormal, *retinaculoAbaulado, *retinaculoDescontinuo;
        Cisto dorsal;
        QComboBox *localDorsal;
        Cisto volar;
    };
    const Punho &punho(Lado lado) const { return m_punhos[lado == Lado::Direito ? 0 : 1]; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    // Builds one wrist's column, filling its Punho, and keeps its interlock rules.
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);

    // Report (Form_Punhos_Laudo.cpp): one side's findings and conclusion items.
    void achados(TGeradorDeLaudo &g, Lado lado);
    void conclusoes(TGeradorDeLaudo &g, Lado lado);

    TLadosDoFormulario *m_lados = nullptr;
    std::array<Punho, 2> m_punhos{};
    // Each wrist's rules (right, then left), added once both columns are built.
    std::array<QList<RegraDeInterlock>, 2> m_regras;
    // The finished tendon sentences of the side being written, which its conclusion reuses.
    QString m_fraseFlexores, m_fraseExtensores;
    int m_flexores = 0, m_extensores = 0;
};

// Non-empty only while the window is open.
class TFormConfigPunhos;
extern TFormConfigPunhos *FormConfigPunhos;
