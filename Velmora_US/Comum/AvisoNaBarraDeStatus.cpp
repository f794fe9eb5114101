/*
 * Holds the notice text and its download location, and passes changes to the user-interface
 * thread. Publishing ends in aplicar, which sets both globals and then calls the registered
 * repaint function. Opening an update is a separate path, with a replaceable opener and a browser
 * default.
 */
#include "AvisoNaBarraDeStatus.h"

#include "AberturaExterna.h"
#include "ArquivosDeAtualizacao.h"

#include <QCoreApplication>
#include <QThread>

QString Texto_da_StatusBar;
QString URL_Para_Download;

namespace AvisoNaBarraDeStatus {

namespace {

AbrirAtualizacao &abertura()
{
    static AbrirAtualizacao f;
    return f;
}

std::function<void()> &aoMudar()
{
    static std::function<void()> f;
    return f;
}

void aplicar(const QString &texto, const QString &url)
{
    // Both values are set before the callback, so a repaint never sees a new text with an old
    // location.
    Texto_da_StatusBar = texto;
    URL_Para_Download = url;
    if (aoMudar())
        aoMudar()();
}

} // namespace

QString textoDoAvisoDeAtualizacao()
{
    return QStringLiteral("Existe uma atualização disponível. Clique aqui para baixá-la e instalá-la.");
}

void publicar(const QString &texto, const QString &urlParaDownload)
{
    QCoreApplication *app = QCoreApplication::instance();
    // On the application's own thread, or with no application object, the change is complete when
    // publicar returns; otherwise it happens later, from the event loop.
    if (!app || QThread::currentThread() == app->thread()) {
        aplicar(texto, urlParaDownload);
        return;
    }
    // The strings are captured by value because the caller's own may be gone when the change is
    // applied.
    QMetaObject::invokeMethod(
        app, [texto, urlParaDownload] { aplicar(texto, urlParaDownload); }, Qt::QueuedConnection);
}

void publicarAvisoDeAtualizacao(const QString &urlParaDownload)
{
    publicar(textoDoAvisoDeAtualizacao(), urlParaDownload);
}

QString nomeDoInstalador()
{
    return ArquivosDeAtualizacao::instalador();
}

void definirAbertura(AbrirAtualizacao abrir)
{
    abertura() = std::move(abrir);
}

bool abrirAtualizacao(const QString &enderecoDoInstalador)
{
    if (abertura())
        return abertura()(enderecoDoInstalador);
    // Only a web address goes to the browser: a folder or program path is never handed to the
    // desktop, which would run the installer it names.
    QUrl url;
    if (!AberturaExterna::ehEnderecoWebSeguro(enderecoDoInstalador, &url))
        return false;
    return AberturaExterna::abrir(url);
}

void definirAoMudar(std::function<void()> f)
{
    aoMudar() = std::move(f);
}

} // namespace AvisoNaBarraDeStatus
