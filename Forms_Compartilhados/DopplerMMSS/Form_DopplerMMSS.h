#pragma once
// The exam form of o Doppler dos membros superiores, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormDopplerMMSS : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormDopplerMMSS(QWidget *parent = nullptr);
};
