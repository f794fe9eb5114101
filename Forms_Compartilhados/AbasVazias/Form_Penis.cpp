/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Penis.h"

TFormPenis::TFormPenis(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormPenis"), parent)
{
}
