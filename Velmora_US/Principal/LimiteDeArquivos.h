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

// The limit in force, raised first toward the most the system allows (the soft limit up to the
// hard one) when it is below kNecessarios.
rlim_t garantir();

// The box's text when `limite` is below kNecessarios: what is wrong and who can mend it.
QString aviso(rlim_t limite);

} // namespace LimiteDeArquivos
