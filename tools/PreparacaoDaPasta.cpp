// Gives the configuration folder, as root, the rights through which the program's users share it,
// by what each entry is and whose it is, never by the name it stands under: any member of the
// group may rename any entry of the folder (a folder of backups under another name, "Backup" and
// "Retorno" swapped, either replaced by a folder, link or FIFO of its own, or moved into a folder
// of its own), so a name says nothing about whose files lie below it.
//
// - "Retorno" and "Backup" are root's sticky, set-group-ID folders, which the set-up marks as such
//   (an extended attribute of the trusted class, where the file system takes one: no member can
//   give it). Such a folder found anywhere else in the configuration folder (a member moved it into
//   a folder of its own, renamed it, swapped the two), or beside the configuration folder when it
//   is the one the last set-up marked, is brought back to its name, every entry keeping its owner,
//   and the set-up says where it was. Which of the two it is, its mark tells, else what it holds
//   (day folders: "Backup"; files: "Retorno"). What stands at the name is moved aside
//   ("Backup.afastado-k3j9x1"), but an empty folder of root's (made by a set-up since) is removed,
//   and one that root's program or a set-up made since and that holds entries gives them to the
//   folder brought back. One that is no folder (a member's link, FIFO or file) is moved aside too,
//   and a new folder made; an account's folder under either name is made root's, and each entry in
//   it stays its owner's.
// - Root's entries (what root's program and this set-up made) get the group's rights: folders
//   set-group-ID and group-writable, files readable and writable by the group, nothing for others.
// - An account's entry is never opened wider than it is: it only loses what others outside the
//   group had, and the group keeps at most what its members could already do (an entry of another
//   group is given to the group with the rights its members had as others).
// - A sticky folder (root's "Retorno" and "Backup", under whatever name) keeps each entry its
//   owner's: a file in it is only read by the group, and a folder in it, or in any folder closed to
//   the group's writes, is its owner's alone (one account's backups of a day): read by the group,
//   written by no one else, and so is everything below it.
// - A file below such a sticky folder that has a second name (a hard link, which a member may have
//   made to another account's file, or to a backup while an older version left it writable by the
//   group) could be changed through that name: it is replaced at its name by a copy that is its
//   owner's alone, under one name, and the file of before keeps its other names as it was. A file
//   that cannot be copied (larger than a backup or a hand-back can be, or no room for the copy) is
//   closed instead to every account but its owner, under all its names, and named.
// - An older version shared each day folder of the backups among the accounts that saved that day.
//   The other accounts' entries in a folder of one account's (which its owner could remove) move
//   into a folder of root's made beside it, under the day's name and a name no day folder of the
//   program takes ("2026.03.05.separados-k3j9x1"), where each keeps its owner, no account can
//   remove, change or add an entry, and no program prunes anything. No account is ever given a
//   folder made of entries another account put there.
//
// Each folder is held open and its entries are opened relative to it without following a link,
// checked, and changed through their own descriptors. A link is never followed, and the rights of a
// file with a second name (which may be a member's hard link to a file elsewhere) are never
// changed, but narrowed where it lies below a sticky folder and cannot be copied: nothing outside
// the folder is opened wider or written.
//
//     velmora_preparar_pasta <pasta> <grupo>

#include "NomesDaPasta.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using NomesDaPasta::Pasta;

constexpr const char *kRetorno = NomesDaPasta::nome(Pasta::Retorno);
constexpr const char *kBackup = NomesDaPasta::nome(Pasta::Backup);
// A member may make a tree of folders as deep as it likes (and move "Backup" to its bottom): the
// walks go as deep as it goes, holding open only the folders of the nearest levels above them
// (Caminhada), so that no tree takes every descriptor the set-up may have.
constexpr size_t kNiveisAbertos = 16;
// The names the search for "Backup" and "Retorno" reads at most, in the configuration folder and
// beside it: past them, it stops (one pass, whatever a member planted), and says so.
constexpr long kMaximoDeNomesDaBusca = 1000000;
constexpr int kTentativasDeNome = 16;
// The largest file a backup or a hand-back can be (the editor opens documents of up to 100 MB): a
// file with a second name that is larger stays as it is, and no copy costs more than this.
constexpr off_t kMaiorCopia = off_t(256) << 20;
// What copies made again of a file already copied in this run may cost at most (the bytes they
// hold), where the system cannot give the first copy another name (a file system without handles,
// or a copy with as many names as a file may have): past it, a file with a second name stays as it
// is, named, and the next run goes on.
constexpr off_t kCopiasRepetidas = 4 * kMaiorCopia;
// The folders of root's, sticky and set-group-ID, the search keeps (the program makes two).
constexpr size_t kMaximoDeAchadas = 64;
// The mark of "Retorno" and "Backup" (only root can give or read an attribute of the trusted class;
// the program reads the other, NomesDaPasta::kMarca, which only root can give a sticky folder of its
// own), and, on the configuration folder, which folders (device and inode) the last set-up marked.
constexpr const char *kMarca = "trusted.velmora.pasta";
constexpr const char *kIdentidades = "trusted.velmora.pastas";
// The mark of a file with a second name that a set-up gave a copy in its place: met again under
// another name (a member links it again and again), it is neither separated nor copied again.
constexpr const char *kCopiado = "trusted.velmora.copiado";
// The program's two folders, by their place in kLugares.
constexpr int kLugarRetorno = 0;
constexpr int kLugarBackup = 1;
constexpr const char *kLugares[] = {kRetorno, kBackup};

// An open descriptor, closed when it goes.
class Descritor
{
public:
    // clang-format off
    explicit Descritor(int fd) noexcept : m_fd(fd) {}
    Descritor(Descritor &&outro) noexcept : m_fd(outro.soltar()) {}
    // clang-format on
    Descritor &operator=(Descritor &&outro) noexcept
    {
        trocar(outro.soltar());
        return *this;
    }
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int fd() const noexcept { return m_fd; }
    int soltar() noexcept
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void trocar(int fd) noexcept
    {
        if (m_fd >= 0 && m_fd != fd)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// A walk down a tree of folders, from the folder it starts at, that holds open only the folders of
// the kNiveisAbertos nearest levels below that one and the folder it is in, however deep it goes.
// Each folder is opened from the one above it without following a link. A folder left closed
// (deeper) is opened again when the walk comes back up to it: through ".." of the folder below it
// while that leads to it (its device and inode), else down again from the nearest open folder above
// by the names walked, each level checked to be the folder it was. A folder a member moved away
// meanwhile cannot be come back to: the walk is then at the nearest level above that still is
// where it was, and what was left of the levels below it is left.
class Caminhada
{
public:
    // From the folder `fd` (which it takes), whose path is `caminho`.
    Caminhada(int fd, const std::string &caminho)
        : m_caminho(caminho)
    {
        Nivel n{Descritor(fd), 0, 0, std::string(), m_caminho.size()};
        struct stat st = {};
        if (::fstat(n.fd.fd(), &st) == 0) {
            n.dispositivo = st.st_dev;
            n.inode = st.st_ino;
        }
        m_niveis.push_back(std::move(n));
    }
    // The level of the folder the walk is in: 0 at the one it started at.
    size_t nivel() const noexcept { return m_niveis.size() - 1; }
    int fd() const noexcept { return m_niveis.back().fd.fd(); }
    const std::string &caminho() const noexcept { return m_caminho; }
    // Into the folder `nome` of the one the walk is in, opened without following a link and without
    // waiting; its state in `st`. False (errno set) when it is no folder, or gone.
    bool descer(const char *nome, struct stat *st)
    {
        Descritor sub(::openat(fd(), nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (sub.fd() < 0)
            return false;
        if (::fstat(sub.fd(), st) != 0)
            return false;
        // The folder above keeps its descriptor only among the nearest levels.
        if (nivel() >= kNiveisAbertos)
            m_niveis.back().fd.trocar(-1);
        const size_t antes = m_caminho.size();
        m_caminho += '/';
        m_caminho += nome;
        m_niveis.push_back(Nivel{std::move(sub), st->st_dev, st->st_ino, nome, antes});
        return true;
    }
    // Back to the folder above. False when that folder is no longer where the walk found it: the
    // walk is then at the nearest level above that is (nivel() says which).
    bool subir()
    {
        Nivel abaixo = std::move(m_niveis.back());
        m_niveis.pop_back();
        m_caminho.resize(abaixo.tamanhoAntes);
        Nivel &acima = m_niveis.back();
        if (acima.fd.fd() >= 0)
            return true;
        Descritor pai(::openat(abaixo.fd.fd(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (eMesma(pai.fd(), acima)) {
            acima.fd = std::move(pai);
            return true;
        }
        // Down again from the nearest open folder above, by the names walked.
        size_t i = m_niveis.size() - 1;
        while (m_niveis[i].fd.fd() < 0)
            --i;
        Descritor atual(-1);
        for (size_t j = i + 1; j < m_niveis.size(); ++j) {
            const int de = j == i + 1 ? m_niveis[i].fd.fd() : atual.fd();
            Descritor proximo(::openat(de, m_niveis[j].nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!eMesma(proximo.fd(), m_niveis[j])) {
                m_caminho.resize(m_niveis[j].tamanhoAntes);
                m_niveis.erase(m_niveis.begin() + long(j), m_niveis.end());
                if (atual.fd() >= 0)
                    m_niveis.back().fd = std::move(atual);
                return false;
            }
            atual = std::move(proximo);
        }
        m_niveis.back().fd = std::move(atual);
        return true;
    }

private:
    struct Nivel {
        Descritor fd;
        dev_t dispositivo;
        ino_t inode;
        std::string nome;
        size_t tamanhoAntes; // of the path above it
    };
    static bool eMesma(int fd, const Nivel &nivel)
    {
        struct stat st = {};
        return fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == nivel.dispositivo && st.st_ino == nivel.inode;
    }

    std::vector<Nivel> m_niveis;
    std::string m_caminho;
};

// What a folder is to the set-up: a folder of the group, whose entries any member may replace; a
// sticky folder, where each entry stays its owner's; a folder of one account's own (or below one),
// which the group reads and writes nothing in; "Retorno" or "Backup", which the program uses only
// as root's sticky folders.
enum class Tipo { DoGrupo, CadaUmOSeu, DoDono, DoPrograma };

// Where other accounts' entries found in a folder of one account's go: the root's sticky folder
// that holds that folder (a descriptor of it, shared by every folder below it, and its path), and
// the name of the day the new folders are named after. No folder when the walk is not below one.
struct Separacao {
    std::shared_ptr<Descritor> pasta;
    std::string caminho;
    std::string base;
    int fd() const noexcept { return pasta ? pasta->fd() : -1; }
};

// A folder of root's, sticky and set-group-ID, as the search found it: where it was (its folder,
// held open, and its name there), what it is, and what it held.
struct Achada {
    Descritor pai{-1};
    std::string nome;
    std::string caminho;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    int profundidade = 0; // levels between the configuration folder and it; 0 beside it
    int lugar = -1; // kLugarRetorno, kLugarBackup, or -1 when it is not known
    long dias = 0, arquivos = 0, entradas = 0; // of its first level
    bool perdida = false; // gone from where it was, or moved by someone else meanwhile
    bool noTopo() const { return profundidade == 1; }
    bool noLugar() const { return noTopo() && lugar >= 0 && nome == kLugares[lugar]; }
};

// The account's name, looked up once a run (each look may read the accounts' database whole).
std::string nomeDaConta(uid_t uid)
{
    static std::map<uid_t, std::string> nomes;
    if (const auto n = nomes.find(uid); n != nomes.end())
        return n->second;
    const passwd *pw = ::getpwuid(uid);
    return nomes[uid] = pw && pw->pw_name && *pw->pw_name ? std::string(pw->pw_name) : std::to_string(uid);
}

// Letters and digits drawn at random, as the program draws them for its day folders when the day's
// name is taken.
std::string letrasSorteadas()
{
    unsigned char bytes[NomesDaPasta::kLetrasSorteadas] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        for (unsigned char &b : bytes)
            b = static_cast<unsigned char>(std::rand());
    }
    std::string r;
    for (unsigned char b : bytes)
        r += NomesDaPasta::letraDe(b);
    return r;
}

// Whether `nome` is a name the program gives its day folders of backups.
bool nomeDeDia(const char *nome)
{
    return NomesDaPasta::nomeDeDia(nome, std::strlen(nome));
}

// The day a folder of backups is named after ("2026.03.05" of "2026.03.05" and of
// "2026.03.05-k3j9x1"); any other name as it is (shortened so that a suffix still fits).
std::string baseDoNome(const char *nome)
{
    const std::string n = nome;
    if (n.size() >= NomesDaPasta::kTamanhoDoDia && NomesDaPasta::nomeDeDia(n.data(), NomesDaPasta::kTamanhoDoDia))
        return n.substr(0, NomesDaPasta::kTamanhoDoDia);
    return n.substr(0, 200);
}

bool mesma(const struct stat &a, const struct stat &b) noexcept
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool daProgramaDeRoot(const struct stat &st) noexcept
{
    return S_ISDIR(st.st_mode) && st.st_uid == 0 && (st.st_mode & (S_ISVTX | S_ISGID)) == (S_ISVTX | S_ISGID);
}

// What an entry that went away or was swapped for something else between two looks gives: it is
// no longer the entry that was looked at, and nothing is done to it.
bool mudouDeLugar(int erro) noexcept
{
    return erro == ENOENT || erro == ELOOP || erro == ENOTDIR || erro == ENXIO;
}

// Where the file system takes no extended attribute of the trusted class (or the set-up does not
// run as root), nothing is marked: the folders are then known by what they hold.
bool semAtributos(int erro) noexcept
{
    return erro == ENOTSUP || erro == EOPNOTSUPP || erro == EPERM || erro == EACCES;
}

// The mark of the folder `fd`: its place in kLugares, or -1.
int marcaDe(int fd, const char *marca = kMarca)
{
    char valor[16] = {};
    const ssize_t n = ::fgetxattr(fd, marca, valor, sizeof valor - 1);
    for (int l : {kLugarRetorno, kLugarBackup})
        if (n == ssize_t(std::strlen(kLugares[l])) && std::memcmp(valor, kLugares[l], size_t(n)) == 0)
            return l;
    // Where the file system takes no attribute of the trusted class, the other (the set-up looks
    // only at root's sticky folders, where no member can give one).
    return marca == kMarca ? marcaDe(fd, NomesDaPasta::kMarca) : -1;
}

// What the members of `grupo` may do with the entry `st` now, as group rights: its group's when it
// is of that group, otherwise what it gives everyone.
mode_t doGrupoAgora(const struct stat &st, gid_t grupo) noexcept
{
    return st.st_gid == grupo ? (st.st_mode & S_IRWXG) : (st.st_mode & S_IRWXO) << 3;
}

// Whether the entry `nome` of `pasta` (state `st`) is a file with a second name that a set-up gave a
// copy in its place before (its mark, read through the file itself).
bool copiadoAntes(int pasta, const char *nome, const struct stat &st)
{
    if (!S_ISREG(st.st_mode) || st.st_nlink < 2)
        return false;
    Descritor fd(::openat(pasta, nome, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat aberto = {};
    return fd.fd() >= 0 && ::fstat(fd.fd(), &aberto) == 0 && mesma(aberto, st) && ::fgetxattr(fd.fd(), kCopiado, nullptr, 0) >= 0;
}

// The bytes of the regular file `de` up to `tamanho` written into `para`, the holes of a sparse file
// left holes (read as what they are, nothing): a copy costs the bytes the file holds, never more
// than `tamanho`, and adds them to `copiados`. A file that shrank meanwhile is copied as far as it
// goes.
bool copiarBytes(int de, int para, off_t tamanho, off_t *copiados)
{
    std::vector<char> bloco(size_t(1) << 16);
    for (off_t posicao = 0; posicao < tamanho;) {
        off_t dados = ::lseek(de, posicao, SEEK_DATA);
        if (dados < 0 && errno == ENXIO)
            break;
        if (dados < 0)
            dados = posicao; // no holes known: read on
        if (dados >= tamanho)
            break;
        off_t buraco = ::lseek(de, dados, SEEK_HOLE);
        if (buraco < 0 || buraco > tamanho)
            buraco = tamanho;
        for (off_t p = dados; p < buraco;) {
            const ssize_t n = ::pread(de, bloco.data(), size_t(std::min<off_t>(off_t(bloco.size()), buraco - p)), p);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                return ::ftruncate(para, tamanho) == 0;
            for (ssize_t feito = 0; feito < n;) {
                const ssize_t w = ::pwrite(para, bloco.data() + feito, size_t(n - feito), p + feito);
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0)
                    return false;
                feito += w;
            }
            p += n;
            *copiados += n;
        }
        if (buraco <= posicao)
            break;
        posicao = buraco;
    }
    return ::ftruncate(para, tamanho) == 0;
}

// The walk over one folder tree: the group, and whether every change went through.
class Preparacao
{
public:
    Preparacao(gid_t grupo, int topo, std::string caminho) noexcept
        : m_grupo(grupo)
        , m_topo(topo)
        , m_caminho(std::move(caminho))
    {
        ::fstat(m_topo, &m_estadoDoTopo);
    }

    // The program's folders of root's found under other names, anywhere in the configuration
    // folder (or beside it, the ones the last set-up marked), brought back to "Retorno" and
    // "Backup".
    void trazerDeVolta();
    // "Retorno" and "Backup" in the configuration folder as the program uses them: a folder in each
    // place, made when missing; whatever else stands there is moved aside first.
    void lugaresDoPrograma();
    // Prepares the folder held by `fd` (which it takes), of the kind `tipo`, and everything below
    // it, however deep. `topo`: it is the configuration folder; `abaixoDeFixa`: it lies in a sticky
    // folder. Then the folders of root's made meanwhile for other accounts' entries, each likewise.
    void pasta(int fd, const std::string &caminho, bool topo, Tipo tipo, const Separacao &separacao, bool abaixoDeFixa);
    // "Retorno" and "Backup" given their marks, and their identities kept on the configuration folder.
    void marcar();
    // The day folders of backups an account's program made in the folder at "Backup" while that
    // was "Retorno" (a member had swapped them) moved from "Retorno" into "Backup", under their names
    // where those are free.
    void diasDeVolta();
    // The lines of the names that were given a copy made for another name of the same file.
    void dizerOutrosNomes() const;
    bool semFalhas() const noexcept { return m_falhas == 0; }

private:
    void arquivo(int pasta, const char *nome, const std::string &caminho, bool doGrupo, bool abaixoDeFixa);
    // The rights `modo(rights now)` for the entry `st` (of the account `dono` when not -1): an entry
    // of an account that stays that account's gets no right for the group its members did not have
    // before, whatever `modo` gives.
    template <typename Modo> mode_t novoModo(const struct stat &st, uid_t dono, Modo modo) const;
    // Owner (when not -1) and group, then the rights novoModo gives, through `fd`. False when a
    // change failed.
    template <typename Modo> bool ajustar(int fd, const std::string &caminho, uid_t dono, Modo modo);
    // The file `nome` of `pasta` (`fd`, state `st`), which has another name, replaced at this name
    // by a copy that is its owner's alone, with the rights `modo`; one larger than kMaiorCopia, or
    // past kCopiasRepetidas, closed to every other account instead (fecharAoDono). False when the
    // copy could not be made.
    bool copiaPropria(int pasta, const char *nome, const std::string &caminho, int fd, const struct stat &st, mode_t modo);
    // The file `fd` (state `st`), which has another name and is not copied (`porque`), closed to every
    // account but its owner through its descriptor: no write for the group or others, no read for
    // others. Narrowed only, whatever other name it has.
    void fecharAoDono(int fd, const std::string &caminho, const struct stat &st, const char *porque);
    // The walk of pasta() from the folder `fd` (which it takes).
    void caminhar(int fd, const std::string &caminho, bool topo, Tipo tipo, const Separacao &separacao, bool abaixoDeFixa);
    // One folder of that walk, entered: its own rights given, other accounts' entries moved
    // out of it when it is one account's (separar), then its entries: each file prepared, each
    // folder's name kept in `pastas`, for the walk to go into. False when it could not be read.
    bool entrar(int fd, const std::string &caminho, Tipo *tipo, const Separacao &separacao, bool *abaixoDeFixa, bool *separaAbaixo, bool topo,
                std::vector<std::string> *pastas);
    // The other accounts' entries in the folder `fd` of the account `dono` moved to a folder of
    // root's in separacao.pasta, which pasta() prepares after what it walks.
    void separar(int fd, const std::string &caminho, uid_t dono, const Separacao &separacao);
    // What stands at `nome` of the configuration folder moved aside, as it is, under a name of its
    // own; false when it could not be. With `pastaVolta`, a folder found there once it was moved
    // (one a member swapped in meanwhile) goes back to the name.
    bool afastar(const char *nome, bool pastaVolta = false);
    // The search of trazerDeVolta below the folder `fd` (not taken), however deep, reading at most
    // kMaximoDeNomesDaBusca names; with `buscadas`, beside the configuration folder for the folders
    // the last set-up marked (`fd` is then the folder above it). False when it stopped at that bound.
    bool procurar(int fd, const std::string &caminho, std::vector<Achada> *achadas, const std::vector<std::pair<dev_t, ino_t>> *buscadas);
    void procurarAoLado(std::vector<Achada> *achadas);
    // The folder `a` moved to `nome` of the configuration folder, where nothing may stand: done, the
    // name taken meanwhile, or the folder no longer where it was found (then `a` is lost).
    enum class Levada { Feito, NomeTomado, Perdida };
    Levada levarAoTopo(Achada &a, const std::string &nome);
    // Every entry of the folder `de` moved into `para` (another name where `para` holds one), then
    // `de` removed.
    void reunir(Achada &de, const Achada &para);
    void falha(const std::string &caminho, const std::string &oQue, int erro)
    {
        std::fprintf(stderr, "velmora.sh pasta: não foi possível %s %s: %s\n", oQue.c_str(), caminho.c_str(), std::strerror(erro));
        ++m_falhas;
    }

    gid_t m_grupo;
    int m_topo;
    std::string m_caminho;
    struct stat m_estadoDoTopo = {};
    int m_falhas = 0;
    // The copies this run made of files with other names, by the file copied: a handle of the copy,
    // through which each other name of that file is given the copy too, the name first copied, and
    // how many other names were given it.
    struct Copia {
        std::vector<unsigned char> alca;
        std::string caminho;
        long outrosNomes = 0;
    };
    std::map<std::pair<dev_t, ino_t>, Copia> m_copias;
    // The folders of root's made for other accounts' entries, still to be prepared: each with its
    // name in separacao.pasta, its identity and path.
    struct Separada {
        Separacao separacao;
        std::string nome, caminho;
        dev_t dispositivo;
        ino_t inode;
    };
    std::vector<Separada> m_separadas;
    off_t m_copiado = 0; // bytes of copies made again of a file copied already
};

template <typename Modo> mode_t Preparacao::novoModo(const struct stat &st, uid_t dono, Modo modo) const
{
    // Root's entries, and those made root's here, get what the group should have; an account's
    // keeps what its owner gave the group's members.
    const bool daConta = (dono == uid_t(-1) ? st.st_uid : dono) != 0;
    mode_t novo = modo(st.st_mode & 07777);
    if (daConta)
        novo = (novo & ~mode_t(S_IRWXG)) | (novo & doGrupoAgora(st, m_grupo));
    return novo;
}

template <typename Modo> bool Preparacao::ajustar(int fd, const std::string &caminho, uid_t dono, Modo modo)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        return false;
    }
    const bool daConta = (dono == uid_t(-1) ? st.st_uid : dono) != 0;
    const mode_t limite = doGrupoAgora(st, m_grupo);
    if ((dono != uid_t(-1) && st.st_uid != dono) || st.st_gid != m_grupo) {
        if (::fchown(fd, dono, m_grupo) != 0) {
            falha(caminho, "dar ao grupo", errno);
            return false;
        }
        // Giving a file to another group takes its set-user-ID and set-group-ID bits: the rights
        // are read again.
        if (::fstat(fd, &st) != 0) {
            falha(caminho, "ler os direitos de", errno);
            return false;
        }
    }
    const mode_t agora = st.st_mode & 07777;
    mode_t novo = modo(agora);
    if (daConta)
        novo = (novo & ~mode_t(S_IRWXG)) | (novo & limite);
    if (novo != agora && ::fchmod(fd, novo) != 0) {
        falha(caminho, "mudar os direitos de", errno);
        return false;
    }
    return true;
}

bool Preparacao::afastar(const char *nome, bool pastaVolta)
{
    const std::string dele = m_caminho + '/' + nome;
    for (int tentativa = 0; tentativa < kTentativasDeNome; ++tentativa) {
        const std::string afastado = std::string(nome) + ".afastado-" + letrasSorteadas();
        if (::renameat2(m_topo, nome, m_topo, afastado.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST)
                continue;
            if (!mudouDeLugar(errno))
                falha(dele, "afastar", errno);
            return mudouDeLugar(errno);
        }
        struct stat movido = {};
        const bool visto = ::fstatat(m_topo, afastado.c_str(), &movido, AT_SYMLINK_NOFOLLOW) == 0;
        if (pastaVolta && visto && S_ISDIR(movido.st_mode) && ::renameat2(m_topo, afastado.c_str(), m_topo, nome, RENAME_NOREPLACE) == 0)
            return true;
        std::fprintf(stderr, "velmora.sh pasta: o que estava em %s (da conta %s) não serve ao programa; passou a %s/%s\n", dele.c_str(),
                     nomeDaConta(movido.st_uid).c_str(), m_caminho.c_str(), afastado.c_str());
        return true;
    }
    falha(dele, "afastar", EEXIST);
    return false;
}

bool Preparacao::procurar(int fd, const std::string &caminho, std::vector<Achada> *achadas, const std::vector<std::pair<dev_t, ino_t>> *buscadas)
{
    struct stat daqui = {};
    if (::fstat(fd, &daqui) != 0)
        return true;
    // One folder of the walk: its folders' names, which it goes into one after the other, and the
    // folder found whose first level it counts (its index in `achadas`, or -1).
    struct Quadro {
        std::vector<std::string> pastas;
        size_t proxima = 0;
        long contando = -1;
    };
    long nomes = 0;
    Caminhada caminhada(::fcntl(fd, F_DUPFD_CLOEXEC, 0), caminho);
    // The folder the walk is in, listed: its files counted, its folders kept. False when it could not
    // be read or the names ran out.
    const auto listar = [&](Quadro *q) {
        const int copia = ::fcntl(caminhada.fd(), F_DUPFD_CLOEXEC, 0);
        DIR *lista = copia >= 0 ? ::fdopendir(copia) : nullptr;
        if (!lista) {
            if (copia >= 0)
                ::close(copia);
            // Beside the configuration folder, what the set-up may not read is none of the program's.
            if (!buscadas)
                falha(caminhada.caminho(), "ler a pasta", errno);
            return;
        }
        ::rewinddir(lista);
        while (const dirent *e = ::readdir(lista)) {
            const char *nome = e->d_name;
            if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
                continue;
            if (++nomes > kMaximoDeNomesDaBusca)
                break;
            if (q->contando >= 0)
                ++(*achadas)[size_t(q->contando)].entradas;
            // A folder is known by the listing where the file system tells (one look at nothing else).
            if (e->d_type != DT_DIR && e->d_type != DT_UNKNOWN) {
                if (q->contando >= 0 && e->d_type == DT_REG)
                    ++(*achadas)[size_t(q->contando)].arquivos;
                continue;
            }
            struct stat st = {};
            if (::fstatat(caminhada.fd(), nome, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (!S_ISDIR(st.st_mode)) {
                if (q->contando >= 0 && S_ISREG(st.st_mode))
                    ++(*achadas)[size_t(q->contando)].arquivos;
                continue;
            }
            if (q->contando >= 0 && nomeDeDia(nome))
                ++(*achadas)[size_t(q->contando)].dias;
            // Beside the configuration folder: neither the configuration folder itself nor another
            // file system.
            if (buscadas && (st.st_dev != daqui.st_dev || mesma(st, m_estadoDoTopo)))
                continue;
            q->pastas.emplace_back(nome);
        }
        ::closedir(lista);
    };
    std::vector<Quadro> quadros(1);
    listar(&quadros.back());
    while (!quadros.empty()) {
        Quadro &q = quadros.back();
        if (q.proxima == q.pastas.size() || nomes > kMaximoDeNomesDaBusca) {
            quadros.pop_back();
            if (!quadros.empty())
                caminhada.subir();
            // Levels a member moved away meanwhile are left.
            while (quadros.size() > caminhada.nivel() + 1)
                quadros.pop_back();
            continue;
        }
        const std::string nome = q.pastas[q.proxima++];
        Descritor pai(::fcntl(caminhada.fd(), F_DUPFD_CLOEXEC, 0));
        struct stat aberta = {};
        if (!caminhada.descer(nome.c_str(), &aberta))
            continue;
        Quadro abaixo;
        bool procurada = !buscadas;
        if (buscadas)
            procurada = std::find(buscadas->begin(), buscadas->end(), std::make_pair(aberta.st_dev, aberta.st_ino)) != buscadas->end();
        if (procurada && daProgramaDeRoot(aberta) && achadas->size() < kMaximoDeAchadas) {
            Achada a;
            a.pai = std::move(pai);
            a.nome = nome;
            a.caminho = caminhada.caminho();
            a.dispositivo = aberta.st_dev;
            a.inode = aberta.st_ino;
            a.profundidade = buscadas ? 0 : int(std::min<size_t>(caminhada.nivel(), INT_MAX));
            a.lugar = marcaDe(caminhada.fd());
            // Beside the configuration folder only the folder the last set-up marked comes back.
            if (a.pai.fd() >= 0 && (!buscadas || a.lugar >= 0)) {
                achadas->push_back(std::move(a));
                abaixo.contando = long(achadas->size()) - 1;
            }
        }
        quadros.push_back(std::move(abaixo));
        listar(&quadros.back());
    }
    return nomes <= kMaximoDeNomesDaBusca;
}

void Preparacao::procurarAoLado(std::vector<Achada> *achadas)
{
    // The folders the last set-up marked, by their identities kept on the configuration folder.
    char guardadas[256] = {};
    const ssize_t n = ::fgetxattr(m_topo, kIdentidades, guardadas, sizeof guardadas - 1);
    if (n <= 0)
        return;
    std::vector<std::pair<dev_t, ino_t>> buscadas;
    std::vector<std::string> nomesBuscados;
    for (char *linha = std::strtok(guardadas, "\n"); linha; linha = std::strtok(nullptr, "\n")) {
        char nome[16] = {};
        unsigned long long dispositivo = 0, inode = 0;
        if (std::sscanf(linha, "%15s %llu %llu", nome, &dispositivo, &inode) != 3)
            continue;
        const std::pair<dev_t, ino_t> identidade{static_cast<dev_t>(dispositivo), static_cast<ino_t>(inode)};
        const bool achada = std::any_of(achadas->begin(), achadas->end(),
                                        [&](const Achada &a) { return a.dispositivo == identidade.first && a.inode == identidade.second; });
        if (!achada) {
            buscadas.push_back(identidade);
            nomesBuscados.push_back(nome);
        }
    }
    if (buscadas.empty())
        return;
    // Only what stands beside the configuration folder, on its file system: a member may move the
    // folder only where it may write, and a rename never leaves a file system.
    Descritor acima(::openat(m_topo, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string caminho = m_caminho;
    while (caminho.size() > 1 && caminho.back() == '/')
        caminho.pop_back();
    caminho = caminho.find('/') == std::string::npos ? std::string(".") : caminho.substr(0, caminho.rfind('/'));
    const size_t antes = achadas->size();
    if (acima.fd() >= 0 && !procurar(acima.fd(), caminho.empty() ? std::string("/") : caminho, achadas, &buscadas))
        std::fprintf(stderr, "velmora.sh pasta: a busca ao lado de %s parou depois de %ld nomes\n", m_caminho.c_str(), kMaximoDeNomesDaBusca);
    for (size_t i = antes; i < achadas->size(); ++i)
        (*achadas)[i].profundidade = 0;
    // One moved further, where the set-up does not look: which folder it is, and how to find it.
    for (size_t i = 0; i < buscadas.size(); ++i) {
        const bool achada = std::any_of(achadas->begin() + long(antes), achadas->end(),
                                        [&](const Achada &a) { return a.dispositivo == buscadas[i].first && a.inode == buscadas[i].second; });
        if (!achada)
            std::fprintf(stderr,
                         "velmora.sh pasta: a pasta %s que a preparação anterior deixou em %s não está mais nela nem ao lado dela; se um membro do "
                         "grupo a moveu para outra pasta do mesmo disco, ela é a pasta de número (inode) %llu que este comando acha: find / -xdev "
                         "-inum %llu -type d (trazida de volta para %s, a preparação a põe no lugar)\n",
                         nomesBuscados[i].c_str(), m_caminho.c_str(), static_cast<unsigned long long>(buscadas[i].second),
                         static_cast<unsigned long long>(buscadas[i].second), m_caminho.c_str());
    }
}

Preparacao::Levada Preparacao::levarAoTopo(Achada &a, const std::string &nome)
{
    struct stat st = {};
    if (::fstatat(a.pai.fd(), a.nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != a.dispositivo || st.st_ino != a.inode) {
        a.perdida = true;
        return Levada::Perdida;
    }
    if (::renameat2(a.pai.fd(), a.nome.c_str(), m_topo, nome.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return Levada::NomeTomado;
        if (!mudouDeLugar(errno))
            falha(a.caminho, "trazer de volta", errno);
        a.perdida = true;
        return Levada::Perdida;
    }
    // Whatever a member swapped in at that name between the look and the move goes back where it was.
    if (::fstatat(m_topo, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != a.dispositivo || st.st_ino != a.inode) {
        ::renameat2(m_topo, nome.c_str(), a.pai.fd(), a.nome.c_str(), RENAME_NOREPLACE);
        a.perdida = true;
        return Levada::Perdida;
    }
    a.pai = Descritor(::fcntl(m_topo, F_DUPFD_CLOEXEC, 0));
    a.nome = nome;
    a.profundidade = 1;
    return Levada::Feito;
}

void Preparacao::reunir(Achada &de, const Achada &para)
{
    const std::string destino = m_caminho + '/' + para.nome;
    Descritor origem(::openat(de.pai.fd(), de.nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Descritor alvo(::openat(m_topo, para.nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat o = {}, a = {};
    if (origem.fd() < 0 || alvo.fd() < 0 || ::fstat(origem.fd(), &o) != 0 || ::fstat(alvo.fd(), &a) != 0 || o.st_dev != de.dispositivo
        || o.st_ino != de.inode || a.st_dev != para.dispositivo || a.st_ino != para.inode)
        return;
    std::vector<std::string> nomes;
    {
        DIR *lista = ::fdopendir(::fcntl(origem.fd(), F_DUPFD_CLOEXEC, 0));
        while (const dirent *e = lista ? ::readdir(lista) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                nomes.emplace_back(e->d_name);
        if (lista)
            ::closedir(lista);
    }
    int movidas = 0;
    for (const std::string &n : nomes) {
        // A name the folder brought back holds already: the entry keeps its name and a suffix.
        std::string novo = n;
        for (int tentativa = 0; tentativa <= kTentativasDeNome; ++tentativa) {
            if (::renameat2(origem.fd(), n.c_str(), alvo.fd(), novo.c_str(), RENAME_NOREPLACE) == 0) {
                ++movidas;
                break;
            }
            if (errno != EEXIST) {
                if (!mudouDeLugar(errno))
                    falha(de.caminho + '/' + n, "mover para " + destino + ":", errno);
                break;
            }
            novo = n.substr(0, 200) + ".afastado-" + letrasSorteadas();
        }
    }
    if (movidas > 0)
        std::fprintf(stderr, "velmora.sh pasta: %d entrada(s) de %s (outra pasta %s de root) passaram para %s\n", movidas, de.caminho.c_str(),
                     kLugares[para.lugar], destino.c_str());
    struct stat agora = {};
    if (::fstatat(de.pai.fd(), de.nome.c_str(), &agora, AT_SYMLINK_NOFOLLOW) == 0 && agora.st_dev == de.dispositivo && agora.st_ino == de.inode
        && ::unlinkat(de.pai.fd(), de.nome.c_str(), AT_REMOVEDIR) != 0 && errno != ENOTEMPTY && !mudouDeLugar(errno))
        falha(de.caminho, "remover", errno);
    de.perdida = true;
}

void Preparacao::trazerDeVolta()
{
    std::vector<Achada> achadas;
    if (!procurar(m_topo, m_caminho, &achadas, nullptr))
        std::fprintf(stderr, "velmora.sh pasta: a busca de Backup e Retorno em %s parou depois de %ld nomes\n", m_caminho.c_str(),
                     kMaximoDeNomesDaBusca);
    procurarAoLado(&achadas);
    // What each is: its mark; unmarked, at its own name in the configuration folder, what the name
    // says; elsewhere, what it holds: day folders of backups, or files handed back.
    for (Achada &a : achadas) {
        if (a.lugar >= 0)
            continue;
        if (a.noTopo() && (a.nome == kRetorno || a.nome == kBackup))
            a.lugar = a.nome == kRetorno ? kLugarRetorno : kLugarBackup;
        else if (a.dias > 0 && a.arquivos == 0)
            a.lugar = kLugarBackup;
        else if (a.arquivos > 0 && a.dias == 0)
            a.lugar = kLugarRetorno;
    }
    if (std::all_of(achadas.begin(), achadas.end(), [](const Achada &a) { return a.noLugar(); }))
        return;
    // One that cannot be told goes to the name no other claims.
    for (Achada &a : achadas) {
        if (a.lugar >= 0)
            continue;
        for (int l : {kLugarRetorno, kLugarBackup})
            if (std::none_of(achadas.begin(), achadas.end(), [&](const Achada &b) { return b.lugar == l; })) {
                a.lugar = l;
                break;
            }
    }
    // Each to the configuration folder, the deepest first: a folder moved into another comes out of
    // it before that one moves. Straight to its name when nothing stands there.
    std::vector<Achada *> ordem;
    for (Achada &a : achadas)
        if (!a.noTopo() && a.lugar >= 0)
            ordem.push_back(&a);
    std::stable_sort(ordem.begin(), ordem.end(), [](const Achada *a, const Achada *b) {
        return (a->profundidade == 0 ? INT_MAX : a->profundidade) > (b->profundidade == 0 ? INT_MAX : b->profundidade);
    });
    for (Achada *a : ordem) {
        const std::string desde = a->caminho;
        std::string nome;
        Levada levada = Levada::NomeTomado;
        for (int tentativa = 0; levada == Levada::NomeTomado && tentativa <= kTentativasDeNome; ++tentativa) {
            nome = tentativa == 0 ? std::string(kLugares[a->lugar]) : std::string(kLugares[a->lugar]) + ".achada-" + letrasSorteadas();
            levada = levarAoTopo(*a, nome);
        }
        if (levada == Levada::Feito)
            std::fprintf(stderr, "velmora.sh pasta: a pasta %s de root estava em %s; passou a %s/%s\n", kLugares[a->lugar], desde.c_str(),
                         m_caminho.c_str(), nome.c_str());
    }
    // Then at its name: one that holds entries before an empty one, and, of those, one found
    // elsewhere (the folder a member moved away) before one made at the name since; the others give
    // it their entries.
    for (int l : {kLugarRetorno, kLugarBackup}) {
        std::vector<Achada *> deste;
        for (Achada &a : achadas)
            if (a.lugar == l && !a.perdida && a.noTopo())
                deste.push_back(&a);
        if (deste.empty())
            continue;
        const auto peso = [&](const Achada *a) { return (a->entradas > 0 ? 2 : 0) + (a->nome != kLugares[l] ? 1 : 0); };
        Achada *escolhida = *std::max_element(deste.begin(), deste.end(), [&](const Achada *a, const Achada *b) { return peso(a) < peso(b); });
        if (escolhida->nome != kLugares[l]) {
            struct stat st = {};
            if (::fstatat(m_topo, kLugares[l], &st, AT_SYMLINK_NOFOLLOW) == 0) {
                Achada *ali = nullptr;
                for (Achada &a : achadas)
                    if (!a.perdida && a.noTopo() && a.nome == kLugares[l] && a.dispositivo == st.st_dev && a.inode == st.st_ino)
                        ali = &a;
                if (ali && ali->lugar == l) {
                    reunir(*ali, *escolhida);
                } else if (ali) {
                    // The other folder of the program, swapped in: it goes to its own name next.
                    for (int tentativa = 0; tentativa < kTentativasDeNome
                         && levarAoTopo(*ali, std::string(kLugares[1 - l]) + ".achada-" + letrasSorteadas()) == Levada::NomeTomado;
                         ++tentativa) { }
                } else {
                    afastar(kLugares[l]);
                }
            }
            const std::string desde = m_caminho + '/' + escolhida->nome;
            if (levarAoTopo(*escolhida, kLugares[l]) == Levada::Feito)
                std::fprintf(stderr, "velmora.sh pasta: a pasta %s (de root) voltou de %s para %s/%s\n", kLugares[l], desde.c_str(),
                             m_caminho.c_str(), kLugares[l]);
        }
        for (Achada *a : deste)
            if (a != escolhida && !a->perdida)
                reunir(*a, *escolhida);
    }
    // One that cannot be told, when both names have theirs: removed when it holds nothing (no one's
    // entry is in it), else left where it is, and named.
    for (const Achada &a : achadas) {
        if (a.lugar >= 0 || a.perdida)
            continue;
        struct stat st = {};
        if (a.entradas == 0 && ::fstatat(a.pai.fd(), a.nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == a.dispositivo
            && st.st_ino == a.inode && ::unlinkat(a.pai.fd(), a.nome.c_str(), AT_REMOVEDIR) == 0)
            continue;
        std::fprintf(stderr, "velmora.sh pasta: %s é uma pasta de root como Backup e Retorno, e não se sabe qual das duas; ficou como está\n",
                     a.caminho.c_str());
    }
}

void Preparacao::lugaresDoPrograma()
{
    for (const char *nome : {kRetorno, kBackup}) {
        const std::string dele = m_caminho + '/' + nome;
        struct stat st = {};
        if (::fstatat(m_topo, nome, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
            // A member's link, FIFO or file in the program's place: moved aside under a name of its
            // own, as it is. Should a member have swapped a folder in meanwhile, that goes back.
            afastar(nome, true);
        }
        // Made here, inside the held folder; a folder that already holds the name stays.
        if (::mkdirat(m_topo, nome, 0700) != 0 && errno != EEXIST)
            falha(dele, "criar", errno);
    }
}

bool Preparacao::entrar(int fd, const std::string &caminho, Tipo *tipo, const Separacao &separacao, bool *abaixoDeFixa, bool *separaAbaixo, bool topo,
                        std::vector<std::string> *pastas)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        return false;
    }
    if (*tipo == Tipo::DoPrograma) {
        // Root's, also one an account made (an older version, or a member in place of root's): its
        // owner could remove every other account's entries.
        ajustar(fd, caminho, 0, [](mode_t) -> mode_t { return 03770; });
        *tipo = Tipo::CadaUmOSeu;
    } else if (*tipo == Tipo::CadaUmOSeu) {
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_ISVTX | S_IRWXG) & ~mode_t(S_IRWXO); });
    } else if (*tipo == Tipo::DoDono) {
        // Its owner's alone: no member removes, renames or adds an entry there.
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_IRGRP | S_IXGRP) & ~mode_t(S_IWGRP | S_IRWXO); });
        if (separacao.fd() >= 0 && ::fstat(fd, &st) == 0)
            separar(fd, caminho, st.st_uid, separacao);
    } else {
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_IRWXG) & ~mode_t(S_IRWXO); });
    }
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        return false;
    }
    if (*tipo == Tipo::CadaUmOSeu)
        *abaixoDeFixa = true;
    // The folders of a root's sticky folder are each one account's, and other accounts' entries
    // found in one go to a folder of root's beside it.
    *separaAbaixo = *tipo == Tipo::CadaUmOSeu && st.st_uid == 0 && (st.st_mode & S_ISVTX);
    const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR *lista = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!lista) {
        falha(caminho, "abrir a pasta", errno);
        if (copia >= 0)
            ::close(copia);
        return false;
    }
    // A descriptor shares its place in the listing with every other of the same opening: from the top.
    ::rewinddir(lista);
    while (const dirent *e = ::readdir(lista)) {
        const char *nome = e->d_name;
        if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
            continue;
        const std::string dele = caminho + '/' + nome;
        const bool doPrograma = topo && (std::strcmp(nome, kRetorno) == 0 || std::strcmp(nome, kBackup) == 0);
        struct stat entrada = {};
        if (::fstatat(fd, nome, &entrada, AT_SYMLINK_NOFOLLOW) != 0) {
            if (!mudouDeLugar(errno))
                falha(dele, "ler", errno);
            continue;
        }
        if (S_ISDIR(entrada.st_mode))
            pastas->emplace_back(nome);
        else if (doPrograma)
            std::fprintf(stderr, "velmora.sh pasta: %s não é uma pasta; ficou como está\n", dele.c_str());
        else if (S_ISREG(entrada.st_mode))
            arquivo(fd, nome, dele, *tipo == Tipo::DoGrupo, *abaixoDeFixa);
        // Links, FIFOs, sockets and devices are none of the program's: left as they are.
    }
    ::closedir(lista);
    return true;
}

void Preparacao::pasta(int fd, const std::string &caminho, bool topo, Tipo tipo, const Separacao &separacao, bool abaixoDeFixa)
{
    caminhar(fd, caminho, topo, tipo, separacao, abaixoDeFixa);
    // The folders of root's made meanwhile for other accounts' entries: what each holds is walked as
    // any folder below a sticky one (a folder of an account's that came with it may hold entries of
    // yet another account, which go to another such folder, prepared in turn).
    while (!m_separadas.empty()) {
        Separada s = std::move(m_separadas.back());
        m_separadas.pop_back();
        Descritor nova(::openat(s.separacao.fd(), s.nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st = {};
        if (nova.fd() < 0 || ::fstat(nova.fd(), &st) != 0 || st.st_dev != s.dispositivo || st.st_ino != s.inode)
            continue;
        caminhar(nova.soltar(), s.caminho, false, Tipo::DoDono, s.separacao, true);
    }
}

void Preparacao::caminhar(int fd, const std::string &caminho, bool topo, Tipo tipo, const Separacao &separacao, bool abaixoDeFixa)
{
    // One folder of the walk: what it is, where other accounts' entries found below it go, its
    // folders' names, which the walk goes into one after the other.
    struct Quadro {
        Tipo tipo;
        Separacao separacao;
        bool abaixoDeFixa = false;
        bool separaAbaixo = false;
        std::shared_ptr<Descritor> esta; // this folder's, for the separations below it
        std::vector<std::string> pastas;
        size_t proxima = 0;
    };
    Caminhada caminhada(fd, caminho);
    std::vector<Quadro> quadros;
    const auto comecar = [&](Tipo t, const Separacao &sep, bool fixa) {
        Quadro q{t, sep, fixa};
        if (!entrar(caminhada.fd(), caminhada.caminho(), &q.tipo, q.separacao, &q.abaixoDeFixa, &q.separaAbaixo, topo && caminhada.nivel() == 0,
                    &q.pastas))
            q.pastas.clear();
        if (q.separaAbaixo && !q.pastas.empty())
            q.esta = std::make_shared<Descritor>(::fcntl(caminhada.fd(), F_DUPFD_CLOEXEC, 0));
        quadros.push_back(std::move(q));
    };
    comecar(tipo, separacao, abaixoDeFixa);
    while (!quadros.empty()) {
        Quadro &q = quadros.back();
        if (q.proxima == q.pastas.size()) {
            quadros.pop_back();
            if (quadros.empty())
                break;
            const std::string abaixo = caminhada.caminho();
            if (!caminhada.subir())
                std::fprintf(
                    stderr,
                    "velmora.sh pasta: as pastas acima de %s mudaram de lugar durante a preparação; o que restava delas a partir de %s ficou "
                    "como está (execute o comando de novo)\n",
                    abaixo.c_str(), caminhada.caminho().c_str());
            while (quadros.size() > caminhada.nivel() + 1)
                quadros.pop_back();
            continue;
        }
        const std::string nome = q.pastas[q.proxima++];
        const std::string dele = caminhada.caminho() + '/' + nome;
        const bool doPrograma = topo && caminhada.nivel() == 0 && (nome == kRetorno || nome == kBackup);
        // What the folder is, from the folder opened (not from the look at its name).
        struct stat sst = {};
        if (!caminhada.descer(nome.c_str(), &sst)) {
            if (!mudouDeLugar(errno))
                falha(dele, "abrir a pasta", errno);
            continue;
        }
        Tipo abaixo = Tipo::DoDono;
        if (doPrograma)
            abaixo = Tipo::DoPrograma;
        else if (q.tipo != Tipo::DoGrupo)
            abaixo = Tipo::DoDono;
        else if (sst.st_mode & S_ISVTX)
            abaixo = Tipo::CadaUmOSeu;
        else if (sst.st_uid == 0 || (doGrupoAgora(sst, m_grupo) & S_IWGRP))
            abaixo = Tipo::DoGrupo;
        Separacao aqui = q.separacao;
        if (q.separaAbaixo) {
            const size_t barra = dele.rfind('/');
            aqui = Separacao{q.esta, dele.substr(0, barra), baseDoNome(nome.c_str())};
        } else if (abaixo != Tipo::DoDono) {
            aqui = Separacao{};
        }
        const bool fixa = q.abaixoDeFixa;
        comecar(abaixo, aqui, fixa);
    }
}

void Preparacao::separar(int fd, const std::string &caminho, uid_t dono, const Separacao &separacao)
{
    // A folder of root's may hold any account's entries: no account can remove, change or add one.
    if (dono == 0)
        return;
    // The entries of others, read through a descriptor of the folder's own.
    const auto deOutros = [&](std::vector<std::string> *nomes) {
        nomes->clear();
        const int outro = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR *lista = outro >= 0 ? ::fdopendir(outro) : nullptr;
        if (!lista) {
            if (outro >= 0)
                ::close(outro);
            falha(caminho, "ler a pasta", errno);
            return false;
        }
        while (const dirent *e = ::readdir(lista)) {
            struct stat st = {};
            // A second name of a file an earlier set-up gave a copy is only a name: it stays
            // (copiaPropria leaves it too), and is separated no more.
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 && ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
                && st.st_uid != dono && (m_copias.count({st.st_dev, st.st_ino}) > 0 || !copiadoAntes(fd, e->d_name, st)))
                nomes->push_back(e->d_name);
        }
        ::closedir(lista);
        return true;
    };
    std::vector<std::string> nomes;
    if (!deOutros(&nomes) || nomes.empty())
        return;
    // Root's while they move, so that its owner can neither remove nor swap them meanwhile; the
    // entries are read again once no one else can change them.
    if (::fchown(fd, 0, uid_t(-1)) != 0) {
        falha(caminho, "separar as entradas de outras contas em", errno);
        return;
    }
    bool tudo = deOutros(&nomes);
    Descritor nova(-1);
    std::string nome;
    for (int tentativa = 0; tentativa < kTentativasDeNome && nova.fd() < 0 && !nomes.empty(); ++tentativa) {
        // No day folder of the program has such a name: no program takes it for one of its days.
        nome = separacao.base + ".separados-" + letrasSorteadas();
        // Made closed, root's: no member renames or fills it in root's sticky folder.
        if (::mkdirat(separacao.fd(), nome.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        nova.trocar(::openat(separacao.fd(), nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    const std::string caminhoNovo = separacao.caminho + '/' + nome;
    if (!nomes.empty() && nova.fd() < 0) {
        falha(caminhoNovo, "criar uma pasta para as entradas de outras contas em", errno);
        tudo = false;
    } else if (!nomes.empty()) {
        int movidas = 0;
        for (const std::string &n : nomes) {
            if (::renameat2(fd, n.c_str(), nova.fd(), n.c_str(), RENAME_NOREPLACE) == 0)
                ++movidas;
            else if (!mudouDeLugar(errno)) {
                falha(caminho + '/' + n, "mover para " + caminhoNovo + ":", errno);
                tudo = false;
            }
        }
        std::fprintf(stderr,
                     "velmora.sh pasta: %d entrada(s) de outras contas em %s, uma pasta da conta %s, passaram para %s, uma pasta de root "
                     "onde cada uma continua de sua conta\n",
                     movidas, caminho.c_str(), nomeDaConta(dono).c_str(), caminhoNovo.c_str());
        struct stat st = {};
        if (::fchown(nova.fd(), 0, m_grupo) != 0 || ::fchmod(nova.fd(), 02750) != 0 || ::fstat(nova.fd(), &st) != 0) {
            falha(caminhoNovo, "dar ao grupo", errno);
            tudo = false;
        } else {
            // What it holds is prepared once the walk it was made in is done.
            m_separadas.push_back({separacao, nome, caminhoNovo, st.st_dev, st.st_ino});
        }
    }
    // Given back to its owner only when no other account's entry stayed: otherwise it stays root's,
    // and its owner's program makes another folder of its own.
    if (tudo && deOutros(&nomes) && nomes.empty() && ::fchown(fd, dono, uid_t(-1)) != 0)
        falha(caminho, "devolver à sua conta", errno);
}

void Preparacao::fecharAoDono(int fd, const std::string &caminho, const struct stat &st, const char *porque)
{
    // Its group keeps reading it; no account but its owner writes it, whatever name it is reached by.
    const mode_t modo = st.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID | S_IWGRP | S_IRWXO);
    if (modo != (st.st_mode & 07777) && ::fchmod(fd, modo) != 0) {
        falha(caminho, "fechar às outras contas", errno);
        return;
    }
    std::fprintf(stderr,
                 "velmora.sh pasta: %s tem outro nome (uma ligação física), pelo qual outra conta poderia alterá-lo, e %s; não foi copiado, "
                 "mas só a conta %s pode alterá-lo agora, por qualquer nome\n",
                 caminho.c_str(), porque, nomeDaConta(st.st_uid).c_str());
}

bool Preparacao::copiaPropria(int pasta, const char *nome, const std::string &caminho, int fd, const struct stat &st, mode_t modo)
{
    // Copied already by an earlier set-up, at the name where it was then: this is another name a
    // member gave it since, which costs no other copy. (The other names this run meets get this
    // run's copy.)
    if (m_copias.count({st.st_dev, st.st_ino}) == 0 && ::fgetxattr(fd, kCopiado, nullptr, 0) >= 0) {
        std::fprintf(stderr,
                     "velmora.sh pasta: %s é outro nome (uma ligação física) de um arquivo que uma preparação anterior já copiou; ficou como "
                     "está\n",
                     caminho.c_str());
        return true;
    }
    if (st.st_size > kMaiorCopia) {
        fecharAoDono(fd, caminho, st, "é maior do que um backup ou um laudo devolvido pode ser");
        return true;
    }
    const std::pair<dev_t, ino_t> chave(st.st_dev, st.st_ino);
    std::string temporario;
    Descritor copia(-1);
    bool pronta = false;
    // A copy this run made of the same file already: this name gets it too, so that a file costs
    // one copy however many names a member gave it.
    if (const auto feita = m_copias.find(chave); feita != m_copias.end()) {
        std::vector<unsigned char> alca = feita->second.alca;
        Descritor dela(::open_by_handle_at(m_topo, reinterpret_cast<file_handle *>(alca.data()), O_PATH | O_CLOEXEC));
        struct stat c = {};
        if (dela.fd() >= 0 && ::fstat(dela.fd(), &c) == 0 && S_ISREG(c.st_mode) && c.st_uid == st.st_uid && c.st_gid == m_grupo
            && (c.st_mode & 07777) == modo) {
            for (int tentativa = 0; tentativa < kTentativasDeNome && !pronta; ++tentativa) {
                temporario = ".velmora-copia-" + letrasSorteadas();
                if (::linkat(dela.fd(), "", pasta, temporario.c_str(), AT_EMPTY_PATH) == 0)
                    pronta = true;
                else if (errno != EEXIST)
                    break;
            }
        }
        if (!pronta && m_copiado > kCopiasRepetidas) {
            fecharAoDono(fd, caminho, st, "as cópias desta execução já passaram do limite (execute o comando de novo)");
            ++m_falhas;
            return true;
        }
    }
    const bool repetida = !pronta && m_copias.count(chave) > 0;
    if (!pronta) {
        for (int tentativa = 0; tentativa < kTentativasDeNome && copia.fd() < 0; ++tentativa) {
            temporario = ".velmora-copia-" + letrasSorteadas();
            copia.trocar(::openat(pasta, temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (copia.fd() < 0 && errno != EEXIST)
                break;
        }
        if (copia.fd() < 0) {
            falha(caminho, "copiar", errno);
            return false;
        }
        // Its owner's, of the group, with no right its owner could not give the group: the owner
        // first, which takes away any set-user-ID or set-group-ID bit, then the rights.
        off_t copiados = 0;
        const bool copiada = copiarBytes(fd, copia.fd(), st.st_size, &copiados);
        if (repetida)
            m_copiado += copiados;
        if (!copiada || ::fchown(copia.fd(), st.st_uid, m_grupo) != 0 || ::fchmod(copia.fd(), modo) != 0 || ::fsync(copia.fd()) != 0) {
            const int e = errno;
            ::unlinkat(pasta, temporario.c_str(), 0);
            falha(caminho, "copiar", e);
            return false;
        }
    }
    // In its place in one step: the names swapped, and the name given up only when it held the file
    // looked at (a name its owner changed meanwhile gets back what it held).
    bool colocada = false;
    struct stat agora = {};
    if (::renameat2(pasta, temporario.c_str(), pasta, nome, RENAME_EXCHANGE) == 0) {
        colocada = ::fstatat(pasta, temporario.c_str(), &agora, AT_SYMLINK_NOFOLLOW) == 0 && mesma(agora, st);
        if (!colocada)
            ::renameat2(pasta, temporario.c_str(), pasta, nome, RENAME_EXCHANGE);
    } else if ((errno == EINVAL || errno == ENOSYS) && ::fstatat(pasta, nome, &agora, AT_SYMLINK_NOFOLLOW) == 0 && mesma(agora, st)) {
        colocada = ::renameat(pasta, temporario.c_str(), pasta, nome) == 0;
        temporario.clear();
    }
    if (!temporario.empty())
        ::unlinkat(pasta, temporario.c_str(), 0);
    if (!colocada) {
        std::fprintf(stderr, "velmora.sh pasta: %s mudou enquanto era copiado; ficou como está\n", caminho.c_str());
        return true;
    }
    // Another name of a file copied already: told once for all of them, at the end.
    if (pronta) {
        ++m_copias[chave].outrosNomes;
        return true;
    }
    // The file of before is marked as copied (where the file system takes the mark).
    if (::fsetxattr(fd, kCopiado, "1", 1, 0) != 0 && !semAtributos(errno))
        falha(caminho, "marcar como copiado", errno);
    if (copia.fd() >= 0) {
        std::vector<unsigned char> alca(sizeof(file_handle) + MAX_HANDLE_SZ);
        auto *h = reinterpret_cast<file_handle *>(alca.data());
        h->handle_bytes = MAX_HANDLE_SZ;
        int montagem = 0;
        if (::name_to_handle_at(copia.fd(), "", h, &montagem, AT_EMPTY_PATH) == 0) {
            alca.resize(sizeof(file_handle) + h->handle_bytes);
            Copia &feita = m_copias[chave];
            feita.alca = std::move(alca);
            if (feita.caminho.empty())
                feita.caminho = caminho;
        }
    }
    std::fprintf(stderr,
                 "velmora.sh pasta: %s tinha outro nome (uma ligação física), pelo qual outra conta poderia alterá-lo; passou a ser uma cópia só da "
                 "conta %s, e o outro nome ficou com o arquivo de antes\n",
                 caminho.c_str(), nomeDaConta(st.st_uid).c_str());
    return true;
}

void Preparacao::arquivo(int pasta, const char *nome, const std::string &caminho, bool doGrupo, bool abaixoDeFixa)
{
    // Opened without following a link and without waiting (for a FIFO put in its place, or a
    // lease another account holds); what was opened is then checked to be that regular file.
    Descritor fd(::openat(pasta, nome, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.fd() < 0) {
        if (errno == EWOULDBLOCK)
            std::fprintf(stderr, "velmora.sh pasta: %s está em uso por outra conta; ficou como está\n", caminho.c_str());
        else if (!mudouDeLugar(errno))
            falha(caminho, "abrir", errno);
        return;
    }
    struct stat st = {}, noNome = {};
    if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    // Its writer's: the group only reads it.
    const auto doDono = [](mode_t m) -> mode_t { return (m | S_IRGRP) & ~mode_t(S_IWGRP | S_IXGRP | S_IRWXO); };
    if (st.st_nlink > 1) {
        if (!abaixoDeFixa || doGrupo) {
            std::fprintf(stderr,
                         "velmora.sh pasta: %s tem outro nome (uma ligação física, talvez a um arquivo de fora da pasta); "
                         "ficou como está\n",
                         caminho.c_str());
            return;
        }
        // Below a sticky folder (a backup, a hand-back): a copy of its owner's alone takes this name
        // when another account could change it through the other, or its rights are not yet the
        // group's; one that only its owner may change keeps its names.
        const mode_t novo = novoModo(st, uid_t(-1), doDono) & 0777;
        if (st.st_gid == m_grupo && novo == (st.st_mode & 07777))
            return;
        if (::fstatat(pasta, nome, &noNome, AT_SYMLINK_NOFOLLOW) != 0 || !mesma(noNome, st))
            return;
        // One that could not be copied (no room) is still closed to every account but its owner.
        if (!copiaPropria(pasta, nome, caminho, fd.fd(), st, novo))
            fecharAoDono(fd.fd(), caminho, st, "não pôde ser copiado");
        return;
    }
    if (!doGrupo) {
        ajustar(fd.fd(), caminho, uid_t(-1), doDono);
    } else {
        // Executable by the group where its owner (or anyone) may run it, as "chmod g+rwX" does.
        ajustar(fd.fd(), caminho, uid_t(-1),
                [](mode_t m) -> mode_t { return (m | S_IRGRP | S_IWGRP | ((m & (S_IXUSR | S_IXGRP | S_IXOTH)) ? S_IXGRP : 0)) & ~mode_t(S_IRWXO); });
    }
}

void Preparacao::dizerOutrosNomes() const
{
    for (const auto &[chave, copia] : m_copias)
        if (copia.outrosNomes > 0)
            std::fprintf(stderr, "velmora.sh pasta: %ld outro(s) nome(s) do arquivo de antes de %s passaram também à cópia\n", copia.outrosNomes,
                         copia.caminho.c_str());
}

void Preparacao::diasDeVolta()
{
    const auto abrir = [&](const char *nome) {
        Descritor fd(::openat(m_topo, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st = {};
        if (fd.fd() >= 0 && (::fstat(fd.fd(), &st) != 0 || !daProgramaDeRoot(st)))
            fd.trocar(-1);
        return fd;
    };
    const Descritor retorno = abrir(kRetorno), backup = abrir(kBackup);
    if (retorno.fd() < 0 || backup.fd() < 0)
        return;
    // The names first: each moved by itself afterwards.
    std::vector<std::string> dias;
    {
        DIR *lista = ::fdopendir(::fcntl(retorno.fd(), F_DUPFD_CLOEXEC, 0));
        if (lista)
            ::rewinddir(lista);
        while (const dirent *e = lista ? ::readdir(lista) : nullptr)
            if (nomeDeDia(e->d_name))
                dias.emplace_back(e->d_name);
        if (lista)
            ::closedir(lista);
    }
    for (const std::string &nome : dias) {
        // A folder of an account's, or of root's own program: never a sticky one (another folder
        // of the program's), never anything but a folder.
        struct stat st = {};
        if (::fstatat(retorno.fd(), nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & S_ISVTX))
            continue;
        std::string novo = nome;
        bool movida = false;
        for (int tentativa = 0; tentativa <= kTentativasDeNome && !movida; ++tentativa) {
            if (tentativa > 0)
                novo = nome.substr(0, NomesDaPasta::kTamanhoDoDia) + '-' + letrasSorteadas();
            if (::renameat2(retorno.fd(), nome.c_str(), backup.fd(), novo.c_str(), RENAME_NOREPLACE) == 0)
                movida = true;
            else if (errno != EEXIST)
                break;
        }
        if (movida)
            std::fprintf(stderr, "velmora.sh pasta: a pasta de backups %s/%s/%s (da conta %s) estava em %s; passou a %s/%s/%s\n", m_caminho.c_str(),
                         kRetorno, nome.c_str(), nomeDaConta(st.st_uid).c_str(), kRetorno, m_caminho.c_str(), kBackup, novo.c_str());
        else if (!mudouDeLugar(errno))
            falha(m_caminho + '/' + kRetorno + '/' + nome, "levar para " + m_caminho + '/' + kBackup + ":", errno);
    }
}

void Preparacao::marcar()
{
    std::string identidades;
    for (int l : {kLugarRetorno, kLugarBackup}) {
        Descritor fd(::openat(m_topo, kLugares[l], O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st = {};
        if (fd.fd() < 0 || ::fstat(fd.fd(), &st) != 0 || !daProgramaDeRoot(st))
            continue;
        bool marcada = false;
        for (const char *marca : {kMarca, NomesDaPasta::kMarca}) {
            if (marcaDe(fd.fd(), marca) == l || ::fsetxattr(fd.fd(), marca, kLugares[l], std::strlen(kLugares[l]), 0) == 0)
                marcada = true;
            else if (!semAtributos(errno))
                falha(m_caminho + '/' + kLugares[l], "marcar", errno);
        }
        if (!marcada)
            continue;
        identidades += std::string(kLugares[l]) + ' ' + std::to_string(static_cast<unsigned long long>(st.st_dev)) + ' '
            + std::to_string(static_cast<unsigned long long>(st.st_ino)) + '\n';
    }
    char guardadas[256] = {};
    const ssize_t n = ::fgetxattr(m_topo, kIdentidades, guardadas, sizeof guardadas - 1);
    if (identidades.empty() || (n >= 0 && identidades == std::string(guardadas, size_t(n))))
        return;
    if (::fsetxattr(m_topo, kIdentidades, identidades.data(), identidades.size(), 0) != 0 && !semAtributos(errno))
        falha(m_caminho, "marcar", errno);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <pasta> <grupo>\n", argv[0]);
        return 2;
    }
    const std::string caminho = argv[1];
    const group *grupo = ::getgrnam(argv[2]);
    if (!grupo) {
        std::fprintf(stderr, "velmora.sh pasta: o grupo \"%s\" não existe\n", argv[2]);
        return 2;
    }
    Descritor topo(::open(caminho.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (topo.fd() < 0) {
        std::fprintf(stderr, "velmora.sh pasta: não foi possível abrir a pasta %s: %s\n", caminho.c_str(), std::strerror(errno));
        return 2;
    }
    Preparacao preparacao(grupo->gr_gid, topo.fd(), caminho);
    if (::geteuid() == 0)
        preparacao.trazerDeVolta();
    preparacao.lugaresDoPrograma();
    if (::geteuid() == 0)
        preparacao.diasDeVolta();
    preparacao.pasta(::fcntl(topo.fd(), F_DUPFD_CLOEXEC, 0), caminho, true, Tipo::DoGrupo, Separacao{}, false);
    preparacao.dizerOutrosNomes();
    if (::geteuid() == 0)
        preparacao.marcar();
    return preparacao.semFalhas() ? 0 : 1;
}
