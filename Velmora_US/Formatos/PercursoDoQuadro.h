#pragma once
// A walk of the things right inside a frame or a table cell (its paragraphs and the frames it
// holds), as QTextFrame::iterator makes it, kept within what it walks. The iterator ends a cell's
// walk only where it meets the cell's end: where it never does (a table whose grid has a place no
// cell of its own covers, or a frame that reaches past the cell), it walks on to the document's end
// and then gives the same invalid paragraph forever, and whatever collects what it gives fills the
// memory. Every walk of a frame's or a cell's things goes on only while dentroDe() holds.

#include <QTextBlock>
#include <QTextFrame>

namespace PercursoDoQuadro {

// Whether `it`, walking a frame or a cell whose last position is `ultima`, is still on one of its
// things: a paragraph that begins by that position, or a frame that ends by it.
inline bool dentroDe(const QTextFrame::iterator &it, int ultima)
{
    if (it.atEnd())
        return false;
    if (const QTextFrame *quadro = it.currentFrame())
        return quadro->lastPosition() <= ultima;
    const QTextBlock bloco = it.currentBlock();
    return bloco.isValid() && bloco.position() <= ultima;
}

} // namespace PercursoDoQuadro
