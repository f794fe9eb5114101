#include "ConfigTesticulos.h"

TFormConfigTesticulos *FormConfigTesticulos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column; each key row says the group and line of its controls.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulos", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Titulos, .nome = "gbNomeDaFonte"},
    {.grupo = "Volume", .titulo = nullptr, .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Outras", .titulo = "Outras preferências", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = C::Direita, .arranjo = A::Titulos},
};

} // namespace

TFormConfigTesticulos::TFormConfigTesticulos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{.classe = QStringLiteral("TFormConfigTesticulos"),
                    .titulo = QStringLiteral("Velmora - Configurações  US de Testículos"),
                    .cabecalho = QStringLiteral("Configurações US de Testículos"),
                    .codigoDoExame = QStringLiteral("TESTI"),
                    .secao = &Secao_ConfiguracoesTesticulos(),
                    .classeDoFormulario = QStringLiteral("TFormTesticulos"),
                    .botaoGravar = QStringLiteral("btGravarConfiguracoesTesticulos"),
                    .botaoResetar = QStringLiteral("btResetarConfiguracoesTesticulos"),
                    // "Incluir título" enables both titles, though the Doppler title is stored either way.
                    .titulosQueACaixaHabilita = {&TituloUSTesticulos, &TituloUSTesticulosComDoppler}},
          parent)
{
    construirPelaTabela(kGrupos);
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USTesticulos)->setMinimumHeight(140);
}
