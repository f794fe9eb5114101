#pragma once
// The growth chart of the femur length by gestational age (mean ±2 SD); the window exists only while its button or the report's
// insertion runs (the global holds it meanwhile).

#include "JanelaDeCurva.h"

class TFormGraficoCurvaDeFemur : public TJanelaDeCurvaDeCrescimento
{
    Q_OBJECT

public:
    explicit TFormGraficoCurvaDeFemur(QWidget *parent = nullptr)
        : TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento::Femur, parent)
    {
    }
};

extern TFormGraficoCurvaDeFemur *FormGraficoCurvaDeFemur;
