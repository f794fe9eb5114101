#pragma once
// Downloads and remote-file checks. Arquivo_Remoto_Existe tells whether a local, mounted or web file
// exists; Faz_Download copies a web file (or, on its last attempt, a file of a mounted folder) to a
// local file. Each tries its attempts in a fixed order, each attempt with the proxy rules of the
// engine it is named after, and records in the engine flags which attempt served. Every call holds
// the process-wide lock Trava_de_Downloads, so no two transfers of the process ever overlap.
//
// All transfers run on one QNetworkAccessManager in a network thread of its own: a caller on the
// user-interface thread keeps its windows painted while it waits (user input is held back), a
// caller on any other thread simply blocks. "http://" and "https://" are both accepted and
// certificates are always checked. A download is written to "<LocalFile>.part" and renamed to
// LocalFile only when it is whole (and matches its checksum when one is given), so a failed,
// interrupted or killed download never leaves anything under the final name.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// True when the file named by Path exists: a path beginning with "/", "\\" or a drive letter
// ("X:\") is looked up on disk; an address beginning with "www.", "http://" or "https://" is asked
// of the server twice, by a HEAD request (URL_Existe_Via_Indy when it answers 200) and by a GET
// (URL_Existe_Via_IpWorks when it answers with success), and exists when either says so. Anything
// else is false. Never throws.
bool Arquivo_Remoto_Existe(const QString &Path, bool FollowRedirects, bool ShowWaitWindow);

// Copies URL to LocalFile; true when one attempt succeeded. Attempt 1 (Download_OK_Via_IpWorks),
// then only on its failure attempt 2 (Download_OK_Via_idHTTP), then only when both failed and
// FollowRedirects is true attempt 3 (Download_OK_Via_URLMon), which also copies a file of a
// mounted folder. With ShowErrors, a failure of attempt 2 is shown in a warning box "Erro: " +
// reason. With MD5Esperado (32 hexadecimal digits, as MD5 writes them) a download whose bytes give
// another digest fails like an incomplete one. With TamanhoMaximo (bytes, -1: none) a file that
// is larger, announced or as it arrives, is stopped there, logged and refused without trying the
// other attempts. A failure leaves LocalFile as it was. Never throws.
bool Faz_Download(const QString &URL, const QString &LocalFile, bool FollowRedirects, bool ShowErrors, bool ShowWaitWindow,
                  const QString &MD5Esperado = QString(), qint64 TamanhoMaximo = -1);

namespace Downloads {

// The proxy settings that the attempts apply (the library's proxy globals, plain credentials).
struct ConfiguracaoDeProxy {
    QString uso; // Usar_Servidor_Proxy: "auto", "true", anything else: none
    QString tipo; // "HTTP Proxy", "SOCKS4 Firewall", "SOCKS5 Firewall"
    QString endereco, porta, usuario, senha;
};
// On the user-interface thread the proxy globals themselves; on any other thread the copy that
// publicarConfiguracaoDeProxy made last, so a background download never reads a global that a
// settings window may be rewriting.
ConfiguracaoDeProxy configuracaoDeProxyAtual();
// Publishes the current proxy globals for the other threads (the settings reader calls it after
// every read; code that changes the globals in memory calls it after).
void publicarConfiguracaoDeProxy();

// While it lives, the calls of this thread use `proxy` in place of the configured proxy (the
// internet settings window tests the values being edited). No other thread ever sees them, and
// the proxy globals are never touched.
class ProxyEmTeste
{
public:
    explicit ProxyEmTeste(const ConfiguracaoDeProxy &proxy);
    ~ProxyEmTeste();
    ProxyEmTeste(const ProxyEmTeste &) = delete;
    ProxyEmTeste &operator=(const ProxyEmTeste &) = delete;

private:
    const ConfiguracaoDeProxy *m_anterior;
    ConfiguracaoDeProxy m_proxy;
};

// Why the last failed call of Arquivo_Remoto_Existe or Faz_Download of this thread failed, one
// reason per attempt ("tentativa 1: ..."); empty after a success. Never holds a credential.
QString ultimoErro();

// Emits the progress of every transfer, from the network thread (connect with a queued or
// automatic connection). `total` is -1 while the size is unknown.
class Progresso : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void recebendo(qint64 recebidos, qint64 total);
};
Progresso *progresso();

// The wait window that a caller on the user-interface thread may ask for. The library only names
// the texts; the widget part draws the window.
enum class Espera { BuscaDeArquivo, Download };
class JanelaDeEspera
{
public:
    virtual ~JanelaDeEspera() = default;
    // The text of the attempt that starts ("obtendo arquivo...  tentativa 1").
    virtual void tentativa(const QString &texto) = 0;
};
using FabricaDeJanelaDeEspera = std::function<std::unique_ptr<JanelaDeEspera>(Espera)>;
// Installs the window maker (empty: no window is ever shown).
void instalarJanelaDeEspera(FabricaDeJanelaDeEspera fabrica);

// How long an attempt may go without receiving anything before it fails (60 seconds; tests shorten
// it). The limit also covers the connection.
void definirTempoLimite(int ms);

// Aborts the transfer in progress and makes every later one fail at once (the end of the program,
// so that no background thread is left waiting on the network); permitir() undoes it.
void cancelarTodos();
void permitir();

} // namespace Downloads
