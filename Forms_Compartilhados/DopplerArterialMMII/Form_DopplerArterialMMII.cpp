/*
 * Builds the two-column form of the arterial exam, ties its controls together with interlock rules
 * and applies the settings to it. The constructor describes the sides, has both legs built through
 * construirLado() and then registers the rules, which need the controls of both legs to exist.
 * Each leg's controls are kept in a Membro and named with the leg's letter, and the rules refer to
 * controls by those names. Choosing a side resets the findings but keeps the choice. Settings are
 * read into globals, from which the fibular boxes are shown or hidden.
 */
#include "Form_DopplerArterialMMII.h"

#include "ConfigDopplerArterialMMII.h"
#include "ConfigDopplerArterialMMII_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Linhas;

namespace {

// The arteries as their boxes are named and captioned, in the order of the report's lists.
struct Arteria {
    // Middle part of a box name, between the finding's prefix and the side's letter. The row's
    // position is also the second index of Membro::arterias, so the "Fibular" row has to stay
    // where kFibular points.
    const char *nome;
    const char *legenda;
};
// clang-format off
const Arteria kArteriasDoLaudo[] = {
    {.nome = "Comum", .legenda = "femoral comum"}, {.nome = "Sup", .legenda = "femoral superficial"}, {.nome = "Prof", .legenda = "femoral profunda"},
    {.nome = "Poplitea", .legenda = "poplítea"}, {.nome = "TibPost", .legenda = "tibial posterior"}, {.nome = "TibAnt", .legenda = "tibial anterior"},
    {.nome = "Fibular", .legenda = "fibular"},
};
// clang-format on

struct PainelDeAchado {
    const char *painel, *titulo, *caixa;
};
// The position in this table is the first index of Membro::arterias. The exclusion rules count
// three findings, so a fourth panel would need adicionarRegrasDoLado() changed too.
const PainelDeAchado kPaineisDeAchado[] = {
    {.painel = "gbEstenose", .titulo = "Artérias com estenose > 50%", .caixa = "chbDopplerArterialEstenose"},
    {.painel = "gbPosEstenose", .titulo = "Artérias com fluxo de padrão pós-estenótico ", .caixa = "chbDopplerArterialPosEstenose"},
    {.painel = "gbOclusao", .titulo = "Artérias sem fluxo detectável", .caixa = "chbDopplerArterialOclusao"},
};

// Must match the first entry of the aneurysm and pseudoaneurysm lists letter for letter, since the
// rules compare this text to decide whether the sizes are open.
const QString kNaoCitar = QStringLiteral("não citar");

QString u(const char *t)
{
    return QString::fromUtf8(t);
}

// Joins prefix, artery and side: finding 0, artery 3 and S = "D" give
// "chbDopplerArterialEstenosePopliteaD".
QString caixaDaArteria(size_t achado, size_t arteria, const QString &S)
{
    return u(kPaineisDeAchado[achado].caixa) + u(kArteriasDoLaudo[arteria].nome) + S;
}

TFormularioDeExame::Descricao descricaoDoArterial()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormDopplerArterialMMII");
    d.codigoDoExame = QStringLiteral("DAMII");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

TFormDopplerArterialMMII::TFormDopplerArterialMMII(QWidget *parent)
    : TFormularioDeExame(descricaoDoArterial(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbDopplerArterialMID");
    l.radioEsquerdo = QStringLiteral("rbDopplerArterialMIE");
    l.radioBilateral = QStringLiteral("rbDopplerArterialMMII");
    l.grupoDireito = QStringLiteral("AdvPanelGroupD");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroupE");
    l.tituloDireito = QStringLiteral("MEMBRO INFERIOR DIREITO:");
    l.tituloEsquerdo = QStringLiteral("MEMBRO INFERIOR ESQUERDO:");
    // construirLado() fills direito and esquerdo, whose pointers adicionarRegras() uses further
    // down; the rules therefore cannot be added before the sides are built.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    l.depoisDoLado = [this](QWidget *faixa) { return construirParede(faixa); };
    m_lados = new TLadosDoFormulario(*this, l);
    rbDopplerArterialMID = m_lados->rbDireito;
    rbDopplerArterialMIE = m_lados->rbEsquerdo;
    rbDopplerArterialMMII = m_lados->rbBilateral;
    adicionarRegras();
    FormCreate();
}

const QStringList &TFormDopplerArterialMMII::Paragrafos_do_Laudo()
{
    // The default order is one string with "*" between the names. It is split once, on the first
    // call, and the same list is returned afterwards.
    static const QStringList nomes = Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII().split(QLatin1Char('*'));
    return nomes;
}

// ---- Layout --------------------------------------------------------------------------------------------

QWidget *TFormDopplerArterialMMII::construirParede(QWidget *faixa)
{
    // "Parede arterial" beside "Lado examinado" across the top; neither folds.
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupParede"), faixa);
    TCategoryPanel *painel =
        grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Parede arterial"), TCategoryPanel::kAlturaRecolhida);
    construirNoPainel(painel,
                      {caixa(VELMORA_CONTROLE(chbDopplerArterialPlacasDifusas), "Placas calcificadas distribuídas em todos os segmentos avaliados")});
    grupo->ajustarAltura();
    registrarPainelFixo(painel);
    return grupo;
}

void TFormDopplerArterialMMII::construirLado(TCategoryPanelGroup &g, Lado lado)
{
    using V = VinculoDeControle;
    // m and S must stand for the same leg: S goes into the control names, m receives the pointers,
    // and the rules use both.
    Membro &m = lado == Lado::Direito ? direito : esquerdo;
    const QString S = letraDoLado(lado);
    // The two columns hold the same sections: a stopping message names the leg.
    const QString membro = lado == Lado::Direito ? QStringLiteral(" (membro inferior direito)") : QStringLiteral(" (membro inferior esquerdo)");
    const QString aneurisma = QStringLiteral("aneurisma") + membro;
    const QString pseudo = QStringLiteral("pseudoaneurisma") + membro;
    for (size_t achado = 0; achado < std::size(kPaineisDeAchado); ++achado) {
        TabelaDeControles t;
        // Two per row, in the order of the report's lists: femoral comum and superficial, profunda
        // and poplítea, tibial posterior and anterior, fibular.
        for (size_t a = 0; a < kArterias; ++a) {
            // A new line starts before a = 2, 4 and 6, so the seven arteries take four rows, with
            // the fibular alone on the last.
            if (a > 0 && a % 2 == 0)
                t.push_back(linha());
            // Gives the box its name and ties it to m.arterias[achado][a], the pointer used later
            // by the exclusion rules and by the fibular setting.
            LinhaDeControle c = caixa(V::chamado(m.arterias[achado][a], caixaDaArteria(achado, a, S)), u(kArteriasDoLaudo[a].legenda));
            t.push_back(a % 2 == 0 ? c.com(170) : c);
        }
        // The finding panels go back to expanded on a reset, while the two site panels below go
        // back to collapsed.
        painelDeLinhas(g, u(kPaineisDeAchado[achado].painel) + S, u(kPaineisDeAchado[achado].titulo), EstadoNoReset::Expandido, t);
    }

    // clang-format off
    const std::vector<std::pair<QString, TabelaDeControles>> sitios = {
        {QStringLiteral("Aneurisma"),
         {lista(V::chamado(m.aneurisma, "cbDopplerArtAneurisma" + S), "não citar|poplítea|femoral comum|femoral superficial|femoral profunda", 170),
          espaco(12), caixa(V::chamado(m.trombo, "chbAneurismaTrombo" + S), "trombo parietal"),
          linha(), rotulo("T:", "lblAneurisma" + S + "1"),
          comprimento(V::chamado(m.aneurismaT, "nudAneurisma" + S + "1"), 2.0, 52).limites(0, 100).naMensagem(aneurisma), espaco(8),
          rotulo("L:", "lblAneurisma" + S + "2"), comprimento(V::chamado(m.aneurismaL, "nudAneurisma" + S + "2"), 3.0, 52).limites(0, 100).naMensagem(aneurisma),
          unidade("lblUnidadeAneurisma" + S)}},
        {QStringLiteral("Pseudoaneurisma"),
         {lista(V::chamado(m.pseudoaneurisma, "cbDopplerArtPseudoAneurisma" + S), "não citar|femoral comum|femoral superficial|ilíaca externa", 170),
          linha(), rotulo("T:", "lblPseudoAneurisma" + S + "1"),
          comprimento(V::chamado(m.pseudoT, "nudPseudoAneurisma" + S + "1"), 2.0, 52).limites(0, 100).naMensagem(pseudo), espaco(8),
          rotulo("L:", "lblPseudoAneurisma" + S + "2"),
          comprimento(V::chamado(m.pseudoL, "nudPseudoAneurisma" + S + "2"), 3.0, 52).limites(0, 100).naMensagem(pseudo),
          unidade("lblUnidadePseudoAneurisma" + S), espaco(16), rotulo("colo", "lblPseudoAneurisma" + S + "Colo"),
          comprimento(V::chamado(m.pseudoColo, "nudPseudoAneurisma" + S + "Colo"), 0.5, 52).limites(0, 100).naMensagem(pseudo),
          unidade("lblUnidadePseudoAneurisma" + S + "Colo"),
          linha(), caixa(V::chamado(m.somentePseudoaneurisma, "chbCitarSoPseudoAneurisma" + S), "o exame é só para pesquisa de pseudoaneurisma")}},
    };
    // clang-format on
    for (const auto &[titulo, tabela] : sitios) {
        // The title is both the caption and part of the name, as in "gbAneurismaD" for S = "D", so
        // changing the caption renames the panel.
        painelDeLinhas(g, "gb" + titulo + S, titulo, EstadoNoReset::Recolhido, tabela);
    }
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TFormDopplerArterialMMII::adicionarRegras()
{
    adicionarRegrasDoLado(Lado::Direito);
    adicionarRegrasDoLado(Lado::Esquerdo);

    // A side radio acts when it ends selected: the columns follow (TLadosDoFormulario) and every
    // finding goes back to its initial value, so the hidden leg never holds findings.
    for (QRadioButton *rb : {rbDopplerArterialMID, rbDopplerArterialMIE, rbDopplerArterialMMII}) {
        const QString nome = rb->objectName() + QStringLiteral("Click");
        // Registered with no trigger, as the connection below runs it. The test of reiniciando()
        // keeps a radio changed during a reset from starting another reset inside it.
        interlocks().registrar(nome, QString(), [this, rb] {
            if (rb->isChecked() && !reiniciando())
                Reseta_Formulario();
        });
        // Switching sides makes two radios emit toggled, the one left and the one chosen. Only the
        // chosen one runs the rule, so each switch causes one reset.
        connect(rb, &QRadioButton::toggled, this, [this, nome](bool marcado) {
            if (marcado)
                Executa_Protegido([this, nome] { interlocks().executar(nome); });
        });
    }
}

void TFormDopplerArterialMMII::adicionarRegrasDoLado(Lado lado)
{
    const Membro &m = membro(lado);
    const QString S = letraDoLado(lado);
    QList<RegraDeInterlock> regras;
    // Impede_Assinalar_Arterias_Redundantes: one artery of one leg holds one finding at most.
    const auto nome = [&m](size_t achado, size_t a) { return m.arterias[achado][a]->objectName(); };
    // Each box gets a rule that unticks the same artery in the other two findings; the remainder
    // by 3 wraps around. For finding 2 it gives 0 and 1, so ticking an artery without flow clears
    // its stenosis and post-stenotic boxes. Unticking a box ticks no other.
    for (size_t a = 0; a < kArterias; ++a)
        for (size_t achado = 0; achado < 3; ++achado) {
            const QString esta = nome(achado, a);
            // clang-format off
            regras.append({.nome = esta + "Click", .gatilho = esta,
                           .seVerdadeira = {.desmarca = {nome((achado + 1) % 3, a), nome((achado + 2) % 3, a)}}});
            // clang-format on
        }
    // A site cited opens its sizes; "não citar" closes them and leaves their values.
    // clang-format off
    regras.append({.nome = "cbDopplerArtAneurisma" + S + "Change", .gatilho = "cbDopplerArtAneurisma" + S,
                   .condicao = RegraDeInterlock::Condicao::TextoForaDe, .textos = {kNaoCitar},
                   .habilita = {"chbAneurismaTrombo" + S, "nudAneurisma" + S + "1", "nudAneurisma" + S + "2", "lblAneurisma" + S + "1",
                                "lblAneurisma" + S + "2", "lblUnidadeAneurisma" + S}});
    // The box for a pseudoaneurysm-only exam is left out of this list, so the rule does not close
    // it while the site is "não citar".
    regras.append({.nome = "cbDopplerArtPseudoAneurisma" + S + "Change", .gatilho = "cbDopplerArtPseudoAneurisma" + S,
                   .condicao = RegraDeInterlock::Condicao::TextoForaDe, .textos = {kNaoCitar},
                   .habilita = {"nudPseudoAneurisma" + S + "1", "nudPseudoAneurisma" + S + "2", "nudPseudoAneurisma" + S + "Colo",
                                "lblPseudoAneurisma" + S + "1", "lblPseudoAneurisma" + S + "2", "lblUnidadePseudoAneurisma" + S,
                                "lblUnidadePseudoAneurisma" + S + "Colo", "lblPseudoAneurisma" + S + "Colo"}});
    // clang-format on
    interlocks().adicionar(regras);
    // The pseudoaneurysm-only mode is one choice of both legs: each box follows the other.
    QCheckBox *este = m.somentePseudoaneurisma;
    // Takes the box of the opposite leg, so both legs must be built before the rules of either are
    // added.
    QCheckBox *outro = membro(lado == Lado::Direito ? Lado::Esquerdo : Lado::Direito).somentePseudoaneurisma;
    // The comparison ends the chain: ticking the right box ticks the left, whose own rule then
    // finds both equal and stops.
    interlocks().registrar(este->objectName() + QStringLiteral("Click"), este->objectName(), [este, outro] {
        if (outro->isChecked() != este->isChecked())
            marcar(outro, este->isChecked());
    });
}

// ---- Reset --------------------------------------------------------------------------------------------------

void TFormDopplerArterialMMII::Reseta_Formulario()
{
    // The list holds the exceptions. Restoring the radios as well would undo the side just chosen,
    // since choosing it is what calls this reset.
    restaurarControles({rbDopplerArterialMID, rbDopplerArterialMIE, rbDopplerArterialMMII});
}

// ---- Settings -----------------------------------------------------------------------------------------------

void TFormDopplerArterialMMII::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesDopplerArterial();
    // Must run before the separator is taken, which depends on the values just loaded.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// The setting is held as text, so only the exact word "true" keeps the fibular boxes; another
// value hides them.
void TFormDopplerArterialMMII::aplicarConfiguracoesDeAparencia()
{
    // Without the fibular artery its six boxes are hidden and lose any finding they held.
    const bool fibular = CitarArtFibular == QLatin1String("true");
    for (Membro *m : {&direito, &esquerdo})
        for (auto &achado : m->arterias) {
            QCheckBox *c = achado[kFibular];
            if (!fibular)
                marcar(c, false);
            // Showing the boxes again does not bring back the ticks cleared when they were hidden.
            c->setVisible(fibular);
        }
}

void TFormDopplerArterialMMII::lblConfiguracoesClick()
{
    ConfigDopplerArterialMMIIClick();
}

void TFormDopplerArterialMMII::ConfigDopplerArterialMMIIClick()
{
    Abre_Janela_de_Configuracoes(FormConfigDopplerArterialMMII);
}
