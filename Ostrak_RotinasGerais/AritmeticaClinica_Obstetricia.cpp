// The obstetric formulas and reference tables of AritmeticaClinica.h.

#include "AritmeticaClinica.h"

#include <cmath>

namespace AritmeticaClinica::Obstetricia {

namespace {

// The instants are compared as the wall clock reads them, so a change of summer time never moves a
// day boundary.
QDateTime relogio(const QDate &data, const QTime &hora)
{
    return QDateTime(data, hora, Qt::UTC);
}

QDateTime relogio(const QDateTime &agora)
{
    return relogio(agora.date(), agora.time());
}

// Whole days from `de` to `ate`, fraction dropped; no value when `de` lies after `ate`.
std::optional<qint64> diasInteiros(const QDateTime &de, const QDateTime &ate)
{
    if (!de.isValid() || !ate.isValid())
        return std::nullopt;
    const qint64 segundos = de.secsTo(ate);
    if (segundos < 0)
        return std::nullopt;
    return segundos / 86400;
}

std::optional<float> razaoSimples(double numerador, double denominador, float fator)
{
    const float n = static_cast<float>(numerador);
    const float d = static_cast<float>(denominador);
    if (d == 0.0f || !std::isfinite(n) || !std::isfinite(d))
        return std::nullopt;
    return n / d * fator;
}

// The days of an age: the fraction of a week in days, rounded half to even, at most 6.
int diasDaIdade(float semanas, int *inteiras)
{
    const double x = semanas;
    *inteiras = static_cast<int>(std::trunc(x));
    int d = static_cast<int>(std::nearbyint((x - std::trunc(x)) * 7.0));
    return d > 6 ? 6 : d;
}

struct LinhaCFCC {
    const char *media;
    const char *mais2DP;
};
// Weeks 20 to 42.
const LinhaCFCC kTabelaCFCC[] = {
    {.media = "18,0", .mais2DP = "21,2"}, {.media = "19,0", .mais2DP = "21,6"}, {.media = "19,0", .mais2DP = "22,0"},
    {.media = "19,0", .mais2DP = "22,3"}, {.media = "20,0", .mais2DP = "22,6"}, {.media = "20,0", .mais2DP = "22,8"},
    {.media = "20,0", .mais2DP = "23,0"}, {.media = "20,0", .mais2DP = "23,2"}, {.media = "20,0", .mais2DP = "23,4"},
    {.media = "20,0", .mais2DP = "23,5"}, {.media = "21,0", .mais2DP = "23,6"}, {.media = "21,0", .mais2DP = "23,7"},
    {.media = "21,0", .mais2DP = "23,9"}, {.media = "21,0", .mais2DP = "24,0"}, {.media = "21,0", .mais2DP = "24,1"},
    {.media = "21,0", .mais2DP = "24,3"}, {.media = "21,0", .mais2DP = "24,5"}, {.media = "22,0", .mais2DP = "24,7"},
    {.media = "22,0", .mais2DP = "24,9"}, {.media = "22,0", .mais2DP = "25,2"}, {.media = "23,0", .mais2DP = "25,6"},
    {.media = "23,0", .mais2DP = "26,0"}, {.media = "23,0", .mais2DP = "26,5"},
};
// Weeks 13 to 42 in bands of two: 13–14, 15–16 ... 41–42.
const LinhaCFCC kTabelaCCCA[] = {
    {.media = "1,14", .mais2DP = "1,31"}, {.media = "1,05", .mais2DP = "1,39"}, {.media = "1,07", .mais2DP = "1,29"},
    {.media = "1,09", .mais2DP = "1,26"}, {.media = "1,06", .mais2DP = "1,25"}, {.media = "1,05", .mais2DP = "1,21"},
    {.media = "1,04", .mais2DP = "1,22"}, {.media = "1,05", .mais2DP = "1,22"}, {.media = "0,99", .mais2DP = "1,21"},
    {.media = "0,96", .mais2DP = "1,17"}, {.media = "0,96", .mais2DP = "1,11"}, {.media = "0,93", .mais2DP = "1,11"},
    {.media = "0,92", .mais2DP = "1,05"}, {.media = "0,87", .mais2DP = "1,06"}, {.media = "0,93", .mais2DP = "1,00"},
};

const LinhaCFCC *linhaCFCC(float semanas)
{
    if (!std::isfinite(semanas))
        return nullptr;
    const double k = std::trunc(static_cast<double>(semanas));
    if (k < 20 || k > 42)
        return nullptr;
    return &kTabelaCFCC[static_cast<int>(k) - 20];
}

const LinhaCFCC *linhaCCCA(float semanas)
{
    if (!std::isfinite(semanas))
        return nullptr;
    const double k = std::trunc(static_cast<double>(semanas));
    if (k < 13 || k > 42)
        return nullptr;
    return &kTabelaCCCA[(static_cast<int>(k) - 13) / 2];
}

QString doTexto(const char *texto)
{
    return texto ? QString::fromLatin1(texto) : QStringLiteral("NA");
}

} // namespace

float igPeloDBP(double dbpEmCm)
{
    const float x = static_cast<float>(dbpEmCm);
    return 9.54f + 1.482f * x + 0.1676f * x * x;
}

float igPeloCC(double ccEmCm)
{
    const float x = static_cast<float>(ccEmCm);
    return 8.8f + 0.55f * x + 0.00028f * x * x * x;
}

float igPeloCA(double caEmCm)
{
    const float x = static_cast<float>(caEmCm);
    return 8.14f + 0.753f * x + 0.0036f * x * x;
}

float igPeloDOF(double dofEmMm)
{
    const float x = static_cast<float>(dofEmMm);
    return 4.189f + 0.381f * x - 0.00344f * x * x + 0.00002298f * x * x * x;
}

float igPeloFemur(double femurEmMm)
{
    const float x = static_cast<float>(femurEmMm);
    return 10.35f + 0.246f * x + 0.0017f * x * x;
}

float igPeloUmero(double umeroEmMm)
{
    const float x = static_cast<float>(umeroEmMm);
    return 8.411f + 0.406f * x - 0.002804f * x * x + 0.0000563f * x * x * x;
}

float igPeloCCN(double ccnEmCm)
{
    const double x = ccnEmCm;
    return static_cast<float>(std::exp(1.684969 + 0.315646 * x - 0.049306 * x * x + 0.004057 * x * x * x - 0.000120456 * x * x * x * x));
}

float diametroMedioDoSaco(double aMm, double bMm, double cMm)
{
    return static_cast<float>((aMm + bMm + cMm) / 3.0);
}

float igPeloSaco(float dmsgEmMm)
{
    return (0.882f * dmsgEmMm + 33.117f) / 7.0f;
}

std::optional<float> mediaDasIdades(const QList<float> &idades)
{
    if (idades.isEmpty())
        return std::nullopt;
    float soma = 0.0f;
    for (float i : idades)
        soma += i;
    return soma / static_cast<float>(idades.size());
}

std::optional<float> igPelaDUM(const QDate &dum, const QDateTime &agora)
{
    const std::optional<qint64> dias = diasInteiros(relogio(dum, QTime(0, 1)), relogio(agora));
    if (!dias)
        return std::nullopt;
    return static_cast<float>(*dias / 7.0);
}

QDateTime inicioPeloExameAnterior(const QDate &dataDoExame, int semanas, int dias)
{
    const qint64 d = static_cast<qint64>(std::trunc(7.0 * semanas + dias));
    return relogio(dataDoExame, QTime(0, 1)).addSecs(-d * 86400);
}

std::optional<float> igCorrigida(const QDate &dataDoExame, int semanas, int dias, const QDateTime &agora)
{
    const std::optional<qint64> d = diasInteiros(inicioPeloExameAnterior(dataDoExame, semanas, dias), relogio(agora));
    if (!d)
        return std::nullopt;
    return static_cast<float>(*d / 7.0);
}

QDateTime dataProvavelDoParto(const QDateTime &inicio)
{
    return inicio.addDays(280);
}

QDate dataProvavelDoParto(const QDate &inicio)
{
    return inicio.addDays(280);
}

QString idadeGestacionalPorExtenso(float semanas)
{
    int w = 0;
    const int d = diasDaIdade(semanas, &w);
    if (d == 0)
        return QString::number(w) + QStringLiteral(" semanas");
    if (d == 1)
        return QString::number(w) + QStringLiteral(" semanas e 1 dia");
    return QString::number(w) + QStringLiteral(" semanas e ") + QString::number(d) + QStringLiteral(" dias");
}

QString idadeGestacionalAbreviada(float semanas)
{
    int w = 0;
    const int d = diasDaIdade(semanas, &w);
    if (d > 0)
        return QString::number(w) + QStringLiteral(" sem ") + QString::number(d) + QStringLiteral(" d");
    return QString::number(w) + QStringLiteral(" sem");
}

std::optional<double> pesoFetalShepard(double dbpEmMm, double caEmMm)
{
    if (!std::isfinite(dbpEmMm) || !std::isfinite(caEmMm))
        return std::nullopt;
    const double log10kg = -1.7492 + 0.0166 * dbpEmMm + 0.0046 * caEmMm - 2.646 * caEmMm * dbpEmMm / 100000.0;
    return 1000.0 * std::pow(10.0, log10kg);
}

std::optional<double> pesoFetalHadlock(double caEmCm, double femurEmCm)
{
    if (!std::isfinite(caEmCm) || !std::isfinite(femurEmCm))
        return std::nullopt;
    const double log10g = 1.3598 + 0.051 * caEmCm + 0.1844 * femurEmCm - 0.0037 * caEmCm * femurEmCm;
    return std::pow(10.0, log10g);
}

std::optional<float> indiceCefalico(double dbp, double dof)
{
    return razaoSimples(dbp, dof, 100.0f);
}
std::optional<float> relacaoCCCA(double cc, double ca)
{
    return razaoSimples(cc, ca, 1.0f);
}
std::optional<float> relacaoCFCA(double cf, double ca)
{
    return razaoSimples(cf, ca, 100.0f);
}
std::optional<float> relacaoCFDBP(double cf, double dbp)
{
    return razaoSimples(cf, dbp, 100.0f);
}
std::optional<float> relacaoCFCC(double cf, double cc)
{
    return razaoSimples(cf, cc, 100.0f);
}

bool dentroDosLimites(float valor, double minimo, double maximo)
{
    return !(valor > maximo || valor < minimo);
}

QString mediaDaRelacaoCFCC(float semanas)
{
    const LinhaCFCC *l = linhaCFCC(semanas);
    return doTexto(l ? l->media : nullptr);
}

QString mediaMais2DPDaRelacaoCFCC(float semanas)
{
    const LinhaCFCC *l = linhaCFCC(semanas);
    return doTexto(l ? l->mais2DP : nullptr);
}

QString percentil5DaRelacaoCCCA(float semanas)
{
    const LinhaCFCC *l = linhaCCCA(semanas);
    return doTexto(l ? l->media : nullptr);
}

QString percentil95DaRelacaoCCCA(float semanas)
{
    const LinhaCFCC *l = linhaCCCA(semanas);
    return doTexto(l ? l->mais2DP : nullptr);
}

QString margemDeErroDaDatacao(float semanas)
{
    const double w = std::trunc(static_cast<double>(semanas));
    if (w <= 13)
        return QStringLiteral(" (+/-3 dias).");
    if (w <= 25)
        return QStringLiteral(" (+/-5 dias).");
    if (w <= 32)
        return QStringLiteral(" (+/-10 dias).");
    if (w <= 37)
        return QStringLiteral(" (+/-14 dias).");
    return QStringLiteral(" (+/-21 dias).");
}

} // namespace AritmeticaClinica::Obstetricia
