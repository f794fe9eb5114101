#pragma once
// Hidden text of a report (the tag words, "\v" in RTF): each hidden run lives in the document as
// one object character whose format holds the text. The object has no size and draws nothing,
// so hidden text is kept and saved but never shown, printed or exported as visible text; a
// paragraph that holds nothing but hidden text takes no room either.

#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextObjectInterface>

class QTextCursor;
class QTextDocument;

namespace TextoOculto {

// Object type and property that mark a hidden run.
constexpr int kTipoDeObjeto = QTextFormat::UserObject + 1;
constexpr int kPropriedadeTexto = QTextFormat::UserProperty + 1;

bool ehOculto(const QTextFormat &formato);
QString texto(const QTextFormat &formato);

// The format of a hidden run: `base` (font, size, colour) with the hidden text in it.
QTextCharFormat formato(const QString &texto, const QTextCharFormat &base = QTextCharFormat());

// Inserts one hidden run at the cursor.
void inserir(QTextCursor &cursor, const QString &texto, const QTextCharFormat &base = QTextCharFormat());

// Makes the document's layout give hidden runs no size (registered once per layout; a document
// that gets a new layout needs it again). Without the handler they have no size either, the
// handler only makes that explicit.
void registrar(QTextDocument *documento);

// The document's text without hidden runs and pictures: blocks joined by "\n", line breaks as
// "\n", non-breaking spaces as blanks.
QString textoVisivel(const QTextDocument *documento);

// Every hidden run of the document, in document order.
QStringList textosOcultos(const QTextDocument *documento);

// Removes every hidden run (for an export that must not carry them, on a copy of the document).
void remover(QTextDocument *documento);

// HTML of the document without its hidden runs.
QString htmlVisivel(const QTextDocument *documento);

// The layout handler: zero size, nothing drawn.
class Manipulador : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
};

} // namespace TextoOculto
