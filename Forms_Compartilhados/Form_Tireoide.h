#pragma once
// The exam form of o exame de tireoide e pescoço, embedded in its tab of the main window.

#include "FormularioDeExame.h"

class TFormTireoide : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTireoide(QWidget *parent = nullptr);
};
