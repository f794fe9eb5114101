#pragma once
// The frame every exam form is built on: a borderless page that fills its tab of the main window,
// with a scroll box holding the exam's collapsible sections, the bottom button bar, the panel of
// the comparison with a previous exam, the untouched-measurement colouring, the centimetre and
// millimetre switch of the measurement fields, the reset template and the settings opener.
//
// An exam plugs in by building its own sections inside painelDeFundo() in its constructor,
// registering its measurement fields, unit labels, collapsible panels and NORMAL boxes, overriding
// the hooks below (settings reader, appearance on paint, unit exceptions, reset of its own
// controls, panel heights, report) and calling FormCreate() at the end of its constructor.

#include "CampoNumerico.h"
#include "PainelDeCategoria.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TGeradorDeLaudo;

// What an exam's generator reads of the comparison panel.
struct EstadoDaComparacao {
    enum class Escolha { NaoComparar, NaoDisponivel, Inalterado, Alterado };
    Escolha escolha = Escolha::NaoComparar;
    bool citarData = false;
    QDate data;
    QString descricao;
};

// When a form switches its measurement fields to the current unit on applying its settings.
enum class RegraDaUnidade {
    QuandoMudar,   // only when the unit differs from the one last applied (the first paint always)
    Nenhuma,       // the form has no unit-bearing fields (carotid, hip)
};

class TFormularioDeExame : public QWidget
{
    Q_OBJECT

public:
    struct Descricao {
        QString classe;                                        // objectName: "TFormAbdome"
        QString painelDeFundo = QStringLiteral("JvPanel1");    // the background panel's name
        RegraDaUnidade regraDaUnidade = RegraDaUnidade::QuandoMudar;
        int diasAteOExameAnterior = 180;                       // default date of the previous exam
        bool inalteradoHabilitaDescricao = false;              // "não houve modificações" also enables the memo
        bool fecharTodosRolaParaOTopo = true;                  // "Fecha todos os painéis" scrolls to the top
        QString codigoDoExame;                                 // report hand-off: "ABDOM"
    };

    TFormularioDeExame(const QString &nomeDaClasse, QWidget *parent = nullptr);
    TFormularioDeExame(const Descricao &descricao, QWidget *parent = nullptr);

    // The main window's "settings applied" flag of this exam. While it is false, the next paint
    // re-reads the exam's settings, applies them and sets it to true.
    void definirIndicadorDeConfiguracoesAplicadas(bool *indicador) { m_configuracoesAplicadas = indicador; }
    bool *indicadorDeConfiguracoesAplicadas() const { return m_configuracoesAplicadas; }

    QSize sizeHint() const override { return {979, 617}; }

    // ---- Life cycle --------------------------------------------------------------------------------
    // Creation sequence (run once, at the end of the exam's constructor, or at the first show).
    void FormCreate();
    // What every paint does: applies the settings while the applied flag is false.
    void FormPaint();
    // Reads the exam's settings section into its globals and sets the paragraph separator.
    virtual void Le_Configuracoes_do_Arquivo_INI() {}
    // The unit switch: kind and step of the unit-bearing fields, unit labels, default values, red.
    void Ajusta_Unidade_a_Usar_Nos_Formularios();
    QString Unidade_Aplicada_nos_Controles() const { return m_unidadeAplicada; }
    QString Separador_de_Paragrafos() const { return m_separadorDeParagrafos; }

    // ---- Buttons of the bottom bar -------------------------------------------------------------------
    void btnReiniciarClick();
    void btnFecharTodosPaineisClick();
    void btnExpandirTodosPaineisClick();
    void btnComparacaoComExameAnteriorClick();
    void FechaPainelDeComparacaoComExameAnterior();
    // The report: the exam's text (gerarTextoDoLaudo), the hand-off under the exam code, the
    // progress bar, the focus, the reset policy and the preview. A generation that stops early
    // hands nothing off and resets nothing.
    void btnGerarLaudoClick();
    // Opens the exam's settings window (the exams override it with their own window).
    virtual void lblConfiguracoesClick() {}

    // ---- Panels and colours --------------------------------------------------------------------------
    void AbrePaineisExpansiveis();
    void FechaPaineisExpansiveis();
    void ResetaPaineisExpansiveis();
    void Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    // Change handler of every numeric field: that field becomes black.
    static void Gerencia_Cor_dos_Controles_Numericos(QObject *Sender);
    EstadoDaComparacao estadoDaComparacao() const;

    // Shows the settings window of an exam: created without owner when the variable is empty,
    // shown modally, then freed and the variable emptied, also when showing failed. Uses no form.
    template <typename Janela>
    static void Abre_Janela_de_Configuracoes(Janela *&variavel)
    {
        if (!variavel)
            variavel = new Janela(nullptr);
        try {
            variavel->exec();
        } catch (...) {
            delete variavel;
            variavel = nullptr;
            throw;
        }
        delete variavel;
        variavel = nullptr;
    }

    // Pixels for a height given in inches at the screen's resolution, halves to the even pixel.
    int pixelsDePolegadas(double polegadas) const;
    QWidget *painelDeFundo() const { return m_painelDeFundo; }

    // ---- Common controls ---------------------------------------------------------------------------
    QScrollArea *ScrollBox;
    QPushButton *btnReiniciar;
    QPushButton *btnFecharTodosPaineis;
    QPushButton *btnExpandirTodosPaineis;
    QPushButton *btnComparacaoComExameAnterior;
    QPushButton *btnGerarLaudo;
    QPushButton *lblConfiguracoes;
    TCategoryPanelGroup *gbComparacao;
    TCategoryPanel *groupboxComparacao;
    QRadioButton *rbNaoComparar;
    QRadioButton *rbNaoDisponivel;
    QRadioButton *rbInalterado;
    QRadioButton *rbAlterado;
    QCheckBox *chbCitarDataExameAnterior;
    QDateEdit *dtpExameAnterior;
    QPlainTextEdit *edtDescricaoAlteracoes;

protected:
    // ---- Registration of the exam's controls -----------------------------------------------------
    // A length field: its kind, step and text follow the unit; padraoCm is its default in
    // centimetres (the text becomes padraoCm times the reset factor). A field with textoFixo keeps
    // that text in both units.
    TCampoNumerico *criarCampoDeComprimento(QWidget *pai, const QString &nome, double padraoCm, double maximo = 500.0,
                                            const QString &textoFixo = QString());
    // A field without unit (velocities, indices, volumes in ml) with its fixed default text.
    TCampoNumerico *criarCampoSemUnidade(QWidget *pai, const QString &nome, const QString &textoPadrao, int casas = 1,
                                         double maximo = 500.0);
    // A label that shows the unit, followed by cauda (" de extensão").
    void registrarRotuloDeUnidade(QLabel *rotulo, const QString &cauda = QString());
    enum class EstadoNoReset { Expandido, Recolhido };
    // A section whose panel the three panel routines fold and unfold.
    void registrarPainelExpansivel(TCategoryPanel *painel, EstadoNoReset estado = EstadoNoReset::Expandido);
    // A panel that may never be folded: folding it unfolds it again at once.
    void registrarPainelFixo(TCategoryPanel *painel);
    // A NORMAL box: a click never unticks it (a message says why).
    void registrarCaixaNormal(QAbstractButton *caixa);
    void definirSeparadorDeParagrafos(const QString &separador) { m_separadorDeParagrafos = separador; }

    // ---- Hooks -----------------------------------------------------------------------------------
    // Creation extras, after the frame's creation steps.
    virtual void aoCriar() {}
    // Settings that change the form's appearance, applied on paint after the reader.
    virtual void aplicarConfiguracoesDeAparencia() {}
    // Exam-specific kinds and steps, after the generic unit step (fields listed as exceptions).
    virtual void ajustarExcecoesDeUnidade(const QString &unidade) { Q_UNUSED(unidade); }
    // After the settings were applied on paint (re-layout).
    virtual void aposAplicarConfiguracoes() {}
    // The exam's own part of the reset: dates, structure, check boxes, radio buttons, lists.
    virtual void reiniciarFormulario() {}
    // Writes the report text through the generator; false when the exam has no report yet. May
    // throw EInterrupcaoDoLaudo (review question answered "Sim", impossible input).
    virtual bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) { Q_UNUSED(gerador); return false; }
    // After the hand-off, before the progress bar (the obstetric chart).
    virtual void aposEntregarLaudo(TGeradorDeLaudo &gerador) { Q_UNUSED(gerador); }
    // A registered panel was folded or unfolded (by the user or by code). The default re-sizes the
    // background panel; the abdomen re-stacks its sections.
    virtual void painelMudouDeAltura(TCategoryPanel *painel, bool expandido);
    // Sizes the background panel to its contents (the scroll range follows the visible sections).
    void ajustarPainelDeFundo();

    void showEvent(QShowEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    struct CampoDeComprimento {
        TCampoNumerico *campo;
        double padraoCm;
        QString textoFixo;
    };
    struct RotuloDeUnidade {
        QLabel *rotulo;
        QString cauda;
    };
    struct CampoSemUnidade {
        TCampoNumerico *campo;
        QString texto;
    };
    struct PainelExpansivel {
        TCategoryPanel *painel;
        EstadoNoReset estado;
    };

    void construir();
    void construirComparacao();
    void atualizarComparacao();
    void reiniciarComparacao();
    void escreverRotulosDeUnidade();
    void escreverValoresPadrao();
    void conectarPainel(TCategoryPanel *painel);

    Descricao m_descricao;
    bool *m_configuracoesAplicadas = nullptr;
    bool m_criado = false;
    QString m_unidadeAplicada;
    QString m_separadorDeParagrafos = QStringLiteral("\\par\\par ");
    QWidget *m_painelDeFundo = nullptr;
    QList<CampoDeComprimento> m_camposDeComprimento;
    QList<RotuloDeUnidade> m_rotulosDeUnidade;
    QList<CampoSemUnidade> m_camposSemUnidade;
    QList<PainelExpansivel> m_paineis;
};
