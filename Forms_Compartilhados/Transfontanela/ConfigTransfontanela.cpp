/*
 * Builds the settings window of the exam from data instead of from individual controls. The
 * descriptor tells the base class which window, section and form it serves, and kGrupos tells it
 * which settings to show, in which group and column. The table holds the addresses of the settings
 * variables, not their values, so a setting is moved or removed by editing its row alone.
 */
#include "ConfigTransfontanela.h"

// Starts null; the form passes it to Abre_Janela_de_Configuracoes when the settings are asked for.
TFormConfigTransfontanela *FormConfigTransfontanela = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSTransfontanela}, {&TituloUSTransfontanela}}),
    GrupoNaJanela::formatacao(&SaltarLinhasTransfontanela),
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USTransfontanela}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaTransfontanelaNormal},
        {&ConfigFraseDemaisAchadosNormaisTransfontanela},
        {&ConclusaoPreferidaHemorragiaGrauI},
        {&ConclusaoPreferidaHemorragiaGrauII},
        {&ConclusaoPreferidaHemorragiaGrauIII},
        {&ConclusaoPreferidaHemorragiaGrauIV},
        {&ConclusaoPreferidaCistoPeriventricular},
        {&ConclusaoPreferidaCistosPeriventriculares},
    }),
};
// clang-format on

} // namespace

TFormConfigTransfontanela::TFormConfigTransfontanela(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigTransfontanela"),
                                              .titulo = QStringLiteral("Velmora - Configurações US Transfontanela"),
                                              .cabecalho = QStringLiteral("Configurações US Transfontanela"),
                                              .codigoDoExame = QStringLiteral("CRANIO"),
                                              .secao = &Secao_ConfiguracoesTransfontanela(),
                                              .classeDoFormulario = QStringLiteral("TFormTransfontanela"),
                                              .botaoGravar = QStringLiteral("btnGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    // Called in the body because the base class must already have its descriptor, with section and
    // buttons, before it lays out the rows.
    construirPelaTabela(kGrupos);
}
