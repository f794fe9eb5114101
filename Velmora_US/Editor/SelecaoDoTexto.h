#pragma once
// What a press, a double or a triple click, a drag, Shift and a click, or Shift and the arrows
// select in a document, as a word processor selects it, read from the document's structure alone
// (its paragraphs, its tables and their cells, the sections of a page of their own). The editor
// makes exactly these selections (TWPRichText), and its tests hold it to them.
//
// The text document has only two kinds of selection of its own: characters of one frame (tables
// and sections between the two ends taken whole), and the cells between two cells of one table.
// Anything else it widens to whole frames: a selection from a paragraph into a table's first row
// takes the whole table, one into a section's first word the whole section. Here a selection
// takes whole rows of a table only where it crossed some of its cells from outside, and a section
// whole only where it crossed the whole section.

#include <QList>

#include <optional>
#include <utility>

class QTextDocument;
class QTextTable;

namespace SelecaoDoTexto {

// What one press takes: its point, the word under it (a double click), or its paragraph (a triple
// click). A drag that began with it goes on by the same steps.
enum class Passo { Caractere, Palavra, Paragrafo };

// Where a press at `posicao` takes from and to. A paragraph takes its mark too, where a paragraph
// of the same frame or cell follows it; never a table's first cell, a section's edge or the next
// cell, which would widen the selection.
std::pair<int, int> unidade(const QTextDocument *documento, int posicao, Passo passo);

// The two ends of a selection: where it began and where the caret is.
struct Extremos {
    int ancora = -1;
    int posicao = -1;
    bool operator==(const Extremos &) const = default;
};

// A press at `pressao` that takes `passo`, the pointer now at `ate` with the button still down (or
// released there): from the far side of what the press took to the far side of the same step at
// the pointer; what the press took while the pointer is within it.
Extremos doGesto(const QTextDocument *documento, Passo passo, int pressao, int ate);

// A piece of a selection: the characters of one frame's or cell's text from `de` to `ate` (no
// table), or the cells of `tabela` from row `linha` and column `coluna`, `linhas` by `colunas`
// (whole rows when it spans the table's columns).
struct Trecho {
    int de = 0;
    int ate = 0;
    QTextTable *tabela = nullptr;
    int linha = 0;
    int linhas = 0;
    int coluna = 0;
    int colunas = 0;
    bool operator==(const Trecho &) const = default;
};

// What a selection from `ancora` to `posicao` covers, in the document's order (none when they are
// one point). Two cells of one table: the cells between them. Otherwise each end in a table that
// the other end is not in takes that table's rows from its own on toward the other end (all of
// them, when the end is in its first or last row), and each end in a section the other end is not
// in takes that section's text from the end on toward the other end; between them, the characters
// of the frame that holds both, whole tables and sections included. A piece of text may be
// empty: a selection that ends where a section begins still covers the break at its edge.
QList<Trecho> trechos(const QTextDocument *documento, int ancora, int posicao);

// Whether the text document's own selection from `ancora` to `posicao` (QTextCursor) covers
// exactly those pieces: both ends in one frame's or cell's text, or in two cells of one table.
bool daPropriaSelecaoDoTexto(const QTextDocument *documento, int ancora, int posicao);

} // namespace SelecaoDoTexto
