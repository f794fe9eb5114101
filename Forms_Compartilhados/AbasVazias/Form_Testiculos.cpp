/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Testiculos.h"

TFormTesticulos::TFormTesticulos(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormTesticulos"), parent)
{
}
