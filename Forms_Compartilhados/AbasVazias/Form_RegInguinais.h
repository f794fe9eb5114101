#pragma once
// The exam form of o exame das regiões inguinais, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormRegInguinais : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormRegInguinais(QWidget *parent = nullptr);
};
