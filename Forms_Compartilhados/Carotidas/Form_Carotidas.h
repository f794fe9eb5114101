#pragma once
// The exam form of o Doppler de carótidas e vertebrais, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormCarotidas : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormCarotidas(QWidget *parent = nullptr);
};
