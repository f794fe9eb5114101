#pragma once
// The exam form of o exame dos tornozelos e pés, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormTornozelo : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTornozelo(QWidget *parent = nullptr);
};
