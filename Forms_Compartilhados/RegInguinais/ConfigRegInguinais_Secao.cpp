/*
 * Defines the inguinal-regions settings section from its key rows and takes the default paragraph
 * order from that same table.
 */
#include "ConfigRegInguinais_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesRegioes_Inguinais, "ConfiguracoesRegioes_Inguinais", VELMORA_CHAVES_REG_INGUINAIS,
                               &SaltarLinhasRegioes_Inguinais)

QString Ordem_Padrao_dos_Paragrafos_USRegioes_Inguinais()
{
    return Secao_ConfiguracoesRegioes_Inguinais().padraoDe(&Ordem_dos_Paragrafos_USRegioes_Inguinais);
}
