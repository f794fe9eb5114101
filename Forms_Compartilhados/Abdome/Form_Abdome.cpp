/*
 * Builds the abdomen and pelvis form and arranges its organ sections for the chosen exam subtype.
 * The constructor creates the sections, hands the form to the organ parts, keeps pointers to some
 * of their controls and ends with FormCreate. Two static tables drive the layout: one names the
 * groups, the other tells for each subtype which groups stand in the left and right columns. A
 * change of subtype, of a panel's height or of the settings, and a reset, lead to
 * Reposiciona_Boxes_da_Aba_Abdome, which shows, hides and stacks the groups and refills the
 * free-fluid list.
 */
#include "Form_Abdome.h"

#include "AritmeticaClinica.h"
#include "Comum/Configuracoes.h"
#include "ConfigAbdome.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome_AbdomeSuperior.h"
#include "Form_Abdome_AlcasBexigaProstata.h"
#include "Form_Abdome_Ovarios.h"
#include "Form_Abdome_Rins.h"
#include "Form_Abdome_Utero.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>

using namespace Linhas;

namespace {

// Width in pixels of one of the two columns; the subtype box above them spans both, 2 * 473 = 946.
constexpr int kLarguraDaColuna = 473;

// Turns object names into a string list. The conversion is Latin-1, which suits plain ASCII names;
// texts with accents need fromUtf8, as the titles and subtypes get.
QStringList nomes(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *n : l)
        r.append(QLatin1String(n));
    return r;
}

// A free function, because its result is needed for the base class, before the form's own members
// exist.
TFormularioDeExame::Descricao descricaoDoAbdome()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormAbdome");
    d.painelDeFundo = QStringLiteral("Painel_de_Fundo");
    d.codigoDoExame = QStringLiteral("ABDOM");
    return d;
}

} // namespace

// Pairs each group's object name with its UTF-8 title. The order is the one in which the groups
// are created, not the one on screen, which comes from the subtype table. The names are the keys
// for every later lookup, so they have to match those in that table. "gbLimitacoesTecnicas" is in
// no subtype's columns, because the layout places it separately.
const QList<std::pair<const char *, const char *>> &TFormAbdome::Grupos_de_Secoes()
{
    // clang-format off
    static const QList<std::pair<const char *, const char *>> grupos = {
        {"gbAlcasIntestinais", "Alças intestinais"}, {"gbAorta", "Aorta / retroperitôneo"}, {"gbBaco", "Baço"},
        {"gbBexiga", "Bexiga"}, {"gbColedoco", "Vias biliares"}, {"gbFigado", "Fígado"},
        {"gbLimitacoesTecnicas", "Limitações técnicas"}, {"gbLiquidoLivre", "Líquido livre"},
        {"gbOvarios", "Ovários e regiões anexiais"}, {"gbPancreas", "Pâncreas"}, {"gbProstata", "Próstata"},
        {"gbRins", "Rins e ureteres"}, {"gbUtero", "Útero"}, {"gbVesicula", "Vesícula biliar"},
    };
    // clang-format on
    return grupos;
}

// One row per subtype, from 0 to 18, with its sections listed from top to bottom for each column.
// The list is static, so pointers to its rows stay valid after the call. The position of a row
// matters: the layout treats rows 7 to 10 specially, and kSubtipoPadrao is an index into the same
// order.
const QList<TFormAbdome::Subtipo> &TFormAbdome::Tabela_de_Subtipos()
{
    // Three lists that build on each other: five upper organs, then the aorta as the sixth, then
    // the kidneys as the seventh. Rows that show the kidneys in the right column start from the
    // list without them, so that no group is placed twice.
    const QStringList abdomeSuperior = nomes({"gbFigado", "gbVesicula", "gbColedoco", "gbPancreas", "gbBaco"});
    const QStringList comAorta = abdomeSuperior + nomes({"gbAorta"});
    const QStringList comRins = comAorta + nomes({"gbRins"});
    // clang-format off
    static const QList<Subtipo> tabela = {
        {.texto = "US de Abdome Superior", .limitacoesSempreOcultas = false,
         .esquerda = abdomeSuperior + nomes({"gbLiquidoLivre"}),
         .direita = {}, .listaDeLiquidoLivre = 'A'},
        {.texto = "US de Abdome Superior (incluindo aorta)", .limitacoesSempreOcultas = false,
         .esquerda = comAorta + nomes({"gbLiquidoLivre"}),
         .direita = {}, .listaDeLiquidoLivre = 'A'},
        {.texto = "US de Abdome Superior (incluindo aorta e rins)", .limitacoesSempreOcultas = false,
         .esquerda = comAorta,
         .direita = nomes({"gbRins", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'A'},
        {.texto = "US de Abdome Total", .limitacoesSempreOcultas = false,
         .esquerda = comAorta + nomes({"gbAlcasIntestinais"}),
         .direita = nomes({"gbRins", "gbBexiga", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "US de Abdome Total e Pelve Feminina", .limitacoesSempreOcultas = false,
         .esquerda = comRins + nomes({"gbAlcasIntestinais"}),
         .direita = nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'C'},
        {.texto = "US de Abdome Total e Pelve Feminina Transvaginal", .limitacoesSempreOcultas = false,
         .esquerda = comRins + nomes({"gbAlcasIntestinais"}),
         .direita = nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'C'},
        {.texto = "US de Abdome Total e Pelve Masculina", .limitacoesSempreOcultas = false,
         .esquerda = comRins + nomes({"gbAlcasIntestinais"}),
         .direita = nomes({"gbBexiga", "gbProstata", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "Doppler de artérias renais (com aorta, sem bexiga)", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbAorta", "gbRins"}),
         .direita = {}, .listaDeLiquidoLivre = 'B'},
        {.texto = "Doppler de artérias renais (com aorta e bexiga)", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbAorta", "gbRins"}),
         .direita = nomes({"gbBexiga"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "Doppler de artérias renais (com aorta, bexiga e próstata)", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbAorta", "gbRins"}),
         .direita = nomes({"gbBexiga", "gbProstata"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "Doppler de artérias renais (com aorta e pelve feminina)", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbAorta", "gbRins"}),
         .direita = nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "US de Aparelho Urinário", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbRins"}),
         .direita = nomes({"gbBexiga"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "US de Aparelho Urinário e Pelve Feminina", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbRins"}),
         .direita = nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'C'},
        {.texto = "US de Aparelho Urinário e Pelve Feminina Transvaginal", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbRins"}),
         .direita = nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'C'},
        {.texto = "US de Aparelho Urinário e Pelve Masculina", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbRins"}),
         .direita = nomes({"gbBexiga", "gbProstata"}), .listaDeLiquidoLivre = 'B'},
        {.texto = "US de Pelve Feminina Suprapúbico", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbBexiga", "gbUtero"}),
         .direita = nomes({"gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'D'},
        {.texto = "US de Pelve Feminina Suprapúbico e Transvaginal", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbBexiga", "gbUtero"}),
         .direita = nomes({"gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'D'},
        {.texto = "US de Pelve Feminina Transvaginal", .limitacoesSempreOcultas = true,
         .esquerda = nomes({"gbUtero"}),
         .direita = nomes({"gbOvarios", "gbLiquidoLivre"}), .listaDeLiquidoLivre = 'E'},
        {.texto = "US da Próstata", .limitacoesSempreOcultas = false,
         .esquerda = nomes({"gbBexiga", "gbProstata"}),
         .direita = {}, .listaDeLiquidoLivre = 'F'},
    };
    // clang-format on
    return tabela;
}

// Gives the places offered for free fluid, by the letter in the subtype's row. "ausente" and "não
// citar" have to keep exactly this spelling, because the rule that enables the quantity compares
// against them. Only list A offers "não citar", and there it comes first.
QStringList TFormAbdome::Lista_de_Liquido_Livre(char letra)
{
    switch (letra) {
    case 'A':
        // clang-format off
        return {QStringLiteral("não citar"), QStringLiteral("ausente"), QStringLiteral("no abdome"), QStringLiteral("na fossa hepatorrenal"),
                QStringLiteral("no flanco direito"), QStringLiteral("no flanco esquerdo")};
        // clang-format on
    case 'B':
        // clang-format off
        return {QStringLiteral("ausente"), QStringLiteral("no abdome"), QStringLiteral("na pelve"), QStringLiteral("na fossa hepatorrenal"),
                QStringLiteral("no flanco direito"), QStringLiteral("no flanco esquerdo"), QStringLiteral("na fossa ilíaca direita"),
                QStringLiteral("na fossa ilíaca esquerda")};
        // clang-format on
    case 'C':
        // clang-format off
        return {QStringLiteral("ausente"), QStringLiteral("no abdome"), QStringLiteral("na pelve"), QStringLiteral("no fundo de saco retrouterino"),
                QStringLiteral("na fossa hepatorrenal"), QStringLiteral("no flanco direito"), QStringLiteral("no flanco esquerdo"),
                QStringLiteral("na fossa ilíaca direita"), QStringLiteral("na fossa ilíaca esquerda")};
        // clang-format on
    case 'D':
        // List C without the abdomen, the hepatorenal fossa and the flanks, for subtypes that show
        // the pelvis alone.
        return {QStringLiteral("ausente"), QStringLiteral("na pelve"), QStringLiteral("no fundo de saco retrouterino"),
                QStringLiteral("na fossa ilíaca direita"), QStringLiteral("na fossa ilíaca esquerda")};
    case 'E':
        return {QStringLiteral("ausente"), QStringLiteral("na pelve"), QStringLiteral("no fundo de saco retrouterino")};
    case 'F':
        // List D without the retrouterine pouch, for the prostate exam.
        return {QStringLiteral("ausente"), QStringLiteral("na pelve"), QStringLiteral("na fossa ilíaca direita"),
                QStringLiteral("na fossa ilíaca esquerda")};
    // An unknown letter gives an empty list, which would leave the combo box without items.
    default:
        return {};
    }
}

// The order matters. The sections come first, since the parts work on the form that holds them,
// and the uterus part comes before the ovaries part, which takes a reference to it. The pointers
// have to be set before the first layout, which ticks some of those boxes for the renal Doppler
// subtypes.
TFormAbdome::TFormAbdome(QWidget *parent)
    : TFormularioDeExame(descricaoDoAbdome(), parent)
{
    construirSecoes();
    auto *superior = new TAbdomeSuperior(*this);
    auto *rins = new TAbdomeRins(*this);
    auto *alcas = new TAbdomeAlcasBexigaProstata(*this);
    auto *utero = new TAbdomeUtero(*this);
    auto *ovarios = new TAbdomeOvarios(*this, *utero);
    // Free fluid has no part object of its own, so the form registers its two writers itself: one
    // for the body of the report and one for the conclusion.
    registrarBlocoDoLaudo({QStringLiteral("gbLiquidoLivre"), [this](TGeradorDeLaudo &g) { laudoLiquidoLivre(g); },
                           [this](TGeradorDeLaudo &g) { conclusaoLiquidoLivre(g); }});
    // The controls of the parts that the layout, the title and the wording pass read.
    chbCitarCalibreAortico = superior->chbCitarCalibreAortico;
    chbCitarDopplerNormalDaAorta = superior->chbCitarDopplerNormalDaAorta;
    chbIncluirDopplerSistemaPorta = superior->chbIncluirDopplerSistemaPorta;
    chbFigadoNormal = superior->chbFigadoNormal;
    chbVesiculaNormal = superior->chbVesiculaNormal;
    chbAbdomeIncluirDopplerRins = rins->chbAbdomeIncluirDopplerRins;
    rbRinsNormais = rins->rbRinsNormais;
    chbProstataTransretal = alcas->chbProstataTransretal;
    chbProstataBiopsia = alcas->chbProstataBiopsia;
    chbNaoIncluirProstata = alcas->chbNaoIncluirProstata;
    chbAbdomeIncluirDopplerUterino = utero->chbAbdomeIncluirDopplerUterino;
    chbUteroNormal = utero->chbUteroNormal;
    chbAbdomeIncluirDopplerOvariano = ovarios->chbAbdomeIncluirDopplerOvariano;
    const TAbdomeOvarios::Ovario &direito = ovarios->ovarioDo(Lado::Direito);
    const TAbdomeOvarios::Ovario &esquerdo = ovarios->ovarioDo(Lado::Esquerdo);
    chbOvarioDireitoNormal = direito.normal;
    chbOvarioEsquerdoNormal = esquerdo.normal;
    // The arrays count from 0 and the member names from 1: cisto[0] is Cisto1 and cisto[1] is
    // Cisto2, and the Doppler boxes follow the same pairing.
    chbOvarioDireitoCisto1 = direito.cisto[0];
    chbOvarioDireitoCisto2 = direito.cisto[1];
    chbOvarioEsquerdoCisto1 = esquerdo.cisto[0];
    chbOvarioEsquerdoCisto2 = esquerdo.cisto[1];
    cbDopplerCisto1Dir = direito.dopplerDoCisto[0];
    cbDopplerCisto2Dir = direito.dopplerDoCisto[1];
    cbDopplerCisto1Esq = esquerdo.dopplerDoCisto[0];
    cbDopplerCisto2Esq = esquerdo.dopplerDoCisto[1];
    // Connected only now, so that choosing the initial subtype while the sections were being built
    // could not start a layout through this signal before the pointers above were set.
    connect(cbUsAbdomeSubtipo, &QComboBox::currentIndexChanged, this, [this] { Reposiciona_Boxes_da_Aba_Abdome(); });
    // The conclusion takes the organs in an order of its own (the aorta after the kidneys and bowel
    // loops), which decides the order of the tags.
    // clang-format off
    definirOrdemDasConclusoes({QStringLiteral("gbFigado"), QStringLiteral("gbVesicula"), QStringLiteral("gbColedoco"),
                               QStringLiteral("gbPancreas"), QStringLiteral("gbBaco"), QStringLiteral("gbRins"),
                               QStringLiteral("gbAlcasIntestinais"), QStringLiteral("gbAorta"), QStringLiteral("gbBexiga"),
                               QStringLiteral("gbProstata"), QStringLiteral("gbUtero"), QStringLiteral("gbOvarios"),
                               QStringLiteral("gbLiquidoLivre")});
    // clang-format on
    FormCreate();
}

// Creates the subtype box and one group with one panel for each entry of Grupos_de_Secoes, then
// fills the free-fluid section. The groups get a width here but no final position; the layout
// moves them once a subtype is known.
void TFormAbdome::construirSecoes()
{
    QWidget *fundo = painelDeFundo();
    gbSubtipo_de_Exame = new TCategoryPanelGroup(QStringLiteral("gbSubtipo_de_Exame"), fundo);
    TCategoryPanel *painelSubtipo =
        gbSubtipo_de_Exame->adicionarPainel(QStringLiteral("CategoryPanelSubtipo"), QStringLiteral("Subtipo de exame"), 62);
    // Registered as fixed, unlike the section panels, which are registered as expandable further
    // down.
    registrarPainelFixo(painelSubtipo);
    gbSubtipo_de_Exame->setGeometry(0, 0, 2 * kLarguraDaColuna, gbSubtipo_de_Exame->height());
    QStringList subtipos;
    for (const Subtipo &s : Tabela_de_Subtipos())
        subtipos.append(QString::fromUtf8(s.texto));
    // The subtypes are joined with "|" as the separator, so no subtype text may contain that
    // character. The items come from the same table that the layout searches, which is why a
    // comparison of texts finds the row again. kSubtipoPadrao has to be a valid index, from 0 to
    // 18.
    TConstrutorDeSecao(*this, painelSubtipo->corpo())
        .construir({listaFixa(VELMORA_CONTROLE(cbUsAbdomeSubtipo), subtipos.join(QLatin1Char('|')), 420).itemInicial(subtipos.at(kSubtipoPadrao))});

    // Every other section takes its rows' height when they are built (construirSecao); the liver's,
    // the kidneys' and the ovaries' follow the screen (inches) and their boxes (their parts set
    // them). Two keep the design's expanded height, which is not their rows': the technical
    // limitations (70 pixels, also when the re-layout shows them) and the free fluid (80 pixels).
    const QHash<QString, int> alturasDoDesenho = {{QStringLiteral("gbLimitacoesTecnicas"), 70}, {QStringLiteral("gbLiquidoLivre"), 80}};
    // The pancreas and aorta panels carry names of their own.
    const QHash<QString, QString> nomesDosPaineis = {{QStringLiteral("gbPancreas"), QStringLiteral("fhh")},
                                                     {QStringLiteral("gbAorta"), QStringLiteral("erttr")}};
    for (const auto &[nome, titulo] : Grupos_de_Secoes()) {
        const QString n = QLatin1String(nome);
        auto *g = new TCategoryPanelGroup(n, fundo);
        QString nomeDoPainel = n;
        // Replaces the two letters "gb", so "gbFigado" gives "CategoryPanelFigado". A group name
        // without that prefix would lose its first two letters.
        nomeDoPainel.replace(0, 2, QStringLiteral("CategoryPanel"));
        // The name and the height each fall back to a default when the group is not in its table:
        // the derived name, and the collapsed height.
        TCategoryPanel *p = g->adicionarPainel(nomesDosPaineis.value(n, nomeDoPainel), QString::fromUtf8(titulo),
                                               alturasDoDesenho.value(n, TCategoryPanel::kAlturaRecolhida));
        g->resize(kLarguraDaColuna, g->height());
        registrarSecao(g);
        registrarPainelExpansivel(p);
    }

    // The list of places starts empty because it depends on the subtype; the layout fills it. The
    // rule below enables the quantity for any text other than "ausente" and "não citar", so "na
    // pelve" enables it.
    TConstrutorDeSecao(*this, grupo(QStringLiteral("gbLiquidoLivre"))->primeiroPainel()->corpo())
        .construir({lista(VELMORA_CONTROLE(cbLiquidoLivre), QString(), 220),
                    lista(VELMORA_CONTROLE(cbLiquidoLivreQuantidade), "pequena quantidade|moderada quantidade|grande quantidade", 200)});
    // clang-format off
    interlocks().adicionar({{.nome = QStringLiteral("cbLiquidoLivreChange"), .gatilho = QStringLiteral("cbLiquidoLivre"),
                             .condicao = RegraDeInterlock::Condicao::TextoForaDe, .textos = {QStringLiteral("ausente"), QStringLiteral("não citar")},
                             .habilita = {QStringLiteral("cbLiquidoLivreQuantidade")}}});
    // clang-format on
}

// The section has to be read first, because the paragraph separator is then taken from it.
void TFormAbdome::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesAbdome();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormAbdome::aoCriar()
{
    Reposiciona_Boxes_da_Aba_Abdome();
}

// The settings include OcultarLimitacoesTecnicas, which decides whether the technical limitations
// take up room, so the sections have to be stacked again.
void TFormAbdome::aposAplicarConfiguracoes()
{
    Reposiciona_Boxes_da_Aba_Abdome();
}

void TFormAbdome::reiniciarFormulario()
{
    // The subtype is back at its default: show, hide and stack the sections for it.
    Reposiciona_Boxes_da_Aba_Abdome();
}

// Sets the precision of the endometrium field, which depends on the submillimetre option as well
// as on the unit. With the option on, both units resolve a tenth of a millimetre: 7.5 mm can be
// entered as 7.5 or as 0.75 cm. With it off, both stop at whole millimetres: 8 mm or 0.8 cm. Any
// other unit leaves the field as it is.
void TFormAbdome::ajustarExcecoesDeUnidade(const QString &unidade)
{
    auto *endometrio = controle<TCampoNumerico>(QStringLiteral("nudUteroEndometrio"));
    const bool submilimetrico = ligada(EndometrioUsarMedidasSubmilimetricas);
    if (unidade == QLatin1String("cm")) {
        if (submilimetrico)
            endometrio->definirDecimal(2, 0.01);
        else
            endometrio->definirDecimal(1, 0.1);
    } else if (unidade == QLatin1String("mm")) {
        if (submilimetrico)
            endometrio->definirDecimal(1, 0.1);
        else
            endometrio->definirInteiro();
    }
}

// Which panel changed does not matter, because the layout restacks both columns from the current
// heights.
void TFormAbdome::painelMudouDeAltura(TCategoryPanel *painel, bool expandido)
{
    Q_UNUSED(painel);
    Q_UNUSED(expandido);
    Reposiciona_Boxes_da_Aba_Abdome();
}

// Finds the table row of the chosen subtype, then places the technical limitations, shows or hides
// the groups, stacks the two columns and refills the free-fluid list. It does nothing if the text
// matches no row, if a layout is already running or if a reset is in progress.
void TFormAbdome::Reposiciona_Boxes_da_Aba_Abdome()
{
    const QString texto = cbUsAbdomeSubtipo->currentText();
    const Subtipo *linha = nullptr;
    // Counts along with the loop, so that after a match it holds the row number tested further
    // down.
    int indice = 0;
    for (const Subtipo &s : Tabela_de_Subtipos()) {
        if (texto == QString::fromUtf8(s.texto)) {
            linha = &s;
            break;
        }
        ++indice;
    }
    // While the reset restores the controls, the re-layout waits for its end.
    if (!linha || m_reposicionando || reiniciando())
        return;
    // Guards against re-entry: a panel that changes height during the layout calls back through
    // painelMudouDeAltura, and that inner call now returns at once. Every path from here on has to
    // reach the line that clears the flag, or no later layout would run.
    m_reposicionando = true;

    // Rows 7 to 10 are the four renal artery Doppler subtypes, which need the aortic calibre and
    // the Doppler options ticked. A row inserted before them in the table shifts these numbers.
    // The boxes are only ticked here; changing to another subtype does not untick them.
    if (indice >= 7 && indice <= 10)
        for (QCheckBox *c : {chbCitarCalibreAortico, chbCitarDopplerNormalDaAorta, chbAbdomeIncluirDopplerRins})
            c->setChecked(true);

    // The liver group serves as the measure for the right column even when it is hidden, since a
    // hidden widget keeps its geometry. It only ever stands in the left column, at x = 0, so with
    // a width of 473 the right column starts at 473.
    TCategoryPanelGroup *figado = grupo(QStringLiteral("gbFigado"));
    const int colunaDireita = figado->x() + figado->width();
    const int abaixoDoSubtipo = gbSubtipo_de_Exame->y() + gbSubtipo_de_Exame->height();

    TCategoryPanelGroup *limitacoes = grupo(QStringLiteral("gbLimitacoesTecnicas"));
    // Either reason is enough: the subtype's own flag, set only for the purely transvaginal
    // pelvis, or the user's setting.
    const bool ocultarLimitacoes = linha->limitacoesSempreOcultas || ligada(OcultarLimitacoesTecnicas);
    limitacoes->move(0, abaixoDoSubtipo);
    if (ocultarLimitacoes) {
        limitacoes->setEnabled(false);
        limitacoes->hide();
        // The zero height matters as well as hiding, because the left column starts at this
        // group's y plus its height. Hidden, it adds nothing and both columns start level.
        limitacoes->setFixedHeight(0);
    } else {
        limitacoes->setEnabled(true);
        limitacoes->show();
        // Undoes a zero height left by an earlier subtype and follows the panel's present state,
        // expanded or collapsed.
        limitacoes->setFixedHeight(limitacoes->primeiroPainel()->alturaAtual());
    }

    for (const auto &[nome, titulo] : Grupos_de_Secoes()) {
        const QString n = QLatin1String(nome);
        if (n == QLatin1String("gbLimitacoesTecnicas"))
            continue;
        TCategoryPanelGroup *g = grupo(n);
        // A group is present if either column lists it; the side matters only for the stacking
        // below.
        const bool presente = linha->esquerda.contains(n) || linha->direita.contains(n);
        // The free-fluid group is only shown or hidden here; its enabled state is not touched.
        if (n != QLatin1String("gbLiquidoLivre"))
            g->setEnabled(presente);
        g->setHidden(!presente);
    }

    // The left column begins below the technical limitations. With that group at 70 pixels, it
    // starts 70 pixels lower than the right column.
    int topo = limitacoes->y() + limitacoes->height();
    for (const QString &n : linha->esquerda) {
        TCategoryPanelGroup *g = grupo(n);
        g->move(0, topo);
        topo += g->height();
    }
    // The right column begins directly under the subtype box, since the technical limitations
    // stand only on the left.
    topo = abaixoDoSubtipo;
    for (const QString &n : linha->direita) {
        TCategoryPanelGroup *g = grupo(n);
        g->move(colunaDireita, topo);
        topo += g->height();
    }

    // The old items have to go first, because addItems appends and the lists of two subtypes would
    // otherwise run together.
    cbLiquidoLivre->clear();
    cbLiquidoLivre->addItems(Lista_de_Liquido_Livre(linha->listaDeLiquidoLivre));
    cbLiquidoLivre->setCurrentIndex(0);
    // The first item is "ausente" or, in list A, "não citar", and neither takes a quantity.
    cbLiquidoLivreQuantidade->setEnabled(false);

    // Called after both columns are stacked, so that the background panel can be fitted to their
    // final positions.
    ajustarPainelDeFundo();
    m_reposicionando = false;
}

// Reads the three diameters through the report generator and passes the global divisor for the
// unit in use. The divisor matters because 1 cm³ is 1000 mm³: 40 x 30 x 20 mm gives 24000 mm³, or
// 24 cm³, before the ellipsoid factor is applied.
double TFormAbdome::volumeElipsoide(TGeradorDeLaudo &g, TCampoNumerico *a, TCampoNumerico *b, TCampoNumerico *c)
{
    return AritmeticaClinica::volumeDoElipsoideEmCm3(g.numero(a), g.numero(b), g.numero(c), AritmeticaClinica::kFatorElipsoide9Casas,
                                                     Indice_de_Divisao_mm_ou_cm_para_volumes);
}

// Returns the zero-based indices of the ticked boxes in ascending order: with the first and third
// ticked, the result is {0, 2}, and with none it is empty. The parameter is a reference to an
// array of exactly four, so another size does not compile. All four pointers have to be set.
QList<int> TFormAbdome::linhasMarcadas(QCheckBox *const (&caixas)[4])
{
    QList<int> linhas;
    for (int i = 0; i < 4; ++i)
        if (caixas[i]->isChecked())
            linhas.append(i);
    return linhas;
}

// Forwards to abrirConfiguracoes, so the label opens the window by the same path as any other
// caller.
void TFormAbdome::lblConfiguracoesClick()
{
    abrirConfiguracoes();
}

// Passes the global window pointer, whose type also tells which settings window is meant.
void TFormAbdome::abrirConfiguracoes()
{
    Abre_Janela_de_Configuracoes(FormConfigAbdome);
}
