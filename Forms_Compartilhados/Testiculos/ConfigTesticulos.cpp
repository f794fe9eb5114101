/*
 * Lays out the settings window of the scrotum exam as a table of groups, where a control is tied
 * to its setting by the address of the text global it edits. The constructor hands the base class
 * a description of the window, with the settings section and the names of its buttons, and then
 * builds the controls from the table. The class adds no saving or resetting code of its own.
 */
#include "ConfigTesticulos.h"

TFormConfigTesticulos *FormConfigTesticulos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSTesticulos}, {&TituloUSTesticulos}, {&TituloUSTesticulosComDoppler}}),
    {.grupo = "Volume", .titulo = nullptr, .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&CitarVolumeTesticular}}},
    GrupoNaJanela::formatacao(&SaltarLinhasTesticulos),
    {.grupo = "Outras", .titulo = "Outras preferências", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&CitarEspermatocele},
        {&CitarDopplerTesticularEmOrtostase},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USTesticulos}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaNormalTesticulos},
        {&ConclusaoPreferidaDopplerNormal},
        {&FraseDemaisAchadosNormaisTesticulos},
        {&ConclusaoPreferidaVaricocele},
        {&ConclusaoPreferidaHidrocele},
        {&ConclusaoPreferidaMicrolitiase},
        {&ConclusaoPreferidaNoduloTesticular},
    }),
};
// clang-format on

} // namespace

// The address of the section can be taken because its accessor returns a reference and not a
// temporary.
TFormConfigTesticulos::TFormConfigTesticulos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigTesticulos"),
                                              .titulo = QStringLiteral("Velmora - Configurações  US de Testículos"),
                                              .cabecalho = QStringLiteral("Configurações US de Testículos"),
                                              .codigoDoExame = QStringLiteral("TESTI"),
                                              .secao = &Secao_ConfiguracoesTesticulos(),
                                              .classeDoFormulario = QStringLiteral("TFormTesticulos"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesTesticulos"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesTesticulos"),
                                              // "Incluir título" enables both titles, though the Doppler title is stored either way.
                                              .titulosQueACaixaHabilita = {&TituloUSTesticulos, &TituloUSTesticulosComDoppler}},
                                    parent)
{
    // Must come before the lookup below, which finds the list by the address of its global and
    // needs the control to exist.
    construirPelaTabela(kGrupos);
    // Raises the minimum height of the paragraph list, which holds seven names.
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USTesticulos)->setMinimumHeight(140);
}
