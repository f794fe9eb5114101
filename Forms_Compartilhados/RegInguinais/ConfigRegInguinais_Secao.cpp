#include "ConfigRegInguinais_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigRegInguinais_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesRegioes_Inguinais()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesRegioes_Inguinais", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigRegInguinais_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasRegioes_Inguinais");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USRegioes_Inguinais()
{
    return Secao_ConfiguracoesRegioes_Inguinais().padrao(QStringLiteral("Ordem_dos_Paragrafos_USRegioes_Inguinais"));
}
