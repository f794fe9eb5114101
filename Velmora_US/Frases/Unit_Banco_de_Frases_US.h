#pragma once
// The phrase bank: the sections, keys and built-in default texts of the phrase file "frases.FRS",
// the upkeep that keeps that file complete and current at every start (conversion of the old INI
// form, renaming of obsolete keys, restoring undefined phrases, rewriting the file in order), the
// 50 user phrases held in memory and their expansion in the report editor, and the reset that
// rebuilds the file from the built-in texts.
//
// The exam report generators read the file directly with TXMLConfig; what this unit guarantees
// them is that after every upkeep run each current key of each section is in the file.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

// ---- Names and constants ----------------------------------------------------------------------

// The phrase file, in the configuration folder.
// clang-format off
inline QString Nome_do_Arquivo_de_Frases() { return QStringLiteral("frases.FRS"); }
// What a phrase key reads as when it is missing; a phrase stored as exactly this text is undefined
// and receives its default at the next upkeep run.
inline QString Frase_Nao_Definida() { return QStringLiteral("**NAO_DEFINIDA**"); }
inline QString Secao_Frases_do_Usuario() { return QStringLiteral("Frases_do_Usuario"); }
constexpr int Quantidade_de_Frases_do_Usuario = 50;
// clang-format on
// "Frase_do_Usuario_" and the slot number (0 to 49) without leading zeros.
QString Chave_da_Frase_do_Usuario(int slot);

// The phrase file's path: the configuration folder and "frases.FRS", or the existing file whose
// name differs from it only in letter case.
QString Caminho_do_Arquivo_de_Frases();

// ---- The built-in table ------------------------------------------------------------------------

struct Frase_Padrao {
    QString secao;
    QString chave;
    QString texto; // the default text, character for character
    bool padraoVazio; // the default is the empty text
};

struct Chave_Obsoleta {
    QString secao;
    QString obsoleta; // read from old files, never written
    QString atual; // the key that takes its value
};

// Every section in file order: the 21 phrase sections, then the user-phrase section.
const QStringList &Secoes_do_Banco_de_Frases();
// The current keys of a section, in file order; empty for the user section or an unknown name.
QStringList Chaves_da_Secao(const QString &secao);
// Every current key of every phrase section, in file order (760).
const QList<Frase_Padrao> &Frases_Padrao();
// The default text of a current key; false when the section has no such current key.
bool Texto_Padrao_da_Frase(const QString &secao, const QString &chave, QString *texto);
// The obsolete keys and the current keys that take their values (29).
const QList<Chave_Obsoleta> &Chaves_Obsoletas();

// ---- Phrases in memory ---------------------------------------------------------------------------

// The unit's copy of the bank, filled by each upkeep run and kept for the whole process: one text
// per current and obsolete key, and the 50 user slots as stored form ("NAME#text"), name and text.
struct TFrases_em_Memoria {
    QList<QString> textos; // the current keys in table order, then the obsolete keys
    std::array<QString, Quantidade_de_Frases_do_Usuario> Frase_do_Usuario;
    std::array<QString, Quantidade_de_Frases_do_Usuario> Nome_da_Frase_do_Usuario;
    std::array<QString, Quantidade_de_Frases_do_Usuario> Texto_da_Frase_do_Usuario;
};
extern TFrases_em_Memoria Frases_em_Memoria;

// The text held in memory for a current or obsolete key (empty before the first run or for an
// unknown key).
QString Frase_em_Memoria(const QString &secao, const QString &chave);

// ---- Phrases of a report ------------------------------------------------------------------------

// The texts of (section, key) pairs for one report, read from the phrase file in one opening. A
// report never carries the undefined marker: a phrase the file does not define, or every phrase
// when the file cannot be read (missing, unreadable, damaged, not a regular file), comes from the
// bank held in memory since the last upkeep run, or, when no bank has been read in this run, from
// the built-in default texts. In that last case the physician is told once per run which file
// failed; otherwise the log says so.
QStringList Frases_para_o_Laudo(const QList<std::pair<QString, QString>> &Chaves);

// Forgets the messages already shown and the bank held in memory (tests).
void Reinicia_Estado_do_Banco_de_Frases();

// ---- Operations ---------------------------------------------------------------------------------

// The upkeep run: converts a file still in the old INI form (keeping a copy of it), reads every
// phrase, carries obsolete keys over to their new names, gives every undefined phrase its default
// and writes the file anew in the table's order through a temporary file and an atomic rename,
// keeping the previous file as "frases.FRS.bak". A file that is not a readable phrase bank is
// moved aside ("<name>.<date>.danificado"), logged and shown to the physician before the bank is
// rebuilt. A file that exists but cannot be read at all (permissions, a folder or FIFO in its
// place) is left alone: the physician is told once, the bank in memory (the built-in texts when
// none was read yet) serves the reports, and EVelmora is thrown. So is a file in the old INI form
// larger than an INI file may be: it is kept as it is, and the physician is told so once per run
// (that it is kept untouched and too large to read, that the built-in phrases serve, what to do). Throws EVelmora too when the file cannot be written;
// the previous file is then left as it was, and the bank in memory is complete.
void Atualizar_Banco_de_Frases_US();

// The text of the first user slot (0 to 49) whose name equals Palavra, the letters A to Z compared
// without regard to case; Palavra itself when no slot matches.
QString Troca_Palavra_Por_Frase_Especial(const QString &Palavra);

// Empties the 50 user names, texts and stored forms held in memory; the file is not touched.
void Exclui_Frases_do_Usuario();

// Rebuilds the phrase file from the built-in texts: an existing file is moved into a dated folder
// under the configuration folder ("Copias_de_Seguranca/<yyyy-MM-dd-hh-mm-ss>/"), the user phrases
// in memory are emptied and the upkeep run writes a complete default bank. Throws EVelmora when
// the old file cannot be kept or the new one cannot be written.
void Resetar_Banco_de_Frases();
