#include "ConfigCotovelos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigCotovelos *FormConfigCotovelos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&IncluirTituloUSCotovelos},
        {&TituloUSCotovelos},
    }},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaCotoveloNormal},
        {&ConclusaoPreferidaBursite_Cotovelo},
        {&ConclusaoPreferidaEntesopatiaDoTriceps},
        {&ConclusaoPreferidaDerrameArticularCotovelo},
        {&FraseDemaisAchadosNormaisCotovelos},
        {&USCotovelo_Concluir},
    }),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Cotovelo},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasCotovelo, C::Direita),
    GrupoNaJanela::ordem(C::Direita, {&Ordem_dos_Paragrafos_USCotovelo}),
};

// The texts that mean nothing while the exam is not concluded.
const QString *const kTextosDaConclusao[] = {&ConclusaoPreferidaCotoveloNormal, &FraseDemaisAchadosNormaisCotovelos,
                                             &ConclusaoPreferidaBursite_Cotovelo, &ConclusaoPreferidaEntesopatiaDoTriceps,
                                             &ConclusaoPreferidaDerrameArticularCotovelo};

} // namespace

TFormConfigCotovelos::TFormConfigCotovelos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigCotovelos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Cotovelo"),
                                              .cabecalho = QStringLiteral("Configurações US do Cotovelo"),
                                              .codigoDoExame = QStringLiteral("COTOV"),
                                              .secao = &Secao_ConfiguracoesCotovelos(),
                                              .classeDoFormulario = QStringLiteral("TFormCotovelos"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesCotovelos"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesCotovelos")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USCotovelo)->setMinimumHeight(130);
    m_naoConcluir = controle<QCheckBox>(&USCotovelo_Concluir);
    connect(m_naoConcluir, &QCheckBox::toggled, this, [this] { chb_Nao_ConcluirClick(); });
}

void TFormConfigCotovelos::chb_Nao_ConcluirClick()
{
    Configuracoes_foram_alteradas = true;
    for (const QString *conclusao : kTextosDaConclusao)
        controle<QLineEdit>(conclusao)->setEnabled(!m_naoConcluir->isChecked());
}
