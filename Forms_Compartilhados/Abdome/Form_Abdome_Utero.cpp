/*
 * Builds the uterus section of the form: its table of controls, the interlock rules that keep
 * contradictory findings apart, and the pair of callbacks through which the report gets the
 * section's text. The constructor builds the table first, then the rules, then hands over the
 * callbacks. Each myoma row is described once, with its layout and its rule together, and the
 * rules travel back from the table step to the rule step. Rules, labels and controls are tied by
 * object name strings, so a renamed control must be changed in the table, the rule lists and the
 * lookups by name. A tick typically unticks what contradicts it, enables what it needs and then
 * runs the rules listed in executa.
 */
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

// The bars separate the entries of the combo box. The chosen text goes straight into the report
// sentence, as in "intramural, medindo ...", so an entry must read well in the middle of a
// sentence.
const char *const kTiposDeMioma = "subseroso|intramural|submucoso|subseroso pediculado";
// The entries are feminine because the report writes most of them after "na parede": "fúndica
// posterior" gives "na parede fúndica posterior". A masculine entry would break the agreement
// there.
const char *const kLocaisDeMioma = "fúndica|corporal|fúndica anterior|fúndica posterior|fúndica à direita|fúndica à esquerda|corporal posterior|"
                                   "corporal anterior|corporal à direita|corporal à esquerda|ístmica|ístmica anterior|ístmica posterior";
// paragrafoDoEndometrio() compares some of these texts letter by letter: "não citar o aspecto"
// selects the sentence without an aspect, and five of the others raise the question about
// menopause. Rewording one here without changing it there turns that branch off, with no error to
// show it.
const char *const kAspectosDoEndometrio = "não citar o aspecto|atrófico|hiperecogênico|hiperecogênico (secretor)|hipoecogênico|isoecogênico|"
                                          "periovulatório|proliferativo|secretor|trilaminar|trilaminar (periovulatório)";

// The labels of each myoma row by their names in the form: its "x" and its unit.
struct RotulosDoMioma {
    // Both are object names, not captions. mioma() gives them to the labels it creates and to the
    // row's rule, and aplicarConfiguracoesDeAparencia() finds the "x" again by the same name. They
    // follow no numbering, which is why they need a table, while the row's other names are built
    // from its number.
    const char *x, *unidade;
};
// clang-format off
const RotulosDoMioma kRotulosDosMiomas[4] = {
    {.x = "Label189", .unidade = "Label39"}, {.x = "Label319", .unidade = "Label320"}, {.x = "Label37", .unidade = "Label38"},
    {.x = "Label105", .unidade = "Label106"},
};
// clang-format on

QStringList dias()
{
    // Gives "1" to "30" as separate strings, which the table joins with bars for the "há N" list
    // of the menstrual date. The upper end matters to laudoDUM(): 30 weeks is still less than a
    // year, so it can reject days and weeks for a menopausal patient without looking at the
    // number.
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
    // This has to come first. The member pointers to the controls have no value until the table is
    // built, so a line that reads a control must stay below this one.
    const std::vector<GrupoDeControles> miomas = construirTabela();
    // Row 1 is ready when the myoma box is ticked.
    chbCitarMioma[0]->setChecked(true);
    // The rules need the finished table, because they read the object names of the myoma boxes and
    // take over the row rules that were returned with it.
    adicionarRegras(miomas);
    // The order of the pair matters: conclusaoUtero() reads the volume, the limit and the myoma
    // count that laudoUtero() resets and fills. Run by itself, it would judge the values left by
    // the previous report.
    blocoDoLaudo(
        QStringLiteral("gbUtero"), [this](TGeradorDeLaudo &g) { laudoUtero(g); }, [this](TGeradorDeLaudo &g) { conclusaoUtero(g); });
}

// ---- Table ------------------------------------------------------------------------------------------------

GrupoDeControles TAbdomeUtero::mioma(int i)
{
    using V = VinculoDeControle;
    // Rows count from 0 in the arrays and from 1 in the names. For i = 0 the controls are
    // "chbCitarMioma1", "nudUteroMultiplosNodulos1a" and "nudUteroMultiplosNodulos1b"; for i = 3
    // the number is 4.
    const QString n = QString::number(i + 1);
    const V citar = V::chamado(chbCitarMioma[i], "chbCitarMioma" + n);
    const V a = V::chamado(nudMiomaA[i], "nudUteroMultiplosNodulos" + n + "a");
    const V b = V::chamado(nudMiomaB[i], "nudUteroMultiplosNodulos" + n + "b");
    // In spite of the name it shares with the "múltiplos nódulos" box, this belongs to a numbered
    // row under chbUteroNodulos. The fields of the other box are the nudUteroMiomatose and
    // cbUteroMiomatose ones.
    const V tipo = V::chamado(cbMiomaTipo[i], "cbUteroMultiplosNodulos" + n + "Tipo");
    const V local = V::chamado(cbMiomaLocal[i], "cbUteroMultiplosNodulos" + n + "Local");
    const QString x = QLatin1String(kRotulosDosMiomas[i].x), unidadeDoMioma = QLatin1String(kRotulosDosMiomas[i].unidade);
    // This label gets a name only so that the rule below can grey it together with the fields. The
    // "com" and "x" labels elsewhere in the table are named for the same use.
    const QString localizacao = "lblMioma" + n + "Localizacao";
    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(16), caixa(citar, n + ":"), comprimento(a, 1.0, 44), rotulo("x", x), comprimento(b, 1.0, 44), unidade(unidadeDoMioma, ","),
                lista(tipo, kTiposDeMioma, 150), linha(56), rotulo("em localização", localizacao), lista(local, kLocaisDeMioma, 150)};
    // The row's fields need a box that is both ticked and enabled. If row 1 is ticked and
    // chbUteroNodulos is then unticked, the row's box is disabled but keeps its tick; this rule,
    // run again by the nodules rule, finds the condition false and the fields go off. Testing the
    // tick alone would leave them open to typing under a disabled box.
    g.regras = {{.nome = citar.nome + "Click", .gatilho = citar.nome, .condicao = RegraDeInterlock::Condicao::MarcadaEHabilitada,
                 .habilita = {a.nome, b.nome, tipo.nome, local.nome, x, unidadeDoMioma, localizacao}}};
    // clang-format on
    return g;
}

// Lays out the whole section in reading order and returns the myoma groups. Their rows are placed
// here through sequencia(), while their rules are still to be registered, so the caller must pass
// the result on to adicionarRegras(). Without that, ticking a myoma row would not open its fields.
std::vector<GrupoDeControles> TAbdomeUtero::construirTabela()
{
    // The groups are built before the table literal because sequencia(miomas) uses them in the
    // middle of it.
    std::vector<GrupoDeControles> miomas;
    // The 4 is the size of the member arrays and of kRotulosDosMiomas. A fifth row needs all of
    // them enlarged, and also the loop in aplicarConfiguracoesDeAparencia().
    for (int i = 0; i < 4; ++i)
        miomas.push_back(mioma(i));
    // clang-format off
    TabelaDeControles t = {
        bloco("pnlIdadeUtero"),
            radio(VELMORA_CONTROLE(rbUteroMenopausada), "menopausada").marcada(), espaco(8), radio(VELMORA_CONTROLE(rbUteroIdadeFertil), "idade fértil"),
        fim(),
        espaco(16), caixa(VELMORA_CONTROLE(rbUteroUsarGesta), "gesta"), listaFixa(VELMORA_CONTROLE(cbUteroGesta), "0|1-2|3|4>", 56),
        linha(), caixa(VELMORA_CONTROLE(chbUsarDUM), "incluir D.U.M:"),
        bloco("pnlDUM"),
            radio(VELMORA_CONTROLE(rbDUM_Data_Exata), "data exata:").marcada(), data(VELMORA_CONTROLE(dtpDUM), 15),
            linha(), radio(VELMORA_CONTROLE(rbDUM_Ha_N_Dias), "há"), lista(VELMORA_CONTROLE(cbDumValor), dias().join(QLatin1Char('|')), 52).itemInicial("10"),
            lista(VELMORA_CONTROLE(cbDUMUnidades), "dias|semanas|meses|anos", 90),
        fim(),
        linha(), rotulo("medidas:", "lblUteroMedidas"), comprimento(VELMORA_CONTROLE(nudUtero1), 8.0, 48), rotulo("x", "lblXUtero1"),
        comprimento(VELMORA_CONTROLE(nudUtero2), 4.0, 48), rotulo("x", "lblXUtero2"), comprimento(VELMORA_CONTROLE(nudUtero3), 4.0, 48), unidade("lblUnidadeUtero"), espaco(8),
        lista(VELMORA_CONTROLE(cbUteroPosicao), "anteversoflexão|retroversoflexão|medioversão", 140),
        linha(), caixa(VELMORA_CONTROLE(chbUteroNormal), "útero normal").normal(),
        linha(), grupo("gbMiometrio", "miométrio").com(462),
            caixa(VELMORA_CONTROLE(chbUteroHeterogeneo), "miométrio heterogêneo, porém sem nódulos"),
            linha(), caixa(VELMORA_CONTROLE(chbUteroNodulos), "nódulo(s) miometrial(is) com as seguintes características: "),
            sequencia(miomas),
            linha(), caixa(VELMORA_CONTROLE(chbUteroMultiplosNodulos), "múltiplos nódulos miometriais, o maior deles com as seguintes\ncaracterísticas: "),
            linha(36), comprimento(VELMORA_CONTROLE(nudUteroMiomatose1), 1.0, 44), rotulo("x", "Label108"), comprimento(VELMORA_CONTROLE(nudUteroMiomatose2), 1.0, 44),
            unidade("Label109", ","), lista(VELMORA_CONTROLE(cbUteroMiomatoseTipo), kTiposDeMioma, 150),
            linha(56), rotulo("em localização", "lblMiomatoseLocalizacao"), lista(VELMORA_CONTROLE(cbUteroMiomatoseLocal), kLocaisDeMioma, 150),
        fim(),
        linha(), grupo("gbCirurgiasUterinas", "cirurgias").com(462),
            caixa(VELMORA_CONTROLE(chbUteroHisterectomiaTotal), "histerectomia total"), espaco(12), caixa(VELMORA_CONTROLE(chbUteroHisterectomiaParcial), "histerectomia parcial"),
            linha(20), rotulo("coto:", "lblCotoUterino"), comprimento(VELMORA_CONTROLE(nudCotoUterino1), 4.0, 48), rotulo("x", "lblXCotoUterino1"),
            comprimento(VELMORA_CONTROLE(nudCotoUterino2), 4.0, 48), rotulo("x", "lblXCotoUterino2"), comprimento(VELMORA_CONTROLE(nudCotoUterino3), 4.0, 48),
            unidade("lblUnidadeCotoUterino"),
        fim(),
        linha(), grupo(VELMORA_CONTROLE(GroupBox2), "endométrio, cavidade uterina e endocérvice").com(462),
            caixa(VELMORA_CONTROLE(chbCitarEspessuraEndometrial), "citar espessura:").marcada(), comprimento(VELMORA_CONTROLE(nudUteroEndometrio), 0.4, 48),
            unidade("lblUnidadeEndometrio"), espaco(6), rotulo("aspecto:", "lblAspectoEndometrial"),
            lista(VELMORA_CONTROLE(cbPadraoEndometrial), kAspectosDoEndometrio, 170),
            linha(), caixa(VELMORA_CONTROLE(chbEndometrioMalCaracterizado), "endométrio não identificado"),
            linha(), caixa(VELMORA_CONTROLE(chbEndometrioHeterogeneo), "endométrio heterogêneo"), caixa(VELMORA_CONTROLE(chbEndometrioComAreasCisticas), "com áreas císticas"),
            linha(), caixa(VELMORA_CONTROLE(chbEndometrioComLaminaLiquida), "lâmina líquida na cavidade uterina"),
            linha(), caixa(VELMORA_CONTROLE(chbUteroPolipo), "pólipo endometrial"), lista(VELMORA_CONTROLE(cbUteroPolipo), "fúndico|corporal|ístmico", 90),
            rotulo("com", "lblPolipoCom"), comprimento(VELMORA_CONTROLE(nudUteroPolipo), 0.4, 44), rotulo("x", "lblXPolipo"), comprimento(VELMORA_CONTROLE(nudUteroPolipob), 0.4, 44),
            unidade("lblUnidadePolipo"),
            linha(), caixa(VELMORA_CONTROLE(chbUteroDIU), "D.I.U. a "), comprimento(VELMORA_CONTROLE(nudUteroDiu1), 0.2, 44), unidade("Label260", " do fundo da cavidade e a"),
            comprimento(VELMORA_CONTROLE(nudUteroDiu2), 1.0, 44), unidade("Label261", " da serosa"),
            linha(), caixa(VELMORA_CONTROLE(chbUteroDIU_Sem_Medidas), "D.I.U. bem posicionado (não citar medidas) "),
            linha(), caixa(VELMORA_CONTROLE(chbUteroPolipoEndocervical), "pólipo endocervical medindo"), comprimento(VELMORA_CONTROLE(edtUteroPolipoEndocervical1), 0.4, 44),
            rotulo("x", "lblXPolipoEndocervical"), comprimento(VELMORA_CONTROLE(edtUteroPolipoEndocervical2), 0.4, 44), unidade("lblUnidadePolipoEndocervical"),
            linha(), caixa(VELMORA_CONTROLE(chbCervicite), "espessamento da endocérvice (cervicite)"),
            linha(), caixa(VELMORA_CONTROLE(chbUteroCistosRetencao), "cistos de retenção no colo, o maior "),
            linha(20), lista(VELMORA_CONTROLE(cbUteroCistosRetencao1), "anecogênico|hipoecogênico", 120), rotulo("com", "lblCistosRetencaoCom"),
            comprimento(VELMORA_CONTROLE(cbUteroCistosRetencao2), 0.7, 44), unidade("lblUnidadeCistosRetencao"),
        fim(),
        linha(), grupo("gbDopplerUterino", QString()).com(462),
            caixa(VELMORA_CONTROLE(chbAbdomeIncluirDopplerUterino), "Incluir Doppler das artérias uterinas"),
            linha(16), caixa(VELMORA_CONTROLE(chbCitarIRArtUterinaD), "I.R. à direita:"), indice(VELMORA_CONTROLE(nudArtUterinaDirIR), "0,90", 56),
            espaco(12), caixa(VELMORA_CONTROLE(chbCitarIRArtUterinaE), "I.R. à esquerda:"), indice(VELMORA_CONTROLE(nudArtUterinaEsqIR), "0,90", 56),
            linha(16), caixa(VELMORA_CONTROLE(chbCitarIPArtUterinaD), "I.P. à direita:"), indice(VELMORA_CONTROLE(nudIPArtUterinaD), "1,50", 56),
            espaco(12), caixa(VELMORA_CONTROLE(chbCitarIPArtUterinaE), "I.P. à esquerda:"), indice(VELMORA_CONTROLE(nudIPArtUterinaE), "1,50", 56),
        fim(),
    };
    // clang-format on
    construirSecao(QStringLiteral("gbUtero"), t);
    return miomas;
}

// Changes only what is visible. Whether a field is enabled remains the business of the rules, so
// the two never undo each other. The report takes its own decision from the same setting in
// medidasDoMioma(), and the two should be changed together.
void TAbdomeUtero::aplicarConfiguracoesDeAparencia()
{
    // One measure per myoma: the "x" and the second field are hidden, the row closes up.
    const bool umaMedida = ligada(MiomasUmaMedida);
    for (int i = 0; i < 4; ++i) {
        // The "x" labels have no member pointer, so they are looked up by object name.
        form().controle<QWidget>(QLatin1String(kRotulosDosMiomas[i].x))->setVisible(!umaMedida);
        nudMiomaB[i]->setVisible(!umaMedida);
    }
    // The row of the "múltiplos nódulos" box is not in the arrays, so its "x" and second measure
    // are handled apart from the loop.
    form().controle<QWidget>(QStringLiteral("Label108"))->setVisible(!umaMedida);
    nudUteroMiomatose2->setVisible(!umaMedida);
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TAbdomeUtero::adicionarRegras(const std::vector<GrupoDeControles> &miomas)
{
    using C = RegraDeInterlock::Condicao;
    // The three measures travel with their labels, so that no caption stays dark beside a greyed
    // field. The list is added to each of the three hysterectomy lists below.
    const QStringList diametros = {"nudUtero1", "nudUtero2", "nudUtero3", "lblUteroMedidas", "lblXUtero1", "lblXUtero2", "lblUnidadeUtero"};
    // clang-format off
    const QStringList coto = {"nudCotoUterino1", "nudCotoUterino2", "nudCotoUterino3", "lblCotoUterino", "lblXCotoUterino1", "lblXCotoUterino2",
                              "lblUnidadeCotoUterino"};
    // clang-format on
    // What each hysterectomy switches off, and on again when unticked.
    // clang-format off
    const QStringList parcialDesliga = QStringList{"chbUsarDUM", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "cbUteroPosicao",
                                                   "chbUteroPolipo", "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos",
                                                   "chbUteroHeterogeneo", "chbUteroHisterectomiaTotal", "chbUteroDIU_Sem_Medidas", "chbUteroDIU",
                                                   "chbEndometrioMalCaracterizado", "lblAspectoEndometrial", "cbPadraoEndometrial",
                                                   "lblUnidadeEndometrio", "chbCitarEspessuraEndometrial"}
        + diametros;
    // Longer than parcialDesliga by four boxes: endocervical polyp, cervicitis, retention cysts
    // and Doppler. The partial hysterectomy does not switch these off, so findings of the cervix
    // can still be reported with a stump, but unticking it makes sure they are enabled. The cost
    // is that a control added to parcialDesliga must be added here too, or it stays disabled after
    // the box is unticked.
    const QStringList parcialReliga = QStringList{"chbUsarDUM", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "cbUteroPosicao",
                                                  "chbCitarEspessuraEndometrial", "chbUteroPolipo", "chbUteroPolipoEndocervical", "chbCervicite",
                                                  "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHeterogeneo",
                                                  "chbUteroHisterectomiaTotal", "chbUteroDIU_Sem_Medidas", "chbUteroDIU",
                                                  "chbEndometrioMalCaracterizado", "lblAspectoEndometrial", "cbPadraoEndometrial",
                                                  "lblUnidadeEndometrio", "chbUteroCistosRetencao", "chbAbdomeIncluirDopplerUterino"}
        + diametros;
    // One list serves both directions: ticking the total hysterectomy disables it and unticking
    // enables it again. It includes the box of the partial one, as parcialDesliga includes the box
    // of the total one, so while either is ticked the user cannot click the other. The order
    // inside the total rule matters as well: if the partial box was ticked, its unticked branch
    // enables nearly everything here, and the disabling has to come after that to hold.
    const QStringList totalDesliga = QStringList{"chbUsarDUM", "chbEndometrioHeterogeneo", "chbEndometrioComLaminaLiquida", "cbUteroPosicao",
                                                 "chbCitarEspessuraEndometrial", "chbUteroPolipo", "chbUteroPolipoEndocervical", "chbCervicite",
                                                 "chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHeterogeneo",
                                                 "chbUteroHisterectomiaParcial", "chbUteroDIU_Sem_Medidas", "chbUteroDIU",
                                                 "chbEndometrioMalCaracterizado", "lblAspectoEndometrial", "cbPadraoEndometrial",
                                                 "lblUnidadeEndometrio", "chbUteroCistosRetencao", "chbAbdomeIncluirDopplerUterino"}
        + diametros;
    // clang-format on

    // The myoma boxes and their rules, which the nodules box enables and runs.
    QStringList citarMiomas, regrasDosMiomas;
    // The names are read from the controls instead of being written out again, so they cannot
    // drift from those mioma() builds.
    for (const QCheckBox *c : chbCitarMioma)
        citarMiomas.append(c->objectName());
    // mioma() gives each group exactly one rule, so first() is the whole set. A second rule added
    // to a row would be registered by regrasDosGrupos() but not run again by the nodules box.
    for (const GrupoDeControles &m : miomas)
        regrasDosMiomas.append(m.regras.first().nome);
    // clang-format off
    regras({
        {.nome = "rbUteroUsarGestaClick", .gatilho = "rbUteroUsarGesta", .condicao = C::MarcadaEHabilitada, .habilita = {"cbUteroGesta"}},
        // The menstrual date: "data exata:" or "há", while "incluir D.U.M:" is ticked.
        {.nome = "chbUsarDUMClick", .gatilho = "chbUsarDUM", .habilita = {"rbDUM_Data_Exata", "rbDUM_Ha_N_Dias"}, .executa = {"rbDUM_Data_ExataClick"}},
    });
    // clang-format on
    const auto dum = [this] {
        // One function sets the dependents of both radio buttons, so it does not matter which of
        // the two fired. The test for an enabled radio covers the box above them: with "incluir
        // D.U.M:" unticked both radios are disabled, and the date, the number and the unit all go
        // off, although one radio is still marked.
        dtpDUM->setEnabled(habilitado(rbDUM_Data_Exata) && rbDUM_Data_Exata->isChecked());
        habilitar({cbDumValor, cbDUMUnidades}, habilitado(rbDUM_Ha_N_Dias) && rbDUM_Ha_N_Dias->isChecked());
    };
    // The same function is registered under both names because marking one radio must also close
    // the fields of the other. It is also why the chbUsarDUM rule needs to run only this one.
    handler(QStringLiteral("rbDUM_Data_ExataClick"), QStringLiteral("rbDUM_Data_Exata"), dum);
    handler(QStringLiteral("rbDUM_Ha_N_DiasClick"), QStringLiteral("rbDUM_Ha_N_Dias"), dum);

    // clang-format off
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
                 // Stored after the test above, which needs the previous state. Ticking greys the
                 // caption and stores true; unticking then finds true, paints it blue and stores
                 // false; a further run with the box unticked finds false and leaves the colour
                 // alone. Stored before the test, the blue branch would never be reached.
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
                 // Acts only on the tick; unticking "útero normal" leaves the thickness box as it
                 // is. The setting can clear the box as well as tick it, so a choice made earlier
                 // by hand is replaced. The rule for the thickness box is run from executa so that
                 // its field follows the new state.
                 if (marcada)
                     marcar(chbCitarEspessuraEndometrial, Secao_ConfiguracoesAbdome().ligada(EndometrioSempreCitarEspessura));
             },
         .executa = {"chbEndometrioMalCaracterizadoClick", "chbCitarEspessuraEndometrialClick"}},
        // Myometrium.
        {.nome = "chbUteroHeterogeneoClick", .gatilho = "chbUteroHeterogeneo",
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroNodulos", "chbUteroMultiplosNodulos", "chbUteroHisterectomiaParcial",
                                       "chbUteroHisterectomiaTotal"},
                          .habilita = {"cbUteroPosicao"}}},
        {.nome = "chbUteroNodulosClick", .gatilho = "chbUteroNodulos", .habilita = citarMiomas,
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroHeterogeneo", "chbUteroHisterectomiaParcial", "chbUteroHisterectomiaTotal",
                                       "chbUteroMultiplosNodulos"},
                          .habilita = {"cbUteroPosicao"}},
         .executa = regrasDosMiomas},
        {.nome = "chbUteroMultiplosNodulosClick", .gatilho = "chbUteroMultiplosNodulos",
         .habilita = {"nudUteroMiomatose1", "nudUteroMiomatose2", "cbUteroMiomatoseTipo", "cbUteroMiomatoseLocal", "Label108", "Label109",
                      "lblMiomatoseLocalizacao"},
         .seVerdadeira = {.desmarca = {"chbUteroNormal", "chbUteroNodulos", "chbUteroHeterogeneo", "chbUteroHisterectomiaParcial",
                                       "chbUteroHisterectomiaTotal"},
                          .habilita = {"cbUteroPosicao"}}},
    });
    // clang-format on
    regras(regrasDosGrupos(miomas));

    // clang-format off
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
    // clang-format on
    for (const auto &[d, e, campoD, campoE] : {std::tuple{chbCitarIRArtUterinaD, chbCitarIRArtUterinaE, nudArtUterinaDirIR, nudArtUterinaEsqIR},
                                               std::tuple{chbCitarIPArtUterinaD, chbCitarIPArtUterinaE, nudIPArtUterinaD, nudIPArtUterinaE}}) {
        // The two rules of a pair name each other, so ticking the right box ticks the left and the
        // reverse. This does not go round for ever: when the left rule comes to tick the right
        // box, it is already ticked and nothing changes.
        const QString direita = d->objectName(), esquerda = e->objectName();
        // The pointers are copied into the lambda because the rules keep it and call it long after
        // the loop and its bindings are gone. The bool it receives is ignored, since the Doppler
        // box has a say as well.
        const auto seguir = [this, d = d, campoD = campoD, campoE = campoE](bool) {
            // Reads only the right box, even when the left one was clicked. That works because the
            // left rule passes its state to the right box before this code runs. The Doppler box
            // is tested too, so a pair that is still ticked closes its fields when the Doppler is
            // unticked.
            const bool ligados = d->isChecked() && chbAbdomeIncluirDopplerUterino->isChecked();
            // Sets both sides at once, which is why the rule of the Doppler box runs only the
            // right-hand rule of each pair.
            habilitar({campoD, campoE}, ligados);
        };
        // clang-format off
        regras({{.nome = direita + "Click", .gatilho = direita, .seVerdadeira = {.marca = {esquerda}}, .seFalsa = {.desmarca = {esquerda}}, .codigo = seguir},
                {.nome = esquerda + "Click", .gatilho = esquerda, .seVerdadeira = {.marca = {direita}}, .seFalsa = {.desmarca = {direita}}, .codigo = seguir}});
        // clang-format on
    }
}
