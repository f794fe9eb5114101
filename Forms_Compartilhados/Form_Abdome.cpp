/*
 * Builds the abdominal and pelvic ultrasound form in code, then lays it out again for whichever
 * exam subtype is selected. Static tables drive both jobs: one lists the sections, one the length
 * fields, one the unit labels, and one says which sections each subtype puts in the left and right
 * columns. Construction must create the sections first, because fields and labels are attached to
 * section bodies looked up by name in m_grupos. After that, subtype changes, panel height changes,
 * applied settings and resets all go through Reposiciona_Boxes_da_Aba_Abdome, which shows, stacks
 * and enables the sections and refills the free-fluid list.
 */
#include "Form_Abdome.h"

#include "ConfigAbdome.h"
#include "Form_Abdome_AbdomeSuperior.h"
#include "ConfigAbdome_Secao.h"
#include "Configuracoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>

// Starts null, so code that reaches the form through this pointer depends on it having been
// assigned after construction.
TFormAbdome *FormAbdome = nullptr;

namespace {

// Width in pixels of one column of sections. The subtype box spans two of them, 2 * 473 = 946, and
// the right column starts where the left one ends.
constexpr int kLarguraDaColuna = 473;

// Turns literals into a QStringList so the subtype rows can be joined with the + operator.
// Decoding is Latin-1, so this suits only plain ASCII object names; accented text in the tables
// goes through QString::fromUtf8 instead.
QStringList nomes(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *n : l)
        r.append(QLatin1String(n));
    return r;
}

// The unit-bearing fields: section group, field, default in centimetres.
struct CampoDaTabela {
    // Must be a name listed in Grupos_de_Secoes, since construirCamposDeComprimento dereferences
    // the looked-up section without a null check.
    const char *grupo;
    const char *nome;
    double padraoCm;
};

// Order matters within a section: the position of an entry among those of the same grupo decides
// its slot in the grid. Moving a row therefore moves the field on screen, while entries of
// different sections do not affect each other. The names become object names, which findChild
// relies on later.
const CampoDaTabela kCamposDeComprimento[] = {
    {"gbFigado", "nudFigadoCistoSimples", 0.4}, {"gbFigado", "nudFigadoCalcificacao", 0.4}, {"gbFigado", "nudFigadoMultiplosCistos", 0.4},
    {"gbFigado", "nudCalibreVeiaEsplenica", 0.7}, {"gbFigado", "nudFigadoNoduloSolido1", 1.0}, {"gbFigado", "nudFigadoNoduloSolido2", 1.0},
    {"gbFigado", "nudCalibreVeiaPorta", 1.0}, {"gbFigado", "nudFigadoNodulosSolidosMedida1", 1.0},
    {"gbFigado", "nudFigadoNodulosSolidosMedida2", 1.0}, {"gbFigado", "nudDimensoesLoboDireito", 16.0},
    {"gbFigado", "nudDimensoesLoboEsquerdo", 12.0}, {"gbFigado", "nudDimensoesLoboCaudado", 10.0},
    {"gbVesicula", "nudVesiculaMultiplosCalculos1", 0.3}, {"gbVesicula", "nudVesiculaPolipoUnico", 0.3},
    {"gbVesicula", "nudVesiculaMultiplosPolipos1", 0.3}, {"gbVesicula", "nudVesiculaMultiplosCalculos2", 0.4},
    {"gbVesicula", "nudVesiculaMultiplosPolipos2", 0.4}, {"gbVesicula", "nudVesiculaCalculoUnico", 0.7},
    {"gbColedoco", "nudColedocoCalculo", 0.4}, {"gbColedoco", "nudColedocoCalibre", 0.6},
    {"gbPancreas", "nudMedidaPancreasCabeca", 1.0}, {"gbPancreas", "nudMedidaPancreasCorpo", 1.0}, {"gbPancreas", "nudMedidaPancreasCauda", 1.0},
    {"gbBaco", "nudCalcificacaoEsplenica", 0.4}, {"gbBaco", "nudBacoAcessorio1", 2.0}, {"gbBaco", "nudBacoAcessorio2", 1.0},
    {"gbBaco", "nudBacoIncluirMedidas1", 9.0}, {"gbBaco", "nudBacoIncluirMedidas2", 6.0},
    {"gbAorta", "nudCalibreAortico", 1.6}, {"gbAorta", "nudAneurismaAorticoCalibre", 3.1}, {"gbAorta", "nudAneurismaAorticoExtensao", 4.0},
    {"gbRins", "nudRinsCalculoUreteral", 0.6}, {"gbRins", "nudRinsCisto1", 1.0}, {"gbRins", "nudRinsCisto2", 1.0},
    {"gbRins", "nudRinsCisto3", 1.0}, {"gbRins", "nudRinsCisto4", 1.0}, {"gbRins", "nudRinsMultiplosCistos", 1.0},
    {"gbRins", "nudRinsCalculo1", 1.0}, {"gbRins", "nudRinsCalculo2", 1.0}, {"gbRins", "nudRinsCalculo3", 1.0},
    {"gbRins", "nudRinsCalculo4", 1.0}, {"gbRins", "nudRinsMultiplosCalculos", 1.0}, {"gbRins", "nudRinsNodulo1", 1.0},
    {"gbRins", "nudRinsNodulo2", 1.0}, {"gbRins", "nudCorticalRimDireito", 1.3}, {"gbRins", "nudCorticalRimEsquerdo", 1.3},
    {"gbRins", "nudAPRimDireito", 3.0}, {"gbRins", "nudAPRimEsquerdo", 3.0}, {"gbRins", "nudTransRimDireito", 4.0},
    {"gbRins", "nudTransRimEsquerdo", 4.0}, {"gbRins", "nudComprimentoRimDireito", 10.0}, {"gbRins", "nudComprimentoRimEsquerdo", 10.0},
    {"gbAlcasIntestinais", "nudCalibreApendice", 0.7},
    {"gbProstata", "nudResiduoMedida1", 0.0}, {"gbProstata", "nudResiduoMedida2", 0.0}, {"gbProstata", "nudResiduoMedida3", 0.0},
    {"gbProstata", "nudProtrusaoProstaticaIV", 0.4}, {"gbProstata", "nudNoduloNaProstata1", 1.0}, {"gbProstata", "nudNoduloNaProstata2", 1.0},
    {"gbProstata", "nudNoduloNaProstata3", 1.0}, {"gbProstata", "nudProstata1", 4.0}, {"gbProstata", "nudProstata2", 4.0},
    {"gbProstata", "nudProstata3", 4.0}, {"gbProstata", "nudVolPreMiccionalMedida1", 8.0}, {"gbProstata", "nudVolPreMiccionalMedida2", 8.0},
    {"gbProstata", "nudVolPreMiccionalMedida3", 8.0},
    {"gbUtero", "nudUteroDiu1", 0.2}, {"gbUtero", "nudUteroPolipo", 0.4}, {"gbUtero", "nudUteroPolipob", 0.4},
    {"gbUtero", "edtUteroPolipoEndocervical1", 0.4}, {"gbUtero", "edtUteroPolipoEndocervical2", 0.4}, {"gbUtero", "nudUteroEndometrio", 0.4},
    {"gbUtero", "cbUteroCistosRetencao2", 0.7}, {"gbUtero", "nudUteroDiu2", 1.0},
    {"gbUtero", "nudUteroMultiplosNodulos1a", 1.0}, {"gbUtero", "nudUteroMultiplosNodulos1b", 1.0},
    {"gbUtero", "nudUteroMultiplosNodulos2a", 1.0}, {"gbUtero", "nudUteroMultiplosNodulos2b", 1.0},
    {"gbUtero", "nudUteroMultiplosNodulos3a", 1.0}, {"gbUtero", "nudUteroMultiplosNodulos3b", 1.0},
    {"gbUtero", "nudUteroMultiplosNodulos4a", 1.0}, {"gbUtero", "nudUteroMultiplosNodulos4b", 1.0},
    {"gbUtero", "nudUteroMiomatose1", 1.0}, {"gbUtero", "nudUteroMiomatose2", 1.0},
    {"gbUtero", "nudCotoUterino1", 4.0}, {"gbUtero", "nudCotoUterino2", 4.0}, {"gbUtero", "nudCotoUterino3", 4.0},
    {"gbUtero", "nudUtero2", 4.0}, {"gbUtero", "nudUtero3", 4.0}, {"gbUtero", "nudUtero1", 8.0},
    {"gbOvarios", "nudOvarioDireitoCisto1", 1.0}, {"gbOvarios", "nudOvarioDireitoCisto1b", 1.0},
    {"gbOvarios", "nudOvarioDireitoCisto2", 1.0}, {"gbOvarios", "nudOvarioDireitoCisto2b", 1.0},
    {"gbOvarios", "nudOvarioEsquerdoCisto1", 1.0}, {"gbOvarios", "nudOvarioEsquerdoCisto1b", 1.0},
    {"gbOvarios", "nudOvarioEsquerdoCisto2", 1.0}, {"gbOvarios", "nudOvarioEsquerdoCisto2b", 1.0},
    {"gbOvarios", "nudOvarioDirMultifolicular", 1.5}, {"gbOvarios", "nudOvarioEsqMultifolicular", 1.5},
    {"gbOvarios", "nudOvarioDireito1", 2.0}, {"gbOvarios", "nudOvarioDireito2", 2.0}, {"gbOvarios", "nudOvarioDireito3", 2.0},
    {"gbOvarios", "nudOvarioEsquerdo1", 2.0}, {"gbOvarios", "nudOvarioEsquerdo2", 2.0}, {"gbOvarios", "nudOvarioEsquerdo3", 2.0},
    {"gbOvarios", "nudHidrossalpingeDir2", 2.0}, {"gbOvarios", "nudHidrossalpingeDir3", 2.0},
    {"gbOvarios", "nudHidrossalpingeEsq2", 2.0}, {"gbOvarios", "nudHidrossalpingeEsq3", 2.0},
    {"gbOvarios", "nudPlacaRetosigmoideMedida1", 2.0}, {"gbOvarios", "nudPlacaRetosigmoideMedida2", 2.0},
    {"gbOvarios", "nudPlacaRetosigmoideMedida3", 2.0}, {"gbOvarios", "nudPlacaRetosigmoide2Medida1", 2.0},
    {"gbOvarios", "nudPlacaRetosigmoide2Medida2", 2.0}, {"gbOvarios", "nudPlacaRetosigmoide2Medida3", 2.0},
    {"gbOvarios", "nudPlacaRetosigmoide3Medida1", 2.0}, {"gbOvarios", "nudPlacaRetosigmoide3Medida2", 2.0},
    {"gbOvarios", "nudPlacaRetosigmoide3Medida3", 2.0}, {"gbOvarios", "nudPlacaRetosigmoideDistanciaDaBordaAnal", 2.0},
    {"gbOvarios", "nudPlacaRetosigmoideDistanciaDaBordaAnal2", 2.0}, {"gbOvarios", "nudPlacaRetosigmoideDistanciaDaBordaAnal3", 2.0},
    {"gbOvarios", "nudPlacaRetrocervical1", 2.0}, {"gbOvarios", "nudPlacaRetrocervical2", 2.0}, {"gbOvarios", "nudPlacaRetrocervical3", 2.0},
    {"gbOvarios", "nudHidrossalpingeDir1", 3.0}, {"gbOvarios", "nudHidrossalpingeEsq1", 3.0},
};

// The unit labels that add a fixed tail to the unit, with the section they belong to.
struct RotuloDaTabela {
    const char *grupo;
    const char *nome;
    // Carries its own leading space or comma, because it is joined directly to the unit: "cm" with
    // " de extensão" reads "cm de extensão". It holds accented characters and is decoded as UTF-8.
    const char *cauda;
};

const RotuloDaTabela kRotulosComCauda[] = {
    {"gbAorta", "Label103", " e"}, {"gbAorta", "Label104", " de extensão"}, {"gbProstata", "Label641", ","},
    {"gbUtero", "Label39", ","}, {"gbUtero", "Label38", ","}, {"gbUtero", "Label106", ","}, {"gbUtero", "Label109", ","},
    {"gbUtero", "Label320", ","}, {"gbUtero", "Label260", " do fundo da cavidade e a"}, {"gbUtero", "Label261", " da serosa"},
    {"gbFigado", "Label1", ", situado no"}, {"gbFigado", "Label2", ", situado no"}, {"gbFigado", "Label4", ", situado no"},
    {"gbFigado", "Label643", ", situada no"}, {"gbFigado", "Label53", " no"}, {"gbOvarios", "lblPlacaRetrocervical4", ", estendendo-se"},
    {"gbOvarios", "Label71", ","}, {"gbOvarios", "Label80", ","}, {"gbOvarios", "Label93", ","},
};

// A free function rather than a method because its result feeds the base class constructor, which
// runs before any member of TFormAbdome exists.
TFormularioDeExame::Descricao descricaoDoAbdome()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormAbdome");
    d.painelDeFundo = QStringLiteral("Painel_de_Fundo");
    d.codigoDoExame = QStringLiteral("ABDOM");
    return d;
}

} // namespace

// Pairs a section's object name with its UTF-8 title. Each name has to begin with a two-letter
// prefix, as construirSecoes replaces the first two characters to form the panel name. The order
// here is only the creation order; the order on screen comes from the subtype rows.
const QList<std::pair<const char *, const char *>> &TFormAbdome::Grupos_de_Secoes()
{
    static const QList<std::pair<const char *, const char *>> grupos = {
        {"gbAlcasIntestinais", "Alças intestinais"}, {"gbAorta", "Aorta / retroperitôneo"}, {"gbBaco", "Baço"},
        {"gbBexiga", "Bexiga"}, {"gbColedoco", "Vias biliares"}, {"gbFigado", "Fígado"},
        {"gbLimitacoesTecnicas", "Limitações técnicas"}, {"gbLiquidoLivre", "Líquido livre"},
        {"gbOvarios", "Ovários e regiões anexiais"}, {"gbPancreas", "Pâncreas"}, {"gbProstata", "Próstata"},
        {"gbRins", "Rins e ureteres"}, {"gbUtero", "Útero"}, {"gbVesicula", "Vesícula biliar"},
    };
    return grupos;
}

// One row per exam subtype: the text shown, whether the limitations section is hidden regardless
// of settings, the left column, the right column, and the letter that picks the free-fluid list.
// Row positions carry meaning: they equal the combo box indices, kSubtipoPadrao is used as one,
// and the layout code tests for rows 7 to 10. Inserting a row earlier requires adjusting those.
const QList<TFormAbdome::Subtipo> &TFormAbdome::Tabela_de_Subtipos()
{
    // The three lists grow from one another: five upper abdominal sections, then the aorta as
    // sixth, then the kidneys as seventh. Their order is the top-to-bottom order in the left
    // column, so rows that want the kidneys on the right start from comAorta and not from comRins.
    const QStringList abdomeSuperior = nomes({"gbFigado", "gbVesicula", "gbColedoco", "gbPancreas", "gbBaco"});
    const QStringList comAorta = abdomeSuperior + nomes({"gbAorta"});
    const QStringList comRins = comAorta + nomes({"gbRins"});
    static const QList<Subtipo> tabela = {
        {"US de Abdome Superior", false, abdomeSuperior + nomes({"gbLiquidoLivre"}), {}, 'A'},
        {"US de Abdome Superior (incluindo aorta)", false, comAorta + nomes({"gbLiquidoLivre"}), {}, 'A'},
        {"US de Abdome Superior (incluindo aorta e rins)", false, comAorta, nomes({"gbRins", "gbLiquidoLivre"}), 'A'},
        {"US de Abdome Total", false, comAorta + nomes({"gbAlcasIntestinais"}), nomes({"gbRins", "gbBexiga", "gbLiquidoLivre"}), 'B'},
        {"US de Abdome Total e Pelve Feminina", false, comRins + nomes({"gbAlcasIntestinais"}),
         nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), 'C'},
        {"US de Abdome Total e Pelve Feminina Transvaginal", false, comRins + nomes({"gbAlcasIntestinais"}),
         nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), 'C'},
        {"US de Abdome Total e Pelve Masculina", false, comRins + nomes({"gbAlcasIntestinais"}),
         nomes({"gbBexiga", "gbProstata", "gbLiquidoLivre"}), 'B'},
        {"Doppler de artérias renais (com aorta, sem bexiga)", false, nomes({"gbAorta", "gbRins"}), {}, 'B'},
        {"Doppler de artérias renais (com aorta e bexiga)", false, nomes({"gbAorta", "gbRins"}), nomes({"gbBexiga"}), 'B'},
        {"Doppler de artérias renais (com aorta, bexiga e próstata)", false, nomes({"gbAorta", "gbRins"}),
         nomes({"gbBexiga", "gbProstata"}), 'B'},
        {"Doppler de artérias renais (com aorta e pelve feminina)", false, nomes({"gbAorta", "gbRins"}),
         nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), 'B'},
        {"US de Aparelho Urinário", false, nomes({"gbRins"}), nomes({"gbBexiga"}), 'B'},
        {"US de Aparelho Urinário e Pelve Feminina", false, nomes({"gbRins"}), nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), 'C'},
        {"US de Aparelho Urinário e Pelve Feminina Transvaginal", false, nomes({"gbRins"}),
         nomes({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"}), 'C'},
        {"US de Aparelho Urinário e Pelve Masculina", false, nomes({"gbRins"}), nomes({"gbBexiga", "gbProstata"}), 'B'},
        {"US de Pelve Feminina Suprapúbico", false, nomes({"gbBexiga", "gbUtero"}), nomes({"gbOvarios", "gbLiquidoLivre"}), 'D'},
        {"US de Pelve Feminina Suprapúbico e Transvaginal", false, nomes({"gbBexiga", "gbUtero"}), nomes({"gbOvarios", "gbLiquidoLivre"}), 'D'},
        {"US de Pelve Feminina Transvaginal", true, nomes({"gbUtero"}), nomes({"gbOvarios", "gbLiquidoLivre"}), 'E'},
        {"US da Próstata", false, nomes({"gbBexiga", "gbProstata"}), {}, 'F'},
    };
    return tabela;
}

// The first entry is what the form shows after each layout pass: "não citar" for 'A' and "ausente"
// for the other letters. Both texts are also compared literally in construirSecoes to disable the
// quantity box, so rewording one here means rewording it there.
QStringList TFormAbdome::Lista_de_Liquido_Livre(char letra)
{
    switch (letra) {
    case 'A':
        return {QStringLiteral("não citar"), QStringLiteral("ausente"), QStringLiteral("no abdome"), QStringLiteral("na fossa hepatorrenal"),
                QStringLiteral("no flanco direito"), QStringLiteral("no flanco esquerdo")};
    case 'B':
        return {QStringLiteral("ausente"), QStringLiteral("no abdome"), QStringLiteral("na pelve"), QStringLiteral("na fossa hepatorrenal"),
                QStringLiteral("no flanco direito"), QStringLiteral("no flanco esquerdo"), QStringLiteral("na fossa ilíaca direita"),
                QStringLiteral("na fossa ilíaca esquerda")};
    case 'C':
        return {QStringLiteral("ausente"), QStringLiteral("no abdome"), QStringLiteral("na pelve"), QStringLiteral("no fundo de saco retrouterino"),
                QStringLiteral("na fossa hepatorrenal"), QStringLiteral("no flanco direito"), QStringLiteral("no flanco esquerdo"),
                QStringLiteral("na fossa ilíaca direita"), QStringLiteral("na fossa ilíaca esquerda")};
    case 'D':
        return {QStringLiteral("ausente"), QStringLiteral("na pelve"), QStringLiteral("no fundo de saco retrouterino"),
                QStringLiteral("na fossa ilíaca direita"), QStringLiteral("na fossa ilíaca esquerda")};
    case 'E':
        return {QStringLiteral("ausente"), QStringLiteral("na pelve"), QStringLiteral("no fundo de saco retrouterino")};
    case 'F':
        return {QStringLiteral("ausente"), QStringLiteral("na pelve"), QStringLiteral("na fossa ilíaca direita"),
                QStringLiteral("na fossa ilíaca esquerda")};
    // An unknown letter yields an empty list, which leaves the free-fluid combo box with no
    // selection.
    default:
        return {};
    }
}

// The order is fixed: sections fill m_grupos, the length fields then look their parents up in it,
// and m_abdomeSuperior receives a form whose widgets already exist. FormCreate comes last so that
// whatever it starts finds everything built.
TFormAbdome::TFormAbdome(QWidget *parent)
    : TFormularioDeExame(descricaoDoAbdome(), parent)
{
    construirSecoes();
    construirCamposDeComprimento();
    m_abdomeSuperior = new TAbdomeSuperior(this);
    FormCreate();
}

// Gives null for a name that is not a section, so callers with an uncertain name have to check the
// result.
TCategoryPanelGroup *TFormAbdome::grupo(const QString &nome) const
{
    return m_grupos.value(nome);
}

// Creates the subtype selector, one group with a single panel per section, and the controls with
// fixed positions inside them. Nothing gets its final place here; the groups only receive sizes,
// and Reposiciona_Boxes_da_Aba_Abdome moves them later.
void TFormAbdome::construirSecoes()
{
    QWidget *fundo = painelDeFundo();
    // Kept out of m_grupos on purpose of the layout loop: that loop hides groups absent from the
    // current subtype, and the selector has to stay visible for every subtype.
    gbSubtipo_de_Exame = new TCategoryPanelGroup(QStringLiteral("gbSubtipo_de_Exame"), fundo);
    TCategoryPanel *painelSubtipo = gbSubtipo_de_Exame->adicionarPainel(QStringLiteral("CategoryPanelSubtipo"), QStringLiteral("Subtipo de exame"), 62);
    registrarPainelFixo(painelSubtipo);
    gbSubtipo_de_Exame->setGeometry(0, 0, 2 * kLarguraDaColuna, gbSubtipo_de_Exame->height());
    cbUsAbdomeSubtipo = new QComboBox(painelSubtipo->corpo());
    cbUsAbdomeSubtipo->setObjectName(QStringLiteral("cbUsAbdomeSubtipo"));
    // Items are added in table order so that an index in the combo box is also a row index, and
    // the text is the key used to find the row again.
    for (const Subtipo &s : Tabela_de_Subtipos())
        cbUsAbdomeSubtipo->addItem(QString::fromUtf8(s.texto));
    cbUsAbdomeSubtipo->setGeometry(10, 4, 420, 24);
    // Equals the number of rows in Tabela_de_Subtipos, so the whole list can open without
    // scrolling.
    cbUsAbdomeSubtipo->setMaxVisibleItems(19);

    // Expanded heights at design resolution; the liver's follows the screen (3.42 in).
    const QHash<QString, int> alturas = {
        {QStringLiteral("gbLimitacoesTecnicas"), 70}, {QStringLiteral("gbFigado"), pixelsDePolegadas(3.42)},
        {QStringLiteral("gbVesicula"), 120}, {QStringLiteral("gbColedoco"), 90}, {QStringLiteral("gbPancreas"), 100},
        {QStringLiteral("gbBaco"), 110}, {QStringLiteral("gbAorta"), 130},
        {QStringLiteral("gbRins"), pixelsDePolegadas(6.45) + 2 * pixelsDePolegadas(0.2)}, {QStringLiteral("gbAlcasIntestinais"), 90},
        {QStringLiteral("gbBexiga"), 90}, {QStringLiteral("gbProstata"), 190}, {QStringLiteral("gbUtero"), 260},
        {QStringLiteral("gbOvarios"), pixelsDePolegadas(7.9)}, {QStringLiteral("gbLiquidoLivre"), 80},
    };
    for (const auto &[nome, titulo] : Grupos_de_Secoes()) {
        const QString n = QLatin1String(nome);
        auto *g = new TCategoryPanelGroup(n, fundo);
        QString nomeDoPainel = n;
        // Swaps the "gb" prefix for "CategoryPanel": "gbFigado" gives the group its name and
        // "CategoryPanelFigado" names the panel inside it.
        nomeDoPainel.replace(0, 2, QStringLiteral("CategoryPanel"));
        // The fallback of 100 applies to a section added to Grupos_de_Secoes without a height in
        // the table above; the present sections all have one.
        TCategoryPanel *p = g->adicionarPainel(nomeDoPainel, QString::fromUtf8(titulo), alturas.value(n, 100));
        g->resize(kLarguraDaColuna, g->height());
        m_grupos.insert(n, g);
        registrarPainelExpansivel(p);
    }

    // Places a check box in the first panel of a section, with coordinates relative to that
    // panel's body. The body becomes the Qt parent and so owns the box. It must run after the loop
    // above, because the section is looked up and dereferenced at once.
    auto caixa = [this](const char *grupo, const char *nome, const QString &texto, int x, int y) {
        auto *c = new QCheckBox(texto, m_grupos.value(QLatin1String(grupo))->primeiroPainel()->corpo());
        c->setObjectName(QLatin1String(nome));
        c->move(x, y);
        return c;
    };
    chbFigadoNormal = caixa("gbFigado", "chbFigadoNormal", QStringLiteral("homogêneo"), 8, 4);
    chbIncluirDopplerSistemaPorta = caixa("gbFigado", "chbIncluirDopplerSistemaPorta", QStringLiteral("Incluir Doppler"), 240, 4);
    chbVesiculaNormal = caixa("gbVesicula", "chbVesiculaNormal", QStringLiteral("normal"), 8, 4);
    chbCitarCalibreAortico = caixa("gbAorta", "chbCitarCalibreAortico", QStringLiteral("citar calibre"), 8, 4);
    chbCitarDopplerNormalDaAorta = caixa("gbAorta", "chbCitarDopplerNormalDaAorta", QStringLiteral("citar fluxo normal ao Doppler"), 160, 4);
    rbRinsNormais = new QRadioButton(QStringLiteral("aspecto normal"), m_grupos.value(QStringLiteral("gbRins"))->primeiroPainel()->corpo());
    rbRinsNormais->setObjectName(QStringLiteral("rbRinsNormais"));
    rbRinsNormais->move(8, 4);
    chbAbdomeIncluirDopplerRins = caixa("gbRins", "chbAbdomeIncluirDopplerRins", QStringLiteral("Incluir Doppler das artérias renais"), 160, 4);
    chbProstataTransretal = caixa("gbProstata", "chbProstataTransretal", QStringLiteral("exame por via Transretal"), 8, 4);
    chbProstataBiopsia = caixa("gbProstata", "chbProstataBiopsia", QStringLiteral("realizada biópsia com"), 190, 4);
    chbNaoIncluirProstata = caixa("gbProstata", "chbNaoIncluirProstata", QStringLiteral("Não citar próstata"), 340, 4);
    chbUteroNormal = caixa("gbUtero", "chbUteroNormal", QStringLiteral("útero normal"), 8, 4);
    chbAbdomeIncluirDopplerUterino = caixa("gbUtero", "chbAbdomeIncluirDopplerUterino", QStringLiteral("Incluir Doppler das artérias uterinas"), 150, 4);
    chbOvarioDireitoNormal = caixa("gbOvarios", "chbOvarioDireitoNormal", QStringLiteral("normal"), 8, 4);
    chbOvarioEsquerdoNormal = caixa("gbOvarios", "chbOvarioEsquerdoNormal", QStringLiteral("normal"), 240, 4);
    chbAbdomeIncluirDopplerOvariano = caixa("gbOvarios", "chbAbdomeIncluirDopplerOvariano", QStringLiteral("Incluir Doppler das artérias ovarianas"), 8, 26);
    const QStringList fluxos = {QStringLiteral("não citar"), QStringLiteral("fluxo indetectável"), QStringLiteral("fluxo periférico escasso"),
                                QStringLiteral("fluxo periférico"), QStringLiteral("fluxo periférico exuberante")};
    // Builds a cyst check box together with its Doppler flow list and stores both through the
    // reference parameters into the members. The caption number comes from the last character of
    // the box name: "chbOvarioDireitoCisto1" gives "cisto 1", and a name not ending in 1 gives
    // "cisto 2". The list sits 70 pixels to the right and 2 higher, so a box at (240, 72) has its
    // list at (310, 70).
    auto cisto = [&](const char *nomeCaixa, const char *nomeLista, QCheckBox *&c, QComboBox *&l, int x, int y) {
        c = caixa("gbOvarios", nomeCaixa, QStringLiteral("cisto %1").arg(QLatin1String(nomeCaixa).endsWith(QLatin1Char('1')) ? 1 : 2), x, y);
        l = new QComboBox(c->parentWidget());
        l->setObjectName(QLatin1String(nomeLista));
        // Editable, so a flow description outside the five suggestions can be typed in.
        l->setEditable(true);
        l->addItems(fluxos);
        l->setGeometry(x + 70, y - 2, 150, 22);
    };
    cisto("chbOvarioDireitoCisto1", "cbDopplerCisto1Dir", chbOvarioDireitoCisto1, cbDopplerCisto1Dir, 8, 48);
    cisto("chbOvarioDireitoCisto2", "cbDopplerCisto2Dir", chbOvarioDireitoCisto2, cbDopplerCisto2Dir, 8, 72);
    cisto("chbOvarioEsquerdoCisto1", "cbDopplerCisto1Esq", chbOvarioEsquerdoCisto1, cbDopplerCisto1Esq, 240, 48);
    cisto("chbOvarioEsquerdoCisto2", "cbDopplerCisto2Esq", chbOvarioEsquerdoCisto2, cbDopplerCisto2Esq, 240, 72);

    QWidget *corpoLiquido = m_grupos.value(QStringLiteral("gbLiquidoLivre"))->primeiroPainel()->corpo();
    cbLiquidoLivre = new QComboBox(corpoLiquido);
    cbLiquidoLivre->setObjectName(QStringLiteral("cbLiquidoLivre"));
    cbLiquidoLivre->setGeometry(8, 4, 220, 22);
    cbLiquidoLivreQuantidade = new QComboBox(corpoLiquido);
    cbLiquidoLivreQuantidade->setObjectName(QStringLiteral("cbLiquidoLivreQuantidade"));
    cbLiquidoLivreQuantidade->setEditable(true);
    cbLiquidoLivreQuantidade->addItems({QStringLiteral("pequena quantidade"), QStringLiteral("moderada quantidade"), QStringLiteral("grande quantidade")});
    cbLiquidoLivreQuantidade->setGeometry(236, 4, 200, 22);
    // A quantity makes sense only when a location is named, so the two texts that name none
    // disable it. An empty text counts as a location here, which matters when the list is cleared
    // during a layout pass.
    connect(cbLiquidoLivre, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        cbLiquidoLivreQuantidade->setEnabled(t != QLatin1String("ausente") && t != QStringLiteral("não citar"));
    });

    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{chbFigadoNormal, chbVesiculaNormal, chbUteroNormal,
                                                                       chbOvarioDireitoNormal, chbOvarioEsquerdoNormal})
        registrarCaixaNormal(b);

    // Connected only after everything is built: adding the first item to an empty combo box
    // already changes its index, and a layout pass at that moment would look up sections that do
    // not exist yet.
    connect(cbUsAbdomeSubtipo, &QComboBox::currentIndexChanged, this, [this] { Reposiciona_Boxes_da_Aba_Abdome(); });
}

// Walks the field table once, giving each field its section body as parent, then adds the splenic
// vein velocity and the unit labels. It depends on construirSecoes having filled m_grupos.
void TFormAbdome::construirCamposDeComprimento()
{
    // Each section lays its fields out in rows below its own controls; the report issues arrange
    // them with their captions.
    QHash<QString, int> ocupados;
    for (const CampoDaTabela &c : kCamposDeComprimento) {
        const QString g = QLatin1String(c.grupo);
        QWidget *corpo = m_grupos.value(g)->primeiroPainel()->corpo();
        // One field takes a ceiling of 60; the other table entries share 500.
        const double maximo = QLatin1String(c.nome) == QLatin1String("nudProtrusaoProstaticaIV") ? 60.0 : 500.0;
        TCampoNumerico *campo = criarCampoDeComprimento(corpo, QLatin1String(c.nome), c.padraoCm, maximo);
        // Counts fields per section. The hash creates a missing entry as 0, so the first field of
        // each section gets slot 0.
        const int i = ocupados[g]++;
        // Seven fields per row, 64 pixels apart, with rows 24 pixels apart from y = 100. The tenth
        // liver field, nudDimensoesLoboDireito, has i = 9, so column 2 and row 1, which puts it at
        // x = 8 + 128 = 136 and y = 124.
        campo->setGeometry(8 + (i % 7) * 64, 100 + (i / 7) * 24, 60, 22);
    }
    // Created apart from the table because it needs an extra argument, whole-number entry and its
    // own place at y = 76, just above the grid. It is a velocity, so ajustarExcecoesDeUnidade sets
    // the whole-number format again when it handles a length unit.
    TCampoNumerico *velocidade = criarCampoDeComprimento(m_grupos.value(QStringLiteral("gbFigado"))->primeiroPainel()->corpo(),
                                                         QStringLiteral("nudVelVeiaEsplenica"), 0.0, 500.0, QStringLiteral("18"));
    velocidade->definirInteiro();
    velocidade->setGeometry(8, 76, 60, 22);
    for (const RotuloDaTabela &r : kRotulosComCauda) {
        QWidget *corpo = m_grupos.value(QLatin1String(r.grupo))->primeiroPainel()->corpo();
        auto *rotulo = new QLabel(corpo);
        rotulo->setObjectName(QLatin1String(r.nome));
        // The tail is handed over at registration so the label text can be composed from the unit
        // plus this ending. The label is hidden and gets no position here.
        registrarRotuloDeUnidade(rotulo, QString::fromUtf8(r.cauda));
        rotulo->hide();
    }
}

// The section has to be read before its paragraph separator is passed on, otherwise the form would
// receive the value held from before the read.
void TFormAbdome::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesAbdome();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Selecting the default subtype emits no signal when that index is already current, hence the
// explicit layout call. The second call comes after the normal boxes are checked, so the stacking
// uses whatever panel heights result from that.
void TFormAbdome::aoCriar()
{
    cbUsAbdomeSubtipo->setCurrentIndex(kSubtipoPadrao);
    Reposiciona_Boxes_da_Aba_Abdome();
    marcarCaixasNormais();
    Reposiciona_Boxes_da_Aba_Abdome();
}

// Applied settings can change OcultarLimitacoesTecnicas, which decides whether the limitations
// section takes up space, so the columns have to be stacked again.
void TFormAbdome::aposAplicarConfiguracoes()
{
    Reposiciona_Boxes_da_Aba_Abdome();
}

// Shared by creation and reset. The list is typed as QAbstractButton because the kidneys use a
// radio button while the other sections use check boxes.
void TFormAbdome::marcarCaixasNormais()
{
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{chbFigadoNormal, chbVesiculaNormal, rbRinsNormais, chbUteroNormal,
                                                                       chbOvarioDireitoNormal, chbOvarioEsquerdoNormal})
        b->setChecked(true);
}

// Returns the form to its starting state in a deliberate order: subtype and layout, then options
// off, lists to their first entry, the upper abdomen part, and finally the normal boxes.
// cbLiquidoLivre is not listed because the layout pass already refills it and selects its first
// entry.
void TFormAbdome::reiniciarFormulario()
{
    cbUsAbdomeSubtipo->setCurrentIndex(kSubtipoPadrao);
    Reposiciona_Boxes_da_Aba_Abdome();
    // Runs after the layout pass, since that pass checks chbAbdomeIncluirDopplerRins for the renal
    // Doppler subtypes and would undo an earlier clearing.
    for (QCheckBox *c : {chbIncluirDopplerSistemaPorta, chbAbdomeIncluirDopplerRins, chbAbdomeIncluirDopplerUterino,
                         chbAbdomeIncluirDopplerOvariano, chbOvarioDireitoCisto1, chbOvarioDireitoCisto2, chbOvarioEsquerdoCisto1,
                         chbOvarioEsquerdoCisto2, chbProstataTransretal, chbProstataBiopsia, chbNaoIncluirProstata})
        c->setChecked(false);
    // Entry 0 is "não citar" for the four cyst flow lists and "pequena quantidade" for the fluid
    // quantity.
    for (QComboBox *l : {cbDopplerCisto1Dir, cbDopplerCisto2Dir, cbDopplerCisto1Esq, cbDopplerCisto2Esq, cbLiquidoLivreQuantidade})
        l->setCurrentIndex(0);
    m_abdomeSuperior->reiniciar();
    // Last, so that the normal state is applied on top of what m_abdomeSuperior has just reset.
    marcarCaixasNormais();
}

// Keeps the endometrium field at the same physical precision in both units. With submillimetre
// measures on, a step of 0.01 cm matches 0.1 mm; with them off, 0.1 cm matches a whole millimetre.
// A unit other than "cm" or "mm" leaves its format unchanged.
void TFormAbdome::ajustarExcecoesDeUnidade(const QString &unidade)
{
    auto *endometrio = findChild<TCampoNumerico *>(QStringLiteral("nudUteroEndometrio"));
    // findChild returns null as long as no field with that name exists. Leaving here also skips
    // the velocity field below.
    if (!endometrio)
        return;
    // The setting is stored as text, so only the exact value "true" turns it on.
    const bool submilimetrico = EndometrioUsarMedidasSubmilimetricas == QLatin1String("true");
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
    if (auto *velocidade = findChild<TCampoNumerico *>(QStringLiteral("nudVelVeiaEsplenica")))
        velocidade->definirInteiro();
}

// A panel that grows or shrinks shifts everything stacked beneath it, so the whole layout is
// recomputed and neither the panel nor its new state is needed.
void TFormAbdome::painelMudouDeAltura(TCategoryPanel *painel, bool expandido)
{
    Q_UNUSED(painel);
    Q_UNUSED(expandido);
    Reposiciona_Boxes_da_Aba_Abdome();
}

// Finds the table row for the selected subtype and applies it: visibility and enabled state first,
// then the stacking of both columns from current group heights, then the free-fluid list. It can
// be called repeatedly, but each pass puts cbLiquidoLivre back on its first entry.
void TFormAbdome::Reposiciona_Boxes_da_Aba_Abdome()
{
    const QString texto = cbUsAbdomeSubtipo->currentText();
    const Subtipo *linha = nullptr;
    int indice = 0;
    for (const Subtipo &s : Tabela_de_Subtipos()) {
        if (texto == QString::fromUtf8(s.texto)) {
            linha = &s;
            break;
        }
        ++indice;
    }
    // Does nothing for a text that matches no row. The flag stops recursion: changes made below
    // can alter panels, and painelMudouDeAltura leads back here. Any early exit added after the
    // flag is set must clear it, or later layout calls would be ignored.
    if (!linha || m_reposicionando)
        return;
    m_reposicionando = true;

    // Rows 7 to 10 are the four renal artery Doppler subtypes, for which the aortic and renal
    // options are checked on every pass.
    if (indice >= 7 && indice <= 10)
        for (QCheckBox *c : {chbCitarCalibreAortico, chbCitarDopplerNormalDaAorta, chbAbdomeIncluirDopplerRins})
            c->setChecked(true);

    TCategoryPanelGroup *figado = m_grupos.value(QStringLiteral("gbFigado"));
    // The liver group serves as the ruler for the left column even when hidden, because a hidden
    // widget keeps its geometry: 0 + 473 = 473. This holds as long as no row lists gbFigado on the
    // right.
    const int colunaDireita = figado->x() + figado->width();
    const int abaixoDoSubtipo = gbSubtipo_de_Exame->y() + gbSubtipo_de_Exame->height();

    TCategoryPanelGroup *limitacoes = m_grupos.value(QStringLiteral("gbLimitacoesTecnicas"));
    const bool ocultarLimitacoes = linha->limitacoesSempreOcultas || OcultarLimitacoesTecnicas == QLatin1String("true");
    limitacoes->move(0, abaixoDoSubtipo);
    if (ocultarLimitacoes) {
        limitacoes->setEnabled(false);
        limitacoes->hide();
        // Hiding alone would leave the old height in place, and the left column starts from this
        // group's height. Zero makes the next section move up into the gap.
        limitacoes->setFixedHeight(0);
    } else {
        limitacoes->setEnabled(true);
        limitacoes->show();
        // The height was possibly fixed at 0 by an earlier pass, so it is set again each time: 30
        // when collapsed, otherwise 70. The 70 repeats the expanded height given in
        // construirSecoes, and both need to change together.
        limitacoes->setFixedHeight(limitacoes->primeiroPainel()->Collapsed() ? 30 : 70);
    }

    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it) {
        // Handled above; it appears in no subtype row, so this loop would hide it every time.
        if (it.key() == QLatin1String("gbLimitacoesTecnicas"))
            continue;
        const bool presente = linha->esquerda.contains(it.key()) || linha->direita.contains(it.key());
        // The free-fluid group is only shown or hidden; its enabled state is left as it is.
        if (it.key() != QLatin1String("gbLiquidoLivre"))
            it.value()->setEnabled(presente);
        it.value()->setHidden(!presente);
    }

    // The left column begins below the limitations group and the right one directly below the
    // subtype box. If that box ends at y = 90 and the limitations are collapsed, the left starts
    // at 120 and the right at 90; with the limitations hidden both start at 90.
    int topo = limitacoes->y() + limitacoes->height();
    for (const QString &n : linha->esquerda) {
        TCategoryPanelGroup *g = m_grupos.value(n);
        g->move(0, topo);
        topo += g->height();
    }
    topo = abaixoDoSubtipo;
    for (const QString &n : linha->direita) {
        TCategoryPanelGroup *g = m_grupos.value(n);
        g->move(colunaDireita, topo);
        topo += g->height();
    }

    // Clearing emits an empty text, which the handler in construirSecoes treats as a location and
    // answers by enabling the quantity. Selecting the first entry and disabling the quantity
    // explicitly afterwards leaves a consistent state even if the new list is empty.
    cbLiquidoLivre->clear();
    cbLiquidoLivre->addItems(Lista_de_Liquido_Livre(linha->listaDeLiquidoLivre));
    cbLiquidoLivre->setCurrentIndex(0);
    cbLiquidoLivreQuantidade->setEnabled(false);

    // Comes after both columns are placed, so the background panel is adjusted to the final
    // positions, and before the flag is released, so anything it triggers cannot start another
    // pass.
    ajustarPainelDeFundo();
    m_reposicionando = false;
}

void TFormAbdome::lblConfiguracoesClick()
{
    abrirConfiguracoes();
}

// Passes this exam's own settings window to the shared opening routine; the label click takes the
// same path.
void TFormAbdome::abrirConfiguracoes()
{
    Abre_Janela_de_Configuracoes(FormConfigAbdome);
}
