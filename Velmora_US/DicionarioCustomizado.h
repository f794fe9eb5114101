#pragma once
// The physician's own words of the spell checker: "<user>.adu" in the configuration folder, a
// plain UTF-8 list with one word a line. The spell checker reads and extends it; the report-editor
// settings window empties it.

#include <QString>

namespace DicionarioCustomizado {

// The list of the user running the program ("ana.adu"), found without regard to case.
QString caminho();

// Empties the list: an existing file is first kept in a dated folder of the configuration folder,
// then replaced by an empty one. True when the list is empty afterwards (also when there was none);
// false, with the reason, when it could not be emptied (the file is then as it was).
bool Reseta_Dicionario_Customizado(QString *erro = nullptr);

} // namespace DicionarioCustomizado
