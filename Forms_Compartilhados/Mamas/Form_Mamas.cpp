/*
 * Builds the breast ultrasound form and keeps its controls consistent with one another and with
 * the settings. Tables of rows, bound to the members of m_laudo, describe the panels; rules that
 * name the controls by text then open details, clear contradicting findings and call shared code
 * such as the comparison check. Construction has a fixed order: the repeated cyst and nodule
 * groups, the panels, and last the rules. The settings globals decide the ticks of some boxes, the
 * items of the lists and whether cysts show one or two measures, and a reset puts back the texts
 * of a new report.
 */
#include "Form_Mamas.h"

#include "ConfigMamas.h"
#include "ConfigMamas_Secao.h"
#include "Form_Mamas_Laudo.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

#include <algorithm>
#include <array>

using namespace Linhas;

namespace {

const QString kLadosDoImplante = QStringLiteral("à direita|à esquerda|bilateralmente");
// These exact words are compared elsewhere: cbMamasMultiplosCistosLadoChange looks for "direita"
// and "esquerda" in a list built from them, and desmarcarCirurgiaDoMesmoLado compares the sides of
// two such lists. A rewording has to reach that code too.
const QString kLados = QStringLiteral("direita|esquerda");
const QString kEfeitosAcusticos = QStringLiteral("atenuação|reforço");
const QString kLocalDoResetEmQuadrantes = QStringLiteral("no quadrante súpero-lateral da mama ");
constexpr int kLarguraDoLocal = 190;

// A size or distance: one decimal, up to 100 in the form's unit.
LinhaDeControle medida(const VinculoDeControle &campo, double padraoCm)
{
    // The field starts disabled because it is a detail of some finding; the rule of the check box
    // that describes the finding opens it. A new field made with this helper needs its name in the
    // .habilita of such a rule, or it stays closed.
    return comprimento(campo, padraoCm, 48).limites(0.0, 100.0).desabilitada();
}

// clang-format off
const QStringList kDetalhesDosMultiplosNodulos = {
    "lblMedindoAte", "lblUnidadeMultiplosNodsDireita", "lblUnidadeMultiplosNodsEsquerda", "nudMamasMultiplosNods1", "nudMamasMultiplosNods2",
    "cbMamasMultiplosNodsEcogenicidade", "cbMamasMultiplosNodsContornos", "chbMamasMultiplosNodsOrientacao", "cbMamasMultiplosNodsOrientacao",
    "cbMamasMultiplosNodsEfeitoAcustico", "cmbMamasMultiplosNodsEfeitoAcustico"};
// clang-format on

TFormularioDeExame::Descricao descricaoDasMamas()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormMamas");
    d.codigoDoExame = QStringLiteral("MAMAS");
    d.grade = GradeDoFormulario::DuasColunas;
    // "não houve modificações significativas" opens the description as "observou-se" does.
    d.inalteradoHabilitaDescricao = true;
    // Goes into the names of the comparison controls, so the frame's "não comparar" becomes
    // "rbNaoComparar3", matching the member that construirComparacao fills.
    d.sufixoDosNomesDaComparacao = QStringLiteral("3");
    return d;
}

// The name that links the comparison check to the rules: adicionarRegrasDeNodulosECistos registers
// the check under it, and the lesion rules list it in .executa. Sharing one constant keeps the two
// spellings equal.
const QString kComparacao = QStringLiteral("Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames");

} // namespace

// ---- Cysts and nodules ---------------------------------------------------------------------------

// The rows and rules of one cyst and of one nodule, binding the members the report reads. The
// rules of a kind are registered for every cyst or nodule in turn (FormMamas.txt lists that order).
struct TFormMamas::GruposRepetidos {
    struct Cisto {
        TabelaDeControles linhas;
        RegraDeInterlock regra;
    };
    struct Nodulo {
        TabelaDeControles linhas;
        // The distances have a rule of their own because they depend on two conditions, their box
        // being ticked and that box being enabled, while descrever looks at a single tick.
        RegraDeInterlock descrever, distancias;
        QList<RegraDeInterlock> pseudonodulo; // the two guesses exclude each other (nodules 1 to 4)
    };
    // Slot 0 holds cyst 1, and the same shift applies to the nodules. The sizes must agree with
    // the constructor's loops, which run to 4 and to 6.
    std::array<Cisto, 4> cistos;
    std::array<Nodulo, 6> nodulos;
};

namespace {

// Prepares the rows and the rule of cyst n, from 1 to 4, and binds the controls to the members of
// c, which must outlive the table. Nothing is placed here: construirColunaEsquerda uses the rows
// and adicionarRegrasDeNodulosECistos registers the rule. Names are assembled from the number, so
// n = 2 gives "chbMamasCisto2" and "cbCistoMamas2Ecogenicidade"; rows and rule have to spell them
// alike, including the different word order of the content list.
TFormMamas::GruposRepetidos::Cisto cisto(int n, TFormMamas::ControlesDoLaudo::Cisto &c, const QString &itensDeLocal)
{
    const QString k = QString::number(n);
    using V = VinculoDeControle;
    TFormMamas::GruposRepetidos::Cisto g;
    // clang-format off
    g.linhas = {Linhas::grupo("gbCisto" + k, "Cisto " + k), caixa(V::chamado(c.descrito, "chbMamasCisto" + k), "cisto de conteúdo "),
                lista(V::chamado(c.conteudo, "cbCistoMamas" + k + "Ecogenicidade"), "anecogênico|hipoecogênico", 130).desabilitada(),
                rotulo("medindo"), medida(V::chamado(c.medida1, "nudMamasCisto" + k + "Medida"), 0.4).naMensagem("Cisto " + k),
                rotulo("x", V::chamado(c.x, "lblCisto" + k + "X")),
                medida(V::chamado(c.medida2, "nudMamasCisto" + k + "Medida2"), 0.4).naMensagem("Cisto " + k + " (segunda medida)"),
                unidade("lblUnidadeCisto" + k),
                linha(20), rotulo("localizado"),
                lista(V::chamado(c.local, "cbMamasCisto" + k + "Local"), itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
                listaSemTeclado(V::chamado(c.lado, "cbMamasCisto" + k + "Lado"), kLados, 95).desabilitada(), fim(), linha()};
    // The five details open and close with the box. Ticking it clears "Mamas normais", whose own
    // rule unticks the cysts in return, so the two cannot stand together. The comparison check is
    // outside .seVerdadeira because unticking the last cyst must close the cyst comparisons as
    // well.
    g.regra = {.nome = "chbMamasCisto" + k + "Click", .gatilho = "chbMamasCisto" + k,
               .habilita = {"nudMamasCisto" + k + "Medida", "nudMamasCisto" + k + "Medida2", "cbMamasCisto" + k + "Local",
                            "cbMamasCisto" + k + "Lado", "cbCistoMamas" + k + "Ecogenicidade"},
               .seVerdadeira = {.desmarca = {"chbMamasNormais"}},
               .executa = {kComparacao}};
    // clang-format on
    return g;
}

// The lists' items as built; the settings refill them at the first paint.
struct ItensDoNodulo {
    // Each string is a whole list joined with "|", the form in which lista() receives its items.
    QString locais, ecogenicidades, contornos, orientacoes;
};

// Follows the scheme of cisto() for nodule n, from 1 to 6, but yields several rules: descrever
// opens the body of the group, distancias opens the two distances, and pseudonodulo holds the
// exclusion between the two guesses. Most controls start disabled, so a control added to the rows
// also needs its name in the .habilita of descrever or distancias.
TFormMamas::GruposRepetidos::Nodulo nodulo(int n, TFormMamas::ControlesDoLaudo::Nodulo &c, const ItensDoNodulo &itens)
{
    const QString k = QString::number(n);
    // Used in the box's caption and in the field names shown in messages, so that a message about
    // nodule 3 says "Nódulo Sólido 3" and which of its measures is meant.
    const QString titulo = "Nódulo Sólido " + k;
    using V = VinculoDeControle;
    TFormMamas::GruposRepetidos::Nodulo g;
    // clang-format off
    g.linhas = {
        Linhas::grupo("gbNodulo" + k, ""), caixa(V::chamado(c.descrito, "chbMamasDescreverNodulo" + k), "Descrever " + titulo),
        linha(20), rotulo("Mede:", "lblMedeNod" + k).desabilitada(),
        medida(V::chamado(c.a, "nudMamasNod" + k + "a"), 1.0).naMensagem(titulo + " (primeira medida)"),
        rotulo("x", "lblNod" + k + "X1").desabilitada(),
        medida(V::chamado(c.b, "nudMamasNod" + k + "b"), 1.0).naMensagem(titulo + " (segunda medida)"),
        rotulo("x", "lblNod" + k + "X2").desabilitada(),
        medida(V::chamado(c.c, "nudMamasNod" + k + "c"), 1.0).naMensagem(titulo + " (terceira medida)"),
        unidade("lblUnidadeNod" + k).desabilitada(),
        linha(20), caixa(V::chamado(c.citarDistancias, "chbDescreverDistMamiloEPeleNod" + k), "situado a").desabilitada(),
        medida(V::chamado(c.distanciaAoMamilo, "nudDistMamiloNod" + k), 1.0).naMensagem(titulo + " (distância do mamilo)"),
        unidade("lblDistMamiloNod" + k, " do mamilo e a").desabilitada(),
        medida(V::chamado(c.distanciaAPele, "nudDistpeleNod" + k), 1.0).naMensagem(titulo + " (distância da pele)"),
        unidade("lblDistPeleNod" + k, " da pele").desabilitada(),
        linha(20), lista(V::chamado(c.local, "cbMamasNod" + k + "Local"), itens.locais, kLarguraDoLocal).desabilitada().mantida(),
        listaSemTeclado(V::chamado(c.lado, "cbMamasNod" + k + "Lado"), kLados, 95).desabilitada(),
        lista(V::chamado(c.ecogenicidade, "cbMamasNod" + k + "Ecogenicidade"), itens.ecogenicidades, 150).desabilitada().mantida(),
        linha(20), lista(V::chamado(c.contornos, "cbMamasNod" + k + "Contornos"), itens.contornos, 160).desabilitada().mantida(),
        caixa(V::chamado(c.citarOrientacao, "chbMamasNod" + k + "Orientacao"), "orientação espacial").desabilitada(),
        lista(V::chamado(c.orientacao, "cbMamasNod" + k + "Orientacao"), itens.orientacoes, 140).desabilitada().mantida(),
        linha(20), caixa(V::chamado(c.citarEfeito, "cbMamasNod" + k + "EfeitoAcustico"), "efeito acústico").desabilitada(),
        lista(V::chamado(c.efeito, "cmbMamasNod" + k + "EfeitoAcustico"), kEfeitosAcusticos, 100).desabilitada(),
        linha(20), caixa(V::chamado(c.possivelIlhota, "chbMamasNod" + k + "PossivelIlhota"), "possível pseudonódulo (ilhota adiposa?)").desabilitada(),
        linha(20),
        caixa(V::chamado(c.possivelCistoEspesso, "chbMamasNod" + k + "PossivelCistoDeConteudoEspesso"),
              "possível pseudonódulo (cisto de conteúdo espesso?)").desabilitada(),
        fim(), linha()};
    // clang-format on
    const QString distancias = "chbDescreverDistMamiloEPeleNod" + k;
    // clang-format off
    g.descrever = {.nome = "chbMamasDescreverNodulo" + k + "Click", .gatilho = "chbMamasDescreverNodulo" + k,
                   .habilita = {"nudMamasNod" + k + "a", "nudMamasNod" + k + "b", "nudMamasNod" + k + "c", "cbMamasNod" + k + "Local",
                                "cbMamasNod" + k + "Ecogenicidade", "cbMamasNod" + k + "Contornos", "chbMamasNod" + k + "Orientacao",
                                "cbMamasNod" + k + "Orientacao", "cbMamasNod" + k + "EfeitoAcustico", "cmbMamasNod" + k + "EfeitoAcustico",
                                "cbMamasNod" + k + "Lado", "chbMamasNod" + k + "PossivelIlhota", "chbMamasNod" + k + "PossivelCistoDeConteudoEspesso",
                                "lblMedeNod" + k, "lblNod" + k + "X1", "lblNod" + k + "X2", "lblUnidadeNod" + k, distancias},
                   .seVerdadeira = {.desmarca = {"chbMamasNormais", "chbMamasDescreverMultiplosNodulos"}},
                   .executa = {distancias + "Click", kComparacao}};
    // Unticking the nodule disables this box but leaves its tick, so testing the tick alone would
    // keep the distances open under a closed nodule. Enabling or disabling a box does not toggle
    // it either, which is why descrever runs this rule by name in its .executa.
    g.distancias = {.nome = distancias + "Click", .gatilho = distancias, .condicao = RegraDeInterlock::Condicao::MarcadaEHabilitada,
                    .habilita = {"nudDistMamiloNod" + k, "lblDistMamiloNod" + k, "nudDistpeleNod" + k, "lblDistPeleNod" + k}};
    // clang-format on
    if (n <= 4) {
        // The two names are kept in variables because each is the trigger of one rule and the
        // target of the other. The rules act on ticking alone, so unticking one guess leaves the
        // other as it was and both may stay off.
        const QString ilhota = "chbMamasNod" + k + "PossivelIlhota";
        const QString cistoEspesso = "chbMamasNod" + k + "PossivelCistoDeConteudoEspesso";
        g.pseudonodulo = {{.nome = ilhota + "Click", .gatilho = ilhota, .seVerdadeira = {.desmarca = {cistoEspesso}}},
                          {.nome = cistoEspesso + "Click", .gatilho = cistoEspesso, .seVerdadeira = {.desmarca = {ilhota}}}};
    }
    return g;
}

} // namespace

// ---- Tables ------------------------------------------------------------------------------------------

const QStringList &TFormMamas::Paragrafos_do_Laudo()
{
    // Split once, at the first call, and kept for the rest of the run. The source is the default
    // order and not the one the user has stored, so changing the setting does not alter this list.
    // The asterisk separates the paragraphs.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USMamas().split(QLatin1Char('*'));
    return p;
}

const QStringList &TFormMamas::Locais_em_Horas()
{
    // Built at the first call, with 13 entries. Hour 1 is written apart because it takes the
    // singular "à 1 hora"; the loop gives "às 2 horas" to "às 12 horas", and the retroareolar
    // region closes the list. reiniciarFormulario looks for "à 1 hora da mama" by its text, so the
    // two must stay equal.
    static const QStringList l = [] {
        QStringList r = {QStringLiteral("à 1 hora da mama")};
        for (int h = 2; h <= 12; ++h)
            r.append(QStringLiteral("às %1 horas da mama").arg(h));
        r.append(QStringLiteral("na região retroareolar da mama"));
        return r;
    }();
    return l;
}

// Nine locations for the quadrant mode. As in the hour list, the texts end in "da mama" and leave
// the side to the list beside them. "na região retroareolar da mama" is the one text found in both
// lists.
const QStringList &TFormMamas::Locais_em_Quadrantes()
{
    // clang-format off
    static const QStringList l = {
        QStringLiteral("no quadrante súpero-lateral da mama"),  QStringLiteral("no quadrante súpero-medial da mama"),
        QStringLiteral("no quadrante ínfero-lateral da mama"),  QStringLiteral("no quadrante ínfero-medial da mama"),
        QStringLiteral("na região retroareolar da mama"),        QStringLiteral("na junção dos quadrantes laterais da mama"),
        QStringLiteral("na junção dos quadrantes mediais da mama"), QStringLiteral("na junção dos quadrantes superiores da mama"),
        QStringLiteral("na junção dos quadrantes inferiores da mama")};
    // clang-format on
    return l;
}

// Gives the items of one nodule list according to the lexicon (birads) and to whether the sentence
// speaks of several nodules (multiplos). The first item matters, because preencher selects it.
// reiniciarFormulario searches for some of these texts, such as "oval, circunscrito", so a
// rewording has to be made there as well.
QStringList TFormMamas::Itens_de_Nodulo(ListaDeNodulo lista, bool birads, bool multiplos)
{
    switch (lista) {
    case ListaDeNodulo::Contornos:
        // Tested before multiplos because "de contornos regulares" and "de contornos irregulares"
        // fit one nodule and several alike.
        if (!birads)
            return {QStringLiteral("de contornos regulares"), QStringLiteral("de contornos irregulares")};
        // With the lexicon on, the shape is an adjective and must agree with the noun: "oval,
        // circunscrito" for one nodule, "ovais, circunscritos" for several. Both lists keep the
        // same nine descriptions, though not in the same order throughout.
        if (multiplos)
            return {QStringLiteral("ovais, circunscritos"),     QStringLiteral("ovais, indistintos"),
                    QStringLiteral("ovais, microlobulados"),    QStringLiteral("redondos, circunscritos"),
                    QStringLiteral("redondos, microlobulados"), QStringLiteral("irregulares, angulados"),
                    QStringLiteral("irregulares, espiculados"), QStringLiteral("irregulares, microlobulados"),
                    QStringLiteral("irregulares, indistintos")};
        // clang-format off
        return {QStringLiteral("oval, circunscrito"),     QStringLiteral("oval, indistinto"),      QStringLiteral("oval, microlobulado"),
                QStringLiteral("redondo, circunscrito"),  QStringLiteral("redondo, microlobulado"), QStringLiteral("irregular, angulado"),
                QStringLiteral("irregular, espiculado"),  QStringLiteral("irregular, microlobulado"), QStringLiteral("irregular, indistinto")};
        // clang-format on
    case ListaDeNodulo::Orientacao:
        // multiplos plays no part here, since the adjective agrees with the orientation and not
        // with the nodules. The lexicon changes the second item alone, so "paralela à pele" exists
        // in either mode.
        return {QStringLiteral("paralela à pele"), birads ? QStringLiteral("não-paralela à pele") : QStringLiteral("perpendicular à pele")};
    case ListaDeNodulo::Ecogenicidade:
        // The combined test has to precede the test of birads alone; in the other order, several
        // nodules under the lexicon would receive the singular "hipoecogênico" in place of
        // "hipoecogênicos".
        if (birads && multiplos)
            return {QStringLiteral("hipoecogênicos"), QStringLiteral("isoecogênicos"), QStringLiteral("hiperecogênicos"),
                    QStringLiteral("heterogêneos"),   QStringLiteral("anecogênicos"),  QStringLiteral("complexo cístico-sólido")};
        if (birads)
            return {QStringLiteral("hipoecogênico"), QStringLiteral("isoecogênico"), QStringLiteral("hiperecogênico"),
                    QStringLiteral("heterogêneo"),   QStringLiteral("anecogênico"),  QStringLiteral("complexo cístico-sólido")};
        // Here the lexicon is off, and the list differs in more than number: it has four items
        // instead of six, and the isoechoic one names the fat tissue it is compared with.
        if (multiplos)
            return {QStringLiteral("hipoecogênicos"), QStringLiteral("hiperecogênicos"), QStringLiteral("isoecogênicos ao tecido adiposo"),
                    QStringLiteral("hipoecogênicos com área hiperecogênica central")};
        return {QStringLiteral("hipoecogênico"), QStringLiteral("hiperecogênico"), QStringLiteral("isoecogênico ao tecido adiposo"),
                QStringLiteral("hipoecogênico com área hiperecogênica central")};
    }
    // Reached only with a value outside the three cases, as each case returns by itself.
    return {};
}

// ---- Construction ------------------------------------------------------------------------------------

TFormMamas::TFormMamas(QWidget *parent)
    : TFormularioDeExame(descricaoDasMamas(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    // Lives for the duration of the constructor. It carries tables and rules, while the pointers
    // to the controls belong to m_laudo, which the lambdas registered below go on using
    // afterwards.
    GruposRepetidos grupos;
    const QString itensDeLocal = Locais_em_Horas().join(QLatin1Char('|'));
    // Cysts and nodules are numbered from 1 in control names and captions but from 0 in the
    // arrays, hence n - 1.
    for (int n = 1; n <= 4; ++n)
        grupos.cistos[n - 1] = cisto(n, m_laudo->cistos[n - 1], itensDeLocal);
    const ItensDoNodulo itens{itensDeLocal, Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, true, false).join(QLatin1Char('|')),
                              Itens_de_Nodulo(ListaDeNodulo::Contornos, true, false).join(QLatin1Char('|')),
                              Itens_de_Nodulo(ListaDeNodulo::Orientacao, true, false).join(QLatin1Char('|'))};
    for (int n = 1; n <= 6; ++n)
        grupos.nodulos[n - 1] = nodulo(n, m_laudo->nodulos[n - 1], itens);
    // The panels and the comparison come before the rules, because rules refer to controls by name
    // and their code follows pointers in m_laudo. FormCreate stays last, so whatever it starts
    // finds the controls and the rules complete.
    construirColunaEsquerda(grupos);
    construirColunaDireita(grupos);
    construirComparacao();
    adicionarRegras();
    adicionarRegrasDeNodulosECistos(grupos);
    FormCreate();
}

void TFormMamas::construirColunaEsquerda(const GruposRepetidos &grupos)
{
    // The frame's left half is the column of the right side's sections.
    QWidget *coluna = this->coluna(Lado::Direito);
    auto *grupoE = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupE"), coluna);
    coluna->layout()->addWidget(grupoE);
    registrarSecao(grupoE);
    // The rules know these controls by the member's own name: c.chbMamasMastectomia is
    // "chbMamasMastectomia" in adicionarRegras. Renaming a member therefore means changing the
    // rules that name it, which the compiler does not check.
    ControlesDoLaudo &c = *m_laudo;

    // The reasons start disabled and are opened by the rule of the first box, which
    // marcarCaixasDasConfiguracoes ticks or clears. "rotina" is already ticked, so opening the
    // panel starts with one reason given.
    painelDeLinhas(*grupoE, QStringLiteral("cpMotivoDoExame"), QStringLiteral("Motivo do exame"),
                   {caixa(VELMORA_CONTROLE(c.chbMamasDescreverMotivoDoExame), "Descrever Motivo do Exame"), linha(20),
                    caixa(VELMORA_CONTROLE(c.chbMamasRotina), "rotina").marcada().desabilitada(),
                    caixa(VELMORA_CONTROLE(c.chbMamasHistFamiliarPositiva), "história familiar positiva").desabilitada(),
                    caixa(VELMORA_CONTROLE(c.chbMamasControleDeNodulo), "controle de nódulo").desabilitada(), linha(20),
                    caixa(VELMORA_CONTROLE(c.chbMamasMastalgia), "mastalgia").desabilitada(),
                    caixa(VELMORA_CONTROLE(c.chbMamasControleDeCisto), "controle de cisto").desabilitada(),
                    caixa(VELMORA_CONTROLE(c.chbMamasComplementoDeMamografia), "complementação de mamografia").desabilitada(), linha(20),
                    caixa(VELMORA_CONTROLE(c.chbHistoriaPreviaDeCADeMama), "história pregressa de neoplasia de mama").desabilitada()});

    // "chbMamasNormais" is created by name with no member of m_laudo behind it; in this code it is
    // reached through the rules. In the BI-RADS list the position is not always the category:
    // positions 1 to 6 hold categories 1 to 6, but position 0 is "não citar" and category 0 sits
    // at position 7.
    painelDeLinhas(*grupoE, QStringLiteral("cpExameNormal"), QStringLiteral("Exame normal, BI-RADS®, Padrão de substituição"),
                   {caixa("chbMamasNormais", "Mamas normais").normal(), linha(), Linhas::grupo("gbPadraoDeSubstituicao", "Padrão de substituição"),
                    radio(VELMORA_CONTROLE(c.rbMamasPredominioFibroglandular), "predomínio de tecido fibroglandular"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasPredominioAdiposo), "substituição gordurosa"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasSemPredominio), "distribuição habitual com ecotextura homogênea").marcada(), fim(),
                    Linhas::grupo("gbBIRADS", "BI-RADS®").justaAoConteudo(),
                    listaFixa(VELMORA_CONTROLE(c.cbUSMamasBIRADS), "não citar|1|2|3|4|5|6|0", 80), fim()});

    // The four problems have a side list, opened by the problem's own box. "citar tipo" starts
    // closed together with its list, and Ativa_ou_Desativa_Checkbox_Tipo_de_Implante opens it once
    // one of the five implant boxes above it is ticked.
    painelDeLinhas(*grupoE, QStringLiteral("cpImplantes"), QStringLiteral("Implantes"),
                   {caixa(VELMORA_CONTROLE(c.chbMamasImplantesNormais), "implantes sem anormalidades"), linha(),
                    caixa(VELMORA_CONTROLE(c.chbMamasImplantesRoturaIntracapsular), "rotura intracapsular "),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasProteseRoturaIntracapsularLado), kLadosDoImplante, 110).desabilitada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbMamasImplantesRoturaExtracapsular), "rotura extracapsular"),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasProteseRoturaExtracapsularLado), kLadosDoImplante, 110).desabilitada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbMamasImplantesDobras), "dobras do elastômero"),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasImplantesDobras), kLadosDoImplante, 110).desabilitada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbMamasImplantesConteudoHeterogeneo), "conteúdo heterogêneo"),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasImplantesConteudoHeterogeneo), kLadosDoImplante, 110).desabilitada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbCitarTipodeImplante), "citar tipo:").desabilitada(),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbCitarTipoDeImplante), "retroglandular|retromuscular", 120).desabilitada()});

    // "bilateral" exists for the quadrantectomy but not for the mastectomy. This is why
    // desmarcarCirurgiaDoMesmoLado needs a second test besides comparing the two sides.
    painelDeLinhas(*grupoE, QStringLiteral("cpCirurgias"), QStringLiteral("Cirurgias"),
                   {caixa(VELMORA_CONTROLE(c.chbMamasMastectomia), "mastectomia"),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasMastectomiaLado), kLados, 90).desabilitada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbMamasQuadrantectomia), "quadrantectomia"),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasQuadrantectomiaLado), kLados + QStringLiteral("|bilateral"), 90).desabilitada()});

    const QStringList &locais = Locais_em_Horas();
    const QString itensDeLocal = locais.join(QLatin1Char('|'));
    // The rows of cysts 1 to 4 were prepared by cisto() and are inserted here, followed by the
    // groups for microcysts and for multiple cysts. The last group has two side lists:
    // cbMamasMultiplosCistosLado says where the cysts are, and cbMamasMultiplosCistosLadoDoMaior
    // where the largest one is. The second is free with "bilaterais" and otherwise follows the
    // first.
    painelDeLinhas(*grupoE, QStringLiteral("cpCistos"), QStringLiteral("Cistos"),
                   {sequencia(grupos.cistos[0].linhas),
                    sequencia(grupos.cistos[1].linhas),
                    sequencia(grupos.cistos[2].linhas),
                    sequencia(grupos.cistos[3].linhas),
                    Linhas::grupo("gbMicrocistos", "Microcistos agrupados"),
                    caixa(VELMORA_CONTROLE(c.chbMamasAglomeradoCistos), "Agrupamento de microcistos"),
                    medida(VELMORA_CONTROLE(c.nudMamasAglomeradoCistos1), 0.4).naMensagem("Microcistos agrupados"),
                    rotulo("x", "lblAglomeradoCistosX"),
                    medida(VELMORA_CONTROLE(c.nudMamasAglomeradoCistos2), 0.4).naMensagem("Microcistos agrupados (segunda medida)"),
                    unidade("lblUnidadeAglomeradoCistos"),
                    linha(20),
                    lista(VELMORA_CONTROLE(c.cbMamasAglomeradoCistosLocal), itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasAglomeradoCistosLado), kLados, 95).desabilitada(),
                    fim(),
                    linha(),
                    Linhas::grupo("gbMultiplosCistos", "Múltiplos cistos simples"),
                    caixa(VELMORA_CONTROLE(c.chbMamasMultiplosCistos), "cistos simples"),
                    lista(VELMORA_CONTROLE(c.cbMamasMultiplosCistosLado), "bilaterais|na mama direita|na mama esquerda", 130).desabilitada(),
                    rotulo("de até"),
                    medida(VELMORA_CONTROLE(c.nudMamasCistosMedida), 1.0).naMensagem("Múltiplos cistos simples (o maior deles)"),
                    unidade("lblUnidadeMultiplosCistos", ", o maior deles"),
                    linha(20),
                    rotulo("localizado"),
                    lista(VELMORA_CONTROLE(c.cbMamasMultiplosCistosLocalDoMaior), itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
                    listaSemTeclado(VELMORA_CONTROLE(c.cbMamasMultiplosCistosLadoDoMaior), kLados, 95).desabilitada(),
                    fim()});

    // "ausentes" is the starting choice and also the one that ticking "Mamas normais" restores.
    // The other six clear the normal exam through their rules.
    painelDeLinhas(*grupoE, QStringLiteral("cpEctasias"), QStringLiteral("Ectasias ductais"),
                   {radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisAusentes), "ausentes").marcada(), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisAnecoicasBILAT), "presentes, de conteúdo anecogênico, bilaterais"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisAnecoicasDIR), "presentes, de conteúdo anecogênico à DIREITA"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisAnecoicasESQ), "presentes, de conteúdo anecogênico à ESQUERDA"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisHipoecogenicasBILAT), "presentes, de conteúdo espesso, bilaterais"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisHipoecogenicasDIR), "presentes, de conteúdo espesso à DIREITA"), linha(),
                    radio(VELMORA_CONTROLE(c.rbMamasEctasiasDuctaisHipoecogenicasESQ), "presentes, de conteúdo espesso, à ESQUERDA")});

    // Ticking "Mamas normais" goes back to "não citar". "ausente" has no rule of its own, so it
    // can be chosen afterwards without clearing the normal exam, while the other findings clear
    // it.
    painelDeLinhas(*grupoE, QStringLiteral("cpGinecomastia"), QStringLiteral("Ginecomastia (MAMA MASCULINA)"),
                   {radio(VELMORA_CONTROLE(c.rbGinecomastiaNaoCitar), "não citar").marcada(),
                    radio(VELMORA_CONTROLE(c.rbGinecomastiaAusente), "ausente"), linha(),
                    radio(VELMORA_CONTROLE(c.rbGinecomastiaDireita), "presente, à DIREITA"),
                    radio(VELMORA_CONTROLE(c.rbGinecomastiaEsquerda), "presente, à ESQUERDA"), linha(),
                    radio(VELMORA_CONTROLE(c.rbGinecomastiaBilateral), "presente, BILATERAL"), linha(),
                    radio(VELMORA_CONTROLE(c.rbPseudoginecomastia), "pseudoginecomastia (tecido adiposo retroareolar)")});
    // Called after the last panel has been added, since the height depends on what the group
    // contains.
    grupoE->ajustarAltura();
}

void TFormMamas::construirColunaDireita(const GruposRepetidos &grupos)
{
    // Mirrors construirColunaEsquerda: what this form calls its right column is the half the frame
    // calls Lado::Esquerdo.
    QWidget *coluna = this->coluna(Lado::Esquerdo);
    auto *grupoD = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupD"), coluna);
    coluna->layout()->addWidget(grupoD);
    registrarSecao(grupoD);
    ControlesDoLaudo &c = *m_laudo;

    // Itens_de_Nodulo ignores multiplos for the orientation, so asking for one nodule also gives
    // the right items for the group of several.
    const QString orientacoes = Itens_de_Nodulo(ListaDeNodulo::Orientacao, true, false).join(QLatin1Char('|'));
    // Six single nodules come first, then the group for several, whose lists ask for plural items.
    // The disabled controls of that last group are opened through kDetalhesDosMultiplosNodulos, so
    // one added here must be added to that list as well.
    painelDeLinhas(*grupoD, QStringLiteral("cpNodulos"), QStringLiteral("Nódulos"),
                   TabelaDeControles{sequencia(grupos.nodulos[0].linhas),
                                     sequencia(grupos.nodulos[1].linhas),
                                     sequencia(grupos.nodulos[2].linhas),
                                     sequencia(grupos.nodulos[3].linhas),
                                     sequencia(grupos.nodulos[4].linhas),
                                     sequencia(grupos.nodulos[5].linhas),
                                     Linhas::grupo("gbMultiplosNodulos", ""),
                                     caixa(VELMORA_CONTROLE(c.chbMamasDescreverMultiplosNodulos), "Descrever Múltiplos Nódulo Sólidos"),
                                     linha(20),
                                     rotulo("Medindo até ", "lblMedindoAte").desabilitada(),
                                     medida(VELMORA_CONTROLE(c.nudMamasMultiplosNods1), 1.0).naMensagem("Múltiplos Nódulos Sólidos (à direita)"),
                                     unidade("lblUnidadeMultiplosNodsDireita", " à direita").desabilitada(),
                                     medida(VELMORA_CONTROLE(c.nudMamasMultiplosNods2), 1.0).naMensagem("Múltiplos Nódulos Sólidos (à esquerda)"),
                                     unidade("lblUnidadeMultiplosNodsEsquerda", " à esquerda").desabilitada(),
                                     linha(20),
                                     lista(VELMORA_CONTROLE(c.cbMamasMultiplosNodsEcogenicidade),
                                           Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, true, true).join(QLatin1Char('|')), 150)
                                         .desabilitada()
                                         .mantida(),
                                     lista(VELMORA_CONTROLE(c.cbMamasMultiplosNodsContornos),
                                           Itens_de_Nodulo(ListaDeNodulo::Contornos, true, true).join(QLatin1Char('|')), 170)
                                         .desabilitada()
                                         .mantida(),
                                     linha(20),
                                     caixa(VELMORA_CONTROLE(c.chbMamasMultiplosNodsOrientacao), "orientação espacial").desabilitada(),
                                     lista(VELMORA_CONTROLE(c.cbMamasMultiplosNodsOrientacao), orientacoes, 140).desabilitada().mantida(),
                                     linha(20),
                                     caixa(VELMORA_CONTROLE(c.cbMamasMultiplosNodsEfeitoAcustico), "efeito acústico").desabilitada(),
                                     lista(VELMORA_CONTROLE(c.cmbMamasMultiplosNodsEfeitoAcustico), kEfeitosAcusticos, 100).desabilitada(),
                                     fim()});

    painelDeLinhas(*grupoD, QStringLiteral("cpPlanosMusculares"), QStringLiteral("Planos musculares"),
                   {caixa(VELMORA_CONTROLE(c.chbMamasCitarPlanosMuscularesNormais), "Citar planos musculares normais")});
    // The two sentences are alternatives and start closed until "Citar axilas" is ticked. Only the
    // first is bound to m_laudo: its state is enough to tell which of the two is chosen.
    painelDeLinhas(
        *grupoD, QStringLiteral("cpAxilas"), QStringLiteral("Axilas"),
        {caixa(VELMORA_CONTROLE(c.chbMamasCitarAxilas), "Citar axilas"), linha(20),
         radio(VELMORA_CONTROLE(c.rbMamasCitarAusenciaDeLinfonodomegalias), "frase de ausência de linfonodomegalias").marcada().desabilitada(),
         linha(20), radio("rbMamasCitarLinfonodosNormais", "frase de linfonodos normais").desabilitada()});
    // Four independent remarks. Just the scar needs a side, so its list is the one control here
    // that starts disabled, and its box opens it.
    painelDeLinhas(
        *grupoD, QStringLiteral("cpObservacoes"), QStringLiteral("Observações opcionais"),
        {caixa(VELMORA_CONTROLE(c.chbMamasRessaltarLimitacoesDoMetodo), "ressaltar limitação do método quando efetuado isoladamente"), linha(),
         caixa(VELMORA_CONTROLE(c.chbMamasMamografiaNaoDisponivelParaEstudoDirigido), "mamografia não disponível para exame dirigido"), linha(),
         caixa(VELMORA_CONTROLE(c.chbMamasAusenciaDeAchadosNaAreaDaQueixa), "ausência de achados ultrassonográficos na área da queixa clínica"),
         linha(), caixa(VELMORA_CONTROLE(c.chbMamasAusenciaDeAchadosSubjacentesACicatriz), "ausência de achados subjacentes à cicatriz na mama"),
         listaSemTeclado(VELMORA_CONTROLE(c.cbMamasAusenciaDeAchadosSubjacentesACicatrizLado), kLados, 95).desabilitada()});
    grupoD->ajustarAltura();
}

void TFormMamas::construirComparacao()
{
    ControlesDoLaudo &c = *m_laudo;
    // The frame's own "não comparar" (named "rbNaoComparar3" in this form).
    c.rbNaoComparar3 = rbNaoComparar;
    const QString citarData = QStringLiteral("citar data:");
    const QString citarDataAnterior = QStringLiteral("citar data do ex. anterior:");
    // The four choices form two pairs, nodule and then cyst, each joined to a box and a date
    // field. Agreement with the mammogram cites the date of that exam and stability cites the date
    // of the previous one, hence the two captions.
    // Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames later enables a pair while a
    // lesion of its kind is described.
    adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbNoduloConcordaComMamografia),
                                 QStringLiteral("o nódulo descrito é concordante com a mamografia"), VELMORA_CONTROLE(c.chbCitarDataMamografiaNodulo),
                                 citarData, VELMORA_CONTROLE(c.dtpMamografiaNodulo));
    adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbNoduloEstavel), QStringLiteral("o nódulo descrito encontra-se estável"),
                                 VELMORA_CONTROLE(c.chbNoduloEstavelCitarData), citarDataAnterior, VELMORA_CONTROLE(c.dtpNoduloEstavelData));
    adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbCistoConcordaComMamografia), QStringLiteral("o cisto descrito é concordante com a mamografia"),
                                 VELMORA_CONTROLE(c.chbCitarDataMamografiaCisto), citarData, VELMORA_CONTROLE(c.dtpMamografiaCisto));
    adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbCistoEstavel), QStringLiteral("o cisto descrito encontra-se estável"),
                                 VELMORA_CONTROLE(c.chbCistoEstavelCitarData), citarDataAnterior, VELMORA_CONTROLE(c.dtpCistoEstavelData));
}

// ---- Interlocks --------------------------------------------------------------------------------------

void TFormMamas::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    // Clearing "Mamas normais" is the half of the exclusion written on the side of the finding;
    // the other half is the rule of "Mamas normais" itself, which unticks the findings and returns
    // ectasias and gynecomastia to their neutral buttons. A new abnormal finding needs both
    // halves, or the form could describe a normal exam and the finding together.
    const QStringList desmarcaNormais = {QStringLiteral("chbMamasNormais")};
    // clang-format off
    QList<RegraDeInterlock> regras = {
        {.nome = "chbMamasNormaisClick", .gatilho = "chbMamasNormais",
         .seVerdadeira = {.desmarca = {"chbMamasMastectomia", "chbMamasQuadrantectomia", "chbMamasMultiplosCistos", "chbMamasAglomeradoCistos",
                                       "chbMamasCisto1", "chbMamasCisto2", "chbMamasCisto3", "chbMamasCisto4", "chbMamasDescreverNodulo1",
                                       "chbMamasDescreverNodulo2", "chbMamasDescreverNodulo3", "chbMamasDescreverNodulo4",
                                       "chbMamasDescreverNodulo5", "chbMamasDescreverNodulo6", "chbMamasDescreverMultiplosNodulos",
                                       "chbMamasImplantesNormais", "chbMamasImplantesDobras", "chbMamasImplantesRoturaIntracapsular",
                                       "chbMamasImplantesRoturaExtracapsular", "chbMamasImplantesConteudoHeterogeneo"},
                          .marca = {"rbGinecomastiaNaoCitar", "rbMamasEctasiasDuctaisAusentes"}}},
        // Surgery: a mastectomy and a quadrantectomy only on different sides.
        {.nome = "chbMamasMastectomiaClick", .gatilho = "chbMamasMastectomia", .habilita = {"cbMamasMastectomiaLado"},
         .seVerdadeira = {.desmarca = desmarcaNormais},
         .codigo = [this](bool marcada) { if (marcada) desmarcarCirurgiaDoMesmoLado("chbMamasQuadrantectomia"); }},
        {.nome = "chbMamasQuadrantectomiaClick", .gatilho = "chbMamasQuadrantectomia", .habilita = {"cbMamasQuadrantectomiaLado"},
         .seVerdadeira = {.desmarca = desmarcaNormais},
         .codigo = [this](bool marcada) { if (marcada) desmarcarCirurgiaDoMesmoLado("chbMamasMastectomia"); }},
        // Implants.
        {.nome = "chbMamasImplantesNormaisClick", .gatilho = "chbMamasImplantesNormais",
         .seVerdadeira = {.desmarca = {"chbMamasImplantesRoturaIntracapsular", "chbMamasImplantesRoturaExtracapsular", "chbMamasImplantesDobras",
                                       "chbMamasImplantesConteudoHeterogeneo"}},
         .executa = {"Ativa_ou_Desativa_Checkbox_Tipo_de_Implante"}},
        {.nome = "chbCitarTipodeImplanteClick", .gatilho = "chbCitarTipodeImplante", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbCitarTipoDeImplante"}},
        // Reason, axillae, scar.
        {.nome = "chbMamasDescreverMotivoDoExameClick", .gatilho = "chbMamasDescreverMotivoDoExame",
         .habilita = {"chbMamasRotina", "chbMamasHistFamiliarPositiva", "chbMamasControleDeNodulo", "chbMamasMastalgia", "chbMamasControleDeCisto",
                      "chbMamasComplementoDeMamografia", "chbHistoriaPreviaDeCADeMama"}},
        {.nome = "chbMamasCitarAxilasClick", .gatilho = "chbMamasCitarAxilas",
         .habilita = {"rbMamasCitarAusenciaDeLinfonodomegalias", "rbMamasCitarLinfonodosNormais"}},
        {.nome = "chbMamasAusenciaDeAchadosSubjacentesACicatrizClick", .gatilho = "chbMamasAusenciaDeAchadosSubjacentesACicatriz",
         .habilita = {"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado"}},
    };
    // clang-format on
    interlocks().registrar(QStringLiteral("Ativa_ou_Desativa_Checkbox_Tipo_de_Implante"), QString(),
                           [this] { Ativa_ou_Desativa_Checkbox_Tipo_de_Implante(); });
    // The four implant problems: each enables its side.
    // clang-format off
    const std::pair<QString, QString> problemas[] = {{"RoturaIntracapsular", "cbMamasProteseRoturaIntracapsularLado"},
                                                {"RoturaExtracapsular", "cbMamasProteseRoturaExtracapsularLado"},
                                                {"Dobras", "cbMamasImplantesDobras"},
                                                {"ConteudoHeterogeneo", "cbMamasImplantesConteudoHeterogeneo"}};
    // clang-format on
    for (const auto &[problema, lado] : problemas)
        regras.append({.nome = "chbMamasImplantes" + problema + "Click",
                       .gatilho = "chbMamasImplantes" + problema,
                       .habilita = {lado},
                       .seVerdadeira = {.desmarca = {"chbMamasImplantesNormais", "chbMamasNormais"}},
                       .executa = {"Ativa_ou_Desativa_Checkbox_Tipo_de_Implante"}});
    // Ectasias and gynecomastia: any finding clears the normal exam.
    for (const char *r :
         {"rbMamasEctasiasDuctaisAnecoicasBILAT", "rbMamasEctasiasDuctaisAnecoicasDIR", "rbMamasEctasiasDuctaisAnecoicasESQ",
          "rbMamasEctasiasDuctaisHipoecogenicasBILAT", "rbMamasEctasiasDuctaisHipoecogenicasDIR", "rbMamasEctasiasDuctaisHipoecogenicasESQ",
          "rbGinecomastiaDireita", "rbGinecomastiaEsquerda", "rbGinecomastiaBilateral", "rbPseudoginecomastia"})
        regras.append(
            {.nome = QLatin1String(r) + QStringLiteral("Click"), .gatilho = QLatin1String(r), .seVerdadeira = {.desmarca = desmarcaNormais}});
    // Added in one batch after "Ativa_ou_Desativa_Checkbox_Tipo_de_Implante" was registered, since
    // the implant rules call it by that name.
    interlocks().adicionar(regras);

    // Changing a side can create the same conflict as ticking a box, so the lists run the same
    // check. The surgery being edited wins: with a mastectomy on "direita" and a quadrantectomy on
    // "esquerda", moving the quadrantectomy to "direita" unticks the mastectomy.
    interlocks().registrar(QStringLiteral("cbMamasMastectomiaLadoChange"), QStringLiteral("cbMamasMastectomiaLado"),
                           [this] { desmarcarCirurgiaDoMesmoLado("chbMamasQuadrantectomia"); });
    interlocks().registrar(QStringLiteral("cbMamasQuadrantectomiaLadoChange"), QStringLiteral("cbMamasQuadrantectomiaLado"),
                           [this] { desmarcarCirurgiaDoMesmoLado("chbMamasMastectomia"); });
}

// Adds the rules kind by kind: describing the nodules, their distances, the multiple nodules, the
// pseudonodule guesses, then the cysts, the microcysts and the multiple cysts. The loops over the
// nodules are separate to keep that order; a single loop would mix the kinds.
void TFormMamas::adicionarRegrasDeNodulosECistos(const GruposRepetidos &grupos)
{
    // The empty control name means that no control triggers this check directly; it runs when a
    // rule lists it in .executa.
    interlocks().registrar(kComparacao, QString(), [this] { Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames(); });

    QList<RegraDeInterlock> regras;
    QStringList nodulos;
    for (const GruposRepetidos::Nodulo &n : grupos.nodulos) {
        regras.append(n.descrever);
        // Gathers "chbMamasDescreverNodulo1" to "chbMamasDescreverNodulo6" for the rule of the
        // multiple nodules, which unticks them. Since nodulo() makes the single ones untick the
        // multiple ones, the two descriptions exclude each other.
        nodulos.append(n.descrever.gatilho);
    }
    for (const GruposRepetidos::Nodulo &n : grupos.nodulos)
        regras.append(n.distancias);
    // clang-format off
    regras.append({.nome = "chbMamasDescreverMultiplosNodulosClick", .gatilho = "chbMamasDescreverMultiplosNodulos",
                   .habilita = kDetalhesDosMultiplosNodulos,
                   .seVerdadeira = {.desmarca = QStringList{"chbMamasNormais"} + nodulos},
                   .executa = {kComparacao}});
    // clang-format on
    for (const GruposRepetidos::Nodulo &n : grupos.nodulos)
        regras += n.pseudonodulo;
    // Unlike the nodules, single cysts, microcysts and multiple cysts may be described together:
    // their rules clear "Mamas normais" and nothing else.
    for (const GruposRepetidos::Cisto &c : grupos.cistos)
        regras.append(c.regra);
    // clang-format off
    regras.append({.nome = "chbMamasAglomeradoCistosClick", .gatilho = "chbMamasAglomeradoCistos",
                   .habilita = {"nudMamasAglomeradoCistos1", "nudMamasAglomeradoCistos2", "cbMamasAglomeradoCistosLocal", "cbMamasAglomeradoCistosLado"},
                   .seVerdadeira = {.desmarca = {"chbMamasNormais"}},
                   .executa = {kComparacao}});
    // cbMamasMultiplosCistosLadoDoMaior is left out of .habilita because the tick alone does not
    // decide it. The code opens it when the box is ticked and the side is "bilaterais"; ticking
    // the box with "na mama direita" leaves it closed.
    regras.append({.nome = "chbMamasMultiplosCistosClick", .gatilho = "chbMamasMultiplosCistos",
                   .habilita = {"nudMamasCistosMedida", "cbMamasMultiplosCistosLocalDoMaior", "cbMamasMultiplosCistosLado"},
                   .seVerdadeira = {.desmarca = {"chbMamasNormais"}},
                   .codigo = [this](bool marcada) {
                       m_laudo->cbMamasMultiplosCistosLadoDoMaior
                           ->setEnabled(marcada && m_laudo->cbMamasMultiplosCistosLado->currentText()
                                                       == QLatin1String("bilaterais"));
                   },
                   .executa = {kComparacao}});
    // clang-format on
    interlocks().adicionar(regras);
    // The other way into the same condition: here the side changes while the tick stays, so the
    // list for the largest cyst has to be set again.
    interlocks().registrar(QStringLiteral("cbMamasMultiplosCistosLadoChange"), QStringLiteral("cbMamasMultiplosCistosLado"),
                           [this] { cbMamasMultiplosCistosLadoChange(); });
}

// Unticks the named surgery when its side collides with that of the other. Callers name the one
// that must give way, the opposite of the one just ticked or moved. Sides collide when the texts
// are equal or the quadrantectomy is "bilateral": a mastectomy on "esquerda" collides with
// "bilateral" although the texts differ, while "direita" and "esquerda" let both stay.
void TFormMamas::desmarcarCirurgiaDoMesmoLado(const char *cirurgiaADesmarcar)
{
    auto *mastectomia = m_laudo->chbMamasMastectomia;
    auto *quadrantectomia = m_laudo->chbMamasQuadrantectomia;
    const QString ladoDaMastectomia = m_laudo->cbMamasMastectomiaLado->currentText();
    const QString ladoDaQuadrantectomia = m_laudo->cbMamasQuadrantectomiaLado->currentText();
    // Any name other than "chbMamasMastectomia" selects the quadrantectomy, so a misspelt argument
    // would not be noticed here.
    QCheckBox *alvo = QLatin1String(cirurgiaADesmarcar) == QLatin1String("chbMamasMastectomia") ? mastectomia : quadrantectomia;
    // The state of the other surgery is not tested. The callers guarantee it: they run when its
    // box has been ticked or when its side list changes, and that list is open only while the box
    // is ticked.
    if (alvo->isChecked() && (ladoDaMastectomia == ladoDaQuadrantectomia || ladoDaQuadrantectomia == QLatin1String("bilateral")))
        alvo->setChecked(false);
}

// Keeps the side of the largest cyst in agreement with the side of the group. Cysts in both
// breasts leave the choice to the user and keep the side already selected; cysts in one breast
// leave a single possible answer, which is filled in. Text that matches none of the three options
// changes nothing.
void TFormMamas::cbMamasMultiplosCistosLadoChange()
{
    const QString lado = m_laudo->cbMamasMultiplosCistosLado->currentText();
    auto *ladoDoMaior = m_laudo->cbMamasMultiplosCistosLadoDoMaior;
    if (lado == QLatin1String("bilaterais")) {
        // The side list is open only while the multiple cysts are described.
        ladoDoMaior->setEnabled(m_laudo->chbMamasMultiplosCistos->isChecked());
    } else if (lado == QLatin1String("na mama direita") || lado == QLatin1String("na mama esquerda")) {
        // Closed because there is nothing left to choose. The side is still selected below, so the
        // list holds the right value while disabled: "na mama direita" gives "direita".
        ladoDoMaior->setEnabled(false);
        ladoDoMaior->setCurrentIndex(
            ladoDoMaior->findText(lado == QLatin1String("na mama direita") ? QStringLiteral("direita") : QStringLiteral("esquerda")));
    }
}

// Runs after the implant boxes change and decides whether the type of implant can be cited, which
// requires at least one of the five to be ticked.
void TFormMamas::Ativa_ou_Desativa_Checkbox_Tipo_de_Implante()
{
    const ControlesDoLaudo &c = *m_laudo;
    bool algum = false;
    for (const QCheckBox *implante : {c.chbMamasImplantesNormais, c.chbMamasImplantesRoturaIntracapsular, c.chbMamasImplantesRoturaExtracapsular,
                                      c.chbMamasImplantesDobras, c.chbMamasImplantesConteudoHeterogeneo})
        algum = algum || implante->isChecked();
    QCheckBox *citar = c.chbCitarTipodeImplante;
    // The box is disabled but keeps its tick, so when the last implant finding is removed and
    // another is ticked later, the earlier choice to cite the type applies again.
    citar->setEnabled(algum);
    // Has to follow the setEnabled above, as it reads the result. Enabling the box does not toggle
    // it, so its own rule would not run, and the list would stay open beside a closed box without
    // this line.
    c.cbCitarTipoDeImplante->setEnabled(citar->isEnabled() && citar->isChecked());
}

// Reads the lesion boxes afresh at each call and does not depend on which one changed, so any rule
// may call it. With just cyst 3 ticked, nodulos is false and cistos is true: the two nodule
// comparisons close and the two cyst ones open.
void TFormMamas::Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames()
{
    const ControlesDoLaudo &c = *m_laudo;
    // One described nodule is enough, whether it is one of the single ones or the group of
    // several.
    const bool nodulos = c.chbMamasDescreverMultiplosNodulos->isChecked()
        || std::any_of(c.nodulos.begin(), c.nodulos.end(), [](const ControlesDoLaudo::Nodulo &n) { return n.descrito->isChecked(); });
    const bool cistos = c.chbMamasAglomeradoCistos->isChecked() || c.chbMamasMultiplosCistos->isChecked()
        || std::any_of(c.cistos.begin(), c.cistos.end(), [](const ControlesDoLaudo::Cisto &k) { return k.descrito->isChecked(); });
    // Only the enabled state: a choice made stays made.
    c.rbNoduloConcordaComMamografia->setEnabled(nodulos);
    c.rbNoduloEstavel->setEnabled(nodulos);
    c.rbCistoConcordaComMamografia->setEnabled(cistos);
    c.rbCistoEstavel->setEnabled(cistos);
}

// ---- Settings, first paint, reset --------------------------------------------------------------------

void TFormMamas::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesMamas();
    // Reading comes before the separator is taken, so that the separator reflects the settings
    // just loaded and not those of the previous reading.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Shared by the creation of the form and by its reset, so a new report and a reset one start with
// the same ticks. The settings are texts, and the comparison is with the exact word "true".
void TFormMamas::marcarCaixasDasConfiguracoes()
{
    // The setting is negative, it says not to mention the reason, so the test is inverted: "true"
    // clears the box, while any other text, even an empty one, ticks it. The two settings below
    // need "true" to tick theirs.
    m_laudo->chbMamasDescreverMotivoDoExame->setChecked(MamasNaoReferirMotivoDoExame != QLatin1String("true"));
    m_laudo->chbMamasCitarAxilas->setChecked(ConfigMamasCitarAxilas == QLatin1String("true"));
    m_laudo->chbMamasCitarPlanosMuscularesNormais->setChecked(CitarPlanosMusculares == QLatin1String("true"));
}

void TFormMamas::aoCriar()
{
    marcarCaixasDasConfiguracoes();
}

namespace {

using Controles = TFormMamas::ControlesDoLaudo;

// One list of each nodule.
QList<QComboBox *> listasDosNodulos(const Controles &c, QComboBox *Controles::Nodulo::*lista)
{
    // The pointer to member names the list wanted, so one function serves contours, orientation,
    // echogenicity and location. The result follows the order of the nodules.
    QList<QComboBox *> l;
    for (const Controles::Nodulo &n : c.nodulos)
        l.append(n.*lista);
    return l;
}

// Every location list: the nodules', the cysts', the microcysts' and the largest multiple cyst's.
QList<QComboBox *> listasDeLocal(const Controles &c)
{
    // Six nodules, four cysts and the two single lists make 12 lists. A new location list has to
    // be added here, or it would keep its old items when the topography setting changes and its
    // old text after a reset.
    QList<QComboBox *> l = listasDosNodulos(c, &Controles::Nodulo::local);
    for (const Controles::Cisto &k : c.cistos)
        l.append(k.local);
    return l + QList<QComboBox *>{c.cbMamasAglomeradoCistosLocal, c.cbMamasMultiplosCistosLocalDoMaior};
}

void preencher(QComboBox *lista, const QStringList &itens)
{
    // Emptying and refilling would otherwise emit change signals and run the code connected to the
    // list in the middle of the work. The signals come back when the function ends.
    const QSignalBlocker bloqueio(lista);
    // This also discards the text chosen or typed by the user, so callers should refill only when
    // the items really have to change.
    lista->clear();
    lista->addItems(itens);
    lista->setCurrentIndex(0);
}

} // namespace

// Brings the form into line with the current settings and can be run again at any moment.
// Visibility is set each time, since repeating it costs nothing. The lists are refilled only if
// their setting differs from the one last applied, because preencher would erase what the user has
// already chosen.
void TFormMamas::aplicarConfiguracoesDeAparencia()
{
    // Cysts with one measure: the second field and its "x" are hidden, the unit follows the first.
    const bool umaMedida = ReferirCistosUmaMedida == QLatin1String("true");
    for (const ControlesDoLaudo::Cisto &c : m_laudo->cistos) {
        c.medida2->setVisible(!umaMedida);
        c.x->setVisible(!umaMedida);
    }
    m_laudo->nudMamasAglomeradoCistos2->setVisible(!umaMedida);
    // Looked up by name because this label was created without a member in m_laudo, unlike the "x"
    // of the single cysts.
    controle<QWidget>(QStringLiteral("lblAglomeradoCistosX"))->setVisible(!umaMedida);

    // Guards the choices in the contour, orientation and echogenicity lists: saving the settings
    // window with the same lexicon leaves them alone, and changing the lexicon returns them to
    // their first items.
    if (UsarTerminologiaBIRADS != m_terminologiaAplicada) {
        m_terminologiaAplicada = UsarTerminologiaBIRADS;
        const bool birads = UsarTerminologiaBIRADS == QLatin1String("true");
        for (QComboBox *l : listasDosNodulos(*m_laudo, &ControlesDoLaudo::Nodulo::contornos))
            preencher(l, Itens_de_Nodulo(ListaDeNodulo::Contornos, birads, false));
        for (QComboBox *l : listasDosNodulos(*m_laudo, &ControlesDoLaudo::Nodulo::orientacao))
            preencher(l, Itens_de_Nodulo(ListaDeNodulo::Orientacao, birads, false));
        for (QComboBox *l : listasDosNodulos(*m_laudo, &ControlesDoLaudo::Nodulo::ecogenicidade))
            preencher(l, Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, birads, false));
        // The group of several nodules takes the plural items, hence true as the last argument,
        // against false for the lists of the single nodules above.
        preencher(m_laudo->cbMamasMultiplosNodsContornos, Itens_de_Nodulo(ListaDeNodulo::Contornos, birads, true));
        preencher(m_laudo->cbMamasMultiplosNodsOrientacao, Itens_de_Nodulo(ListaDeNodulo::Orientacao, birads, true));
        preencher(m_laudo->cbMamasMultiplosNodsEcogenicidade, Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, birads, true));
    }
    // Separate from the lexicon test, so changing one of the two settings does not erase the lists
    // that belong to the other.
    if (ReferirTopografiaUS_de_Mamas != m_topografiaAplicada) {
        m_topografiaAplicada = ReferirTopografiaUS_de_Mamas;
        const bool horas =
            ReferirTopografiaUS_de_Mamas == QLatin1String("horas") || ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas");
        // "quadrantes+horas" shares the 13 hour entries with "horas"; any other text, an unknown
        // one included, falls to the nine quadrant entries.
        const QStringList &itens = horas ? Locais_em_Horas() : Locais_em_Quadrantes();
        for (QComboBox *l : listasDeLocal(*m_laudo))
            preencher(l, itens);
    }
}

void TFormMamas::reiniciarFormulario()
{
    // The lists the settings fill keep their items; their texts go back to those of a new report.
    const bool birads = UsarTerminologiaBIRADS == QLatin1String("true");
    // Selects the item when the list has it and otherwise writes the words as free text. The reset
    // thus gives the intended words whatever items the list holds at the moment.
    const auto escrever = [](QComboBox *l, const QString &texto) {
        const int i = l->findText(texto);
        if (i >= 0)
            l->setCurrentIndex(i);
        else
            l->setEditText(texto);
    };
    // "hipoecogênico" is an item with the lexicon on or off, so no test of birads is needed, and
    // the same holds for the plural below and for "paralela à pele".
    for (QComboBox *l : listasDosNodulos(*m_laudo, &ControlesDoLaudo::Nodulo::ecogenicidade))
        escrever(l, QStringLiteral("hipoecogênico"));
    escrever(m_laudo->cbMamasMultiplosNodsEcogenicidade, QStringLiteral("hipoecogênicos"));
    for (QComboBox *l :
         listasDosNodulos(*m_laudo, &ControlesDoLaudo::Nodulo::orientacao) + QList<QComboBox *>{m_laudo->cbMamasMultiplosNodsOrientacao})
        escrever(l, QStringLiteral("paralela à pele"));
    // The contours do depend on the lexicon, as the two modes have no text in common. With it on,
    // "oval, circunscrito" is found; with it off, the item is "de contornos regulares".
    for (QComboBox *l : listasDosNodulos(*m_laudo, &ControlesDoLaudo::Nodulo::contornos))
        escrever(l, birads ? QStringLiteral("oval, circunscrito") : QStringLiteral("de contornos regulares"));
    // With the lexicon off, the text is the same as for a single nodule; with it on, the plural is
    // needed to match an item of this list.
    escrever(m_laudo->cbMamasMultiplosNodsContornos, birads ? QStringLiteral("ovais, circunscritos") : QStringLiteral("de contornos regulares"));
    // In the quadrant mode the new report's location ends with a blank: no item of the list.
    const bool horas = ReferirTopografiaUS_de_Mamas == QLatin1String("horas") || ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas");
    // With "horas", "à 1 hora da mama" is found at position 0 and selected; in the quadrant mode
    // the search fails and the words are written into the edit field.
    for (QComboBox *l : listasDeLocal(*m_laudo))
        escrever(l, horas ? QStringLiteral("à 1 hora da mama") : kLocalDoResetEmQuadrantes);
    // The three boxes return to what the settings ask for, which may differ from the state in
    // which the tables created them.
    marcarCaixasDasConfiguracoes();
}

// A second way into the settings; it delegates so that both handlers open the window through the
// same code.
void TFormMamas::lblConfiguracoesClick()
{
    ConfiguraesUSdeMamas1Click();
}

void TFormMamas::ConfiguraesUSdeMamas1Click()
{
    // Passes the global pointer from ConfigMamas.cpp, the one through which the rest of the
    // program sees whether the settings window is open.
    Abre_Janela_de_Configuracoes(FormConfigMamas);
}
