// How a measurement typed by the physician is read, by every reader of a field: "," and "." as the
// decimal mark, thousands points only where a thousand fits, more decimals rounded to the field's,
// numbers past the limits read and marked, never cut.

#include "NumeroDigitado.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using NumeroDigitado::Estado;
using NumeroDigitado::Formato;

constexpr double kSemNumero = -99;

struct Caso {
    const char *texto;
    Formato formato;
    Estado estado;
    double valor; // kSemNumero: none
    bool milhares = false;
};

const Formato kInteiroMm{.casas = 0, .minimo = 0, .maximo = 500};
const Formato kUmaCasaCm{.casas = 1, .minimo = 0, .maximo = 13};
const Formato kDuasCasas{.casas = 2, .minimo = 0, .maximo = 10};
const Formato kPeso{.casas = 1, .minimo = 0, .maximo = 9999};
const Formato kIndice{.casas = 2, .minimo = -4, .maximo = 4};

// A format states its decimals and both limits: one that leaves any of them out does not compile,
// so no field is read with decimals or limits nobody gave it.
template <typename F>
concept SemCasas = requires
{
    F{.minimo = 0.0, .maximo = 13.0};
};
template <typename F>
concept SemMinimo = requires
{
    F{.casas = 1, .maximo = 13.0};
};
template <typename F>
concept SemMaximo = requires
{
    F{.casas = 1, .minimo = 0.0};
};
static_assert(!SemCasas<Formato> && !SemMinimo<Formato> && !SemMaximo<Formato> && !std::is_default_constructible_v<Formato>);

} // namespace

TEST(NumeroDigitado, CadaTextoComoOFormatoDoCampoOLe)
{
    // clang-format off
    const Caso casos[] = {
        // "," and "." are the decimal mark alike; too many decimals round half away from zero.
        {"7,5", kInteiroMm, Estado::Numero, 8},
        {"7.5", kInteiroMm, Estado::Numero, 8},
        {"0,5", kInteiroMm, Estado::Numero, 1},
        {"0,4", kInteiroMm, Estado::Numero, 0},
        {"12.5", kInteiroMm, Estado::Numero, 13},
        {"2.35", kUmaCasaCm, Estado::Numero, 2.4},
        {"0.75", kUmaCasaCm, Estado::Numero, 0.8},
        {"1.00", kUmaCasaCm, Estado::Numero, 1.0},
        {"0,15", kUmaCasaCm, Estado::Numero, 0.2},   // 0,15 is no 0,1499... when read from its digits
        {"1,005", kDuasCasas, Estado::Numero, 1.01},
        {"0,70", kDuasCasas, Estado::Numero, 0.7},
        {",5", kUmaCasaCm, Estado::Numero, 0.5},
        {"12,", kUmaCasaCm, Estado::Numero, 12},
        {"12.", kInteiroMm, Estado::Numero, 12},
        {"007", kInteiroMm, Estado::Numero, 7},
        {" 3,5 ", kUmaCasaCm, Estado::Numero, 3.5},
        // A point is a thousands point only where a thousand fits and three digits follow it.
        {"1.411,5", kPeso, Estado::Numero, 1411.5, true},
        {"1.411", kPeso, Estado::Numero, 1411, true},
        {"1.000", kPeso, Estado::Numero, 1000, true},
        {"1411.5", kPeso, Estado::Numero, 1411.5},
        {"1.41", kPeso, Estado::Numero, 1.4},
        {"1.411", kInteiroMm, Estado::Numero, 1},
        {"1.411", kDuasCasas, Estado::Numero, 1.41},
        {"1.000", kUmaCasaCm, Estado::Numero, 1.0},
        // A zero never opens a thousands group: the point after it is the decimal mark.
        {"0.500", kPeso, Estado::Numero, 0.5},
        {"00.500", kPeso, Estado::Numero, 0.5},
        {"01.500", kPeso, Estado::Numero, 1.5},
        {"0.050", kPeso, Estado::Numero, 0.1},
        {"0.500", {.casas = 0, .minimo = 0, .maximo = 1000}, Estado::Numero, 1},
        {"-0.500", {.casas = 2, .minimo = -9999, .maximo = 9999}, Estado::Numero, -0.5},
        {"10.500", {.casas = 0, .minimo = 0, .maximo = 100000}, Estado::Numero, 10500, true},
        // Past the limits: read as typed, never clamped.
        {"75", kUmaCasaCm, Estado::ForaDosLimites, 75},
        {"13,04", kUmaCasaCm, Estado::Numero, 13.0},
        {"13,05", kUmaCasaCm, Estado::ForaDosLimites, 13.1},
        {"600", kInteiroMm, Estado::ForaDosLimites, 600},
        {"12.000", kPeso, Estado::ForaDosLimites, 12000, true},
        {"-4,5", kIndice, Estado::ForaDosLimites, -4.5},
        {"-1,25", kIndice, Estado::Numero, -1.25},
        {"1000000000", {.casas = 0, .minimo = 0, .maximo = 999999999}, Estado::ForaDosLimites, 1e9},
        {"999999999", {.casas = 0, .minimo = 0, .maximo = 999999999}, Estado::Numero, 999999999},
        // On the way to a number: the keys are taken, no number yet.
        {"", kUmaCasaCm, Estado::Vazio, kSemNumero},
        {"  ", kUmaCasaCm, Estado::Vazio, kSemNumero},
        {",", kUmaCasaCm, Estado::Incompleto, kSemNumero},
        {".", kInteiroMm, Estado::Incompleto, kSemNumero},
        {"-", kIndice, Estado::Incompleto, kSemNumero},
        {"12.000.0", kPeso, Estado::Incompleto, kSemNumero},
        {"1.41,5", kPeso, Estado::Incompleto, kSemNumero},
        // Never a number in this field.
        {"1a", kUmaCasaCm, Estado::Invalido, kSemNumero},
        {"N/A", kPeso, Estado::Invalido, kSemNumero},
        {"1,2,3", kDuasCasas, Estado::Invalido, kSemNumero},
        {"1,5.3", kPeso, Estado::Invalido, kSemNumero},
        {"7.5.", kInteiroMm, Estado::Invalido, kSemNumero},
        {"1.411,5", kUmaCasaCm, Estado::Invalido, kSemNumero},
        {"-1", kUmaCasaCm, Estado::Invalido, kSemNumero},
        {"1234567890123456", kPeso, Estado::Invalido, kSemNumero},
        {"0.500.000", kPeso, Estado::Invalido, kSemNumero},
        {"0.500,5", kPeso, Estado::Invalido, kSemNumero},
        {"00.500.", kPeso, Estado::Invalido, kSemNumero},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("\"") + c.texto + "\" casas " + std::to_string(c.formato.casas) + " max " + std::to_string(c.formato.maximo));
        const NumeroDigitado::Leitura l = NumeroDigitado::ler(QString::fromUtf8(c.texto), c.formato);
        EXPECT_EQ(l.estado, c.estado);
        EXPECT_EQ(l.valor.has_value(), c.valor != kSemNumero);
        if (l.valor && c.valor != kSemNumero) {
            EXPECT_DOUBLE_EQ(*l.valor, c.valor);
        }
        EXPECT_EQ(l.milhares, c.milhares);
        EXPECT_EQ(l.medida().has_value(), c.estado == Estado::Numero);
    }
}

TEST(NumeroDigitado, DizSeArredondouEOsLimites)
{
    EXPECT_TRUE(NumeroDigitado::ler(QStringLiteral("7,5"), kInteiroMm).arredondado);
    EXPECT_FALSE(NumeroDigitado::ler(QStringLiteral("7"), kInteiroMm).arredondado);
    EXPECT_FALSE(NumeroDigitado::ler(QStringLiteral("2,30"), kDuasCasas).arredondado);
    EXPECT_EQ(NumeroDigitado::limitesPorExtenso(kUmaCasaCm), QStringLiteral("0,0 a 13,0"));
    EXPECT_EQ(NumeroDigitado::limitesPorExtenso(kPeso), QStringLiteral("0,0 a 9.999,0"));
    EXPECT_EQ(NumeroDigitado::limitesPorExtenso(kIndice), QStringLiteral("-4,00 a 4,00"));
}

// A measure pasted with its unit: the number's text when the unit is the field's, in the spellings
// a report or another program gives it; nothing for another unit or no number.
TEST(NumeroDigitado, NumeroComAUnidadeDoCampo)
{
    struct ComUnidade {
        const char *texto;
        const char *unidade;
        const char *numero; // null: not a number in that unit
    };
    // clang-format off
    const ComUnidade casos[] = {
        {"7,5 mm", "mm", "7,5"},
        {"7,5mm", "mm", "7,5"},
        {" 12 MM ", "mm", "12"},
        {"1.000 mL", "ml", "1.000"},
        {"382 cm³", "ml", "382"},
        {"382 cm3", "ml", "382"},
        {"45%", "%", "45"},
        {"85 cm/s", "cm/s", "85"},
        {"2,5 m/s²", "m/s2", "2,5"},
        {"9 mm²", "mm²", "9"},
        {"-1,5 mm", "mm", "-1,5"},
        {"7,5 cm", "mm", nullptr},
        {"7,5 m", "mm", nullptr},
        {"7,5", "mm", nullptr},
        {"mm", "mm", nullptr},
        {", mm", "mm", nullptr},
        {"7,5 mm x", "mm", nullptr},
        {"abc", "mm", nullptr},
        {"7,5 mm", "", nullptr},
    };
    // clang-format on
    for (const ComUnidade &c : casos) {
        SCOPED_TRACE(std::string("\"") + c.texto + "\" em " + c.unidade);
        const std::optional<QString> numero = NumeroDigitado::semAUnidade(QString::fromUtf8(c.texto), QString::fromUtf8(c.unidade));
        EXPECT_EQ(numero.has_value(), c.numero != nullptr);
        if (numero && c.numero) {
            EXPECT_EQ(*numero, QString::fromUtf8(c.numero));
        }
    }
}
