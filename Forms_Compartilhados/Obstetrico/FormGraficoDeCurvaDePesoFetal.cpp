/*
 * Defines the global pointer to the fetal weight chart, null at the start.
 */
#include "FormGraficoDeCurvaDePesoFetal.h"

TFormGraficoCurvaDePesoFetal *FormGraficoCurvaDePesoFetal = nullptr;
