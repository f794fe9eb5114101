#include "CopiaDeDocumento.h"
#include "FormatosExtras.h"

#include <QTextBlock>
#include <QTextCursor>

std::unique_ptr<QTextDocument> copiaDoDocumento(const QTextDocument *documento)
{
    std::unique_ptr<QTextDocument> copia(documento->clone());
    const QTextBlock original = documento->firstBlock();
    const QTextBlock primeiro = copia->firstBlock();
    // A first paragraph inside a table or a frame belongs to that frame, which the copy brings.
    if (original.isValid() && primeiro.isValid() && !QTextCursor(original).currentTable()
        && (original.blockFormat() != primeiro.blockFormat() || original.charFormat() != primeiro.charFormat())) {
        QTextCursor c(primeiro);
        c.setBlockFormat(original.blockFormat());
        FormatosExtras::definirMarcaDoParagrafo(c, original.charFormat());
    }
    return copia;
}
