#pragma once
// What a twin pregnancy keeps of each fetus ("concept") while the one form shows the other: the
// list of stored properties (control and property, in the order they are given back), the stored
// state of a concept keyed by control name, and the record of the items that the fetuses of a
// monochorionic or monoamniotic pregnancy share. Everything lives in memory for the life of the
// form; nothing is written to a file. No widgets here: the form saves and restores through it,
// and the twin report reads a concept's values without switching the form.

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The property of a control that a concept keeps.
enum class PropriedadeDoConcepto {
    Texto, // a list's text
    Marcado, // a check box or radio button
    Cor, // a radio button's background colour
    Valor, // a numeric field's text
    Habilitado, // enabled
    Fonte, // a numeric field's untouched (red) mark
};

struct PropriedadeGuardada {
    QString controle;
    PropriedadeDoConcepto propriedade;
};

// The 301 stored properties, in the order they are given back to the form: lists' texts,
// ticks, colours, numeric values, enabling, fonts.
const std::vector<PropriedadeGuardada> &PropriedadesDosConceptos();

// What a concept holds of one control (only the fields its stored properties name are set).
struct ValoresDoControle {
    QString texto;
    bool marcado = false;
    QColor cor;
    bool habilitado = true;
    bool intocado = false;
};

// The stored state of one concept, keyed by control name.
class TEstadoDoConcepto
{
public:
    bool vazio() const { return m_valores.isEmpty(); }
    bool contem(const QString &controle) const { return m_valores.contains(controle); }
    // A list's text or a numeric field's text ("3,5"). EVelmora for a control the concept does not keep.
    QString texto(const QString &controle) const;
    bool marcado(const QString &controle) const;
    bool habilitado(const QString &controle) const;
    bool intocado(const QString &controle) const;
    QColor cor(const QString &controle) const;
    const QHash<QString, ValoresDoControle> &valores() const { return m_valores; }
    ValoresDoControle &operator[](const QString &controle) { return m_valores[controle]; }

    bool operator==(const TEstadoDoConcepto &outro) const;

private:
    const ValoresDoControle &de(const QString &controle) const;

    QHash<QString, ValoresDoControle> m_valores;
};

// The items one fetus may share with the other (monochorionic: sac, detachment, trophoblast,
// placenta; monoamniotic: amniotic fluid; every twin pregnancy: incomplete abortion).
struct TReplicaDoConcepto {
    QString trofoblasto;
    QStringList saco; // the three sac measures, as the fields show them
    QStringList descolamento; // the three detachment measures
    bool comDescolamento = false;
    bool abortamentoIncompleto = false;
    QString placentaInsercao;
    QString placentaGrau;
    QString placentaEspessura;
    QString liquido; // "normal", "aumentado" or "reduzido"
    bool citarILA = false;
    QString ila;

    // The values at program start and after the full twin reset. fator is the reset factor (10
    // with millimetres, 1 with centimetres): the sac and detachment measures hold it as text, and
    // the placenta thickness holds its default of 3 cm in the same unit ("30", or "3").
    static TReplicaDoConcepto inicial(int fator);
    // The lengths back to their defaults in the unit of fator (the unit switch).
    void medidasNaUnidade(int fator);

    bool operator==(const TReplicaDoConcepto &outro) const = default;
};
