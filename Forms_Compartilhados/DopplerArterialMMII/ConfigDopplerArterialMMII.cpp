#include "ConfigDopplerArterialMMII.h"

#include "Moldura/JanelaPrincipalDosExames.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigDopplerArterialMMII *FormConfigDopplerArterialMMII = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Linhas, {"IncluirTituloDopplerArterial", "TituloDopplerArterial =... dos Membros Inferiores"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaNormal", "FraseDemaisAchadosNormaisDopplerArterial"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Fibular", "Artéria fibular ", C::Direita, A::Linhas, {"rbCitarArtFibular rbNaoCitarArtFibular"}},
    {"Ordem", "Ordem dos parágrafos no laudo (clique e arraste):", C::Direita, A::Linhas, {"Ordem_dos_Paragrafos_DopplerArterialMMII"}},
};

} // namespace

TFormConfigDopplerArterialMMII::TFormConfigDopplerArterialMMII(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigDopplerArterialMMII"), QStringLiteral("Velmora - Configurações do Doppler Arterial de MMII"),
                    QStringLiteral("Configurações Doppler Arterial de MMII"), QStringLiteral("DAMII"), &Secao_ConfiguracoesDopplerArterial(),
                    QStringLiteral("TFormDopplerArterialMMII"), QStringLiteral("btGravarConfiguracoesDopplerArterial"),
                    QStringLiteral("btResetarConfiguracoesDopplerArterial")},
          parent)
{
    construirPelaTabela(kGrupos);
    cbIncluirTituloDopplerArterial = findChild<QCheckBox *>(QStringLiteral("cbIncluirTituloDopplerArterial"));
    edtTituloDopplerArterial = findChild<QLineEdit *>(QStringLiteral("edtTituloDopplerArterial"));
    // The title is stored whatever the box says; the box only switches its edit.
    connect(cbIncluirTituloDopplerArterial, &QCheckBox::toggled, this, [this] { cbIncluirTituloDopplerArterialClick(); });
    cbIncluirTituloDopplerArterialClick();
}

void TFormConfigDopplerArterialMMII::cbIncluirTituloDopplerArterialClick()
{
    edtTituloDopplerArterial->setEnabled(cbIncluirTituloDopplerArterial->isChecked());
}

void TFormConfigDopplerArterialMMII::aposMostrarValores()
{
    cbIncluirTituloDopplerArterialClick();
}

void TFormConfigDopplerArterialMMII::aposFecharArquivoDeConfiguracoes()
{
    if (TJanelaPrincipalDosExames *principal = TJanelaPrincipalDosExames::atual())
        principal->DestacaAbaAtiva();
}
