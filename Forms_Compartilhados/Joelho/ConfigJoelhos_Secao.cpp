/*
 * Defines the knee settings section from its key table and answers its default paragraph order.
 */
#include "ConfigJoelhos_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesJoelhos, "ConfiguracoesJoelhos", VELMORA_CHAVES_JOELHOS, &SaltarLinhasJoelho)

QString Ordem_Padrao_dos_Paragrafos_USJoelhos()
{
    return Secao_ConfiguracoesJoelhos().padraoDe(&Ordem_dos_Paragrafos_USJoelhos);
}
