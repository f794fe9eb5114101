#pragma once
// What this account's program used in the shared configuration folder, kept in the account's own
// folder in the one place the account has whatever its session says (pastaFixaDaConta: below the
// home the system names for it, never where HOME or XDG_STATE_HOME point, beside the lock of its
// single instance), where no other account reaches: the "Backup" and "Retorno" it wrote into and
// the day folders of backups it made. So no session's variables can move or hide the record. Any
// member of the group may arrange names, folders, links and owners in the shared folder; what this
// record names only this account's program wrote.

#include "NomesDaPasta.h"
#include "PastaAberta.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

#include <sys/stat.h>

namespace TextoArquivo {

using NomesDaPasta::Pasta;

// The name of the program's folder `pasta` ("Backup", "Retorno").
QString nomeDaPasta(Pasta pasta);
// The name of the day folder of the backups of `dia` ("2026.03.05"), and, with letters drawn at
// random, the name of another ("2026.03.05-k3j9x1").
QString nomeDoDia(const QDate &dia);
QString nomeSorteadoDoDia(const QDate &dia);
// The day of a day folder's name (either form); invalid for any other name, or for a name of that
// shape that is no date ("2026.02.31").
QDate diaDoNome(const QString &nome);
// Which of the program's folders the set-up marked the folder held open as (NomesDaPasta::kMarca),
// whatever name it stands under now: only a sticky folder of root's, where no member can give a
// mark, has one; none otherwise, or where the file system takes no mark.
std::optional<Pasta> marcaDe(const PastaAberta &pasta);

// A folder's identity on its system: device and inode. None (not valida) for nothing.
struct Identidade {
    quint64 dispositivo = 0;
    quint64 inode = 0;
    bool valida() const { return inode != 0; }
    static Identidade de(const struct stat &st);
    // The identity of the folder held open; none when it cannot be read.
    static Identidade de(const PastaAberta &pasta);
    friend bool operator==(const Identidade &, const Identidade &) = default;
};

// The record of one configuration folder (the one the run holds: a file of its own per folder,
// named by that folder's identity), read whole, changed in memory and written whole again through a
// temporary file and a rename. It holds a few lines: which "Backup" and "Retorno" were used last,
// and each day folder of backups the program made or found again in "Backup" (its name, its
// identity, the identity of the "Backup" it was made in), at most kMaximoDeDias (the oldest days
// dropped past that: their folders are then kept, never pruned). A file larger than such a record
// can be, or one that is not as the program writes it, counts as empty; why is given to log. A record
// that could not be written is kept for the run, which reads it instead of the file until a write
// goes through.
class PastasUsadas
{
public:
    struct Dia {
        QString nome; // "2026.03.05" or "2026.03.05-k3j9x1"
        Identidade pasta; // the day folder
        Identidade backup; // the "Backup" it lies in
    };
    static constexpr int kMaximoDeDias = 1000;
    static constexpr qint64 kMaximoDeBytes = 128 * 1024;

    // The record, read from this account's fixed folder (made when missing, with `criar`). Without
    // that folder, an invalid record (disponivel() false) and why in `problema`; a file that could
    // not be taken as a record gives an empty one, and why in `problema` too.
    static PastasUsadas ler(QString *problema = nullptr, bool criar = true);
    bool disponivel() const { return m_pasta.aberta(); }

    // The "Backup" or "Retorno" used last; none when never.
    Identidade pasta(Pasta pasta) const;
    void usarPasta(Pasta pasta, const Identidade &identidade);

    const QList<Dia> &dias() const { return m_dias; }
    void acrescentarDia(const Dia &dia);
    void trocarBackupDoDia(qsizetype i, const Identidade &backup);
    void renomearDia(qsizetype i, const QString &nome);
    // The days whose indexes are given dropped.
    void removerDias(QList<qsizetype> indices);

    // Written when anything changed; false, with why, when it could not be.
    bool gravar(QString *erro = nullptr);
    // The file's path, for messages.
    QString caminho() const { return m_pasta.caminhoDe(m_nome); }
    // The account's own folder that holds it.
    const PastaAberta &pastaDaConta() const { return m_pasta; }

private:
    PastaAberta m_pasta;
    QString m_nome;
    Identidade m_backup, m_retorno;
    QList<Dia> m_dias;
    bool m_mudou = false;
};

// Where the folder of identity `procurada` stands in the configuration folder, as this account sees
// it: a walk of the folders from the configuration folder down, each opened from the one above
// without following a link, skipping what this account may not read, as deep as the folders go and
// of kNomesDaBusca names at most (however many a member planted, one pass), made once a run for each
// folder looked for. It holds open only the folders of the kNiveisAbertosDaBusca nearest levels: a
// level left closed is opened again through "..", and only while that is still the folder it was.
// Its path, or empty when not found.
constexpr qint64 kNomesDaBusca = 100000;
constexpr int kNiveisAbertosDaBusca = 16;
QString ondeEstaAPasta(const Identidade &procurada);

} // namespace TextoArquivo
