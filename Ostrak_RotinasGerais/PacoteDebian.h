#pragma once
// Reads the installer of this system, a Debian package: the ar archive of "debian-binary",
// "control.tar[.gz|.xz|.zst]", "data.tar[.gz|.xz|.zst|.bz2]" and, last, the maker's signature
// "_velmora.p7s" (a detached CMS signature over the statement of the first three members below).
// The archive and its control part are read with libarchive from memory; the package is
// outside input (a file of a shared folder), so every member is checked for its place and size and
// nothing else is accepted.

#include <QByteArray>
#include <QString>

namespace PacoteDebian {

// The name of the signature member.
// clang-format off
inline QString membroDeAssinatura() { return QStringLiteral("_velmora.p7s"); }

// The first line of the signed statement.
inline QByteArray cabecalhoDaDeclaracao() { return QByteArrayLiteral("VELMORA-PACOTE 1\n"); }

struct Membros {
    // What the maker signs: cabecalhoDaDeclaracao(), then one line for each of debian-binary,
    // control.tar.* and data.tar.*, in order: the member's name, a blank, its length in bytes in
    // decimal, a blank and the SHA-256 of its contents in lower-case hexadecimal, ended by "\n".
    QByteArray declaracao;
    QByteArray controle;           // the control.tar.* member as stored
    QByteArray assinatura;         // _velmora.p7s; empty when the package carries none
};
// clang-format on

// Splits a package into its members. False, with the reason in Portuguese, when it is no Debian
// package of the expected shape (a missing, misplaced, repeated or unknown member).
bool lerMembros(const QByteArray &pacote, Membros *membros, QString *erro);

// The fields of the package's control file that the checks use.
struct Controle {
    QString pacote; // "Package"
    QString versao; // "Version"
};

// Reads a control file as one deb822 paragraph: a field starts a line with its name and ":", a
// line starting with a blank or a tab continues the field above it (so "version:" inside the
// description is no field), names are compared without regard to case and may not repeat, and
// nothing but blank lines may follow the paragraph. "Package" and "Version" must be there, each
// on one line. False, with the reason in Portuguese, otherwise.
bool lerParagrafo(const QByteArray &texto, Controle *controle, QString *erro);
// The control file of a control.tar.* member, which must hold exactly one "control" file.
bool lerControle(const QByteArray &parteDeControle, Controle *controle, QString *erro);
// The "Version" of a control.tar.* member whose "Package" is the program's own
// (ArquivosDeAtualizacao::pacoteDoPrograma). False, with the reason, otherwise.
bool lerVersao(const QByteArray &parteDeControle, QString *versao, QString *erro);

// The version of the package in a file (empty when the file is no package of the program or has
// none),
// for the program's look at an installer already downloaded.
QString versaoDoArquivo(const QString &caminho);

} // namespace PacoteDebian
