// The clinical arithmetic against the worked values of the reports, under the C and pt_BR
// locales: the functions must depend on neither, and the formatted figures read as the reports print them.

#include "AmbienteDeTeste.h"
#include "AritmeticaClinica.h"
#include "Ostrak_RotinasGerais.h"

#include <clocale>
#include <cmath>
#include <limits>

using namespace AritmeticaClinica;

namespace {

class AritmeticaClinicaTeste : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        m_anterior = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, GetParam());
        Define_Formatacao_Local();
    }
    void TearDown() override { std::setlocale(LC_ALL, m_anterior.c_str()); }
    std::string m_anterior;
};

} // namespace

TEST_P(AritmeticaClinicaTeste, VolumeDoElipsoideNasDuasUnidades)
{
    struct Caso {
        double a, b, c, fator;
        int divisor;
        double esperado;
        const char *mascara;
        const char *impresso;
    };
    const Caso casos[] = {
        // Thyroid lobe and isthmus of the default form, in centimetres and in millimetres.
        {1.2, 1.2, 4.0, kFatorElipsoide16Casas, 1, 3.0159, "0.0", "3,0"},
        {12, 12, 40, kFatorElipsoide16Casas, 1000, 3.0159, "0.0", "3,0"},
        {0.3, 1.6, 1.8, kFatorElipsoide16Casas, 1, 0.4524, "0.0", "0,5"},
        {3, 16, 18, kFatorElipsoide16Casas, 1000, 0.4524, "0.0", "0,5"},
        // Ovary of 2,0 x 2,0 x 2,0 cm: "com volume de 4,2 cm³", the same from 20 x 20 x 20 mm.
        {2.0, 2.0, 2.0, kFatorElipsoide9Casas, 1, 4.1888, "0.0", "4,2"},
        {20, 20, 20, kFatorElipsoide9Casas, 1000, 4.1888, "0.0", "4,2"},
        // A large bladder in millimetres, whole millilitres without a thousands point.
        {100, 120, 110, kFatorElipsoide9Casas, 1000, 691.15, "0", "691"},
        {0, 5, 5, kPiSobreSeis, 1, 0.0, "0.0", "0,0"},
    };
    for (const Caso &c : casos) {
        const double v = volumeDoElipsoideEmCm3(c.a, c.b, c.c, c.fator, c.divisor);
        EXPECT_NEAR(v, c.esperado, 5e-5 * std::max(1.0, c.esperado)) << c.a << " x " << c.b << " x " << c.c;
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mascara), v), QString::fromUtf8(c.impresso)) << c.a << " x " << c.b << " x " << c.c;
    }
    // The default thyroid: two lobes and the isthmus, total about 6.4842, printed 6,5.
    const double total =
        2 * volumeDoElipsoideEmCm3(1.2, 1.2, 4, kFatorElipsoide16Casas, 1) + volumeDoElipsoideEmCm3(0.3, 1.6, 1.8, kFatorElipsoide16Casas, 1);
    EXPECT_NEAR(total, 6.4842, 1e-4);
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), total), QStringLiteral("6,5"));
}

TEST_P(AritmeticaClinicaTeste, FatoresDoElipsoideGuardadosComoOsLaudosSempreUsaram)
{
    // Each exam keeps its own factor: none of them is π/6 to full precision, and a volume
    // multiplied in the order a × b × c × fator is bit for bit what the reports computed.
    EXPECT_EQ(kFatorElipsoide9Casas, 0.523598776);
    EXPECT_EQ(kFatorElipsoide16Casas, 0.5235987763598776);
    EXPECT_DOUBLE_EQ(kPiSobreSeis, std::acos(-1.0) / 6.0);
    for (const double d : {0.1, 1.7, 2.3, 13.0, 47.0}) {
        EXPECT_EQ(volumeDoElipsoide(d, d + 0.3, d * 2.1, kFatorElipsoide9Casas), d * (d + 0.3) * (d * 2.1) * 0.523598776);
        EXPECT_EQ(volumeDoElipsoideEmCm3(d, d + 0.3, d * 2.1, kFatorElipsoide16Casas, 1000), d * (d + 0.3) * (d * 2.1) * 0.5235987763598776 / 1000);
    }
}

TEST_P(AritmeticaClinicaTeste, IndicesERazoesDoDoppler)
{
    const double nada = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char *nome;
        std::optional<double> obtido;
        std::optional<double> esperado;
        const char *impresso;
    };
    const Caso casos[] = {
        // The carotid table's ACI/ACC ratios, one decimal with the thousands point.
        {"ACI/ACC 60/90", razaoDeVelocidades(60, 90), 60.0 / 90.0, "0,7"},
        {"ACI/ACC 125/62", razaoDeVelocidades(125, 62), 125.0 / 62.0, "2,0"},
        {"ACI/ACC 120/60", razaoDeVelocidades(120, 60), 2.0, "2,0"},
        {"ACC sistólica 0", razaoDeVelocidades(60, 0), std::nullopt, ""},
        {"ACI e ACC 0", razaoDeVelocidades(0, 0), std::nullopt, ""},
        {"IR 100/35", indiceDeResistividade(100, 35), 0.65, "0,65"},
        {"IR 40/0", indiceDeResistividade(40, 0), 1.0, "1,00"},
        {"IR sistólica 0", indiceDeResistividade(0, 10), std::nullopt, ""},
        {"IP 100/20 média 50", indiceDePulsatilidade(100, 20, 50), 1.6, "1,60"},
        {"IP média 0", indiceDePulsatilidade(100, 20, 0), std::nullopt, ""},
        {"S/D 120/40", razaoSistoleDiastole(120, 40), 3.0, "3,00"},
        {"S/D diastólica 0", razaoSistoleDiastole(120, 0), std::nullopt, ""},
        {"S/D NaN", razaoSistoleDiastole(nada, 40), std::nullopt, ""},
        {"razão infinita", razaoDeVelocidades(std::numeric_limits<double>::infinity(), 2), std::nullopt, ""},
    };
    for (const Caso &c : casos) {
        ASSERT_EQ(c.obtido.has_value(), c.esperado.has_value()) << c.nome;
        if (!c.esperado)
            continue;
        EXPECT_NEAR(*c.obtido, *c.esperado, 1e-12) << c.nome;
        const QString mascara = QString::fromUtf8(c.nome).startsWith(QStringLiteral("ACI")) ? QStringLiteral("#,##0.0") : QStringLiteral("0.00");
        EXPECT_EQ(FormatFloat(mascara, *c.obtido), QString::fromUtf8(c.impresso)) << c.nome;
    }
    // The flow screen's "at least 2.0": 120 over 60 is exactly 2.0, 119 over 60 is not.
    EXPECT_GE(*razaoDeVelocidades(120, 60), 2.0);
    EXPECT_LT(*razaoDeVelocidades(119, 60), 2.0);
}

TEST_P(AritmeticaClinicaTeste, CalibreEmMilimetrosQualquerQueSejaAUnidade)
{
    struct Caso {
        double valor, divisor;
        const char *impresso;
    };
    // 0,3 cm and 3 mm both give 3,0; the FAV's 0,5 cm and 5 mm give 5,0.
    const Caso casos[] = {{0.3, 1.0, "3,0"}, {3, 10.0, "3,0"}, {0.5, 1.0, "5,0"}, {5, 10.0, "5,0"}, {12.5, 10.0, "12,5"}};
    for (const Caso &c : casos) {
        const std::optional<double> mm = emMilimetros(c.valor, c.divisor);
        ASSERT_TRUE(mm.has_value()) << c.valor;
        EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.0"), *mm), QString::fromUtf8(c.impresso)) << c.valor;
    }
    EXPECT_FALSE(emMilimetros(3, 0.0).has_value());
}

TEST_P(AritmeticaClinicaTeste, DatasDoExameAnterior)
{
    struct Caso {
        QDateTime agora;
        QDateTime esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {QDateTime(QDate(2026, 3, 7), QTime(9, 30)), QDateTime(QDate(2025, 9, 8), QTime(9, 30))},
        {QDateTime(QDate(2024, 8, 27), QTime(0, 0)), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},   // across 29 February
        {QDateTime(QDate(2027, 1, 1), QTime(23, 59)), QDateTime(QDate(2026, 7, 5), QTime(23, 59))},
    };
    // clang-format on
    for (const Caso &c : casos) {
        EXPECT_EQ(dataDoExameAnteriorPadrao(c.agora), c.esperado) << c.agora.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DateToStr(dataDoExameAnteriorPadrao(c.agora).date()), DateToStr(c.esperado.date()));
        EXPECT_EQ(diasEntre(c.esperado.date(), c.agora.date()), kDiasAteOExameAnterior);
    }
    EXPECT_EQ(diasEntre(QDate(2026, 3, 7), QDate(2026, 3, 1)), -6);
    EXPECT_FALSE(diasEntre(QDate(), QDate(2026, 3, 1)).has_value());
}

// ---- Obstetrics -------------------------------------------------------------------------------------

namespace {
using namespace AritmeticaClinica::Obstetricia;
QString umaCasa(float v)
{
    return FormatFloat(QStringLiteral("#,##0.0"), v);
}
QString duasCasas(float v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}
} // namespace

TEST_P(AritmeticaClinicaTeste, IdadesPorMedidaDeUmFetoDe24Semanas)
{
    // The default measures of the form and the ages shown beside them.
    struct Caso {
        const char *medida;
        float idade;
        const char *impresso;
    };
    const Caso casos[] = {
        {"DBP 6,0 cm", igPeloDBP(6.0), "24,5"},
        {"CC 22,5 cm", igPeloCC(22.5), "24,4"},
        {"CA 19,8 cm", igPeloCA(19.8), "24,5"},
        {"DOF 80 mm", igPeloDOF(80), "24,4"},
        {"fêmur 44 mm", igPeloFemur(44), "24,5"},
        {"úmero 41 mm", igPeloUmero(41), "24,2"},
        {"CCN 1,0 cm", igPeloCCN(1.0), "7,1"},
        {"saco 10 x 10 x 10 mm", igPeloSaco(diametroMedioDoSaco(10, 10, 10)), "6,0"},
        {"saco 10 x 12 x 14 mm", igPeloSaco(diametroMedioDoSaco(10, 12, 14)), "6,2"},
        // A 29-week fetus.
        {"DBP 7,5 cm", igPeloDBP(7.5), "30,1"},
        {"CC 27,5 cm", igPeloCC(27.5), "29,7"},
        {"CA 24,9 cm", igPeloCA(24.9), "29,1"},
        {"DOF 95 mm", igPeloDOF(95), "29,0"},
        {"fêmur 55 mm", igPeloFemur(55), "29,0"},
        {"úmero 51 mm", igPeloUmero(51), "29,3"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(umaCasa(c.idade), QString::fromLatin1(c.impresso)) << c.medida << " = " << c.idade;
    EXPECT_EQ(umaCasa(diametroMedioDoSaco(10, 12, 14)), QStringLiteral("12,0"));

    // The age by biometry averages the one-decimal ages as shown: 24.4167 weeks.
    const std::optional<float> media = mediaDasIdades({24.5f, 24.4f, 24.4f, 24.5f, 24.2f, 24.5f});
    ASSERT_TRUE(media.has_value());
    EXPECT_NEAR(*media, 24.4167f, 1e-4f);
    EXPECT_EQ(idadeGestacionalPorExtenso(*media), QStringLiteral("24 semanas e 3 dias"));
    EXPECT_EQ(idadeGestacionalAbreviada(*media), QStringLiteral("24 sem 3 d"));
    EXPECT_FALSE(mediaDasIdades({}).has_value());
}

TEST_P(AritmeticaClinicaTeste, IdadeEscritaPertoDasViradasDeSemana)
{
    struct Caso {
        float semanas;
        const char *extenso;
        const char *abreviada;
    };
    // clang-format off
    const Caso casos[] = {
        {20.95f, "20 semanas e 6 dias", "20 sem 6 d"},   // 6.65 days round to 7, kept at 6
        {12.0f + 1.0f / 7.0f, "12 semanas e 1 dia", "12 sem 1 d"},
        {30.0f, "30 semanas", "30 sem"},
        {29.99f, "29 semanas e 6 dias", "29 sem 6 d"},
        {1.0f, "1 semanas", "1 sem"},                      // weeks are always plural
        {10.0f + 0.5f / 7.0f, "10 semanas", "10 sem"},     // half a day rounds to the even 0
        {10.0f + 1.5f / 7.0f, "10 semanas e 2 dias", "10 sem 2 d"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        EXPECT_EQ(idadeGestacionalPorExtenso(c.semanas), QString::fromUtf8(c.extenso)) << c.semanas;
        EXPECT_EQ(idadeGestacionalAbreviada(c.semanas), QString::fromUtf8(c.abreviada)) << c.semanas;
    }
}

TEST_P(AritmeticaClinicaTeste, IdadePelaDUMEPorExameAnteriorComRelogioFixo)
{
    const QDate hoje(2026, 5, 1);
    // 28 days: exactly 4 weeks from 00:01 on; in the day's first minute one day less.
    EXPECT_EQ(igPelaDUM(hoje.addDays(-28), QDateTime(hoje, QTime(0, 1))), 4.0f);
    EXPECT_EQ(igPelaDUM(hoje.addDays(-28), QDateTime(hoje, QTime(15, 0))), 4.0f);
    EXPECT_NEAR(*igPelaDUM(hoje.addDays(-28), QDateTime(hoje, QTime(0, 0, 30))), 27.0f / 7.0f, 1e-6f);
    EXPECT_EQ(igPelaDUM(hoje.addDays(-119), QDateTime(hoje, QTime(9, 0))), 17.0f);
    // A menstrual date ahead of today has no age at all (never the mirrored past date's).
    EXPECT_FALSE(igPelaDUM(hoje.addDays(1), QDateTime(hoje, QTime(9, 0))).has_value());
    EXPECT_FALSE(igPelaDUM(hoje.addDays(28), QDateTime(hoje, QTime(9, 0))).has_value());

    // A previous exam of 1 March that dated the pregnancy at 10 weeks and 2 days: it began on
    // 19 December, 133 days before 1 May, so 19 weeks.
    const QDateTime inicio = inicioPeloExameAnterior(QDate(2026, 3, 1), 10, 2);
    EXPECT_EQ(inicio.date(), QDate(2025, 12, 19));
    EXPECT_EQ(inicio.time(), QTime(0, 1));
    EXPECT_EQ(igCorrigida(QDate(2026, 3, 1), 10, 2, QDateTime(hoje, QTime(12, 0))), 19.0f);
    EXPECT_FALSE(igCorrigida(QDate(2026, 7, 1), 5, 0, QDateTime(hoje, QTime(12, 0))).has_value());

    // Due dates: 280 days after the menstrual date or after the start the previous exam implies.
    EXPECT_EQ(dataProvavelDoParto(QDate(2026, 1, 1)), QDate(2026, 10, 8));
    EXPECT_EQ(DateToStr(dataProvavelDoParto(inicio).date()), QStringLiteral("25/09/2026"));
    EXPECT_EQ(dataProvavelDoParto(inicio).time(), QTime(0, 1));
}

TEST_P(AritmeticaClinicaTeste, PesoFetalPelasDuasFormulas)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.0"), *pesoFetalShepard(60, 198)), QStringLiteral("697,0"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.0"), *pesoFetalHadlock(19.8, 4.4)), QStringLiteral("722,1"));
    // A 29-week fetus: DBP 75 mm, CA 249 mm, femur 55 mm.
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.0"), *pesoFetalShepard(75, 249)), QStringLiteral("1.403,0"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.0"), *pesoFetalHadlock(24.9, 5.5)), QStringLiteral("1.371,5"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.0"), 1234.5), QStringLiteral("1.234,5"));
    EXPECT_FALSE(pesoFetalShepard(std::numeric_limits<double>::quiet_NaN(), 198).has_value());
}

TEST_P(AritmeticaClinicaTeste, RazoesBiometricasELimites)
{
    struct Caso {
        const char *nome;
        std::optional<float> valor;
        const char *impresso;
        double min, max;
        bool dentro;
    };
    // clang-format off
    const Caso casos[] = {
        {"IC 60/80", indiceCefalico(60, 80), "75,00", 70, 86, true},
        {"IC 70/80", indiceCefalico(70, 80), "87,50", 70, 86, false},
        {"IC 86/100", indiceCefalico(86, 100), "86,00", 70, 86, true},    // the limits are inclusive
        {"IC 6,0/8,0 cm", indiceCefalico(6.0, 8.0), "75,00", 70, 86, true},
        {"CC/CA 225/198", relacaoCCCA(225, 198), "1,14", 0, 0, false},
        {"CF/CA 44/198", relacaoCFCA(44, 198), "22,22", 20, 24, true},
        {"CF/CA 40/220", relacaoCFCA(40, 220), "18,18", 20, 24, false},
        {"CF/DBP 44/60", relacaoCFDBP(44, 60), "73,33", 71, 87, true},
        {"CF/CC 44/225", relacaoCFCC(44, 225), "19,56", 0, 0, false},
        {"CF/DBP 55/75", relacaoCFDBP(55, 75), "73,33", 71, 87, true},
    };
    // clang-format on
    for (const Caso &c : casos) {
        ASSERT_TRUE(c.valor.has_value()) << c.nome;
        EXPECT_EQ(duasCasas(*c.valor), QString::fromLatin1(c.impresso)) << c.nome;
        if (c.max > 0) {
            EXPECT_EQ(dentroDosLimites(*c.valor, c.min, c.max), c.dentro) << c.nome;
        }
    }
    // A zero denominator has no ratio, never a division by zero.
    EXPECT_FALSE(indiceCefalico(60, 0).has_value());
    EXPECT_FALSE(relacaoCCCA(225, 0).has_value());
    EXPECT_FALSE(relacaoCFCA(44, 0).has_value());
    EXPECT_FALSE(relacaoCFDBP(44, 0).has_value());
    EXPECT_FALSE(relacaoCFCC(44, 0).has_value());
    EXPECT_TRUE(relacaoCFCC(0, 225).has_value());
}

TEST_P(AritmeticaClinicaTeste, TabelasDeReferenciaEMargemDaDatacao)
{
    struct Caso {
        float semanas;
        const char *media, *mais2DP, *p5, *p95, *margem;
    };
    // clang-format off
    const Caso casos[] = {
        {12.99f, "NA", "NA", "NA", "NA", " (+/-3 dias)."},
        {13.0f, "NA", "NA", "1,14", "1,31", " (+/-3 dias)."},
        {13.9f, "NA", "NA", "1,14", "1,31", " (+/-3 dias)."},
        {14.0f, "NA", "NA", "1,14", "1,31", " (+/-5 dias)."},
        {19.9f, "NA", "NA", "1,09", "1,26", " (+/-5 dias)."},
        {20.0f, "18,0", "21,2", "1,09", "1,26", " (+/-5 dias)."},
        {24.4167f, "20,0", "22,6", "1,05", "1,21", " (+/-5 dias)."},
        {26.0f, "20,0", "23,0", "1,04", "1,22", " (+/-10 dias)."},
        {29.5f, "20,0", "23,5", "0,99", "1,21", " (+/-10 dias)."},
        {33.0f, "21,0", "24,0", "0,96", "1,11", " (+/-14 dias)."},
        {37.9f, "22,0", "24,7", "0,92", "1,05", " (+/-14 dias)."},
        {38.0f, "22,0", "24,9", "0,92", "1,05", " (+/-21 dias)."},
        {42.9f, "23,0", "26,5", "0,93", "1,00", " (+/-21 dias)."},
        {43.0f, "NA", "NA", "NA", "NA", " (+/-21 dias)."},
    };
    // clang-format on
    for (const Caso &c : casos) {
        EXPECT_EQ(mediaDaRelacaoCFCC(c.semanas), QString::fromLatin1(c.media)) << c.semanas;
        EXPECT_EQ(mediaMais2DPDaRelacaoCFCC(c.semanas), QString::fromLatin1(c.mais2DP)) << c.semanas;
        EXPECT_EQ(percentil5DaRelacaoCCCA(c.semanas), QString::fromLatin1(c.p5)) << c.semanas;
        EXPECT_EQ(percentil95DaRelacaoCCCA(c.semanas), QString::fromLatin1(c.p95)) << c.semanas;
        EXPECT_EQ(margemDeErroDaDatacao(c.semanas), QString::fromLatin1(c.margem)) << c.semanas;
    }
    EXPECT_EQ(mediaDaRelacaoCFCC(std::numeric_limits<float>::quiet_NaN()), QStringLiteral("NA"));
}

INSTANTIATE_TEST_SUITE_P(Locales, AritmeticaClinicaTeste, ::testing::Values("C", "pt_BR.UTF-8"));
