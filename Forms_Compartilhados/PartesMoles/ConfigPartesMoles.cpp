#include "ConfigPartesMoles.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigPartesMoles *FormConfigPartesMoles = nullptr;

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

TFormConfigPartesMoles::TFormConfigPartesMoles(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigPartesMoles"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Tórax/Partes Moles"),
                                              .cabecalho = QStringLiteral("Configurações US de Tórax/Partes Moles"),
                                              .codigoDoExame = QStringLiteral("PARMOL"),
                                              .secao = &Secao_ConfiguracoesPartesMoles(),
                                              .classeDoFormulario = QStringLiteral("TFormPartesMoles"),
                                              .botaoGravar = QStringLiteral("btnGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // Both titles are stored whether or not the title is included; the box only greys them.
    connect(controle<QCheckBox>(&IncluirTituloUSPartesMoles), &QCheckBox::toggled, this, [this] { habilitarTitulos(); });
}

void TFormConfigPartesMoles::habilitarTitulos()
{
    const bool incluir = controle<QCheckBox>(&IncluirTituloUSPartesMoles)->isChecked();
    for (const QString *titulo : {&TituloUSPartesMoles, &TituloUSTorax})
        controle<QLineEdit>(titulo)->setEnabled(incluir);
}

void TFormConfigPartesMoles::aposMostrarValores()
{
    habilitarTitulos();
}
