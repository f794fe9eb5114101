/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Joelho.h"

TFormJoelho::TFormJoelho(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormJoelho"), parent)
{
}
