#pragma once
// The exam form of o Doppler venoso dos membros inferiores, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormDopplerVenosoMMII : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormDopplerVenosoMMII(QWidget *parent = nullptr);
};
