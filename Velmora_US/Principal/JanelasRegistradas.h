#pragma once
// Registers, once per run, the command of every window that exists (see Comandos.h). A unit that
// builds a window opened from the menu adds its line to Registra_Janelas_do_Programa.

void Registra_Janelas_do_Programa();
