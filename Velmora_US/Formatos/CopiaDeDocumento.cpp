#include "CopiaDeDocumento.h"
#include "FormatosExtras.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>

namespace {

// QTextDocument::clone() of a document with no text hands its one paragraph's formats to the copy
// as they are, the index of the list the paragraph is an item of among them: an index of the
// original's objects, which the copy does not have (an empty bulleted line, all a report's text
// taken away, crashed the print). Such a copy gets the settings clone() copies, the paragraph's
// formats and a list of its own of the same format.
std::unique_ptr<QTextDocument> clonar(const QTextDocument *documento)
{
    const QTextBlock bloco = documento->firstBlock();
    const QTextList *lista = bloco.textList();
    if (!documento->isEmpty() || !lista)
        return std::unique_ptr<QTextDocument>(documento->clone());
    auto copia = std::make_unique<QTextDocument>();
    copia->setDefaultFont(documento->defaultFont());
    copia->setPageSize(documento->pageSize());
    copia->setIndentWidth(documento->indentWidth());
    copia->setDefaultTextOption(documento->defaultTextOption());
    copia->setDefaultStyleSheet(documento->defaultStyleSheet());
    copia->setResourceProvider(documento->resourceProvider());
    for (const auto informacao : {QTextDocument::DocumentTitle, QTextDocument::DocumentUrl})
        copia->setMetaInformation(informacao, documento->metaInformation(informacao));
    QTextCursor c(copia.get());
    QTextBlockFormat formato = bloco.blockFormat();
    formato.clearProperty(QTextFormat::ObjectIndex);
    c.setBlockFormat(formato);
    c.setBlockCharFormat(bloco.charFormat());
    c.createList(lista->format());
    copia->rootFrame()->setFrameFormat(documento->rootFrame()->frameFormat());
    return copia;
}

} // namespace

std::unique_ptr<QTextDocument> copiaDoDocumento(const QTextDocument *documento)
{
    std::unique_ptr<QTextDocument> copia = clonar(documento);
    const QTextBlock original = documento->firstBlock();
    const QTextBlock primeiro = copia->firstBlock();
    if (!original.isValid() || !primeiro.isValid())
        return copia;
    // The list the paragraph is an item of is the copy's own: the original's index names no
    // object of the copy.
    QTextBlockFormat formato = original.blockFormat();
    formato.setObjectIndex(primeiro.blockFormat().objectIndex());
    // A first paragraph inside a table or a frame belongs to that frame, which the copy brings.
    if (!QTextCursor(original).currentTable() && (formato != primeiro.blockFormat() || original.charFormat() != primeiro.charFormat())) {
        QTextCursor c(primeiro);
        c.setBlockFormat(formato);
        FormatosExtras::definirMarcaDoParagrafo(c, original.charFormat());
    }
    return copia;
}
