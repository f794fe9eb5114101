#pragma once
// Opening an address in the user's web browser.

#include <QString>
#include <QUrl>

#include <functional>

// Asks the desktop to open a web address ("http://", "https://" or "www.") in the browser; true
// when the desktop accepted it. A path of a local or mounted folder is never opened itself (it
// may be a program, such as the installer): its folder is shown instead. Anything else is false.
bool Abre_com_Internet_Explorer(const QString &URL);

namespace Navegador {
// Replaces the desktop's opener (tests); empty: the desktop again.
void definirAbridor(std::function<bool(const QUrl &)> abridor);
} // namespace Navegador
