#include "ConfigTesticulos_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigTesticulos_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesTesticulos()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesTesticulos", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigTesticulos_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasTesticulos");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USTesticulos()
{
    return Secao_ConfiguracoesTesticulos().padrao(QStringLiteral("Ordem_dos_Paragrafos_USTesticulos"));
}
