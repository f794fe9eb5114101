#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <grp.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

class IniFileTeste : public AmbienteDeTeste {};

TEST_F(IniFileTeste, LeituraComASemanticaDoWindows)
{
    gravarArquivo(QStringLiteral("a.ini"),
                  "; comentario\r\n[Geral]\r\nChave=3,0\r\nchave=segunda\r\n Espacos =  a=b  \r\n[geral]\r\nOutra=x\r\n");
    TIniFile ini(caminho(QStringLiteral("a.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("CHAVE"), QStringLiteral("d")), QStringLiteral("3,0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Espacos"), QStringLiteral("d")), QStringLiteral("a=b"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Outra"), QStringLiteral("d")), QStringLiteral("d"))
        << "only the first section of that name counts";
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nada"), QStringLiteral("Chave"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("geral")), (QStringList{QStringLiteral("Chave"), QStringLiteral("chave"), QStringLiteral("Espacos")}));
}

TEST_F(IniFileTeste, EscritaMudaUmaLinhaNoLugarEAcrescentaNoFimDaSecao)
{
    gravarArquivo(QStringLiteral("a.ini"), "[A]\r\nx=1\r\n; nota\r\n\r\n[B]\r\ny=2\r\n");
    TIniFile ini(caminho(QStringLiteral("a.ini")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("C"), QStringLiteral("w"), QString()));
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nX=10\r\n; nota\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=\r\n"));
}

TEST_F(IniFileTeste, ArquivoWindows1252ENomeComOutraCaixa)
{
    gravarArquivo(QStringLiteral("abas.INI"), "[S]\r\nNome=Jos\xe9 \x80\r\n");
    TIniFile ini(caminho(QStringLiteral("abas.ini")));
    EXPECT_TRUE(ini.existia());
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Nome"), {}), QStringLiteral("José €"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Nome"), QStringLiteral("João"));
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.INI")), QStringLiteral("[S]\r\nNome=João\r\n").toUtf8()) << "written to the existing file";
}

TEST_F(IniFileTeste, LoteGravaUmaVezEFalhaEhInformada)
{
    TIniFile ini(caminho(QStringLiteral("novo.ini")));
    EXPECT_FALSE(ini.existia());
    {
        TIniFile::Lote lote(ini);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
        EXPECT_TRUE(lerArquivo(QStringLiteral("novo.ini")).isEmpty());
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("novo.ini")), QByteArray("[S]\r\na=1\r\n"));

    TIniFile semPasta(caminho(QStringLiteral("nao/existe.ini")));
    EXPECT_FALSE(semPasta.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_FALSE(semPasta.LastError().isEmpty());
}

namespace {

// Whether the thread `tid` of this process sleeps in a futex wait: a thread blocked on a mutex
// that another thread holds.
bool esperaNumaTrava(pid_t tid)
{
    QFile estado(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    QFile chamada(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    if (!estado.open(QIODevice::ReadOnly) || !chamada.open(QIODevice::ReadOnly))
        return false;
    // "tid (name) S ...": the state follows the last ')'.
    const QByteArray stat = estado.readAll();
    const qsizetype fim = stat.lastIndexOf(')');
    if (fim < 0 || stat.mid(fim + 2, 1) != "S")
        return false;
    const long numero = chamada.readAll().split(' ').value(0).toLong();
#ifdef SYS_futex_time64
    if (numero == SYS_futex_time64)
        return true;
#endif
    return numero == SYS_futex;
}

} // namespace

TEST_F(IniFileTeste, OutraThreadNaoGravaEnquantoATravaDaPastaEstaPresa)
{
    gravarArquivo(QStringLiteral("a.ini"), "[A]\r\nx=1\r\n");
    std::atomic<bool> gravou{false};
    std::atomic<pid_t> tid{0};
    QThread *escritora = QThread::create([&] {
        tid = pid_t(::syscall(SYS_gettid));
        TIniFile ini(caminho(QStringLiteral("a.ini")));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
        gravou = true;
    });
    {
        // An import or the central refresh swapping the set: the file cannot change meanwhile.
        QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
        escritora->start();
        // The writer either waits for the lock or (were it not taken) writes: whichever comes
        // first, within a bound only a hung machine reaches.
        const QDeadlineTimer limite(30000);
        while (!gravou && !(tid && esperaNumaTrava(tid)) && !limite.hasExpired())
            QThread::yieldCurrentThread();
        EXPECT_FALSE(limite.hasExpired()) << "the writer neither waited for the lock nor wrote";
        EXPECT_FALSE(gravou);
        EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nx=1\r\n"));
        // The same thread may open the file while it holds the lock.
        EXPECT_EQ(TIniFile(caminho(QStringLiteral("a.ini"))).ReadString(QStringLiteral("A"), QStringLiteral("x"), {}), QStringLiteral("1"));
    }
    escritora->wait();
    delete escritora;
    EXPECT_TRUE(gravou);
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nx=2\r\n"));
}

TEST_F(IniFileTeste, ArquivoQueExisteMasNaoPodeSerLidoNuncaEhReescrito)
{
    // The settings file of another user, or one the disk cannot read: reading it gives the
    // defaults; writing one key through it would replace every other key by nothing.
    const QByteArray original = "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n[Outra]\r\nx=1\r\n";
    gravarArquivo(QStringLiteral("Velmora_US.ini"), original);
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    // Nobody reads the file; everyone may write in its folder, so only the engine keeps it whole.
    ASSERT_TRUE(QFile::setPermissions(arquivo, QFile::WriteOwner));
    const auto todos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                       | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(m_temp.path(), todos));
    ASSERT_TRUE(QFile::setPermissions(pasta(), todos));

    auto conferir = [&]() -> int {
        TIniFile ini(arquivo);
        if (!ini.ilegivel() || ini.existia())
            return 10;
        if (ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Calibri"))
            != QLatin1String("Calibri"))
            return 11;
        if (ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana"))
            || ini.DeleteKey(QStringLiteral("Outra"), QStringLiteral("x")) || ini.EraseSection(QStringLiteral("Outra")))
            return 12;
        {
            TIniFile::Lote lote(ini);
            ini.WriteString(QStringLiteral("Nova"), QStringLiteral("y"), QStringLiteral("2"));
        }
        if (ini.UpdateFile())
            return 13;
        if (!ini.LastError().contains(arquivo))
            return 14;
        // One line in the event log, naming the file, however many writes were refused.
        QFile log(pasta() + QStringLiteral("VELMORA_LOG.LOG"));
        if (!log.open(QIODevice::ReadOnly))
            return 15;
        const QString linhas = QString::fromUtf8(log.readAll());
        if (linhas.count(QStringLiteral("Erro: o arquivo ") + arquivo + QStringLiteral(" existe, mas não pôde ser lido")) != 1)
            return 16;
        return 0;
    };
    int resultado = 0;
    if (::geteuid() != 0) {
        resultado = conferir();
    } else {
        // Root reads every file: the check runs in a child process as "nobody".
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                _exit(20);
            _exit(conferir());
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        resultado = WEXITSTATUS(estado);
    }
    EXPECT_EQ(resultado, 0) << "10: not seen as unreadable, 11: not the default, 12: a write went through, "
                               "13: the batch was saved, 14: the error lacks the file, 15/16: not one log line";
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), original) << "the file on disk never changes";
    EXPECT_EQ(QDir(pasta()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("VELMORA_LOG.LOG"),
                                                                                 QStringLiteral("Velmora_US.ini")}))
        << "no temporary file left behind";
}
