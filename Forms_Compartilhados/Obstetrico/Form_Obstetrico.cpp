#include "Form_Obstetrico.h"

TFormObstetrico::TFormObstetrico(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormObstetrico"), parent)
{
}
