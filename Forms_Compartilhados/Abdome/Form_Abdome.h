#pragma once
// The exam form of the abdomen and pelvis exam: nineteen exam subtypes on one set of sections,
// stacked in two columns by the subtype, with the centimetre defaults of its measurement fields.
// Its sections are built by parts of the form (upper abdomen, kidneys, bowel loops with bladder
// and prostate, uterus, ovaries), each from tables.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/GeradorDeLaudo.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TAbdomeSuperior;

class TFormAbdome : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormAbdome(QWidget *parent = nullptr);

    // One row of the subtype table: the sections each subtype shows and enables, by column.
    struct Subtipo {
        const char *texto;
        bool limitacoesSempreOcultas; // otherwise shown unless OcultarLimitacoesTecnicas is "true"
        QStringList esquerda; // section groups, top to bottom
        QStringList direita;
        char listaDeLiquidoLivre; // 'A' to 'F'
    };
    static const QList<Subtipo> &Tabela_de_Subtipos();
    // The free-fluid location list of a letter, in item order.
    static QStringList Lista_de_Liquido_Livre(char letra);
    // The fourteen collapsible section groups, alphabetical by name, and their captions.
    static const QList<std::pair<const char *, const char *>> &Grupos_de_Secoes();
    static constexpr int kSubtipoPadrao = 3;

    void Le_Configuracoes_do_Arquivo_INI() override;
    void Reposiciona_Boxes_da_Aba_Abdome();
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void abrirConfiguracoes();

    // ---- Report ---------------------------------------------------------------------------------
    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();
    // The title before decoration, chosen by the subtype and its Doppler suffixes.
    QString tituloDoLaudo() const;
    // The ellipsoid volume of three diameters in cm³: their product (in the form's unit) times the
    // abdomen's factor (AritmeticaClinica::kFatorElipsoide9Casas), through the volume divisor.
    static double volumeElipsoide(TGeradorDeLaudo &g, TCampoNumerico *a, TCampoNumerico *b, TCampoNumerico *c);
    // The rows (0 to 3) of a repeated finding whose box is ticked.
    static QList<int> linhasMarcadas(QCheckBox *const (&caixas)[4]);
    // One row of a Doppler index table (uterine and ovarian arteries): the artery, then its
    // resistive index, pulsatility index or both, as the exam's settings ask; empty when they ask
    // for neither.
    static QString linhaDeIndicesDaArteria(TGeradorDeLaudo &g, const QString &arteria, const TCampoNumerico *ir, const TCampoNumerico *ip,
                                           bool citarIR, bool citarIP, bool primeiraLinha);
    // The abdomen's own wording pass, first among the finishing passes.
    void Refina_Laudo_Abdome_Pelve(TGeradorDeLaudo &gerador);
    void registrarRefinamento(std::function<void(TGeradorDeLaudo &)> passo) { m_refinamentos.append(std::move(passo)); }

    QComboBox *cbUsAbdomeSubtipo;
    QComboBox *cbLiquidoLivre;
    QComboBox *cbLiquidoLivreQuantidade;
    // Controls that the layout and the report title read.
    QCheckBox *chbCitarCalibreAortico;
    QCheckBox *chbCitarDopplerNormalDaAorta;
    QCheckBox *chbAbdomeIncluirDopplerRins;
    QCheckBox *chbIncluirDopplerSistemaPorta;
    QCheckBox *chbAbdomeIncluirDopplerUterino;
    QCheckBox *chbAbdomeIncluirDopplerOvariano;
    QCheckBox *chbOvarioDireitoCisto1, *chbOvarioDireitoCisto2, *chbOvarioEsquerdoCisto1, *chbOvarioEsquerdoCisto2;
    QComboBox *cbDopplerCisto1Dir, *cbDopplerCisto2Dir, *cbDopplerCisto1Esq, *cbDopplerCisto2Esq;
    QCheckBox *chbProstataTransretal;
    QCheckBox *chbProstataBiopsia;
    QCheckBox *chbNaoIncluirProstata;
    // NORMAL boxes.
    QCheckBox *chbFigadoNormal, *chbVesiculaNormal, *chbUteroNormal, *chbOvarioDireitoNormal, *chbOvarioEsquerdoNormal;
    QCheckBox *rbRinsNormais; // a check box in spite of its prefix

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aoCriar() override;
    void aposAplicarConfiguracoes() override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;
    void reiniciarFormulario() override;
    void painelMudouDeAltura(TCategoryPanel *painel, bool expandido) override;

private:
    void construirSecoes();
    // The free-fluid paragraph and its conclusion item.
    void laudoLiquidoLivre(TGeradorDeLaudo &g);
    void conclusaoLiquidoLivre(TGeradorDeLaudo &g);

    TCategoryPanelGroup *gbSubtipo_de_Exame;
    bool m_reposicionando = false;
    QList<std::function<void(TGeradorDeLaudo &)>> m_refinamentos;
};
