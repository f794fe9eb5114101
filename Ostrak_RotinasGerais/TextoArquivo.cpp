#include "TextoArquivo.h"

#include "Ostrak_RotinasGerais.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252 (0 where the code page leaves a gap;
// those bytes map to the C1 control of the same value, as Windows does).
constexpr char16_t kAlto1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kAlto1252[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

namespace TextoArquivo {

QString deWindows1252(const QByteArray &bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        r.append(QChar(b >= 0x80 && b <= 0x9F ? kAlto1252[b - 0x80] : char16_t(b)));
    }
    return r;
}

QByteArray paraWindows1252(const QString &texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const int b = byteWindows1252(c.unicode());
        r.append(b < 0 ? '?' : char(b));
    }
    return r;
}

bool cabeEmWindows1252(const QString &texto)
{
    for (QChar c : texto)
        if (byteWindows1252(c.unicode()) < 0)
            return false;
    return true;
}

QString decodificar(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return texto;
    // A UTF-8 file cut short inside its last character (a copy that was interrupted) is still
    // UTF-8: read as Windows-1252 every accented letter before the cut would change. Only the
    // broken character is dropped.
    for (int k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - k]);
        if ((b & 0xC0) == 0x80)
            continue;
        const int tamanho = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (tamanho > k) {
            QStringDecoder prefixo(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString t = prefixo.decode(QByteArrayView(bytes).first(bytes.size() - k));
            if (!prefixo.hasError())
                return t;
        }
        break;
    }
    return deWindows1252(bytes);
}

namespace {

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

} // namespace

bool abrirArquivoComum(QFile &arquivo, QIODevice::OpenMode modo, QString *erro)
{
    const QString caminho = arquivo.fileName();
    auto falhar = [&](const QString &motivo) {
        if (erro)
            *erro = QStringLiteral("não foi possível abrir %1: %2").arg(caminho, motivo);
        return false;
    };
    const bool acrescentar = modo.testFlag(QIODevice::Append) || modo.testFlag(QIODevice::WriteOnly);
    // Never blocks: a FIFO without a writer would hold open() for good, one without a reader
    // fails at once (ENXIO). What was opened is then checked on the open descriptor itself.
    const int bandeiras = (acrescentar ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat antes {};
    if (::stat(nome.constData(), &antes) == 0 && !S_ISREG(antes.st_mode))
        return falhar(descricaoDoTipo(antes.st_mode));
    int fd = -1;
    do {
        fd = ::open(nome.constData(), bandeiras, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return falhar(QString::fromLocal8Bit(std::strerror(errno)));
    if (acrescentar)
        compartilharComOGrupo(caminho);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString motivo = descricaoDoTipo(st.st_mode);
        ::close(fd);
        return falhar(motivo);
    }
    const int atuais = ::fcntl(fd, F_GETFL);
    if (atuais >= 0)
        ::fcntl(fd, F_SETFL, atuais & ~O_NONBLOCK);
    if (!arquivo.open(fd, acrescentar ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return falhar(arquivo.errorString());
    }
    return true;
}

bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro)
{
    QFile f(caminho);
    if (!abrirArquivoComum(f, QIODevice::ReadOnly, erro))
        return false;
    *bytes = f.readAll();
    if (f.error() == QFileDevice::NoError)
        return true;
    if (erro)
        *erro = QStringLiteral("não foi possível ler %1: %2").arg(caminho, f.errorString());
    return false;
}

bool ler(const QString &caminho, QString *texto, QString *erro)
{
    QByteArray bytes;
    if (!lerBytes(caminho, &bytes, erro))
        return false;
    *texto = decodificar(bytes);
    return true;
}

void compartilharComOGrupo(const QString &caminho)
{
    const QFileInfo info(caminho);
    struct stat pasta {}, st {};
    if (::stat(QFile::encodeName(info.absolutePath()).constData(), &pasta) != 0 || !(pasta.st_mode & S_ISGID))
        return;
    const QByteArray nome = QFile::encodeName(info.absoluteFilePath());
    if (::lstat(nome.constData(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_uid != ::geteuid())
        return;
    const mode_t atual = st.st_mode & 07777;
    const mode_t novo = (atual & ~mode_t(S_IRWXG)) | ((atual & S_IRWXU) >> 3);
    if (novo != atual)
        ::chmod(nome.constData(), novo);
}

bool criarPastas(const QString &pasta)
{
    QStringList novas;
    for (QString p = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()); !QFileInfo::exists(p) && p != QLatin1String("/");
         p = QFileInfo(p).path())
        novas.prepend(p);
    if (!QDir().mkpath(pasta))
        return false;
    for (const QString &p : std::as_const(novas))
        compartilharComOGrupo(p);
    return true;
}

bool gravarBytes(const QString &caminho, const QByteArray &bytes, QString *erro)
{
    const QFileInfo info(caminho);
    if (!info.absoluteDir().exists()) {
        if (erro)
            *erro = QStringLiteral("a pasta de %1 não existe").arg(caminho);
        return false;
    }
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (erro)
            *erro = QStringLiteral("não foi possível gravar %1: %2").arg(caminho, f.errorString());
        return false;
    }
    compartilharComOGrupo(caminho);
    return true;
}

bool gravar(const QString &caminho, const QString &texto, QString *erro)
{
    return gravarBytes(caminho, texto.toUtf8(), erro);
}

QString resolverSemCaixa(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (info.exists())
        return caminho;
    const QDir pasta = info.absoluteDir();
    const QString nome = info.fileName();
    const QStringList entradas = pasta.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &e : entradas)
        if (e.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta.filePath(e);
    return caminho;
}

QString nomeTemporario(const QString &caminho)
{
    return QStringLiteral("%1.%2-%3.TMP")
        .arg(caminho)
        .arg(::getpid())
        .arg(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 12, 16, QLatin1Char('0'));
}

bool removerTemporariosAbandonados(const QString &pasta, QStringList *removidos, QString *erro)
{
    static const QRegularExpression comProcesso(QStringLiteral("\\.(\\d+)-[0-9a-f]+\\.TMP$"), QRegularExpression::CaseInsensitiveOption);
    bool tudoRemovido = true;
    const QDir dir(pasta);
    for (const QFileInfo &e : dir.entryInfoList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = comProcesso.match(e.fileName());
        if (m.hasMatch()) {
            bool ok = false;
            const qint64 pid = m.captured(1).toLongLong(&ok);
            // kill(pid, 0) finds the process without touching it; EPERM means it runs as another user.
            const bool vivo = ok && pid > 0 && pid != ::getpid() && pid <= std::numeric_limits<pid_t>::max()
                && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
            if (vivo)
                continue;
        }
        if (QFile::remove(e.absoluteFilePath())) {
            if (removidos)
                removidos->append(e.fileName());
        } else {
            tudoRemovido = false;
            if (erro)
                *erro += QStringLiteral("não foi possível apagar %1; ").arg(e.absoluteFilePath());
        }
    }
    return tudoRemovido;
}

QString moverParaOLado(const QString &caminho, const QString &sufixo)
{
    const QString destino = caminho + QLatin1Char('.')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QLatin1Char('.') + sufixo;
    QFile::remove(destino);
    return QFile::rename(caminho, destino) ? destino : QString();
}

void ArquivoIlegivel::anotar(const QString &caminho, const QString &motivo)
{
    if (!QFileInfo(caminho).isFile())
        return;
    m_caminho = caminho;
    m_motivo = motivo;
    m_afastado.clear();
}

QString ArquivoIlegivel::aviso(const QString &oQue) const
{
    return QStringLiteral("O arquivo \"%1\" (%2) existe, mas não pôde ser lido: %3.\r\n\r\n"
                          "Ele aparece vazio nesta janela e não será gravado por cima, a menos que você altere esta parte; "
                          "nesse caso, o arquivo atual será antes guardado ao lado, com a data e \"danificado\" no nome.")
        .arg(m_caminho, oQue, m_motivo);
}

bool ArquivoIlegivel::afastar(QString *erro)
{
    if (!protegido() || !m_afastado.isEmpty())
        return true;
    m_afastado = moverParaOLado(m_caminho);
    if (m_afastado.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("o arquivo %1 não pôde ser lido nem guardado com outro nome; ele não foi substituído").arg(m_caminho);
        return false;
    }
    Alimenta_Log(QStringLiteral("Arquivo ilegível %1 (%2) guardado como %3 antes de gravar o conteúdo novo")
                     .arg(m_caminho, m_motivo, m_afastado));
    return true;
}

void ArquivoIlegivel::devolver()
{
    if (m_afastado.isEmpty())
        return;
    if (!QFileInfo::exists(m_caminho) && QFile::rename(m_afastado, m_caminho))
        m_afastado.clear();
    else
        Alimenta_Log(QStringLiteral("Erro: o arquivo ilegível %1 ficou guardado como %2").arg(m_caminho, m_afastado));
}

void ArquivoIlegivel::concluir()
{
    *this = ArquivoIlegivel();
}

bool GravacaoEmConjunto::gravar(const QString &caminho, const std::function<bool(QString *)> &escrever, QString *erro)
{
    std::optional<QByteArray> antes;
    if (QFileInfo::exists(caminho)) {
        QByteArray bytes;
        if (!lerBytes(caminho, &bytes, erro)) {
            desfazer();
            return false;
        }
        antes = bytes;
    }
    if (!escrever(erro)) {
        desfazer();
        return false;
    }
    m_anteriores.append({caminho, antes});
    return true;
}

bool GravacaoEmConjunto::gravarBytes(const QString &caminho, const QByteArray &bytes, QString *erro)
{
    return gravar(caminho, [&](QString *e) { return TextoArquivo::gravarBytes(caminho, bytes, e); }, erro);
}

void GravacaoEmConjunto::desfazer()
{
    // The last file written first, so a file written twice ends as it was at the start.
    for (auto it = m_anteriores.crbegin(); it != m_anteriores.crend(); ++it) {
        const auto &[caminho, conteudo] = *it;
        QString erro;
        const bool desfeito = conteudo ? TextoArquivo::gravarBytes(caminho, *conteudo, &erro) : QFile::remove(caminho);
        if (!desfeito)
            Alimenta_Log(QStringLiteral("Erro: %1 não pôde voltar ao que era: %2").arg(caminho, erro));
    }
    m_anteriores.clear();
}

} // namespace TextoArquivo
