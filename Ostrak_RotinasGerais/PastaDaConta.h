#pragma once
// The account's own folder of the program's state, where nothing of another account can reach.

#include "PastaAberta.h"

#include <QString>

namespace TextoArquivo {

// The folder of this account's own state: "$XDG_STATE_HOME/velmora", or "~/.local/state/velmora"
// where XDG_STATE_HOME is not set (the XDG base directory rules), the home taken from HOME or,
// without it, from the account's entry in the system. Held open; with `criar`, made when missing,
// every level it makes rwx------ (a look that finds none makes none). It is this account's alone: a folder of another account in its place,
// or one inside the shared configuration folder, is refused; one of this account's that others may
// enter is closed to them (rwx------) first. An invalid folder, with why in erro, when the account
// has no such folder and none can be made (no home, or one it cannot write).
PastaAberta pastaDaConta(QString *erro = nullptr, bool criar = true);
// Where that folder is, or would be: for messages.
QString caminhoDaPastaDaConta();

} // namespace TextoArquivo
