#pragma once
// A report whose pages break inside paragraphs, for the tests of the pages of the format tests and
// of the page view.

#include <QString>

// `linhas` short lines in paragraphs of three (line breaks between them), Calibri 11 in single
// spacing, under a one-line header on every page. Its page holds 50 such lines with two points
// to spare, so that a page takes exactly as many lines as word processors give it; 148 lines make
// three pages, the second and the third starting inside a paragraph. Each line is "Linha N ..."
// with letters that reach below the line ("g").
inline QString laudoEmPaginas(int linhas)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Calibri;}}"
                               "\\paperw11906\\paperh16355\\margl1701\\margr1701\\margt1440\\margb1440\\headery720"
                               "{\\header\\pard\\plain\\f0\\fs22 Cl\\'ednica Exemplo\\par}\\pard\\plain\\f0\\fs22 ");
    for (int i = 1; i <= linhas; ++i) {
        r += QStringLiteral("Linha %1 do laudo: figado, vesicula e pancreas").arg(i);
        r += i == linhas ? QStringLiteral("\\par}") : i % 3 == 0 ? QStringLiteral("\\par ") : QStringLiteral("\\line ");
    }
    return r;
}
