#include "ConfigCotovelos_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigCotovelos_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesCotovelos()
{
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao("ConfiguracoesCotovelos", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigCotovelos_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasCotovelo");
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USCotovelo()
{
    return Secao_ConfiguracoesCotovelos().padrao(QStringLiteral("Ordem_dos_Paragrafos_USCotovelo"));
}
