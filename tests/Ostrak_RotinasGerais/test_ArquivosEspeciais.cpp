// Special files (FIFO, folder, socket) where the configuration folder expects a regular file:
// every reader refuses them at once, as an unreadable file, instead of blocking for good.

#include "EntradasPorCaminho.h"
#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Versao.h"
#include "OutraContaDoGrupo.h"
#include "uCiaXml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs acao on another thread. When it has not returned after a while it is blocked on the FIFO:
// the FIFO is then opened from here to let it go, and the result says so.
bool terminaSemBloquear(const QString &fifo, const std::function<void()> &acao)
{
    // A writer let go this way would meet a FIFO without a reader.
    ::signal(SIGPIPE, SIG_IGN);
    auto tarefa = std::async(std::launch::async, acao);
    if (tarefa.wait_for(kLimiteDeEspera) == std::future_status::ready) {
        tarefa.get();
        return true;
    }
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    ::close(fd);
    tarefa.get();
    return false;
}

} // namespace

class ArquivosEspeciais : public AmbienteDeTeste
{
protected:
    QString fifo(const QString &nome) const
    {
        const QString c = caminho(nome);
        EXPECT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0666), 0);
        return c;
    }
};

TEST_F(ArquivosEspeciais, LeitoresRecusamFifoNaHoraComoArquivoIlegivel)
{
    struct Caso {
        const char *nome;
        std::function<void(const QString &, ArquivosEspeciais *)> ler;
    };
    // The log first: the other readers log their failure.
    // clang-format off
    const Caso casos[] = {
        {"VELMORA_LOG.LOG", [](const QString &, ArquivosEspeciais *) { Alimenta_Log(QStringLiteral("linha perdida")); }},
        {"Velmora_US.ini", [](const QString &c, ArquivosEspeciais *) {
             const TIniFile ini(c);
             EXPECT_FALSE(ini.existia());
             EXPECT_TRUE(ini.LastError().contains(QStringLiteral("no lugar dele há um arquivo especial do sistema"))) << ini.LastError().toStdString();
             EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Calibri")),
                       QStringLiteral("Calibri"));
         }},
        {"frases.FRS", [](const QString &c, ArquivosEspeciais *) {
             const TXMLConfig xml(c);
             EXPECT_EQ(xml.ReadString(QStringLiteral("Frases_Gerais"), QStringLiteral("X"), QStringLiteral("padrão")), QStringLiteral("padrão"));
         }},
        {"ABDOM.PLD", [](const QString &c, ArquivosEspeciais *) {
             QByteArray bytes;
             QString erro;
             EXPECT_FALSE(TextoArquivo::lerBytes(c, &bytes, &erro));
             EXPECT_TRUE(erro.contains(c)) << erro.toStdString();
         }},
        {"Velmora_US_Setup.exe", [](const QString &c, ArquivosEspeciais *) {
             EXPECT_THROW(MD5(c), EVelmora);
             EXPECT_TRUE(Sto_GetFmtFileVersion(c, QStringLiteral("%d.%d.%d.%d")).isEmpty());
         }},
    };
    // clang-format on
    for (const Caso &caso : casos) {
        const QString c = fifo(QString::fromLatin1(caso.nome));
        EXPECT_TRUE(terminaSemBloquear(c, [&] { caso.ler(c, this); })) << caso.nome << " bloqueou";
        QFileInfo info(c);
        EXPECT_FALSE(info.isFile()) << caso.nome << ": o FIFO continua no lugar";
    }
}

TEST_F(ArquivosEspeciais, PastaESoqueteNoLugarDoArquivoTemMotivoClaro)
{
    ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("local.cfg"))));
    QByteArray bytes;
    QString erro;
    EXPECT_FALSE(TextoArquivo::lerBytes(caminho(QStringLiteral("local.cfg")), &bytes, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("é uma pasta"))) << erro.toStdString();

    const QString soquete = caminho(QStringLiteral("abas.ini"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const QByteArray nome = QFile::encodeName(soquete);
    ASSERT_LT(size_t(nome.size()), sizeof(endereco.sun_path));
    qstrcpy(endereco.sun_path, nome.constData());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr *>(&endereco), sizeof(endereco)), 0);
    EXPECT_FALSE(TextoArquivo::lerBytes(soquete, &bytes, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("soquete"))) << erro.toStdString();
    ::close(s);
}

// The log is put aside under a name that is free: folders in the place of every dated name this
// call would take first do not make it drop its lines, which stay whole in one dated copy.
TEST_F(ArquivosEspeciais, RotacaoComONomeTomadoGuardaOLogInteiroEmOutroNome)
{
    const QString log = QStringLiteral("VELMORA_LOG.LOG");
    const QByteArray antigo(512128, 'y');
    gravarArquivo(log, antigo);
    const QDateTime agora = QDateTime::currentDateTime();
    for (int s = 0; s <= 5; ++s)
        ASSERT_TRUE(
            QDir().mkpath(caminho(agora.addSecs(s).toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral("-VELMORA_LOG.OLD.LOG"))));
    Alimenta_Log(QStringLiteral("com o nome tomado"));
    QStringList copias;
    for (const QFileInfo &e : QDir(pasta()).entryInfoList({QStringLiteral("*VELMORA_LOG.OLD*")}, QDir::Files))
        copias.append(e.fileName());
    ASSERT_EQ(copias.size(), 1) << copias.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(lerArquivo(copias.first()), antigo) << "the log lost its lines";
    EXPECT_TRUE(lerArquivo(log).endsWith(QStringLiteral(" = com o nome tomado.\r\n").toUtf8()));
}

TEST_F(ArquivosEspeciais, TemporariosTemNomesUnicosESoOsAbandonadosSaoRemovidos)
{
    const QString base = caminho(QStringLiteral("frases.FRS"));
    const QString a = TextoArquivo::nomeTemporario(base);
    EXPECT_NE(a, TextoArquivo::nomeTemporario(base));
    EXPECT_TRUE(a.startsWith(base + QLatin1Char('.') + QString::number(::getpid()) + QLatin1Char('-'))) << a.toStdString();
    EXPECT_TRUE(a.endsWith(QStringLiteral(".TMP")));

    // A process that has ended: its write was killed halfway.
    const pid_t morto = fork();
    ASSERT_GE(morto, 0);
    if (morto == 0)
        _exit(0);
    ASSERT_EQ(waitpid(morto, nullptr, 0), morto);
    const QString deMorto = QStringLiteral("frases.FRS.%1-0a1b2c.TMP").arg(morto);
    const QString deVivo = QStringLiteral("frases.FRS.%1-0a1b2c.TMP").arg(::getppid()); // another instance, writing
    const QString proprio = QFileInfo(a).fileName();
    // Process numbers come round again. Running processes, each named by a file last changed a
    // minute ago and by one written now: one that started since that change is no writer of the
    // first file (a killed writer's number came round to it) unless it holds the folder open (a
    // writer whose file server's clock runs behind); one of another account writes no file of this
    // one's (as root; otherwise it is this account); and one that has ended, not yet collected by
    // its parent, writes nothing more.
    int soltar[2];
    ASSERT_EQ(::pipe(soltar), 0);
    const QByteArray pastaEmBytes = QFile::encodeName(pasta());
    const bool comoRoot = ::geteuid() == 0;
    const auto processo = [&](bool comAPasta, bool outraConta, bool encerrado) {
        const pid_t filho = fork();
        if (filho == 0) {
            ::close(soltar[1]);
            if (comAPasta && ::open(pastaEmBytes.constData(), O_RDONLY | O_DIRECTORY) < 0)
                _exit(1);
            if (outraConta && comoRoot && (::setgid(OutraConta::kGrupo) != 0 || ::setuid(OutraConta::kSegunda) != 0))
                _exit(1);
            char c = 0;
            _exit(encerrado ? 0 : int(::read(soltar[0], &c, 1)));
        }
        return filho;
    };
    const pid_t novo = processo(false, false, false), novoComAPasta = processo(true, false, false), deOutraConta = processo(true, true, false),
                encerrado = processo(false, false, true);
    ::close(soltar[0]);
    const auto colher = qScopeGuard([&] {
        ::close(soltar[1]);
        for (const pid_t filho : {novo, novoComAPasta, deOutraConta, encerrado})
            if (filho > 0)
                waitpid(filho, nullptr, 0);
    });
    ASSERT_TRUE(novo > 0 && novoComAPasta > 0 && deOutraConta > 0 && encerrado > 0);
    siginfo_t fim = {};
    ASSERT_EQ(::waitid(P_PID, id_t(encerrado), &fim, WEXITED | WNOWAIT), 0);
    const auto antigo = [](pid_t p) { return QStringLiteral("abas.ini.%1-0a1b2c.TMP").arg(p); };
    const auto recente = [](pid_t p) { return QStringLiteral("frases.FRS.%1-0a1b2c.TMP").arg(p); };
    QStringList nomes{deMorto, deVivo, proprio, QStringLiteral("frases.FRS.TMP"), QStringLiteral("a.tmp"), QStringLiteral("manter.txt")};
    for (const pid_t p : {novo, novoComAPasta, deOutraConta, encerrado})
        nomes << antigo(p) << recente(p);
    for (const QString &n : nomes)
        gravarArquivo(n, "x");
    for (const pid_t p : {novo, novoComAPasta, deOutraConta, encerrado}) {
        QFile f(caminho(antigo(p)));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
    }

    QStringList removidos;
    EXPECT_TRUE(TextoArquivo::removerTemporariosAbandonados(pasta(), &removidos));
    removidos.sort();
    QStringList esperados{
        deMorto, proprio, antigo(novo), antigo(encerrado), recente(encerrado), QStringLiteral("frases.FRS.TMP"), QStringLiteral("a.tmp")};
    QStringList mantidos{deVivo, recente(novo), antigo(novoComAPasta), recente(novoComAPasta), QStringLiteral("manter.txt")};
    (comoRoot ? esperados : mantidos) << antigo(deOutraConta) << recente(deOutraConta);
    esperados.sort();
    EXPECT_EQ(removidos, esperados);
    for (const QString &n : mantidos)
        EXPECT_TRUE(QFile::exists(caminho(n))) << n.toStdString();

    // The first look at the folder leaves them: a journal left by a killed save may name them, and
    // the start-up sweeps only once the journals were completed.
    gravarArquivo(deMorto, "x");
    Prepara_Pasta_de_Configuracoes();
    EXPECT_TRUE(QFile::exists(caminho(deMorto)));
}
