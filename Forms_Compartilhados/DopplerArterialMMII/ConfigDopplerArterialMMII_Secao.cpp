/*
 * Defines the arterial Doppler settings section from its key list and gives the default paragraph
 * order from that table.
 */
#include "ConfigDopplerArterialMMII_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesDopplerArterial, "ConfiguracoesDopplerArterial", VELMORA_CHAVES_DOPPLER_ARTERIAL_MMII,
                               &SaltarLinhasArterial)

QString Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII()
{
    return Secao_ConfiguracoesDopplerArterial().padraoDe(&Ordem_dos_Paragrafos_DopplerArterialMMII);
}
