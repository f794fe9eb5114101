/*
 * Builds the exam form for soft tissue and thorax from rows that describe controls and rules that
 * enable, untick or chain them. The constructor first makes the rows and rules of the repeated
 * groups, then builds the panels, and only then adds the rules. Rows and rules meet through
 * control names, so a name changed in a row must change in the rules too. The handlers read the
 * controls through m_laudo, the members the rows were bound to. The chosen area governs the thorax
 * panel: it opens or closes the buttons of each side, and each side's rule handles its details.
 */
#include "Form_PartesMoles.h"

#include "ConfigPartesMoles.h"
#include "ConfigPartesMoles_Secao.h"
#include "Dialogos.h"
#include "Form_PartesMoles_Laudo.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"

#include <QComboBox>
#include <QRadioButton>

#include <array>

using namespace Linhas;

namespace {

// Width of the whole panel group. Each thorax side takes half of it less 14, so 946 / 2 - 14 =
// 459, and two sides use 918 of the 946.
constexpr int kLarguraDosPaineis = 946;
constexpr int kRecuo = 24;

// Both strings also appear in the settings window's description, as classeDoFormulario and
// codigoDoExame, so change them together.
TFormularioDeExame::Descricao descricaoDasPartesMoles()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormPartesMoles");
    d.codigoDoExame = QStringLiteral("PARMOL");
    return d;
}

// A length field of this form: up to 100 in the form's unit.
LinhaDeControle medida(const VinculoDeControle &campo, double padraoCm)
{
    // Each length starts disabled and waits for the rule of the check box that leads its row. A
    // new length must be named in the habilita list of some rule, or it stays greyed.
    return comprimento(campo, padraoCm).limites(0.0, 100.0).desabilitada();
}

} // namespace

// The rows and rule of each thorax side and of each nodule, binding the members the report reads.
struct TFormPartesMoles::GruposRepetidos {
    // Rows and rule are made together because they share the same control names, but they are used
    // at different times: the rows by construirPaineis, the rule by adicionarRegras once the
    // controls exist.
    struct Grupo {
        TabelaDeControles linhas;
        RegraDeInterlock regra;
    };
    // Index 0 is the right side and index 1 the left, the same order as m_laudo->lados.
    // cbCitarAreaExaminadaLocalChange relies on that order to tell the sides apart.
    std::array<Grupo, 2> lados;
    std::array<Grupo, 3> nodulos;
};

namespace {

using Grupo = TFormPartesMoles::GruposRepetidos::Grupo;
using V = VinculoDeControle;

// The names of one side of the thorax: its letter ("D" or "E"), its group box and caption, the
// labels of its lung and diaphragm lists.
struct NomesDoHemitorax {
    // Appended to the names of the side's buttons and lists: with "E", "rbDerramePresente" becomes
    // "rbDerramePresenteE".
    QString letra;
    // Given in full because the box names do not follow the letter: one is "cbHemitoraxDir", the
    // other "gbHemitoraxEsq".
    QString caixa, titulo;
    QString rotuloDoPulmao, rotuloDaMobilidade;
};

// One side of the thorax. Its details follow its "derrame pleural:" alone, whichever of its three
// buttons is chosen.
Grupo ladoDoTorax(const NomesDoHemitorax &n, TFormPartesMoles::ControlesDoLaudo::LadoDoTorax &l)
{
    // Buttons, lists and labels all start disabled, with the absence of effusion already chosen.
    // The buttons wait for a thorax area, the lists and labels for the third button. Choosing that
    // button also unticks "chbCitarAusenciaDeMassasOuColecoes", whichever side it is on.
    const QString &letra = n.letra, &rotuloDoPulmao = n.rotuloDoPulmao, &rotuloDaMobilidade = n.rotuloDaMobilidade;
    Grupo g;
    // clang-format off
    g.linhas = {
        Linhas::grupo(n.caixa, n.titulo).com(kLarguraDosPaineis / 2 - 14),
            radio(V::chamado(l.naoCitar, "rbNaoCitarDerrame" + letra), "não citar").desabilitada(),
            linha(), radio(V::chamado(l.ausente, "rbDerrameAusente" + letra), "ausência de derrame pleural").marcada().desabilitada(),
            linha(), radio(V::chamado(l.presente, "rbDerramePresente" + letra), "derrame pleural:").desabilitada(),
            listaFixa(V::chamado(l.volume, "cbDerrameVolume" + letra), "laminar|discreto|pequeno|moderado|volumoso", 100).desabilitada(),
            listaFixa(V::chamado(l.septos, "cbDerrameSeptos" + letra), "sem septos visíveis|septado", 150).desabilitada(),
            linha(kRecuo), rotulo("parênquima pulmonar:", rotuloDoPulmao).desabilitada(),
            listaFixa(V::chamado(l.pulmao, "cbDerramePulmao" + letra),
                      "não citar|determina sombra acústica (aspecto aerado)|demonstra perda da ecogenicidade habitual (aspecto não aerado)", 270)
                .desabilitada(),
            linha(kRecuo), rotulo("mobilidade da cúpula frênica:", rotuloDaMobilidade).desabilitada(),
            listaFixa(V::chamado(l.mobilidade, "cbMobilidadeFrenica" + letra), "não citar|normal|diminuída|diminuída, com elevação diafragmática", 230)
                .desabilitada(),
        fim(),
    };
    // clang-format on
    const QString presente = "rbDerramePresente" + letra;
    // clang-format off
    g.regra = {.nome = presente + "Click", .gatilho = presente, .todas = {{.controle = presente}},
               .habilita = {"cbDerrameVolume" + letra, "cbDerrameSeptos" + letra, "cbDerramePulmao" + letra, "cbMobilidadeFrenica" + letra,
                            rotuloDoPulmao, rotuloDaMobilidade},
               .seVerdadeira = {.desmarca = {"chbCitarAusenciaDeMassasOuColecoes"}}};
    // clang-format on
    return g;
}

// One nodule: its number, its two "x" labels and its unit label.
Grupo nodulo(int n, const QString &x1, const QString &x2, const QString &rotuloDaUnidade, TFormPartesMoles::ControlesDoLaudo::Nodulo &c)
{
    // Names come from the number: for n = 2 the box is "chbNodulo2" and its lengths "nudNodulo2a",
    // "nudNodulo2b" and "nudNodulo2c". The labels are passed in because their numbers follow no
    // such pattern.
    const QString k = QString::number(n);
    Grupo g;
    // clang-format off
    g.linhas = {
        linha(kRecuo), caixa(V::chamado(c.descrito, "chbNodulo" + k), "nódulo " + k + " medindo").desabilitada(),
        medida(V::chamado(c.a, "nudNodulo" + k + "a"), 1.0), rotulo("x", x1).desabilitada(),
        medida(V::chamado(c.b, "nudNodulo" + k + "b"), 1.0), rotulo("x", x2).desabilitada(),
        medida(V::chamado(c.c, "nudNodulo" + k + "c"), 1.0), unidade(rotuloDaUnidade).desabilitada(),
    };
    // The box must be both ticked and enabled. When chbNodulos is cleared, this box is greyed but
    // keeps its tick, so testing the tick alone would leave its lengths open. For the same reason
    // chbNodulosClick runs this rule again through executa.
    g.regra = {.nome = "chbNodulo" + k + "Click", .gatilho = "chbNodulo" + k, .condicao = RegraDeInterlock::Condicao::MarcadaEHabilitada,
               .habilita = {"nudNodulo" + k + "a", "nudNodulo" + k + "b", "nudNodulo" + k + "c", x1, x2, rotuloDaUnidade}};
    // clang-format on
    return g;
}

} // namespace

// The order is part of the contract: index 0 is the whole thorax, 1 the right side and 2 the left.
// ehAreaDoTorax takes the first three entries and cbCitarAreaExaminadaLocalChange compares by
// index, so new areas belong after them. The list is built on the first call and then shared by
// reference.
const QStringList &TFormPartesMoles::Areas()
{
    // clang-format off
    static const QStringList a = {
        QStringLiteral("do tórax"), QStringLiteral("do hemitórax direito"), QStringLiteral("do hemitórax esquerdo"),
        QStringLiteral("da parede abdominal"), QStringLiteral("do epigástrio"), QStringLiteral("do mesogástrio"),
        QStringLiteral("do hipogástrio"), QStringLiteral("do flanco direito"), QStringLiteral("do flanco esquerdo"),
        QStringLiteral("do hipocôndrio direito"), QStringLiteral("do hipocôndrio esquerdo"), QStringLiteral("da região inguinal direita"),
        QStringLiteral("da região inguinal esquerda"), QStringLiteral("das regiões inguinais"), QStringLiteral("da região dorsal"),
        QStringLiteral("da região dorsal direita"), QStringLiteral("da região dorsal esquerda"), QStringLiteral("da região lombar direita"),
        QStringLiteral("da região lombar esquerda"), QStringLiteral("da região peitoral"), QStringLiteral("do braço direito"),
        QStringLiteral("do braço esquerdo"), QStringLiteral("do antebraço direito"), QStringLiteral("do antebraço esquerdo"),
        QStringLiteral("da coxa direita"), QStringLiteral("da coxa esquerda"), QStringLiteral("da perna direita"),
        QStringLiteral("da perna esquerda"), QStringLiteral("da face"),
    };
    // clang-format on
    return a;
}

bool TFormPartesMoles::ehAreaDoTorax(const QString &area)
{
    // Compares the whole text with entries 0 to 2. An empty text, as when nothing is chosen, gives
    // false, and so does "da parede abdominal" at index 3.
    return Areas().mid(0, 3).contains(area);
}

const QStringList &TFormPartesMoles::Paragrafos_do_Laudo()
{
    // The default order is one string with "*" between paragraph names, so "A*B*C" gives three
    // entries. It is split on the first call only, and later calls return the same list.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USPartesMoles().split(QLatin1Char('*'));
    return p;
}

// m_laudo is allocated before the body runs because ladoDoTorax and nodulo take references to its
// members and bind the rows to them.
TFormPartesMoles::TFormPartesMoles(QWidget *parent)
    : TFormularioDeExame(descricaoDasPartesMoles(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    GruposRepetidos grupos;
    // clang-format off
    grupos.lados = {ladoDoTorax({.letra = "D", .caixa = "cbHemitoraxDir", .titulo = "Hemitórax DIREITO", .rotuloDoPulmao = "Label17",
                                 .rotuloDaMobilidade = "Label19"},
                                m_laudo->lados[0]),
                    ladoDoTorax({.letra = "E", .caixa = "gbHemitoraxEsq", .titulo = "Hemitórax ESQUERDO", .rotuloDoPulmao = "Label18",
                                 .rotuloDaMobilidade = "Label20"},
                                m_laudo->lados[1])};
    // Nodule n is bound to slot n - 1, so nodule 3 uses m_laudo->nodulos[2].
    grupos.nodulos = {nodulo(1, "Label627", "Label628", "Label629", m_laudo->nodulos[0]),
                      nodulo(2, "Label1", "Label3", "Label4", m_laudo->nodulos[1]),
                      nodulo(3, "Label5", "Label6", "Label7", m_laudo->nodulos[2])};
    // clang-format on
    construirPaineis(grupos);
    // Must follow construirPaineis: the rules look up controls by name and attach mouse handlers
    // to them, so the controls have to exist. FormCreate then runs with both controls and rules in
    // place.
    adicionarRegras(grupos);
    FormCreate();
}

void TFormPartesMoles::construirPaineis(const GruposRepetidos &grupos)
{
    ControlesDoLaudo &c = *m_laudo;
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroup1"), painelDeFundo());
    registrarSecao(grupo);
    QStringList areas = Areas();
    // The areas are joined with "|", the separator of list items, so no area may contain that
    // character. The list choice starts ticked, which is why the free-text edit starts disabled.
    // The button for another area is given by name alone, so the handlers fetch it by that name.
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel1"), QStringLiteral("Área examinada"),
                   {caixa(VELMORA_CONTROLE(c.chbCitarAreaExaminada), "Citar: exame para avaliação").marcada(), espaco(8), bloco(),
                    radio(VELMORA_CONTROLE(c.rbCitarAreaExaminadaLocal), QString()).marcada(),
                    listaFixa(VELMORA_CONTROLE(c.cbCitarAreaExaminadaLocal), areas.join(QLatin1Char('|')), 260).semItem(), linha(),
                    radio("rbCitarAreaExaminadaLocalOutro", "outra área (especificar):"),
                    edicao(VELMORA_CONTROLE(c.edtCitarAreaExaminadaLocalOutro), 300).desabilitada(), fim()});
    // The first three boxes start ticked and the last two do not. Four of them are opposites of
    // findings in the panels below and are cleared by those findings' rules. The muscle planes box
    // has no such rule and is cleared only by the choice of a thorax area.
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel2"), QStringLiteral("Achados normais"),
                   {caixa(VELMORA_CONTROLE(c.chbCitarPeleeSubcutaneoNormais), "citar pele e tecido subcutâneo normais").marcada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbCitarPlanosMuscularesNormais), "citar planos musculares normais").marcada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbCitarAusenciaDeMassasOuColecoes), "citar ausência de nódulos, massas ou coleções").marcada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbCitarAusenciaDeHerniacoes), "citar ausência de herniações"), linha(),
                    caixa(VELMORA_CONTROLE(c.chbCitarAusenciaDeDiastaseDoRetoAbdominal), "citar ausência de diástase do músculo reto abdominal")});
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel3"), QStringLiteral("Tórax - Derrame pleural"),
                   {sequencia(grupos.lados[0].linhas), sequencia(grupos.lados[1].linhas)});
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel4"), QStringLiteral("Cisto sebáceo"),
                   {caixa(VELMORA_CONTROLE(c.chbCistoSebaceo), "cisto superficial de conteúdo espesso medindo "),
                    medida(VELMORA_CONTROLE(c.nudCistoSebaceo1), 1.0), rotulo("x", "Label8").desabilitada(),
                    medida(VELMORA_CONTROLE(c.nudCistoSebaceo2), 1.0), rotulo("x", "Label9").desabilitada(),
                    medida(VELMORA_CONTROLE(c.nudCistoSebaceo3), 1.0), unidade("Label10").desabilitada()});
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel5"), QStringLiteral("Hérnia umbilical"),
                   {caixa(VELMORA_CONTROLE(c.chbHerniaUmbilical), "saco herniário na cicatriz umbilical medindo"),
                    medida(VELMORA_CONTROLE(c.nudHerniaUmbilicalMedida1), 1.0), rotulo("x", "Label16").desabilitada(),
                    medida(VELMORA_CONTROLE(c.nudHerniaUmbilicalMedida2), 1.0), unidade("Label15", ", com colo de").desabilitada(),
                    medida(VELMORA_CONTROLE(c.nudHerniaUmbilicalMedidaDoColo), 1.0), unidade("Label14").desabilitada()});
    // Two levels of control: the first box opens the list and the distance box, and the distance
    // box in turn opens the length, which starts at 3.5.
    painelDeLinhas(
        *grupo, QStringLiteral("CategoryPanel6"), QStringLiteral("Diástase do músculo reto abdominal"),
        {caixa(VELMORA_CONTROLE(c.chbDiastaseDoMusculoReto), "presente, ao nível do"),
         lista(VELMORA_CONTROLE(c.cbDiastaseDoMusculoRetoLocal), "epigástrio|mesogástrio|hipogástrio|epigástrio e hipogástrio", 200).desabilitada(),
         linha(kRecuo),
         caixa(VELMORA_CONTROLE(c.chbDiastaseDoMusculoRetoCitarDistancia), "citar distância máxima de afastamento das bordas mediais:")
             .desabilitada(),
         medida(VELMORA_CONTROLE(c.nudDiastaseDoMusculoRetoDistancia), 3.5), unidade("Label2").desabilitada()});
    // The three nodule rows follow the same two levels: chbNodulos opens the nodule boxes, and
    // each nodule box opens its own three lengths.
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel7"), QStringLiteral("Nódulo(s)"),
                   {caixa(VELMORA_CONTROLE(c.chbNodulos), "nódulo(s) na gordura subcutânea, de"),
                    listaFixa(VELMORA_CONTROLE(c.cbNodulosEcogenicidade),
                              "isoecogênico(s) em relação ao tecido adiposo (lipoma(s))|hipoecogênico(s)|hiperecogênico(s)|calcificado(s)", 340)
                        .desabilitada(),
                    lista(VELMORA_CONTROLE(c.cbNodulosContornos), "contornos regulares|contornos irregulares", 170).desabilitada(),
                    sequencia(grupos.nodulos[0].linhas), sequencia(grupos.nodulos[1].linhas), sequencia(grupos.nodulos[2].linhas)});
    painelDeLinhas(*grupo, QStringLiteral("CategoryPanel8"), QStringLiteral("Coleção"),
                   {caixa(VELMORA_CONTROLE(c.chbColecao), "coleção medindo"), medida(VELMORA_CONTROLE(c.nudColecao1), 2.0),
                    rotulo("x", "Label11").desabilitada(), medida(VELMORA_CONTROLE(c.nudColecao2), 2.0), rotulo("x", "Label12").desabilitada(),
                    medida(VELMORA_CONTROLE(c.nudColecao3), 2.0), unidade("Label13", ", contendo").desabilitada(),
                    lista(VELMORA_CONTROLE(c.cbColecaoConteudo),
                          "líquido anecogênico com finos debris|líquido anecogênico|líquido hipoecogênico|material heterogêneo", 260)
                        .desabilitada()});
    // The whole area list shows at once when open.
    m_laudo->cbCitarAreaExaminadaLocal->setMaxVisibleItems(30);
    // Sets only the position and the width; the height passed in is the one the group already has.
    grupo->setGeometry(0, 0, kLarguraDosPaineis, grupo->height());
}

// Registers two kinds of rule under names: tables that enable and untick controls, and functions
// for what a table does not express. A rule's executa list refers to others by name, which is how
// a parent box brings the controls below its children up to date.
void TFormPartesMoles::adicionarRegras(const GruposRepetidos &grupos)
{
    using C = RegraDeInterlock::Condicao;
    // The area: the box enables both choices; each choice enables its own list or edit.
    const auto habilitarArea = [this] {
        auto *local = m_laudo->rbCitarAreaExaminadaLocal;
        auto *outro = controle<QRadioButton>(QStringLiteral("rbCitarAreaExaminadaLocalOutro"));
        // Both tests are needed. When chbCitarAreaExaminada is cleared, the chosen button stays
        // checked but becomes disabled, and its edit or list must be greyed with it.
        m_laudo->edtCitarAreaExaminadaLocalOutro->setEnabled(habilitado(outro) && outro->isChecked());
        m_laudo->cbCitarAreaExaminadaLocal->setEnabled(habilitado(local) && local->isChecked());
    };
    // clang-format off
    interlocks().adicionar({{.nome = "chbCitarAreaExaminadaClick", .gatilho = "chbCitarAreaExaminada",
                             .habilita = {"rbCitarAreaExaminadaLocal", "rbCitarAreaExaminadaLocalOutro"},
                             .executa = {"rbCitarAreaExaminadaLocalClick", "cbCitarAreaExaminadaLocalChange"}}});
    // clang-format on
    interlocks().registrar(QStringLiteral("rbCitarAreaExaminadaLocalClick"), QStringLiteral("rbCitarAreaExaminadaLocal"), habilitarArea);
    // The order matters: the list is first enabled or disabled, then emptied, and only then is the
    // thorax panel worked out from it. With index -1 the list's text is empty, so it matches no
    // thorax area and both sides close.
    interlocks().registrar(QStringLiteral("rbCitarAreaExaminadaLocalOutroClick"), QStringLiteral("rbCitarAreaExaminadaLocalOutro"),
                           [this, habilitarArea] {
                               habilitarArea();
                               // A typed area: the list no longer names one.
                               if (controle<QRadioButton>(QStringLiteral("rbCitarAreaExaminadaLocalOutro"))->isChecked())
                                   m_laudo->cbCitarAreaExaminadaLocal->setCurrentIndex(-1);
                               cbCitarAreaExaminadaLocalChange();
                           });
    // Runs when the list changes and also last in the executa of chbCitarAreaExaminadaClick. There
    // rbCitarAreaExaminadaLocalClick goes first, because this handler reads whether the list is
    // enabled.
    interlocks().registrar(QStringLiteral("cbCitarAreaExaminadaLocalChange"), QStringLiteral("cbCitarAreaExaminadaLocal"),
                           [this] { cbCitarAreaExaminadaLocalChange(); });

    // These rules clear the absence of masses when an effusion is chosen, but the reverse is a
    // refusal on mouse-down. In the table below, findings and absences clear each other both ways:
    // ticking chbNodulos unticks the normal skin and the absence of masses, and ticking either of
    // those unticks chbNodulos. A new pair needs both halves. Nothing is ticked in return, so a
    // finding and its absence may both be off.
    interlocks().adicionar({grupos.lados[0].regra, grupos.lados[1].regra});
    // clang-format off
    interlocks().adicionar({
        {.nome = "chbCitarPeleeSubcutaneoNormaisClick", .gatilho = "chbCitarPeleeSubcutaneoNormais",
         .seVerdadeira = {.desmarca = {"chbCistoSebaceo", "chbNodulos"}}},
        {.nome = "chbCitarAusenciaDeMassasOuColecoesClick", .gatilho = "chbCitarAusenciaDeMassasOuColecoes",
         .seVerdadeira = {.desmarca = {"chbNodulos", "chbColecao"}}},
        {.nome = "chbCitarAusenciaDeHerniacoesClick", .gatilho = "chbCitarAusenciaDeHerniacoes",
         .seVerdadeira = {.desmarca = {"chbHerniaUmbilical"}}},
        {.nome = "chbCitarAusenciaDeDiastaseDoRetoAbdominalClick", .gatilho = "chbCitarAusenciaDeDiastaseDoRetoAbdominal",
         .seVerdadeira = {.desmarca = {"chbDiastaseDoMusculoReto"}}},
        {.nome = "chbCistoSebaceoClick", .gatilho = "chbCistoSebaceo",
         .habilita = {"nudCistoSebaceo1", "nudCistoSebaceo2", "nudCistoSebaceo3", "Label8", "Label9", "Label10"},
         .seVerdadeira = {.desmarca = {"chbCitarPeleeSubcutaneoNormais"}}},
        {.nome = "chbHerniaUmbilicalClick", .gatilho = "chbHerniaUmbilical",
         .habilita = {"nudHerniaUmbilicalMedida1", "nudHerniaUmbilicalMedida2", "nudHerniaUmbilicalMedidaDoColo", "Label16", "Label15", "Label14"},
         .seVerdadeira = {.desmarca = {"chbCitarAusenciaDeHerniacoes"}}},
        {.nome = "chbDiastaseDoMusculoRetoClick", .gatilho = "chbDiastaseDoMusculoReto",
         .habilita = {"chbDiastaseDoMusculoRetoCitarDistancia", "cbDiastaseDoMusculoRetoLocal"},
         .seVerdadeira = {.desmarca = {"chbCitarAusenciaDeDiastaseDoRetoAbdominal"}},
         .executa = {"chbDiastaseDoMusculoRetoCitarDistanciaClick"}},
        {.nome = "chbDiastaseDoMusculoRetoCitarDistanciaClick", .gatilho = "chbDiastaseDoMusculoRetoCitarDistancia",
         .condicao = C::MarcadaEHabilitada, .habilita = {"nudDiastaseDoMusculoRetoDistancia", "Label2"}},
        // Unticking the nodules disables the three nodule boxes as they stand.
        {.nome = "chbNodulosClick", .gatilho = "chbNodulos",
         .habilita = {"cbNodulosEcogenicidade", "cbNodulosContornos", "chbNodulo1", "chbNodulo2", "chbNodulo3"},
         .seVerdadeira = {.desmarca = {"chbCitarAusenciaDeMassasOuColecoes", "chbCitarPeleeSubcutaneoNormais"}},
         .executa = {"chbNodulo1Click", "chbNodulo2Click", "chbNodulo3Click"}},
    });
    // clang-format on
    interlocks().adicionar({grupos.nodulos[0].regra, grupos.nodulos[1].regra, grupos.nodulos[2].regra});
    // clang-format off
    interlocks().adicionar({{.nome = "chbColecaoClick", .gatilho = "chbColecao",
                             .habilita = {"nudColecao1", "nudColecao2", "nudColecao3", "Label11", "Label12", "Label13", "cbColecaoConteudo"},
                             .seVerdadeira = {.desmarca = {"chbCitarAusenciaDeMassasOuColecoes"}}}});
    // clang-format on

    // Mouse-down handlers: the two side boxes and the refusal of the absence of masses.
    interlocks().registrar(QStringLiteral("cbHemitoraxDirClick"), QString(), [this] { cbHemitoraxDirClick(); });
    interlocks().registrar(QStringLiteral("gbHemitoraxEsqClick"), QString(), [this] { gbHemitoraxEsqClick(); });
    interlocks().registrar(QStringLiteral("chbCitarAusenciaDeMassasOuColecoesMouseDown"), QString(),
                           [this] { chbCitarAusenciaDeMassasOuColecoesMouseDown(); });
    // This handler and the next return false because they only inform. The third passes on its own
    // result, which is true when it refuses the press.
    registrarPressao(controle<QWidget>(QStringLiteral("cbHemitoraxDir")), [this] {
        cbHemitoraxDirClick();
        return false;
    });
    registrarPressao(controle<QWidget>(QStringLiteral("gbHemitoraxEsq")), [this] {
        gbHemitoraxEsqClick();
        return false;
    });
    // Hooked to the press and not to the click, since by the time of a click the box would already
    // have changed.
    registrarPressao(m_laudo->chbCitarAusenciaDeMassasOuColecoes, [this] { return chbCitarAusenciaDeMassasOuColecoesMouseDown(); });
}

// Opens the thorax sides that match the chosen area, and clears the normal findings that do not go
// with a thorax exam.
void TFormPartesMoles::cbCitarAreaExaminadaLocalChange()
{
    auto *lista = m_laudo->cbCitarAreaExaminadaLocal;
    const QString area = lista->currentText();
    const bool ativa = habilitado(lista);
    // "do tórax" (index 0) opens both sides, index 1 the right alone and index 2 the left alone.
    // Another area, an empty list or a disabled one closes both.
    const bool direito = ativa && (area == Areas().at(1) || area == Areas().at(0));
    const bool esquerdo = ativa && (area == Areas().at(2) || area == Areas().at(0));
    // Only the three buttons of each side are switched here; its lists and labels are left to the
    // side's own rule.
    for (const ControlesDoLaudo::LadoDoTorax &l : m_laudo->lados) {
        // The side is recognised by its address, element 0 being the right, so swapping the two
        // elements would open the wrong side.
        const bool habilitar = &l == &m_laudo->lados[0] ? direito : esquerdo;
        for (QWidget *r : {l.naoCitar, l.ausente, l.presente})
            r->setEnabled(habilitar);
    }
    // A thorax area cites none of these, whether the list is enabled or not.
    if (ehAreaDoTorax(area))
        for (const char *n : {"chbCitarPlanosMuscularesNormais", "chbCitarPeleeSubcutaneoNormais", "chbCitarAusenciaDeMassasOuColecoes"})
            marcar(controle<QCheckBox>(QLatin1String(n)), false);
}

// Explains why the right side does not respond. With "do hemitórax esquerdo" chosen, for example,
// its buttons are disabled and a press on the box shows the message; while they are enabled the
// method does nothing.
void TFormPartesMoles::cbHemitoraxDirClick()
{
    // One button can stand for the three, because cbCitarAreaExaminadaLocalChange enables or
    // disables them together.
    if (!m_laudo->lados[0].naoCitar->isEnabled())
        Dialogos::Informacao(QStringLiteral("Para usar esta seção escolha \"tórax\" ou \"hemitórax direito\" na seção \"Área examinada\" no topo do "
                                            "formulário"));
}

void TFormPartesMoles::gbHemitoraxEsqClick()
{
    // The left side opens for "do tórax" and "do hemitórax esquerdo", the two choices the message
    // names.
    if (!m_laudo->lados[1].naoCitar->isEnabled())
        Dialogos::Informacao(QStringLiteral("Para usar esta seção escolha \"tórax\" ou \"hemitórax esquerdo\" na seção \"Área examinada\" no topo do "
                                            "formulário"));
}

// Returns true when the press is refused, which happens only if the box is about to be ticked
// while an effusion is chosen on an open side.
bool TFormPartesMoles::chbCitarAusenciaDeMassasOuColecoesMouseDown()
{
    // The box still shows its state from before the press. If it is checked, the user is clearing
    // it, and that conflicts with nothing.
    if (m_laudo->chbCitarAusenciaDeMassasOuColecoes->isChecked())
        return false;
    bool derrame = false;
    // A side counts only while its button is enabled, because a choice stays checked after its
    // side closes. If the left side had an effusion and the area is now "do hemitórax direito",
    // that old choice does not block the box.
    for (const ControlesDoLaudo::LadoDoTorax &l : m_laudo->lados)
        derrame = derrame || (l.presente->isEnabled() && l.presente->isChecked());
    if (!derrame)
        return false;
    Dialogos::Informacao(QStringLiteral("Você não pode assinalar esta opção porque a opção \"Derrame pleural\" está selecionada"));
    // Stops the press, so the box stays unticked and the chosen effusion is kept.
    return true;
}

void TFormPartesMoles::Le_Configuracoes_do_Arquivo_INI()
{
    // The same section object is given to the settings window, so form and window work on one set
    // of values.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesPartesMoles();
    // Read first, because the paragraph separator on the next line is taken from the section and
    // would otherwise reflect the values held before the read.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// The label and the settings command share one path, so a change to how the window opens belongs
// in ConfigPartesMolesClick.
void TFormPartesMoles::lblConfiguracoesClick()
{
    ConfigPartesMolesClick();
}

void TFormPartesMoles::ConfigPartesMolesClick()
{
    // The pointer starts null and is set only while the window is open, so other code must test it
    // before use.
    Abre_Janela_de_Configuracoes(FormConfigPartesMoles);
}
