#pragma once
// The growth chart of the biparietal diameter by gestational age (mean ±2 SD); the window exists only while its button or the report's
// insertion runs (the global holds it meanwhile).

#include "JanelaDeCurva.h"

class TFormGraficoCurvaDeDBP : public TJanelaDeCurvaDeCrescimento
{
    Q_OBJECT

public:
    explicit TFormGraficoCurvaDeDBP(QWidget *parent = nullptr)
        : TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento::DBP, parent)
    {
    }
};

extern TFormGraficoCurvaDeDBP *FormGraficoCurvaDeDBP;
