#pragma once
// Another physician's account of the group that shares the configuration folder, for the tests of
// what two accounts (and their programs) do on one folder: the folder as the setup leaves it
// (owned by the test's group, set-group-ID, group-writable), a child process that becomes another
// account of that group, and a child that holds the folder's write lock as such an account.
// As root (CI) the child really is another account; otherwise it is another process of the same
// account, which is all an unprivileged run can make.

#include "NomesDaPasta.h"
#include "PastaDaConta.h"
#include "TextoArquivo.h"
#include "TravaDeGravacao.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <functional>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace OutraConta {

// A group of the program's users that no account of the machine names: the test's own.
constexpr gid_t kGrupo = 4242;
// Two accounts of that group: "nobody" and an account without a name.
constexpr uid_t kPrimeira = 65534;
constexpr uid_t kSegunda = 4243;
// An account without a name outside that group, with a group of its own of the same number.
constexpr uid_t kDeFora = 4244;

// The configuration folder (and the temporary folder above it, which others may only cross) as
// the setup leaves it.
inline void prepararPasta(const QString &temporaria, const QString &pasta)
{
    ASSERT_EQ(::chmod(QFile::encodeName(temporaria).constData(), 0711), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), uid_t(-1), kGrupo), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 02770), 0);
}

// "Retorno" (or another name of the configuration folder) as the setup makes it: root's when the
// test runs as root, of the group of the program's users, sticky and set-group-ID.
inline void prepararRetorno(const QString &caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    ASSERT_EQ(::mkdir(nome.constData(), 0700), 0) << caminho.toStdString();
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(nome.constData(), 0, kGrupo), 0);
    }
    ASSERT_EQ(::chmod(nome.constData(), 03770), 0);
}

// "Backup" as the setup makes it: the same rights as "Retorno" (each account's day folders stay
// its own).
inline void prepararBackup(const QString &caminho)
{
    prepararRetorno(caminho);
}

// The mark the set-up gives its "Backup" or "Retorno" (`nome`), which the program reads: given only
// as root, as the set-up gives it.
inline void marcar(const QString &caminho, const char *nome)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::lsetxattr(QFile::encodeName(caminho).constData(), NomesDaPasta::kMarca, nome, std::strlen(nome), 0), 0) << caminho.toStdString();
    }
}

// Every entry below `pasta`, as paths relative to it, sorted: what a member of the group may have
// reached there.
inline QStringList arvore(const QString &pasta)
{
    QStringList r;
    QDirIterator i(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (i.hasNext())
        r.append(QDir(pasta).relativeFilePath(i.next()));
    r.sort();
    return r;
}

// An entry as the test sees it: its rights (with the set-ID and sticky bits), its owner and group,
// and, for a link, where it leads; "(nada)" when there is none.
inline QString retrato(const QString &caminho)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return QStringLiteral("(nada)");
    QString r = QStringLiteral("%1 %2:%3").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(st.st_uid).arg(st.st_gid);
    if (S_ISLNK(st.st_mode))
        r += QStringLiteral(" -> ") + QFile::symLinkTarget(caminho);
    return r;
}

// Every entry below `pasta` (links not followed), each with its retrato.
inline QStringList arvoreComDonos(const QString &pasta)
{
    QStringList r;
    for (const QString &relativo : arvore(pasta))
        r.append(relativo + QLatin1Char(' ') + retrato(pasta + QLatin1Char('/') + relativo));
    return r;
}

// The home of the account `uid` in the test's folder ("<VELMORA_COMMON_APPDATA>/conta-<uid>/home",
// as the runs of the real program as that account have it); empty outside a test's folder.
inline QString pastaPessoalDe(uid_t uid)
{
    const QString comum = QFile::decodeName(qgetenv("VELMORA_COMMON_APPDATA"));
    return comum.isEmpty() ? QString() : comum + QStringLiteral("/conta-%1/home").arg(uid);
}

// In a child process: becomes the account `uid` with `grupo` as its group (as root), and `outros`
// as its further groups, with a home of its own in the test's folder (made as root, then that
// account's), where the program keeps the account's own state (XDG_STATE_HOME: the system may name
// another home, or none, for the account); false when that failed.
inline bool tornarSe(uid_t uid, gid_t grupo = kGrupo, const QList<gid_t> &outros = {})
{
    if (::geteuid() != 0)
        return true;
    const QString pessoal = pastaPessoalDe(uid);
    if (!pessoal.isEmpty()) {
        const QByteArray conta = QFile::encodeName(QFileInfo(pessoal).path()), home = QFile::encodeName(pessoal);
        for (const QByteArray &pasta : {conta, home})
            if ((::mkdir(pasta.constData(), 0700) != 0 && errno != EEXIST) || ::chown(pasta.constData(), uid, grupo) != 0)
                return false;
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", home + "/.local/state");
    } else {
        qunsetenv("XDG_STATE_HOME");
    }
    const QList<gid_t> grupos = QList<gid_t>{grupo} + outros;
    return ::setgroups(size_t(grupos.size()), grupos.constData()) == 0 && ::setgid(grupo) == 0 && ::setuid(uid) == 0;
}

// Runs `acao` in a child process as the account `uid` and returns its exit status (0..255), or
// -1 when it did not end by itself.
inline int executarComo(uid_t uid, const std::function<int()> &acao)
{
    const pid_t filho = ::fork();
    if (filho < 0)
        return -1;
    if (filho == 0) {
        if (!tornarSe(uid))
            _exit(120);
        _exit(acao());
    }
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado))
        return -1;
    return WEXITSTATUS(estado);
}

// Runs `acao` in a child process as the account `uid` (with `grupo`, and `outros`) and returns the
// text it answers; "(a conta não pôde ser assumida)" or "(o processo não terminou por si)" when the
// child could not become that account or did not end by itself.
inline QString perguntarComo(uid_t uid, const std::function<QString()> &acao, gid_t grupo = kGrupo, const QList<gid_t> &outros = {})
{
    int canal[2];
    if (::pipe(canal) != 0)
        return QStringLiteral("(pipe)");
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        if (!tornarSe(uid, grupo, outros))
            _exit(120);
        const QByteArray resposta = acao().toUtf8();
        for (qsizetype feito = 0; feito < resposta.size();) {
            const ssize_t n = ::write(canal[1], resposta.constData() + feito, size_t(resposta.size() - feito));
            if (n <= 0)
                _exit(121);
            feito += n;
        }
        _exit(0);
    }
    ::close(canal[1]);
    QByteArray lido;
    char bloco[4096];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof(bloco))) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        lido.append(bloco, n);
    }
    ::close(canal[0]);
    int estado = 0;
    if (filho < 0 || ::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado))
        return QStringLiteral("(o processo não terminou por si)");
    if (WEXITSTATUS(estado) == 120)
        return QStringLiteral("(a conta não pôde ser assumida)");
    return QString::fromUtf8(lido);
}

// Forgets what the program of the account `uid` (this process's own, 0 for root when the test runs
// as root) recorded of the folders it used (TextoArquivo::PastasUsadas, in the account's own folder):
// its next save and close act as at a first use.
inline void esquecerPastasUsadas(uid_t uid)
{
    const auto esquecer = [] {
        const QString pasta = TextoArquivo::caminhoDaPastaFixaDaConta();
        for (const QString &nome : QDir(pasta).entryList({QStringLiteral("pastas-usadas-*")}, QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(pasta + QLatin1Char('/') + nome);
        return QString();
    };
    if (uid == ::geteuid())
        esquecer();
    else
        perguntarComo(uid, esquecer);
}

// A member of the group at work in a child process as another account, from iniciar() until
// parar(): the child learns that it is to stop when the pipe `parar` it is given reaches its end,
// and may tell the parent it is ready by writing a byte to `pronto` (iniciar waits for it when
// asked). parar() waits for the child: whether it ended by itself with status 0.
class MembroEmOutroProcesso
{
public:
    ~MembroEmOutroProcesso() { parar(); }
    MembroEmOutroProcesso(const MembroEmOutroProcesso &) = delete;
    MembroEmOutroProcesso &operator=(const MembroEmOutroProcesso &) = delete;

    bool parar()
    {
        if (m_parar >= 0) {
            extremosDeParada().removeAll(m_parar);
            ::close(m_parar);
            m_parar = -1;
        }
        if (m_filho > 0) {
            int estado = 0;
            m_ok = ::waitpid(m_filho, &estado, 0) == m_filho && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
            m_filho = -1;
        }
        return m_ok;
    }

protected:
    MembroEmOutroProcesso() = default;
    // `trabalho` runs in the child as `uid` and gives its exit status. False when the child could
    // not be made or, with esperarPronto, never said it was ready.
    bool iniciar(uid_t uid, const std::function<int(int parar, int pronto)> &trabalho, bool esperarPronto)
    {
        int pronto[2], parar[2];
        if (::pipe(pronto) != 0 || ::pipe(parar) != 0)
            return false;
        m_filho = ::fork();
        if (m_filho == 0) {
            ::close(pronto[0]);
            ::close(parar[1]);
            // The stop pipes of the other members at work: held here too, they would keep each of
            // those members from ever seeing its own pipe's end.
            for (const int outro : extremosDeParada())
                ::close(outro);
            if (!tornarSe(uid))
                _exit(120);
            _exit(trabalho(parar[0], pronto[1]));
        }
        ::close(pronto[1]);
        ::close(parar[0]);
        m_parar = parar[1];
        extremosDeParada().append(m_parar);
        char c = 0;
        const bool ok = m_filho > 0 && (!esperarPronto || ::read(pronto[0], &c, 1) == 1);
        ::close(pronto[0]);
        return ok;
    }

private:
    // The stop pipes' ends this process holds for the members at work.
    static QList<int> &extremosDeParada()
    {
        static QList<int> e;
        return e;
    }

    pid_t m_filho = -1;
    int m_parar = -1;
    bool m_ok = false;
};

// A member of the group that swaps two names of the folder (renameat2 with RENAME_EXCHANGE) as
// fast as it can, in a child process as the account `uid`, from construction until parar(). With
// `OriginalNoSeuNome` the child ends by putting back under `nome` what stood there at the start
// where a link stands there then. parar() says whether it swapped the names at all.
class TrocaDeNomes : public MembroEmOutroProcesso
{
public:
    enum class AoParar { ComoEstiver, OriginalNoSeuNome };

    TrocaDeNomes(const QByteArray &nome, const QByteArray &outro, AoParar aoParar = AoParar::ComoEstiver, uid_t uid = kPrimeira)
    {
        iniciar(
            uid,
            [&](int parar, int) {
                ::fcntl(parar, F_SETFL, O_NONBLOCK);
                long trocas = 0;
                for (char c;;) {
                    for (int i = 0; i < 64; ++i)
                        trocas += ::renameat2(AT_FDCWD, nome.constData(), AT_FDCWD, outro.constData(), RENAME_EXCHANGE) == 0;
                    if (::read(parar, &c, 1) == 0)
                        break;
                }
                struct stat st = {};
                if (aoParar == AoParar::OriginalNoSeuNome && ::lstat(nome.constData(), &st) == 0 && S_ISLNK(st.st_mode))
                    ::renameat2(AT_FDCWD, nome.constData(), AT_FDCWD, outro.constData(), RENAME_EXCHANGE);
                return trocas > 0 ? 0 : 1;
            },
            false);
    }
};

// The write lock of `pasta` held by another account of the group through a descriptor that only
// reads, from construction until the object goes. Should the code under test wait for the lock
// with no limit, the holder lets go after `segundos`: the write then goes through late and the
// test fails on what it finds, instead of hanging.
class TravaPresa
{
public:
    explicit TravaPresa(const QString &pasta, int segundos = 20)
    {
        int pronto[2], soltar[2];
        if (::pipe(pronto) != 0 || ::pipe(soltar) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        // The lock file as the program makes it, readable and writable by the group.
        {
            TextoArquivo::TravaDeGravacao criar(pasta);
            EXPECT_TRUE(criar.tentar());
        }
        const QByteArray arquivo = QFile::encodeName(pasta + QLatin1Char('/') + TextoArquivo::TravaDeGravacao::nome());
        m_filho = ::fork();
        if (m_filho == 0) {
            ::close(pronto[0]);
            ::close(soltar[1]);
            if (!tornarSe(kPrimeira))
                _exit(120);
            const int fd = ::open(arquivo.constData(), O_RDONLY | O_CLOEXEC);
            char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 's' : 'n';
            (void)!::write(pronto[1], &c, 1);
            pollfd espera{soltar[0], POLLIN, 0};
            ::poll(&espera, 1, segundos * 1000);
            _exit(0);
        }
        ::close(pronto[1]);
        ::close(soltar[0]);
        m_soltar = soltar[1];
        char c = 0;
        m_presa = m_filho > 0 && ::read(pronto[0], &c, 1) == 1 && c == 's';
        ::close(pronto[0]);
        EXPECT_TRUE(m_presa) << "the other account could not take the lock";
    }
    ~TravaPresa()
    {
        if (m_soltar >= 0)
            ::close(m_soltar);
        if (m_filho > 0) {
            int estado = 0;
            ::waitpid(m_filho, &estado, 0);
        }
    }
    TravaPresa(const TravaPresa &) = delete;
    TravaPresa &operator=(const TravaPresa &) = delete;
    bool presa() const { return m_presa; }

private:
    pid_t m_filho = -1;
    int m_soltar = -1;
    bool m_presa = false;
};

// A member of the group that acts the moment a removal begins in one of the folders `vigiadas`
// (the first entry removed from it, seen through inotify), in a child process as the account
// `uid`: `acao` is given the folder where the removal began. Constructed once the watch is in
// place, so that the removal may start at once. parar() says whether it acted while that folder
// was still there, that is, in the middle of the removal.
class AoComecarARemocao : public MembroEmOutroProcesso
{
public:
    AoComecarARemocao(const QList<QByteArray> &vigiadas, const std::function<void(const QByteArray &vigiada)> &acao, uid_t uid = kPrimeira)
    {
        const bool pronta = iniciar(
            uid,
            [&](int parar, int pronto) {
                const int avisos = ::inotify_init1(IN_CLOEXEC);
                QHash<int, QByteArray> porVigia;
                for (const QByteArray &v : vigiadas) {
                    const int vigia = ::inotify_add_watch(avisos, v.constData(), IN_DELETE | IN_DELETE_SELF);
                    if (vigia < 0)
                        return 121;
                    porVigia.insert(vigia, v);
                }
                if (::write(pronto, "p", 1) != 1)
                    return 122;
                pollfd espera[2] = {{avisos, POLLIN, 0}, {parar, POLLIN, 0}};
                while (::poll(espera, 2, -1) < 0 && errno == EINTR) { }
                if (!(espera[0].revents & POLLIN))
                    return 2; // stopped before any removal began
                alignas(inotify_event) char buffer[4096];
                if (::read(avisos, buffer, sizeof(buffer)) < ssize_t(sizeof(inotify_event)))
                    return 123;
                const QByteArray vigiada = porVigia.value(reinterpret_cast<const inotify_event *>(buffer)->wd);
                acao(vigiada);
                struct stat st = {};
                return ::lstat(vigiada.constData(), &st) == 0 ? 0 : 1;
            },
            true);
        EXPECT_TRUE(pronta) << "the member could not watch the folders";
    }
};

} // namespace OutraConta
