#pragma once
// The horizontal line of a report: one object character alone in its paragraph, drawn as a line
// across the text in its colour. In RTF it is an empty paragraph with a bottom border, as other
// word processors keep theirs.

#include <QColor>
#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextCursor;
class QTextDocument;

namespace LinhaHorizontal {

constexpr int kTipoDeObjeto = QTextFormat::UserObject + 2;
constexpr int kPropriedadeCor = QTextFormat::UserProperty + 5;

bool eh(const QTextFormat &formato);
QColor cor(const QTextFormat &formato);
QTextCharFormat formato(const QColor &cor);
// Inserts the line object at the cursor.
void inserir(QTextCursor &cursor, const QColor &cor);
// Makes the document's layout draw the lines (once per layout).
void registrar(QTextDocument *documento);

class Manipulador : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
};

} // namespace LinhaHorizontal
