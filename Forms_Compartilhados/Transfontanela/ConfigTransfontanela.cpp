#include "ConfigTransfontanela.h"

TFormConfigTransfontanela *FormConfigTransfontanela = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column; each key row says the group and line of its controls.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulos", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Titulos, .nome = "gbNomeDaFonte"},
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = C::Direita, .arranjo = A::Titulos},
};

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
    construirPelaTabela(kGrupos);
}
