#include "ConfigTransfontanela.h"

TFormConfigTransfontanela *FormConfigTransfontanela = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSTransfontanela", "TituloUSTransfontanela"}, "gbNomeDaFonte"},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigSaltarLinhas", "rbConfigNaoSaltarLinhas"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USTransfontanela"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaTransfontanelaNormal", "ConfigFraseDemaisAchadosNormaisTransfontanela", "ConclusaoPreferidaHemorragiaGrauI",
      "ConclusaoPreferidaHemorragiaGrauII", "ConclusaoPreferidaHemorragiaGrauIII", "ConclusaoPreferidaHemorragiaGrauIV",
      "ConclusaoPreferidaCistoPeriventricular", "ConclusaoPreferidaCistosPeriventriculares"}},
};

} // namespace

TFormConfigTransfontanela::TFormConfigTransfontanela(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigTransfontanela"), QStringLiteral("Velmora - Configurações US Transfontanela"),
                                              QStringLiteral("Configurações US Transfontanela"), QStringLiteral("CRANIO"),
                                              &Secao_ConfiguracoesTransfontanela(), QStringLiteral("TFormTransfontanela"),
                                              QStringLiteral("btnGravarConfiguracoes"), QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
}
