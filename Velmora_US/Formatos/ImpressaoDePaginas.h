#pragma once
// Prints a document on the pages of its page model, as the editor's page view shows them: onto a
// printer, or into a PDF (text kept as text, fonts embedded). The document itself is not touched:
// a copy is laid out on the paper.

#include "ModeloDePagina.h"

#include <QString>

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;

namespace ImpressaoDePaginas {

// Pages `primeira` to `ultima` (from 1; 0 for the last page) of `documento` onto `dispositivo`,
// whose page layout is set here from `pagina`. False with an error text when nothing could be
// printed.
bool imprimir(const QTextDocument *documento, const ModeloDePagina &pagina, QPagedPaintDevice *dispositivo, int primeira = 1, int ultima = 0,
              QString *erro = nullptr);

// The whole document as PDF into `destino` (an open device), and into a file through a temporary
// file and an atomic rename: a failed export leaves an earlier file whole.
bool gravarPdf(const QTextDocument *documento, const ModeloDePagina &pagina, QIODevice *destino, QString *erro = nullptr);
bool gravarPdf(const QTextDocument *documento, const ModeloDePagina &pagina, const QString &arquivo, QString *erro = nullptr);

// How many pages `documento` takes on `pagina`'s paper.
int contarPaginas(const QTextDocument *documento, const ModeloDePagina &pagina);

} // namespace ImpressaoDePaginas
