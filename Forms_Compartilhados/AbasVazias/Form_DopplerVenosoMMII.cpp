/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_DopplerVenosoMMII.h"

TFormDopplerVenosoMMII::TFormDopplerVenosoMMII(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormDopplerVenosoMMII"), parent)
{
}
