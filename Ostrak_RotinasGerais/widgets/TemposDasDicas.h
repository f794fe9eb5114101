#pragma once
// The program's hint timing: how long the pointer rests on a control before its hint shows, and
// how long the hint then stays. A window sets them once and they hold for the rest of the run, for
// every window (the settings windows give their long hints time to be read).

namespace TemposDasDicas {

// Makes the times settable; the program calls it once, before its first window, so that setting
// them later restyles nothing. Until a time is set, the platform's own apply.
void preparar();

// Sets both times, in milliseconds; a time of 0 or less leaves that one to the platform.
void Define_Tempos_das_Dicas(int esperaMs, int exibicaoMs);

// The times in force (the platform's own wait when none was set; -1 for the platform's display
// time, which grows with the hint's length).
int espera();
int exibicao();

} // namespace TemposDasDicas
