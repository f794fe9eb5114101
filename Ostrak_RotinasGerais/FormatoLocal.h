#pragma once
// The program's own number and date formats. Nothing here touches the process locale: the
// helpers read and write "3,5", "1.234,5" and "dd/mm/yyyy" whatever the machine's language is.

#include <QDate>
#include <QString>

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('/');
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
};

// The process-wide format settings that the conversions below use.
extern TFormatSettings FormatSettings;

// Sets the five fields of FormatSettings, in this order: date separator "/", decimal separator ",",
// thousands separator ".", time separator ":", short date "dd/mm/yyyy". Nothing else changes.
void Define_Formatacao_Local();

// Shortest text of a number with the decimal separator ("3,5", "10", "0,125"); 15 significant digits.
QString FloatToStr(double valor);
// Formats like the Delphi masks the reports use: "0", "0.0", "0.00", "#,##0.0", "#0.##", "00" ...
// ("." is the decimal point and "," the thousands grouping in the mask; the output uses
// FormatSettings). Rounds half away from zero on the 15-digit decimal value.
QString FormatFloat(const QString &mascara, double valor);
// Reads a number written with FormatSettings' decimal separator (thousands separators allowed).
// Throws EConvertError when the text is not a number.
double StrToFloat(const QString &texto);
bool TryStrToFloat(const QString &texto, double *valor);
double StrToFloatDef(const QString &texto, double padrao);
int StrToInt(const QString &texto); // throws EConvertError
int StrToIntDef(const QString &texto, int padrao);
QString IntToStr(qint64 valor);
// Dates as "dd/mm/yyyy" (FormatSettings); StrToDate throws EConvertError on a bad date.
QString DateToStr(const QDate &data);
QDate StrToDate(const QString &texto);
bool TryStrToDate(const QString &texto, QDate *data);
QString TimeToStr(const QTime &hora);
