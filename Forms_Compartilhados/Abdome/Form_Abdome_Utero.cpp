#include "Form_Abdome_Utero.h"

#include "Comum/Configuracoes.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPalette>
#include <QRadioButton>

using namespace Linhas;

namespace {

const char *const kTiposDeMioma = "subseroso|intramural|submucoso|subseroso pediculado";
const char *const kLocaisDeMioma = "fúndica|corporal|fúndica anterior|fúndica posterior|fúndica à direita|fúndica à esquerda|corporal posterior|"
                                   "corporal anterior|corporal à direita|corporal à esquerda|ístmica|ístmica anterior|ístmica posterior";
const char *const kAspectosDoEndometrio = "não citar o aspecto|atrófico|hiperecogênico|hiperecogênico (secretor)|hipoecogênico|isoecogênico|"
                                          "periovulatório|proliferativo|secretor|trilaminar|trilaminar (periovulatório)";

// The names of each myoma row: number, its "x" label, its unit label.
const std::vector<QStringList> kLinhasDeMioma = {
    {"1", "Label189", "Label39"}, {"2", "Label319", "Label320"}, {"3", "Label37", "Label38"}, {"4", "Label105", "Label106"}};

QStringList dias()
{
    QStringList r;
    for (int i = 1; i <= 30; ++i)
        r.append(QString::number(i));
    return r;
}

} // namespace

TAbdomeUtero::TAbdomeUtero(TFormAbdome &form)
    : TParteDoFormulario(form, QStringLiteral("AbdomeUtero"))
    , m_form(form)
{
    construirTabela();
    VELMORA_VINCULAR(form, rbUteroMenopausada, rbUteroIdadeFertil, rbDUM_Data_Exata, rbDUM_Ha_N_Dias, rbUteroUsarGesta, cbUteroGesta, cbDumValor,
                     cbDUMUnidades, cbUteroPosicao, cbPadraoEndometrial, cbUteroPolipo, cbUteroCistosRetencao1, cbUteroMiomatoseTipo,
                     cbUteroMiomatoseLocal, dtpDUM, GroupBox2);
    VELMORA_VINCULAR(form, chbUsarDUM, chbUteroNormal, chbUteroHeterogeneo, chbUteroNodulos, chbUteroMultiplosNodulos, chbUteroHisterectomiaTotal,
                     chbUteroHisterectomiaParcial, chbCitarEspessuraEndometrial, chbEndometrioMalCaracterizado, chbEndometrioHeterogeneo,
                     chbEndometrioComAreasCisticas, chbEndometrioComLaminaLiquida, chbUteroPolipo, chbUteroDIU, chbUteroDIU_Sem_Medidas,
                     chbUteroPolipoEndocervical, chbCervicite, chbUteroCistosRetencao, chbAbdomeIncluirDopplerUterino, chbCitarIPArtUterinaD,
                     chbCitarIRArtUterinaD);
    VELMORA_VINCULAR(form, nudUtero1, nudUtero2, nudUtero3, nudCotoUterino1, nudCotoUterino2, nudCotoUterino3, nudUteroEndometrio, nudUteroPolipo,
                     nudUteroPolipob, nudUteroDiu1, nudUteroDiu2, edtUteroPolipoEndocervical1, edtUteroPolipoEndocervical2, cbUteroCistosRetencao2,
                     nudUteroMiomatose1, nudUteroMiomatose2, nudArtUterinaDirIR, nudArtUterinaEsqIR, nudIPArtUterinaD, nudIPArtUterinaE);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        chbCitarMioma[i] = form.controle<QCheckBox>("chbCitarMioma" + n);
        nudMiomaA[i] = form.controle<TCampoNumerico>("nudUteroMultiplosNodulos" + n + "a");
        nudMiomaB[i] = form.controle<TCampoNumerico>("nudUteroMultiplosNodulos" + n + "b");
        cbMiomaTipo[i] = form.controle<QComboBox>("cbUteroMultiplosNodulos" + n + "Tipo");
        cbMiomaLocal[i] = form.controle<QComboBox>("cbUteroMultiplosNodulos" + n + "Local");
    }
    // Row 1 is ready when the myoma box is ticked.
    chbCitarMioma[0]->setChecked(true);
    adicionarRegras();
    blocoDoLaudo(QStringLiteral("gbUtero"), [this](TGeradorDeLaudo &g) { laudoUtero(g); }, [this](TGeradorDeLaudo &g) { conclusaoUtero(g); });
}

// ---- Table ------------------------------------------------------------------------------------------------

void TAbdomeUtero::construirTabela()
{
    TabelaDeControles t = {
        bloco("pnlIdadeUtero"),
            radio("rbUteroMenopausada", "menopausada").marcada(), espaco(8), radio("rbUteroIdadeFertil", "idade fértil"),
        fim(),
        espaco(16), caixa("rbUteroUsarGesta", "gesta"), listaFixa("cbUteroGesta", "0|1-2|3|4>", 56),
        linha(), caixa("chbUsarDUM", "incluir D.U.M:"),
        bloco("pnlDUM"),
            radio("rbDUM_Data_Exata", "data exata:").marcada(), data("dtpDUM", 15),
            linha(), radio("rbDUM_Ha_N_Dias", "há"), lista("cbDumValor", dias().join(QLatin1Char('|')), 52).itemInicial("10"),
            lista("cbDUMUnidades", "dias|semanas|meses|anos", 90),
        fim(),
        linha(), rotulo("medidas:", "lblUteroMedidas"), comprimento("nudUtero1", 8.0, 48), rotulo("x", "lblXUtero1"),
        comprimento("nudUtero2", 4.0, 48), rotulo("x", "lblXUtero2"), comprimento("nudUtero3", 4.0, 48), unidade("lblUnidadeUtero"), espaco(8),
        lista("cbUteroPosicao", "anteversoflexão|retroversoflexão|medioversão", 140),
        linha(), caixa("chbUteroNormal", "útero normal").normal(),
        linha(), grupo("gbMiometrio", "miométrio").com(462),
            caixa("chbUteroHeterogeneo", "miométrio heterogêneo, porém sem nódulos"),
            linha(), caixa("chbUteroNodulos", "nódulo(s) miometrial(is) com as seguintes características: "),
            repetir(kLinhasDeMioma,
                    {linha(16), caixa("chbCitarMioma%1", "%1:"), comprimento("nudUteroMultiplosNodulos%1a", 1.0, 44), rotulo("x", "%2"),
                     comprimento("nudUteroMultiplosNodulos%1b", 1.0, 44), unidade("%3", ","), lista("cbUteroMultiplosNodulos%1Tipo", kTiposDeMioma, 150),
                     linha(56), rotulo("em localização", "lblMioma%1Localizacao"), lista("cbUteroMultiplosNodulos%1Local", kLocaisDeMioma, 150)}),
            linha(), caixa("chbUteroMultiplosNodulos", "múltiplos nódulos miometriais, o maior deles com as seguintes\ncaracterísticas: "),
            linha(36), comprimento("nudUteroMiomatose1", 1.0, 44), rotulo("x", "Label108"), comprimento("nudUteroMiomatose2", 1.0, 44),
            unidade("Label109", ","), lista("cbUteroMiomatoseTipo", kTiposDeMioma, 150),
            linha(56), rotulo("em localização", "lblMiomatoseLocalizacao"), lista("cbUteroMiomatoseLocal", kLocaisDeMioma, 150),
        fim(),
        linha(), grupo("gbCirurgiasUterinas", "cirurgias").com(462),
            caixa("chbUteroHisterectomiaTotal", "histerectomia total"), espaco(12), caixa("chbUteroHisterectomiaParcial", "histerectomia parcial"),
            linha(20), rotulo("coto:", "lblCotoUterino"), comprimento("nudCotoUterino1", 4.0, 48), rotulo("x", "lblXCotoUterino1"),
            comprimento("nudCotoUterino2", 4.0, 48), rotulo("x", "lblXCotoUterino2"), comprimento("nudCotoUterino3", 4.0, 48),
            unidade("lblUnidadeCotoUterino"),
        fim(),
        linha(), grupo("GroupBox2", "endométrio, cavidade uterina e endocérvice").com(462),
            caixa("chbCitarEspessuraEndometrial", "citar espessura:").marcada(), comprimento("nudUteroEndometrio", 0.4, 48),
            unidade("lblUnidadeEndometrio"), espaco(6), rotulo("aspecto:", "lblAspectoEndometrial"),
            lista("cbPadraoEndometrial", kAspectosDoEndometrio, 170),
            linha(), caixa("chbEndometrioMalCaracterizado", "endométrio não identificado"),
            linha(), caixa("chbEndometrioHeterogeneo", "endométrio heterogêneo"), caixa("chbEndometrioComAreasCisticas", "com áreas císticas"),
            linha(), caixa("chbEndometrioComLaminaLiquida", "lâmina líquida na cavidade uterina"),
            linha(), caixa("chbUteroPolipo", "pólipo endometrial"), lista("cbUteroPolipo", "fúndico|corporal|ístmico", 90),
            rotulo("com", "lblPolipoCom"), comprimento("nudUteroPolipo", 0.4, 44), rotulo("x", "lblXPolipo"), comprimento("nudUteroPolipob", 0.4, 44),
            unidade("lblUnidadePolipo"),
            linha(), caixa("chbUteroDIU", "D.I.U. a "), comprimento("nudUteroDiu1", 0.2, 44), unidade("Label260", " do fundo da cavidade e a"),
            comprimento("nudUteroDiu2", 1.0, 44), unidade("Label261", " da serosa"),
            linha(), caixa("chbUteroDIU_Sem_Medidas", "D.I.U. bem posicionado (não citar medidas) "),
            linha(), caixa("chbUteroPolipoEndocervical", "pólipo endocervical medindo"), comprimento("edtUteroPolipoEndocervical1", 0.4, 44),
            rotulo("x", "lblXPolipoEndocervical"), comprimento("edtUteroPolipoEndocervical2", 0.4, 44), unidade("lblUnidadePolipoEndocervical"),
            linha(), caixa("chbCervicite", "espessamento da endocérvice (cervicite)"),
            linha(), caixa("chbUteroCistosRetencao", "cistos de retenção no colo, o maior "),
            linha(20), lista("cbUteroCistosRetencao1", "anecogênico|hipoecogênico", 120), rotulo("com", "lblCistosRetencaoCom"),
            comprimento("cbUteroCistosRetencao2", 0.7, 44), unidade("lblUnidadeCistosRetencao"),
        fim(),
        linha(), grupo("gbDopplerUterino", QString()).com(462),
            caixa("chbAbdomeIncluirDopplerUterino", "Incluir Doppler das artérias uterinas"),
            repetir({{"IR", "I.R.", "nudArtUterinaDirIR", "nudArtUterinaEsqIR", "0,90"}, {"IP", "I.P.", "nudIPArtUterinaD", "nudIPArtUterinaE", "1,50"}},
                    {linha(16), caixa("chbCitar%1ArtUterinaD", "%2 à direita:"), indice("%3", "%5", 56),
                     espaco(12), caixa("chbCitar%1ArtUterinaE", "%2 à esquerda:"), indice("%4", "%5", 56)}),
        fim(),
    };
    construirSecao(QStringLiteral("gbUtero"), t);
}

void TAbdomeUtero::aplicarConfiguracoesDeAparencia()
{
    // One measure per myoma: the "x" and the second field are hidden, the row closes up.
    const bool umaMedida = ligada(MiomasUmaMedida);
    for (const QStringList &l : kLinhasDeMioma) {
        form().controle<QWidget>(l.at(1))->setVisible(!umaMedida);
        form().controle<QWidget>("nudUteroMultiplosNodulos" + l.at(0) + "b")->setVisible(!umaMedida);
    }
    form().controle<QWidget>(QStringLiteral("Label108"))->setVisible(!umaMedida);
    nudUteroMiomatose2->setVisible(!umaMedida);
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TAbdomeUtero::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const QStringList diametros = {"nudUtero1", "nudUtero2", "nudUtero3", "lblUteroMedidas", "lblXUtero1", "lblXUtero2", "lblUnidadeUtero"};
    const QStringList coto = {"nudCotoUterino1", "nudCotoUterino2", "nudCotoUterino3", "lblCotoUterino", "lblXCotoUterino1", "lblXCotoUterino2",
                              "lblUnidadeCotoUterino"};
    // What each hysterectomy switches off, and on again when unticked.
    const QStringList parcialDesliga = QStringList{"chbUsarDUM", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "cbUteroPosicao",
                                                   "chbUteroPolipo", "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos",
                                                   "chbUteroHeterogeneo", "chbUteroHisterectomiaTotal", "chbUteroDIU_Sem_Medidas", "chbUteroDIU",
                                                   "chbEndometrioMalCaracterizado", "lblAspectoEndometrial", "cbPadraoEndometrial",
                                                   "lblUnidadeEndometrio", "chbCitarEspessuraEndometrial"}
        + diametros;
    const QStringList parcialReliga = QStringList{"chbUsarDUM", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "cbUteroPosicao",
                                                  "chbCitarEspessuraEndometrial", "chbUteroPolipo", "chbUteroPolipoEndocervical", "chbCervicite",
                                                  "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHeterogeneo",
                                                  "chbUteroHisterectomiaTotal", "chbUteroDIU_Sem_Medidas", "chbUteroDIU",
                                                  "chbEndometrioMalCaracterizado", "lblAspectoEndometrial", "cbPadraoEndometrial",
                                                  "lblUnidadeEndometrio", "chbUteroCistosRetencao", "chbAbdomeIncluirDopplerUterino"}
        + diametros;
    const QStringList totalDesliga = QStringList{"chbUsarDUM", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "cbUteroPosicao",
                                                 "chbCitarEspessuraEndometrial", "chbUteroPolipo", "chbUteroPolipoEndocervical", "chbCervicite",
                                                 "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHeterogeneo",
                                                 "chbUteroHisterectomiaParcial", "chbUteroDIU_Sem_Medidas", "chbUteroDIU",
                                                 "chbEndometrioMalCaracterizado", "lblAspectoEndometrial", "cbPadraoEndometrial",
                                                 "lblUnidadeEndometrio", "chbUteroCistosRetencao", "chbAbdomeIncluirDopplerUterino"}
        + diametros;

    regras({
        {.nome = "rbUteroUsarGestaClick", .gatilho = "rbUteroUsarGesta", .condicao = C::MarcadaEHabilitada, .habilita = {"cbUteroGesta"}},
        // The menstrual date: "data exata:" or "há", while "incluir D.U.M:" is ticked.
        {.nome = "chbUsarDUMClick", .gatilho = "chbUsarDUM", .habilita = {"rbDUM_Data_Exata", "rbDUM_Ha_N_Dias"}, .executa = {"rbDUM_Data_ExataClick"}},
    });
    const auto dum = [this] {
        dtpDUM->setEnabled(habilitado(rbDUM_Data_Exata) && rbDUM_Data_Exata->isChecked());
        habilitar({cbDumValor, cbDUMUnidades}, habilitado(rbDUM_Ha_N_Dias) && rbDUM_Ha_N_Dias->isChecked());
    };
    handler(QStringLiteral("rbDUM_Data_ExataClick"), QStringLiteral("rbDUM_Data_Exata"), dum);
    handler(QStringLiteral("rbDUM_Ha_N_DiasClick"), QStringLiteral("rbDUM_Ha_N_Dias"), dum);

    regras({
        // Hysterectomies: each unticks the other first, whose unticked branch runs nested.
        {.nome = "chbUteroHisterectomiaParcialClick", .gatilho = "chbUteroHisterectomiaParcial",
         .seVerdadeira = {.desmarca = {"chbUsarDUM", "chbUteroPolipo", "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos",
                                       "chbUteroHeterogeneo", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "chbUteroDIU_Sem_Medidas",
                                       "chbEndometrioMalCaracterizado", "chbUteroDIU", "chbUteroHisterectomiaTotal"},
                          .habilita = coto, .desabilita = parcialDesliga},
         .seFalsa = {.habilita = parcialReliga, .desabilita = coto},
         .executa = {"chbCitarEspessuraEndometrialClick"}},
        {.nome = "chbUteroHisterectomiaTotalClick", .gatilho = "chbUteroHisterectomiaTotal",
         .seVerdadeira = {.desmarca = {"chbUsarDUM", "chbUteroPolipo", "chbUteroPolipoEndocervical", "chbCervicite", "chbUteroNormal",
                                       "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHeterogeneo", "chbUteroHisterectomiaParcial",
                                       "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "chbUteroDIU_Sem_Medidas",
                                       "chbEndometrioMalCaracterizado", "chbUteroCistosRetencao", "chbAbdomeIncluirDopplerUterino", "chbUteroDIU"},
                          .desabilita = totalDesliga},
         .seFalsa = {.habilita = totalDesliga},
         .codigo =
             [this](bool marcada) {
                 // The endometrium box's caption greys with the total hysterectomy and turns blue
                 // when it is unticked.
                 if (marcada)
                     corDoTitulo(GroupBox2, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
                 else if (m_histerectomiaTotal)
                     corDoTitulo(GroupBox2, QColor(0, 0, 255));
                 m_histerectomiaTotal = marcada;
             },
         .executa = {"chbCitarEspessuraEndometrialClick"}},
        // The NORMAL box: the endometrial thickness cited as the setting says, the findings cleared.
        {.nome = "chbUteroNormalClick", .gatilho = "chbUteroNormal",
         .seVerdadeira = {.desmarca = {"chbUteroPolipo", "chbUteroPolipoEndocervical", "chbCervicite", "chbUteroHeterogeneo", "chbUteroNodulos",
                                       "chbUteroMultiplosNodulos", "chbUteroHisterectomiaParcial", "chbUteroHisterectomiaTotal",
                                       "chbEndometrioHeterogeneo", "chbEndometrioComAreasCisticas", "chbEndometrioComLaminaLiquida",
                                       "chbUteroCistosRetencao"},
                          .habilita = {"cbUteroPosicao", "chbCitarEspessuraEndometrial"}},
         .codigo =
             [this](bool marcada) {
                 if (marcada)
                     marcar(chbCitarEspessuraEndometrial, Secao_ConfiguracoesAbdome().ligada(EndometrioSempreCitarEspessura));
             },
         .executa = {"chbEndometrioMalCaracterizadoClick", "chbCitarEspessuraEndometrialClick"}},
        // Myometrium.
        {.nome = "chbUteroHeterogeneoClick", .gatilho = "chbUteroHeterogeneo",
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHisterectomiaParcial",
                                       "chbUteroHisterectomiaTotal"},
                          .habilita = {"cbUteroPosicao"}}},
        {.nome = "chbUteroNodulosClick", .gatilho = "chbUteroNodulos", .habilita = {"chbCitarMioma1", "chbCitarMioma2", "chbCitarMioma3", "chbCitarMioma4"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroHeterogeneo", "chbUteroHisterectomiaParcial", "chbUteroHisterectomiaTotal",
                                       "chbUteroMultiplosNodulos"},
                          .habilita = {"cbUteroPosicao"}},
         .executa = {"chbCitarMioma1Click", "chbCitarMioma2Click", "chbCitarMioma3Click", "chbCitarMioma4Click"}},
        {.nome = "chbUteroMultiplosNodulosClick", .gatilho = "chbUteroMultiplosNodulos",
         .habilita = {"nudUteroMiomatose1", "nudUteroMiomatose2", "cbUteroMiomatoseTipo", "cbUteroMiomatoseLocal", "Label108", "Label109",
                      "lblMiomatoseLocalizacao"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroNodulos", "chbUteroHeterogeneo", "chbUteroHisterectomiaParcial",
                                       "chbUteroHisterectomiaTotal"},
                          .habilita = {"cbUteroPosicao"}}},
    });
    for (const QStringList &l : kLinhasDeMioma) {
        const QString n = l.at(0);
        regras({{.nome = "chbCitarMioma" + n + "Click", .gatilho = "chbCitarMioma" + n, .condicao = C::MarcadaEHabilitada,
                 .habilita = {"nudUteroMultiplosNodulos" + n + "a", "nudUteroMultiplosNodulos" + n + "b", "cbUteroMultiplosNodulos" + n + "Tipo",
                              "cbUteroMultiplosNodulos" + n + "Local", l.at(1), l.at(2), "lblMioma" + n + "Localizacao"}}});
    }

    regras({
        // Endometrium, cavity and endocervix.
        {.nome = "chbEndometrioHeterogeneoClick", .gatilho = "chbEndometrioHeterogeneo", .habilita = {"chbEndometrioComAreasCisticas"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal"}}},
        {.nome = "chbEndometrioComLaminaLiquidaClick", .gatilho = "chbEndometrioComLaminaLiquida", .seVerdadeira = {.desmarca = {"chbUteroNormal"}}},
        {.nome = "chbUteroPolipoEndocervicalClick", .gatilho = "chbUteroPolipoEndocervical",
         .habilita = {"edtUteroPolipoEndocervical1", "edtUteroPolipoEndocervical2", "lblXPolipoEndocervical", "lblUnidadePolipoEndocervical"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal"}}},
        {.nome = "chbCerviciteClick", .gatilho = "chbCervicite", .seVerdadeira = {.desmarca = {"chbUteroNormal"}}},
        {.nome = "chbUteroCistosRetencaoClick", .gatilho = "chbUteroCistosRetencao",
         .habilita = {"cbUteroCistosRetencao1", "cbUteroCistosRetencao2", "lblCistosRetencaoCom", "lblUnidadeCistosRetencao"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal"}}},
        {.nome = "chbUteroDIUClick", .gatilho = "chbUteroDIU", .habilita = {"nudUteroDiu1", "nudUteroDiu2", "Label260", "Label261"},
         .seVerdadeira = {.desmarca = {"chbUteroDIU_Sem_Medidas"}}},
        {.nome = "chbUteroDIU_Sem_MedidasClick", .gatilho = "chbUteroDIU_Sem_Medidas", .seVerdadeira = {.desmarca = {"chbUteroDIU"}}},
        {.nome = "chbUteroPolipoClick", .gatilho = "chbUteroPolipo", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbUteroPolipo", "nudUteroPolipo", "nudUteroPolipob", "lblPolipoCom", "lblXPolipo", "lblUnidadePolipo"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroHisterectomiaTotal"}, .habilita = {"cbUteroPosicao", "chbCitarEspessuraEndometrial"}},
         .executa = {"chbCitarEspessuraEndometrialClick"}},
        {.nome = "chbEndometrioMalCaracterizadoClick", .gatilho = "chbEndometrioMalCaracterizado",
         .desabilita = {"chbCitarEspessuraEndometrial", "lblUnidadeEndometrio", "lblAspectoEndometrial", "cbPadraoEndometrial",
                        "chbEndometrioHeterogeneo", "chbUteroPolipo"},
         .seVerdadeira = {.desmarca = {"chbEndometrioHeterogeneo", "chbUteroPolipo"}},
         .executa = {"chbUteroPolipoClick", "chbCitarEspessuraEndometrialClick"}},
        {.nome = "chbCitarEspessuraEndometrialClick", .gatilho = "chbCitarEspessuraEndometrial", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudUteroEndometrio", "lblUnidadeEndometrio"}},
        // The uterine-artery Doppler; each index box and its twin act as one.
        {.nome = "chbAbdomeIncluirDopplerUterinoClick", .gatilho = "chbAbdomeIncluirDopplerUterino",
         .habilita = {"chbCitarIRArtUterinaD", "chbCitarIRArtUterinaE", "chbCitarIPArtUterinaE", "chbCitarIPArtUterinaD"},
         .executa = {"chbCitarIRArtUterinaDClick", "chbCitarIPArtUterinaDClick"}},
    });
    for (const auto &[indice, direito, esquerdo] : {std::tuple{"IR", "nudArtUterinaDirIR", "nudArtUterinaEsqIR"},
                                                     std::tuple{"IP", "nudIPArtUterinaD", "nudIPArtUterinaE"}}) {
        const QString d = QStringLiteral("chbCitar%1ArtUterinaD").arg(QLatin1String(indice));
        const QString e = QStringLiteral("chbCitar%1ArtUterinaE").arg(QLatin1String(indice));
        const QStringList campos = {QLatin1String(direito), QLatin1String(esquerdo)};
        const auto campos_ = [this, d, campos] {
            const bool ligados = form().controle<QCheckBox>(d)->isChecked() && chbAbdomeIncluirDopplerUterino->isChecked();
            for (const QString &c : campos)
                form().controle<QWidget>(c)->setEnabled(ligados);
        };
        regras({{.nome = d + "Click", .gatilho = d, .seVerdadeira = {.marca = {e}}, .seFalsa = {.desmarca = {e}},
                 .codigo = [campos_](bool) { campos_(); }},
                {.nome = e + "Click", .gatilho = e, .seVerdadeira = {.marca = {d}}, .seFalsa = {.desmarca = {d}},
                 .codigo = [campos_](bool) { campos_(); }}});
    }
}
