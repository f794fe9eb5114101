#include "ConfigPartesMoles_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigPartesMoles_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesPartesMoles()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesPartesMoles", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigPartesMoles_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasPartesMoles");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USPartesMoles()
{
    return Secao_ConfiguracoesPartesMoles().padrao(QStringLiteral("Ordem_dos_Paragrafos_USPartesMoles"));
}
