/*
 * Answers scripted HTTP responses on a loopback port from a thread of its own, and records what
 * clients asked for. The test's thread and the server's thread meet in one Estado, whose mutex
 * guards the answers, requests and credentials, while two atomics count body bytes and TLS
 * handshakes. The listener wraps an accepted socket in a Conexao, which moves through its phases
 * as bytes arrive: an optional SOCKS5 exchange, one HTTP request, then the answer. The answer is
 * looked up when the request is complete, so a test calls definir before its client connects.
 * Destruction first deletes the listener inside its thread and only then stops the thread.
 */
#include "ServidorHttpDeTeste.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QtEndian>
#include <QPointer>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>

// Held by shared pointer from the server object, the listener and the connections. Everything but
// the two atomics is read and written under `trava`, because tests call in from other threads.
struct ServidorHttpDeTeste::Estado {
    mutable QMutex trava;
    QHash<QString, Resposta> respostas;
    QList<Pedido> pedidos;
    QByteArray usuarioDoProxy, senhaDoProxy, usuarioSocks, senhaSocks;
    std::atomic<qint64> enviados{0};
    std::atomic<int> apertosDeMao{0};
};

namespace {

// One client connection: an optional SOCKS5 handshake, then one HTTP request and its answer.
class Conexao : public QObject
{
public:
    // The socket is the parent, so this object is deleted together with it and needs no other
    // owner.
    Conexao(QTcpSocket *s, std::shared_ptr<ServidorHttpDeTeste::Estado> estado)
        : QObject(s)
        , m_socket(s)
        , m_estado(std::move(estado))
    {
        connect(s, &QTcpSocket::readyRead, this, [this] { aoLer(); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

private:
    // The phases only move forward. Respondendo is final: input that arrives in it is buffered but
    // not interpreted.
    enum class Fase { Inicio, SocksSaudacao, SocksCredenciais, SocksPedido, Http, Respondendo };

    void aoLer()
    {
        m_buffer += m_socket->readAll();
        // One read may hold several messages, or only part of one, so steps are repeated until one
        // neither changes the phase nor consumes bytes. Waiting for more input therefore just
        // means returning from passo() without touching either.
        for (;;) {
            const Fase antes = m_fase;
            const qsizetype tamanhoAntes = m_buffer.size();
            passo();
            if (m_fase == Fase::Respondendo || (m_fase == antes && m_buffer.size() == tamanhoAntes))
                return;
        }
    }

    void passo()
    {
        switch (m_fase) {
        case Fase::Inicio:
            if (m_buffer.isEmpty())
                return;
            // A SOCKS5 client opens with the version byte 5, whereas an HTTP method starts with a
            // letter ('G' is 71). The byte is only looked at, not removed, since the next phase
            // parses its message from index 0.
            m_fase = quint8(m_buffer[0]) == 5 ? Fase::SocksSaudacao : Fase::Http;
            return;
        case Fase::SocksSaudacao: {
            // The greeting is the version, a count and that many method bytes: 05 02 00 02 has
            // count 2 and is complete at 4 bytes.
            if (m_buffer.size() < 2 || m_buffer.size() < 2 + quint8(m_buffer[1]))
                return;
            const QByteArray metodos = m_buffer.mid(2, quint8(m_buffer[1]));
            m_buffer.remove(0, 2 + metodos.size());
            QMutexLocker t(&m_estado->trava);
            const bool exige = !m_estado->usuarioSocks.isEmpty();
            // In SOCKS5, method 2 is user name and password and method 0 is no authentication. A
            // client that does not offer the one required gets 0xff, "no acceptable method", and
            // is disconnected.
            const char metodo = exige ? 2 : 0;
            if (!metodos.contains(metodo)) {
                m_socket->write(QByteArray("\x05\xff", 2));
                m_socket->disconnectFromHost();
                m_fase = Fase::Respondendo;
                return;
            }
            m_socket->write(QByteArray("\x05", 1) + QByteArray(1, metodo));
            m_fase = exige ? Fase::SocksCredenciais : Fase::SocksPedido;
            return;
        }
        // The message is version, user length, user, password length, password. The place of the
        // second length depends on the first, so the size is checked in stages: for "ab" and
        // "xyz", tu is 2, the password length stands at index 4 and the whole takes 3 + 2 + 3 = 8
        // bytes.
        case Fase::SocksCredenciais: {
            if (m_buffer.size() < 2)
                return;
            const int tu = quint8(m_buffer[1]);
            if (m_buffer.size() < 3 + tu)
                return;
            const int ts = quint8(m_buffer[2 + tu]);
            if (m_buffer.size() < 3 + tu + ts)
                return;
            m_usuarioSocks = m_buffer.mid(2, tu);
            m_senhaSocks = m_buffer.mid(3 + tu, ts);
            m_buffer.remove(0, 3 + tu + ts);
            QMutexLocker t(&m_estado->trava);
            const bool ok = m_usuarioSocks == m_estado->usuarioSocks && m_senhaSocks == m_estado->senhaSocks;
            // Status 0 accepts the credentials; any other value tells the client that they were
            // refused.
            m_socket->write(QByteArray("\x01", 1) + QByteArray(1, ok ? 0 : 1));
            if (!ok) {
                m_socket->disconnectFromHost();
                m_fase = Fase::Respondendo;
                return;
            }
            m_fase = Fase::SocksPedido;
            return;
        }
        case Fase::SocksPedido: {
            // Five bytes are needed before the total is known, because for a host name the byte at
            // index 4 is its length. A 5-letter name gives 4 + 1 + 5 + 2 = 12 bytes; an IPv4
            // address always gives 10.
            if (m_buffer.size() < 5)
                return;
            const int tipo = quint8(m_buffer[3]);
            // version, command, reserved, address type, address, port
            const int total = tipo == 1 ? 10 : tipo == 4 ? 22 : 4 + 1 + quint8(m_buffer[4]) + 2;
            if (m_buffer.size() < total)
                return;
            // The port is the last two bytes, high byte first: 01 BB is 256 + 187 = 443.
            const int porta = (quint8(m_buffer[total - 2]) << 8) | quint8(m_buffer[total - 1]);
            if (tipo == 3)
                m_hostViaSocks = m_buffer.mid(5, quint8(m_buffer[4]));
            else if (tipo == 1)
                m_hostViaSocks = QHostAddress(qFromBigEndian<quint32>(m_buffer.constData() + 4)).toString().toLatin1();
            else
                m_hostViaSocks = "(IPv6)";
            m_hostViaSocks += ':' + QByteArray::number(porta);
            m_buffer.remove(0, total);
            m_socket->write(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00", 10));
            m_fase = Fase::Http;
            return;
        }
        case Fase::Http:
            http();
            return;
        case Fase::Respondendo:
            return;
        }
    }

    // Compares names without regard to case and returns the first match, or an empty array when
    // there is none. Only the first colon splits the line, so a value such as "host:80" stays
    // whole.
    static QByteArray cabecalho(const QList<QByteArray> &linhas, const QByteArray &nome)
    {
        for (const QByteArray &l : linhas) {
            const int p = l.indexOf(':');
            if (p > 0 && l.left(p).trimmed().toLower() == nome.toLower())
                return l.mid(p + 1).trimmed();
        }
        return {};
    }

    // Does nothing until the blank line that ends the headers has arrived. Whatever follows it is
    // dropped, so a request body is not read and a connection serves a single request.
    void http()
    {
        const int fim = m_buffer.indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        const QList<QByteArray> linhas = m_buffer.left(fim).split('\n');
        m_buffer.clear();
        m_fase = Fase::Respondendo;
        const QList<QByteArray> partes = linhas.value(0).trimmed().split(' ');
        ServidorHttpDeTeste::Pedido pedido;
        pedido.metodo = partes.value(0);
        pedido.alvo = partes.value(1);
        pedido.caminho = pedido.alvo;
        if (pedido.alvo.startsWith("http://") || pedido.alvo.startsWith("https://")) {
            const QUrl u(QString::fromLatin1(pedido.alvo));
            pedido.caminho = u.path(QUrl::FullyEncoded).toLatin1();
            if (u.hasQuery())
                pedido.caminho += '?' + u.query(QUrl::FullyEncoded).toLatin1();
        }
        QList<QByteArray> cab;
        for (const QByteArray &l : linhas.mid(1))
            cab.append(l.trimmed());
        pedido.autorizacaoDeProxy = cabecalho(cab, "Proxy-Authorization");
        pedido.agente = cabecalho(cab, "User-Agent");
        pedido.hostViaSocks = m_hostViaSocks;
        pedido.usuarioSocks = m_usuarioSocks;
        pedido.senhaSocks = m_senhaSocks;

        ServidorHttpDeTeste::Resposta r;
        bool conhecida = false;
        bool recusarProxy = false;
        {
            // The request is recorded before the answer is chosen, so refused and unknown ones are
            // counted too. The answer is copied out, and the lock is released before anything is
            // written.
            QMutexLocker t(&m_estado->trava);
            m_estado->pedidos.append(pedido);
            const auto it = m_estado->respostas.constFind(QString::fromLatin1(pedido.caminho));
            if (it != m_estado->respostas.constEnd()) {
                r = *it;
                conhecida = true;
            }
            // Target and path differ only when the target was absolute, so direct requests are
            // never asked for proxy credentials.
            if (pedido.alvo != pedido.caminho && !m_estado->usuarioDoProxy.isEmpty()) {
                // For user "u" and password "p", "u:p" is encoded and the header must read exactly
                // "Basic dTpw".
                const QByteArray esperado = "Basic " + (m_estado->usuarioDoProxy + ':' + m_estado->senhaDoProxy).toBase64();
                recusarProxy = pedido.autorizacaoDeProxy != esperado;
            }
        }
        if (recusarProxy) {
            responder(407, "Proxy Authentication Required", {"Proxy-Authenticate: Basic realm=\"teste\""}, QByteArray(), -1);
            return;
        }
        if (!conhecida) {
            responder(404, "Not Found", {}, QByteArrayLiteral("nao encontrado"), -1);
            return;
        }
        const bool head = pedido.metodo == "HEAD";
        const int status = head && r.statusDoHead > 0 ? r.statusDoHead : r.status;
        QList<QByteArray> extras;
        if (!r.redirecionarPara.isEmpty())
            extras.append("Location: " + r.redirecionarPara);
        if (head && r.statusDoHead > 0)
            extras.append("Allow: GET");
        // Set only for a defined path: the 407 and 404 answers above go out with the default
        // Resposta, hence without delay, stall or endless body.
        m_resposta = r;
        const qint64 anunciado = r.tamanhoAnunciado >= 0 ? r.tamanhoAnunciado : r.corpo.size();
        if (head) {
            responder(status, motivo(status), extras, QByteArray(), anunciado);
            return;
        }
        responder(status, motivo(status), extras, r.corpo, anunciado);
    }

    static QByteArray motivo(int status)
    {
        switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    // Writes the headers, then hands the body to one of the two senders. A negative `anunciado`
    // means the real size of `corpo`; a HEAD passes an empty body with the size that a GET would
    // announce.
    void responder(int status, const QByteArray &motivo, const QList<QByteArray> &extras, const QByteArray &corpo, qint64 anunciado)
    {
        QByteArray h = "HTTP/1.1 " + QByteArray::number(status) + ' ' + motivo + "\r\n";
        // An empty body cannot be endless: the queue would never grow and the loop in
        // enviarSemFim() would not finish.
        const bool semFim = m_resposta.semFim && !corpo.isEmpty();
        if (!semFim)
            h += "Content-Length: " + QByteArray::number(anunciado >= 0 ? anunciado : corpo.size()) + "\r\n";
        h += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
        for (const QByteArray &e : extras)
            h += e + "\r\n";
        h += "\r\n";
        m_socket->write(h);
        m_corpo = corpo;
        m_enviado = 0;
        if (semFim) {
            // Each time the socket passes bytes on, the queue is topped up again, so the client's
            // reading sets the pace.
            connect(m_socket, &QIODevice::bytesWritten, this, [this] { enviarSemFim(); });
            enviarSemFim();
            return;
        }
        enviarCorpo();
    }

    // Keeps about a megabyte queued until the client goes away.
    void enviarSemFim()
    {
        while (m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() < 1024 * 1024) {
            m_socket->write(m_corpo);
            m_estado->enviados += m_corpo.size();
        }
    }

    void enviarCorpo()
    {
        if (!m_socket)
            return;
        // `limite` is where sending ends: the body's size, or `pararApos` when that is smaller.
        qint64 limite = m_corpo.size();
        if (m_resposta.pararApos >= 0)
            limite = qMin(limite, m_resposta.pararApos);
        const bool devagar = m_resposta.tamanhoDoPedaco > 0;
        // With a 10-byte body and pieces of 4, successive calls send 4, 4 and 2 bytes. Without a
        // piece size, all that remains goes at once.
        const qint64 pedaco = devagar ? qMin<qint64>(m_resposta.tamanhoDoPedaco, limite - m_enviado) : limite - m_enviado;
        if (pedaco > 0) {
            m_socket->write(m_corpo.constData() + m_enviado, pedaco);
            m_enviado += pedaco;
            m_estado->enviados += pedaco;
        }
        if (m_enviado < limite) {
            // The timer is tied to this object, so a piece still pending is cancelled if the
            // connection is deleted first.
            QTimer::singleShot(m_resposta.intervaloMs, this, [this] { enviarCorpo(); });
            return;
        }
        if (m_resposta.pararApos >= 0 && m_resposta.pararApos < m_corpo.size())
            return; // stalled: the connection stays open and silent
        // Closes only after the queued bytes are written. When more was announced than sent, this
        // close is what the client sees as a truncated body.
        m_socket->disconnectFromHost();
    }

    QPointer<QTcpSocket> m_socket;
    std::shared_ptr<ServidorHttpDeTeste::Estado> m_estado;
    QByteArray m_buffer;
    Fase m_fase = Fase::Inicio;
    QByteArray m_hostViaSocks, m_usuarioSocks, m_senhaSocks;
    ServidorHttpDeTeste::Resposta m_resposta;
    QByteArray m_corpo;
    qint64 m_enviado = 0;
};

} // namespace

// Listens for both plain and TLS connections and lives in the server's thread, as do its sockets.
class ServidorHttpDeTesteInterno : public QSslServer
{
public:
    ServidorHttpDeTesteInterno(std::shared_ptr<ServidorHttpDeTeste::Estado> estado, bool tls)
        : m_estado(std::move(estado))
        , m_tls(tls)
    {
        if (tls) {
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            QFile crt(QStringLiteral(VELMORA_TEST_DATA_DIR "/tls/servidor_autoassinado.crt"));
            QFile chave(QStringLiteral(VELMORA_TEST_DATA_DIR "/tls/servidor_autoassinado.key"));
            crt.open(QIODevice::ReadOnly);
            chave.open(QIODevice::ReadOnly);
            c.setLocalCertificate(QSslCertificate(&crt, QSsl::Pem));
            c.setPrivateKey(QSslKey(&chave, QSsl::Rsa, QSsl::Pem));
            setSslConfiguration(c);
            // Counted when a handshake starts, so one that the client then abandons is included.
            connect(this, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_estado->apertosDeMao; });
        }
        // One signal may stand for several waiting sockets, so the queue is emptied. The Conexao
        // belongs to its socket and is not kept here.
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                new Conexao(s, m_estado);
        });
    }

protected:
    // Without TLS the connection is served as it comes.
    void incomingConnection(qintptr descritor) override
    {
        if (m_tls)
            return QSslServer::incomingConnection(descritor);
        auto *s = new QTcpSocket(this);
        s->setSocketDescriptor(descritor);
        // Puts the plain socket in the queue that nextPendingConnection() reads, so both kinds of
        // connection reach Conexao the same way.
        addPendingConnection(s);
    }

private:
    std::shared_ptr<ServidorHttpDeTeste::Estado> m_estado;
    bool m_tls;
};

ServidorHttpDeTeste::ServidorHttpDeTeste(Seguranca seguranca)
    : m_estado(std::make_shared<Estado>())
    , m_thread(std::make_unique<QThread>())
    , m_tls(seguranca != Seguranca::Nenhuma)
{
    m_thread->setObjectName(QStringLiteral("servidor http de teste"));
    // The server is made inside its thread, through an object that lives there.
    auto *contexto = new QObject;
    contexto->moveToThread(m_thread.get());
    // Once moved, the helper object must be deleted in its own thread, which happens as that
    // thread finishes.
    QObject::connect(m_thread.get(), &QThread::finished, contexto, &QObject::deleteLater);
    m_thread->start();
    QSemaphore pronto;
    auto estado = m_estado;
    QMetaObject::invokeMethod(
        contexto,
        [this, estado, &pronto] {
            m_interno = new ServidorHttpDeTesteInterno(estado, m_tls);
            // Port 0 lets the system pick a free one, so servers in parallel tests do not collide;
            // the number is read back next.
            m_interno->listen(QHostAddress::LocalHost, 0);
            m_porta = m_interno->serverPort();
            pronto.release();
        },
        Qt::QueuedConnection);
    // Waits until the port is known, so url() and porta() are usable as soon as the constructor
    // returns. It also keeps `pronto` alive while the lambda refers to it.
    pronto.acquire();
}

ServidorHttpDeTeste::~ServidorHttpDeTeste()
{
    // The listener and its sockets must be deleted in the thread they live in, while its event
    // loop still runs. The call blocks until that is done, so the destructor must not run in the
    // server's own thread.
    QMetaObject::invokeMethod(
        m_interno, [this] { delete m_interno; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

QString ServidorHttpDeTeste::url(const QString &caminho) const
{
    // The path is substituted last, so percent escapes in it, such as "%20", are not taken for
    // placeholders. It is appended as given and needs its leading "/".
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_porta).arg(caminho);
}

void ServidorHttpDeTeste::definir(const QString &caminho, const Resposta &resposta)
{
    // Replaces an earlier answer for the same path. A reply already under way keeps its own copy.
    QMutexLocker t(&m_estado->trava);
    m_estado->respostas.insert(caminho, resposta);
}

void ServidorHttpDeTeste::exigirCredenciaisDeProxy(const QByteArray &usuario, const QByteArray &senha)
{
    // An empty user turns the check off, whatever the password.
    QMutexLocker t(&m_estado->trava);
    m_estado->usuarioDoProxy = usuario;
    m_estado->senhaDoProxy = senha;
}

void ServidorHttpDeTeste::exigirCredenciaisSocks(const QByteArray &usuario, const QByteArray &senha)
{
    QMutexLocker t(&m_estado->trava);
    m_estado->usuarioSocks = usuario;
    m_estado->senhaSocks = senha;
}

QList<ServidorHttpDeTeste::Pedido> ServidorHttpDeTeste::pedidos() const
{
    QMutexLocker t(&m_estado->trava);
    // Returns a copy, which the caller can walk through while new requests are being recorded.
    return m_estado->pedidos;
}

// The query is part of the path compared: "/a" does not count a request for "/a?x=1".
int ServidorHttpDeTeste::contar(const QString &caminho, const QByteArray &metodo) const
{
    QMutexLocker t(&m_estado->trava);
    int n = 0;
    for (const Pedido &p : m_estado->pedidos)
        if (p.caminho == caminho.toLatin1() && (metodo.isEmpty() || p.metodo == metodo))
            ++n;
    return n;
}

qint64 ServidorHttpDeTeste::bytesEnviados() const
{
    // Body bytes are counted when handed to the socket, so the figure can run ahead of what the
    // client has read.
    return m_estado->enviados.load();
}

// Clears the recorded requests only; answers, credentials and both counters stay.
void ServidorHttpDeTeste::esquecerPedidos()
{
    QMutexLocker t(&m_estado->trava);
    m_estado->pedidos.clear();
}

int ServidorHttpDeTeste::apertosDeMaoTls() const
{
    return m_estado->apertosDeMao.load();
}
