#include "TemporariosAnotados.h"

#include "DireitosDoGrupo.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaDaConta.h"

#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

std::atomic<bool> anotando{false};
std::atomic<quint64> anotacoesFeitas{0};

const QByteArray kCabecalho = "velmora-temporario 1";
const QString kPrefixo = QStringLiteral("temporario-");
const QString kNovo = QStringLiteral(".novo");

// When a process began, in clock ticks since the system started (the 22nd field of its stat
// file): with its number, which process it is, so that a number given to a later process is not
// taken for the writer's. Empty when it cannot be read (a process gone, or not this account's).
QByteArray inicioDoProcesso(pid_t pid)
{
    QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!estado.open(QIODevice::ReadOnly))
        return {};
    // "pid (name) state ...": the name may hold anything; the fields start after its last ')'.
    const QByteArray linha = estado.read(4096);
    const qsizetype fim = linha.lastIndexOf(')');
    const QList<QByteArray> campos = fim < 0 ? QList<QByteArray>() : linha.mid(fim + 1).simplified().split(' ');
    if (campos.size() < 20)
        return {};
    bool ok = false;
    campos[19].toULongLong(&ok);
    return ok ? campos[19] : QByteArray();
}

// This process as a note names its writer: "<pid> <start>"; empty when it cannot be said.
QByteArray esteProcesso()
{
    const QByteArray inicio = inicioDoProcesso(::getpid());
    return inicio.isEmpty() ? QByteArray() : QByteArray::number(::getpid()) + ' ' + inicio;
}

QByteArray codificado(const QString &texto)
{
    return QFile::encodeName(texto).toPercentEncoding();
}

QString decodificado(const QByteArray &campo)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(campo));
}

// The path of the folder held open, as the system resolves it now; empty when it has none (the
// folder was removed).
QString caminhoResolvido(const PastaAberta &pasta)
{
    char destino[8192];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(pasta.fd());
    const ssize_t n = ::readlink(link.constData(), destino, sizeof(destino) - 1);
    if (n <= 0 || destino[0] != '/')
        return {};
    const QString caminho = QFile::decodeName(QByteArray(destino, n));
    return caminho.endsWith(QLatin1String(" (deleted)")) ? QString() : caminho;
}

// A note as read.
struct Nota {
    QByteArray escritor; // "<pid> <start>"
    QString pasta, temporario;
    dev_t dispositivoDaPasta = 0;
    ino_t inodeDaPasta = 0;
    bool identificado = false;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    bool nascido = false; // its birth time noted
    quint64 nascimentoSegundos = 0, nascimentoNanos = 0;
    qint64 tamanho = -1; // the most bytes it may hold, or -1
};

// The birth time of the file `fd` (or of `nome` in the folder `fd`), where the file system gives one.
bool nascimento(int fd, const char *nome, quint64 *segundos, quint64 *nanos)
{
    struct statx stx = {};
    if (::statx(fd, nome, (nome[0] ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH) | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &stx) != 0
        || !(stx.stx_mask & STATX_BTIME))
        return false;
    *segundos = quint64(stx.stx_btime.tv_sec);
    *nanos = stx.stx_btime.tv_nsec;
    return true;
}

bool numero(const QByteArray &campo, quint64 *valor)
{
    bool ok = false;
    *valor = campo.toULongLong(&ok);
    return ok;
}

// The note's text read back; false when it is not whole or not a note of this kind.
bool lerNota(const QByteArray &texto, Nota *nota)
{
    QList<QByteArray> linhas = texto.split('\n');
    if (linhas.size() < 6 || linhas.takeFirst() != kCabecalho || !linhas.takeLast().isEmpty() || linhas.takeLast() != "fim")
        return false;
    bool pasta = false, temporario = false;
    for (const QByteArray &linha : std::as_const(linhas)) {
        const QList<QByteArray> campos = linha.split(' ');
        quint64 a = 0, b = 0;
        if (campos.size() == 3 && campos[0] == "escritor") {
            nota->escritor = campos[1] + ' ' + campos[2];
        } else if (campos.size() == 4 && campos[0] == "pasta" && numero(campos[1], &a) && numero(campos[2], &b)) {
            nota->dispositivoDaPasta = dev_t(a);
            nota->inodeDaPasta = ino_t(b);
            nota->pasta = decodificado(campos[3]);
            pasta = nota->pasta.startsWith(QLatin1Char('/'));
        } else if (campos.size() == 2 && campos[0] == "temporario") {
            nota->temporario = decodificado(campos[1]);
            temporario = PastaAberta::nomeSimples(nota->temporario);
        } else if (campos.size() == 3 && campos[0] == "identidade" && numero(campos[1], &a) && numero(campos[2], &b)) {
            nota->identificado = true;
            nota->dispositivo = dev_t(a);
            nota->inode = ino_t(b);
        } else if (campos.size() == 3 && campos[0] == "nascimento" && numero(campos[1], &a) && numero(campos[2], &b)) {
            nota->nascido = true;
            nota->nascimentoSegundos = a;
            nota->nascimentoNanos = b;
        } else if (campos.size() == 2 && campos[0] == "tamanho" && numero(campos[1], &a) && a <= quint64(std::numeric_limits<qint64>::max())) {
            nota->tamanho = qint64(a);
        } else {
            return false;
        }
    }
    return pasta && temporario && !nota->escritor.isEmpty();
}

// Whether the writer a note names ("<pid> <start>") still runs.
bool escritorVivo(const QByteArray &escritor)
{
    const QList<QByteArray> campos = escritor.split(' ');
    quint64 pid = 0;
    if (campos.size() != 2 || !numero(campos[0], &pid) || pid == 0 || pid > quint64(std::numeric_limits<pid_t>::max()))
        return false;
    return inicioDoProcesso(pid_t(pid)) == campos[1];
}

// Acts on one note of a writer gone: the temporary file it names removed where it is still the
// file the write made.
void removerONotado(const Nota &nota, QStringList *removidos)
{
    const QString caminho = nota.pasta == QLatin1String("/") ? nota.pasta + nota.temporario : nota.pasta + QLatin1Char('/') + nota.temporario;
    const auto deixado = [&](const QString &motivo) {
        Alimenta_Log(QStringLiteral("Arquivo temporário de uma gravação interrompida deixado como está: %1 %2").arg(caminho, motivo));
    };
    // From "/", one level at a time, never through a link; the folder the write used, or none.
    QString motivo;
    const PastaAberta raiz = PastaAberta::abrir(QStringLiteral("/"), &motivo);
    const PastaAberta pasta = nota.pasta == QLatin1String("/") ? raiz.duplicar() : raiz.descer(nota.pasta.mid(1), &motivo);
    if (!pasta.aberta()) {
        if (errno != ENOENT)
            deixado(QStringLiteral("(%1)").arg(motivo));
        return;
    }
    struct stat daPasta = {};
    if (!pasta.estado(&daPasta) || daPasta.st_dev != nota.dispositivoDaPasta || daPasta.st_ino != nota.inodeDaPasta) {
        deixado(QStringLiteral("(a pasta %1 não é mais a pasta em que ele foi criado)").arg(nota.pasta));
        return;
    }
    struct stat st = {};
    const TipoDeEntrada tipo = pasta.tipo(nota.temporario, &st);
    if (tipo == TipoDeEntrada::Nenhuma)
        return; // put in its place, or removed, before the note went
    if (tipo == TipoDeEntrada::Link)
        return deixado(QStringLiteral("(é um link simbólico)"));
    if (tipo != TipoDeEntrada::Arquivo)
        return deixado(QStringLiteral("(%1)").arg(descricaoDoTipo(st.st_mode)));
    if (st.st_uid != ::geteuid())
        return deixado(QStringLiteral("(é da conta \"%1\")").arg(nomeDaConta(st.st_uid)));
    if (st.st_nlink != 1)
        return deixado(QStringLiteral("(tem outro nome)"));
    // Until its identity was noted the file was empty: nothing is written to it before. Once noted,
    // its inode alone is not enough (the system gives it to a later file once this one is gone):
    // born when it was, and no larger than the write was to make it.
    quint64 segundos = 0, nanos = 0;
    const bool oMesmo = nota.identificado ? st.st_dev == nota.dispositivo && st.st_ino == nota.inode
            && (!nota.nascido
                || (nascimento(pasta.fd(), QFile::encodeName(nota.temporario).constData(), &segundos, &nanos) && segundos == nota.nascimentoSegundos
                    && nanos == nota.nascimentoNanos))
            && (nota.tamanho < 0 || st.st_size <= nota.tamanho)
                                          : st.st_size == 0;
    if (!oMesmo)
        return deixado(QStringLiteral("(não é mais o arquivo que a gravação criou)"));
    if (!pasta.remover(nota.temporario, &motivo)) {
        if (errno != ENOENT)
            deixado(QStringLiteral("(%1)").arg(motivo));
        return;
    }
    Alimenta_Log(QStringLiteral("Arquivo temporário de uma gravação interrompida removido: ") + caminho);
    if (removidos)
        removidos->append(caminho);
}

} // namespace

void anotarTemporarios(bool anotar)
{
    anotando = anotar;
}

bool anotandoTemporarios()
{
    return anotando;
}

bool AnotacaoDeTemporario::anotar(const PastaAberta &pasta, const QString &nome)
{
    descartar();
    struct stat st = {};
    const QString caminho = caminhoResolvido(pasta);
    const QByteArray escritor = esteProcesso();
    if (caminho.isEmpty() || escritor.isEmpty() || !pasta.estado(&st) || !PastaAberta::nomeSimples(nome))
        return false;
    QString motivo;
    PastaAberta propria = pastaFixaDaConta(&motivo);
    if (!propria.aberta()) {
        static std::atomic<bool> dito{false};
        if (!dito.exchange(true))
            Alimenta_Log(QStringLiteral("Os arquivos temporários das gravações fora da pasta de configurações não são anotados: ") + motivo);
        return false;
    }
    // The account's own folder needs no note: nothing of another account's is there.
    if (propria.mesmaQue(pasta))
        return false;
    m_propria = std::move(propria);
    m_nota =
        kPrefixo + QString::fromLatin1(escritor).replace(QLatin1Char(' '), QLatin1Char('-')) + QLatin1Char('-') + QString::number(++anotacoesFeitas);
    m_texto = kCabecalho + "\nescritor " + escritor + "\npasta " + QByteArray::number(quint64(st.st_dev)) + ' '
        + QByteArray::number(quint64(st.st_ino)) + ' ' + codificado(caminho) + "\ntemporario " + codificado(nome) + '\n';
    if (!gravar(m_texto)) {
        descartar();
        return false;
    }
    return true;
}

void AnotacaoDeTemporario::identificar(int fd, qint64 tamanhoPrevisto)
{
    struct stat st = {};
    if (m_nota.isEmpty() || ::fstat(fd, &st) != 0)
        return;
    QByteArray texto = m_texto + "identidade " + QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino)) + '\n';
    if (quint64 segundos = 0, nanos = 0; nascimento(fd, "", &segundos, &nanos))
        texto += "nascimento " + QByteArray::number(segundos) + ' ' + QByteArray::number(nanos) + '\n';
    if (tamanhoPrevisto >= 0)
        texto += "tamanho " + QByteArray::number(tamanhoPrevisto) + '\n';
    // A note that could not be brought up to date still names the file, empty until now.
    if (gravar(texto))
        m_texto = texto;
}

void AnotacaoDeTemporario::descartar()
{
    if (!m_nota.isEmpty()) {
        m_propria.remover(m_nota);
        m_propria.remover(m_nota + kNovo);
    }
    m_nota.clear();
    m_texto.clear();
    m_propria = PastaAberta();
}

bool AnotacaoDeTemporario::gravar(const QByteArray &texto)
{
    // Whole or not at all, and on the disk before the temporary file is made or written: a note
    // written beside its name, flushed, and renamed over it.
    const QByteArray completo = texto + "fim\n";
    const QString novo = m_nota + kNovo;
    operacaoDeArquivo();
    const int fd = m_propria.abrirArquivo(novo, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    qsizetype feito = 0;
    while (feito < completo.size()) {
        const ssize_t n = ::write(fd, completo.constData() + feito, size_t(completo.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        feito += n;
    }
    const bool escrito = feito == completo.size() && ::fsync(fd) == 0;
    ::close(fd);
    operacaoDeArquivo();
    if (!escrito || !m_propria.renomear(novo, m_propria, m_nota)) {
        m_propria.remover(novo);
        return false;
    }
    m_propria.sincronizar();
    return true;
}

void removerTemporariosAnotados(QStringList *removidos)
{
    const PastaAberta propria = pastaFixaDaConta(nullptr, false);
    QList<EntradaDaPasta> entradas;
    if (!propria.aberta() || !propria.listar(&entradas))
        return;
    static const QRegularExpression forma(QStringLiteral("^temporario-(\\d+)-(\\d+)-\\d+(\\.novo)?$"));
    int vistas = 0;
    for (const EntradaDaPasta &entrada : std::as_const(entradas)) {
        const QRegularExpressionMatch m = forma.match(entrada.nome);
        if (!m.hasMatch() || entrada.tipo != TipoDeEntrada::Arquivo)
            continue;
        if (++vistas > kMaximoDeAnotacoes)
            break;
        // A writer that still runs (this process; another program of this account's) may still
        // put its file in place.
        if (escritorVivo(m.captured(1).toLatin1() + ' ' + m.captured(2).toLatin1()))
            continue;
        // A note cut off before its rename: the note it was to replace, if any, speaks.
        if (!m.captured(3).isEmpty()) {
            propria.remover(entrada.nome);
            continue;
        }
        QByteArray texto;
        Nota nota;
        if (propria.lerBytes(entrada.nome, &texto, kMaximoDaNota) && lerNota(texto, &nota)
            && nota.escritor == m.captured(1).toLatin1() + ' ' + m.captured(2).toLatin1())
            removerONotado(nota, removidos);
        else
            Alimenta_Log(QStringLiteral("Anotação de arquivo temporário ilegível removida: ") + propria.caminhoDe(entrada.nome));
        propria.remover(entrada.nome);
    }
}

} // namespace TextoArquivo
