#include "ConfigDopplerMMSS_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigDopplerMMSS_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerMMSS()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesDopplerMMSS", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigDopplerMMSS_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasMMSS");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_DopplerMMSS()
{
    return Secao_ConfiguracoesDopplerMMSS().padrao(QStringLiteral("Ordem_dos_Paragrafos_DopplerMMSS"));
}
