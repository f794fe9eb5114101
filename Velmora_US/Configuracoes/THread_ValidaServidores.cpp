#include "THread_ValidaServidores.h"

#include "EntradasPorCaminho.h"
#include "AtualizacaoCentral.h"
#include "Comum/Configuracoes.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "TextoArquivo.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

QMutex g_travaDasThreads;
QSet<THread_Valida_Servidores *> g_threads;

const QString kObsoleta = QStringLiteral("deprecated");

} // namespace

THread_Valida_Servidores::THread_Valida_Servidores()
{
    QMutexLocker trava(&g_travaDasThreads);
    g_threads.insert(this);
}

THread_Valida_Servidores::~THread_Valida_Servidores()
{
    QMutexLocker trava(&g_travaDasThreads);
    g_threads.remove(this);
}

THread_Valida_Servidores *THread_Valida_Servidores::Create()
{
    auto *t = new THread_Valida_Servidores;
    t->setObjectName(QStringLiteral("THread_Valida_Servidores"));
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start(QThread::LowPriority);
    return t;
}

void THread_Valida_Servidores::registrar()
{
    ExtensoesDoPrincipal::iniciarThreadDeValidacaoDeServidores = [] { Create(); };
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { aguardarTodas(); });
}

void THread_Valida_Servidores::aguardarTodas()
{
    for (;;) {
        THread_Valida_Servidores *t = nullptr;
        {
            QMutexLocker trava(&g_travaDasThreads);
            for (THread_Valida_Servidores *candidata : std::as_const(g_threads))
                if (candidata->isRunning())
                    t = candidata;
        }
        if (!t)
            return;
        t->wait();
    }
}

void THread_Valida_Servidores::run()
{
    // Nothing of it reaches the user; an error only ends the check.
    try {
        Execute();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    } catch (...) {
    }
}

void THread_Valida_Servidores::Execute()
{
    using Configuracoes::Chave;
    const auto configuracoes = Configuracoes::instantaneo();
    const QString &ultimo = configuracoes->valor(Chave::Ultimo_Servidor_de_Configuracoes_Valido);
    if (configuracoes->ligada(Chave::AtualizacaoAutomaticas_de_Configuracoes) && !ultimo.isEmpty()
        && configuracoes->valor(Chave::ServidorConfiguracoes) != ultimo)
        Checa_se_o_servidor_de_configuracoes_novo_eh_valido();
    Desativa_antiga_chave_obsoleta_de_configuracao();
}

void THread_Valida_Servidores::Checa_se_o_servidor_de_configuracoes_novo_eh_valido()
{
    using Configuracoes::Chave;
    const auto configuracoes = Configuracoes::instantaneo();
    const QString servidor = configuracoes->valor(Chave::ServidorConfiguracoes);
    const QString ultimo = configuracoes->valor(Chave::Ultimo_Servidor_de_Configuracoes_Valido);
    const QString nome = Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Configuracoes);
    // The file as the refresh would take it (letter case ignored, never through a link); the
    // presence test itself is the shared one, under the download lock.
    const QString arquivo = AtualizacaoCentral::arquivoCentral(servidor, nome);
    if (!arquivo.isEmpty() && Arquivo_Remoto_Existe(arquivo, true, false))
        return;
    // The setting changes on the user-interface thread, which owns the globals, and only while
    // it still names the folder tested here (the write itself logs the change).
    QMetaObject::invokeMethod(
        qApp,
        [servidor, ultimo, nome] {
            if (ServidorConfiguracoes != servidor)
                return;
            QString erro;
            if (!Configuracoes::gravar(Chave::ServidorConfiguracoes, ultimo, &erro)) {
                Alimenta_Log(QStringLiteral("Erro: ") + erro);
                return;
            }
            ServidorConfiguracoes = ultimo;
            Configuracoes::publicar();
            Alimenta_Log(QStringLiteral("A pasta de configurações centralizadas %1 não contém %2; restaurada a última pasta válida %3")
                             .arg(servidor, nome, ultimo));
        },
        Qt::QueuedConnection);
}

void THread_Valida_Servidores::Desativa_antiga_chave_obsoleta_de_configuracao()
{
    using Configuracoes::Chave;
    // Under the configuration-folder lock: no window or import writes the file meanwhile. A
    // missing settings file is not created for this key alone (the basic wizard would then
    // never open).
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    if (!TextoArquivo::existe(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes)))
        return;
    if (Configuracoes::ler(Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes) == kObsoleta)
        return;
    QString erro;
    if (!Configuracoes::gravar(Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes, kObsoleta, &erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
}
