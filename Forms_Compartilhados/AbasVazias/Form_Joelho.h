#pragma once
// The exam form of o exame dos joelhos, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormJoelho : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormJoelho(QWidget *parent = nullptr);
};
