/*
 * Names and titles the main window and publishes it through FormPrincipal as it is constructed.
 */
#include "SDIMAIN.h"

#include "Ostrak_RotinasGerais.h"

TFormPrincipal *FormPrincipal = nullptr;

TFormPrincipal::TFormPrincipal(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFormPrincipal"));
    setWindowTitle(QStringLiteral("Velmora US"));
    FormPrincipal = this;
}
