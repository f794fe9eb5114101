#pragma once
// Packages of the DOCX tests: a zip made of named parts, and one part read back out of one.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// A zip holding the parts in the order given (a failure to write one fails the test).
QByteArray pacote(const QList<std::pair<QString, QByteArray>> &partes);
// A part of a package, empty when it is not there.
QByteArray parteDoPacote(const QByteArray &pacote, const QString &nome);
// The package with part `nome` in place of its own (the others as they are, in their order).
QByteArray comParteTrocada(const QByteArray &pacote, const QString &nome, const QByteArray &dados);
