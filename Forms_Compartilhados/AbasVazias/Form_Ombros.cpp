/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Ombros.h"

TFormOmbros::TFormOmbros(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormOmbros"), parent)
{
}
