/*
 * Builds the carotid exam form as two mirrored columns and wires the rules between their boxes.
 * One routine draws either side, binding the controls to that side's vessels and to its places in
 * the shared segment array, and returns the side's rules. These are registered only after both
 * sides exist, because some of them name controls of the opposite side. Velocity edits raise a
 * single form-wide flag, which a reset clears again after writing its own values. Settings are
 * read from the section shared with the settings window and decide whether the vertebral panels
 * are visible.
 */
#include "Form_Carotidas.h"

#include "ConfigCarotidas.h"
#include "ConfigCarotidas_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>

using namespace Linhas;

namespace {

const QString kTiposDePlaca = QStringLiteral("fibrocalcificada|calcificada|hipoecogênica|anecogênica|hiperecogênica");
// Must be spelled as one of the items of kTiposDePlaca: the reset looks it up with findText, and a
// text that is not found gives index -1, which leaves the list with no selection.
const QString kTipoNoReset = QStringLiteral("calcificada");
const QString kEspessurasDePlaca = QStringLiteral("não citar|1,0 mm|1,5 mm|2,0 mm|2,5 mm|3,0 mm|3,5 mm|4,0 mm|4,5 mm|5,0 mm|5,5 mm|6,0 mm");
const QString kSuperficies = QStringLiteral("não citar|regular|irregular");
const QString kLocaisDaCarotidaComum = QStringLiteral("no terço proximal|no terço médio|no terço distal");
// Serves both the internal and the external carotid.
const QString kLocaisDaEmergencia = QStringLiteral("na emergência|no terço proximal|no terço médio|no terço distal");
const QString kLocaisDoBulbo = QStringLiteral("na parede anterior|na parede posterior|na parede lateral|na parede medial");
const QString kEspessurasMedioIntimais = QStringLiteral("0,2|0,3|0,4|0,5|0,6|0,7|0,8|0,9|1,0|1,1|1,2|1,3|1,4|1,5|1,6|1,7|1,8|1,9|2,0");
// Used twice per side, as the item first shown and as the reference text given to
// registrarListaVermelha, so both must stay the same item of kEspessurasMedioIntimais.
const QString kEspessuraIntocada = QStringLiteral("0,7");
const QString kFluxosVertebrais = QStringLiteral("anterógrado|retrógrado|ausente");

// A segment's plaque rows: its name in its controls ("CarComum": chbCarComumDirSemPlacas,
// chbPlacaCarComumDir), whether it is complete (the minimal-plaque box, thickness and surface; not
// the external carotid), its location items and the first one shown, and its name in the report
// (" da carótida comum direita").
struct PlacasDoSegmento {
    QString nome;
    bool completo;
    QString locais, localInicial;
    QString palavras;
};

// The plaque rows of one segment of one side ("Dir" or "Esq"), binding the segment's controls, and
// the rules of its boxes.
GrupoDeControles placas(TFormCarotidas::Segmento &g, const QString &l, const PlacasDoSegmento &p)
{
    using V = VinculoDeControle;
    const QString &s = p.nome, &locais = p.locais, &localInicial = p.localInicial;
    const bool completo = p.completo;
    g.palavras = p.palavras;
    // Cleared first because an incomplete segment never binds these three. Code that walks the
    // segments must test them for null, as the incipient atheromatosis button does with
    // placasMinimas.
    g.placasMinimas = nullptr;
    g.espessura = g.superficie = nullptr;
    const V semPlacas = V::chamado(g.semPlacas, "chb" + s + l + "SemPlacas");
    // The side comes straight after the segment name, but the fixed parts vary: "CarInt" and "Esq"
    // give chbPlacaCarIntEsq here and chbCarIntEsqSemPlacas above. The rules refer to controls by
    // these names, so they reuse the binding's nome instead of composing the text again.
    const V placa = V::chamado(g.placa, "chbPlaca" + s + l);
    const V tipo = V::chamado(g.tipo, "cbPlaca" + s + l + "Tipo");
    const V local = V::chamado(g.local, "cbPlaca" + s + l + "Local");

    GrupoDeControles grupo;
    grupo.linhas = {caixa(semPlacas, "sem placas").normal()};
    if (!completo) {
        // clang-format off
        grupo.linhas.insert(grupo.linhas.end(), {
            linha(), caixa(placa, "placa"), listaFixa(tipo, kTiposDePlaca, 120).desabilitada(),
            listaFixa(local, locais, 150).itemInicial(localInicial).desabilitada(),
        });
        // The two boxes exclude each other: ticking one unticks the other. Neither rule has a part
        // for unticking, so both boxes may end up empty.
        grupo.regras = {
            {.nome = semPlacas.nome + "Click", .gatilho = semPlacas.nome, .seVerdadeira = {.desmarca = {placa.nome}}},
            {.nome = placa.nome + "Click", .gatilho = placa.nome, .habilita = {tipo.nome, local.nome},
             .seVerdadeira = {.desmarca = {semPlacas.nome}}},
        };
        // clang-format on
        return grupo;
    }
    // A complete segment has three boxes that exclude each other, so each rule below unticks the
    // other two. A fourth box would have to be added to the lists of all three.
    const V minimas = V::chamado(g.placasMinimas, "chb" + s + l + "PlacasMinimas");
    const V espessura = V::chamado(g.espessura, "cbPlaca" + s + l + "Espessura");
    const V superficie = V::chamado(g.superficie, "cbPlaca" + s + l + "Superficie");
    // The labels get names of their own so that the plaque rule can enable and disable them
    // together with the lists they describe.
    const QString rotuloDaEspessura = "lblPlaca" + s + l + "Espessura";
    const QString rotuloDaSuperficie = "lblPlaca" + s + l + "Superficie";
    // clang-format off
    grupo.linhas.insert(grupo.linhas.end(), {
        caixa(minimas, "com placas mínimas"),
        linha(), caixa(placa, "placa"), listaFixa(tipo, kTiposDePlaca, 120).desabilitada(),
        listaFixa(local, locais, 150).itemInicial(localInicial).desabilitada(),
        linha(20), rotulo("espessura:", rotuloDaEspessura).desabilitada(),
        listaFixa(espessura, kEspessurasDePlaca, 85).desabilitada(), espaco(8),
        rotulo("superfície:", rotuloDaSuperficie).desabilitada(),
        listaFixa(superficie, kSuperficies, 90).desabilitada(),
    });
    // clang-format on
    grupo.regras = {
        {.nome = semPlacas.nome + "Click", .gatilho = semPlacas.nome, .seVerdadeira = {.desmarca = {placa.nome, minimas.nome}}},
        {.nome = minimas.nome + "Click", .gatilho = minimas.nome, .seVerdadeira = {.desmarca = {semPlacas.nome, placa.nome}}},
        {.nome = placa.nome + "Click",
         .gatilho = placa.nome,
         .habilita = {tipo.nome, local.nome, espessura.nome, superficie.nome, rotuloDaEspessura, rotuloDaSuperficie},
         .seVerdadeira = {.desmarca = {semPlacas.nome, minimas.nome}}},
    };
    // The rules are returned rather than registered here, which lets the caller interleave those
    // of the two sides.
    return grupo;
}

// The two velocity fields of a vessel: systolic and diastolic, in cm/s.
TabelaDeControles velocidades(TCampoNumerico *&campoSistolico, TCampoNumerico *&campoDiastolico, const QString &vaso, const QString &l,
                              const char *sistolica, double maximoSistolica, const char *diastolica)
{
    using V = VinculoDeControle;
    // clang-format off
    return {linha(), rotulo("velocidade sistólica:"),
            velocidade(V::chamado(campoSistolico, "nudVelSist" + vaso + l), sistolica).limites(0.0, maximoSistolica), rotulo("cm/s"),
            espaco(12), rotulo("velocidade diastólica:"),
            velocidade(V::chamado(campoDiastolico, "nudVelDiast" + vaso + l), diastolica).limites(0.0, 300.0), rotulo("cm/s")};
    // clang-format on
}

// Called while the base class is being initialised, before the form's own members exist, so it is
// a free function that uses nothing of the form.
TFormularioDeExame::Descricao descricaoDasCarotidas()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormCarotidas");
    d.codigoDoExame = QStringLiteral("CARTD");
    d.regraDaUnidade = RegraDaUnidade::Nenhuma;
    d.vermelhoACadaAplicacao = true;
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

const QStringList &TFormCarotidas::Paragrafos_do_Laudo()
{
    // Split once, on the first call, and kept for the rest of the run. It starts from the default
    // order and not the user's, so changing the order setting does not affect it; a default of
    // "a*b*c" would give three entries.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USCarotidas().split(QLatin1Char('*'));
    return p;
}

TFormCarotidas::TFormCarotidas(QWidget *parent)
    : TFormularioDeExame(descricaoDasCarotidas(), parent)
{
    // The button has to exist before the next statement can find it by name and connect it.
    TConstrutorDeSecao(*this, faixaDoTopo()).construir({botao("btnCarotidasAteromatoseIncipiente", "Assinalar sinais incipientes de ateromatose")});
    connect(controle<QPushButton>(QStringLiteral("btnCarotidasAteromatoseIncipiente")), &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnCarotidasAteromatoseIncipienteClick(); }); });
    // Both columns are built before any rule is added, since each side's thickness rule names the
    // other side's box and the rules of both sides are interleaved.
    const RegrasDoLado daDireita = construirColuna(Lado::Direito);
    const RegrasDoLado daEsquerda = construirColuna(Lado::Esquerdo);
    adicionarRegras(daDireita, daEsquerda);
    // The form is drawn with the external carotid diastolic velocity at 20; the reset writes 25.
    direito.diastExterna->setText(QStringLiteral("20"));
    // Both writes come before the valueChanged connections below, so drawing these starting values
    // cannot count as a velocity informed by the user.
    esquerdo.diastExterna->setText(QStringLiteral("20"));
    for (Vasos *l : {&direito, &esquerdo})
        for (TCampoNumerico *c :
             {l->sistComum, l->diastComum, l->sistInterna, l->diastInterna, l->sistExterna, l->diastExterna, l->sistVertebral, l->diastVertebral})
            connect(c, &QDoubleSpinBox::valueChanged, this, [this, c] { AlgumaVelocidadeFoiInformada(c); });
    // Comes last, when the controls, the rules and the velocity connections are all in place.
    FormCreate();
}

// One column: the side's five panels, binding the side's vessels and its four plaque segments.
// The segments sit in `segmentos` in the order the plaque lists walk them (common carotid, bulb,
// internal carotid, external carotid; right before left).
TFormCarotidas::RegrasDoLado TFormCarotidas::construirColuna(Lado lado)
{
    using V = VinculoDeControle;
    const bool daDireita = lado == Lado::Direito;
    // This suffix ends up in the control names, including the vertebral panels that
    // aplicarConfiguracoesDeAparencia finds by name, so it cannot be changed here alone.
    const QString l = daDireita ? QStringLiteral("Dir") : QStringLiteral("Esq");
    Vasos &d = daDireita ? direito : esquerdo;
    // Even places belong to the right side and odd ones to the left: the right bulb is 2 * 1 + 0 =
    // 2 and the left internal carotid is 2 * 2 + 1 = 5. Four segments on two sides fill places 0
    // to 7.
    const auto segmento = [&](int ordemNaLista) -> Segmento & { return segmentos[size_t(2 * ordemNaLista + (daDireita ? 0 : 1))]; };
    QWidget *coluna = this->coluna(lado);
    const QString palavra = daDireita ? QStringLiteral("direita") : QStringLiteral("esquerda");

    // The heading: a folded panel that only shows the side's caption.
    auto *titulo =
        new TCategoryPanelGroup(daDireita ? QStringLiteral("CategoryPanelGroupTituloE") : QStringLiteral("CategoryPanelGroupTituloD"), coluna);
    TCategoryPanel *cabecalho =
        titulo->adicionarPainel(titulo->objectName() + QStringLiteral("_Painel"),
                                daDireita ? QStringLiteral("LADO DIREITO:") : QStringLiteral("LADO ESQUERDO:"), TCategoryPanel::kAlturaRecolhida);
    cabecalho->setCollapsed(true);
    // Disabled as well as folded, so the user cannot open the empty panel.
    cabecalho->setEnabled(false);
    titulo->ajustarAltura();
    coluna->layout()->addWidget(titulo);

    // aplicarConfiguracoesDeAparencia asks for these two groups by the same names to adjust their
    // heights. Only this group is registered as a section, not the heading above it.
    auto *grupo = new TCategoryPanelGroup(daDireita ? QStringLiteral("AdvPanelGroup1") : QStringLiteral("AdvPanelGroup3"), coluna);
    coluna->layout()->addWidget(grupo);
    registrarSecao(grupo);

    // The number passed to segmento, not the order of these calls, decides the place in the array:
    // the internal carotid is bound before the bulb, yet it takes order 2 and the bulb order 1.
    const GrupoDeControles comum = placas(segmento(0), l,
                                          {.nome = "CarComum",
                                           .completo = true,
                                           .locais = kLocaisDaCarotidaComum,
                                           .localInicial = "no terço médio",
                                           .palavras = " da carótida comum " + palavra});
    const GrupoDeControles interna = placas(segmento(2), l,
                                            {.nome = "CarInt",
                                             .completo = true,
                                             .locais = kLocaisDaEmergencia,
                                             .localInicial = "na emergência",
                                             .palavras = " da carótida interna " + palavra});
    const GrupoDeControles bulbo = placas(
        segmento(1), l,
        {.nome = "Bulbo", .completo = true, .locais = kLocaisDoBulbo, .localInicial = "na parede posterior", .palavras = " do bulbo à " + palavra});
    // Being incomplete, this segment has no minimal-plaque box, thickness or surface, and its
    // pointers to them stay null.
    const GrupoDeControles externa = placas(segmento(3), l,
                                            {.nome = "CarExt",
                                             .completo = false,
                                             .locais = kLocaisDaEmergencia,
                                             .localInicial = "na emergência",
                                             .palavras = " da carótida externa " + palavra});
    // Kept in variables because they are needed twice: to draw the row in the common carotid panel
    // and, through their names, in the rules returned at the end.
    const V citarEspessura = V::chamado(d.citarEspessura, "chbEspessuraMedioIntimal" + l);
    const V espessura = V::chamado(d.espessura, "cbEspessuraMedioIntimal" + l);

    painelDeLinhas(*grupo, QStringLiteral("gbCarotidaComum") + l, QStringLiteral("A. Carótida comum ") + palavra,
                   juntar({comum.linhas,
                           {linha(), caixa(citarEspessura, "citar espessura do complexo mediointimal:  "),
                            listaSemTeclado(espessura, kEspessurasMedioIntimais, 52).itemInicial(kEspessuraIntocada).desabilitada(), rotulo("mm")},
                           velocidades(d.sistComum, d.diastComum, "CarComum", l, "90", 300.0, "15")}));
    // The systolic field goes up to 500 cm/s here, against 300 for the other vessels; the
    // diastolic limit is 300 throughout.
    painelDeLinhas(*grupo, QStringLiteral("gbCarotidaInterna") + l, QStringLiteral("A. Carótida interna ") + palavra,
                   juntar({interna.linhas,
                           {linha(), caixa(V::chamado(d.tortuosa, "chbCarInt" + l + "Tortuosa"), "trajeto tortuoso")},
                           velocidades(d.sistInterna, d.diastInterna, "CarInterna", l, "60", 500.0, "20")}));
    // The bulb has plaque rows only, with no velocity fields, which is why the constructor
    // connects four pairs of velocities per side and not five.
    painelDeLinhas(*grupo, QStringLiteral("gbBulbo") + l, (daDireita ? QStringLiteral("Bulbo à direita") : QStringLiteral("Bulbo à esquerda")),
                   bulbo.linhas);
    painelDeLinhas(*grupo, QStringLiteral("gbCarotidaExterna") + l, QStringLiteral("A. Carótida externa ") + palavra,
                   juntar({externa.linhas, velocidades(d.sistExterna, d.diastExterna, "CarExterna", l, "80", 300.0, "25")}));
    painelDeLinhas(
        *grupo, QStringLiteral("gbVertebral") + l, QStringLiteral("A. vertebral ") + palavra,
        juntar({{rotulo("fluxo:", "lblFluxoVertebral" + l), listaFixa(V::chamado(d.fluxoVertebral, "cbVert" + l + "Fluxo"), kFluxosVertebrais, 110)},
                velocidades(d.sistVertebral, d.diastVertebral, "Vertebral", l, "50", 300.0, "15")}));
    // Adjusted once all five panels are in the group, so that the height takes each of them into
    // account.
    grupo->ajustarAltura();
    // Placed after the panels because the thickness list must already be bound when it is
    // registered.
    registrarListaVermelha(d.espessura, kEspessuraIntocada);
    // clang-format off
    return {.placas = {comum.regras, interna.regras, bulbo.regras, externa.regras},
            .citarEspessura = citarEspessura.nome,
            .espessura = espessura.nome};
    // clang-format on
}

void TFormCarotidas::adicionarRegras(const RegrasDoLado &direita, const RegrasDoLado &esquerda)
{
    // The loop uses the right side's count for both sides, which works because construirColuna
    // fills the same four entries for each. Their order is common, internal, bulb, external,
    // unlike the order in `segmentos`, so an index into one must not be used on the other. In the
    // thickness rules each box asks the other for its own state, so once the two agree a further
    // pass changes nothing.
    QList<RegraDeInterlock> regras;
    // Segment by segment (common carotid, internal carotid, bulb, external carotid), right before left.
    for (size_t s = 0; s < direita.placas.size(); ++s)
        regras << direita.placas[s] << esquerda.placas[s];
    // Both sides cite the thickness, or neither.
    for (const auto &[lado, outro] : {std::pair{&direita, &esquerda}, std::pair{&esquerda, &direita}})
        regras.append({.nome = lado->citarEspessura + "Click",
                       .gatilho = lado->citarEspessura,
                       .habilita = {lado->espessura},
                       .seVerdadeira = {.marca = {outro->citarEspessura}},
                       .seFalsa = {.desmarca = {outro->citarEspessura}}});
    interlocks().adicionar(regras);
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void TFormCarotidas::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesCarotidas();
    // Read before the separator is requested, so that the separator follows the values just loaded
    // and not the earlier ones.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormCarotidas::aplicarConfiguracoesDeAparencia()
{
    // Turning the setting off only hides the two panels; their flow and velocity controls still
    // exist and keep their values. The panel names must match those composed in construirColuna,
    // because the search result is used without a null test.
    const bool vertebrais = Secao_ConfiguracoesCarotidas().ligada(IncluirVertebraisNoLaudo);
    for (const char *nome : {"gbVertebralDir", "gbVertebralEsq"})
        findChild<TCategoryPanel *>(QLatin1String(nome))->setVisible(vertebrais);
    // Follows the visibility change, since hiding or showing a panel alters the height its group
    // needs; the background panel is adjusted after both groups for the same reason.
    for (const char *nome : {"AdvPanelGroup1", "AdvPanelGroup3"})
        grupo(QLatin1String(nome))->ajustarAltura();
    ajustarPainelDeFundo();
}

// Covers all eight segments, the external carotid included, because placas binds the type list
// before it separates complete from incomplete segments.
void TFormCarotidas::reiniciarFormulario()
{
    // The form is drawn with "fibrocalcificada"; every reset chooses "calcificada".
    for (const Segmento &s : segmentos)
        s.tipo->setCurrentIndex(s.tipo->findText(kTipoNoReset));
}

// Has to run after the reset has written its values: each velocity that changes passes through
// AlgumaVelocidadeFoiInformada and raises the flag, so clearing it earlier would have no lasting
// effect.
void TFormCarotidas::aposReiniciar()
{
    // The reset's own velocities are no velocities informed.
    Velocidade_Foi_Informada = false;
}

void TFormCarotidas::AlgumaVelocidadeFoiInformada(QObject *Sender)
{
    // One flag serves all sixteen fields and is not lowered when a value is put back. The spin box
    // signals only real changes, so typing 90 over 90 leaves the flag as it was.
    Velocidade_Foi_Informada = true;
    Gerencia_Cor_dos_Controles_Numericos(Sender);
}

void TFormCarotidas::btnCarotidasAteromatoseIncipienteClick()
{
    // Six boxes get "com placas mínimas"; the two external carotids have no such box and get "sem
    // placas" instead. Unticking whatever these exclude is left to the interlock rules.
    for (const Segmento &s : segmentos)
        (s.placasMinimas ? s.placasMinimas : s.semPlacas)->setChecked(true);
}

void TFormCarotidas::lblConfiguracoesClick()
{
    ConfigCarotidasClick();
}

void TFormCarotidas::ConfigCarotidasClick()
{
    // The same global pointer that the settings window's source defines as null at start; it is
    // non-null only while that window is open.
    Abre_Janela_de_Configuracoes(FormConfigCarotidas);
}
