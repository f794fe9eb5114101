#include "EntradasPorCaminho.h"

#include "DireitosDoGrupo.h"
#include "GravacaoSegura.h"

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

const QString kLinkNaoSeguido = QStringLiteral("é um link simbólico; por segurança, nada é gravado através dele");
const QString kLinkNaoLido = QStringLiteral("é um link simbólico; por segurança, ele não é seguido");
const QString kOutroNome = QStringLiteral("tem também outro nome (um link fixo); por segurança, nada é gravado nele");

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
    // A file with a second name is written by neither: the other name may be any file a member of
    // the group could link to, elsewhere too.
    if (acrescentar && st.st_nlink > 1) {
        ::close(fd);
        return falhar(kOutroNome);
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

QString nomeAoLado(const QString &caminho, const QString &sufixo)
{
    const QString base = caminho + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido())
        return base + QLatin1Char('.') + sufixo;
    // Another file kept aside in the same second is never replaced. With no free name found, the
    // first: the move there (never over another entry) fails and says why.
    const QString nome = lugar.pasta.nomeLivre(QFileInfo(base).fileName(), QLatin1Char('.') + sufixo);
    return nome.isEmpty() ? base + QLatin1Char('.') + sufixo : caminho.left(caminho.lastIndexOf(QLatin1Char('/')) + 1) + nome;
}

QString moverParaOLado(const QString &caminho, const QString &sufixo)
{
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido())
        return {};
    const QString destino = nomeAoLado(caminho, sufixo);
    return lugar.pasta.renomear(lugar.nome, lugar.pasta, QFileInfo(destino).fileName(), nullptr, false) ? destino : QString();
}

} // namespace TextoArquivo
