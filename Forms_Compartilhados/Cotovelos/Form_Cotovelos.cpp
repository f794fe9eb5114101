/*
 * Builds the elbow exam form as two sides, right and left, from one set of control tables. For a
 * given side, construirLado creates the panels, ties controls to that side's entry in m_cotovelos
 * and writes the enabling rules into m_regras; adicionarRegras then passes the rules of both sides
 * to the interlocks. Rules find controls by name, so the names in tables and rules go through
 * nomeDoLado, which adds the side. The settings come from the section that the settings window
 * also uses.
 */
#include "Form_Cotovelos.h"

#include "ConfigCotovelos.h"
#include "ConfigCotovelos_Secao.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Linhas;

namespace {

// These two texts are the entries of the biceps calcification list. The second is also the text
// its rule looks for, so both places must keep using the constant: a differing text would leave
// "medindo" greyed.
const QString kNaoCitarCalcificacoes = QStringLiteral("não citar calcificações");
const QString kCalcificacoesIntrasubstanciais = QStringLiteral("calcificações intrasubstanciais");

// A measure of the elbow: one decimal in centimetres, 0 to 100, 1,0 as drawn.
LinhaDeControle medida(const VinculoDeControle &campo)
{
    // The measure boxes of all the tendon panels are made here, so a change of range or initial
    // value reaches both sides at once.
    return comprimento(campo, 1.0, 48).limites(0.0, 100.0);
}

// The result initialises the base class, before any member of the form exists, so nothing here may
// depend on the form.
TFormularioDeExame::Descricao descricaoDosCotovelos()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormCotovelos");
    d.codigoDoExame = QStringLiteral("COTOV");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

// Gives the paragraphs in the default order, not in the order the user may have saved.
const QStringList &TFormCotovelos::Paragrafos_do_Laudo()
{
    // The text is split at each "*" on the first call only, so "A*B" would give two entries. The
    // list then lives until the program ends, which keeps the returned reference valid.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USCotovelo().split(QLatin1Char('*'));
    return p;
}

// Turns a base name into the name used on one side by adding that side's letter. The left effusion
// radios also change their first 26 characters, the length of "rbCotoveloDerrameArticular":
// "rbCotoveloDerrameArticularPresente" keeps "Presente" from position 26 and becomes
// "rbCotoveloEerrameArticularPresente" plus the letter. If the prefix is edited, the 26 must
// follow it.
QString TFormCotovelos::nomeDoLado(const QString &nome, Lado lado)
{
    // The left joint-effusion radios were drawn with an "E" in place of the "D" of "Derrame".
    if (lado == Lado::Esquerdo && nome.startsWith(QLatin1String("rbCotoveloDerrameArticular")))
        return QStringLiteral("rbCotoveloEerrameArticular") + nome.mid(26) + letraDoLado(lado);
    return nome + letraDoLado(lado);
}

// The steps depend on their order: the side description is complete before TLadosDoFormulario
// receives it, the rules are collected after that, and FormCreate comes last, with controls and
// rules in place.
TFormCotovelos::TFormCotovelos(QWidget *parent)
    : TFormularioDeExame(descricaoDosCotovelos(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbUSCotoveloDireito");
    l.radioEsquerdo = QStringLiteral("rbUSCotoveloEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSCotoveloBilateral");
    l.grupoDireito = QStringLiteral("AdvPanelGroup1");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroup2");
    l.tituloDireito = QStringLiteral("COTOVELO DIREITO:");
    l.tituloEsquerdo = QStringLiteral("COTOVELO ESQUERDO:");
    // The callback holds a pointer to this form, so it must not be called once the form is gone.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    // Reads m_regras, so construirLado must have filled the lists of both sides by now; an empty
    // list would add no rules and leave the details of that side always enabled.
    adicionarRegras();
    FormCreate();
}

// ---- Tables ------------------------------------------------------------------------------------------

void TFormCotovelos::construirLado(TCategoryPanelGroup &g, Lado lado)
{
    using C = RegraDeInterlock::Condicao;
    using V = VinculoDeControle;
    // Index 0 is the right side and 1 the left, in both arrays. The references let the tables
    // below fill the chosen side without naming it again.
    Cotovelo &c = m_cotovelos[lado == Lado::Direito ? 0 : 1];
    RegrasDoLado &regras = m_regras[lado == Lado::Direito ? 0 : 1];
    // Shorthand that fixes the side. A name written without it would be the same on both sides,
    // and a rule using it would miss its control.
    const auto n = [lado](const QString &nome) { return nomeDoLado(nome, lado); };
    // The two common tendons differ only in their names and in the epicondyle they name; the
    // partial-rupture measures only with "rotura parcial medindo".
    const auto tendaoComum = [&](const QString &t, const QString &epicondilite, Cotovelo::TendaoComum &m,
                                 QList<RegraDeInterlock> &regrasDoTendao) -> TabelaDeControles {
        // With t = "Extensores" the measures become
        // "nudTendaoExtensoresTendinopatiaComRoturaParcial1", "2" and "3", each followed by the
        // side's letter.
        const QString r = QStringLiteral("nudTendao") + t + QStringLiteral("TendinopatiaComRoturaParcial");
        // Each name is computed once and used for both the control and its rule, so the two cannot
        // drift apart.
        const QString normal = n("rbTendao" + t + "Normal"), tendinopatia = n("rbTendao" + t + "TendinopatiaSemRotura"),
                      roturaParcial = n("rbTendao" + t + "TendinopatiaComRoturaParcial");
        // The order matters: entries 0, 1 and 2 are bound to rotura1, rotura2 and rotura3 and
        // shown in that order around the "x" labels.
        const QStringList medidas = {n(r + "1"), n(r + "2"), n(r + "3")};
        // Besides returning the table, the helper fills the caller's rule list. The rules have no
        // action for a radio that loses its selection; the newly selected one sets the state.
        // Going from "rotura parcial" to "aspecto normal" therefore greys the three measures
        // through the rule of "aspecto normal", and a new choice in this group needs a rule of its
        // own.
        regrasDoTendao = {
            {.nome = normal + "Click", .gatilho = normal, .seVerdadeira = {.desabilita = medidas}},
            {.nome = tendinopatia + "Click", .gatilho = tendinopatia, .seVerdadeira = {.desabilita = medidas}},
            {.nome = roturaParcial + "Click", .gatilho = roturaParcial, .seVerdadeira = {.habilita = medidas}},
        };
        // clang-format off
        return {
            radio(V::chamado(m.normal, normal), "aspecto normal").marcada(),
            linha(), radio(V::chamado(m.tendinopatia, tendinopatia), "tendinopatia sem rotura (i.e. \"" + epicondilite + "\")"),
            linha(), radio(V::chamado(m.roturaParcial, roturaParcial), "rotura parcial medindo"), medida(V::chamado(m.rotura1, medidas[0])),
            rotulo("x"), medida(V::chamado(m.rotura2, medidas[1])), rotulo("x"), medida(V::chamado(m.rotura3, medidas[2])),
            unidade(n("lblUnidade" + t)),
            linha(), caixa(V::chamado(m.pequenasCalcificacoes, n("chbTendao" + t + "PeqCalcif")), "pequenas calcificações junto à inserção"),
        };
        // clang-format on
    };
    // This call also fills regras.extensores, so removing the panel removes its rules with it. The
    // same holds for the flexors and regras.flexores.
    painelDeLinhas(g, n(QStringLiteral("cpTendaoExtensores")), QStringLiteral("tendão comum dos extensores do antebraço"), EstadoNoReset::Expandido,
                   tendaoComum(QStringLiteral("Extensores"), QStringLiteral("epicondilite lateral"), c.extensores, regras.extensores));
    painelDeLinhas(g, n(QStringLiteral("cpTendaoFlexores")), QStringLiteral("tendão comum dos flexores do antebraço"), EstadoNoReset::Expandido,
                   tendaoComum(QStringLiteral("Flexores"), QStringLiteral("epicondilite medial"), c.flexores, regras.flexores));
    // clang-format off
    painelDeLinhas(g, n(QStringLiteral("cpTendaoBiceps")), QStringLiteral("tendão do bíceps braquial"), EstadoNoReset::Expandido, {
        radio(V::chamado(c.bicepsNormal, n("rbTendaoBicepsNormal")), "aspecto normal").marcada(),
        linha(), radio(V::chamado(c.bicepsTendinopatia, n("rbTendaoBicepsTendinopatiaSemRotura")), "tendinopatia sem rotura"),
        linha(20), lista(V::chamado(c.bicepsCalcificacoes, n("cbTendaoBicepsTendinopatiaSemRotura")),
                         kNaoCitarCalcificacoes + "|" + kCalcificacoesIntrasubstanciais, 235),
        caixa(V::chamado(c.bicepsCitarMedidaCalcificacao, n("chbBicepsCitarMedidaCalcificacao")), "medindo"),
        medida(V::chamado(c.bicepsMedidaCalcificacao, n("nudBicepsMedidaCalcificacao"))),
        unidade(n("lblUnidadeBicepsCalcificacao")),
        linha(), radio(V::chamado(c.bicepsRoturaParcial, n("rbTendaoBicepsTendinopatiaComRoturaParcial")), "rotura parcial medindo"),
        medida(V::chamado(c.bicepsRotura1, n("nudTendaoBicepsTendinopatiaComRoturaParcial1"))), rotulo("x"),
        medida(V::chamado(c.bicepsRotura2, n("nudTendaoBicepsTendinopatiaComRoturaParcial2"))), rotulo("x"),
        medida(V::chamado(c.bicepsRotura3, n("nudTendaoBicepsTendinopatiaComRoturaParcial3"))), unidade(n("lblUnidadeBicepsRoturaParcial")),
        linha(), radio(V::chamado(c.bicepsRoturaCompleta, n("rbTendaoBicepsTendinopatiaComRoturaCompleta")), "rotura completa com"),
        medida(V::chamado(c.bicepsIntervalo, n("nudTendaoBicepsTendinopatiaComRoturaCompleta"))), unidade(n("lblBicepsIntervalo"), " de intervalo"),
        linha(20), caixa(V::chamado(c.bicepsRetracao, n("chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao")), "com retração do coto"),
        linha(), caixa(V::chamado(c.bicepsPequenasCalcificacoes, n("chbTendaoBicepsPeqCalcif")), "pequenas calcificações junto à inserção"),
    });
    // From here on the panels are collapsed by a reset, while the three tendon panels above are
    // expanded.
    painelDeLinhas(g, n(QStringLiteral("cpTendaoTriceps")), QStringLiteral("tendão do tríceps braquial"), EstadoNoReset::Recolhido, {
        radio(V::chamado(c.tricepsNormal, n("rbTendaoTricepsNormal")), "aspecto normal").marcada(),
        linha(), radio(V::chamado(c.tricepsEntesofito, n("rbTendaoTricepsEntesofito")), "entesófito medindo"),
        medida(V::chamado(c.tricepsMedida, n("nudTendaoTricepsEntesofito"))), unidade(n("lblUnidadeTriceps")),
    });
    // The normal choice has a name but no member in Cotovelo; only the altered finding has one.
    // The ulnar nerve, bursa and effusion panels below follow the same pattern.
    painelDeLinhas(g, n(QStringLiteral("cpLiquidoPeritendineo")), QStringLiteral("Líquido peritendíneo"), EstadoNoReset::Recolhido, {
        radio(n("rbCotoveloLiqPeritendineoAusente"), "ausente").marcada(), espaco(12),
        radio(V::chamado(c.liquidoPeritendineoPresente, n("rbCotoveloLiqPeritendineoPresente")), "presente"),
    });
    // The two check boxes are not tied to the thickness radios: subluxation or luxation can be
    // ticked with a normal nerve. They only exclude each other, through the last rules of this
    // method.
    painelDeLinhas(g, n(QStringLiteral("cpNervoUlnar")), QStringLiteral("Nervo ulnar"), EstadoNoReset::Recolhido, {
        radio(n("rbNervoUlnarNormal"), "espessura normal").marcada(), espaco(12),
        radio(V::chamado(c.nervoUlnarEspessado, n("rbNervoUlnarEspessado")), "espessura aumentada"),
        linha(), caixa(V::chamado(c.nervoUlnarSubluxacao, n("chbNervoUlnarSubluxacao")), "sofre subluxação durante manobra de flexão do cotovelo"),
        linha(), caixa(V::chamado(c.nervoUlnarLuxacao, n("chbNervoUlnarLuxacao")), "sofre luxação durante manobra de flexão do cotovelo"),
    });
    painelDeLinhas(g, n(QStringLiteral("cpBolsaOlecraniana")), QStringLiteral("Bolsa olecraniana"), EstadoNoReset::Recolhido, {
        radio(n("rbBolsaOlecranianaSemLiquido"), "sem líquido").marcada(), espaco(12),
        radio(V::chamado(c.bolsaComLiquido, n("rbBolsaOlecranianaComLiquido")), "com líquido e espessamento parietal"),
    });
    // The base names of these two radios start with the prefix that nomeDoLado tests; renaming
    // them here alone would change what the left side's radios are called.
    painelDeLinhas(g, n(QStringLiteral("cpDerrameArticular")), QStringLiteral("Derrame articular"), EstadoNoReset::Recolhido, {
        radio(n("rbCotoveloDerrameArticularAusente"), "ausente").marcada(), espaco(12),
        radio(V::chamado(c.derramePresente, n("rbCotoveloDerrameArticularPresente")), "presente"),
    });
    // clang-format on

    // Biceps: each choice enables its own details and greys the others'; the calcification list
    // then decides "medindo", and "medindo" its measure. A choice acts only when it becomes
    // selected, so running every rule (creation, reset) leaves the selected choice's state.
    const QStringList roturaParcial = {n("nudTendaoBicepsTendinopatiaComRoturaParcial1"), n("nudTendaoBicepsTendinopatiaComRoturaParcial2"),
                                       n("nudTendaoBicepsTendinopatiaComRoturaParcial3")};
    // clang-format off
    const QStringList roturaCompleta = {n("nudTendaoBicepsTendinopatiaComRoturaCompleta"), n("chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao"),
                                        n("lblBicepsIntervalo")};
    // clang-format on
    const QStringList listaDeCalcificacoes = {n("cbTendaoBicepsTendinopatiaSemRotura")};
    // The biceps radios run this rule by name, so it must be the very string given as the rule's
    // name further down. Example: "medindo" is ticked for intrasubstance calcifications and the
    // user selects "rotura parcial medindo". The radio's rule greys the list; this rule then finds
    // the list disabled and greys "medindo"; the rule of "medindo" in turn greys the measure.
    // Without the chain, the measure would stay enabled under another choice.
    const QString regraDaLista = n("cbTendaoBicepsTendinopatiaSemRotura") + "Change";
    // Greying this box does not untick it, so its rule tests both ticked and enabled; a tick alone
    // would keep the measure open after the list is greyed.
    const QString citarMedida = n("chbBicepsCitarMedidaCalcificacao");
    // Makes a rule that acts only when its trigger becomes selected or ticked. This is what lets
    // the two ulnar nerve boxes untick each other without a loop: the box being cleared has no
    // action of its own. The optional list names further rules to run, which count on the actions
    // of this one being already applied.
    const auto regra = [&](const QString &gatilho, AcoesDaRegra acoes, const QStringList &executa = {}) {
        return RegraDeInterlock{.nome = gatilho + "Click", .gatilho = gatilho, .seVerdadeira = std::move(acoes), .executa = executa};
    };
    // clang-format off
    regras.demais = {
        regra(n("rbTendaoBicepsNormal"), {.desabilita = roturaParcial + listaDeCalcificacoes + roturaCompleta}, {regraDaLista}),
        regra(n("rbTendaoBicepsTendinopatiaSemRotura"), {.habilita = listaDeCalcificacoes, .desabilita = roturaParcial + roturaCompleta},
              {regraDaLista}),
        regra(n("rbTendaoBicepsTendinopatiaComRoturaParcial"), {.habilita = roturaParcial, .desabilita = listaDeCalcificacoes + roturaCompleta},
              {regraDaLista}),
        regra(n("rbTendaoBicepsTendinopatiaComRoturaCompleta"), {.habilita = roturaCompleta, .desabilita = roturaParcial + listaDeCalcificacoes},
              {regraDaLista}),
        {.nome = regraDaLista, .gatilho = listaDeCalcificacoes.first(), .condicao = C::TextoEntreEHabilitada,
         .textos = {kCalcificacoesIntrasubstanciais}, .habilita = {citarMedida}, .executa = {citarMedida + "Click"}},
        {.nome = citarMedida + "Click", .gatilho = citarMedida, .condicao = C::MarcadaEHabilitada,
         .habilita = {n("nudBicepsMedidaCalcificacao"), n("lblUnidadeBicepsCalcificacao")}},
        // Triceps: the enthesophyte measure only with "entesófito medindo".
        regra(n("rbTendaoTricepsNormal"), {.desabilita = {n("nudTendaoTricepsEntesofito")}}),
        regra(n("rbTendaoTricepsEntesofito"), {.habilita = {n("nudTendaoTricepsEntesofito")}}),
        // Ulnar nerve: subluxation and luxation exclude each other.
        regra(n("chbNervoUlnarLuxacao"), {.desmarca = {n("chbNervoUlnarSubluxacao")}}),
        regra(n("chbNervoUlnarSubluxacao"), {.desmarca = {n("chbNervoUlnarLuxacao")}}),
    };
    // clang-format on
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormCotovelos::adicionarRegras()
{
    // The pointer to member selects the list, so the rules go in as extensors right, extensors
    // left, flexors right, flexors left.
    for (QList<RegraDeInterlock> RegrasDoLado::*tendao : {&RegrasDoLado::extensores, &RegrasDoLado::flexores})
        for (const RegrasDoLado &r : m_regras)
            interlocks().adicionar(r.*tendao);
    // The biceps, triceps and ulnar nerve rules follow, right side first. A new list in
    // RegrasDoLado has no effect until it is added here too.
    for (const RegrasDoLado &r : m_regras)
        interlocks().adicionar(r.demais);
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void TFormCotovelos::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesCotovelos();
    // The file is read before the separator is asked for, so that paragraph spacing follows the
    // values just read and not the earlier ones.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Forwards to the other handler, so the window is opened in one place whichever control is
// clicked.
void TFormCotovelos::lblConfiguracoesClick()
{
    ConfiguraesUSdoCotovelo1Click();
}

void TFormCotovelos::ConfiguraesUSdoCotovelo1Click()
{
    // Passes the global pointer of the settings window, which is non-null only while that window
    // is open.
    Abre_Janela_de_Configuracoes(FormConfigCotovelos);
}
