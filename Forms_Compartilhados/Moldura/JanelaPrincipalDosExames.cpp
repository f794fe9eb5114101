/*
 * Holds one process-wide pointer to the installed window, null until instalar() sets it; replacing
 * it deletes nothing.
 */
#include "JanelaPrincipalDosExames.h"

namespace {

TJanelaPrincipalDosExames *g_atual = nullptr;

} // namespace

TJanelaPrincipalDosExames *TJanelaPrincipalDosExames::atual()
{
    return g_atual;
}

TJanelaPrincipalDosExames *TJanelaPrincipalDosExames::instalar(TJanelaPrincipalDosExames *janela)
{
    TJanelaPrincipalDosExames *anterior = g_atual;
    g_atual = janela;
    return anterior;
}
