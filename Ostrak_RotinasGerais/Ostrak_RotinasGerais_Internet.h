#pragma once
// Two text routines for web addresses and forms: the percent-encoding of Portuguese accented
// letters and the syntax test of an e-mail address.

#include <QString>

// Replaces each of the 24 accented letters of Portuguese ("á" to "Ç", small and capital) by "%" and
// its ISO 8859-1 code in hexadecimal ("Ação" gives "A%E7%E3o"). Nothing else is encoded: blanks,
// "ü", "è" and every other character stay as they are.
QString Converte_Acentos_para_URL_Encoding(const QString &Text);

// Syntax test of an e-mail address: a local part of atoms separated by dots (or quoted text),
// "@", then at least two domain labels separated by dots, each beginning with a letter and made of
// letters, digits and inner hyphens. An empty text is invalid.
bool Email_eh_Valido(const QString &Text);
