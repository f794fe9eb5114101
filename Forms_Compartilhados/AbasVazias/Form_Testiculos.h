#pragma once
// The exam form of o exame da bolsa testicular, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormTesticulos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTesticulos(QWidget *parent = nullptr);
};
