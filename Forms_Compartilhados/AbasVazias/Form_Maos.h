#pragma once
// The exam form of o exame das mãos e dedos, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormMaos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormMaos(QWidget *parent = nullptr);
};
