/*
 * Builds the input form of a venous Doppler exam of the legs and keeps its fields consistent while
 * they are filled in. The constructor gives TLadosDoFormulario the callbacks that lay out the
 * columns, and construirLado stores the resulting controls in the Membro of its leg.
 * adicionarRegras then ties those controls together with named interlock rules, so it needs both
 * legs built. The thrombosis-only box is shared state: panels ask for it when they open, when the
 * mode changes and after a reset. Settings later rewrite captions and list items in place, without
 * rebuilding the columns.
 */
#include "Form_DopplerVenosoMMII.h"

#include "Comum/Configuracoes.h"
#include "ConfigDopplerVenosoMMII.h"
#include "ConfigDopplerVenosoMMII_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Linhas;

namespace {

// Items are separated by "|". This list serves both the collaterals and the reticular veins, while
// the perforator rows carry a shorter list of faces of their own.
const QString kFaces = QStringLiteral("não citar|face medial|face lateral|face anterior|face posterior|face medial e posterior|face posteromedial|"
                                      "face medial e anterior|face anteromedial|face lateral e posterior|face posterolateral|"
                                      "face lateral e anterior|face anterolateral|em toda a circunferência");
const QString kLocais = QStringLiteral("da perna|da coxa|do joelho|da coxa e perna|da coxa e joelho|do joelho e perna|da coxa, joelho e perna");
// The item naming the "croça" has to stay first: aplicarFormaDaCrossa rewrites item 0 of the lists
// made from this string, whatever it holds.
const QString kReferencias = QStringLiteral("da croça|da linha interarticular do joelho|da região plantar");
// Must match an item of kReferencias letter for letter, since reiniciarFormulario looks it up with
// findText. It is not the first item, so changing the word for the "croça" leaves it intact.
const QString kReferenciaPadrao = QStringLiteral("da linha interarticular do joelho");
const QString kJuncao = QStringLiteral(
    "não citar|ao nível da linha interarticular do joelho|4 cm acima da linha interarticular do joelho|"
    "3 cm acima da linha interarticular do joelho|2 cm acima da linha interarticular do joelho|1 cm acima da linha interarticular do joelho|"
    "4 cm abaixo da linha interarticular do joelho|3 cm abaixo da linha interarticular do joelho|"
    "2 cm abaixo da linha interarticular do joelho|1 cm abaixo da linha interarticular do joelho");

// The panels of a column, top to bottom: name (without the side's letter), caption, reset state.
// The great-saphenous calibre panel of the right leg carries an extra "b" (gbCalibreMagnaDb).
using E = TFormularioDeExame::EstadoNoReset;
// The flag superficial decides how a panel reacts to the thrombosis-only mode: a panel with true
// is disabled and refuses to open, one with false is expanded by the switch.
struct PainelDaColuna {
    const char *nome;
    const char *titulo;
    E estado;
    bool superficial;
};
// The position in this table is the key that joins three things: the entry here, the control table
// at the same index in construirLado, and the slot in Membro::paineis. Adding, removing or moving
// a panel means changing the tables in step and, if the count changes, the array size of 10 in the
// header.
const PainelDaColuna kPaineis[] = {
    {.nome = "gbRefluxoProfundas", .titulo = "Veias profundas com refluxo ", .estado = E::Recolhido, .superficial = false},
    {.nome = "gbTromboProfundas", .titulo = "Veias profundas com trombo", .estado = E::Recolhido, .superficial = false},
    {.nome = "gbRefluxoSuperf", .titulo = "Veias superficiais com refluxo ", .estado = E::Expandido, .superficial = true},
    {.nome = "gbTromboflebiteSafenas", .titulo = "Tromboflebite de safenas", .estado = E::Recolhido, .superficial = true},
    {.nome = "gbJuncaoSafenoPoplitea", .titulo = "Junção safenopoplítea", .estado = E::Expandido, .superficial = true},
    {.nome = "gbCalibreMagna", .titulo = "Calibres da safena magna", .estado = E::Expandido, .superficial = true},
    {.nome = "gbCalibreParva", .titulo = "Calibre da safena parva", .estado = E::Recolhido, .superficial = true},
    {.nome = "gbVaricosidadesInsuficientes", .titulo = "Colaterais/tributárias insuficientes", .estado = E::Expandido, .superficial = true},
    {.nome = "gbVeiasReticulares", .titulo = "Veias reticulares", .estado = E::Expandido, .superficial = true},
    {.nome = "gbPerfurantes", .titulo = "Veias perfurantes insuficientes ", .estado = E::Expandido, .superficial = true},
};

// The names of a leg's labels, which do not follow the side's letter.
struct RotulosDoLado {
    // These strings are object names, not captions. Both the creation of the labels and the
    // interlock rules take them from here, so a name changed in this table stays consistent
    // between the two.
    const char *desde, *ate, *cmOrigem, *cmTermino;
    // Indexed by perforator row minus one: row 1 of the right leg uses "Label200", "Label199" and
    // "Label484".
    std::array<const char *, 3> a, cmPerfurante, unidadePerfurante;
    // Indexed by calibre site, 0 to 3, in step with calibresMagna, sitiosMagna and unidadesMagna
    // of Membro.
    std::array<const char *, 4> sitios, unidadesDosSitios;
    const char *unidadeParva;
};
// clang-format off
const RotulosDoLado kRotulosDireitos = {
    .desde = "Label1", .ate = "Label190", .cmOrigem = "Label2", .cmTermino = "Label3",
    .a = {"Label200", "Label201", "Label203"}, .cmPerfurante = {"Label199", "Label202", "Label204"},
    .unidadePerfurante = {"Label484", "Label485", "Label487"},
    .sitios = {"Label192b", "Label193b", "Label198b", "Label385b"}, .unidadesDosSitios = {"Label191b", "Label194b", "Label197b", "Label386b"},
    .unidadeParva = "Label499",
};
// The site labels of this leg have no trailing "b", unlike those of the right leg, so neither set
// can be derived from the other by changing a letter.
const RotulosDoLado kRotulosEsquerdos = {
    .desde = "Label4", .ate = "Label6", .cmOrigem = "Label5", .cmTermino = "Label7",
    .a = {"Label213", "Label214", "Label216"}, .cmPerfurante = {"Label212", "Label215", "Label217"},
    .unidadePerfurante = {"Label493", "Label494", "Label495"},
    .sitios = {"Label207", "Label208", "Label211", "Label387"}, .unidadesDosSitios = {"Label206", "Label209", "Label210", "Label388"},
    .unidadeParva = "Label502",
};
// clang-format on

const RotulosDoLado &rotulos(Lado lado)
{
    // Any value other than Lado::Direito is treated as the left leg, the same convention that
    // membro() follows.
    return lado == Lado::Direito ? kRotulosDireitos : kRotulosEsquerdos;
}

// The great-saphenous calibre names of a side: "gbCalibreMagnaDb", "nudCalibreSafMagnaD1b".
QString comB(Lado lado)
{
    // The left leg gets an empty string, so callers can append the result without testing the side
    // first.
    return lado == Lado::Direito ? QStringLiteral("b") : QString();
}

// Composes the object name from the table name and the side's letter. For the right leg
// "gbCalibreParva" becomes "gbCalibreParvaD", while "gbCalibreMagna" becomes "gbCalibreMagnaDb".
QString nomeDoPainel(const PainelDaColuna &p, Lado lado)
{
    const QString n = QLatin1String(p.nome) + letraDoLado(lado);
    // The names are wrapped in QLatin1String so that their characters are compared; == on two
    // const char pointers would compare addresses.
    return QLatin1String(p.nome) == QLatin1String("gbCalibreMagna") ? n + comB(lado) : n;
}

// clang-format off
const char *const kVeiasProfundas[] = {"FemComum", "FemSuperficial", "FemProfunda", "Poplitea", "TibPost", "TibAnt", "Fibulares",
                                       "Gastrocnemias", "Soleares"};
// clang-format on

TFormularioDeExame::Descricao descricaoDoVenoso()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormDopplerVenosoMMII");
    d.codigoDoExame = QStringLiteral("DVMII");
    d.inalteradoHabilitaDescricao = true;
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

// The order of the steps matters. The columns have to exist before the radio pointers can be
// copied, and adicionarRegras dereferences those radios as well as the controls of both legs.
// FormCreate comes last, when controls and rules are both in place.
TFormDopplerVenosoMMII::TFormDopplerVenosoMMII(QWidget *parent)
    : TFormularioDeExame(descricaoDoVenoso(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbDopplerVenosoMID");
    l.radioEsquerdo = QStringLiteral("rbDopplerVenosoMIE");
    l.radioBilateral = QStringLiteral("rbDopplerVenosoMMII");
    l.grupoDireito = QStringLiteral("AdvPanelGroupD");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroupE");
    l.tituloDireito = QStringLiteral("MEMBRO INFERIOR DIREITO:");
    l.tituloEsquerdo = QStringLiteral("MEMBRO INFERIOR ESQUERDO:");
    // The callbacks capture the form itself and nothing local, so they do not depend on the
    // lifetime of l. Whatever they run during the construction of TLadosDoFormulario must not use
    // m_lados, which is assigned after that constructor returns.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    l.depoisDoLado = [this](QWidget *faixa) { return construirMetodologia(faixa); };
    m_lados = new TLadosDoFormulario(*this, l);
    rbDopplerVenosoMID = m_lados->rbDireito;
    rbDopplerVenosoMIE = m_lados->rbEsquerdo;
    rbDopplerVenosoMMII = m_lados->rbBilateral;
    adicionarRegras();
    FormCreate();
}

const QStringList &TFormDopplerVenosoMMII::Paragrafos_do_Laudo()
{
    // The default order is split once, on the first call, and the same list is returned by
    // reference from then on. Callers may keep the reference for the life of the program.
    static const QStringList nomes = Ordem_Padrao_dos_Paragrafos_DopplerVenosoMMII().split(QLatin1Char('*'));
    return nomes;
}

// ---- Layout --------------------------------------------------------------------------------------------

QWidget *TFormDopplerVenosoMMII::construirMetodologia(QWidget *faixa)
{
    // "Metodologia" beside "Lado examinado" across the top.
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupMetodologia"), faixa);
    // The panel is created first and filled afterwards; the group's height is adjusted after the
    // controls are in it.
    TCategoryPanel *painel =
        grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Metodologia"), TCategoryPanel::kAlturaRecolhida);
    // clang-format off
    construirNoPainel(painel, {caixa(VELMORA_CONTROLE(chbDopplerVenosoDecubitoOrtostase), "exame realizado em decúbito e ortostase"),
                               linha(), caixa(VELMORA_CONTROLE(chbDopplerVenosoAvaliarSomenteTVP), "exame é somente para pesquisa de T.V.P.")});
    // clang-format on
    grupo->ajustarAltura();
    registrarPainelFixo(painel);
    return grupo;
}

namespace {

// One perforator row of a leg (k: 1 to 3), binding `p`, and its two rules: the row is described
// once its face is cited, its calibre once cited too.
TabelaDeControles perfurante(int k, const QString &S, const RotulosDoLado &r, TFormDopplerVenosoMMII::Perfurante &p, QList<RegraDeInterlock> &regras)
{
    using V = VinculoDeControle;
    // Row number and side letter form the middle of the names: k = 1 on the right leg gives "1D",
    // hence "cbPerf1DFace", "nudPerf1DDist" and "chbCitarCalibrePerf1D".
    const QString n = QString::number(k) + S;
    // Rows count from 1 but the name arrays from 0, hence k - 1. A k of 0 would wrap to a huge
    // index once cast to size_t.
    const QString a = QString::fromUtf8(r.a[size_t(k - 1)]), cm = QString::fromUtf8(r.cmPerfurante[size_t(k - 1)]),
                  unidadeDoCalibre = QString::fromUtf8(r.unidadePerfurante[size_t(k - 1)]);
    // The two rules are chained. The face rule changes whether the calibre box is enabled, and the
    // calibre rule depends on that box being ticked and enabled, so the face rule runs it again
    // through executa. Without this, setting the face back to "não citar" with the box ticked
    // would leave the calibre field as it was. The rules name controls by string, which lets them
    // be collected here and registered later by adicionarRegrasDoLado.
    const QString face = "cbPerf" + n + "Face", citarCalibre = "chbCitarCalibrePerf" + n;
    // clang-format off
    regras += QList<RegraDeInterlock>{
        {.nome = citarCalibre + "Click", .gatilho = citarCalibre, .condicao = RegraDeInterlock::Condicao::MarcadaEHabilitada,
         .habilita = {"cbCitarCalibrePerf" + n, unidadeDoCalibre}},
        {.nome = face + "Change", .gatilho = face, .condicao = RegraDeInterlock::Condicao::TextoForaDe, .textos = {QStringLiteral("não citar")},
         .habilita = {"cbPerf" + n + "Local", a, "nudPerf" + n + "Dist", cm, "nudPerf" + n + "Ref", citarCalibre},
         .executa = {citarCalibre + "Click"}},
    };
    // The names given to the controls here must be the ones used in the rules above. The distance
    // starts at 20 and accepts 0 to 500; the calibre starts at 0.4 and accepts 0.2 to 15.
    return {linha(), lista(V::chamado(p.face, face), "não citar|face medial|face lateral|face posterior|face anterior", 110),
            lista(V::chamado(p.local, "cbPerf" + n + "Local"), "perna|coxa", 70), rotulo("a", a),
            numerico(V::chamado(p.distancia, "nudPerf" + n + "Dist"), "20", 0, 48).limites(0, 500), rotulo("cm", cm),
            lista(V::chamado(p.referencia, "nudPerf" + n + "Ref"), "do solo|da linha interarticular do joelho", 190),
            linha(200), caixa(V::chamado(p.citarCalibre, citarCalibre), QString()),
            comprimento(V::chamado(p.calibre, "cbCitarCalibrePerf" + n), 0.4, 48).limites(0.2, 15), unidade(unidadeDoCalibre)};
    // clang-format on
}

} // namespace

// Describes the ten panels of one leg as control tables, then creates the panels from them in a
// single loop. The same code serves both legs; what differs is the Membro being bound, the side's
// letter, the extra "b" and the label names.
void TFormDopplerVenosoMMII::construirLado(TCategoryPanelGroup &g, Lado lado)
{
    using V = VinculoDeControle;
    // Taken by non-const reference because the tables below bind its pointers. Membro has no
    // default initialisers, so those pointers must not be read before the leg has been built.
    Membro &m = lado == Lado::Direito ? direito : esquerdo;
    const QString S = letraDoLado(lado);
    const QString b = comB(lado);
    const RotulosDoLado &r = rotulos(lado);
    const auto txt = [](const char *t) { return QString::fromUtf8(t); };
    // The two legs spell this name with a different case, "DLocal" against "Elocal", so it cannot
    // be composed from the side's letter like the others.
    const QString reticularLocal = lado == Lado::Direito ? QStringLiteral("gbVeiasReticularesDLocal") : QStringLiteral("gbVeiasReticularesElocal");
    // A deep vein's box: i is its place in kVeiasProfundas (and in the Membro's arrays).
    const auto veia = [&](const char *achado, QCheckBox *&caixaDaVeia, size_t i, const char *legenda) {
        // The object name joins finding, vein and side: "chbRefluxo" with index 0 on the right leg
        // gives "chbRefluxoFemComumD". The caption plays no part in the name.
        return caixa(V::chamado(caixaDaVeia, QLatin1String(achado) + QLatin1String(kVeiasProfundas[i]) + S), QString::fromUtf8(legenda));
    };
    // Valid indexes are 0 to 6 here, because Membro::refluxo has seven entries. The tables show
    // index 2 before index 1, so the order on screen is not the order in the array.
    const auto refluxo = [&](size_t i, const char *legenda) { return veia("chbRefluxo", m.refluxo[i], i, legenda); };
    // Accepts 0 to 8: thrombus also covers the last two veins of kVeiasProfundas, which have no
    // reflux box.
    const auto trombo = [&](size_t i, const char *legenda) { return veia("chbTrombo", m.trombo[i], i, legenda); };
    // A great-saphenous calibre site (i: 0 to 3): its caption, field and unit.
    const auto sitio = [&](size_t i, const char *legenda, double padraoCm) {
        // clang-format off
        return TabelaDeControles{rotulo(QString::fromUtf8(legenda), V::chamado(m.sitiosMagna[i], txt(r.sitios[i]))).com(80),
                                 comprimento(V::chamado(m.calibresMagna[i], "nudCalibreSafMagna" + S + QString::number(i + 1) + b), padraoCm, 48)
                                     .limites(0, 100),
                                 unidade(V::chamado(m.unidadesMagna[i], txt(r.unidadesDosSitios[i])))};
        // clang-format on
    };
    // Slot 0 belongs to the right leg and slot 1 to the left; adicionarRegrasDoLado reads them
    // back with the same test.
    QList<RegraDeInterlock> &regrasDasPerfurantes = m_regrasDasPerfurantes[lado == Lado::Direito ? 0 : 1];
    // perfurante() appends to this list, so it is emptied first; otherwise building the leg again
    // would hold each rule twice.
    regrasDasPerfurantes.clear();
    // Starts with the heading above the calibre boxes; the loop then appends the three rows, each
    // wrapped as one sequence. The same loop fills the list of rules as a side effect, so it has
    // to run before the rules are registered.
    TabelaDeControles perfurantes = {espaco(196), rotulo("Citar calibre?", "lblCitarCalibrePerfurantes" + S)};
    for (int k = 1; k <= 3; ++k)
        perfurantes.push_back(sequencia(perfurante(k, S, r, m.perfurantes[size_t(k - 1)], regrasDasPerfurantes)));

    // clang-format off
    const std::vector<TabelaDeControles> tabelas = {
        // Deep veins with reflux.
        {refluxo(0, "femoral comum"), refluxo(2, "femoral profunda"), refluxo(1, "femoral superficial"), linha(), refluxo(3, "poplítea"),
         refluxo(4, "tibiais posteriores"), refluxo(5, "tibiais anteriores"), linha(), refluxo(6, "fibulares")},
        // Deep veins with thrombus.
        {trombo(0, "femoral comum"), trombo(2, "femoral profunda"), trombo(1, "femoral superficial"), linha(), trombo(3, "poplítea"),
         trombo(4, "tibiais posteriores"), trombo(5, "tibiais anteriores"), linha(), trombo(6, "fibulares"), trombo(7, "gastrocnêmias"),
         trombo(8, "soleares")},
        // Superficial veins with reflux: the great saphenous with its extent, then the small one.
        {caixa(V::chamado(m.refluxoSafMagna, "chbRefluxoSafMagna" + S), "safena magna:"),
         linha(8), rotulo("desde:", txt(r.desde)).com(42),
         caixa(V::chamado(m.origemTradicional, "cbRefluxoSafMagnaOrigemTradicional" + S), QString()).marcada(),
         lista(V::chamado(m.origem, "cbRefluxoSafMagnaOrigem" + S),
               "a croça|o terço proximal da coxa|o terço médio da coxa|o terço distal da coxa|o joelho|o terço proximal da perna|"
               "o terço médio da perna", 190).mantida(),
         linha(54), caixa(V::chamado(m.origemCm, "cbRefluxoSafMagnaOrigemCm" + S), QString()).mantida(),
         numerico(V::chamado(m.origemDistancia, "nudRefluxoSafMagnaOrigemCm" + S), "10", 0, 44).limites(0, 100), rotulo("cm", txt(r.cmOrigem)),
         lista(V::chamado(m.origemAcimaAbaixo, "cbRefluxoSafMagnaOrigemAcimaAbaixo" + S), "acima|abaixo", 70),
         lista(V::chamado(m.origemReferencia, "cbRefluxoSafMagnaOrigemReferencia" + S), kReferencias, 200).itemInicial(kReferenciaPadrao).mantida(),
         linha(8), rotulo("até:", txt(r.ate)).com(42),
         caixa(V::chamado(m.terminoTradicional, "cbRefluxoSafMagnaTerminoTradicional" + S), QString()).marcada(),
         lista(V::chamado(m.termino, "cbRefluxoSafMagnaTermino" + S),
               "o terço proximal da coxa|o terço médio da coxa|o terço distal da coxa|o joelho|o terço proximal da perna|"
               "o terço médio da perna|o terço distal da perna|o tornozelo", 190).itemInicial("o terço distal da perna"),
         linha(54), caixa(V::chamado(m.terminoCm, "cbRefluxoSafMagnaTerminoCm" + S), QString()).mantida(),
         numerico(V::chamado(m.terminoDistancia, "nudRefluxoSafMagnaTerminoCm" + S), "10", 0, 44).limites(0, 100), rotulo("cm", txt(r.cmTermino)),
         lista(V::chamado(m.terminoAcimaAbaixo, "cbRefluxoSafMagnaTerminoAcimaAbaixo" + S), "acima|abaixo", 70),
         lista(V::chamado(m.terminoReferencia, "cbRefluxoSafMagnaTerminoReferencia" + S), kReferencias, 200).itemInicial(kReferenciaPadrao).mantida(),
         linha(), caixa(V::chamado(m.safMagnaAusente, "chbSafMagna" + S + "Ausente"), "safena magna ausente (safenectomia total)"),
         linha(), caixa(V::chamado(m.refluxoSafParva, "chbRefluxoSafParva" + S), "safena parva"),
         lista(V::chamado(m.parvaLocal, "cbRefluxoSafParva" + S + "Local"),
               "em seu terço superior.|em seu terço médio.|em seu terço inferior.|em toda sua extensão.|em seus terços superior e médio.|"
               "em seus terços médio e inferior.", 230).itemInicial("em toda sua extensão.")},
        // Thrombophlebitis.
        {caixa(V::chamado(m.tromboflebiteMagna, "chbTrmboflebiteSafenaMagna" + S), "safena magna"), espaco(12),
         caixa(V::chamado(m.tromboflebiteParva, "chbTrmboflebiteSafenaParva" + S), "safena parva")},
        // Sapheno-popliteal junction.
        {listaFixa(V::chamado(m.juncao, "cbJuncaoSafenoPoplitea" + S), kJuncao, 300)},
        // Great-saphenous calibres at up to four sites, captioned by the settings.
        juntar({{caixa(V::chamado(m.incluirCalibresMagna, "chbIncluirCalibresSafMagna" + S + b), "Incluir calibres da safena magna").marcada(),
                 linha(8)},
                sitio(0, "crossa", 0.5), {espaco(16)}, sitio(1, "   coxa distal", 0.4),
                {linha(8)}, sitio(2, "perna distal", 0.3), {espaco(16)}, sitio(3, "perna distal", 0.3)}),
        // Small-saphenous calibre.
        {caixa(V::chamado(m.incluirCalibreParva, "chbIncluirCalibresSafParva" + S), "Incluir calibre da safena parva"),
         comprimento(V::chamado(m.calibreParva, "nudCalibreSafParva" + S), 0.5, 48).limites(0, 100).desabilitada(), unidade(txt(r.unidadeParva))},
        // Insufficient collaterals and reticular veins.
        {lista(V::chamado(m.colateraisFace, "cbVaricosidades" + S + "Face"), kFaces, 200),
         lista(V::chamado(m.colateraisLocal, "cbVaricosidades" + S + "Local"), kLocais, 170)},
        {lista(V::chamado(m.reticularesFace, "gbVeiasReticulares" + S + "Face"), kFaces, 200), lista(V::chamado(m.reticularesLocal, reticularLocal), kLocais, 170)},
        // Three perforator rows: face, place, distance from a landmark, calibre.
        perfurantes,
    };
    // clang-format on
    for (size_t i = 0; i < std::size(kPaineis); ++i) {
        // Index i selects the description here and the matching entry of tabelas, so both lists
        // must have the same length and order.
        const PainelDaColuna &p = kPaineis[i];
        TCategoryPanel *painel = painelDeLinhas(g, nomeDoPainel(p, lado), QString::fromUtf8(p.titulo), p.estado, tabelas[i]);
        // The condition reads the box each time it is asked, so it follows the mode without being
        // set again. The box must exist by the time a panel first asks.
        if (p.superficial)
            definirCondicaoDeAbertura(painel, [this] { return !somenteTVP(); });
        // Kept at the same index as in kPaineis, which lets later loops look up the superficial
        // flag of a panel by its position.
        m.paineis[i] = painel;
    }
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TFormDopplerVenosoMMII::adicionarRegras()
{
    // Both legs get their rules at once, whichever side is selected, so changing the side later
    // needs no new registration.
    adicionarRegrasDoLado(Lado::Direito);
    adicionarRegrasDoLado(Lado::Esquerdo);

    // A side radio acts when it ends selected: the columns follow (TLadosDoFormulario) and the
    // findings go back to their initial values, so the hidden leg never reports anything.
    for (QRadioButton *rb : {rbDopplerVenosoMID, rbDopplerVenosoMIE, rbDopplerVenosoMMII}) {
        const QString nome = rb->objectName() + QStringLiteral("Click");
        // The reiniciando() test stops a loop: this rule starts a reset, and a reset that runs the
        // rules would otherwise arrive here and start another.
        interlocks().registrar(nome, QString(), [this, rb] {
            if (rb->isChecked() && !reiniciando())
                Reseta_Formulario();
        });
        // Moving from one radio to another emits toggled twice, false for the old button and true
        // for the new one. Acting on true alone gives one reset per change.
        connect(rb, &QRadioButton::toggled, this, [this, nome](bool marcado) {
            if (marcado)
                Executa_Protegido([this, nome] { interlocks().executar(nome); });
        });
    }
    // Only a change of the box switches the panels (not the creation nor the reset's rules).
    interlocks().registrar(QStringLiteral("chbDopplerVenosoAvaliarSomenteTVPClick"), QString(), [this] { chbDopplerVenosoAvaliarSomenteTVPClick(); });
    // The rule is registered with an empty trigger name, so this connection is what runs it when
    // the box changes.
    connect(chbDopplerVenosoAvaliarSomenteTVP, &QCheckBox::toggled, this,
            [this] { Executa_Protegido([this] { interlocks().executar(QStringLiteral("chbDopplerVenosoAvaliarSomenteTVPClick")); }); });
}

// Registers the rules of one leg. The two ends of the reflux extent and the great-saphenous reflux
// box use code, because their outcome depends on several boxes together; the remaining rules are
// declarative and refer to controls by name. The pointers of Membro must be bound before this
// runs.
void TFormDopplerVenosoMMII::adicionarRegrasDoLado(Lado lado)
{
    const Membro &m = membro(lado);
    const QString S = letraDoLado(lado);
    const QString b = comB(lado);
    const RotulosDoLado &r = rotulos(lado);
    const auto txt = [](const char *t) { return QString::fromUtf8(t); };

    // The pair rule of each end of the reflux extent: exactly one box of a pair stays ticked, and
    // the inputs of the ticked mode are enabled while the great saphenous refluxes.
    struct Par {
        const char *fim;
        QCheckBox *tradicional, *cm;
        QComboBox *extensao, *acimaAbaixo, *referencia;
        TCampoNumerico *distancia;
        const char *rotuloCm;
    };
    // clang-format off
    const Par pares[] = {{.fim = "Origem", .tradicional = m.origemTradicional, .cm = m.origemCm, .extensao = m.origem,
                          .acimaAbaixo = m.origemAcimaAbaixo, .referencia = m.origemReferencia, .distancia = m.origemDistancia,
                          .rotuloCm = r.cmOrigem},
                         {.fim = "Termino", .tradicional = m.terminoTradicional, .cm = m.terminoCm, .extensao = m.termino,
                          .acimaAbaixo = m.terminoAcimaAbaixo, .referencia = m.terminoReferencia, .distancia = m.terminoDistancia,
                          .rotuloCm = r.cmTermino}};
    // clang-format on
    QStringList tratadoresDosPares;
    // The two labels must stay in the first two places: the reflux rule enables them with mid(0,
    // 2). The loop below appends the controls of each pair, so the full list is what gets disabled
    // when there is no reflux.
    QList<QWidget *> extensao = {controle<QLabel>(txt(r.desde)), controle<QLabel>(txt(r.ate))};
    for (const Par &p : pares) {
        QWidget *rotuloCm = controle<QLabel>(txt(p.rotuloCm));
        QCheckBox *refluxo = m.refluxoSafMagna;
        // The inputs that make sense in centimetre mode; they are switched as a group, opposite to
        // the list of traditional sites.
        const QList<QWidget *> centimetros = {p.distancia, rotuloCm, p.acimaAbaixo, p.referencia};
        const QString tradicional = p.tradicional->objectName() + QStringLiteral("Click");
        const QString cm = p.cm->objectName() + QStringLiteral("Click");
        // The lambda copies p because the array pares is local and is gone when the rule runs; the
        // copied pointers refer to controls of the form.
        interlocks().registrar(tradicional, p.tradicional->objectName(), [p, refluxo, centimetros] {
            // Unticking the traditional box while the centimetre box is also clear ticks it again,
            // so the user leaves a mode by choosing the other one and not by clearing the current
            // one.
            if (!p.cm->isChecked())
                marcar(p.tradicional, true);
            if (p.tradicional->isChecked() && refluxo->isChecked()) {
                marcar(p.cm, false);
                for (QWidget *w : centimetros)
                    w->setEnabled(false);
                p.extensao->setEnabled(true);
            }
        });
        interlocks().registrar(cm, p.cm->objectName(), [p, refluxo, centimetros] {
            // Mirror of the rule above. Example: with traditional ticked, the user ticks
            // centimetres; this test does nothing, then the block below clears traditional,
            // enables the four centimetre inputs and disables the list of sites.
            if (!p.tradicional->isChecked())
                marcar(p.cm, true);
            if (p.cm->isChecked() && refluxo->isChecked()) {
                marcar(p.tradicional, false);
                for (QWidget *w : centimetros)
                    w->setEnabled(true);
                p.extensao->setEnabled(false);
            }
        });
        // The traditional rule of a pair is queued before the centimetre one. Run in this order
        // with reflux ticked, they settle any starting state: if both boxes are ticked or both are
        // clear, traditional wins; if centimetres alone is ticked, it stays.
        tratadoresDosPares << tradicional << cm;
        extensao << p.tradicional << p.cm << p.extensao << centimetros;
    }

    // Reflux excludes two other findings of the same vein, its absence and its thrombophlebitis,
    // and opens the fields that describe the extent.
    interlocks().registrar(m.refluxoSafMagna->objectName() + QStringLiteral("Click"), m.refluxoSafMagna->objectName(),
                           [this, lado, extensao, tratadoresDosPares] {
                               // Fetched again from the side, since capturing the outer reference
                               // by copy would copy the whole Membro into the rule.
                               const Membro &m = membro(lado);
                               if (m.refluxoSafMagna->isChecked()) {
                                   marcar(m.safMagnaAusente, false);
                                   for (QWidget *w : extensao.mid(0, 2))
                                       w->setEnabled(true);
                                   // Just the mode boxes and the labels are enabled directly. The
                                   // inputs behind them are left to the pair rules, which know
                                   // which mode is ticked.
                                   for (QCheckBox *c : {m.origemTradicional, m.origemCm, m.terminoTradicional, m.terminoCm})
                                       c->setEnabled(true);
                                   // These rules test the reflux box themselves, so they have an
                                   // effect here because it is already ticked.
                                   for (const QString &t : tratadoresDosPares)
                                       interlocks().executar(t);
                                   marcar(m.tromboflebiteMagna, false);
                                   m.tromboflebiteMagna->setEnabled(false);
                               } else {
                                   // Disabling does not clear anything: ticks, texts and distances
                                   // survive, so ticking reflux again brings back the mode chosen
                                   // before.
                                   for (QWidget *w : extensao)
                                       w->setEnabled(false);
                                   m.tromboflebiteMagna->setEnabled(true);
                               }
                           });

    // The right leg needs the extra "b" in this control name, and the table below uses the name
    // both as a trigger and as a target. That table also makes reflux and thrombophlebitis of the
    // small saphenous exclude each other, and lets an absent great saphenous clear its reflux,
    // calibres and thrombophlebitis.
    const QString calibresMagna = "chbIncluirCalibresSafMagna" + S + b;
    QStringList detalhesDosCalibres;
    // Collects twelve names, a field, a caption and a unit for each of the four sites, so the box
    // that includes the calibres governs them all. The fourth site is listed even when the
    // settings hide it.
    for (size_t i = 0; i < 4; ++i)
        detalhesDosCalibres << m.calibresMagna[i]->objectName() << txt(r.sitios[i]) << txt(r.unidadesDosSitios[i]);
    // clang-format off
    interlocks().adicionar({
        {.nome = "chbRefluxoSafParva" + S + "Click", .gatilho = "chbRefluxoSafParva" + S,
         .seVerdadeira = {.desmarca = {"chbTrmboflebiteSafenaParva" + S}, .desabilita = {"chbTrmboflebiteSafenaParva" + S}},
         .seFalsa = {.habilita = {"chbTrmboflebiteSafenaParva" + S}}},
        {.nome = "chbTrmboflebiteSafenaMagna" + S + "Click", .gatilho = "chbTrmboflebiteSafenaMagna" + S,
         .desabilita = {"chbRefluxoSafMagna" + S}, .seVerdadeira = {.desmarca = {"chbRefluxoSafMagna" + S}}},
        {.nome = "chbTrmboflebiteSafenaParva" + S + "Click", .gatilho = "chbTrmboflebiteSafenaParva" + S,
         .desabilita = {"chbRefluxoSafParva" + S}, .seVerdadeira = {.desmarca = {"chbRefluxoSafParva" + S}}},
        {.nome = "chbSafMagna" + S + "AusenteClick", .gatilho = "chbSafMagna" + S + "Ausente",
         .desabilita = {"chbRefluxoSafMagna" + S, calibresMagna, "chbTrmboflebiteSafenaMagna" + S},
         .seVerdadeira = {.desmarca = {"chbRefluxoSafMagna" + S, calibresMagna, "chbTrmboflebiteSafenaMagna" + S}}},
        // The right box is "...Db"; its handler keeps the name without the "b".
        {.nome = "chbIncluirCalibresSafMagna" + S + "Click", .gatilho = calibresMagna, .habilita = detalhesDosCalibres,
         .seVerdadeira = {.desmarca = {"chbSafMagna" + S + "Ausente"}}},
        {.nome = "chbIncluirCalibresSafParva" + S + "Click", .gatilho = "chbIncluirCalibresSafParva" + S,
         .habilita = {"nudCalibreSafParva" + S, txt(r.unidadeParva)}},
    });
    // clang-format on
    interlocks().adicionar(m_regrasDasPerfurantes[lado == Lado::Direito ? 0 : 1]);
}

bool TFormDopplerVenosoMMII::somenteTVP() const
{
    return chbDopplerVenosoAvaliarSomenteTVP->isChecked();
}

// Applies the mode to both legs, including one that is not shown, so that a later change of side
// finds its panels in the right state.
void TFormDopplerVenosoMMII::chbDopplerVenosoAvaliarSomenteTVPClick()
{
    // The box has already changed when toggled is emitted, so this reads the new mode, and the
    // opening condition of the superficial panels agrees with it.
    const bool tvp = somenteTVP();
    for (const Membro *m : {&direito, &esquerdo}) {
        for (size_t i = 0; i < m->paineis.size(); ++i) {
            TCategoryPanel *p = m->paineis[i];
            if (kPaineis[i].superficial) {
                p->setEnabled(!tvp);
                // Leaving the mode expands all the superficial panels, even those whose reset
                // state is collapsed, such as "gbCalibreParva".
                p->setCollapsed(tvp);
            } else {
                // Deep panels move the opposite way and are never disabled here: they open when
                // the mode is switched on and collapse when it is switched off.
                p->setCollapsed(!tvp);
            }
        }
    }
}

// Brings the enabled state of the superficial panels back in line with the mode, without expanding
// or collapsing them. A reset needs this because the mode box keeps its value through it.
void TFormDopplerVenosoMMII::habilitarSistemaSuperficial()
{
    for (const Membro *m : {&direito, &esquerdo})
        for (size_t i = 0; i < m->paineis.size(); ++i)
            if (kPaineis[i].superficial)
                m->paineis[i]->setEnabled(!somenteTVP());
}

// ---- Reset --------------------------------------------------------------------------------------------------

void TFormDopplerVenosoMMII::Reseta_Formulario()
{
    // The controls listed are the ones left out of the reset. Without them, choosing a side would
    // undo the very choice that started the reset.
    restaurarControles({rbDopplerVenosoMID, rbDopplerVenosoMIE, rbDopplerVenosoMMII, chbDopplerVenosoAvaliarSomenteTVP});
    reiniciarFormulario();
    for (const Membro *m : {&direito, &esquerdo})
        for (const Perfurante &p : m->perfurantes)
            p.calibre->pintarDeVermelho();
}

void TFormDopplerVenosoMMII::reiniciarFormulario()
{
    // The reference lists keep the word form the settings gave their first item; only their text
    // goes back. The origin lists are not reset at all.
    for (const Membro *m : {&direito, &esquerdo})
        for (QComboBox *c : {m->origemReferencia, m->terminoReferencia}) {
            // findText returns -1 when the item is missing, which clears the selection; the next
            // line then still writes the default text into an editable list.
            c->setCurrentIndex(c->findText(kReferenciaPadrao));
            c->setEditText(kReferenciaPadrao);
        }
    habilitarSistemaSuperficial();
}

// ---- Settings -----------------------------------------------------------------------------------------------

void TFormDopplerVenosoMMII::Le_Configuracoes_do_Arquivo_INI()
{
    // ler() has to come before separadorDeParagrafos(), so that the separator handed to the form
    // is the one just read.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesDopplerVenoso();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// The two passes do not depend on each other's order: the first writes the caption of site 0, the
// second those of sites 1 to 3.
void TFormDopplerVenosoMMII::aplicarConfiguracoesDeAparencia()
{
    aplicarFormaDaCrossa();
    aplicarSitiosDosCalibres();
}

void TFormDopplerVenosoMMII::aplicarFormaDaCrossa()
{
    // Any setting other than "crossa", an empty one included, selects "croça".
    const bool crossa = ConfigVenosoCrossa == QLatin1String("crossa");
    const QString escolhida = crossa ? QStringLiteral("crossa") : QStringLiteral("croça");
    const QString outra = crossa ? QStringLiteral("croça") : QStringLiteral("crossa");
    for (const Membro *m : {&direito, &esquerdo}) {
        // Setting an item of a list may rewrite its text: the text is decided before.
        const auto trocarPrimeiroItem = [](QComboBox *c, const QString &item, bool trocarTexto) {
            // The text is replaced just when the caller says so; otherwise the current text, which
            // may have been typed by hand, is put back after the item changes.
            const QString texto = trocarTexto ? item : c->currentText();
            c->setItemText(0, item);
            c->setEditText(texto);
        };
        // Example: with "crossa" chosen, a field showing "a croça" becomes "a crossa", while one
        // showing "o joelho" keeps its text and just the first item of its list changes.
        trocarPrimeiroItem(m->origem, QStringLiteral("a ") + escolhida, m->origem->currentText() == QStringLiteral("a ") + outra);
        // Unlike the origin list, an empty reference is filled with the first item. The default
        // reference matches neither test and stays.
        for (QComboBox *c : {m->origemReferencia, m->terminoReferencia})
            trocarPrimeiroItem(c, QStringLiteral("da ") + escolhida, c->currentText() == QStringLiteral("da ") + outra || c->currentText().isEmpty());
        m->sitiosMagna[0]->setText(escolhida);
    }
}

void TFormDopplerVenosoMMII::aplicarSitiosDosCalibres()
{
    // One row per value of the setting: the captions of the second and third sites, and whether
    // the fourth site is shown.
    struct Opcao {
        const char *valor, *sitio2, *sitio3;
        bool quartoSitio;
    };
    // With option "1" the third site is already the distal leg, so the fourth is hidden. Options
    // "2" and "3" use the third place for another level and leave the distal leg to the fourth.
    static const Opcao opcoes[] = {{.valor = "1", .sitio2 = "   coxa distal", .sitio3 = "perna distal", .quartoSitio = false},
                                   {.valor = "2", .sitio2 = "   coxa distal", .sitio3 = "perna proximal", .quartoSitio = true},
                                   {.valor = "3", .sitio2 = "coxa proximal", .sitio3 = "          joelho", .quartoSitio = true}};
    for (const Opcao &o : opcoes) {
        // A setting that matches no row changes nothing: captions and visibility stay as they
        // were.
        if (MedidasSafenaOpcao != QLatin1String(o.valor))
            continue;
        for (const Membro *m : {&direito, &esquerdo}) {
            m->sitiosMagna[1]->setText(QString::fromUtf8(o.sitio2));
            m->sitiosMagna[2]->setText(QString::fromUtf8(o.sitio3));
            m->sitiosMagna[3]->setText(QStringLiteral("perna distal"));
            // The casts give the braced list a single element type; a numeric field and labels
            // together could not be deduced. Field, caption and unit are shown or hidden together,
            // and hiding the field does not clear its value.
            for (QWidget *w : {static_cast<QWidget *>(m->calibresMagna[3]), static_cast<QWidget *>(m->sitiosMagna[3]),
                               static_cast<QWidget *>(m->unidadesMagna[3])})
                w->setVisible(o.quartoSitio);
        }
    }
}

void TFormDopplerVenosoMMII::lblConfiguracoesClick()
{
    // Goes through the static opener, so the form's own link and the main menu reach the settings
    // window by the same path.
    ConfigDopplerVenosoMMIIClick();
}

void TFormDopplerVenosoMMII::ConfigDopplerVenosoMMIIClick()
{
    Abre_Janela_de_Configuracoes(FormConfigDopplerVenosoMMII);
}
