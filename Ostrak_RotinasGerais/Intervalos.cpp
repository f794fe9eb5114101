/*
 * Turns each nominal wait into 0 while immediate mode is on; the mode comes from the environment
 * on first use unless set earlier, and stays in one atomic.
 */
#include "Intervalos.h"

#include <QtGlobal>
#include <atomic>

namespace Intervalos {
namespace {
std::atomic<int> g_imediato{-1}; // -1: not decided yet, read from the environment
}

bool imediato()
{
    int v = g_imediato.load();
    if (v < 0) {
        v = qEnvironmentVariableIntValue("VELMORA_INTERVALOS_IMEDIATOS") == 1 ? 1 : 0;
        g_imediato.store(v);
    }
    return v == 1;
}

void definirImediato(bool valor)
{
    g_imediato.store(valor ? 1 : 0);
}

int ms(int nominal)
{
    return imediato() ? 0 : nominal;
}

} // namespace Intervalos
