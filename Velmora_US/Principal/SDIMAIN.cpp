/*
 * Builds the main window of an ultrasound report program, takes it through start-up and shutdown,
 * and ties its helpers together. The constructor creates the widgets and installs the callbacks
 * through which the exam forms and shared services reach the window. FormCreate then does the
 * staged start: command line, settings, legal notice or plug-in waiting window, one tab per exam
 * of Tabela_de_Exames, and the show. Hiding the splash screen leads to the background timer, the
 * basic wizard and the test run, while closing passes through FormCloseQuery before FormClose
 * saves anything. The plug-in mode and the "report already returned" flag live both here and in
 * the ModoPlugin helper, so they are copied across around calls to it.
 */
#include "SDIMAIN.h"

#include "AbaDeExame.h"
#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "BarraDeStatus.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Comum/PageControl.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "Configuracoes/Config_Editor_Novo.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/Form_ConfigurarPagina.h"
#include "Editor/FrasesAoDigitar.h"
#include "Editor/OrtografiaDoEditor.h"
#include "Editor/WPRichText.h"
#include "EntradasPorCaminho.h"
#include "EventosDoAplicativo.h"
#include "Exames/TabelaDeExames.h"
#include "FerramentasDoEditor.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"
#include "Janelas/OQueHaDeNovo.h"
#include "Janelas/form_AvisoLegal.h"
#include "Janelas/form_AvisoLegal_PluginMode.h"
#include "Janelas/form_SplashScreen.h"
#include "JanelasRegistradas.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "MenuPrincipal.h"
#include "ModoDeExercicio.h"
#include "ModoPlugin.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/JanelaPrincipalDosExames.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PastaAberta.h"
#include "TemporariosAnotados.h"
#include "TextoArquivo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor, so it is null when no main window exists.
// Callbacks that may outlive the window test it first.
TFormPrincipal *FormPrincipal = nullptr;

namespace {

// The exam forms' report output while this main window exists: its report text and its hand-off;
// and what their settings windows need of it.
class SaidaParaAJanelaPrincipal : public TSaidaDoLaudo, public TJanelaPrincipalDosExames
{
public:
    // clang-format off
    explicit SaidaParaAJanelaPrincipal(TFormPrincipal &principal) : m_principal(principal) {}
    TRelatorioRTF &relatorio() override { return m_principal.Relatorio; }
    // clang-format on
    void Copia_rtf_string_para_o_Clipboard(const QString &codigoDoExame) override { m_principal.Copia_rtf_string_para_o_Clipboard(codigoDoExame); }
    void Roda_Barra_de_Progressao() override { m_principal.Roda_Barra_de_Progressao(); }
    void Exibe_ou_Nao_Previsualizacao_do_Laudo() override { m_principal.Exibe_ou_Nao_Previsualizacao_do_Laudo(); }
    void Exame_eh_de_TN_com_Observacao_no_final(bool comObservacao) override { m_principal.Exame_eh_de_TN_com_Observacao_no_final = comObservacao; }
    QTextEdit *editorDoLaudo() override { return m_principal.WPRichText1; }
    void acrescentarAoLaudoEntregue(const std::function<void()> &acrescimo) override { m_principal.acrescentarAoLaudoEntregue(acrescimo); }

    // Null while the window is hidden, so a caller has to cope with having no visible main window.
    QWidget *janelaVisivel() override { return m_principal.isVisible() ? &m_principal : nullptr; }
    void configuracoesDoExameGravadas(const QString &classeDoFormulario) override
    {
        // A class that is not in the exam table gives null here: no flag is cleared, but the forms
        // are still asked to repaint. Clearing the flag comes before update(), which merely queues
        // a paint, so the form finds the flag already false when it paints.
        if (const ExameDaAba *e = Exame_da_Classe(classeDoFormulario))
            *e->configuracoesAplicadas() = false;
        // The exam forms re-apply their settings on their next paint.
        for (TFormularioDeExame *f : m_principal.findChildren<TFormularioDeExame *>())
            f->update();
    }
    void DestacaAbaAtiva() override { m_principal.DestacaAbaAtiva(); }

private:
    // Not owned. The window itself owns this object through m_saidaDosLaudos and uninstalls it in
    // its destructor.
    TFormPrincipal &m_principal;
};

// Five hours between two rounds of the background threads.
constexpr int kIntervaloDasThreadsAuxiliares = 18000000;

// The window's size as "local.cfg" keeps it (the normal size while maximised).
Configuracoes::TamanhoDaJanela tamanhoAtual(const QMainWindow &janela)
{
    Configuracoes::TamanhoDaJanela t;
    t.maximizada = janela.isMaximized();
    // While maximised, width() and height() are those of the filled screen. A window of 986 x 651
    // maximised to 1920 x 1040 is therefore stored as maximizada = true with 986 x 651, and
    // un-maximising it in a later run gives back the smaller size.
    const bool normal = janela.normalGeometry().isValid() && janela.isMaximized();
    t.largura = normal ? janela.normalGeometry().width() : janela.width();
    t.altura = normal ? janela.normalGeometry().height() : janela.height();
    return t;
}

} // namespace

// Outside any namespace, as the resource initialiser must be.
static void iniciarRecursos()
{
    Q_INIT_RESOURCE(velmora);
}

// The underscore matters to two users of this name: the settings file is looked for as
// "Velmora_US.ini", and the splash screen title replaces the underscore with a space.
QString Nome_do_Programa()
{
    return QStringLiteral("Velmora_US");
}

// The order of construction matters. PageControl2 must exist before construirAbaDoEditor adds a
// tab to it, and that method creates the editor, label and button that the status widgets,
// ModoPlugin, Documentos and ModoDeExercicio receive further down. The start itself is left to
// FormCreate.
TFormPrincipal::TFormPrincipal(const QStringList &argumentos, QWidget *parent)
    : QMainWindow(parent)
    , m_argumentos(argumentos)
{
    // Comes before the first use of ":/velmora.png", which is looked up among these resources.
    iniciarRecursos();
    FormPrincipal = this;
    m_saidaDosLaudos = std::make_unique<SaidaParaAJanelaPrincipal>(*this);
    // The output installed before this window is kept, so that the destructor can put it back.
    m_saidaAnterior = TSaidaDoLaudo::instalar(m_saidaDosLaudos.get());
    // One object serves both interfaces, but the member holds it by its report-output type. The
    // cast is valid because the object was created just above as SaidaParaAJanelaPrincipal;
    // storing another type there would break it here and in the destructor.
    TJanelaPrincipalDosExames::instalar(static_cast<SaidaParaAJanelaPrincipal *>(m_saidaDosLaudos.get()));
    setObjectName(QStringLiteral("TFormPrincipal"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowIcon(QIcon(QStringLiteral(":/velmora.png")));
    setMinimumSize(600, 550);
    resize(986, 651);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlCentral"));
    auto *coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    advPanelPluginModeInfo = new QFrame(central);
    advPanelPluginModeInfo->setObjectName(QStringLiteral("advPanelPluginModeInfo"));
    advPanelPluginModeInfo->setStyleSheet(QStringLiteral("QFrame#advPanelPluginModeInfo { background: navy; }"));
    lblPluginModeInfo = new QLabel(advPanelPluginModeInfo);
    lblPluginModeInfo->setObjectName(QStringLiteral("lblPluginModeInfo"));
    lblPluginModeInfo->setTextFormat(Qt::PlainText); // patient and study values come from outside
    lblPluginModeInfo->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    auto *linhaPlugin = new QHBoxLayout(advPanelPluginModeInfo);
    linhaPlugin->addWidget(lblPluginModeInfo);
    advPanelPluginModeInfo->hide();
    coluna->addWidget(advPanelPluginModeInfo);

    PageControl2 = new TPageControl(central);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    QFont fonteAbas(QStringLiteral("Arial Narrow"));
    fonteAbas.setPixelSize(13);
    fonteAbas.setBold(true);
    PageControl2->setFont(fonteAbas);
    coluna->addWidget(PageControl2);
    // Connected before the focus handler of construirAbaDoEditor. Qt calls slots in the order of
    // connection, so PageControl2Change runs first on a tab change.
    connect(PageControl2, &TPageControl::currentChanged, this, [this] { PageControl2Change(); });
    setCentralWidget(central);

    // Covers the tabs while start-up builds them.
    PanelOcultoParaBloqueio = new QWidget(central);
    PanelOcultoParaBloqueio->setObjectName(QStringLiteral("PanelOcultoParaBloqueio"));
    // A plain child widget paints no background of its own, so without this the tabs would show
    // through. The panel is also left out of the column layout, so that it can lie over the tabs;
    // FormCreate and event() set its geometry by hand.
    PanelOcultoParaBloqueio->setAutoFillBackground(true);
    PanelOcultoParaBloqueio->hide();
    // Lets eventFilter see clicks on the panel without a widget class made just for it.
    PanelOcultoParaBloqueio->installEventFilter(this);

    construirAbaDoEditor();

    StatusBar1 = new TBarraDeStatus(this);
    setStatusBar(StatusBar1);
    // The progress bar and the three buttons below start as children of the editor tab; FormCreate
    // hands them to the status bar.
    ProgressBar1 = new QProgressBar(tpEditorDeLaudosWPTools);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 80);
    ProgressBar1->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(135, 206, 235), stop:1 navy); }"));
    ProgressBar1->setTextVisible(false);
    auto botao = [this](const char *nome, const QString &dica) {
        auto *b = new QToolButton(tpEditorDeLaudosWPTools);
        b->setObjectName(QLatin1String(nome));
        b->setFixedSize(20, 20);
        b->setToolTip(dica);
        b->setAutoRaise(true);
        return b;
    };
    btnAbreTutorial = botao("btnAbreTutorial", QStringLiteral("Aprenda a usar e configurar o Velmora"));
    btnEnviaMensagem = botao("btnEnviaMensagem", QStringLiteral("Enviar mensagem"));
    btnProcurarAtualizacoes = botao("btnProcurarAtualizacoes", QStringLiteral("Procurar atualizações"));
    // The second argument is a command name, which need not match the button's object name, as the
    // next two bindings show.
    TComandos::vincular(btnAbreTutorial, QStringLiteral("btnAbreTutorial"));
    TComandos::vincular(btnEnviaMensagem, QStringLiteral("Envieumamensagem2"));
    TComandos::vincular(btnProcurarAtualizacoes, QStringLiteral("Verificaratualizaes1"));

    TrayIcon1 = new QSystemTrayIcon(QIcon(QStringLiteral(":/velmora.png")), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(QStringLiteral("Velmora"));

    Timer_para_disparo_das_threads_auxiliares = new QTimer(this);
    Timer_para_disparo_das_threads_auxiliares->setObjectName(QStringLiteral("Timer_para_disparo_das_threads_auxiliares"));
    // The timer is only configured here. It starts when the splash screen closes, so no background
    // round competes with start-up.
    Timer_para_disparo_das_threads_auxiliares->setInterval(kIntervaloDasThreadsAuxiliares);
    connect(Timer_para_disparo_das_threads_auxiliares, &QTimer::timeout, this, [this] { Timer_para_disparo_das_threads_auxiliaresTimer(); });

    construirMenus();

    ModoPlugin = new TModoPlugin(WPRichText1, btnGerarLaudoNovoEditor, lblAvisoDoNovoEditor, this);
    // Puts the whole document on the clipboard and reports success as a value: an exception is
    // logged and turned into false, so it does not travel into ModoPlugin.
    ModoPlugin->copiarDocumento = [this] {
        try {
            WPRichText1->selectAll();
            entregarNaAreaDeTransferencia(WPRichText1->dadosDoDocumento());
            return true;
        } catch (const std::exception &e) {
            Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
            return false;
        }
    };
    ModoPlugin->encerrar = [this] { close(); };
    connect(btnGerarLaudoNovoEditor, &QPushButton::clicked, this, [this] {
        Executa_Protegido([this] {
            // The window's mode goes in before the click is handled and the delivered flag comes
            // back after it. Leaving out either copy would let the two objects disagree about
            // whether the report still has to be returned, which FormCloseQuery relies on.
            ModoPlugin->Modo_Plugin = Modo_Plugin;
            ModoPlugin->btnGerarLaudoNovoEditorClick();
            Laudo_ja_Devolvido = ModoPlugin->Laudo_ja_Devolvido;
        });
    });

    // The editor's documents (new, open, save, PDF, print, page setup) and their notices.
    Documentos = new TDocumentosDoEditor(EditorDeLaudos1, {&Ultimo_Tipo_de_Exame, &Salvar_Age_Como_Salvar_Como, &Arquivo_Aberto_no_Editor}, this);
    // clang-format off
    Documentos->definirAvisos(lblAvisoDoNovoEditor, btnGerarLaudoNovoEditor, [this] { return Modo_Plugin; },
                              [this] { return PageControl2->currentWidget() == tpEditorDeLaudosWPTools; });
    // clang-format on
    // The report-editor settings window edits its default page in the editor's page setup window.
    TFormConfigNovoEditor::definirEdicaoDePagina([](ModeloDePagina &pagina, QWidget *pai) { return TFormConfigurarPagina::editar(pagina, pai); });
    // Its "Fe&rramentas": the editor's settings and the previous-exam search.
    Acrescenta_Ferramentas_ao_Editor(EditorDeLaudos1);
    TComandos::registrar(QStringLiteral("WPAPrint"), std::function<void()>([this] { Documentos->WPAPrintExecute(); }));
    TComandos::registrar(QStringLiteral("Exibircontedodapastadebackup3"),
                         std::function<void()>([this] { Documentos->Exibircontedodapastadebackup3Click(); }));

    // User phrases expanded as the physician types them in the editor.
    new TFrasesAoDigitar(WPRichText1, this);

    Registra_Janelas_do_Programa();
    ApplicationEvents1 = new TApplicationEvents(this);
    ModoDeExercicio = new TModoDeExercicio(this, PageControl2, tpEditorDeLaudosWPTools, WPRichText1, this);
    ModoDeExercicio->restaurarTamanho = [this] { Restaurartamanhooriginaldajanela1Click(); };
    ApplicationEvents1->aoComecarModal = [this](QWidget *janela) { ModoDeExercicio->ApplicationEvents1ModalBegin(janela); };
    ApplicationEvents1->aoTerminarModal = [this](QWidget *) { ModoDeExercicio->ApplicationEvents1ModalEnd(); };
    ServicosDoPrincipal::definirPiscaAJanela([this] { PiscaAJanelaParaAplicarNovasConfiguracoes(); });
    // The callbacks are matched by position, so one that is added, removed or moved must follow
    // the declaration of the receiving structure. They capture this window, which is why the
    // destructor replaces them with an empty set.
    ServicosDoPrincipal::definirJanelaPrincipal({
        [this] { return isVisible(); },
        [this] { return tamanhoAtual(*this); },
        [this] { limparIndicadoresDeConfiguracoesAplicadas(); },
        [this] { Oculta_um_dos_Editores_de_Laudo(); },
        [this] { Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1(); },
        [this] { return PageControl2->currentWidget(); },
        [this](QWidget *aba) {
            // A null tab stands for the editor tab.
            PageControl2->setCurrentWidget(aba ? aba : tpEditorDeLaudosWPTools);
            DestacaAbaAtiva();
        },
        [this] { return WPRichText1; },
        [this] { copiarDocumentoParaAreaDeTransferencia(); },
        [this] { return Modo_Plugin; },
        [this] { Oculta_ou_Exibe_Abas(); },
        [this](bool salvarComo, const QString &arquivo) {
            Salvar_Age_Como_Salvar_Como = salvarComo;
            Arquivo_Aberto_no_Editor = arquivo;
        },
        [this] { close(); },
    });
    ServicosDoPrincipal::definirBalao([this](const QString &texto) { mostrarBalao(texto); });
}

TFormPrincipal::~TFormPrincipal()
{
    // These callbacks capture this window; they are emptied first so that a service called later
    // cannot reach a destroyed object.
    ServicosDoPrincipal::definirPiscaAJanela({});
    ServicosDoPrincipal::definirJanelaPrincipal({});
    ServicosDoPrincipal::definirBalao({});
    // Put back only if this window's output is still the installed one. If something else has been
    // installed since, it stays in place.
    if (m_saidaDosLaudos && &TSaidaDoLaudo::atual() == m_saidaDosLaudos.get())
        TSaidaDoLaudo::instalar(m_saidaAnterior);
    // No earlier value was kept for this interface, so it goes back to null, again only when the
    // installed object is this window's own.
    if (m_saidaDosLaudos && TJanelaPrincipalDosExames::atual() == static_cast<SaidaParaAJanelaPrincipal *>(m_saidaDosLaudos.get()))
        TJanelaPrincipalDosExames::instalar(nullptr);
    // Skipped when a later window has already taken over the global pointer, since the shared
    // windows below then belong to that one. The splash screen and the plug-in notice may already
    // have been deleted and set to null at aboutToQuit; deleting a null pointer does nothing.
    if (FormPrincipal == this) {
        FormPrincipal = nullptr;
        // The windows that live for the whole run end with the main window, so a later main
        // window (tests start many in one process) never finds the state of an earlier one.
        delete FormSplashScreen;
        FormSplashScreen = nullptr;
        delete FormAvisoLegalPluginMode;
        FormAvisoLegalPluginMode = nullptr;
        delete Form_Janela_de_Atualizacoes;
        Form_Janela_de_Atualizacoes = nullptr;
    }
}

void TFormPrincipal::construirAbaDoEditor()
{
    // Created without a parent; adding it to PageControl2 below gives it one.
    tpEditorDeLaudosWPTools = new QWidget;
    tpEditorDeLaudosWPTools->setObjectName(QStringLiteral("tpEditorDeLaudosWPTools"));
    auto *coluna = new QVBoxLayout(tpEditorDeLaudosWPTools);
    coluna->setContentsMargins(2, 2, 2, 2);
    EditorDeLaudos1 = new TEditorDeLaudos(tpEditorDeLaudosWPTools);
    // An alias for the text widget inside EditorDeLaudos1, kept because much of this class works
    // on the text directly. It is valid only as long as that editor exists.
    WPRichText1 = EditorDeLaudos1->WPRichText1;
    coluna->addWidget(EditorDeLaudos1);
    lblAvisoDoNovoEditor = new QLabel(tpEditorDeLaudosWPTools);
    lblAvisoDoNovoEditor->setObjectName(QStringLiteral("lblAvisoDoNovoEditor"));
    lblAvisoDoNovoEditor->setAlignment(Qt::AlignCenter);
    lblAvisoDoNovoEditor->setFixedHeight(40);
    QFont fonteDoAviso = lblAvisoDoNovoEditor->font();
    fonteDoAviso.setBold(true);
    lblAvisoDoNovoEditor->setFont(fonteDoAviso);
    coluna->addWidget(lblAvisoDoNovoEditor);
    btnGerarLaudoNovoEditor =
        new QPushButton(QStringLiteral("  Clique aqui para copiar para a memória as alterações que você fez no laudo"), tpEditorDeLaudosWPTools);
    btnGerarLaudoNovoEditor->setObjectName(QStringLiteral("btnGerarLaudoNovoEditor"));
    btnGerarLaudoNovoEditor->setStyleSheet(QStringLiteral("QPushButton { color: red; font-weight: bold; }"));
    // Hidden by default; FormCreate gives it another caption and shows it in plug-in mode.
    btnGerarLaudoNovoEditor->hide();
    coluna->addWidget(btnGerarLaudoNovoEditor);
    PageControl2->addTab(tpEditorDeLaudosWPTools, QStringLiteral("Editor de Laudos"));
    // Connected after addTab, so a change signalled by adding the tab does not move the focus.
    // From then on, choosing the editor tab puts the cursor straight into the text.
    connect(PageControl2, &TPageControl::currentChanged, this, [this](int i) {
        if (PageControl2->widget(i) == tpEditorDeLaudosWPTools)
            WPRichText1->setFocus();
    });
}

void TFormPrincipal::construirMenus()
{
    auto *menu = new TMenuPrincipal(this);
    MainMenu_Velmora_US = menu;
    MenuConfigUS = menu->MenuConfigUS;
    MenuExibirOcultarExames = menu->ExibirOcultarexames1;
    Exibirtodasasabas1 = menu->item(QStringLiteral("Exibirtodasasabas1"));
    Restaurartamanhooriginaldajanela1 = menu->item(QStringLiteral("Restaurartamanhooriginaldajanela1"));
    setMenuBar(MainMenu_Velmora_US);
    // Receives the two mask menus before start-up ends, as FormCreate loads the user's masks in
    // one of its last steps.
    Define_Menus_de_Mascaras(menu->CriarEditarMascarasUs, menu->UsarMscaras1);

    // The menu's commands that this window carries out itself.
    const QPointer<TFormPrincipal> janela(this);
    // The commands are held in a registry outside this window, so they go through a QPointer: it
    // becomes null when the window is destroyed, and a command run after that does nothing instead
    // of calling a dead object.
    const auto registrar = [janela](const QString &nome, void (TFormPrincipal::*metodo)()) {
        TComandos::registrar(nome, std::function<void()>([janela, metodo] {
                                 if (janela)
                                     (janela->*metodo)();
                             }));
    };
    registrar(QStringLiteral("Sair1"), &TFormPrincipal::Sair1Click);
    registrar(QStringLiteral("Restaurartamanhooriginaldajanela1"), &TFormPrincipal::Restaurartamanhooriginaldajanela1Click);
    registrar(QStringLiteral("Exibirtodasasabas1"), &TFormPrincipal::Exibirtodasasabas1Click);
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        // Copied into the command by value, because the command runs long after this loop variable
        // has gone. The same name identifies the menu item and tells alternarAbaOculta which tab
        // to toggle.
        const QString nome = QLatin1String(e.itemDeMenu);
        TComandos::registrar(nome, std::function<void()>([janela, nome] {
                                 if (janela)
                                     janela->alternarAbaOculta(nome);
                             }));
    }
}

void TFormPrincipal::Sair1Click()
{
    close();
}

void TFormPrincipal::processarMensagens()
{
    QApplication::processEvents();
}

// Blocks the thread that runs the window, so nothing is painted or answered meanwhile. That is why
// FormCreate calls processarMensagens around its pauses.
void TFormPrincipal::pausar(int ms)
{
    const int espera = Intervalos::ms(ms);
    // Zero skips the wait. A negative value must be skipped too, as the cast to unsigned would
    // turn it into an enormous one.
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
}

// Runs the start in an order that later steps depend on: the splash screen is created before its
// labels and bar are used, the command line is read before the choice between legal notice and
// plug-in mode, and the settings are read before the tabs are built. processarMensagens lets
// pending events run in between, so other handlers of this window may be entered before this
// method ends.
void TFormPrincipal::FormCreate()
{
    // However the start ends, neither the waiting window of plug-in mode nor the hourglass outlives
    // it: showing the window closes them, and a step that throws before then does not leave them
    // over the box that tells of its failure.
    const auto fimDaEspera = qScopeGuard([this] { encerrarEsperaDaPartida(); });
    // The start is one operation on the configuration folder (see TextoArquivo::OperacaoNaPasta).
    const TextoArquivo::OperacaoNaPasta operacao;
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
    // The default size follows the screen's density, with 96 dots per inch assumed when there is
    // no screen. At 96 it gives int(690.24) = 690 high and int(1002.24) = 1002 wide; at 120 it
    // gives 862 by 1252. Both must be set before RestauraConfiguracoesLocais, which falls back on
    // them.
    const double ppp = screen() ? screen()->logicalDotsPerInch() : 96.0;
    Altura_Padrao_da_Janela = int(ppp * 7.19);
    Largura_Padrao_da_Janela = int(ppp * 10.44);
    // Creates FormSplashScreen, which the rest of this method uses without testing for null.
    Executa_Tarefas_Iniciais_Importantes();
    // The result is kept for the end of the splash screen: the basic wizard is not opened when the
    // folder cannot be written.
    Pasta_de_Configuracoes_Gravavel = Prepara_Pasta_de_Configuracoes();
    TModoPlugin::registrarPastaDeRetorno();
    // Placed before the settings and the phrase bank are read, so that those reads come after any
    // interrupted operation has been dealt with. Being protected, a failure here does not stop the
    // start.
    Executa_Protegido([] { ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(Descobre_Pasta_de_Configuracoes()); });
    // The temporary files that this account's killed writes left outside the configuration folder
    // (a report's, in the physician's folder), each where its note says and only while it is the
    // file the write made.
    TextoArquivo::removerTemporariosAnotados();
    TModoPlugin::ajustarPastaDeRetorno();
    // Start-up reads the settings file once for all its sections, however large it may be.
    std::optional<TIniFile::LeituraUnica> leituraUnica(std::in_place);
    Define_Formatacao_Local();
    Cria_Janela_de_Atualizacoes();
    PanelOcultoParaBloqueio->setGeometry(centralWidget()->rect());
    PanelOcultoParaBloqueio->show();
    PanelOcultoParaBloqueio->raise();
    Ortografia = Inicializa_a_nova_correcao_ortografica_Addict4(EditorDeLaudos1);
    // Must come before the first test of Modo_Plugin below. It also creates
    // FormAvisoLegalPluginMode, which the plug-in branch uses without testing for null.
    Recebe_Parametros_de_Linha_de_Comando();
    StatusBar1->hospedar(btnAbreTutorial, btnEnviaMensagem, btnProcurarAtualizacoes, ProgressBar1);
    // The bank is reset only when its file is absent; an existing one is left alone here.
    if (!TextoArquivo::existe(TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("frases.FRS"))))
        Executa_Protegido([] { Resetar_Banco_de_Frases(); }); // a bank that cannot be written is no reason to stop
    RestauraConfiguracoesLocais();
    Le_Configuracoes_do_Arquivo_INI();
    Oculta_um_dos_Editores_de_Laudo();
    {
        // The editor starts empty on its page, with nothing to undo.
        const TWPRichText::Abertura inicio(WPRichText1);
        TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(WPRichText1);
        Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    }
    // Comes after the styles and page set-up above, so that start-up's own changes do not count as
    // edits that would have to be asked about on closing.
    Documentos->documentoSemAlteracoes();

    // Outside plug-in mode the notice is modal, and a result other than RESULTADO_CONCORDO ends
    // the process before a single exam tab is built. In plug-in mode nothing is asked: a non-modal
    // waiting window and the hourglass stay up while loading goes on.
    if (!Modo_Plugin) {
        FormAvisoLegal = new TFormAvisoLegal;
        const int resultado = FormAvisoLegal->exec();
        delete FormAvisoLegal;
        FormAvisoLegal = nullptr;
        if (resultado != TFormAvisoLegal::RESULTADO_CONCORDO) {
            Dialogos::Informacao(QStringLiteral("O Velmora será encerrado agora."));
            Alimenta_Log(QStringLiteral("**Usuário discordou do aviso legal."));
            Alimenta_Log(QStringLiteral("**VELMORA SENDO ENCERRADO COMPULSORIAMENTE"));
            Encerrar_Processo(0);
        }
    } else {
        // Override cursors form a stack in Qt, so this one has to be popped again;
        // encerrarEsperaDaPartida does it, on show or when this method is left.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FormAvisoLegalPluginMode->lblLinha1->setText(AtualizacaoAutomaticas_de_Configuracoes == QLatin1String("true")
                                                         ? QStringLiteral("Aguarde o carregamento e configuração...")
                                                         : QStringLiteral("Aguarde o carregamento..."));
        FormAvisoLegalPluginMode->show();
        advPanelPluginModeInfo->show();
        advPanelPluginModeInfo->raise();
        btnGerarLaudoNovoEditor->setText(QStringLiteral("  Clique aqui para finalizar o laudo e retornar ao RIS"));
        btnGerarLaudoNovoEditor->show();
    }

    // Done before the tab loop, which reads the exam sections and so sees what the update stored.
    // The flag is set even when no update function is installed, which makes this step run at most
    // once.
    if (!Configuracoes_ja_foram_atualizadas) {
        if (ExtensoesDoPrincipal::atualizarConfiguracoes)
            ExtensoesDoPrincipal::atualizarConfiguracoes();
        Configuracoes_ja_foram_atualizadas = true;
    }
    // With a splash screen, the covering panel stays until
    // Executa_Tarefas_ao_Fechar_a_Splashscreen hides it. Without one, it is hidden right away.
    if (!Modo_Sem_Splash)
        FormSplashScreen->FadeIn();
    else
        PanelOcultoParaBloqueio->hide();

    processarMensagens();
    FormSplashScreen->ProgressBar1->setValue(5);
    FormSplashScreen->lblInformacoesDeRegistro->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-style: italic;"));

    // Each tab gets a light page; its exam form is built when the tab is first shown (or first
    // reached), so the window opens without building twenty forms. The exam's settings are read
    // here all the same: its settings window, the wizards, the configuration sets and its first
    // report all expect the stored values before the form exists.
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        // Protected one by one, so a section that cannot be read does not keep the other exams
        // from getting their tabs.
        Executa_Protegido([&e] { e.secao().ler(); });
        // The form of this window paints its settings once before it trusts the flag.
        *e.configuracoesAplicadas() = false;
        // The function runs when the form is built, possibly long after this loop, and holds a
        // reference to the table entry. Tabela_de_Exames() must therefore keep its entries in
        // place for as long as the tabs live. For the same reason the disabled-links flag is
        // tested inside it, at that later moment, and not here.
        auto *aba = new TAbaDeExame(e, [this, &e](TFormularioDeExame &form) {
            form.definirIndicadorDeConfiguracoesAplicadas(e.configuracoesAplicadas());
            form.definirComandoDasConfiguracoes(QLatin1String(e.itemDeConfiguracoes));
            if (m_linksDeConfiguracoesDesabilitados)
                form.lblConfiguracoes->setEnabled(false);
        });
        AddTabsheet(QString::fromUtf8(e.titulo), QLatin1String(e.nomeDaAba), aba);
        FormSplashScreen->lblInformacoesDeRegistro->setText(QString::fromUtf8(e.textoDeCarga));
        // repaint() draws at once, whereas update() would wait for the event loop, which does not
        // run during this loop.
        FormSplashScreen->lblInformacoesDeRegistro->repaint();
        FormSplashScreen->ProgressBar1->setValue(e.progresso);
        FormSplashScreen->ProgressBar1->repaint();
    }

    // Has to precede Oculta_ou_Exibe_Abas: in plug-in mode it replaces the list of hidden tabs
    // that the next call applies.
    Processa_Parametros_Exclusivos_de_Linha_de_Comando();
    Oculta_ou_Exibe_Abas();
    if (Modo_Plugin) {
        processarMensagens();
        MenuConfigUS->setEnabled(false);
        // The exam forms' "Configurações" links open the same settings as that menu: disabled in
        // the forms built so far and in each form built later.
        m_linksDeConfiguracoesDesabilitados = true;
        for (const ExameDaAba &e : Tabela_de_Exames())
            if (TFormularioDeExame *form = formularioJaCriado(QLatin1String(e.classe)))
                form->lblConfiguracoes->setEnabled(false);
        // In plug-in mode the window appears already here, and showEvent then closes the waiting
        // window through FormShow. The later show() finds it visible and changes nothing.
        show();
    }
    // The exam tabs were added after the editor tab: move the editor tab to the end.
    const int indiceEditor = PageControl2->indexOf(tpEditorDeLaudosWPTools);
    PageControl2->moveTab(indiceEditor, PageControl2->count() - 1);
    // Going backwards leaves the first visible tab as the current one. With tabs 0, 2 and 5
    // visible, the current tab becomes 5, then 2, then 0; hidden tabs are skipped.
    for (int i = PageControl2->count() - 1; i >= 0; --i)
        if (PageControl2->isTabVisible(i))
            PageControl2->setCurrentIndex(i);

    processarMensagens();
    show();
    processarMensagens();
    // 100 is also the value that PanelOcultoParaBloqueioClick waits for: from here on, a click on
    // the covering panel may close the splash screen.
    FormSplashScreen->ProgressBar1->setValue(100);
    FormSplashScreen->ProgressBar1->repaint();
    pausar(500);
    processarMensagens();
    pausar(100);
    FormSplashScreen->ProgressBar1->hide();
    FormSplashScreen->FormHide();
    // Ends the single shared read now instead of at the end of the method. Holding it in an
    // optional allows this, and if an earlier step throws, it still ends when the method is left.
    leituraUnica.reset();
    Executa_Protegido([] { Carrega_Mascaras_de_Laudo_do_Usuario(); });
    // Once the splash screen has gone: the box comes when start-up has ended, not halfway through.
    Executa_Protegido([] { Configuracoes::avisarArquivosIlegiveis(); });
    // Set last, so it is true only after a start that ran to its end without an exception.
    m_criado = true;
}

void TFormPrincipal::Executa_Tarefas_Iniciais_Importantes()
{
    // A splash screen that already exists is reused, not replaced.
    if (!FormSplashScreen) {
        FormSplashScreen = new TFormSplashScreen;
        // Closing must only hide it: FormCreate and the click handler still use the object through
        // its global pointer.
        FormSplashScreen->setAttribute(Qt::WA_DeleteOnClose, false);
        // The splash screen is the context of the connection, so Qt drops the connection if the
        // destructor of the main window deletes the splash screen first, and it is not deleted
        // twice.
        connect(qApp, &QCoreApplication::aboutToQuit, FormSplashScreen, [] {
            delete FormSplashScreen;
            FormSplashScreen = nullptr;
        });
    }
    connect(FormSplashScreen, &TFormSplashScreen::novidadesSolicitadas, this, [] { Executa_Protegido(Exibe_O_Que_Ha_De_Novo); });
    // Looks the window up through the global pointer at the time of the call instead of capturing
    // this, so it does nothing once the main window has gone.
    FormSplashScreen->definirAoEsconder([] {
        if (FormPrincipal)
            FormPrincipal->Executa_Tarefas_ao_Fechar_a_Splashscreen();
    });
    const QString versao = Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d"));
    QString curta = versao;
    const int penultimo = versao.lastIndexOf(QLatin1Char('.'), versao.lastIndexOf(QLatin1Char('.')) - 1);
    if (penultimo > 0)
        curta = versao.left(penultimo);
    FormSplashScreen->lblVersao->setText(QStringLiteral("versão ") + versao);
    QString titulo = Nome_do_Programa();
    // Turns "Velmora_US" into "Velmora US" for display; Nome_do_Programa itself keeps the
    // underscore for file names.
    titulo.replace(titulo.indexOf(QLatin1Char('_')), 1, QLatin1Char(' '));
    FormSplashScreen->lblTitulo->setText(titulo + QLatin1Char(' ') + curta);
    FormSplashScreen->lblModalidade->setText(QStringLiteral("ULTRASSONOGRAFIA GERAL E VASCULAR"));
    QString legenda = QStringLiteral("Velmora US v") + curta + QStringLiteral(" - Sistema de Auxílio à Digitação de Laudos Médicos");
    if (DepuradorPresente())
        legenda += QStringLiteral(" - MODO DEBUG");
    setWindowTitle(legenda);
    FormSplashScreen->lblInformacoesDeRegistro->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    FormSplashScreen->lblInformacoesDeRegistro->setText(QStringLiteral("Aguarde, carregando..."));
}

void TFormPrincipal::AddTabsheet(const QString &Caption, const QString &Name, TAbaDeExame *Aba)
{
    Aba->setObjectName(Name);
    PageControl2->addTab(Aba, Caption);
}

void TFormPrincipal::paintEvent(QPaintEvent *evento)
{
    // Fills just the area that needs repainting; the child widgets then draw over it.
    QPainter(this).fillRect(evento->rect(), QColor(233, 240, 243));
}

void TFormPrincipal::Recebe_Parametros_de_Linha_de_Comando()
{
    Parametros_de_Linha_de_Comando = LinhaDeComando::ler(m_argumentos);
    const LinhaDeComando &l = Parametros_de_Linha_de_Comando;
    // The window keeps its own copies of these switches, and the code after start-up tests the
    // copies. Exibir_Ajuda_de_Linha_de_Comando in particular is cleared once the help has been
    // scheduled, while the parsed command line stays as it was read.
    Modo_Plugin = l.Modo_Plugin;
    Modo_Sem_Splash = l.Modo_Sem_Splash;
    Exibir_Ajuda_de_Linha_de_Comando = l.Exibir_Ajuda_de_Linha_de_Comando;
    if (l.Modo_de_Teste && Modo_Plugin) {
        // A physician's study is never exercised by random clicks.
        Alimenta_Log(QStringLiteral("Modo de teste ignorado: não é permitido em modo plugin"));
    } else if (l.Modo_de_Teste) {
        Modo_de_Teste = true;
        Repeticoes_do_Modo_de_Teste = l.Repeticoes_do_Modo_de_Teste;
    }
    // A parameter without its value is told to the user in a box, one by one; a value that is
    // invalid is only logged. Neither stops the start.
    for (const QString &nome : l.parametrosSemValor)
        Dialogos::Informacao(QStringLiteral("Parâmetro previsto ausente ou incorreto : ") + nome);
    for (const QString &valor : l.valoresInvalidos)
        Alimenta_Log(QStringLiteral("Erro: valor inválido no parâmetro de linha de comando ") + valor);
    // Created in both modes, since its study label is filled below whatever the mode; FormCreate
    // shows it only in plug-in mode.
    if (!FormAvisoLegalPluginMode) {
        FormAvisoLegalPluginMode = new TFormAvisoLegalPluginMode;
        connect(qApp, &QCoreApplication::aboutToQuit, FormAvisoLegalPluginMode, [] {
            delete FormAvisoLegalPluginMode;
            FormAvisoLegalPluginMode = nullptr;
        });
    }
    ModoPlugin->Modo_Plugin = Modo_Plugin;
    ModoPlugin->Parametros_do_Estudo = l.Parametros_do_Estudo;
    FormAvisoLegalPluginMode->lblStudyInformation->setText(l.informacaoDoEstudo());
    lblPluginModeInfo->setText(l.informacaoDaBarraPlugin());
}

void TFormPrincipal::Processa_Parametros_Exclusivos_de_Linha_de_Comando()
{
    if (!Modo_Plugin)
        return;
    // Replaces the list for this run only. FormClose does not save the hidden tabs in plug-in
    // mode, so the user's own choice is kept.
    Lista_de_Abas_Ocultas = Parametros_de_Linha_de_Comando.abasOcultasDoPlugin();
}

void TFormPrincipal::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored, and must not repeat the work of FormShow. A show() made by the program does repeat
    // it, including the one in PiscaAJanelaParaAplicarNovasConfiguracoes.
    if (!evento->spontaneous())
        FormShow();
}

void TFormPrincipal::FormShow()
{
    // Each step on its own: one that fails (a phrase bank this account cannot read) is logged, and
    // neither keeps the others from running nor leaves the waiting window over the main window.
    Executa_Protegido([this] { Verifica_se_houve_atualizacao_recente(); });
    Executa_Protegido([] { Atualizar_Banco_de_Frases_US(); });
    Executa_Protegido([this] { DestacaAbaAtiva(); });
    encerrarEsperaDaPartida();
}

// Usually runs twice in one start, from FormShow and from the guard in FormCreate. The second call
// finds the window closed and no cursor left, so it has no effect.
void TFormPrincipal::encerrarEsperaDaPartida()
{
    if (FormAvisoLegalPluginMode)
        FormAvisoLegalPluginMode->close();
    // Pops the whole stack of override cursors, not just the one set at start-up. Calling this
    // while other code has its own wait cursor on would remove that one too.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool TFormPrincipal::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate)
        FormActivate();
    // The covering panel is in no layout, so it has to follow the central widget by hand. Layout
    // requests count as well, because a bar that changes height moves the central area without
    // resizing the window.
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest)
        PanelOcultoParaBloqueio->setGeometry(centralWidget()->rect());
    return QMainWindow::event(evento);
}

bool TFormPrincipal::eventFilter(QObject *alvo, QEvent *evento)
{
    // Returning true consumes the press, so it goes no further. Other events of the panel take the
    // normal path.
    if (alvo == PanelOcultoParaBloqueio && evento->type() == QEvent::MouseButtonPress) {
        PanelOcultoParaBloqueioClick();
        return true;
    }
    return QMainWindow::eventFilter(alvo, evento);
}

void TFormPrincipal::FormActivate()
{
    if (!Exibir_Ajuda_de_Linha_de_Comando)
        return;
    // Shown once: the box itself re-activates the window when it closes.
    Exibir_Ajuda_de_Linha_de_Comando = false;
    // Deferred to the event loop, so that the modal box does not open inside the handling of the
    // activation event.
    QTimer::singleShot(0, this, [this] { mostrarAjudaDaLinhaDeComando(); });
}

void TFormPrincipal::mostrarAjudaDaLinhaDeComando()
{
    // The list comes once the splash screen has gone, when the window is ready: shown while the
    // splash screen still shows, it would hold start-up halfway until answered.
    if (FormSplashScreen && FormSplashScreen->isVisible()) {
        // Remembered for Executa_Tarefas_ao_Fechar_a_Splashscreen, which schedules this method
        // again.
        m_ajudaPendente = true;
        return;
    }
    m_ajudaPendente = false;
    Dialogos::Informacao(Texto_de_Ajuda_da_Linha_de_Comando());
}

void TFormPrincipal::mostrarBalao(const QString &texto)
{
    // The icon is made visible before the message, which is shown from it, and it stays visible
    // afterwards.
    TrayIcon1->setVisible(true);
    m_baloes.append(texto);
    TrayIcon1->showMessage(QStringLiteral("Velmora"), texto);
}

void TFormPrincipal::Verifica_se_houve_atualizacao_recente()
{
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    const std::pair<const char *, QString> flags[] = {
        {"UPDATE_OK.FLG", QStringLiteral("O Velmora foi atualizado com sucesso.")},
        {"UPDATE_FALHOU.FLG", QStringLiteral("Uma tentativa de atualizar o Velmora falhou.")},
    };
    // Each file is a marker whose mere presence carries the message; its content is not read. It
    // is removed after the balloon so that the news appears once. If the removal fails, the error
    // is logged and the balloon comes back at the next FormShow that finds the file. Should both
    // markers exist, two balloons are shown.
    for (const auto &[nome, texto] : flags) {
        const QString caminho = TextoArquivo::resolverSemCaixa(pasta + QLatin1String(nome));
        if (TextoArquivo::tipoDe(caminho) == TextoArquivo::TipoDeEntrada::Nenhuma)
            continue;
        mostrarBalao(texto);
        QString erro;
        if (!TextoArquivo::remover(caminho, &erro))
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
    }
}

void TFormPrincipal::Executa_Tarefas_ao_Fechar_a_Splashscreen()
{
    // Deferred, so the rest of this method finishes before the help box waits for an answer.
    if (m_ajudaPendente)
        QTimer::singleShot(0, this, [this] { mostrarAjudaDaLinhaDeComando(); });
    PanelOcultoParaBloqueio->hide();
    Timer_para_disparo_das_threads_auxiliares->setInterval(kIntervaloDasThreadsAuxiliares);
    Timer_para_disparo_das_threads_auxiliares->start();
    // Runs the first round now; the timer alone would make it wait a full interval of five hours.
    Timer_para_disparo_das_threads_auxiliaresTimer();
    const QString ini = Descobre_Pasta_de_Configuracoes() + Nome_do_Programa() + QStringLiteral(".ini");
    // The wizard is offered only when the folder can be written, there is no settings file yet and
    // it has not been offered before. The flag is set below even if no wizard is installed, so the
    // log line is not repeated.
    if (Pasta_de_Configuracoes_Gravavel && !TextoArquivo::existe(TextoArquivo::resolverSemCaixa(ini)) && !Assistente_Basico_ja_Exibido) {
        if (ExtensoesDoPrincipal::abrirAssistenteBasico)
            ExtensoesDoPrincipal::abrirAssistenteBasico();
        else
            Alimenta_Log(QStringLiteral("Arquivo de configurações ausente; o assistente de configurações não está disponível"));
        Assistente_Basico_ja_Exibido = true;
    }
    // At the next turn of the event loop: start-up has ended and the run can end the loop.
    if (Modo_de_Teste)
        QTimer::singleShot(0, this, [this] { Executa_Protegido([this] { Executa_Rotinas_de_Teste(); }); });
}

void TFormPrincipal::Executa_Rotinas_de_Teste()
{
    ModoDeExercicio->Executa_Rotinas_de_Teste();
}

void TFormPrincipal::Timer_para_disparo_das_threads_auxiliaresTimer()
{
    // Both checks share one protected block: if starting the first one throws, the second is
    // skipped until the next round. The functions are optional, and a missing one is logged.
    Executa_Protegido([] {
        if (ExtensoesDoPrincipal::iniciarThreadDeAtualizacao)
            ExtensoesDoPrincipal::iniciarThreadDeAtualizacao();
        else
            Alimenta_Log(QStringLiteral("Nenhuma verificação de atualizações configurada"));
        // The setting is kept as text and compared exactly, so "True" or "1" leaves this check
        // off.
        if (AtualizacaoAutomaticas_de_Configuracoes == QLatin1String("true")) {
            if (ExtensoesDoPrincipal::iniciarThreadDeValidacaoDeServidores)
                ExtensoesDoPrincipal::iniciarThreadDeValidacaoDeServidores();
            else
                Alimenta_Log(QStringLiteral("Nenhuma verificação da origem das configurações configurada"));
        }
    });
}

void TFormPrincipal::closeEvent(QCloseEvent *evento)
{
    // Asked before anything is saved or cleaned up, so a refused close leaves the window, its
    // timer and its files as they were.
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    FormClose();
    evento->accept();
}

bool TFormPrincipal::FormCloseQuery()
{
    ModoPlugin->Modo_Plugin = Modo_Plugin;
    // Only ever raises the helper's flag. Copying a false value over it could make a report that
    // the helper has already returned look as if it were still pending.
    if (Laudo_ja_Devolvido)
        ModoPlugin->Laudo_ja_Devolvido = true;
    const bool podeFechar = ModoPlugin->FormCloseQuery();
    // Copied back even when closing is refused, since the helper may have returned the report
    // during the question. If the helper refused, the test below stops there and the user is not
    // asked a second time about unsaved changes.
    Laudo_ja_Devolvido = ModoPlugin->Laudo_ja_Devolvido;
    // Outside plug-in mode an edited report that was neither saved nor copied is asked about.
    return podeFechar && (Modo_Plugin || Documentos->podeFechar());
}

void TFormPrincipal::FormClose()
{
    const TextoArquivo::OperacaoNaPasta operacao;
    Alimenta_Log(QStringLiteral("VELMORA SENDO ENCERRADO VOLUNTARIAMENTE"));
    // Saved before the close event is accepted, while the window still has the size and state the
    // user left it with.
    GravaConfiguracoesLocais();
    // In plug-in mode the list came from the command line; saving it would overwrite the tabs the
    // user chose to hide.
    if (!Modo_Plugin)
        Grava_Abas_Ocultas();
    // A clean-up that fails is logged and must not keep the window from closing or skip the steps
    // after it.
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        DeleteFilesWithWildCard(pasta, QString(), QStringLiteral("UPDATE"));
        // Another instance on the same folder may be writing its own temporary file right now.
        ConjuntoDeConfiguracoes::removerTemporariosAbandonados(pasta, pasta);
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro:") + QString::fromUtf8(e.what()));
    }
    TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(Documentos->relogio().date());
    TextoArquivo::removerTemporariosAnotados();
    Timer_para_disparo_das_threads_auxiliares->stop();
}

void TFormPrincipal::Restaurartamanhooriginaldajanela1Click()
{
    // The current tab is noted first and selected again at the end, so the change of size does not
    // alter what the user is looking at.
    QWidget *ativa = PageControl2->currentWidget();
    // The maximised state must be left first; otherwise the new size would be set on a window that
    // still fills the screen.
    if (isMaximized())
        showNormal();
    colocarNaTela(QSize(Largura_Padrao_da_Janela, Altura_Padrao_da_Janela));
    PageControl2->setCurrentWidget(ativa);
    DestacaAbaAtiva();
}

// Hiding and showing makes the visible widgets paint again, which is when the exam forms re-apply
// their settings. The show() comes from the program, so FormShow runs again as well.
void TFormPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes()
{
    hide();
    show();
}

void TFormPrincipal::PanelOcultoParaBloqueioClick()
{
    // Before the bar reaches 100 the click is ignored, as start-up is still working with the
    // splash screen.
    if (FormSplashScreen && FormSplashScreen->ProgressBar1->value() == 100)
        FormSplashScreen->FormHide();
}

void TFormPrincipal::RestauraConfiguracoesLocais()
{
    const Configuracoes::TamanhoDaJanela t = Configuracoes::RestauraConfiguracoesLocais(Largura_Padrao_da_Janela, Altura_Padrao_da_Janela);
    // Each dimension falls back on its own: a stored width of 0 with a height of 700 opens at 1002
    // x 700 on a 96 dpi screen. The size is set before the maximised state, so that un-maximising
    // has a normal size to return to.
    colocarNaTela(QSize(t.largura > 0 ? t.largura : Largura_Padrao_da_Janela, t.altura > 0 ? t.altura : Altura_Padrao_da_Janela));
    if (t.maximizada)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormPrincipal::colocarNaTela(const QSize &tamanho)
{
    // The wanted size, the window's minimum of 600 x 550 and the usable screen area go in, and a
    // rectangle with size and position comes out. Without a screen, the area passed is a null
    // rectangle.
    const QRect lugar = Configuracoes::Geometria_na_Tela(tamanho, minimumSize(), screen() ? screen()->availableGeometry() : QRect());
    resize(lugar.size());
    move(lugar.topLeft());
}

void TFormPrincipal::GravaConfiguracoesLocais()
{
    QString erro;
    // A size that cannot be stored is only logged; closing goes on.
    if (!Configuracoes::GravaConfiguracoesLocais(tamanhoAtual(*this), &erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
}

void TFormPrincipal::Le_Configuracoes_do_Arquivo_INI()
{
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
}

void TFormPrincipal::Le_Configuracoes_dos_Exames()
{
    // Read one by one under protection, so one bad section does not leave the exams after it with
    // old values.
    for (const ExameDaAba &e : Tabela_de_Exames())
        Executa_Protegido([&e] { e.secao().ler(); });
}

void TFormPrincipal::limparIndicadoresDeConfiguracoesAplicadas()
{
    // Whoever rewrote the file (an import, a reset, a wizard, the central refresh) may have
    // changed sections of exams whose forms are not built: read them all now, so the next
    // settings window or report of any exam sees what is stored.
    Le_Configuracoes_dos_Exames();
    // Cleared after the sections have been read, so a form that paints next applies the new
    // values. No repaint is requested here, unlike in configuracoesDoExameGravadas.
    for (const ExameDaAba &e : Tabela_de_Exames())
        *e.configuracoesAplicadas() = false;
}

// Finds the tab by the class name of its exam. The cast gives null for pages that are not exam
// tabs, such as the editor, and those are passed over. Returns null for an unknown class, and also
// before FormCreate has added the tabs.
TAbaDeExame *TFormPrincipal::abaDoExame(const QString &classe) const
{
    for (int i = 0; i < PageControl2->count(); ++i)
        if (auto *aba = qobject_cast<TAbaDeExame *>(PageControl2->widget(i)))
            if (classe == QLatin1String(aba->exame().classe))
                return aba;
    return nullptr;
}

// May build the form, since forms are created when first reached. Code that merely wants to touch
// existing forms should use formularioJaCriado. Null when no tab has this class.
TFormularioDeExame *TFormPrincipal::formularioDeExame(const QString &classe) const
{
    TAbaDeExame *aba = abaDoExame(classe);
    return aba ? aba->formulario() : nullptr;
}

// Does not force a form into being: null means either that no tab has this class or that its form
// has not been built yet. FormCreate uses it to disable links without building the remaining
// forms.
TFormularioDeExame *TFormPrincipal::formularioJaCriado(const QString &classe) const
{
    TAbaDeExame *aba = abaDoExame(classe);
    return aba ? aba->formularioCriado() : nullptr;
}
