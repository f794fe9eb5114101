#include "Unit1.h"

#include "ArquivosDeAtualizacao.h"
#include "AssinaturaDoPacote.h"
#include "EntradasPorCaminho.h"
#include "ExecutaPrograma.h"
#include "Excecoes.h"
#include "GravacaoSegura.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Versao.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNomeDoLog = QStringLiteral("VELMORA_US_UPDATE_SERVICE_LOG.LOG");
const QString kNomeDaCopiaDoLog = QStringLiteral("VELMORA_US_UPDATE_SERVICE_LOG.OLD.LOG");
// The private copies of the installer: this prefix, six random characters and ".deb".
const QString kPrefixoDaCopiaPrivada = QStringLiteral("Instala_Velmora_US-");
// A log of 4001 blocks of 128 bytes or more is rotated before the next line.
constexpr off_t kTamanhoDeRotacao = 4001 * 128;
// No log the service writes itself passes a full log and one line; a line never reaches a
// mebibyte. A larger log was grown by someone else (the folder is the group's).
constexpr off_t kMaiorLogDoServico = kTamanhoDeRotacao + 1024 * 1024;
const QString kPrefixoDaValidacao = QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; ");

QString textoDoErro(int erro)
{
    return QString::fromLocal8Bit(std::strerror(erro));
}

// A file descriptor closed when it goes out of scope.
class Descritor
{
public:
    // clang-format off
    explicit Descritor(int fd = -1) : m_fd(fd) {}
    // clang-format on
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int get() const { return m_fd; }
    bool valido() const { return m_fd >= 0; }

private:
    int m_fd;
};

bool escreverTudo(int fd, const char *dados, qint64 tamanho)
{
    while (tamanho > 0) {
        const ssize_t n = ::write(fd, dados, size_t(tamanho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        dados += n;
        tamanho -= n;
    }
    return true;
}

// Opens a file of the configuration folder for writing without following a link, and only when
// it is (or becomes) a regular file; for writing only unless `opcoes` holds O_RDWR. -1 with errno
// set otherwise.
int abrirParaGravar(const QString &caminho, int opcoes)
{
    const int acesso = (opcoes & O_RDWR) ? 0 : O_WRONLY;
    // From the folder held open: the name is the folder's own, never reached through a link.
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(caminho);
    const int fd = lugar.valido() ? lugar.pasta.abrirArquivo(lugar.nome, acesso | O_CREAT | O_NONBLOCK | opcoes, 0664) : -1;
    if (fd < 0)
        return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Opens the service's own file of the configuration folder for appending: a regular file of this
// user with one name. Whatever else holds the name (a file another account made, a hard link to a
// file elsewhere, a symbolic link, a FIFO) is never written: the name itself is removed (a link's
// target is never touched) and a new file of the service's takes it. -1 when that fails.
int abrirArquivoProprio(const QString &caminho)
{
    const int fd = abrirParaGravar(caminho, O_RDWR | O_APPEND);
    if (fd >= 0) {
        struct stat st = {};
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && st.st_nlink == 1)
            return fd;
        ::close(fd);
    }
    if (!TextoArquivo::remover(caminho) && errno != ENOENT)
        return -1;
    return abrirParaGravar(caminho, O_RDWR | O_APPEND | O_EXCL);
}

// The file's last line as the checksum file is read: an empty file gives "", a final line break
// ends the last line and a file that ends in an empty line gives that empty line.
QString ultimaLinhaDaSoma(const QByteArray &bytes)
{
    QString texto = TextoArquivo::decodificar(bytes);
    if (texto.endsWith(QStringLiteral("\r\n")))
        texto.chop(2);
    else if (texto.endsWith(QLatin1Char('\n')) || texto.endsWith(QLatin1Char('\r')))
        texto.chop(1);
    const qsizetype i = qMax(texto.lastIndexOf(QLatin1Char('\n')), texto.lastIndexOf(QLatin1Char('\r')));
    return i < 0 ? texto : texto.mid(i + 1);
}

// Blanks and control characters off both ends, a to z in capitals.
QString publicadorNormalizado(const QString &nome)
{
    qsizetype inicio = 0, fim = nome.size();
    while (inicio < fim && nome.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && nome.at(fim - 1).unicode() <= 0x20)
        --fim;
    QString r = nome.mid(inicio, fim - inicio);
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

LocaisDoServico LocaisDoServico::doSistema()
{
    LocaisDoServico l;
    l.pastaDeConfiguracoes = Descobre_Pasta_de_Configuracoes();
    l.programaInstalado = DescobrePastaDoSistema(CSIDL_PROGRAM_FILES) + QStringLiteral("/Velmora US/Velmora_US");
    l.ancoras = QStringLiteral("/etc/velmora/update-anchors.pem");
    l.pastaPrivada = QStringLiteral("/var/lib/velmora-update-service");
    return l;
}

LocaisDoServico LocaisDoServico::deTeste(const QString &raiz)
{
    const QString r = QDir(raiz).absolutePath();
    LocaisDoServico l;
    l.pastaDeConfiguracoes = r + QStringLiteral("/Ostrak/");
    l.raizDeInstalacao = r + QStringLiteral("/root");
    l.programaInstalado = l.raizDeInstalacao + QStringLiteral("/opt/Velmora US/Velmora_US");
    l.ancoras = r + QStringLiteral("/anchors.pem");
    l.pastaPrivada = r + QStringLiteral("/privado");
    return l;
}

TVelmora_US_Update_Svc::TVelmora_US_Update_Svc(LocaisDoServico locais)
    : m_locais(std::move(locais))
{
}

int TVelmora_US_Update_Svc::limiteDaInstalacaoEmMs()
{
    return 30 * 60 * 1000;
}

QString TVelmora_US_Update_Svc::caminhoNaPasta(const QString &nome) const
{
    return TextoArquivo::resolverSemCaixa(m_locais.pastaDeConfiguracoes + nome);
}

void TVelmora_US_Update_Svc::Alimenta_Log_do_Velmora_US_Update(const QString &evento_a_registrar)
{
    static QMutex trava;
    QMutexLocker travado(&trava);
    try {
        const QString caminho = caminhoNaPasta(kNomeDoLog);
        Descritor log(abrirArquivoProprio(caminho));
        if (!log.valido())
            return;
        struct stat st = {};
        if (::fstat(log.get(), &st) != 0)
            return;
        if (st.st_size >= kTamanhoDeRotacao) {
            // The dated copy is the whole log, first line included. A log larger than the service
            // ever writes (somebody of the folder's group grew it, as a sparse file of gigabytes)
            // gives only its last full log's bytes, never a copy of its size.
            const QString copia = m_locais.pastaDeConfiguracoes + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"))
                + QLatin1Char('-') + kNomeDaCopiaDoLog;
            TextoArquivo::remover(copia);
            Descritor destino(abrirParaGravar(copia, O_EXCL));
            bool copiado = destino.valido();
            char bloco[65536];
            off_t posicao = st.st_size > kMaiorLogDoServico ? st.st_size - kTamanhoDeRotacao : 0;
            while (copiado && posicao < st.st_size) {
                const ssize_t n = ::pread(log.get(), bloco, size_t(qMin<off_t>(sizeof(bloco), st.st_size - posicao)), posicao);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    copiado = false;
                if (n <= 0)
                    break;
                copiado = escreverTudo(destino.get(), bloco, n);
                posicao += n;
            }
            // A copy that cannot be made keeps the log.
            if (!copiado)
                TextoArquivo::remover(copia);
            else if (::ftruncate(log.get(), 0) != 0)
                return;
        }
        if (Usuario_do_Windows_Obtido.isEmpty())
            Usuario_do_Windows_Obtido = GetUserFromWindows();
        // One event, one line: a line break in a message never starts a line of its own.
        QString evento = evento_a_registrar;
        evento.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QByteArray linha = (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh:mm:ss")) + QLatin1Char('-')
                                  + Usuario_do_Windows_Obtido + QStringLiteral(" = ") + evento + QStringLiteral(".\r\n"))
                                     .toUtf8();
        escreverTudo(log.get(), linha.constData(), linha.size());
    } catch (...) {
        // A line that cannot be written is lost, and nothing else.
    }
}

void TVelmora_US_Update_Svc::ServiceExecute()
{
    Alimenta_Log_do_Velmora_US_Update(QString(51, QLatin1Char('-')));
    Alimenta_Log_do_Velmora_US_Update(QStringLiteral("iniciou procedure ServiceExecute, versão ")
                                      + Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")));
    Executa_Rotinas_Padrao();
}

QString TVelmora_US_Update_Svc::prepararPastaPrivada() const
{
    const QByteArray pasta = QFile::encodeName(m_locais.pastaPrivada);
    if (::mkdir(pasta.constData(), 0700) != 0 && errno != EEXIST)
        throw EVelmora(QStringLiteral("não foi possível criar a pasta privada %1: %2").arg(m_locais.pastaPrivada, textoDoErro(errno)));
    struct stat st = {};
    if (::lstat(pasta.constData(), &st) != 0)
        throw EVelmora(QStringLiteral("a pasta privada %1 não pôde ser lida: %2").arg(m_locais.pastaPrivada, textoDoErro(errno)));
    // Ours alone: a real folder of this user that nobody else can write.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
        throw EVelmora(QStringLiteral("a pasta privada %1 não é exclusiva do serviço (pasta do usuário %2, sem escrita para outros)")
                           .arg(m_locais.pastaPrivada)
                           .arg(::geteuid()));
    return m_locais.pastaPrivada + QLatin1Char('/');
}

void TVelmora_US_Update_Svc::Executa_Rotinas_Padrao()
{
    // One cycle at a time: in this process, and across processes through the lock file.
    if (m_emCiclo.exchange(true)) {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Ciclo de atualização ignorado: o ciclo anterior ainda está em andamento"));
        return;
    }
    struct Fim {
        std::atomic<bool> &emCiclo;
        ~Fim() { emCiclo = false; }
    } fim{m_emCiclo};
    // A cycle is one operation on the configuration folder (see TextoArquivo::OperacaoNaPasta).
    const TextoArquivo::OperacaoNaPasta operacao;

    std::unique_ptr<Descritor> trava;
    try {
        const QString privada = prepararPastaPrivada();
        trava = std::make_unique<Descritor>(
            ::open(QFile::encodeName(privada + QStringLiteral("ciclo.lock")).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!trava->valido())
            throw EVelmora(QStringLiteral("não foi possível abrir a trava do ciclo: ") + textoDoErro(errno));
        if (::flock(trava->get(), LOCK_EX | LOCK_NB) != 0) {
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Ciclo de atualização ignorado: o ciclo anterior ainda está em andamento"));
            return;
        }
        removerCopiasAbandonadas(privada);
    } catch (const std::exception &e) {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Erro: ") + QString::fromStdString(e.what()));
        return;
    }

    try {
        Alimenta_Log_do_Velmora_US_Update(QString(49, QLatin1Char('*')));
        Le_Configuracoes_do_Aquivo_INI();
        if (AtivarAtualizacoesAutomaticas_do_Aplicativo == QLatin1String("true")) {
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = True"));
            Instala_Atualizacao_Caso_Exista();
        } else {
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = False"));
        }
    } catch (const std::exception &e) {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Erro: ") + QString::fromStdString(e.what()));
    }
    descartarCopiaPrivada();
}

void TVelmora_US_Update_Svc::Le_Configuracoes_do_Aquivo_INI()
{
    // Any member of the folder's group can put a file there: a switch file that is no small
    // regular text file (a sparse file of gigabytes, a FIFO) is refused, and the cycle ends with
    // its error line.
    const TIniFile ini(caminhoNaPasta(ArquivosDeAtualizacao::chaveDeAtualizacao()), ArquivosDeAtualizacao::kLimiteDaChaveDeAtualizacao);
    if (ini.ilegivel())
        throw EVelmora(ini.LastError());
    AtivarAtualizacoesAutomaticas_do_Aplicativo =
        ini.ReadString(ArquivosDeAtualizacao::secaoDaChave(), ArquivosDeAtualizacao::nomeDaChave(), QStringLiteral("true"));
}

namespace {

// The name is there, as a file, link or anything else (a dangling link counts).
bool nomeExiste(const QString &caminho)
{
    return TextoArquivo::tipoDe(caminho) != TextoArquivo::TipoDeEntrada::Nenhuma;
}

} // namespace

void TVelmora_US_Update_Svc::Instala_Atualizacao_Caso_Exista()
{
    const QString instalador = caminhoNaPasta(ArquivosDeAtualizacao::instalador());
    // A check that ends by an error refuses like any other: its line, then the same end (both
    // files deleted, no flag), so the same file is never taken up again at every cycle.
    bool valido = false;
    if (nomeExiste(instalador)) {
        try {
            valido = Instalador_eh_Valido_e_Mais_Novo();
        } catch (const std::exception &e) {
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Erro: ") + QString::fromStdString(e.what()));
        }
    }
    if (valido) {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Existe um instalador na pasta, e é uma versão mais nova e assinada digitalmente"));
        QString programa = qEnvironmentVariable("VELMORA_UPDATE_INSTALL_CMD");
        QStringList argumentos;
        if (programa.isEmpty()) {
            programa = QStringLiteral("/usr/bin/dpkg");
            if (!m_locais.raizDeInstalacao.isEmpty())
                argumentos << QStringLiteral("--root=") + m_locais.raizDeInstalacao;
            argumentos << QStringLiteral("-i");
        }
        argumentos << m_copiaPrivada;
        const ExecucaoDePrograma r = Executa_Programa_e_Aguarda(programa, argumentos, limiteDaInstalacaoEmMs());
        if (r.sucesso()) {
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Atualização bem sucedida"));
            gravarSinalERegistrarErro(ArquivosDeAtualizacao::sinalDeSucesso());
        } else {
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("A tentativa de atualizar o aplicativo falhou"));
            if (!r.iniciado)
                Alimenta_Log_do_Velmora_US_Update(QStringLiteral("O instalador não pôde ser iniciado: ") + r.erro);
            else if (r.esgotado)
                Alimenta_Log_do_Velmora_US_Update(
                    QStringLiteral("O instalador foi interrompido após %1 segundos").arg(limiteDaInstalacaoEmMs() / 1000));
            else if (!r.terminouNormalmente)
                Alimenta_Log_do_Velmora_US_Update(QStringLiteral("O instalador terminou de forma anormal"));
            else
                Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Código de saída do instalador = %1").arg(r.codigoDeSaida));
            if (!r.saida.isEmpty())
                Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Saída do instalador: ") + r.saida.section(QLatin1Char('\n'), -1).trimmed());
            gravarSinalERegistrarErro(ArquivosDeAtualizacao::sinalDeFalha());
        }
    } else {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("NÃO existe um instalador na pasta, ou NÃO é uma versão válida ou mais nova"));
    }
    try {
        apagar(ArquivosDeAtualizacao::instalador(), QStringLiteral("Deleta o instalador"), QStringLiteral("o instalador"));
        apagar(ArquivosDeAtualizacao::somaDoInstalador(), QStringLiteral("Deleta o arquivo hash MD5"), QStringLiteral("o arquivo hash MD5"));
    } catch (...) {
    }
}

void TVelmora_US_Update_Svc::apagar(const QString &nome, const QString &linhaDeSucesso, const QString &descricao)
{
    const QString caminho = caminhoNaPasta(nome);
    if (!nomeExiste(caminho))
        return;
    // The name itself goes, link or file; a link's target is never touched.
    if (TextoArquivo::remover(caminho))
        Alimenta_Log_do_Velmora_US_Update(linhaDeSucesso);
    else
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Falha ao deletar %1: %2").arg(descricao, textoDoErro(errno)));
}

void TVelmora_US_Update_Svc::gravarSinalERegistrarErro(const QString &nome)
{
    // The installer has run: a flag that cannot be written is logged, and the files are deleted
    // as after any installation.
    try {
        gravarSinal(nome);
    } catch (const std::exception &e) {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Erro: ") + QString::fromStdString(e.what()));
    }
}

void TVelmora_US_Update_Svc::gravarSinal(const QString &nome)
{
    // A new file of the service's, renamed over the name: whatever held the name before (a link,
    // a file of another account) is replaced, never written through.
    const QString caminho = caminhoNaPasta(nome);
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(caminho);
    if (!lugar.valido())
        throw EVelmora(QStringLiteral("não foi possível gravar %1: %2").arg(caminho, textoDoErro(errno)));
    const QString temporario = QFileInfo(TextoArquivo::nomeTemporario(caminho)).fileName();
    const auto falhar = [&](int erro) {
        lugar.pasta.remover(temporario);
        throw EVelmora(QStringLiteral("não foi possível gravar %1: %2").arg(caminho, textoDoErro(erro)));
    };
    {
        Descritor f(lugar.pasta.abrirArquivo(temporario, O_WRONLY | O_CREAT | O_EXCL, 0644));
        if (!f.valido())
            throw EVelmora(QStringLiteral("não foi possível gravar %1: %2").arg(caminho, textoDoErro(errno)));
        ::fchmod(f.get(), 0644);
        static const QByteArray linha = QByteArrayLiteral("xxx\r\n");
        if (!escreverTudo(f.get(), linha.constData(), linha.size()) || ::fsync(f.get()) != 0)
            falhar(errno);
    }
    if (!lugar.pasta.renomear(temporario, lugar.pasta, lugar.nome))
        falhar(errno);
}

bool TVelmora_US_Update_Svc::copiarParaAPastaPrivada(const QString &instalador, QString *motivoDaRecusa)
{
    descartarCopiaPrivada();
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(instalador);
    const int origemFd = lugar.valido() ? lugar.pasta.abrirArquivo(lugar.nome, O_RDONLY | O_NONBLOCK) : -1;
    if (origemFd < 0) {
        if (errno == ELOOP) {
            *motivoDaRecusa = QStringLiteral("Instalador é um link");
            return false;
        }
        throw EVelmora(QStringLiteral("não foi possível abrir %1: %2").arg(instalador, textoDoErro(errno)));
    }
    Descritor origem(origemFd);
    struct stat st = {};
    if (::fstat(origem.get(), &st) != 0)
        throw EVelmora(QStringLiteral("não foi possível ler %1: %2").arg(instalador, textoDoErro(errno)));
    if (!S_ISREG(st.st_mode)) {
        *motivoDaRecusa = QStringLiteral("Instalador não é um arquivo comum");
        return false;
    }
    if (st.st_nlink != 1) {
        *motivoDaRecusa = QStringLiteral("Instalador é um link");
        return false;
    }
    if (st.st_size > ArquivosDeAtualizacao::kLimiteDoInstalador) {
        *motivoDaRecusa = QStringLiteral("Instalador grande demais");
        return false;
    }

    const QString privada = prepararPastaPrivada();
    QByteArray modelo = QFile::encodeName(privada + kPrefixoDaCopiaPrivada + QStringLiteral("XXXXXX.deb"));
    const int destinoFd = ::mkstemps(modelo.data(), 4);
    if (destinoFd < 0)
        throw EVelmora(QStringLiteral("não foi possível criar a cópia privada do instalador: ") + textoDoErro(errno));
    ::fcntl(destinoFd, F_SETFD, FD_CLOEXEC);
    m_copiaPrivada = QFile::decodeName(modelo);
    Descritor destino(destinoFd);
    // Read-only for everybody: the copy is only read from here on.
    ::fchmod(destino.get(), 0644);
    char bloco[1 << 16];
    qint64 copiados = 0;
    for (;;) {
        const ssize_t n = ::read(origem.get(), bloco, sizeof(bloco));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EVelmora(QStringLiteral("não foi possível ler %1: %2").arg(instalador, textoDoErro(errno)));
        if (n == 0)
            break;
        copiados += n;
        // A file that grows while it is copied is not the file that was measured.
        if (copiados > ArquivosDeAtualizacao::kLimiteDoInstalador) {
            *motivoDaRecusa = QStringLiteral("Instalador grande demais");
            return false;
        }
        if (!escreverTudo(destino.get(), bloco, n))
            throw EVelmora(QStringLiteral("não foi possível gravar a cópia privada do instalador: ") + textoDoErro(errno));
    }
    if (::fsync(destino.get()) != 0)
        throw EVelmora(QStringLiteral("não foi possível gravar a cópia privada do instalador: ") + textoDoErro(errno));
    return true;
}

void TVelmora_US_Update_Svc::removerCopiasAbandonadas(const QString &privada)
{
    // Under the cycle's lock no other cycle has a copy in use: every copy found is one that a
    // cycle killed during its installation (or a power loss) left behind.
    const QDir pasta(privada);
    for (const QString &nome : pasta.entryList({kPrefixoDaCopiaPrivada + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden)) {
        if (::unlink(QFile::encodeName(privada + nome).constData()) == 0)
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Cópia privada abandonada removida: ") + nome);
        else
            Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Falha ao remover a cópia privada abandonada %1: %2").arg(nome, textoDoErro(errno)));
    }
}

void TVelmora_US_Update_Svc::descartarCopiaPrivada()
{
    if (!m_copiaPrivada.isEmpty())
        ::unlink(QFile::encodeName(m_copiaPrivada).constData());
    m_copiaPrivada.clear();
    m_membros = PacoteDebian::Membros();
    m_organizacao.clear();
}

QString TVelmora_US_Update_Svc::Extrai_CompanyName_do_Instalador() const
{
    return m_organizacao;
}

bool TVelmora_US_Update_Svc::Instalador_eh_Valido_e_Mais_Novo()
{
    const QString instalador = caminhoNaPasta(ArquivosDeAtualizacao::instalador());
    if (!nomeExiste(instalador))
        return false;
    const QString soma = caminhoNaPasta(ArquivosDeAtualizacao::somaDoInstalador());
    if (!nomeExiste(soma)) {
        Alimenta_Log_do_Velmora_US_Update(kPrefixoDaValidacao + QStringLiteral("Arquivo MD5 ausente"));
        return false;
    }

    // Everything from here on is checked on a private copy, which is then what runs.
    QString recusa;
    if (!copiarParaAPastaPrivada(instalador, &recusa)) {
        Alimenta_Log_do_Velmora_US_Update(kPrefixoDaValidacao + recusa);
        return false;
    }

    // The checksum file: its last line against the copy's digest, character for character.
    QFile arquivoDaSoma(soma);
    QString erro;
    if (!TextoArquivo::abrirArquivoComum(arquivoDaSoma, QIODevice::ReadOnly, &erro))
        throw EVelmora(erro);
    const QByteArray bytesDaSoma = arquivoDaSoma.read(ArquivosDeAtualizacao::kLimiteDaSoma + 1);
    const bool somaConfere = bytesDaSoma.size() <= ArquivosDeAtualizacao::kLimiteDaSoma && ultimaLinhaDaSoma(bytesDaSoma) == MD5(m_copiaPrivada);
    if (!somaConfere) {
        Alimenta_Log_do_Velmora_US_Update(kPrefixoDaValidacao + QStringLiteral("Arquivo MD5 não confere"));
        return false;
    }

    // The signature.
    QFile copia(m_copiaPrivada);
    if (!copia.open(QIODevice::ReadOnly))
        throw EVelmora(QStringLiteral("não foi possível ler a cópia privada do instalador: ") + copia.errorString());
    const QByteArray pacote = copia.readAll();
    AssinaturaDoPacote::Resultado assinatura;
    if (!PacoteDebian::lerMembros(pacote, &m_membros, &erro))
        assinatura.motivo = erro;
    else
        assinatura = AssinaturaDoPacote::verificar(m_membros.declaracao, m_membros.assinatura, m_locais.ancoras);
    Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Verificação da assinatura digital do instalador = ")
                                      + (assinatura.valida ? QStringLiteral("True") : QStringLiteral("False")));
    if (!assinatura.valida) {
        Alimenta_Log_do_Velmora_US_Update(kPrefixoDaValidacao + QStringLiteral("Não possui assinatura válida"));
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Motivo: ") + assinatura.motivo);
        return false;
    }
    m_organizacao = assinatura.organizacao;

    // The publisher, bound to the signature.
    const QString publicador = publicadorNormalizado(Extrai_CompanyName_do_Instalador());
    if (publicador != QLatin1String("OSTRAK VURAVOVI LTDA") && publicador != QLatin1String("OSTRAK VURAVOVI LTD")) {
        Alimenta_Log_do_Velmora_US_Update(kPrefixoDaValidacao + QStringLiteral("CompanyName inválido"));
        return false;
    }

    // The versions: the package's own against the installed program's note.
    PacoteDebian::Controle controle;
    if (!PacoteDebian::lerControle(m_membros.controle, &controle, &erro))
        throw EVelmora(erro);
    if (controle.pacote != ArquivosDeAtualizacao::pacoteDoPrograma()) {
        Alimenta_Log_do_Velmora_US_Update(kPrefixoDaValidacao + QStringLiteral("Pacote de outro programa (%1)").arg(controle.pacote));
        return false;
    }
    const QString versaoDoInstalador = controle.versao;
    const QString versaoEmUso = Sto_GetFmtFileVersion(m_locais.programaInstalado, QStringLiteral("%d.%d.%d.%d"));
    Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Versao_do_instalador = ") + versaoDoInstalador + QStringLiteral("; Versao_em_uso = ")
                                      + versaoEmUso);
    if (Compara_Numeros_de_Versao(versaoEmUso, versaoDoInstalador) == 2) {
        Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = True"));
        return true;
    }
    Alimenta_Log_do_Velmora_US_Update(QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False"));
    return false;
}
