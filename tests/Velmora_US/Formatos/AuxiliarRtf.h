#pragma once
// Helpers of the format tests: a readable description of a document (text and formats of every
// paragraph, tables and their cells, pictures and hidden runs) so that two documents compare as
// text with a readable difference, and a few shorthands.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

class QTextDocument;
class QTextBlock;

// One line per paragraph, table, row and cell.
QString descrever(const QTextDocument &doc);
// The texts of the top-level paragraphs (tables show as "<tabela>").
QStringList textosDosBlocos(const QTextDocument &doc);
// A test file under tests/data/rtf.
QString arquivoDeTeste(const QString &nome);
// A PNG of `largura` x `altura` pixels, all dark blue.
QByteArray pngDeUmaCor(int largura, int altura);

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
