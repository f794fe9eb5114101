#include "Form_Quadril.h"

TFormQuadril::TFormQuadril(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormQuadril"), parent)
{
}
