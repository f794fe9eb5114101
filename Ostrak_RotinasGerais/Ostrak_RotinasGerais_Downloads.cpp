/*
 * Checks whether a file exists on disk or on the web and downloads web files, by passing one
 * request object to Downloads::Motor::executar with a different engine type for each attempt. Both
 * entry points take the process-wide lock, open the optional wait window, and reset the global
 * engine flags and the thread's last error before any attempt. The proxy settings come from the
 * thread's test override if one is active, else from the globals or from their published copy,
 * depending on the thread. Failure reasons are collected per attempt and become the last error
 * only when no attempt succeeds.
 */
#include "Ostrak_RotinasGerais_Downloads.h"

#include "Dialogos.h"
#include "MotorDeDownloads.h"
#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QUrl>

namespace {

using Downloads::Motor::Tipo;

// False as well when no application object exists, so such callers take the plain blocking lock
// and never get a window.
bool naThreadPrincipal()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The static inside the function is built on first use, so it does not depend on the
// initialisation order of other files. No lock guards it: abrirJanela reads it only on the
// user-interface thread, so it should be installed from there.
Downloads::FabricaDeJanelaDeEspera &fabricaDeJanela()
{
    static Downloads::FabricaDeJanelaDeEspera f;
    return f;
}

// Guards proxyPublicado, which is written by the publishing thread and read by background threads.
QMutex g_travaDoProxy;
Downloads::ConfiguracaoDeProxy &proxyPublicado()
{
    static Downloads::ConfiguracaoDeProxy p;
    return p;
}

// One per thread, so a background transfer cannot overwrite the reason that another thread is
// about to read.
thread_local QString t_ultimoErro;
// Points into the innermost living ProxyEmTeste of this thread; null means that the configured
// proxy applies.
thread_local const Downloads::ConfiguracaoDeProxy *t_proxyEmTeste = nullptr;

// Holds Trava_de_Downloads for one call. The user-interface thread keeps painting while another
// thread's transfer holds it.
class TravaDeDownloads
{
public:
    TravaDeDownloads()
    {
        if (naThreadPrincipal()) {
            // Waits in slices of at most 50 ms and handles pending events between them, leaving
            // out user input so that a click cannot start another action during the wait.
            while (!Trava_de_Downloads.tryLock(50))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            Trava_de_Downloads.lock();
        }
    }
    ~TravaDeDownloads() { Trava_de_Downloads.unlock(); }
    TravaDeDownloads(const TravaDeDownloads &) = delete;
    TravaDeDownloads &operator=(const TravaDeDownloads &) = delete;
};

// Returns null when no window is wanted or possible, so callers test the pointer before each use.
// The thread test precedes the look at the factory, which keeps other threads away from that
// unguarded object.
std::unique_ptr<Downloads::JanelaDeEspera> abrirJanela(bool pedida, Downloads::Espera espera)
{
    // Only the user-interface thread may show a window.
    if (!pedida || !naThreadPrincipal() || !fabricaDeJanela())
        return nullptr;
    return fabricaDeJanela()(espera);
}

// Accepts "/dir/a", "\\server\a" and "C:\a"; for the last, the two characters after the first must
// be ":\", so "C:/a" does not count.
bool ehCaminhoEmDisco(const QString &p)
{
    return p.startsWith(QLatin1Char('/')) || p.startsWith(QLatin1String("\\\\")) || (p.size() >= 3 && p.mid(1, 2) == QLatin1String(":\\"));
}

// The prefixes are compared with letter case, in lower case only.
bool ehEnderecoWeb(const QString &p)
{
    return p.startsWith(QLatin1String("www.")) || p.startsWith(QLatin1String("http://")) || p.startsWith(QLatin1String("https://"));
}

} // namespace

namespace Downloads {

ConfiguracaoDeProxy configuracaoDeProxyAtual()
{
    // The override comes first, so it wins on the user-interface thread too.
    if (t_proxyEmTeste)
        return *t_proxyEmTeste;
    if (naThreadPrincipal() || !QCoreApplication::instance())
        return {Usar_Servidor_Proxy,    TipoDeProxy, EnderecoDoServidorProxy, Porta_do_Servidor_Proxy, Usuario_Do_Servidor_Proxy,
                Senha_Do_Servidor_Proxy};
    // The returned copy is made before the locker is destroyed, so a publication at the same
    // moment cannot leave it half old and half new. Before the first publication it holds empty
    // settings.
    QMutexLocker trava(&g_travaDoProxy);
    return proxyPublicado();
}

// Reads the globals before taking the mutex, so the lock covers just the assignment. Call it on
// the thread that changes the globals, since nothing guards that read.
void publicarConfiguracaoDeProxy()
{
    // clang-format off
    const ConfiguracaoDeProxy atual{Usar_Servidor_Proxy, TipoDeProxy, EnderecoDoServidorProxy, Porta_do_Servidor_Proxy,
                                    Usuario_Do_Servidor_Proxy, Senha_Do_Servidor_Proxy};
    // clang-format on
    QMutexLocker trava(&g_travaDoProxy);
    proxyPublicado() = atual;
}

// Remembers the previous override, so that objects can be nested. The thread's pointer refers to
// the member copy, not to the argument, which may therefore end earlier.
ProxyEmTeste::ProxyEmTeste(const ConfiguracaoDeProxy &proxy)
    : m_anterior(t_proxyEmTeste)
    , m_proxy(proxy)
{
    t_proxyEmTeste = &m_proxy;
}

// Restores the override that was active before. Nested objects must end in reverse order and on
// the thread that created them, or the pointer would refer to a destroyed object.
ProxyEmTeste::~ProxyEmTeste()
{
    t_proxyEmTeste = m_anterior;
}

QString ultimoErro()
{
    return t_ultimoErro;
}

void instalarJanelaDeEspera(FabricaDeJanelaDeEspera fabrica)
{
    fabricaDeJanela() = std::move(fabrica);
}

} // namespace Downloads

namespace {

// The wait window's text for an attempt: under a debugger it also names the address (without any
// user name or password) and the engine.
QString textoDaTentativa(const QString &inicio, const QString &endereco, int numero, const char *motor)
{
    // The number is put into the literal before the pieces are joined, so a "%1" or "%20" inside
    // the address is never taken for a placeholder.
    if (!DepuradorPresente())
        return inicio + QStringLiteral(" tentativa %1").arg(numero);
    const QString semCredenciais = QUrl(endereco).toDisplayString(QUrl::RemoveUserInfo);
    return inicio + semCredenciais + QStringLiteral(" tentativa %1:").arg(numero) + QLatin1String(motor);
}

const char *nomeDoMotor(Downloads::Motor::Tipo tipo)
{
    // Has no default case, so a compiler can warn when a new engine type lacks a name; the empty
    // text after it covers values outside the enumeration.
    switch (tipo) {
    case Downloads::Motor::Tipo::Indy:
        return "INDY";
    case Downloads::Motor::Tipo::IpWorks:
        return "IPWORKS";
    case Downloads::Motor::Tipo::UrlMon:
        return "URLMON";
    }
    return "";
}

} // namespace

bool Arquivo_Remoto_Existe(const QString &Path, bool FollowRedirects, bool ShowWaitWindow)
{
    // Declared before the window and so destroyed after it: the window is gone before another
    // thread can start its transfer. The flags below are process globals and are changed under
    // this lock.
    TravaDeDownloads trava;
    const auto janela = abrirJanela(ShowWaitWindow, Downloads::Espera::BuscaDeArquivo);
    URL_Existe_Via_Indy = false;
    URL_Existe_Via_IpWorks = false;
    t_ultimoErro.clear();

    // A disk path is settled here without the engine, so both engine flags stay false even when
    // the file exists. A folder counts as not found.
    if (ehCaminhoEmDisco(Path)) {
        const QFileInfo info(Path);
        const bool existe = info.exists() && !info.isDir();
        if (!existe)
            t_ultimoErro = QStringLiteral("arquivo não encontrado: ") + Path;
        return existe;
    }
    if (!ehEnderecoWeb(Path)) {
        t_ultimoErro = QStringLiteral("endereço não reconhecido: ") + Downloads::Motor::enderecoParaExibir(Path);
        return false;
    }

    Downloads::Motor::Pedido pedido;
    pedido.endereco = Path;
    pedido.seguirRedirecionamentos = FollowRedirects;
    pedido.proxy = Downloads::configuracaoDeProxyAtual();
    QStringList erros;

    if (janela)
        janela->tentativa(textoDaTentativa(QStringLiteral("efetuando busca... "), Path, 1, "INDY"));
    pedido.tipo = Tipo::Indy;
    pedido.head = true;
    const auto cabeca = Downloads::Motor::executar(pedido);
    // Needs exactly 200: an answer of 405 to the HEAD request, for instance, is noted as
    // "tentativa 1: o servidor respondeu 405" and leaves the decision to the second attempt.
    URL_Existe_Via_Indy = cabeca.ok && cabeca.status == 200;
    if (!URL_Existe_Via_Indy)
        erros << QStringLiteral("tentativa 1: ") + (cabeca.ok ? QStringLiteral("o servidor respondeu %1").arg(cabeca.status) : cabeca.erro);

    if (janela)
        janela->tentativa(textoDaTentativa(QStringLiteral("efetuando busca... "), Path, 2, "IPWORKS"));
    // Runs even when the first attempt succeeded, so both flags are always set for a web address.
    // The request is reused, so head must be switched off or this would be a second HEAD.
    pedido.tipo = Tipo::IpWorks;
    pedido.head = false;
    pedido.soCabecalho = true;
    const auto obtencao = Downloads::Motor::executar(pedido);
    URL_Existe_Via_IpWorks = obtencao.ok;
    if (!obtencao.ok)
        erros << QStringLiteral("tentativa 2: ") + obtencao.erro;

    const bool existe = URL_Existe_Via_Indy || URL_Existe_Via_IpWorks;
    if (!existe)
        t_ultimoErro = erros.join(QStringLiteral("; "));
    return existe;
}

bool Faz_Download(const QString &URL, const QString &LocalFile, bool FollowRedirects, bool ShowErrors, bool ShowWaitWindow,
                  const QString &MD5Esperado, qint64 TamanhoMaximo)
{
    TravaDeDownloads trava;
    const auto janela = abrirJanela(ShowWaitWindow, Downloads::Espera::Download);
    Download_OK_Via_IpWorks = false;
    Download_OK_Via_idHTTP = false;
    Download_OK_Via_URLMon = false;
    t_ultimoErro.clear();

    Downloads::Motor::Pedido pedido;
    pedido.endereco = URL;
    pedido.destino = LocalFile;
    pedido.seguirRedirecionamentos = FollowRedirects;
    pedido.md5Esperado = MD5Esperado.trimmed();
    pedido.tamanhoMaximo = TamanhoMaximo;
    pedido.proxy = Downloads::configuracaoDeProxyAtual();
    QStringList erros;
    // A file over its limit is the same file for every attempt: the first refusal is final.
    bool grandeDemais = false;
    // Runs one attempt with the shared request, changing only its engine type, and adds any
    // failure to erros. The attempt number is filled in before the error text, so that a "%"
    // sequence in the error cannot be replaced.
    const auto tentar = [&](int numero, Tipo tipo) {
        if (janela)
            janela->tentativa(textoDaTentativa(QStringLiteral("obtendo arquivo... "), URL, numero, nomeDoMotor(tipo)));
        pedido.tipo = tipo;
        const auto r = Downloads::Motor::executar(pedido);
        if (!r.ok)
            erros << QStringLiteral("tentativa %1: %2").arg(numero).arg(r.erro);
        // Stays true once set. If attempt 1 reports the limit exceeded, attempts 2 and 3 are both
        // skipped and the last error holds a single reason.
        grandeDemais = grandeDemais || r.excedeuLimite;
        return r;
    };

    Download_OK_Via_IpWorks = tentar(1, Tipo::IpWorks).ok;
    if (!Download_OK_Via_IpWorks && !grandeDemais) {
        const auto r = tentar(2, Tipo::Indy);
        Download_OK_Via_idHTTP = r.ok;
        // Shown before attempt 3 runs, so the user may see this warning although the download then
        // succeeds. Other threads may not open a box and write to the log instead.
        if (!r.ok && ShowErrors) {
            if (naThreadPrincipal())
                Dialogos::Aviso(QStringLiteral("Erro: ") + r.erro);
            else
                Alimenta_Log(QStringLiteral("Erro: ") + r.erro);
        }
    }
    if (!Download_OK_Via_IpWorks && !Download_OK_Via_idHTTP && FollowRedirects && !grandeDemais)
        Download_OK_Via_URLMon = tentar(3, Tipo::UrlMon).ok;

    const bool ok = Download_OK_Via_IpWorks || Download_OK_Via_idHTTP || Download_OK_Via_URLMon;
    // After a success the last error stays empty, even if earlier attempts failed.
    if (!ok) {
        t_ultimoErro = erros.join(QStringLiteral("; "));
        Alimenta_Log(QStringLiteral("Download de ") + Downloads::Motor::enderecoParaExibir(URL) + QStringLiteral(" falhou (") + t_ultimoErro
                     + QLatin1Char(')'));
    }
    return ok;
}
