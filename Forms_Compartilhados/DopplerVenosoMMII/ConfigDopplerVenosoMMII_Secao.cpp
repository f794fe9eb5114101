/*
 * Builds the exam's settings table, which also supplies the default paragraph order.
 */
#include "ConfigDopplerVenosoMMII_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesDopplerVenoso, "ConfiguracoesDopplerVenoso", VELMORA_CHAVES_DOPPLER_VENOSO_MMII,
                               &SaltarLinhasVenoso)

QString Ordem_Padrao_dos_Paragrafos_DopplerVenosoMMII()
{
    // The global's address, not a key name, selects the row.
    return Secao_ConfiguracoesDopplerVenoso().padraoDe(&Ordem_dos_Paragrafos_DopplerVenosoMMII);
}
