/*
 * Defines the shoulder settings section and reads the default paragraph order from it.
 */
#include "ConfigOmbros_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesOmbros, "ConfiguracoesOmbros", VELMORA_CHAVES_OMBROS, &SaltarLinhasOmbro)

QString Ordem_Padrao_dos_Paragrafos_USOmbros()
{
    return Secao_ConfiguracoesOmbros().padraoDe(&Ordem_dos_Paragrafos_USOmbros);
}
