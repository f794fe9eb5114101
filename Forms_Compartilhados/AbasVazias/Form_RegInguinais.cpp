/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_RegInguinais.h"

TFormRegInguinais::TFormRegInguinais(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormRegInguinais"), parent)
{
}
