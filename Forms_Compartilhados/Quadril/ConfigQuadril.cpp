#include "ConfigQuadril.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigQuadril *FormConfigQuadril = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSQuadril", "TituloUSQuadril"}, "gbNomeDaFonte"},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaQuadrilNormal", "Conclusao_Preferida_Quadril_Normal_Infantil", "Conclusao_Preferida_Displasia__Acetabular",
      "Conclusao_Preferida_Quadril_Bursite", "Conclusao_Preferida_Quadril_Espessamento_da_fascia_lata", "FraseDemaisAchadosNormaisQuadril",
      "USQuadril_Concluir"}},
    {"Expressao", "Expressão preferida:", C::Direita, A::Linhas, {"ExpressaoPreferidaTendinopatiaQuadril"}},
    {"Formatacao", "Formatação", C::Direita, A::Linhas, {"rbConfigSaltarLinhas", "rbConfigNaoSaltarLinhas"}},
    {"Ordem", "Ordem dos parágrafos no laudo (clique e arraste):", C::Direita, A::Linhas,
     {"=Quadril Adulto", "Ordem_dos_Paragrafos_USQuadril_Adulto", "=Quadril Infantil", "Ordem_dos_Paragrafos_USQuadril_Infantil"}},
};

} // namespace

TFormConfigQuadril::TFormConfigQuadril(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigQuadril"), QStringLiteral("Velmora - Configurações US do Quadril"),
                                              QStringLiteral("Configurações US do Quadril"), QStringLiteral("QUADR"),
                                              &Secao_ConfiguracoesQuadril(), QStringLiteral("TFormQuadril")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    for (const char *lista : {"lbOrdemDosParagrafosAdulto", "lbOrdemDosParagrafosInfantil"})
        findChild<TListaDeParagrafos *>(QLatin1String(lista))->setMinimumHeight(120);
    chb_Nao_Concluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    for (const char *nome : {"edtConclusao_Preferida_Quadril_Normal_Infantil", "edtConclusao_Preferida_Displasia_Acetabular",
                             "edtConclusao_Preferida_Quadril_Bursite", "edtConclusao_Preferida_Quadril_Espessamento_da_fascia_lata",
                             "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais"})
        caixasDeConclusao.append(findChild<QLineEdit *>(QLatin1String(nome)));
    connect(chb_Nao_Concluir, &QCheckBox::toggled, this, [this] { chb_Nao_ConcluirClick(); });
    chb_Nao_ConcluirClick();
}

void TFormConfigQuadril::chb_Nao_ConcluirClick()
{
    for (QLineEdit *e : std::as_const(caixasDeConclusao))
        e->setEnabled(!chb_Nao_Concluir->isChecked());
}
