/*
 * Builds the ankle and foot exam form from tables of rows and adds the rules that enable or
 * disable detail controls as options are chosen. Control names are written once with a '#', which
 * is replaced by the letter of the side, so one table and one rule list serve both feet.
 * construirLado creates a side's controls, keeps their pointers in m_controles and its rules in
 * m_regras, with the right side at index 0 and the left at 1. The constructor then hands the rules
 * to the interlocks. Rules find controls by name, so a name in a rule must match the one in the
 * table exactly.
 */
#include "Form_Tornozelo.h"

#include "ConfigTornozelos.h"
#include "ConfigTornozelos_Secao.h"
#include "Dialogos.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QRadioButton>

using namespace Linhas;

namespace {

// Width of the measurement fields: three of them and their captions fit a side's column.
constexpr int kCampo = 46;

// The eight tendons of the two groups that have a fluid list and a physiological-fluid box, by the
// stem of their names, their panel and its caption, in panel order.
struct TendaoDoPainel {
    // Name template of the panel; the '#' is still in it and construirLado replaces it.
    const char *painel;
    // Spliced into the control names: "TibialAnterior" gives "rbTornozeloTibialAnteriorNormal#".
    // It is read as Latin-1 and compared by exact spelling to find the tendons that need extra
    // rows.
    const char *radical;
    // Read with fromUtf8, unlike the other two fields, because the captions carry accents.
    const char *titulo;
};
// The position of a row is also its index in ControlesDoLado::tendoes: "FibularCurto", in panel
// gb8, is tendoes[6]. Reordering the rows moves the pointers to other slots, so code that reads
// tendoes by index must follow.
const TendaoDoPainel kTendoes[] = {
    {.painel = "gb2#", .radical = "TibialAnterior", .titulo = "tendão tibial anterior"},
    {.painel = "gb3#", .radical = "ExtensorLongoHalux", .titulo = "tendão extensor longo do hálux"},
    {.painel = "gb4#", .radical = "ExtensorLongoDedos", .titulo = "tendão extensor longo dos dedos"},
    {.painel = "gb5#", .radical = "TibialPosterior", .titulo = "tendão tibial posterior"},
    {.painel = "gb6#", .radical = "FlexorLongoHalux", .titulo = "tendão flexor longo do hálux"},
    {.painel = "gb7#", .radical = "FlexorLongoDedos", .titulo = "tendão flexor longo dos dedos"},
    {.painel = "gb8#", .radical = "FibularCurto", .titulo = "tendão fibular curto"},
    {.painel = "gb9#", .radical = "FibularLongo", .titulo = "tendão fibular longo"},
};

// The physiological-fluid box of a tendon; the fibular longo's is spelled with a small "l".
QString caixaFisiologica(const QString &radical)
{
    // Both the table and the rules take the name from here, so the box that is built and the box
    // that is enabled stay the same one. The '#' is left for the caller to replace.
    return radical == QLatin1String("FibularLongo") ? QStringLiteral("chbTornozeloFibularlongoLiqFisiologico#")
                                                    : QStringLiteral("chbTornozelo") + radical + QStringLiteral("LiqFisiologico#");
}

// The three longitudinal-tear boxes of the fibular curto (the last one carries "FibularLongo").
const QStringList kCaixasDaLesaoLongitudinal = {
    QStringLiteral("chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#"),
    QStringLiteral("chbTornozeloFibularCurtoLesaoLongitudinalComInsinuacaoDoFibularLongo#"),
    QStringLiteral("chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#"),
};

// Returned by value and passed straight to the base class constructor, before any member of the
// form exists; it must therefore not depend on the form.
TFormularioDeExame::Descricao descricaoDoTornozelo()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTornozelo");
    d.codigoDoExame = QStringLiteral("TORNO");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

// Resolves a list of name templates for one side: "nudTornozeloCistoPresente#1" keeps its final 1
// and gets the side's letter in place of the '#'. An empty list gives an empty list.
QStringList nomesDoLado(const QStringList &nomes, Lado lado)
{
    QStringList r;
    // QString::replace changes the string in place, so it works on a copy; the templates, some of
    // them shared constants, must keep their '#' for the other side.
    for (const QString &n : nomes)
        r.append(QString(n).replace(QLatin1Char('#'), letraDoLado(lado)));
    return r;
}

} // namespace

// Built on the first call and then shared. construirTopo joins the texts with '|' to fill the
// list, so a subtype must not contain that character.
const QStringList &TFormTornozelo::Subtipos()
{
    static const QStringList s = {QStringLiteral("US do Tornozelo"), QStringLiteral("US do Tornozelo e Pé"), QStringLiteral("US do Pé")};
    return s;
}

// Gives the default order of the paragraphs, not the one the user has set in the settings window.
const QStringList &TFormTornozelo::Paragrafos_do_Laudo()
{
    // The default order is one string with '*' between paragraphs, so "A*B" becomes two entries.
    // The split happens once, on the first call, and the returned reference stays valid until the
    // program ends.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USTornozelos().split(QLatin1Char('*'));
    return p;
}

// The order of the steps matters: the sides have to be built before their rules can be added, and
// FormCreate runs last, when controls and rules are in place.
TFormTornozelo::TFormTornozelo(QWidget *parent)
    : TFormularioDeExame(descricaoDoTornozelo(), parent)
{
    construirTopo();
    DescricaoDosLados l;
    l.grupoDoLado = QStringLiteral("CategoryPaneGroupLadoExaminado");
    l.painelDoLado = QStringLiteral("CategoryPanel2");
    l.radioDireito = QStringLiteral("rbUSTornozeloDireito");
    l.radioEsquerdo = QStringLiteral("rbUSTornozeloEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSTornozeloBilateral");
    // The column groups are named after their place on the form: the right side's stand on the left (E).
    l.grupoDireito = QStringLiteral("CategoryPanelGroupE");
    l.grupoEsquerdo = QStringLiteral("CategoryPanelGroupD");
    l.tituloDireito = QStringLiteral("TORNOZELO/PÉ DIREITO:");
    l.tituloEsquerdo = QStringLiteral("TORNOZELO/PÉ ESQUERDO:");
    // The lambda captures the form itself, so the description must not be used after the form is
    // gone.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    // Reads m_regras, which construirLado fills through the callback given above; run earlier, it
    // would find both lists empty.
    adicionarRegras();
    FormCreate();
}

// ---- Tables --------------------------------------------------------------------------------------------

void TFormTornozelo::construirTopo()
{
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupTituloDoExame"), faixaDoTopo());
    TCategoryPanel *painel = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Título do exame"), 60);
    registrarPainelFixo(painel);
    // The list receives "US do Tornozelo|US do Tornozelo e Pé|US do Pé", in the order of Subtipos.
    TConstrutorDeSecao(*this, painel->corpo()).construir({listaFixa(VELMORA_CONTROLE(cbUsTornozeloSubtipo), Subtipos().join(QLatin1Char('|')), 200)});
    faixaDoTopo()->layout()->addWidget(grupo);
}

// Builds one side's sixteen panels. A row made with V::chamado also stores its control in a member
// of c, while a row given a bare name, such as the "não citar" radio of the ligaments, has no
// member and is reached by name. The side's rules are made at the very end because they copy
// pointers that these rows fill.
void TFormTornozelo::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    using V = VinculoDeControle;
    // A reference, not a copy: the rows write their pointers through it into the form's own
    // storage. The same index is used for m_regras.
    ControlesDoLado &c = m_controles[lado == Lado::Direito ? 0 : 1];
    const auto N = [lado](const QString &nome) { return QString(nome).replace(QLatin1Char('#'), letraDoLado(lado)); };
    // Takes the member as a reference to a pointer so that building the row can set the member
    // itself. The measurement fields made here share the range 0 to 100.
    const auto campo = [&](TCampoNumerico *&membro, const QString &nome) {
        return comprimento(V::chamado(membro, N(nome)), 1.0, kCampo).limites(0.0, 100.0);
    };
    // Makes the rows common to the eight tendons and stores their controls in m. The extra rows of
    // the tibialis posterior and the fibular curto go to members of c instead, since just one
    // tendon per side has them.
    const auto tendao = [&](const TendaoDoPainel &t, ControlesDoLado::Tendao &m) {
        const QString r = QStringLiteral("Tornozelo") + QLatin1String(t.radical);
        // clang-format off
        TabelaDeControles tabela = {
            radio(V::chamado(m.normal, N("rb" + r + "Normal#")), "aspecto normal").marcada(), espaco(12),
            caixa(V::chamado(m.fisiologico, N(caixaFisiologica(QLatin1String(t.radical)))), "com líquido peritendíneo fisiológico"),
            linha(), radio(V::chamado(m.tendinopatia, N("rb" + r + "Tendinopatia#")), "tendinopatia sem rotura"), espaco(12),
            lista(V::chamado(m.liquido, N("cb" + r + "Liquido#")), "com líquido peritendíneo|sem líquido peritendíneo", 190),
            linha(), radio(V::chamado(m.lesaoParcial, N("rb" + r + "LesaoParcial#")), "lesão parcial medindo"),
            campo(m.lesao[0], "nud" + r + "LesaoParcial#1"), rotulo("x"), campo(m.lesao[1], "nud" + r + "LesaoParcial#2"), rotulo("x"),
            campo(m.lesao[2], "nud" + r + "LesaoParcial#3"), unidade(),
        };
        // clang-format on
        if (QLatin1String(t.radical) == QLatin1String("TibialPosterior"))
            tabela.insert(tabela.end(),
                          {linha(),
                           caixa(V::chamado(c.navicularAcessorio, N("chbTornozeloTibialPosteriorOssoNavicularAcessorio#")),
                                 "presença de osso navicular acessório"),
                           lista(V::chamado(c.navicularTipo, N("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#")), "tipo I|tipo II", 80)});
        // The fourth radio of this panel brings three boxes of its own. They are taken from
        // kCaixasDaLesaoLongitudinal by position, so changing the order of that list would put a
        // caption and a member on the wrong box.
        if (QLatin1String(t.radical) == QLatin1String("FibularCurto"))
            tabela.insert(tabela.end(),
                          {linha(), radio(V::chamado(c.curtoLesaoLongitudinal, N("rbTornozeloFibularCurtoLesaoLongitudinal#")), "lesão longitudinal"),
                           linha(20), caixa(V::chamado(c.aspectoEmC, N(kCaixasDaLesaoLongitudinal[0])), "assumindo aspecto em \"C\""), linha(20),
                           caixa(V::chamado(c.insinuacaoDoLongo, N(kCaixasDaLesaoLongitudinal[1])), "c/ insinuação do fibular longo p/ seu interior"),
                           linha(20), caixa(V::chamado(c.liquidoNaLesaoLongitudinal, N(kCaixasDaLesaoLongitudinal[2])), "com líquido peritendíneo")});
        return tabela;
    };

    // The sixteen panels, "gb1#" to "gb16#"; the effusion, the nine tendons and the bursa fold at reset.
    using E = EstadoNoReset;
    // clang-format off
    painelDeLinhas(grupo, N("gb1#"), QStringLiteral("Derrame articular"), E::Recolhido, {
        radio(N("rbTornozeloDerrameArticularAusente#"), "ausente").marcada(),
        linha(), radio(V::chamado(c.derramePresente, N("rbTornozeloDerrameArticularPresente#")), "presente"),
        lista(V::chamado(c.derrameVolume, N("cbTornozeloDerrameArticularPresenteVolume#")),
              "no recesso tibiotalar anterior|no recesso tibiotalar posterior|nos recessos tibiotalares anterior e posterior", 270),
        linha(20), caixa(V::chamado(c.espessamentoSinovial, N("rbTornozeloEspessamentoSinovial#")), "com espessamento sinovial"),
    });
    // clang-format on
    for (size_t i = 0; i < std::size(kTendoes); ++i)
        painelDeLinhas(grupo, N(QLatin1String(kTendoes[i].painel)), QString::fromUtf8(kTendoes[i].titulo), E::Recolhido,
                       tendao(kTendoes[i], c.tendoes[i]));
    // clang-format off
    painelDeLinhas(grupo, N("gb10#"), QStringLiteral("tendão calcâneo"), E::Recolhido, {
        radio(V::chamado(c.calcaneoNormal, N("rbTornozeloCalcaneoNormal#")), "aspecto normal").marcada(), espaco(12),
        radio(V::chamado(c.calcaneoTendinopatia, N("rbTornozeloCalcaneoTendinopatia#")), "tendinopatia sem rotura"),
        linha(), radio(V::chamado(c.calcaneoLesaoParcial, N("rbTornozeloCalcaneoLesaoParcial#")), "lesão parcial medindo"),
        campo(c.calcaneoLesao[0], "nudTornozeloCalcaneoLesaoParcial#1"), rotulo("x"), campo(c.calcaneoLesao[1], "nudTornozeloCalcaneoLesaoParcial#2"),
        rotulo("x"), campo(c.calcaneoLesao[2], "nudTornozeloCalcaneoLesaoParcial#3"), unidade(),
        linha(), radio(V::chamado(c.calcaneoLesaoCompleta, N("rbTornozeloCalcaneoLesaoCompleta#")), "lesão completa a"),
        campo(c.calcaneoDistancia, "nudTornozeloCalcaneoLesaoCompleta#1"), unidade(QString(), " da inserção com"),
        campo(c.calcaneoIntervalo, "nudTornozeloCalcaneoLesaoCompleta#2"), unidade(QString(), " de intervalo"),
        linha(), caixa(V::chamado(c.calcaneoEntesofito, N("rbTornozeloCalcaneoEntesofito#")), "entesófito medindo"),
        campo(c.calcaneoEntesofitoMedida, "nudTornozeloCalcaneoEntesofito#"), unidade(),
    });
    // Starts on "normais", not on "não citar". The fluid list belongs to the complete tear alone,
    // which is why regrasDoLado disables it for the other three radios.
    painelDeLinhas(grupo, N("gb11#"), QStringLiteral("Estruturas ligamentares"), E::Expandido, {
        radio(N("rbTornozeloLigamentosNaoCitar#"), "não citar"), espaco(12),
        radio(V::chamado(c.ligamentosNormais, N("rbTornozeloLigamentosNormais#")), "normais").marcada(),
        linha(), radio(V::chamado(c.lesaoParcialFibulotalar, N("rbTornozeloLesaoParcialFibrotalarAnt#")), "sinais de lesão parcial do fibulotalar anterior"),
        linha(), radio(V::chamado(c.lesaoCompletaFibulotalar, N("rbTornozeloLesaoCompletaFibrotalarAnt#")), "sinais de lesão completa do fibulotalar anterior"),
        linha(20), lista(V::chamado(c.liquidoPeriligamentar, N("cbTornozeloLesaoCompletaFibrotalarAnt#")),
                         "com líquido periligamentar|sem líquido periligamentar", 200),
    });
    // The size fields carry their number after the '#', so the names end in the side's letter
    // followed by 1 or 2.
    painelDeLinhas(grupo, N("gb12#"), QStringLiteral("Cisto"), E::Expandido, {
        radio(N("rbTornozeloCistoNaoCitar#"), "não citar"), espaco(12),
        radio(V::chamado(c.cistoAusente, N("rbTornozeloCistoAusente#")), "ausente").marcada(),
        linha(), radio(V::chamado(c.cistoPresente, N("rbTornozeloCistoPresente#")), "presente na"),
        lista(V::chamado(c.cistoLocal, N("cbTornozeloCistoPresenteLocal#")), "face anterior do tornozelo|face lateral do tornozelo|face medial do tornozelo", 200),
        linha(20), rotulo("medindo"), campo(c.cisto1, "nudTornozeloCistoPresente#1"), rotulo("x"), campo(c.cisto2, "nudTornozeloCistoPresente#2"), unidade(),
    });
    // c.bursite is used again by the rule for Kager's fat pad. The "ausência de líquido" radio has
    // no rule, so returning to it does not restore a fat pad choice that the bursa rule has
    // changed.
    painelDeLinhas(grupo, N("gb13#"), QStringLiteral("Bolsas"), E::Recolhido, {
        radio(V::chamado(c.semBursite, N("rbTornozeloAusenciaDeBursite#")), "ausência de líquido").marcada(),
        linha(), radio(V::chamado(c.bursite, N("rbTornozeloBursiteRetrocalcaneana#")), "líquido na bolsa retrocalcaniana"),
    });
    // Starts on "não citar", the one choice the bursa rule also falls back to. regrasDoLado needs
    // c.kagerNaoCitar to be filled here.
    painelDeLinhas(grupo, N("gb14#"), QStringLiteral("Gordura de Kager"), E::Expandido, {
        radio(V::chamado(c.kagerNaoCitar, N("rbTornozeloGorduraKagerNaoCitar#")), "não citar").marcada(), espaco(12),
        radio(V::chamado(c.kagerNormal, N("rbTornozeloGorduraKagerNormal#")), "normal"),
    });
    // Mind the two name patterns: the fasciitis field has its digit after the '#'
    // ("nudTornozeloFasciaFasceite#1"), the fibromatosis fields before it
    // ("nudTornozeloFibromatose1#"). The rules must repeat them as they stand.
    painelDeLinhas(grupo, N("gb15#"), QStringLiteral("Fáscia plantar"), E::Expandido, {
        radio(N("rbTornozeloFasciaPlantarNaoCitar#"), "não citar"), espaco(12),
        radio(V::chamado(c.fasciaNormal, N("rbTornozeloFasciaPlantarNormal#")), "normal").marcada(),
        linha(), radio(V::chamado(c.fasceite, N("rbTornozeloFasciaFasceite#")), "fasciíte: espessamento e hipoecogenicidade focal medindo"),
        campo(c.fasceiteMedida, "nudTornozeloFasciaFasceite#1"), unidade(),
        linha(), radio(V::chamado(c.fibromatose, N("rbTornozeloFibromatose#")), "fibromatose: nódulo no"),
        lista(V::chamado(c.fibromatoseLocal, N("cbTornozeloFibromatoseLocal#")), "cavo plantar|antepé", 110),
        linha(20), rotulo("com"), campo(c.fibromatoseMedidas[0], "nudTornozeloFibromatose1#"), rotulo("x"),
        campo(c.fibromatoseMedidas[1], "nudTornozeloFibromatose2#"), rotulo("x"), campo(c.fibromatoseMedidas[2], "nudTornozeloFibromatose3#"), unidade(),
    });
    // Starts on "não citar", unlike the cyst and fascia panels, which start on "ausente" and
    // "normal".
    painelDeLinhas(grupo, N("gb16#"), QStringLiteral("Neuroma de Morton"), E::Expandido, {
        radio(N("rbTornozeloNeuromaMortonNaoCitar#"), "não citar").marcada(), espaco(12),
        radio(V::chamado(c.mortonAusente, N("rbTornozeloNeuromaMortonAusente#")), "ausente"),
        linha(), radio(V::chamado(c.mortonPresente, N("rbTornozeloNeuromaMortonPresente#")), "presente no"),
        lista(V::chamado(c.mortonLocal, N("cbTornozeloNeuromaMortonPresenteLocal#")), "I|II|III|IV", 60),
        rotulo("espaço articular, medindo"),
        linha(20), campo(c.mortonMedidas[0], "nudTornozeloNeuromaMortonPresente#1"), rotulo("x"),
        campo(c.mortonMedidas[1], "nudTornozeloNeuromaMortonPresente#2"), rotulo("x"),
        campo(c.mortonMedidas[2], "nudTornozeloNeuromaMortonPresente#3"), unidade(),
    });
    // clang-format on
    m_regras[lado == Lado::Direito ? 0 : 1] = regrasDoLado(lado);
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormTornozelo::adicionarRegras()
{
    for (const QList<RegraDeInterlock> &regras : m_regras)
        interlocks().adicionar(regras);
}

// Returns the rules of one side without adding them to the interlocks. Call it after the side's
// panels are built, because the Kager rule copies two control pointers out of controles(lado).
QList<RegraDeInterlock> TFormTornozelo::regrasDoLado(Lado lado)
{
    const auto N = [lado](const QString &nome) { return QString(nome).replace(QLatin1Char('#'), letraDoLado(lado)); };
    // A radio's rule, run when it becomes the selected one.
    const auto aoSelecionar = [&](const QString &radio, const QStringList &habilita, const QStringList &desabilita, const QStringList &marca = {}) {
        // clang-format off
        return RegraDeInterlock{.nome = N(radio) + QStringLiteral("Click"), .gatilho = N(radio),
                                .seVerdadeira = {.marca = nomesDoLado(marca, lado), .habilita = nomesDoLado(habilita, lado),
                                                 .desabilita = nomesDoLado(desabilita, lado)}};
        // clang-format on
    };
    // Since a radio's rule acts on selection and not on leaving it, the rule has to disable
    // whatever a sibling radio may have enabled. When a panel gains a new detail, add it to the
    // disabled list of the other radios there, or it stays enabled after the user moves on.
    QList<RegraDeInterlock> r;

    // The eight tendons with a fluid list: each radio enables its own details only; in the fibular
    // curto panel the longitudinal-tear boxes belong to their own radio.
    for (const TendaoDoPainel &t : kTendoes) {
        const QString rad = QStringLiteral("Tornozelo") + QLatin1String(t.radical);
        // Still templates; aoSelecionar replaces the '#' when it builds the rule.
        const QStringList medidas = {"nud" + rad + "LesaoParcial#1", "nud" + rad + "LesaoParcial#2", "nud" + rad + "LesaoParcial#3"};
        const QString liquido = "cb" + rad + "Liquido#";
        const QString fisiologico = caixaFisiologica(QLatin1String(t.radical));
        const bool curto = QLatin1String(t.radical) == QLatin1String("FibularCurto");
        // Empty for the other seven tendons, so the three rules below serve them unchanged.
        const QStringList longitudinais = curto ? kCaixasDaLesaoLongitudinal : QStringList();
        // For the fibular curto this disables seven controls: three measurements, the fluid list
        // and three longitudinal-tear boxes. For the other tendons it disables four.
        r += aoSelecionar("rb" + rad + "Normal#", {fisiologico}, medidas + QStringList{liquido} + longitudinais);
        // The fluid list and the physiological-fluid box swap places between this rule and the one
        // above, so the two fluid descriptions are not open together.
        r += aoSelecionar("rb" + rad + "Tendinopatia#", {liquido}, medidas + QStringList{fisiologico} + longitudinais);
        // A partial tear closes both fluid controls and opens just its three measurements.
        r += aoSelecionar("rb" + rad + "LesaoParcial#", medidas, QStringList{liquido, fisiologico} + longitudinais);
        if (curto)
            r += aoSelecionar("rbTornozeloFibularCurtoLesaoLongitudinal#", kCaixasDaLesaoLongitudinal, medidas + QStringList{liquido, fisiologico});
    }

    // The calcaneal tendon: partial and complete tears have fields of their own; the
    // enthesophyte field is never disabled.
    const QStringList parcial = {"nudTornozeloCalcaneoLesaoParcial#1", "nudTornozeloCalcaneoLesaoParcial#2", "nudTornozeloCalcaneoLesaoParcial#3"};
    // Kept apart from the partial tear's fields so that each tear can enable its own list and
    // disable the other's; the first two radios disable both, five fields together.
    const QStringList completa = {"nudTornozeloCalcaneoLesaoCompleta#1", "nudTornozeloCalcaneoLesaoCompleta#2"};
    r += aoSelecionar("rbTornozeloCalcaneoNormal#", {}, parcial + completa);
    r += aoSelecionar("rbTornozeloCalcaneoTendinopatia#", {}, parcial + completa);
    r += aoSelecionar("rbTornozeloCalcaneoLesaoParcial#", parcial, completa);
    r += aoSelecionar("rbTornozeloCalcaneoLesaoCompleta#", completa, parcial);

    // The second name starts with "rb" but belongs to a check box, so it can be ticked together
    // with the "presente" radio.
    const QStringList derrame = {"cbTornozeloDerrameArticularPresenteVolume#", "rbTornozeloEspessamentoSinovial#"};
    r += aoSelecionar("rbTornozeloDerrameArticularAusente#", {}, derrame);
    r += aoSelecionar("rbTornozeloDerrameArticularPresente#", derrame, {});

    // Despite the name, which repeats the radio's stem, this is the list for the periligamentar
    // fluid.
    const QStringList liquidoPeriligamentar = {"cbTornozeloLesaoCompletaFibrotalarAnt#"};
    for (const char *radio : {"rbTornozeloLigamentosNaoCitar#", "rbTornozeloLigamentosNormais#", "rbTornozeloLesaoParcialFibrotalarAnt#"})
        r += aoSelecionar(QString::fromLatin1(radio), {}, liquidoPeriligamentar);
    r += aoSelecionar("rbTornozeloLesaoCompletaFibrotalarAnt#", liquidoPeriligamentar, {});

    const QStringList cisto = {"cbTornozeloCistoPresenteLocal#", "nudTornozeloCistoPresente#1", "nudTornozeloCistoPresente#2"};
    // "Não citar" and "ausente" have the same effect on the details, but each radio is its own
    // trigger and needs its own rule.
    r += aoSelecionar("rbTornozeloCistoNaoCitar#", {}, cisto);
    r += aoSelecionar("rbTornozeloCistoAusente#", {}, cisto);
    r += aoSelecionar("rbTornozeloCistoPresente#", cisto, {});

    // The location list and the three measurements are switched as one block, so a neuroma's place
    // and size become available together.
    const QStringList morton = {"cbTornozeloNeuromaMortonPresenteLocal#", "nudTornozeloNeuromaMortonPresente#1",
                                "nudTornozeloNeuromaMortonPresente#2", "nudTornozeloNeuromaMortonPresente#3"};
    r += aoSelecionar("rbTornozeloNeuromaMortonNaoCitar#", {}, morton);
    r += aoSelecionar("rbTornozeloNeuromaMortonAusente#", {}, morton);
    r += aoSelecionar("rbTornozeloNeuromaMortonPresente#", morton, {});

    // The plantar fascia: the fasciitis field and the fibromatosis details belong to their radios.
    const QStringList fasceite = {"nudTornozeloFasciaFasceite#1"};
    // The nodule's location and its three measurements. Choosing "não citar" or "normal" disables
    // these four plus the fasciitis field, five controls in total.
    const QStringList fibromatose = {"cbTornozeloFibromatoseLocal#", "nudTornozeloFibromatose1#", "nudTornozeloFibromatose2#",
                                     "nudTornozeloFibromatose3#"};
    r += aoSelecionar("rbTornozeloFasciaPlantarNaoCitar#", {}, fasceite + fibromatose);
    r += aoSelecionar("rbTornozeloFasciaPlantarNormal#", {}, fasceite + fibromatose);
    // The last two fascia rules mirror each other: what one enables the other disables.
    r += aoSelecionar("rbTornozeloFasciaFasceite#", fasceite, fibromatose);
    r += aoSelecionar("rbTornozeloFibromatose#", fibromatose, fasceite);

    // A check box has no sibling radio whose rule could close the list again, so this rule uses
    // its own habilita list rather than seVerdadeira. The tendon's radios leave both navicular
    // controls alone, because the accessory bone can be noted with any state of the tendon.
    r += RegraDeInterlock{.nome = N("chbTornozeloTibialPosteriorOssoNavicularAcessorio#Click"),
                          .gatilho = N("chbTornozeloTibialPosteriorOssoNavicularAcessorio#"),
                          .habilita = {N("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#")}};

    // Fluid in the retrocalcaneal bursa and a normal Kager's fat pad exclude each other: the bursa
    // turns the fat pad to "não citar" silently, the fat pad says why it cannot be normal.
    r += aoSelecionar("rbTornozeloBursiteRetrocalcaneana#", {}, {}, {"rbTornozeloGorduraKagerNaoCitar#"});
    // Copied into locals so that the lambda below holds the pointers by value; it runs long after
    // this function has returned. Both must already be set at this point.
    QRadioButton *bursite = controles(lado).bursite;
    QRadioButton *kagerNaoCitar = controles(lado).kagerNaoCitar;
    // clang-format off
    r += RegraDeInterlock{.nome = N("rbTornozeloGorduraKagerNormal#Click"), .gatilho = N("rbTornozeloGorduraKagerNormal#"),
                          .codigo = [bursite, kagerNaoCitar](bool selecionado) {
                              // Nothing to do when the radio is being deselected, as happens when
                              // "não citar" takes over below, or when no bursitis is marked.
                              if (!selecionado || !bursite->isChecked())
                                  return;
                              Dialogos::Informacao(QStringLiteral("Você assinalou sinais de bursite retrocalcaniana. "
                                                                  "A gordura de Kager não pode estar normal."));
                              // Selecting another radio is the way to clear "normal", since Qt
                              // does not let the checked button of an exclusive group be unchecked
                              // directly.
                              kagerNaoCitar->setChecked(true);
                          }};
    // clang-format on
    return r;
}

// ---- Settings ---------------------------------------------------------------------------------------------

void TFormTornozelo::Le_Configuracoes_do_Arquivo_INI()
{
    // Reads the section before asking it for the paragraph separator, so the form gets the
    // separator that matches the values just loaded. Swapping the two calls would pass on the
    // earlier one.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTornozelos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Forwards to ConfigTornozelosClick, so both handlers open the window in the same way; change how
// it opens there.
void TFormTornozelo::lblConfiguracoesClick()
{
    ConfigTornozelosClick();
}

void TFormTornozelo::ConfigTornozelosClick()
{
    // Uses the global pointer declared with the window class, not a member of this form, so the
    // window is not tied to one particular exam form.
    Abre_Janela_de_Configuracoes(FormConfigTornozelos);
}
