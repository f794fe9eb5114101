#pragma once
// How the program's on-demand windows open: created without owner when their global is empty,
// shown modally, then freed and the global emptied, also when showing failed.

#include <functional>

template <typename Janela>
int Exibe_Janela_Modal(Janela *&global, const std::function<void(Janela &)> &preparar = {})
{
    if (!global)
        global = new Janela(nullptr);
    int resultado = 0;
    try {
        if (preparar)
            preparar(*global);
        resultado = global->exec();
    } catch (...) {
        delete global;
        global = nullptr;
        throw;
    }
    delete global;
    global = nullptr;
    return resultado;
}
