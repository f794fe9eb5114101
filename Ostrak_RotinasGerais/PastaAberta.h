#pragma once
// Folders held open: the one way the program reaches the entries of its configuration folder.
//
// The configuration folder is shared by the group of the program's users, and any member of the
// group may rename an entry there, put a link in its place or grow it at any moment. A path walked
// again after a check may lead somewhere else, so the folder is held by a descriptor for the whole
// run, every folder below it is opened from the one above it without following a link
// (O_DIRECTORY | O_NOFOLLOW), and every entry is created, opened, renamed, changed and removed
// relative to the descriptor of its own folder (openat, mkdirat, renameat, unlinkat, fchmod), never
// by a path that names a folder below the configuration folder. A read stops at the size its kind
// of file may have. A folder outside the configuration folder (a physician's own documents) is
// opened by its path as given, and its entries are then reached the same way.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

namespace TextoArquivo {

// The largest file each kind of the configuration folder may be; a larger one is refused unread.
namespace Limite {
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kTexto = 4 * kMiB; // settings files, the physicians list, word lists, journals
constexpr qint64 kBancoDeFrases = 16 * kMiB; // the phrase store
constexpr qint64 kRtf = 64 * kMiB; // rich texts: closing texts, letterhead, masks, reports
constexpr qint64 kLog = 4 * kMiB; // an event log (rotated at half a megabyte)
// Any other file of the folder: the largest kind.
constexpr qint64 kQualquer = kRtf;
} // namespace Limite

// What the group may do in a folder the program makes (criarSubpasta, criarPastas). In the shared
// configuration folder (set-group-ID) every folder is rwx for owner and group, set-group-ID, nothing
// for others; elsewhere (a physician's own folders) the umask rules, but as said here.
enum class AcessoDoGrupo {
    Escrita, // every folder of the configuration folder
    // Files of their own that only their writer changes (the plug-in's return folder: every
    // physician's account hands back into it, the RIS reads it): also sticky, drwxrws--T, its files
    // readable by the group; outside a shared folder readable by the group only.
    CadaUmOSeu,
    // Folders of reports (patient data): as Escrita in the shared folder, elsewhere the user's and
    // read by the group only (rwxr-x---), every level made.
    Laudos,
    // A folder of its maker's files alone (one account's backups of a day): the group reads it and
    // writes nothing in it, set-group-ID in the shared folder (drwxr-s---), elsewhere as Laudos. It
    // is made closed (rwx------) and opened to the group's reading through its descriptor, so that
    // no member puts an entry in it meanwhile.
    SoDoDono,
};

// What an entry is in itself: a link is a link, whatever it leads to.
enum class TipoDeEntrada { Nenhuma, Arquivo, Pasta, Link, Outro };

// One entry of a folder, as a listing gives it.
struct EntradaDaPasta {
    QString nome;
    TipoDeEntrada tipo;
};

// A folder held by a descriptor that this object owns (move-only).
class PastaAberta
{
public:
    PastaAberta() = default;
    ~PastaAberta();
    PastaAberta(PastaAberta &&outra) noexcept;
    PastaAberta &operator=(PastaAberta &&outra) noexcept;
    PastaAberta(const PastaAberta &) = delete;
    PastaAberta &operator=(const PastaAberta &) = delete;

    // The folder at `caminho` (absolute, or relative to the working folder). Inside the
    // configuration folder every level is opened from the one above it, starting from the
    // configuration folder held for the run, without following a link: a level that is a link, or
    // no folder, is refused. Elsewhere the path is opened as given. An invalid object, with why in
    // erro, when it cannot be opened.
    static PastaAberta abrir(const QString &caminho, QString *erro = nullptr);
    // The configuration folder itself (a new descriptor of the one held for the run).
    static PastaAberta daConfiguracao(QString *erro = nullptr);
    // Whether `caminho` lies inside the configuration folder (the folder itself excluded).
    static bool dentroDaConfiguracao(const QString &caminho);

    bool aberta() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // The folder's path as it was opened, without a trailing "/": for messages and for callers that
    // name files to people.
    const QString &caminho() const { return m_caminho; }
    QString caminhoDe(const QString &nome) const;
    // Another descriptor of the same folder.
    PastaAberta duplicar() const;
    // Whether both hold the same folder (device and inode).
    bool mesmaQue(const PastaAberta &outra) const;
    // The folder's own state.
    bool estado(struct stat *st) const;

    // A folder below this one by a relative path ("Mascaras", "Backup/2026.01.02"): each level
    // opened from the one above it, never through a link; "." and ".." are refused.
    PastaAberta descer(const QString &relativo, QString *erro = nullptr) const;
    // The folder above this one (".."), for a walk that comes back up to a folder it did not hold
    // open: it may not be the folder the walk came down from (this one was moved meanwhile), which
    // the walk checks by its identity before it takes it.
    PastaAberta acima() const;
    // The folder `nome` below this one, made when missing (mkdirat). A folder this account makes
    // gets, through its own descriptor, the rights `acesso` gives it; an existing one stays as it
    // is. A link or anything but a folder in its place is refused.
    PastaAberta criarSubpasta(const QString &nome, AcessoDoGrupo acesso, QString *erro = nullptr) const;

    // What the entry `nome` is (fstatat without following a link), with its state when asked.
    TipoDeEntrada tipo(const QString &nome, struct stat *st = nullptr) const;
    // What the entry `nome` leads to (fstatat following a link at its name): what a link names, or
    // Nenhuma when that is gone; any other entry as tipo() gives it. A look only: every act on the
    // entry still refuses a link.
    TipoDeEntrada tipoDoDestino(const QString &nome, struct stat *st = nullptr) const;
    // Opens the entry `nome` (openat) with `bandeiras`, never through a link (O_NOFOLLOW, close on
    // exec, no controlling terminal added); -1 with errno set otherwise. A name with "/" in it, or
    // "." or "..", is refused (EINVAL).
    int abrirArquivo(const QString &nome, int bandeiras, mode_t modo = 0666) const;
    // Reads the regular file `nome` whole, refused unread when it is larger than `limite` bytes
    // (also when it grew while it was read). False, with why (naming the file), when it cannot be
    // read; a FIFO, device or folder in its place is refused without waiting for it. `estado`, when
    // given, gets the state of the file read (from its descriptor: whose it is, not whose a name was).
    bool lerBytes(const QString &nome, QByteArray *bytes, qint64 limite, QString *erro = nullptr, struct stat *estado = nullptr) const;
    // Removes the file or link `nome` (a link itself, never what it leads to).
    bool remover(const QString &nome, QString *erro = nullptr) const;
    // Removes the folder `nome` and everything in it by a walk of descriptors that never leaves it:
    // every folder inside is opened from the one above it without following a link, and a link is
    // removed as a link. A tree deeper than kProfundidadeMaxima levels is left as it is. False,
    // with the first failure, when anything stayed.
    // With somenteLeituraFica, a file its owner may not write counts as read-only (as Windows kept
    // it) and stays, and with it the folders that hold it.
    // Whatever a member of the group puts in the tree, each folder's names are read once, in one
    // pass: names made while the walk runs stay for the next removal. A folder this account may not
    // empty (the first entry refused for want of rights) is given up at once, and one of another
    // account's is not walked again by any removal of this run.
    bool removerPasta(const QString &nome, QString *erro = nullptr, bool somenteLeituraFica = false) const;
    static constexpr int kProfundidadeMaxima = 64;
    // Whether the folder `nome` here is another account's that a removal of this run gave up: a
    // sweep passes it by without a word (it was said once).
    bool remocaoRecusada(const QString &nome) const;
    // How many names the removals of this process have read since it started (tests).
    static qint64 entradasLidasNaRemocao();
    // Renames `de` of this folder to `para` of `destino` (renameat). With substituir false an
    // existing `para` is never replaced (EEXIST).
    bool renomear(const QString &de, const PastaAberta &destino, const QString &para, QString *erro = nullptr, bool substituir = true) const;
    // Swaps `de` of this folder and `para` of `destino` in one step (renameat2 with RENAME_EXCHANGE):
    // each name then holds what the other held, whatever either is, and no moment sees either name
    // missing. EINVAL where the file system cannot swap names.
    bool trocar(const QString &de, const PastaAberta &destino, const QString &para, QString *erro = nullptr) const;
    // Every entry of the folder but "." and "..", in the order the file system gives them. False
    // (with errno in *codigo) when the folder cannot be listed.
    bool listar(QList<EntradaDaPasta> *entradas, int *codigo = nullptr) const;
    // The names of the folder's entries, from the catalogue the process keeps of the folders it
    // looks names up in: each folder is listed once, and then kept up to date by the system's
    // notices of every change in it (inotify), by this program or any other. However many entries
    // others put in the folder, a lookup costs no listing of its own. Should notices be lost (a
    // member changing names faster than they are read), the folder is listed again at most once in
    // each operation on the folder (OperacaoNaPasta), never outside one, and meanwhile the names
    // are what is known:
    // variantes() checks each on the folder itself, and the other lookups give names that may have
    // gone since (a caller acts on each through the folder, which says so). Where the system gives
    // no notices at all (the account's inotify instances or watches all taken by its other
    // programs), nothing keeps a listing: the folder is listed again at every lookup outside an
    // operation, and once in each operation.
    QStringList nomes() const;
    // The names of the folder equal to `nome` without regard to case, the exact spelling first.
    QStringList variantes(const QString &nome) const;
    // The names that begin with `prefixo`, and those whose last extension (after the last ".") is
    // `extensao`, without regard to case: what a sweep for names of its own asks for, so that the
    // other names of the folder cost it nothing.
    QStringList nomesComPrefixo(const QString &prefixo) const;
    QStringList nomesComExtensao(const QString &extensao) const;
    // How many times folders were listed for the catalogue since the process started (tests).
    static int listagensDoCatalogo();
    // Forgets every folder of the catalogue, as a new process would start (tests, benchmarks).
    static void esquecerCatalogo();
    // With true, the catalogue forgets every folder and goes on as on a system that gives this
    // account no notices (its inotify instances all taken by its other programs); with false, the
    // system gives them again, from the next listing on (tests).
    static void recusarAvisosDoSistema(bool recusar);
    // A name of this folder that is free now: `base` + `sufixo`, or `base`, `modelo` with 2, 3...
    // in its "%1" and `sufixo` ("-%1": "base-2.ext"). The names taken come from the catalogue (one
    // listing, however many names a member put in the folder); each name it does not hold is then
    // looked at on the folder itself, and after kTentativasDeNomeLivre such names found taken the
    // search gives up. Empty, with errno set, when no free name was found: EEXIST when every name
    // looked at was taken, the look's own errno when a look could not be made (a name the folder
    // cannot tell about is neither free nor taken: the search ends there).
    QString nomeLivre(const QString &base, const QString &sufixo, const QString &modelo = QStringLiteral("-%1")) const;
    static constexpr int kTentativasDeNomeLivre = 8;
    // How many looks at an entry (tipo, tipoDoDestino) this process made since it started (tests).
    static qint64 olhadas();
    // How many bytes this process read from files by lerBytes (every read and copy of a file of the
    // folder) since it started (tests).
    static qint64 bytesLidos();
    // Flushes the folder's own entries (new names) to the disk.
    void sincronizar() const;

    // Whether `nome` is one name of a folder (no "/", not empty, not "." or "..").
    static bool nomeSimples(const QString &nome);

private:
    PastaAberta(int fd, QString caminho)
        : m_fd(fd)
        , m_caminho(std::move(caminho))
    {
    }
    void fechar();
    // renameat, or renameat2 with `bandeiras`.
    bool renomearCom(const QString &de, const PastaAberta &destino, const QString &para, unsigned bandeiras, QString *erro) const;

    int m_fd = -1;
    QString m_caminho;
};

// One operation of the program on the configuration folder (its start, a save, a hand-back, its
// close) from construction to destruction; operations opened inside it count as part of it. The
// catalogue lists a folder whose notices were lost at most once in each, and never outside one.
class OperacaoNaPasta
{
public:
    OperacaoNaPasta();
    ~OperacaoNaPasta();
    OperacaoNaPasta(const OperacaoNaPasta &) = delete;
    OperacaoNaPasta &operator=(const OperacaoNaPasta &) = delete;
};

// The folder that holds `caminho`, open, and the entry's name in it: what every operation on one
// file of the program goes through.
struct Lugar {
    PastaAberta pasta;
    QString nome;
    bool valido() const { return pasta.aberta() && PastaAberta::nomeSimples(nome); }
    QString caminho() const { return pasta.caminhoDe(nome); }
};
// An invalid Lugar (with why in erro) when the folder cannot be opened as PastaAberta::abrir says,
// or caminho names no entry ("/", a path ending in "..").
Lugar lugarDe(const QString &caminho, QString *erro = nullptr);

// The text of an errno for the messages: the reasons a physician can act on in the program's words.
QString textoDoErrno(int codigo);
// Why an entry of this kind (its st_mode) is no regular file, for the messages: "é uma pasta, não um
// arquivo", "não é um arquivo comum (é um FIFO)" and so on.
QString descricaoDoTipo(mode_t modo);

// Where the configuration folder is: every program that uses these folders hands, at its start and
// before any of them is opened, the way it finds its configuration folder (the shared routines'
// Pasta_de_Configuracoes_Prevista). The folders hold it and ask it whenever a path is placed, so a
// program pointed at another folder (a test's own, the update service's test root) is followed at
// once. Its answer is an absolute path (a trailing "/" allowed), empty when the program has none;
// until one is handed, no folder is the configuration folder and every path is opened as given.
void definirPastaDeConfiguracoes(std::function<QString()> onde);
// Forgets the configuration folder held for the run (tests that change it).
void esquecerPastaDeConfiguracoes();

} // namespace TextoArquivo
