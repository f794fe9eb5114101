#pragma once
// Reading and writing the closing text of an exam ("<CODE>.PLD", RTF in the configuration folder)
// for the settings windows' editor, on the program's own RTF engine.

#include <QString>

class QTextDocument;

namespace TextoPosLaudo {

// The path of an exam's closing text in the configuration folder (found without regard to case).
QString caminho(const QString &codigoDoExame);

// Fills the document from the RTF file; false, with erro, when the file is missing or is not
// readable RTF (the document then holds what could be read).
bool carregar(const QString &caminho, QTextDocument *documento, QString *erro);
// The document as the RTF of a closing-text file (a settings window writes it with its other
// files as one TextoArquivo::GravacaoUnica).
QByteArray rtf(const QTextDocument &documento);

} // namespace TextoPosLaudo
