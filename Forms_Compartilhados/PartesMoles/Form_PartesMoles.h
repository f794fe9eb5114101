#pragma once
// The exam form of o exame do tórax e das partes moles, embedded in its tab of the main window.

#include "Moldura/FormularioDeExame.h"

class TFormPartesMoles : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormPartesMoles(QWidget *parent = nullptr);
};
