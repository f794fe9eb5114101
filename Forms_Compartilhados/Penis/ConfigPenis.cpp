#include "ConfigPenis.h"

TFormConfigPenis *FormConfigPenis = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSPenis", "TituloUSPenis", "TituloUSDopplerPenis"}, "gbNomeDaFonte"},
    {"Tabela", "Tabela de velocidades", C::Esquerda, A::Linhas,
     {"NaoExibirTabelaDopplerPeniano", "NaoCitarCalibreArtCavernosas", "NaoCitarIRArtCavernosas"}},
    {"Farmaco", "Fármaco injetado", C::Esquerda, A::Titulos, {"PenisFarmacoUtilizado"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigSaltarLinhas", "rbConfigNaoSaltarLinhas"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaPenisNormal", "ConclusaoPreferidaDopplerDePenisNormal", "ConfigFraseDemaisAchadosNormaisPenis",
      "ConclusaoPreferidaPeyronie"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Direita, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USPenis"}},
};

} // namespace

TFormConfigPenis::TFormConfigPenis(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigPenis"), QStringLiteral("Velmora - Configurações US de Pênis"),
                                              QStringLiteral("Configurações US de Pênis"), QStringLiteral("PENIS"), &Secao_ConfiguracoesPenis(),
                                              QStringLiteral("TFormPenis"), QStringLiteral("btnGravarConfiguracoes"),
                                              QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
}
