#pragma once
// The exam form of o exame do pênis, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormPenis : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormPenis(QWidget *parent = nullptr);
};
