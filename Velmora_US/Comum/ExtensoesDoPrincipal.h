#pragma once
// Work that the main window starts at fixed moments but that lives in units of its own (the
// background threads, the settings wizard, the central refresh). Each unit registers itself here;
// until one has, the main window logs that nothing is configured and goes on.

#include <functional>

namespace ExtensoesDoPrincipal {

// One tick of the five-hour timer: the update-check thread.
inline std::function<void()> iniciarThreadDeAtualizacao;
// One tick of the five-hour timer while central refresh is on: the configuration-source check.
inline std::function<void()> iniciarThreadDeValidacaoDeServidores;
// The basic settings wizard, opened once when the settings file is missing.
inline std::function<void()> abrirAssistenteBasico;
// The central configuration refresh, once per run during start-up.
inline std::function<void()> atualizarConfiguracoes;

} // namespace ExtensoesDoPrincipal
