/*
 * Turns numbers, dates and times into text and back using the separators in one shared global,
 * FormatSettings. Define_Formatacao_Local fills that global with the Brazilian set, so it must run
 * before any conversion that should use those separators. Masked output rounds on decimal digits,
 * then pads, groups and signs the result. Parsing sits in the Try functions, which report failure
 * by returning false; the StrTo forms turn that into EConvertError and StrToFloatDef into a
 * fallback value.
 */
#include "FormatoLocal.h"

#include "Excecoes.h"

#include <QRegularExpression>
#include <cmath>

TFormatSettings FormatSettings;

void Define_Formatacao_Local()
{
    FormatSettings.DateSeparator = QLatin1Char('/');
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    FormatSettings.ThousandSeparator = QLatin1Char('.');
    FormatSettings.TimeSeparator = QLatin1Char(':');
    FormatSettings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
}

namespace {

// Rounds |valor| to `casas` decimals, half away from zero, on its 15-significant-digit decimal
// form (so 2.25 -> 2.3 and 0.15 -> 0.2, as a person reading the number expects). Returns the
// digits without sign: integer part and fraction part.
void arredondar(double valor, int casas, QString *inteira, QString *fracao)
{
    // Format 'e' with 14 decimals gives 15 significant digits, which hides binary noise: 2.25
    // becomes "2.25000000000000e+00", so digitos is "225000000000000" and expoente 0.
    const QString exato = QString::number(std::fabs(valor), 'e', 14); // d.dddddddddddddde±x
    const int e = exato.indexOf(QLatin1Char('e'));
    QString digitos = exato.left(e);
    digitos.remove(QLatin1Char('.'));
    int expoente = exato.mid(e + 1).toInt();
    // Digits as a whole number string with the decimal point after position expoente+1.
    int ponto = expoente + 1;
    // Below 1 the point falls before the first digit, so zeros are added to leave exactly one
    // integer digit: 0.05 has expoente -2 and ponto -1, gets two zeros, and becomes "005..." with
    // ponto 1.
    if (ponto <= 0) {
        digitos.prepend(QString(1 - ponto, QLatin1Char('0')));
        ponto = 1;
    }
    const int manter = ponto + casas;
    // Guarantees that the digit deciding the rounding exists, since a large value or many decimals
    // can ask for more than the 15 digits held.
    if (digitos.size() < manter + 1)
        digitos.append(QString(manter + 1 - digitos.size(), QLatin1Char('0')));
    const bool sobe = digitos[manter].unicode() >= '5';
    QString r = digitos.left(manter);
    if (sobe) {
        int i = r.size() - 1;
        // Carries the increment leftwards through the nines and stops at the first digit that can
        // absorb it.
        while (i >= 0) {
            if (r[i] == QLatin1Char('9')) {
                r[i] = QLatin1Char('0');
                --i;
            } else {
                r[i] = QChar(r[i].unicode() + 1);
                break;
            }
        }
        // The carry ran off the front, so the integer part grows by one digit: 9.96 to one decimal
        // goes from "99" to "00" to "100", and ponto 2 splits it into "10" and "0".
        if (i < 0) {
            r.prepend(QLatin1Char('1'));
            ++ponto;
        }
    }
    *inteira = r.left(ponto);
    *fracao = r.mid(ponto);
    while (inteira->size() > 1 && inteira->startsWith(QLatin1Char('0')))
        inteira->remove(0, 1);
    if (inteira->isEmpty())
        *inteira = QStringLiteral("0");
}

QString agrupar(const QString &inteira)
{
    QString r;
    const int n = inteira.size();
    for (int i = 0; i < n; ++i) {
        // A separator goes wherever a multiple of three digits remains, but never in front:
        // "1234567" gets one at i = 1 and i = 4, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            r += FormatSettings.ThousandSeparator;
        r += inteira[i];
    }
    return r;
}

} // namespace

QString FloatToStr(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString t = QString::number(valor, 'g', 15);
    // Format 'g' switches to an exponent for very large or very small values; those are written
    // again in plain notation, so 0.00001 gives "0,00001".
    if (t.contains(QLatin1Char('e')))
        t = QString::number(valor, 'f', 15);
    // Zeros are trimmed only after a decimal point; without this test 100 would shrink to 1.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    t.replace(QLatin1Char('.'), FormatSettings.DecimalSeparator);
    return t;
}

// The mask always uses ',' for grouping and '.' for decimals, whatever FormatSettings holds. With
// the Brazilian separators, "#,##0.00" turns 1234.5 into "1.234,50".
QString FormatFloat(const QString &mascara, double valor)
{
    // Only the first section of a mask is used (the reports never pass "pos;neg;zero" masks).
    QString m = mascara.section(QLatin1Char(';'), 0, 0);
    // Literal text around the digits is kept as given.
    static const QRegularExpression nucleo(QStringLiteral("[#0,]+(\\.[#0]*)?"));
    const auto achado = nucleo.match(m);
    if (!achado.hasMatch())
        return m;
    const QString numero = achado.captured(0);
    const int pontoMascara = numero.indexOf(QLatin1Char('.'));
    const QString parteInteira = pontoMascara < 0 ? numero : numero.left(pontoMascara);
    const QString parteFracao = pontoMascara < 0 ? QString() : numero.mid(pontoMascara + 1);
    const bool agrupa = parteInteira.contains(QLatin1Char(','));
    const int minimoInteiros = parteInteira.count(QLatin1Char('0'));
    const int casasObrigatorias = parteFracao.count(QLatin1Char('0'));
    const int casasMaximas = parteFracao.size();

    QString inteira, fracao;
    arredondar(valor, casasMaximas, &inteira, &fracao);
    // Decimals asked for with '#' disappear when zero, those with '0' stay: 2.5 under "0.##" is
    // rounded to "50", then cut to "5".
    while (fracao.size() > casasObrigatorias && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    if (inteira == QLatin1String("0") && minimoInteiros == 0)
        inteira.clear();
    while (inteira.size() < minimoInteiros)
        inteira.prepend(QLatin1Char('0'));
    if (agrupa)
        inteira = agrupar(inteira);
    // Judged on the rounded digits, not on valor, so that -0.001 under "0.00" gives "0,00" without
    // a minus sign. Separators are counted because zero padding may have been grouped.
    const bool zero = (inteira.isEmpty() || inteira.count(QLatin1Char('0')) + inteira.count(FormatSettings.ThousandSeparator) == inteira.size())
        && fracao.count(QLatin1Char('0')) == fracao.size();
    QString r = inteira;
    if (!fracao.isEmpty())
        r += FormatSettings.DecimalSeparator + fracao;
    if (valor < 0 && !zero)
        r.prepend(QLatin1Char('-'));
    return m.left(achado.capturedStart()) + r + m.mid(achado.capturedEnd());
}

// On failure *valor keeps its earlier content; a null valor just tests the text.
bool TryStrToFloat(const QString &texto, double *valor)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    // Thousands go before the decimal separator becomes '.', or that new point would be removed
    // too: "1.234,5" becomes "1234,5", then "1234.5". With equal separators, removal would lose
    // the decimal mark.
    if (FormatSettings.ThousandSeparator != FormatSettings.DecimalSeparator)
        t.remove(FormatSettings.ThousandSeparator);
    t.replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!numero.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

double StrToFloat(const QString &texto)
{
    double v = 0;
    if (!TryStrToFloat(texto, &v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return v;
}

double StrToFloatDef(const QString &texto, double padrao)
{
    double v = 0;
    return TryStrToFloat(texto, &v) ? v : padrao;
}

// Unlike StrToFloat, this drops no thousand separators, so "1.234" throws, as does a value outside
// the range of int.
int StrToInt(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return v;
}

int StrToIntDef(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

QString IntToStr(qint64 valor)
{
    return QString::number(valor);
}

// Day, month, year order is fixed; only the separator comes from FormatSettings. An invalid date
// gives an empty string.
QString DateToStr(const QDate &data)
{
    const QString s = FormatSettings.DateSeparator;
    return data.toString(QStringLiteral("dd") + s + QStringLiteral("MM") + s + QStringLiteral("yyyy"));
}

bool TryStrToDate(const QString &texto, QDate *data)
{
    const QStringList partes = texto.trimmed().split(FormatSettings.DateSeparator);
    if (partes.size() != 3)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int d = partes[0].toInt(&ok1);
    const int m = partes[1].toInt(&ok2);
    int a = partes[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return false;
    // Decided by the length of the text, not the value: "49" becomes 2049 and "50" becomes 1950,
    // while "0049" stays year 49.
    if (partes[2].size() <= 2)
        a += a < 50 ? 2000 : 1900;
    // QDate rejects impossible days such as 31/02, so the parts need no range checks of their own.
    const QDate r(a, m, d);
    if (!r.isValid())
        return false;
    if (data)
        *data = r;
    return true;
}

QDate StrToDate(const QString &texto)
{
    QDate d;
    if (!TryStrToDate(texto, &d))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return d;
}

QString TimeToStr(const QTime &hora)
{
    const QString s = FormatSettings.TimeSeparator;
    // Lower-case "mm" means minutes here, whereas DateToStr needs "MM" for months; "hh" without an
    // AM/PM mark runs from 00 to 23.
    return hora.toString(QStringLiteral("hh") + s + QStringLiteral("mm") + s + QStringLiteral("ss"));
}
