#pragma once
// One file of a folder written whole or not at all, and the temporary names such writes use.

#include "PastaAberta.h"
#include "TemporariosAnotados.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

namespace TextoArquivo {

// One file written whole or not at all: the bytes go into a temporary file beside it (created
// anew, never through a link), are flushed to the disk (fsync) and the file closed, each step
// checked, and only then the temporary file is renamed over caminho. A full disk or any other
// failure on the way removes the temporary file and leaves the previous file as it was, and the
// error text says why ("não há espaço livre no disco"). A symbolic link, FIFO, device or folder at
// caminho is refused, as is a link in place of a folder below the configuration folder; each
// refusal is logged. A file that is replaced keeps its permissions. The folder is held open from
// the start (lugarDe): the temporary file is made, renamed and removed relative to it, never by
// its path again. A write by a path outside the configuration folder notes its temporary file in
// the account's own folder while it stands, where the program turns that on (anotarTemporarios):
// one a kill left there is removed at the account's next start or close.
class GravacaoSegura
{
public:
    GravacaoSegura() = default;
    ~GravacaoSegura();
    GravacaoSegura(const GravacaoSegura &) = delete;
    GravacaoSegura &operator=(const GravacaoSegura &) = delete;

    bool abrir(const QString &caminho, QString *erro);
    // The same inside a folder held open (`pasta`, which the write keeps a descriptor of): the
    // file is caminho's name in that folder, and caminho serves only the messages, so that no path
    // is walked again and a folder renamed or replaced meanwhile never receives the file. The new
    // file is rw-r----- in a set-group-ID folder (the group reads it whatever the umask),
    // rw-r--r-- less the umask elsewhere: never writable by the group, whatever stood there before.
    bool abrirNaPasta(const PastaAberta &pasta, const QString &caminho, QString *erro);
    // The same for a place whose present entry (a file that could not be read, even a FIFO,
    // device or folder) is moved aside before this file is put there: whatever stands there is
    // not refused, and the new file gets the permissions the umask leaves.
    bool abrirParaSubstituirIlegivel(const QString &caminho, QString *erro);
    // How many bytes the write will hold, when known before abrir(): the note of its temporary file
    // then says so too (a file larger than that is not the one the write made).
    void preverTamanho(qint64 bytes) { m_tamanhoPrevisto = bytes; }
    // A failure cancels the whole write.
    bool escrever(QByteArrayView dados, QString *erro);
    // preparar() and then colocar().
    bool concluir(QString *erro);
    // The temporary file flushed to the disk and closed, not yet in its place.
    bool preparar(QString *erro);
    // The prepared temporary file renamed over caminho.
    bool colocar(QString *erro);
    // Drops what was written; the file at caminho stays as it was.
    void cancelar();

private:
    friend class GravacaoUnica;
    // What the new file's rights follow: the file it replaces, nothing (an unreadable entry moved
    // aside first), or the hand-back's rule (abrirNaPasta).
    enum class Destino { Substituir, Ilegivel, Entregue };
    bool abrir(const QString &caminho, QString *erro, Destino destino);
    bool criarTemporario(const QString &nome, Destino destino, QString *erro);
    bool falhar(const QString &texto, QString *erro);
    bool recusar(const QString &texto, QString *erro);
    void descartarAnotacao();

    QString m_caminho, m_temporario;
    PastaAberta m_pasta; // the folder held open
    QString m_nome, m_nomeTemporario; // the file's and the temporary file's names in it
    int m_fd = -1;
    std::unique_ptr<AnotacaoDeTemporario> m_anotacao; // the temporary file's note, while it stands
    bool m_semAnotacao = false; // a journaled write's: its journal speaks for the file
    qint64 m_tamanhoPrevisto = -1;
};

// Writes bytes as given through GravacaoSegura. False (with an error text naming the file) when
// anything failed; the previous file is then untouched.
bool gravarBytes(const QString &caminho, const QByteArray &bytes, QString *erro = nullptr);

// A temporary name beside caminho that no other write, in this process or another, uses:
// "<caminho>.<process id>-<random>.TMP", the file name cut short when the whole would pass
// kMaximoDeBytesNoNome. Two instances of the program on one configuration folder never meet on
// it.
QString nomeTemporario(const QString &caminho);
// Whether `temporario` (a file name) is one nomeTemporario gives for the file name `alvo`.
bool ehTemporarioDe(const QString &temporario, const QString &alvo);
// Whether texto holds a character no file name of the program holds: NUL or another control
// character (which a path given to the system would cut short or change).
bool temCaractereDeControle(const QString &texto);

// Called before each step of a file write (a temporary file created, written, renamed; a journal
// acted on), when set. Tests use it to stop the process at each such step.
extern std::function<void()> antesDeCadaOperacaoDeArquivo;
void operacaoDeArquivo();

} // namespace TextoArquivo
