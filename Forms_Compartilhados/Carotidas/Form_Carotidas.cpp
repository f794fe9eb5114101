#include "Form_Carotidas.h"

TFormCarotidas::TFormCarotidas(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormCarotidas"), parent)
{
}
