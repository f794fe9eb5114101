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
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigPenis"), QStringLiteral("Velmora - Configurações US de Pênis"),
                                              QStringLiteral("Configurações US de Pênis"), QStringLiteral("PENIS"), &Secao_ConfiguracoesPenis(),
                                              QStringLiteral("TFormPenis"), QStringLiteral("btnGravarConfiguracoes"),
                                              QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
}
