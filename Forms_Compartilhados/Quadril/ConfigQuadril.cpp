/*
 * Describes the hip exam's settings window as a table of groups and has the base class build the
 * window from it. Each row holds the addresses of the section's text globals, and such an address
 * is also the key by which the finished control is found again. The window needs no code per
 * setting: a new row in the table is enough to show one.
 */
#include "ConfigQuadril.h"

TFormConfigQuadril *FormConfigQuadril = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSQuadril}, {&TituloUSQuadril}}),
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaQuadrilNormal},
        {&Conclusao_Preferida_Quadril_Normal_Infantil},
        {&Conclusao_Preferida_Displasia__Acetabular},
        {&Conclusao_Preferida_Quadril_Bursite},
        {&Conclusao_Preferida_Quadril_Espessamento_da_fascia_lata},
        {&FraseDemaisAchadosNormaisQuadril},
        {&USQuadril_Concluir},
    }),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatiaQuadril},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasQuadril, C::Direita),
    GrupoNaJanela::ordemComArrasteNoTitulo(C::Direita, {&Ordem_dos_Paragrafos_USQuadril_Adulto, &Ordem_dos_Paragrafos_USQuadril_Infantil}),
};
// clang-format on

} // namespace

// Hands the base class the hip's section table together with the window's names and the exam code,
// which is the one the hip form uses.
TFormConfigQuadril::TFormConfigQuadril(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigQuadril"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Quadril"),
                                              .cabecalho = QStringLiteral("Configurações US do Quadril"),
                                              .codigoDoExame = QStringLiteral("QUADR"),
                                              .secao = &Secao_ConfiguracoesQuadril(),
                                              .classeDoFormulario = QStringLiteral("TFormQuadril")},
                                    parent)
{
    // Has to come before the loop, which looks up the two paragraph lists by the address of their
    // setting and needs them to exist.
    construirPelaTabela(kGrupos);
    for (const QString *ordem : {&Ordem_dos_Paragrafos_USQuadril_Adulto, &Ordem_dos_Paragrafos_USQuadril_Infantil})
        controle<TListaDeParagrafos>(ordem)->setMinimumHeight(120);
}
