/*
 * Builds the settings window of the upper-limb Doppler from a table whose rows point at the
 * settings globals they edit. The constructor lets the base class create the controls from that
 * table and then fetches the ones it needs by the address of the same global. The include-title
 * box drives the enabled state of the three title edits, and that state is set when the window is
 * built, at each toggle and after values are shown.
 */
#include "ConfigDopplerMMSS.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigDopplerMMSS *FormConfigDopplerMMSS = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&IncluirTituloDopplerMMSS},
        {&TituloDopplerArterialMMSS},
        {&TituloDopplerVenosoMMSS},
        {&TituloDopplerArterialeVenosoMMSS},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasMMSS),
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaNormalDopplerArterialMMSS},
        {&ConclusaoPreferidaNormalDopplerVenosoMMSS},
        {&ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS},
        {&FraseDemaisAchadosNormaisDopplerMMSS},
    }),
    GrupoNaJanela::ordemComArrasteNoTitulo(C::Direita, {&Ordem_dos_Paragrafos_DopplerMMSS}),
};
// clang-format on

} // namespace

TFormConfigDopplerMMSS::TFormConfigDopplerMMSS(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigDopplerMMSS"),
                                              .titulo = QStringLiteral("Velmora - Configurações do Doppler de Membros Superiores"),
                                              .cabecalho = QStringLiteral("Configurações Doppler de MMSS"),
                                              .codigoDoExame = QStringLiteral("DMMSS"),
                                              .secao = &Secao_ConfiguracoesDopplerMMSS(),
                                              .classeDoFormulario = QStringLiteral("TFormDopplerMMSS"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesDopplerMMSS"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesDopplerMMSS")},
                                    parent)
{
    // Must come before the controle calls, which find a control by the global its table row names;
    // a row taken out of kGrupos breaks the lookup below.
    construirPelaTabela(kGrupos);
    cbIncluirTituloDopplerMMSS = controle<QCheckBox>(&IncluirTituloDopplerMMSS);
    edtTituloDopplerVenosoMMSS = controle<QLineEdit>(&TituloDopplerVenosoMMSS);
    edtTituloDopplerArterialMMSS = controle<QLineEdit>(&TituloDopplerArterialMMSS);
    edtTituloDopplerVenosoEArterialMMSS = controle<QLineEdit>(&TituloDopplerArterialeVenosoMMSS);
    // The titles are written whatever the box says; the box only switches their edits.
    connect(cbIncluirTituloDopplerMMSS, &QCheckBox::toggled, this, [this] { cbIncluirTituloDopplerMMSSClick(); });
    // toggled reports changes only, so the initial state is applied by hand.
    cbIncluirTituloDopplerMMSSClick();
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_DopplerMMSS)->setMinimumHeight(110);
}

// Only enables or disables the edits; their text is left alone.
void TFormConfigDopplerMMSS::cbIncluirTituloDopplerMMSSClick()
{
    const bool incluir = cbIncluirTituloDopplerMMSS->isChecked();
    for (QLineEdit *e : {edtTituloDopplerVenosoMMSS, edtTituloDopplerArterialMMSS, edtTituloDopplerVenosoEArterialMMSS})
        e->setEnabled(incluir);
}

// Newly shown values may leave the box as it was, in which case toggled stays silent, so the edits
// are brought in line here.
void TFormConfigDopplerMMSS::aposMostrarValores()
{
    cbIncluirTituloDopplerMMSSClick();
}
