#pragma once
// What a report document may show: only what it carries itself. A picture read from RTF or DOCX,
// or inserted from a file the physician chose, is a resource added to the document; a picture
// written into pasted HTML as a "data:" address carries its bytes in the address. Anything else a
// document names (a local file, a network address, a name relative to the current folder) is
// never opened: a pasted "<img src="file:///dev/zero">" or a FIFO would otherwise be read, or
// wait for ever, while the physician's unsaved report is on screen.

#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace RecursosDoDocumento {

// The resource a document may load by itself for `nome`: the bytes of a "data:" address (a
// picture whose size is within the limits below), otherwise nothing. Never touches the file system.
QVariant somenteEmbutido(int tipo, const QUrl &nome);
// The same for QTextEdit::loadResource, which QTextDocument asks first: there "nothing" must be
// an empty value that is not null, or QTextDocument goes on to read a local file itself.
QVariant somenteEmbutidoNoEditor(int tipo, const QUrl &nome);

// The decoded bytes of a "data:" address, or nothing when it is not one or is malformed.
std::optional<QByteArray> dadosDeEndereco(const QUrl &nome);

// Pasted HTML as a fragment that names nothing outside itself: it is read into a document that
// loads nothing (style sheets and background pictures named by address stay out); each "data:"
// picture that decodes becomes a resource of `destino` under a name of its own; every other
// picture is left out of the fragment.
QTextDocumentFragment fragmentoDeHtml(const QString &html, QTextDocument *destino);

// A document that loads no resource it does not carry (see somenteEmbutido); for the small rich
// text editors, whose QTextEdit would otherwise let QTextDocument read files.
class DocumentoFechado : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int tipo, const QUrl &nome) override { return somenteEmbutido(tipo, nome); }
};

} // namespace RecursosDoDocumento
