#pragma once
// One place for every interval of threads, timers and waits, so that tests run them at once.

namespace Intervalos {

// The interval to use for a nominal one of `ms` milliseconds: `ms` in a normal run, 0 once
// definirImediato(true) was called (tests), or when VELMORA_INTERVALOS_IMEDIATOS=1 is set.
int ms(int nominal);
void definirImediato(bool imediato);
bool imediato();

} // namespace Intervalos
