/*
 * Opens addresses through a replaceable function, falling back on the desktop, and judges
 * separately whether a text is a web address. The opener does not apply that test itself, so a
 * caller that needs it runs ehEnderecoWebSeguro first.
 */
#include "AberturaExterna.h"

#include <QDesktopServices>

namespace AberturaExterna {

namespace {

std::function<bool(const QUrl &)> &abridor()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}

} // namespace

bool abrir(const QUrl &endereco)
{
    if (abridor())
        return abridor()(endereco);
    return QDesktopServices::openUrl(endereco);
}

void definir(std::function<bool(const QUrl &)> f)
{
    abridor() = std::move(f);
}

bool ehEnderecoWebSeguro(const QString &texto, QUrl *url)
{
    const QUrl u(texto, QUrl::StrictMode);
    // A bare "pasta/arquivo" is refused as relative, and so is an address carrying a user name
    // before its host.
    if (!u.isValid() || u.isRelative() || u.host().isEmpty() || !u.userInfo().isEmpty())
        return false;
    const QString esquema = u.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return false;
    // StrictMode still takes a few characters that no real address carries.
    for (const QChar c : texto)
        if (c.isSpace() || c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    // Written only on success, so a refused text leaves the caller's url untouched.
    if (url)
        *url = u;
    return true;
}

} // namespace AberturaExterna
