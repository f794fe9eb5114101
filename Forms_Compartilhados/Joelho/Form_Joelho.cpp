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

const QString kVolumes = QStringLiteral("não graduar|pequeno|moderado|volumoso");
const QString kParedes = QStringLiteral("paredes finas|paredes espessadas");
const QString kTiposDeEntesofito = QStringLiteral("não citar tipo|proximal|distal");
const QString kLesaoComAfilamento = QStringLiteral("lesão com afilamento (lesão parcial)");
const QString kLesaoComEspessamento = QStringLiteral("lesão com espessamento (lesão parcial/estiramento)");

// A measurement of the knee: 1 cm at creation and reset, up to 100 in the form's unit.
LinhaDeControle medida(const QString &nome, const QString &naMensagem)
{
    return comprimento(nome, 1.0, 48).limites(0.0, 100.0).desabilitada().naMensagem(naMensagem);
}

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

const QStringList &TFormJoelho::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USJoelhos().split(QLatin1Char('*'));
    return p;
}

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
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_ladosDoFormulario = new TLadosDoFormulario(*this, l);
    vincularLado(Lado::Direito);
    vincularLado(Lado::Esquerdo);
    adicionarRegras();
    FormCreate();
}

// ---- One side's panels ----------------------------------------------------------------------------------

void TFormJoelho::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    const QString j = joelho(lado);
    // A panel of the side, built from its rows and as tall as they are.
    const auto painel = [&](const char *nome, const QString &titulo, EstadoNoReset estado, const TabelaDeControles &linhas) {
        TCategoryPanel *p = grupo.adicionarPainel(n(nome), titulo, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(linhas);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, estado);
    };
    // The three lesion fields of a tendon, after its "lesão parcial medindo" button.
    const auto lesao = [&](const char *tendao, const QString &nomeDoTendao) {
        const QString base = QStringLiteral("nudJoelho") + QLatin1String(tendao) + QStringLiteral("LesaoParcial");
        const QString mensagem = QStringLiteral("lesão parcial do ") + nomeDoTendao + QStringLiteral(" (") + j + QLatin1Char(')');
        return TabelaDeControles{
            radio(n(("rbJoelho" + std::string(tendao) + "LesaoParcial").c_str()), "lesão parcial medindo"),
            medida(base + QStringLiteral("1") + L, mensagem), rotulo("x"), medida(base + QStringLiteral("2") + L, mensagem), rotulo("x"),
            medida(base + QStringLiteral("3") + L, mensagem), unidade(QStringLiteral("lblUnidadeJoelho") + QLatin1String(tendao) + QStringLiteral("LesaoParcial") + L),
        };
    };
    const auto juntar = [](TabelaDeControles a, const TabelaDeControles &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    painel("CategoryPanelDerrameArticular", QStringLiteral("Derrame articular"), EstadoNoReset::Recolhido, {
        radio(n("rbJoelhoDerrameArticularAusente"), "ausente").marcada(), espaco(12),
        radio(n("rbJoelhoDerrameArticularPresente"), "presente"),
        lista(n("cbJoelhoDerrameArticularAusenteVolume"), kVolumes, 110).itemInicial("pequeno").desabilitada(),
        linha(), caixa(n("rbJoelhoEspessamentoSinovial"), "com espessamento sinovial").desabilitada(),
    });
    painel("CategoryPanelLigColateralTibial", QStringLiteral("ligamento colateral tibial/medial"), EstadoNoReset::Expandido, {
        radio(n("rbJoelhoLigColateralTibialNormal"), "aspecto normal").marcada(),
        linha(), radio(n("rbJoelhoLigColateralTibiaLesaoComAfilamento"), kLesaoComAfilamento),
        linha(), radio(n("rbJoelhoLigColateralTibiaLesaoComEspessamento"), kLesaoComEspessamento),
    });
    painel("CategoryPanelLigColateralFibular", QStringLiteral("ligamento colateral fibular/lateral"), EstadoNoReset::Expandido, {
        radio(n("rbJoelhoLigColateralFibularNormal"), "aspecto normal").marcada(),
        linha(), radio(n("rbJoelhoLigColateralFibularLesaoComAfilamento"), kLesaoComAfilamento),
        linha(), radio(n("rbJoelhoLigColateralFibularLesaoComEspessamento"), kLesaoComEspessamento),
    });
    painel("CategoryPanelPataDeGanso", QStringLiteral("tendões da \"pata de ganso\" (sartório, grácil, semitendinoso)"), EstadoNoReset::Expandido, {
        radio(n("rbJoelhoPataDeGansoNaoCitar"), "não citar").marcada(), espaco(12), radio(n("rbJoelhoPataDeGansoNormal"), "aspecto normal"),
        linha(), radio(n("rbJoelhoPataDeGansoTendinopatia"), "tendinopatia (\"Tendinite/tendinopatia da pata de ganso\")"),
        linha(), radio(n("rbJoelhoPataDeGansoBursite"), "líquido na bolsa sinovial (\"Bursite da pata de ganso\")"),
    });
    painel("CategoryPanelQuadriceps", QStringLiteral("tendão do quadríceps femoral"), EstadoNoReset::Expandido, juntar(
        juntar({radio(n("rbJoelhoQuadricepsNormal"), "aspecto normal").marcada(), espaco(12),
                radio(n("rbJoelhoQuadricepsTendinopatia"), "tendinopatia sem rotura"), linha()},
               lesao("Quadriceps", QStringLiteral("tendão do quadríceps femoral"))),
        {linha(), caixa(n("chbJoelhoQuadricepsEntesofitos"), "presença de entesófito"),
         caixa(n("chbJoelhoQuadricepsEntesofitoCitarMedida"), "medindo").desabilitada(),
         medida(n("nudJoelhoQuadricepsEntesofitoMedida"), QStringLiteral("entesófito do tendão do quadríceps femoral (") + j + QLatin1Char(')')),
         unidade(n("lblUnidadeJoelhoQuadricepsEntesofito"))}));
    painel("CategoryPanelBiceps", QStringLiteral("tendão do bíceps femoral"), EstadoNoReset::Expandido, juntar(
        {radio(n("rbJoelhoBicepsNormal"), "aspecto normal").marcada(), espaco(12),
         radio(n("rbJoelhoBicepsTendinopatia"), "tendinopatia sem rotura"), linha()},
        lesao("Biceps", QStringLiteral("tendão do bíceps femoral"))));
    painel("CategoryPanelPatelar", QStringLiteral("tendão patelar"), EstadoNoReset::Expandido, juntar(
        juntar({radio(n("rbJoelhoPatelarNormal"), "aspecto normal").marcada(), espaco(12),
                radio(n("rbJoelhoPatelarTendinopatia"), "tendinopatia sem rotura"), linha()},
               lesao("Patelar", QStringLiteral("tendão patelar"))),
        {linha(), radio(n("rbJoelhoPatelarAspectoPosCirurgico"), "aspecto pós cirúrgico"),
         linha(), caixa(n("chbJoelhoPatelarEntesofitos"), "presença de entesófito"),
         lista(n("cbJoelhoPatelarEntesofitoTipo"), kTiposDeEntesofito, 110).desabilitada(),
         caixa(n("chbJoelhoPatelarEntesofitoCitarMedidas"), "medindo").desabilitada(),
         medida(n("nudJoelhoPatelarEntesofitoMedidas"), QStringLiteral("entesófito do tendão patelar (") + j + QLatin1Char(')')),
         unidade(n("lblUnidadeJoelhoPatelarEntesofito"))}));
    const QString baker = QStringLiteral("cisto de Baker (") + j + QLatin1Char(')');
    const QString parameniscal = QStringLiteral("cisto parameniscal (") + j + QLatin1Char(')');
    painel("CategoryPanelCistos", QStringLiteral("Cistos"), EstadoNoReset::Recolhido, {
        caixa(n("chbJoelhoBaker"), "de Baker, medindo "),
        medida(n("nudJoelhoBaker1"), baker), rotulo("x", n("lblJoelhoBakerX1")).desabilitada(),
        medida(n("nudJoelhoBaker2"), baker), rotulo("x", n("lblJoelhoBakerX2")).desabilitada(),
        medida(n("nudJoelhoBaker3"), baker), unidade(n("lblUnidadeJoelhoBaker")).desabilitada(),
        // The three lists on two lines: the content's long items need their width.
        linha(20), lista(n("cbJoelhoBakerParedes"), kParedes, 140).desabilitada(),
        lista(n("cbJoelhoBakerConteudo"), "conteúdo anecogênico|conteúdo líquido com debris", 230)
            .itemInicial("conteúdo líquido com debris").desabilitada(),
        linha(20), lista(n("cbJoelhoBakerContornos"), "contornos regulares|contornos lobulados", 160).itemInicial("contornos lobulados").desabilitada(),
        linha(), caixa(n("chbJoelhoParameniscal"), "parameniscal medindo "),
        medida(n("nudJoelhoParameniscal1"), parameniscal), rotulo("x", n("lblJoelhoParameniscalX1")).desabilitada(),
        medida(n("nudJoelhoParameniscal2"), parameniscal), rotulo("x", n("lblJoelhoParameniscalX2")).desabilitada(),
        medida(n("nudJoelhoParameniscal3"), parameniscal), unidade(n("lblUnidadeJoelhoParameniscal")).desabilitada(),
        linha(20), lista(n("cbJoelhoParameniscalParedes"), kParedes, 140).desabilitada(),
        lista(n("cbJoelhoParameniscalCorno"), "corno anterior|corno posterior", 130).desabilitada(),
        lista(n("cbJoelhoParameniscalLado"), "menisco lateral|menisco medial", 140).desabilitada(),
    });
}

void TFormJoelho::vincularLado(Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto radio = [&](const char *nome) { return controle<QRadioButton>(QLatin1String(nome) + L); };
    const auto caixa = [&](const char *nome) { return controle<QCheckBox>(QLatin1String(nome) + L); };
    const auto lista = [&](const char *nome) { return controle<QComboBox>(QLatin1String(nome) + L); };
    const auto campo = [&](const char *nome) { return controle<TCampoNumerico>(QLatin1String(nome) + L); };
    const auto tendao = [&](const char *t) {
        const std::string s(t);
        return ControlesDoLado::Tendao{radio(("rbJoelho" + s + "Normal").c_str()), radio(("rbJoelho" + s + "Tendinopatia").c_str()),
                                       radio(("rbJoelho" + s + "LesaoParcial").c_str()), campo(("nudJoelho" + s + "LesaoParcial1").c_str()),
                                       campo(("nudJoelho" + s + "LesaoParcial2").c_str()), campo(("nudJoelho" + s + "LesaoParcial3").c_str())};
    };
    ControlesDoLado &c = m_lados[lado == Lado::Direito ? 0 : 1];
    c.derramePresente = radio("rbJoelhoDerrameArticularPresente");
    c.derrameVolume = lista("cbJoelhoDerrameArticularAusenteVolume");
    c.espessamentoSinovial = caixa("rbJoelhoEspessamentoSinovial");
    c.tibialNormal = radio("rbJoelhoLigColateralTibialNormal");
    c.tibialAfilamento = radio("rbJoelhoLigColateralTibiaLesaoComAfilamento");
    c.tibialEspessamento = radio("rbJoelhoLigColateralTibiaLesaoComEspessamento");
    c.fibularNormal = radio("rbJoelhoLigColateralFibularNormal");
    c.fibularAfilamento = radio("rbJoelhoLigColateralFibularLesaoComAfilamento");
    c.fibularEspessamento = radio("rbJoelhoLigColateralFibularLesaoComEspessamento");
    c.pataNormal = radio("rbJoelhoPataDeGansoNormal");
    c.pataTendinopatia = radio("rbJoelhoPataDeGansoTendinopatia");
    c.pataBursite = radio("rbJoelhoPataDeGansoBursite");
    c.quadriceps = tendao("Quadriceps");
    c.biceps = tendao("Biceps");
    c.patelar = tendao("Patelar");
    c.patelarPosCirurgico = radio("rbJoelhoPatelarAspectoPosCirurgico");
    c.quadricepsEntesofito = caixa("chbJoelhoQuadricepsEntesofitos");
    c.quadricepsEntesofitoMedida = caixa("chbJoelhoQuadricepsEntesofitoCitarMedida");
    c.quadricepsEntesofitoValor = campo("nudJoelhoQuadricepsEntesofitoMedida");
    c.patelarEntesofito = caixa("chbJoelhoPatelarEntesofitos");
    c.patelarEntesofitoMedida = caixa("chbJoelhoPatelarEntesofitoCitarMedidas");
    c.patelarEntesofitoTipo = lista("cbJoelhoPatelarEntesofitoTipo");
    c.patelarEntesofitoValor = campo("nudJoelhoPatelarEntesofitoMedidas");
    c.baker = caixa("chbJoelhoBaker");
    c.baker1 = campo("nudJoelhoBaker1");
    c.baker2 = campo("nudJoelhoBaker2");
    c.baker3 = campo("nudJoelhoBaker3");
    c.bakerParedes = lista("cbJoelhoBakerParedes");
    c.bakerConteudo = lista("cbJoelhoBakerConteudo");
    c.bakerContornos = lista("cbJoelhoBakerContornos");
    c.parameniscal = caixa("chbJoelhoParameniscal");
    c.parameniscal1 = campo("nudJoelhoParameniscal1");
    c.parameniscal2 = campo("nudJoelhoParameniscal2");
    c.parameniscal3 = campo("nudJoelhoParameniscal3");
    c.parameniscalParedes = lista("cbJoelhoParameniscalParedes");
    c.parameniscalCorno = lista("cbJoelhoParameniscalCorno");
    c.parameniscalLado = lista("cbJoelhoParameniscalLado");
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormJoelho::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    // "%1" is the side's letter. A radio button's rule acts when its button becomes selected; when
    // all rules run (creation, reset) the one of the selected button decides, because the button
    // that enables comes last in each group.
    const QList<RegraDeInterlock> modelo = {
        {.nome = "rbJoelhoDerrameArticularAusente%1Click", .gatilho = "rbJoelhoDerrameArticularAusente%1",
         .desabilita = {"cbJoelhoDerrameArticularAusenteVolume%1", "rbJoelhoEspessamentoSinovial%1"}},
        {.nome = "rbJoelhoDerrameArticularPresente%1Click", .gatilho = "rbJoelhoDerrameArticularPresente%1",
         .habilita = {"cbJoelhoDerrameArticularAusenteVolume%1", "rbJoelhoEspessamentoSinovial%1"}},
    };
    QList<RegraDeInterlock> regras = modelo;
    for (const char *tendao : {"Quadriceps", "Biceps", "Patelar"}) {
        const QString t = QLatin1String(tendao);
        const QStringList campos = {"nudJoelho" + t + "LesaoParcial1%1", "nudJoelho" + t + "LesaoParcial2%1", "nudJoelho" + t + "LesaoParcial3%1"};
        QStringList desabilitam = {"Normal", "Tendinopatia"};
        if (t == QLatin1String("Patelar"))
            desabilitam.append(QStringLiteral("AspectoPosCirurgico"));
        for (const QString &opcao : std::as_const(desabilitam))
            regras.append({.nome = "rbJoelho" + t + opcao + "%1Click", .gatilho = "rbJoelho" + t + opcao + "%1", .desabilita = campos});
        regras.append({.nome = "rbJoelho" + t + "LesaoParcial%1Click", .gatilho = "rbJoelho" + t + "LesaoParcial%1", .habilita = campos});
    }
    for (const char *cisto : {"Baker", "Parameniscal"}) {
        const QString c = QLatin1String(cisto);
        const QStringList listas = c == QLatin1String("Baker")
            ? QStringList{"cbJoelhoBakerParedes%1", "cbJoelhoBakerConteudo%1", "cbJoelhoBakerContornos%1"}
            : QStringList{"cbJoelhoParameniscalParedes%1", "cbJoelhoParameniscalCorno%1", "cbJoelhoParameniscalLado%1"};
        regras.append({.nome = "chbJoelho" + c + "%1Click", .gatilho = "chbJoelho" + c + "%1",
                       .habilita = QStringList{"nudJoelho" + c + "1%1", "nudJoelho" + c + "2%1", "nudJoelho" + c + "3%1",
                                               "lblJoelho" + c + "X1%1", "lblJoelho" + c + "X2%1", "lblUnidadeJoelho" + c + "%1"}
                           + listas});
    }
    regras += QList<RegraDeInterlock>{
        {.nome = "chbJoelhoQuadricepsEntesofitos%1Click", .gatilho = "chbJoelhoQuadricepsEntesofitos%1",
         .habilita = {"chbJoelhoQuadricepsEntesofitoCitarMedida%1"}, .executa = {"chbJoelhoQuadricepsEntesofitoCitarMedida%1Click"}},
        {.nome = "chbJoelhoQuadricepsEntesofitoCitarMedida%1Click", .gatilho = "chbJoelhoQuadricepsEntesofitoCitarMedida%1",
         .condicao = C::MarcadaEHabilitada, .habilita = {"nudJoelhoQuadricepsEntesofitoMedida%1"}},
        {.nome = "chbJoelhoPatelarEntesofitos%1Click", .gatilho = "chbJoelhoPatelarEntesofitos%1",
         .habilita = {"chbJoelhoPatelarEntesofitoCitarMedidas%1", "cbJoelhoPatelarEntesofitoTipo%1"},
         .executa = {"chbJoelhoPatelarEntesofitoCitarMedidas%1Click"}},
        {.nome = "chbJoelhoPatelarEntesofitoCitarMedidas%1Click", .gatilho = "chbJoelhoPatelarEntesofitoCitarMedidas%1",
         .condicao = C::MarcadaEHabilitada, .habilita = {"nudJoelhoPatelarEntesofitoMedidas%1"}},
    };
    interlocks().adicionar(TInterlocks::repetir({{QStringLiteral("D")}, {QStringLiteral("E")}}, regras));
}

// ---- Settings -------------------------------------------------------------------------------------------

void TFormJoelho::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesJoelhos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormJoelho::lblConfiguracoesClick()
{
    ConfigJoelhosClick();
}

void TFormJoelho::ConfigJoelhosClick()
{
    Abre_Janela_de_Configuracoes(FormConfigJoelhos);
}
