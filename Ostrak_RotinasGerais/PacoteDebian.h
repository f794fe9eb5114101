#pragma once
// Reads the installer of this system, a Debian package: the ar archive of "debian-binary",
// "control.tar[.gz|.xz|.zst]", "data.tar[.gz|.xz|.zst|.bz2]" and, last, the maker's signature
// "_velmora.p7s" (a detached CMS signature over the contents of the first three members, in that
// order). The archive and its control part are read with libarchive from memory; the package is
// outside input (a file of a shared folder), so every member is checked for its place and size and
// nothing else is accepted.

#include <QByteArray>
#include <QString>

namespace PacoteDebian {

// The name of the signature member.
inline QString membroDeAssinatura() { return QStringLiteral("_velmora.p7s"); }

struct Membros {
    QByteArray conteudoAssinado;   // debian-binary, control.tar.* and data.tar.*, in order
    QByteArray controle;           // the control.tar.* member as stored
    QByteArray assinatura;         // _velmora.p7s; empty when the package carries none
};

// Splits a package into its members. False, with the reason in Portuguese, when it is no Debian
// package of the expected shape (a missing, misplaced, repeated or unknown member).
bool lerMembros(const QByteArray &pacote, Membros *membros, QString *erro);

// The "Version" field of the "control" file inside a control.tar.* member. False, with the
// reason, when the member cannot be read or has no such field.
bool lerVersao(const QByteArray &controle, QString *versao, QString *erro);

// The version of the package in a file (empty when the file is no package of ours or has none),
// for the program's look at an installer already downloaded.
QString versaoDoArquivo(const QString &caminho);

} // namespace PacoteDebian
