/*
 * Defines the exam's settings section from its key table and gives out the default paragraph
 * order.
 */
#include "ConfigTesticulos_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesTesticulos, "ConfiguracoesTesticulos", VELMORA_CHAVES_TESTICULOS, &SaltarLinhasTesticulos)

QString Ordem_Padrao_dos_Paragrafos_USTesticulos()
{
    return Secao_ConfiguracoesTesticulos().padraoDe(&Ordem_dos_Paragrafos_USTesticulos);
}
