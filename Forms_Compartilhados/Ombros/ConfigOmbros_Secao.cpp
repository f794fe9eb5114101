#include "ConfigOmbros_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigOmbros_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesOmbros()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesOmbros", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigOmbros_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasOmbro");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USOmbros()
{
    return Secao_ConfiguracoesOmbros().padrao(QStringLiteral("Ordem_dos_Paragrafos_USOmbros"));
}
