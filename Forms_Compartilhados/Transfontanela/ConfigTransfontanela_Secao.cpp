/*
 * Defines the exam's settings section from its key table and reads the default paragraph order
 * back from it.
 */
#include "ConfigTransfontanela_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesTransfontanela, "ConfiguracoesTransfontanela", VELMORA_CHAVES_TRANSFONTANELA,
                               &SaltarLinhasTransfontanela)

QString Ordem_Padrao_dos_Paragrafos_USTransfontanela()
{
    return Secao_ConfiguracoesTransfontanela().padraoDe(&Ordem_dos_Paragrafos_USTransfontanela);
}
