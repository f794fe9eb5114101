#pragma once
// Reading and writing the closing text of an exam ("<CODE>.PLD", RTF in the configuration folder)
// for the settings windows' editor. The program's RTF engine plugs in here; until one is
// installed, a small built-in writer keeps paragraphs, bold, italic, underline and alignment, and
// an existing file is never read or overwritten (so no closing text is lost).

#include <QString>
#include <functional>

class QTextDocument;

namespace TextoPosLaudo {

// Fills the document from the RTF file; false, with erro, when it cannot.
using Leitor = std::function<bool(const QString &caminho, QTextDocument *documento, QString *erro)>;
// Writes the document to the file as RTF (atomically); false, with erro, when it cannot.
using Escritor = std::function<bool(const QString &caminho, const QTextDocument &documento, QString *erro)>;

void instalar(Leitor leitor, Escritor escritor);   // empty functions: the built-in ones again
bool temLeitorCompleto();

// The path of an exam's closing text in the configuration folder.
QString caminho(const QString &codigoDoExame);

bool carregar(const QString &caminho, QTextDocument *documento, QString *erro);
bool gravar(const QString &caminho, const QTextDocument &documento, QString *erro);

// The built-in writer's RTF text of a document.
QString rtfSimples(const QTextDocument &documento);

} // namespace TextoPosLaudo
