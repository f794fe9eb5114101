/*
 * Instantiates the breast section's settings table from its key list and adds the default
 * paragraph order and the plural of a sentence opening.
 */
#include "ConfigMamas_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesMamas, "ConfiguracoesMamas", VELMORA_CHAVES_MAMAS, &SaltarLinhasMamas)

QString Ordem_Padrao_dos_Paragrafos_USMamas()
{
    return Secao_ConfiguracoesMamas().padraoDe(&Ordem_dos_Paragrafos_USMamas);
}

QString Inicio_Plural_da_Frase(const QString &singular)
{
    if (singular == QLatin1String("Nota-se"))
        return QStringLiteral("Notam-se");
    if (singular == QLatin1String("Observa-se"))
        return QStringLiteral("Observam-se");
    if (singular == QLatin1String("Identifica-se"))
        return QStringLiteral("Identificam-se");
    // Unlisted text, empty text included, comes back unchanged.
    return singular;
}
