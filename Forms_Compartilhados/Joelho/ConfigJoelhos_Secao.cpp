#include "ConfigJoelhos_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigJoelhos_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesJoelhos()
{
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao("ConfiguracoesJoelhos", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigJoelhos_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasJoelho");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USJoelhos()
{
    return Secao_ConfiguracoesJoelhos().padrao(QStringLiteral("Ordem_dos_Paragrafos_USJoelhos"));
}
