#include "ConfigPenis_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigPenis_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesPenis()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesPenis", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigPenis_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasPenis",
        // The form reads the drug and the Peyronie conclusion before the line-skip switch.
        {"TituloUSPenis", "TituloUSDopplerPenis", "IncluirTituloUSPenis", "ConclusaoPreferidaPenisNormal",
         "ConclusaoPreferidaDopplerDePenisNormal", "ConfigFraseDemaisAchadosNormaisPenis", "NaoCitarCalibreArtCavernosas",
         "NaoCitarIRArtCavernosas", "NaoExibirTabelaDopplerPeniano", "PenisFarmacoUtilizado", "ConclusaoPreferidaPeyronie",
         "SaltarLinhasPenis", "Ordem_dos_Paragrafos_USPenis"});
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USPenis()
{
    return Secao_ConfiguracoesPenis().padrao(QStringLiteral("Ordem_dos_Paragrafos_USPenis"));
}
