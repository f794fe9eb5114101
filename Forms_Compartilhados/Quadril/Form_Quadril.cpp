/*
 * Builds the hip exam form, which holds two sets of panels per hip, one for adults and one for
 * infants. Both sets are created in the constructor and stay alive; the exam type combo box only
 * decides which pair is visible, through cbUsQuadrilSubtipoChange. The builders store control
 * pointers in m_adulto and m_infantil and interlock rules in m_regras, with the right hip at index
 * 0, and adicionarRegras registers the rules once all columns stand. Rules find their controls by
 * name, so the side letter and the "Infantil" part of a name must agree between row and rule.
 */
#include "Form_Quadril.h"

#include "ConfigQuadril.h"
#include "ConfigQuadril_Secao.h"
#include "Moldura/LadosDoFormulario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <tuple>

using namespace Linhas;

namespace {

// The choices of the effusion volume, separated by "|" and shared by the adult and the infant
// panels.
const QString kVolumes = QStringLiteral("discreto|moderado|volumoso");

// The Graf types with the two hints beside their buttons (display only: nothing compares the
// angles with them).
struct TipoDeGraf {
    // Serves both as part of the button's name and as the type name that Tipos_de_Graf() returns,
    // so changing it changes both.
    const char *tipo;
    const char *legenda;
    const char *alfa;
    const char *beta;
};
// The row number is the index into LadoInfantil::graf, and the first row is the type ticked at the
// start. The building loop runs over the size of graf, so this table needs at least as many rows
// as graf has entries.
const TipoDeGraf kTiposDeGraf[] = {
    {.tipo = "Ia", .legenda = "Ia (normal)", .alfa = "alfa >= 60", .beta = "beta < 55"},
    {.tipo = "Ib", .legenda = "Ib (normal)", .alfa = "alfa >= 60", .beta = "beta > 55"},
    {.tipo = "IIa", .legenda = "IIa ", .alfa = "alfa 50-59", .beta = "beta > 55"},
    {.tipo = "IIb", .legenda = "IIb ", .alfa = "alfa 50-59", .beta = "beta > 55"},
    {.tipo = "IIc", .legenda = "IIc", .alfa = "alfa 43-49", .beta = "beta 70-77"},
    {.tipo = "IId", .legenda = "IId", .alfa = "alfa 43-49", .beta = "beta > 77"},
    {.tipo = "IIIa", .legenda = "IIIa", .alfa = "alfa < 43", .beta = "beta > 77"},
    {.tipo = "IIIb", .legenda = "IIIb", .alfa = "alfa < 43", .beta = "beta > 77"},
    {.tipo = "IV", .legenda = "IV", .alfa = "alfa < 43", .beta = "beta > 77"},
};

// No unit rule: the form's numeric fields are the Graf angles, which have no length unit to
// switch.
TFormularioDeExame::Descricao descricaoDoQuadril()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormQuadril");
    d.codigoDoExame = QStringLiteral("QUADR");
    d.regraDaUnidade = RegraDaUnidade::Nenhuma;
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

// The adult type must stay first, because exameAdulto() compares the combo box with the first
// entry. The entries are also joined with "|" to fill that box, so none may contain that
// character.
const QStringList &TFormQuadril::Subtipos()
{
    static const QStringList s = {QStringLiteral("Quadril de Adulto"), QStringLiteral("Quadril Infantil")};
    return s;
}

// Filled once from kTiposDeGraf, on the first call, and in the same order, so entry k names the
// type of the button graf[k].
const QStringList &TFormQuadril::Tipos_de_Graf()
{
    static const QStringList t = [] {
        QStringList r;
        for (const TipoDeGraf &g : kTiposDeGraf)
            r.append(QLatin1String(g.tipo));
        return r;
    }();
    return t;
}

// The adult columns come from the side description, the infant ones from the loop after it. The
// rules follow when both exist, and FormCreate ends the work.
TFormQuadril::TFormQuadril(QWidget *parent)
    : TFormularioDeExame(descricaoDoQuadril(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbUSQuadrilDireito");
    l.radioEsquerdo = QStringLiteral("rbUSQuadrilEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSQuadrilBilateral");
    l.grupoDireito = QStringLiteral("apgQuadrilAdultoDir");
    l.grupoEsquerdo = QStringLiteral("apgQuadrilAdultoEsq");
    l.tituloDireito = QStringLiteral("QUADRIL DIREITO:");
    l.tituloEsquerdo = QStringLiteral("QUADRIL ESQUERDO:");
    // Only the adult builder is passed here. The infant builder is called directly in the loop
    // below, since its groups are extra to the one group per side described here.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLadoAdulto(g, lado); };
    l.antesDoLado = [this](QWidget *faixa) { return construirTipoDeExame(faixa); };
    // The callbacks run before the assignment is done, so the adult builder and
    // construirTipoDeExame must not use m_lados.
    m_lados = new TLadosDoFormulario(*this, l);

    // The infant columns stand under the adult ones; only one pair is shown at a time.
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        auto *grupo = new TCategoryPanelGroup(
            lado == Lado::Direito ? QStringLiteral("apgQuadrilInfantilDir") : QStringLiteral("apgQuadrilInfantilEsq"), coluna(lado));
        // Appended to the column's layout, which puts it after the adult group already standing
        // there.
        coluna(lado)->layout()->addWidget(grupo);
        registrarSecao(grupo);
        construirLadoInfantil(*grupo, lado);
        // Called after the panels are in, since the height depends on them.
        grupo->ajustarAltura();
        (lado == Lado::Direito ? apgQuadrilInfantilDir : apgQuadrilInfantilEsq) = grupo;
    }
    // Must follow the loop: the infant builder fills part of m_regras, and the exam type's handler
    // uses the two infant group pointers set there.
    adicionarRegras();
    FormCreate();
}

// Makes the exam type panel inside the strip it is given and returns the group to the side
// builder, which asked for it through antesDoLado.
QWidget *TFormQuadril::construirTipoDeExame(QWidget *faixa)
{
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupTipoDeExame"), faixa);
    TCategoryPanel *painel = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Tipo de exame"), 60);
    registrarPainelFixo(painel);
    grupo->setFixedWidth(260);
    // The combo box receives "Quadril de Adulto|Quadril Infantil", built from Subtipos(), so the
    // texts shown and the text compared in exameAdulto() cannot drift apart.
    TConstrutorDeSecao(*this, painel->corpo())
        .construir({espaco(10), listaFixa(VELMORA_CONTROLE(cbUsQuadrilSubtipo), Subtipos().join(QLatin1Char('|')), 200)});
    return grupo;
}

// Makes the same effusion rows for adults and infants; the suffix keeps the names apart, being the
// side letter alone or the letter plus "Infantil". The pointers come back through the reference
// parameters. `regras` is assigned, not extended, so each call needs a list of its own, and what
// it held before is lost.
TabelaDeControles TFormQuadril::derrameArticular(const QString &sufixo, QRadioButton *&ausente, QRadioButton *&presente, QComboBox *&volume,
                                                 QCheckBox *&sinovial, QList<RegraDeInterlock> &regras)
{
    using V = VinculoDeControle;
    const QString nomeAusente = "rbQuadrilDerrameArticularAusente" + sufixo, nomePresente = "rbQuadrilDerrameArticularPresente" + sufixo;
    // Entry 0 is the volume list and entry 1 the synovial box. The rows below take their names
    // from here by index, and the rules take the whole list, so the order matters to the rows.
    const QStringList detalhes = {"cbQuadrilDerrameArticularPresenteVolume" + sufixo, "chbQuadrilEspessamentoSinovial" + sufixo};
    // "presente" enables the volume and the synovial box of its own panel, "ausente" disables
    // them (their values stay).
    regras = {{.nome = nomeAusente + "Click", .gatilho = nomeAusente, .desabilita = detalhes},
              {.nome = nomePresente + "Click", .gatilho = nomePresente, .habilita = detalhes}};
    // clang-format off
    return {radio(V::chamado(ausente, nomeAusente), "ausente").marcada(), linha(),
            radio(V::chamado(presente, nomePresente), "presente"), lista(V::chamado(volume, detalhes[0]), kVolumes, 100).desabilitada(),
            caixa(V::chamado(sinovial, detalhes[1]), "com espessamento sinovial").desabilitada()};
    // clang-format on
}

// Builds one adult hip's panels. The effusion and gluteal panels reset to expanded, the bursae and
// the fascia lata to collapsed.
void TFormQuadril::construirLadoAdulto(TCategoryPanelGroup &g, Lado lado)
{
    using V = VinculoDeControle;
    const QString L = letraDoLado(lado);
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    LadoAdulto &a = m_adulto[lado == Lado::Direito ? 0 : 1];
    RegrasDoLado &regras = m_regras[lado == Lado::Direito ? 0 : 1];
    using E = EstadoNoReset;
    painelDeLinhas(g, n("CategoryPanelDerrameArticular"), QStringLiteral("Derrame articular"), E::Expandido,
                   derrameArticular(L, a.derrameAusente, a.derramePresente, a.volume, a.sinovial, regras.derrameAdulto));
    // One pass per gluteal tendon. The tuples carry the addresses of the pointer members, and the
    // dereference below lets the rows fill the members themselves and not a copy in the tuple.
    for (const auto &[tendao, titulo, normal, tendinopatia, calcificacao] :
         {std::tuple{"GluteoMedio", "tendão do glúteo médio", &a.medioNormal, &a.medioTendinopatia, &a.medioCalcificacao},
          std::tuple{"GluteoMinimo", "tendão do glúteo mínimo", &a.minimoNormal, &a.minimoTendinopatia, &a.minimoCalcificacao}}) {
        const QString t = QLatin1String(tendao);
        // For "GluteoMedio" the normal button is named "rbQuadrilGluteoMedioNormal" plus the side
        // letter. The calcification is a separate box with no rule, so it can be ticked with
        // either button.
        painelDeLinhas(g, QStringLiteral("CategoryPanel") + t + L, QString::fromUtf8(titulo), E::Expandido,
                       {radio(V::chamado(*normal, QStringLiteral("rbQuadril") + t + QStringLiteral("Normal") + L), "aspecto normal").marcada(),
                        radio(V::chamado(*tendinopatia, QStringLiteral("rbQuadril") + t + QStringLiteral("Tendinopatia") + L), "tendinopatia"),
                        linha(),
                        caixa(V::chamado(*calcificacao, QStringLiteral("chbQuadril") + t + QStringLiteral("PeqCalcificacao") + L),
                              "pequena calcificação junto à inserção")});
    }
    // Fluid in any bursa unticks "sem líquido", and "sem líquido" unticks the four.
    const QString semLiquido = n("chbQuadrilBolsasSemLiquido");
    // The order is tied to the indexes 0 to 3 used for the rows below: trochanteric, medium
    // subgluteal, minimum subgluteal, iliopsoas.
    const QStringList bolsas = {n("chbQuadrilBolsaTrocantericaComLiquido"), n("chbQuadrilBolsaSubgluteaMediaComLiquido"),
                                n("chbQuadrilBolsaSubgluteaMinimaComLiquido"), n("chbQuadrilBolsaIliopsoasComLiquido")};
    // The rules act only when a box is ticked. Unticking the last bursa therefore does not bring
    // "sem líquido" back, and all five boxes can be empty at once.
    for (const QString &b : bolsas)
        regras.bolsas.append({.nome = b + QStringLiteral("Click"), .gatilho = b, .seVerdadeira = {.desmarca = {semLiquido}}});
    regras.bolsas.append({.nome = semLiquido + QStringLiteral("Click"), .gatilho = semLiquido, .seVerdadeira = {.desmarca = bolsas}});
    // "sem líquido" is given by name only, with no member pointer, whereas the four bursae each
    // fill one.
    painelDeLinhas(g, n("CategoryPanelBolsas"), QStringLiteral("bolsas"), E::Recolhido,
                   {caixa(semLiquido, "sem líquido").normal(), linha(), caixa(V::chamado(a.trocanterica, bolsas[0]), "líquido na bolsa trocantérica"),
                    linha(), caixa(V::chamado(a.subgluteaMedia, bolsas[1]), "líquido na bolsa subglútea média"), linha(),
                    caixa(V::chamado(a.subgluteaMinima, bolsas[2]), "líquido na bolsa subglútea mínima"), linha(),
                    caixa(V::chamado(a.iliopsoas, bolsas[3]), "líquido na bolsa do iliopsoas")});
    // Only the thickened choice is kept in a member; when it is not ticked, the fascia lata counts
    // as normal.
    painelDeLinhas(g, n("CategoryPanelFasciaLata"), QStringLiteral("fáscia lata"), E::Recolhido,
                   {radio(n("rbQuadrilFasciaLataNormal"), "aspecto normal").marcada(),
                    radio(V::chamado(a.fasciaEspessada, n("rbQuadrilFasciaLataEspessada")), "espessamento")});
}

// Builds one infant hip's panels. Each group of buttons starts on its normal choice, and the only
// interlocks made here are those of the effusion.
void TFormQuadril::construirLadoInfantil(TCategoryPanelGroup &g, Lado lado)
{
    using V = VinculoDeControle;
    const QString L = letraDoLado(lado);
    LadoInfantil &i = m_infantil[lado == Lado::Direito ? 0 : 1];
    // Names with the side letter at the end, or before "Infantil".
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    // For the effusion panel this gives "CategoryPanelDerrameArticular", the side letter and then
    // "Infantil", which keeps it apart from the adult panel of the same hip.
    const auto ni = [&L](const char *nome) { return QLatin1String(nome) + L + QStringLiteral("Infantil"); };
    using E = EstadoNoReset;
    // The rules go to derrameInfantil, not to the adult list, because derrameArticular overwrites
    // the list it is given.
    painelDeLinhas(g, ni("CategoryPanelDerrameArticular"), QStringLiteral("Derrame articular"), E::Expandido,
                   derrameArticular(L + QStringLiteral("Infantil"), i.derrameAusente, i.derramePresente, i.volume, i.sinovial,
                                    m_regras[lado == Lado::Direito ? 0 : 1].derrameInfantil));
    painelDeLinhas(g, n("CategoryPanelCabecaFemoralInfantil"), QStringLiteral("Cabeça femoral (em repouso)"), E::Expandido,
                   {radio(V::chamado(i.cabecaNormal, n("rbCabecaFemoralNormalInfantil")), "aspecto normal").marcada(),
                    radio(V::chamado(i.subluxacao, n("rbCabecaFemoralSubluxacaoInfantil")), "subluxação lateral"),
                    radio(V::chamado(i.luxacao, n("rbCabecaFemoralLuxacaoInfantil")), "luxação lateral")});
    painelDeLinhas(g, n("CategoryPanelAcetabuloInfantil"), QStringLiteral("Acetábulo"), E::Expandido,
                   {radio(V::chamado(i.acetabuloNormal, n("rbAcetabuloNormalInfantil")), "aspecto normal").marcada(),
                    radio(V::chamado(i.acetabuloRaso, n("rbAcetabuloRasoInfantil")), "raso")});
    painelDeLinhas(g, n("CategoryPanelPromontorioInfantil"), QStringLiteral("Promontório"), E::Expandido,
                   {radio(V::chamado(i.promontorioNormal, n("rbPromontorioNormalInfantil")), "aspecto normal").marcada(),
                    radio(V::chamado(i.promontorioArredondado, n("rbPromontorioArredondadoInfantil")), "arredondado")});
    // Both angles stand once per side: an emptied one is named with its hip in the report's message.
    const QString quadril = lado == Lado::Direito ? QStringLiteral(" (quadril direito)") : QStringLiteral(" (quadril esquerdo)");
    // Whole degrees from 0 to 180, starting at 60 and 55. No rule ties them to the type buttons,
    // so a changed angle leaves the chosen Graf type as it was.
    painelDeLinhas(
        g, n("CategoryPanelAngulosDeGraf"), QStringLiteral("Ângulos de Graf"), E::Expandido,
        {rotulo("Alfa:"),
         numerico(V::chamado(i.alfa, n("nudAnguloAlfaQuadril")), "60", 0, 56).limites(0.0, 180.0).naMensagem(QStringLiteral("Alfa") + quadril),
         espaco(24), rotulo("Beta:"),
         numerico(V::chamado(i.beta, n("nudAnguloBetaQuadril")), "55", 0, 56).limites(0.0, 180.0).naMensagem(QStringLiteral("Beta") + quadril)});
    painelDeLinhas(g, n("CategoryPanelAvaliacaoDinamicaInfantil"), QStringLiteral("Avaliação dinâmica"), E::Expandido,
                   {radio(V::chamado(i.dinamicaNormal, n("rbAvaliacaoDinamicaNormalInfantil")), "normal").marcada(),
                    radio(V::chamado(i.instabilidade, n("rbAvaliacaoDinamicaInstabilidadeInfantil")), "instabilidade")});
    TabelaDeControles tipos;
    for (size_t k = 0; k < i.graf.size(); ++k) {
        const TipoDeGraf &t = kTiposDeGraf[k];
        // A break before each type except the first: the first type adds three entries to the
        // table, and every later one adds four.
        if (!tipos.empty())
            tipos.push_back(linha());
        LinhaDeControle r = radio(V::chamado(i.graf[k], QStringLiteral("rbGraf_") + QLatin1String(t.tipo) + L), QString::fromUtf8(t.legenda)).com(96);
        // Must be tested before the insertion below. The table is empty only in the first pass, so
        // Ia alone starts ticked.
        if (tipos.empty())
            r.marcada();
        tipos.insert(tipos.end(), {r, rotulo(QString::fromUtf8(t.alfa)).com(78), rotulo(QString::fromUtf8(t.beta)).com(78)});
    }
    // The panel is kept because the note below is placed in its body by hand, outside the row
    // table.
    TCategoryPanel *tipo =
        painelDeLinhas(g, n("CategoryPanelTipoDeQuadril"), QStringLiteral("Tipo de quadril (Classificação de Graf)"), E::Expandido, tipos);
    // The note beside the type buttons: it says the type is the physician's choice.
    auto *nota = new QPlainTextEdit(tipo->corpo());
    // The line breaks are fixed in the text to suit the narrow box, so a reworded note needs its
    // breaks set again.
    nota->setPlainText(QStringLiteral("É importante ressaltar que\na classificação de Graf usa\noutros parâmetros além dos\nângulos alfa e beta."));
    // Disabled so that it reads as a label: it cannot be edited or take the focus.
    nota->setEnabled(false);
    nota->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, text that outgrows the box is simply cut.
    nota->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nota->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed position in the panel's body, to the right of the buttons and their hints: it spans
    // 276 to 466 across and 8 to 92 down. Wider rows would run under it, so the two have to be
    // changed together.
    nota->setGeometry(276, 8, 190, 84);
}

// Registers the rules that the builders left in m_regras, then the handler that reacts to the exam
// type.
void TFormQuadril::adicionarRegras()
{
    // Goes kind by kind and, within each, right before left: the adult effusion of both hips, then
    // the infant effusion, then the bursae. The member pointer selects the list.
    for (QList<RegraDeInterlock> RegrasDoLado::*grupo : {&RegrasDoLado::derrameAdulto, &RegrasDoLado::derrameInfantil, &RegrasDoLado::bolsas})
        for (const RegrasDoLado &r : m_regras)
            interlocks().adicionar(r.*grupo);
    // The exam type shows its own columns.
    interlocks().registrar(QStringLiteral("cbUsQuadrilSubtipoChange"), QStringLiteral("cbUsQuadrilSubtipo"), [this] { cbUsQuadrilSubtipoChange(); });
}

// Compares texts, so whatever differs from the first subtype, an empty text included, counts as
// the infant exam.
bool TFormQuadril::exameAdulto() const
{
    return cbUsQuadrilSubtipo->currentText() == Subtipos().first();
}

// Switches the visible pair of columns and the side choice that goes with it. Hiding a group
// changes none of its controls, so the values entered for the other exam type are still there on
// switching back.
void TFormQuadril::cbUsQuadrilSubtipoChange()
{
    TCategoryPanelGroup *adultoDir = m_lados->grupo(Lado::Direito);
    TCategoryPanelGroup *adultoEsq = m_lados->grupo(Lado::Esquerdo);
    if (exameAdulto()) {
        adultoDir->show();
        adultoEsq->show();
        // Both single-side buttons become available again, but the choice itself is not restored:
        // after an infant exam "bilateral" stays ticked until another side is chosen.
        m_lados->rbDireito->setEnabled(true);
        m_lados->rbEsquerdo->setEnabled(true);
        apgQuadrilInfantilDir->hide();
        apgQuadrilInfantilEsq->hide();
    } else {
        // The infant hip is always examined on both sides.
        m_lados->rbDireito->setEnabled(false);
        m_lados->rbEsquerdo->setEnabled(false);
        // Needed along with the disabling above: a single side chosen earlier for an adult would
        // otherwise stay selected, with no way to see it as both hips.
        m_lados->rbBilateral->setChecked(true);
        adultoDir->hide();
        adultoEsq->hide();
        apgQuadrilInfantilDir->show();
        apgQuadrilInfantilEsq->show();
    }
    // Comes after the showing and hiding, so that the background is fitted to the columns now
    // visible.
    ajustarPainelDeFundo();
}

void TFormQuadril::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesQuadril();
    // Fills the section's globals first; the paragraph separator on the next line is derived from
    // what was just read.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormQuadril::lblConfiguracoesClick()
{
    // Passes the global pointer declared with the settings window, which is set only while that
    // window is open.
    Abre_Janela_de_Configuracoes(FormConfigQuadril);
}
