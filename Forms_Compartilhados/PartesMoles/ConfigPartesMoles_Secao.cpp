/*
 * Defines this exam's settings section from its key list and gives the default paragraph order
 * from it.
 */
#include "ConfigPartesMoles_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesPartesMoles, "ConfiguracoesPartesMoles", VELMORA_CHAVES_PARTES_MOLES, &SaltarLinhasPartesMoles)

QString Ordem_Padrao_dos_Paragrafos_USPartesMoles()
{
    return Secao_ConfiguracoesPartesMoles().padraoDe(&Ordem_dos_Paragrafos_USPartesMoles);
}
