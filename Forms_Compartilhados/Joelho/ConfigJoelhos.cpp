#include "ConfigJoelhos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigJoelhos *FormConfigJoelhos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column; each key row says the group and line of its controls.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulos", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Titulos, .nome = "gbNomeDaFonte"},
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "ExpressaoII", .titulo = "Expressão preferida II:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo:", .coluna = C::Esquerda, .arranjo = A::Linhas},
    {.grupo = "NaoConcluir", .titulo = nullptr, .coluna = C::Direita, .arranjo = A::Linhas},
    {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = C::Direita, .arranjo = A::Titulos},
};

// The conclusions that "NÃO CONCLUIR O EXAME" disables.
const QString *const kConclusoesDesligaveis[] = {&ConclusaoPreferidaJoelhoNormal, &FraseDemaisAchadosNormaisJoelhos,
                                                 &ConclusaoPreferidaCistoDeBaker, &ConclusaoPreferidaCistoParameniscal};

} // namespace

TFormConfigJoelhos::TFormConfigJoelhos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigJoelhos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Joelho"),
                                              .cabecalho = QStringLiteral("Configurações US do Joelho"),
                                              .codigoDoExame = QStringLiteral("JOELH"),
                                              .secao = &Secao_ConfiguracoesJoelhos(),
                                              .classeDoFormulario = QStringLiteral("TFormJoelho")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // All six paragraph names in sight, none behind a scroll bar.
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USJoelhos)->setMinimumHeight(118);
    chb_Nao_Concluir = controle<QCheckBox>(&USJoelho_Concluir);
    connect(chb_Nao_Concluir, &QCheckBox::toggled, this, [this] { chb_Nao_ConcluirClick(); });
}

void TFormConfigJoelhos::chb_Nao_ConcluirClick()
{
    for (const QString *conclusao : kConclusoesDesligaveis)
        controle<QLineEdit>(conclusao)->setEnabled(!chb_Nao_Concluir->isChecked());
}
