/*
 * Builds the carotid settings window from a table of groups and keeps the velocity-table options
 * in step with the choices they depend on. Controls are looked up by the address of the setting
 * they edit, so the group table and the rules share the same keys. User changes reach two handlers
 * that mark the settings as altered and recompute what is enabled. Loading values raises a flag
 * that keeps the vertebral handler quiet, and the rule then runs once at the end.
 */
#include "ConfigCarotidas.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

TFormConfigCarotidas *FormConfigCarotidas = nullptr;

namespace {

// Compared with the combo's current text, so it must match that item letter for letter; a mismatch
// would leave the table options enabled under the "never" choice.
const QString kNuncaExibir = QStringLiteral("NUNCA exibir a tabela de velocidades");

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {
        {&IncluirTituloUSCarotidas},
        {&TituloUSCarotidas},
    }},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaCarotidasNormais},
        {&ConclusaoPreferidaSoEspessamentoMedioIntimal},
        {&ConclusaoPreferidaAteromatoseMinimaComFluxoNormal},
        {&ConclusaoPreferidaAteromatoseLeve},
    }),
    {.grupo = "Vertebrais", .titulo = "Artérias vertebrais", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&IncluirVertebraisNoLaudo}}},
    {.grupo = "EspessuraMedioIntimal", .titulo = "Complexo mediointimal", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&EspessuraMedioIntimalNormal},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasCarotidas),
    {.grupo = "Tabela", .titulo = "Tabela de velocidades", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&NaoExibirTabelaCarotidas},
        {umPorLinha(&TabelaCarotidasComBordasVisiveis)},
        {&NaoCitarVelCarExternas},
        {&NaoCitarVelVertebrais},
    }},
    {.grupo = "Layout", .titulo = "Layout das colunas", .coluna = C::Direita, .arranjo = A::Linhas, .nome = "gbLayout", .linhas = {
        {umPorLinha(&Layout_da_Tabela)},
    }},
    {.grupo = "Referencia", .titulo = "Referência", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&IncluirReferenciaConsenso}}},
    GrupoNaJanela::ordem(C::Direita, {&Ordem_dos_Paragrafos_USCarotidas}),
};
// clang-format on

} // namespace

TFormConfigCarotidas::TFormConfigCarotidas(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigCarotidas"),
                                              .titulo = QStringLiteral("Velmora - Configurações Doppler de Carótidas"),
                                              .cabecalho = QStringLiteral("Configurações Doppler de Carótidas"),
                                              .codigoDoExame = QStringLiteral("CARTD"),
                                              .secao = &Secao_ConfiguracoesCarotidas(),
                                              .classeDoFormulario = QStringLiteral("TFormCarotidas"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesCarotidas"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesCarotidas")},
                                    parent)
{
    // Must come first: the radio, combo and check box lookups below need the controls that this
    // call creates.
    construirPelaTabela(kGrupos);
    // The window is drawn with the bordered table; showing the settings chooses.
    radio(&TabelaCarotidasComBordasVisiveis, "true")->setChecked(true);
    connect(controle<QComboBox>(&NaoExibirTabelaCarotidas), &QComboBox::currentIndexChanged, this,
            [this] { Executa_Protegido([this] { cbExibirTabelaVelocidadesChange(); }); });
    // Showing a stored "off" can also toggle this box; without the flag the handler would then
    // tick NaoCitarVelVertebrais over its own stored value.
    connect(controle<QCheckBox>(&IncluirVertebraisNoLaudo), &QCheckBox::toggled, this, [this] {
        if (!m_mostrandoValores)
            Executa_Protegido([this] { chbIncluirVertebraisNoLaudoClick(); });
    });
}

void TFormConfigCarotidas::regraDaTabela()
{
    // Only the enabled state changes here, so an option greyed out by the "never" choice keeps its
    // value.
    const bool tabela = controle<QComboBox>(&NaoExibirTabelaCarotidas)->currentText() != kNuncaExibir;
    for (QWidget *opcao : controlesDaLinha(&TabelaCarotidasComBordasVisiveis) + QList<QWidget *>{grupo(QStringLiteral("Layout"))}
             + controlesDaLinha(&Layout_da_Tabela) + controlesDaLinha(&NaoCitarVelCarExternas))
        opcao->setEnabled(tabela);
    const bool vertebrais = controle<QCheckBox>(&IncluirVertebraisNoLaudo)->isChecked();
    // Needs both conditions: with the table shown but the vertebral arteries left out, this box is
    // disabled while NaoCitarVelCarExternas stays enabled.
    controle<QWidget>(&NaoCitarVelVertebrais)->setEnabled(tabela && vertebrais);
}

void TFormConfigCarotidas::cbExibirTabelaVelocidadesChange()
{
    Configuracoes_foram_alteradas = true;
    regraDaTabela();
}

void TFormConfigCarotidas::chbIncluirVertebraisNoLaudoClick()
{
    // Works one way: unticking the inclusion ticks the omission, but ticking the inclusion again
    // leaves the omission ticked for the user to clear.
    if (!controle<QCheckBox>(&IncluirVertebraisNoLaudo)->isChecked())
        controle<QCheckBox>(&NaoCitarVelVertebrais)->setChecked(true);
    regraDaTabela();
    Configuracoes_foram_alteradas = true;
}

void TFormConfigCarotidas::aposMostrarValores()
{
    // From here on user clicks reach the vertebral handler again. The rule is called directly
    // because toggles made during loading were ignored.
    m_mostrandoValores = false;
    regraDaTabela();
}

bool TFormConfigCarotidas::validar()
{
    // "0,8" returns true at once; for "0,8 mm" or an empty text the user gets the message, the
    // combo takes the focus and the result is false.
    auto *espessura = controle<QComboBox>(&EspessuraMedioIntimalNormal);
    if (EspessuraNormalValida(espessura->currentText()))
        return true;
    Dialogos::Informacao(QStringLiteral("A espessura normal do complexo mediointimal deve ser um número em milímetros, como 0,8. "
                                        "Corrija-a antes de gravar."));
    espessura->setFocus();
    return false;
}
