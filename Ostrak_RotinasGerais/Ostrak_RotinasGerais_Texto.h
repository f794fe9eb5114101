#pragma once
// Text work shared by every report generator: filling phrase templates, joining "&" lists into
// Portuguese enumerations, grouping focal lesions by kind, small numbers in words, upper case with
// Portuguese accents (also of the marked conclusions), accent removal and file-safe names.
// All of them are pure functions of their arguments: no state, no files, no messages.

#include <QString>

#include <functional>

// Replaces every "%1" of Template by P1, then every "%2" of the result by P2, and so on up to "%7"
// (exact, case-sensitive). Each step runs over the previous result, so a P1 holding "%2" gets P2.
// Placeholders left out by the caller are filled with empty text.
QString Preenche_Frase(const QString &Template, const QString &P1 = QString(), const QString &P2 = QString(), const QString &P3 = QString(),
                       const QString &P4 = QString(), const QString &P5 = QString(), const QString &P6 = QString(), const QString &P7 = QString());

// Text without its last character when that is "." (one full stop only).
QString Remove_Ponto_do_Final(const QString &Text);

// Finishes a list written as "& item" runs: the first "&" goes; when Count (the number of items)
// is above 1 the last "&" becomes " e" and every other one ",". The blank each item carries after
// its "&" stays, so '& a& b& c' with Count 3 gives ' a, b e c'.
QString Gerencia_Separadores_de_Uma_Frase(const QString &Text, int Count);

// Groups the "&" list Descricoes by the parallel "&" list Tipos (item i of Tipos is the kind of
// description i): ' X ( a e c) e Y ( b)' for "&a&b&c" and "&X&Y&X". Kinds keep the order and the
// spelling of their first appearance.
QString GerenciaLesoesFocaisSimilares(const QString &Descricoes, const QString &Tipos);

// "zero" to "dez" for 0 to 10; empty text for any other number.
QString NumeroPorExtenso(int N);

// Text without blanks and control characters at both ends, its first character upper-cased when
// it is one of "a" to "z" (an accented first letter stays as it is).
QString Capitalize(const QString &Text);

// "a" to "z" upper-cased, then the Portuguese accented small letters á à â ã é ê í ó õ ô ú ç turned
// into their capitals; every other character stays as it is.
QString UpperCase_com_Suporte_a_Acentos(const QString &Text);

// Upper-cases the conclusion marked with "$*" ... "*$" and then the one marked with "&*" ... "*&",
// removing the markers of each. A pair that is incomplete leaves the text as it is.
QString Uppercase_da_Conclusao_Inteira(const QString &Text);

// The same two conclusions, each passed through `transformar` (the report's RTF upper-cases its
// text but not its control words), markers removed.
QString Transforma_as_Conclusoes(const QString &Text, const std::function<QString(QStringView)> &transformar);

// Accented letters replaced by their base letters ("Ação Única" gives "Acao Unica"); letters the
// program never meets in Portuguese texts ("ü", "ë", "Ä" ...) stay.
QString RemoveCaracteresAcentuados(const QString &Text);

// Name of a saved report: "a" to "z" upper-cased, ends trimmed, accents removed, the characters
// \ / : * ? " < > | deleted and, with TrocarEspacos, every blank turned into "_". Accented small
// letters come out as small base letters (the plain upper-casing runs before the accent removal).
QString UpperCase_Compativel_com_Nome_de_Arquivo(const QString &Text, bool TrocarEspacos);

// Name of a report mask: accents removed, ends trimmed, the characters \ / : * ? " < > | deleted
// and, with TrocarEspacos, every blank turned into "_". No upper-casing.
QString Compatibilizar_com_Nome_de_Arquivo(const QString &Text, bool TrocarEspacos);

// Equal when only the letters A to Z differ in case (the comparison Windows made of names and
// keywords; accented letters must match exactly).
bool IgualSemCaixaAscii(const QString &a, const QString &b);
