/*
 * Computes a figure from the measures of several numeric fields and either shows it through a
 * callback or only hands it over as report text. A change in a source runs atualizar, which
 * gathers the measures and gives the callback nothing when one is missing. texto and fonteQueFalta
 * read the sources afresh at the time of the call.
 */
#include "FiguraCalculada.h"

#include "CampoNumerico.h"
#include "Ostrak_RotinasGerais.h"

#include <QScopeGuard>

#include <utility>

TFiguraCalculada::TFiguraCalculada(const QList<TCampoNumerico *> &fontes, Exibicao exibir, QObject *pai, Texto texto)
    : QObject(pai)
    , m_exibir(std::move(exibir))
    , m_texto(std::move(texto))
{
    QList<TCampoNumerico *> comZero;
    for (TCampoNumerico *f : fontes) {
        m_fontes.append(f);
        // Without a display callback, as in soNoLaudo, there is nothing to follow.
        if (m_exibir)
            connect(f, &TCampoNumerico::medidaMudou, this, [this] { Executa_Protegido([this] { atualizar(); }); });
        if (f->zeroEhAchado())
            comZero.append(f);
    }
    // Zero by zero by zero is a finding; a zero among lengths above zero is a digit lost.
    if (comZero.size() > 1)
        for (TCampoNumerico *f : std::as_const(comZero))
            f->definirPares(comZero);
}

TFiguraCalculada *TFiguraCalculada::soNoLaudo(const QList<TCampoNumerico *> &fontes, Texto texto, QObject *pai)
{
    return new TFiguraCalculada(fontes, {}, pai, std::move(texto));
}

TFiguraCalculada *TFiguraCalculada::noCampo(TCampoNumerico *figura, const QString &nome, const QList<TCampoNumerico *> &fontes,
                                            std::function<QString(const Medidas &)> calculo)
{
    figura->definirFontes(fontes);
    // Positions count from 1: the first source is told 1, not 0.
    for (int i = 0; i < fontes.size(); ++i)
        fontes[i]->definirFigura(figura, nome, i + 1);
    auto *f = new TFiguraCalculada(
        fontes, [figura, calculo = std::move(calculo)](const std::optional<Medidas> &m) { figura->setText(m ? calculo(*m) : QString()); }, figura);
    f->m_soDigitadas = true;
    return f;
}

bool TFiguraCalculada::semMedida(const TCampoNumerico *f) const
{
    // A null field, such as a source already destroyed, counts as one without measure.
    return !f || !f->medida() || (m_soDigitadas && f->intocado());
}

std::optional<TFiguraCalculada::Medidas> TFiguraCalculada::medidas() const
{
    Medidas m;
    m.reserve(m_fontes.size());
    for (const QPointer<TCampoNumerico> &f : m_fontes) {
        if (semMedida(f))
            return std::nullopt;
        m.append(*f->medida());
    }
    return m;
}

std::optional<QString> TFiguraCalculada::texto() const
{
    const std::optional<Medidas> m = medidas();
    if (!m || !m_texto)
        return std::nullopt;
    return m_texto(*m);
}

TCampoNumerico *TFiguraCalculada::fonteQueFalta() const
{
    for (const QPointer<TCampoNumerico> &f : m_fontes)
        if (f && semMedida(f))
            return f.data();
    for (const QPointer<TCampoNumerico> &f : m_fontes)
        if (f && f->medida() == 0.0)
            return f.data();
    // With no sources at all, value(0) gives an empty pointer and the result is null.
    return m_fontes.value(0).data();
}

void TFiguraCalculada::atualizar()
{
    if (m_seguindo && m_exibir)
        m_exibir(medidas());
}

void TFiguraCalculada::semSeguir(const std::function<void()> &mudanca)
{
    // The previous state is restored, not plain true, so a nested call does not switch following
    // back on inside the outer one; the guard also acts on an exception.
    const bool antes = std::exchange(m_seguindo, false);
    const auto volta = qScopeGuard([this, antes] { m_seguindo = antes; });
    mudanca();
}
