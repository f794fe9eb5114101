#include "ConfigMaos.h"

#include "Form_Maos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Titulos, {"IncluirTituloUSMaos", "TituloUSMaos"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Expressao", "Expressão preferida", C::Esquerda, A::Linhas, {"rbDedos rbQuirodactilos"}},
    {"Opcionais", "Opcionais", C::Esquerda, A::Linhas, {"SempreCitarPolias", "SempreCitarOssos"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USMaos"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaMaoNormal", "FraseDemaisAchadosNormaisMaos", "ConclusaoPreferidaOsteofitose", "ConclusaoPreferidaDerrameArticular",
      "ConclusaoPreferidaAlteracoesPosCirurgicas", "ConclusaoPreferidaCorpoEstranho", "USMao_Concluir"}},
};

// The edits that "NÃO CONCLUIR O EXAME" turns off.
const char *const kConclusoes[] = {
    "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais", "edtConclusaoPreferidaOsteofitose",
    "edtConclusaoPreferidaDerrameArticular", "edtConclusaoPreferidaAlteracoesPosCirurgicas", "edtConclusaoPreferidaAlteracoesCorpoEstranho",
};

} // namespace

TFormConfigMaos::TFormConfigMaos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigMaos"), QStringLiteral("Velmora - Configurações US da Mão/Dedos"),
                                              QStringLiteral("Configurações US da Mão/Dedos"), QStringLiteral("MAOS"), &Secao_ConfiguracoesMaos(),
                                              QStringLiteral("TFormMaos"), QStringLiteral("btGravarConfiguracoes"),
                                              QStringLiteral("btResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(150);
    m_naoConcluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    connect(m_naoConcluir, &QCheckBox::toggled, this, [this] { Executa_Protegido([this] { chb_Nao_ConcluirClick(); }); });
}

void TFormConfigMaos::chb_Nao_ConcluirClick()
{
    const bool concluir = !m_naoConcluir->isChecked();
    for (const char *nome : kConclusoes)
        findChild<QLineEdit *>(QLatin1String(nome))->setEnabled(concluir);
}

void TFormConfigMaos::aposMostrarValores()
{
    chb_Nao_ConcluirClick();
    // Long conclusions are read from their beginning.
    for (const char *nome : kConclusoes)
        findChild<QLineEdit *>(QLatin1String(nome))->setCursorPosition(0);
}
