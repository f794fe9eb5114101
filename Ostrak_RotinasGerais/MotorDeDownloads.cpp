#include "MotorDeDownloads.h"

#include "EntradasPorCaminho.h"
#include "GravadorDeDownload.h"
#include "TextoArquivo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <sys/file.h>
#include <unistd.h>

namespace Downloads::Motor {
namespace {

const QByteArray kAgenteDoNavegador = QByteArrayLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows 98)");
const QByteArray kAgenteProprio = QByteArrayLiteral("Velmora US/" VELMORA_VERSAO);

// What Qt may hold of an answer's body before this side has taken it.
constexpr qint64 kBufferDaResposta = 1024 * 1024;

std::atomic<bool> g_cancelado{false};
std::atomic<int> g_tempoLimite{60000};

// One transfer asked by a caller and carried out in the network thread. The caller waits on
// `concluida` (any thread) or runs `laco` until it is quit (the user-interface thread).
struct Tarefa {
    Pedido pedido;
    Resultado resultado;
    QMutex trava;
    QWaitCondition concluida;
    bool terminada = false;
    QEventLoop *laco = nullptr;
};

void concluirTarefa(Tarefa &t, Resultado r)
{
    QMutexLocker trava(&t.trava);
    if (t.terminada)
        return;
    t.resultado = std::move(r);
    t.terminada = true;
    t.concluida.wakeAll();
    // Posted while the lock is held: the caller clears `laco` under the same lock before the loop
    // goes away, so the loop is alive here.
    if (QEventLoop *laco = t.laco)
        QMetaObject::invokeMethod(
            laco, [laco] { laco->quit(); }, Qt::QueuedConnection);
}

QString textoDaPorta(const QString &porta, int padrao, bool *ok)
{
    if (porta.trimmed().isEmpty()) {
        *ok = true;
        return QString::number(padrao);
    }
    const int n = porta.trimmed().toInt(ok);
    *ok = *ok && n > 0 && n <= 65535;
    return QString::number(n);
}

// The proxy that the configured settings describe. False, with the reason, when they cannot be
// used (a port that is no port, SOCKS4, which Qt cannot speak, a SOCKS proxy without a host).
bool proxyConfigurado(const ConfiguracaoDeProxy &c, bool socksSoComAmbasAsCredenciais, QNetworkProxy *proxy, QString *erro)
{
    const bool socks4 = c.tipo == QLatin1String("SOCKS4 Firewall");
    const bool socks5 = c.tipo == QLatin1String("SOCKS5 Firewall");
    if (socks4) {
        *erro = QStringLiteral("o proxy SOCKS4 não é suportado neste sistema; escolha um proxy SOCKS5 ou HTTP nas configurações de internet");
        return false;
    }
    if (!socks5 && c.tipo != QLatin1String("HTTP Proxy")) {
        *proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        return true;
    }
    if (c.endereco.trimmed().isEmpty()) {
        if (socks5) {
            *erro = QStringLiteral("o endereço do proxy SOCKS5 não foi informado");
            return false;
        }
        *proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        return true;
    }
    bool ok = false;
    const QString porta = textoDaPorta(c.porta, socks5 ? 1080 : 8080, &ok);
    if (!ok) {
        *erro = QStringLiteral("a porta do servidor proxy (\"%1\") não é um número de porta válido").arg(c.porta);
        return false;
    }
    QNetworkProxy p(socks5 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, c.endereco.trimmed(), quint16(porta.toInt()));
    // Each credential when it is set; one attempt gives a SOCKS proxy both or neither.
    const bool ambas = !c.usuario.isEmpty() && !c.senha.isEmpty();
    if (!(socks5 && socksSoComAmbasAsCredenciais) || ambas) {
        if (!c.usuario.isEmpty())
            p.setUser(c.usuario);
        if (!c.senha.isEmpty())
            p.setPassword(c.senha);
    }
    *proxy = p;
    return true;
}

QNetworkProxy proxyDoSistema(const QUrl &url)
{
    const QList<QNetworkProxy> lista = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    return lista.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : lista.first();
}

bool montarProxy(const Pedido &p, const QUrl &url, QNetworkProxy *proxy, QString *erro)
{
    *proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    if (url.isLocalFile())
        return true;
    const QString &uso = p.proxy.uso;
    switch (p.tipo) {
    case Tipo::UrlMon:
        *proxy = proxyDoSistema(url);
        return true;
    case Tipo::IpWorks:
        if (uso == QLatin1String("auto")) {
            *proxy = proxyDoSistema(url);
            return true;
        }
        if (uso == QLatin1String("true"))
            return proxyConfigurado(p.proxy, false, proxy, erro);
        return true;
    case Tipo::Indy:
        if (uso == QLatin1String("auto") || uso == QLatin1String("true"))
            return proxyConfigurado(p.proxy, true, proxy, erro);
        return true;
    }
    return true;
}

// The address as a URL for this attempt; an empty URL with the reason when the attempt cannot
// fetch it.
QUrl urlDoEndereco(const QString &endereco, Tipo tipo, QString *erro)
{
    QString e = endereco;
    if (e.startsWith(QLatin1String("www.")))
        e.prepend(QStringLiteral("http://"));
    if (e.startsWith(QLatin1String("http://")) || e.startsWith(QLatin1String("https://"))) {
        const QUrl url(e);
        if (!url.isValid() || url.host().isEmpty()) {
            *erro = QStringLiteral("endereço inválido: ") + enderecoParaExibir(endereco);
            return {};
        }
        return url;
    }
    if (e.startsWith(QLatin1Char('/'))) {
        if (tipo == Tipo::UrlMon)
            return QUrl::fromLocalFile(e);
        *erro = QStringLiteral("esta tentativa só busca endereços http:// e https://");
        return {};
    }
    *erro = QStringLiteral("endereço não reconhecido: ") + enderecoParaExibir(endereco);
    return {};
}

QString descreverTempo(int ms)
{
    if (ms >= 1000 && ms % 1000 == 0)
        return QStringLiteral("%1 segundos").arg(ms / 1000);
    return QStringLiteral("%1 milissegundos").arg(ms);
}

QString semSenha(QString texto, const QUrl &url)
{
    if (!url.password().isEmpty())
        texto.replace(url.password(), QStringLiteral("***"));
    return texto;
}

class Executor;

// One attempt in the network thread: the request, the ".part" file and the checks at the end.
class Transferencia : public QObject
{
public:
    Transferencia(QNetworkAccessManager &nam, std::shared_ptr<Tarefa> tarefa, QObject *pai)
        : QObject(pai)
        , m_nam(nam)
        , m_tarefa(std::move(tarefa))
    {
    }

    void comecar()
    {
        const Pedido &p = m_tarefa->pedido;
        QString erro;
        m_url = urlDoEndereco(p.endereco, p.tipo, &erro);
        if (m_url.isEmpty())
            return concluir(false, erro);
        QNetworkProxy proxy;
        if (!montarProxy(p, m_url, &proxy, &erro))
            return concluir(false, erro);
        if (!p.destino.isEmpty()) {
            // Another instance of the program on the same folder may be fetching the same file:
            // the part is locked before it is emptied, and left alone when the lock is taken.
            // The name is kept apart: a QFile opened on a descriptor forgets it.
            m_nomeDaParte = p.destino + QStringLiteral(".part");
            m_parte.setFileName(m_nomeDaParte);
            // Never through a link planted in the shared folder: the part is emptied below.
            if (!TextoArquivo::abrirArquivoComum(m_parte, QIODevice::ReadWrite | QIODevice::Unbuffered, &erro))
                return concluir(false, erro);
            if (::flock(m_parte.handle(), LOCK_EX | LOCK_NB) != 0) {
                m_parte.close();
                return concluir(false, QStringLiteral("outro programa está baixando %1 neste momento").arg(p.destino));
            }
            m_parteNossa = true;
            if (!m_parte.resize(0))
                return concluir(false, QStringLiteral("não foi possível esvaziar %1: %2").arg(m_nomeDaParte, m_parte.errorString()));
            m_gravador = std::make_unique<GravadorDeDownload>(m_parte.handle(), !p.md5Esperado.isEmpty());
        }

        // A new client per attempt: no connection, credential or cookie carried over.
        m_nam.clearAccessCache();
        m_nam.setCookieJar(new QNetworkCookieJar);
        m_nam.setProxy(proxy);

        QNetworkRequest pedido(m_url);
        pedido.setTransferTimeout(g_tempoLimite.load());
        pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            p.seguirRedirecionamentos ? QNetworkRequest::NoLessSafeRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
        pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        pedido.setHeader(QNetworkRequest::UserAgentHeader, p.tipo == Tipo::Indy ? kAgenteDoNavegador : kAgenteProprio);
        // The bytes on the wire are the file itself, so its length can be checked.
        pedido.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));

        m_resposta = p.head ? m_nam.head(pedido) : m_nam.get(pedido);
        // Qt's own buffer of the answer is unbounded unless told otherwise: a server faster than
        // the disk (or an endless one) would pile the body up in memory. Bounded, the socket is
        // read only as fast as the body goes on to the part file.
        m_resposta->setReadBufferSize(kBufferDaResposta);
        connect(m_resposta, &QNetworkReply::metaDataChanged, this, [this] { aoReceberCabecalho(); });
        connect(m_resposta, &QIODevice::readyRead, this, [this] { aoReceberDados(); });
        connect(m_resposta, &QNetworkReply::downloadProgress, this, [this](qint64 r, qint64 t) { aoProgredir(r, t); });
        connect(m_resposta, &QNetworkReply::finished, this, [this] { aoTerminar(); });
    }

    void abortar(const QString &motivo)
    {
        if (m_erroProprio.isEmpty())
            m_erroProprio = motivo;
        if (m_resposta && m_resposta->isRunning())
            m_resposta->abort();
    }

    const Tarefa *tarefa() const { return m_tarefa.get(); }

private:
    int status() const { return m_resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    bool ehHttp() const { return m_url.scheme().startsWith(QLatin1String("http")); }
    bool respostaDeSucesso() const
    {
        const int s = status();
        return !ehHttp() || (s >= 200 && s < 300);
    }

    QString textoDoLimite() const
    {
        return QStringLiteral("o arquivo passa do tamanho máximo de %1 bytes; a transferência foi interrompida").arg(m_tarefa->pedido.tamanhoMaximo);
    }

    void excederLimite()
    {
        m_excedeuLimite = true;
        abortar(textoDoLimite());
    }

    void aoReceberCabecalho()
    {
        // A body announced larger than the limit is not even begun.
        const qint64 limite = m_tarefa->pedido.tamanhoMaximo;
        if (limite >= 0 && respostaDeSucesso() && !m_tarefa->pedido.head && !m_tarefa->pedido.soCabecalho) {
            const QVariant anunciado = m_resposta->header(QNetworkRequest::ContentLengthHeader);
            if (anunciado.isValid() && anunciado.toLongLong() > limite)
                return excederLimite();
        }
        // An existence check needs no body: a success answer is enough.
        if (m_tarefa->pedido.soCabecalho && ehHttp() && respostaDeSucesso() && !m_respondido) {
            m_respondido = true;
            m_resposta->abort();
        }
    }

    void aoReceberDados()
    {
        if (!m_resposta->isOpen())
            return; // aborted
        const QByteArray dados = m_resposta->readAll();
        if (dados.isEmpty() || !respostaDeSucesso() || m_excedeuLimite)
            return; // the body of an error or redirect answer is not the file
        // Past the limit nothing more is kept: the part file never grows beyond it.
        const qint64 limite = m_tarefa->pedido.tamanhoMaximo;
        if (limite >= 0 && m_recebidos + dados.size() > limite)
            return excederLimite();
        if (m_gravador && !m_gravador->entregar(dados))
            return abortar(QStringLiteral("não foi possível gravar %1: %2").arg(m_nomeDaParte, m_gravador->erro()));
        m_recebidos += dados.size();
    }

    void aoProgredir(qint64 recebidos, qint64 total)
    {
        if (m_tarefa->pedido.head || m_tarefa->pedido.soCabecalho)
            return;
        if (recebidos != total && m_ultimoAviso.isValid() && m_ultimoAviso.elapsed() < 100)
            return;
        m_ultimoAviso.start();
        emit progresso()->recebendo(recebidos, total > 0 ? total : -1);
    }

    QString descreverFalha() const
    {
        const QString host = m_url.host();
        const int s = status();
        if (s == 407 || m_resposta->error() == QNetworkReply::ProxyAuthenticationRequiredError)
            return QStringLiteral("o servidor proxy recusou o usuário e a senha");
        if (ehHttp() && s >= 300) {
            const QString motivo = m_resposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return QStringLiteral("o servidor respondeu %1%2").arg(s).arg(motivo.isEmpty() ? QString() : QLatin1Char(' ') + motivo);
        }
        switch (m_resposta->error()) {
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("conexão recusada por ") + host;
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("servidor não encontrado: ") + host;
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            return QStringLiteral("%1 ficou %2 sem enviar nada")
                .arg(host.isEmpty() ? QStringLiteral("a origem") : host, descreverTempo(g_tempoLimite.load()));
        case QNetworkReply::RemoteHostClosedError:
            return QStringLiteral("a conexão com %1 foi encerrada antes do fim do arquivo").arg(host);
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("falha na conexão segura com %1 (%2)").arg(host, semSenha(m_resposta->errorString(), m_url));
        case QNetworkReply::InsecureRedirectError:
            return QStringLiteral("o servidor redirecionou de https para um endereço menos seguro");
        case QNetworkReply::TooManyRedirectsError:
            return QStringLiteral("redirecionamentos demais");
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
            return QStringLiteral("falha no servidor proxy (%1)").arg(m_resposta->errorString());
        case QNetworkReply::ContentNotFoundError:
            if (m_url.isLocalFile())
                return QStringLiteral("arquivo não encontrado: ") + m_url.toLocalFile();
            break;
        default:
            break;
        }
        return semSenha(m_resposta->errorString(), m_url);
    }

    // Gives the written and flushed ".part" file its final name, still holding its lock.
    bool entregar(QString *erro)
    {
        const QString &destino = m_tarefa->pedido.destino;
        if (!TextoArquivo::renomear(m_nomeDaParte, destino)) {
            *erro =
                QStringLiteral("não foi possível renomear %1 para %2: %3").arg(m_nomeDaParte, destino, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_parteNossa = false;
        m_parte.close();
        return true;
    }

    void aoTerminar()
    {
        if (m_concluida)
            return;
        aoReceberDados();
        const Pedido &p = m_tarefa->pedido;
        m_status = ehHttp() ? status() : 0;
        if (m_respondido)
            return concluir(true);
        if (!m_erroProprio.isEmpty())
            return concluir(false, m_erroProprio);
        if (m_resposta->error() != QNetworkReply::NoError || !respostaDeSucesso())
            return concluir(false, descreverFalha());
        if (p.head || p.soCabecalho)
            return concluir(true);
        const QVariant tamanho = m_resposta->header(QNetworkRequest::ContentLengthHeader);
        if (ehHttp() && tamanho.isValid() && tamanho.toLongLong() != m_recebidos)
            return concluir(false, QStringLiteral("o arquivo veio incompleto: %1 de %2 bytes").arg(m_recebidos).arg(tamanho.toLongLong()));
        QString erro, md5;
        if (m_gravador && !m_gravador->concluir(&erro, &md5))
            return concluir(false, QStringLiteral("não foi possível gravar %1: %2").arg(m_nomeDaParte, erro));
        if (!p.md5Esperado.isEmpty() && md5 != p.md5Esperado)
            return concluir(false, QStringLiteral("o arquivo obtido não confere com a soma de verificação esperada"));
        if (m_parteNossa && !entregar(&erro))
            return concluir(false, erro);
        concluir(true);
    }

    void concluir(bool ok, const QString &erro = QString())
    {
        if (m_concluida)
            return;
        m_concluida = true;
        if (m_gravador)
            m_gravador->abandonar();
        if (m_parteNossa) {
            // A failed part goes away before its lock is released.
            TextoArquivo::remover(m_nomeDaParte);
            m_parte.close();
            m_parteNossa = false;
        }
        if (ok && m_recebidos > 0)
            emit progresso()->recebendo(m_recebidos, m_recebidos);
        Resultado r;
        r.ok = ok;
        r.status = m_status;
        r.erro = erro;
        r.excedeuLimite = m_excedeuLimite && !ok;
        concluirTarefa(*m_tarefa, std::move(r));
        if (m_resposta)
            m_resposta->deleteLater();
        deleteLater();
    }

    QNetworkAccessManager &m_nam;
    std::shared_ptr<Tarefa> m_tarefa;
    QUrl m_url;
    QNetworkReply *m_resposta = nullptr;
    QFile m_parte;
    QString m_nomeDaParte;
    std::unique_ptr<GravadorDeDownload> m_gravador;
    QElapsedTimer m_ultimoAviso;
    qint64 m_recebidos = 0;
    int m_status = 0;
    QString m_erroProprio;
    bool m_respondido = false;
    bool m_excedeuLimite = false;
    bool m_concluida = false;
    bool m_parteNossa = false; // the part is open and locked by this transfer
};

// Lives in the network thread and starts the transfers posted to it.
class Executor : public QObject
{
public:
    // clang-format off
    explicit Executor(QNetworkAccessManager &nam) : m_nam(nam) {}
    // clang-format on

    void iniciar(const std::shared_ptr<Tarefa> &t)
    {
        if (g_cancelado.load()) {
            Resultado r;
            r.erro = QStringLiteral("as transferências foram canceladas: o programa está sendo encerrado");
            concluirTarefa(*t, std::move(r));
            return;
        }
        auto *transferencia = new Transferencia(m_nam, t, this);
        transferencia->comecar();
    }

    // Aborts the transfer of one task (null: every transfer).
    void abortar(const Tarefa *t, const QString &motivo)
    {
        for (Transferencia *tr : findChildren<Transferencia *>(Qt::FindDirectChildrenOnly))
            if (!t || tr->tarefa() == t)
                tr->abortar(motivo);
    }

private:
    QNetworkAccessManager &m_nam;
};

class ThreadDeRede : public QThread
{
public:
    Executor *executor = nullptr;
    QSemaphore pronto;

protected:
    void run() override
    {
        QNetworkAccessManager nam;
        Executor ex(nam);
        executor = &ex;
        pronto.release();
        exec();
        executor = nullptr;
    }
};

QMutex g_travaDaRede;
ThreadDeRede *g_rede = nullptr;

// Run when the application object goes away: the network thread ends before Qt does.
void pararRede()
{
    ThreadDeRede *rede = nullptr;
    {
        QMutexLocker trava(&g_travaDaRede);
        rede = g_rede;
        g_rede = nullptr;
    }
    if (!rede)
        return;
    rede->quit();
    rede->wait();
    delete rede;
}

Executor *executor()
{
    QMutexLocker trava(&g_travaDaRede);
    if (!g_rede) {
        g_rede = new ThreadDeRede;
        g_rede->setObjectName(QStringLiteral("Velmora: rede"));
        g_rede->moveToThread(QCoreApplication::instance()->thread());
        g_rede->start();
        g_rede->pronto.acquire();
        qAddPostRoutine(pararRede);
    }
    return g_rede->executor;
}

void abortarNaRede(const Tarefa *t, const QString &motivo)
{
    QMutexLocker trava(&g_travaDaRede);
    if (!g_rede)
        return;
    Executor *ex = g_rede->executor;
    QMetaObject::invokeMethod(
        ex, [ex, t, motivo] { ex->abortar(t, motivo); }, Qt::QueuedConnection);
}

} // namespace

QString enderecoParaExibir(const QString &endereco)
{
    if (!endereco.contains(QLatin1Char('@')) || !endereco.contains(QStringLiteral("://")))
        return endereco;
    return QUrl(endereco).toString(QUrl::RemoveUserInfo);
}

Resultado executar(const Pedido &pedido)
{
    Resultado falha;
    if (!QCoreApplication::instance()) {
        falha.erro = QStringLiteral("não há aplicação Qt para as transferências");
        return falha;
    }
    if (g_cancelado.load()) {
        falha.erro = QStringLiteral("as transferências foram canceladas: o programa está sendo encerrado");
        return falha;
    }
    auto tarefa = std::make_shared<Tarefa>();
    tarefa->pedido = pedido;
    const bool principal = QThread::currentThread() == QCoreApplication::instance()->thread();
    std::optional<QEventLoop> laco;
    if (principal) {
        laco.emplace();
        tarefa->laco = &*laco;
    }
    Executor *ex = executor();
    QMetaObject::invokeMethod(
        ex, [ex, tarefa] { ex->iniciar(tarefa); }, Qt::QueuedConnection);

    if (principal) {
        // The windows keep painting while the transfer runs; what the user does waits.
        laco->exec(QEventLoop::ExcludeUserInputEvents);
        tarefa->trava.lock();
        tarefa->laco = nullptr;
        if (!tarefa->terminada) {
            // The loop was ended from outside (the application is quitting): stop the transfer.
            tarefa->trava.unlock();
            abortarNaRede(tarefa.get(), QStringLiteral("a transferência foi interrompida: o programa está sendo encerrado"));
            tarefa->trava.lock();
        }
    } else {
        tarefa->trava.lock();
    }
    while (!tarefa->terminada)
        tarefa->concluida.wait(&tarefa->trava);
    Resultado r = tarefa->resultado;
    tarefa->trava.unlock();
    return r;
}

} // namespace Downloads::Motor

namespace Downloads {

Progresso *progresso()
{
    // Never destroyed: transfers may report until the very end of the process.
    static Progresso *p = new Progresso;
    return p;
}

void definirTempoLimite(int ms)
{
    Motor::g_tempoLimite.store(ms);
}

void cancelarTodos()
{
    Motor::g_cancelado.store(true);
    Motor::abortarNaRede(nullptr, QStringLiteral("a transferência foi interrompida: o programa está sendo encerrado"));
}

void permitir()
{
    Motor::g_cancelado.store(false);
}

} // namespace Downloads
