#pragma once
// The growth chart of the head circumference by gestational age (mean, ±2 and ±3 SD); the window exists only while its button or the report's
// insertion runs (the global holds it meanwhile).

#include "JanelaDeCurva.h"

class TFormGraficoCurvaDeCC : public TJanelaDeCurvaDeCrescimento
{
    Q_OBJECT

public:
    explicit TFormGraficoCurvaDeCC(QWidget *parent = nullptr)
        : TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento::CC, parent)
    {
    }
};

extern TFormGraficoCurvaDeCC *FormGraficoCurvaDeCC;
