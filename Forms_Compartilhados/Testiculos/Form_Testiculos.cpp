#include "Form_Testiculos.h"

#include "ConfigTesticulos.h"
#include "ConfigTesticulos_Secao.h"
#include "Moldura/TabelaDeControles.h"

#include <QLayout>

using namespace Linhas;

namespace {

// Width of the measurement fields: three of them and their captions fit a side's column.
constexpr int kCampo = 46;

TFormularioDeExame::Descricao descricaoDosTesticulos()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTesticulos");
    d.codigoDoExame = QStringLiteral("TESTI");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

// The unit labels of a side: sizes, nodule, vein calibre and cyst.
struct RotulosDoLado {
    const char *tamanhos, *nodulo, *calibre, *cisto;
};
constexpr RotulosDoLado kRotulosDireitos = {"Label286", "Label290", "Label379", "Label292"};
constexpr RotulosDoLado kRotulosEsquerdos = {"Label278", "Label282", "Label380", "Label294"};

const RotulosDoLado &rotulos(Lado lado)
{
    return lado == Lado::Direito ? kRotulosDireitos : kRotulosEsquerdos;
}

} // namespace

const QStringList &TFormTesticulos::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USTesticulos().split(QLatin1Char('*'));
    return p;
}

QString TFormTesticulos::nomeDoLado(const char *nome, Lado lado)
{
    return QString::fromUtf8(nome).replace(QLatin1Char('#'), letraDoLado(lado));
}

TFormTesticulos::TFormTesticulos(QWidget *parent)
    : TFormularioDeExame(descricaoDosTesticulos(), parent)
{
    construirLado(Lado::Direito);
    construirLado(Lado::Esquerdo);
    adicionarRegras(Lado::Direito);
    adicionarRegras(Lado::Esquerdo);
    FormCreate();
}

// ---- Tables --------------------------------------------------------------------------------------------

void TFormTesticulos::construirLado(Lado lado)
{
    const bool daDireita = lado == Lado::Direito;
    QWidget *col = coluna(lado);
    const auto N = [lado](const QString &nome) { return QString(nome).replace(QLatin1Char('#'), letraDoLado(lado)); };
    const auto campo = [&](const QString &nome, double padraoCm) { return comprimento(N(nome), padraoCm, kCampo).limites(0.0, 100.0); };
    const RotulosDoLado &r = rotulos(lado);

    // The side's fixed heading: a one-line group whose panel only shows the caption.
    auto *cabecalho = new TCategoryPanelGroup(daDireita ? QStringLiteral("CategoryPanelGroupTituloE") : QStringLiteral("CategoryPanelGroupTituloD"), col);
    TCategoryPanel *titulo = cabecalho->adicionarPainel(cabecalho->objectName() + QStringLiteral("_Painel"),
                                                        daDireita ? QStringLiteral("Hemibolsa Testicular DIREITA") : QStringLiteral("Hemibolsa Testicular ESQUERDA"),
                                                        TCategoryPanel::kAlturaRecolhida);
    titulo->setCollapsed(true);
    titulo->setEnabled(false);
    cabecalho->ajustarAltura();
    col->layout()->addWidget(cabecalho);

    auto *grupo = new TCategoryPanelGroup(daDireita ? QStringLiteral("CategoryPanelGroupE") : QStringLiteral("CategoryPanelGroupD"), col);
    col->layout()->addWidget(grupo);
    registrarSecao(grupo);
    const auto painel = [&](const QString &nome, const QString &caption, const TabelaDeControles &tabela) {
        TCategoryPanel *p = grupo->adicionarPainel(N(nome), caption, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, EstadoNoReset::Expandido);
    };

    painel("gbLiquido#", QStringLiteral("Líquido"), {
        radio(N("rbTest#LiqNormal"), "líquido em quantidade fisiológica").marcada(),
        linha(), radio(N("rbTest#Hidrocele"), "hidrocele"),
        lista(N("cbTest#HidroceleGrau"), "discreta|discreta/moderada|moderada|acentuada", 130).desabilitada(),
        lista(N("cbAspectoHidrocele#"), "de aspecto anecogênico|com septações|com septações e debris|com debris", 170).desabilitada(),
    });
    painel("gbTesticulo#", QStringLiteral("Testículo"), {
        rotulo("mede:"), campo("nudTest#1", 4.0), rotulo("x"), campo("nudTest#2", 2.5), rotulo("x"), campo("nudTest#3", 2.0),
        unidade(QLatin1String(r.tamanhos)), rotulo("= dimensões"), listaFixa(N("cbTest#Dimensoes"), "normais|aumentadas|reduzidas", 100),
        linha(), caixa(N("chbTest#Normal"), "aspecto homogêneo").normal(),
        linha(), caixa(N("chbTest#Doppler"), "fluxo intratesticular:"),
        listaFixa(N("cbTipoDeVascularizacaoTestcular#"), "normal|aumentada|diminuída|indetectável", 110).desabilitada(),
        linha(), caixa(N("chbTest#Heterogeneo"), "ecotextura heterogênea, sem lesões focais"),
        linha(), caixa(N("chbTest#Microlitiase"), "ecotextura heterogênea + microlitíase"),
        linha(), caixa(N("chbTest#Criptorquidia"), "criptorquidia: testículo localizado"),
        linha(20), lista(N("cbTest#CriptorquidiaLocal"),
                         "no canal inguinal|ao nível do anel inguinal superficial|no segmento mais superficial do canal inguinal|"
                         "no terço médio do canal inguinal|no segmento mais profundo do canal inguinal|ao nível do anel inguinal profundo|",
                         300).desabilitada(),
        linha(), caixa(N("chbTest#Nodulo"), "nódulo"),
        lista(N("cbTest#NoduloEstrutura"), "sólido|misto (sólido/cístico)", 150).desabilitada(),
        lista(N("cbTest#NoduloEcogenicidade"), "hipoecogênico|hiperecogênico|isoecogênico ao parênquima", 170).desabilitada(),
        linha(20), lista(N("cbTest#NoduloContornos"), "contornos regulares|contornos irregulares", 150).desabilitada(),
        lista(N("cbTest#NoduloLocal"), "no terço superior|no terço médio|no terço inferior", 130).desabilitada(),
        linha(20), rotulo("o nódulo mede", N("lblTest#NoduloMede")), campo("nudTest#Nodulo1", 1.0).desabilitada(),
        rotulo("x", N("lblTest#NoduloX1")), campo("nudTest#Nodulo2", 1.0).desabilitada(), rotulo("x", N("lblTest#NoduloX2")),
        campo("nudTest#Nodulo3", 1.0).desabilitada(), unidade(QLatin1String(r.nodulo)),
        linha(20), caixa(N("chbTest#DopplerNodulo"), "vascularização").desabilitada(),
        lista(N("cbTest#DopplerNoduloPredominio"),
              "exclusivamente periférica|predominantemente periférica|periférica e central|predominantemente central|indetectável", 190)
            .itemInicial("periférica e central").desabilitada(),
        linha(20), caixa(N("chbTest#DopplerNoduloRI"), "índice de resistividade: ").desabilitada(),
        indice(N("nudTest#DopplerNoduloRI"), "0,65").desabilitada().foraDaTrocaDeUnidade(),
    });
    painel("gbPlexo#", QStringLiteral("Plexo pampiniforme"), {
        radio(N("rbTest#SemVaricocele"), "plexo pampiniforme normal").marcada(),
        linha(20), caixa(N("chbTest#CitarAusenciaRefluxo"), "citar ausência de refluxo ao Doppler"),
        linha(), radio(N("rbTest#VaricoceleModoB"), "veias ectasiadas"),
        linha(), radio(N("rbTest#VaricoceleDoppler"), "veias ectasiadas + refluxo ao Doppler"),
        linha(20), caixa(N("chbTest#CitarCalibreVeias"), "calibre máximo de").desabilitada(),
        campo("nudTest#CitarCalibreVeias", 0.4).desabilitada(), unidade(QLatin1String(r.calibre)),
    });
    painel("gbEpididimo#", QStringLiteral("Epidídimo"), {
        radio(N("rbTest#EpididimoNormal"), "ecotextura homogênea").marcada(),
        linha(), radio(N("rbTest#EpididimoHeterogeneo"), "ecotextura heterogênea, sem outros achados"),
        linha(), radio(N("rbEpididimite#"), "epididimite (aumentado e heterogêneo)"),
        linha(20), caixa(N("chbEpididimite#ComHiperfluxo"), "citar hipervascularização ao Doppler").desabilitada(),
        linha(), radio(N("rbTest#EpididimoCisto"), "cisto na cabeça, medindo"),
        campo("nudCistoEpididimo#1", 1.0).desabilitada(), rotulo("x", N("lblCistoEpididimo#X")),
        campo("nudCistoEpididimo#2", 0.4).desabilitada(), unidade(QLatin1String(r.cisto)),
    });
    grupo->ajustarAltura();
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormTesticulos::adicionarRegras(Lado lado)
{
    const auto N = [lado](const QString &nome) { return QString(nome).replace(QLatin1Char('#'), letraDoLado(lado)); };
    const auto nomes = [&](const QStringList &l) {
        QStringList r;
        for (const QString &n : l)
            r.append(N(n));
        return r;
    };
    const RotulosDoLado &r = rotulos(lado);
    const Lado outro = lado == Lado::Direito ? Lado::Esquerdo : Lado::Direito;

    const QString normal = N("chbTest#Normal"), heterogeneo = N("chbTest#Heterogeneo"), microlitiase = N("chbTest#Microlitiase"),
                  nodulo = N("chbTest#Nodulo"), criptorquidia = N("chbTest#Criptorquidia");
    const QStringList detalhesDoNodulo = nomes({"cbTest#NoduloEstrutura", "cbTest#NoduloEcogenicidade", "cbTest#NoduloContornos",
                                                "cbTest#NoduloLocal", "lblTest#NoduloMede", "nudTest#Nodulo1", "lblTest#NoduloX1",
                                                "nudTest#Nodulo2", "lblTest#NoduloX2", "nudTest#Nodulo3", "chbTest#DopplerNodulo",
                                                "cbTest#DopplerNoduloPredominio", "chbTest#DopplerNoduloRI", "nudTest#DopplerNoduloRI"})
        + QStringList{QLatin1String(r.nodulo)};
    const QStringList hidrocele = nomes({"cbTest#HidroceleGrau", "cbAspectoHidrocele#"});
    const QStringList calibre = {N("chbTest#CitarCalibreVeias"), N("nudTest#CitarCalibreVeias"), QLatin1String(r.calibre)};
    const QString ausenciaDeRefluxo = N("chbTest#CitarAusenciaRefluxo");
    const QStringList cisto = {N("nudCistoEpididimo#1"), N("lblCistoEpididimo#X"), N("nudCistoEpididimo#2"), QLatin1String(r.cisto)};
    const QString hiperfluxo = N("chbEpididimite#ComHiperfluxo");
    // A radio's rule, run when it becomes the selected one.
    const auto aoSelecionar = [&](const char *radio, const QStringList &habilita, const QStringList &desabilita) {
        return RegraDeInterlock{.nome = N(radio) + QStringLiteral("Click"), .gatilho = N(radio),
                                .seVerdadeira = {.habilita = habilita, .desabilita = desabilita}};
    };

    interlocks().adicionar({
        {.nome = normal + QStringLiteral("Click"), .gatilho = normal,
         .seVerdadeira = {.desmarca = {heterogeneo, microlitiase, nodulo, criptorquidia}}},
        {.nome = heterogeneo + QStringLiteral("Click"), .gatilho = heterogeneo, .seVerdadeira = {.desmarca = {normal, microlitiase, nodulo}}},
        {.nome = microlitiase + QStringLiteral("Click"), .gatilho = microlitiase, .seVerdadeira = {.desmarca = {heterogeneo, normal}}},
        {.nome = nodulo + QStringLiteral("Click"), .gatilho = nodulo, .habilita = detalhesDoNodulo,
         .seVerdadeira = {.desmarca = {normal, heterogeneo}}},
        {.nome = criptorquidia + QStringLiteral("Click"), .gatilho = criptorquidia, .habilita = {N("cbTest#CriptorquidiaLocal")},
         .seVerdadeira = {.desmarca = {normal}}},
        {.nome = N("chbTest#DopplerClick"), .gatilho = N("chbTest#Doppler"), .habilita = {N("cbTipoDeVascularizacaoTestcular#")}},
        aoSelecionar("rbTest#Hidrocele", hidrocele, {}),
        aoSelecionar("rbTest#LiqNormal", {}, hidrocele),
        // The plexus: a normal plexus offers the reflux-absence box, dilated veins offer it and the
        // calibre, dilated veins with reflux the calibre only.
        aoSelecionar("rbTest#SemVaricocele", {ausenciaDeRefluxo}, calibre),
        aoSelecionar("rbTest#VaricoceleModoB", calibre + QStringList{ausenciaDeRefluxo}, {}),
        aoSelecionar("rbTest#VaricoceleDoppler", calibre, {ausenciaDeRefluxo}),
        // Both calibre boxes always agree, enabled or not.
        {.nome = N("chbTest#CitarCalibreVeiasClick"), .gatilho = N("chbTest#CitarCalibreVeias"),
         .seVerdadeira = {.marca = {nomeDoLado("chbTest#CitarCalibreVeias", outro)}},
         .seFalsa = {.desmarca = {nomeDoLado("chbTest#CitarCalibreVeias", outro)}}},
        aoSelecionar("rbTest#EpididimoNormal", {}, cisto + QStringList{hiperfluxo}),
        aoSelecionar("rbTest#EpididimoHeterogeneo", {}, cisto + QStringList{hiperfluxo}),
        aoSelecionar("rbTest#EpididimoCisto", cisto, {hiperfluxo}),
        aoSelecionar("rbEpididimite#", {hiperfluxo}, cisto),
    });
}

// ---- Settings ---------------------------------------------------------------------------------------------

void TFormTesticulos::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTesticulos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormTesticulos::lblConfiguracoesClick()
{
    ConfigTesticulosClick();
}

void TFormTesticulos::ConfigTesticulosClick()
{
    Abre_Janela_de_Configuracoes(FormConfigTesticulos);
}
