#pragma once
// The exam form of o exame dos punhos, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormPunhos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormPunhos(QWidget *parent = nullptr);
};
