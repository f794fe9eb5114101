#include "ConfigAbdome.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigAbdome *FormConfigAbdome = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column; each key row says the group and line of its controls.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Utero", .titulo = "Vol. máximo normal do útero", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Ovarios", .titulo = "Vol. máximo normal dos ovários", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "CistosOvarianos", .titulo = "Cistos ovarianos", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Prostata", .titulo = "Vol/Peso máximo da próstata", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Endometrio", .titulo = "Endométrio", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Miomas", .titulo = "Nódulos miometriais", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Residuo", .titulo = "Resíduo pós miccional", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Opcoes", .titulo = nullptr, .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    // Titles: each subtype name above its edit, so every name and title stays readable.
    {.grupo = "Titulos", .titulo = "", .coluna = C::Direita, .arranjo = A::Titulos, .nome = "gbNomeDaFonte"},
    {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = C::Direita, .arranjo = A::Titulos},
};

} // namespace

TFormConfigAbdome::TFormConfigAbdome(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigAbdome"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Abdome/Pelve"),
                                              .cabecalho = QStringLiteral("Configurações US de Abdome / Pelve"),
                                              .codigoDoExame = QStringLiteral("ABDOM"),
                                              .secao = &Secao_ConfiguracoesAbdome(),
                                              .classeDoFormulario = QStringLiteral("TFormAbdome")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    lbOrdemDosParagrafos = controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USAbdome);
    lbOrdemDosParagrafos->setMinimumHeight(300);
    cbIncluirTituloUSAbdome = controle<QCheckBox>(&IncluirTitulosUSAbdome);
}

bool TFormConfigAbdome::validar()
{
    // The frame has read every limit that holds a text as a number; these messages are for the
    // empty ones.
    const auto inteiros = [this](std::initializer_list<const QString *> limites) {
        for (const QString *limite : limites)
            if (controle<QLineEdit>(limite)->text().trimmed().isEmpty())
                return false;
        return true;
    };
    if (!inteiros({&VolMaxUteroIdadeFertil, &VolMaxUteroMenopausa, &VolMaxOvarioIdadeFertil, &VolMaxOvarioMenopausa, &VolMaxUteroGesta4,
                   &VolMaxUteroGesta0, &VolMaxUteroGesta1_2, &VolMaxUteroGesta3})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher valores máximos para os volumes do útero e ovários."));
        return false;
    }
    if (!inteiros({&VolMaxProstata})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor máximo para o volume da próstata."));
        return false;
    }
    if (!inteiros({&VolMaxResiduo})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor para o resíduo pós miccional desprezível."));
        return false;
    }
    return true;
}
