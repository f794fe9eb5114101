/*
 * Describes the settings window of the elbow exam as a table and lets the base class build it.
 * Each row of kGrupos holds the address of a setting's global, not its value, so the table stays
 * right whatever the settings contain when it is created. The constructor gives the base class the
 * section and the names, then builds the groups in table order and adjusts one of the resulting
 * controls.
 */
#include "ConfigCotovelos.h"

// The constructor below does not set this pointer; the exam form hands it to
// Abre_Janela_de_Configuracoes.
TFormConfigCotovelos *FormConfigCotovelos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&IncluirTituloUSCotovelos},
        {&TituloUSCotovelos},
    }},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaCotoveloNormal},
        {&ConclusaoPreferidaBursite_Cotovelo},
        {&ConclusaoPreferidaEntesopatiaDoTriceps},
        {&ConclusaoPreferidaDerrameArticularCotovelo},
        {&FraseDemaisAchadosNormaisCotovelos},
        {&USCotovelo_Concluir},
    }),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Cotovelo},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasCotovelo, C::Direita),
    GrupoNaJanela::ordem(C::Direita, {&Ordem_dos_Paragrafos_USCotovelo}),
};
// clang-format on

} // namespace

// The exam code and the form class named here are the ones the exam form declares for itself, so
// change them together.
TFormConfigCotovelos::TFormConfigCotovelos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigCotovelos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Cotovelo"),
                                              .cabecalho = QStringLiteral("Configurações US do Cotovelo"),
                                              .codigoDoExame = QStringLiteral("COTOV"),
                                              .secao = &Secao_ConfiguracoesCotovelos(),
                                              .classeDoFormulario = QStringLiteral("TFormCotovelos"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesCotovelos"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesCotovelos")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // The control is looked up by the address of its setting, so the table must have been built
    // first.
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USCotovelo)->setMinimumHeight(130);
}
