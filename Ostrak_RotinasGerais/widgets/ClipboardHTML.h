#pragma once
// Puts a report on the clipboard as HTML together with its plain text, so that it pastes with its
// formatting into programs that read HTML and as text everywhere else.

#include <QString>

// Replaces the clipboard's contents by HTML ("text/html") and PlainText ("text/plain"); an empty
// text leaves its format off. Throws EVelmora when there is no clipboard or it did not take the
// data.
void CopyHTMLToClipBoard(const QString &PlainText, const QString &HTML);
