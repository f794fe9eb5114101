#include "FiguraCalculada.h"

#include "CampoNumerico.h"
#include "Ostrak_RotinasGerais.h"

#include <QScopeGuard>

#include <utility>

TFiguraCalculada::TFiguraCalculada(const QList<TCampoNumerico *> &fontes, Exibicao exibir, QObject *pai)
    : QObject(pai)
    , m_exibir(std::move(exibir))
{
    for (TCampoNumerico *f : fontes) {
        m_fontes.append(f);
        connect(f, &TCampoNumerico::medidaMudou, this, [this] { Executa_Protegido([this] { atualizar(); }); });
    }
}

TFiguraCalculada *TFiguraCalculada::noCampo(TCampoNumerico *figura, const QList<TCampoNumerico *> &fontes,
                                            std::function<QString(const Medidas &)> calculo)
{
    figura->definirFontes(fontes);
    return new TFiguraCalculada(
        fontes,
        [figura, calculo = std::move(calculo)](const std::optional<Medidas> &m) { figura->setText(m ? calculo(*m) : QString()); },
        figura);
}

std::optional<TFiguraCalculada::Medidas> TFiguraCalculada::medidas() const
{
    Medidas m;
    m.reserve(m_fontes.size());
    for (const QPointer<TCampoNumerico> &f : m_fontes) {
        const std::optional<double> v = f ? f->medida() : std::nullopt;
        if (!v)
            return std::nullopt;
        m.append(*v);
    }
    return m;
}

void TFiguraCalculada::atualizar()
{
    if (m_seguindo)
        m_exibir(medidas());
}

void TFiguraCalculada::semSeguir(const std::function<void()> &mudanca)
{
    const bool antes = std::exchange(m_seguindo, false);
    const auto volta = qScopeGuard([this, antes] { m_seguindo = antes; });
    mudanca();
}
