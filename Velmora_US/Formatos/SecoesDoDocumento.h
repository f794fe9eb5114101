#pragma once
// The sections of a document whose page (paper, orientation, margins) is not the document's: each
// is a frame of the body as wide as its page's text, which starts a page and whose end ends one.
// The document's own page (the editor's ModeloDePagina) is its last section's, and the paragraphs
// outside those frames are laid out on it. The readers make the frames, the writers write each
// section's page, and PaginasDoDocumento lays the pages of a frame out on the frame's page.

#include "ModeloDePagina.h"

#include <QList>
#include <QTextFormat>

class QTextBlock;
class QTextDocument;
class QTextFrame;

namespace SecoesDoDocumento {

// The page of a section's frame, as RTF's page words ("\paperw...\footery...").
constexpr int kPropriedadePagina = QTextFormat::UserProperty + 80;

// A section that is the document's first page and ends where that page ends (a word processor's
// first page of a page style of its own whose margins are not the other pages'): true in its
// frame's format. Where the editor's page holds a line or so less than the word processor's, what
// runs past it goes on on the next page, on the document's page, and the body after the section
// follows it there; it never leaves a page to those lines alone.
constexpr int kPropriedadePrimeiraPagina = QTextFormat::UserProperty + 82;

// Whether `quadro` is a section with a page of its own.
bool ehSecao(const QTextFrame *quadro);
// Whether it is such a section that is the document's first page.
bool ehPrimeiraPagina(const QTextFrame *quadro);
// That page: paper, orientation, margins and header and footer distances, without blocks.
ModeloDePagina pagina(const QTextFrame *quadro);
// The sections of the body with a page of their own, in their order.
QList<QTextFrame *> secoes(const QTextDocument *documento);
// Whether two pages lay their text out alike: the paper as it lies, the margins and the header
// and footer distances (the blocks are the document's).
bool mesmaPagina(const ModeloDePagina &a, const ModeloDePagina &b);
// The frame format of a section on `pagina`: as wide as the page's text, starting a page and
// ending one.
QTextFrameFormat formato(const ModeloDePagina &pagina);

// The sections before the last a reader keeps at most (a file of more keeps page breaks there).
constexpr qsizetype kMaxSecoes = 1024;

// A section as a reader found it: a position within its last paragraph or table (in the body,
// outside any frame) and its page.
struct SecaoLida {
    int fim = 0;
    ModeloDePagina pagina;
    // The reader knows the section for the document's first page (a first page of a page style
    // of its own, with margins of its own).
    bool primeiraPagina = false;
    // The reader knows that the section begins a page of its own (RTF's section break but one that
    // goes on on the same page): it stays a frame apart from a section of the same page before it.
    bool comecaPagina = false;
};
// Puts each section of `anteriores` (the sections before the last, in their order) whose page is
// not `doDocumento` in a frame of its own (a run of them on one page, each but the first going on
// on the page of the one before, in one frame). The page breaks that ended and began those sections
// go: the frame starts and ends its pages. A section that opens the document on the document's
// paper and ends in a paragraph cut where its page ended (its text ends in the space its last
// line broke at, and the paragraph after the section goes on with the text), as LibreOffice ends
// its first page of a page style of its own, is the document's first page
// (kPropriedadePrimeiraPagina); so is one that opens the document and its reader says it is
// (SecaoLida::primeiraPagina).
void colocar(QTextDocument *documento, const QList<SecaoLida> &anteriores, const ModeloDePagina &doDocumento);

// A section's frame that a paste put elsewhere than in the body (in a cell, in another section)
// has no page of its own: the writers write its paragraphs and tables where it lies. Each such
// frame takes a plain frame's format (as wide as where it lies, no page breaks), so that it is
// laid out as it is written; whether one did.
bool soSecoesDoCorpo(QTextDocument *documento);

// A section's frame of the document's own page (pasted from a report of other paper, whose body
// it was not): a file of it holds no such section (its reader takes one for the document's text),
// and it takes a plain frame's format, laid out and written as the text it holds; whether one did.
bool soSecoesDeOutraPagina(QTextDocument *documento, const ModeloDePagina &doDocumento);

// Narrows each table of the body (the document's, a section's) whose columns of fixed widths
// reach past its page's text to that text's width, its columns keeping their proportions, and each
// table inside a cell so to the cell's text: the pages hold every column, and so does the paper of
// what the editor writes. Fitted again, the tables stay as they are.
void ajustarTabelasLargas(QTextDocument *documento, const ModeloDePagina &doDocumento);

// An empty paragraph of the body that the frames' marks leave before a section that opens the
// document or that follows another (a frame follows a paragraph), or that a section which begins
// with a table keeps before it: it has no place on any page, and the writers leave it out.
// Callers ask only of documents that have sections (secoes() not empty): the answer is cheap then.
bool paragrafoSemLugar(const QTextBlock &bloco);
// Of those, the ones before a section (none before a section's table).
bool paragrafoEntreSecoes(const QTextBlock &bloco);
// Takes the paragraphs that have no place on any page out of the lists they are in (a selection
// given a list, a paste, may put one in): a list numbers its items, and one that no page shows
// would number those shown after it from 2.
void semListasForaDasPaginas(QTextDocument *documento);

} // namespace SecoesDoDocumento
