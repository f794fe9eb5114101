/*
 * Holds the reference tables of five fetal measures and turns them into the lines a chart draws. A
 * table row carries no week of its own: its position plus the first week of the table gives it,
 * and referencias does that sum while it builds the points. The mean tables of DBP, CA and femur
 * go through one helper that adds the deviation lines, while weight and head circumference carry
 * their outer lines as data. The captions are found by the enum's number, and the index of the
 * patient's point depends on how many lines referencias returns, so these must change together.
 */
#include "CurvasDeCrescimento.h"

#include <array>

namespace {

// The colours tell how far a line lies from the middle: green for the mean or p50, orange for 2
// deviations, red for 3. The weight chart departs from this, with red for p10 and blue for p90.
const QColor kVermelho(200, 0, 0);
const QColor kLaranja(240, 140, 0);
const QColor kVerde(0, 150, 0);
const QColor kAzul(0, 0, 220);

// Estimated fetal weight in grams, weeks 20 to 42.
struct Percentis {
    // The rows below name their fields, and C++ requires named initialisers to follow the order of
    // declaration, so reordering these fields means reordering the rows.
    double p10, p50, p90;
};
// clang-format off
constexpr std::array<Percentis, 23> kPeso = {{
    {.p10 = 316, .p50 = 368.5, .p90 = 424}, {.p10 = 367, .p50 = 425, .p90 = 489}, {.p10 = 432, .p50 = 505, .p90 = 570},
    {.p10 = 510, .p50 = 578, .p90 = 658}, {.p10 = 595, .p50 = 684.5, .p90 = 747}, {.p10 = 672.5, .p50 = 774.5, .p90 = 864.5},
    {.p10 = 783, .p50 = 917.5, .p90 = 1048}, {.p10 = 902, .p50 = 1043.5, .p90 = 1189}, {.p10 = 1041.5, .p50 = 1170, .p90 = 1376.5},
    {.p10 = 1200.5, .p50 = 1341.5, .p90 = 1550}, {.p10 = 1337, .p50 = 1512.5, .p90 = 1733}, {.p10 = 1518, .p50 = 1700, .p90 = 1975},
    {.p10 = 1737, .p50 = 1908.5, .p90 = 2154}, {.p10 = 1856, .p50 = 2101.5, .p90 = 2343}, {.p10 = 2070, .p50 = 2288.5, .p90 = 2535},
    {.p10 = 2256, .p50 = 2527, .p90 = 2829}, {.p10 = 2390, .p50 = 2755.5, .p90 = 3006}, {.p10 = 2583, .p50 = 2952.5, .p90 = 3307},
    {.p10 = 2704, .p50 = 3127.5, .p90 = 3491}, {.p10 = 2816, .p50 = 3305, .p90 = 3772.5}, {.p10 = 2826, .p50 = 3334, .p90 = 3870},
    {.p10 = 2844, .p50 = 3411, .p90 = 3823.5}, {.p10 = 2938, .p50 = 3385.5, .p90 = 3865.5},
}};
// clang-format on

// Head circumference in mm, weeks 16 to 42: the mean and two and three standard deviations either side.
struct DesviosDaMedia {
    // In millimetres, from the highest line to the lowest. The outer values are stored rather than
    // computed, because the distances are rounded row by row: at week 16 the mean 126 has 156 and
    // 96 at two deviations, 170 and 82 at three.
    double mais3, mais2, media, menos2, menos3;
};
// Row 0 is week 16 and row 26 is week 42; row 12, for example, is week 28 with a mean of 262. A
// row left out would move the later ones a week earlier and leave a row of zeros at the end, since
// std::array fills what is not given.
constexpr std::array<DesviosDaMedia, 27> kCC = {{
    {.mais3 = 170, .mais2 = 156, .media = 126, .menos2 = 96, .menos3 = 82},
    {.mais3 = 182, .mais2 = 167, .media = 138, .menos2 = 109, .menos3 = 94},
    {.mais3 = 195, .mais2 = 181, .media = 151, .menos2 = 121, .menos3 = 107},
    {.mais3 = 207, .mais2 = 193, .media = 163, .menos2 = 133, .menos3 = 119},
    {.mais3 = 219, .mais2 = 204, .media = 175, .menos2 = 145, .menos3 = 131},
    {.mais3 = 231, .mais2 = 216, .media = 187, .menos2 = 157, .menos3 = 143},
    {.mais3 = 242, .mais2 = 228, .media = 198, .menos2 = 169, .menos3 = 154},
    {.mais3 = 254, .mais2 = 239, .media = 210, .menos2 = 180, .menos3 = 166},
    {.mais3 = 265, .mais2 = 250, .media = 221, .menos2 = 191, .menos3 = 177},
    {.mais3 = 276, .mais2 = 261, .media = 232, .menos2 = 202, .menos3 = 188},
    {.mais3 = 286, .mais2 = 271, .media = 242, .menos2 = 213, .menos3 = 198},
    {.mais3 = 296, .mais2 = 282, .media = 252, .menos2 = 223, .menos3 = 208},
    {.mais3 = 306, .mais2 = 291, .media = 262, .menos2 = 233, .menos3 = 218},
    {.mais3 = 315, .mais2 = 301, .media = 271, .menos2 = 242, .menos3 = 227},
    {.mais3 = 326, .mais2 = 310, .media = 281, .menos2 = 251, .menos3 = 236},
    {.mais3 = 333, .mais2 = 318, .media = 289, .menos2 = 260, .menos3 = 245},
    {.mais3 = 341, .mais2 = 327, .media = 297, .menos2 = 268, .menos3 = 253},
    {.mais3 = 349, .mais2 = 334, .media = 305, .menos2 = 276, .menos3 = 261},
    {.mais3 = 356, .mais2 = 341, .media = 312, .menos2 = 283, .menos3 = 268},
    {.mais3 = 363, .mais2 = 348, .media = 319, .menos2 = 289, .menos3 = 275},
    {.mais3 = 369, .mais2 = 354, .media = 325, .menos2 = 295, .menos3 = 281},
    {.mais3 = 374, .mais2 = 360, .media = 330, .menos2 = 301, .menos3 = 286},
    {.mais3 = 379, .mais2 = 364, .media = 335, .menos2 = 306, .menos3 = 291},
    {.mais3 = 383, .mais2 = 369, .media = 339, .menos2 = 310, .menos3 = 295},
    {.mais3 = 387, .mais2 = 372, .media = 343, .menos2 = 314, .menos3 = 299},
    {.mais3 = 390, .mais2 = 375, .media = 346, .menos2 = 316, .menos3 = 302},
    {.mais3 = 392, .mais2 = 377, .media = 348, .menos2 = 319, .menos3 = 304},
}};

// Mean DBP, CA and femur length in mm, weeks 12 to 40.
struct Medias {
    // One row serves three charts; the caller picks the column with a pointer to member.
    double dbp, ca, femur;
};
// clang-format off
constexpr std::array<Medias, 29> kMedias = {{
    {.dbp = 17, .ca = 46, .femur = 7}, {.dbp = 21, .ca = 60, .femur = 11}, {.dbp = 25, .ca = 73, .femur = 14},
    {.dbp = 29, .ca = 86, .femur = 17}, {.dbp = 32, .ca = 99, .femur = 20}, {.dbp = 36, .ca = 112, .femur = 24},
    {.dbp = 39, .ca = 125, .femur = 27}, {.dbp = 43, .ca = 137, .femur = 30}, {.dbp = 46, .ca = 150, .femur = 33},
    {.dbp = 50, .ca = 162, .femur = 35}, {.dbp = 53, .ca = 174, .femur = 38}, {.dbp = 56, .ca = 185, .femur = 41},
    {.dbp = 59, .ca = 197, .femur = 44}, {.dbp = 62, .ca = 208, .femur = 46}, {.dbp = 65, .ca = 219, .femur = 49},
    {.dbp = 68, .ca = 230, .femur = 51}, {.dbp = 71, .ca = 240, .femur = 54}, {.dbp = 73, .ca = 251, .femur = 56},
    {.dbp = 76, .ca = 261, .femur = 58}, {.dbp = 78, .ca = 271, .femur = 60}, {.dbp = 81, .ca = 281, .femur = 62},
    {.dbp = 83, .ca = 291, .femur = 64}, {.dbp = 85, .ca = 300, .femur = 66}, {.dbp = 87, .ca = 309, .femur = 68},
    {.dbp = 89, .ca = 318, .femur = 70}, {.dbp = 90, .ca = 327, .femur = 72}, {.dbp = 92, .ca = 336, .femur = 74},
    {.dbp = 93, .ca = 344, .femur = 75}, {.dbp = 94, .ca = 353, .femur = 77},
}};
// clang-format on

// The charts of a mean with ±2 standard deviations.
QList<SerieDeReferencia> mediaEDoisDesvios(double Medias::*medida, double desvio)
{
    // The deviation is one fixed number for the whole chart, in millimetres, so the outer lines
    // run parallel to the mean. For DBP at week 20 the mean is 46 and the deviation 3.0, which
    // gives 52 and 40.
    SerieDeReferencia mais{.nome = QStringLiteral("+2DP"), .cor = kLaranja};
    SerieDeReferencia media{.nome = QStringLiteral("média"), .cor = kVerde};
    SerieDeReferencia menos{.nome = QStringLiteral("-2DP"), .cor = kLaranja};
    // The table starts at week 12, so row 8 is week 20 and the last row, 28, is week 40. All three
    // lines get a point per row and stay equally long.
    for (size_t i = 0; i < kMedias.size(); ++i) {
        const double semana = 12.0 + double(i);
        const double m = kMedias[i].*medida;
        media.pontos.append({semana, m});
        mais.pontos.append({semana, m + 2.0 * desvio});
        menos.pontos.append({semana, m - 2.0 * desvio});
    }
    // The order is the order of the series in the chart, from the top line down, and makes three
    // lines, the number indiceDoPonto relies on.
    return {mais, media, menos};
}

} // namespace

namespace CurvasDeCrescimento {

// The entries must follow the order of the enum, because its number is the index: CA is 3 and
// takes the fourth entry. The array is built on the first call and lives until the program ends,
// so the returned reference stays valid. The axis of the weight chart covers just the weeks of its
// table, 20 to 42; the others leave one week free on either side, such as 15 to 43 for data from
// 16 to 42.
const DescricaoDaCurva &descricao(CurvaDeCrescimento curva)
{
    // clang-format off
    static const DescricaoDaCurva d[] = {
        {.nomeDaJanela = QStringLiteral("FormGraficoCurvaDePesoFetal"),
         .tituloDaJanela = QStringLiteral("Velmora - Curva de peso fetal segundo a idade gestacional"),
         .tituloDoGrafico = QStringLiteral("PESO FETAL ESPERADO PELA IDADE GESTACIONAL"), .igMinima = 20, .igMaxima = 42,
         .tituloDoEixoY = QStringLiteral("Peso fetal em gramas"), .nomeDoPonto = QStringLiteral("peso"),
         .fonte = QStringLiteral("Fonte: Cecatti JG et al. Curva dos valores normais de peso fetal estimado por ultra-sonografia segundo a idade "
                                 "gestacional. Cad Saúde Pública 2000; 16(4):1083-1090."),
         .falhaAoCopiar = QStringLiteral("Falha ao copiar gráfico de peso fetal para o ClipBoard")},
        {.nomeDaJanela = QStringLiteral("FormGraficoCurvaDeCC"),
         .tituloDaJanela = QStringLiteral("Velmora - Curva de Circunferência Cefálica segundo a idade gestacional"),
         .tituloDoGrafico = QStringLiteral("CIRCUNFERÊNCIA CEFÁLICA x IDADE GESTACIONAL"), .igMinima = 15, .igMaxima = 43,
         .tituloDoEixoY = QStringLiteral("Circunferência cefálica em mm"), .nomeDoPonto = QStringLiteral("CC"),
         .fonte = QStringLiteral("Fontes: Chervenak FA et al. The diagnosis of fetal microcephaly. Am J Obstet Gynecol 1984; 149:512-517. "
                                 "Romero R et al. Prenatal Diagnosis of Congenital Anomalies. Appleton & Lange, 1988."),
         .falhaAoCopiar = QStringLiteral("Falha ao copiar gráfico de circunferência cefálica para o ClipBoard")},
        {.nomeDaJanela = QStringLiteral("FormGraficoCurvaDeDBP"),
         .tituloDaJanela = QStringLiteral("Velmora - Curva de DBP segundo a idade gestacional"),
         .tituloDoGrafico = QStringLiteral("DBP x IDADE GESTACIONAL"), .igMinima = 11, .igMaxima = 41,
         .tituloDoEixoY = QStringLiteral("Diâmetro biparietal em mm"), .nomeDoPonto = QStringLiteral("DBP"),
         .fonte = QStringLiteral("Fonte: Hadlock FP et al. Estimating fetal age: computer-assisted analysis of multiple fetal growth parameters. "
                                 "Radiology 1984; 152:497-501."),
         .falhaAoCopiar = QStringLiteral("Falha ao copiar gráfico de DBP para o ClipBoard")},
        {.nomeDaJanela = QStringLiteral("FormGraficoCurvaDeCA"),
         .tituloDaJanela = QStringLiteral("Velmora - Curva de Circunferência Abdominal segundo a idade gestacional"),
         .tituloDoGrafico = QStringLiteral("CIRCUNFERÊNCIA ABDOMINAL x IDADE GESTACIONAL"), .igMinima = 11, .igMaxima = 41,
         .tituloDoEixoY = QStringLiteral("Circunferência abdominal em mm"), .nomeDoPonto = QStringLiteral("CA"),
         .fonte = QStringLiteral("Fonte: Hadlock FP et al. Estimating fetal age: computer-assisted analysis of multiple fetal growth parameters. "
                                 "Radiology 1984; 152:497-501."),
         .falhaAoCopiar = QStringLiteral("Falha ao copiar gráfico de circunferência abdominal para o ClipBoard")},
        {.nomeDaJanela = QStringLiteral("FormGraficoCurvaDeFemur"),
         .tituloDaJanela = QStringLiteral("Velmora - Curva de Comprimento Femoral segundo a idade gestacional"),
         .tituloDoGrafico = QStringLiteral("FÊMUR x IDADE GESTACIONAL"), .igMinima = 11, .igMaxima = 41,
         .tituloDoEixoY = QStringLiteral("Comprimento femoral em mm"), .nomeDoPonto = QStringLiteral("FL"),
         .fonte = QStringLiteral("Fonte: Hadlock FP et al. Estimating fetal age: computer-assisted analysis of multiple fetal growth parameters. "
                                 "Radiology 1984; 152:497-501."),
         .falhaAoCopiar = QStringLiteral("Falha ao copiar gráfico de comprimento femoral para o ClipBoard")},
    };
    // clang-format on
    return d[int(curva)];
}

// Builds the lists anew on each call from the constant tables, so a caller may change what it gets
// without touching the reference data.
QList<SerieDeReferencia> referencias(CurvaDeCrescimento curva)
{
    switch (curva) {
    case CurvaDeCrescimento::PesoFetal: {
        // The lines run from the lowest percentile to the highest here, the reverse of the
        // deviation charts, which start at the top.
        SerieDeReferencia p10{.nome = QStringLiteral("p10"), .cor = kVermelho}, p50{.nome = QStringLiteral("p50"), .cor = kVerde},
            p90{.nome = QStringLiteral("p90"), .cor = kAzul};
        for (size_t i = 0; i < kPeso.size(); ++i) {
            // Row 10 is week 30, with 1337, 1512.5 and 1733 grams.
            const double semana = 20.0 + double(i);
            p10.pontos.append({semana, kPeso[i].p10});
            p50.pontos.append({semana, kPeso[i].p50});
            p90.pontos.append({semana, kPeso[i].p90});
        }
        return {p10, p50, p90};
    }
    case CurvaDeCrescimento::CC: {
        // Ties the name and colour of a line to the column it is drawn from, so that one loop can
        // fill all five.
        struct Linha {
            SerieDeReferencia serie;
            double DesviosDaMedia::*medida;
        };
        // clang-format off
        const Linha linhas[] = {
            {.serie = {.nome = QStringLiteral("+3DP"), .cor = kVermelho}, .medida = &DesviosDaMedia::mais3},
            {.serie = {.nome = QStringLiteral("+2DP"), .cor = kLaranja}, .medida = &DesviosDaMedia::mais2},
            {.serie = {.nome = QStringLiteral("média"), .cor = kVerde}, .medida = &DesviosDaMedia::media},
            {.serie = {.nome = QStringLiteral("-2DP"), .cor = kLaranja}, .medida = &DesviosDaMedia::menos2},
            {.serie = {.nome = QStringLiteral("-3DP"), .cor = kVermelho}, .medida = &DesviosDaMedia::menos3}};
        // clang-format on
        QList<SerieDeReferencia> r;
        for (const Linha &l : linhas) {
            // The templates are const, so the points go into a copy.
            SerieDeReferencia serie = l.serie;
            for (size_t i = 0; i < kCC.size(); ++i)
                serie.pontos.append({16.0 + double(i), kCC[i].*l.medida});
            r.append(serie);
        }
        // Five lines, two more than the other charts have, which is why the patient's point sits
        // at index 5 on this one.
        return r;
    }
    case CurvaDeCrescimento::DBP:
        return mediaEDoisDesvios(&Medias::dbp, 3.0);
    case CurvaDeCrescimento::CA:
        // The abdominal circumference spreads more than the other two: at week 20 the mean 150
        // gives 176.8 and 123.2.
        return mediaEDoisDesvios(&Medias::ca, 13.4);
    case CurvaDeCrescimento::Femur:
        return mediaEDoisDesvios(&Medias::femur, 3.0);
    }
    // Reached only with a value outside the enum; the result is then an empty list.
    return {};
}

int indiceDoPonto(CurvaDeCrescimento curva)
{
    // Equals the number of lines referencias returns, since indexes count from 0 and the point
    // comes after them: three lines take 0 to 2. A line added to a chart must be counted here too.
    return curva == CurvaDeCrescimento::CC ? 5 : 3;
}

} // namespace CurvasDeCrescimento
