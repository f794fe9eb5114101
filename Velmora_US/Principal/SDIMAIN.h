#pragma once
// The main window of Velmora US: the exam tabs, the report editor tab, the status bar and the
// start-up sequence of the whole program, from the legal notice to the background timer.

#include "Comum/RelatorioRTF.h"
#include "LinhaDeComando.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;
class TAbaDeExame;
class TApplicationEvents;
class TBarraDeStatus;
class QTimer;
class QToolButton;
class TDocumentosDoEditor;
class TEditorDeLaudos;
class TFormularioDeExame;
class TModoDeExercicio;
class TModoPlugin;
class TOrtografiaDoEditor;
class TPageControl;
class TSaidaDoLaudo;
class TWPRichText;

class TFormPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window's controls; the start-up itself is FormCreate.
    explicit TFormPrincipal(const QStringList &argumentos, QWidget *parent = nullptr);
    ~TFormPrincipal() override;

    // The start-up sequence. Ends the process (Encerrar_Processo) when the legal notice is refused.
    void FormCreate();

    // ---- Run flags -------------------------------------------------------------------------------
    bool Modo_Plugin = false;
    bool Modo_Sem_Splash = false;
    bool Exibir_Ajuda_de_Linha_de_Comando = false;
    bool Laudo_ja_Devolvido = false;
    bool Configuracoes_ja_foram_atualizadas = false;
    bool Assistente_Basico_ja_Exibido = false;
    // The configuration folder can be written by this account (the start found it so). Where it
    // cannot, the box at start says why, and the settings wizard, whose settings would not be
    // saved, is not offered at that start.
    bool Pasta_de_Configuracoes_Gravavel = true;
    LinhaDeComando Parametros_de_Linha_de_Comando;

    int Largura_Padrao_da_Janela = 1002;
    int Altura_Padrao_da_Janela = 690;

    // Clears every exam's applied flag, kept with its settings section (the general settings and the
    // basic wizard do).
    void limparIndicadoresDeConfiguracoesAplicadas();

    // ---- Controls ----------------------------------------------------------------------------------
    TPageControl *PageControl2;
    QWidget *tpEditorDeLaudosWPTools;
    // The report editor (menus, tool bar, page view) and its editor control.
    TEditorDeLaudos *EditorDeLaudos1;
    TDocumentosDoEditor *Documentos;
    TWPRichText *WPRichText1;
    QPushButton *btnGerarLaudoNovoEditor;
    TBarraDeStatus *StatusBar1;
    QProgressBar *ProgressBar1;
    QToolButton *btnAbreTutorial;
    QToolButton *btnEnviaMensagem;
    QToolButton *btnProcurarAtualizacoes;
    QWidget *PanelOcultoParaBloqueio;
    QFrame *advPanelPluginModeInfo;
    QLabel *lblPluginModeInfo;
    QSystemTrayIcon *TrayIcon1;
    QTimer *Timer_para_disparo_das_threads_auxiliares;
    QMenuBar *MainMenu_Velmora_US;
    QMenu *MenuConfigUS;
    QMenu *MenuExibirOcultarExames;
    QAction *Exibirtodasasabas1;
    QAction *Restaurartamanhooriginaldajanela1;

    QLabel *lblAvisoDoNovoEditor;
    TApplicationEvents *ApplicationEvents1;
    // Plug-in mode's hand-back, finish button and close question.
    TModoPlugin *ModoPlugin;
    // The editor's spell checking (set up by FormCreate).
    TOrtografiaDoEditor *Ortografia = nullptr;
    // The automatic exercise run of "-TESTMODE".
    TModoDeExercicio *ModoDeExercicio;

    // ---- Report text and its hand-off to the editor and the clipboard ----------------------------
    // The report under construction: the exam generators call its steps in their fixed order.
    TRelatorioRTF Relatorio;
    // Editor state: exam code of the last hand-off, save acting as "save as", file last opened.
    QString Ultimo_Tipo_de_Exame;
    bool Salvar_Age_Como_Salvar_Como = true;
    QString Arquivo_Aberto_no_Editor;
    // Set by the obstetric generator for a nuchal-translucency exam: "OBSTN.PLD" closes the report.
    bool Exame_eh_de_TN_com_Observacao_no_final = false;

    // Builds the editor document from Relatorio.RTF_String (letterhead, report, closing texts,
    // dates, default page) and, in clipboard mode, puts it on the clipboard.
    void Copia_rtf_string_para_o_Clipboard(const QString &TipoDeExame);
    // Runs `acrescimo` (an edit of the report just handed off: the obstetric weight chart) within
    // the hand-off's undo step, while the document is as the hand-off left it; else as an edit of
    // its own.
    void acrescentarAoLaudoEntregue(const std::function<void()> &acrescimo);
    // Fills the date variables of the editor's document where they stand, as an edit.
    void Busca_e_Preenche_Variaveis_Especiais();
    void Roda_Barra_de_Progressao();
    void Exibe_ou_Nao_Previsualizacao_do_Laudo();
    // Shows Relatorio.RTF_String in a modal window and takes back the edited text.
    void Examina_RTF_Bruto_Antes_de_Continuar();
    // The eight page settings (centimetres) applied to the editor's page.
    void Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    // False when the last hand-off could not put the report on the clipboard.
    bool laudoFoiCopiado() const { return m_laudoCopiado; }

    // Seams of the hand-off: the keys held down (Ctrl+Shift opens the raw-RTF window) and the
    // clipboard write (takes the data; throws EVelmora when the clipboard refused it). Empty: the
    // real keyboard and clipboard.
    std::function<Qt::KeyboardModifiers()> teclasModificadoras;
    std::function<void(QMimeData *)> colocarNaAreaDeTransferencia;

    // The exam form of a class name ("TFormAbdome"), or null. A form whose tab was never shown is
    // built now (the page builds it at most once).
    TFormularioDeExame *formularioDeExame(const QString &classe) const;
    // The same, but only when it was already built: null for a tab never shown nor reached.
    TFormularioDeExame *formularioJaCriado(const QString &classe) const;
    // The page of an exam's tab, of its form's class name, or null.
    TAbaDeExame *abaDoExame(const QString &classe) const;
    // The tab sheet of a tab name, compared without regard to case, or null.
    QWidget *abaPorNome(const QString &nome) const;
    bool abaVisivel(const QString &nome) const;
    bool abaDestacada(int indice) const;

    // Balloon texts shown on the tray icon in this run (the icon may be unavailable).
    QStringList baloesExibidos() const { return m_baloes; }

    // ---- Operations ---------------------------------------------------------------------------------
    void Executa_Tarefas_Iniciais_Importantes();
    // Adds an exam's tab with its page (which builds the exam form when first shown).
    void AddTabsheet(const QString &Caption, const QString &Name, TAbaDeExame *Aba);
    void Verifica_se_houve_atualizacao_recente();
    void Executa_Tarefas_ao_Fechar_a_Splashscreen();
    void Executa_Rotinas_de_Teste();
    void Timer_para_disparo_das_threads_auxiliaresTimer();
    void Restaurartamanhooriginaldajanela1Click();
    void Sair1Click();
    void Recebe_Parametros_de_Linha_de_Comando();
    void Processa_Parametros_Exclusivos_de_Linha_de_Comando();
    void PanelOcultoParaBloqueioClick();

    // Settings: the settings files into their globals, and the window size in "local.cfg".
    void Le_Configuracoes_do_Arquivo_INI();
    // Every exam's section of the settings file, built form or not.
    void Le_Configuracoes_dos_Exames();
    void RestauraConfiguracoesLocais();
    void GravaConfiguracoesLocais();

    // Hidden tabs.
    void Oculta_ou_Exibe_Abas();
    void Grava_Abas_Ocultas();
    void Exibirtodasasabas1Click();
    void alternarAbaOculta(const QString &itemDeMenu); // one of the twenty hide commands
    void DestacaAbaAtiva();
    void PageControl2Change();
    void Oculta_um_dos_Editores_de_Laudo();

    // Hides and shows the window at once, so the new settings apply (settings windows call it
    // through ServicosDoPrincipal).
    void PiscaAJanelaParaAplicarNovasConfiguracoes();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    // The window's own background; a style sheet here would restyle every widget of the twenty
    // exam forms as each is put in its tab (half of the start-up).
    void paintEvent(QPaintEvent *evento) override;

private:
    void construirMenus();
    void construirAbaDoEditor();
    void entregarNaAreaDeTransferencia(QMimeData *dados);
    void limparAreaDeTransferencia();
    void copiarDocumentoParaAreaDeTransferencia();
    void FormShow();
    // Closes the plug-in waiting window and gives the pointer back its normal cursor.
    void encerrarEsperaDaPartida();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void mostrarBalao(const QString &texto);
    void processarMensagens();
    void pausar(int ms);
    // Gives the window that size, each side limited to the screen's free area, centred in it.
    void colocarNaTela(const QSize &tamanho);

    // Sends the reports of the exam forms to this window's report text and hand-off.
    std::unique_ptr<TSaidaDoLaudo> m_saidaDosLaudos;
    TSaidaDoLaudo *m_saidaAnterior = nullptr;
    QString m_programa;
    QStringList m_argumentos;
    QStringList m_baloes;
    bool m_criado = false;
    bool m_laudoCopiado = true;
    // The editor's document as the last hand-off's step left it (its revision and its count of
    // undo steps); none where that hand-off changed nothing.
    struct PontoDaEntrega {
        int revisao = 0;
        int passos = 0;
    };
    std::optional<PontoDaEntrega> m_pontoDaEntrega;
    bool m_linksDeConfiguracoesDesabilitados = false; // plug-in mode: every form's settings link
    bool m_ajudaPendente = false; // the switch list waits for the splash screen to hide
    void mostrarAjudaDaLinhaDeComando();
};

// The one main window of the run (null before it is created).
extern TFormPrincipal *FormPrincipal;
// "Velmora_US": the program's file name without folder and extension.
QString Nome_do_Programa();
