#pragma once
// The account's own folder of the program's state, where nothing of another account can reach.

#include "PastaAberta.h"

#include <QString>

#include <functional>

namespace TextoArquivo {

// The folder of this account's own state, "velmora" below its base (the XDG base directory
// rules): "$XDG_STATE_HOME/velmora" where XDG_STATE_HOME is an absolute path, else
// "<home>/.local/state/velmora", the home as the system names the account (its entry in the
// system) or, for an account the system does not name, HOME. A HOME carried over from another
// account's session (as "sudo -E" passes it) is so not taken for this account's home.
// The folder is reached from "/" one level at a time, each opened from the one above it without
// following a link, and it is used only where the base and every level below it are this
// account's own (root's for root) and no other account may write them, the folder itself closed to
// every other account (rwx------), and where every level above the base is root's or this
// account's and writable by no other account (but a sticky one, like /tmp). A level's group counts
// as another account only when it holds one: a group of this account's own (as adduser makes it,
// with no other member and the primary group of no other account) writes for no one else. A level
// that is, or lies within, the configuration folder (by the folder's identity, not by the path's
// text) is refused. With `criar`, each missing level is made (mkdirat, rwx------) from the one above it,
// once that one passed; an existing folder's rights are never changed: one that others may write or
// enter is refused with why. So root's program makes nothing in, and uses no folder below, the
// home of another account. An invalid folder when it cannot be had: `erro` says which folder is
// wrong and why, `conselho` what would mend it and who can (a sentence, without its final period).
// `conselho` gives a command only for a folder of this account's own in its home (not "/"), neither
// sticky nor holding another account's entry (but root's); anything else is for the administrator
// to mend by giving the account a home of its own (or for XDG_STATE_HOME to name another place).
PastaAberta pastaDaConta(QString *erro = nullptr, bool criar = true, QString *conselho = nullptr);
// Where that folder is, or would be: for messages.
QString caminhoDaPastaDaConta();

// The same folder in the one place the account has whatever its session says:
// "<home>/.local/state/velmora" below the home the system names for the account, never where
// XDG_STATE_HOME or HOME point, made and checked as pastaDaConta makes and checks it. What must
// be one for all the account's sessions (its single-instance lock) lies there. An account the
// system does not name has no such place: `erro` says so, `conselho` asks the administrator for
// an entry with a home of its own. Without `criar`, a missing level is not made (the folder is
// then invalid, with why).
PastaAberta pastaFixaDaConta(QString *erro = nullptr, bool criar = true, QString *conselho = nullptr);
QString caminhoDaPastaFixaDaConta();

// For tests, which give each account a home in the test's own folder: the home the system names for
// the account running the program, as `casa` answers it (empty: none). No function (the default)
// asks the system's accounts database. The program itself never calls it.
void definirCasaDoSistema(std::function<QString()> casa);

} // namespace TextoArquivo
