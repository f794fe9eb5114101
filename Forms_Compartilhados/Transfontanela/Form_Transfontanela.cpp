#include "Form_Transfontanela.h"

#include "Form_Transfontanela_Laudo.h"

#include "ConfigTransfontanela.h"
#include "ConfigTransfontanela_Secao.h"
#include "Moldura/TabelaDeControles.h"

using namespace Linhas;

namespace {

constexpr int kLarguraDosPaineis = 946;
constexpr int kRecuoDosLocais = 24;

TFormularioDeExame::Descricao descricaoDaTransfontanela()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTransfontanela");
    d.codigoDoExame = QStringLiteral("CRANIO");
    d.sufixoDosTratadoresDaComparacao = QStringLiteral("13");
    return d;
}

// The three sites beside one lateral ventricle, in the box of that side: "%1" the finding
// ("AreasPeriventriculares"), "%2" the side letter, "%3" the box, "%4" its caption.
const TabelaDeControles kLocaisDeUmLado = {
    Linhas::grupo("%3", "%4").desabilitada().justaAoConteudo(),
        caixa("chb%1V%2CornoAnterior", "corno anterior").desabilitada(), caixa("chb%1V%2Corpo", "corpo").desabilitada(),
        caixa("chb%1V%2CornoPosterior", "corno posterior").desabilitada(),
    fim(),
};

// The four ventricles of grades II and III: "%1" the finding ("SangueIntraventricular").
const TabelaDeControles kVentriculos = {
    caixa("chb%1VLD", "ventrículo lateral DIREITO").desabilitada(), caixa("chb%1VLE", "ventrículo lateral ESQUERDO").desabilitada(),
    caixa("chb%1IIIV", "III ventrículo").desabilitada(), caixa("chb%1IVV", "IV ventrículo").desabilitada(),
};

QStringList locaisPeriventriculares(const QString &achado)
{
    QStringList r;
    for (const char *lado : {"D", "E"})
        for (const char *local : {"CornoAnterior", "Corpo", "CornoPosterior"})
            r.append(QStringLiteral("chb") + achado + QStringLiteral("V") + QLatin1String(lado) + QLatin1String(local));
    return r;
}

QStringList ventriculos(const QString &achado)
{
    const QString b = QStringLiteral("chb") + achado;
    return {b + QStringLiteral("VLD"), b + QStringLiteral("VLE"), b + QStringLiteral("IIIV"), b + QStringLiteral("IVV")};
}

} // namespace

const QStringList &TFormTransfontanela::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USTransfontanela().split(QLatin1Char('*'));
    return p;
}

TFormTransfontanela::TFormTransfontanela(QWidget *parent)
    : TFormularioDeExame(descricaoDaTransfontanela(), parent)
{
    construirPaineis();
    adicionarRegras();
    prepararLaudo();
    FormCreate();
}

void TFormTransfontanela::construirPaineis()
{
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroup1"), painelDeFundo());
    TCategoryPanel *normais = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Achados normais"), 100);
    TCategoryPanel *patologico = grupo->adicionarPainel(QStringLiteral("CategoryPanel2"), QStringLiteral("Exame patológico (hemorragias)"), 100);
    registrarSecao(grupo);
    for (TCategoryPanel *p : {normais, patologico})
        registrarPainelExpansivel(p, EstadoNoReset::Expandido);

    TConstrutorDeSecao construtorDosNormais(*this, normais->corpo());
    construtorDosNormais.construir({
        caixa("chbCitarParenquimaNormal", "citar parênquima cerebral normal").marcada(),
        linha(), caixa("chbCitarVentriculosNormais", "citar ventrículos normais").marcada(),
        linha(), caixa("chbCitarAusenciaDeMassasOuColecoes", "citar ausência de massas ou coleções").marcada(),
        linha(), caixa("chbCitarLinhaMediaCentrada", "citar linha média normal (centrada)").marcada(),
        linha(), caixa("chbCitarFossaPosteriorNormal", "citar fossa posterior normal").marcada(),
    });
    normais->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtorDosNormais.alturaDoConteudo());

    TConstrutorDeSecao construtor(*this, patologico->corpo());
    construtor.construir({
        Linhas::grupo("gbHemorragiaGrauI", "Hemorragia Grau I").com(kLarguraDosPaineis - 14),
            caixa("chbAreasPeriventriculares", "área(s )"),
            lista("cbAreasPeriventricularesEcogenicidade", "hiperecogênica(s)|hipoecogênica(s)", 140).desabilitada(),
            rotulo("subependimária(s)/periventricular(es) junto a(o):", "Label1"),
            linha(kRecuoDosLocais),
            repetir({{"AreasPeriventriculares", "D", "AdvGroupBox2", "Ventrículo lateral DIREITO"},
                     {"AreasPeriventriculares", "E", "AdvGroupBox3", "Ventrículo lateral ESQUERDO"}}, kLocaisDeUmLado),
            linha(), caixa("chbCistosPeriventriculares", "cisto(s ) subependimária(s)/periventricular(es) medindo até "),
            comprimento("nudCistosPeriventricularesTamanhoMaximo", 0.5).limites(0.0, 100.0).desabilitada(), unidade("Label2", " junto a(o):"),
            linha(kRecuoDosLocais),
            repetir({{"CistosPeriventriculares", "D", "AdvGroupBox4", "Ventrículo lateral DIREITO"},
                     {"CistosPeriventriculares", "E", "AdvGroupBox5", "Ventrículo lateral ESQUERDO"}}, kLocaisDeUmLado),
        fim(),
        linha(), Linhas::grupo("gbHemorragiaGrauII", "Hemorragia Grau II (podendo coexistir com os achados acima)").com(kLarguraDosPaineis - 14),
            caixa("chbSangueIntraventricular", "material hiperecogênico (sangue) no interior dos seguintes ventrículos:"),
            linha(kRecuoDosLocais), repetir({{"SangueIntraventricular"}}, kVentriculos),
        fim(),
        linha(), Linhas::grupo("gbHemorragiaGrauIII", "Hemorragia Grau III (pré-requisito: Hemorragia grau II)").com(kLarguraDosPaineis - 14),
            caixa("chbDilatacaoVentricular", "dilatação dos seguintes ventrículos:").desabilitada(),
            linha(kRecuoDosLocais), repetir({{"DilatacaoVentricular"}}, kVentriculos),
        fim(),
        linha(), Linhas::grupo("gbHemorragiaGrauIV", "Hemorragia Grau IV (pré-requisito: Hemorragia grau II)").com(kLarguraDosPaineis - 14),
            caixa("chbHemorragiaIntraparenquimatosa", "hemorragia(s) intraparenquimatosa(s) de aspecto").desabilitada(),
            lista("chbHemorragiaIntraparenquimatosaAspecto", "hiperecogênico|hipoecogênico|cístico", 140).desabilitada(),
            rotulo("na região:", "Label3").desabilitada(),
            linha(kRecuoDosLocais),
            caixa("cbHemorragiaIntraparenquimatosaFrontalD", "frontal DIREITA").desabilitada(),
            caixa("cbHemorragiaIntraparenquimatosaParietalD", "parietal DIREITA").desabilitada(),
            caixa("cbHemorragiaIntraparenquimatosaTemporalD", "temporal DIREITA").desabilitada(),
            caixa("cbHemorragiaIntraparenquimatosaOccipitalD", "occipital DIREITA").desabilitada(),
            linha(kRecuoDosLocais),
            caixa("cbHemorragiaIntraparenquimatosaFrontalE", "frontal ESQUERDA").desabilitada(),
            caixa("cbHemorragiaIntraparenquimatosaParietalE", "parietal ESQUERDA").desabilitada(),
            caixa("cbHemorragiaIntraparenquimatosaTemporalE", "temporal ESQUERDA").desabilitada(),
            caixa("cbHemorragiaIntraparenquimatosaOccipitalE", "occipital ESQUERDA").desabilitada(),
        fim(),
    });
    patologico->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
    grupo->setGeometry(0, 0, kLarguraDosPaineis, grupo->height());
}

void TFormTransfontanela::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const QStringList regioes = {"cbHemorragiaIntraparenquimatosaFrontalD", "cbHemorragiaIntraparenquimatosaParietalD",
                                 "cbHemorragiaIntraparenquimatosaTemporalD", "cbHemorragiaIntraparenquimatosaOccipitalD",
                                 "cbHemorragiaIntraparenquimatosaFrontalE", "cbHemorragiaIntraparenquimatosaParietalE",
                                 "cbHemorragiaIntraparenquimatosaTemporalE", "cbHemorragiaIntraparenquimatosaOccipitalE"};
    interlocks().adicionar({
        {.nome = "chbCitarParenquimaNormalClick", .gatilho = "chbCitarParenquimaNormal",
         .seVerdadeira = {.desmarca = {"chbHemorragiaIntraparenquimatosa"}}},
        {.nome = "chbCitarVentriculosNormaisClick", .gatilho = "chbCitarVentriculosNormais",
         .seVerdadeira = {.desmarca = {"chbAreasPeriventriculares", "chbCistosPeriventriculares", "chbSangueIntraventricular",
                                       "chbDilatacaoVentricular"}}},
        {.nome = "chbAreasPeriventricularesClick", .gatilho = "chbAreasPeriventriculares",
         .habilita = QStringList{"cbAreasPeriventricularesEcogenicidade", "AdvGroupBox2", "AdvGroupBox3"}
             + locaisPeriventriculares(QStringLiteral("AreasPeriventriculares")),
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}}},
        {.nome = "chbCistosPeriventricularesClick", .gatilho = "chbCistosPeriventriculares",
         .habilita = QStringList{"nudCistosPeriventricularesTamanhoMaximo", "AdvGroupBox4", "AdvGroupBox5"}
             + locaisPeriventriculares(QStringLiteral("CistosPeriventriculares")),
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}}},
        // Grade II governs grades III and IV: unticking it disables them as they stand.
        {.nome = "chbSangueIntraventricularClick", .gatilho = "chbSangueIntraventricular",
         .habilita = ventriculos(QStringLiteral("SangueIntraventricular"))
             + QStringList{"chbDilatacaoVentricular", "chbHemorragiaIntraparenquimatosa", "Label3"},
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}},
         .executa = {"chbDilatacaoVentricularClick", "chbHemorragiaIntraparenquimatosaClick"}},
        // A grade III or IV box disabled by grade II says nothing: it unticks no normal box.
        {.nome = "chbDilatacaoVentricularClick", .gatilho = "chbDilatacaoVentricular", .condicao = C::MarcadaEHabilitada,
         .habilita = ventriculos(QStringLiteral("DilatacaoVentricular")),
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}}},
        {.nome = "chbHemorragiaIntraparenquimatosaClick", .gatilho = "chbHemorragiaIntraparenquimatosa", .condicao = C::MarcadaEHabilitada,
         .habilita = regioes + QStringList{"chbHemorragiaIntraparenquimatosaAspecto"},
         .seVerdadeira = {.desmarca = {"chbCitarParenquimaNormal"}}},
    });
}

void TFormTransfontanela::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTransfontanela();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormTransfontanela::lblConfiguracoesClick()
{
    ConfigTransfontanelaClick();
}

void TFormTransfontanela::ConfigTransfontanelaClick()
{
    Abre_Janela_de_Configuracoes(FormConfigTransfontanela);
}
