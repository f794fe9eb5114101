// Gives the configuration folder, as root, the rights through which the program's users share it:
// everything the group's, folders set-group-ID and group-writable, files readable and writable by
// the group, nothing for others; "Retorno" and "Backup" root's and sticky, each file in them only
// readable by the group; every folder below "Backup" (one account's backups of a day) its owner's,
// read by the group and written by no one else. The owners' own rights stay as they are.
//
// Every member of the group may rename, swap and link entries in the folder while this runs, so
// no entry is ever changed by its name: each folder is held open and its entries are opened
// relative to it without following a link, checked, and changed through their own descriptors.
// A link is never followed, and a file with a second name (which may be a member's hard link to a
// file elsewhere) is left as it is: nothing outside the folder can change.
//
//     velmora_preparar_pasta <pasta> <grupo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kRetorno = "Retorno";
constexpr const char *kBackup = "Backup";
// The program's own folders lie a few levels below the configuration folder. A member may make a
// tree as deep as it likes; walked whole, it would take a descriptor a level (until none is left
// and the set-up fails at every run) and a path a level. What lies deeper is left as it is.
constexpr int kProfundidadeMaxima = 32;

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

private:
    int m_fd;
};

// What a folder is to the set-up: any folder of the configuration folder; "Retorno" or "Backup",
// where every account of the group keeps files of its own (root's and sticky); a folder below
// "Backup", one account's own, which the group only reads.
enum class Tipo { Comum, Retorno, Backup, DoDono };

// The walk over one folder tree: the group, and whether every change went through.
class Preparacao
{
public:
    // clang-format off
    explicit Preparacao(gid_t grupo) noexcept : m_grupo(grupo) {}

    // Prepares the folder held by `fd` (which it takes), of the kind `tipo`, and everything below
    // it. `profundidade`: levels below the top.
    void pasta(int fd, const std::string &caminho, int profundidade, Tipo tipo);
    // clang-format on
    bool semFalhas() const noexcept { return m_falhas == 0; }

private:
    void arquivo(int pasta, const char *nome, const std::string &caminho, bool deQuemEscreveu);
    // Owner (when not -1) and group, then the rights `modo(rights now)`, through `fd`; false when
    // a change failed.
    template <typename Modo> bool ajustar(int fd, const std::string &caminho, uid_t dono, Modo modo);
    void falha(const std::string &caminho, const char *oQue, int erro)
    {
        std::fprintf(stderr, "velmora.sh pasta: não foi possível %s %s: %s\n", oQue, caminho.c_str(), std::strerror(erro));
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

template <typename Modo> bool Preparacao::ajustar(int fd, const std::string &caminho, uid_t dono, Modo modo)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        falha(caminho, "ler os direitos de", errno);
        return false;
    }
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
    const mode_t novo = modo(agora);
    if (novo != agora && ::fchmod(fd, novo) != 0) {
        falha(caminho, "mudar os direitos de", errno);
        return false;
    }
    return true;
}

void Preparacao::pasta(int fd, const std::string &caminho, int profundidade, Tipo tipo)
{
    const bool topo = profundidade == 0;
    DIR *lista = ::fdopendir(fd);
    if (!lista) {
        falha(caminho, "abrir a pasta", errno);
        ::close(fd);
        return;
    }
    // "Retorno" and "Backup" are root's: the account that owned one could remove every other
    // account's pairs or backups. A folder below "Backup" stays its owner's, closed to the group's
    // writes, so that no member removes, renames or adds an entry there.
    if (tipo == Tipo::Retorno || tipo == Tipo::Backup)
        ajustar(fd, caminho, 0, [](mode_t) -> mode_t { return 03770; });
    else if (tipo == Tipo::DoDono)
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_IRGRP | S_IXGRP) & ~mode_t(S_IWGRP | S_IRWXO); });
    else
        ajustar(fd, caminho, uid_t(-1), [](mode_t m) -> mode_t { return (m | S_ISGID | S_IRWXG) & ~mode_t(S_IRWXO); });
    // In "Retorno" and "Backup", below "Backup", and in any sticky folder, every file stays its
    // writer's: the group only reads it.
    struct stat st = {};
    const bool deQuemEscreveu = tipo != Tipo::Comum || (::fstat(fd, &st) == 0 && (st.st_mode & S_ISVTX));
    while (const dirent *e = ::readdir(lista)) {
        const char *nome = e->d_name;
        if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
            continue;
        const std::string dele = caminho + '/' + nome;
        const bool ehRetorno = topo && std::strcmp(nome, kRetorno) == 0;
        const bool ehBackup = topo && std::strcmp(nome, kBackup) == 0;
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
            const Tipo abaixo = ehRetorno                      ? Tipo::Retorno
                : ehBackup                                     ? Tipo::Backup
                : tipo == Tipo::Backup || tipo == Tipo::DoDono ? Tipo::DoDono
                                                               : Tipo::Comum;
            pasta(sub, dele, profundidade + 1, abaixo);
        } else if (ehRetorno || ehBackup) {
            std::fprintf(stderr, "velmora.sh pasta: %s não é uma pasta; ficou como está\n", dele.c_str());
        } else if (S_ISREG(entrada.st_mode)) {
            arquivo(fd, nome, dele, deQuemEscreveu);
        }
        // Links, FIFOs, sockets and devices are none of the program's: left as they are.
    }
    ::closedir(lista);
}

void Preparacao::arquivo(int pasta, const char *nome, const std::string &caminho, bool deQuemEscreveu)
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
    if (deQuemEscreveu) {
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
    // Made here, inside the held folder; whatever already holds the name stays.
    for (const char *nome : {kRetorno, kBackup}) {
        if (::mkdirat(topo.fd(), nome, 0700) != 0 && errno != EEXIST) {
            std::fprintf(stderr, "velmora.sh pasta: não foi possível criar %s/%s: %s\n", caminho.c_str(), nome, std::strerror(errno));
            return 2;
        }
    }
    Preparacao preparacao(grupo->gr_gid);
    preparacao.pasta(topo.soltar(), caminho, 0, Tipo::Comum);
    return preparacao.semFalhas() ? 0 : 1;
}
