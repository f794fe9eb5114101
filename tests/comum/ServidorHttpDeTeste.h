#pragma once
// A small HTTP server on 127.0.0.1 for the download tests and benchmark: each path answers as a
// test describes it (a status, a body, a HEAD refused, a redirect, a slow, stalled or truncated
// body), and every request is recorded. It can also act as an HTTP proxy (absolute request
// addresses, optional Basic proxy credentials) and as a SOCKS5 proxy in front of itself, so proxy
// settings are tested without leaving the machine. It runs in a thread of its own, so a test may
// wait on it from any thread. Nothing here touches the internet.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

class QThread;
class ServidorHttpDeTesteInterno;

class ServidorHttpDeTeste
{
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        // HEAD is answered with this status instead (405: HEAD not allowed); -1: like GET.
        int statusDoHead = -1;
        // Sent as "Location" (with a 3xx status).
        QByteArray redirecionarPara;
        // Content-Length announced; the connection closes after `corpo` even when it is shorter
        // (a truncated body). -1: the size of `corpo`.
        qint64 tamanhoAnunciado = -1;
        // Slow body: `corpo` in pieces of this size, one every `intervaloMs`.
        int tamanhoDoPedaco = 0;
        int intervaloMs = 0;
        // Stalled body: after this many bytes nothing more is sent and the connection stays open.
        qint64 pararApos = -1;
        // Endless body: no Content-Length, and `corpo` sent again and again for as long as the
        // client reads (a hostile or broken server).
        bool semFim = false;
    };

    struct Pedido {
        QByteArray metodo;
        QByteArray caminho; // the path, also for a proxied request
        QByteArray alvo; // as in the request line (absolute through an HTTP proxy)
        QByteArray autorizacaoDeProxy; // "Proxy-Authorization" as received
        QByteArray agente; // "User-Agent"
        QByteArray hostViaSocks; // "host:port" asked of the SOCKS5 handshake, when there was one
        QByteArray usuarioSocks, senhaSocks;
    };

    // Plain HTTP, or HTTPS with a self-signed certificate for 127.0.0.1 (tests/data/tls) that no
    // client should trust.
    enum class Seguranca { Nenhuma, CertificadoAutoassinado };
    explicit ServidorHttpDeTeste(Seguranca seguranca = Seguranca::Nenhuma);
    ~ServidorHttpDeTeste();
    ServidorHttpDeTeste(const ServidorHttpDeTeste &) = delete;
    ServidorHttpDeTeste &operator=(const ServidorHttpDeTeste &) = delete;

    quint16 porta() const { return m_porta; }
    // "http://127.0.0.1:<porta>" + caminho ("https://" with a certificate)
    QString url(const QString &caminho) const;

    // How a path answers (an unknown path answers 404).
    void definir(const QString &caminho, const Resposta &resposta);
    // Answers 407 to proxied requests without these Basic credentials.
    void exigirCredenciaisDeProxy(const QByteArray &usuario, const QByteArray &senha);
    // SOCKS5 handshakes require these credentials (empty: no authentication).
    void exigirCredenciaisSocks(const QByteArray &usuario, const QByteArray &senha);

    QList<Pedido> pedidos() const;
    // How many requests of this method ("GET", "HEAD"; empty: any) came for the path.
    int contar(const QString &caminho, const QByteArray &metodo = QByteArray()) const;
    // How many bytes of bodies were sent so far, over every connection.
    qint64 bytesEnviados() const;
    void esquecerPedidos();
    // TLS handshakes that clients began (HTTPS only).
    int apertosDeMaoTls() const;

    struct Estado; // shared with the connections, inside the server's source

private:
    std::shared_ptr<Estado> m_estado;
    std::unique_ptr<QThread> m_thread;
    ServidorHttpDeTesteInterno *m_interno = nullptr;
    quint16 m_porta = 0;
    bool m_tls = false;
};
