#pragma once
// Single entries of a folder by their paths, each reached through its folder held open (lugarDe):
// inside the configuration folder never through a link on the way, and the entry itself never
// followed but by a look that says so. Every look at an entry of the configuration folder is made
// here (or on its PastaAberta), never by a path. What a caller that holds a path takes to look at an entry, open or read a file, rename,
// copy, remove or keep a damaged file aside.

#include "PastaAberta.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace TextoArquivo {

// Opens arquivo (its file name set) only when that path is a regular file: a FIFO, socket,
// device or folder in its place would block the program for good or never end, so it is refused
// with an error text naming the file, as an unreadable file is. modo is ReadOnly, WriteOnly with
// Append, or ReadWrite (with Unbuffered if wished); a file that is written is created when missing.
// A file that is written, and every file of the configuration folder, is opened from its folder
// held open (PastaAberta) and never through a symbolic link; only a physician's own file outside
// the configuration folder is read through a link. A file with a second name (a hard link) is
// refused for writing: the other name may be any file another account could link to. Every file of the configuration folder is opened
// through here. The QFile is opened on the checked descriptor, so its fileName() is empty
// afterwards.
bool abrirArquivoComum(QFile &arquivo, QIODevice::OpenMode modo, QString *erro = nullptr);

// Reads a whole regular file as bytes. False (with an error text naming the file) when it cannot
// be read. A file of the configuration folder is read no further than the largest size any kind
// of file there may have (Limite::kQualquer).
bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro = nullptr);
// The same for a file that may hold at most `limite` bytes (< 0: the rule above): a larger one is
// refused without being read ("<file> tem N bytes, mais que os L que um arquivo deste tipo pode
// ter"), also when it grew while it was read.
bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro, qint64 limite);

// What an entry is (a link is a link). Nenhuma also when the look could not be made (errno is then
// other than ENOENT: its folder could not be opened, for want of descriptors say).
TipoDeEntrada tipoDe(const QString &caminho, struct stat *st = nullptr);
// What the entry leads to: a link followed at its own name (PastaAberta::tipoDoDestino).
TipoDeEntrada tipoDoDestinoDe(const QString &caminho, struct stat *st = nullptr);
// Whether caminho names an entry, or a link to one. A look that could not be made (no descriptor
// left to open its folder) answers true, so that what is done with the entry next fails and says
// why; a free name is never looked for with it (PastaAberta::nomeLivre finds one).
bool existe(const QString &caminho);
// Renames `de` to `para` (renameat; with substituir false an existing `para` stays, EEXIST).
bool renomear(const QString &de, const QString &para, QString *erro = nullptr, bool substituir = true);
// Removes a file or a link (the link itself).
bool remover(const QString &caminho, QString *erro = nullptr);
// Removes a folder and what it holds by the walk of PastaAberta::removerPasta (a link in its place
// is removed as a link).
bool removerPasta(const QString &caminho, QString *erro = nullptr);
// Copies the regular file `origem` (never through a link, no larger than `limite` bytes) to
// `destino` through GravacaoSegura. False, with why, when anything failed; destino is then as it
// was.
bool copiar(const QString &origem, const QString &destino, qint64 limite, QString *erro = nullptr);

// The path of an existing file whose name matches the last part of `caminho` without regard to
// case, in the same folder; `caminho` itself when it exists or when nothing matches. The other
// spellings come from the folder's catalogue (PastaAberta::variantes), so that a folder of many
// entries is not listed again for every name that is not there.
QString resolverSemCaixa(const QString &caminho);

// The name beside caminho under which a damaged file is kept: "<name>.<yyyy-MM-dd-hh-mm-ss>.danificado",
// with "-2", "-3", ... after the time when that name is taken (PastaAberta::nomeLivre). When no free
// name is found, the first: every move there refuses to replace an entry, and fails.
QString nomeAoLado(const QString &caminho, const QString &sufixo = QStringLiteral("danificado"));
// Moves a damaged file aside under that name and returns the new path (empty when it could not be
// moved).
QString moverParaOLado(const QString &caminho, const QString &sufixo = QStringLiteral("danificado"));

} // namespace TextoArquivo
