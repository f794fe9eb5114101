#include "ConfigDopplerVenosoMMII.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

TFormConfigDopplerVenosoMMII *FormConfigDopplerVenosoMMII = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&IncluirTituloDopplerVenoso},
        {&TituloDopplerVenoso},
    }},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaNormalDopplerVenoso},
        {&ConclusaoPreferidaPesquisaDeTVP},
        {&ConclusaoPreferidaInsuficienciaColaterais},
        {&ConclusaoPreferidaReticulares},
        {&FraseDemaisAchadosNormaisDopplerVenoso},
    }),
    GrupoNaJanela::formatacao(&SaltarLinhasVenoso),
    {.grupo = "Terminologia1", .titulo = "Terminologia 1", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&UsarVeiaFemoralSuperficial}}},
    {.grupo = "Terminologia2", .titulo = "Terminologia 2", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&ConfigVenosoCrossa}}},
    {.grupo = "Terminologia3", .titulo = "Terminologia 3", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&UsarSafenasMagnasEParvas}}},
    {.grupo = "MedidasSafena", .titulo = "Medidas da safena magna", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&MedidasSafenaOpcao)},
    }},
    GrupoNaJanela::ordemComArrasteNoTitulo(C::Direita, {&Ordem_dos_Paragrafos_DopplerVenosoMMII}),
};
// clang-format on

} // namespace

TFormConfigDopplerVenosoMMII::TFormConfigDopplerVenosoMMII(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigDopplerVenosoMMII"),
                                              .titulo = QStringLiteral("Velmora - Configurações do Doppler Venoso de MMII"),
                                              .cabecalho = QStringLiteral("Configurações Doppler Venoso de MMII"),
                                              .codigoDoExame = QStringLiteral("DVMII"),
                                              .secao = &Secao_ConfiguracoesDopplerVenoso(),
                                              .classeDoFormulario = QStringLiteral("TFormDopplerVenosoMMII"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesDopplerVenoso"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesDopplerVenoso")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    cbIncluirTituloDopplerVenoso = controle<QCheckBox>(&IncluirTituloDopplerVenoso);
    edtTituloDopplerVenoso = controle<QLineEdit>(&TituloDopplerVenoso);
    // The title is written whatever the box says; the box only switches its edit.
    connect(cbIncluirTituloDopplerVenoso, &QCheckBox::toggled, this, [this] { cbIncluirTituloDopplerVenosoClick(); });
    cbIncluirTituloDopplerVenosoClick();
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_DopplerVenosoMMII)->setMinimumHeight(150);
    // As drawn, the first site option is the one shown until the settings say otherwise.
    radio(&MedidasSafenaOpcao, "1")->setChecked(true);
}

void TFormConfigDopplerVenosoMMII::cbIncluirTituloDopplerVenosoClick()
{
    edtTituloDopplerVenoso->setEnabled(cbIncluirTituloDopplerVenoso->isChecked());
}

void TFormConfigDopplerVenosoMMII::antesDeMostrarValores()
{
    m_opcaoMostrada = nullptr;
    for (QRadioButton *r : radios(&MedidasSafenaOpcao))
        if (r->isChecked())
            m_opcaoMostrada = r;
}

void TFormConfigDopplerVenosoMMII::aposMostrarValores()
{
    // The shared choice selects its last option for a value none writes (the reset shows "1", so
    // only a stored value gets there); this one keeps what it showed, and saving writes that.
    const QString opcao = MedidasSafenaOpcao;
    const bool conhecida = opcao == QLatin1String("1") || opcao == QLatin1String("2") || opcao == QLatin1String("3");
    QRadioButton *ultima = radio(&MedidasSafenaOpcao, "3");
    if (!conhecida && ultima->isChecked() && m_opcaoMostrada)
        m_opcaoMostrada->setChecked(true);
    cbIncluirTituloDopplerVenosoClick();
}
