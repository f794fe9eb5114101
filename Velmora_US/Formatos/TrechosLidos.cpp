/*
 * Places a paragraph's collected pieces one after another through a single cursor, each kind by
 * its own insertion call, so an empty list inserts nothing.
 */
#include "TrechosLidos.h"

#include "LinhaHorizontal.h"
#include "TextoOculto.h"

#include <QTextCursor>

void inserirTrechos(QTextCursor &cursor, const QList<TrechoLido> &trechos)
{
    for (const TrechoLido &t : trechos) {
        switch (t.tipo) {
        case TrechoLido::Texto:
            cursor.insertText(t.texto, t.formato);
            break;
        case TrechoLido::Imagem:
            if (t.lado == QTextFrameFormat::InFlow)
                cursor.insertImage(t.formato.toImageFormat());
            else
                cursor.insertImage(t.formato.toImageFormat(), t.lado);
            break;
        case TrechoLido::Oculto:
            TextoOculto::inserir(cursor, t.texto, t.formato);
            break;
        case TrechoLido::Linha:
            // The line carries no text; only the foreground colour of the piece's format is passed
            // on.
            LinhaHorizontal::inserir(cursor, t.formato.foreground().color());
            break;
        }
    }
}
