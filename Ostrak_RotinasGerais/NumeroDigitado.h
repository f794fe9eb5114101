#pragma once
// How a measurement typed by the physician is read: by the measurement field while it is typed and
// when it is left, by the report, by the form's rules and by the clinical arithmetic. One reader, so
// that no two of them can take one text for two numbers.
//
// "," and "." are both the decimal mark ("7,5" and "7.5" are seven and a half). A point is a
// thousands point only in a field whose limits reach 1000, only where exactly three digits follow
// it ("1.411,5", "1.000"), and never after a whole part that begins with a zero ("0.500" and
// "00.500" are a half); a comma then marks the decimals. A number typed with more decimals
// than the field holds is taken as typed and rounded to the field's decimals, half away from zero on
// the digits typed ("2.35" in a one-decimal field is 2,4; "7,5" in a whole-number field is 8). A
// number past the field's limits is read, never cut or clamped: the reading says that it is out of
// range, and whoever needs a measure refuses it.

#include <QString>

#include <optional>

namespace NumeroDigitado {

// A part of a Formato that has no default: a Formato that leaves out its decimals or a limit
// does not compile, so no field is read with decimals or limits that nobody stated.
template <typename T> struct Exigido {
    // clang-format off
    constexpr Exigido(T v) : valor(v) {}
    constexpr operator T() const { return valor; }
    T valor;
    // clang-format on
};

// What a field holds: its decimals and its limits, all three stated
// ({.casas = 1, .minimo = 0.0, .maximo = 13.0}).
struct Formato {
    Exigido<int> casas;
    Exigido<double> minimo;
    Exigido<double> maximo;

    bool aceitaNegativo() const { return minimo < 0.0; }
    // Thousands points are read only where a value of a thousand or more fits.
    bool aceitaMilhares() const { return maximo >= 1000.0 || minimo <= -1000.0; }
};

enum class Estado {
    Vazio, // nothing typed
    Incompleto, // on its way to a number ("-", ",", "12.000.0" in a field of thousands)
    Invalido, // never a number here: a letter, a second comma, a sign the field refuses
    Numero, // a number within the field's limits
    ForaDosLimites, // a number the field's limits do not reach
};

struct Leitura {
    Estado estado = Estado::Invalido;
    // The number, rounded to the field's decimals (Numero and ForaDosLimites only).
    std::optional<double> valor;
    bool milhares = false; // written with thousands points
    bool arredondado = false; // typed with more decimals than the field holds

    // A measure the field accepts: a number within its limits.
    bool valida() const { return estado == Estado::Numero; }
    // The measure, when it is one the field accepts.
    std::optional<double> medida() const { return valida() ? valor : std::nullopt; }
};

Leitura ler(const QString &texto, const Formato &formato);

// A measure written with its unit, as it comes from another program or a report ("7,5 mm",
// "1.000 mL", "45%"): the number's text when `texto` is a number followed by `unidade`, with or
// without a blank between them; otherwise nothing. Units are compared without regard to case,
// with "²" and "³" as "2" and "3", and "ml", "cm3" and "cc" are one unit. Whether the number's
// text is a number of a field is for ler() to say.
std::optional<QString> semAUnidade(const QString &texto, const QString &unidade);

// The limits as the physician reads them ("0,0 a 13,0"), with the field's decimals.
QString limitesPorExtenso(const Formato &formato);

} // namespace NumeroDigitado
