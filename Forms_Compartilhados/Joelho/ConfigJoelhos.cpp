#include "ConfigJoelhos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigJoelhos *FormConfigJoelhos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSJoelhos", "TituloUSJoelhos"}, "gbNomeDaFonte"},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigSaltarLinhas", "rbConfigNaoSaltarLinhas"}},
    {"Expressao", "Expressão preferida:", C::Esquerda, A::Linhas, {"rbTendinopatia rbTendinite"}},
    {"ExpressaoII", "Expressão preferida II:", C::Esquerda, A::Linhas, {"rbConfigJoelhoLigTibialFibular", "rbConfigJoelhoLigMedialLateral"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USJoelhos"}},
    {"NaoConcluir", nullptr, C::Direita, A::Linhas, {"USJoelho_Concluir"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaJoelhoNormal", "FraseDemaisAchadosNormaisJoelhos", "ConclusaoPreferidaCistoDeBaker", "ConclusaoPreferidaCistoParameniscal",
      "Conclusao_Preferida_Bursite_da_Pata_de_Ganso", "Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso"}},
};

// The conclusion boxes that "NÃO CONCLUIR O EXAME" disables.
const char *const kConclusoesDesligaveis[] = {"edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais",
                                              "edtConclusaoPreferidaCistoDeBaker", "edtConclusaoPreferidaCistoParameniscal"};

} // namespace

TFormConfigJoelhos::TFormConfigJoelhos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigJoelhos"), QStringLiteral("Velmora - Configurações US do Joelho"),
                                              QStringLiteral("Configurações US do Joelho"), QStringLiteral("JOELH"),
                                              &Secao_ConfiguracoesJoelhos(), QStringLiteral("TFormJoelho")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // All six paragraph names in sight, none behind a scroll bar.
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(118);
    chb_Nao_Concluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    connect(chb_Nao_Concluir, &QCheckBox::toggled, this, [this] { chb_Nao_ConcluirClick(); });
}

void TFormConfigJoelhos::chb_Nao_ConcluirClick()
{
    for (const char *nome : kConclusoesDesligaveis)
        findChild<QLineEdit *>(QLatin1String(nome))->setEnabled(!chb_Nao_Concluir->isChecked());
}
