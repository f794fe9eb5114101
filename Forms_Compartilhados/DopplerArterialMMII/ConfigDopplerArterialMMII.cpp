/*
 * Builds the settings window of the arterial Doppler exam from a table of groups whose rows point
 * at the settings' text globals. The constructor hands the base class a description, has the rows
 * built, then finds the title's box and edit by the address of their globals. The edit is kept
 * enabled or disabled in step with the box. After the settings file is closed, the main window, if
 * there is one, highlights its active tab.
 */
#include "ConfigDopplerArterialMMII.h"

#include "Moldura/JanelaPrincipalDosExames.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigDopplerArterialMMII *FormConfigDopplerArterialMMII = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&IncluirTituloDopplerArterial},
        {&TituloDopplerArterial},
    }},
    GrupoNaJanela::conclusoes(C::Esquerda, {{&ConclusaoPreferidaNormalDopplerArterial}, {&FraseDemaisAchadosNormaisDopplerArterial}}),
    GrupoNaJanela::formatacao(&SaltarLinhasArterial),
    {.grupo = "Fibular", .titulo = "Artéria fibular ", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&CitarArtFibular}}},
    GrupoNaJanela::ordemComArrasteNoTitulo(C::Direita, {&Ordem_dos_Paragrafos_DopplerArterialMMII}),
};
// clang-format on

} // namespace

TFormConfigDopplerArterialMMII::TFormConfigDopplerArterialMMII(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigDopplerArterialMMII"),
                                              .titulo = QStringLiteral("Velmora - Configurações do Doppler Arterial de MMII"),
                                              .cabecalho = QStringLiteral("Configurações Doppler Arterial de MMII"),
                                              .codigoDoExame = QStringLiteral("DAMII"),
                                              .secao = &Secao_ConfiguracoesDopplerArterial(),
                                              .classeDoFormulario = QStringLiteral("TFormDopplerArterialMMII"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesDopplerArterial"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesDopplerArterial")},
                                    parent)
{
    // Must come before the lookups below, which search for the controls that this call creates.
    construirPelaTabela(kGrupos);
    cbIncluirTituloDopplerArterial = controle<QCheckBox>(&IncluirTituloDopplerArterial);
    edtTituloDopplerArterial = controle<QLineEdit>(&TituloDopplerArterial);
    // The title is stored whatever the box says; the box only switches its edit.
    connect(cbIncluirTituloDopplerArterial, &QCheckBox::toggled, this, [this] { cbIncluirTituloDopplerArterialClick(); });
    // The connection reacts only to later changes, so the starting state is set by hand.
    cbIncluirTituloDopplerArterialClick();
}

void TFormConfigDopplerArterialMMII::cbIncluirTituloDopplerArterialClick()
{
    edtTituloDopplerArterial->setEnabled(cbIncluirTituloDopplerArterial->isChecked());
}

void TFormConfigDopplerArterialMMII::aposMostrarValores()
{
    // Qt emits toggled only when the state changes. Values shown with the box unchanged would not
    // reach the slot, so the edit is brought into line here.
    cbIncluirTituloDopplerArterialClick();
}

void TFormConfigDopplerArterialMMII::aposFecharArquivoDeConfiguracoes()
{
    // The settings window can exist without a main window, hence the null test.
    if (TJanelaPrincipalDosExames *principal = TJanelaPrincipalDosExames::atual())
        principal->DestacaAbaAtiva();
}
