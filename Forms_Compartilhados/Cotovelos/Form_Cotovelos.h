#pragma once
// The exam form of o exame dos cotovelos, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormCotovelos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormCotovelos(QWidget *parent = nullptr);
};
