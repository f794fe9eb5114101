#include "Navegador.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

std::function<bool(const QUrl &)> &abridor()
{
    // Built on first use, so it exists whenever it is first set or read.
    static std::function<bool(const QUrl &)> a;
    return a;
}

bool abrir(const QUrl &url)
{
    return abridor() ? abridor()(url) : QDesktopServices::openUrl(url);
}

} // namespace

bool Abre_com_Internet_Explorer(const QString &URL)
{
    if (URL.startsWith(QLatin1String("http://")) || URL.startsWith(QLatin1String("https://")))
        return abrir(QUrl(URL));
    if (URL.startsWith(QLatin1String("www.")))
        return abrir(QUrl(QStringLiteral("http://") + URL));
    if (URL.startsWith(QLatin1Char('/'))) {
        const QFileInfo info(URL);
        // "/mnt/rede/setup.exe" gives "/mnt/rede", while a path that is itself a folder is kept.
        const QString pasta = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (!QFileInfo(pasta).isDir())
            return false;
        return abrir(QUrl::fromLocalFile(pasta));
    }
    return false;
}

namespace Navegador {

void definirAbridor(std::function<bool(const QUrl &)> a)
{
    abridor() = std::move(a);
}

} // namespace Navegador
