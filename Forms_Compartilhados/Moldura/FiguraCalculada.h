#pragma once
// A figure an exam form works out while the physician types, from the measures of some
// measurement fields (a bladder volume from its three diameters, a protrusion's grade from its
// length). It follows every change of its sources' measures (medidaMudou, which also tells when a
// text stops being a measure) and, while any source holds no measure (empty, not a number, past
// its limits), it shows no number: never one worked out from a number the physician no longer
// sees on the screen.
//
// A figure shown in a measurement field (noCampo) leaves the field empty then, and the field
// knows its sources, so that a report reading it stops as on any empty field, on the source to
// mend (TGeradorDeLaudo::numero). Where the report leaves the figure out ("Não citar", a disabled
// part), it reads nothing and stops on nothing.
//
// A figure works nothing out when it is made: it shows what its row or the reset gives until a
// source changes. A figure in a measurement field is worked out only from numbers the physician
// typed: while a source still holds the value the reset or the unit switch gave it (red), the
// field stays empty, and a report that reads it stops on that source with a message that names
// it, says that its value is the default one nobody typed, and that typing it (or the figure
// itself) goes on; the source's tooltip carries the same words while it is red
// (TCampoNumerico::avisoDoValorPadrao).
//
// Where two or more sources are lengths whose zero is a finding (a bladder's diameters: zero by
// zero by zero is no residue), zero is the finding only when all of them are zero: a zero among
// lengths above zero is refused as past the limits (TCampoNumerico::definirPares).
//
// A figure the report writes as text (a grade, a ratio, a mean diameter) states how it is written
// from its sources' measures, and the report reads it only through TGeradorDeLaudo::texto: from
// the measures as they stand, never from what a label shows, and, while a source holds no measure,
// not at all: the report stops naming the section, with that source in focus.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class TCampoNumerico;

class TFiguraCalculada : public QObject
{
    Q_OBJECT

public:
    // The sources' measures, in the order the sources were given.
    using Medidas = QList<double>;
    // Shows the figure of the measures, or no number (std::nullopt) while a source holds none.
    using Exibicao = std::function<void(const std::optional<Medidas> &)>;
    // The figure as a report writes it, from the measures; none where they make no figure (a ratio
    // over a zero).
    using Texto = std::function<std::optional<QString>(const Medidas &)>;

    TFiguraCalculada(const QList<TCampoNumerico *> &fontes, Exibicao exibir, QObject *pai, Texto texto = {});
    // A figure the form shows by code of its own, written by the report from its sources.
    static TFiguraCalculada *soNoLaudo(const QList<TCampoNumerico *> &fontes, Texto texto, QObject *pai);

    // A figure shown in a measurement field: the text calculo gives, or an empty field. nome is
    // the figure as messages name it ("volume pré-miccional"), and its sources after it.
    static TFiguraCalculada *noCampo(TCampoNumerico *figura, const QString &nome, const QList<TCampoNumerico *> &fontes,
                                     std::function<QString(const Medidas &)> calculo);

    // Every source's measure, or none while one of them holds none.
    std::optional<Medidas> medidas() const;
    // The figure as a report writes it, from the measures as they stand; none while a source holds
    // no measure, or where the measures make no figure.
    std::optional<QString> texto() const;
    // The source a report with no figure stops on: the first that holds no measure (or, in a
    // measurement field, only its reset value), else the first that holds zero, else the first.
    TCampoNumerico *fonteQueFalta() const;
    // Shows the figure of the sources as they stand.
    void atualizar();
    // Changes the sources (mudanca) without showing the figure of what they then hold: it keeps
    // what it shows until a source changes again (a volume the physician typed, its diameters put
    // back to their reset values).
    void semSeguir(const std::function<void()> &mudanca);

private:
    QList<QPointer<TCampoNumerico>> m_fontes;
    Exibicao m_exibir;
    Texto m_texto;
    bool m_seguindo = true;
    // Only from measures the physician typed (a figure in a measurement field).
    bool m_soDigitadas = false;
    // Whether the source gives the figure no number.
    bool semMedida(const TCampoNumerico *f) const;
};
