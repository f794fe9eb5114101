#include "ConfigTesticulos.h"

TFormConfigTesticulos *FormConfigTesticulos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The side words the report adds after the conclusion stems.
#define VELMORA_LADOS "=... à esquerda/à direita/bilateral."

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSTesticulos", "TituloUSTesticulos", "TituloUSTesticulosComDoppler"}, "gbNomeDaFonte"},
    {"Volume", nullptr, C::Esquerda, A::Linhas, {"CitarVolumeTesticular"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Outras", "Outras preferências", C::Esquerda, A::Linhas, {"CitarEspermatocele", "CitarDopplerTesticularEmOrtostase"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USTesticulos"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaNormal", "ConclusaoPreferidaDopplerNormal", "FraseDemaisAchadosNormaisTesticulos",
      "ConclusaoPreferidaVaricocele " VELMORA_LADOS, "ConclusaoPreferidaHidrocele " VELMORA_LADOS,
      "ConclusaoPreferidaMicrolitiase " VELMORA_LADOS, "ConclusaoPreferidaNoduloTesticular =... à esquerda/à direita."}},
};

#undef VELMORA_LADOS

} // namespace

TFormConfigTesticulos::TFormConfigTesticulos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigTesticulos"), QStringLiteral("Velmora - Configurações  US de Testículos"),
                    QStringLiteral("Configurações US de Testículos"), QStringLiteral("TESTI"), &Secao_ConfiguracoesTesticulos(),
                    QStringLiteral("TFormTesticulos"), QStringLiteral("btGravarConfiguracoesTesticulos"),
                    QStringLiteral("btResetarConfiguracoesTesticulos"),
                    // "Incluir título" enables both titles, though the Doppler title is stored either way.
                    {&TituloUSTesticulos, &TituloUSTesticulosComDoppler}},
          parent)
{
    construirPelaTabela(kGrupos);
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(140);
}
