#pragma once
// Addresses and files opened outside the program (the desktop's browser or viewer): help, guide,
// support page, feedback form, update notice. One seam, so tests see what would have been opened.

#include <QUrl>
#include <functional>

namespace AberturaExterna {

// Opens the address with the desktop's handler; false when none took it.
bool abrir(const QUrl &endereco);

// Replaces the opener (tests); empty restores QDesktopServices.
void definir(std::function<bool(const QUrl &)> abridor);

// An address given as text that may be opened in a browser: absolute http or https with a host,
// read strictly (no blanks, no stray characters). Anything else (a folder, a program, a
// "file:" address) is refused.
bool ehEnderecoWebSeguro(const QString &texto, QUrl *url = nullptr);

} // namespace AberturaExterna
