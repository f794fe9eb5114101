#pragma once
// The exam form of o exame transfontanelar, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormTransfontanela : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTransfontanela(QWidget *parent = nullptr);
};
