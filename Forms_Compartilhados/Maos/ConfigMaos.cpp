/*
 * Lays out the settings window from one static table, in which each row is tied to a settings
 * global by its address. The constructor gives the base class the window's texts, the settings
 * section and the button names, then builds the controls from the table. Once the values are
 * shown, the conclusion fields are scrolled back to their start.
 */
#include "ConfigMaos.h"

#include "Form_Maos.h"
#include "Moldura/ControlesDoExame.h"

#include <QLineEdit>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {{&IncluirTituloUSMaos}, {&TituloUSMaos}}},
    GrupoNaJanela::formatacao(&SaltarLinhasMao),
    {.grupo = "Expressao", .titulo = "Expressão preferida", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&ExpressaoPreferidaDedos}}},
    {.grupo = "Opcionais", .titulo = "Opcionais", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&SempreCitarPolias}, {&SempreCitarOssos}}},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USMaos}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaMaoNormal},
        {&FraseDemaisAchadosNormaisMaos},
        {&ConclusaoPreferidaOsteofitose},
        {&ConclusaoPreferidaDerrameArticular},
        {&ConclusaoPreferidaAlteracoesPosCirurgicas},
        {&ConclusaoPreferidaCorpoEstranho},
        {&USMao_Concluir},
    }),
};
// clang-format on

} // namespace

TFormConfigMaos::TFormConfigMaos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigMaos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US da Mão/Dedos"),
                                              .cabecalho = QStringLiteral("Configurações US da Mão/Dedos"),
                                              .codigoDoExame = QStringLiteral("MAOS"),
                                              .secao = &Secao_ConfiguracoesMaos(),
                                              .classeDoFormulario = QStringLiteral("TFormMaos"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoes")},
                                    parent)
{
    // The table has to be built first: the paragraph list is then looked up by the address of its
    // global and given room for its entries.
    construirPelaTabela(kGrupos);
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USMaos)->setMinimumHeight(150);
}

// Setting a QLineEdit's text leaves the cursor at the end, so a long one would show only its tail.
// The fields are found through their group, so a conclusion row added to the table is covered here
// as well.
void TFormConfigMaos::aposMostrarValores()
{
    // Long conclusions are read from their beginning.
    for (QLineEdit *conclusao : grupo(QStringLiteral("Conclusoes"))->findChildren<QLineEdit *>())
        conclusao->setCursorPosition(0);
}
