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

using namespace Linhas;

namespace {

const QString kVolumes = QStringLiteral("discreto|moderado|volumoso");

// The Graf types with the two hints beside their buttons (display only: nothing compares the
// angles with them).
struct TipoDeGraf {
    const char *tipo;
    const char *legenda;
    const char *alfa;
    const char *beta;
};
const TipoDeGraf kTiposDeGraf[] = {
    {"Ia", "Ia (normal)", "alfa >= 60", "beta < 55"}, {"Ib", "Ib (normal)", "alfa >= 60", "beta > 55"},
    {"IIa", "IIa ", "alfa 50-59", "beta > 55"},      {"IIb", "IIb ", "alfa 50-59", "beta > 55"},
    {"IIc", "IIc", "alfa 43-49", "beta 70-77"},       {"IId", "IId", "alfa 43-49", "beta > 77"},
    {"IIIa", "IIIa", "alfa < 43", "beta > 77"},       {"IIIb", "IIIb", "alfa < 43", "beta > 77"},
    {"IV", "IV", "alfa < 43", "beta > 77"},
};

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

const QStringList &TFormQuadril::Subtipos()
{
    static const QStringList s = {QStringLiteral("Quadril de Adulto"), QStringLiteral("Quadril Infantil")};
    return s;
}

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
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLadoAdulto(g, lado); };
    l.antesDoLado = [this](QWidget *faixa) { return construirTipoDeExame(faixa); };
    m_lados = new TLadosDoFormulario(*this, l);

    // The infant columns stand under the adult ones; only one pair is shown at a time.
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        auto *grupo = new TCategoryPanelGroup(lado == Lado::Direito ? QStringLiteral("apgQuadrilInfantilDir") : QStringLiteral("apgQuadrilInfantilEsq"),
                                              coluna(lado));
        coluna(lado)->layout()->addWidget(grupo);
        registrarSecao(grupo);
        construirLadoInfantil(*grupo, lado);
        grupo->ajustarAltura();
        (lado == Lado::Direito ? apgQuadrilInfantilDir : apgQuadrilInfantilEsq) = grupo;
    }
    vincularControles();
    adicionarRegras();
    FormCreate();
}

QWidget *TFormQuadril::construirTipoDeExame(QWidget *faixa)
{
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupTipoDeExame"), faixa);
    TCategoryPanel *painel = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Tipo de exame"), 60);
    registrarPainelFixo(painel);
    grupo->setFixedWidth(260);
    TConstrutorDeSecao(*this, painel->corpo()).construir({espaco(10), listaFixa("cbUsQuadrilSubtipo", Subtipos().join(QLatin1Char('|')), 200)});
    cbUsQuadrilSubtipo = controle<QComboBox>(QStringLiteral("cbUsQuadrilSubtipo"));
    return grupo;
}

TCategoryPanel *TFormQuadril::secao(TCategoryPanelGroup &grupo, const QString &nome, const QString &titulo, const TabelaDeControles &tabela,
                                    EstadoNoReset estado)
{
    TCategoryPanel *painel = grupo.adicionarPainel(nome, titulo, 100);
    TConstrutorDeSecao construtor(*this, painel->corpo());
    construtor.construir(tabela);
    painel->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
    registrarPainelExpansivel(painel, estado);
    return painel;
}

void TFormQuadril::construirLadoAdulto(TCategoryPanelGroup &g, Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    using E = EstadoNoReset;
    secao(g, n("CategoryPanelDerrameArticular"), QStringLiteral("Derrame articular"),
          {radio(n("rbQuadrilDerrameArticularAusente"), "ausente").marcada(), linha(),
           radio(n("rbQuadrilDerrameArticularPresente"), "presente"), lista(n("cbQuadrilDerrameArticularPresenteVolume"), kVolumes, 100).desabilitada(),
           caixa(n("chbQuadrilEspessamentoSinovial"), "com espessamento sinovial").desabilitada()},
          E::Expandido);
    for (const auto &[tendao, titulo] : {std::pair{"GluteoMedio", "tendão do glúteo médio"}, std::pair{"GluteoMinimo", "tendão do glúteo mínimo"}}) {
        const QString t = QLatin1String(tendao);
        secao(g, QStringLiteral("CategoryPanel") + t + L, QString::fromUtf8(titulo),
              {radio(QStringLiteral("rbQuadril") + t + QStringLiteral("Normal") + L, "aspecto normal").marcada(),
               radio(QStringLiteral("rbQuadril") + t + QStringLiteral("Tendinopatia") + L, "tendinopatia"), linha(),
               caixa(QStringLiteral("chbQuadril") + t + QStringLiteral("PeqCalcificacao") + L, "pequena calcificação junto à inserção")},
              E::Expandido);
    }
    secao(g, n("CategoryPanelBolsas"), QStringLiteral("bolsas"),
          {caixa(n("chbQuadrilBolsasSemLiquido"), "sem líquido").normal(), linha(),
           caixa(n("chbQuadrilBolsaTrocantericaComLiquido"), "líquido na bolsa trocantérica"), linha(),
           caixa(n("chbQuadrilBolsaSubgluteaMediaComLiquido"), "líquido na bolsa subglútea média"), linha(),
           caixa(n("chbQuadrilBolsaSubgluteaMinimaComLiquido"), "líquido na bolsa subglútea mínima"), linha(),
           caixa(n("chbQuadrilBolsaIliopsoasComLiquido"), "líquido na bolsa do iliopsoas")},
          E::Recolhido);
    secao(g, n("CategoryPanelFasciaLata"), QStringLiteral("fáscia lata"),
          {radio(n("rbQuadrilFasciaLataNormal"), "aspecto normal").marcada(), radio(n("rbQuadrilFasciaLataEspessada"), "espessamento")},
          E::Recolhido);
}

void TFormQuadril::construirLadoInfantil(TCategoryPanelGroup &g, Lado lado)
{
    const QString L = letraDoLado(lado);
    // Names with the side letter at the end, or before "Infantil".
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    const auto ni = [&L](const char *nome) { return QLatin1String(nome) + L + QStringLiteral("Infantil"); };
    using E = EstadoNoReset;
    secao(g, ni("CategoryPanelDerrameArticular"), QStringLiteral("Derrame articular"),
          {radio(ni("rbQuadrilDerrameArticularAusente"), "ausente").marcada(), linha(),
           radio(ni("rbQuadrilDerrameArticularPresente"), "presente"),
           lista(ni("cbQuadrilDerrameArticularPresenteVolume"), kVolumes, 100).desabilitada(),
           caixa(ni("chbQuadrilEspessamentoSinovial"), "com espessamento sinovial").desabilitada()},
          E::Expandido);
    secao(g, n("CategoryPanelCabecaFemoralInfantil"), QStringLiteral("Cabeça femoral (em repouso)"),
          {radio(n("rbCabecaFemoralNormalInfantil"), "aspecto normal").marcada(), radio(n("rbCabecaFemoralSubluxacaoInfantil"), "subluxação lateral"),
           radio(n("rbCabecaFemoralLuxacaoInfantil"), "luxação lateral")},
          E::Expandido);
    secao(g, n("CategoryPanelAcetabuloInfantil"), QStringLiteral("Acetábulo"),
          {radio(n("rbAcetabuloNormalInfantil"), "aspecto normal").marcada(), radio(n("rbAcetabuloRasoInfantil"), "raso")}, E::Expandido);
    secao(g, n("CategoryPanelPromontorioInfantil"), QStringLiteral("Promontório"),
          {radio(n("rbPromontorioNormalInfantil"), "aspecto normal").marcada(), radio(n("rbPromontorioArredondadoInfantil"), "arredondado")},
          E::Expandido);
    // Both angles stand once per side: an emptied one is named with its hip in the report's message.
    const QString quadril = lado == Lado::Direito ? QStringLiteral(" (quadril direito)") : QStringLiteral(" (quadril esquerdo)");
    secao(g, n("CategoryPanelAngulosDeGraf"), QStringLiteral("Ângulos de Graf"),
          {rotulo("Alfa:"), numero(n("nudAnguloAlfaQuadril"), "60", 0, 56).limites(0.0, 180.0).naMensagem(QStringLiteral("Alfa") + quadril),
           espaco(24), rotulo("Beta:"),
           numero(n("nudAnguloBetaQuadril"), "55", 0, 56).limites(0.0, 180.0).naMensagem(QStringLiteral("Beta") + quadril)},
          E::Expandido);
    secao(g, n("CategoryPanelAvaliacaoDinamicaInfantil"), QStringLiteral("Avaliação dinâmica"),
          {radio(n("rbAvaliacaoDinamicaNormalInfantil"), "normal").marcada(), radio(n("rbAvaliacaoDinamicaInstabilidadeInfantil"), "instabilidade")},
          E::Expandido);
    TabelaDeControles tipos;
    for (const TipoDeGraf &t : kTiposDeGraf) {
        if (!tipos.empty())
            tipos.push_back(linha());
        LinhaDeControle r = radio(QStringLiteral("rbGraf_") + QLatin1String(t.tipo) + L, QString::fromUtf8(t.legenda)).com(96);
        if (tipos.empty())
            r.marcada();
        tipos.insert(tipos.end(), {r, rotulo(QString::fromUtf8(t.alfa)).com(78), rotulo(QString::fromUtf8(t.beta)).com(78)});
    }
    TCategoryPanel *tipo = secao(g, n("CategoryPanelTipoDeQuadril"), QStringLiteral("Tipo de quadril (Classificação de Graf)"), tipos, E::Expandido);
    // The note beside the type buttons: it says the type is the physician's choice.
    auto *nota = new QPlainTextEdit(tipo->corpo());
    nota->setPlainText(QStringLiteral("É importante ressaltar que\na classificação de Graf usa\noutros parâmetros além dos\nângulos alfa e beta."));
    nota->setEnabled(false);
    nota->setFrameShape(QFrame::NoFrame);
    nota->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nota->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nota->setGeometry(276, 8, 190, 84);
}

void TFormQuadril::vincularControles()
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const QString L = letraDoLado(lado);
        const auto r = [&](const char *nome) { return controle<QRadioButton>(QLatin1String(nome) + L); };
        const auto c = [&](const char *nome) { return controle<QCheckBox>(QLatin1String(nome) + L); };
        const auto ri = [&](const char *nome) { return controle<QRadioButton>(QLatin1String(nome) + L + QStringLiteral("Infantil")); };
        LadoAdulto &a = m_adulto[lado == Lado::Direito ? 0 : 1];
        a.derrameAusente = r("rbQuadrilDerrameArticularAusente");
        a.derramePresente = r("rbQuadrilDerrameArticularPresente");
        a.volume = controle<QComboBox>(QStringLiteral("cbQuadrilDerrameArticularPresenteVolume") + L);
        a.sinovial = c("chbQuadrilEspessamentoSinovial");
        a.medioNormal = r("rbQuadrilGluteoMedioNormal");
        a.medioTendinopatia = r("rbQuadrilGluteoMedioTendinopatia");
        a.minimoNormal = r("rbQuadrilGluteoMinimoNormal");
        a.minimoTendinopatia = r("rbQuadrilGluteoMinimoTendinopatia");
        a.medioCalcificacao = c("chbQuadrilGluteoMedioPeqCalcificacao");
        a.minimoCalcificacao = c("chbQuadrilGluteoMinimoPeqCalcificacao");
        a.trocanterica = c("chbQuadrilBolsaTrocantericaComLiquido");
        a.subgluteaMedia = c("chbQuadrilBolsaSubgluteaMediaComLiquido");
        a.subgluteaMinima = c("chbQuadrilBolsaSubgluteaMinimaComLiquido");
        a.iliopsoas = c("chbQuadrilBolsaIliopsoasComLiquido");
        a.fasciaEspessada = r("rbQuadrilFasciaLataEspessada");

        LadoInfantil &i = m_infantil[lado == Lado::Direito ? 0 : 1];
        i.derramePresente = ri("rbQuadrilDerrameArticularPresente");
        i.volume = controle<QComboBox>(QStringLiteral("cbQuadrilDerrameArticularPresenteVolume") + L + QStringLiteral("Infantil"));
        i.sinovial = controle<QCheckBox>(QStringLiteral("chbQuadrilEspessamentoSinovial") + L + QStringLiteral("Infantil"));
        i.cabecaNormal = r("rbCabecaFemoralNormalInfantil");
        i.subluxacao = r("rbCabecaFemoralSubluxacaoInfantil");
        i.luxacao = r("rbCabecaFemoralLuxacaoInfantil");
        i.acetabuloNormal = r("rbAcetabuloNormalInfantil");
        i.acetabuloRaso = r("rbAcetabuloRasoInfantil");
        i.promontorioNormal = r("rbPromontorioNormalInfantil");
        i.promontorioArredondado = r("rbPromontorioArredondadoInfantil");
        i.alfa = controle<TCampoNumerico>(QStringLiteral("nudAnguloAlfaQuadril") + L);
        i.beta = controle<TCampoNumerico>(QStringLiteral("nudAnguloBetaQuadril") + L);
        i.dinamicaNormal = r("rbAvaliacaoDinamicaNormalInfantil");
        i.instabilidade = r("rbAvaliacaoDinamicaInstabilidadeInfantil");
        for (size_t k = 0; k < i.graf.size(); ++k)
            i.graf[k] = controle<QRadioButton>(QStringLiteral("rbGraf_") + QLatin1String(kTiposDeGraf[k].tipo) + L);
    }
}

void TFormQuadril::adicionarRegras()
{
    using R = RegraDeInterlock;
    // Effusion: "presente" enables the volume and the synovial box of its own panel, "ausente"
    // disables them (their values stay); adult and infant, both sides.
    interlocks().adicionar(TInterlocks::repetir({{"D"}, {"E"}, {"DInfantil"}, {"EInfantil"}},
        {R{.nome = "rbQuadrilDerrameArticularAusente%1Click", .gatilho = "rbQuadrilDerrameArticularAusente%1",
           .desabilita = {"cbQuadrilDerrameArticularPresenteVolume%1", "chbQuadrilEspessamentoSinovial%1"}},
         R{.nome = "rbQuadrilDerrameArticularPresente%1Click", .gatilho = "rbQuadrilDerrameArticularPresente%1",
           .habilita = {"cbQuadrilDerrameArticularPresenteVolume%1", "chbQuadrilEspessamentoSinovial%1"}}}));
    // Bursae: fluid in any bursa unticks "sem líquido", and "sem líquido" unticks the four.
    const QStringList bolsas = {"chbQuadrilBolsaTrocantericaComLiquido%1", "chbQuadrilBolsaSubgluteaMediaComLiquido%1",
                                "chbQuadrilBolsaSubgluteaMinimaComLiquido%1", "chbQuadrilBolsaIliopsoasComLiquido%1"};
    QList<R> regrasDasBolsas;
    for (const QString &b : bolsas)
        regrasDasBolsas.append(R{.nome = b + QStringLiteral("Click"), .gatilho = b, .seVerdadeira = {.desmarca = {"chbQuadrilBolsasSemLiquido%1"}}});
    regrasDasBolsas.append(R{.nome = "chbQuadrilBolsasSemLiquido%1Click", .gatilho = "chbQuadrilBolsasSemLiquido%1", .seVerdadeira = {.desmarca = bolsas}});
    interlocks().adicionar(TInterlocks::repetir({{"D"}, {"E"}}, regrasDasBolsas));
    // The exam type shows its own columns.
    interlocks().registrar(QStringLiteral("cbUsQuadrilSubtipoChange"), QStringLiteral("cbUsQuadrilSubtipo"), [this] { cbUsQuadrilSubtipoChange(); });
}

bool TFormQuadril::exameAdulto() const
{
    return cbUsQuadrilSubtipo->currentText() == Subtipos().first();
}

void TFormQuadril::cbUsQuadrilSubtipoChange()
{
    TCategoryPanelGroup *adultoDir = m_lados->grupo(Lado::Direito);
    TCategoryPanelGroup *adultoEsq = m_lados->grupo(Lado::Esquerdo);
    if (exameAdulto()) {
        adultoDir->show();
        adultoEsq->show();
        m_lados->rbDireito->setEnabled(true);
        m_lados->rbEsquerdo->setEnabled(true);
        apgQuadrilInfantilDir->hide();
        apgQuadrilInfantilEsq->hide();
    } else {
        // The infant hip is always examined on both sides.
        m_lados->rbDireito->setEnabled(false);
        m_lados->rbEsquerdo->setEnabled(false);
        m_lados->rbBilateral->setChecked(true);
        adultoDir->hide();
        adultoEsq->hide();
        apgQuadrilInfantilDir->show();
        apgQuadrilInfantilEsq->show();
    }
    ajustarPainelDeFundo();
}

void TFormQuadril::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesQuadril();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormQuadril::lblConfiguracoesClick()
{
    Abre_Janela_de_Configuracoes(FormConfigQuadril);
}
