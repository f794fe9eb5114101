/*
 * Defines the settings section from its key list and reads its default order.
 */
#include "ConfigMaos_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesMaos, "ConfiguracoesMaos", VELMORA_CHAVES_MAOS, &SaltarLinhasMao)

QString Ordem_Padrao_dos_Paragrafos_USMaos()
{
    return Secao_ConfiguracoesMaos().padraoDe(&Ordem_dos_Paragrafos_USMaos);
}
