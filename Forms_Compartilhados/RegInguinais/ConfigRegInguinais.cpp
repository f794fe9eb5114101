/*
 * Builds the settings window of the inguinal-regions exam almost wholly from data. A description
 * gives the base class the window's names, the exam code and the settings section, and a table of
 * groups lists the settings to show in each column. The constructor passes the description to the
 * base first and only then has the groups built from the table. Table and description point at the
 * settings' text globals and hold no copies of them.
 */
#include "ConfigRegInguinais.h"

TFormConfigRegInguinais *FormConfigRegInguinais = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSRegioes_Inguinais}, {&TituloUSRegioes_Inguinais}, {&TituloUSRegiao_Inguinal}}),
    {.grupo = "Pele", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&RegInguinaisCitarPeleNormal}}},
    GrupoNaJanela::formatacao(&SaltarLinhasRegioes_Inguinais),
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USRegioes_Inguinais}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaRegioes_InguinaisNormal},
        {&FraseDemaisAchadosNormaisRegioes_Inguinais},
        {&Conclusao_Preferida_para_Hernia_Inguinal_Nao_Especificada},
        {&Conclusao_Preferida_para_Hernia_Inguinal_Indireta},
        {&Conclusao_Preferida_para_Hernia_Inguinal_Direta},
        {&Conclusao_Preferida_para_Hernia_de_Spiegel},
    }),
};
// clang-format on

TJanelaDeConfiguracoesDeExame::Descricao descricao()
{
    // The section goes in by address, so the window works on the same table that the form reads.
    TJanelaDeConfiguracoesDeExame::Descricao d{.classe = QStringLiteral("TFormConfigRegInguinais"),
                                               .titulo = QStringLiteral("Velmora - Configurações US de Regiões Inguinais"),
                                               .cabecalho = QStringLiteral("Configurações US de Regiões Inguinais"),
                                               .codigoDoExame = QStringLiteral("INGUI"),
                                               .secao = &Secao_ConfiguracoesRegioes_Inguinais(),
                                               .classeDoFormulario = QStringLiteral("TFormRegInguinais")};
    // Both titles are stored as typed, yet the include box enables and disables them.
    d.titulosQueACaixaHabilita = {&TituloUSRegioes_Inguinais, &TituloUSRegiao_Inguinal};
    return d;
}

} // namespace

TFormConfigRegInguinais::TFormConfigRegInguinais(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(descricao(), parent)
{
    // kGrupos holds only addresses of the text globals, so it does not depend on their having
    // values yet when it is initialised.
    construirPelaTabela(kGrupos);
}
