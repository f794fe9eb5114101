/*
 * Sets up the ankle settings section from its key list and reads the default paragraph order from
 * it.
 */
#include "ConfigTornozelos_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesTornozelos, "ConfiguracoesTornozelos", VELMORA_CHAVES_TORNOZELOS, &SaltarLinhasTornozelo)

QString Ordem_Padrao_dos_Paragrafos_USTornozelos()
{
    return Secao_ConfiguracoesTornozelos().padraoDe(&Ordem_dos_Paragrafos_USTornozelos);
}
