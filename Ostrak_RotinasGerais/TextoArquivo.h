#pragma once
// Reading and writing the program's text files: UTF-8 (with or without BOM), UTF-16 with BOM,
// otherwise Windows-1252 (files from Windows installations). Writing is UTF-8, always through a
// temporary file and an atomic rename (GravacaoSegura).

#include <QByteArray>
#include <QString>

namespace TextoArquivo {

// Decodes bytes of a text file by the rules above.
QString decodificar(const QByteArray &bytes);

// Windows-1252 both ways. Characters that code page lacks are written as '?'.
QString deWindows1252(const QByteArray &bytes);
QByteArray paraWindows1252(const QString &texto);
bool cabeEmWindows1252(const QString &texto);

// Reads a whole text file. False (with an error text) when it cannot be read.
bool ler(const QString &caminho, QString *texto, QString *erro = nullptr);

// Writes text as UTF-8 through GravacaoSegura. False (with an error text naming the file) when
// anything failed; the previous file is then untouched.
bool gravar(const QString &caminho, const QString &texto, QString *erro = nullptr);

// The longest file name, in UTF-8 bytes, that the file systems of the program take.
constexpr qsizetype kMaximoDeBytesNoNome = 255;
// The longest start of texto whose UTF-8 form takes at most `bytes` bytes (never half a
// character).
QString prefixoEmBytes(const QString &texto, qsizetype bytes);

} // namespace TextoArquivo
