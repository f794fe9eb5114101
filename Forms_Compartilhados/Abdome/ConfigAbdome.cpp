/*
 * Builds the abdomen and pelvis settings window from a table and checks that its normal limits are
 * filled in. Each row of the table points at the global text of a setting, and that address is
 * also the key by which the window finds the control again. The constructor describes the window
 * to the base class, builds the groups from the table and then keeps pointers to two of the
 * controls. The check works on the texts in the edits, not on the globals behind them.
 */
#include "ConfigAbdome.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigAbdome *FormConfigAbdome = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::formatacao(&SaltarLinhasAbdome),
    {.grupo = "Utero", .titulo = "Vol. máximo normal do útero", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&VolMaxUteroIdadeFertil},
        {&VolMaxUteroGesta0},
        {&VolMaxUteroGesta1_2},
        {&VolMaxUteroGesta3},
        {&VolMaxUteroGesta4},
        {&VolMaxUteroMenopausa},
        {&CitarValoresNormaisUtero},
    }},
    {.grupo = "Ovarios", .titulo = "Vol. máximo normal dos ovários", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&VolMaxOvarioIdadeFertil},
        {&VolMaxOvarioMenopausa},
        {&CitarValoresNormaisOvario},
    }},
    {.grupo = "CistosOvarianos", .titulo = "Cistos ovarianos", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&CistosOvarioUmaMedida)},
    }},
    {.grupo = "Prostata", .titulo = "Vol/Peso máximo da próstata", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&VolMaxProstata, &UnidadeMedidaDaProstata},
        {&NaoUsarAumentoProstatico},
        {&CitarValoresNormaisProstata},
        {&ProstataNormalConcluirComVolume},
    }},
    {.grupo = "Endometrio", .titulo = "Endométrio", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&EndometrioSempreCitarEspessura},
        {&EndometrioUsarMedidasSubmilimetricas},
    }},
    {.grupo = "Miomas", .titulo = "Nódulos miometriais", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&MiomasUmaMedida)},
        {&DescreverMiomasComoLista},
    }},
    {.grupo = "Residuo", .titulo = "Resíduo pós miccional", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&VolMaxResiduo}}},
    {.grupo = "Opcoes", .titulo = nullptr, .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&AtivarLembreteColecistectomia},
        {&AtivarLembreteEsplenectomia},
        {&Citar_Volume_Renal},
        {&CitarCanalVaginal},
        {&OcultarLimitacoesTecnicas},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USAbdome}),
    // Titles: each subtype name above its edit, so every name and title stays readable.
    GrupoNaJanela::titulos(C::Direita, {
        {&IncluirTitulosUSAbdome},
        {&TituloUSAbdomeSuperior},
        {&TituloUSAbdomeTotal},
        {&TituloUSAbdomeTotalPelve},
        {&TituloUSTransvaginal},
        {&TituloUSAbdomeTotalPelveTransvaginal},
        {&TituloUSApUrinario},
        {&TituloUSProstata},
        {&TituloUSApUrinarioPelve},
        {&TituloUSApUrinarioPelveTransvaginal},
        {&TituloUSApUrinarioProstata},
        {&TituloUSPelve},
        {&TituloUSPelveTransvaginal},
        {&TituloUSAbdomeTotalProstata},
        {&TituloUSDopplerDeArteriasRenais},
        {&TituloUSProstataTransretal},
    }),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaNormalAbdome},
        {&ConclusaoPreferidaEsteatose},
        {&ConclusaoPreferidaEsteatoseDiscreta},
        {&ConclusaoPreferidaEsteatoseModerada},
        {&ConclusaoPreferidaEsteatoseAcentuada},
        {&ConclusaoPreferidaHepatopatiaCronicaIncipiente},
        {&ConclusaoPreferidaHepatopatiaCronica},
        {&ConclusaoPreferidaHemangioma},
        {&ConclusaoPreferidaMaisDeUmHemangioma},
        {&ConclusaoPreferidaCalcificacaoHepatica},
        {&ConclusaoPreferidaLitiaseVesicular},
        {&ConclusaoPreferidaColecistiteAguda},
        {&ConclusaoPreferidaColesterolose},
        {&ConclusaoPreferidaVesicula_Vazia},
        {&ConclusaoPreferidaColecistectomia},
        {&ConclusaoPreferidaLitiaseRenal},
        {&ConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares},
        {&ConclusaoPreferidaApendicite},
        {&ConclusaoPreferidaDiverticulite},
        {&ConclusaoPreferidaProstatectomiaTransuretral},
        {&ConclusaoPreferidaAumentoUterinoHomogeneo},
        {&ConclusaoPreferidaMiomaUnico},
        {&ConclusaoPreferidaVariosMiomas},
        {&ConclusaoPreferidaMiometrioHeterogeneo},
        {&ConclusaoPreferidaParaHisterectomia},
        {&ConclusaoPreferidaColecaoLiquidaIntraUterina},
        {&Conclusao_Preferida_Foliculo_Ovariano},
        {&Conclusao_Preferida_Foliculos_Ovariano},
        {&Conclusao_Preferida_Foliculos_Ovarianos},
        {&Conclusao_Preferida_Cisto_Simples_Ovariano},
        {&Conclusao_Preferida_Cistos_Simples_Ovariano},
        {&Conclusao_Preferida_Cistos_Simples_Ovarianos},
        {&Conclusao_Preferida_Ovario_Multifolicular},
        {&Conclusao_Preferida_Ovarios_Multifoliculares},
        {&Conclusao_Preferida_Ovario_Polimicrocistico},
        {&Conclusao_Preferida_Ovarios_Polimicrocisticos},
        {&FraseDemaisAchadosNormaisAbdome},
    }),
};
// clang-format on

} // namespace

// The description goes to the base class before any control exists. The exam code "ABDOM" and the
// form class "TFormAbdome" are the same texts that the abdomen form gives in its own description,
// so a change to either has to be made in both places.
TFormConfigAbdome::TFormConfigAbdome(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigAbdome"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Abdome/Pelve"),
                                              .cabecalho = QStringLiteral("Configurações US de Abdome / Pelve"),
                                              .codigoDoExame = QStringLiteral("ABDOM"),
                                              .secao = &Secao_ConfiguracoesAbdome(),
                                              .classeDoFormulario = QStringLiteral("TFormAbdome")},
                                    parent)
{
    // Has to come before the lookups below, which ask for controls that this call creates. A
    // setting without a row in the table gets no control here, so a new one needs a row as well as
    // its key.
    construirPelaTabela(kGrupos);
    // The control is found by the address of its setting, and the type asked for has to suit the
    // kind of control built for that row: a paragraph list here, a check box for the title option
    // below.
    lbOrdemDosParagrafos = controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USAbdome);
    // Keeps at least 300 pixels for the list, so that the layout cannot squeeze it to a few
    // visible paragraphs.
    lbOrdemDosParagrafos->setMinimumHeight(300);
    cbIncluirTituloUSAbdome = controle<QCheckBox>(&IncluirTitulosUSAbdome);
}

// Checks three groups in a fixed order: uterus and ovaries, prostate, then residue. The first
// group with an empty limit shows its message and ends the check, so at most one message appears
// per call. With both the prostate and the residue limit empty, only the prostate message is
// shown.
bool TFormConfigAbdome::validar()
{
    // The frame has read every limit that holds a text as a number; these messages are for the
    // empty ones.
    const auto inteiros = [this](std::initializer_list<const QString *> limites) {
        // The limits come as addresses of the globals, used only to find each edit. The text is
        // trimmed first, so an edit holding just spaces counts as empty too. The loop stops at the
        // first empty one.
        for (const QString *limite : limites)
            if (controle<QLineEdit>(limite)->text().trimmed().isEmpty())
                return false;
        return true;
    };
    // Eight limits share one message, so the user is told the group and not which edit is empty. A
    // new uterine or ovarian limit has to be added to this list to be required.
    if (!inteiros({&VolMaxUteroIdadeFertil, &VolMaxUteroMenopausa, &VolMaxOvarioIdadeFertil, &VolMaxOvarioMenopausa, &VolMaxUteroGesta4,
                   &VolMaxUteroGesta0, &VolMaxUteroGesta1_2, &VolMaxUteroGesta3})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher valores máximos para os volumes do útero e ovários."));
        return false;
    }
    if (!inteiros({&VolMaxProstata})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor máximo para o volume da próstata."));
        return false;
    }
    if (!inteiros({&VolMaxResiduo})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor para o resíduo pós miccional desprezível."));
        return false;
    }
    return true;
}
