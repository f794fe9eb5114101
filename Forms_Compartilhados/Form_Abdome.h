#pragma once
// The exam form of o exame de abdome e pelve, embedded in its tab of the main window.

#include "FormularioDeExame.h"

class TFormAbdome : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormAbdome(QWidget *parent = nullptr);
};
