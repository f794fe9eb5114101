#pragma once
// Version numbers and file checksums for the update cycle: which of two versions is newer, and
// the MD5 of a downloaded installer in the same text form as the checksum file beside it.

#include <QString>

// 0 when the versions are equal or cannot be compared, 1 when First is newer, 2 when Second is.
// Each version is up to four whole numbers separated by "." (blanks around each ignored); a part
// is read only when the comparison reaches it, so "3.2" is older than "3.3.0.0" but cannot be
// compared with "3.2.0.0". Five parts, an empty or a malformed part that is reached give 0.
// Never throws.
int Compara_Numeros_de_Versao(const QString &First, const QString &Second);

// The MD5 digest of the file's bytes as 32 hexadecimal digits, "A" to "F" in capitals. Throws
// EVelmora (naming the file and the reason) when the file cannot be opened or read.
QString MD5(const QString &FileName);
