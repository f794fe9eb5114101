#pragma once
// The grid of a table: its rows and columns, each place covered by exactly one cell, every cell's
// span inside it, and the rows repeated at the top of each page it goes on to
// (QTextTableFormat::headerRowCount) no more than its rows. The text document lays a table out,
// and draws and walks it, by the grid it keeps of its cells (cellAt, rows, columns), made again
// only when a cell is added or removed: a grid with a place no cell covers has the layout read a
// cell that is not there, and one kept from before a change of spans alone is another table than
// the cells make.
//
// Two of its own operations leave the grid so: a row or column removed through a merged cell
// takes one row off a cell however many of the removed rows it covers, and one column per row it
// covers; and when no cell goes with it (each one it meets covers more), the grid kept is the old
// one. removerLinhas and removerColunas remove rows and columns as the physician means it: a cell
// within them goes, one that reaches past them loses what they took of it, the rows repeated at
// the top lose those removed among them, and the grid is made again from the cells. Every removal
// of rows or columns of the editor (its commands, and a selection removed across a table's rows)
// goes through them.
//
// A column put in finds, in each row, the place of its new cell from the cells beside it, and goes
// wrong where a cell covers rows below its own (the new cell goes in another row, or none does):
// inserirColunas puts columns in with no cell reaching into other rows meanwhile.

#include <QString>
#include <QTextCursor>
#include <QTextDocumentFragment>

class QTextDocument;
class QTextTable;

namespace GradeDaTabela {

// What is wrong with the grid of `tabela`, told; empty where it is sound. Read from its cells as
// the document holds them (each cell's mark and spans), never from the grid the text document
// keeps, which is then compared with it.
QString defeito(const QTextTable *tabela);
// The first table of `documento`, nested ones too, whose grid is unsound, told with where it
// begins; empty where every table's is sound.
QString defeitoNoDocumento(const QTextDocument *documento);

// Removes `linhas` rows of `tabela` from `linha` (all of them: the table), within the edit open on
// its document.
void removerLinhas(QTextTable *tabela, int linha, int linhas);
// Removes `colunas` columns of `tabela` from `coluna` (all of them: the table).
void removerColunas(QTextTable *tabela, int coluna, int colunas);
// Inserts `linhas` rows before row `linha` (the table's row count: at its end); a row put in among
// the rows repeated at the top is one of them. Each cell put in takes the room around its text and
// the borders of the cell of row `vizinha` (of the table as it was) in its column: by default the
// row before the place, or the first row where they go at the top.
void inserirLinhas(QTextTable *tabela, int linha, int linhas, int vizinha = -1);
// Inserts `colunas` columns before column `coluna` (the table's column count: at its end); a cell
// that reaches across that place widens by them, every other keeps its span. Each cell put in takes
// the room and borders of the cell of column `vizinha` in its row: by default the column before
// the place, or the first where they go at the left.
void inserirColunas(QTextTable *tabela, int coluna, int colunas, int vizinha = -1);

// Merges the cells `selecao` takes (the merged cells it cuts through whole, as celulasInteiras
// widens it) into the first: the text of each other, in the order of the rows, goes to the end of
// the first, after a blank where it is of the first row or follows another of its row, in a
// paragraph of its own (its first paragraph's formats and list with it) where it begins a row below. The text document's merge moves the cells' text
// by an operation whose redo loses rows of a table within it; here the text goes by removal and
// insertion, and the merge meets empty cells only. Nothing where `selecao` takes no cells.
void mesclarCelulas(QTextTable *tabela, const QTextCursor &selecao);

// A piece of a document as it is, but that a table in it (some rows of one that repeats its first
// rows at the top of each page) repeats no more rows than it has: put in elsewhere, such a table
// is laid out by rows it does not have.
QTextDocumentFragment comAsLinhasQueTem(const QTextDocumentFragment &fragmento);

// A selection of a table's cells (QTextCursor::hasComplexSelection) widened to the merged cells
// it cuts through: the text document takes the rectangle of its two end cells alone, and its copy
// of a rectangle a merged cell reaches into from outside places the cells after that one where
// their spans pass the copy's last column (and write past the grid it keeps). Any other cursor as
// it is.
QTextCursor celulasInteiras(const QTextCursor &cursor);

} // namespace GradeDaTabela
