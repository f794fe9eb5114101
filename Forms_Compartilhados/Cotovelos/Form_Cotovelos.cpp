#include "Form_Cotovelos.h"

TFormCotovelos::TFormCotovelos(QWidget *parent)
    : TFormularioDeExame(QStringLiteral("TFormCotovelos"), parent)
{
}
