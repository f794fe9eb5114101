#include "TextoArquivo.h"

#include "Intervalos.h"
#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <limits>
#include <memory>
#include <vector>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252 (0 where the code page leaves a gap;
// those bytes map to the C1 control of the same value, as Windows does).
// clang-format off
constexpr char16_t kAlto1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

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

const QString kLinkNaoSeguido = QStringLiteral("é um link simbólico; por segurança, nada é gravado através dele");
const QString kLinkNaoLido = QStringLiteral("é um link simbólico; por segurança, ele não é seguido");

} // namespace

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

QString motivoSimples(const QString &caminho, qint64 limite, int erroDaLeitura)
{
    // Not the file's fault: the process may hold no more files open (or the system no more at all).
    if (erroDaLeitura == EMFILE || erroDaLeitura == ENFILE || erroDaLeitura == ENOMEM)
        return QStringLiteral("não pôde ser aberto agora: o sistema não deixou o Velmora abrir mais arquivos ao mesmo tempo (%1); o "
                              "arquivo em si está como estava")
            .arg(textoDoErrno(erroDaLeitura));
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido()) {
        if (errno == EACCES) {
            struct stat pasta = {};
            const bool daPasta = ::stat(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), &pasta) == 0;
            return QStringLiteral("está protegido: a conta \"%1\" não tem permissão para abrir a pasta dele. %2 ou o administrador do "
                                  "computador pode liberar o acesso")
                .arg(nomeDaConta(::geteuid()),
                     daPasta ? QStringLiteral("A conta \"%1\", dona da pasta,").arg(nomeDaConta(pasta.st_uid)) : QStringLiteral("O dono da pasta"));
        }
        return QStringLiteral("ele não foi encontrado");
    }
    struct stat st = {};
    const TipoDeEntrada tipo = lugar.pasta.tipo(lugar.nome, &st);
    if (tipo == TipoDeEntrada::Nenhuma)
        return errno == EACCES
            ? QStringLiteral("está protegido: a conta \"%1\" não tem permissão para abrir a pasta dele").arg(nomeDaConta(::geteuid()))
            : QStringLiteral("ele não foi encontrado");
    if (tipo == TipoDeEntrada::Link)
        return QStringLiteral("não é um arquivo: no lugar dele há um link simbólico, que por segurança não é seguido");
    if (tipo == TipoDeEntrada::Pasta)
        return QStringLiteral("não é um arquivo: no lugar dele há uma pasta");
    if (tipo != TipoDeEntrada::Arquivo)
        return QStringLiteral("não é um arquivo: no lugar dele há um arquivo especial do sistema");
    if (::faccessat(lugar.pasta.fd(), QFile::encodeName(lugar.nome).constData(), R_OK, 0) != 0 && errno == EACCES)
        return QStringLiteral("está protegido: a conta \"%1\" não tem permissão para lê-lo. A conta \"%2\", dona do arquivo, ou o "
                              "administrador do computador pode liberar a leitura para o grupo \"%3\"")
            .arg(nomeDaConta(::geteuid()), nomeDaConta(st.st_uid), nomeDoGrupo(st.st_gid));
    if (limite >= 0 && st.st_size > limite) {
        const qint64 mb = limite / (1024 * 1024);
        const QString tamanho = mb > 0 ? QStringLiteral("%1 MB").arg(mb) : QStringLiteral("%1 KB").arg(qMax<qint64>(1, limite / 1024));
        return QStringLiteral("é grande demais: tem mais de %1, mais do que um arquivo deste tipo pode ter").arg(tamanho);
    }
    return QStringLiteral("o conteúdo está danificado ou não pôde ser lido");
}

bool abrirArquivoComum(QFile &arquivo, QIODevice::OpenMode modo, QString *erro)
{
    const QString caminho = arquivo.fileName();
    auto falhar = [&](const QString &motivo) {
        if (erro)
            *erro = QStringLiteral("não foi possível abrir %1: %2").arg(caminho, motivo);
        return false;
    };
    const bool acrescentar = modo.testFlag(QIODevice::Append) || modo.testFlag(QIODevice::WriteOnly);
    const bool lerEGravar = modo.testFlag(QIODevice::ReadOnly) && modo.testFlag(QIODevice::WriteOnly);
    // Never blocks: a FIFO without a writer would hold open() for good, one without a reader
    // fails at once (ENXIO). What was opened is then checked on the open descriptor itself.
    const int escrita = lerEGravar ? O_RDWR | O_CREAT : O_WRONLY | O_APPEND | O_CREAT;
    const int bandeiras = (acrescentar ? escrita : O_RDONLY) | O_NONBLOCK;
    const bool naConfiguracao = PastaAberta::dentroDaConfiguracao(caminho);
    int fd = -1;
    Lugar lugar;
    if (!acrescentar && !naConfiguracao) {
        // A physician's own file is read as its path says, through a link too.
        struct stat antes = {};
        const QByteArray nome = QFile::encodeName(caminho);
        if (::stat(nome.constData(), &antes) == 0 && !S_ISREG(antes.st_mode))
            return falhar(descricaoDoTipo(antes.st_mode));
        do {
            fd = ::open(nome.constData(), bandeiras | O_CLOEXEC | O_NOCTTY);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return falhar(textoDoErrno(errno));
    } else {
        // A file of the configuration folder, and any file that is written, is reached from its
        // folder held open and never through a link: in a shared folder another account could point
        // it anywhere this process may read or write.
        QString motivo;
        lugar = lugarDe(caminho, &motivo);
        if (!lugar.valido())
            return falhar(errno == ENOENT ? textoDoErrno(ENOENT) : motivo);
        struct stat antes = {};
        const TipoDeEntrada tipo = lugar.pasta.tipo(lugar.nome, &antes);
        if (tipo == TipoDeEntrada::Link)
            return falhar(acrescentar ? kLinkNaoSeguido : kLinkNaoLido);
        if (tipo != TipoDeEntrada::Nenhuma && tipo != TipoDeEntrada::Arquivo)
            return falhar(descricaoDoTipo(antes.st_mode));
        fd = lugar.pasta.abrirArquivo(lugar.nome, bandeiras, 0666);
        if (fd < 0) {
            if (errno == ELOOP)
                return falhar(acrescentar ? kLinkNaoSeguido : kLinkNaoLido);
            return falhar(textoDoErrno(errno));
        }
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString motivo = descricaoDoTipo(st.st_mode);
        ::close(fd);
        return falhar(motivo);
    }
    if (acrescentar)
        compartilharDescritor(fd, lugar.pasta);
    const int atuais = ::fcntl(fd, F_GETFL);
    if (atuais >= 0)
        ::fcntl(fd, F_SETFL, atuais & ~O_NONBLOCK);
    const QIODevice::OpenMode modoDoQFile = lerEGravar ? modo : acrescentar ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly;
    if (!arquivo.open(fd, modoDoQFile, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return falhar(arquivo.errorString());
    }
    return true;
}

bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro)
{
    return lerBytes(caminho, bytes, erro, -1);
}

bool lerBytes(const QString &caminho, QByteArray *bytes, QString *erro, qint64 limite)
{
    bytes->clear();
    // A file of the configuration folder is read from its folder held open, never through a
    // link, and never past the size its kind may have: the largest kind's, when the caller names
    // none (any member of the group may grow a file there, sparse, to any size).
    if (PastaAberta::dentroDaConfiguracao(caminho)) {
        const Lugar lugar = lugarDe(caminho, erro);
        if (!lugar.valido()) {
            if (erro)
                *erro = QStringLiteral("não foi possível abrir %1: %2").arg(caminho, errno == ENOENT ? textoDoErrno(ENOENT) : *erro);
            return false;
        }
        return lugar.pasta.lerBytes(lugar.nome, bytes, limite < 0 ? Limite::kQualquer : limite, erro);
    }
    QFile f(caminho);
    if (!abrirArquivoComum(f, QIODevice::ReadOnly, erro))
        return false;
    const auto grandeDemais = [&](qint64 tamanho) {
        if (erro)
            *erro = QStringLiteral("%1 tem %2 bytes, mais que os %3 que um arquivo deste tipo pode ter").arg(caminho).arg(tamanho).arg(limite);
        bytes->clear();
        return false;
    };
    if (limite >= 0 && f.size() > limite)
        return grandeDemais(f.size());
    *bytes = limite >= 0 ? f.read(limite + 1) : f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (erro)
            *erro = QStringLiteral("não foi possível ler %1: %2").arg(caminho, f.errorString());
        bytes->clear();
        return false;
    }
    if (limite >= 0 && bytes->size() > limite)
        return grandeDemais(qMax(f.size(), qint64(bytes->size())));
    return true;
}

bool ler(const QString &caminho, QString *texto, QString *erro)
{
    QByteArray bytes;
    if (!lerBytes(caminho, &bytes, erro))
        return false;
    *texto = decodificar(bytes);
    return true;
}

namespace {

// What stands at the name `nome` of the folder itself, never what a link there leads to. Empty
// when the name is free or holds a regular file; otherwise why nothing may be written there.
QString impedimentoEm(const PastaAberta &pasta, const QString &nome)
{
    struct stat st = {};
    switch (pasta.tipo(nome, &st)) {
    case TipoDeEntrada::Nenhuma:
    case TipoDeEntrada::Arquivo:
        return {};
    case TipoDeEntrada::Link:
        return kLinkNaoSeguido;
    default:
        return descricaoDoTipo(st.st_mode);
    }
}

} // namespace

bool GravacaoSegura::abrir(const QString &caminho, QString *erro)
{
    return abrir(caminho, erro, Destino::Substituir);
}

bool GravacaoSegura::abrirParaSubstituirIlegivel(const QString &caminho, QString *erro)
{
    return abrir(caminho, erro, Destino::Ilegivel);
}

GravacaoSegura::~GravacaoSegura()
{
    cancelar();
}

bool GravacaoSegura::abrirNaPasta(const PastaAberta &pasta, const QString &caminho, QString *erro)
{
    cancelar();
    m_caminho = caminho;
    m_pasta = pasta.duplicar();
    if (!m_pasta.aberta())
        return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(caminho, textoDoErrno(errno)), erro);
    return criarTemporario(QFileInfo(caminho).fileName(), Destino::Entregue, erro);
}

bool GravacaoSegura::abrir(const QString &caminho, QString *erro, Destino destino)
{
    cancelar();
    m_caminho = caminho;
    QString motivo;
    Lugar lugar = lugarDe(caminho, &motivo);
    if (!lugar.valido()) {
        if (errno == ENOENT)
            return falhar(QStringLiteral("a pasta de %1 não existe").arg(caminho), erro);
        if (errno == ELOOP)
            return recusar(motivo, erro);
        return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(caminho, motivo), erro);
    }
    m_pasta = std::move(lugar.pasta);
    return criarTemporario(lugar.nome, destino, erro);
}

bool GravacaoSegura::criarTemporario(const QString &nome, Destino destino, QString *erro)
{
    m_nome = nome;
    struct stat atual = {};
    const TipoDeEntrada tipo = m_pasta.tipo(nome, &atual);
    if (destino != Destino::Ilegivel) {
        if (const QString motivo = impedimentoEm(m_pasta, nome); !motivo.isEmpty())
            return recusar(QStringLiteral("%1 %2").arg(m_caminho, motivo), erro);
    }
    m_nomeTemporario = QFileInfo(nomeTemporario(m_pasta.caminhoDe(nome))).fileName();
    m_temporario = m_pasta.caminhoDe(m_nomeTemporario);
    operacaoDeArquivo();
    m_fd = m_pasta.abrirArquivo(m_nomeTemporario, O_WRONLY | O_CREAT | O_EXCL, destino == Destino::Entregue ? 0644 : 0666);
    if (m_fd < 0) {
        const int e = errno;
        m_temporario.clear();
        m_nomeTemporario.clear();
        return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(m_caminho, textoDoErrno(e)), erro);
    }
    struct stat pasta = {};
    const bool deGrupo = m_pasta.estado(&pasta) && (pasta.st_mode & S_ISGID);
    if (destino == Destino::Entregue) {
        // The group reads what its members hand over, whatever the umask, and changes none of it.
        if (deGrupo)
            ::fchmod(m_fd, S_IRUSR | S_IWUSR | S_IRGRP);
        return true;
    }
    // A file that is replaced keeps its permissions; a new one gets those the umask leaves. In the
    // shared folder the group then gets what the owner has (compartilharComOGrupo).
    if (destino == Destino::Substituir && tipo == TipoDeEntrada::Arquivo)
        ::fchmod(m_fd, atual.st_mode & 07777);
    compartilharDescritor(m_fd, m_pasta);
    return true;
}

bool GravacaoSegura::escrever(QByteArrayView dados, QString *erro)
{
    if (m_fd < 0)
        return falhar(QStringLiteral("não foi possível gravar %1: o arquivo não está aberto").arg(m_caminho), erro);
    const char *p = dados.data();
    qsizetype falta = dados.size();
    operacaoDeArquivo();
    while (falta > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(falta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : ENOSPC;
            cancelar();
            return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(m_caminho, textoDoErrno(e)), erro);
        }
        p += n;
        falta -= n;
    }
    return true;
}

bool GravacaoSegura::concluir(QString *erro)
{
    return preparar(erro) && colocar(erro);
}

bool GravacaoSegura::preparar(QString *erro)
{
    if (m_fd < 0)
        return falhar(QStringLiteral("não foi possível gravar %1: o arquivo não está aberto").arg(m_caminho), erro);
    // Every byte on the disk before the name changes: a file system that runs out of room on the
    // way (delayed allocation, a network share) says so here, not after the old file is gone.
    int e = 0;
    if (::fsync(m_fd) != 0)
        e = errno;
    if (::close(m_fd) != 0 && e == 0 && errno != EINTR)
        e = errno;
    m_fd = -1;
    if (e != 0) {
        cancelar();
        return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(m_caminho, textoDoErrno(e)), erro);
    }
    return true;
}

bool GravacaoSegura::colocar(QString *erro)
{
    if (m_temporario.isEmpty())
        return falhar(QStringLiteral("não foi possível gravar %1: o arquivo não está aberto").arg(m_caminho), erro);
    operacaoDeArquivo();
    // Checked again: what may have been put in the file's place meanwhile. renameat(2) itself
    // replaces a link rather than following it.
    if (const QString motivo = impedimentoEm(m_pasta, m_nome); !motivo.isEmpty()) {
        cancelar();
        return recusar(QStringLiteral("%1 %2").arg(m_caminho, motivo), erro);
    }
    if (!m_pasta.renomear(m_nomeTemporario, m_pasta, m_nome)) {
        const int e = errno;
        cancelar();
        return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(m_caminho, textoDoErrno(e)), erro);
    }
    m_temporario.clear();
    m_nomeTemporario.clear();
    // The new name itself on the disk too.
    m_pasta.sincronizar();
    return true;
}

void GravacaoSegura::cancelar()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_nomeTemporario.isEmpty())
        m_pasta.remover(m_nomeTemporario);
    m_temporario.clear();
    m_nomeTemporario.clear();
}

bool GravacaoSegura::falhar(const QString &texto, QString *erro)
{
    if (erro)
        *erro = texto;
    return false;
}

bool GravacaoSegura::recusar(const QString &texto, QString *erro)
{
    Alimenta_Log(QStringLiteral("Gravação recusada: ") + texto);
    return falhar(QStringLiteral("não foi possível gravar: ") + texto, erro);
}

bool gravarBytes(const QString &caminho, const QByteArray &bytes, QString *erro)
{
    GravacaoSegura g;
    return g.abrir(caminho, erro) && g.escrever(bytes, erro) && g.concluir(erro);
}

bool gravar(const QString &caminho, const QString &texto, QString *erro)
{
    return gravarBytes(caminho, texto.toUtf8(), erro);
}

TipoDeEntrada tipoDe(const QString &caminho, struct stat *st)
{
    const Lugar lugar = lugarDe(caminho);
    return lugar.valido() ? lugar.pasta.tipo(lugar.nome, st) : TipoDeEntrada::Nenhuma;
}

TipoDeEntrada tipoDoDestinoDe(const QString &caminho, struct stat *st)
{
    if (caminho.isEmpty())
        return TipoDeEntrada::Nenhuma;
    const Lugar lugar = lugarDe(caminho);
    return lugar.valido() ? lugar.pasta.tipoDoDestino(lugar.nome, st) : TipoDeEntrada::Nenhuma;
}

bool existe(const QString &caminho)
{
    errno = 0;
    if (tipoDoDestinoDe(caminho) != TipoDeEntrada::Nenhuma)
        return true;
    // The folder could not be opened for want of descriptors: that says nothing of the entry, and
    // it is taken as there, so that what is done with it next fails and says why.
    return errno == EMFILE || errno == ENFILE;
}

bool renomear(const QString &de, const QString &para, QString *erro, bool substituir)
{
    const Lugar origem = lugarDe(de, erro);
    if (!origem.valido())
        return false;
    const Lugar destino = lugarDe(para, erro);
    if (!destino.valido())
        return false;
    return origem.pasta.renomear(origem.nome, destino.pasta, destino.nome, erro, substituir);
}

bool remover(const QString &caminho, QString *erro)
{
    const Lugar lugar = lugarDe(caminho, erro);
    return lugar.valido() && lugar.pasta.remover(lugar.nome, erro);
}

bool removerPasta(const QString &caminho, QString *erro)
{
    const Lugar lugar = lugarDe(caminho, erro);
    return lugar.valido() && lugar.pasta.removerPasta(lugar.nome, erro);
}

bool copiar(const QString &origem, const QString &destino, qint64 limite, QString *erro)
{
    const Lugar lugar = lugarDe(origem, erro);
    if (!lugar.valido())
        return false;
    QByteArray bytes;
    return lugar.pasta.lerBytes(lugar.nome, &bytes, limite, erro) && gravarBytes(destino, bytes, erro);
}

QString resolverSemCaixa(const QString &caminho)
{
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido())
        return caminho;
    if (lugar.pasta.tipo(lugar.nome) != TipoDeEntrada::Nenhuma)
        return caminho;
    // A name not found as written: another spelling of it, from the folder's catalogue (listed
    // once, however many entries it holds).
    const QStringList v = lugar.pasta.variantes(lugar.nome);
    if (v.isEmpty())
        return caminho;
    return lugar.pasta.caminhoDe(v.first());
}

QString nomeTemporario(const QString &caminho)
{
    const QString sufixo =
        QStringLiteral(".%1-%2.TMP").arg(::getpid()).arg(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 12, 16, QLatin1Char('0'));
    // A name near the file system's limit leaves no room for the suffix: the temporary name then
    // takes only as much of it as fits (255 bytes in all).
    const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
    QString nome = caminho.mid(barra + 1);
    const qsizetype cabe = kMaximoDeBytesNoNome - sufixo.toUtf8().size();
    if (nome.toUtf8().size() > cabe)
        nome = prefixoEmBytes(nome, cabe);
    return caminho.left(barra + 1) + nome + sufixo;
}

QString prefixoEmBytes(const QString &texto, qsizetype bytes)
{
    qsizetype usados = 0, i = 0;
    while (i < texto.size()) {
        const bool par = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
        const qsizetype largura = QStringView(texto).mid(i, par ? 2 : 1).toUtf8().size();
        if (usados + largura > bytes)
            break;
        usados += largura;
        i += par ? 2 : 1;
    }
    return texto.left(i);
}

bool ehTemporarioDe(const QString &temporario, const QString &alvo)
{
    static const QRegularExpression sufixo(QStringLiteral("\\.\\d+-[0-9a-f]{12}\\.TMP$"));
    const QRegularExpressionMatch m = sufixo.match(temporario);
    if (!m.hasMatch() || alvo.isEmpty() || alvo.contains(QLatin1Char('/')))
        return false;
    const QString inicio = temporario.left(m.capturedStart());
    if (inicio == alvo)
        return true;
    // A name near the limit, cut short exactly as nomeTemporario cuts it.
    return !inicio.isEmpty() && inicio == prefixoEmBytes(alvo, kMaximoDeBytesNoNome - m.captured().toUtf8().size())
        && temporario.toUtf8().size() <= kMaximoDeBytesNoNome;
}

bool temCaractereDeControle(const QString &texto)
{
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return true;
    }
    return false;
}

namespace {
QSet<QString> temporariosNomeadosEmDiarios(const QString &pasta);
} // namespace

bool removerTemporariosAbandonados(const QString &pasta, QStringList *removidos, QString *erro, const GuardaDeTemporario &guardar)
{
    static const QRegularExpression comProcesso(QStringLiteral("\\.(\\d+)-[0-9a-f]+\\.TMP$"), QRegularExpression::CaseInsensitiveOption);
    const PastaAberta dir = PastaAberta::abrir(pasta);
    if (!dir.aberta())
        return true;
    bool tudoRemovido = true;
    // What a journal names is a killed write's new file, which the next start puts in its place.
    const QSet<QString> nomeados = temporariosNomeadosEmDiarios(pasta);
    // In a folder where each file is its writer's (sticky), another account's are that account's to
    // remove.
    struct stat daPasta = {};
    const bool deCadaUm = ::geteuid() != 0 && dir.estado(&daPasta) && (daPasta.st_mode & S_ISVTX);
    for (const QString &nome : dir.nomesComExtensao(QStringLiteral("TMP"))) {
        if (nomeados.contains(dir.caminhoDe(nome)))
            continue;
        struct stat st = {};
        const TipoDeEntrada tipo = dir.tipo(nome, &st);
        if ((tipo != TipoDeEntrada::Arquivo && tipo != TipoDeEntrada::Link) || (deCadaUm && st.st_uid != ::geteuid()))
            continue;
        const QRegularExpressionMatch m = comProcesso.match(nome);
        if (m.hasMatch()) {
            bool ok = false;
            const qint64 pid = m.captured(1).toLongLong(&ok);
            // kill(pid, 0) finds the process without touching it; EPERM means it runs as another user.
            const bool vivo =
                ok && pid > 0 && pid != ::getpid() && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
            if (vivo)
                continue;
        }
        if (guardar && tipo == TipoDeEntrada::Arquivo && guardar(dir, nome, m.hasMatch() ? nome.left(m.capturedStart()) : nome.chopped(4)))
            continue;
        if (dir.remover(nome)) {
            if (removidos)
                removidos->append(nome);
        } else if (errno != ENOENT) {
            tudoRemovido = false;
            if (erro)
                *erro += QStringLiteral("não foi possível apagar %1; ").arg(dir.caminhoDe(nome));
        }
    }
    return tudoRemovido;
}

QString nomeAoLado(const QString &caminho, const QString &sufixo)
{
    const QString base = caminho + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido())
        return base + QLatin1Char('.') + sufixo;
    // Another file kept aside in the same second is never replaced.
    const QString nome = lugar.pasta.nomeLivre(QFileInfo(base).fileName(), QLatin1Char('.') + sufixo);
    return caminho.left(caminho.lastIndexOf(QLatin1Char('/')) + 1) + nome;
}

QString moverParaOLado(const QString &caminho, const QString &sufixo)
{
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido())
        return {};
    const QString destino = nomeAoLado(caminho, sufixo);
    return lugar.pasta.renomear(lugar.nome, lugar.pasta, QFileInfo(destino).fileName(), nullptr, false) ? destino : QString();
}

void ArquivoIlegivel::anotar(const QString &caminho, const QString &motivo)
{
    // A symbolic link is kept only when it leads to a file (which it stands for); a link that
    // leads nowhere, or to something that is no file, stays where it is, and the write refuses it.
    const Lugar lugar = lugarDe(caminho);
    const TipoDeEntrada tipo = lugar.valido() ? lugar.pasta.tipo(lugar.nome) : TipoDeEntrada::Nenhuma;
    struct stat alvo = {};
    if (tipo == TipoDeEntrada::Nenhuma
        || (tipo == TipoDeEntrada::Link
            && (::fstatat(lugar.pasta.fd(), QFile::encodeName(lugar.nome).constData(), &alvo, 0) != 0 || !S_ISREG(alvo.st_mode))))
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
        .arg(m_caminho, oQue, motivoSimples(m_caminho));
}

bool ArquivoIlegivel::afastar(QString *)
{
    if (protegido() && m_afastado.isEmpty())
        m_afastado = nomeAoLado(m_caminho);
    return true;
}

void ArquivoIlegivel::devolver()
{
    if (m_afastado.isEmpty())
        return;
    const Lugar lugar = lugarDe(m_caminho);
    const QString afastado = QFileInfo(m_afastado).fileName();
    const bool foiAfastado = lugar.valido() && lugar.pasta.tipo(afastado) != TipoDeEntrada::Nenhuma;
    if (!foiAfastado || lugar.pasta.renomear(afastado, lugar.pasta, lugar.nome, nullptr, false))
        m_afastado.clear();
    else
        Alimenta_Log(QStringLiteral("Erro: o arquivo ilegível %1 ficou guardado como %2").arg(m_caminho, m_afastado));
}

void ArquivoIlegivel::concluir()
{
    *this = ArquivoIlegivel();
}

std::function<void()> antesDeCadaOperacaoDeArquivo;

void operacaoDeArquivo()
{
    if (antesDeCadaOperacaoDeArquivo)
        antesDeCadaOperacaoDeArquivo();
}

namespace {

const QByteArray kCabecalhoDoDiarioDaGravacao = "VELMORA-GRAVACAO 1";

// A path of the journal: relative, inside the folder.
bool relativoDentro(const QString &relativo)
{
    return !relativo.isEmpty() && !relativo.startsWith(QLatin1Char('/')) && !relativo.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The SHA-256 of the regular file `nome` inside the folder, read no further than `limite` bytes;
// empty when it is no regular file, cannot be read or is larger.
QByteArray resumoEmPasta(const PastaAberta &pasta, const QString &nome, qint64 limite = Limite::kQualquer)
{
    QByteArray bytes;
    if (!pasta.lerBytes(nome, &bytes, limite))
        return {};
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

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

// clang-format off
QString TravaDeGravacao::nome() { return QStringLiteral(".gravacao.trava"); }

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
                errno = EACCES;   // nothing there, and the folder takes no new file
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
            Alimenta_Log(QStringLiteral("A trava %1 é da conta \"%2\", que não a deixa ser aberta, e está em uso").arg(m_caminho, nomeDaConta(st.st_uid)));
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

namespace {

// One line of a save journal, as read: the temporary file, its target and (for a file that could
// not be read) where the target goes first, all relative to the journal's folder.
struct LinhaDoDiario {
    QString temporario, relativo, afastado;
    QByteArray resumo;
    int numero = 0;      // the line's number in the journal
    QByteArray texto;    // the line as written
};

// Reads the journal of the folder (never through a link, never past the size a journal may
// have): false when it is not whole (the writer was killed while writing it: it was never acted
// on). Lines that cannot be read are noted in ilegiveis with their numbers.
bool lerDiarioDaGravacao(const PastaAberta &pasta, QList<LinhaDoDiario> *linhasLidas, QList<int> *ilegiveis)
{
    QByteArray bytes;
    if (!pasta.lerBytes(GravacaoUnica::nomeDoDiario(), &bytes, Limite::kTexto))
        return false;
    const QList<QByteArray> linhas = bytes.split('\n');
    const bool inteiro = linhas.size() >= 3 && linhas.first() == kCabecalhoDoDiarioDaGravacao && linhas[linhas.size() - 2] == "fim"
        && linhas.last().isEmpty();
    if (!inteiro)
        return false;
    for (qsizetype i = 1; i < linhas.size() - 2; ++i) {
        const QList<QByteArray> c = linhas[i].split('\t');
        if ((c.size() != 3 && c.size() != 4) || c[2].size() != 64) {
            ilegiveis->append(int(i + 1));
            continue;
        }
        linhasLidas->append({QUrl::fromPercentEncoding(c[0]), QUrl::fromPercentEncoding(c[1]),
                             c.size() == 4 ? QUrl::fromPercentEncoding(c[3]) : QString(), c[2], int(i + 1), linhas[i]});
    }
    return true;
}

// What a save's journal line may name: its temporary file, made by the save for its target and
// beside it, and, for an unreadable target, the name that file is kept under beside it. Nothing
// holds a control character: a NUL would cut the name the system is given short
// ("MEDICOS.DAT%00.TMP" would be "MEDICOS.DAT").
QString recusaDaLinha(const LinhaDoDiario &l)
{
    for (const QString *nome : {&l.temporario, &l.relativo, &l.afastado})
        if (temCaractereDeControle(*nome))
            return QStringLiteral("um nome com caractere de controle");
    if (!relativoDentro(l.temporario) || !relativoDentro(l.relativo) || (!l.afastado.isEmpty() && !relativoDentro(l.afastado)))
        return QStringLiteral("um nome fora da pasta");
    const QFileInfo novo(l.temporario), alvo(l.relativo);
    if (novo.path() != alvo.path() || !ehTemporarioDe(novo.fileName(), alvo.fileName()))
        return QStringLiteral("%1 não é um arquivo temporário de %2").arg(l.temporario, l.relativo);
    if (!l.afastado.isEmpty()) {
        static const QRegularExpression data(QStringLiteral("^\\.\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}(-\\d+)?\\.danificado$"));
        const QFileInfo afastado(l.afastado);
        if (afastado.path() != alvo.path() || !afastado.fileName().startsWith(alvo.fileName())
            || !data.match(afastado.fileName().mid(alvo.fileName().size())).hasMatch())
            return QStringLiteral("%1 não é um nome para guardar %2").arg(l.afastado, l.relativo);
    }
    return {};
}

// Every temporary file the save journals of pasta and of the folders above it (up to the
// configuration folder) name, as clean absolute paths.
QSet<QString> temporariosNomeadosEmDiarios(const QString &pasta)
{
    QSet<QString> r;
    for (QString atual = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());; atual = QFileInfo(atual).path()) {
        QList<LinhaDoDiario> linhas;
        QList<int> ilegiveis;
        const PastaAberta aberta = PastaAberta::abrir(atual);
        if (aberta.aberta() && lerDiarioDaGravacao(aberta, &linhas, &ilegiveis))
            for (const LinhaDoDiario &l : std::as_const(linhas))
                if (relativoDentro(l.temporario) && !temCaractereDeControle(l.temporario))
                    r.insert(QDir::cleanPath(atual + QLatin1Char('/') + l.temporario));
        if (!PastaAberta::dentroDaConfiguracao(atual))
            break;
    }
    return r;
}

// The folders a journal line may name that only a check of the program's own opens: name -> the
// check, which opens and checks that folder of the configuration folder (the plug-in's "Retorno").
QHash<QString, GravacaoUnica::AberturaVerificada> &pastasVerificadas()
{
    static QHash<QString, GravacaoUnica::AberturaVerificada> p;
    return p;
}

// The folder of a journal line's target, below the journal's folder: a folder with a check of its
// own is opened by that check (from the configuration folder), any other from base without
// following a link.
PastaAberta pastaDaLinha(const PastaAberta &base, const QString &relativoDaPasta, QString *motivo)
{
    if (relativoDaPasta == QLatin1String("."))
        return base.duplicar();
    const auto verificada = pastasVerificadas().constFind(relativoDaPasta);
    if (verificada != pastasVerificadas().cend()) {
        const PastaAberta configuracoes = PastaAberta::daConfiguracao(motivo);
        if (!configuracoes.aberta() || !configuracoes.mesmaQue(base)) {
            if (motivo && motivo->isEmpty())
                *motivo = QStringLiteral("a pasta %1 só é aceita dentro da pasta de configurações").arg(relativoDaPasta);
            return {};
        }
        return (*verificada)(configuracoes, motivo);
    }
    return base.descer(relativoDaPasta, motivo);
}

// Completes the journal of `base`, whose folder lock the caller holds. The reasons of what was
// refused or failed go to falhas; the targets put in their place, as absolute paths, to alvos;
// the lines this account may not carry out (another account's new file in a folder where only
// its writer may rename it) to pendentes, as written: they are left for their owner. The journal
// is removed, or, when lines are left for their owners, kept with those lines only.
void concluirDiarioDaGravacao(const PastaAberta &base, const std::function<bool(const QString &)> &aceito, QStringList *falhas,
                              QStringList *alvos, QList<QByteArray> *pendentes)
{
    const QString diario = base.caminhoDe(GravacaoUnica::nomeDoDiario());
    QList<LinhaDoDiario> linhas;
    QList<int> ilegiveis;
    const bool inteiro = lerDiarioDaGravacao(base, &linhas, &ilegiveis);
    if (!inteiro) {
        Alimenta_Log(QStringLiteral("Gravação interrompida: o diário %1 está ilegível e foi descartado").arg(diario));
    } else {
        Alimenta_Log(QStringLiteral("Gravação interrompida encontrada em %1: concluindo").arg(base.caminho()));
        for (const int i : std::as_const(ilegiveis))
            falhas->append(QStringLiteral("linha %1 do diário ilegível").arg(i));
        for (const LinhaDoDiario &l : std::as_const(linhas)) {
            const int numero = l.numero;
            // Only a name a save writes, and only in the folder a save writes it in: the journal
            // may have been planted by anyone of the group.
            if (const QString recusa = recusaDaLinha(l); !recusa.isEmpty()) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: %2").arg(numero).arg(recusa));
                continue;
            }
            const QFileInfo infoDoNovo(l.temporario), infoDoAlvo(l.relativo);
            if (!aceito || !aceito(l.relativo)) {
                falhas->append(
                    QStringLiteral("linha %1 do diário recusada: %2 não é um arquivo que uma gravação escreve").arg(numero).arg(l.relativo));
                continue;
            }
            QString motivo;
            const PastaAberta lugar = pastaDaLinha(base, infoDoAlvo.path(), &motivo);
            if (!lugar.aberta()) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: a pasta de %2 não existe ou passa por um link simbólico%3")
                                   .arg(numero)
                                   .arg(l.relativo, motivo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(motivo)));
                continue;
            }
            const QString nomeDoNovo = infoDoNovo.fileName(), nomeDoAlvo = infoDoAlvo.fileName();
            // In a folder where each file is its writer's (sticky), another account's new file can
            // be renamed by that account alone: the line waits for its owner's next start, and the
            // file is not read.
            struct stat novo = {}, pasta = {};
            if (::geteuid() != 0 && lugar.tipo(nomeDoNovo, &novo) == TipoDeEntrada::Arquivo && novo.st_uid != ::geteuid()
                && lugar.estado(&pasta) && (pasta.st_mode & S_ISVTX)) {
                Alimenta_Log(QStringLiteral("Gravação interrompida: %1 é da conta \"%2\", que a conclui no seu próximo início")
                                 .arg(base.caminhoDe(l.relativo), nomeDaConta(novo.st_uid)));
                pendentes->append(l.texto);
                continue;
            }
            if (resumoEmPasta(lugar, nomeDoNovo) == l.resumo) {
                // An unreadable file in the target's place is kept whole first (it may have gone
                // there already, before the kill).
                if (!l.afastado.isEmpty() && lugar.tipo(nomeDoAlvo) != TipoDeEntrada::Nenhuma) {
                    const QString nomeAfastado = QFileInfo(l.afastado).fileName();
                    if (lugar.tipo(nomeAfastado) != TipoDeEntrada::Nenhuma) {
                        falhas->append(QStringLiteral("%1: %2 já existe; o arquivo que estava lá não foi substituído").arg(l.relativo, l.afastado));
                        continue;
                    }
                    operacaoDeArquivo();
                    if (!lugar.renomear(nomeDoAlvo, lugar, nomeAfastado, nullptr, false)) {
                        falhas->append(QStringLiteral("%1: não foi possível guardá-lo como %2: %3").arg(l.relativo, l.afastado, textoDoErrno(errno)));
                        continue;
                    }
                    Alimenta_Log(QStringLiteral("Arquivo ilegível %1 guardado como %2 antes de gravar o conteúdo novo")
                                     .arg(base.caminhoDe(l.relativo), base.caminhoDe(l.afastado)));
                }
                operacaoDeArquivo();
                if (!lugar.renomear(nomeDoNovo, lugar, nomeDoAlvo)) {
                    const int e = errno;
                    if (e == EPERM || e == EACCES) {
                        // Not this account's to move: left for the account that wrote it.
                        Alimenta_Log(QStringLiteral("Gravação interrompida: %1 fica para a conta que a gravou (%2)")
                                         .arg(base.caminhoDe(l.relativo), textoDoErrno(e)));
                        pendentes->append(l.texto);
                    } else {
                        falhas->append(QStringLiteral("%1: %2").arg(l.relativo, textoDoErrno(e)));
                    }
                } else {
                    compartilharComOGrupo(lugar.caminhoDe(nomeDoAlvo));
                    alvos->append(QDir::cleanPath(base.caminhoDe(l.relativo)));
                }
            } else if (resumoEmPasta(lugar, nomeDoAlvo) != l.resumo) {
                falhas->append(QStringLiteral("%1: o arquivo novo %2 não existe mais").arg(l.relativo, l.temporario));
            }
        }
    }
    operacaoDeArquivo();
    if (!pendentes->isEmpty() && inteiro) {
        // Kept for the accounts whose lines these are, with those lines only.
        if (pendentes->size() != linhas.size() || !ilegiveis.isEmpty()) {
            QByteArray texto = kCabecalhoDoDiarioDaGravacao + '\n';
            for (const QByteArray &l : std::as_const(*pendentes))
                texto += l + '\n';
            texto += "fim\n";
            QString e;
            if (!gravarBytes(diario, texto, &e))
                falhas->append(e);
        }
    } else if (!base.remover(GravacaoUnica::nomeDoDiario())) {
        falhas->append(QStringLiteral("não foi possível apagar ") + diario);
    }
    for (const QString &f : std::as_const(*falhas))
        Alimenta_Log(QStringLiteral("Erro: gravação interrompida: ") + f);
    if (falhas->isEmpty() && pendentes->isEmpty() && inteiro)
        Alimenta_Log(QStringLiteral("Gravação interrompida concluída em ") + base.caminho() + QLatin1Char('/'));
}

std::function<bool(const QString &)> &nomesDasGravacoes()
{
    static std::function<bool(const QString &)> aceito;
    return aceito;
}

} // namespace

GravacaoUnica::GravacaoUnica(const QString &pasta)
    : m_pasta(QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()) + QLatin1Char('/'))
{
}

GravacaoUnica::~GravacaoUnica() = default;
// clang-format on

QString GravacaoUnica::nomeDoDiario()
{
    return QStringLiteral(".gravacao.diario");
}

void GravacaoUnica::definirNomesDasGravacoes(const std::function<bool(const QString &)> &aceito)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    nomesDasGravacoes() = aceito;
}

void GravacaoUnica::definirPastaVerificada(const QString &nome, AberturaVerificada abrir)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    if (abrir)
        pastasVerificadas().insert(nome, std::move(abrir));
    else
        pastasVerificadas().remove(nome);
}

QString GravacaoUnica::dentroDaPasta(const QString &caminho, QString *erro) const
{
    const QString absoluto = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    if (absoluto.startsWith(m_pasta) && relativoDentro(absoluto.mid(m_pasta.size())))
        return absoluto;
    if (erro)
        *erro = QStringLiteral("%1 não está na pasta %2").arg(caminho, m_pasta);
    return {};
}

QByteArray GravacaoUnica::linhaDoDiario(const GravacaoSegura &gravacao, const QString &absoluto, const QByteArray &bytes) const
{
    const QString relativoDoNovo = QFileInfo(absoluto.mid(m_pasta.size())).path();
    const QString novo = (relativoDoNovo == QLatin1String(".") ? QString() : relativoDoNovo + QLatin1Char('/')) + gravacao.m_nomeTemporario;
    return QUrl::toPercentEncoding(novo) + '\t' + QUrl::toPercentEncoding(absoluto.mid(m_pasta.size())) + '\t'
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool GravacaoUnica::acrescentar(const QString &caminho, const QByteArray &bytes, QString *erro, const QString &afastarPara, qint64 limite)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString absoluto = dentroDaPasta(caminho, erro);
    if (absoluto.isEmpty())
        return false;
    Arquivo a;
    a.caminho = caminho;
    if (!afastarPara.isEmpty()) {
        // What stands there could not be read: it is kept whole beside, never read again.
        if (QFileInfo(afastarPara).absolutePath() != QFileInfo(absoluto).absolutePath()) {
            if (erro)
                *erro = QStringLiteral("%1 não está na pasta de %2").arg(afastarPara, caminho);
            return false;
        }
        a.afastarPara = QFileInfo(afastarPara).fileName();
    }
    a.gravacao = std::make_shared<GravacaoSegura>();
    const bool aberta = a.afastarPara.isEmpty() ? a.gravacao->abrir(caminho, erro) : a.gravacao->abrirParaSubstituirIlegivel(caminho, erro);
    if (!aberta)
        return false;
    // What it held, for a failure to give back: read from the folder held, no further than the
    // size its kind may have.
    if (a.afastarPara.isEmpty() && a.gravacao->m_pasta.tipo(a.gravacao->m_nome) != TipoDeEntrada::Nenhuma) {
        QByteArray anteriores;
        if (!a.gravacao->m_pasta.lerBytes(a.gravacao->m_nome, &anteriores, limite, erro))
            return false;
        a.antes = anteriores;
    }
    if (!a.gravacao->escrever(bytes, erro) || !a.gravacao->preparar(erro))
        return false;
    a.linhaDoDiario = linhaDoDiario(*a.gravacao, absoluto, bytes);
    if (!a.afastarPara.isEmpty()) {
        const QString relativo = QFileInfo(absoluto.mid(m_pasta.size())).path();
        a.linhaDoDiario += '\t' + QUrl::toPercentEncoding((relativo == QLatin1String(".") ? QString() : relativo + QLatin1Char('/')) + a.afastarPara);
    }
    m_arquivos.append(a);
    return true;
}

bool GravacaoUnica::acrescentarNaPasta(const PastaAberta &pastaAberta, const QString &caminho, const QByteArray &bytes, QString *erro, qint64 limite)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString absoluto = dentroDaPasta(caminho, erro);
    if (absoluto.isEmpty())
        return false;
    const QString nome = QFileInfo(caminho).fileName();
    Arquivo a;
    a.caminho = caminho;
    struct stat st = {}, pasta = {};
    const TipoDeEntrada tipo = pastaAberta.tipo(nome, &st);
    // Another account's file in a folder where only its writer may replace it: refused before it
    // is read (the rename would refuse it anyway).
    if (tipo == TipoDeEntrada::Arquivo && ::geteuid() != 0 && st.st_uid != ::geteuid() && pastaAberta.estado(&pasta) && (pasta.st_mode & S_ISVTX)) {
        if (erro)
            *erro = QStringLiteral("%1 já existe e é da conta \"%2\"").arg(caminho, nomeDaConta(st.st_uid));
        errno = EPERM;
        return false;
    }
    a.gravacao = std::make_shared<GravacaoSegura>();
    if (!a.gravacao->abrirNaPasta(pastaAberta, caminho, erro))
        return false;
    // What it held, for a failure to give back, no further than the size its kind may have.
    if (tipo == TipoDeEntrada::Arquivo) {
        QByteArray anteriores;
        if (!pastaAberta.lerBytes(nome, &anteriores, limite, erro))
            return false;
        a.antes = anteriores;
    }
    if (!a.gravacao->escrever(bytes, erro) || !a.gravacao->preparar(erro))
        return false;
    a.linhaDoDiario = linhaDoDiario(*a.gravacao, absoluto, bytes);
    m_arquivos.append(a);
    return true;
}

void GravacaoUnica::desfazer(qsizetype ate)
{
    // Not a kill but a failure: what was placed gets back what it held, and what was moved aside
    // goes back to its place.
    for (qsizetype j = qMin(ate, m_arquivos.size() - 1); j >= 0; --j) {
        const Arquivo &a = m_arquivos.at(j);
        const PastaAberta &pasta = a.gravacao->m_pasta;
        const QString &nome = a.gravacao->m_nome;
        QString e;
        const auto voltar = [&] {
            if (!a.antes)
                return pasta.remover(nome, &e);
            GravacaoSegura anterior;
            return anterior.abrirNaPasta(pasta, a.caminho, &e) && anterior.escrever(*a.antes, &e) && anterior.concluir(&e);
        };
        if (j < ate && !voltar())
            Alimenta_Log(QStringLiteral("Erro: %1 não pôde voltar ao que era: %2").arg(a.caminho, e));
        if (a.afastado) {
            if (pasta.renomear(a.afastarPara, pasta, nome))
                Alimenta_Log(QStringLiteral("A gravação não foi concluída: %1 voltou ao seu lugar").arg(a.caminho));
            else
                Alimenta_Log(
                    QStringLiteral("Erro: %1 não pôde voltar ao seu lugar; ele continua em %2").arg(a.caminho, pasta.caminhoDe(a.afastarPara)));
        }
    }
}

bool GravacaoUnica::executar(QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const OperacaoNaPasta operacao;
    if (m_arquivos.isEmpty())
        return true;
    const PastaAberta pasta = PastaAberta::abrir(m_pasta, erro);
    if (!pasta.aberta())
        return false;
    // No other program completes this journal while the files are being placed.
    TravaDeGravacao travaEntreProgramas(m_pasta);
    if (!travaEntreProgramas.tomar(erro))
        return false;
    const QString caminhoDoDiario = m_pasta + nomeDoDiario();
    // A folder or a special file in the journal's place (anyone of the group may put one there)
    // can be neither read nor removed: moved aside, it stops no save.
    if (!afastarDoLugar(caminhoDoDiario, QStringLiteral("do diário de gravação"), erro))
        return false;
    // A journal here now is one whose writer was killed between its renames (a writer that runs
    // holds the lock): its files go in their places first, as the next start would put them, and
    // a file of this write that it replaced is one read before it changed. Its lines that are
    // another account's to carry out stay in the journal this write keeps.
    QList<QByteArray> pendentes;
    if (pasta.tipo(nomeDoDiario()) != TipoDeEntrada::Nenhuma) {
        if (!nomesDasGravacoes()) {
            Alimenta_Log(QStringLiteral("Erro: gravação interrompida de outro programa em %1; nada foi gravado por cima dela").arg(m_pasta));
            if (erro)
                *erro = QStringLiteral("há nesta pasta uma gravação interrompida de outro programa, que o próximo início do Velmora "
                                       "conclui; nada foi gravado");
            return false;
        }
        QStringList falhas, alvos;
        concluirDiarioDaGravacao(pasta, nomesDasGravacoes(), &falhas, &alvos, &pendentes);
        for (const Arquivo &a : std::as_const(m_arquivos)) {
            const QString meu = QDir::cleanPath(QFileInfo(a.caminho).absoluteFilePath());
            if (alvos.contains(meu, Qt::CaseInsensitive)) {
                if (erro)
                    *erro = QStringLiteral("outro programa gravou %1 enquanto esta gravação era preparada; nada foi gravado, "
                                           "tente de novo")
                                .arg(a.caminho);
                return false;
            }
        }
    }
    const auto diarioDe = [](const QList<QByteArray> &linhas) {
        QByteArray diario = kCabecalhoDoDiarioDaGravacao + '\n';
        for (const QByteArray &l : linhas)
            diario += l + '\n';
        return diario + "fim\n";
    };
    // The journal: from here on the next start completes what a kill leaves undone.
    QList<QByteArray> linhas = pendentes;
    for (const Arquivo &a : std::as_const(m_arquivos))
        linhas.append(a.linhaDoDiario);
    if (!gravarBytes(caminhoDoDiario, diarioDe(linhas), erro))
        return false;
    // What the journal's end leaves: nothing, or the lines of other accounts that were there.
    const auto encerrarDiario = [&] {
        operacaoDeArquivo();
        if (!pendentes.isEmpty()) {
            QString e;
            if (!gravarBytes(caminhoDoDiario, diarioDe(pendentes), &e))
                Alimenta_Log(QStringLiteral("Erro: ") + e);
        } else if (!pasta.remover(nomeDoDiario())) {
            Alimenta_Log(QStringLiteral("Erro: não foi possível apagar ") + caminhoDoDiario);
        }
    };
    // Each file in its place, in the order given; an unreadable one first kept whole beside. The
    // check, when there is one, before each.
    const auto verificar = [&] {
        QString motivo;
        if (!m_verificar || m_verificar(&motivo))
            return true;
        if (erro)
            *erro = motivo;
        return false;
    };
    for (qsizetype i = 0; i < m_arquivos.size(); ++i) {
        Arquivo &a = m_arquivos[i];
        const PastaAberta &lugar = a.gravacao->m_pasta;
        bool ok = verificar();
        if (ok && !a.afastarPara.isEmpty() && lugar.tipo(a.gravacao->m_nome) != TipoDeEntrada::Nenhuma) {
            operacaoDeArquivo();
            if (lugar.renomear(a.gravacao->m_nome, lugar, a.afastarPara, nullptr, false)) {
                a.afastado = true;
                Alimenta_Log(QStringLiteral("Arquivo ilegível %1 guardado como %2 antes de gravar o conteúdo novo")
                                 .arg(a.caminho, lugar.caminhoDe(a.afastarPara)));
            } else {
                ok = false;
                if (erro)
                    *erro = QStringLiteral("%1 não pôde ser lido nem guardado com outro nome (%2); nada foi gravado. Peça ao "
                                           "administrador do computador que o remova ou o renomeie")
                                .arg(a.caminho, textoDoErrno(errno));
            }
        }
        if (ok && a.gravacao->colocar(erro))
            continue;
        desfazer(i);
        encerrarDiario();
        m_arquivos.clear();
        return false;
    }
    encerrarDiario();
    // Where the files went is checked once more when the write is done.
    const bool verificada = verificar();
    if (!verificada)
        desfazer(m_arquivos.size());
    m_arquivos.clear();
    return verificada;
}

bool GravacaoUnica::concluirInterrompida(const QString &pasta, const std::function<bool(const QString &)> &aceito, QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString base = pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
    const PastaAberta aberta = PastaAberta::abrir(base);
    if (!aberta.aberta() || aberta.tipo(nomeDoDiario()) == TipoDeEntrada::Nenhuma)
        return true;
    // A journal whose writer still runs (another program on this folder, between its renames) is
    // its writer's to finish.
    TravaDeGravacao travaEntreProgramas(base);
    if (!travaEntreProgramas.tentar()) {
        Alimenta_Log(QStringLiteral("Gravação em andamento por outro programa em %1: o diário fica com ele").arg(base));
        return true;
    }
    if (!afastarDoLugar(base + nomeDoDiario(), QStringLiteral("do diário de gravação"), erro))
        return false;
    if (aberta.tipo(nomeDoDiario()) == TipoDeEntrada::Nenhuma)
        return true;
    QStringList falhas, alvos;
    QList<QByteArray> pendentes;
    concluirDiarioDaGravacao(aberta, aceito, &falhas, &alvos, &pendentes);
    if (erro)
        *erro = falhas.join(QStringLiteral("; "));
    return falhas.isEmpty();
}

} // namespace TextoArquivo
