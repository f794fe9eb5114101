/*
 * Defines the elbow settings section from its key list and takes the default paragraph order from
 * that same table.
 */
#include "ConfigCotovelos_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesCotovelos, "ConfiguracoesCotovelos", VELMORA_CHAVES_COTOVELOS, &SaltarLinhasCotovelo)

QString Ordem_Padrao_dos_Paragrafos_USCotovelo()
{
    return Secao_ConfiguracoesCotovelos().padraoDe(&Ordem_dos_Paragrafos_USCotovelo);
}
