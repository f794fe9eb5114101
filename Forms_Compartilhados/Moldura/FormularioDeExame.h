#pragma once
// The frame every exam form is built on: a borderless page that fills its tab of the main window,
// with a scroll box holding the exam's collapsible sections, the bottom button bar, the panel of
// the comparison with a previous exam, the untouched-measurement colouring, the centimetre and
// millimetre switch of the measurement fields, the reset template and the settings opener.
//
// An exam plugs in by building its sections inside painelDeFundo() in its constructor, mostly from
// control tables (TabelaDeControles.h) and interlock rules (Interlocks.h), directly or through
// parts of the form (TParteDoFormulario) that use the public registration interface below; it
// overrides the hooks (settings reader, appearance on paint, unit exceptions, reset extras, panel
// heights, report) and calls FormCreate() at the end of its constructor.
//
// Every control an exam builds is registered under its name: a name used twice fails at once,
// and so does a lookup of a name that is not there, so a report that reads a control by name
// fails when the form is built, never when a report runs. The state of every registered control
// after creation is recorded, and the reset restores it before the exam's own extras.

#include "CampoNumerico.h"
#include "EstadoDaComparacao.h"
#include "Excecoes.h"
#include "Interlocks.h"
#include "Lado.h"
#include "PainelDeCategoria.h"
#include "TabelaDeControles.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TGeradorDeLaudo;
class TParteDoFormulario;
struct VinculoDeControle;

// When a form switches its measurement fields to the current unit on applying its settings.
enum class RegraDaUnidade {
    QuandoMudar, // only when the unit differs from the one last applied (the first paint always)
    ACadaAplicacao, // at every application of the settings, changed or not
    Nenhuma, // the form has no unit-bearing fields (carotid, hip)
};

// How the frame lays out the background panel.
enum class GradeDoFormulario {
    Livre, // the exam places its sections itself
    DuasColunas, // a band across the top, then two columns of equal width: the right side's
    // sections on the left half, the left side's on the right half
};

class TFormularioDeExame : public QWidget
{
    Q_OBJECT

public:
    struct Descricao {
        QString classe; // objectName: "TFormAbdome"
        QString painelDeFundo = QStringLiteral("JvPanel1"); // the background panel's name
        RegraDaUnidade regraDaUnidade = RegraDaUnidade::QuandoMudar;
        int diasAteOExameAnterior = 180; // default date of the previous exam
        bool inalteradoHabilitaDescricao = false; // "não houve modificações" also enables the memo
        bool fecharTodosRolaParaOTopo = true; // "Fecha todos os painéis" scrolls to the top
        QString codigoDoExame; // report hand-off: "ABDOM"
        // The unit switch leaves the length fields decimal in millimetres too (upper-limb Doppler).
        bool decimaisNasDuasUnidades = false;
        // Every numeric field is painted red again at each application of the settings (carotid).
        bool vermelhoACadaAplicacao = false;
        // Backspace or Delete on a zeroed field selects its text; false: no field has the key-up
        // handler (upper-limb Doppler).
        bool teclaSoltaNosCampos = true;
        // Reset state of a panel registered without one of its own (the hand folds them all).
        bool paineisRecolhidosNoReset = false;
        // The three panel routines fold and unfold without re-laying out the form after each
        // panel, and re-lay it out once at their end.
        bool suspenderReLayoutNosPaineis = false;
        GradeDoFormulario grade = GradeDoFormulario::Livre;
        int larguraDoPainelDeFundo = 948;
        // Appended to the names of the comparison panel's own controls (the breast form's
        // "rbNaoComparar3", "dtpExameAnterior3", "edtDescricaoAlteracoes3").
        QString sufixoDosNomesDaComparacao;
        // Every length field takes zero as a number: the form refuses zero measures in words of
        // its own (the obstetric exam). Otherwise a length is above zero unless the table of
        // findings' measures says zero is its finding (MedidasDosAchados.h).
        bool comprimentosComZero = false;
    };

    TFormularioDeExame(const QString &nomeDaClasse, QWidget *parent = nullptr);
    TFormularioDeExame(const Descricao &descricao, QWidget *parent = nullptr);

    // The "settings applied" flag of this exam (its settings section's, handed over by the main
    // window). While it is false, the next paint re-reads the exam's settings, applies them and
    // sets it to true.
    void definirIndicadorDeConfiguracoesAplicadas(bool *indicador) { m_configuracoesAplicadas = indicador; }
    bool *indicadorDeConfiguracoesAplicadas() const { return m_configuracoesAplicadas; }
    // The settings-menu command whose access rule the "Configurações" link obeys (the main window
    // hands over the one of the exam's row); without one the link opens the window unguarded.
    void definirComandoDasConfiguracoes(const QString &comando) { m_comandoDasConfiguracoes = comando; }

    QSize sizeHint() const override { return {979, 617}; }

    // ---- Life cycle --------------------------------------------------------------------------------
    // Creation sequence (run once, at the end of the exam's constructor, or at the first show).
    void FormCreate();
    // What every paint does: applies the settings while the applied flag is false.
    void FormPaint();
    // Reads the exam's settings section into its globals and sets the paragraph separator.
    // clang-format off
    virtual void Le_Configuracoes_do_Arquivo_INI() {}
    // The unit switch: kind and step of the unit-bearing fields, unit labels, default values, red.
    void Ajusta_Unidade_a_Usar_Nos_Formularios();
    // clang-format on
    QString Unidade_Aplicada_nos_Controles() const { return m_unidadeAplicada; }
    QString Separador_de_Paragrafos() const { return m_separadorDeParagrafos; }

    // ---- Buttons of the bottom bar -------------------------------------------------------------------
    // "Começar novo laudo" (also the report's reset policy). An exam with a second kind of reset
    // (the obstetric twin pregnancy) overrides it and calls this one for the usual reset.
    virtual void btnReiniciarClick();
    void btnFecharTodosPaineisClick();
    void btnExpandirTodosPaineisClick();
    void btnComparacaoComExameAnteriorClick();
    void FechaPainelDeComparacaoComExameAnterior();
    // The report: the exam's text (gerarTextoDoLaudo), the hand-off under the exam code, the
    // progress bar, the focus, the reset policy and the preview. Pending settings are applied
    // first, as a paint would. A generation that stops early hands nothing off and resets nothing.
    void btnGerarLaudoClick();
    // Moves a control of the exam into the bottom bar, just left of the report button (the twin
    // concept buttons and their label).
    void colocarNaBarraDeBotoes(QWidget *controle);
    // Opens the exam's settings window (the exams override it with their own window).
    // A tab whose window is not written yet says so instead of doing nothing.
    virtual void lblConfiguracoesClick();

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
    template <typename Janela> static void Abre_Janela_de_Configuracoes(Janela *&variavel)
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

    // ---- Registration of the exam's controls (the tables and the parts use it) ----------------------
    // A control built by the exam: its name must be new in the form (EVelmora otherwise). Unnamed
    // controls are registered too, so the reset restores them.
    void registrarControle(QWidget *controle);
    // The registered control of a name and kind; EVelmora when there is none.
    template <typename T> T *controle(const QString &nome) const
    {
        T *c = qobject_cast<T *>(m_controles.value(nome));
        if (!c)
            throw EVelmora(QStringLiteral("Controle ausente no formulário %1: %2").arg(objectName(), nome));
        return c;
    }
    bool temControle(const QString &nome) const { return m_controles.contains(nome); }
    // The reset leaves this control as it stands.
    void manterNoReset(QWidget *controle) { m_mantidos.insert(controle); }
    // The unit switch leaves this field's value alone (only the reset writes its default): an index
    // that the physician may have typed before changing the unit.
    void manterNaTrocaDeUnidade(QWidget *campo) { m_mantidosNaTroca.insert(campo); }
    // A date that the reset and the creation put at this many days before today.
    void registrarData(QDateEdit *data, int diasAntesDeHoje);

    // A length field: its kind, step, text and limits follow the unit; padraoCm is its default in
    // centimetres (the text becomes padraoCm times the reset factor), minimo and maximo its limits
    // in millimetres (in centimetres the field holds the same lengths). A field with textoFixo
    // keeps that text in both units and is no length (a velocity): its limits are its own numbers;
    // sempreInteiro keeps it whole in both. A length measures something present, above zero, and
    // its limits are lengths, unless the table of findings' measures (MedidasDosAchados.h) gives
    // its name in this form another range: zero as the finding (no residue, a distance of nil),
    // or limits in the unit shown (the size of something that grows).
    TCampoNumerico *criarCampoDeComprimento(QWidget *pai, const QString &nome, double padraoCm, double minimo = 0.0, double maximo = 500.0,
                                            const QString &textoFixo = QString(), bool sempreInteiro = false);
    // A field without unit (velocities, indices, volumes in ml) with its fixed default text.
    TCampoNumerico *criarCampoSemUnidade(QWidget *pai, const QString &nome, const QString &textoPadrao, int casas = 1, double maximo = 500.0,
                                         double minimo = 0.0, double passo = 0.0);
    // The text the reset writes into a registered numeric field: a length field's default in the
    // current unit (or its fixed text), a field without unit its default text. EVelmora for a field
    // the form did not create with the two routines above.
    QString textoPadraoDoCampo(const TCampoNumerico *campo) const;
    // A label that shows the unit, followed by cauda (" de extensão").
    void registrarRotuloDeUnidade(QLabel *rotulo, const QString &cauda = QString());
    enum class EstadoNoReset { Expandido, Recolhido };
    // A section whose panel the three panel routines fold and unfold; without a state of its own it
    // takes the form's (paineisRecolhidosNoReset).
    void registrarPainelExpansivel(TCategoryPanel *painel, std::optional<EstadoNoReset> estado = std::nullopt);
    // A panel at the end of a section group, built from its rows and as tall as they are (its
    // caption bar and the rows' height), registered as above with the form's state or its own:
    //     painelDeLinhas(*grupo, n("gbLiquido"), "Líquido", {radio(...), linha(), ...});
    //     painelDeLinhas(grupo, "CategoryPanelCistos", "Cistos", EstadoNoReset::Recolhido, cistos);
    TCategoryPanel *painelDeLinhas(TCategoryPanelGroup &grupo, const QString &nome, const QString &titulo, const TabelaDeControles &linhas);
    TCategoryPanel *painelDeLinhas(TCategoryPanelGroup &grupo, const QString &nome, const QString &titulo, EstadoNoReset estado,
                                   const TabelaDeControles &linhas);
    // Builds rows in the body of a panel already there and gives the panel their height (a panel
    // that is not folded and unfolded by the panel routines, a section a part builds).
    void construirNoPainel(TCategoryPanel *painel, const TabelaDeControles &linhas);
    // A numeric field that has no change handler: edited, it stays red.
    void semTrocaDeCor(TCampoNumerico *campo) { campo->definirTrocaDeCor(false); }
    // A list painted red with the numeric fields (reset, unit switch, settings application) and
    // black when the focus leaves it showing another text than textoIntocado (the carotid
    // intima-media thickness). Its property "intocada" says which colour it shows.
    void registrarListaVermelha(QComboBox *lista, const QString &textoIntocado);
    // One such list painted red (untouched) or black, as the reset and the focus do.
    static void pintarListaVermelha(QComboBox *lista, bool vermelha);

    // ---- Two-column grid (GradeDoFormulario::DuasColunas) ---------------------------------------------
    // The band across the top (the side choice) and the column of a side's sections; null in a
    // form laid out freely. Widgets added to them are stacked top to bottom.
    // clang-format off
    QWidget *faixaDoTopo() const { return m_faixaDoTopo; }
    QWidget *coluna(Lado lado) const { return lado == Lado::Direito ? m_colunaDireita : m_colunaEsquerda; }
    // One more choice of the comparison panel, under the four of every exam: a radio button and,
    // on the line below it, a "citar data" box with its date (at the previous exam's default
    // distance before today, at creation and at every reset). The box and the date are enabled only
    // while their radio button is chosen; choosing it disables the details of every other choice.
    // The radio button, the box and the date are registered controls (the reset restores them).
    QRadioButton *adicionarEscolhaDaComparacao(const QString &nome, const QString &texto, const QString &nomeDaCaixa,
                                               const QString &textoDaCaixa, const QString &nomeDaData);
    // clang-format on
    // The same choice, its three controls named by the pointers they fill, one spelling each
    // (a pointer of another kind than its control fails at once, EVelmora):
    //     adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbCistoEstavel), "o cisto descrito encontra-se estável",
    //                                  VELMORA_CONTROLE(c.chbCistoEstavelCitarData), "citar data do ex. anterior:",
    //                                  VELMORA_CONTROLE(c.dtpCistoEstavelData));
    QRadioButton *adicionarEscolhaDaComparacao(const VinculoDeControle &radio, const QString &texto, const VinculoDeControle &caixa,
                                               const QString &textoDaCaixa, const VinculoDeControle &data);
    // How many times the panel routines re-laid out the form (each fold, or once per routine).
    int reLayoutsDosPaineis() const { return m_reLayouts; }
    // A panel that may never be folded: folding it unfolds it again at once.
    void registrarPainelFixo(TCategoryPanel *painel);
    // A registered panel that "Expande todos os painéis" unfolds only while podeAbrir() holds (a
    // mode that switches the panel off); the other two routines fold and reset it as usual.
    void definirCondicaoDeAbertura(TCategoryPanel *painel, std::function<bool()> podeAbrir);
    // A NORMAL box: a click never unticks it (a message says why).
    void registrarCaixaNormal(QAbstractButton *caixa);
    // A mouse-down handler of the exam's own on a control (a refusal with its message, a click on a
    // group box): it runs on each press of the left button; when it returns true the press, and
    // its release, never reach the control.
    void registrarPressao(QWidget *controle, std::function<bool()> tratador);
    // A key-down handler of the exam's own on a control (a question before a box is ticked from
    // the keyboard): it runs on each key press; when it returns true the key never reaches the control.
    void registrarTecla(QWidget *controle, std::function<bool()> tratador);
    // The form's interlock rules.
    TInterlocks &interlocks() { return *m_interlocks; }
    // A part of the form: its hooks run with the form's.
    void registrarParte(TParteDoFormulario *parte) { m_partes.append(parte); }

    // ---- Sections and report blocks -------------------------------------------------------------------
    // A section group, under its name; grupo() finds it (null for a name the form has not).
    void registrarSecao(TCategoryPanelGroup *grupo);
    TCategoryPanelGroup *grupo(const QString &nome) const { return m_secoes.value(nome); }
    // One section's part of the report: its findings and its conclusion items, written only while
    // its section group is enabled. Blocks run in the order they were registered.
    struct BlocoDoLaudo {
        QString grupo;
        std::function<void(TGeradorDeLaudo &)> achados;
        std::function<void(TGeradorDeLaudo &)> conclusoes;
    };
    void registrarBlocoDoLaudo(const BlocoDoLaudo &bloco) { m_blocos.append(bloco); }
    // The order in which the sections give their conclusion items (and so their tags), when it
    // differs from the report order; sections it does not name come last.
    void definirOrdemDasConclusoes(const QStringList &grupos) { m_ordemDasConclusoes = grupos; }
    // The findings, then the conclusion items, of the blocks whose sections are enabled.
    void escreverAchados(TGeradorDeLaudo &gerador) const;
    void escreverConclusoes(TGeradorDeLaudo &gerador) const;

    // True while the reset runs (a re-layout may wait for its end).
    bool reiniciando() const { return m_reiniciando; }
    // True while the panel routines fold or unfold without re-laying out (suspenderReLayoutNosPaineis).
    bool reLayoutSuspenso() const { return m_reLayoutSuspenso; }
    // The registered controls back to their state at creation, the rules run once, and the
    // numeric fields, the comparison's choices, date and description back to their defaults, as
    // the reset does, but the sections, the comparison panel and the scroll position stay as they
    // are; the controls in `exceto` keep their state (a side choice that clears the findings).
    void restaurarControles(const QList<QWidget *> &exceto = {});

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
    // clang-format off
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
    // The exam's own extras of the reset, after every registered control is back to its initial
    // state and the rules have run (structure, re-layout).
    virtual void reiniciarFormulario() {}
    // The very end of the reset, after the default values were written and painted red (a flag
    // that the defaults' own change handlers set goes back here).
    virtual void aposReiniciar() {}
    // Writes the report text through the generator; false when the exam has no report yet. May
    // throw EInterrupcaoDoLaudo (review question answered "Sim", impossible input).
    // A tab whose report is not written yet says so and hands nothing off.
    virtual bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador);
    // clang-format on
    // After the hand-off, before the progress bar (the obstetric chart).
    // clang-format off
    virtual void aposEntregarLaudo(TGeradorDeLaudo &gerador) { Q_UNUSED(gerador); }
    // The very end of a click on "  Gerar Laudo", whatever came of it (a report, a stop, a fault):
    // after the reset policy and the preview (the twin report leaves concept 2's button down).
    virtual void aoTerminarGerarLaudo() {}
    // A registered panel was folded or unfolded (by the user or by code). The default re-sizes the
    // background panel; the abdomen re-stacks its sections. While a panel routine of a form with
    // suspenderReLayoutNosPaineis runs, it is not called; reLayoutDosPaineis() runs once at the end.
    virtual void painelMudouDeAltura(TCategoryPanel *painel, bool expandido);
    // clang-format on
    // The single re-layout at the end of a suspended panel routine.
    virtual void reLayoutDosPaineis() { ajustarPainelDeFundo(); }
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
        bool sempreInteiro;
    };
    struct EstadoDeControle {
        QWidget *controle;
        bool habilitado;
        bool marcado;
        QString texto;
        QStringList itens;
        int indice;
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
        std::function<bool()> podeAbrir = {};
    };

    void construir();
    void construirComparacao();
    void atualizarComparacao();
    void reiniciarComparacao();
    void escreverRotulosDeUnidade();
    void escreverValoresPadrao(bool trocaDeUnidade);
    void conectarPainel(TCategoryPanel *painel);
    void registrarEstadoInicial();
    void restaurarEstadoInicial();
    void restaurarValoresDaComparacao();
    void construirGrade();
    // Runs a panel routine: with the re-layout suspended when the form asks for it.
    void rotinaDePaineis(const std::function<void()> &rotina);

    Descricao m_descricao;
    bool *m_configuracoesAplicadas = nullptr;
    QString m_comandoDasConfiguracoes;
    bool m_criado = false;
    QString m_unidadeAplicada;
    QString m_separadorDeParagrafos = QStringLiteral("\\par\\par ");
    QWidget *m_painelDeFundo = nullptr;
    QHBoxLayout *m_barra = nullptr;
    QList<CampoDeComprimento> m_camposDeComprimento;
    QList<RotuloDeUnidade> m_rotulosDeUnidade;
    QList<CampoSemUnidade> m_camposSemUnidade;
    QList<PainelExpansivel> m_paineis;
    QList<std::pair<QComboBox *, QString>> m_listasVermelhas;
    std::unique_ptr<TInterlocks> m_interlocks;
    QHash<QString, QWidget *> m_controles;
    QList<QWidget *> m_registrados;
    QSet<QWidget *> m_mantidos;
    QSet<QWidget *> m_mantidosNaTroca;
    QList<std::pair<QDateEdit *, int>> m_datas;
    QList<EstadoDeControle> m_estadoInicial;
    QList<TParteDoFormulario *> m_partes;
    QHash<QString, TCategoryPanelGroup *> m_secoes;
    QList<BlocoDoLaudo> m_blocos;
    QStringList m_ordemDasConclusoes;
    bool m_reiniciando = false;
    struct EscolhaDaComparacao {
        QRadioButton *radio;
        QCheckBox *citarData;
        QDateEdit *data;
    };
    QList<EscolhaDaComparacao> m_escolhasDaComparacao;
    bool m_reLayoutSuspenso = false;
    int m_reLayouts = 0;
    QWidget *m_faixaDoTopo = nullptr;
    QWidget *m_colunaDireita = nullptr;
    QWidget *m_colunaEsquerda = nullptr;
};
