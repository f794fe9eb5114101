#include "CampoNumerico.h"

#include "Comum/Configuracoes.h"
#include "ControlesDeFormulario.h"
#include "FormatoLocal.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <cmath>

namespace {

bool lerNumero(const QString &texto, double *valor)
{
    QString t = texto.trimmed();
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    if (t.isEmpty() || !StringRepresentaUmNumero(t))
        return false;
    try {
        *valor = StrToFloat_Universal(t) * (negativo ? -1.0 : 1.0);
        return true;
    } catch (...) {
        return false;
    }
}

// The number with the field's decimals and thousands points ("1.379,4").
QString comMilhares(double valor, int casas)
{
    return FormatFloat(casas > 0 ? QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("#,##0"), valor);
}

} // namespace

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
    // What the physician types replaces a text set from code.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_textoDefinido.clear(); });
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

void TCampoNumerico::setText(const QString &texto)
{
    double v = 0.0;
    const bool numero = lerNumero(texto, &v);
    if (!numero)
        v = 0.0;
    // A number shows with the field's decimals ("3" in a one-decimal field shows "3,0"), with
    // thousands points when it was given so ("1.379,4"); a text that is no number is shown as
    // given while the value stays zero.
    m_textoDefinido = numero ? QString() : texto.trimmed();
    setValue(v);
    if (numero && texto.trimmed() == comMilhares(value(), decimals()))
        m_textoDefinido = texto.trimmed();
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
    m_textoDefinido.clear();
    setValue(v);
    const QString mostrado = textFromValue(value());
    if (lineEdit()->text() != mostrado)
        lineEdit()->setText(mostrado);
}

QString TCampoNumerico::textFromValue(double valor) const
{
    if (!m_textoDefinido.isEmpty()) {
        double definido = 0.0;
        if (lerNumero(m_textoDefinido, &definido) ? m_textoDefinido == comMilhares(valor, decimals()) : qFuzzyIsNull(valor))
            return m_textoDefinido;
    }
    // Exactly the field's decimals: "0,70" and "3,0" keep their zeros, as the reports copy them.
    return FormatFloat(decimals() > 0 ? QStringLiteral("0.") + QString(decimals(), QLatin1Char('0')) : QStringLiteral("0"), valor);
}

double TCampoNumerico::valueFromText(const QString &texto) const
{
    double v = 0.0;
    lerNumero(texto, &v);
    return v;
}

QValidator::State TCampoNumerico::validate(QString &texto, int &) const
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return QValidator::Intermediate;
    if (t.startsWith(QLatin1Char('-'))) {
        if (minimum() >= 0.0)
            return QValidator::Invalid;
        t.remove(0, 1);
        if (t.isEmpty())
            return QValidator::Intermediate;
    }
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return QValidator::Invalid;
    const int separadores = int(t.count(QLatin1Char(','))) + int(t.count(QLatin1Char('.')));
    if (separadores > 1)
        return QValidator::Invalid;
    if (separadores == 1 && decimals() == 0)
        return QValidator::Invalid;
    if (t.endsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char('.')))
        return QValidator::Intermediate;
    const int virgula = std::max(t.indexOf(QLatin1Char(',')), t.indexOf(QLatin1Char('.')));
    if (virgula >= 0 && t.size() - virgula - 1 > decimals())
        return QValidator::Invalid;
    double v = 0.0;
    if (!lerNumero(texto.trimmed(), &v))
        return QValidator::Intermediate;
    if (v > maximum())
        return QValidator::Invalid;
    if (v < minimum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void TCampoNumerico::fixup(QString &texto) const
{
    double v = 0.0;
    if (!lerNumero(texto, &v))
        v = minimum();
    texto = textFromValue(std::clamp(v, minimum(), maximum()));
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
