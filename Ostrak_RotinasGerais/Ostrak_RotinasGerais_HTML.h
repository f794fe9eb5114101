#pragma once
// HTML for the clipboard: the clipboard HTML header with its fixed offsets, and the named entities
// that make a Portuguese HTML text pure ASCII. Putting it on the clipboard is in widgets/ClipboardHTML.h.

#include <QString>

// The clipboard HTML text: five header lines ("Version:0.9", "StartHTML:-1", "EndHTML:-1",
// "StartFragment:000081", "EndFragment:" and the length of the whole text in at least six digits),
// then HTML unchanged, each line ended by CR LF.
QString FormatHTMLClipboardHeader(const QString &HTML);

// Replaces the Portuguese accented letters and the symbols ® ª © ² ³ – º ß by their HTML named
// entities; every other character stays as it is.
QString Converte_HTML_ASCII_para_HTML_UNICODE(const QString &HTML);
