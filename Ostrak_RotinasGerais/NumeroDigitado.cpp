#include "NumeroDigitado.h"

#include "FormatoLocal.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace NumeroDigitado {

namespace {

// More significant digits than a double holds exactly are no measure.
constexpr int kAlgarismosMaximos = 15;

bool ehAlgarismo(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool soAlgarismos(QStringView t)
{
    return std::all_of(t.begin(), t.end(), ehAlgarismo);
}

// Whether a whole part may open a thousands group: a zero never does ("0.500" is a half, and so
// is "00.500").
bool abreMilhares(QStringView inteira)
{
    return !inteira.isEmpty() && inteira.front() != QLatin1Char('0');
}

// A whole part grouped in thousands by points ("1.411", "12.000.000"): the first group one to three
// digits, not beginning with a zero, each further group three. A last group still short of three
// digits is a number being typed.
enum class Grupos { Certos, Incompletos, Errados };
Grupos conferirGrupos(QStringView inteira, bool aindaDigitando)
{
    const QList<QStringView> grupos = inteira.split(QLatin1Char('.'));
    if (grupos.first().isEmpty() || grupos.first().size() > 3 || !abreMilhares(grupos.first()))
        return Grupos::Errados;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        if (!soAlgarismos(grupos[i]))
            return Grupos::Errados;
        if (i == 0 || grupos[i].size() == 3)
            continue;
        return (aindaDigitando && i == grupos.size() - 1 && grupos[i].size() < 3) ? Grupos::Incompletos : Grupos::Errados;
    }
    return Grupos::Certos;
}

// The digits of the whole part and of the decimals, rounded to `casas` decimals half away from zero
// on the digits themselves (a double would take 0,15 for 0,1499...).
std::optional<double> arredondar(QString inteira, const QString &decimais, int casas, bool *arredondado)
{
    inteira.remove(QLatin1Char('.'));
    while (inteira.size() > 1 && inteira.startsWith(QLatin1Char('0')))
        inteira.remove(0, 1);
    QString digitos = inteira + decimais.left(casas);
    digitos += QString(casas - std::min<int>(casas, int(decimais.size())), QLatin1Char('0'));
    *arredondado = decimais.size() > casas;
    const bool paraCima = *arredondado && decimais.at(casas) >= QLatin1Char('5');
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    if (digitos.size() > kAlgarismosMaximos)
        return std::nullopt;
    bool ok = false;
    qint64 n = digitos.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    if (paraCima)
        ++n;
    return double(n) / std::pow(10.0, casas);
}

} // namespace

Leitura ler(const QString &texto, const Formato &formato)
{
    Leitura r;
    const auto com = [&r](Estado e) {
        r.estado = e;
        return r;
    };
    QString t = texto.trimmed();
    if (t.isEmpty())
        return com(Estado::Vazio);
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-'))) {
        if (!formato.aceitaNegativo())
            return com(Estado::Invalido);
        negativo = true;
        t.remove(0, 1);
        if (t.isEmpty())
            return com(Estado::Incompleto);
    }
    for (const QChar c : std::as_const(t))
        if (!ehAlgarismo(c) && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return com(Estado::Invalido);
    const qsizetype virgulas = t.count(QLatin1Char(','));
    const qsizetype pontos = t.count(QLatin1Char('.'));
    if (virgulas > 1)
        return com(Estado::Invalido);
    if (t == QLatin1String(",") || t == QLatin1String("."))
        return com(Estado::Incompleto);

    QString inteira, decimais;
    if (virgulas == 1) {
        // The comma marks the decimals; points before it group thousands ("1.411,5").
        const qsizetype v = t.indexOf(QLatin1Char(','));
        inteira = t.left(v);
        decimais = t.mid(v + 1);
        if (decimais.contains(QLatin1Char('.')))
            return com(Estado::Invalido);
        if (inteira.contains(QLatin1Char('.'))) {
            // A point after a zero is a decimal mark, and a comma after it a second one.
            if (!formato.aceitaMilhares() || !abreMilhares(inteira))
                return com(Estado::Invalido);
            // A digit deleted inside "1.411,5" is left for the physician to mend: no number yet.
            if (conferirGrupos(inteira, false) != Grupos::Certos)
                return com(Estado::Incompleto);
            r.milhares = true;
        }
    } else if (pontos == 1) {
        // One point: a thousands point where the field reaches a thousand, exactly three digits
        // follow it and the whole part is no zero ("1.411"); else the decimal mark ("7.5", "2.35",
        // "1234.5", "0.500").
        const qsizetype p = t.indexOf(QLatin1Char('.'));
        const qsizetype depois = t.size() - p - 1;
        if (formato.aceitaMilhares() && depois == 3 && p >= 1 && p <= 3 && abreMilhares(t)) {
            inteira = t;
            r.milhares = true;
        } else {
            inteira = t.left(p);
            decimais = t.mid(p + 1);
        }
    } else if (pontos > 1) {
        // Only thousands groups hold two points ("12.000.000"), and a last group may still be typed;
        // after a zero the first point was a decimal mark ("0.500.").
        if (!formato.aceitaMilhares() || !abreMilhares(t))
            return com(Estado::Invalido);
        // A group still being typed, or a digit deleted inside one: no number yet.
        if (conferirGrupos(t, true) != Grupos::Certos)
            return com(Estado::Incompleto);
        inteira = t;
        r.milhares = true;
    } else {
        inteira = t;
    }
    if (inteira.isEmpty() && decimais.isEmpty())
        return com(Estado::Incompleto);

    const std::optional<double> v = arredondar(inteira, decimais, std::max<int>(0, formato.casas), &r.arredondado);
    if (!v)
        return com(Estado::Invalido);
    r.valor = (negativo && *v != 0.0) ? -*v : *v;
    // The limits are compared with the number as the field holds it, in units of its last decimal.
    const double escala = std::pow(10.0, std::max<int>(0, formato.casas));
    const auto emUnidades = [escala](double v) { return std::llround(v * escala); };
    const bool dentro = emUnidades(*r.valor) >= emUnidades(formato.minimo) && emUnidades(*r.valor) <= emUnidades(formato.maximo);
    return com(dentro ? Estado::Numero : Estado::ForaDosLimites);
}

namespace {

// A unit as it is compared: lower case, superscript two and three as digits, the spellings of the
// millilitre as one.
QString unidadeComparavel(const QString &unidade)
{
    QString u = unidade.trimmed().toLower();
    u.replace(QChar(0x00B2), QLatin1Char('2'));
    u.replace(QChar(0x00B3), QLatin1Char('3'));
    if (u == QLatin1String("cm3") || u == QLatin1String("cc"))
        return QStringLiteral("ml");
    return u;
}

} // namespace

std::optional<QString> semAUnidade(const QString &texto, const QString &unidade)
{
    const QString esperada = unidadeComparavel(unidade);
    if (esperada.isEmpty())
        return std::nullopt;
    const QString t = texto.trimmed();
    // The number: a sign, then digits and marks; the unit is all that follows it.
    qsizetype fim = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    while (fim < t.size() && (ehAlgarismo(t.at(fim)) || t.at(fim) == QLatin1Char(',') || t.at(fim) == QLatin1Char('.')))
        ++fim;
    const QString numero = t.left(fim);
    if (!std::any_of(numero.begin(), numero.end(), ehAlgarismo) || unidadeComparavel(t.mid(fim)) != esperada)
        return std::nullopt;
    return numero;
}

QString limitesPorExtenso(const Formato &formato)
{
    const QString mascara = formato.casas > 0 ? QStringLiteral("#,##0.") + QString(formato.casas, QLatin1Char('0')) : QStringLiteral("#,##0");
    return FormatFloat(mascara, formato.minimo) + QStringLiteral(" a ") + FormatFloat(mascara, formato.maximo);
}

} // namespace NumeroDigitado
