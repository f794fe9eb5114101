/*
 * Runs one update check on a worker thread and, when a newer version is published, tells the user
 * and fetches the installer. Create starts a thread whose run calls Execute; that may post the
 * status-bar notice, then may download and post a balloon. The version fields belong to the thread
 * object and are filled along the way: Nome_da_Versao_em_Uso has to be set before a check, and
 * ultima_versao before a download. A mutex-guarded set of existing threads lets aguardarTodas find
 * and wait for those still running when the program ends.
 */
#include "THread_AtualizaVelmora.h"

#include "ArquivosDeAtualizacao.h"
#include "AtualizacaoDoAplicativo.h"
#include "Comum/AvisoNaBarraDeStatus.h"
#include "Comum/Configuracoes.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Versao.h"
#include "TextoArquivo.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>

namespace {

QMutex g_travaDasThreads;
QSet<Thread_Atualiza_Velmora *> g_threads;

// Runs on the user-interface thread, after the worker has gone on.
void noThreadPrincipal(std::function<void()> acao)
{
    // Without an application object there is no event loop to post to, so the action is dropped.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [acao = std::move(acao)] { Executa_Protegido(acao); }, Qt::QueuedConnection);
}

} // namespace

Thread_Atualiza_Velmora::Thread_Atualiza_Velmora()
    : versaoDoPrograma([] { return Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")); })
    , ehAdministrador(IsAdmin)
{
    QMutexLocker trava(&g_travaDasThreads);
    g_threads.insert(this);
}

Thread_Atualiza_Velmora::~Thread_Atualiza_Velmora()
{
    QMutexLocker trava(&g_travaDasThreads);
    g_threads.remove(this);
}

Thread_Atualiza_Velmora *Thread_Atualiza_Velmora::Create()
{
    auto *t = new Thread_Atualiza_Velmora;
    t->setObjectName(QStringLiteral("Thread_Atualiza_Velmora"));
    // Connected before start, so that even a very short run cannot finish before its deletion is
    // arranged.
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start(QThread::LowPriority);
    return t;
}

void Thread_Atualiza_Velmora::registrar()
{
    ExtensoesDoPrincipal::iniciarThreadDeAtualizacao = [] { Create(); };
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { aguardarTodas(); });
}

void Thread_Atualiza_Velmora::aguardarTodas()
{
    // Cancelling comes first, so that the waits below are not held up by transfers in progress.
    Downloads::cancelarTodos();
    for (;;) {
        Thread_Atualiza_Velmora *t = nullptr;
        {
            // The lock covers only the search and is released before wait, so threads can still be
            // added or removed meanwhile. Each pass picks one running thread, and the loop ends
            // when a pass finds none.
            QMutexLocker trava(&g_travaDasThreads);
            for (Thread_Atualiza_Velmora *candidata : std::as_const(g_threads))
                if (candidata->isRunning())
                    t = candidata;
        }
        if (!t)
            return;
        t->wait();
    }
}

void Thread_Atualiza_Velmora::run()
{
    // An exception that left run would end the whole program, so both handlers turn it into a log
    // line.
    try {
        Execute();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        Alimenta_Log(QStringLiteral("Erro: falha desconhecida na busca de atualizações"));
    }
}

QString Thread_Atualiza_Velmora::Texto_do_Balao(const QString &programa)
{
    return QStringLiteral("Foi obtida uma versão nova do ") + programa
        + QStringLiteral(", que será instalada automaticamente pelo serviço de atualização.");
}

QString Thread_Atualiza_Velmora::URL_do_Instalador_do_Velmora()
{
    return AtualizacaoDoAplicativo::localDeAtualizacao(Configuracoes::instantaneo()->valor(Configuracoes::Chave::ServidorAtualizacoes));
}

void Thread_Atualiza_Velmora::Execute()
{
    Nome_da_Versao_em_Uso = Configuracoes::nomeBaseDoPrograma();
    // For a non-administrator the && stops at the first test, so the published version is first
    // looked up in the automatic search.
    if (ehAdministrador() && Existe_Atualizacao_Disponivel())
        Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar();
    // Also without administrator rights: the download does not depend on the notice.
    if (Configuracoes::instantaneo()->ligada(Configuracoes::Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo))
        Inicia_Busca_Automatica_e_Download_de_Atualizacoes();
}

bool Thread_Atualiza_Velmora::Existe_Atualizacao_Disponivel()
{
    const QString nome = ArquivosDeAtualizacao::textoDeVersao(Nome_da_Versao_em_Uso);
    const auto r =
        AtualizacaoDoAplicativo::obterVersaoMaisNova(URL_do_Instalador_do_Velmora(), Descobre_Pasta_de_Configuracoes(), nome, &ultima_versao);
    if (r == AtualizacaoDoAplicativo::Versao::FalhaRemota) {
        Alimenta_Log(QStringLiteral("Não foi possível acessar remotamente o arquivo ") + nome + QLatin1Char('.'));
        return false;
    }
    if (r == AtualizacaoDoAplicativo::Versao::FalhaLocal)
        return false;
    versao_atual = versaoDoPrograma();
    Alimenta_Log(QStringLiteral("Ultima_versao = ") + ultima_versao + QStringLiteral(", Versao_atual = ") + versao_atual);
    // Only the result 2 counts as an available update, so the running version must stay first and
    // the published one second.
    return Compara_Numeros_de_Versao(versao_atual, ultima_versao) == 2;
}

void Thread_Atualiza_Velmora::Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar()
{
    // Posted to the user-interface thread, which sets the two texts and repaints the status bar.
    AvisoNaBarraDeStatus::publicarAvisoDeAtualizacao(URL_do_Instalador_do_Velmora());
}

void Thread_Atualiza_Velmora::Inicia_Busca_Automatica_e_Download_de_Atualizacoes()
{
    Alimenta_Log(QStringLiteral("Iniciou serviço de busca automática de atualizações"));
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    // Either flag, success or failure, is enough to stop before the version lookup and the
    // download.
    for (const QString &sinal : {ArquivosDeAtualizacao::sinalDeSucesso(), ArquivosDeAtualizacao::sinalDeFalha()}) {
        if (TextoArquivo::existe(TextoArquivo::resolverSemCaixa(pasta + sinal))) {
            Alimenta_Log(QStringLiteral("Flag de atualização recente PRESENTE, abortando download de versão nova."));
            return;
        }
    }
    Alimenta_Log(QStringLiteral("Flag de atualização recente AUSENTE, prosseguindo...."));
    // Repeated even when Execute has just checked, because without administrator rights this is
    // the only call that fills ultima_versao for the download below.
    if (!Existe_Atualizacao_Disponivel())
        return;
    const auto r =
        AtualizacaoDoAplicativo::baixarInstalador(URL_do_Instalador_do_Velmora(), pasta, Nome_da_Versao_em_Uso, ultima_versao, &versao_do_instalador);
    if (r != AtualizacaoDoAplicativo::Instalador::Baixado)
        return;
    const QString texto = Texto_do_Balao(Nome_da_Versao_em_Uso);
    // The text is captured by value, as the thread object may already be deleted when the balloon
    // is shown.
    noThreadPrincipal([texto] { ServicosDoPrincipal::Exibe_Balao(texto); });
}
