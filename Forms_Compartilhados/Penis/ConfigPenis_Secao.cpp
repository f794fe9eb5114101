/*
 * Defines the penis settings section and takes the default paragraph order from its table.
 */
#include "ConfigPenis_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesPenis, "ConfiguracoesPenis", VELMORA_CHAVES_PENIS, &SaltarLinhasPenis)

QString Ordem_Padrao_dos_Paragrafos_USPenis()
{
    return Secao_ConfiguracoesPenis().padraoDe(&Ordem_dos_Paragrafos_USPenis);
}
