#pragma once
// The exam form of o exame dos ombros, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormOmbros : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormOmbros(QWidget *parent = nullptr);
};
