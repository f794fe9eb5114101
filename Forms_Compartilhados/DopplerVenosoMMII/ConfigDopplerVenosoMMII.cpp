#include "ConfigDopplerVenosoMMII.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

TFormConfigDopplerVenosoMMII *FormConfigDopplerVenosoMMII = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

const char *const kOpcoesDeMedida[] = {"rbMedidasSafenaOpcao1", "rbMedidasSafenaOpcao2", "rbMedidasSafenaOpcao3"};

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Linhas, {"IncluirTituloDopplerVenoso", "TituloDopplerVenoso =... dos Membros Inferiores"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaNormal", "ConclusaoPreferidaPesquisaDeTVP", "ConclusaoPreferidaInsuficienciaColaterais",
      "ConclusaoPreferidaReticulares", "FraseDemaisAchadosNormaisDopplerVenoso"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Terminologia1", "Terminologia 1", C::Direita, A::Linhas, {"rbUsarVeiaFemoralSuperficial rbUsarVeiaFemoral"}},
    {"Terminologia2", "Terminologia 2", C::Direita, A::Linhas, {"rbConfigVenosoCrossa rbConfigVenosoCroca"}},
    {"Terminologia3", "Terminologia 3", C::Direita, A::Linhas, {"rbConfigVenosoSafenasMagnasEParvas rbConfigVenosoSafenasInternasEExternas"}},
    {"MedidasSafena", "Medidas da safena magna", C::Direita, A::Linhas, {"rbMedidasSafenaOpcao1", "rbMedidasSafenaOpcao2", "rbMedidasSafenaOpcao3"}},
    {"Ordem", "Ordem dos parágrafos no laudo (clique e arraste):", C::Direita, A::Linhas, {"Ordem_dos_Paragrafos_DopplerVenosoMMII"}},
};

} // namespace

TFormConfigDopplerVenosoMMII::TFormConfigDopplerVenosoMMII(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigDopplerVenosoMMII"), QStringLiteral("Velmora - Configurações do Doppler Venoso de MMII"),
                    QStringLiteral("Configurações Doppler Venoso de MMII"), QStringLiteral("DVMII"), &Secao_ConfiguracoesDopplerVenoso(),
                    QStringLiteral("TFormDopplerVenosoMMII"), QStringLiteral("btGravarConfiguracoesDopplerVenoso"),
                    QStringLiteral("btResetarConfiguracoesDopplerVenoso")},
          parent)
{
    construirPelaTabela(kGrupos);
    cbIncluirTituloDopplerVenoso = findChild<QCheckBox *>(QStringLiteral("cbIncluirTituloDopplerVenoso"));
    edtTituloDopplerVenoso = findChild<QLineEdit *>(QStringLiteral("edtTituloDopplerVenoso"));
    // The title is written whatever the box says; the box only switches its edit.
    connect(cbIncluirTituloDopplerVenoso, &QCheckBox::toggled, this, [this] { cbIncluirTituloDopplerVenosoClick(); });
    cbIncluirTituloDopplerVenosoClick();
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(150);
    // As drawn, the first site option is the one shown until the settings say otherwise.
    findChild<QRadioButton *>(QLatin1String(kOpcoesDeMedida[0]))->setChecked(true);
}

void TFormConfigDopplerVenosoMMII::cbIncluirTituloDopplerVenosoClick()
{
    edtTituloDopplerVenoso->setEnabled(cbIncluirTituloDopplerVenoso->isChecked());
}

void TFormConfigDopplerVenosoMMII::antesDeMostrarValores()
{
    m_opcaoMostrada = nullptr;
    for (const char *nome : kOpcoesDeMedida)
        if (auto *r = findChild<QRadioButton *>(QLatin1String(nome)); r->isChecked())
            m_opcaoMostrada = r;
}

void TFormConfigDopplerVenosoMMII::aposMostrarValores()
{
    // The shared choice selects its last option for a value none writes (the reset shows "1", so
    // only a stored value gets there); this one keeps what it showed, and saving writes that.
    const QString opcao = MedidasSafenaOpcao;
    const bool conhecida = opcao == QLatin1String("1") || opcao == QLatin1String("2") || opcao == QLatin1String("3");
    auto *ultima = findChild<QRadioButton *>(QLatin1String(kOpcoesDeMedida[2]));
    if (!conhecida && ultima->isChecked() && m_opcaoMostrada)
        m_opcaoMostrada->setChecked(true);
    cbIncluirTituloDopplerVenosoClick();
}
