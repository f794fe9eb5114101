#include "Form_DopplerMMSS.h"

TFormDopplerMMSS::TFormDopplerMMSS(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormDopplerMMSS"), parent)
{
}
