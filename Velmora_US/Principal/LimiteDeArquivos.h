#pragma once
// How many files the program may hold open at once. The system gives each process a limit (the
// session's "ulimit -n", a service's LimitNOFILE); the program holds a few dozen at rest and more
// while it saves, hands a report back or removes a folder. Below what it needs, opens fail at any
// step (a settings file read as if it were damaged, a hand-back refused, a library that stops the
// process), so the start checks the limit before anything else and says what is wrong.

#include <QString>

#include <sys/resource.h>

namespace LimiteDeArquivos {

// What a start, a save, a hand-back and a close need at once, with room to spare.
constexpr rlim_t kNecessarios = 64;
// Below kNecessarios the start says so on stderr and ends with status 1; from this limit up it
// shows the box too. With fewer files the window system may not come up at all (a session's input
// method and accessibility bus take their share), and the program would die or hang on the way to
// the box.
constexpr rlim_t kParaACaixa = 20;

// The limit in force, raised first toward the most the system allows (the soft limit up to the
// hard one) when it is below kNecessarios.
rlim_t garantir();

// The box's text when `limite` is below kNecessarios: what is wrong and who can mend it.
QString aviso(rlim_t limite);

} // namespace LimiteDeArquivos
