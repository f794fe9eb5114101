/*
 * Builds the breast exam's settings window from a table of groups, in which the rows point at the
 * text globals that hold the settings. The constructor hands the section and the names of the
 * window's parts to the base class, draws the groups, picks starting radio buttons and then
 * connects two of them to handlers. Those handlers keep the nodule expression and the BI-RADS
 * lexicon compatible: turning one on moves the other and shows a message. The plural sentence
 * opening has no row in the table; valoresDerivados works it out from the singular one.
 */
#include "ConfigMamas.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais.h"

#include <QRadioButton>

TFormConfigMamas *FormConfigMamas = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// Opening sentence shared by the two messages; each handler appends "\r\n" and a line telling
// which option it has just moved.
const QString kBiradsSemImagemNodular = QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.");

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {{&IncluirTituloUSMamas}, {&TituloUSMamas}}},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaCistosSimples},
        {&ConclusaoPreferidaCistoEspesso},
        {&ConclusaoPreferidaNoduloSolido},
        {&ConclusaoPreferidaImplantes},
        {&ConclusaoPreferidaMastectomia},
        {&ConclusaoPreferidaMultiplosNodulos},
        {&ConclusaoPreferidaNormalMamas},
        {&FraseDemaisAchadosNormaisMamas},
    }),
    {.grupo = "Topografia", .titulo = "Referir topografia de lesões focais com", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&ReferirTopografiaUS_de_Mamas)},
    }},
    {.grupo = "Opcionais", .titulo = "Frases opcionais ", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&ConfigMamasCitarPele},
        {&ConfigMamasCitarAxilas},
        {&ConfigMamasCitarRegRetroareolares},
        {&CitarPlanosMusculares},
    }},
    {.grupo = "Cistos", .titulo = "Referir cistos com ", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umControle(&ReferirCistosUmaMedida, 1)},
        {umControle(&ReferirCistosUmaMedida, 0)},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasMamas),
    {.grupo = "Nodulos", .titulo = "Citar lesões nodulares como", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&MamaReferirImagemNodular)},
    }},
    {.grupo = "Inicio", .titulo = "Iniciar frases patológicas com", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umControle(&InicioPreferidoFraseMamasSingular, 4)},
        {umControle(&InicioPreferidoFraseMamasSingular, 0)},
        {umControle(&InicioPreferidoFraseMamasSingular, 1)},
        {umControle(&InicioPreferidoFraseMamasSingular, 2)},
        {umControle(&InicioPreferidoFraseMamasSingular, 3)},
    }},
    GrupoNaJanela::ordem(C::Direita, {&Ordem_dos_Paragrafos_USMamas}),
    {.grupo = "Ortografia", .titulo = "Ortografia", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&MamasUsarSuperoLateral)},
    }},
    {.grupo = "Motivo", .titulo = "Motivo do exame", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&MamasNaoReferirMotivoDoExame)},
        {&MamasIncluirSubtituloMotivoDoExame},
    }},
    {.grupo = "Expressao", .titulo = "Referir topografia com", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umControle(&Expressao_para_referir_topografia, 0), umControle(&Expressao_para_referir_topografia, 2), umControle(&Expressao_para_referir_topografia, 1)},
    }},
    {.grupo = "BIRADS", .titulo = "Usar terminologia BI-RADS® nos nódulos", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umControle(&UsarTerminologiaBIRADS, 1), umControle(&UsarTerminologiaBIRADS, 0)},
    }},
    {.grupo = "Comparacao", .titulo = "Comparação com exames anteriores", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umControle(&ComparacaoAntesDaConclusao, 1)},
        {umControle(&ComparacaoAntesDaConclusao, 0)},
    }},
};
// clang-format on

} // namespace

TFormConfigMamas::TFormConfigMamas(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigMamas"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Mamas"),
                                              .cabecalho = QStringLiteral("Configurações US de Mamas"),
                                              .codigoDoExame = QStringLiteral("MAMAS"),
                                              .secao = &Secao_ConfiguracoesMamas(),
                                              .classeDoFormulario = QStringLiteral("TFormMamas"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesMamas"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesMamas")},
                                    parent)
{
    // Must come first: the radio() calls below need the buttons that are created from kGrupos.
    construirPelaTabela(kGrupos);
    // The window is drawn with "nódulo", the BI-RADS lexicon and "Presença de"; showing the settings
    // chooses, in the order of the keys, so a stored "imagem nodular" meets the lexicon still on.
    radio(&MamaReferirImagemNodular, "false")->setChecked(true);
    radio(&UsarTerminologiaBIRADS, "true")->setChecked(true);
    radio(&InicioPreferidoFraseMamasSingular, "Presença de")->setChecked(true);
    // Connected after the starting choices on purpose. With the connections already in place,
    // checking the lexicon above would run rbUsarTerminologiaBIRADSClick and flag the settings as
    // altered before the user had touched anything.
    connect(radio(&MamaReferirImagemNodular, "true"), &QRadioButton::toggled, this, [this](bool marcado) {
        // toggled also fires when a button goes off, and that must be ignored. Otherwise choosing
        // the lexicon would undo itself: its handler checks "nódulo", "imagem nodular" goes off,
        // and the handler run by that change would find the lexicon on and switch it off again.
        if (marcado)
            Executa_Protegido([this] { rbConfigMamasReferirImagemNodularClick(); });
    });
    connect(radio(&UsarTerminologiaBIRADS, "true"), &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            Executa_Protegido([this] { rbUsarTerminologiaBIRADSClick(); });
    });
}

void TFormConfigMamas::rbConfigMamasReferirImagemNodularClick()
{
    // Set before the early return, so the choice counts as a change even when the lexicon was
    // already off and nothing else moves.
    Configuracoes_foram_alteradas = true;
    if (!radio(&UsarTerminologiaBIRADS, "true")->isChecked())
        return;
    // Checking "false" turns "true" off, and the constructor's lambda drops that toggled(false),
    // so the two handlers do not call each other. The button moves before the message, which
    // therefore describes a state the window already shows.
    radio(&UsarTerminologiaBIRADS, "false")->setChecked(true);
    Dialogos::Informacao(kBiradsSemImagemNodular + QStringLiteral("\r\nA opção de uso da terminologia BI-RADS será desmarcada."));
}

void TFormConfigMamas::rbUsarTerminologiaBIRADSClick()
{
    Configuracoes_foram_alteradas = true;
    // The test is on the "nódulo" button, not on "imagem nodular", so a family with neither button
    // chosen also goes on and ends at "nódulo".
    QRadioButton *nodulo = radio(&MamaReferirImagemNodular, "false");
    if (nodulo->isChecked())
        return;
    nodulo->setChecked(true);
    Dialogos::Informacao(kBiradsSemImagemNodular + QStringLiteral("\r\nA expressão será alterada para NÓDULO."));
}

// Returns the target global paired with its new text and writes nothing itself. The text is
// computed from the global InicioPreferidoFraseMamasSingular, not from the checked button, so that
// global must already hold the new choice when this runs. With "Nota-se" the pair carries
// "Notam-se"; with "Presença de" it carries the same words.
QList<std::pair<QString *, QString>> TFormConfigMamas::valoresDerivados() const
{
    // A family with no radio button chosen leaves both openings as they were.
    for (QRadioButton *inicio : radios(&InicioPreferidoFraseMamasSingular))
        if (inicio->isChecked())
            return {{&InicioPreferidoFraseMamasPlural, Inicio_Plural_da_Frase(InicioPreferidoFraseMamasSingular)}};
    return {};
}
