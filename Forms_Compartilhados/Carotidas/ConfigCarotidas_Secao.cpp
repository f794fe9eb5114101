/*
 * Defines the settings section, its default paragraph order and the thickness check.
 */
#include "ConfigCarotidas_Secao.h"

#include <QRegularExpression>

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesCarotidas, "ConfiguracoesCarotidas", VELMORA_CHAVES_CAROTIDAS, &SaltarLinhasCarotidas)

QString Ordem_Padrao_dos_Paragrafos_USCarotidas()
{
    return Secao_ConfiguracoesCarotidas().padraoDe(&Ordem_dos_Paragrafos_USCarotidas);
}

bool EspessuraNormalValida(const QString &texto)
{
    // Surrounding spaces are accepted; ",8", "0," and "1234" are not.
    static const QRegularExpression numero(QStringLiteral("^\\s*\\d{1,3}([.,]\\d{1,3})?\\s*$"));
    return numero.match(texto).hasMatch();
}
