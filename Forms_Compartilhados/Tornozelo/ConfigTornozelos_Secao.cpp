#include "ConfigTornozelos_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigTornozelos_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesTornozelos()
{
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao("ConfiguracoesTornozelos", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigTornozelos_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasTornozelo");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USTornozelos()
{
    return Secao_ConfiguracoesTornozelos().padrao(QStringLiteral("Ordem_dos_Paragrafos_USTornozelos"));
}
