#pragma once
// The exam form of the hands and fingers: the side choice across the top and, under it, one column
// per hand (the right one on the left of the screen), each with the same twelve collapsible panels:
// flexor tendon ruptures, flexor tenosynovitis, peritendinous fluid along the flexors, pulleys,
// extensor tendon ruptures, extensor tenosynovitis, cysts next to the flexor tendons, bones, joint
// effusion, post-surgical changes, a collection and a foreign body. Fingers are named by their
// Roman numerals, I (the thumb) to V. Built from control tables and interlock rules; its report,
// one block per examined hand, is written by Form_Maos_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/LadosDoFormulario.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;

class TFormMaos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormMaos(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();
    // The finger numerals, I to V, as names, captions and the report write them.
    static const QStringList &Dedos();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigMaosClick();

    // clang-format off
    TLadosDoFormulario *lados() const { return m_lados; }

    // ---- Controls the report reads, one set per hand -------------------------------------------
    struct Dedo {
        QCheckBox *roturaFlexor, *flexorSinovial, *flexorSinovialETendineo, *liquido;
        QCheckBox *roturaExtensor, *extensorSinovial, *extensorSinovialETendineo;
        TCampoNumerico *intervaloFlexor, *intervaloExtensor;
        QList<QCheckBox *> polias;      // A1 to A3 (finger I) or A1 to A5
        QList<QCheckBox *> osteofitos;  // proximal, middle (fingers II to V), distal phalanx
        QList<QCheckBox *> derrame;     // proximal, middle (fingers II to V), distal joint
        QCheckBox *osteofitoMetacarpo, *derrameMetacarpofalangeana;
    };
    // clang-format on
    struct Cisto {
        QCheckBox *caixa;
        QComboBox *dedo, *local;
        TCampoNumerico *medida1, *medida2;
    };
    struct Mao {
        std::array<Dedo, 5> dedos;
        QRadioButton *poliasNaoCitar, *poliasNormais, *poliasDescontinuidade;
        std::array<Cisto, 2> cistos;
        QRadioButton *ossosNaoCitar, *ossosNormais, *osteofitos;
        QRadioButton *derrameNaoCitar, *derrameAusente, *derrame;
        QCheckBox *artefato, *artefatoTransfixando;
        QComboBox *artefatoDedo;
        QCheckBox *colecao;
        QComboBox *colecaoFace, *colecaoConteudo;
        TCampoNumerico *colecao1, *colecao2, *colecao3;
        QCheckBox *corpoEstranho;
        QComboBox *corpoEstranhoProfundidade, *corpoEstranhoFace, *corpoEstranhoLocal;
        TCampoNumerico *corpoEstranhoMedida;
    };
    const Mao &mao(Lado lado) const { return m_maos[lado == Lado::Direito ? 0 : 1]; }

    // Setting defaults of the pulley and bone choices of both hands: "aspecto normal" when the
    // "sempre citar" setting is exactly "true", otherwise "não citar" (creation and every reset).
    void aplicarPadroesDePoliasEOssos();

protected:
    void aoCriar() override;
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void reiniciarFormulario() override;

private:
    // One hand's panels, binding the members of its Mao, and its rules (kept for adicionarRegras()).
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras();
    // The rules of one hand, by the names its rows gave (construirLado keeps them).
    static QList<RegraDeInterlock> regrasDoLado(Lado lado);

    // Report (Form_Maos_Laudo.cpp): one hand's findings and conclusion lines, the wording pass.
    struct Listas;
    void achados(TGeradorDeLaudo &g, Lado lado);
    void conclusoes(TGeradorDeLaudo &g, Lado lado);
    // One hand's findings, a paragraph each, in the default order; the lists keep what the
    // conclusion needs.
    static void paragrafoFlexores(TGeradorDeLaudo &g, const Mao &m, Listas &l);
    static void paragrafoExtensores(TGeradorDeLaudo &g, const Mao &m, Listas &l);
    static void paragrafoPolias(TGeradorDeLaudo &g, const Mao &m, Listas &l);
    static void paragrafoCistos(TGeradorDeLaudo &g, const Mao &m);
    static void paragrafoOssos(TGeradorDeLaudo &g, const Mao &m, Listas &l);
    static void paragrafoDerrameArticular(TGeradorDeLaudo &g, const Mao &m, Listas &l, Lado lado);
    static void paragrafoPosCirurgico(TGeradorDeLaudo &g, const Mao &m);
    static void paragrafoColecao(TGeradorDeLaudo &g, const Mao &m);
    static void paragrafoCorpoEstranho(TGeradorDeLaudo &g, const Mao &m);

    TLadosDoFormulario *m_lados = nullptr;
    std::array<Mao, 2> m_maos{};
    std::array<QList<RegraDeInterlock>, 2> m_regras;
    // What each hand's findings leave for its conclusion (lists, counts), rebuilt every report.
    std::array<std::shared_ptr<Listas>, 2> m_listas;
};

// The hand's wording pass over the whole report text: "dedo" becomes "quirodáctilo" when that is
// the preferred word, runs of blanks are shortened once, and the joined phalanges and joints that
// name more than one take the plural.
void Refinar_Laudo_US_Mao(QString &laudo);

// Non-empty only while the window is open.
class TFormConfigMaos;
extern TFormConfigMaos *FormConfigMaos;
