#pragma once
// The exam form of o exame das mamas, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormMamas : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormMamas(QWidget *parent = nullptr);
};
