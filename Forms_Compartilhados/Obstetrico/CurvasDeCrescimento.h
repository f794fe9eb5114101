#pragma once
// The fetal growth charts without their windows: for each of the five measures (estimated weight,
// head circumference, biparietal diameter, abdominal circumference, femur length) the captions,
// the fixed horizontal axis, the reference lines built into the program and the name and place of
// the patient's point. The chart windows (JanelaDeCurva) draw from here and the tests read it.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

enum class CurvaDeCrescimento { PesoFetal, CC, DBP, CA, Femur };

struct DescricaoDaCurva {
    QString nomeDaJanela; // the window's objectName, as its unit global: "FormGraficoCurvaDePesoFetal"
    QString tituloDaJanela;
    QString tituloDoGrafico; // the title the program appends to (exam's age source, concept)
    double igMinima, igMaxima; // the horizontal axis, in weeks
    QString tituloDoEixoY;
    QString nomeDoPonto; // the patient's point series ("peso", "CC"...)
    QString fonte; // the label citing the source of the reference curves
    QString falhaAoCopiar; // the error of a copy that failed three times
};

struct SerieDeReferencia {
    QString nome;
    QColor cor;
    QList<QPointF> pontos; // (week, value), ascending weeks
};

namespace CurvasDeCrescimento {

const DescricaoDaCurva &descricao(CurvaDeCrescimento curva);
// The reference lines, in the chart's series order (the patient's point comes after them).
QList<SerieDeReferencia> referencias(CurvaDeCrescimento curva);
// The index of the patient's point series: 3, or 5 on the head-circumference chart.
int indiceDoPonto(CurvaDeCrescimento curva);

} // namespace CurvasDeCrescimento
