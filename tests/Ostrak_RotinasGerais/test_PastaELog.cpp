#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

class PastaELog : public AmbienteDeTeste
{
};

TEST_F(PastaELog, PastaDeConfiguracoesVemDaVariavelDeAmbienteComBarraFinal)
{
    EXPECT_EQ(Descobre_Pasta_de_Configuracoes(), pasta());
    EXPECT_EQ(Pasta_de_Configuracoes_Obtida, pasta());
    Identificador_do_Aplicativo = QStringLiteral("velmora_us_update_service");
    EXPECT_EQ(Descobre_Pasta_de_Configuracoes(), pasta()) << "cached for the run";
}

TEST_F(PastaELog, IdentificadorDeterminaAPasta)
{
    struct Caso {
        QString id;
        bool ostrakExiste;
        QString esperado;
    };
    // clang-format off
    const QList<Caso> casos = {
        {QStringLiteral("velmora_us_update_service"), true, QStringLiteral("ostrak")},
        {QString(), true, QStringLiteral("ostrak")},
        {QStringLiteral("Velmora_US"), true, QString()},       // compared with letter case
        {QStringLiteral("outro_produto"), true, QString()},
    };
    // clang-format on
    for (const Caso &c : casos) {
        Reinicia_Estado_da_Biblioteca();
        Identificador_do_Aplicativo = c.id;
        if (c.esperado.isEmpty()) {
            EXPECT_THROW(Descobre_Pasta_de_Configuracoes(), EProcessoEncerrado) << c.id.toStdString();
        } else {
            EXPECT_EQ(Descobre_Pasta_de_Configuracoes(), pasta()) << c.id.toStdString();
        }
    }
    dialogos->limpar();
}

TEST_F(PastaELog, PastaAusenteParaOProgramaComDuasCaixasEUmaSoVez)
{
    QDir(pasta()).removeRecursively();
    try {
        Descobre_Pasta_de_Configuracoes();
        FAIL() << "o programa deveria ter sido encerrado";
    } catch (const EProcessoEncerrado &e) {
        EXPECT_NE(e.codigo(), 0);
    }
    ASSERT_EQ(dialogos->perguntas().size(), 2);
    EXPECT_EQ(dialogos->perguntas()[0].tipo, Dialogos::Tipo::Aviso);
    EXPECT_EQ(
        dialogos->perguntas()[0].texto,
        QStringLiteral(
            "Não foi possível localizar/acessar a pasta de configurações.\r\nEla é criada pelo comando \"bash tools/velmora.sh run\" do README, executado como root."));
    EXPECT_EQ(dialogos->perguntas()[1].tipo, Dialogos::Tipo::Informacao);
    EXPECT_EQ(dialogos->perguntas()[1].texto, QStringLiteral("O aplicativo será encerrado agora."));
    EXPECT_EQ(Pasta_de_Configuracoes_Obtida, QStringLiteral("inexistente"));
    // A later call in the same run (finalisation) returns without boxes.
    EXPECT_EQ(Descobre_Pasta_de_Configuracoes(), QStringLiteral("inexistente"));
    Alimenta_Log(QStringLiteral("depois da parada"));
    EXPECT_EQ(dialogos->perguntas().size(), 2);
}

TEST_F(PastaELog, PastaAusenteSemTelaTambemParaUmaSoVez)
{
    // The update service has no screen: its boxes are logged, and logging must not stop again.
    QDir(pasta()).removeRecursively();
    Dialogos::Manipulador *roteiro = Dialogos::instalar(nullptr);
    EXPECT_THROW(Descobre_Pasta_de_Configuracoes(), EProcessoEncerrado);
    Dialogos::instalar(roteiro);
    EXPECT_EQ(Pasta_de_Configuracoes_Obtida, QStringLiteral("inexistente"));
}

TEST_F(PastaELog, LinhaDoLogTemOFormatoExato)
{
    Alimenta_Log(QStringLiteral("Programa iniciado."));
    const QString texto = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")));
    static const QRegularExpression linha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}-\\d{2}:\\d{2}:\\d{2}-(.+) = Programa iniciado\\.\\.\r\n$"));
    const auto m = linha.match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_EQ(m.captured(1), GetUserFromWindows());
}

TEST_F(PastaELog, RotacaoComecaEm512128Bytes)
{
    const QString log = QStringLiteral("VELMORA_LOG.LOG");
    gravarArquivo(log, QByteArray(512000, 'x'));
    Alimenta_Log(QStringLiteral("sem rotação"));
    EXPECT_GT(lerArquivo(log).size(), 512000);
    EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral("*VELMORA_LOG.OLD.LOG")}).isEmpty());

    gravarArquivo(log, QByteArray(512128, 'y'));
    Alimenta_Log(QStringLiteral("com rotação"));
    const QStringList copias = QDir(pasta()).entryList({QStringLiteral("*-VELMORA_LOG.OLD.LOG")});
    ASSERT_EQ(copias.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-VELMORA_LOG\\.OLD\\.LOG$")).match(copias[0]).hasMatch());
    EXPECT_EQ(lerArquivo(copias[0]), QByteArray(512128, 'y'));
    const QByteArray novo = lerArquivo(log);
    EXPECT_TRUE(novo.endsWith(QStringLiteral(" = com rotação.\r\n").toUtf8())) << novo.constData();
    EXPECT_EQ(novo.count('\n'), 1);
}

TEST_F(PastaELog, LinhasDeVariasThreadsNaoSePerdemNemSeMisturam)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Alimenta_Log(QStringLiteral("thread %1 linha %2").arg(t).arg(i));
        });
    for (auto &th : threads)
        th.join();
    const QStringList linhas = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.size(), 200);
    for (const QString &l : linhas)
        EXPECT_TRUE(l.endsWith(QLatin1Char('.')) && l.contains(QStringLiteral(" = thread "))) << l.toStdString();
}

TEST_F(PastaELog, LogDeTesteVaiParaAAreaDeTrabalho)
{
    Alimenta_Log_de_Teste(QStringLiteral("teste"));
    QFile f(m_temp.path() + QStringLiteral("/home/Desktop/VELMORA_TEST_LOG.LOG"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith(" = teste.\r\n"));
}

TEST_F(PastaELog, VersaoDoProprioProgramaEDeOutroArquivo)
{
    const QString propria = Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(propria).hasMatch()) << propria.toStdString();
    // A program file of this system carries the version note (this test program links the same
    // routines); a file without it has no version, nor has the bare note outside an ELF file.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), caminho(QStringLiteral("programa"))));
    EXPECT_EQ(Sto_GetFmtFileVersion(caminho(QStringLiteral("programa")), QStringLiteral("%d.%d.%d.%d")), propria);
    gravarArquivo(QStringLiteral("nota_solta"),
                  QByteArray("\x7f"
                             "ELF...")
                      + Marca_de_Versao_de_Arquivo() + QByteArray(64, '\0'));
    EXPECT_EQ(Sto_GetFmtFileVersion(caminho(QStringLiteral("nota_solta")), QStringLiteral("%d.%d.%d.%d")), QString());
    gravarArquivo(QStringLiteral("texto"), "sem versão");
    EXPECT_EQ(Sto_GetFmtFileVersion(caminho(QStringLiteral("texto")), QStringLiteral("%d.%d.%d.%d")), QString());
    EXPECT_EQ(Sto_GetFmtFileVersion(caminho(QStringLiteral("nao_existe")), QStringLiteral("%d.%d.%d.%d")), QString());
}

TEST_F(PastaELog, PastasDoSistema)
{
    EXPECT_EQ(DescobrePastaDoSistema(CSIDL_COMMON_APPDATA), m_temp.path());
    EXPECT_EQ(DescobrePastaDoSistema(CSIDL_PROGRAM_FILES), m_temp.path() + QStringLiteral("/programas"));
    EXPECT_EQ(DescobrePastaDoSistema(12345), QString());
    qunsetenv("VELMORA_COMMON_APPDATA");
    EXPECT_EQ(DescobrePastaDoSistema(CSIDL_COMMON_APPDATA), QStringLiteral("/var/lib"));
}

TEST_F(PastaELog, TempoDesdeOInicioCresce)
{
    const double a = Program_Uptime_in_Seconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(Program_Uptime_in_Seconds() - a, 0.019);
}

TEST_F(PastaELog, PastaSemPermissaoDeGravacaoEhApontadaNoInicio)
{
    EXPECT_TRUE(Prepara_Pasta_de_Configuracoes());
    EXPECT_TRUE(dialogos->textos().isEmpty()) << "a writable folder is no news";

    // The folder as the old setup left it: it exists, but only its owner (root) may write.
    ASSERT_TRUE(QFile::setPermissions(m_temp.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(
        pasta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // `foraDoGrupo`: the account is not in the folder's group, and the box gives the command that puts it in.
    auto conferir = [this](bool foraDoGrupo) -> int {
        if (Prepara_Pasta_de_Configuracoes())
            return 10;
        if (dialogos->textos().size() != 1)
            return 11;
        const QString texto = dialogos->textos().first();
        const bool completo =
            texto.startsWith(QStringLiteral("A pasta de configurações \"%1\" existe, mas o usuário \"%2\" não tem permissão para gravar nela")
                                 .arg(pasta(), GetUserFromWindows()))
            && texto.contains(QStringLiteral("leitura, gravação e acesso à pasta (rwx)"))
            && texto.contains(QStringLiteral("e ao grupo \"%1\"").arg(QFileInfo(pasta()).group()));
        const bool comando = texto.contains(QStringLiteral("usermod -aG %1 %2").arg(QFileInfo(pasta()).group(), GetUserFromWindows()));
        return !completo ? 12 : comando == foraDoGrupo ? 0 : 13;
    };
    int resultado = 0;
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(pasta(), QFile::ReadOwner | QFile::ExeOwner));
        resultado = conferir(false);
        QFile::setPermissions(pasta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        // Root writes everywhere: the check runs in a child process as an ordinary user.
        const passwd *ninguem = getpwnam("nobody");
        ASSERT_NE(ninguem, nullptr);
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(ninguem->pw_gid) != 0 || ::setuid(ninguem->pw_uid) != 0)
                _exit(20);
            Usuario_do_Windows_Obtido.clear();
            _exit(conferir(true));
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        resultado = WEXITSTATUS(estado);
    }
    EXPECT_EQ(resultado, 0)
        << "10: not reported, 11: not one box, 12: the box lacks the folder, user or rights, 13: the usermod line missing for an account outside the group, or given to one inside";
}

// Any member of the group may grow the shared log, sparse, to any size: the next line of any
// account's program puts it aside by a rename (the very file, not one byte copied) and begins a
// new log, so that nothing fills the disk.
TEST_F(PastaELog, LogEsparsoEnormeEhPostoDeLadoSemCopia)
{
    const QString log = caminho(QStringLiteral("VELMORA_LOG.LOG"));
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(::ftruncate(f.handle(), qint64(1) << 30), 0);
    }
    struct stat antes = {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &antes), 0);
    Alimenta_Log(QStringLiteral("depois do log enorme"));
    const QStringList copias = QDir(pasta()).entryList({QStringLiteral("*-VELMORA_LOG.OLD.LOG")});
    ASSERT_EQ(copias.size(), 1);
    struct stat copia = {};
    ASSERT_EQ(::stat(QFile::encodeName(caminho(copias.first())).constData(), &copia), 0);
    EXPECT_EQ(copia.st_ino, antes.st_ino) << "put aside by its name, not copied";
    EXPECT_EQ(copia.st_blocks, antes.st_blocks);
    const QByteArray novo = lerArquivo(QStringLiteral("VELMORA_LOG.LOG"));
    EXPECT_TRUE(novo.endsWith(QStringLiteral(" = depois do log enorme.\r\n").toUtf8()));
    EXPECT_EQ(novo.count('\n'), 1);
}
