/*
 * Defines the global pointer to the femur length chart, null at the start.
 */
#include "FormGraficoDeCurvaDeFemur.h"

TFormGraficoCurvaDeFemur *FormGraficoCurvaDeFemur = nullptr;
