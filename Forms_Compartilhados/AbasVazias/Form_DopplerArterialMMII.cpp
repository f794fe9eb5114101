/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_DopplerArterialMMII.h"

TFormDopplerArterialMMII::TFormDopplerArterialMMII(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormDopplerArterialMMII"), parent)
{
}
