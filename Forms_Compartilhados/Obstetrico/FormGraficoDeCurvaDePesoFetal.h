#pragma once
// The growth chart of the estimated fetal weight by gestational age (p10, p50, p90); the window exists only while its button or the report's
// insertion runs (the global holds it meanwhile).

#include "JanelaDeCurva.h"

class TFormGraficoCurvaDePesoFetal : public TJanelaDeCurvaDeCrescimento
{
    Q_OBJECT

public:
    explicit TFormGraficoCurvaDePesoFetal(QWidget *parent = nullptr)
        : TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento::PesoFetal, parent)
    {
    }
};

extern TFormGraficoCurvaDePesoFetal *FormGraficoCurvaDePesoFetal;
