#include "ConfigTornozelos.h"

#include <QCheckBox>

TFormConfigTornozelos *FormConfigTornozelos = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSTornozelos", "TituloUSTornozelos", "TituloUSTornozelo_e_Pe", "TituloUSPe"},
     "gbNomeDaFonte"},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Expressao", "Expressão preferida:", C::Esquerda, A::Linhas, {"rbTendinopatia rbTendinite"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USTornozelos"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaTornozeloNormal", "FraseDemaisAchadosNormaisTornozelos", "Conclusao_Preferida_Fasceite_Plantar",
      "Conclusao_Preferida_Cisto_Tornozelo", "Conclusao_Preferida_Neuroma_de_Morton", "Conclusao_Preferida_Bursite_Retrocalcaneana"}},
    {"NaoConcluir", nullptr, C::Direita, A::Linhas, {"USTornozelo_Concluir"}},
};

} // namespace

const QStringList &TFormConfigTornozelos::Caixas_de_Conclusao()
{
    static const QStringList caixas = {
        QStringLiteral("edtConclusaoPreferidaExameNormal"),        QStringLiteral("edtConfigFraseDemaisAchadosNormais"),
        QStringLiteral("edtConclusao_Preferida_Fasceite_Plantar"), QStringLiteral("edtConclusao_Preferida_Cisto_Tornozelo"),
        QStringLiteral("edtConclusao_Preferida_Neuroma_de_Morton"), QStringLiteral("edtConclusao_Preferida_Bursite_Retrocalcaneana"),
    };
    return caixas;
}

TFormConfigTornozelos::TFormConfigTornozelos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigTornozelos"), QStringLiteral("Velmora - Configurações US dos Tornozelos / Pés"),
                    QStringLiteral("Configurações US dos Tornozelos / Pés"), QStringLiteral("TORNO"), &Secao_ConfiguracoesTornozelos(),
                    QStringLiteral("TFormTornozelo"), QStringLiteral("btGravarConfiguracoes"), QStringLiteral("btResetarConfiguracoes"),
                    // "Incluir título" enables the ankle's title alone; all three are stored only while it is ticked.
                    {&TituloUSTornozelos}},
          parent)
{
    construirPelaTabela(kGrupos);
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(160);
    chb_Nao_Concluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    connect(chb_Nao_Concluir, &QCheckBox::toggled, this, [this] { chb_Nao_ConcluirClick(); });
}

void TFormConfigTornozelos::chb_Nao_ConcluirClick()
{
    const bool concluir = !chb_Nao_Concluir->isChecked();
    for (const QString &nome : Caixas_de_Conclusao())
        findChild<QWidget *>(nome)->setEnabled(concluir);
}
