/*
 * Builds the knee exam form from control tables, one set of panels per side, and wires which
 * choices enable which details. The constructor hands construirLado() to TLadosDoFormulario; each
 * run creates one side's rows, stores the control pointers in m_lados for the report and leaves
 * the interlock rules in m_regras. adicionarRegras() then registers those rules, so both sides
 * must be built by that point. Rules refer to controls by name, with the side's letter at the end,
 * so a control and the rules that mention it must be renamed together. Settings come from the knee
 * section shared with the settings window.
 */
#include "Form_Joelho.h"

#include "ConfigJoelhos.h"
#include "ConfigJoelhos_Secao.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Linhas;

namespace {

// Items are separated by '|'. The report searches for the exact text "não graduar" and cuts it out
// of the volume, so a change of this item must be repeated in Form_Joelho_Laudo.cpp.
const QString kVolumes = QStringLiteral("não graduar|pequeno|moderado|volumoso");
// Used by both cysts. The report inserts the chosen item after "com" or "e", so an item has to
// read well in the middle of a sentence.
const QString kParedes = QStringLiteral("paredes finas|paredes espessadas");
// "não citar tipo" must stay equal to kNaoCitarTipo in the report; otherwise the report would
// treat it as a type and write it into the sentence. The other items are adjectives that follow
// "inserção".
const QString kTiposDeEntesofito = QStringLiteral("não citar tipo|proximal|distal");
// The two lesion captions are shared by the tibial and fibular panels, so both ligaments offer the
// same wording.
const QString kLesaoComAfilamento = QStringLiteral("lesão com afilamento (lesão parcial)");
const QString kLesaoComEspessamento = QStringLiteral("lesão com espessamento (lesão parcial/estiramento)");

// A measurement of the knee: 1 cm at creation and reset, up to 100 in the form's unit.
LinhaDeControle medida(const VinculoDeControle &campo, const QString &naMensagem)
{
    // Created disabled because the initial choices need no measurement; the interlock rules enable
    // the field with the option it belongs to. The message text tells the user which measurement
    // of which knee is meant.
    return comprimento(campo, 1.0, 48).limites(0.0, 100.0).desabilitada().naMensagem(naMensagem);
}

// A function instead of a constant, so that the constructor can pass the finished description to
// the base class in its initializer list.
TFormularioDeExame::Descricao descricaoDoJoelho()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormJoelho");
    d.codigoDoExame = QStringLiteral("JOELH");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

// A side's name inside messages: "joelho direito".
QString joelho(Lado lado)
{
    return lado == Lado::Direito ? QStringLiteral("joelho direito") : QStringLiteral("joelho esquerdo");
}

} // namespace

// The names come from the default order, not from the order the user has set: "a*b*c" gives the
// three names a, b and c. The report passes this list next to the user's order. The constants at
// the top of Form_Joelho_Laudo.cpp have to match these names.
const QStringList &TFormJoelho::Paragrafos_do_Laudo()
{
    // Split once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USJoelhos().split(QLatin1Char('*'));
    return p;
}

// The order of the last three steps matters. TLadosDoFormulario builds the sides through the
// callback, adicionarRegras() collects the rules that those builds left behind, and FormCreate()
// comes last, when controls and rules are both in place.
TFormJoelho::TFormJoelho(QWidget *parent)
    : TFormularioDeExame(descricaoDoJoelho(), parent)
{
    DescricaoDosLados l;
    l.painelDoLado = QStringLiteral("GroupBox48");
    l.radioDireito = QStringLiteral("rbUSJoelhoDireito");
    l.radioEsquerdo = QStringLiteral("rbUSJoelhoEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSJoelhoBilateral");
    l.grupoDireito = QStringLiteral("AdvPanelGroup1");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroup2");
    l.tituloDireito = QStringLiteral("JOELHO DIREITO:");
    l.tituloEsquerdo = QStringLiteral("JOELHO ESQUERDO:");
    // Captures this, so the callback fills the members of this form. m_ladosDoFormulario is
    // assigned only after the constructor of TLadosDoFormulario returns, so construirLado() must
    // not use lados(): it would still get null.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_ladosDoFormulario = new TLadosDoFormulario(*this, l);
    adicionarRegras();
    FormCreate();
}

// ---- One side's panels ----------------------------------------------------------------------------------

void TFormJoelho::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    using C = RegraDeInterlock::Condicao;
    using V = VinculoDeControle;
    // The letter ends the control names of this side, which lets both knees use the same base
    // names without a clash. n() appends it, and the rules below use the same helper so that their
    // names match.
    const QString L = letraDoLado(lado);
    const auto n = [&L](const QString &nome) { return nome + L; };
    const QString j = joelho(lado);
    // Index 0 is the right knee and 1 the left, as in controles() and m_regras. The bindings below
    // write the created controls into this struct through the reference, and the report later
    // reads them from there.
    ControlesDoLado &c = m_lados[lado == Lado::Direito ? 0 : 1];
    // A radio button's rule acts when its button becomes selected; when all rules run (creation,
    // reset) the one of the selected button decides, because the button that enables comes last
    // in each group. The rules are kept in this order: effusion, tendons, cysts, enthesophytes.
    QList<RegraDeInterlock> regrasDosTendoes, regrasDosCistos;
    // A tendon: "aspecto normal", "tendinopatia sem rotura", the rows of `entre` (the patellar
    // tendon's post-surgical button), then "lesão parcial medindo" and its three fields, which
    // only that button enables.
    const auto tendao = [&](const QString &t, const QString &nomeDoTendao, ControlesDoLado::Tendao &m, bool posCirurgico) {
        // For the patellar tendon this gives "nudJoelhoPatelarLesaoParcial"; the digit and the
        // side's letter follow, so the digit comes before the letter in the final name.
        const QString base = "nudJoelho" + t + "LesaoParcial";
        // Gives, for instance, "lesão parcial do tendão patelar (joelho direito)", so nomeDoTendao
        // must be a masculine singular that fits after "do".
        const QString mensagem = QStringLiteral("lesão parcial do ") + nomeDoTendao + QStringLiteral(" (") + j + QLatin1Char(')');
        const QStringList campos = {n(base + "1"), n(base + "2"), n(base + "3")};
        const QString lesaoParcial = n("rbJoelho" + t + "LesaoParcial");
        // The order counts: the rows below take index 0 as the normal button and index 1 as the
        // tendinopathy button. The post-surgical name may only be appended after them. Its button
        // is created in the patellar panel, not in this table, but its rule has to be here so that
        // choosing it also closes the lesion fields.
        QStringList desabilitam = {n("rbJoelho" + t + "Normal"), n("rbJoelho" + t + "Tendinopatia")};
        if (posCirurgico)
            desabilitam.append(n("rbJoelho" + t + "AspectoPosCirurgico"));
        // One rule per option: leaving the lesion button for another one is noticed through the
        // button that becomes selected, so an option without a rule would leave the three fields
        // open.
        for (const QString &opcao : std::as_const(desabilitam))
            regrasDosTendoes.append({.nome = opcao + "Click", .gatilho = opcao, .desabilita = campos});
        regrasDosTendoes.append({.nome = lesaoParcial + "Click", .gatilho = lesaoParcial, .habilita = campos});
        // clang-format off
        return TabelaDeControles{
            radio(V::chamado(m.normal, desabilitam[0]), "aspecto normal").marcada(), espaco(12),
            radio(V::chamado(m.tendinopatia, desabilitam[1]), "tendinopatia sem rotura"), linha(),
            radio(V::chamado(m.lesaoParcial, lesaoParcial), "lesão parcial medindo"),
            medida(V::chamado(m.lesao1, campos[0]), mensagem), rotulo("x"), medida(V::chamado(m.lesao2, campos[1]), mensagem), rotulo("x"),
            medida(V::chamado(m.lesao3, campos[2]), mensagem), unidade(n("lblUnidadeJoelho" + t + "LesaoParcial")),
        };
        // clang-format on
    };
    // A cyst: its box, three measures with their labels, then the rows of its lists, which the
    // box enables with the measures.
    const auto cisto = [&](const QString &nome, const QString &legenda, const QString &mensagem, QCheckBox *&caixaDoCisto, TCampoNumerico *&m1,
                           TCampoNumerico *&m2, TCampoNumerico *&m3, const QStringList &listas, const TabelaDeControles &linhasDasListas) {
        // The common stem of the cyst's names: "JoelhoBaker" gives "chbJoelhoBaker",
        // "nudJoelhoBaker1" and so on, each followed by the side's letter. The rule and the rows
        // build their names from it separately and have to agree.
        const QString r = "Joelho" + nome;
        const QString chb = n("chb" + r);
        // clang-format off
        regrasDosCistos.append({.nome = chb + "Click", .gatilho = chb,
                                .habilita = QStringList{n("nud" + r + "1"), n("nud" + r + "2"), n("nud" + r + "3"), n("lbl" + r + "X1"),
                                                        n("lbl" + r + "X2"), n("lblUnidade" + r)}
                                    + listas});
        // The measures, the "x" labels, the unit and the lists all start disabled, matching the
        // unticked box. A control added here also needs its name in the rule above, or it would
        // stay disabled.
        return juntar({{
            caixa(V::chamado(caixaDoCisto, chb), legenda),
            medida(V::chamado(m1, n("nud" + r + "1")), mensagem), rotulo("x", n("lbl" + r + "X1")).desabilitada(),
            medida(V::chamado(m2, n("nud" + r + "2")), mensagem), rotulo("x", n("lbl" + r + "X2")).desabilitada(),
            medida(V::chamado(m3, n("nud" + r + "3")), mensagem), unidade(n("lblUnidade" + r)).desabilitada(),
        }, linhasDasListas});
        // clang-format on
    };

    // The two names are kept in variables because the rules and the rows both need them.
    const QString ausente = n("rbJoelhoDerrameArticularAusente"), presente = n("rbJoelhoDerrameArticularPresente");
    // Index 0 is the volume list and index 1 the synovial thickening box, as the rows below
    // expect. The names mislead: the volume list has "Ausente" in its name but belongs to
    // "presente", and the control with the prefix "rb" is a check box.
    const QStringList detalhesDoDerrame = {n("cbJoelhoDerrameArticularAusenteVolume"), n("rbJoelhoEspessamentoSinovial")};
    // "ausente" stands before "presente" so that, when all rules run, a selected "presente" has
    // the last word on the details.
    QList<RegraDeInterlock> regras = {
        {.nome = ausente + "Click", .gatilho = ausente, .desabilita = detalhesDoDerrame},
        {.nome = presente + "Click", .gatilho = presente, .habilita = detalhesDoDerrame},
    };
    // clang-format off
    painelDeLinhas(grupo, n("CategoryPanelDerrameArticular"), QStringLiteral("Derrame articular"), EstadoNoReset::Recolhido, {
        radio(ausente, "ausente").marcada(), espaco(12),
        radio(V::chamado(c.derramePresente, presente), "presente"),
        lista(V::chamado(c.derrameVolume, detalhesDoDerrame[0]), kVolumes, 110).itemInicial("pequeno").desabilitada(),
        linha(), caixa(V::chamado(c.espessamentoSinovial, detalhesDoDerrame[1]), "com espessamento sinovial").desabilitada(),
    });
    // The buttons carry no details, so this panel needs no rules. Its two lesion buttons are named
    // with "Tibia" and the normal one with "Tibial", so a name formed after the fibular panel
    // would not find them.
    painelDeLinhas(grupo, n("CategoryPanelLigColateralTibial"), QStringLiteral("ligamento colateral tibial/medial"), EstadoNoReset::Expandido, {
        radio(V::chamado(c.tibialNormal, n("rbJoelhoLigColateralTibialNormal")), "aspecto normal").marcada(),
        linha(), radio(V::chamado(c.tibialAfilamento, n("rbJoelhoLigColateralTibiaLesaoComAfilamento")), kLesaoComAfilamento),
        linha(), radio(V::chamado(c.tibialEspessamento, n("rbJoelhoLigColateralTibiaLesaoComEspessamento")), kLesaoComEspessamento),
    });
    // Same three choices as the tibial panel, bound to the fibular members; the report reads each
    // ligament separately and joins the two when both are normal.
    painelDeLinhas(grupo, n("CategoryPanelLigColateralFibular"), QStringLiteral("ligamento colateral fibular/lateral"), EstadoNoReset::Expandido, {
        radio(V::chamado(c.fibularNormal, n("rbJoelhoLigColateralFibularNormal")), "aspecto normal").marcada(),
        linha(), radio(V::chamado(c.fibularAfilamento, n("rbJoelhoLigColateralFibularLesaoComAfilamento")), kLesaoComAfilamento),
        linha(), radio(V::chamado(c.fibularEspessamento, n("rbJoelhoLigColateralFibularLesaoComEspessamento")), kLesaoComEspessamento),
    });
    // "não citar" is the initial choice and is not bound to a member: the report recognises it by
    // none of the other three being selected and then writes nothing about these tendons.
    painelDeLinhas(grupo, n("CategoryPanelPataDeGanso"), QStringLiteral("tendões da \"pata de ganso\" (sartório, grácil, semitendinoso)"), EstadoNoReset::Expandido, {
        radio(n("rbJoelhoPataDeGansoNaoCitar"), "não citar").marcada(), espaco(12),
        radio(V::chamado(c.pataNormal, n("rbJoelhoPataDeGansoNormal")), "aspecto normal"),
        linha(), radio(V::chamado(c.pataTendinopatia, n("rbJoelhoPataDeGansoTendinopatia")), "tendinopatia (\"Tendinite/tendinopatia da pata de ganso\")"),
        linha(), radio(V::chamado(c.pataBursite, n("rbJoelhoPataDeGansoBursite")), "líquido na bolsa sinovial (\"Bursite da pata de ganso\")"),
    });
    // The rows of the tendon come first and the enthesophyte row is joined to them. The
    // enthesophyte boxes are independent of the radio buttons, so a normal tendon can still have
    // an enthesophyte. The "medindo" box and its field start disabled and open one after the other
    // through the chained rules at the end of this method.
    painelDeLinhas(grupo, n("CategoryPanelQuadriceps"), QStringLiteral("tendão do quadríceps femoral"), EstadoNoReset::Expandido, juntar({
        tendao(QStringLiteral("Quadriceps"), QStringLiteral("tendão do quadríceps femoral"), c.quadriceps, false),
        {linha(), caixa(V::chamado(c.quadricepsEntesofito, n("chbJoelhoQuadricepsEntesofitos")), "presença de entesófito"),
         caixa(V::chamado(c.quadricepsEntesofitoMedida, n("chbJoelhoQuadricepsEntesofitoCitarMedida")), "medindo").desabilitada(),
         medida(V::chamado(c.quadricepsEntesofitoValor, n("nudJoelhoQuadricepsEntesofitoMedida")),
                QStringLiteral("entesófito do tendão do quadríceps femoral (") + j + QLatin1Char(')')),
         unidade(n("lblUnidadeJoelhoQuadricepsEntesofito"))}}));
    // clang-format on
    painelDeLinhas(grupo, n("CategoryPanelBiceps"), QStringLiteral("tendão do bíceps femoral"), EstadoNoReset::Expandido,
                   tendao(QStringLiteral("Biceps"), QStringLiteral("tendão do bíceps femoral"), c.biceps, false));
    // clang-format off
    painelDeLinhas(grupo, n("CategoryPanelPatelar"), QStringLiteral("tendão patelar"), EstadoNoReset::Expandido, juntar({
        tendao(QStringLiteral("Patelar"), QStringLiteral("tendão patelar"), c.patelar, true),
        {linha(), radio(V::chamado(c.patelarPosCirurgico, n("rbJoelhoPatelarAspectoPosCirurgico")), "aspecto pós cirúrgico"),
         linha(), caixa(V::chamado(c.patelarEntesofito, n("chbJoelhoPatelarEntesofitos")), "presença de entesófito"),
         lista(V::chamado(c.patelarEntesofitoTipo, n("cbJoelhoPatelarEntesofitoTipo")), kTiposDeEntesofito, 110).desabilitada(),
         caixa(V::chamado(c.patelarEntesofitoMedida, n("chbJoelhoPatelarEntesofitoCitarMedidas")), "medindo").desabilitada(),
         medida(V::chamado(c.patelarEntesofitoValor, n("nudJoelhoPatelarEntesofitoMedidas")),
                QStringLiteral("entesófito do tendão patelar (") + j + QLatin1Char(')')),
         unidade(n("lblUnidadeJoelhoPatelarEntesofito"))}}));
    // clang-format on
    const QString baker = QStringLiteral("cisto de Baker (") + j + QLatin1Char(')');
    // The side is named because both knees have the same cysts on screen, and a message without it
    // could mean either.
    const QString parameniscal = QStringLiteral("cisto parameniscal (") + j + QLatin1Char(')');
    // The rows below take these names by index: walls, contents, contours for Baker's cyst, and
    // walls, horn, meniscus for the parameniscal one. The same lists go into the rules of the
    // cysts, so reordering one means changing the indexes too.
    const QStringList listasDeBaker = {n("cbJoelhoBakerParedes"), n("cbJoelhoBakerConteudo"), n("cbJoelhoBakerContornos")};
    const QStringList listasParameniscais = {n("cbJoelhoParameniscalParedes"), n("cbJoelhoParameniscalCorno"), n("cbJoelhoParameniscalLado")};
    // Baker's first: its rule is registered before the parameniscal cyst's.
    const TabelaDeControles cistoDeBaker =
        cisto(QStringLiteral("Baker"), QStringLiteral("de Baker, medindo "), baker, c.baker, c.baker1, c.baker2, c.baker3, listasDeBaker,
              {// The three lists on two lines: the content's long items need their width.
               linha(20), lista(V::chamado(c.bakerParedes, listasDeBaker[0]), kParedes, 140).desabilitada(),
               lista(V::chamado(c.bakerConteudo, listasDeBaker[1]), "conteúdo anecogênico|conteúdo líquido com debris", 230)
                   .itemInicial("conteúdo líquido com debris")
                   .desabilitada(),
               linha(20),
               lista(V::chamado(c.bakerContornos, listasDeBaker[2]), "contornos regulares|contornos lobulados", 160)
                   .itemInicial("contornos lobulados")
                   .desabilitada(),
               linha()});
    // The two initial row breaks differ in number from Baker's because these three lists fit on
    // one line. The chosen meniscus is used twice by the report, in the findings and in the
    // conclusion.
    const TabelaDeControles cistoParameniscal =
        cisto(QStringLiteral("Parameniscal"), QStringLiteral("parameniscal medindo "), parameniscal, c.parameniscal, c.parameniscal1, c.parameniscal2,
              c.parameniscal3, listasParameniscais,
              {linha(20), lista(V::chamado(c.parameniscalParedes, listasParameniscais[0]), kParedes, 140).desabilitada(),
               lista(V::chamado(c.parameniscalCorno, listasParameniscais[1]), "corno anterior|corno posterior", 130).desabilitada(),
               lista(V::chamado(c.parameniscalLado, listasParameniscais[2]), "menisco lateral|menisco medial", 140).desabilitada()});
    // The rows of Baker's cyst end with linha(), so the parameniscal box starts on a line of its
    // own when the two tables are joined.
    painelDeLinhas(grupo, n("CategoryPanelCistos"), QStringLiteral("Cistos"), EstadoNoReset::Recolhido, juntar({cistoDeBaker, cistoParameniscal}));

    // The enthesophyte rules form a chain of two. The first box governs the "medindo" box and then
    // runs its rule, which opens the field when "medindo" is both ticked and enabled. Example:
    // with both boxes ticked the field is open; unticking the enthesophyte disables "medindo",
    // which may keep its tick, and the rerun rule then closes the field. Without the rerun, or
    // with a test of the tick alone, the field would stay open.
    const QString quadricepsEntesofitos = n("chbJoelhoQuadricepsEntesofitos"), quadricepsMedida = n("chbJoelhoQuadricepsEntesofitoCitarMedida");
    const QString patelarEntesofitos = n("chbJoelhoPatelarEntesofitos"), patelarMedidas = n("chbJoelhoPatelarEntesofitoCitarMedidas");
    // clang-format off
    m_regras[lado == Lado::Direito ? 0 : 1] = regras + regrasDosTendoes + regrasDosCistos + QList<RegraDeInterlock>{
        {.nome = quadricepsEntesofitos + "Click", .gatilho = quadricepsEntesofitos, .habilita = {quadricepsMedida},
         .executa = {quadricepsMedida + "Click"}},
        {.nome = quadricepsMedida + "Click", .gatilho = quadricepsMedida, .condicao = C::MarcadaEHabilitada,
         .habilita = {n("nudJoelhoQuadricepsEntesofitoMedida")}},
        {.nome = patelarEntesofitos + "Click", .gatilho = patelarEntesofitos,
         .habilita = {patelarMedidas, n("cbJoelhoPatelarEntesofitoTipo")}, .executa = {patelarMedidas + "Click"}},
        {.nome = patelarMedidas + "Click", .gatilho = patelarMedidas, .condicao = C::MarcadaEHabilitada,
         .habilita = {n("nudJoelhoPatelarEntesofitoMedidas")}},
    };
    // clang-format on
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormJoelho::adicionarRegras()
{
    // Registration follows the array, so the right knee's rules precede the left's, and within a
    // side the order set in construirLado() is kept.
    for (const QList<RegraDeInterlock> &regras : m_regras)
        interlocks().adicionar(regras);
}

// ---- Settings -------------------------------------------------------------------------------------------

void TFormJoelho::Le_Configuracoes_do_Arquivo_INI()
{
    // The same section object that the settings window edits, so form and window work on the same
    // globals.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesJoelhos();
    // Reading comes first because the paragraph separator on the next line depends on the spacing
    // setting just loaded.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Goes through the static opener, so the label on the form and the menu of the main window take
// the same path.
void TFormJoelho::lblConfiguracoesClick()
{
    ConfigJoelhosClick();
}

void TFormJoelho::ConfigJoelhosClick()
{
    // Passes the global window pointer rather than a member, because this method is static and has
    // no form to hold one.
    Abre_Janela_de_Configuracoes(FormConfigJoelhos);
}
