#include "ConfigQuadril_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesQuadril, "ConfiguracoesQuadril", VELMORA_CHAVES_QUADRIL, "SaltarLinhasQuadril")

QString Ordem_Padrao_dos_Paragrafos_USQuadril_Adulto()
{
    return Secao_ConfiguracoesQuadril().padrao(QStringLiteral("Ordem_dos_Paragrafos_USQuadril_Adulto"));
}

QString Ordem_Padrao_dos_Paragrafos_USQuadril_Infantil()
{
    return Secao_ConfiguracoesQuadril().padrao(QStringLiteral("Ordem_dos_Paragrafos_USQuadril_Infantil"));
}
