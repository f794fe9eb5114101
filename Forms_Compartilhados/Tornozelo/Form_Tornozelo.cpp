#include "Form_Tornozelo.h"

TFormTornozelo::TFormTornozelo(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormTornozelo"), parent)
{
}
