#include "ConfigTransfontanela_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigTransfontanela_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesTransfontanela()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesTransfontanela", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigTransfontanela_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasTransfontanela");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USTransfontanela()
{
    return Secao_ConfiguracoesTransfontanela().padrao(QStringLiteral("Ordem_dos_Paragrafos_USTransfontanela"));
}
