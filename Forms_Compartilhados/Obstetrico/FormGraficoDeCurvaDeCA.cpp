/*
 * Defines the global pointer to the abdominal circumference chart, null at the start.
 */
#include "FormGraficoDeCurvaDeCA.h"

TFormGraficoCurvaDeCA *FormGraficoCurvaDeCA = nullptr;
