// The group's rights on what the program makes and keeps in the shared configuration folder: a
// folder's, a file's, and a folder of each member's files. Any member of the group may swap a name
// there for a link at any moment, so every entry is held by a descriptor opened without following a
// link from its folder held open, checked, and changed through it.

#include "DireitosDoGrupo.h"

#include "Ostrak_RotinasGerais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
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

} // namespace

void darDireitosDePastaCompartilhada(const PastaAberta &pasta, AcessoDoGrupo acesso)
{
    struct stat st = {};
    if (!pasta.estado(&st) || st.st_uid != ::geteuid())
        return;
    const mode_t novo = acesso == AcessoDoGrupo::SoDoDono ? S_ISGID | S_IRWXU | S_IRGRP | S_IXGRP
                                                          : S_ISGID | S_IRWXU | S_IRWXG | (acesso == AcessoDoGrupo::CadaUmOSeu ? S_ISVTX : 0);
    if (novo != (st.st_mode & 07777))
        mudarDireitos(pasta.fd(), novo);
}

QString nomeDaConta(uid_t uid)
{
    const passwd *pw = ::getpwuid(uid);
    return pw && pw->pw_name && *pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
}

QString nomeDoGrupo(gid_t gid)
{
    const group *gr = ::getgrgid(gid);
    return gr && gr->gr_name && *gr->gr_name ? QString::fromLocal8Bit(gr->gr_name) : QString::number(gid);
}

QString aoAdministrador(const QString &pedido)
{
    if (::geteuid() == 0)
        return pedido.left(1).toUpper() + pedido.mid(1);
    return QStringLiteral("Peça ao administrador do computador que ") + pedido;
}

bool pastaCompartilhada(const QString &pasta)
{
    struct stat st = {};
    return PastaAberta::abrir(pasta).estado(&st) && (st.st_mode & S_ISGID);
}

void compartilharDescritor(int fd, const PastaAberta &pasta)
{
    struct stat st = {}, dono = {};
    if (fd < 0 || !pasta.estado(&dono) || !(dono.st_mode & S_ISGID))
        return;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid())
        return;
    if (S_ISDIR(st.st_mode)) {
        const mode_t novo = S_ISGID | S_IRWXU | S_IRWXG;
        if (novo != (st.st_mode & 07777))
            mudarDireitos(fd, novo);
        return;
    }
    // A file with a second name (maybe a member's hard link to a file elsewhere) stays as it is.
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
        return;
    // In a sticky folder each member's file is its writer's: the group reads it.
    darAoGrupoOQueODonoTem(fd, st, dono.st_mode & S_ISVTX);
}

void compartilharComOGrupo(const QString &caminho)
{
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido())
        return;
    // Checked and changed through one descriptor, opened from the folder without following a link:
    // any member of the group may swap the name for a link to somewhere else meanwhile (root writes
    // here too).
    const int fd = lugar.pasta.abrirArquivo(lugar.nome, O_PATH);
    if (fd < 0)
        return;
    const auto fechar = qScopeGuard([fd] { ::close(fd); });
    compartilharDescritor(fd, lugar.pasta);
}

void ajustarPasta(const QString &pasta, AcessoDoGrupo acesso)
{
    // Any member of the group may swap a name of the shared folder for a link to somewhere else at
    // any moment (root runs this too): the folder is opened from its parent without following a
    // link, each file from the folder likewise, and each is checked and changed through its own
    // descriptor, never by its name again.
    const Lugar lugar = lugarDe(QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()));
    struct stat st = {};
    // Only the shared folder's rules are the program's; elsewhere the user's own choice stays.
    if (!lugar.valido() || !lugar.pasta.estado(&st) || !(st.st_mode & S_ISGID))
        return;
    const PastaAberta aberta = lugar.pasta.descer(lugar.nome);
    if (!aberta.aberta())
        return;
    darDireitosDePastaCompartilhada(aberta, acesso);
    if (acesso != AcessoDoGrupo::CadaUmOSeu)
        return;
    // In a sticky folder each member's file is its writer's: the group reads it.
    const bool deCadaUm = aberta.estado(&st) && (st.st_mode & S_ISVTX);
    QList<EntradaDaPasta> entradas;
    aberta.listar(&entradas);
    for (const EntradaDaPasta &e : std::as_const(entradas)) {
        if (e.tipo != TipoDeEntrada::Arquivo)
            continue;
        // O_PATH: the file is neither read nor waited for (a FIFO, a lease).
        const int arquivo = aberta.abrirArquivo(e.nome, O_PATH);
        if (arquivo < 0)
            continue;
        // A file of another account, a link, and a file with a second name (maybe a member's hard
        // link to a file elsewhere) stay as they are.
        struct stat a = {};
        if (::fstat(arquivo, &a) == 0 && S_ISREG(a.st_mode) && a.st_uid == ::geteuid() && a.st_nlink == 1)
            darAoGrupoOQueODonoTem(arquivo, a, deCadaUm);
        ::close(arquivo);
    }
}

PastaAberta criarEAbrirPastas(const QString &pasta, QString *erro, AcessoDoGrupo acesso)
{
    const QString absoluta = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    const auto falhar = [&](const QString &motivo) {
        Alimenta_Log(QStringLiteral("Pasta %1 não criada: %2").arg(pasta, motivo));
        if (erro)
            *erro = QStringLiteral("não foi possível criar a pasta %1: %2").arg(pasta, motivo);
        return PastaAberta();
    };
    // Where the walk starts: inside the configuration folder, the folder held for the run; elsewhere
    // (a physician's own folder) the nearest level that exists, as its path says.
    PastaAberta atual;
    QString falta;
    QString motivo;
    if (PastaAberta::dentroDaConfiguracao(absoluta)) {
        atual = PastaAberta::daConfiguracao(&motivo);
        falta = absoluta.mid(atual.caminho().size() + 1);
    } else {
        QString existente = absoluta;
        while (existente != QLatin1String("/") && !QFileInfo(existente).isDir())
            existente = QFileInfo(existente).path();
        atual = PastaAberta::abrir(existente, &motivo);
        falta = existente == absoluta ? QString() : absoluta.mid(existente == QLatin1String("/") ? 1 : existente.size() + 1);
    }
    if (!atual.aberta())
        return falhar(motivo);
    const QStringList partes = falta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const AcessoDoGrupo doNivel = i + 1 == partes.size() || acesso == AcessoDoGrupo::Laudos ? acesso : AcessoDoGrupo::Escrita;
        PastaAberta proxima = atual.criarSubpasta(partes[i], doNivel, &motivo);
        if (!proxima.aberta())
            return falhar(motivo);
        atual = std::move(proxima);
    }
    return atual;
}

bool criarPastas(const QString &pasta, QString *erro, AcessoDoGrupo acesso)
{
    return criarEAbrirPastas(pasta, erro, acesso).aberta();
}

} // namespace TextoArquivo
