#include "ConfigRegInguinais.h"

TFormConfigRegInguinais *FormConfigRegInguinais = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSRegioes_Inguinais", "TituloUSRegioes_Inguinais", "TituloUSRegiao_Inguinal"},
     "gbNomeDaFonte"},
    {"Pele", "", C::Esquerda, A::Linhas, {"RegInguinaisCitarPeleNormal"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USRegioes_Inguinais"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaRegioes_InguinaisNormal", "FraseDemaisAchadosNormaisRegioes_Inguinais",
      "Conclusao_Preferida_para_Hernia_Inguinal_Nao_Especificada", "Conclusao_Preferida_para_Hernia_Inguinal_Indireta",
      "Conclusao_Preferida_para_Hernia_Inguinal_Direta", "Conclusao_Preferida_para_Hernia_de_Spiegel"}},
};

TJanelaDeConfiguracoesDeExame::Descricao descricao()
{
    TJanelaDeConfiguracoesDeExame::Descricao d{QStringLiteral("TFormConfigRegInguinais"),
                                               QStringLiteral("Velmora - Configurações US de Regiões Inguinais"),
                                               QStringLiteral("Configurações US de Regiões Inguinais"), QStringLiteral("INGUI"),
                                               &Secao_ConfiguracoesRegioes_Inguinais(), QStringLiteral("TFormRegInguinais")};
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
