#pragma once
// The clinical arithmetic of the reports as pure functions on numbers and dates: ellipsoid
// volumes, the Doppler indices and ratios, lengths brought to millimetres, the default date of a
// previous exam. Nothing here reads a setting, a control or the locale; the callers pass the unit
// divisors and format the results with the number helpers.
//
// A ratio whose denominator is zero (or whose operands are not finite numbers) has no value:
// std::nullopt, never an infinity or a NaN that a format would print.

#include <QDate>
#include <QDateTime>

#include <optional>

namespace AritmeticaClinica {

// ---- Ellipsoid volume ------------------------------------------------------------------------------
// The factors the reports multiply the three diameters by. Each exam keeps the one its reports
// were always written with, so that a volume reads the same as before, to the last digit:
// kFatorElipsoide9Casas in the abdomen and the soft-tissue collections, kFatorElipsoide16Casas in
// the thyroid and the scrotum. kPiSobreSeis is π/6 to full precision.
inline constexpr double kFatorElipsoide9Casas = 0.523598776;
inline constexpr double kFatorElipsoide16Casas = 0.5235987763598776;
inline constexpr double kPiSobreSeis = 0.5235987755982988;

// a × b × c × fator, multiplied in that order (the order decides the last bit of the result).
double volumeDoElipsoide(double a, double b, double c, double fator);
// The same volume in cm³: divided by the volume divisor of the form's unit (1 for centimetres,
// 1000 for millimetres).
double volumeDoElipsoideEmCm3(double a, double b, double c, double fator, int divisorDeVolume);

// ---- Doppler ------------------------------------------------------------------------------------------
// Resistivity index (Pourcelot): (systolic − diastolic) / systolic.
std::optional<double> indiceDeResistividade(double sistolica, double diastolica);
// Pulsatility index (Gosling): (systolic − diastolic) / mean velocity.
std::optional<double> indiceDePulsatilidade(double sistolica, double diastolica, double media);
// Systolic / diastolic ratio.
std::optional<double> razaoSistoleDiastole(double sistolica, double diastolica);
// The ratio of two velocities (internal / common carotid systolic, stenosis / prestenotic).
std::optional<double> razaoDeVelocidades(double numerador, double denominador);

// ---- Lengths --------------------------------------------------------------------------------------------
// A length typed in the form's unit, in millimetres: valor × 10 / the length divisor of the unit
// (1.0 for centimetres, 10.0 for millimetres); 0,3 cm and 3 mm both give 3. No value for a divisor of 0.
std::optional<double> emMilimetros(double valor, double divisorDeComprimento);

// ---- Dates ----------------------------------------------------------------------------------------------
// The previous exam's date a form starts with: 180 days before `agora`, at the same time of day.
inline constexpr int kDiasAteOExameAnterior = 180;
QDateTime dataDoExameAnteriorPadrao(const QDateTime &agora);
// Whole days from `de` to `ate` (negative when `ate` comes first); no value when either date is invalid.
std::optional<qint64> diasEntre(const QDate &de, const QDate &ate);

} // namespace AritmeticaClinica
