/*
 * Passes its class name and parent on to the shared exam-form base.
 */
#include "Form_Transfontanela.h"

TFormTransfontanela::TFormTransfontanela(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormTransfontanela"), parent)
{
}
