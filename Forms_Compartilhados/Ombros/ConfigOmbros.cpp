/*
 * Builds the shoulder settings window from one table in which each row holds the address of the
 * setting it edits. The constructor hands the base class the window's names and its settings
 * section, has it build the controls from the table, and only then adjusts the paragraph list.
 * Controls are found again through the address of their setting, and groups through their name, so
 * a row dropped from the table also breaks the lookups that rely on it.
 */
#include "ConfigOmbros.h"

#include "Form_Ombros.h"
#include "Moldura/ControlesDoExame.h"

#include <QLineEdit>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {{&IncluirTituloUSOmbros}, {&TituloUSOmbros}}},
    GrupoNaJanela::formatacao(&SaltarLinhasOmbro),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Ombro},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USOmbros}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaExameNormal_Ombro},
        {&FraseDemaisAchadosNormaisOmbros},
        {&ConclusaoPreferidaBursite_Ombro},
        {&Conclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps},
        {&ConclusaoPreferidaOsteoartroseAcromioClavicular},
        {&ConclusaoPreferidaLiqNaBainhaDoBiceps},
        {&Conclusao_Preferida_Ombro_Atrofia_Muscular},
        {&USOmbro_Concluir},
    }),
};
// clang-format on

} // namespace

TFormConfigOmbros::TFormConfigOmbros(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigOmbros"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Ombro"),
                                              .cabecalho = QStringLiteral("Configurações US do Ombro"),
                                              .codigoDoExame = QStringLiteral("OMBRO"),
                                              .secao = &Secao_ConfiguracoesOmbros(),
                                              .classeDoFormulario = QStringLiteral("TFormOmbros"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesOmbros"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesOmbros")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // This has to follow construirPelaTabela(), because the paragraph list is looked up by its
    // setting's address and is made from the table's rows.
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USOmbros)->setMinimumHeight(110);
}

// QLineEdit leaves the cursor at the end when its text is set, so a long conclusion would show its
// tail. Moving the cursor to 0 scrolls each field of the group back to its first words.
void TFormConfigOmbros::aposMostrarValores()
{
    // Long conclusions are read from their beginning.
    for (QLineEdit *conclusao : grupo(QStringLiteral("Conclusoes"))->findChildren<QLineEdit *>())
        conclusao->setCursorPosition(0);
}
