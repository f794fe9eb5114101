/*
 * Lays out the knee settings window from a static table of groups. Each row points at a settings
 * global, and the address of that global also serves to find the control that edits it. The
 * constructor gives the base class the exam's identity and its settings section, then has it build
 * the groups from the table. A setting without a row in kGrupos therefore gets no control from
 * this table.
 */
#include "ConfigJoelhos.h"

TFormConfigJoelhos *FormConfigJoelhos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSJoelhos}, {&TituloUSJoelhos}}),
    GrupoNaJanela::formatacao(&SaltarLinhasJoelho),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Joelho},
    }},
    {.grupo = "ExpressaoII", .titulo = "Expressão preferida II:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&ExpressaoPreferida_Lig_Colateral_Joelho)},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USJoelhos}),
    {.grupo = "NaoConcluir", .titulo = nullptr, .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&USJoelho_Concluir}}},
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaJoelhoNormal},
        {&FraseDemaisAchadosNormaisJoelhos},
        {&ConclusaoPreferidaCistoDeBaker},
        {&ConclusaoPreferidaCistoParameniscal},
        {&Conclusao_Preferida_Bursite_da_Pata_de_Ganso},
        {&Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso},
    }),
};
// clang-format on

} // namespace

// The base class receives the address of the shared section itself, not a copy, and the rows of
// kGrupos point at globals of that same section.
TFormConfigJoelhos::TFormConfigJoelhos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigJoelhos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Joelho"),
                                              .cabecalho = QStringLiteral("Configurações US do Joelho"),
                                              .codigoDoExame = QStringLiteral("JOELH"),
                                              .secao = &Secao_ConfiguracoesJoelhos(),
                                              .classeDoFormulario = QStringLiteral("TFormJoelho")},
                                    parent)
{
    // Must run before the controle() call below, which looks up the paragraph list by the address
    // of its setting and needs the row to exist.
    construirPelaTabela(kGrupos);
    // All six paragraph names in sight, none behind a scroll bar.
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USJoelhos)->setMinimumHeight(118);
}
