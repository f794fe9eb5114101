/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Maos.h"

TFormMaos::TFormMaos(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormMaos"), parent)
{
}
