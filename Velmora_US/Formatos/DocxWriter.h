#pragma once
// Writes a QTextDocument as a Word document (DOCX, WordprocessingML in a zip package): paragraphs
// with alignment, indents, spacing, tab stops and page breaks; runs with font, size, bold, italic,
// underline, strike-through, super- and subscript, colours; lists; tables with their grid, merged
// cells and borders; pictures; hyperlinks; hidden text; horizontal lines; and the page (size,
// margins, header and footer with their page-number fields). Word and LibreOffice open it with
// the same text and formatting.

#include "ModeloDePagina.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextDocument;

class DocxWriter
{
public:
    // The package as bytes; empty, with errorString(), when it could not be made.
    QByteArray escrever(const QTextDocument *documento, const ModeloDePagina &pagina);
    // Writes the file through a temporary file and an atomic rename: a failed save leaves an
    // earlier file whole. False with errorString().
    bool gravar(const QString &caminho, const QTextDocument *documento, const ModeloDePagina &pagina);

    QString errorString() const { return m_erro; }

private:
    QString m_erro;
};
