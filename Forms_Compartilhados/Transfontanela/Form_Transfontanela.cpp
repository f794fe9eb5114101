/*
 * Builds the form of the transfontanellar exam from tables and connects its controls by rules. The
 * panels come first and bind each control to a member of ControlesDoLaudo, which also holds the
 * lists of sites with the words for each one. The rules then refer to controls by object name,
 * partly taken from those lists, so they can only be added once the panels exist. Grade II governs
 * grades III and IV, and the findings exclude the matching normal statements. Reading the settings
 * also sets the paragraph separator.
 */
#include "Form_Transfontanela.h"

#include "Form_Transfontanela_Laudo.h"

#include "ConfigTransfontanela.h"
#include "ConfigTransfontanela_Secao.h"
#include "Moldura/TabelaDeControles.h"

using namespace Linhas;

namespace {

// Width of the panel group; the boxes of the four grades are 14 narrower, 932.
constexpr int kLarguraDosPaineis = 946;
// Indent of the lines that list sites below the finding they belong to.
constexpr int kRecuoDosLocais = 24;

TFormularioDeExame::Descricao descricaoDaTransfontanela()
{
    // Sets the class name and the exam code, the same "CRANIO" that the settings window gives in
    // its own descriptor.
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTransfontanela");
    d.codigoDoExame = QStringLiteral("CRANIO");
    return d;
}

using ListaDeLocais = TFormTransfontanela::ControlesDoLaudo::ListaDeLocais;
using V = VinculoDeControle;

// The three sites beside one lateral ventricle, in the box of that side: the finding
// ("AreasPeriventriculares"), the side letter, the box and its caption. Fills `locais`.
TabelaDeControles locaisDeUmLado(const QString &achado, const QString &letra, const QString &caixaDoLado, const QString &titulo,
                                 ListaDeLocais &locais)
{
    // The entries must exist before the rows below bind to their caixa pointers. Resizing the list
    // afterwards could move the entries and leave the bindings pointing at the old place.
    locais = {{nullptr, QStringLiteral("corno anterior")}, {nullptr, QStringLiteral("corpo")}, {nullptr, QStringLiteral("corno posterior")}};
    // Stem of the object names: "AreasPeriventriculares" with "D" gives
    // "chbAreasPeriventricularesVD", and the first box becomes
    // "chbAreasPeriventricularesVDCornoAnterior". The group and its boxes all start disabled, so
    // the rule of the finding has to enable both.
    const QString radical = "chb" + achado + "V" + letra;
    // clang-format off
    return {
        Linhas::grupo(caixaDoLado, titulo).desabilitada().justaAoConteudo(),
            caixa(V::chamado(locais[0].caixa, radical + "CornoAnterior"), "corno anterior").desabilitada(),
            caixa(V::chamado(locais[1].caixa, radical + "Corpo"), "corpo").desabilitada(),
            caixa(V::chamado(locais[2].caixa, radical + "CornoPosterior"), "corno posterior").desabilitada(),
        fim(),
    };
    // clang-format on
}

// The four ventricles of grades II and III, of one finding ("SangueIntraventricular"). Fills `locais`.
TabelaDeControles ventriculos(const QString &achado, ListaDeLocais &locais)
{
    // clang-format off
    locais = {{nullptr, QStringLiteral("do ventrículo lateral direito")}, {nullptr, QStringLiteral("do ventrículo lateral esquerdo")},
              {nullptr, QStringLiteral("do terceiro ventrículo")}, {nullptr, QStringLiteral("do quarto ventrículo")}};
    // clang-format on
    const QString radical = "chb" + achado;
    // With "SangueIntraventricular" the first box is named "chbSangueIntraventricularVLD". The
    // caption differs from the words stored in the list, which start with "do" so that they can
    // follow a noun in a sentence. The same four rows serve the blood of grade II and the
    // dilatation of grade III.
    return {
        caixa(V::chamado(locais[0].caixa, radical + "VLD"), "ventrículo lateral DIREITO").desabilitada(),
        caixa(V::chamado(locais[1].caixa, radical + "VLE"), "ventrículo lateral ESQUERDO").desabilitada(),
        caixa(V::chamado(locais[2].caixa, radical + "IIIV"), "III ventrículo").desabilitada(),
        caixa(V::chamado(locais[3].caixa, radical + "IVV"), "IV ventrículo").desabilitada(),
    };
}

// The grade IV regions: a line of four lobes per side, right first. The report names them lobe by
// lobe ("frontal direita", "frontal esquerda", "parietal direita"...). Fills `regioes`.
TabelaDeControles regioesIntraparenquimatosas(ListaDeLocais &regioes)
{
    // Capitalised for the object names; lower case is derived from them for captions and stored
    // words. The names are plain ASCII, which is why fromLatin1 is enough.
    const char *const lobos[] = {"Frontal", "Parietal", "Temporal", "Occipital"};
    struct Lado {
        const char *letra, *nome;
    };
    const Lado lados[] = {{.letra = "D", .nome = "direita"}, {.letra = "E", .nome = "esquerda"}};
    // All eight entries are created up front because the loops fill them out of order and the rows
    // keep bindings to them.
    regioes.assign(8, {});
    TabelaDeControles linhas;
    // The screen runs side by side, the list lobe by lobe, and k * 2 + l converts between them.
    // The right side (l = 0) fills entries 0, 2, 4 and 6, the left side (l = 1) fills 1, 3, 5 and
    // 7. The left parietal, k = 1 and l = 1, goes to entry 3 as "parietal esquerda", with the
    // caption "parietal ESQUERDA".
    for (int l = 0; l < 2; ++l) {
        linhas.push_back(linha(kRecuoDosLocais));
        for (int k = 0; k < 4; ++k) {
            const QString lobo = QString::fromLatin1(lobos[k]).toLower();
            const QString lado = QString::fromLatin1(lados[l].nome);
            TFormTransfontanela::ControlesDoLaudo::Local &r = regioes[size_t(k * 2 + l)];
            r.texto = lobo + QLatin1Char(' ') + lado;
            linhas.push_back(
                caixa(
                    V::chamado(r.caixa, QStringLiteral("cbHemorragiaIntraparenquimatosa") + QLatin1String(lobos[k]) + QLatin1String(lados[l].letra)),
                    lobo + QLatin1Char(' ') + lado.toUpper())
                    .desabilitada());
        }
    }
    return linhas;
}

// The names of a list's boxes, in its order.
QStringList nomes(const ListaDeLocais &locais)
{
    // Reads through each caixa pointer, so it may be called only after construirPaineis has
    // created the boxes.
    QStringList r;
    for (const auto &l : locais)
        r.append(l.caixa->objectName());
    return r;
}

} // namespace

const QStringList &TFormTransfontanela::Paragrafos_do_Laudo()
{
    // Split once, on the first call, and kept for the life of the program. It holds the default
    // order from the key table, not the order the user has configured, so the paragraph names have
    // a single source.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USTransfontanela().split(QLatin1Char('*'));
    return p;
}

TFormTransfontanela::TFormTransfontanela(QWidget *parent)
    : TFormularioDeExame(descricaoDaTransfontanela(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    // The order matters: the bindings write into m_laudo, created in the initialiser list;
    // adicionarRegras reads the names of the boxes made here; and FormCreate runs last, with
    // controls and rules in place.
    construirPaineis();
    adicionarRegras();
    FormCreate();
}

void TFormTransfontanela::construirPaineis()
{
    // A reference, so that the bindings below fill the form's own struct and not a copy.
    ControlesDoLaudo &c = *m_laudo;
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroup1"), painelDeFundo());
    TCategoryPanel *normais = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Achados normais"), 100);
    TCategoryPanel *patologico = grupo->adicionarPainel(QStringLiteral("CategoryPanel2"), QStringLiteral("Exame patológico (hemorragias)"), 100);
    registrarSecao(grupo);
    for (TCategoryPanel *p : {normais, patologico})
        registrarPainelExpansivel(p, EstadoNoReset::Expandido);

    // clang-format off
    construirNoPainel(normais, {
        caixa(VELMORA_CONTROLE(c.chbCitarParenquimaNormal), "citar parênquima cerebral normal").marcada(),
        linha(), caixa(VELMORA_CONTROLE(c.chbCitarVentriculosNormais), "citar ventrículos normais").marcada(),
        linha(), caixa(VELMORA_CONTROLE(c.chbCitarAusenciaDeMassasOuColecoes), "citar ausência de massas ou coleções").marcada(),
        linha(), caixa(VELMORA_CONTROLE(c.chbCitarLinhaMediaCentrada), "citar linha média normal (centrada)").marcada(),
        linha(), caixa(VELMORA_CONTROLE(c.chbCitarFossaPosteriorNormal), "citar fossa posterior normal").marcada(),
    });

    construirNoPainel(patologico, {
        Linhas::grupo("gbHemorragiaGrauI", "Hemorragia Grau I").com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbAreasPeriventriculares), "área(s )"),
            lista(VELMORA_CONTROLE(c.cbAreasPeriventricularesEcogenicidade), "hiperecogênica(s)|hipoecogênica(s)", 140).desabilitada(),
            rotulo("subependimária(s)/periventricular(es) junto a(o):", "Label1"),
            linha(kRecuoDosLocais),
            sequencia(locaisDeUmLado("AreasPeriventriculares", "D", "AdvGroupBox2", "Ventrículo lateral DIREITO", c.areasDireita)),
            sequencia(locaisDeUmLado("AreasPeriventriculares", "E", "AdvGroupBox3", "Ventrículo lateral ESQUERDO", c.areasEsquerda)),
            linha(), caixa(VELMORA_CONTROLE(c.chbCistosPeriventriculares), "cisto(s ) subependimária(s)/periventricular(es) medindo até "),
            comprimento(VELMORA_CONTROLE(c.nudCistosPeriventricularesTamanhoMaximo), 0.5).limites(0.0, 100.0).desabilitada(), unidade("Label2", " junto a(o):"),
            linha(kRecuoDosLocais),
            sequencia(locaisDeUmLado("CistosPeriventriculares", "D", "AdvGroupBox4", "Ventrículo lateral DIREITO", c.cistosDireita)),
            sequencia(locaisDeUmLado("CistosPeriventriculares", "E", "AdvGroupBox5", "Ventrículo lateral ESQUERDO", c.cistosEsquerda)),
        fim(),
        linha(), Linhas::grupo("gbHemorragiaGrauII", "Hemorragia Grau II (podendo coexistir com os achados acima)").com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbSangueIntraventricular), "material hiperecogênico (sangue) no interior dos seguintes ventrículos:"),
            linha(kRecuoDosLocais), sequencia(ventriculos("SangueIntraventricular", c.sangue)),
        fim(),
        linha(), Linhas::grupo("gbHemorragiaGrauIII", "Hemorragia Grau III (pré-requisito: Hemorragia grau II)").com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbDilatacaoVentricular), "dilatação dos seguintes ventrículos:").desabilitada(),
            linha(kRecuoDosLocais), sequencia(ventriculos("DilatacaoVentricular", c.dilatacao)),
        fim(),
        linha(), Linhas::grupo("gbHemorragiaGrauIV", "Hemorragia Grau IV (pré-requisito: Hemorragia grau II)").com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbHemorragiaIntraparenquimatosa), "hemorragia(s) intraparenquimatosa(s) de aspecto").desabilitada(),
            lista(VELMORA_CONTROLE(c.chbHemorragiaIntraparenquimatosaAspecto), "hiperecogênico|hipoecogênico|cístico", 140).desabilitada(),
            rotulo("na região:", "Label3").desabilitada(),
            sequencia(regioesIntraparenquimatosas(c.regioes)),
        fim(),
    });
    // clang-format on
    grupo->setGeometry(0, 0, kLarguraDosPaineis, grupo->height());
}

// Declares what each check box enables and unticks. The names of the sites come from the lists in
// m_laudo, except for the eight regions, which are written out here and must match the names
// composed in regioesIntraparenquimatosas.
void TFormTransfontanela::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    // clang-format off
    const QStringList regioes = {"cbHemorragiaIntraparenquimatosaFrontalD", "cbHemorragiaIntraparenquimatosaParietalD",
                                 "cbHemorragiaIntraparenquimatosaTemporalD", "cbHemorragiaIntraparenquimatosaOccipitalD",
                                 "cbHemorragiaIntraparenquimatosaFrontalE", "cbHemorragiaIntraparenquimatosaParietalE",
                                 "cbHemorragiaIntraparenquimatosaTemporalE", "cbHemorragiaIntraparenquimatosaOccipitalE"};
    // Normal statements and findings exclude each other in both directions: ticking normal
    // ventricles unticks four findings, and ticking one of those unticks the normal box. When the
    // blood of grade II is unticked while the dilatation is ticked, the dilatation box is disabled
    // with its tick kept; its rule, run again through executa, finds it no longer enabled and
    // disables its four ventricles. Ticking the blood again brings them back. Without that second
    // run the ventricles would stay enabled under a disabled head.
    interlocks().adicionar({
        {.nome = "chbCitarParenquimaNormalClick", .gatilho = "chbCitarParenquimaNormal",
         .seVerdadeira = {.desmarca = {"chbHemorragiaIntraparenquimatosa"}}},
        {.nome = "chbCitarVentriculosNormaisClick", .gatilho = "chbCitarVentriculosNormais",
         .seVerdadeira = {.desmarca = {"chbAreasPeriventriculares", "chbCistosPeriventriculares", "chbSangueIntraventricular",
                                       "chbDilatacaoVentricular"}}},
        {.nome = "chbAreasPeriventricularesClick", .gatilho = "chbAreasPeriventriculares",
         .habilita = QStringList{"cbAreasPeriventricularesEcogenicidade", "AdvGroupBox2", "AdvGroupBox3"}
             + nomes(m_laudo->areasDireita) + nomes(m_laudo->areasEsquerda),
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}}},
        {.nome = "chbCistosPeriventricularesClick", .gatilho = "chbCistosPeriventriculares",
         .habilita = QStringList{"nudCistosPeriventricularesTamanhoMaximo", "AdvGroupBox4", "AdvGroupBox5"}
             + nomes(m_laudo->cistosDireita) + nomes(m_laudo->cistosEsquerda),
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}}},
        // Grade II governs grades III and IV: unticking it disables them as they stand.
        {.nome = "chbSangueIntraventricularClick", .gatilho = "chbSangueIntraventricular",
         .habilita = nomes(m_laudo->sangue)
             + QStringList{"chbDilatacaoVentricular", "chbHemorragiaIntraparenquimatosa", "Label3"},
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}},
         .executa = {"chbDilatacaoVentricularClick", "chbHemorragiaIntraparenquimatosaClick"}},
        // A grade III or IV box disabled by grade II says nothing: it unticks no normal box.
        {.nome = "chbDilatacaoVentricularClick", .gatilho = "chbDilatacaoVentricular", .condicao = C::MarcadaEHabilitada,
         .habilita = nomes(m_laudo->dilatacao),
         .seVerdadeira = {.desmarca = {"chbCitarVentriculosNormais"}}},
        {.nome = "chbHemorragiaIntraparenquimatosaClick", .gatilho = "chbHemorragiaIntraparenquimatosa", .condicao = C::MarcadaEHabilitada,
         .habilita = regioes + QStringList{"chbHemorragiaIntraparenquimatosaAspecto"},
         .seVerdadeira = {.desmarca = {"chbCitarParenquimaNormal"}}},
    });
    // clang-format on
}

// The section is read before the separator is asked for, because the separator depends on
// SaltarLinhasTransfontanela, one of the values just loaded.
void TFormTransfontanela::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTransfontanela();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormTransfontanela::lblConfiguracoesClick()
{
    // Goes through the same function as other callers, so there is one way to open the window.
    ConfigTransfontanelaClick();
}

void TFormTransfontanela::ConfigTransfontanelaClick()
{
    // Uses only the global window pointer and no member of the form, so it needs no open exam.
    Abre_Janela_de_Configuracoes(FormConfigTransfontanela);
}
