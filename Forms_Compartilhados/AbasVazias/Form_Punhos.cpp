/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Punhos.h"

TFormPunhos::TFormPunhos(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormPunhos"), parent)
{
}
