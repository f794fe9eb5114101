#include "Form_Tornozelo.h"

#include "ConfigTornozelos.h"
#include "ConfigTornozelos_Secao.h"
#include "Dialogos.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"

#include <QComboBox>
#include <QLayout>
#include <QRadioButton>

using namespace Linhas;

namespace {

// Width of the measurement fields: three of them and their captions fit a side's column.
constexpr int kCampo = 46;

// The eight tendons of the two groups that have a fluid list and a physiological-fluid box, by the
// stem of their names, their panel and its caption, in panel order.
struct TendaoDoPainel {
    const char *painel;
    const char *radical;
    const char *titulo;
};
const TendaoDoPainel kTendoes[] = {
    {"gb2#", "TibialAnterior", "tendão tibial anterior"},
    {"gb3#", "ExtensorLongoHalux", "tendão extensor longo do hálux"},
    {"gb4#", "ExtensorLongoDedos", "tendão extensor longo dos dedos"},
    {"gb5#", "TibialPosterior", "tendão tibial posterior"},
    {"gb6#", "FlexorLongoHalux", "tendão flexor longo do hálux"},
    {"gb7#", "FlexorLongoDedos", "tendão flexor longo dos dedos"},
    {"gb8#", "FibularCurto", "tendão fibular curto"},
    {"gb9#", "FibularLongo", "tendão fibular longo"},
};

// The physiological-fluid box of a tendon; the fibular longo's is spelled with a small "l".
QString caixaFisiologica(const QString &radical)
{
    return radical == QLatin1String("FibularLongo") ? QStringLiteral("chbTornozeloFibularlongoLiqFisiologico#")
                                                    : QStringLiteral("chbTornozelo") + radical + QStringLiteral("LiqFisiologico#");
}

// The three longitudinal-tear boxes of the fibular curto (the last one carries "FibularLongo").
const QStringList kCaixasDaLesaoLongitudinal = {
    QStringLiteral("chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#"),
    QStringLiteral("chbTornozeloFibularCurtoLesaoLongitudinalComInsinuacaoDoFibularLongo#"),
    QStringLiteral("chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#"),
};

// Reset state of the sixteen panels: the effusion, the nine tendons and the bursa fold.
bool recolhidoNoReset(int numero)
{
    return numero <= 10 || numero == 13;
}

TFormularioDeExame::Descricao descricaoDoTornozelo()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTornozelo");
    d.codigoDoExame = QStringLiteral("TORNO");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

QStringList nomesDoLado(const QStringList &nomes, Lado lado)
{
    QStringList r;
    for (const QString &n : nomes)
        r.append(QString(n).replace(QLatin1Char('#'), letraDoLado(lado)));
    return r;
}

} // namespace

const QStringList &TFormTornozelo::Subtipos()
{
    static const QStringList s = {QStringLiteral("US do Tornozelo"), QStringLiteral("US do Tornozelo e Pé"), QStringLiteral("US do Pé")};
    return s;
}

const QStringList &TFormTornozelo::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USTornozelos().split(QLatin1Char('*'));
    return p;
}

QString TFormTornozelo::nomeDoLado(const char *nome, Lado lado)
{
    return QString::fromUtf8(nome).replace(QLatin1Char('#'), letraDoLado(lado));
}

TFormTornozelo::TFormTornozelo(QWidget *parent)
    : TFormularioDeExame(descricaoDoTornozelo(), parent)
{
    construirTopo();
    DescricaoDosLados l;
    l.grupoDoLado = QStringLiteral("CategoryPaneGroupLadoExaminado");
    l.painelDoLado = QStringLiteral("CategoryPanel2");
    l.radioDireito = QStringLiteral("rbUSTornozeloDireito");
    l.radioEsquerdo = QStringLiteral("rbUSTornozeloEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSTornozeloBilateral");
    // The column groups are named after their place on the form: the right side's stand on the left (E).
    l.grupoDireito = QStringLiteral("CategoryPanelGroupE");
    l.grupoEsquerdo = QStringLiteral("CategoryPanelGroupD");
    l.tituloDireito = QStringLiteral("TORNOZELO/PÉ DIREITO:");
    l.tituloEsquerdo = QStringLiteral("TORNOZELO/PÉ ESQUERDO:");
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    adicionarRegras(Lado::Direito);
    adicionarRegras(Lado::Esquerdo);
    FormCreate();
}

// ---- Tables --------------------------------------------------------------------------------------------

void TFormTornozelo::construirTopo()
{
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupTituloDoExame"), faixaDoTopo());
    TCategoryPanel *painel = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Título do exame"), 60);
    registrarPainelFixo(painel);
    TConstrutorDeSecao(*this, painel->corpo()).construir({listaFixa("cbUsTornozeloSubtipo", Subtipos().join(QLatin1Char('|')), 200)});
    faixaDoTopo()->layout()->addWidget(grupo);
    cbUsTornozeloSubtipo = controle<QComboBox>(QStringLiteral("cbUsTornozeloSubtipo"));
}

void TFormTornozelo::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    const auto N = [lado](const QString &nome) { return QString(nome).replace(QLatin1Char('#'), letraDoLado(lado)); };
    const auto campo = [&](const QString &nome) { return comprimento(N(nome), 1.0, kCampo).limites(0.0, 100.0); };
    const auto painel = [&](int numero, const QString &titulo, const TabelaDeControles &tabela) {
        TCategoryPanel *p = grupo.adicionarPainel(QStringLiteral("gb%1").arg(numero) + letraDoLado(lado), titulo, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, recolhidoNoReset(numero) ? EstadoNoReset::Recolhido : EstadoNoReset::Expandido);
    };
    const auto tendao = [&](const TendaoDoPainel &t) {
        const QString r = QStringLiteral("Tornozelo") + QLatin1String(t.radical);
        TabelaDeControles tabela = {
            radio(N("rb" + r + "Normal#"), "aspecto normal").marcada(), espaco(12),
            caixa(N(caixaFisiologica(QLatin1String(t.radical))), "com líquido peritendíneo fisiológico"),
            linha(), radio(N("rb" + r + "Tendinopatia#"), "tendinopatia sem rotura"), espaco(12),
            lista(N("cb" + r + "Liquido#"), "com líquido peritendíneo|sem líquido peritendíneo", 190),
            linha(), radio(N("rb" + r + "LesaoParcial#"), "lesão parcial medindo"), campo("nud" + r + "LesaoParcial#1"), rotulo("x"),
            campo("nud" + r + "LesaoParcial#2"), rotulo("x"), campo("nud" + r + "LesaoParcial#3"), unidade(),
        };
        if (QLatin1String(t.radical) == QLatin1String("TibialPosterior"))
            tabela.insert(tabela.end(), {linha(), caixa(N("chbTornozeloTibialPosteriorOssoNavicularAcessorio#"), "presença de osso navicular acessório"),
                                         lista(N("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#"), "tipo I|tipo II", 80)});
        if (QLatin1String(t.radical) == QLatin1String("FibularCurto"))
            tabela.insert(tabela.end(), {linha(), radio(N("rbTornozeloFibularCurtoLesaoLongitudinal#"), "lesão longitudinal"),
                                         linha(20), caixa(N(kCaixasDaLesaoLongitudinal[0]), "assumindo aspecto em \"C\""),
                                         linha(20), caixa(N(kCaixasDaLesaoLongitudinal[1]), "c/ insinuação do fibular longo p/ seu interior"),
                                         linha(20), caixa(N(kCaixasDaLesaoLongitudinal[2]), "com líquido peritendíneo")});
        return tabela;
    };

    painel(1, QStringLiteral("Derrame articular"), {
        radio(N("rbTornozeloDerrameArticularAusente#"), "ausente").marcada(),
        linha(), radio(N("rbTornozeloDerrameArticularPresente#"), "presente"),
        lista(N("cbTornozeloDerrameArticularPresenteVolume#"),
              "no recesso tibiotalar anterior|no recesso tibiotalar posterior|nos recessos tibiotalares anterior e posterior", 270),
        linha(20), caixa(N("rbTornozeloEspessamentoSinovial#"), "com espessamento sinovial"),
    });
    int numero = 2;
    for (const TendaoDoPainel &t : kTendoes)
        painel(numero++, QString::fromUtf8(t.titulo), tendao(t));
    painel(10, QStringLiteral("tendão calcâneo"), {
        radio(N("rbTornozeloCalcaneoNormal#"), "aspecto normal").marcada(), espaco(12),
        radio(N("rbTornozeloCalcaneoTendinopatia#"), "tendinopatia sem rotura"),
        linha(), radio(N("rbTornozeloCalcaneoLesaoParcial#"), "lesão parcial medindo"), campo("nudTornozeloCalcaneoLesaoParcial#1"), rotulo("x"),
        campo("nudTornozeloCalcaneoLesaoParcial#2"), rotulo("x"), campo("nudTornozeloCalcaneoLesaoParcial#3"), unidade(),
        linha(), radio(N("rbTornozeloCalcaneoLesaoCompleta#"), "lesão completa a"), campo("nudTornozeloCalcaneoLesaoCompleta#1"),
        unidade(QString(), " da inserção com"), campo("nudTornozeloCalcaneoLesaoCompleta#2"), unidade(QString(), " de intervalo"),
        linha(), caixa(N("rbTornozeloCalcaneoEntesofito#"), "entesófito medindo"), campo("nudTornozeloCalcaneoEntesofito#"), unidade(),
    });
    painel(11, QStringLiteral("Estruturas ligamentares"), {
        radio(N("rbTornozeloLigamentosNaoCitar#"), "não citar"), espaco(12), radio(N("rbTornozeloLigamentosNormais#"), "normais").marcada(),
        linha(), radio(N("rbTornozeloLesaoParcialFibrotalarAnt#"), "sinais de lesão parcial do fibulotalar anterior"),
        linha(), radio(N("rbTornozeloLesaoCompletaFibrotalarAnt#"), "sinais de lesão completa do fibulotalar anterior"),
        linha(20), lista(N("cbTornozeloLesaoCompletaFibrotalarAnt#"), "com líquido periligamentar|sem líquido periligamentar", 200),
    });
    painel(12, QStringLiteral("Cisto"), {
        radio(N("rbTornozeloCistoNaoCitar#"), "não citar"), espaco(12), radio(N("rbTornozeloCistoAusente#"), "ausente").marcada(),
        linha(), radio(N("rbTornozeloCistoPresente#"), "presente na"),
        lista(N("cbTornozeloCistoPresenteLocal#"), "face anterior do tornozelo|face lateral do tornozelo|face medial do tornozelo", 200),
        linha(20), rotulo("medindo"), campo("nudTornozeloCistoPresente#1"), rotulo("x"), campo("nudTornozeloCistoPresente#2"), unidade(),
    });
    painel(13, QStringLiteral("Bolsas"), {
        radio(N("rbTornozeloAusenciaDeBursite#"), "ausência de líquido").marcada(),
        linha(), radio(N("rbTornozeloBursiteRetrocalcaneana#"), "líquido na bolsa retrocalcaniana"),
    });
    painel(14, QStringLiteral("Gordura de Kager"), {
        radio(N("rbTornozeloGorduraKagerNaoCitar#"), "não citar").marcada(), espaco(12), radio(N("rbTornozeloGorduraKagerNormal#"), "normal"),
    });
    painel(15, QStringLiteral("Fáscia plantar"), {
        radio(N("rbTornozeloFasciaPlantarNaoCitar#"), "não citar"), espaco(12), radio(N("rbTornozeloFasciaPlantarNormal#"), "normal").marcada(),
        linha(), radio(N("rbTornozeloFasciaFasceite#"), "fasciíte: espessamento e hipoecogenicidade focal medindo"),
        campo("nudTornozeloFasciaFasceite#1"), unidade(),
        linha(), radio(N("rbTornozeloFibromatose#"), "fibromatose: nódulo no"),
        lista(N("cbTornozeloFibromatoseLocal#"), "cavo plantar|antepé", 110),
        linha(20), rotulo("com"), campo("nudTornozeloFibromatose1#"), rotulo("x"), campo("nudTornozeloFibromatose2#"), rotulo("x"),
        campo("nudTornozeloFibromatose3#"), unidade(),
    });
    painel(16, QStringLiteral("Neuroma de Morton"), {
        radio(N("rbTornozeloNeuromaMortonNaoCitar#"), "não citar").marcada(), espaco(12),
        radio(N("rbTornozeloNeuromaMortonAusente#"), "ausente"),
        linha(), radio(N("rbTornozeloNeuromaMortonPresente#"), "presente no"), lista(N("cbTornozeloNeuromaMortonPresenteLocal#"), "I|II|III|IV", 60),
        rotulo("espaço articular, medindo"),
        linha(20), campo("nudTornozeloNeuromaMortonPresente#1"), rotulo("x"), campo("nudTornozeloNeuromaMortonPresente#2"), rotulo("x"),
        campo("nudTornozeloNeuromaMortonPresente#3"), unidade(),
    });
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormTornozelo::adicionarRegras(Lado lado)
{
    const auto N = [lado](const QString &nome) { return QString(nome).replace(QLatin1Char('#'), letraDoLado(lado)); };
    // A radio's rule, run when it becomes the selected one.
    const auto aoSelecionar = [&](const QString &radio, const QStringList &habilita, const QStringList &desabilita,
                                  const QStringList &marca = {}) {
        return RegraDeInterlock{.nome = N(radio) + QStringLiteral("Click"), .gatilho = N(radio),
                                .seVerdadeira = {.marca = nomesDoLado(marca, lado), .habilita = nomesDoLado(habilita, lado),
                                                 .desabilita = nomesDoLado(desabilita, lado)}};
    };
    QList<RegraDeInterlock> r;

    // The eight tendons with a fluid list: each radio enables its own details only; in the fibular
    // curto panel the longitudinal-tear boxes belong to their own radio.
    for (const TendaoDoPainel &t : kTendoes) {
        const QString rad = QStringLiteral("Tornozelo") + QLatin1String(t.radical);
        const QStringList medidas = {"nud" + rad + "LesaoParcial#1", "nud" + rad + "LesaoParcial#2", "nud" + rad + "LesaoParcial#3"};
        const QString liquido = "cb" + rad + "Liquido#";
        const QString fisiologico = caixaFisiologica(QLatin1String(t.radical));
        const bool curto = QLatin1String(t.radical) == QLatin1String("FibularCurto");
        const QStringList longitudinais = curto ? kCaixasDaLesaoLongitudinal : QStringList();
        r += aoSelecionar("rb" + rad + "Normal#", {fisiologico}, medidas + QStringList{liquido} + longitudinais);
        r += aoSelecionar("rb" + rad + "Tendinopatia#", {liquido}, medidas + QStringList{fisiologico} + longitudinais);
        r += aoSelecionar("rb" + rad + "LesaoParcial#", medidas, QStringList{liquido, fisiologico} + longitudinais);
        if (curto)
            r += aoSelecionar("rbTornozeloFibularCurtoLesaoLongitudinal#", kCaixasDaLesaoLongitudinal,
                              medidas + QStringList{liquido, fisiologico});
    }

    // The calcaneal tendon: partial and complete tears have fields of their own; the
    // enthesophyte field is never disabled.
    const QStringList parcial = {"nudTornozeloCalcaneoLesaoParcial#1", "nudTornozeloCalcaneoLesaoParcial#2", "nudTornozeloCalcaneoLesaoParcial#3"};
    const QStringList completa = {"nudTornozeloCalcaneoLesaoCompleta#1", "nudTornozeloCalcaneoLesaoCompleta#2"};
    r += aoSelecionar("rbTornozeloCalcaneoNormal#", {}, parcial + completa);
    r += aoSelecionar("rbTornozeloCalcaneoTendinopatia#", {}, parcial + completa);
    r += aoSelecionar("rbTornozeloCalcaneoLesaoParcial#", parcial, completa);
    r += aoSelecionar("rbTornozeloCalcaneoLesaoCompleta#", completa, parcial);

    const QStringList derrame = {"cbTornozeloDerrameArticularPresenteVolume#", "rbTornozeloEspessamentoSinovial#"};
    r += aoSelecionar("rbTornozeloDerrameArticularAusente#", {}, derrame);
    r += aoSelecionar("rbTornozeloDerrameArticularPresente#", derrame, {});

    const QStringList liquidoPeriligamentar = {"cbTornozeloLesaoCompletaFibrotalarAnt#"};
    for (const char *radio : {"rbTornozeloLigamentosNaoCitar#", "rbTornozeloLigamentosNormais#", "rbTornozeloLesaoParcialFibrotalarAnt#"})
        r += aoSelecionar(QString::fromLatin1(radio), {}, liquidoPeriligamentar);
    r += aoSelecionar("rbTornozeloLesaoCompletaFibrotalarAnt#", liquidoPeriligamentar, {});

    const QStringList cisto = {"cbTornozeloCistoPresenteLocal#", "nudTornozeloCistoPresente#1", "nudTornozeloCistoPresente#2"};
    r += aoSelecionar("rbTornozeloCistoNaoCitar#", {}, cisto);
    r += aoSelecionar("rbTornozeloCistoAusente#", {}, cisto);
    r += aoSelecionar("rbTornozeloCistoPresente#", cisto, {});

    const QStringList morton = {"cbTornozeloNeuromaMortonPresenteLocal#", "nudTornozeloNeuromaMortonPresente#1",
                                "nudTornozeloNeuromaMortonPresente#2", "nudTornozeloNeuromaMortonPresente#3"};
    r += aoSelecionar("rbTornozeloNeuromaMortonNaoCitar#", {}, morton);
    r += aoSelecionar("rbTornozeloNeuromaMortonAusente#", {}, morton);
    r += aoSelecionar("rbTornozeloNeuromaMortonPresente#", morton, {});

    // The plantar fascia: the fasciitis field and the fibromatosis details belong to their radios.
    const QStringList fasceite = {"nudTornozeloFasciaFasceite#1"};
    const QStringList fibromatose = {"cbTornozeloFibromatoseLocal#", "nudTornozeloFibromatose1#", "nudTornozeloFibromatose2#",
                                     "nudTornozeloFibromatose3#"};
    r += aoSelecionar("rbTornozeloFasciaPlantarNaoCitar#", {}, fasceite + fibromatose);
    r += aoSelecionar("rbTornozeloFasciaPlantarNormal#", {}, fasceite + fibromatose);
    r += aoSelecionar("rbTornozeloFasciaFasceite#", fasceite, fibromatose);
    r += aoSelecionar("rbTornozeloFibromatose#", fibromatose, fasceite);

    r += RegraDeInterlock{.nome = N("chbTornozeloTibialPosteriorOssoNavicularAcessorio#Click"),
                          .gatilho = N("chbTornozeloTibialPosteriorOssoNavicularAcessorio#"),
                          .habilita = {N("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#")}};

    // Fluid in the retrocalcaneal bursa and a normal Kager's fat pad exclude each other: the bursa
    // turns the fat pad to "não citar" silently, the fat pad says why it cannot be normal.
    r += aoSelecionar("rbTornozeloBursiteRetrocalcaneana#", {}, {}, {"rbTornozeloGorduraKagerNaoCitar#"});
    auto *bursite = controle<QRadioButton>(N("rbTornozeloBursiteRetrocalcaneana#"));
    auto *kagerNaoCitar = controle<QRadioButton>(N("rbTornozeloGorduraKagerNaoCitar#"));
    r += RegraDeInterlock{.nome = N("rbTornozeloGorduraKagerNormal#Click"), .gatilho = N("rbTornozeloGorduraKagerNormal#"),
                          .codigo = [bursite, kagerNaoCitar](bool selecionado) {
                              if (!selecionado || !bursite->isChecked())
                                  return;
                              Dialogos::Informacao(QStringLiteral("Você assinalou sinais de bursite retrocalcaniana. "
                                                                  "A gordura de Kager não pode estar normal."));
                              kagerNaoCitar->setChecked(true);
                          }};
    interlocks().adicionar(r);
}

// ---- Settings ---------------------------------------------------------------------------------------------

void TFormTornozelo::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTornozelos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormTornozelo::lblConfiguracoesClick()
{
    ConfigTornozelosClick();
}

void TFormTornozelo::ConfigTornozelosClick()
{
    Abre_Janela_de_Configuracoes(FormConfigTornozelos);
}
