/*
 * Builds the full paths of the program's files by joining fixed names to one base folder, without
 * checking that the files exist.
 */
#include "ArquivosDoPrograma.h"

#include <QCoreApplication>

namespace {

QString &pastaDefinida()
{
    static QString pasta;
    return pasta;
}

} // namespace

QString Pasta_do_Programa()
{
    // An empty set folder means the running program's own. The slash is added only when missing,
    // so "/opt/velmora" and "/opt/velmora/" give the same result, and callers can append a name
    // directly.
    QString pasta = pastaDefinida().isEmpty() ? QCoreApplication::applicationDirPath() : pastaDefinida();
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

void definirPastaDoPrograma(const QString &pasta)
{
    pastaDefinida() = pasta;
}

QString Arquivo_do_Historico_de_Atualizacoes()
{
    return Pasta_do_Programa() + QStringLiteral("Velmora_US_changelog.txt");
}

QString Arquivo_da_Ajuda_do_Editor_de_Frases()
{
    return Pasta_do_Programa() + QStringLiteral("Ajuda_Editor_do_Banco_de_Frases.rtf");
}

QString Arquivo_do_Guia_de_Inicio_Rapido()
{
    return Pasta_do_Programa() + QStringLiteral("Guia_de_inicio_rapido_do_Velmora.pdf");
}

QString Arquivo_da_Ajuda_do_Velmora()
{
    return Pasta_do_Programa() + QStringLiteral("velmora_us_help/index.html");
}

QString Imagem_do_Tutorial(int numero)
{
    // Number 3 gives "resources/3.png" under the program's folder.
    return Pasta_do_Programa() + QStringLiteral("resources/%1.png").arg(numero);
}
