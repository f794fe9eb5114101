/*
 * Defines the global pointer to the head circumference chart, null at the start.
 */
#include "FormGraficoDeCurvaDeCC.h"

TFormGraficoCurvaDeCC *FormGraficoCurvaDeCC = nullptr;
