#include "ConfigDopplerVenosoMMII_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigDopplerVenosoMMII_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerVenoso()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesDopplerVenoso", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigDopplerVenosoMMII_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasVenoso");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_DopplerVenosoMMII()
{
    return Secao_ConfiguracoesDopplerVenoso().padrao(QStringLiteral("Ordem_dos_Paragrafos_DopplerVenosoMMII"));
}
