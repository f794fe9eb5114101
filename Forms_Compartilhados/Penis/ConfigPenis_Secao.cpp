#include "ConfigPenis_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesPenis, "ConfiguracoesPenis", VELMORA_CHAVES_PENIS, &SaltarLinhasPenis,
    // The form reads the drug and the Peyronie conclusion before the line-skip switch.
    {&TituloUSPenis, &TituloUSDopplerPenis, &IncluirTituloUSPenis, &ConclusaoPreferidaPenisNormal,
     &ConclusaoPreferidaDopplerDePenisNormal, &ConfigFraseDemaisAchadosNormaisPenis, &NaoCitarCalibreArtCavernosas,
     &NaoCitarIRArtCavernosas, &NaoExibirTabelaDopplerPeniano, &PenisFarmacoUtilizado, &ConclusaoPreferidaPeyronie,
     &SaltarLinhasPenis, &Ordem_dos_Paragrafos_USPenis})

QString Ordem_Padrao_dos_Paragrafos_USPenis()
{
    return Secao_ConfiguracoesPenis().padraoDe(&Ordem_dos_Paragrafos_USPenis);
}
