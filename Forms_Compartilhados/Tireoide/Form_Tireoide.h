#pragma once
// The exam form of the thyroid and neck exam: three subtypes (thyroid, neck, salivary glands) on
// three collapsible panels (lymph nodes, thyroid, salivary glands), shown and ordered by the
// subtype. The thyroid panel holds the lobe and isthmus measures, texture, colloid cysts, surgery,
// up to six described nodules or multiple nodules, the parenchymal Doppler and the puncture; the
// nodule description lists are filled from the settings. Built from control tables and interlock
// rules; its report is written by Form_Tireoide_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TGeradorDeLaudo;

class TFormTireoide : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTireoide(QWidget *parent = nullptr);
    ~TFormTireoide() override;

    // The subtype items, in list order, and the one creation and reset choose.
    static const QStringList &Subtipos();
    static constexpr int kSubtipoPadrao = 2;
    // The nodule and colloid-cyst locations: all nine, or those left after the removal of the right
    // ("direita") or left ("esquerda") lobe.
    static QStringList Locais_de_Nodulos(const QString &loboRemovido = QString());
    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    // Shows the panels of the chosen subtype, in their order, and switches the salivary glands.
    void Reposiciona_Boxes_da_Aba_Cervical();
    // Refills the nodule composition, echogenicity and calcification lists from the settings.
    void Aplica_Padroes_de_Calcificacao();
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigTireoideClick();
    void btnMostraSitiosNodaisCervicaisClick();

    // ---- Report (Form_Tireoide_Laudo.cpp) -------------------------------------------------------
    // The title before decoration: the subtype's title setting and " com Doppler" when a Doppler
    // finding of a shown panel is described.
    QString tituloDoLaudo() const;
    // The two wording passes of every thyroid report, over the whole report text.
    static QString Ajusta_Terminologia_Tiroide_ou_Tireoide(const QString &rtf, const QString &terminologia);
    static QString Refina_Laudo_US_Cervical(const QString &rtf);

    // ---- Controls the layout and the report read ------------------------------------------------
    QComboBox *cbUSCervicalSubtipoDeExame;
    TCategoryPanel *gbTireoide, *gbLinfonodomegalias, *gbGlandulasSalivares;

    struct Nodulo {
        QCheckBox *ativar, *vasc, *ir, *maisAltoDoQueLargo, *sugerirPAAF;
        QComboBox *natureza, *ecogenicidade, *contornos, *localizacao, *calcificacoes, *tipoDeVasc, *tirads, *tomimori;
        TCampoNumerico *medida1, *medida2, *medida3, *indice;
        QWidget *grupoTIRADS;
    };
    std::array<Nodulo, 6> nodulos;

    // The radio options of one salivary gland and their details.
    struct Glandula {
        QString nome; // "Parotidas"
        QString plural; // "Glândulas parótidas "
        QString singular; // "Glândula parótida "
        QString naGlandula; // "Na glândula parótida "
        QString conclusao; // "parótida"
        QRadioButton *normais, *aumentadas, *heterogeneas, *ectasia, *nodulo;
        QComboBox *ladoAumentadas, *ladoHeterogeneas, *ladoEctasia, *ladoNodulo;
        TCampoNumerico *calibre, *calculo, *nodulo1, *nodulo2, *nodulo3, *indice;
        QCheckBox *comCalculo, *solido, *citarVasc, *citarIR;
        QComboBox *ecogenicidade, *contornos, *calcificacoes, *tipoDeVasc;
        QWidget *grupo;
    };
    std::array<Glandula, 3> glandulas;

    // The other controls the report reads, filled by the rows that build them (Form_Tireoide_Laudo.h).
    struct ControlesDoLaudo;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aoCriar() override;
    void aplicarConfiguracoesDeAparencia() override;
    void reiniciarFormulario() override;

private:
    void construirPaineis();
    // Returns the nodules' rules, which the form adds after the thyroid's first rules.
    QList<RegraDeInterlock> construirTireoide();
    void construirLinfonodos();
    // One salivary gland's rows and rules, and the names the glands' switch enables.
    struct GrupoDaGlandula;
    static GrupoDaGlandula glandulaSalivar(int k, Glandula &d, ControlesDoLaudo &c);
    std::vector<GrupoDaGlandula> construirGlandulas();
    void vincularControles();
    void adicionarRegras(const QList<RegraDeInterlock> &regrasDosNodulos);
    void adicionarRegrasDosLinfonodosEGlandulas(const std::vector<GrupoDaGlandula> &grupos);
    void Hemitireoidectomia();
    void aplicarConfiguracoesDeCriacao();
    QList<QComboBox *> listasDePadroes(int familia) const;

    std::unique_ptr<ControlesDoLaudo> m_laudo;
    // The names of each lobe's and of the isthmus' line (fields, "x" and unit), from their rows;
    // the isthmus' thickness first.
    QStringList m_medidasDoLoboDireito, m_medidasDoLoboEsquerdo, m_medidasDoIstmo;
    TCategoryPanelGroup *CategoryPaneGroupSubtipoDeExame;
    TCategoryPanelGroup *CategoryPanelGroup1;
};
