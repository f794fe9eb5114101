#include "LinhaHorizontal.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace LinhaHorizontal {

bool eh(const QTextFormat &formato)
{
    return formato.isCharFormat() && formato.objectType() == kTipoDeObjeto;
}

QColor cor(const QTextFormat &formato)
{
    const QColor c = formato.colorProperty(kPropriedadeCor);
    return c.isValid() ? c : QColor(128, 128, 128);
}

QTextCharFormat formato(const QColor &cor)
{
    QTextCharFormat f;
    f.setObjectType(kTipoDeObjeto);
    f.setProperty(kPropriedadeCor, cor);
    return f;
}

void inserir(QTextCursor &cursor, const QColor &cor)
{
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), formato(cor));
}

void registrar(QTextDocument *documento)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    if (!layout->handlerForObject(kTipoDeObjeto))
        layout->registerHandler(kTipoDeObjeto, new Manipulador(layout));
}

QSizeF Manipulador::intrinsicSize(QTextDocument *doc, int, const QTextFormat &)
{
    // As wide as the text between the page's margins, a little taller than the line itself.
    const QTextFrameFormat f = doc->rootFrame()->frameFormat();
    double largura = doc->pageSize().width() - f.leftMargin() - f.rightMargin();
    if (largura <= 0)
        largura = doc->textWidth() > 0 ? doc->textWidth() : 400;
    return QSizeF(qMax(1.0, largura - 1), 9);
}

void Manipulador::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    painter->save();
    painter->setPen(QPen(cor(format), 1));
    const double y = rect.center().y();
    painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    painter->restore();
}

} // namespace LinhaHorizontal
