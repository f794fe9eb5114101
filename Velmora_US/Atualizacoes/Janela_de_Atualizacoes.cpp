/*
 * Runs an update check started by the user, inside a small window that stays on top and shows each
 * step. Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente shows the window, runs the whole
 * check and hides the window again, so one instance serves many checks. The check runs on the
 * user-interface thread: the window stays alive because each step processes events, always without
 * user input. Fetching is left to AtualizacaoDoAplicativo, and its result chooses the closing
 * message. Cria_Janela_de_Atualizacoes must run before the global pointer is used.
 */
#include "Janela_de_Atualizacoes.h"

#include "AnimacaoGlobo.h"
#include "AtualizacaoDoAplicativo.h"
#include "Comum/Configuracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Versao.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

// Null until Cria_Janela_de_Atualizacoes runs, and null again once the application is quitting.
TForm_Janela_de_Atualizacoes *Form_Janela_de_Atualizacoes = nullptr;

namespace {

QFont fonteArial(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    // Sized in pixels, not points, so the text fits the fixed label heights at any screen
    // resolution setting.
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

} // namespace

// The program's version is held as a function and asked for at each check, not read once here. The
// progress bar starts hidden and the animation still, as both belong to later stages.
TForm_Janela_de_Atualizacoes::TForm_Janela_de_Atualizacoes(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , versaoDoPrograma([] { return Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")); })
{
    setObjectName(QStringLiteral("Form_Janela_de_Atualizacoes"));
    setWindowTitle(QStringLiteral("Velmora"));
    setFixedSize(278, 144);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);

    lblInfo = new QLabel(QStringLiteral("Aguarde..."), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(0, 8, 278, 28);
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setFont(fonteArial(21));
    lblInfo->setStyleSheet(QStringLiteral("color: blue;"));

    Label1 = new QLabel(QStringLiteral("preparando..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 42, 278, 20);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(fonteArial(13));
    Label1->setStyleSheet(QStringLiteral("color: navy;"));

    Animate1 = new AnimacaoGlobo(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    // Centres an animation 48 pixels wide: (278 - 48) / 2 = 115 from the left edge.
    Animate1->move((278 - 48) / 2, 68);
    Animate1->parar(8);

    pbDownload = new QProgressBar(this);
    pbDownload->setObjectName(QStringLiteral("pbDownload"));
    pbDownload->setGeometry(24, 120, 230, 14);
    pbDownload->setTextVisible(false);
    pbDownload->hide();

    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TForm_Janela_de_Atualizacoes::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // The animation is tied to visibility: it starts with each showing and hideEvent stops it, so
    // a hidden window kept for reuse does not go on animating.
    Animate1->tocar();
}

void TForm_Janela_de_Atualizacoes::hideEvent(QHideEvent *evento)
{
    Animate1->parar(8);
    QWidget::hideEvent(evento);
}

void TForm_Janela_de_Atualizacoes::mostrarPasso(const QString &texto)
{
    Label1->setText(texto);
    // Gets the new text painted before the caller enters a step that may block.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Waits without freezing the window; what the user does meanwhile waits too.
void TForm_Janela_de_Atualizacoes::pausar(int ms)
{
    // The converted time decides, not the one asked for: at zero or less there is no pause and no
    // event loop is started.
    const int espera = Intervalos::ms(ms);
    if (espera <= 0)
        return;
    QEventLoop laco;
    // The timer is set before exec, which returns only when quit is called. With the loop as its
    // context object, the call is dropped if the loop is already gone.
    QTimer::singleShot(espera, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

void TForm_Janela_de_Atualizacoes::Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente()
{
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The check has many early returns and all of them come back here, so hiding the bar and the
    // window is written once.
    Executa_Protegido([this] { Atualiza_Aplicativo_Manualmente(); });
    pbDownload->hide();
    hide();
}

// Goes through version text, comparison, question and download in that order, and returns at the
// first step that ends the matter, each time after a message unless the user declined. The
// one-second pauses leave the step texts on screen long enough to be read.
void TForm_Janela_de_Atualizacoes::Atualiza_Aplicativo_Manualmente()
{
    const QString local = AtualizacaoDoAplicativo::localDeAtualizacao(ServidorAtualizacoes);
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    const QString nomeDoTexto = Identificador_do_Aplicativo + QStringLiteral("_version.txt");

    mostrarPasso(QStringLiteral("conectando ao servidor..."));
    pausar(1000);
    QString ultimaVersao;
    switch (AtualizacaoDoAplicativo::obterVersaoMaisNova(local, pasta, nomeDoTexto, &ultimaVersao)) {
    case AtualizacaoDoAplicativo::Versao::FalhaRemota:
        Dialogos::Informacao(QStringLiteral("Não foi possível acessar remotamente o arquivo de informações de versão. Atualização abortada."));
        return;
    case AtualizacaoDoAplicativo::Versao::FalhaLocal:
        Dialogos::Informacao(QStringLiteral("Não foi possível acessar localmente o arquivo de informações de versão. Atualização abortada."));
        return;
    case AtualizacaoDoAplicativo::Versao::Obtida:
        break;
    }

    mostrarPasso(QStringLiteral("comparando versão..."));
    pausar(1000);
    // Only 2, the result when the second version is the newer one, goes on. Equal versions give 0
    // and end here, as does a program newer than the published version.
    if (Compara_Numeros_de_Versao(versaoDoPrograma(), ultimaVersao) != 2) {
        Dialogos::Informacao(QStringLiteral("Não existem atualizações disponíveis."));
        return;
    }
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Existe uma atualização disponível. Deseja baixá-la e instalá-la agora?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim)
        != ID_SIM)
        return;

    // The installer is fetched for the update service, never started from here.
    mostrarPasso(QStringLiteral("baixando atualização..."));
    // A range of 0 to 0 makes the bar a moving busy indicator, used while no total size is known,
    // as during the checksum transfer.
    pbDownload->setRange(0, 0);
    pbDownload->setValue(0);
    pbDownload->show();
    // Declared outside the callback, which fills it by reference, so the connection can be undone
    // after the download.
    QMetaObject::Connection conexao;
    const auto acompanharOInstalador = [this, &conexao] {
        // The progress object is shared by the downloads, so the bar is connected only when the
        // installer's own transfer is about to start.
        conexao = connect(Downloads::progresso(), &Downloads::Progresso::recebendo, pbDownload, [this](qint64 r, qint64 t) {
            // Without a known total there is nothing to divide by, and the bar stays a busy
            // indicator.
            if (t > 0) {
                pbDownload->setRange(0, 1000);
                // Scaled to thousandths in 64 bits before narrowing to int, which byte counts of
                // large files would not fit: 30,000,000 of 120,000,000 bytes gives 250.
                pbDownload->setValue(int(r * 1000 / t));
            }
        });
    };
    const QString programa = Configuracoes::nomeBaseDoPrograma();
    const auto resultado = AtualizacaoDoAplicativo::baixarInstalador(local, pasta, programa, ultimaVersao, nullptr, acompanharOInstalador);
    // Keeps later downloads from moving this bar. When the installer was already there the
    // callback never ran, and disconnecting the empty connection does nothing.
    disconnect(conexao);
    if (resultado == AtualizacaoDoAplicativo::Instalador::Falhou) {
        Dialogos::Informacao(QStringLiteral("O download da atualização falhou."));
        return;
    }
    // Reached for a fresh download and for an installer already waiting. The range is set again
    // because in the second case the bar is still the busy indicator.
    pbDownload->setRange(0, 1000);
    pbDownload->setValue(1000);
    // Compared as text: anything but exactly "true" counts as switched off and gets the message
    // that asks the user to enable the updates.
    if (AtivarAtualizacoesAutomaticas_do_Aplicativo == QLatin1String("true"))
        Dialogos::Informacao(QStringLiteral("Foi obtida uma versão nova do ") + programa
                             + QStringLiteral(", que será instalada automaticamente pelo serviço de atualização em algumas horas "
                                              "ou na próxima inicialização do computador."));
    else
        Dialogos::Informacao(QStringLiteral("Foi obtida uma versão nova do ") + programa
                             + QStringLiteral(", mas as atualizações automáticas estão desativadas: ative-as nas configurações "
                                              "avançadas para que o serviço de atualização a instale."));
}

void Cria_Janela_de_Atualizacoes()
{
    // A second call keeps the existing window.
    if (Form_Janela_de_Atualizacoes)
        return;
    Form_Janela_de_Atualizacoes = new TForm_Janela_de_Atualizacoes;
    // The window has no parent to free it, and a widget must not outlive the application object,
    // so it is deleted when the application is about to quit. Clearing the pointer leaves no
    // dangling address for code that tests it afterwards.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, Form_Janela_de_Atualizacoes, [] {
        delete Form_Janela_de_Atualizacoes;
        Form_Janela_de_Atualizacoes = nullptr;
    });
}
