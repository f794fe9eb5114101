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
    struct Caso { double a, b, c, fator; int divisor; double esperado; const char *mascara; const char *impresso; };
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
    const double total = 2 * volumeDoElipsoideEmCm3(1.2, 1.2, 4, kFatorElipsoide16Casas, 1) + volumeDoElipsoideEmCm3(0.3, 1.6, 1.8, kFatorElipsoide16Casas, 1);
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
        EXPECT_EQ(volumeDoElipsoideEmCm3(d, d + 0.3, d * 2.1, kFatorElipsoide16Casas, 1000),
                  d * (d + 0.3) * (d * 2.1) * 0.5235987763598776 / 1000);
    }
}

TEST_P(AritmeticaClinicaTeste, IndicesERazoesDoDoppler)
{
    const double nada = std::numeric_limits<double>::quiet_NaN();
    struct Caso { const char *nome; std::optional<double> obtido; std::optional<double> esperado; const char *impresso; };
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
    struct Caso { double valor, divisor; const char *impresso; };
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
    struct Caso { QDateTime agora; QDateTime esperado; };
    const Caso casos[] = {
        {QDateTime(QDate(2026, 3, 7), QTime(9, 30)), QDateTime(QDate(2025, 9, 8), QTime(9, 30))},
        {QDateTime(QDate(2024, 8, 27), QTime(0, 0)), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},   // across 29 February
        {QDateTime(QDate(2027, 1, 1), QTime(23, 59)), QDateTime(QDate(2026, 7, 5), QTime(23, 59))},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(dataDoExameAnteriorPadrao(c.agora), c.esperado) << c.agora.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DateToStr(dataDoExameAnteriorPadrao(c.agora).date()), DateToStr(c.esperado.date()));
        EXPECT_EQ(diasEntre(c.esperado.date(), c.agora.date()), kDiasAteOExameAnterior);
    }
    EXPECT_EQ(diasEntre(QDate(2026, 3, 7), QDate(2026, 3, 1)), -6);
    EXPECT_FALSE(diasEntre(QDate(), QDate(2026, 3, 1)).has_value());
}

INSTANTIATE_TEST_SUITE_P(Locales, AritmeticaClinicaTeste, ::testing::Values("C", "pt_BR.UTF-8"));
