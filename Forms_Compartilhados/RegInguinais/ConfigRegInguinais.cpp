#include "ConfigRegInguinais.h"

TFormConfigRegInguinais *FormConfigRegInguinais = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column; each key row says the group and line of its controls.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulos", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Titulos, .nome = "gbNomeDaFonte"},
    {.grupo = "Pele", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = C::Direita, .arranjo = A::Titulos},
};

TJanelaDeConfiguracoesDeExame::Descricao descricao()
{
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
    construirPelaTabela(kGrupos);
}
