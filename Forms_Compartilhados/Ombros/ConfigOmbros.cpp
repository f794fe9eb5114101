#include "ConfigOmbros.h"

#include "Form_Ombros.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Titulos, {"IncluirTituloUSOmbros", "TituloUSOmbros"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Expressao", "Expressão preferida:", C::Esquerda, A::Linhas, {"rbTendinopatia rbTendinite"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USOmbros"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaExameNormal_Ombro", "FraseDemaisAchadosNormaisOmbros", "ConclusaoPreferidaBursite_Ombro",
      "Conclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps", "ConclusaoPreferidaOsteoartroseAcromioClavicular",
      "ConclusaoPreferidaLiqNaBainhaDoBiceps", "Conclusao_Preferida_Ombro_Atrofia_Muscular", "USOmbro_Concluir"}},
};

// The edits that "NÃO CONCLUIR O EXAME" turns off.
const char *const kConclusoes[] = {
    "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais", "edtConclusaoPreferidaBursite",
    "edtConclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps", "edtConclusaoPreferidaOsteoartroseAcromioClavicular",
    "edtConclusaoPreferidaLiqNaBainhaDoBiceps", "edtConclusao_Preferida_Ombro_Atrofia_Muscular",
};

} // namespace

TFormConfigOmbros::TFormConfigOmbros(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigOmbros"), QStringLiteral("Velmora - Configurações US do Ombro"),
                                              QStringLiteral("Configurações US do Ombro"), QStringLiteral("OMBRO"), &Secao_ConfiguracoesOmbros(),
                                              QStringLiteral("TFormOmbros"), QStringLiteral("btGravarConfiguracoesOmbros"),
                                              QStringLiteral("btResetarConfiguracoesOmbros")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(110);
    m_naoConcluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    connect(m_naoConcluir, &QCheckBox::toggled, this, [this] { Executa_Protegido([this] { chb_Nao_ConcluirClick(); }); });
}

void TFormConfigOmbros::chb_Nao_ConcluirClick()
{
    const bool concluir = !m_naoConcluir->isChecked();
    for (const char *nome : kConclusoes)
        findChild<QLineEdit *>(QLatin1String(nome))->setEnabled(concluir);
}

void TFormConfigOmbros::aposMostrarValores()
{
    chb_Nao_ConcluirClick();
    // Long conclusions are read from their beginning.
    for (const char *nome : kConclusoes)
        findChild<QLineEdit *>(QLatin1String(nome))->setCursorPosition(0);
}
