#include "GravacaoSegura.h"

#include "DireitosDoGrupo.h"
#include "Ostrak_RotinasGerais.h"
#include "TemporariosAnotados.h"
#include "TextoArquivo.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

const QString kLinkNaoSeguido = QStringLiteral("é um link simbólico; por segurança, nada é gravado através dele");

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
    // Outside the configuration folder (whose own sweep finds its temporary files) the file is
    // noted before it is made: a kill from here on leaves it to the account's next start or close.
    if (destino != Destino::Entregue && !m_semAnotacao && anotandoTemporarios() && !PastaAberta::dentroDaConfiguracao(m_temporario)) {
        m_anotacao = std::make_unique<AnotacaoDeTemporario>();
        if (!m_anotacao->anotar(m_pasta, m_nomeTemporario))
            m_anotacao.reset();
    }
    operacaoDeArquivo();
    m_fd = m_pasta.abrirArquivo(m_nomeTemporario, O_WRONLY | O_CREAT | O_EXCL, destino == Destino::Entregue ? 0644 : 0666);
    if (m_fd < 0) {
        const int e = errno;
        m_temporario.clear();
        m_nomeTemporario.clear();
        descartarAnotacao();
        return falhar(QStringLiteral("não foi possível gravar %1: %2").arg(m_caminho, textoDoErrno(e)), erro);
    }
    if (m_anotacao)
        m_anotacao->identificar(m_fd, m_tamanhoPrevisto);
    struct stat pasta = {};
    const bool deGrupo = m_pasta.estado(&pasta) && (pasta.st_mode & S_ISGID);
    if (destino == Destino::Entregue) {
        // The group reads what its members hand over, whatever the umask, and changes none of it.
        if (deGrupo)
            ::fchmod(m_fd, S_IRUSR | S_IWUSR | S_IRGRP);
        return true;
    }
    // A file that is replaced keeps its permissions (read, write, execute: never the set-user-ID,
    // set-group-ID or sticky bits of what stood there, which would then be this account's); a new
    // one gets those the umask leaves. In the shared folder the group then gets what the owner has
    // (compartilharComOGrupo).
    if (destino == Destino::Substituir && tipo == TipoDeEntrada::Arquivo)
        ::fchmod(m_fd, atual.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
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
    descartarAnotacao();
    return true;
}

void GravacaoSegura::cancelar()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // A temporary file that could not be removed keeps its note, for the next start.
    if (!m_nomeTemporario.isEmpty() && !m_pasta.remover(m_nomeTemporario) && errno != ENOENT)
        m_anotacao.reset();
    m_temporario.clear();
    m_nomeTemporario.clear();
    descartarAnotacao();
}

void GravacaoSegura::descartarAnotacao()
{
    if (m_anotacao)
        m_anotacao->descartar();
    m_anotacao.reset();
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
    g.preverTamanho(bytes.size());
    return g.abrir(caminho, erro) && g.escrever(bytes, erro) && g.concluir(erro);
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

std::function<void()> antesDeCadaOperacaoDeArquivo;

void operacaoDeArquivo()
{
    if (antesDeCadaOperacaoDeArquivo)
        antesDeCadaOperacaoDeArquivo();
}

} // namespace TextoArquivo
