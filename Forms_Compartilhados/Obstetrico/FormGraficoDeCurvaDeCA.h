#pragma once
// The growth chart of the abdominal circumference by gestational age (mean ±2 SD); the window exists only while its button or the report's
// insertion runs (the global holds it meanwhile).

#include "JanelaDeCurva.h"

class TFormGraficoCurvaDeCA : public TJanelaDeCurvaDeCrescimento
{
    Q_OBJECT

public:
    explicit TFormGraficoCurvaDeCA(QWidget *parent = nullptr)
        : TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento::CA, parent)
    {
    }
};

extern TFormGraficoCurvaDeCA *FormGraficoCurvaDeCA;
