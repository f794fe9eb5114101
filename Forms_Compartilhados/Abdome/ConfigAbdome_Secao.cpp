/*
 * Defines the abdomen settings section and takes the default paragraph order from it.
 */
#include "ConfigAbdome_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesAbdome, "ConfiguracoesAbdome", VELMORA_CHAVES_ABDOME, &SaltarLinhasAbdome)

QString Ordem_Padrao_dos_Paragrafos_USAbdome()
{
    return Secao_ConfiguracoesAbdome().padraoDe(&Ordem_dos_Paragrafos_USAbdome);
}
