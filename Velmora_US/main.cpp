// Velmora US: ultrasound examination reports.

#include "DialogosWidgets.h"
#include "Ostrak_RotinasGerais.h"
#include "SDIMAIN.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora US"));
    QApplication::setApplicationVersion(Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")));
    DialogosWidgets::instalar();
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
    Descobre_Pasta_de_Configuracoes();

    TFormPrincipal principal;
    principal.resize(1024, 700);
    principal.show();
    return app.exec();
}
