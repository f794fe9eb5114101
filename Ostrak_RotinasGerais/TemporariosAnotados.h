#pragma once
// The temporary files of this account's writes outside the configuration folder (a physician's
// reports, in folders of the physician's choosing), noted in the account's own state folder while
// each stands, so that one a kill left behind is removed at the account's next start or close.
//
// No listing of such a folder decides what goes: others may write there, and a name proves
// nothing. A note names the one file the write made: the folder by its path (as the system
// resolved it when the write opened it) and its identity (device and inode), the temporary file
// by its name and, once made, its identity: device and inode (which the system gives to a later
// file once this one is gone), its birth time where the file system gives one (statx), and the
// bytes the write was to hold where it knew them. The sweep reaches the folder from "/" level by
// level without following a link, and removes the entry only while it is still that file: this
// account's, a regular file under that one name, with the identity noted, born when noted and no
// larger than the write was to make it (or, where the kill came before the identity was noted, an
// empty file, as every temporary file is until then). Anything else at the name (another account's
// file, a link, a file of another identity or birth, a second name) is left as it is, and the note
// goes. The notes lie beside the record of the folders used (pastaFixaDaConta: below the home the
// system names for the account, whatever XDG_STATE_HOME or HOME say), so that the next start of any
// session of the account sees them.

#include "PastaAberta.h"

#include <QString>
#include <QStringList>

namespace TextoArquivo {

// With true, every write of GravacaoSegura by a path outside the configuration folder notes its
// temporary file (the program turns it on at its start). A journaled write (GravacaoUnica) notes
// none: its journal speaks for its files.
void anotarTemporarios(bool anotar);
bool anotandoTemporarios();

// One temporary file noted while it stands: anotar() before it is made, identificar() once it is,
// descartar() once it is gone (put in its place, or removed). An object that goes without
// descartar() leaves its note for the sweep (a write that could not remove its temporary file).
// Where the account has no folder of its own (pastaFixaDaConta), or the temporary file lies in it,
// nothing is noted and the write goes on as it would.
class AnotacaoDeTemporario
{
public:
    AnotacaoDeTemporario() = default;
    AnotacaoDeTemporario(const AnotacaoDeTemporario &) = delete;
    AnotacaoDeTemporario &operator=(const AnotacaoDeTemporario &) = delete;

    // Notes `nome` of `pasta`, written whole to the disk before it returns. False when nothing
    // was noted.
    bool anotar(const PastaAberta &pasta, const QString &nome);
    // Adds the identity of the file made (its descriptor) and, when not negative, the bytes the
    // write is to put in it.
    void identificar(int fd, qint64 tamanhoPrevisto = -1);
    void descartar();

private:
    bool gravar(const QByteArray &texto);

    PastaAberta m_propria; // the account's own folder, which holds the note
    QString m_nota; // the note's name there
    QByteArray m_texto; // what it says
};

// At the account's start and close: each note of a writer that no longer runs (a program killed,
// or cut off by a power loss) is acted on as the header says and removed; a note of a writer that
// still runs (this process, or another program of this account's) stays. At most
// kMaximoDeAnotacoes notes are looked at in one sweep, each read no further than kMaximoDaNota
// bytes. The paths of the files removed are added to `removidos`; each removal, and each file
// left for not being the one noted, is logged. Nothing is made where the account has no folder of
// its own.
void removerTemporariosAnotados(QStringList *removidos = nullptr);
constexpr int kMaximoDeAnotacoes = 1000;
constexpr qint64 kMaximoDaNota = 64 * 1024;

} // namespace TextoArquivo
