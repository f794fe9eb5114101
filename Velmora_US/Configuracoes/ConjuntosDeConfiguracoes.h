#pragma once
// The file operations of the settings menu on the configuration set (ArquivosDoConjunto.h):
// export of the whole set into a chosen folder, import of a set from one, reset of the set (which
// ends the program), export and import of the phrase file and of the physicians list, export of
// the event log, and the reset of the phrase bank. Each is the command of its menu item,
// registered by Registra_Comandos_dos_Conjuntos, and talks to the user through the dialog seam.
//
// What these operations change is never lost: an import is copied aside first and swapped in
// whole, a reset moves what it removes, and both keep what they replace in a dated folder under
// "Copias_de_Seguranca" of the configuration folder, from which it can be put back by hand. An
// import that would change a protected setting (update location, configuration source, access
// restrictions, automatic updates) needs an administrator, and the change is logged.

#include "Dialogos.h"

#include <QString>

// The three set questions with their check boxes, as the operations show them (tests and
// screenshots use them too).
Dialogos::Mensagem Dialogo_de_Exportacao();
Dialogos::Mensagem Dialogo_de_Importacao();
Dialogos::Mensagem Dialogo_de_Reset();

// A file-dialog filter as the system writes it ("Arquivo de frases|*.FRS|Todos os formatos|*.*")
// in Qt's form ("Arquivo de frases (*.FRS *.frs);;Todos os formatos (*)"); a pattern with an
// extension also takes it in lower case, since names here are told apart by case.
QString Filtro_do_Qt(const QString &filtro);

void Exportarconfiguraes1Click();
void Importarconfiguraes1Click();
void Resetarconfiguraes1Click();
void Exportarbancodefrases1Click();
void Importarbancodefrases1Click();
void Resetarbancodefrases1Click();
void Exportarlistademdicosassinantes1Click();
void Importarlistademdicosassinantes1Click();
void ExportarLOG1Click();

// Registers the commands above under their menu items' names.
void Registra_Comandos_dos_Conjuntos();
