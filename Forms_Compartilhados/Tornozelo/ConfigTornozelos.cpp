/*
 * Describes the ankle and foot settings window as a table and lets the base class build it. Each
 * row names a setting by its address, and that address is also the key by which the built control
 * is found again. The constructor hands the base class the window's texts and its settings
 * section, builds the groups from kGrupos and then adjusts the paragraph list.
 */
#include "ConfigTornozelos.h"

TFormConfigTornozelos *FormConfigTornozelos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSTornozelos}, {&TituloUSTornozelos}, {&TituloUSTornozelo_e_Pe}, {&TituloUSPe}}),
    GrupoNaJanela::formatacao(&SaltarLinhasTornozelo),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Tornozelo},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USTornozelos}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaTornozeloNormal},
        {&FraseDemaisAchadosNormaisTornozelos},
        {&Conclusao_Preferida_Fasceite_Plantar},
        {&Conclusao_Preferida_Cisto_Tornozelo},
        {&Conclusao_Preferida_Neuroma_de_Morton},
        {&Conclusao_Preferida_Bursite_Retrocalcaneana},
    }),
    {.grupo = "NaoConcluir", .titulo = nullptr, .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&USTornozelo_Concluir}}},
};
// clang-format on

} // namespace

// The section passed by address is the one TFormTornozelo reads through the same function, so
// window and exam form share one set of values. The exam code and form class repeat the strings
// set in descricaoDoTornozelo; change them together.
TFormConfigTornozelos::TFormConfigTornozelos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigTornozelos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US dos Tornozelos / Pés"),
                                              .cabecalho = QStringLiteral("Configurações US dos Tornozelos / Pés"),
                                              .codigoDoExame = QStringLiteral("TORNO"),
                                              .secao = &Secao_ConfiguracoesTornozelos(),
                                              .classeDoFormulario = QStringLiteral("TFormTornozelo"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoes"),
                                              // "Incluir título" enables the ankle's title alone; all three are stored only while it is ticked.
                                              .titulosQueACaixaHabilita = {&TituloUSTornozelos}},
                                    parent)
{
    // Must come before the lookup below, which finds a control that this call creates.
    construirPelaTabela(kGrupos);
    // Relies on the ordem group in kGrupos: without that row there is no list to find for this
    // setting.
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USTornozelos)->setMinimumHeight(160);
}
