#include "ConfigCotovelos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigCotovelos *FormConfigCotovelos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Linhas, {"IncluirTituloUSCotovelos", "TituloUSCotovelos"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaCotoveloNormal", "ConclusaoPreferidaBursite_Cotovelo", "ConclusaoPreferidaEntesopatiaDoTriceps",
      "ConclusaoPreferidaDerrameArticularCotovelo", "FraseDemaisAchadosNormaisCotovelos", "USCotovelo_Concluir"}},
    {"Expressao", "Expressão preferida:", C::Direita, A::Linhas, {"rbTendinopatia rbTendinite"}},
    {"Formatacao", "Formatação", C::Direita, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Direita, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USCotovelo"}},
};

// The texts that mean nothing while the exam is not concluded.
const char *const kTextosDaConclusao[] = {"edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais",
                                          "edtConclusaoPreferidaBursite", "edtConclusaoPreferidaEntesopatiaDoTriceps",
                                          "edtConclusaoPreferidaDerrameArticularCotovelo"};

} // namespace

TFormConfigCotovelos::TFormConfigCotovelos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigCotovelos"), QStringLiteral("Velmora - Configurações US do Cotovelo"),
                                              QStringLiteral("Configurações US do Cotovelo"), QStringLiteral("COTOV"),
                                              &Secao_ConfiguracoesCotovelos(), QStringLiteral("TFormCotovelos"),
                                              QStringLiteral("btGravarConfiguracoesCotovelos"), QStringLiteral("btResetarConfiguracoesCotovelos")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(130);
    m_naoConcluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    connect(m_naoConcluir, &QCheckBox::toggled, this, [this] { chb_Nao_ConcluirClick(); });
}

void TFormConfigCotovelos::chb_Nao_ConcluirClick()
{
    Configuracoes_foram_alteradas = true;
    for (const char *nome : kTextosDaConclusao)
        findChild<QLineEdit *>(QLatin1String(nome))->setEnabled(!m_naoConcluir->isChecked());
}
