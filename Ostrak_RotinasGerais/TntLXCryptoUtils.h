#pragma once
// The ciphers of the proxy user name and password kept in the settings file. Stored values are
// Base64 text, so the INI file stays plain ASCII.
//
// Current form (read and written): AES-128 in CBC mode with an all-zero initialisation vector and
// PKCS #5 padding; the key is the first 16 bytes of the SHA-256 of the pass phrase's UTF-16LE
// bytes; the plain text is enciphered as UTF-16LE.
//
// Older form (read only): Rijndael with a 256-bit key that is the HAVAL-256 (five passes) of a key
// text, in CBC mode whose initialisation vector is the encryption of a zero block, with no
// padding: a last short block is the XOR with the encryption of the previous cipher block.
//
// The pass phrase and the older key text are machine-local settings (file "credenciais.cfg" of
// the configuration folder); they are never exported, imported or refreshed, and a machine that
// sets none uses the built-in values. Neither routine logs or shows a credential.

#include <QByteArray>
#include <QString>

// The stored text of Plain; empty when Plain or Password is empty or the cipher fails.
QString CrossLanguageEncrypt(const QString &Plain, const QString &Password);
// The plain text of a stored text; empty when Cipher is empty or cannot be deciphered (bad
// Base64, a length that is not whole blocks, a wrong pass phrase that fails the padding check).
// `ok`, when given, tells a failure from a stored empty text.
QString CrossLanguageDecrypt(const QString &Cipher, const QString &Password, bool *ok = nullptr);

// The plain text of a value stored in the older form, with the machine's key text. Throws
// EVelmora when the text cannot be deciphered; an empty Text gives an empty text.
QString Decripta_Dados_em_Geral(const QString &Text);
// The same with a given key text.
QString Decripta_Dados_em_Geral(const QString &Text, const QString &TextoDaChave);

// Standard Base64 (alphabet with "+" and "/", "=" padding, no line breaks).
QString Base64_Encode(const QByteArray &Bytes);
// Decodes standard Base64; blanks and line breaks are skipped. Any other character outside the
// alphabet, or a wrong length or padding, gives an empty array and *ok false.
QByteArray Base64_Decode(const QString &Text, bool *ok = nullptr);

// The HAVAL digest of bytes with 3, 4 or 5 passes and 128, 160, 192, 224 or 256 bits; empty for
// other parameters.
QByteArray Resumo_HAVAL(const QByteArray &Dados, int Passadas, int Bits);

// The machine-local pass phrase of the current form and key text of the older form: the values
// in "credenciais.cfg", section "Credenciais", keys "FraseSecreta" and "ChaveDoFormatoAntigo",
// or the built-in ones when the file, the key or its value is missing.
QString Frase_Secreta_das_Credenciais();
QString Chave_do_Formato_Antigo_das_Credenciais();
// The name of that file in the configuration folder.
QString Arquivo_de_Chaves_das_Credenciais();
