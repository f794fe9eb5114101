#pragma once
// The exam form of the abdomen and pelvis exam: nineteen exam subtypes on one set of sections,
// stacked in two columns by the subtype, with the centimetre defaults of its measurement fields.

#include "FormularioDeExame.h"
#include "GeradorDeLaudo.h"

#include <functional>

#include <QHash>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TAbdomeSuperior;

class TFormAbdome : public TFormularioDeExame
{
    Q_OBJECT
    // The upper-abdomen sections register their fields, labels and report blocks with the form.
    friend class TAbdomeSuperior;

public:
    explicit TFormAbdome(QWidget *parent = nullptr);

    // One row of the subtype table: the sections each subtype shows and enables, by column.
    struct Subtipo {
        const char *texto;
        bool limitacoesSempreOcultas;   // otherwise shown unless OcultarLimitacoesTecnicas is "true"
        QStringList esquerda;           // section groups, top to bottom
        QStringList direita;
        char listaDeLiquidoLivre;       // 'A' to 'F'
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

    TCategoryPanelGroup *grupo(const QString &nome) const;

    // ---- Report ---------------------------------------------------------------------------------
    // The phrase keys of "Frases_Abdome_Pelve" read at every report, and the paragraph names.
    static const QStringList &Chaves_das_Frases();
    static const QStringList &Paragrafos_do_Laudo();
    // The title before decoration, chosen by the subtype and its Doppler suffixes.
    QString tituloDoLaudo() const;
    // One organ's part of the report: its findings and its conclusion items, written only while
    // its section group is enabled. The organ blocks register in report order.
    struct BlocoDoLaudo {
        QString grupo;
        std::function<void(TGeradorDeLaudo &)> achados;
        std::function<void(TGeradorDeLaudo &)> conclusoes;
    };
    void registrarBlocoDoLaudo(const BlocoDoLaudo &bloco) { m_blocos.append(bloco); }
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
    QRadioButton *rbRinsNormais;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aoCriar() override;
    void aposAplicarConfiguracoes() override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;
    void reiniciarFormulario() override;
    void painelMudouDeAltura(TCategoryPanel *painel, bool expandido) override;

private:
    void construirSecoes();
    void construirCamposDeComprimento();
    void marcarCaixasNormais();

    TCategoryPanelGroup *gbSubtipo_de_Exame;
    QHash<QString, TCategoryPanelGroup *> m_grupos;
    bool m_reposicionando = false;
    QList<BlocoDoLaudo> m_blocos;
    QList<std::function<void(TGeradorDeLaudo &)>> m_refinamentos;
    TAbdomeSuperior *m_abdomeSuperior = nullptr;
};

// Declared for the units that name it; the main window keeps the instance it created.
extern TFormAbdome *FormAbdome;
