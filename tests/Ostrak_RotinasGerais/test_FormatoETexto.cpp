/*
 * Pins the Brazilian text forms of numbers, dates and times, and the choice of encoding when bytes
 * become text. The fixture switches the process locale before each parameterized test, then calls
 * Define_Formatacao_Local, and puts the old locale back afterwards. The decoding test needs no
 * fixture.
 */
#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"

#include <clocale>

// Number and date formats never depend on the process locale: every table runs under C and pt_BR.
class FormatoLocalTeste : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // Copied into a string because the next setlocale call may overwrite the buffer this
        // pointer refers to.
        m_anterior = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, GetParam());
        Define_Formatacao_Local();
    }
    void TearDown() override { std::setlocale(LC_ALL, m_anterior.c_str()); }
    std::string m_anterior;
};

// Ties round away from zero on the decimal value as written: 2.25 gives 2,3, and 1.005 gives 1,01
// although its double lies just below the tie. A negative that rounds to zero loses its sign.
TEST_P(FormatoLocalTeste, FormatFloatComoAsMascarasDosLaudos)
{
    struct Caso {
        const char *mascara;
        double valor;
        const char *esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"0.0", 3.5, "3,5"},       {"0.0", 2.25, "2,3"},     {"0.0", 0.15, "0,2"},
        {"0.0", -0.04, "0,0"},     {"0.0", -1.25, "-1,3"},   {"0", 2.5, "3"},
        {"0.00", 1.005, "1,01"},   {"#,##0.0", 1411.5, "1.411,5"}, {"#,##0.0", 1234567.89, "1.234.567,9"},
        {"0.##", 3.0, "3"},        {"0.##", 3.1, "3,1"},     {"00", 7, "07"},
        {"#0.0", 0.05, "0,1"},     {"0.0 cm", 4.44, "4,4 cm"}, {"0.0", 9.96, "10,0"},
    };
    // clang-format on
    for (const Caso &c : casos)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mascara), c.valor), QString::fromUtf8(c.esperado)) << c.mascara << " " << c.valor;
}

TEST_P(FormatoLocalTeste, ConversoesDeNumeroEData)
{
    EXPECT_EQ(FloatToStr(3.5), QStringLiteral("3,5"));
    EXPECT_EQ(FloatToStr(10), QStringLiteral("10"));
    // The double sum is 0.30000000000000004, so printing all 17 significant digits would fail
    // here.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(" 3,5 ")), 3.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("3,5a")), EConvertError);
    EXPECT_THROW(StrToFloat(QString()), EConvertError);
    EXPECT_EQ(StrToFloatDef(QStringLiteral("x"), -1), -1);
    EXPECT_EQ(DateToStr(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
    EXPECT_EQ(StrToDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_THROW(StrToDate(QStringLiteral("30/02/2024")), EConvertError);
    EXPECT_EQ(TimeToStr(QTime(9, 5, 3)), QStringLiteral("09:05:03"));
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatoLocalTeste, ::testing::Values("C", "pt_BR.UTF-8"));

TEST(TextoArquivoTeste, DecodificaUtf8Utf16EWindows1252)
{
    EXPECT_EQ(TextoArquivo::decodificar(QStringLiteral("ação").toUtf8()), QStringLiteral("ação"));
    EXPECT_EQ(TextoArquivo::decodificar(QByteArray("\xEF\xBB\xBF") + QStringLiteral("ç").toUtf8()), QStringLiteral("ç"));
    // The literal is split so that \xFE does not absorb the hex digit a; the explicit length 6
    // keeps the NUL bytes.
    EXPECT_EQ(TextoArquivo::decodificar(QByteArray("\xFF\xFE"
                                                   "a\0\xE7\0",
                                                   6)),
              QStringLiteral("aç"));
    // E7 followed by E3 is invalid UTF-8, so these bytes must be read as Windows-1252.
    EXPECT_EQ(TextoArquivo::decodificar(QByteArray("a\xE7\xE3o \x93x\x94 \x80")), QStringLiteral("ação “x” €"));
    EXPECT_EQ(TextoArquivo::paraWindows1252(QStringLiteral("ação €✓")), QByteArray("a\xE7\xE3o \x80?"));
}
