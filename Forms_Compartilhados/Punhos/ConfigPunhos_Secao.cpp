/*
 * Defines the wrist exam's settings section and reads the default paragraph order from it.
 */
#include "ConfigPunhos_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesPunhos, "ConfiguracoesPunhos", VELMORA_CHAVES_PUNHOS, &SaltarLinhasPunho)

QString Ordem_Padrao_dos_Paragrafos_USPunhos()
{
    return Secao_ConfiguracoesPunhos().padraoDe(&Ordem_dos_Paragrafos_USPunhos);
}
