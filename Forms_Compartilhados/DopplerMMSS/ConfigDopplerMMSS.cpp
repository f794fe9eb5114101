#include "ConfigDopplerMMSS.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigDopplerMMSS *FormConfigDopplerMMSS = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Linhas,
     {"IncluirTituloDopplerMMSS", "TituloDopplerArterialMMSS =... dos Membros Superiores",
      "TituloDopplerVenosoMMSS =... dos Membros Superiores", "TituloDopplerArterialeVenosoMMSS =... dos Membros Superiores"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaNormalDopplerArterialMMSS", "ConclusaoPreferidaNormalDopplerVenosoMMSS",
      "ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS", "FraseDemaisAchadosNormaisDopplerMMSS"}},
    {"Ordem", "Ordem dos parágrafos no laudo (clique e arraste):", C::Direita, A::Linhas, {"Ordem_dos_Paragrafos_DopplerMMSS"}},
};

} // namespace

TFormConfigDopplerMMSS::TFormConfigDopplerMMSS(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigDopplerMMSS"), QStringLiteral("Velmora - Configurações do Doppler de Membros Superiores"),
                    QStringLiteral("Configurações Doppler de MMSS"), QStringLiteral("DMMSS"), &Secao_ConfiguracoesDopplerMMSS(),
                    QStringLiteral("TFormDopplerMMSS"), QStringLiteral("btGravarConfiguracoesDopplerMMSS"),
                    QStringLiteral("btResetarConfiguracoesDopplerMMSS")},
          parent)
{
    construirPelaTabela(kGrupos);
    cbIncluirTituloDopplerMMSS = findChild<QCheckBox *>(QStringLiteral("cbIncluirTituloDopplerMMSS"));
    edtTituloDopplerVenosoMMSS = findChild<QLineEdit *>(QStringLiteral("edtTituloDopplerVenosoMMSS"));
    edtTituloDopplerArterialMMSS = findChild<QLineEdit *>(QStringLiteral("edtTituloDopplerArterialMMSS"));
    edtTituloDopplerVenosoEArterialMMSS = findChild<QLineEdit *>(QStringLiteral("edtTituloDopplerVenosoEArterialMMSS"));
    // The titles are written whatever the box says; the box only switches their edits.
    connect(cbIncluirTituloDopplerMMSS, &QCheckBox::toggled, this, [this] { cbIncluirTituloDopplerMMSSClick(); });
    cbIncluirTituloDopplerMMSSClick();
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(110);
}

void TFormConfigDopplerMMSS::cbIncluirTituloDopplerMMSSClick()
{
    const bool incluir = cbIncluirTituloDopplerMMSS->isChecked();
    for (QLineEdit *e : {edtTituloDopplerVenosoMMSS, edtTituloDopplerArterialMMSS, edtTituloDopplerVenosoEArterialMMSS})
        e->setEnabled(incluir);
}

void TFormConfigDopplerMMSS::aposMostrarValores()
{
    cbIncluirTituloDopplerMMSSClick();
}
