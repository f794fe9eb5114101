#include "ConfigQuadril_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigQuadril_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesQuadril()
{
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao("ConfiguracoesQuadril", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigQuadril_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasQuadril");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USQuadril_Adulto()
{
    return Secao_ConfiguracoesQuadril().padrao(QStringLiteral("Ordem_dos_Paragrafos_USQuadril_Adulto"));
}

QString Ordem_Padrao_dos_Paragrafos_USQuadril_Infantil()
{
    return Secao_ConfiguracoesQuadril().padrao(QStringLiteral("Ordem_dos_Paragrafos_USQuadril_Infantil"));
}
