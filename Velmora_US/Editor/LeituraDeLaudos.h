#pragma once
// Reading a saved report file into an editor, whatever format it was saved in (RTF or DOCX, told
// by the content; any other text file as plain text). The editor's "Abrir" and the previous-exam search's preview and import read
// through here.

#include <QString>

class TWPRichText;

// Largest file that is opened at all.
inline constexpr qint64 kMaxBytesDoLaudo = 100LL * 1024 * 1024;

// Replaces the editor's document (body, header, footer and page) by the report in `arquivo`.
// False, with the reason, when the file cannot be read, is larger than kMaxBytesDoLaudo, is
// neither RTF, DOCX nor text, or is a DOCX that cannot be read at all; the editor is then
// unchanged. A damaged RTF is shown as far as it reads and what was skipped of a DOCX is logged.
// A document past the reading limits (LimitesDeLeitura) opens without what passed them, and
// `aviso` gets the text that says what was left out (empty when nothing was); the log has it too.
bool Le_Arquivo_de_Laudo(const QString &arquivo, TWPRichText *editor, QString *erro = nullptr, QString *aviso = nullptr);
