#include "TravaDeGravacao.h"

#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "Intervalos.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

// Whether a process holds a lock on the file st describes: /proc/locks lists every lock of the
// system by device and inode, whoever holds it. Without that list it counts as held.
bool travadoPorAlguem(const struct stat &st)
{
    QFile travas(QStringLiteral("/proc/locks"));
    if (!travas.open(QIODevice::ReadOnly))
        return true;
    // "<major>:<minor>:<inode>", the device numbers in two hexadecimal digits at least.
    const QByteArray arquivo = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' + QByteArray::number(qulonglong(st.st_ino));
    const QList<QByteArray> linhas = travas.readAll().split('\n');
    for (const QByteArray &linha : linhas)
        if (linha.simplified().split(' ').contains(arquivo))
            return true;
    return false;
}

// An entry that stands where a file of the folder's own should be, as the messages name it.
struct EntradaNoLugar {
    QString texto; // "uma pasta"
    bool feminino;
};

EntradaNoLugar entradaNoLugar(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return {QStringLiteral("uma pasta"), true};
    if (S_ISLNK(st.st_mode))
        return {QStringLiteral("um link simbólico"), false};
    if (S_ISREG(st.st_mode))
        return {QStringLiteral("um arquivo que a conta \"%1\" não pode abrir").arg(nomeDaConta(::geteuid())), false};
    return {QStringLiteral("um arquivo especial do sistema"), false};
}

} // namespace

bool afastarDoLugar(const QString &caminho, const QString &oQue, QString *erro, bool tambemIlegivel)
{
    const Lugar lugar = lugarDe(caminho);
    struct stat st = {};
    if (!lugar.valido() || lugar.pasta.tipo(lugar.nome, &st) == TipoDeEntrada::Nenhuma)
        return true;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
        if (!tambemIlegivel)
            return true;
        if (S_ISREG(st.st_mode)) {
            const int fd = lugar.pasta.abrirArquivo(lugar.nome, O_RDONLY | O_NONBLOCK);
            const int e = errno;
            if (fd >= 0)
                ::close(fd);
            // A file its owner's program still holds is that program's lock: it stays.
            if (fd >= 0 || e != EACCES || travadoPorAlguem(st))
                return true;
        }
    }
    const EntradaNoLugar entrada = entradaNoLugar(st);
    const QString dono = nomeDaConta(st.st_uid);
    const QString destino = nomeAoLado(caminho, QStringLiteral("afastado"));
    const QString nomeDoDestino = QFileInfo(destino).fileName();
    operacaoDeArquivo();
    if (!lugar.pasta.renomear(lugar.nome, lugar.pasta, nomeDoDestino, nullptr, false)) {
        const int e = errno;
        if (e == ENOENT)
            return true; // another program moved it first
        const QString pronome = entrada.feminino ? QStringLiteral("a") : QStringLiteral("o");
        const QString porque = e == EACCES || e == EPERM
            ? QStringLiteral("a conta \"%1\" não tem permissão para tirá-l%2 do caminho").arg(nomeDaConta(::geteuid()), pronome)
            : QStringLiteral("não foi possível tirá-l%1 do caminho (%2)").arg(pronome, textoDoErrno(e));
        const QString texto =
            QStringLiteral("no lugar %1 \"%2\" há %3 da conta \"%4\", que impede as gravações nesta pasta, e %5. Peça à "
                           "conta \"%4\" que %6 remova, ou ao administrador do computador que execute, como root: %7 \"%2\"")
                .arg(oQue, caminho, entrada.texto, dono, porque, pronome, S_ISDIR(st.st_mode) ? QStringLiteral("rm -r") : QStringLiteral("rm"));
        Alimenta_Log(QStringLiteral("Erro: ") + texto);
        if (erro)
            *erro = texto;
        return false;
    }
    // The rename went by name: when another program moved the entry first and made a sound one
    // meanwhile, that one was moved, and goes back.
    struct stat movida = {};
    if (lugar.pasta.tipo(nomeDoDestino, &movida) != TipoDeEntrada::Nenhuma && (movida.st_ino != st.st_ino || movida.st_dev != st.st_dev)) {
        lugar.pasta.renomear(nomeDoDestino, lugar.pasta, lugar.nome, nullptr, false);
        return true;
    }
    Alimenta_Log(QStringLiteral("No lugar %1 %2 havia %3 da conta \"%4\", que impedia as gravações: guardado como %5")
                     .arg(oQue, caminho, entrada.texto, dono, destino));
    return true;
}

TravaDeGravacao::TravaDeGravacao(const QString &pasta)
    : m_caminho((pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/')) + nome())
{
}

TravaDeGravacao::~TravaDeGravacao()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

QString TravaDeGravacao::nome()
{
    return QStringLiteral(".gravacao.trava");
}

bool TravaDeGravacao::abrir(QString *erro)
{
    if (m_fd >= 0)
        return true;
    QString motivo;
    const Lugar lugar = lugarDe(m_caminho, &motivo);
    if (!lugar.valido()) {
        if (erro)
            *erro = QStringLiteral("não foi possível abrir a trava de gravação %1: %2").arg(m_caminho, motivo);
        return false;
    }
    const auto abrirATrava = [&lugar] {
        int fd = lugar.pasta.abrirArquivo(lugar.nome, O_RDWR | O_CREAT | O_NONBLOCK, 0660);
        // Another account's lock this one may only read (its owner's umask): flock takes a
        // descriptor that only reads.
        if (fd < 0 && errno == EACCES) {
            fd = lugar.pasta.abrirArquivo(lugar.nome, O_RDONLY | O_NONBLOCK);
            if (fd < 0 && errno == ENOENT)
                errno = EACCES; // nothing there, and the folder takes no new file
        }
        struct stat st = {};
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = EINVAL;
        }
        return fd;
    };
    m_fd = abrirATrava();
    // What no account could lock in its place (a folder, a link, a FIFO, a file nobody may open)
    // is moved aside, once.
    if (m_fd < 0) {
        if (!afastarDoLugar(m_caminho, QStringLiteral("da trava de gravação"), erro, true))
            return false;
        m_fd = abrirATrava();
    }
    if (m_fd < 0) {
        const int e = errno;
        struct stat st = {};
        if (e == EACCES && lugar.pasta.tipo(lugar.nome, &st) == TipoDeEntrada::Arquivo) {
            // Another account's lock that this one may not open, and that its owner's program
            // holds: it is moved aside once that program has let go.
            Alimenta_Log(
                QStringLiteral("A trava %1 é da conta \"%2\", que não a deixa ser aberta, e está em uso").arg(m_caminho, nomeDaConta(st.st_uid)));
            if (erro)
                *erro = outroProgramaGravando();
            return false;
        }
        if (erro)
            *erro = e == EACCES || e == EPERM
                ? QStringLiteral("a conta \"%1\" não tem permissão para criar a trava de gravação %2").arg(nomeDaConta(::geteuid()), m_caminho)
                : QStringLiteral("não foi possível abrir a trava de gravação %1: %2").arg(m_caminho, textoDoErrno(e));
        return false;
    }
    compartilharDescritor(m_fd, lugar.pasta);
    return true;
}

QString TravaDeGravacao::outroProgramaGravando()
{
    return QStringLiteral("outro programa está gravando nesta pasta; tente de novo em instantes");
}

bool TravaDeGravacao::tomar(QString *erro)
{
    if (!abrir(erro))
        return false;
    // Never a blocking flock: whoever holds the lock (any member of the group can) would freeze
    // the window for good.
    const QDeadlineTimer limite(Intervalos::ms(kEspera));
    QCoreApplication *aplicativo = QCoreApplication::instance();
    const bool naJanela = aplicativo && QThread::currentThread() == aplicativo->thread();
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            if (erro)
                *erro = QStringLiteral("não foi possível tomar a trava %1: %2").arg(m_caminho, textoDoErrno(errno));
            return false;
        }
        if (limite.hasExpired()) {
            Alimenta_Log(QStringLiteral("Erro: a trava %1 continua com outro programa depois de %2 ms; nada foi gravado")
                             .arg(m_caminho)
                             .arg(Intervalos::ms(kEspera)));
            if (erro)
                *erro = outroProgramaGravando();
            return false;
        }
        // The window keeps painting; the physician's clicks wait for the save's answer.
        if (naJanela)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(20);
    }
}

bool TravaDeGravacao::tentar()
{
    return abrir(nullptr) && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace TextoArquivo
