#include "Form_Abdome.h"

TFormAbdome::TFormAbdome(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormAbdome"), parent)
{
}
