/*
 * Builds the thyroid form by giving the shared frame its class name.
 */
#include "Form_Tireoide.h"

TFormTireoide::TFormTireoide(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormTireoide"), parent)
{
}
