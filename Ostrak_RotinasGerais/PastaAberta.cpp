#include "PastaAberta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace TextoArquivo {

namespace {

// The configuration folder held for the run, opened again when the program is pointed at another
// one (tests) or the one held was removed.
struct PastaDaConfiguracao {
    QMutex trava;
    QString caminho;
    int fd = -1;
};

PastaDaConfiguracao &pastaDaConfiguracao()
{
    static PastaDaConfiguracao p;
    return p;
}

// Where the program finds its configuration folder, as it handed it at start-up.
std::function<QString()> &localDaConfiguracao()
{
    static std::function<QString()> onde;
    return onde;
}

// The configuration folder of the program, without its trailing "/", as the program finds it now;
// empty when the program has none (or handed no way to find it).
QString raizConhecida()
{
    const std::function<QString()> &onde = localDaConfiguracao();
    if (!onde)
        return {};
    const QString p = onde();
    if (p.isEmpty() || !p.startsWith(QLatin1Char('/')))
        return {};
    return QDir::cleanPath(p);
}

QString absolutoLimpo(const QString &caminho)
{
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

int abrirPastaEm(int em, const QByteArray &nome, int extra)
{
    int fd;
    do {
        fd = ::openat(em, nome.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extra);
    } while (fd < 0 && errno == EINTR);
    // A folder this account may cross but not list still serves the *at() calls.
    if (fd < 0 && errno == EACCES)
        fd = ::openat(em, nome.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | extra);
    return fd;
}

void dizer(QString *erro, const QString &texto)
{
    if (erro)
        *erro = texto;
}

TipoDeEntrada tipoDoModo(mode_t modo)
{
    if (S_ISLNK(modo))
        return TipoDeEntrada::Link;
    if (S_ISDIR(modo))
        return TipoDeEntrada::Pasta;
    if (S_ISREG(modo))
        return TipoDeEntrada::Arquivo;
    return TipoDeEntrada::Outro;
}

} // namespace

QString descricaoDoTipo(mode_t modo)
{
    if (S_ISDIR(modo))
        return QStringLiteral("é uma pasta, não um arquivo");
    if (S_ISFIFO(modo))
        return QStringLiteral("não é um arquivo comum (é um FIFO)");
    if (S_ISSOCK(modo))
        return QStringLiteral("não é um arquivo comum (é um soquete)");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("não é um arquivo comum (é um dispositivo)");
    return QStringLiteral("não é um arquivo comum");
}

QString textoDoErrno(int codigo)
{
    // The two reasons a physician can act on are said in words of the program.
    if (codigo == ENOSPC || codigo == EDQUOT)
        return QStringLiteral("não há espaço livre no disco");
    return QString::fromLocal8Bit(std::strerror(codigo));
}

void definirPastaDeConfiguracoes(std::function<QString()> onde)
{
    localDaConfiguracao() = std::move(onde);
}

void esquecerPastaDeConfiguracoes()
{
    PastaDaConfiguracao &p = pastaDaConfiguracao();
    QMutexLocker trava(&p.trava);
    if (p.fd >= 0)
        ::close(p.fd);
    p.fd = -1;
    p.caminho.clear();
}

PastaAberta::~PastaAberta()
{
    fechar();
}

PastaAberta::PastaAberta(PastaAberta &&outra) noexcept
    : m_fd(std::exchange(outra.m_fd, -1))
    , m_caminho(std::move(outra.m_caminho))
{
}

PastaAberta &PastaAberta::operator=(PastaAberta &&outra) noexcept
{
    if (this != &outra) {
        fechar();
        m_fd = std::exchange(outra.m_fd, -1);
        m_caminho = std::move(outra.m_caminho);
    }
    return *this;
}

void PastaAberta::fechar()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool PastaAberta::nomeSimples(const QString &nome)
{
    return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..") && !nome.contains(QLatin1Char('/'))
        && !nome.contains(QChar(0));
}

PastaAberta PastaAberta::daConfiguracao(QString *erro)
{
    const QString raiz = raizConhecida();
    if (raiz.isEmpty()) {
        dizer(erro, QStringLiteral("a pasta de configurações ainda não foi localizada"));
        return {};
    }
    PastaDaConfiguracao &p = pastaDaConfiguracao();
    QMutexLocker trava(&p.trava);
    if (p.fd >= 0) {
        // The folder held is still the one at its path (tests make a new one at the same path).
        struct stat held = {}, atual = {};
        const bool mesma = p.caminho == raiz && ::fstat(p.fd, &held) == 0 && held.st_nlink > 0
            && ::stat(QFile::encodeName(raiz).constData(), &atual) == 0 && atual.st_dev == held.st_dev && atual.st_ino == held.st_ino;
        if (!mesma) {
            ::close(p.fd);
            p.fd = -1;
        }
    }
    if (p.fd < 0) {
        // The folder itself is root's, made by the set-up; the path to it is the administrator's
        // (a link to another disk is followed there, and only there).
        p.fd = abrirPastaEm(AT_FDCWD, QFile::encodeName(raiz), 0);
        if (p.fd < 0) {
            const int e = errno;
            dizer(erro, QStringLiteral("não foi possível abrir a pasta de configurações %1: %2").arg(raiz, textoDoErrno(e)));
            errno = e;
            return {};
        }
        p.caminho = raiz;
    }
    const int copia = ::fcntl(p.fd, F_DUPFD_CLOEXEC, 0);
    if (copia < 0) {
        const int e = errno;
        dizer(erro, QStringLiteral("não foi possível abrir a pasta de configurações %1: %2").arg(raiz, textoDoErrno(e)));
        errno = e;
        return {};
    }
    return PastaAberta(copia, raiz);
}

bool PastaAberta::dentroDaConfiguracao(const QString &caminho)
{
    const QString raiz = raizConhecida();
    return !raiz.isEmpty() && absolutoLimpo(caminho).startsWith(raiz + QLatin1Char('/'));
}

PastaAberta PastaAberta::abrir(const QString &caminho, QString *erro)
{
    if (caminho.isEmpty()) {
        dizer(erro, QStringLiteral("nenhuma pasta foi indicada"));
        errno = ENOENT;
        return {};
    }
    const QString absoluto = absolutoLimpo(caminho);
    const QString raiz = raizConhecida();
    if (!raiz.isEmpty() && absoluto == raiz)
        return daConfiguracao(erro);
    if (!raiz.isEmpty() && absoluto.startsWith(raiz + QLatin1Char('/'))) {
        const PastaAberta configuracoes = daConfiguracao(erro);
        if (!configuracoes.aberta())
            return {};
        return configuracoes.descer(absoluto.mid(raiz.size() + 1), erro);
    }
    // A physician's own folder: as the path says.
    const int fd = abrirPastaEm(AT_FDCWD, QFile::encodeName(absoluto), 0);
    if (fd < 0) {
        const int e = errno;
        dizer(erro, QStringLiteral("não foi possível abrir a pasta %1: %2").arg(absoluto, textoDoErrno(e)));
        errno = e;
        return {};
    }
    return PastaAberta(fd, absoluto);
}

QString PastaAberta::caminhoDe(const QString &nome) const
{
    return m_caminho == QLatin1String("/") ? m_caminho + nome : m_caminho + QLatin1Char('/') + nome;
}

PastaAberta PastaAberta::duplicar() const
{
    if (m_fd < 0)
        return {};
    const int copia = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    return copia < 0 ? PastaAberta() : PastaAberta(copia, m_caminho);
}

bool PastaAberta::estado(struct stat *st) const
{
    return m_fd >= 0 && ::fstat(m_fd, st) == 0;
}

bool PastaAberta::mesmaQue(const PastaAberta &outra) const
{
    struct stat a = {}, b = {};
    return estado(&a) && outra.estado(&b) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

PastaAberta PastaAberta::descer(const QString &relativo, QString *erro) const
{
    if (m_fd < 0) {
        dizer(erro, QStringLiteral("a pasta %1 não está aberta").arg(m_caminho));
        errno = EBADF;
        return {};
    }
    PastaAberta atual = duplicar();
    for (const QString &parte : relativo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString destino = atual.caminhoDe(parte);
        if (!nomeSimples(parte)) {
            dizer(erro, QStringLiteral("não foi possível abrir a pasta %1: o caminho sai da pasta").arg(destino));
            errno = EINVAL;
            return {};
        }
        const int fd = abrirPastaEm(atual.m_fd, QFile::encodeName(parte), O_NOFOLLOW);
        if (fd < 0) {
            const int e = errno;
            struct stat st = {};
            const bool ha = ::fstatat(atual.m_fd, QFile::encodeName(parte).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            if (ha && S_ISLNK(st.st_mode))
                dizer(erro, QStringLiteral("%1 é um link simbólico; por segurança, nada é gravado através dele").arg(destino));
            else if (ha && !S_ISDIR(st.st_mode))
                dizer(erro, QStringLiteral("%1 não é uma pasta").arg(destino));
            else if (e == ENOENT)
                dizer(erro, QStringLiteral("a pasta %1 não existe").arg(destino));
            else
                dizer(erro, QStringLiteral("não foi possível abrir a pasta %1: %2").arg(destino, textoDoErrno(e)));
            errno = ha && (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) ? ELOOP : e;
            return {};
        }
        atual = PastaAberta(fd, destino);
    }
    return atual;
}

PastaAberta PastaAberta::acima() const
{
    if (m_fd < 0) {
        errno = EBADF;
        return {};
    }
    const int fd = abrirPastaEm(m_fd, "..", O_NOFOLLOW);
    if (fd < 0)
        return {};
    const qsizetype barra = m_caminho.lastIndexOf(QLatin1Char('/'));
    return PastaAberta(fd, barra > 0 ? m_caminho.left(barra) : QStringLiteral("/"));
}

PastaAberta PastaAberta::criarSubpasta(const QString &nome, AcessoDoGrupo acesso, QString *erro) const
{
    const QString destino = caminhoDe(nome);
    if (m_fd < 0 || !nomeSimples(nome)) {
        dizer(erro, QStringLiteral("não foi possível criar a pasta %1").arg(destino));
        errno = EINVAL;
        return {};
    }
    const QByteArray bytes = QFile::encodeName(nome);
    const bool criada = ::mkdirat(m_fd, bytes.constData(), acesso == AcessoDoGrupo::SoDoDono ? 0700 : 0777) == 0;
    if (!criada && errno != EEXIST) {
        const int e = errno;
        dizer(erro, QStringLiteral("não foi possível criar a pasta %1: %2").arg(destino, textoDoErrno(e)));
        errno = e;
        return {};
    }
    PastaAberta nova = descer(nome, erro);
    if (!nova.aberta() || !criada)
        return nova;
    // The rights of the folder just made, through its own descriptor: another account of the group
    // may have swapped the name meanwhile, and then this is not the folder made, and stays as it is.
    struct stat st = {}, pai = {};
    if (!nova.estado(&st) || st.st_uid != ::geteuid() || !estado(&pai))
        return nova;
    const bool compartilhada = pai.st_mode & S_ISGID;
    mode_t direitos = st.st_mode & 07777;
    if (compartilhada && acesso == AcessoDoGrupo::SoDoDono)
        direitos = S_ISGID | S_IRWXU | S_IRGRP | S_IXGRP;
    else if (compartilhada)
        direitos = S_ISGID | S_IRWXU | S_IRWXG | (acesso == AcessoDoGrupo::CadaUmOSeu ? S_ISVTX : 0);
    else if (acesso != AcessoDoGrupo::Escrita)
        direitos = S_IRWXU | S_IRGRP | S_IXGRP;
    if (direitos != (st.st_mode & 07777))
        ::fchmod(nova.m_fd, direitos);
    return nova;
}

namespace {

std::atomic<qint64> g_olhadas{0};
std::atomic<qint64> g_bytesLidos{0};

TipoDeEntrada tipoNaPasta(int fd, const QString &nome, struct stat *st, int bandeiras)
{
    g_olhadas.fetch_add(1, std::memory_order_relaxed);
    struct stat proprio = {};
    struct stat *alvo = st ? st : &proprio;
    if (fd < 0 || !PastaAberta::nomeSimples(nome) || ::fstatat(fd, QFile::encodeName(nome).constData(), alvo, bandeiras) != 0)
        return TipoDeEntrada::Nenhuma;
    return tipoDoModo(alvo->st_mode);
}

} // namespace

TipoDeEntrada PastaAberta::tipo(const QString &nome, struct stat *st) const
{
    return tipoNaPasta(m_fd, nome, st, AT_SYMLINK_NOFOLLOW);
}

TipoDeEntrada PastaAberta::tipoDoDestino(const QString &nome, struct stat *st) const
{
    return tipoNaPasta(m_fd, nome, st, 0);
}

int PastaAberta::abrirArquivo(const QString &nome, int bandeiras, mode_t modo) const
{
    if (m_fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (!nomeSimples(nome)) {
        errno = EINVAL;
        return -1;
    }
    const QByteArray bytes = QFile::encodeName(nome);
    int fd;
    do {
        fd = ::openat(m_fd, bytes.constData(), bandeiras | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, modo);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool PastaAberta::lerBytes(const QString &nome, QByteArray *bytes, qint64 limite, QString *erro, struct stat *estado) const
{
    bytes->clear();
    const QString caminho = caminhoDe(nome);
    // Never waits: a FIFO without a writer would hold open() for good.
    const int fd = abrirArquivo(nome, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        const int e = errno;
        struct stat st = {};
        const TipoDeEntrada t = tipo(nome, &st);
        if (t == TipoDeEntrada::Link)
            dizer(erro, QStringLiteral("não foi possível abrir %1: é um link simbólico, que não é seguido").arg(caminho));
        else if (t == TipoDeEntrada::Outro || t == TipoDeEntrada::Pasta)
            dizer(erro, QStringLiteral("não foi possível abrir %1: %2").arg(caminho, descricaoDoTipo(st.st_mode)));
        else
            dizer(erro, QStringLiteral("não foi possível abrir %1: %2").arg(caminho, textoDoErrno(e)));
        errno = e;
        return false;
    }
    const auto fecharFd = qScopeGuard([fd] { ::close(fd); });
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        dizer(erro, QStringLiteral("não foi possível abrir %1: %2").arg(caminho, descricaoDoTipo(st.st_mode)));
        errno = EINVAL;
        return false;
    }
    const auto grandeDemais = [&](qint64 tamanho) {
        dizer(erro, QStringLiteral("%1 tem %2 bytes, mais que os %3 que um arquivo deste tipo pode ter").arg(caminho).arg(tamanho).arg(limite));
        bytes->clear();
        errno = EFBIG;
        return false;
    };
    if (limite >= 0 && st.st_size > limite)
        return grandeDemais(st.st_size);
    const int atuais = ::fcntl(fd, F_GETFL);
    if (atuais >= 0)
        ::fcntl(fd, F_SETFL, atuais & ~O_NONBLOCK);
    const qint64 teto = limite >= 0 ? limite + 1 : std::numeric_limits<qint64>::max();
    bytes->reserve(qsizetype(qMin<qint64>(st.st_size, teto)));
    char bloco[65536];
    while (bytes->size() < teto) {
        const ssize_t n = ::read(fd, bloco, size_t(qMin<qint64>(qint64(sizeof(bloco)), teto - bytes->size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            dizer(erro, QStringLiteral("não foi possível ler %1: %2").arg(caminho, textoDoErrno(e)));
            bytes->clear();
            errno = e;
            return false;
        }
        if (n == 0)
            break;
        g_bytesLidos.fetch_add(n, std::memory_order_relaxed);
        bytes->append(bloco, n);
    }
    if (limite >= 0 && bytes->size() > limite)
        return grandeDemais(qMax<qint64>(st.st_size, bytes->size()));
    // A file written while it was read is no whole file of either moment.
    struct stat depois = {};
    if (::fstat(fd, &depois) == 0
        && (depois.st_size != st.st_size || depois.st_mtim.tv_sec != st.st_mtim.tv_sec || depois.st_mtim.tv_nsec != st.st_mtim.tv_nsec
            || qint64(bytes->size()) != qint64(st.st_size))) {
        dizer(erro, QStringLiteral("%1 mudou enquanto era lido (%2 de %3 bytes)").arg(caminho).arg(bytes->size()).arg(depois.st_size));
        bytes->clear();
        errno = EAGAIN;
        return false;
    }
    if (estado)
        *estado = st;
    return true;
}

bool PastaAberta::remover(const QString &nome, QString *erro) const
{
    if (m_fd < 0 || !nomeSimples(nome) || ::unlinkat(m_fd, QFile::encodeName(nome).constData(), 0) != 0) {
        const int e = m_fd < 0 ? EBADF : nomeSimples(nome) ? errno : EINVAL;
        dizer(erro, QStringLiteral("não foi possível apagar %1: %2").arg(caminhoDe(nome), textoDoErrno(e)));
        errno = e;
        return false;
    }
    return true;
}

namespace {

// The folders (device and inode) of other accounts that a removal of this process could not empty
// for want of rights: no later removal of this run starts on them again.
struct RecusasDeRemocao {
    QMutex trava;
    QSet<QPair<quint64, quint64>> pastas;
};

RecusasDeRemocao &recusasDeRemocao()
{
    static RecusasDeRemocao r;
    return r;
}

QPair<quint64, quint64> chaveDe(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

bool jaRecusada(const struct stat &st)
{
    RecusasDeRemocao &r = recusasDeRemocao();
    QMutexLocker trava(&r.trava);
    return r.pastas.contains(chaveDe(st));
}

void recusar(const struct stat &st)
{
    if (st.st_uid == ::geteuid())
        return;
    RecusasDeRemocao &r = recusasDeRemocao();
    QMutexLocker trava(&r.trava);
    r.pastas.insert(chaveDe(st));
}

std::atomic<qint64> g_entradasLidasNaRemocao{0};

} // namespace

bool PastaAberta::remocaoRecusada(const QString &nome) const
{
    struct stat st = {};
    return tipo(nome, &st) == TipoDeEntrada::Pasta && jaRecusada(st);
}

qint64 PastaAberta::entradasLidasNaRemocao()
{
    return g_entradasLidasNaRemocao.load();
}

bool PastaAberta::removerPasta(const QString &nome, QString *erro, bool somenteLeituraFica) const
{
    if (m_fd < 0 || !nomeSimples(nome)) {
        dizer(erro, QStringLiteral("não foi possível apagar a pasta %1").arg(caminhoDe(nome)));
        errno = EINVAL;
        return false;
    }
    // One level of the walk: the folder's listing, read once from its start to its end (its
    // descriptor is the folder's own, for every act on its entries), the name it has in the level
    // above, whether something in it stays (then it is not removed) and whether it was given up
    // (then it is not read further).
    struct Nivel {
        DIR *lista = nullptr;
        QByteArray nome;
        QString caminho;
        struct stat estado = {};
        bool ficou = false;
        bool desistiu = false;
        int fd() const { return ::dirfd(lista); }
    };
    std::vector<Nivel> pilha;
    const auto fecharTudo = qScopeGuard([&pilha] {
        for (Nivel &n : pilha)
            ::closedir(n.lista);
    });
    QString primeiraFalha;
    const auto falhar = [&](const QString &texto) {
        if (primeiraFalha.isEmpty())
            primeiraFalha = texto;
    };
    const auto ficaNaDeCima = [&] {
        if (!pilha.empty())
            pilha.back().ficou = true;
    };
    // The folder `nomeDaPasta` of the folder `acima` (a descriptor) entered: false when it is no
    // folder (any more), or cannot be read (noted), or is another account's that a removal of this
    // run already failed to empty (left as it is).
    const auto entrar = [&](int acima, const QByteArray &nomeDaPasta, const QString &caminho) {
        int fd;
        do {
            fd = ::openat(acima, nomeDaPasta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            const int e = errno;
            if (e == ENOTDIR || e == ELOOP || e == ENOENT)
                return false;
            falhar(QStringLiteral("não foi possível abrir a pasta %1: %2").arg(caminho, textoDoErrno(e)));
            ficaNaDeCima();
            return false;
        }
        Nivel n;
        n.nome = nomeDaPasta;
        n.caminho = caminho;
        if (::fstat(fd, &n.estado) != 0 || jaRecusada(n.estado)) {
            ::close(fd);
            falhar(QStringLiteral("a pasta %1 não pôde ser esvaziada antes nesta execução e fica como está").arg(caminho));
            ficaNaDeCima();
            return false;
        }
        n.lista = ::fdopendir(fd);
        if (!n.lista) {
            const int e = errno;
            ::close(fd);
            falhar(QStringLiteral("não foi possível ler a pasta %1: %2").arg(caminho, textoDoErrno(e)));
            ficaNaDeCima();
            return false;
        }
        pilha.push_back(std::move(n));
        return true;
    };
    // The level at the top given up at once: this account may not change what it holds. Another
    // account's folder is not walked again in this run.
    const auto desistir = [&](const QString &entrada, int e) {
        Nivel &nivel = pilha.back();
        falhar(QStringLiteral("não foi possível apagar %1: %2; a pasta %3 fica como está, sem outras tentativas")
                   .arg(entrada, textoDoErrno(e), nivel.caminho));
        nivel.ficou = nivel.desistiu = true;
        recusar(nivel.estado);
    };

    if (!entrar(m_fd, QFile::encodeName(nome), caminhoDe(nome))) {
        if (!primeiraFalha.isEmpty()) {
            dizer(erro, primeiraFalha);
            return false;
        }
        // A link (or a file) in the folder's place is removed as what it is.
        const TipoDeEntrada t = tipo(nome);
        if (t == TipoDeEntrada::Link || t == TipoDeEntrada::Arquivo || t == TipoDeEntrada::Outro)
            return remover(nome, erro);
        dizer(erro, QStringLiteral("a pasta %1 não existe").arg(caminhoDe(nome)));
        errno = ENOENT;
        return false;
    }
    while (!pilha.empty()) {
        const dirent *e = nullptr;
        if (!pilha.back().desistiu) {
            errno = 0;
            e = ::readdir(pilha.back().lista);
            if (!e && errno != 0) {
                falhar(QStringLiteral("não foi possível ler a pasta %1: %2").arg(pilha.back().caminho, textoDoErrno(errno)));
                pilha.back().ficou = true;
            }
        }
        if (!e) {
            // The listing's end, after one pass: the level goes from the level above, unless
            // something stayed in it. Names made meanwhile keep it; they go at the next removal.
            Nivel feito = std::move(pilha.back());
            pilha.pop_back();
            ::closedir(feito.lista);
            if (feito.ficou) {
                ficaNaDeCima();
                continue;
            }
            const int acima = pilha.empty() ? m_fd : pilha.back().fd();
            if (::unlinkat(acima, feito.nome.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
                continue;
            const int erroDaPasta = errno;
            if (!pilha.empty() && (erroDaPasta == EACCES || erroDaPasta == EPERM)) {
                desistir(feito.caminho, erroDaPasta);
                continue;
            }
            falhar(QStringLiteral("não foi possível apagar a pasta %1: %2").arg(feito.caminho, textoDoErrno(erroDaPasta)));
            ficaNaDeCima();
            continue;
        }
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        g_entradasLidasNaRemocao.fetch_add(1, std::memory_order_relaxed);
        // Neither `e` nor a reference to a level is used past entrar(): it may move the levels.
        const QByteArray proxima(e->d_name);
        const unsigned char tipoListado = e->d_type;
        const int fd = pilha.back().fd();
        const QString caminhoDaEntrada = pilha.back().caminho + QLatin1Char('/') + QFile::decodeName(proxima);
        struct stat st = {};
        bool pasta = tipoListado == DT_DIR;
        if (tipoListado == DT_UNKNOWN || (somenteLeituraFica && !pasta))
            pasta = ::fstatat(fd, proxima.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        const auto descer = [&] {
            if (int(pilha.size()) >= kProfundidadeMaxima) {
                falhar(QStringLiteral("a pasta %1 tem mais de %2 níveis e não foi apagada").arg(caminhoDaEntrada).arg(kProfundidadeMaxima));
                pilha.back().ficou = true;
                return true;
            }
            return entrar(fd, proxima, caminhoDaEntrada);
        };
        // A folder swapped for something else since it was listed is removed as what it is now.
        if (pasta && descer())
            continue;
        if (somenteLeituraFica && !pasta && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) {
            falhar(QStringLiteral("%1 é somente leitura").arg(caminhoDaEntrada));
            pilha.back().ficou = true;
            continue;
        }
        if (::unlinkat(fd, proxima.constData(), 0) == 0 || errno == ENOENT)
            continue;
        const int erroDaEntrada = errno;
        // A folder that appeared in a file's place since it was listed is met as a folder, once.
        struct stat agora = {};
        if (!pasta && (erroDaEntrada == EISDIR || erroDaEntrada == EPERM) && ::fstatat(fd, proxima.constData(), &agora, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(agora.st_mode)) {
            if (!descer())
                pilha.back().ficou = true;
            continue;
        }
        if (erroDaEntrada == EACCES || erroDaEntrada == EPERM) {
            desistir(caminhoDaEntrada, erroDaEntrada);
            continue;
        }
        falhar(QStringLiteral("não foi possível apagar %1: %2").arg(caminhoDaEntrada, textoDoErrno(erroDaEntrada)));
        pilha.back().ficou = true;
    }
    if (!primeiraFalha.isEmpty()) {
        dizer(erro, primeiraFalha);
        return false;
    }
    return true;
}

bool PastaAberta::renomear(const QString &de, const PastaAberta &destino, const QString &para, QString *erro, bool substituir) const
{
    return renomearCom(de, destino, para, substituir ? 0 : RENAME_NOREPLACE, erro);
}

bool PastaAberta::trocar(const QString &de, const PastaAberta &destino, const QString &para, QString *erro) const
{
    return renomearCom(de, destino, para, RENAME_EXCHANGE, erro);
}

bool PastaAberta::renomearCom(const QString &de, const PastaAberta &destino, const QString &para, unsigned bandeiras, QString *erro) const
{
    const auto falhar = [&](int e) {
        const QString ato = bandeiras == RENAME_EXCHANGE ? QStringLiteral("trocar %1 por %2") : QStringLiteral("renomear %1 para %2");
        dizer(erro, QStringLiteral("não foi possível %1: %2").arg(ato.arg(caminhoDe(de), destino.caminhoDe(para)), textoDoErrno(e)));
        errno = e;
        return false;
    };
    if (m_fd < 0 || destino.m_fd < 0)
        return falhar(EBADF);
    if (!nomeSimples(de) || !nomeSimples(para))
        return falhar(EINVAL);
    const QByteArray a = QFile::encodeName(de), b = QFile::encodeName(para);
    const int r = bandeiras == 0 ? ::renameat(m_fd, a.constData(), destino.m_fd, b.constData())
                                 : ::renameat2(m_fd, a.constData(), destino.m_fd, b.constData(), bandeiras);
    return r == 0 || falhar(errno);
}

bool PastaAberta::listar(QList<EntradaDaPasta> *entradas, int *codigo) const
{
    entradas->clear();
    const int copia = m_fd < 0 ? -1 : ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    DIR *lista = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!lista) {
        const int e = m_fd < 0 ? EBADF : errno;
        if (copia >= 0)
            ::close(copia);
        if (codigo)
            *codigo = e;
        return false;
    }
    // The copy shares its position with the descriptor held: the listing starts from the top.
    ::rewinddir(lista);
    int e = 0;
    for (;;) {
        errno = 0;
        const dirent *d = ::readdir(lista);
        if (!d) {
            e = errno;
            break;
        }
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0)
            continue;
        TipoDeEntrada t;
        switch (d->d_type) {
        case DT_REG:
            t = TipoDeEntrada::Arquivo;
            break;
        case DT_DIR:
            t = TipoDeEntrada::Pasta;
            break;
        case DT_LNK:
            t = TipoDeEntrada::Link;
            break;
        case DT_UNKNOWN: {
            struct stat st = {};
            t = ::fstatat(m_fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? tipoDoModo(st.st_mode) : TipoDeEntrada::Nenhuma;
            break;
        }
        default:
            t = TipoDeEntrada::Outro;
            break;
        }
        entradas->append({QFile::decodeName(d->d_name), t});
    }
    ::closedir(lista);
    if (codigo)
        *codigo = e;
    return e == 0;
}

namespace {

// The operations on the folder (a start, a save, a hand-back, a close): the catalogue lists a folder
// whose notices were lost at most once in each, and never outside one.
struct Operacoes {
    QMutex trava;
    int abertas = 0;
    quint64 atual = 0; // the number of the open operation; 0 when none is open
    quint64 contadas = 0; // operations opened since the process started
};

Operacoes &operacoes()
{
    static Operacoes o;
    return o;
}

quint64 operacaoAtual()
{
    Operacoes &o = operacoes();
    QMutexLocker trava(&o.trava);
    return o.abertas > 0 ? o.atual : 0;
}

// The catalogue of the folders whose names the process looks up (see PastaAberta::nomes): per
// folder (device and inode) its names by their case-folded form, kept by inotify.
//
// Notices can be lost (the system's queue of them overflows when a member changes names faster
// than they are read, or more wait than one lookup reads). The names are then no longer sure: the
// folder is listed again, but at most once in each operation on the folder, and meanwhile a lookup
// answers from what is known, each name found checked on the folder itself (fstatat), never from a
// listing of its own.
// A folder that has no notices at all (the account's inotify instances or watches are all taken by
// its other programs: a limit of each account's own, which no member reaches) has nothing that
// keeps its names: a lookup outside an operation lists it again, and one inside lists it once for
// the operation, as above. Notices are asked for again at each listing, so they come back once the
// system has them to give.
class Catalogo
{
public:
    static Catalogo &instancia()
    {
        static Catalogo c;
        return c;
    }

    enum class Consulta { Todos, Variantes, Prefixo, Extensao };

    QStringList consultar(const PastaAberta &pasta, Consulta consulta, const QString &texto)
    {
        QMutexLocker trava(&m_trava);
        // A process forked from this one shares its notices' descriptor: reading it would take the
        // notices from the parent. The child starts a catalogue of its own.
        if (m_dono != ::getpid()) {
            m_dono = ::getpid();
            if (m_inotify >= 0)
                ::close(m_inotify);
            m_inotify = abrirAvisos();
            m_pastas.clear();
            m_vigias.clear();
        }
        struct stat st = {};
        if (!pasta.estado(&st))
            return {};
        aplicarAvisos();
        const Chave chave{st.st_dev, st.st_ino};
        auto it = m_pastas.find(chave);
        if (it == m_pastas.end())
            it = m_pastas.insert(chave, Pasta{});
        const quint64 operacao = operacaoAtual();
        const bool semAvisos = it->vigia < 0;
        if (!it->listada || (!it->segura && operacao != 0 && it->operacao != operacao) || (semAvisos && operacao == 0))
            listar(pasta, chave, *it, operacao);
        Pasta &p = *it;
        const QString dobrado = texto.toCaseFolded();
        QStringList r;
        switch (consulta) {
        case Consulta::Todos:
            for (auto i = p.porNome.cbegin(); i != p.porNome.cend(); ++i)
                r.append(i.value());
            break;
        case Consulta::Prefixo:
        case Consulta::Extensao: {
            // Only the folded names are read, none copied: a few instructions a name.
            const QString parte = consulta == Consulta::Prefixo ? dobrado : QLatin1Char('.') + dobrado;
            for (auto i = p.porNome.cbegin(); i != p.porNome.cend(); ++i)
                if (consulta == Consulta::Prefixo ? i.key().startsWith(parte) : i.key().endsWith(parte))
                    r.append(i.value());
            break;
        }
        case Consulta::Variantes: {
            r = p.porNome.values(dobrado);
            if (!p.segura) {
                // Only what is there now, the name asked for itself included.
                if (!r.contains(texto))
                    r.append(texto);
                r.removeIf([&](const QString &nome) { return pasta.tipo(nome) == TipoDeEntrada::Nenhuma; });
            }
            const qsizetype exato = r.indexOf(texto);
            if (exato > 0)
                r.move(exato, 0);
            break;
        }
        }
        return r;
    }

    int listagens()
    {
        QMutexLocker trava(&m_trava);
        return m_listagens;
    }

    void esquecer()
    {
        QMutexLocker trava(&m_trava);
        esquecerPastas();
    }

    void recusarAvisos(bool recusar)
    {
        QMutexLocker trava(&m_trava);
        m_avisosRecusados = recusar;
        if (recusar) {
            esquecerPastas();
            if (m_inotify >= 0)
                ::close(m_inotify);
            m_inotify = -1;
        }
    }

private:
    struct Chave {
        dev_t dispositivo;
        ino_t inode;
        bool operator==(const Chave &o) const { return dispositivo == o.dispositivo && inode == o.inode; }
    };
    friend size_t qHash(const Chave &c, size_t semente = 0) { return qHashMulti(semente, quint64(c.dispositivo), quint64(c.inode)); }
    struct Pasta {
        int vigia = -1;
        bool listada = false; // the names come from a listing
        bool segura = false; // and every change since then came by a notice
        quint64 operacao = 0; // the operation of the last listing (0: none)
        // Case-folded name -> each of its spellings. A name already in folded form shares its text
        // with its key. A lookup by the start or the extension reads the keys, copying none.
        QMultiHash<QString, QString> porNome;
    };

    Catalogo()
        : m_inotify(abrirAvisos())
        , m_dono(::getpid())
    {
    }

    int abrirAvisos() const
    {
        if (!m_avisosRecusados)
            return ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        errno = EMFILE;
        return -1;
    }

    void esquecerPastas()
    {
        // A process forked from this one holds its parent's notices until its first lookup: their
        // watches are the parent's.
        if (m_dono == ::getpid())
            for (auto it = m_vigias.cbegin(); it != m_vigias.cend(); ++it)
                ::inotify_rm_watch(m_inotify, it.key());
        m_pastas.clear();
        m_vigias.clear();
    }

    static void acrescentar(Pasta &p, const QString &nome)
    {
        QString dobrado = nome.toCaseFolded();
        if (!p.porNome.contains(dobrado, nome))
            p.porNome.insert(std::move(dobrado), nome);
    }

    static void retirar(Pasta &p, const QString &nome) { p.porNome.remove(nome.toCaseFolded(), nome); }

    void listar(const PastaAberta &pasta, const Chave &chave, Pasta &p, quint64 operacao)
    {
        // Watched before it is listed, so that no change falls between the two.
        if (m_inotify < 0)
            m_inotify = abrirAvisos();
        if (p.vigia < 0 && m_inotify >= 0) {
            p.vigia = ::inotify_add_watch(m_inotify, QByteArray("/proc/self/fd/" + QByteArray::number(pasta.fd())).constData(),
                                          IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
            if (p.vigia >= 0)
                m_vigias.insert(p.vigia, chave);
        }
        // Straight from the system's listing into the names kept, with no list in between: a
        // folder of many names costs them once. A listing names each entry once.
        ++m_listagens;
        p.porNome.clear();
        const int copia = ::fcntl(pasta.fd(), F_DUPFD_CLOEXEC, 0);
        if (DIR *lista = copia >= 0 ? ::fdopendir(copia) : nullptr) {
            // The copy shares its position with the descriptor held: the listing starts from the top.
            ::rewinddir(lista);
            while (const dirent *d = ::readdir(lista)) {
                if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0)
                    continue;
                // Most names are plain ASCII, which reads as Latin-1 at a fraction of a full
                // decoding's cost; any other byte goes through the system's decoding.
                const char *bytes = d->d_name;
                const size_t tamanho = std::strlen(bytes);
                const bool ascii = std::all_of(bytes, bytes + tamanho, [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
                const QString nome = ascii ? QString::fromLatin1(bytes, qsizetype(tamanho)) : QFile::decodeName(bytes);
                p.porNome.insert(nome.toCaseFolded(), nome);
            }
            ::closedir(lista);
        } else {
            // Not listed (no descriptor left for the listing): the names are not known, never taken
            // for none; the next lookup lists the folder again.
            if (copia >= 0)
                ::close(copia);
            p.listada = false;
            p.segura = false;
            return;
        }
        p.listada = true;
        p.operacao = operacao;
        // Without notices (no inotify on this system) the names are sure only as listed.
        p.segura = p.vigia >= 0;
        aplicarAvisos();
    }

    // The names of every folder no longer sure: notices were lost.
    void perderAvisos()
    {
        for (Pasta &p : m_pastas)
            p.segura = false;
    }

    // The notices that arrived since the last lookup, applied to the names kept: as many as the
    // system's queue holds at most, so that a member who changes names without pause holds no
    // lookup; what is left waits for the next lookup, and the names are no longer sure meanwhile.
    void aplicarAvisos()
    {
        if (m_inotify < 0)
            return;
        constexpr int kLeiturasPorBusca = 64;
        alignas(inotify_event) char buffer[16384];
        for (int leitura = 0;; ++leitura) {
            if (leitura == kLeiturasPorBusca) {
                perderAvisos();
                return;
            }
            const ssize_t n = ::read(m_inotify, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            for (ssize_t i = 0; i + ssize_t(sizeof(inotify_event)) <= n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + i);
                i += ssize_t(sizeof(inotify_event)) + e->len;
                if (e->mask & IN_Q_OVERFLOW) {
                    perderAvisos();
                    continue;
                }
                const auto vigia = m_vigias.constFind(e->wd);
                if (vigia == m_vigias.cend())
                    continue;
                const auto pasta = m_pastas.find(*vigia);
                if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                    if (e->mask & IN_IGNORED) {
                        if (pasta != m_pastas.end())
                            m_pastas.erase(pasta);
                        m_vigias.remove(e->wd);
                    }
                    continue;
                }
                if (pasta == m_pastas.end() || e->len == 0)
                    continue;
                const QString nome = QFile::decodeName(e->name);
                if (e->mask & (IN_CREATE | IN_MOVED_TO))
                    acrescentar(*pasta, nome);
                else if (e->mask & (IN_DELETE | IN_MOVED_FROM))
                    retirar(*pasta, nome);
            }
        }
    }

    QMutex m_trava;
    bool m_avisosRecusados = false; // the system is taken to give no notices (tests)
    int m_inotify;
    pid_t m_dono; // the process whose notices m_inotify holds
    int m_listagens = 0;
    QHash<Chave, Pasta> m_pastas;
    QHash<int, Chave> m_vigias;
};

} // namespace

OperacaoNaPasta::OperacaoNaPasta()
{
    Operacoes &o = operacoes();
    QMutexLocker trava(&o.trava);
    if (o.abertas++ == 0)
        o.atual = ++o.contadas;
}

OperacaoNaPasta::~OperacaoNaPasta()
{
    Operacoes &o = operacoes();
    QMutexLocker trava(&o.trava);
    --o.abertas;
}

QStringList PastaAberta::nomes() const
{
    return Catalogo::instancia().consultar(*this, Catalogo::Consulta::Todos, {});
}

QStringList PastaAberta::variantes(const QString &nome) const
{
    return Catalogo::instancia().consultar(*this, Catalogo::Consulta::Variantes, nome);
}

QStringList PastaAberta::nomesComPrefixo(const QString &prefixo) const
{
    return Catalogo::instancia().consultar(*this, Catalogo::Consulta::Prefixo, prefixo);
}

QStringList PastaAberta::nomesComExtensao(const QString &extensao) const
{
    return Catalogo::instancia().consultar(*this, Catalogo::Consulta::Extensao, extensao);
}

int PastaAberta::listagensDoCatalogo()
{
    return Catalogo::instancia().listagens();
}

void PastaAberta::esquecerCatalogo()
{
    Catalogo::instancia().esquecer();
}

void PastaAberta::recusarAvisosDoSistema(bool recusar)
{
    Catalogo::instancia().recusarAvisos(recusar);
}

QString PastaAberta::nomeLivre(const QString &base, const QString &sufixo, const QString &modelo) const
{
    if (m_fd < 0) {
        errno = EBADF;
        return {};
    }
    // The names taken cost no look of their own: "base", "base-2" ... "base-100000" put there by a
    // member are passed over in the catalogue's one listing.
    const QStringList comABase = nomesComPrefixo(base);
    const QSet<QString> tomados(comABase.cbegin(), comABase.cend());
    for (qsizetype n = 1, tentativas = 0; tentativas < kTentativasDeNomeLivre; ++n) {
        const QString nome = n == 1 ? base + sufixo : base + modelo.arg(n) + sufixo;
        if (tomados.contains(nome))
            continue;
        ++tentativas;
        errno = 0;
        if (tipo(nome) != TipoDeEntrada::Nenhuma)
            continue; // made since the catalogue heard of the folder
        if (errno == 0)
            errno = EINVAL; // no name of a folder
        return errno == ENOENT ? nome : QString();
    }
    errno = EEXIST;
    return {};
}

qint64 PastaAberta::olhadas()
{
    return g_olhadas.load();
}

qint64 PastaAberta::bytesLidos()
{
    return g_bytesLidos.load();
}

void PastaAberta::sincronizar() const
{
    if (m_fd >= 0)
        ::fsync(m_fd);
}

Lugar lugarDe(const QString &caminho, QString *erro)
{
    const QString absoluto = absolutoLimpo(caminho);
    const qsizetype barra = absoluto.lastIndexOf(QLatin1Char('/'));
    Lugar r;
    r.nome = absoluto.mid(barra + 1);
    if (!PastaAberta::nomeSimples(r.nome)) {
        dizer(erro, QStringLiteral("%1 não é o nome de um arquivo").arg(caminho));
        errno = EINVAL;
        return r;
    }
    r.pasta = PastaAberta::abrir(barra == 0 ? QStringLiteral("/") : absoluto.left(barra), erro);
    return r;
}

} // namespace TextoArquivo
