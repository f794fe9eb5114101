#pragma once
// The exam form of o Doppler arterial dos membros inferiores, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormDopplerArterialMMII : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormDopplerArterialMMII(QWidget *parent = nullptr);
};
