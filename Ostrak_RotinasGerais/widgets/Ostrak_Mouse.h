#pragma once
// Pointer moves and clicks for the automatic exercise run, and the wait cursor of file copies.
// The pointer here is the program's own: moves and clicks are Qt mouse events delivered to this
// program's windows only (never to the desktop), and the real pointer stays where it is.

#include <QPoint>

// Moves the pointer from where it is to the screen point (X, Y), one pixel per step on each axis
// (diagonally until one axis arrives, then straight), processing pending events after each step,
// and ends by placing it exactly on (X, Y).
void Move_Mouse_Para_Posicao(int X, int Y);

// A left button press and release at the pointer's position, delivered when pending events next
// run (as real input would be).
void LeftMouseClick();

namespace Mouse {

// The pointer's position in screen coordinates (where the real pointer was on first use).
QPoint posicao();

// Makes file copies show the wait cursor while they run.
void instalarCursorDeEspera();

} // namespace Mouse
