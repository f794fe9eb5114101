#pragma once
// Reading and writing the program's text files: UTF-8 (with or without BOM), UTF-16 with BOM,
// otherwise Windows-1252 (files from Windows installations). Writing is UTF-8, always through a
// temporary file and an atomic rename. Also the case-blind file-name lookup that the
// configuration folder needs (Windows matched "abas.INI" and "abas.ini" alike).

#include "PastaAberta.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>

namespace TextoArquivo {

// Decodes bytes of a text file by the rules above.
QString decodificar(const QByteArray &bytes);

// Windows-1252 both ways. Characters that code page lacks are written as '?'.
QString deWindows1252(const QByteArray &bytes);
QByteArray paraWindows1252(const QString &texto);
bool cabeEmWindows1252(const QString &texto);

// Opens arquivo (its file name set) only when that path is a regular file: a FIFO, socket,
// device or folder in its place would block the program for good or never end, so it is refused
// with an error text naming the file, as an unreadable file is. modo is ReadOnly, WriteOnly with
// Append, or ReadWrite (with Unbuffered if wished); a file that is written is created when missing.
// A file that is written, and every file of the configuration folder, is opened from its folder
// held open (PastaAberta) and never through a symbolic link; only a physician's own file outside
// the configuration folder is read through a link. Every file of the configuration folder is opened
// through here. The QFile is opened on the checked descriptor, so its fileName() is empty
// afterwards.
bool abrirArquivoComum(QFile &arquivo, QIODevice::OpenMode modo, QString *erro = nullptr);

// Reads a whole regular file as bytes. False (with an error text naming the file) when it cannot
// be read. A file of the configuration folder is read no further than the largest size any kind
// of file there may have (Limite::kQualquer).
bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro = nullptr);
// The same for a file that may hold at most `limite` bytes (< 0: the rule above): a larger one is
// refused without being read ("<file> tem N bytes, mais que os L que um arquivo deste tipo pode
// ter"), also when it grew while it was read.
bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro, qint64 limite);

// Reads a whole text file. False (with an error text) when it cannot be read.
bool ler(const QString &caminho, QString *texto, QString *erro = nullptr);

// Writes text as UTF-8 (bytes as given) through GravacaoSegura below. False (with an error text
// naming the file) when anything failed; the previous file is then untouched.
bool gravar(const QString &caminho, const QString &texto, QString *erro = nullptr);
bool gravarBytes(const QString &caminho, const QByteArray &bytes, QString *erro = nullptr);

// The longest file name, in UTF-8 bytes, that the file systems of the program take.
constexpr qsizetype kMaximoDeBytesNoNome = 255;
// The longest start of texto whose UTF-8 form takes at most `bytes` bytes (never half a
// character).
QString prefixoEmBytes(const QString &texto, qsizetype bytes);

// One file written whole or not at all: the bytes go into a temporary file beside it (created
// anew, never through a link), are flushed to the disk (fsync) and the file closed, each step
// checked, and only then the temporary file is renamed over caminho. A full disk or any other
// failure on the way removes the temporary file and leaves the previous file as it was, and the
// error text says why ("não há espaço livre no disco"). A symbolic link, FIFO, device or folder at
// caminho is refused, as is a link in place of a folder below the configuration folder; each
// refusal is logged. A file that is replaced keeps its permissions. The folder is held open from
// the start (lugarDe): the temporary file is made, renamed and removed relative to it, never by
// its path again.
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

    QString m_caminho, m_temporario;
    PastaAberta m_pasta; // the folder held open
    QString m_nome, m_nomeTemporario; // the file's and the temporary file's names in it
    int m_fd = -1;
};

// Single entries by their paths, each reached through its folder held open (lugarDe): inside the
// configuration folder never through a link on the way, and the entry itself never followed but by
// a look that says so. Every look at an entry of the configuration folder is made here (or on its
// PastaAberta), never by a path.
// What an entry is (a link is a link).
TipoDeEntrada tipoDe(const QString &caminho, struct stat *st = nullptr);
// What the entry leads to: a link followed at its own name (PastaAberta::tipoDoDestino).
TipoDeEntrada tipoDoDestinoDe(const QString &caminho, struct stat *st = nullptr);
// Whether caminho names an entry, or a link to one.
bool existe(const QString &caminho);
// Renames `de` to `para` (renameat; with substituir false an existing `para` stays, EEXIST).
bool renomear(const QString &de, const QString &para, QString *erro = nullptr, bool substituir = true);
// Removes a file or a link (the link itself).
bool remover(const QString &caminho, QString *erro = nullptr);
// Removes a folder and what it holds by the walk of PastaAberta::removerPasta (a link in its place
// is removed as a link).
bool removerPasta(const QString &caminho, QString *erro = nullptr);
// Copies the regular file `origem` (never through a link, no larger than `limite` bytes) to
// `destino` through GravacaoSegura. False, with why, when anything failed; destino is then as it
// was.
bool copiar(const QString &origem, const QString &destino, qint64 limite, QString *erro = nullptr);

// The path of an existing file whose name matches the last part of `caminho` without regard to
// case, in the same folder; `caminho` itself when it exists or when nothing matches. The other
// spellings come from the folder's catalogue (PastaAberta::variantes), so that a folder of many
// entries is not listed again for every name that is not there.
QString resolverSemCaixa(const QString &caminho);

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

// Removes from the folder every ".TMP" file that no running process is writing: one named after a
// process that has ended (a write that was killed halfway), one named after this process (no
// write of ours is in progress between two operations) and one without a process number (the
// older fixed names). A temporary file of another running instance stays, and so does every one
// that a journal of GravacaoUnica names (in the folder or in a folder above it, up to the
// configuration folder): a write killed between its renames is completed from it at the next
// start. The names removed are added to removidos; false (with the reasons in erro) when one could
// not be removed.
// `guardar`, when given, is asked first for each temporary file about to be removed, with its name
// and the name of the file it was written for: true when it kept the file elsewhere (a killed
// journaled write whose journal is gone), and then it is not removed.
using GuardaDeTemporario = std::function<bool(const PastaAberta &pasta, const QString &temporario, const QString &alvo)>;
bool removerTemporariosAbandonados(const QString &pasta, QStringList *removidos = nullptr, QString *erro = nullptr,
                                   const GuardaDeTemporario &guardar = {});

// The configuration folder is shared by the group of the program's users: it is set-group-ID, and
// so is every folder made inside it. What this process creates in such a folder gets for the group
// the rights its owner has, so that every physician of the group can rewrite it: a file as its
// owner may use it, a folder rwx for owner and group, set-group-ID, nothing for others, whatever
// the umask; anywhere else (a physician's own folders) the user's umask rules, as in any program.
// In a shared folder that is also sticky (each member's files are its own) a file gets for the
// group only reading. The entry is checked and changed through a descriptor opened without
// following a link, so a link swapped in for it meanwhile leads nowhere.
void compartilharComOGrupo(const QString &caminho);
// The same for a file this process holds open (fd) in the folder `pasta`.
void compartilharDescritor(int fd, const PastaAberta &pasta);
// Whether pasta is such a shared folder (set-group-ID): the configuration folder of an
// installation for the group of the program's users, as against one account's own folder.
bool pastaCompartilhada(const QString &pasta);
// Every missing level of pasta made (mkdirat), each from the level above it held open, and given
// through its own descriptor the rights of AcessoDoGrupo (the last level with `acesso`; the levels
// above it with Escrita, or with Laudos when `acesso` is Laudos). Inside the configuration folder
// the walk starts from the folder held for the run and never follows a link: a level that is a
// link is refused (false, logged, with the reason in erro). Every folder the program makes in the
// configuration folder is made here.
bool criarPastas(const QString &pasta, QString *erro = nullptr, AcessoDoGrupo acesso = AcessoDoGrupo::Escrita);
// The same, and the last level held open (invalid when it failed).
PastaAberta criarEAbrirPastas(const QString &pasta, QString *erro = nullptr, AcessoDoGrupo acesso = AcessoDoGrupo::Escrita);
// An existing folder of this account in a shared folder brought to the rights criarPastas gives it
// there (an older version made it otherwise), and with CadaUmOSeu this account's files in it to
// group reading. Nothing for a folder of another account, a link, a file with a second name, or a
// folder outside a shared one. The folder and each file are opened without following a link and
// changed through their descriptors, so a member's link swapped in meanwhile leads nowhere.
void ajustarPasta(const QString &pasta, AcessoDoGrupo acesso);

// The name beside caminho under which a damaged file is kept: "<name>.<yyyy-MM-dd-hh-mm-ss>.danificado",
// with "-2", "-3", ... after the time when that name is taken.
QString nomeAoLado(const QString &caminho, const QString &sufixo = QStringLiteral("danificado"));
// Moves a damaged file aside under that name and returns the new path (empty when it could not be
// moved).
QString moverParaOLado(const QString &caminho, const QString &sufixo = QStringLiteral("danificado"));

// A file of the configuration folder that exists but could not be read when a window opened (a
// file of another account, a disk error, damaged content). The window shows that part empty; the
// file stays as it is unless the user writes something in its place, and then it is first moved
// aside, so that what it held is never lost.
class ArquivoIlegivel
{
public:
    // Notes a failed reading of caminho (motivo, the technical reason). A folder, FIFO or device in
    // the file's place is kept the same way: it is moved aside too, so that the file can be
    // written. A symbolic link is kept only when it leads to a file.
    void anotar(const QString &caminho, const QString &motivo);
    bool protegido() const { return !m_caminho.isEmpty(); }
    const QString &caminho() const { return m_caminho; }
    // The warning the window shows when it opens; oQue names the content ("lista de médicos").
    // The file is named once, and what is wrong is said in plain words (motivoSimples).
    QString aviso(const QString &oQue) const;
    // Before the new content is written: chooses the name the file will be kept under
    // (nomeAoLado). The journaled write that puts the new content in place moves it there first
    // (GravacaoUnica::acrescentar with afastado()), so that a kill in between never leaves the
    // place empty. Nothing to do when the file is not protected.
    bool afastar(QString *erro);
    // Where the write moves the file (empty when it is not protected).
    const QString &afastado() const { return m_afastado; }
    // The write that followed failed: puts the file moved aside back in its place, when it was
    // moved.
    void devolver();
    // The new content was written: the file is no longer protected.
    void concluir();

private:
    QString m_caminho, m_motivo, m_afastado;
};

// The name of an account or a group, as the messages give it (its number when it has none).
QString nomeDaConta(uid_t uid);
QString nomeDoGrupo(gid_t gid);

// Why a file of the configuration folder could not be read, in plain words and without its name,
// and who can mend it: protected from this account (its owner or the computer's administrator can
// let the group read it), not a file (a folder or a special file of the system), larger than
// `limite` bytes (said in MB), or not text. `limite` < 0: no size limit applies, and a file that
// exists and can be opened is said to be damaged. `erroDaLeitura`, the errno of the failed read:
// one that is no fault of the file (no more files may be open) is said as such, never as damage.
QString motivoSimples(const QString &caminho, qint64 limite = -1, int erroDaLeitura = 0);

// Called before each step of a file write (a temporary file created, written, renamed; a journal
// acted on), when set. Tests use it to stop the process at each such step.
extern std::function<void()> antesDeCadaOperacaoDeArquivo;
void operacaoDeArquivo();

// An entry in the place of one of a shared folder's own files (oQue names it: "da trava de
// gravação", "do diário de gravação") that no save can use nor remove: a folder, a FIFO, a socket
// or a device, or, with tambemIlegivel, a symbolic link or a regular file this account may not
// open that no program holds a lock on. Any member of the group may rename entries in the folder, so it is moved aside
// whole ("<name>.<date>.afastado", logged) and the save goes on. True when the place holds no such
// entry (any more); false, with what stands in the way, whose it is and what to run, in plain
// words, when it could not be moved.
bool afastarDoLugar(const QString &caminho, const QString &oQue, QString *erro, bool tambemIlegivel = false);

// The inter-process lock of a folder's journaled writes ("<pasta>/.gravacao.trava", flock): a
// journaled write holds it from its journal until the journal is gone, and the completion of a
// journal left behind takes it only when no other program holds it, so that two programs on one
// configuration folder never act on one journal. The lock file is opened without following a
// link, for writing or, when another account made it so that this one may only read it, for
// reading (flock needs no more); what no account can lock in its place is moved aside
// (afastarDoLugar). Released when the object goes (or the process ends).
class TravaDeGravacao
{
public:
    explicit TravaDeGravacao(const QString &pasta);
    ~TravaDeGravacao();
    TravaDeGravacao(const TravaDeGravacao &) = delete;
    TravaDeGravacao &operator=(const TravaDeGravacao &) = delete;
    // Waits for the lock kEspera milliseconds at most (Intervalos), trying again every little
    // while; on the user-interface thread the window keeps painting meanwhile (events other than
    // the user's input are processed). Any member of the group can hold the lock (a descriptor
    // that only reads is enough), or a program of another account that was stopped: false then,
    // with outroProgramaGravando(), and nothing may be written. False (with the reason) also when
    // the lock file cannot be opened.
    bool tomar(QString *erro = nullptr);
    static constexpr int kEspera = 5000;
    static QString outroProgramaGravando(); // "outro programa está gravando nesta pasta; ..."
    // Takes the lock only when free: false when another program holds it (or it cannot be opened).
    bool tentar();
    static QString nome(); // ".gravacao.trava"

private:
    bool abrir(QString *erro);
    QString m_caminho;
    int m_fd = -1;
};

// Several files of the configuration folder (or of a folder inside it) replaced as one, also
// across a killed process or a power loss. Every new file is first written whole beside its
// place (GravacaoSegura, a ".TMP" name); then a journal (nomeDoDiario() in pasta) names each
// temporary file, its place and the digest of its bytes; then the files are renamed into their
// places, in the order given, and the journal removed. A process killed before the journal was
// written leaves every file as it was (and ".TMP" files that removerTemporariosAbandonados removes
// at the next start, after the journals were completed); killed after, the next start
// (concluirInterrompida) completes the renames, so the files end wholly new and never as a mix.
// A failure that is no kill puts back what was already replaced. Holds the configuration-folder
// lock while it works, and the folder's TravaDeGravacao from the journal to its removal.
class GravacaoUnica
{
public:
    explicit GravacaoUnica(const QString &pasta);
    ~GravacaoUnica();
    GravacaoUnica(const GravacaoUnica &) = delete;
    GravacaoUnica &operator=(const GravacaoUnica &) = delete;

    // Writes bytes whole into a temporary file beside caminho (inside pasta); caminho itself is
    // not touched yet. False, with the reason, when that failed (the whole write is then given up
    // by its caller; the temporary files go with this object). With `afastarPara` (a name beside
    // caminho, nomeAoLado): what stands at caminho could not be read, and the write moves it there,
    // whole, just before it puts the new file in its place; the journal names that move too, so
    // the next start finishes it with the rest.
    // What stood at caminho is read first (a failure gives it back), no further than `limite`
    // bytes, the size its kind may have: a larger file is refused unread, and nothing is written.
    bool acrescentar(const QString &caminho, const QByteArray &bytes, QString *erro, const QString &afastarPara = QString(),
                     qint64 limite = Limite::kQualquer);
    // The same for a file of a folder held open (GravacaoSegura::abrirNaPasta): what it held is
    // read, and it is written, put in its place and, on a failure, given back its old content,
    // all in that folder. caminho (inside this write's folder, as for acrescentar) names the file
    // in the journal and the messages. In a folder where each file is its writer's (sticky),
    // another account's file at caminho is refused before it is read.
    bool acrescentarNaPasta(const PastaAberta &pastaAberta, const QString &caminho, const QByteArray &bytes, QString *erro,
                            qint64 limite = Limite::kQualquer);
    bool vazia() const { return m_arquivos.isEmpty(); }
    // A check of where the files go (the plug-in's "Retorno" still the configuration folder's),
    // made before each file is put in its place and once more when the write is done: when it fails, every
    // file already placed gets back what it held, and the write fails with the check's reason. So a
    // write that ends refused leaves in place what stood there before it.
    void definirVerificacao(std::function<bool(QString *erro)> verificar) { m_verificar = std::move(verificar); }
    // The journal, then every file in its place. True when every file is in its place; otherwise
    // false, with the reason, and the files as they were. A journal found in pasta once the lock
    // is taken was left by a program killed between its renames: it is completed first, with the
    // checks of concluirInterrompida and the names set by definirNomesDasGravacoes (without them,
    // nothing is written over it); when it named a file of this write, that file changed after it
    // was read, and nothing is written (the caller may try again).
    bool executar(QString *erro);

    // At program start: completes the write whose journal a killed process left in pasta, and
    // removes the journal. A line this account may not carry out (another account's new file in a
    // folder where only its writer may rename it, the plug-in's "Retorno") is left for that
    // account: the journal is kept with such lines only, and every save of any program keeps them
    // in its own journal, until their owner's next start completes them. The journal lies in a folder every account of the group can write, so
    // a line is acted on only when its target is a name a save writes (`aceito`, given the path
    // relative to pasta), its temporary file a name the save makes for that target
    // (ehTemporarioDe, beside it), neither name holds a control character, and no folder between
    // pasta and the temporary file or the target is a link (the rename is made on folders opened
    // without following links); any other line is refused and logged. A journal not whole is only
    // removed. A journal whose writer still runs (its TravaDeGravacao is held) is left to it.
    // Logged; false, with the reasons, when a line was refused or a file could not be completed.
    static bool concluirInterrompida(const QString &pasta, const std::function<bool(const QString &relativo)> &aceito, QString *erro = nullptr);
    // The names a save writes, for the journals a save of this process finds and completes (set
    // by the program's start-up, with those it completes at start).
    static void definirNomesDasGravacoes(const std::function<bool(const QString &relativo)> &aceito);
    // A folder of the configuration folder whose lines a journal may name only through the program's
    // own opening and check of it (the plug-in's "Retorno": root's, sticky, set-group-ID): the
    // check opens it from the configuration folder held open, or gives an invalid folder with why.
    using AberturaVerificada = std::function<PastaAberta(const PastaAberta &configuracoes, QString *erro)>;
    static void definirPastaVerificada(const QString &nome, AberturaVerificada abrir);
    static QString nomeDoDiario(); // ".gravacao.diario"

private:
    struct Arquivo {
        QString caminho;
        std::optional<QByteArray> antes; // what it held; none: it did not exist
        std::shared_ptr<GravacaoSegura> gravacao; // prepared, not yet in its place
        QByteArray linhaDoDiario;
        QString afastarPara; // the name an unreadable entry at caminho goes to first, beside it
        bool afastado = false; // it went there
    };
    void desfazer(qsizetype ate);
    // `caminho` made absolute when it lies inside the folder; else empty, with why in `erro`.
    QString dentroDaPasta(const QString &caminho, QString *erro) const;
    // The journal's line of a prepared write of `bytes` to `absoluto`.
    QByteArray linhaDoDiario(const GravacaoSegura &gravacao, const QString &absoluto, const QByteArray &bytes) const;
    QString m_pasta;
    QList<Arquivo> m_arquivos;
    std::function<bool(QString *erro)> m_verificar;
};

} // namespace TextoArquivo
