#include "CampoNumerico.h"

#include "Comum/Configuracoes.h"
#include "ControlesDeFormulario.h"
#include "FormatoLocal.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <cmath>

namespace {

bool ehAlgarismo(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool soAlgarismos(QStringView t)
{
    return std::all_of(t.begin(), t.end(), ehAlgarismo);
}

// A whole part grouped in thousands by points ("1.411", "12.000.000"): the first group one to three
// digits, each further group three. `aindaDigitando`: the text ends here, so a last group still
// short of three digits is a number being typed, not a wrong one.
enum class Grupos { Certos, Incompletos, Errados };
Grupos conferirGrupos(QStringView inteira, bool aindaDigitando)
{
    const QList<QStringView> grupos = inteira.split(QLatin1Char('.'));
    if (grupos.first().isEmpty() || grupos.first().size() > 3)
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

double converter(const QString &inteira, const QString &decimais)
{
    QString t = inteira;
    t.remove(QLatin1Char('.'));
    if (t.isEmpty())
        t = QStringLiteral("0");
    if (!decimais.isEmpty())
        t += QLatin1Char('.') + decimais;
    return t.toDouble();   // C locale, digits and one point only
}

// The number with the field's decimals and thousands points ("1.379,4").
QString comMilhares(double valor, int casas)
{
    return FormatFloat(casas > 0 ? QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("#,##0"), valor);
}

} // namespace

TCampoNumerico::Leitura TCampoNumerico::ler(const QString &texto, int casas, bool aceitaNegativo)
{
    Leitura r;
    QString t = texto.trimmed();
    const auto intermediario = [&r] {
        r.estado = QValidator::Intermediate;
        return r;
    };
    if (t.isEmpty())
        return intermediario();
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-'))) {
        if (!aceitaNegativo)
            return r;
        negativo = true;
        t.remove(0, 1);
        if (t.isEmpty())
            return intermediario();
    }
    for (const QChar c : std::as_const(t))
        if (!ehAlgarismo(c) && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return r;
    const qsizetype virgulas = t.count(QLatin1Char(','));
    const qsizetype pontos = t.count(QLatin1Char('.'));
    if (virgulas > 1 || t == QLatin1String(",") || t == QLatin1String("."))
        return virgulas > 1 ? r : intermediario();

    QString inteira, decimais;
    bool marcaDecimal = false;
    if (virgulas == 1) {
        // "1.411,5": the comma marks the decimals, points before it group thousands.
        const qsizetype v = t.indexOf(QLatin1Char(','));
        inteira = t.left(v);
        decimais = t.mid(v + 1);
        marcaDecimal = true;
        if (decimais.contains(QLatin1Char('.')))
            return r;
    } else if (pontos == 1) {
        // "1411.5" or "1.411": one point is a thousands point when three digits follow it, one to
        // three precede it and the field has fewer than three decimals; else it marks the decimals.
        const qsizetype p = t.indexOf(QLatin1Char('.'));
        const qsizetype depois = t.size() - p - 1;
        const bool podeSerMilhar = casas < 3 && p >= 1 && p <= 3;
        if (podeSerMilhar && depois == 3) {
            inteira = t;
        } else if (podeSerMilhar && depois > casas && depois < 3) {
            // Too many decimals for the field, too few digits for a thousands group: "1.41"
            // on its way to "1.411".
            return intermediario();
        } else {
            inteira = t.left(p);
            decimais = t.mid(p + 1);
            marcaDecimal = true;
        }
    } else {
        inteira = t;
    }

    if (inteira.contains(QLatin1Char('.'))) {
        switch (conferirGrupos(inteira, !marcaDecimal)) {
        case Grupos::Certos:
            r.milhares = true;
            break;
        case Grupos::Incompletos:
            return intermediario();
        case Grupos::Errados:
            // Left for the physician to mend (a digit deleted inside "1.411,5"): no number yet.
            return intermediario();
        }
    }
    if (inteira.isEmpty() && decimais.isEmpty())
        return intermediario();
    r.valor = converter(inteira, decimais) * (negativo ? -1.0 : 1.0);
    if (marcaDecimal && (virgulas == 1 ? casas == 0 : false)) {
        r.estado = QValidator::Invalid;   // a whole-number field takes no decimal comma
        return r;
    }
    if (marcaDecimal && decimais.isEmpty())
        return intermediario();   // "12," keeps its number, still being typed
    if (marcaDecimal && decimais.size() > casas) {
        r.estado = QValidator::Invalid;   // more decimals than the field shows
        return r;
    }
    r.estado = QValidator::Acceptable;
    return r;
}

TCampoNumerico::TCampoNumerico(QWidget *parent, const QString &nome)
    : QDoubleSpinBox(parent)
{
    if (!nome.isEmpty())
        setObjectName(nome);
    setRange(0.0, 500.0);
    setDecimals(1);
    setSingleStep(0.1);
    setKeyboardTracking(true);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_trocaDeCor)
            pintarDePreto();
    });
    // What the physician types replaces a text set from code, and keeps the thousands points the
    // physician wrote (or wrote none).
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texto) {
        m_textoDefinido.clear();
        const Leitura l = ler(texto, decimals(), minimum() < 0.0);
        if (l.valor)
            m_comMilhares = l.milhares;
    });
    Instala_Selecao_de_Campo_Zerado(this);
}

void TCampoNumerico::definirSelecaoDeZerado(bool ativa)
{
    if (ativa == m_selecaoDeZerado)
        return;
    m_selecaoDeZerado = ativa;
    if (ativa)
        Instala_Selecao_de_Campo_Zerado(this);
    else
        Remove_Selecao_de_Campo_Zerado(this);
}

void TCampoNumerico::definirDecimal(int casas, double passo)
{
    setDecimals(casas);
    setSingleStep(passo);
}

void TCampoNumerico::definirInteiro()
{
    setDecimals(0);
    setSingleStep(1.0);
}

void TCampoNumerico::definirLimites(double minimo, double maximo)
{
    setRange(minimo, maximo);
}

QString TCampoNumerico::Text() const
{
    return lineEdit()->text();
}

std::optional<double> TCampoNumerico::numeroMostrado() const
{
    return ler(lineEdit()->text(), decimals(), minimum() < 0.0).valor;
}

void TCampoNumerico::setText(const QString &texto)
{
    const Leitura l = ler(texto, decimals(), minimum() < 0.0);
    // A number shows with the field's decimals ("3" in a one-decimal field shows "3,0"), with
    // thousands points when it was given so ("1.379,4"); a text that is no number is shown as
    // given while the value stays zero.
    m_textoDefinido = l.valor ? QString() : texto.trimmed();
    if (l.valor)
        m_comMilhares = l.milhares;
    setValue(l.valor.value_or(0.0));
    // setValue only redraws when the value changed; a new spelling of the same value must show too.
    const QString mostrado = textFromValue(value());
    if (lineEdit()->text() != mostrado)
        lineEdit()->setText(mostrado);
}

void TCampoNumerico::concluirEdicao()
{
    // As leaving the field does, but a text that is not yet a number stays as typed (the report
    // names the field instead of taking a number the physician did not write).
    QString t = lineEdit()->text();
    int pos = 0;
    if (validate(t, pos) != QValidator::Acceptable)
        return;
    const double v = valueFromText(t);
    if (t != specialValueText() || specialValueText().isEmpty())
        m_comMilhares = ler(t, decimals(), minimum() < 0.0).milhares;
    m_textoDefinido.clear();
    setValue(v);
    const QString mostrado = (specialValueText().isEmpty() || value() != minimum()) ? textFromValue(value()) : specialValueText();
    if (lineEdit()->text() != mostrado)
        lineEdit()->setText(mostrado);
}

QString TCampoNumerico::textFromValue(double valor) const
{
    if (!m_textoDefinido.isEmpty() && qFuzzyIsNull(valor))
        return m_textoDefinido;
    // Exactly the field's decimals: "0,70" and "3,0" keep their zeros, as the reports copy them.
    if (m_comMilhares)
        return comMilhares(valor, decimals());
    return FormatFloat(decimals() > 0 ? QStringLiteral("0.") + QString(decimals(), QLatin1Char('0')) : QStringLiteral("0"), valor);
}

double TCampoNumerico::valueFromText(const QString &texto) const
{
    if (!specialValueText().isEmpty() && texto == specialValueText())
        return minimum();
    return ler(texto, decimals(), minimum() < 0.0).valor.value_or(0.0);
}

QValidator::State TCampoNumerico::validate(QString &texto, int &) const
{
    if (!specialValueText().isEmpty() && texto == specialValueText())
        return QValidator::Acceptable;
    const Leitura l = ler(texto, decimals(), minimum() < 0.0);
    if (l.estado != QValidator::Acceptable || !l.valor)
        return l.estado;
    if (*l.valor > maximum())
        return QValidator::Invalid;
    if (*l.valor < minimum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void TCampoNumerico::fixup(QString &texto) const
{
    const Leitura l = ler(texto, decimals(), minimum() < 0.0);
    texto = textFromValue(std::clamp(l.valor.value_or(minimum()), minimum(), maximum()));
}

void TCampoNumerico::wheelEvent(QWheelEvent *evento)
{
    // The application's event filter keeps the wheel away while the settings say exactly "false".
    QDoubleSpinBox::wheelEvent(evento);
}

void TCampoNumerico::pintarDeVermelho()
{
    aplicarCor(true);
}

void TCampoNumerico::pintarDePreto()
{
    aplicarCor(false);
}

void TCampoNumerico::aplicarCor(bool vermelho)
{
    if (m_vermelho == vermelho && property("corAplicada").toBool())
        return;
    m_vermelho = vermelho;
    setProperty("corAplicada", true);
    // Only the enabled groups: a disabled field keeps the style's greyed text.
    QPalette p = palette();
    const QColor cor = vermelho ? QColor(0xFF, 0, 0) : QColor(0, 0, 0);
    p.setColor(QPalette::Active, QPalette::Text, cor);
    p.setColor(QPalette::Inactive, QPalette::Text, cor);
    setPalette(p);
    // The text is drawn by the inner line edit, whose palette the spin box does not pass on.
    if (QLineEdit *edicao = lineEdit()) {
        QPalette pe = edicao->palette();
        pe.setColor(QPalette::Active, QPalette::Text, cor);
        pe.setColor(QPalette::Inactive, QPalette::Text, cor);
        edicao->setPalette(pe);
    }
}
