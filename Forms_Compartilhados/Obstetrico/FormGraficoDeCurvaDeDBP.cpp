/*
 * Defines the global pointer to the biparietal diameter chart, null at the start.
 */
#include "FormGraficoDeCurvaDeDBP.h"

TFormGraficoCurvaDeDBP *FormGraficoCurvaDeDBP = nullptr;
