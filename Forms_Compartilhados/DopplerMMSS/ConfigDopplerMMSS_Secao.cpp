/*
 * Creates the section's table from the shared key list and takes the default paragraph order from
 * it.
 */
#include "ConfigDopplerMMSS_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesDopplerMMSS, "ConfiguracoesDopplerMMSS", VELMORA_CHAVES_DOPPLER_MMSS, &SaltarLinhasMMSS)

QString Ordem_Padrao_dos_Paragrafos_DopplerMMSS()
{
    return Secao_ConfiguracoesDopplerMMSS().padraoDe(&Ordem_dos_Paragrafos_DopplerMMSS);
}
