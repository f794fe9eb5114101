#pragma once
// The pages of a document laid out by ModeloDePagina::aplicarAoDocumento on one endless sheet at
// the width between the margins: which stretch of the sheet each page's body holds and where on
// its paper that stretch lies. Each page has the top and bottom of its own header and footer
// (a tall letterhead on the first page pushes only the first page's text down), a page ends
// between lines, never inside one, a table goes on to the next page from its first row that does
// not fit (a row taller than a page is cut between its lines), the rows a table repeats at the
// top of its pages (QTextTableFormat::headerRowCount) head each page it goes on to, a
// paragraph's "page break before" or "after" starts a new page, and a paragraph that keeps its
// widows and orphans leaves no line of it alone at either side of a page's end. A section with a
// page of its own (SecoesDoDocumento) starts a page, and its pages take its paper, orientation and
// margins; one that is the document's first page (it opens the document on the document's paper
// and its last paragraph begins on its page, or it is marked so) ends that page, and what of it
// runs past the page goes on on the next, the document's, with the text after it.
// The page view, printing, PDF and the page count all take their pages from here.

#include "ModeloDePagina.h"

#include <QList>
#include <QPointF>
#include <QTextFormat>

class QTextDocument;

class PaginasDoDocumento
{
public:
    struct Pagina {
        double inicio = 0; // where the page's stretch of the sheet begins (document pixels)
        double fim = 0; // and where it ends (the next page begins at its next line)
        // Where the stretch begins on the paper: the page's top margin, below the rows a table
        // repeats there.
        double topo = 0;
        // The stretch of the sheet of the rows a table repeats at the top of the page (drawn
        // from the page's top margin down to `topo`); empty for none. As for the page's own
        // stretch, the layout draws them from below the lines above them.
        double inicioDasRepetidas = 0;
        double fimDasRepetidas = 0;
        double inicioDoDesenhoDasRepetidas = 0;
        // Their table's left and right edges on the sheet: only the table repeats, not what lies
        // beside it (the other cells of the row a table inside a cell lies in).
        double esquerdaDasRepetidas = 0;
        double direitaDasRepetidas = 0;
        // Where the layout's drawing of the page begins: above it are the lines of the page
        // before (a line box may reach a little into the next line's) and those of the cut
        // paragraph below, drawn apart; the page has the layout draw the lines that reach below
        // it, when there is room for any (more than 2 kDentro before `fim`).
        double inicioDoDesenho = 0;
        // A paragraph of the body that began on the page before and goes on here: its position in
        // the document and its lines on this page, from `primeiraLinha` to before `fimDasLinhas`;
        // -1 for none. The layout, asked to draw from the page's start, would draw the line above
        // them too (it draws the last line of a paragraph above what it is asked for), so these
        // lines are drawn apart and the layout draws from below the paragraph.
        int paragrafoCortado = -1;
        int primeiraLinha = 0;
        int fimDasLinhas = 0;
        // The page's page (an index of modelo(); 0 for the document's own) and how far right of
        // where the sheet has it its text lies on that paper (a section's margin is its own).
        int modelo = 0;
        double deslocamento = 0;
        // The page ends where a section of a page of its own begins: the layout would draw that
        // section's first line from up to a pixel above where it lies.
        bool antesDeSecao = false;
    };

    // A paragraph that keeps at least two lines on each side of a page's end (Word's and
    // LibreOffice's widow and orphan control): true in its format; the readers set it and the
    // writers write it.
    static constexpr int kPropriedadeControleDeViuvas = QTextFormat::UserProperty + 81;

    // How far inside its stretch a page has the layout draw, so that the lines of the pages
    // before and after, which end and begin right at its edges, stay out.
    static constexpr double kDentro = 0.02;

    PaginasDoDocumento() = default;
    // Cuts `documento`, laid out on the sheet of `pagina`, into its pages.
    PaginasDoDocumento(const QTextDocument *documento, const ModeloDePagina &pagina);

    int total() const { return int(m_paginas.size()); }
    const Pagina &pagina(int indice) const { return m_paginas.at(indice); }
    // The page of page `indice`: its paper, margins and distances, with the document's blocks.
    const ModeloDePagina &modelo(int indice) const { return m_modelos.at(m_paginas.at(indice).modelo); }
    // The page (from 0) that holds the point `y` of the sheet.
    int paginaDe(double y) const;
    // A point of the sheet on its page's paper, and back.
    QPointF noPapel(const QPointF &naFolha, int *indice = nullptr) const;
    QPointF naFolha(int indice, const QPointF &noPapel) const;

private:
    QList<Pagina> m_paginas;
    QList<ModeloDePagina> m_modelos;
};
