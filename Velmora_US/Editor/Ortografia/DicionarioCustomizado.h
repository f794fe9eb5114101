#pragma once
// The physician's own words of the spell checker: "<user>.adu" in the configuration folder, a
// plain UTF-8 list with one word a line. The spell checker reads and extends it; the report-editor
// settings window empties it. Beside it, "Autocorrect.adu" holds the words every physician of the
// installation shares (the program only reads it).

#include <QString>
#include <QStringList>

#include <functional>

namespace DicionarioCustomizado {

// The list of the user running the program ("ana.adu"), found without regard to case.
QString caminho();
// The shared list, "Autocorrect.adu" in the configuration folder, found without regard to case.
QString caminhoDaListaComum();

// The largest list file read: far beyond any physician's words (a million words of 16 letters).
constexpr qint64 kTamanhoMaximoDaLista = 16 * 1024 * 1024;

// The words of a list file: blanks around each line dropped, empty lines and lines starting with
// "#" (headers of older lists) skipped, each word once, in file order. A missing file is an empty
// list; a file that cannot be read gives an empty list and false with the reason. A file that is
// no word list (larger than kTamanhoMaximoDaLista, or holding control characters, as a binary or
// damaged file does) is not read either: false with the reason, and naoEhLista set.
bool lerLista(const QString &arquivo, QStringList *palavras, QString *erro = nullptr, bool *naoEhLista = nullptr);
// The user's words (empty when there is no list or it cannot be read, which is logged).
QStringList palavras();

// Adds a word at the end of the user's list, unless it is already there. False, with the reason,
// when the list could not be written (it is then as it was).
bool adicionar(const QString &palavra, QString *erro = nullptr);
// Replaces the user's list by `palavras` (blanks dropped, each word once). A list that exists but
// cannot be read is not replaced (false, with listaIlegivel's reason): its words would be lost.
bool gravar(const QStringList &palavras, QString *erro = nullptr);
// The reason given when the user's list exists but cannot be read (`leitura` says why) and is
// therefore left as it is.
QString listaIlegivel(const QString &leitura);

// Empties the list: an existing file is first kept in a dated folder of the configuration folder,
// then replaced by an empty one. True when the list is empty afterwards (also when there was none);
// false, with the reason, when it could not be emptied (the file is then as it was).
bool Reseta_Dicionario_Customizado(QString *erro = nullptr);

// The lists an installation ships: "<user>.adu" and "Autocorrect.adu" found in the program's own
// folder and not yet in the configuration folder are copied there. Only the program's folder is
// looked at, never the current folder, whose files anyone may have put there. A failed copy is
// logged ("Erro: ...") and start-up goes on.
void Copia_Listas_da_Pasta_do_Programa();

// Called after every change this unit makes to the user's list, so that a running spell checker
// takes it up at once (empty: nobody is told).
void definirAvisoDeMudanca(std::function<void()> aviso);

} // namespace DicionarioCustomizado
