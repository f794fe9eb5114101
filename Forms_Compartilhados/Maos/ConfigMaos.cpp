#include "ConfigMaos.h"

#include "Form_Maos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {{&IncluirTituloUSMaos}, {&TituloUSMaos}}},
    GrupoNaJanela::formatacao(&SaltarLinhasMao),
    {.grupo = "Expressao", .titulo = "Expressão preferida", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&ExpressaoPreferidaDedos}}},
    {.grupo = "Opcionais", .titulo = "Opcionais", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&SempreCitarPolias}, {&SempreCitarOssos}}},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USMaos}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaMaoNormal},
        {&FraseDemaisAchadosNormaisMaos},
        {&ConclusaoPreferidaOsteofitose},
        {&ConclusaoPreferidaDerrameArticular},
        {&ConclusaoPreferidaAlteracoesPosCirurgicas},
        {&ConclusaoPreferidaCorpoEstranho},
        {&USMao_Concluir},
    }),
};

// The edits that "NÃO CONCLUIR O EXAME" turns off.
const QString *const kConclusoes[] = {
    &ConclusaoPreferidaMaoNormal,        &FraseDemaisAchadosNormaisMaos,             &ConclusaoPreferidaOsteofitose,
    &ConclusaoPreferidaDerrameArticular, &ConclusaoPreferidaAlteracoesPosCirurgicas, &ConclusaoPreferidaCorpoEstranho,
};

} // namespace

TFormConfigMaos::TFormConfigMaos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigMaos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US da Mão/Dedos"),
                                              .cabecalho = QStringLiteral("Configurações US da Mão/Dedos"),
                                              .codigoDoExame = QStringLiteral("MAOS"),
                                              .secao = &Secao_ConfiguracoesMaos(),
                                              .classeDoFormulario = QStringLiteral("TFormMaos"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USMaos)->setMinimumHeight(150);
    m_naoConcluir = controle<QCheckBox>(&USMao_Concluir);
    connect(m_naoConcluir, &QCheckBox::toggled, this, [this] { Executa_Protegido([this] { chb_Nao_ConcluirClick(); }); });
}

void TFormConfigMaos::chb_Nao_ConcluirClick()
{
    const bool concluir = !m_naoConcluir->isChecked();
    for (const QString *conclusao : kConclusoes)
        controle<QLineEdit>(conclusao)->setEnabled(concluir);
}

void TFormConfigMaos::aposMostrarValores()
{
    chb_Nao_ConcluirClick();
    // Long conclusions are read from their beginning.
    for (const QString *conclusao : kConclusoes)
        controle<QLineEdit>(conclusao)->setCursorPosition(0);
}
