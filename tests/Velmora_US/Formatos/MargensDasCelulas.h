#pragma once
// The room around the text of a table's cells, as the format and editor tests compare it.

#include "RtfComum.h"

#include <QStringList>
#include <QTextTable>

// Each cell's room, row by row: "top/left/bottom/right" in twips.
inline QStringList margensDasCelulas(const QTextTable &t)
{
    QStringList r;
    for (int l = 0; l < t.rows(); ++l)
        for (int c = 0; c < t.columns(); ++c) {
            const RtfComum::MargensDaCelula m = RtfComum::margensDaCelula(t.format(), t.cellAt(l, c).format().toTableCellFormat());
            r << QStringLiteral("%1/%2/%3/%4").arg(m.lados[0]).arg(m.lados[1]).arg(m.lados[2]).arg(m.lados[3]);
        }
    return r;
}
