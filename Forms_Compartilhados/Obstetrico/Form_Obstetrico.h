#pragma once
// The exam form of o exame obstétrico, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormObstetrico : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormObstetrico(QWidget *parent = nullptr);
};
