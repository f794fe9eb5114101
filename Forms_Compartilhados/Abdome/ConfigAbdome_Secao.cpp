#include "ConfigAbdome_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigAbdome_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesAbdome()
{
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao("ConfiguracoesAbdome", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigAbdome_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasAbdome");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USAbdome()
{
    return Secao_ConfiguracoesAbdome().padrao(QStringLiteral("Ordem_dos_Paragrafos_USAbdome"));
}
