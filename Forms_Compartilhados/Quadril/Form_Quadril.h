#pragma once
// The exam form of o exame do quadril, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormQuadril : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormQuadril(QWidget *parent = nullptr);
};
