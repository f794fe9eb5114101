// The group's rights on what the program makes and keeps in the shared configuration folder: a
// folder's, a file's, and a folder of each member's files. Any member of the group may swap a name
// there for a link at any moment, so every entry is held by a descriptor opened without following a
// link, checked, and changed through it.

#include "TextoArquivo.h"

#include "Ostrak_RotinasGerais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

// The rights of what the descriptor `fd` (O_PATH is enough) holds, changed through it: fchmod takes
// no O_PATH descriptor, its name under /proc does.
bool mudarDireitos(int fd, mode_t direitos)
{
    return ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), direitos) == 0;
}

// Gives the group, through `fd`, what the owner has of the file it holds (`st`, its state): only
// reading in a folder where each member's files are their writer's (`deCadaUm`, a sticky folder).
void darAoGrupoOQueODonoTem(int fd, const struct stat &st, bool deCadaUm)
{
    const mode_t atual = st.st_mode & 07777;
    const mode_t doGrupo = deCadaUm ? (atual & S_IRUSR) >> 3 : (atual & S_IRWXU) >> 3;
    const mode_t novo = (atual & ~mode_t(S_IRWXG)) | doGrupo;
    if (novo != atual)
        mudarDireitos(fd, novo);
}

// The rights of a folder this process made: in the shared configuration folder, the owner's and
// the group's (set-group-ID, so that what is made inside belongs to the group too) and none for
// others, sticky where each member's files are its own. Elsewhere, the umask rules, except for a
// folder of each one's files, which the group only reads.
void darDireitosDePasta(const QString &caminho, AcessoDoGrupo acesso, bool pastaCompartilhada)
{
    // Held by a descriptor, opened without following a link: any member of the group may swap the
    // name for a link to somewhere else meanwhile (root makes folders here too).
    const int fd = ::open(QFile::encodeName(QFileInfo(caminho).absoluteFilePath()).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) {
        mode_t novo = st.st_mode & 07777;
        if (pastaCompartilhada)
            novo = S_ISGID | S_IRWXU | S_IRWXG | (acesso == AcessoDoGrupo::CadaUmOSeu ? S_ISVTX : 0);
        else if (acesso == AcessoDoGrupo::CadaUmOSeu)
            novo = S_IRWXU | S_IRGRP | S_IXGRP;
        if (novo != (st.st_mode & 07777))
            mudarDireitos(fd, novo);
    }
    ::close(fd);
}

bool pastaDeGrupo(const QString &pasta)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pasta).constData(), &st) == 0 && (st.st_mode & S_ISGID);
}

} // namespace

bool pastaCompartilhada(const QString &pasta)
{
    return pastaDeGrupo(pasta);
}

void compartilharComOGrupo(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (!pastaDeGrupo(info.absolutePath()))
        return;
    const QByteArray nome = QFile::encodeName(info.absoluteFilePath());
    struct stat st {};
    if (::lstat(nome.constData(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_uid != ::geteuid())
        return;
    if (S_ISDIR(st.st_mode)) {
        darDireitosDePasta(caminho, AcessoDoGrupo::Escrita, true);
        return;
    }
    // Checked and changed through one descriptor, opened without following a link: any member of
    // the group may swap the name for a link to somewhere else meanwhile (root writes here too).
    const int fd = ::open(nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const auto fechar = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return;
    // In a sticky folder each member's file is its writer's: the group reads it.
    struct stat pasta {};
    const bool deCadaUm = ::stat(QFile::encodeName(info.absolutePath()).constData(), &pasta) == 0 && (pasta.st_mode & S_ISVTX);
    darAoGrupoOQueODonoTem(fd, st, deCadaUm);
}

void ajustarPasta(const QString &pasta, AcessoDoGrupo acesso)
{
    // Any member of the group may swap a name of the shared folder for a link to somewhere else at
    // any moment (root runs this too): the folder is opened from its parent without following a
    // link, each file from the folder likewise, and each is checked and changed through its own
    // descriptor, never by its name again.
    const QString absoluta = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    const int acima = ::open(QFile::encodeName(QFileInfo(absoluta).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (acima < 0)
        return;
    const auto fecharAcima = qScopeGuard([acima] { ::close(acima); });
    struct stat st {};
    // Only the shared folder's rules are the program's; elsewhere the user's own choice stays.
    if (::fstat(acima, &st) != 0 || !(st.st_mode & S_ISGID))
        return;
    const int fd = ::openat(acima, QFile::encodeName(QFileInfo(absoluta).fileName()).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *lista = ::fdopendir(fd);
    if (!lista) {
        ::close(fd);
        return;
    }
    const auto fechar = qScopeGuard([lista] { ::closedir(lista); });
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid())
        return;
    const mode_t novo = S_ISGID | S_IRWXU | S_IRWXG | (acesso == AcessoDoGrupo::CadaUmOSeu ? S_ISVTX : 0);
    if (novo != (st.st_mode & 07777))
        ::fchmod(fd, novo);
    if (acesso != AcessoDoGrupo::CadaUmOSeu)
        return;
    // In a sticky folder each member's file is its writer's: the group reads it.
    const bool deCadaUm = ::fstat(fd, &st) == 0 && (st.st_mode & S_ISVTX);
    while (const dirent *e = ::readdir(lista)) {
        // O_PATH: the file is neither read nor waited for (a FIFO, a lease).
        const int arquivo = ::openat(fd, e->d_name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (arquivo < 0)
            continue;
        // A file of another account, a link, and a file with a second name (maybe a member's hard
        // link to a file elsewhere) stay as they are.
        struct stat a {};
        if (::fstat(arquivo, &a) == 0 && S_ISREG(a.st_mode) && a.st_uid == ::geteuid() && a.st_nlink == 1)
            darAoGrupoOQueODonoTem(arquivo, a, deCadaUm);
        ::close(arquivo);
    }
}

bool criarPastas(const QString &pasta, QString *erro, AcessoDoGrupo acesso)
{
    if (const QString link = linkNoCaminhoDaConfiguracao(pasta); !link.isEmpty()) {
        const QString texto = QStringLiteral("%1 é um link simbólico; por segurança, nada é gravado através dele").arg(link);
        Alimenta_Log(QStringLiteral("Pasta %1 não criada: %2").arg(pasta, texto));
        if (erro)
            *erro = QStringLiteral("não foi possível criar a pasta %1: %2").arg(pasta, texto);
        return false;
    }
    QStringList novas;
    for (QString p = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()); !QFileInfo::exists(p) && p != QLatin1String("/");
         p = QFileInfo(p).path())
        novas.prepend(p);
    if (!QDir().mkpath(pasta)) {
        if (erro)
            *erro = QStringLiteral("não foi possível criar a pasta %1").arg(pasta);
        return false;
    }
    // Level by level from the top, so that each level knows whether its parent is shared.
    for (const QString &p : std::as_const(novas))
        darDireitosDePasta(p, p == novas.last() ? acesso : AcessoDoGrupo::Escrita, pastaDeGrupo(QFileInfo(p).path()));
    return true;
}

} // namespace TextoArquivo
