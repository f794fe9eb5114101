// Gives the configuration folder, as root, the rights through which the program's users share it,
// by what each entry is and whose it is, never by the name it stands under: any member of the
// group may rename any entry of the folder (a folder of backups under another name, "Backup" and
// "Retorno" swapped, either replaced by a folder, link or FIFO of its own), so a name says nothing
// about whose files lie below it.
//
// - Root's entries (what root's program and this set-up made) get the group's rights: folders
//   set-group-ID and group-writable, files readable and writable by the group, nothing for others.
// - An account's entry is never opened wider than it is: it only loses what others outside the
//   group had, and the group keeps at most what its members could already do (an entry of another
//   group is given to the group with the rights its members had as others).
// - A sticky folder (root's "Retorno" and "Backup", under whatever name) keeps each entry its
//   owner's: a file in it is only read by the group, and a folder in it, or in any folder closed to
//   the group's writes, is its owner's alone (one account's backups of a day): read by the group,
//   written by no one else, and so is everything below it.
// - An older version shared each day folder of the backups among the accounts that saved that day.
//   Another account's entry in a folder of one account's (which its owner could remove) is moved
//   into a folder of that account's own made beside it, under the day's name and six letters and
//   digits ("2026.03.05-k3j9x1"), where that account's program finds and prunes it.
// - "Retorno" and "Backup" must be root's, sticky folders: one that is no folder (a member's link,
//   FIFO or file) is moved aside and a new one made; an account's folder under either name is made
//   root's, and each entry in it stays its owner's.
//
// Each folder is held open and its entries are opened relative to it without following a link,
// checked, and changed through their own descriptors. A link is never followed, and a file with a
// second name (which may be a member's hard link to a file elsewhere) is left as it is: nothing
// outside the folder can change.
//
//     velmora_preparar_pasta <pasta> <grupo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kRetorno = "Retorno";
constexpr const char *kBackup = "Backup";
// The program's own folders lie a few levels below the configuration folder. A member may make a
// tree as deep as it likes; walked whole, it would take a descriptor a level (until none is left
// and the set-up fails at every run) and a path a level. What lies deeper is left as it is.
constexpr int kProfundidadeMaxima = 32;
// The letters and digits of a folder made for one account's entries, as the program names its own
// day folders when the day's name is taken.
constexpr int kLetrasSorteadas = 6;
constexpr int kTentativasDeNome = 16;

// An open descriptor, closed when it goes.
class Descritor
{
public:
    // clang-format off
    explicit Descritor(int fd) noexcept : m_fd(fd) {}
    // clang-format on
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
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// What a folder is to the set-up: a folder of the group, whose entries any member may replace; a
// sticky folder, where each entry stays its owner's; a folder of one account's own (or below one),
// which the group reads and writes nothing in; "Retorno" or "Backup", which the program uses only
// as root's sticky folders.
enum class Tipo { DoGrupo, CadaUmOSeu, DoDono, DoPrograma };

// Where another account's entries found in a folder of one account's go: the root's sticky folder
// that holds that folder (its descriptor, not owned here, and its path), and the name of the day
// the new folders are named after. No folder when the walk is not below one.
struct Separacao {
    int pasta = -1;
    std::string caminho;
    std::string base;
};

std::string nomeDaConta(uid_t uid)
{
    const passwd *pw = ::getpwuid(uid);
    return pw && pw->pw_name && *pw->pw_name ? std::string(pw->pw_name) : std::to_string(uid);
}

std::string letrasSorteadas()
{
    static const char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kLetrasSorteadas] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        for (unsigned char &b : bytes)
            b = static_cast<unsigned char>(std::rand());
    }
    std::string r;
    for (unsigned char b : bytes)
        r += kLetras[b % (sizeof kLetras - 1)];
    return r;
}

// The day a folder of backups is named after ("2026.03.05" of "2026.03.05" and of
// "2026.03.05-k3j9x1"); any other name as it is (shortened so that a suffix still fits).
std::string baseDoNome(const char *nome)
{
    const std::string n = nome;
    const bool dia = n.size() >= 10 && n[4] == '.' && n[7] == '.' && std::string(n, 0, 10).find_first_not_of("0123456789.") == std::string::npos;
    return dia ? n.substr(0, 10) : n.substr(0, 200);
}

// The walk over one folder tree: the group, and whether every change went through.
class Preparacao
{
public:
    // clang-format off
    explicit Preparacao(gid_t grupo) noexcept : m_grupo(grupo) {}
    // clang-format on

    // "Retorno" and "Backup" in the folder held by `topo` as the program uses them: a folder in
    // each place, made when missing; whatever else stands there is moved aside first.
    void lugaresDoPrograma(int topo, const std::string &caminho);
    // Prepares the folder held by `fd` (which it takes), of the kind `tipo`, and everything below
    // it. `profundidade`: levels below the top.
    void pasta(int fd, const std::string &caminho, int profundidade, Tipo tipo, const Separacao &separacao);
    bool semFalhas() const noexcept { return m_falhas == 0; }

private:
    void arquivo(int pasta, const char *nome, const std::string &caminho, bool doGrupo);
    // Owner (when not -1) and group, then the rights `modo(rights now)`, through `fd`. An entry of
    // an account that stays that account's gets no right for the group its members did not have
    // before, whatever `modo` gives. False when a change failed.
    template <typename Modo> bool ajustar(int fd, const std::string &caminho, uid_t dono, Modo modo);
    // Another account's entries in the folder `fd` of the account `dono` moved to folders of their
    // own in separacao.pasta.
    void separar(int fd, const std::string &caminho, uid_t dono, const Separacao &separacao, int profundidade);
    void falha(const std::string &caminho, const std::string &oQue, int erro)
    {
        std::fprintf(stderr, "velmora.sh pasta: não foi possível %s %s: %s\n", oQue.c_str(), caminho.c_str(), std::strerror(erro));
        ++m_falhas;
    }

    gid_t m_grupo;
    int m_falhas = 0;
};

// What an entry that went away or was swapped for something else between two looks gives: it is
// no longer the entry that was looked at, and nothing is done to it.
bool mudouDeLugar(int erro) noexcept
{
    return erro == ENOENT || erro == ELOOP || erro == ENOTDIR || erro == ENXIO;
}

// What the members of `grupo` may do with the entry `st` now, as group rights: its group's when it
// is of that group, otherwise what it gives everyone.
mode_t doGrupoAgora(const struct stat &st, gid_t grupo) noexcept
{
    return st.st_gid == grupo ? (st.st_mode & S_IRWXG) : (st.st_mode & S_IRWXO) << 3;
}

template <typename Modo> bool Preparacao::ajustar(int fd, const std::string &caminho, uid_t dono, Modo modo)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        return false;
    }
    // Root's entries, and those made root's here, get what the group should have; an account's
    // keeps what its owner gave the group's members.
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

void Preparacao::lugaresDoPrograma(int topo, const std::string &caminho)
{
    for (const char *nome : {kRetorno, kBackup}) {
        const std::string dele = caminho + '/' + nome;
        struct stat st = {};
        if (::fstatat(topo, nome, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
            // A member's link, FIFO or file in the program's place: moved aside under a name of its
            // own, as it is. Should a member have swapped a folder in meanwhile, that goes back.
            for (int tentativa = 0; tentativa < kTentativasDeNome; ++tentativa) {
                const std::string afastado = std::string(nome) + ".afastado-" + letrasSorteadas();
                if (::renameat2(topo, nome, topo, afastado.c_str(), RENAME_NOREPLACE) != 0) {
                    if (errno == EEXIST)
                        continue;
                    if (!mudouDeLugar(errno))
                        falha(dele, "afastar", errno);
                    break;
                }
                struct stat movido = {};
                if (::fstatat(topo, afastado.c_str(), &movido, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(movido.st_mode)
                    && ::renameat2(topo, afastado.c_str(), topo, nome, RENAME_NOREPLACE) == 0)
                    break;
                std::fprintf(stderr, "velmora.sh pasta: o que estava em %s (da conta %s) não serve ao programa; passou a %s/%s\n", dele.c_str(),
                             nomeDaConta(movido.st_uid).c_str(), caminho.c_str(), afastado.c_str());
                break;
            }
        }
        // Made here, inside the held folder; a folder that already holds the name stays.
        if (::mkdirat(topo, nome, 0700) != 0 && errno != EEXIST)
            falha(dele, "criar", errno);
    }
}

void Preparacao::pasta(int fd, const std::string &caminho, int profundidade, Tipo tipo, const Separacao &separacao)
{
    DIR *lista = ::fdopendir(fd);
    if (!lista) {
        falha(caminho, "abrir a pasta", errno);
        ::close(fd);
        return;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        ::closedir(lista);
        return;
    }
    if (tipo == Tipo::DoPrograma) {
        // Root's, also one an account made (an older version, or a member in place of root's): its
        // owner could remove every other account's entries.
        ajustar(fd, caminho, 0, [](mode_t) -> mode_t { return 03770; });
        tipo = Tipo::CadaUmOSeu;
    } else if (tipo == Tipo::CadaUmOSeu) {
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_ISVTX | S_IRWXG) & ~mode_t(S_IRWXO); });
    } else if (tipo == Tipo::DoDono) {
        // Its owner's alone: no member removes, renames or adds an entry there.
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_IRGRP | S_IXGRP) & ~mode_t(S_IWGRP | S_IRWXO); });
        if (separacao.pasta >= 0 && ::fstat(fd, &st) == 0)
            separar(fd, caminho, st.st_uid, separacao, profundidade);
    } else {
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_IRWXG) & ~mode_t(S_IRWXO); });
    }
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        ::closedir(lista);
        return;
    }
    // The folders of a root's sticky folder are each one account's, and another account's entries
    // found in one go to a folder of that account's beside it.
    const bool separaAbaixo = tipo == Tipo::CadaUmOSeu && st.st_uid == 0 && (st.st_mode & S_ISVTX);
    while (const dirent *e = ::readdir(lista)) {
        const char *nome = e->d_name;
        if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
            continue;
        const std::string dele = caminho + '/' + nome;
        const bool doPrograma = profundidade == 0 && (std::strcmp(nome, kRetorno) == 0 || std::strcmp(nome, kBackup) == 0);
        struct stat entrada = {};
        if (::fstatat(fd, nome, &entrada, AT_SYMLINK_NOFOLLOW) != 0) {
            if (!mudouDeLugar(errno))
                falha(dele, "ler", errno);
            continue;
        }
        if (S_ISDIR(entrada.st_mode)) {
            if (profundidade + 1 > kProfundidadeMaxima) {
                std::fprintf(stderr, "velmora.sh pasta: %s está a mais de %d pastas da pasta de configurações; ficou como está\n", dele.c_str(),
                             kProfundidadeMaxima);
                continue;
            }
            const int sub = ::openat(fd, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                if (!mudouDeLugar(errno))
                    falha(dele, "abrir a pasta", errno);
                continue;
            }
            // What the folder is, from the folder opened (not from the look at its name).
            struct stat sst = {};
            if (::fstat(sub, &sst) != 0) {
                falha(dele, "ler os direitos de", errno);
                ::close(sub);
                continue;
            }
            Tipo abaixo = Tipo::DoDono;
            if (doPrograma)
                abaixo = Tipo::DoPrograma;
            else if (tipo != Tipo::DoGrupo)
                abaixo = Tipo::DoDono;
            else if (sst.st_mode & S_ISVTX)
                abaixo = Tipo::CadaUmOSeu;
            else if (sst.st_uid == 0 || (doGrupoAgora(sst, m_grupo) & S_IWGRP))
                abaixo = Tipo::DoGrupo;
            Separacao aqui = separacao;
            if (separaAbaixo)
                aqui = Separacao{fd, caminho, baseDoNome(nome)};
            else if (abaixo != Tipo::DoDono)
                aqui = Separacao{};
            pasta(sub, dele, profundidade + 1, abaixo, aqui);
        } else if (doPrograma) {
            std::fprintf(stderr, "velmora.sh pasta: %s não é uma pasta; ficou como está\n", dele.c_str());
        } else if (S_ISREG(entrada.st_mode)) {
            arquivo(fd, nome, dele, tipo == Tipo::DoGrupo);
        }
        // Links, FIFOs, sockets and devices are none of the program's: left as they are.
    }
    ::closedir(lista);
}

void Preparacao::separar(int fd, const std::string &caminho, uid_t dono, const Separacao &separacao, int profundidade)
{
    // The entries and their owners, read through a descriptor of the folder's own.
    const auto deOutros = [&](std::map<uid_t, std::vector<std::string>> *porDono) {
        porDono->clear();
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
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 && ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
                && st.st_uid != dono)
                (*porDono)[st.st_uid].push_back(e->d_name);
        }
        ::closedir(lista);
        return true;
    };
    std::map<uid_t, std::vector<std::string>> porDono;
    if (!deOutros(&porDono) || porDono.empty())
        return;
    // Root's while they move, so that its owner can neither remove nor swap them meanwhile; the
    // entries are read again once no one else can change them.
    if (dono != 0 && ::fchown(fd, 0, uid_t(-1)) != 0) {
        falha(caminho, "separar as entradas de outras contas em", errno);
        return;
    }
    bool tudo = deOutros(&porDono);
    for (const auto &[outraConta, nomes] : porDono) {
        Descritor nova(-1);
        std::string nome;
        for (int tentativa = 0; tentativa < kTentativasDeNome && nova.fd() < 0; ++tentativa) {
            nome = separacao.base + '-' + letrasSorteadas();
            // Made closed, root's: no member renames or fills it in root's sticky folder.
            if (::mkdirat(separacao.pasta, nome.c_str(), 0700) != 0) {
                if (errno == EEXIST)
                    continue;
                break;
            }
            nova.trocar(::openat(separacao.pasta, nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
        const std::string caminhoNovo = separacao.caminho + '/' + nome;
        if (nova.fd() < 0) {
            falha(caminhoNovo, "criar uma pasta para a conta " + nomeDaConta(outraConta) + " em", errno);
            tudo = false;
            continue;
        }
        int movidas = 0;
        for (const std::string &n : nomes) {
            if (::renameat2(fd, n.c_str(), nova.fd(), n.c_str(), RENAME_NOREPLACE) == 0)
                ++movidas;
            else if (!mudouDeLugar(errno)) {
                falha(caminho + '/' + n, "mover para " + caminhoNovo + ":", errno);
                tudo = false;
            }
        }
        std::fprintf(stderr, "velmora.sh pasta: %d entrada(s) da conta %s em %s passaram para %s, uma pasta só dela\n", movidas,
                     nomeDaConta(outraConta).c_str(), caminho.c_str(), caminhoNovo.c_str());
        if (::fchown(nova.fd(), outraConta, m_grupo) != 0 || ::fchmod(nova.fd(), 02750) != 0) {
            falha(caminhoNovo, "dar à conta " + nomeDaConta(outraConta) + ":", errno);
            tudo = false;
            continue;
        }
        // What it holds is walked as any folder of one account's: a folder of the account's that came
        // with it may hold entries of yet another account.
        pasta(nova.soltar(), caminhoNovo, profundidade, Tipo::DoDono, separacao);
    }
    // Given back to its owner only when no other account's entry stayed: otherwise it stays root's,
    // and its owner's program makes another folder of its own.
    if (dono != 0 && tudo && deOutros(&porDono) && porDono.empty() && ::fchown(fd, dono, uid_t(-1)) != 0)
        falha(caminho, "devolver à sua conta", errno);
}

void Preparacao::arquivo(int pasta, const char *nome, const std::string &caminho, bool doGrupo)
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
    struct stat st = {};
    if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if (st.st_nlink > 1) {
        std::fprintf(stderr,
                     "velmora.sh pasta: %s tem outro nome (uma ligação física, talvez a um arquivo de fora da pasta); "
                     "ficou como está\n",
                     caminho.c_str());
        return;
    }
    if (!doGrupo) {
        // Its writer's: the group only reads it.
        ajustar(fd.fd(), caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_IRGRP) & ~mode_t(S_IWGRP | S_IXGRP | S_IRWXO); });
    } else {
        // Executable by the group where its owner (or anyone) may run it, as "chmod g+rwX" does.
        ajustar(fd.fd(), caminho, uid_t(-1),
                [](mode_t m) -> mode_t { return (m | S_IRGRP | S_IWGRP | ((m & (S_IXUSR | S_IXGRP | S_IXOTH)) ? S_IXGRP : 0)) & ~mode_t(S_IRWXO); });
    }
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
    Preparacao preparacao(grupo->gr_gid);
    preparacao.lugaresDoPrograma(topo.fd(), caminho);
    preparacao.pasta(topo.soltar(), caminho, 0, Tipo::DoGrupo, Separacao{});
    return preparacao.semFalhas() ? 0 : 1;
}
