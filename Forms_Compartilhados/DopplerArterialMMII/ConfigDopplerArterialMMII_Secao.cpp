#include "ConfigDopplerArterialMMII_Secao.h"

// The form reads the keys in an order of its own.
VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesDopplerArterial, "ConfiguracoesDopplerArterial", VELMORA_CHAVES_DOPPLER_ARTERIAL_MMII, &SaltarLinhasArterial,
    {&IncluirTituloDopplerArterial, &ConclusaoPreferidaNormalDopplerArterial, &CitarArtFibular, &TituloDopplerArterial, &SaltarLinhasArterial,
     &FraseDemaisAchadosNormaisDopplerArterial, &Ordem_dos_Paragrafos_DopplerArterialMMII})

QString Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII()
{
    return Secao_ConfiguracoesDopplerArterial().padraoDe(&Ordem_dos_Paragrafos_DopplerArterialMMII);
}
