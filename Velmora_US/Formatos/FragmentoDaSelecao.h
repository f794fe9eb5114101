#pragma once
// What a selection holds, as a piece of a document to be put in elsewhere: the text document's own
// fragment of it (QTextCursor::selection()), less what the text document adds of its own.
//
// - A selection that begins inside the letters of a list item took no mark of that item, nor its
//   list. The text document's fragment of it puts a paragraph of the item's list before the
//   letters (so that they go in as an item, and put in anywhere they would break the line there
//   into two paragraphs), or, begun at the document's start, gives its first paragraph the item's
//   list. Here the letters lie in a paragraph of no list, as letters copied from any other
//   paragraph do: put in, they are those letters alone.
// - Some rows of a table that repeats its first rows at the top of each page (cells selected): the
//   text document's copy of the table repeats as many rows as the table does, so that a copy of
//   its last row, put in, was a repeated row. Here the copy repeats those of its rows that were
//   repeated ones.

#include <QTextCursor>
#include <QTextDocumentFragment>

class QTextTable;

QTextDocumentFragment fragmentoDaSelecao(const QTextCursor &selecao);

// Rows `linha` to `linha + linhas - 1` of `tabela`, whole, as a table of those rows alone (it repeats
// at the top of each page those of them that were repeated ones; its columns take the room they
// are given, as the text document's copy of cells does): where the rows hold a single cell, which
// no selection of the text document takes as cells.
QTextDocumentFragment fragmentoDasLinhas(const QTextTable *tabela, int linha, int linhas);
