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

const QString kNaoCitarCalcificacoes = QStringLiteral("não citar calcificações");
const QString kCalcificacoesIntrasubstanciais = QStringLiteral("calcificações intrasubstanciais");

// A measure of the elbow: one decimal in centimetres, 0 to 100, 1,0 as drawn.
LinhaDeControle medida(const QString &nome)
{
    return comprimento(nome, 1.0, 48).limites(0.0, 100.0);
}

TFormularioDeExame::Descricao descricaoDosCotovelos()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormCotovelos");
    d.codigoDoExame = QStringLiteral("COTOV");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

const QStringList &TFormCotovelos::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USCotovelo().split(QLatin1Char('*'));
    return p;
}

QString TFormCotovelos::nomeDoLado(const QString &nome, Lado lado)
{
    // The left joint-effusion radios were drawn with an "E" in place of the "D" of "Derrame".
    if (lado == Lado::Esquerdo && nome.startsWith(QLatin1String("rbCotoveloDerrameArticular")))
        return QStringLiteral("rbCotoveloEerrameArticular") + nome.mid(26) + letraDoLado(lado);
    return nome + letraDoLado(lado);
}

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
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    vincularLado(Lado::Direito);
    vincularLado(Lado::Esquerdo);
    adicionarRegras();
    FormCreate();
}

// ---- Tables ------------------------------------------------------------------------------------------

void TFormCotovelos::construirLado(TCategoryPanelGroup &g, Lado lado)
{
    const auto n = [lado](const QString &nome) { return nomeDoLado(nome, lado); };
    const auto painel = [&](const QString &nome, const QString &titulo, EstadoNoReset estado, const TabelaDeControles &tabela) {
        TCategoryPanel *p = g.adicionarPainel(n(nome), titulo, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, estado);
    };
    // The two common tendons differ only in their names and in the epicondyle they name.
    const auto tendaoComum = [&](const QString &t, const QString &epicondilite) -> TabelaDeControles {
        const QString r = QStringLiteral("nudTendao") + t + QStringLiteral("TendinopatiaComRoturaParcial");
        return {
            radio(n("rbTendao" + t + "Normal"), "aspecto normal").marcada(),
            linha(), radio(n("rbTendao" + t + "TendinopatiaSemRotura"), "tendinopatia sem rotura (i.e. \"" + epicondilite + "\")"),
            linha(), radio(n("rbTendao" + t + "TendinopatiaComRoturaParcial"), "rotura parcial medindo"), medida(n(r + "1")), rotulo("x"),
            medida(n(r + "2")), rotulo("x"), medida(n(r + "3")), unidade(n("lblUnidade" + t)),
            linha(), caixa(n("chbTendao" + t + "PeqCalcif"), "pequenas calcificações junto à inserção"),
        };
    };
    painel(QStringLiteral("cpTendaoExtensores"), QStringLiteral("tendão comum dos extensores do antebraço"), EstadoNoReset::Expandido,
           tendaoComum(QStringLiteral("Extensores"), QStringLiteral("epicondilite lateral")));
    painel(QStringLiteral("cpTendaoFlexores"), QStringLiteral("tendão comum dos flexores do antebraço"), EstadoNoReset::Expandido,
           tendaoComum(QStringLiteral("Flexores"), QStringLiteral("epicondilite medial")));
    painel(QStringLiteral("cpTendaoBiceps"), QStringLiteral("tendão do bíceps braquial"), EstadoNoReset::Expandido, {
        radio(n("rbTendaoBicepsNormal"), "aspecto normal").marcada(),
        linha(), radio(n("rbTendaoBicepsTendinopatiaSemRotura"), "tendinopatia sem rotura"),
        linha(20), lista(n("cbTendaoBicepsTendinopatiaSemRotura"), kNaoCitarCalcificacoes + "|" + kCalcificacoesIntrasubstanciais, 235),
        caixa(n("chbBicepsCitarMedidaCalcificacao"), "medindo"), medida(n("nudBicepsMedidaCalcificacao")),
        unidade(n("lblUnidadeBicepsCalcificacao")),
        linha(), radio(n("rbTendaoBicepsTendinopatiaComRoturaParcial"), "rotura parcial medindo"),
        medida(n("nudTendaoBicepsTendinopatiaComRoturaParcial1")), rotulo("x"), medida(n("nudTendaoBicepsTendinopatiaComRoturaParcial2")),
        rotulo("x"), medida(n("nudTendaoBicepsTendinopatiaComRoturaParcial3")), unidade(n("lblUnidadeBicepsRoturaParcial")),
        linha(), radio(n("rbTendaoBicepsTendinopatiaComRoturaCompleta"), "rotura completa com"),
        medida(n("nudTendaoBicepsTendinopatiaComRoturaCompleta")), unidade(n("lblBicepsIntervalo"), " de intervalo"),
        linha(20), caixa(n("chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao"), "com retração do coto"),
        linha(), caixa(n("chbTendaoBicepsPeqCalcif"), "pequenas calcificações junto à inserção"),
    });
    painel(QStringLiteral("cpTendaoTriceps"), QStringLiteral("tendão do tríceps braquial"), EstadoNoReset::Recolhido, {
        radio(n("rbTendaoTricepsNormal"), "aspecto normal").marcada(),
        linha(), radio(n("rbTendaoTricepsEntesofito"), "entesófito medindo"), medida(n("nudTendaoTricepsEntesofito")),
        unidade(n("lblUnidadeTriceps")),
    });
    painel(QStringLiteral("cpLiquidoPeritendineo"), QStringLiteral("Líquido peritendíneo"), EstadoNoReset::Recolhido, {
        radio(n("rbCotoveloLiqPeritendineoAusente"), "ausente").marcada(), espaco(12),
        radio(n("rbCotoveloLiqPeritendineoPresente"), "presente"),
    });
    painel(QStringLiteral("cpNervoUlnar"), QStringLiteral("Nervo ulnar"), EstadoNoReset::Recolhido, {
        radio(n("rbNervoUlnarNormal"), "espessura normal").marcada(), espaco(12), radio(n("rbNervoUlnarEspessado"), "espessura aumentada"),
        linha(), caixa(n("chbNervoUlnarSubluxacao"), "sofre subluxação durante manobra de flexão do cotovelo"),
        linha(), caixa(n("chbNervoUlnarLuxacao"), "sofre luxação durante manobra de flexão do cotovelo"),
    });
    painel(QStringLiteral("cpBolsaOlecraniana"), QStringLiteral("Bolsa olecraniana"), EstadoNoReset::Recolhido, {
        radio(n("rbBolsaOlecranianaSemLiquido"), "sem líquido").marcada(), espaco(12),
        radio(n("rbBolsaOlecranianaComLiquido"), "com líquido e espessamento parietal"),
    });
    painel(QStringLiteral("cpDerrameArticular"), QStringLiteral("Derrame articular"), EstadoNoReset::Recolhido, {
        radio(n("rbCotoveloDerrameArticularAusente"), "ausente").marcada(), espaco(12),
        radio(n("rbCotoveloDerrameArticularPresente"), "presente"),
    });
}

void TFormCotovelos::vincularLado(Lado lado)
{
    Cotovelo &c = m_cotovelos[lado == Lado::Direito ? 0 : 1];
    const auto x = [&]<typename T>(T *&ponteiro, const char *nome) { ponteiro = controle<T>(nomeDoLado(QLatin1String(nome), lado)); };
    for (auto [t, nome] : {std::pair{&c.extensores, "Extensores"}, std::pair{&c.flexores, "Flexores"}}) {
        const QString base = QStringLiteral("Tendao") + QLatin1String(nome);
        const auto y = [&]<typename T>(T *&ponteiro, const QString &resto) { ponteiro = controle<T>(nomeDoLado(resto, lado)); };
        y(t->normal, "rb" + base + "Normal");
        y(t->tendinopatia, "rb" + base + "TendinopatiaSemRotura");
        y(t->roturaParcial, "rb" + base + "TendinopatiaComRoturaParcial");
        y(t->rotura1, "nud" + base + "TendinopatiaComRoturaParcial1");
        y(t->rotura2, "nud" + base + "TendinopatiaComRoturaParcial2");
        y(t->rotura3, "nud" + base + "TendinopatiaComRoturaParcial3");
        y(t->pequenasCalcificacoes, "chb" + base + "PeqCalcif");
    }
    x(c.bicepsNormal, "rbTendaoBicepsNormal");
    x(c.bicepsTendinopatia, "rbTendaoBicepsTendinopatiaSemRotura");
    x(c.bicepsRoturaParcial, "rbTendaoBicepsTendinopatiaComRoturaParcial");
    x(c.bicepsRoturaCompleta, "rbTendaoBicepsTendinopatiaComRoturaCompleta");
    x(c.bicepsCalcificacoes, "cbTendaoBicepsTendinopatiaSemRotura");
    x(c.bicepsCitarMedidaCalcificacao, "chbBicepsCitarMedidaCalcificacao");
    x(c.bicepsMedidaCalcificacao, "nudBicepsMedidaCalcificacao");
    x(c.bicepsRotura1, "nudTendaoBicepsTendinopatiaComRoturaParcial1");
    x(c.bicepsRotura2, "nudTendaoBicepsTendinopatiaComRoturaParcial2");
    x(c.bicepsRotura3, "nudTendaoBicepsTendinopatiaComRoturaParcial3");
    x(c.bicepsIntervalo, "nudTendaoBicepsTendinopatiaComRoturaCompleta");
    x(c.bicepsRetracao, "chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao");
    x(c.bicepsPequenasCalcificacoes, "chbTendaoBicepsPeqCalcif");
    x(c.tricepsNormal, "rbTendaoTricepsNormal");
    x(c.tricepsEntesofito, "rbTendaoTricepsEntesofito");
    x(c.tricepsMedida, "nudTendaoTricepsEntesofito");
    x(c.liquidoPeritendineoPresente, "rbCotoveloLiqPeritendineoPresente");
    x(c.nervoUlnarEspessado, "rbNervoUlnarEspessado");
    x(c.nervoUlnarSubluxacao, "chbNervoUlnarSubluxacao");
    x(c.nervoUlnarLuxacao, "chbNervoUlnarLuxacao");
    x(c.bolsaComLiquido, "rbBolsaOlecranianaComLiquido");
    x(c.derramePresente, "rbCotoveloDerrameArticularPresente");
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormCotovelos::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const std::vector<QStringList> lados = {{QStringLiteral("D")}, {QStringLiteral("E")}};

    // Common tendons: the partial-rupture measures only with "rotura parcial medindo".
    std::vector<QStringList> tendoes;
    for (const char *t : {"Extensores", "Flexores"})
        for (const QStringList &l : lados)
            tendoes.push_back({QLatin1String(t), l.first()});
    const QStringList roturaComum = {"nudTendao%1TendinopatiaComRoturaParcial1%2", "nudTendao%1TendinopatiaComRoturaParcial2%2",
                                     "nudTendao%1TendinopatiaComRoturaParcial3%2"};
    interlocks().adicionar(TInterlocks::repetir(tendoes, {
        {.nome = "rbTendao%1Normal%2Click", .gatilho = "rbTendao%1Normal%2", .seVerdadeira = {.desabilita = roturaComum}},
        {.nome = "rbTendao%1TendinopatiaSemRotura%2Click", .gatilho = "rbTendao%1TendinopatiaSemRotura%2",
         .seVerdadeira = {.desabilita = roturaComum}},
        {.nome = "rbTendao%1TendinopatiaComRoturaParcial%2Click", .gatilho = "rbTendao%1TendinopatiaComRoturaParcial%2",
         .seVerdadeira = {.habilita = roturaComum}},
    }));

    // Biceps: each choice enables its own details and greys the others'; the calcification list
    // then decides "medindo", and "medindo" its measure. A choice acts only when it becomes
    // selected, so running every rule (creation, reset) leaves the selected choice's state.
    const QStringList roturaParcial = {"nudTendaoBicepsTendinopatiaComRoturaParcial1%1", "nudTendaoBicepsTendinopatiaComRoturaParcial2%1",
                                       "nudTendaoBicepsTendinopatiaComRoturaParcial3%1"};
    const QStringList roturaCompleta = {"nudTendaoBicepsTendinopatiaComRoturaCompleta%1", "chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao%1",
                                        "lblBicepsIntervalo%1"};
    const QStringList listaDeCalcificacoes = {"cbTendaoBicepsTendinopatiaSemRotura%1"};
    const QStringList regraDaLista = {"cbTendaoBicepsTendinopatiaSemRotura%1Change"};
    interlocks().adicionar(TInterlocks::repetir(lados, {
        {.nome = "rbTendaoBicepsNormal%1Click", .gatilho = "rbTendaoBicepsNormal%1",
         .seVerdadeira = {.desabilita = roturaParcial + listaDeCalcificacoes + roturaCompleta}, .executa = regraDaLista},
        {.nome = "rbTendaoBicepsTendinopatiaSemRotura%1Click", .gatilho = "rbTendaoBicepsTendinopatiaSemRotura%1",
         .seVerdadeira = {.habilita = listaDeCalcificacoes, .desabilita = roturaParcial + roturaCompleta}, .executa = regraDaLista},
        {.nome = "rbTendaoBicepsTendinopatiaComRoturaParcial%1Click", .gatilho = "rbTendaoBicepsTendinopatiaComRoturaParcial%1",
         .seVerdadeira = {.habilita = roturaParcial, .desabilita = listaDeCalcificacoes + roturaCompleta}, .executa = regraDaLista},
        {.nome = "rbTendaoBicepsTendinopatiaComRoturaCompleta%1Click", .gatilho = "rbTendaoBicepsTendinopatiaComRoturaCompleta%1",
         .seVerdadeira = {.habilita = roturaCompleta, .desabilita = roturaParcial + listaDeCalcificacoes}, .executa = regraDaLista},
        {.nome = "cbTendaoBicepsTendinopatiaSemRotura%1Change", .gatilho = "cbTendaoBicepsTendinopatiaSemRotura%1",
         .condicao = C::TextoEntreEHabilitada, .textos = {kCalcificacoesIntrasubstanciais},
         .habilita = {"chbBicepsCitarMedidaCalcificacao%1"}, .executa = {"chbBicepsCitarMedidaCalcificacao%1Click"}},
        {.nome = "chbBicepsCitarMedidaCalcificacao%1Click", .gatilho = "chbBicepsCitarMedidaCalcificacao%1", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudBicepsMedidaCalcificacao%1", "lblUnidadeBicepsCalcificacao%1"}},
        // Triceps: the enthesophyte measure only with "entesófito medindo".
        {.nome = "rbTendaoTricepsNormal%1Click", .gatilho = "rbTendaoTricepsNormal%1",
         .seVerdadeira = {.desabilita = {"nudTendaoTricepsEntesofito%1"}}},
        {.nome = "rbTendaoTricepsEntesofito%1Click", .gatilho = "rbTendaoTricepsEntesofito%1",
         .seVerdadeira = {.habilita = {"nudTendaoTricepsEntesofito%1"}}},
        // Ulnar nerve: subluxation and luxation exclude each other.
        {.nome = "chbNervoUlnarLuxacao%1Click", .gatilho = "chbNervoUlnarLuxacao%1",
         .seVerdadeira = {.desmarca = {"chbNervoUlnarSubluxacao%1"}}},
        {.nome = "chbNervoUlnarSubluxacao%1Click", .gatilho = "chbNervoUlnarSubluxacao%1",
         .seVerdadeira = {.desmarca = {"chbNervoUlnarLuxacao%1"}}},
    }));
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void TFormCotovelos::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesCotovelos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormCotovelos::lblConfiguracoesClick()
{
    ConfiguraesUSdoCotovelo1Click();
}

void TFormCotovelos::ConfiguraesUSdoCotovelo1Click()
{
    Abre_Janela_de_Configuracoes(FormConfigCotovelos);
}
