// Velmora US Update Service: validates and installs the new versions that the application
// downloads into the shared configuration folder.

#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora_US_Update_Service"));
    QCoreApplication::setApplicationVersion(Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")));
    Identificador_do_Aplicativo = QStringLiteral("velmora_us_update_service");

    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--version"))) {
        QTextStream(stdout) << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    Alimenta_Log(QStringLiteral("Velmora US Update Service iniciado, versão ") + QCoreApplication::applicationVersion());
    return 0;
}
