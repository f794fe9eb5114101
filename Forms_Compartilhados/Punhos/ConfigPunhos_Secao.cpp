#include "ConfigPunhos_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigPunhos_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesPunhos()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesPunhos", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigPunhos_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasPunho");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USPunhos()
{
    return Secao_ConfiguracoesPunhos().padrao(QStringLiteral("Ordem_dos_Paragrafos_USPunhos"));
}
