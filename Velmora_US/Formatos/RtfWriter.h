#pragma once
// Writes a QTextDocument as 7-bit RTF: font and colour tables, paragraph and character formats,
// tables, pictures (PNG and JPEG), hidden text as "{\v ...}" and, when given, the page (size,
// margins, header and footer). Word processors open it with the same text and formatting.

#include "ModeloDePagina.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;
class QTextDocument;

class RtfWriter
{
public:
    // The RTF of the document, without page settings (a piece to insert elsewhere) or with them.
    QByteArray escrever(const QTextDocument *documento);
    QByteArray escrever(const QTextDocument *documento, const ModeloDePagina &pagina);

    // Writes the file through a temporary file and an atomic rename. False (with errorString())
    // when it could not be written; the previous file is then untouched.
    bool gravar(const QString &caminho, const QTextDocument *documento, const ModeloDePagina &pagina);
    bool gravar(QIODevice *dispositivo, const QTextDocument *documento, const ModeloDePagina &pagina);

    QString errorString() const { return m_erro; }

    // A piece of a document (a copy of a selection), whose last paragraph holds no mark of the
    // selection's: it is written without the mark that would end it, so that a paste where a line
    // goes on breaks none, and not at all where it holds nothing (the selection ended where it
    // begins, after a paragraph's mark or a table), so that no paragraph more is read.
    void semMarcaNoFim(bool sem) { m_semMarcaNoFim = sem; }

    // Text as 7-bit RTF: "\\", "\{" and "\}" for the RTF characters, "\tab " and "\line " for tabs
    // and line breaks, "\~" for the non-breaking space, "\'hh" for the rest of Windows-1252 and
    // "\uN?" beyond it. Other control characters are left out.
    static QByteArray escapar(QStringView texto);

private:
    QByteArray escreverTudo(const QTextDocument *documento, const std::optional<ModeloDePagina> &pagina);

    QString m_erro;
    bool m_semMarcaNoFim = false;
};
