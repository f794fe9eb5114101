#include "Form_PartesMoles.h"

TFormPartesMoles::TFormPartesMoles(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormPartesMoles"), parent)
{
}
