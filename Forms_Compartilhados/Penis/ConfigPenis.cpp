/*
 * Describes the settings window of the penis exam as a constant table of groups, from which the
 * base class builds the controls. Each row holds the address of a settings global, so a new
 * setting needs a row here and no code of its own. The constructor first passes on the window's
 * identity, its settings section and the names of its buttons, then builds from the table.
 */
#include "ConfigPenis.h"

TFormConfigPenis *FormConfigPenis = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSPenis}, {&TituloUSPenis}, {&TituloUSDopplerPenis}}),
    {.grupo = "Tabela", .titulo = "Tabela de velocidades", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&NaoExibirTabelaDopplerPeniano},
        {&NaoCitarCalibreArtCavernosas},
        {&NaoCitarIRArtCavernosas},
    }},
    {.grupo = "Farmaco", .titulo = "Fármaco injetado", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {{&PenisFarmacoUtilizado}}},
    GrupoNaJanela::formatacao(&SaltarLinhasPenis),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaPenisNormal},
        {&ConclusaoPreferidaDopplerDePenisNormal},
        {&ConfigFraseDemaisAchadosNormaisPenis},
        {&ConclusaoPreferidaPeyronie},
    }),
    GrupoNaJanela::ordem(C::Direita, {&Ordem_dos_Paragrafos_USPenis}),
};
// clang-format on

} // namespace

TFormConfigPenis::TFormConfigPenis(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigPenis"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Pênis"),
                                              .cabecalho = QStringLiteral("Configurações US de Pênis"),
                                              .codigoDoExame = QStringLiteral("PENIS"),
                                              .secao = &Secao_ConfiguracoesPenis(),
                                              .classeDoFormulario = QStringLiteral("TFormPenis"),
                                              .botaoGravar = QStringLiteral("btnGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    // Runs in the body because the base must first have taken the description with the section.
    // The table stores addresses, not texts, so it does not depend on the settings having been
    // read.
    construirPelaTabela(kGrupos);
}
