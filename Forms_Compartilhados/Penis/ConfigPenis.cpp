#include "ConfigPenis.h"

TFormConfigPenis *FormConfigPenis = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column; each key row says the group and line of its controls.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulos", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Titulos, .nome = "gbNomeDaFonte"},
    {.grupo = "Tabela", .titulo = "Tabela de velocidades", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Farmaco", .titulo = "Fármaco injetado", .coluna = C::Esquerda, .arranjo = A::Titulos},
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = C::Direita, .arranjo = A::Titulos},
    {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo:", .coluna = C::Direita, .arranjo = A::Linhas},
};

} // namespace

TFormConfigPenis::TFormConfigPenis(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigPenis"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Pênis"),
                                              .cabecalho = QStringLiteral("Configurações US de Pênis"),
                                              .codigoDoExame = QStringLiteral("PENIS"),
                                              .secao = &Secao_ConfiguracoesPenis(),
                                              .classeDoFormulario = QStringLiteral("TFormPenis"),
                                              .botaoGravar = QStringLiteral("btnGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
}
