#include "ConfigDopplerArterialMMII_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigDopplerArterialMMII_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerArterial()
{
    // The form reads the keys in an order of its own.
    static const TSecaoDeConfiguracoes secao("ConfiguracoesDopplerArterial", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigDopplerArterialMMII_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasArterial",
        {"IncluirTituloDopplerArterial", "ConclusaoPreferidaNormal", "CitarArtFibular", "TituloDopplerArterial", "SaltarLinhasArterial",
         "FraseDemaisAchadosNormaisDopplerArterial", "Ordem_dos_Paragrafos_DopplerArterialMMII"});
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII()
{
    return Secao_ConfiguracoesDopplerArterial().padrao(QStringLiteral("Ordem_dos_Paragrafos_DopplerArterialMMII"));
}
