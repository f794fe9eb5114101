#include "ConfigCarotidas.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

TFormConfigCarotidas *FormConfigCarotidas = nullptr;

namespace {

const QString kNuncaExibir = QStringLiteral("NUNCA exibir a tabela de velocidades");

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Titulos, {"IncluirTituloUSCarotidas", "TituloUSCarotidas"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaCarotidasNormais", "edtConclusaoPreferidaSoEspessamentoMedioIntimal",
      "edtConclusaoPreferidaAteromatoseMinimaComFluxoNormal", "ConclusaoPreferidaAteromatoseLeve"}},
    {"Vertebrais", "Artérias vertebrais", C::Esquerda, A::Linhas, {"IncluirVertebraisNoLaudo"}},
    {"EspessuraMedioIntimal", "Complexo mediointimal", C::Esquerda, A::Linhas, {"EspessuraMedioIntimalNormal =mm"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Tabela", "Tabela de velocidades", C::Direita, A::Linhas,
     {"NaoExibirTabelaCarotidas", "rbTabelaCarotidasComBordasVisiveis", "rbTabelaCarotidasSemBordasVisiveis", "NaoCitarVelCarExternas",
      "NaoCitarVelVertebrais"}},
    {"Layout", "Layout das colunas", C::Direita, A::Linhas, {"rbLayoutTabelaSistoleDiastole", "rbLayoutTabelaDireitaEsquerda"}, "gbLayout"},
    {"Referencia", "Referência", C::Direita, A::Linhas, {"IncluirReferenciaConsenso"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Direita, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USCarotidas"}},
};

} // namespace

TFormConfigCarotidas::TFormConfigCarotidas(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigCarotidas"), QStringLiteral("Velmora - Configurações Doppler de Carótidas"),
                    QStringLiteral("Configurações Doppler de Carótidas"), QStringLiteral("CARTD"), &Secao_ConfiguracoesCarotidas(),
                    QStringLiteral("TFormCarotidas"), QStringLiteral("btGravarConfiguracoesCarotidas"),
                    QStringLiteral("btResetarConfiguracoesCarotidas")},
          parent)
{
    construirPelaTabela(kGrupos);
    // The window is drawn with the bordered table; showing the settings chooses.
    findChild<QRadioButton *>(QStringLiteral("rbTabelaCarotidasComBordasVisiveis"))->setChecked(true);
    connect(findChild<QComboBox *>(QStringLiteral("cbExibirTabelaVelocidades")), &QComboBox::currentIndexChanged, this,
            [this] { Executa_Protegido([this] { cbExibirTabelaVelocidadesChange(); }); });
    connect(findChild<QCheckBox *>(QStringLiteral("chbIncluirVertebraisNoLaudo")), &QCheckBox::toggled, this, [this] {
        if (!m_mostrandoValores)
            Executa_Protegido([this] { chbIncluirVertebraisNoLaudoClick(); });
    });
}

void TFormConfigCarotidas::regraDaTabela()
{
    const bool tabela = findChild<QComboBox *>(QStringLiteral("cbExibirTabelaVelocidades"))->currentText() != kNuncaExibir;
    for (const char *nome : {"rbTabelaCarotidasComBordasVisiveis", "rbTabelaCarotidasSemBordasVisiveis", "gbLayout",
                             "rbLayoutTabelaSistoleDiastole", "rbLayoutTabelaDireitaEsquerda", "chbNaoCitarVelCarExternas"})
        findChild<QWidget *>(QLatin1String(nome))->setEnabled(tabela);
    const bool vertebrais = findChild<QCheckBox *>(QStringLiteral("chbIncluirVertebraisNoLaudo"))->isChecked();
    findChild<QWidget *>(QStringLiteral("chbNaoCitarVelVertebrais"))->setEnabled(tabela && vertebrais);
}

void TFormConfigCarotidas::cbExibirTabelaVelocidadesChange()
{
    Configuracoes_foram_alteradas = true;
    regraDaTabela();
}

void TFormConfigCarotidas::chbIncluirVertebraisNoLaudoClick()
{
    if (!findChild<QCheckBox *>(QStringLiteral("chbIncluirVertebraisNoLaudo"))->isChecked())
        findChild<QCheckBox *>(QStringLiteral("chbNaoCitarVelVertebrais"))->setChecked(true);
    regraDaTabela();
    Configuracoes_foram_alteradas = true;
}

void TFormConfigCarotidas::aposMostrarValores()
{
    m_mostrandoValores = false;
    regraDaTabela();
}

bool TFormConfigCarotidas::validar()
{
    auto *espessura = findChild<QComboBox *>(QStringLiteral("cbEspessuraMedioIntimal"));
    if (EspessuraNormalValida(espessura->currentText()))
        return true;
    Dialogos::Informacao(QStringLiteral("A espessura normal do complexo mediointimal deve ser um número em milímetros, como 0,8. "
                                        "Corrija-a antes de gravar."));
    espessura->setFocus();
    return false;
}
