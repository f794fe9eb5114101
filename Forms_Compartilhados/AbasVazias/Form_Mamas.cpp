/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Mamas.h"

TFormMamas::TFormMamas(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormMamas"), parent)
{
}
