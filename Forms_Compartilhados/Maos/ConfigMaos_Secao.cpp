#include "ConfigMaos_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigMaos_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesMaos()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesMaos", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigMaos_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasMao");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USMaos()
{
    return Secao_ConfiguracoesMaos().padrao(QStringLiteral("Ordem_dos_Paragrafos_USMaos"));
}
