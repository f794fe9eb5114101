// The thyroid and neck report through the exam test kit: exact report texts for each subtype, the
// volumes and their class words, one to six nodules with their categories and puncture
// suggestions, cysts, thyroidectomies, Doppler, lymph nodes, salivary glands, both units, the
// puncture-only report and the wording passes; one report typed out whole.

#include "KitDeExame.h"
#include "Tireoide/ConfigTireoide_Secao.h"
#include "Tireoide/Form_Tireoide.h"

#include <utility>

namespace {

// The RTF prologue that laudo() puts in front of each expected report. It opens the outermost
// group and leaves it open; the brace at the end of laudo() closes it. The texts are compared
// exactly, so a changed space or control word here breaks every case built with laudo().
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

// The whole report from its title, body paragraphs, conclusion lines and hidden tags, as the
// main window's clean-up leaves it (every paragraph follows "\par\par ").
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao, const QString &tags = QString())
{
    // The title is centred (\qc) in font 1 and colour 1. The second \pard drops that centring
    // before the body starts, justified (\qj) in font 0 and colour 2. The title is inserted as it
    // is, so a case that expects Doppler adds " com Doppler" itself.
    QString r = kCabecalho + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 ") + titulo
        + QStringLiteral("\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj \\cf2");
    // The separator goes in front of each paragraph instead of between them, so the first
    // paragraph also follows "\par\par " and an empty list would add nothing.
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    // The heading switches to bold and colour 3, then back to colour 2 and normal weight, so the
    // lines below it look like the body. The volume test searches for this heading joined to its
    // first line, so the two must keep the same spacing.
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    // The tags travel as hidden text between \v and \v0. The pair is written even when there are
    // no tags, so a report without findings ends in an empty hidden run. Several tags are
    // separated by one space and given in one string, for example "#nodulo_tireoide
    // #cisto_coloide".
    return r + QStringLiteral(" \\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

const QString kTireoide = QStringLiteral("Ultrassonografia da Tireoide");
// Opens the conclusion when nothing is found. A report with findings lists them and closes with
// kRestante instead, so the two sentences do not occur together in an expected text.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");
// With a homogeneous gland this sentence and kHomogenea share one paragraph, joined by a space.
// Once a nodule or cyst is described it stands as a paragraph of its own and the texture sentence
// moves to kRestoHomogeneo, after the lesions.
const QString kContornosNormais = QStringLiteral("Tireoide tópica, com dimensões normais e contornos regulares.");
const QString kHomogenea = QStringLiteral("A ecotextura é homogênea, não se observando lesões nodulares.");
// Closes the description of nodules or cysts. It is left out when the gland itself is diffusely
// heterogeneous, as in the case of two isthmus nodules with diffuse disease.
const QString kRestoHomogeneo = QStringLiteral("O restante do parênquima tireoidiano apresenta ecotextura homogênea.");
// Closes the body of the full reports that describe no lymph node, the salivary gland reports
// included. A described node takes its place.
const QString kSemLinfonodos = QStringLiteral("Ausência de linfonodomegalias cervicais.");
// The tail of a sentence whose start names the glands. It has no subject or number of its own, so
// it fits a plural pair ("Glândulas parótidas e submandibulares ") as well as a single gland
// ("Glândula parótida direita ").
const QString kGlandulasNormais = QStringLiteral("de dimensões normais, contornos regulares e ecotextura característica.");
// The three measures of a nodule whose sizes were left at the form's defaults, with decimal commas
// and the full stop that ends the phrase.
const QString kCm3 = QStringLiteral("1,0 x 1,0 x 1,0 cm.");
// The default gland in print order: [0] right lobe, [1] left lobe, [2] isthmus, [3] total. Cases
// pick single lines by index, so the order matters. The total fits the ellipsoid formula, π/6
// times the three measures: 4,0 x 1,2 x 1,2 gives 3,016 for each lobe and 0,3 x 1,6 x 1,8 gives
// 0,452 for the isthmus, together 6,484, printed as 6,5.
const QStringList kMedidas = {QStringLiteral("O lobo direito mede 4,0 x 1,2 x 1,2 cm."), QStringLiteral("O lobo esquerdo mede 4,0 x 1,2 x 1,2 cm."),
                              QStringLiteral("O istmo mede 0,3 x 1,6 x 1,8 cm."),
                              QStringLiteral("Volume tireoidiano estimado em 6,5 cm³ (normal de 6,0 a 14,0 cm³).")};

} // namespace

// Gives each test a thyroid form, set through ajustar() by control name and value and turned into
// a report by gerar(). verificarLaudos() takes rows of a name, the adjustments and the whole
// expected text.
class LaudoTireoideTeste : public KitDeExame<TFormTireoide>
{
protected:
    // The expected texts from laudo() include the hidden tags, so the comparison has to keep them.
    // With tags left out, the text between \v and \v0 would no longer match.
    bool comTags() const override { return true; }
};

// Each row starts from a form at its defaults: the last one expects the thyroid title although the
// rows before it chose salivary glands. In that row the puncture report keeps the nodule and the
// procedure and drops outline, measures, texture, thyroiditis, parathyroids and lymph nodes, while
// Doppler still reaches the title. Glands with a finding get their own sentence and the normal
// ones follow in another, as with heterogeneous parotids beside normal submandibulars. Switching
// off both "normal" choices without choosing a finding writes nothing about those glands and
// leaves the conclusion normal.
TEST_F(LaudoTireoideTeste, NormalEmCadaSubtipo)
{
    // clang-format off
    verificarLaudos({
        {"tireoide", {}, laudo(kTireoide, QStringList{kContornosNormais + QLatin1Char(' ') + kHomogenea} + kMedidas + QStringList{kSemLinfonodos}, {kNormal})},
        {"cervical",
         {{"cbUSCervicalSubtipoDeExame", "US Cervical"}},
         laudo(QStringLiteral("Ultrassonografia Cervical"),
               QStringList{QStringLiteral("Glândulas parótidas e submandibulares ") + kGlandulasNormais, kContornosNormais + QLatin1Char(' ') + kHomogenea}
                   + kMedidas + QStringList{kSemLinfonodos},
               {kNormal})},
        {"glândulas salivares, sem a tireoide",
         {{"cbUSCervicalSubtipoDeExame", "US de Glândulas Salivares"}, {"rbSublinguaisNormais", "1"}},
         laudo(QStringLiteral("Ultrassonografia de Glândulas Salivares"),
               {QStringLiteral("Glândulas parótidas, submandibulares e sublinguais ") + kGlandulasNormais, kSemLinfonodos}, {kNormal})},
        // The Doppler of a hidden panel does not reach the title (a mended fault); the thyroid block
        // writes nothing, not even the global category.
        {"Doppler e categoria de um painel oculto",
         {{"chbTireoideDopplerDescreverFluxoParenquima", "1"}, {"cbUSTireoideTIRADSGlobal", "3"}, {"chbTireoideTireoidite", "1"},
          {"cbUSCervicalSubtipoDeExame", "US de Glândulas Salivares"}, {"rbSubmandibularesNormais", "0"}, {"rbParotidasNormais", "0"}},
         laudo(QStringLiteral("Ultrassonografia de Glândulas Salivares"), {kSemLinfonodos}, {kNormal})},
        {"só submandibulares normais",
         {{"cbUSCervicalSubtipoDeExame", "US de Glândulas Salivares"}, {"rbParotidasHeterogeneas", "1"}},
         laudo(QStringLiteral("Ultrassonografia de Glândulas Salivares"),
               {QStringLiteral("Glândulas parótidas de dimensões normais, apresentando ecotextura difusamente heterogênea."),
                QStringLiteral("Glândulas submandibulares ") + kGlandulasNormais, kSemLinfonodos},
               {QStringLiteral("Glândulas parótidas heterogêneas."), kRestante}, QStringLiteral("#sialoadenite #parotidite"))},
        {"punção com referência só aos nódulos",
         {{"chbPuncaoAspirativa", "1"}, {"chbPAAF_ReferirSoNodulos", "1"}, {"chbTireoideNodulo1Ativar", "1"},
          {"cbNoduloSolido1Localizacao", "terço inferior do lobo direito"}, {"chbTireoideDopplerDescreverFluxoParenquima", "1"},
          {"chbTireoideTireoidite", "1"}, {"chbCitarAusenciaDeNodulosEmParatireoides", "1"}},
         laudo(QStringLiteral("Ultrassonografia da Tireoide com Punção Aspirativa com Doppler"),
               {QStringLiteral("Presença de um nódulo sólido hipoecogênico, de contornos regulares, localizado no terço inferior do lobo direito, "
                               "medindo ") + kCm3,
                QStringLiteral("Realizada punção aspirativa com agulha fina (PAAF) guiada por ultrassonografia, após antissepsia local, sem "
                               "intercorrências imediatas. O material obtido foi encaminhado para análise citológica.")},
               {QStringLiteral("Nódulo tireoidiano à direita."), kRestante}, QStringLiteral("#nodulo_tireoide"))},
    });
    // clang-format on
}

// Checks the class word of the gland size on both sides of each threshold, by moving the limits
// around a fixed gland instead of changing its measures. Two whole reports with enlarged glands
// follow, one judged by the female limits and one by the male ones.
TEST_F(LaudoTireoideTeste, VolumesEPalavraDeClasse)
{
    // The default gland totals 6,5 cm³; the limits move around it.
    struct Caso {
        const char *nome;
        // Limits in tenths of a cm³, written as the settings hold them: "76" stands for 7,6 cm³.
        const char *minimo, *maximo;
        // The exact words expected after "com dimensões ".
        const char *classe;
        const char *conclusao; // empty: none
    };
    // One cm³ beyond a limit separates "discretamente" from the plain word, and the edge itself
    // still counts as slight. With a minimum of 7,6 the edge is 6,6, so 6,5 is "reduzidas"; with
    // 7,5 the edge is 6,5, so it is "discretamente reduzidas". The maximum mirrors this: 5,5 + 1
    // is 6,5 and slight, 5,4 + 1 is 6,4 and exceeded. The rows with limits 75 and 65 need the
    // total taken as the rounded 6,5, since the raw 6,484 would fall below both edges.
    const Caso casos[] = {
        {"6,5 abaixo de 7,6 - 1: reduzidas", "76", "140", "reduzidas", "Tireoide homogênea, com dimensões reduzidas."},
        {"6,5 igual a 7,5 - 1: discretamente reduzidas", "75", "140", "discretamente reduzidas",
         "Tireoide homogênea, com dimensões discretamente reduzidas."},
        {"limites iguais ao total: normais", "65", "65", "normais", ""},
        {"6,5 igual a 5,5 + 1: discretamente aumentadas", "40", "55", "discretamente aumentadas", "Aumento tireoidiano homogêneo."},
        {"6,5 acima de 5,4 + 1: aumentadas", "40", "54", "aumentadas", "Aumento tireoidiano homogêneo."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The female limits are the ones to move, because no row chooses a sex and the form starts
        // as female; the man's case further down has to tick rbTireoideSexoMASC.
        VolMinTireoideFem = QLatin1String(c.minimo);
        VolMaxTireoideFem = QLatin1String(c.maximo);
        // The reset comes after the new limits and before gerar(), so each row reports on a
        // default gland from a form reset under its own limits.
        form->btnReiniciar->click();
        const QString r = gerar();
        // The class word sits between "com dimensões " and " e contornos", so "reduzidas" cannot
        // pass on a report that says "discretamente reduzidas".
        EXPECT_TRUE(
            r.contains(QStringLiteral("Tireoide tópica, com dimensões ") + QString::fromUtf8(c.classe) + QStringLiteral(" e contornos regulares.")))
            << r.toStdString();
        // Read as UTF-8 because of the accents; the limits above are plain digits, for which
        // Latin-1 is enough.
        const QString conclusao = QString::fromUtf8(c.conclusao);
        // The search text begins at the heading, so the sentence has to be the first line of the
        // conclusion and not merely occur somewhere in the report. The row with an empty
        // conclusion expects kNormal there.
        EXPECT_EQ(r.contains(QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par ") + (conclusao.isEmpty() ? kNormal : conclusao)), true);
        // The goitre tag must appear in the two rows that conclude with "Aumento tireoidiano
        // homogêneo." and be absent from the other three, the reduced glands included.
        EXPECT_EQ(r.contains(QStringLiteral("#bocio")), conclusao.startsWith(QStringLiteral("Aumento")));
    }
    // The limits live outside the form, so a reset does not bring them back. Without these two
    // lines the last row's 4,0 and 5,4 would stay in force, and the goitre report below would not
    // print "normal de 6,0 a 14,0 cm³". In that report each lobe of 6,0 x 2,0 x 2,0 gives 12,57,
    // and with the isthmus at 0,45 the total is 25,6. The man has one such lobe and one default
    // lobe: 12,57 + 3,02 + 0,45 = 16,0.
    VolMinTireoideFem = QStringLiteral("60");
    VolMaxTireoideFem = QStringLiteral("140");

    // An enlarged gland, whole.
    // clang-format off
    verificarLaudos({
        {"bócio",
         {{"nudTirLoboDir3", "60"}, {"nudTirLoboDir2", "20"}, {"nudTirLoboDir1", "20"}, {"nudTirLoboEsq3", "60"}, {"nudTirLoboEsq2", "20"},
          {"nudTirLoboEsq1", "20"}},
         laudo(kTireoide,
               {QStringLiteral("Tireoide tópica, com dimensões aumentadas e contornos regulares. ") + kHomogenea,
                QStringLiteral("O lobo direito mede 6,0 x 2,0 x 2,0 cm."), QStringLiteral("O lobo esquerdo mede 6,0 x 2,0 x 2,0 cm."), kMedidas[2],
                QStringLiteral("Volume tireoidiano estimado em 25,6 cm³ (normal de 6,0 a 14,0 cm³)."), kSemLinfonodos},
               {QStringLiteral("Aumento tireoidiano homogêneo."), kRestante}, QStringLiteral("#bocio"))},
        // Male limits apply to a man; the enlarged gland with a cyst concludes the cyst only.
        {"homem com cisto",
         {{"rbTireoideSexoMASC", "1"}, {"nudTirLoboDir3", "60"}, {"nudTirLoboDir2", "20"}, {"nudTirLoboDir1", "20"},
          {"chbTireoideCistosColoides", "1"}, {"cbTireoideCistosColoidesLado", "istmo"}},
         laudo(kTireoide,
               {QStringLiteral("Tireoide tópica, com dimensões aumentadas e contornos regulares."),
                QStringLiteral("Presença de cistos de conteúdo anecogênico e contornos regulares distribuídos pelo parênquima, medindo até 0,4 cm, o "
                               "maior deles situado no istmo."),
                kRestoHomogeneo, QStringLiteral("O lobo direito mede 6,0 x 2,0 x 2,0 cm."), kMedidas[1], kMedidas[2],
                QStringLiteral("Volume tireoidiano estimado em 16,0 cm³ (normal de 6,0 a 14,0 cm³)."),
                kSemLinfonodos},
               {QStringLiteral("Prováveis cistos coloides."), kRestante}, QStringLiteral("#cisto_coloide"))},
    });
    // clang-format on
}

// Follows the isthmus through its forms: three measures with a volume, threadlike and unmeasured,
// and one thickness with or without a fixed volume. The printed total shows in each case what the
// isthmus adds to the two lobes, which make 6,03 cm³ together.
TEST_F(LaudoTireoideTeste, IstmoFixoFiliformeEVolumesDosLobos)
{
    // Settings are held as text, so the switch is the word "true". It adds a volume to each lobe
    // line and to a measured isthmus: 3,016 prints as 3,0 and 0,452 as 0,5. A threadlike isthmus
    // has no volume to print and leaves the total, which drops from 6,5 to 6,0.
    CitarVolumeDosLobosTireoidianos = QStringLiteral("true");
    // An assertion and not an expectation: if the section cannot be saved, the reports below would
    // be judged against settings that were not stored.
    ASSERT_TRUE(Secao_ConfiguracoesTireoide().gravar());
    // clang-format off
    verificarLaudos({
        {"volumes dos lobos e do istmo",
         {},
         laudo(kTireoide,
               {kContornosNormais + QLatin1Char(' ') + kHomogenea, QStringLiteral("O lobo direito mede 4,0 x 1,2 x 1,2 cm. Volume = 3,0 cm³"),
                QStringLiteral("O lobo esquerdo mede 4,0 x 1,2 x 1,2 cm. Volume = 3,0 cm³"), QStringLiteral("O istmo mede 0,3 x 1,6 x 1,8 cm. Volume = 0,5 cm³"),
                kMedidas[3], kSemLinfonodos},
               {kNormal})},
        {"istmo filiforme fora do total",
         {{"chbTireoideIstmoFiliforme", "1"}},
         laudo(kTireoide,
               {kContornosNormais + QLatin1Char(' ') + kHomogenea, QStringLiteral("O lobo direito mede 4,0 x 1,2 x 1,2 cm. Volume = 3,0 cm³"),
                QStringLiteral("O lobo esquerdo mede 4,0 x 1,2 x 1,2 cm. Volume = 3,0 cm³"), QStringLiteral("O istmo é filiforme, não mensurável."),
                QStringLiteral("Volume tireoidiano estimado em 6,0 cm³ (normal de 6,0 a 14,0 cm³)."), kSemLinfonodos},
               {kNormal})},
    });
    // clang-format on
    // One isthmus measure: a fixed 1 cm³, or (not fixed) a volume that is counted but never printed.
    USTireoideIstmoMedidas = QStringLiteral("1");
    // Places the isthmus line before the lobes. In the reports above, with this setting untouched,
    // it comes after them.
    TireoideCitarIstmoAonde = QStringLiteral("antes");
    ASSERT_TRUE(Secao_ConfiguracoesTireoide().gravar());
    // The settings have to be saved first; clearing aplicado and calling FormPaint() by hand then
    // has the open form take them up again. Other tests here repeat the same steps after a change
    // of settings.
    aplicado = false;
    form->FormPaint();
    form->btnReiniciar->click();
    QString r = gerar();
    // One unbroken piece of text checks three things together: the thickness wording, the fixed
    // volume, and the position right before the right lobe.
    EXPECT_TRUE(r.contains(QStringLiteral("\\par\\par O istmo tem espessura de 0,3 cm. Volume estimado = 1,0 cm³\\par\\par O lobo direito mede")))
        << r.toStdString();
    // The fixed 1 cm³ replaces the computed isthmus volume: 3,016 + 3,016 + 1 = 7,03, printed as
    // 7,0.
    EXPECT_TRUE(r.contains(QStringLiteral("Volume tireoidiano estimado em 7,0 cm³")));
    // Changed without saving, painting or resetting, and the next gerar() already follows it, so
    // the report must read this setting at the moment it is generated.
    FixarVolumeDoIstmoEm1ml = QStringLiteral("false");
    r = gerar();
    // The paragraph break right after "0,3 cm." shows that no volume is printed for the isthmus.
    EXPECT_TRUE(r.contains(QStringLiteral("O istmo tem espessura de 0,3 cm.\\par\\par O lobo direito mede")));
    // The two lobes alone make 6,03, so what the unfixed isthmus adds here is too small to alter
    // the printed figure.
    EXPECT_TRUE(r.contains(QStringLiteral("Volume tireoidiano estimado em 6,0 cm³")));
}

// A single nodule is told in one paragraph without a label, even from box 3, and its categories
// and puncture advice join the conclusion line. Several nodules become a list grouped by right
// lobe, left lobe and isthmus; N1, N2, N4 are the box numbers, not a running count. Words common
// to all move to the introduction in the plural. Puncture advice for some names them ("do nódulo
// N4"); for all it says "dos nódulos citados". Isthmus nodules alone give a conclusion without a
// side. The multiple nodules option replaces the single boxes, so box 1 and its puncture advice
// vanish.
TEST_F(LaudoTireoideTeste, UmTresESeisNodulos)
{
    // Ends in a comma and a space because "medindo" or other words follow. The six nodule case
    // repeats it in each entry: N3 is isoechoic, so the description is no longer common to all and
    // cannot move to the introduction.
    const QString nodulo = QStringLiteral("nódulo sólido hipoecogênico, de contornos regulares, ");
    // clang-format off
    verificarLaudos({
        {"um nódulo com categoria e punção",
         {{"chbTireoideNodulo3Ativar", "1"}, {"cbNoduloSolido3Localizacao", "terço médio do lobo direito"},
          {"cbTirNodSolido3Calcificacoes", "com calcificações grosseiras"}, {"cbUSTireoideTIRADSNodulo3", "3"}, {"cbUSTireoideTomimoriNodulo3", "II"},
          {"chbSugerirPAAFNod3", "1"}, {"chbMaisAltoDoQueLargoNod3", "1"}, {"chbTirNodSolido3Vasc", "1"}, {"cbTirNodSolido3Vasc", "indetectável"},
          {"chbTirNodSolido3IR", "1"}},
         laudo(kTireoide + QStringLiteral(" com Doppler"),
               QStringList{kContornosNormais,
                           QStringLiteral("Presença de um nódulo sólido hipoecogênico, de contornos regulares, com calcificações grosseiras, localizado no "
                                          "terço médio do lobo direito, medindo 1,0 x 1,0 x 1,0 cm. O nódulo possui orientação vertical (mais alto do que "
                                          "largo). Não possui fluxo detectável ao Doppler. Classificação TIRADS: 3. Classificação Tomimori: II."),
                           kRestoHomogeneo}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Nódulo tireoidiano à direita. Classificação TIRADS: 3. Classificação Tomimori: II. Sugere-se avaliação "
                               "complementar com punção aspirativa (PAAF)."),
                kRestante},
               QStringLiteral("#nodulo_tireoide"))},
        {"três nódulos, categorias de dois e punção de um",
         {{"chbTireoideNodulo1Ativar", "1"}, {"cbNoduloSolido1Localizacao", "terço médio do lobo direito"}, {"cbUSTireoideTIRADSNodulo1", "2"},
          {"chbTireoideNodulo2Ativar", "1"}, {"chbTireoideNodulo4Ativar", "1"}, {"cbNoduloSolido4Localizacao", "terço inferior do lobo esquerdo"},
          {"cbUSTireoideTIRADSNodulo4", "4"}, {"chbSugerirPAAFNod4", "1"}},
         laudo(kTireoide,
               QStringList{kContornosNormais,
                           QStringLiteral("São identificados três nódulos sólidos hipoecogênicos, de contornos regulares, assim caracterizados:"),
                           QStringLiteral("\\b Lobo direito:\\b0\\par - N1: terço médio, medindo 1,0 x 1,0 x 1,0 cm. Classificação TIRADS: 2."),
                           QStringLiteral("\\b Lobo esquerdo:\\b0\\par - N2: terço superior, medindo 1,0 x 1,0 x 1,0 cm.\\par - N4: terço inferior, medindo "
                                          "1,0 x 1,0 x 1,0 cm. Classificação TIRADS: 4."),
                           kRestoHomogeneo}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Nódulos tireoidianos bilaterais."),
                QStringLiteral("\\b Classificação TIRADS dos nódulos encontrados:\\b0\\par N1: Classificação TIRADS: 2.\\par N4: Classificação TIRADS: 4."),
                QStringLiteral("Sugere-se avaliação complementar do nódulo N4 com punção aspirativa (PAAF)."), kRestante},
               QStringLiteral("#nodulo_tireoide"))},
        {"seis nódulos em lobos e istmo, punção de todos",
         {{"chbTireoideNodulo1Ativar", "1"}, {"cbNoduloSolido1Localizacao", "terço superior do lobo direito"},
          {"chbTireoideNodulo2Ativar", "1"}, {"cbNoduloSolido2Localizacao", "terço médio do lobo esquerdo"},
          {"chbTireoideNodulo3Ativar", "1"}, {"cbNoduloSolido3Localizacao", "istmo à direita"}, {"cbTirNodSolido3a", "isoecogênico"},
          {"chbTireoideNodulo4Ativar", "1"}, {"cbNoduloSolido4Localizacao", "terço inferior do lobo direito"},
          {"chbTireoideNodulo5Ativar", "1"}, {"cbNoduloSolido5Localizacao", "istmo à esquerda"},
          {"chbTireoideNodulo6Ativar", "1"}, {"cbNoduloSolido6Localizacao", "terço inferior do lobo esquerdo"},
          {"chbSugerirPAAFNod1", "1"}, {"chbSugerirPAAFNod2", "1"}, {"chbSugerirPAAFNod3", "1"}, {"chbSugerirPAAFNod4", "1"},
          {"chbSugerirPAAFNod5", "1"}, {"chbSugerirPAAFNod6", "1"}},
         laudo(kTireoide,
               QStringList{kContornosNormais, QStringLiteral("São identificados seis nódulos assim caracterizados:"),
                           QStringLiteral("\\b Lobo direito:\\b0\\par - N1: terço superior, ") + nodulo + QStringLiteral("medindo ") + kCm3
                               + QStringLiteral("\\par - N4: terço inferior, ") + nodulo + QStringLiteral("medindo ") + kCm3,
                           QStringLiteral("\\b Lobo esquerdo:\\b0\\par - N2: terço médio, ") + nodulo + QStringLiteral("medindo ") + kCm3
                               + QStringLiteral("\\par - N6: terço inferior, ") + nodulo + QStringLiteral("medindo ") + kCm3,
                           QStringLiteral("\\b Istmo:\\b0\\par - N3: à direita, nódulo sólido isoecogênico, de contornos regulares, medindo ") + kCm3
                               + QStringLiteral("\\par - N5: à esquerda, ") + nodulo + QStringLiteral("medindo ") + kCm3,
                           kRestoHomogeneo}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Nódulos tireoidianos bilaterais."),
                QStringLiteral("Sugere-se avaliação complementar dos nódulos citados com punção aspirativa (PAAF)."), kRestante},
               QStringLiteral("#nodulo_tireoide"))},
        {"dois nódulos no istmo, um sem local: rótulo seguido de medindo",
         {{"chbTireoideNodulo2Ativar", "1"}, {"cbNoduloSolido2Localizacao", "istmo"}, {"chbTireoideNodulo5Ativar", "1"},
          {"cbNoduloSolido5Localizacao", "istmo"}, {"chbSugerirPAAFNod2", "1"}, {"chbSugerirPAAFNod5", "1"}, {"chbTireoideTireopatiaDifusa", "1"}},
         laudo(kTireoide,
               QStringList{QStringLiteral("Tireoide tópica, com dimensões normais e contornos regulares. A ecotextura é difusamente heterogênea."),
                           QStringLiteral("São identificados dois nódulos sólidos hipoecogênicos, de contornos regulares, localizados no istmo:\\par - N2: "
                                          "medindo 1,0 x 1,0 x 1,0 cm.\\par - N5: medindo 1,0 x 1,0 x 1,0 cm.")}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Sinais ecográficos inespecíficos de tireoidopatia difusa."), QStringLiteral("Nódulos tireoidianos."),
                QStringLiteral("Sugere-se avaliação complementar dos nódulos citados com punção aspirativa (PAAF)."), kRestante},
               QStringLiteral("#tireoidopatia_difusa #nodulo_tireoide"))},
        {"múltiplos nódulos",
         {{"chbTireoideNodulo1Ativar", "1"}, {"chbSugerirPAAFNod1", "1"}, {"chbTireoideMultiplosNodulosAtivar", "1"},
          {"cbTirNodsSolidosNatureza", "mistos"}, {"chbTirMultiplosNodsSolidosVasc", "1"}, {"chbTirMultiplosNodsSolidosIR", "1"},
          {"nudTirMultiplosNodsSolidosIR", "0,72"}},
         laudo(kTireoide + QStringLiteral(" com Doppler"),
               QStringList{QStringLiteral("Tireoide tópica, com dimensões normais e contornos lobulados."),
                           QStringLiteral("Presença de múltiplos nódulos mistos distribuídos pelo parênquima tireoidiano, hipoecogênicos, de contornos "
                                          "regulares, medindo até 1,0 cm à direita e até 1,0 cm à esquerda. Ao Doppler a maioria dos nódulos apresenta "
                                          "vascularização periférica e central, com índice de resistividade médio de 0,72."),
                           kRestoHomogeneo}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Tireoide heterogênea, com padrão multinodular."), kRestante}, QStringLiteral("#nodulo_tireoide"))},
    });
    // clang-format on
}

// Checks that an unreadable measure stops the report with one message, and that the form recovers
// once the value is corrected, without a reset.
TEST_F(LaudoTireoideTeste, MedidaQueNaoEhNumeroParaSemLaudo)
{
    // A nodule size that is not a number ends the generation with the section's message; nothing
    // reaches the editor. Mended, the same form gives its report.
    ajustar({{"chbTireoideNodulo3Ativar", "1"}});
    auto *campo = controle<TCampoNumerico>("nudTirNod3a");
    // Writes to the line edit inside the numeric field, not through the field's own setText() used
    // further down, so the text arrives as typed characters. A lone decimal comma holds no digit
    // and cannot become a number.
    campo->findChild<QLineEdit *>()->setText(QStringLiteral(","));
    // Empties the record of dialogs, so the single message counted below can only come from this
    // generation.
    dialogos->limpar();
    // Remembered before generating: the test compares the number of delivered reports, not their
    // absence, and so does not depend on what was delivered earlier.
    const int entregues = int(saida.laudosEntregues.size());
    EXPECT_TRUE(gerar().isEmpty());
    EXPECT_EQ(saida.laudosEntregues.size(), entregues);
    // The size is asserted before front() is read, since reading the first element of an empty
    // list is undefined.
    ASSERT_EQ(dialogos->textos().size(), 1);
    // Compares the opening words alone, because the name of the section follows the quotation
    // mark.
    EXPECT_TRUE(dialogos->textos().front().startsWith(QStringLiteral("Há uma medida vazia ou inválida na seção \"")))
        << dialogos->textos().front().toStdString();
    // A valid number in the same field is enough for the next gerar() to give a report.
    campo->setText(QStringLiteral("8"));
    EXPECT_FALSE(gerar().isEmpty());
}

// Checks how a list of nodules is worded: when the description is shared, when each entry keeps
// its own, how labels and categories are shown, and how an entry without a place begins.
TEST_F(LaudoTireoideTeste, NodulosEmListaComDescricoesERotulos)
{
    // Resets, adjusts and generates, then returns the nodule passage alone. The reset keeps
    // nodules of one call out of the next.
    const auto nodulos = [this](const std::vector<Ajuste> &a) {
        form->btnReiniciar->click();
        ajustar(a);
        const QString r = gerar();
        const qsizetype i = r.indexOf(QStringLiteral("São identificados"));
        // Cuts from "São identificados" up to the paragraph "O restante", which follows the list
        // when the rest of the gland is homogeneous. It needs two or more nodules, since a single
        // one is introduced by other words. If either phrase is absent, the cut cannot equal an
        // expected text, so the comparison fails.
        return r.mid(i, r.indexOf(QStringLiteral("\\par\\par O restante")) - i);
    };
    // Three in the right lobe with one description: no heading, the shared words in the plural.
    // clang-format off
    EXPECT_EQ(nodulos({{"chbTireoideNodulo1Ativar", "1"}, {"cbNoduloSolido1Localizacao", "terço superior do lobo direito"},
                       {"cbTirNodSolido1a", "isoecogênico, com halo hipoecogênico fino"}, {"chbMaisAltoDoQueLargoNod1", "1"},
                       {"chbTireoideNodulo2Ativar", "1"}, {"cbNoduloSolido2Localizacao", "terço médio do lobo direito"},
                       {"cbTirNodSolido2a", "isoecogênico, com halo hipoecogênico fino"}, {"chbMaisAltoDoQueLargoNod2", "1"},
                       {"chbTireoideNodulo3Ativar", "1"}, {"cbNoduloSolido3Localizacao", "terço inferior do lobo direito"},
                       {"cbTirNodSolido3a", "isoecogênico, com halo hipoecogênico fino"}, {"chbMaisAltoDoQueLargoNod3", "1"},
                       {"cbTirNodSolidoNatureza3", "espongiforme (com múltiplos microcistos)"}}),
              QStringLiteral("São identificados três nódulos localizados no lobo direito:\\par - terço superior, nódulo sólido isoecogênico, com halo "
                             "hipoecogênico fino, de contornos regulares, com orientação vertical (mais alto do que largo), medindo 1,0 x 1,0 x 1,0 "
                             "cm.\\par - terço médio, nódulo sólido isoecogênico, com halo hipoecogênico fino, de contornos regulares, com orientação "
                             "vertical (mais alto do que largo), medindo 1,0 x 1,0 x 1,0 cm.\\par - terço inferior, nódulo espongiforme (com múltiplos "
                             "microcistos) isoecogênico, com halo hipoecogênico fino, de contornos regulares, com orientação vertical (mais alto do que "
                             "largo), medindo 1,0 x 1,0 x 1,0 cm."));
    // Both nodules are alike here, so their description moves into the introduction and every part
    // of it agrees in number: "com halos hipoecogênicos finos", "mais altos do que largos". The
    // entries keep place and measures. In the call above, nodule 3 is spongiform, and that one
    // difference makes each entry carry its full description in the singular. Neither list has
    // labels, as no nodule has a category or puncture advice.
    EXPECT_EQ(nodulos({{"chbTireoideNodulo1Ativar", "1"}, {"cbNoduloSolido1Localizacao", "terço superior do lobo direito"},
                       {"cbTirNodSolido1a", "isoecogênico, com halo hipoecogênico fino"}, {"chbMaisAltoDoQueLargoNod1", "1"},
                       {"chbTireoideNodulo2Ativar", "1"}, {"cbNoduloSolido2Localizacao", "terço médio do lobo direito"},
                       {"cbTirNodSolido2a", "isoecogênico, com halo hipoecogênico fino"}, {"chbMaisAltoDoQueLargoNod2", "1"}}),
              QStringLiteral("São identificados dois nódulos sólidos isoecogênicos, com halos hipoecogênicos finos, de contornos regulares, com "
                             "orientação vertical (mais altos do que largos), localizados no lobo direito:\\par - terço superior, medindo 1,0 x 1,0 x "
                             "1,0 cm.\\par - terço médio, medindo 1,0 x 1,0 x 1,0 cm."));
    // clang-format on
    // Labels follow the boxes' numbers when a setting asks for them; a Tomimori class on one nodule
    // and a TIRADS category on another give the combined list.
    ReferirNodulosComN1 = QStringLiteral("true");
    // Clears nodules 1 and 2 left by the last call of the lambda; otherwise nodule 1 would still
    // be ticked and appear in this list.
    form->btnReiniciar->click();
    // clang-format off
    ajustar({{"chbTireoideNodulo2Ativar", "1"}, {"cbUSTireoideTomimoriNodulo2", "III"}, {"chbTireoideNodulo5Ativar", "1"},
             {"cbNoduloSolido5Localizacao", "istmo à esquerda"}, {"cbUSTireoideTIRADSNodulo5", "5"}, {"cbUSTireoideTomimoriNodulo5", "IV"}});
    // clang-format on
    const QString r = gerar();
    // Nodule 2 was given no place, so its default, the upper third of the left lobe, decides its
    // heading. Nodule 5 lies in the isthmus to the left: the heading takes the word "Istmo" and
    // the entry keeps "à esquerda".
    EXPECT_TRUE(r.contains(QStringLiteral("\\b Lobo esquerdo:\\b0\\par - N2: terço superior, medindo 1,0 x 1,0 x 1,0 cm. Classificação Tomimori: "
                                          "III.\\par\\par \\b Istmo:\\b0\\par - N5: à esquerda, medindo")))
        << r.toStdString();
    // With both systems in use the heading speaks of risk in general, where a list with TIRADS
    // alone says "Classificação TIRADS dos nódulos encontrados". N5 has both and shows them on one
    // line, TIRADS first. Both nodules lie to the left, so the conclusion can name that side.
    EXPECT_TRUE(
        r.contains(QStringLiteral("Nódulos tireoidianos à esquerda.\\par\\par \\b Classificação de risco dos nódulos encontrados:\\b0\\par N2: "
                                  "Classificação Tomimori: III.\\par N5: Classificação TIRADS: 5. Classificação Tomimori: IV.")))
        << r.toStdString();

    // A nodule in the isthmus itself, described apart from the others: its entry opens on the
    // noun, with or without its label, never on a comma.
    for (const auto &[comRotulo, entrada] : {std::pair{"true", "\\par - N5: nódulo sólido isoecogênico, de contornos regulares, medindo"},
                                             std::pair{"false", "\\par - nódulo sólido isoecogênico, de contornos regulares, medindo"}}) {
        // The setting is text, so the loop passes the words "true" and "false". The expected entry
        // is the same but for the label "N5: ".
        ReferirNodulosComN1 = QLatin1String(comRotulo);
        form->btnReiniciar->click();
        // Nodule 1 keeps the default hypoechoic texture while nodule 5 is isoechoic. The
        // difference forces a description into each entry, which is the situation where a missing
        // place could leave a comma behind.
        ajustar({{"chbTireoideNodulo1Ativar", "1"},
                 {"chbTireoideNodulo5Ativar", "1"},
                 {"cbNoduloSolido5Localizacao", "istmo"},
                 {"cbTirNodSolido5a", "isoecogênico"}});
        // Within this loop the name laudo means the report text and hides the helper function of
        // the same name.
        const QString laudo = gerar();
        // The entry must follow its heading directly. "istmo" has nothing left to say once the
        // heading has used the word, so the text goes straight to the noun.
        EXPECT_TRUE(laudo.contains(QStringLiteral("\\b Istmo:\\b0") + QString::fromUtf8(entrada))) << laudo.toStdString();
        // Searches the whole report, not this entry alone, for a comma stranded after a label or a
        // dash.
        EXPECT_FALSE(laudo.contains(QStringLiteral(": ,")) || laudo.contains(QStringLiteral("- ,"))) << laudo.toStdString();
    }
}

// A cyst next to a nodule is introduced with "também", and one in the isthmus concludes without a
// side. After total removal the measures and volume disappear, but Doppler is still described.
// After partial removal the isthmus goes too: the remaining lobe alone gives 3,0 cm³, printed
// without a normal range, and with multiple nodules the size of the remaining side is the one
// cited. A cited artery is added as a line under the normal artery sentence. The parathyroid
// sentence and a global TIRADS category are not findings, so the conclusion stays normal and the
// category follows it.
TEST_F(LaudoTireoideTeste, CistosTireoidectomiasEDoppler)
{
    // clang-format off
    verificarLaudos({
        {"cisto coloide único",
         {{"chbTireoideCistoColoideUnico", "1"}},
         laudo(kTireoide,
               QStringList{kContornosNormais,
                           QStringLiteral("Nota-se cisto de 0,4 cm, com conteúdo anecogênico e contornos regulares, situado no terço superior do lobo "
                                          "esquerdo."),
                           kRestoHomogeneo}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Provável cisto coloide à esquerda."), kRestante}, QStringLiteral("#cisto_coloide"))},
        {"cisto no istmo e nódulo: sem lado e sem contorno do cisto",
         {{"chbTireoideNodulo1Ativar", "1"}, {"cbNoduloSolido1Localizacao", "istmo"}, {"chbTireoideCistoColoideUnico", "1"},
          {"cbTireoideCistoColoideUnico", "istmo"}},
         laudo(kTireoide,
               QStringList{kContornosNormais,
                           QStringLiteral("Presença de um nódulo sólido hipoecogênico, de contornos regulares, localizado no istmo, medindo ") + kCm3,
                           QStringLiteral("Nota-se também cisto de 0,4 cm, com conteúdo anecogênico e contornos regulares, situado no istmo."),
                           kRestoHomogeneo}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Nódulo tireoidiano."), QStringLiteral("Provável cisto coloide."), kRestante},
               QStringLiteral("#nodulo_tireoide #cisto_coloide"))},
        {"tireoidectomia total",
         {{"chbTireoideAusente", "1"}, {"chbTireoideDopplerDescreverFluxoParenquima", "1"}},
         laudo(kTireoide + QStringLiteral(" com Doppler"),
               {QStringLiteral("Tireoide não caracterizada (status pós-cirúrgico). Não há evidências sonográficas de lesões focais no leito "
                               "tireoidiano."),
                QStringLiteral("A avaliação do parênquima tireoidiano com Doppler não demonstra áreas de fluxo anômalo."),
                QStringLiteral("As artérias tireoidianas apresentam curvas espectrais e velocidades sistólicas dentro da normalidade."), kSemLinfonodos},
               {QStringLiteral("Controle pós tireoidectomia total."), kRestante}, QStringLiteral("#tireoidectomia"))},
        {"hemitireoidectomia direita",
         {{"chbHemitireoidectomia", "1"}},
         laudo(kTireoide,
               {QStringLiteral("Lobo direito ausente (status pós cirúrgico)."),
                QStringLiteral("Lobo esquerdo tópico, com contornos regulares. ") + kHomogenea,
                kMedidas[1], QStringLiteral("Volume tireoidiano estimado em 3,0 cm³."), kSemLinfonodos},
               {QStringLiteral("Tireoidectomia parcial direita."), kRestante})},
        {"hemitireoidectomia esquerda com múltiplos nódulos",
         {{"chbHemitireoidectomia", "1"}, {"cbHemitireoidectomiaLado", "esquerda"}, {"chbTireoideMultiplosNodulosAtivar", "1"},
          {"nudTirMultiplosNodsb", "14"}, {"nudTirMultiplosNodsc", "9"}},
         laudo(kTireoide,
               QStringList{QStringLiteral("Lobo esquerdo ausente (status pós cirúrgico)."),
                           QStringLiteral("Lobo direito tópico, com contornos lobulados."),
                           QStringLiteral("Presença de múltiplos nódulos sólidos distribuídos pelo parênquima tireoidiano, hipoecogênicos, de contornos "
                                          "regulares, medindo até 1,4 cm."),
                           kRestoHomogeneo, kMedidas[0], QStringLiteral("Volume tireoidiano estimado em 3,0 cm³."), kSemLinfonodos},
               {QStringLiteral("Tireoidectomia parcial esquerda."), QStringLiteral("Tireoide heterogênea, com padrão multinodular."), kRestante},
               QStringLiteral("#nodulo_tireoide"))},
        {"hiperfluxo com uma artéria citada",
         {{"chbTireoideDopplerDescreverFluxoParenquima", "1"}, {"rbTireoideDopplerHiperfluxo", "1"}, {"chbCitarVelSistArtTirInfE", "1"},
          {"chbCitarIRArtTirInfE", "1"}, {"chbTireoideTireoidite", "1"}},
         laudo(kTireoide + QStringLiteral(" com Doppler"),
               QStringList{QStringLiteral("Tireoide tópica, com dimensões normais e contornos regulares. A ecotextura é difusamente heterogênea, "
                                          "observando-se áreas hipoecogênicas confluentes, de limites mal definidos, distribuídas pelo parênquima."),
                           QStringLiteral("A avaliação do parênquima tireoidiano com Doppler demonstra sinais de hiperfluxo difuso."),
                           QStringLiteral("As artérias tireoidianas apresentam curvas espectrais e velocidades sistólicas dentro da normalidade.\\par \\b "
                                          "A. Tir. Inferior esq:\\b0  Vel. Sist. = 40 cm/s  I. R. = 0,65")}
                   + kMedidas + QStringList{kSemLinfonodos},
               {QStringLiteral("Sinais de tireoidopatia difusa com padrão ecotextural compatível com tireoidite."),
                QStringLiteral("Sinais de hipervascularização difusa do parênquima ao Doppler."), kRestante},
               QStringLiteral("#tireoidite"))},
        {"paratireoides e categoria global num exame normal",
         {{"chbCitarAusenciaDeNodulosEmParatireoides", "1"}, {"cbUSTireoideTIRADSGlobal", "2"}},
         laudo(kTireoide,
               QStringList{kContornosNormais + QLatin1Char(' ') + kHomogenea,
                           QStringLiteral("Não se observam nódulos na topografia das paratireoides.")}
                   + kMedidas + QStringList{kSemLinfonodos},
               {kNormal, QStringLiteral("Classificação final com base no \\i \"Thyroid Imaging Reporting and Data System\"\\i0  (TIRADS): 2")})},
    });
    // clang-format on
}

// Undetectable flow suppresses the resistivity index even when its box is ticked, and 0,8 is
// printed with two decimals. A finding in one gland of a pair gives that gland its sentence and
// the other a normal one. Intraglandular nodes of usual aspect are described in the body but add
// no conclusion and no tag. In the last row three submandibular choices are set in turn and the
// report follows the last, "aumentadas". Sublingual glands are not mentioned where no choice was
// made for them. The tags follow the order of the conclusion lines.
TEST_F(LaudoTireoideTeste, LinfonodosEGlandulasSalivares)
{
    // clang-format off
    verificarLaudos({
        {"linfonodo sem fluxo não cita o índice, lado vazio sem branco solto",
         {{"chbTireoideLinfonodoIsoladoAtivar", "1"}, {"cbTirLinfonodoIsoladoLocal", "sítio nodal IIA"}, {"cbTirLinfonodoIsoladoLado", ""},
          {"chbTirLinfonodoIsoladoVasc", "1"}, {"cbTirLinfonodoIsoladoFluxo", "indetectável"}, {"chbTirLinfonodoIsoladoIR", "1"}},
         laudo(kTireoide,
               QStringList{kContornosNormais + QLatin1Char(' ') + kHomogenea} + kMedidas
                   + QStringList{QStringLiteral("No sítio nodal IIA nota-se um linfonodo hipoecogênico de contornos regulares, medindo 1,0 x 1,0 x 1,0 "
                                                "cm. Não possui fluxo detectável ao Doppler.")},
               {QStringLiteral("Linfonodomegalia cervical."), kRestante}, QStringLiteral("#linfonodomegalia_cervical"))},
        {"múltiplos linfonodos com calcificação e índice",
         {{"chbTireoideMultiplosLinfonodosAtivar", "1"}, {"cbTirMultiplosLinfonodosCalcificacoes", "com calcificações grosseiras"},
          {"cbTirMultiplosLinfonodosLocalD", "sítio nodal III"}, {"cbTirMultiplosLinfonodosLocalE", ""}, {"nudTirMultiplosLinfonodos1a", "15"},
          {"chbTirMultiplosLinfonodosVasc", "1"}, {"cbTirMultiplosLinfonodosFluxo", "predominantemente central"}, {"chbTirMultiplosLinfonodosIR", "1"},
          {"edtTirMultiplosLinfonodosIR", "0,8"}},
         laudo(kTireoide,
               QStringList{kContornosNormais + QLatin1Char(' ') + kHomogenea} + kMedidas
                   + QStringList{QStringLiteral("Presença de múltiplos linfonodos hipoecogênicos de contornos regulares, com calcificações grosseiras, "
                                                "medindo até 1,5 x 1,0 cm à direita (sítio nodal III) e até 1,0 x 1,0 cm à esquerda (). Ao Doppler a "
                                                "vascularização dos linfonodos é predominantemente central, com índice de resistividade de 0,80.")},
               {QStringLiteral("Linfonodomegalias cervicais."), kRestante}, QStringLiteral("#linfonodomegalia_cervical"))},
        {"glândulas salivares com achados",
         {{"cbUSCervicalSubtipoDeExame", "US de Glândulas Salivares"}, {"rbParotidasAumentadas", "1"}, {"cbParotidasAumentadasLado", "à esquerda"},
          {"rbSubmandibularesNodulo", "1"}, {"cbSubmandibularesNoduloLado", "direita"}, {"chbSubmandibularesNoduloCitarVascularizacao", "1"},
          {"cbSubmandibularesNoduloTipoVascularizacao", "predominantemente central"}, {"chbSubmandibularesNoduloCitarIR", "1"},
          {"chbSubmandibularesNoduloMisto", "1"}, {"rbSublinguaisEctasiaDuctal", "1"}, {"chbSublinguaisEctasiaDuctalCalculo", "1"},
          {"nudSublinguaisEctasiaDuctalCalibre", "3"}},
         laudo(QStringLiteral("Ultrassonografia de Glândulas Salivares"),
               {QStringLiteral("Glândula parótida esquerda com dimensões aumentadas e ecotextura difusamente heterogênea."),
                QStringLiteral("Glândula parótida direita ") + kGlandulasNormais,
                QStringLiteral("Na glândula submandibular direita nota-se um nódulo misto, hipoecogênico, de contornos regulares, medindo 1,0 x 1,0 x "
                               "1,0 cm. Ao Doppler a vascularização é predominantemente central, com índice de resistividade de 0,60."),
                QStringLiteral("Glândula submandibular esquerda ") + kGlandulasNormais,
                QStringLiteral("Glândula sublingual esquerda apresentando ectasia ductal, com calibre máximo de 0,3 cm, notando-se cálculo de 0,4 cm."),
                QStringLiteral("Glândula sublingual direita ") + kGlandulasNormais, kSemLinfonodos},
               {QStringLiteral("Glândula parótida esquerda aumentada e heterogênea."), QStringLiteral("Nódulo na glândula submandibular direita."),
                QStringLiteral("Ectasia ductal na glândula sublingual esquerda, com cálculo demonstrável (sialolitíase)."), kRestante},
               QStringLiteral("#sialoadenite #parotidite #nodulo_submandibular #sialolitiase"))},
        {"parótidas com linfonodos intraglandulares e submandibulares bilaterais",
         {{"cbUSCervicalSubtipoDeExame", "US de Glândulas Salivares"}, {"rbParotidasLinfonodosIntraglandulares", "1"},
          {"rbSubmandibularesHeterogeneas", "1"}, {"rbSubmandibularesEctasiaDuctal", "1"}, {"rbSubmandibularesAumentadas", "1"}},
         laudo(QStringLiteral("Ultrassonografia de Glândulas Salivares"),
               {QStringLiteral("Glândulas parótidas de dimensões normais, contornos regulares e ecotextura característica, observando-se linfonodos "
                               "intraglandulares de aspecto habitual, medindo até 1,0 cm."),
                QStringLiteral("Glândulas submandibulares com dimensões aumentadas e ecotextura difusamente heterogênea."), kSemLinfonodos},
               {QStringLiteral("Glândulas submandibulares aumentadas e heterogêneas."), kRestante}, QStringLiteral("#sialoadenite"))},
    });
    // clang-format on
}

// Enters the same gland and nodule once in millimetres and once in centimetres; the reports must
// be identical, since the unit belongs to the entry fields and the text is printed in centimetres.
TEST_F(LaudoTireoideTeste, CentimetrosEMilimetros)
{
    // Millimetres apply at first: 45 prints as 4,5 and 12 as 1,2. The lobe fields are numbered
    // against the print order, so field 3 is the first measure printed, whereas nodule fields run
    // a, b, c in print order.
    ajustar({{"nudTirLoboDir3", "45"}, {"nudTirNod1a", "12"}, {"chbTireoideNodulo1Ativar", "1"}});
    const QString emMilimetros = gerar();
    EXPECT_TRUE(emMilimetros.contains(QStringLiteral("O lobo direito mede 4,5 x 1,2 x 1,2 cm.")));
    EXPECT_TRUE(emMilimetros.contains(QStringLiteral("medindo 1,2 x 1,0 x 1,0 cm.")));
    // 4,5 x 1,2 x 1,2 gives 3,39; with 3,02 for the left lobe and 0,45 for the isthmus the total
    // is 6,86, printed as 6,9.
    EXPECT_TRUE(emMilimetros.contains(QStringLiteral("Volume tireoidiano estimado em 6,9 cm³")));
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The form is already open in millimetres, so it has to apply the settings again before values
    // in centimetres are entered.
    aplicado = false;
    form->FormPaint();
    ajustar({{"nudTirLoboDir3", "4,5"}, {"nudTirNod1a", "1,2"}, {"chbTireoideNodulo1Ativar", "1"}});
    // Comparing the whole text also covers the fields that were not adjusted: the left lobe, the
    // isthmus and the other nodule measures must mean the same size in both units.
    EXPECT_EQ(gerar(), emMilimetros);
}

// First follows one chosen spelling through a complete report, then checks the two text passes
// directly, without the form's controls.
TEST_F(LaudoTireoideTeste, TerminologiaEPassesDoTexto)
{
    // The spelling chosen in the settings reaches the whole report, tags included.
    TerminologiaTireoide = QStringLiteral("tiróide");
    ajustar({{"chbTireoideAusente", "1"}, {"chbCitarAusenciaDeNodulosEmParatireoides", "1"}});
    const QString r = gerar();
    // The accent belongs to the noun alone: "Tiróide" carries it, the derived "tiroidiano" does
    // not. The capital at the start of the sentence is kept.
    EXPECT_TRUE(
        r.contains(QStringLiteral("Tiróide não caracterizada (status pós-cirúrgico). Não há evidências sonográficas de lesões focais no leito "
                                  "tiroidiano.")))
        << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Controle pós tiroidectomia total.")));
    // The tags change with the spelling as well, so whoever searches reports by tag meets
    // "#tiroidectomia" here and "#tireoidectomia" under the default spelling.
    EXPECT_TRUE(r.contains(QStringLiteral("#tiroidectomia")));
    EXPECT_TRUE(r.contains(QStringLiteral("Ultrassonografia da Tiróide")));

    struct Caso {
        // The spelling comes first in a row, while the function called below takes the text first
        // and the spelling second.
        const char *terminologia, *antes, *depois;
    };
    // The rows cover both directions, from "tireo" to "tiro" and back. In small letters the accent
    // reaches the noun and "paratiróides" but not longer words such as "tireoidectomia". Capitals
    // are matched in their own right: "TIREÓIDE" becomes "TIREOIDE" and "Tiroide" becomes
    // "Tireoide". A setting outside the known spellings, such as "outra", leaves the text as it
    // is, and the capitalised setting "Tireoide" does not turn "Tiróide" into "Tireoide". An empty
    // text stays empty.
    const Caso casos[] = {
        {"tiróide", "tireoidectomia", "tiroidectomia"},
        {"tireóide", "tireoidectomia", "tireoidectomia"},
        {"tiroide", "tireoidectomia", "tiroidectomia"},
        {"tireoide", "tiroidectomia", "tireoidectomia"},
        {"tireóide", "TIREOIDECTOMIA", "TIREÓIDECTOMIA"},
        {"tiroide", "paratireoides", "paratiroides"},
        {"tiróide", "paratireoides", "paratiróides"},
        {"tireoide", "TIREÓIDE tiróide Tiroide tiroidite", "TIREOIDE tireoide Tireoide tireoidite"},
        {"tiróide", "Tireoide tireoidiano tireoidianas tireoidopatia", "Tiróide tiroidiano tiroidianas tiroidopatia"},
        {"Tireoide", "Tiróide tireóidectomia", "Tiróide tireoidectomia"},
        {"outra", "tiroide", "tiroide"},
        {"tiroide", "Tireoidite", "Tireoidite"},
        {"tireoide", "", ""},
    };
    // Called on the class, so no form state takes part: the result depends on the two arguments.
    // The row's spelling and text are printed on failure, as the rows have no name.
    for (const Caso &c : casos)
        EXPECT_EQ(TFormTireoide::Ajusta_Terminologia_Tiroide_ou_Tireoide(QString::fromUtf8(c.antes), QString::fromUtf8(c.terminologia)),
                  QString::fromUtf8(c.depois))
            << c.terminologia << " " << c.antes;
    // Removes the comma and space stranded after a dash or a label where the place of a nodule is
    // empty. It acts on each occurrence, also in mid-line, as the third "medindo" shows. The last
    // one, " ,medindo" with no space after the comma and no dash or label before it, has to stay
    // untouched.
    EXPECT_EQ(TFormTireoide::Refina_Laudo_US_Cervical(QStringLiteral("\\par - , medindo 1\\par - N2: , medindo 2 - , medindo 3 a ,medindo")),
              QStringLiteral("\\par - medindo 1\\par - N2: medindo 2 - medindo 3 a ,medindo"));
}

// The expected text is typed out in full and does not use laudo() or the shared sentences, so an
// error in those helpers cannot hide itself here. It joins in one report what the other tests
// check apart: male limits, two unlike nodules, Doppler, a lymph node and a comparison with an
// earlier exam.
TEST_F(LaudoTireoideTeste, LaudoLiteralDeUmExameCervical)
{
    // Turns off the blank line between paragraphs: body and conclusion lines follow a single \par,
    // while the conclusion heading keeps its two. laudo() writes two throughout and could not
    // produce this layout.
    SaltarLinhasTireoide = QStringLiteral("false");
    ASSERT_TRUE(Secao_ConfiguracoesTireoide().gravar());
    // The saved spacing has to reach the open form before the fields are filled. The measures
    // entered next give 4,8 x 1,6 x 1,5 = 6,03 and 4,5 x 1,4 x 1,4 = 4,62; with the default
    // isthmus at 0,45 the total is 11,10, printed as 11,1 and within the limits, hence "dimensões
    // normais".
    aplicado = false;
    form->FormPaint();
    // clang-format off
    ajustar({{"cbUSCervicalSubtipoDeExame", "US Cervical"}, {"rbTireoideSexoMASC", "1"}, {"nudTirLoboDir3", "48"}, {"nudTirLoboDir2", "16"},
             {"nudTirLoboDir1", "15"}, {"nudTirLoboEsq3", "45"}, {"nudTirLoboEsq2", "14"}, {"nudTirLoboEsq1", "14"},
             {"chbTireoideNodulo1Ativar", "1"}, {"cbNoduloSolido1Localizacao", "terço médio do lobo direito"}, {"nudTirNod1a", "14"},
             {"nudTirNod1b", "11"}, {"nudTirNod1c", "9"}, {"cbTirNodSolido1Calcificacoes", "com calcificações puntiformes centrais"},
             {"chbTirNodSolido1Vasc", "1"}, {"cbTirNodSolido1Vasc", "predominantemente central"}, {"chbTirNodSolido1IR", "1"},
             {"nudTirNodSolido1IR", "0,78"}, {"cbUSTireoideTIRADSNodulo1", "4"}, {"chbSugerirPAAFNod1", "1"},
             {"chbTireoideNodulo2Ativar", "1"}, {"cbNoduloSolido2Localizacao", "terço inferior do lobo esquerdo"},
             {"cbTirNodSolidoNatureza2", "misto (predominantemente cístico)"}, {"cbTirNodSolido2a", "isoecogênico"}, {"nudTirNod2a", "8"},
             {"nudTirNod2b", "6"}, {"nudTirNod2c", "6"}, {"cbUSTireoideTIRADSNodulo2", "2"},
             {"chbTireoideLinfonodoIsoladoAtivar", "1"}, {"cbTirLinfonodoIsoladoLocal", "sítio nodal III"}, {"cbTirLinfonodoIsoladoLado", "à direita"},
             {"nudTirLinfonodoIsolado1", "16"}, {"nudTirLinfonodoIsolado2", "9"}, {"nudTirLinfonodoIsolado3", "8"},
             {"rbInalterado", "1"}, {"chbCitarDataExameAnterior", "1"}, {"dtpExameAnterior", "14/03/2024"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia Cervical com Doppler\\cf0 \\par\\pard"
            "\\pard\\sl276\\f0\\fs24 \\qj \\cf2"
            "\\par Glândulas parótidas e submandibulares de dimensões normais, contornos regulares e ecotextura característica."
            "\\par Tireoide tópica, com dimensões normais e contornos regulares."
            "\\par São identificados dois nódulos assim caracterizados:"
            "\\par \\b Lobo direito:\\b0\\par - N1: terço médio, nódulo sólido hipoecogênico, de contornos regulares, com calcificações "
            "puntiformes centrais, medindo 1,4 x 1,1 x 0,9 cm. Ao Doppler a vascularização é predominantemente central, com índice de "
            "resistividade de 0,78. Classificação TIRADS: 4."
            "\\par \\b Lobo esquerdo:\\b0\\par - N2: terço inferior, nódulo misto (predominantemente cístico) isoecogênico, de contornos "
            "regulares, medindo 0,8 x 0,6 x 0,6 cm. Classificação TIRADS: 2."
            "\\par O restante do parênquima tireoidiano apresenta ecotextura homogênea."
            "\\par O lobo direito mede 4,8 x 1,6 x 1,5 cm."
            "\\par O lobo esquerdo mede 4,5 x 1,4 x 1,4 cm."
            "\\par O istmo mede 0,3 x 1,6 x 1,8 cm."
            "\\par Volume tireoidiano estimado em 11,1 cm³ (normal de 6,0 a 14,0 cm³)."
            "\\par No sítio nodal III à direita nota-se um linfonodo hipoecogênico de contornos regulares, medindo 1,6 x 0,9 x 0,8 cm."
            "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
            "\\par Nódulos tireoidianos bilaterais."
            "\\par \\b Classificação TIRADS dos nódulos encontrados:\\b0\\par N1: Classificação TIRADS: 4.\\par N2: Classificação TIRADS: 2."
            "\\par Sugere-se avaliação complementar do nódulo N1 com punção aspirativa (PAAF)."
            "\\par Linfonodomegalia cervical à direita."
            "\\par Restante do exame sem anormalidades detectáveis pelo método."
            "\\par Ausência de modificações significativas em relação ao exame anterior de 14/03/2024. "
            "\\cf0\\v #nodulo_tireoide #linfonodomegalia_cervical\\v0 \\cf0\\par\\par }"));
}

// Covers the texts a user can change: stored phrases, settings and words typed into the lists. The
// first two calls replace phrases; the later values contain RTF characters on purpose.
TEST_F(LaudoTireoideTeste, FraseEditadaETextoDigitadoEscapado)
{
    // Replaces the texture sentence of a normal gland, which stays in the same paragraph after the
    // outline.
    editarFrase(QStringLiteral("Frases_Tireoide"), QStringLiteral("Frase_Tireoide_Homogenea"), QStringLiteral("Parênquima homogêneo."));
    // The introductory phrase becomes a paragraph of its own before the outline. The default
    // reports above have no such paragraph.
    editarFrase(QStringLiteral("Frases_Tireoide"), QStringLiteral("_Frase_Introdutoria_Tireoide"),
                QStringLiteral("Exame realizado com transdutor linear."));
    QString r = gerar();
    // The search text starts at the control words that open the body, which proves that the
    // introduction comes first and that both edited phrases are in their places.
    EXPECT_TRUE(
        r.contains(QStringLiteral("\\qj \\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Tireoide tópica, com dimensões normais "
                                  "e contornos regulares. Parênquima homogêneo.\\par")))
        << r.toStdString();
    // What the physician types into the lists and the settings reaches the report escaped.
    TituloUSTireoide = QStringLiteral("Tireoide {dir}");
    // Holds a backslash and a closing brace. Unescaped, "\b" would turn on bold and the brace
    // would end the document's group early, cutting off the rest of the report.
    ConclusaoTireoidite = QStringLiteral("Tireoidite \\b crônica}.");
    // clang-format off
    ajustar({{"chbTireoideTireoidite", "1"}, {"chbTireoideNodulo1Ativar", "1"}, {"cbTirNodSolido1a", "hipo{eco}\\par"},
             {"cbTirNodSolido1Calcificacoes", "calcificação \\b grossa"}});
    // clang-format on
    r = gerar();
    // One sample for each source: title setting, conclusion setting, texture list and
    // calcification list. The backslash becomes \'5c and the braces \'7b and \'7d, so
    // "hipo{eco}\par" is shown as typed and starts no new paragraph. The samples include
    // neighbouring text, so they also check the place of each value. Accented letters stay as they
    // are.
    for (const char *escapado : {"\\cf1 Tireoide \\'7bdir\\'7d\\cf0", "Tireoidite \\'5cb crônica\\'7d.", "sólido hipo\\'7beco\\'7d\\'5cpar, de",
                                 ", calcificação \\'5cb grossa, localizado"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(escapado))) << escapado << "\n" << r.toStdString();
    // A check on the whole text after the four samples: the groups must still be in order. The
    // macro is needed because a fatal failure inside a called function ends that function but not
    // the test that called it.
    ASSERT_NO_FATAL_FAILURE(conferirGruposDoRtf(r));
}
