/*
 * Computes volumes, Doppler indices, lengths and date spans for the reports, keeping no state
 * between calls. The ratios and the millimetre conversion share one guarded division, which turns
 * an undefined quotient into an empty optional that callers must check. The volume in cm³ divides
 * directly instead, so its divisor must not be zero.
 */
#include "AritmeticaClinica.h"

#include <cmath>

namespace AritmeticaClinica {

namespace {

// Zero is tested exactly, so a tiny denominator still divides; negative operands are accepted too.
std::optional<double> razao(double numerador, double denominador)
{
    if (denominador == 0.0 || !std::isfinite(numerador) || !std::isfinite(denominador))
        return std::nullopt;
    return numerador / denominador;
}

} // namespace

double volumeDoElipsoide(double a, double b, double c, double fator)
{
    return a * b * c * fator;
}

double volumeDoElipsoideEmCm3(double a, double b, double c, double fator, int divisorDeVolume)
{
    return volumeDoElipsoide(a, b, c, fator) / divisorDeVolume;
}

std::optional<double> indiceDeResistividade(double sistolica, double diastolica)
{
    // With 100 systolic and 25 diastolic this gives 75 / 100 = 0.75.
    return razao(sistolica - diastolica, sistolica);
}

std::optional<double> indiceDePulsatilidade(double sistolica, double diastolica, double media)
{
    return razao(sistolica - diastolica, media);
}

std::optional<double> razaoSistoleDiastole(double sistolica, double diastolica)
{
    return razao(sistolica, diastolica);
}

std::optional<double> razaoDeVelocidades(double numerador, double denominador)
{
    return razao(numerador, denominador);
}

std::optional<double> emMilimetros(double valor, double divisorDeComprimento)
{
    return razao(valor * 10.0, divisorDeComprimento);
}

QDateTime dataDoExameAnteriorPadrao(const QDateTime &agora)
{
    return agora.addDays(-kDiasAteOExameAnterior);
}

std::optional<qint64> diasEntre(const QDate &de, const QDate &ate)
{
    if (!de.isValid() || !ate.isValid())
        return std::nullopt;
    return de.daysTo(ate);
}

} // namespace AritmeticaClinica
