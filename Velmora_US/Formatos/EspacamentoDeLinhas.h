#pragma once
// Line spacing as word processors lay it out. A line of a font is as tall as the font's ascent and
// descent (LibreOffice and Word add no leading); the text document adds the font's leading too
// (some 0.22 em of Carlito, so 50 pages of text took 58). A paragraph's spacing is laid out as a
// distance from the document's own line height (LineDistanceHeight) worked out for the font of
// most of the paragraph's text, and the spacing the paragraph really has (single, multiple, at
// least) is kept beside it: writers, and everything that asks what the paragraph's spacing is,
// read it through espacamento()/semAjuste(). Exact spacing is laid out as it is.

#include <QTextFormat>

class QFont;
class QTextBlock;
class QTextDocument;

namespace EspacamentoDeLinhas {

// Paragraph: the spacing it has, while its line height is the layout's: the type
// (QTextBlockFormat::LineHeightTypes; -1 when the paragraph named none) and the value.
constexpr int kPropriedadeTipo = QTextFormat::UserProperty + 43;
constexpr int kPropriedadeValor = QTextFormat::UserProperty + 44;

struct Espacamento {
    int tipo = QTextBlockFormat::SingleHeight;
    double valor = 0;
    bool operator==(const Espacamento &) const = default;
};

// The paragraph's own spacing, adjusted for the layout or not.
Espacamento espacamento(const QTextBlockFormat &formato);
// The format with its own spacing back in the line height, as the file or the user gave it.
QTextBlockFormat semAjuste(QTextBlockFormat formato);
// The format laid out for lines of `fonte` (fully resolved: family and size).
QTextBlockFormat ajustado(const QTextBlockFormat &formato, const QFont &fonte);

// The height of a line of `fonte` as word processors take it (ascent and descent, no leading), in
// document pixels.
double alturaDaLinha(const QFont &fonte);

// Adjusts the blocks that touch positions `de` to `ate`: each one's spacing laid out for its font.
// The change joins the document's last undo step (nothing new to undo); false when nothing changed.
bool ajustar(QTextDocument *documento, int de = 0, int ate = -1);

// Keeps a document adjusted as it is edited: whatever changes text or formats (typing, a new size
// or font, pasting) has its blocks adjusted once the change ends, within the same undo step. Once per
// document; the watcher lives as long as the document.
void acompanhar(QTextDocument *documento);

} // namespace EspacamentoDeLinhas
