#include "CurvasDeCrescimento.h"

#include <array>

namespace {

const QColor kVermelho(200, 0, 0);
const QColor kLaranja(240, 140, 0);
const QColor kVerde(0, 150, 0);
const QColor kAzul(0, 0, 220);

// Estimated fetal weight in grams, weeks 20 to 42: p10, p50, p90.
constexpr std::array<std::array<double, 3>, 23> kPeso = {{
    {316, 368.5, 424},       {367, 425, 489},         {432, 505, 570},        {510, 578, 658},        {595, 684.5, 747},
    {672.5, 774.5, 864.5},   {783, 917.5, 1048},      {902, 1043.5, 1189},    {1041.5, 1170, 1376.5}, {1200.5, 1341.5, 1550},
    {1337, 1512.5, 1733},    {1518, 1700, 1975},      {1737, 1908.5, 2154},   {1856, 2101.5, 2343},   {2070, 2288.5, 2535},
    {2256, 2527, 2829},      {2390, 2755.5, 3006},    {2583, 2952.5, 3307},   {2704, 3127.5, 3491},   {2816, 3305, 3772.5},
    {2826, 3334, 3870},      {2844, 3411, 3823.5},    {2938, 3385.5, 3865.5},
}};

// Head circumference in mm, weeks 16 to 42: +3DP, +2DP, média, -2DP, -3DP.
constexpr std::array<std::array<double, 5>, 27> kCC = {{
    {170, 156, 126, 96, 82},    {182, 167, 138, 109, 94},   {195, 181, 151, 121, 107},  {207, 193, 163, 133, 119},
    {219, 204, 175, 145, 131},  {231, 216, 187, 157, 143},  {242, 228, 198, 169, 154},  {254, 239, 210, 180, 166},
    {265, 250, 221, 191, 177},  {276, 261, 232, 202, 188},  {286, 271, 242, 213, 198},  {296, 282, 252, 223, 208},
    {306, 291, 262, 233, 218},  {315, 301, 271, 242, 227},  {326, 310, 281, 251, 236},  {333, 318, 289, 260, 245},
    {341, 327, 297, 268, 253},  {349, 334, 305, 276, 261},  {356, 341, 312, 283, 268},  {363, 348, 319, 289, 275},
    {369, 354, 325, 295, 281},  {374, 360, 330, 301, 286},  {379, 364, 335, 306, 291},  {383, 369, 339, 310, 295},
    {387, 372, 343, 314, 299},  {390, 375, 346, 316, 302},  {392, 377, 348, 319, 304},
}};

// Mean DBP, CA and femur length in mm, weeks 12 to 40.
constexpr std::array<std::array<double, 3>, 29> kMedias = {{
    {17, 46, 7},    {21, 60, 11},   {25, 73, 14},   {29, 86, 17},   {32, 99, 20},   {36, 112, 24},  {39, 125, 27},  {43, 137, 30},
    {46, 150, 33},  {50, 162, 35},  {53, 174, 38},  {56, 185, 41},  {59, 197, 44},  {62, 208, 46},  {65, 219, 49},  {68, 230, 51},
    {71, 240, 54},  {73, 251, 56},  {76, 261, 58},  {78, 271, 60},  {81, 281, 62},  {83, 291, 64},  {85, 300, 66},  {87, 309, 68},
    {89, 318, 70},  {90, 327, 72},  {92, 336, 74},  {93, 344, 75},  {94, 353, 77},
}};

// The charts of a mean with ±2 standard deviations.
QList<SerieDeReferencia> mediaEDoisDesvios(int coluna, double desvio)
{
    SerieDeReferencia mais{QStringLiteral("+2DP"), kLaranja, {}};
    SerieDeReferencia media{QStringLiteral("média"), kVerde, {}};
    SerieDeReferencia menos{QStringLiteral("-2DP"), kLaranja, {}};
    for (size_t i = 0; i < kMedias.size(); ++i) {
        const double semana = 12.0 + double(i);
        const double m = kMedias[i][size_t(coluna)];
        media.pontos.append({semana, m});
        mais.pontos.append({semana, m + 2.0 * desvio});
        menos.pontos.append({semana, m - 2.0 * desvio});
    }
    return {mais, media, menos};
}

} // namespace

namespace CurvasDeCrescimento {

const DescricaoDaCurva &descricao(CurvaDeCrescimento curva)
{
    static const DescricaoDaCurva d[] = {
        {QStringLiteral("FormGraficoCurvaDePesoFetal"), QStringLiteral("Velmora - Curva de peso fetal segundo a idade gestacional"),
         QStringLiteral("PESO FETAL ESPERADO PELA IDADE GESTACIONAL"), 20, 42, QStringLiteral("Peso fetal em gramas"), QStringLiteral("peso"),
         QStringLiteral("Fonte: Cecatti JG et al. Curva dos valores normais de peso fetal estimado por ultra-sonografia segundo a idade "
                        "gestacional. Cad Saúde Pública 2000; 16(4):1083-1090."),
         QStringLiteral("Falha ao copiar gráfico de peso fetal para o ClipBoard")},
        {QStringLiteral("FormGraficoCurvaDeCC"), QStringLiteral("Velmora - Curva de Circunferência Cefálica segundo a idade gestacional"),
         QStringLiteral("CIRCUNFERÊNCIA CEFÁLICA x IDADE GESTACIONAL"), 15, 43, QStringLiteral("Circunferência cefálica em mm"), QStringLiteral("CC"),
         QStringLiteral("Fontes: Chervenak FA et al. The diagnosis of fetal microcephaly. Am J Obstet Gynecol 1984; 149:512-517. "
                        "Romero R et al. Prenatal Diagnosis of Congenital Anomalies. Appleton & Lange, 1988."),
         QStringLiteral("Falha ao copiar gráfico de circunferência cefálica para o ClipBoard")},
        {QStringLiteral("FormGraficoCurvaDeDBP"), QStringLiteral("Velmora - Curva de DBP segundo a idade gestacional"),
         QStringLiteral("DBP x IDADE GESTACIONAL"), 11, 41, QStringLiteral("Diâmetro biparietal em mm"), QStringLiteral("DBP"),
         QStringLiteral("Fonte: Hadlock FP et al. Estimating fetal age: computer-assisted analysis of multiple fetal growth parameters. "
                        "Radiology 1984; 152:497-501."),
         QStringLiteral("Falha ao copiar gráfico de DBP para o ClipBoard")},
        {QStringLiteral("FormGraficoCurvaDeCA"), QStringLiteral("Velmora - Curva de Circunferência Abdominal segundo a idade gestacional"),
         QStringLiteral("CIRCUNFERÊNCIA ABDOMINAL x IDADE GESTACIONAL"), 11, 41, QStringLiteral("Circunferência abdominal em mm"), QStringLiteral("CA"),
         QStringLiteral("Fonte: Hadlock FP et al. Estimating fetal age: computer-assisted analysis of multiple fetal growth parameters. "
                        "Radiology 1984; 152:497-501."),
         QStringLiteral("Falha ao copiar gráfico de circunferência abdominal para o ClipBoard")},
        {QStringLiteral("FormGraficoCurvaDeFemur"), QStringLiteral("Velmora - Curva de Comprimento Femoral segundo a idade gestacional"),
         QStringLiteral("FÊMUR x IDADE GESTACIONAL"), 11, 41, QStringLiteral("Comprimento femoral em mm"), QStringLiteral("FL"),
         QStringLiteral("Fonte: Hadlock FP et al. Estimating fetal age: computer-assisted analysis of multiple fetal growth parameters. "
                        "Radiology 1984; 152:497-501."),
         QStringLiteral("Falha ao copiar gráfico de comprimento femoral para o ClipBoard")},
    };
    return d[int(curva)];
}

QList<SerieDeReferencia> referencias(CurvaDeCrescimento curva)
{
    switch (curva) {
    case CurvaDeCrescimento::PesoFetal: {
        SerieDeReferencia p10{QStringLiteral("p10"), kVermelho, {}}, p50{QStringLiteral("p50"), kVerde, {}}, p90{QStringLiteral("p90"), kAzul, {}};
        for (size_t i = 0; i < kPeso.size(); ++i) {
            const double semana = 20.0 + double(i);
            p10.pontos.append({semana, kPeso[i][0]});
            p50.pontos.append({semana, kPeso[i][1]});
            p90.pontos.append({semana, kPeso[i][2]});
        }
        return {p10, p50, p90};
    }
    case CurvaDeCrescimento::CC: {
        QList<SerieDeReferencia> r = {{QStringLiteral("+3DP"), kVermelho, {}}, {QStringLiteral("+2DP"), kLaranja, {}},
                                      {QStringLiteral("média"), kVerde, {}}, {QStringLiteral("-2DP"), kLaranja, {}},
                                      {QStringLiteral("-3DP"), kVermelho, {}}};
        for (size_t i = 0; i < kCC.size(); ++i)
            for (qsizetype s = 0; s < r.size(); ++s)
                r[s].pontos.append({16.0 + double(i), kCC[i][size_t(s)]});
        return r;
    }
    case CurvaDeCrescimento::DBP: return mediaEDoisDesvios(0, 3.0);
    case CurvaDeCrescimento::CA: return mediaEDoisDesvios(1, 13.4);
    case CurvaDeCrescimento::Femur: return mediaEDoisDesvios(2, 3.0);
    }
    return {};
}

int indiceDoPonto(CurvaDeCrescimento curva)
{
    return curva == CurvaDeCrescimento::CC ? 5 : 3;
}

} // namespace CurvasDeCrescimento
