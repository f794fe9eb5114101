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
#include <QList>
#include <QString>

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

// ---- Obstetrics -----------------------------------------------------------------------------------------
// Gestational ages are decimal weeks (24.5 = 24 weeks and 3.5 days) computed in single precision,
// as the form always showed them; each formula takes its measure in one fixed unit, named in the
// argument. A date that lies ahead of `agora` gives no age (std::nullopt), never a mirrored one.
namespace Obstetricia {

// The age each fetal measure implies.
float igPeloDBP(double dbpEmCm); // 9.54 + 1.482·x + 0.1676·x²
float igPeloCC(double ccEmCm); // 8.8 + 0.55·x + 0.00028·x³
float igPeloCA(double caEmCm); // 8.14 + 0.753·x + 0.0036·x²
float igPeloDOF(double dofEmMm); // 4.189 + 0.381·x − 0.00344·x² + 0.00002298·x³
float igPeloFemur(double femurEmMm); // 10.35 + 0.246·x + 0.0017·x²
float igPeloUmero(double umeroEmMm); // 8.411 + 0.406·x − 0.002804·x² + 0.0000563·x³
float igPeloCCN(double ccnEmCm); // e^(1.684969 + 0.315646·x − 0.049306·x² + 0.004057·x³ − 0.000120456·x⁴)
// Mean sac diameter of three diameters in millimetres, and the age it implies: (0.882·DMSG + 33.117) / 7.
float diametroMedioDoSaco(double aMm, double bMm, double cMm);
float igPeloSaco(float dmsgEmMm);
// The mean of the ages shown beside the measures (the one-decimal values as shown); no value for none.
std::optional<float> mediaDasIdades(const QList<float> &idades);

// The age on `agora` of a pregnancy whose last menstrual period began on `dum` (counted from 00:01
// of that day, whole days, fraction dropped): no value for a date after `agora`.
std::optional<float> igPelaDUM(const QDate &dum, const QDateTime &agora);
// The start of a pregnancy that a previous exam of `dataDoExame` dated at `semanas` weeks and
// `dias` days: 00:01 of that day moved back by Trunc(7·semanas + dias) whole days.
QDateTime inicioPeloExameAnterior(const QDate &dataDoExame, int semanas, int dias);
// The age on `agora` of that pregnancy; no value when its start lies after `agora`.
std::optional<float> igCorrigida(const QDate &dataDoExame, int semanas, int dias, const QDateTime &agora);
// The due date: 280 days after the given date (the time of day kept).
QDateTime dataProvavelDoParto(const QDateTime &inicio);
QDate dataProvavelDoParto(const QDate &inicio);

// "24 semanas e 3 dias", "12 semanas e 1 dia", "30 semanas": the days round half to even and stop at 6.
QString idadeGestacionalPorExtenso(float semanas);
// "24 sem 3 d", "30 sem".
QString idadeGestacionalAbreviada(float semanas);

// Estimated fetal weight in grams; no value when a measure is not a finite number.
// Shepard: log10(kg) = −1.7492 + 0.0166·DBP + 0.0046·CA − 2.646·CA·DBP / 100000 (millimetres).
std::optional<double> pesoFetalShepard(double dbpEmMm, double caEmMm);
// Hadlock: log10(g) = 1.3598 + 0.051·CA + 0.1844·CF − 0.0037·CA·CF (centimetres).
std::optional<double> pesoFetalHadlock(double caEmCm, double femurEmCm);

// The five biometric ratios of two measures in one unit; no value for a zero denominator.
std::optional<float> indiceCefalico(double dbp, double dof); // DBP / DOF × 100
std::optional<float> relacaoCCCA(double cc, double ca); // CC / CA
std::optional<float> relacaoCFCA(double cf, double ca); // CF / CA × 100
std::optional<float> relacaoCFDBP(double cf, double dbp); // CF / DBP × 100
std::optional<float> relacaoCFCC(double cf, double cc); // CF / CC × 100
// Inside the limits, both inclusive (blue); outside them red.
bool dentroDosLimites(float valor, double minimo, double maximo);

// Reference values by week (Trunc of the weeks), as the report cites them; "NA" outside the table.
QString mediaDaRelacaoCFCC(float semanas); // weeks 20 to 42
QString mediaMais2DPDaRelacaoCFCC(float semanas); // weeks 20 to 42
QString percentil5DaRelacaoCCCA(float semanas); // weeks 13 to 42, two-week bands
QString percentil95DaRelacaoCCCA(float semanas);
// The error margin of a dating by the biometry: " (+/-3 dias)." up to week 13 ... " (+/-21 dias)." from 38.
QString margemDeErroDaDatacao(float semanas);

} // namespace Obstetricia

} // namespace AritmeticaClinica
