#include "ConfigJoelhos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigJoelhos *FormConfigJoelhos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSJoelhos}, {&TituloUSJoelhos}}),
    GrupoNaJanela::formatacao(&SaltarLinhasJoelho),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Joelho},
    }},
    {.grupo = "ExpressaoII", .titulo = "Expressão preferida II:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&ExpressaoPreferida_Lig_Colateral_Joelho)},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USJoelhos}),
    {.grupo = "NaoConcluir", .titulo = nullptr, .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&USJoelho_Concluir}}},
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaJoelhoNormal},
        {&FraseDemaisAchadosNormaisJoelhos},
        {&ConclusaoPreferidaCistoDeBaker},
        {&ConclusaoPreferidaCistoParameniscal},
        {&Conclusao_Preferida_Bursite_da_Pata_de_Ganso},
        {&Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso},
    }),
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
