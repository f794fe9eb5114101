// A physician's save of a report into its folder of reports, killed by SIGKILL while the report
// itself is written, leaves a temporary file there; the program's next start removes it.

#include "AmbienteDoProgramaReal.h"
#include "DocxWriter.h"
#include "GravacaoSegura.h"
#include "ModeloDePagina.h"
#include "PastaDaConta.h"
#include "RtfWriter.h"
#include "TemporariosAnotados.h"

#include <QDir>
#include <QProcess>
#include <QTextDocument>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

class LaudoInterrompido : public AmbienteDoProgramaReal
{
protected:
    void SetUp() override
    {
        AmbienteDoProgramaReal::SetUp();
        // The program runs as the saves' account and finds its fixed folder below the home the
        // system itself names: the saves killed here note their temporary files where it looks.
        TextoArquivo::definirCasaDoSistema({});
        if (::geteuid() != 0)
            return;
        // As root: a physician's account made for the test (useradd), whose home the system names in
        // the test's folder. Root's own home is every test's: another test's program started as root
        // meanwhile would take this test's notes.
        m_nome = QStringLiteral("velmoral") + QString::number(::getpid());
        const QString casa = m_temp.path() + QStringLiteral("/conta-real/home");
        ASSERT_EQ(QProcess::execute(QStringLiteral("useradd"),
                                    {QStringLiteral("--user-group"), QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"), casa,
                                     QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), m_nome}),
                  0);
        const passwd *conta = ::getpwnam(QFile::encodeName(m_nome).constData());
        ASSERT_NE(conta, nullptr);
        m_conta = conta->pw_uid;
        ASSERT_TRUE(QDir().mkpath(casa));
        for (const QString &pasta : {QFileInfo(casa).path(), casa})
            ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), m_conta, OutraConta::kGrupo), 0);
        OutraConta::prepararPasta(m_temp.path(), pasta());
    }
    void TearDown() override
    {
        if (!m_nome.isEmpty())
            QProcess::execute(QStringLiteral("userdel"), {m_nome}); // its group of its own with it
        AmbienteDoProgramaReal::TearDown();
    }

    // In a child process: becomes the test's account (none but this one when not run as root),
    // of the program's group, with the home the system names for it.
    bool tornarSeAConta() const
    {
        if (m_nome.isEmpty())
            return true;
        const passwd *conta = ::getpwuid(m_conta);
        if (!conta)
            return false;
        qputenv("HOME", conta->pw_dir);
        qunsetenv("XDG_STATE_HOME");
        const gid_t grupos[] = {OutraConta::kGrupo};
        return ::setgroups(1, grupos) == 0 && ::setgid(OutraConta::kGrupo) == 0 && ::setuid(m_conta) == 0;
    }

    QString m_nome; // the account made for the test; empty when not run as root
    uid_t m_conta = 0;
};

// Saves of a large report as RTF and as DOCX, as the editor writes them, each in a child process
// that sends itself SIGKILL before its n-th file operation, n = 1, 2, ... until a save ends by
// itself: the kills that came after the temporary file was made leave it in the folder of reports.
// The program's next start removes every one of them, and the reports written whole stay.
TEST_F(LaudoInterrompido, TemporarioDoLaudoMortoSaiNaPartidaSeguinte)
{
    const QString laudos = m_temp.path() + QStringLiteral("/laudos");
    ASSERT_TRUE(QDir().mkpath(laudos));
    if (!m_nome.isEmpty()) {
        ASSERT_EQ(::chown(QFile::encodeName(laudos).constData(), m_conta, OutraConta::kGrupo), 0);
    }
    const auto temporarios = [&] { return QDir(laudos).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).filter(QStringLiteral(".TMP")); };
    int deixados = 0;
    for (const QString &formato : {QStringLiteral("RTF"), QStringLiteral("DOCX")}) {
        SCOPED_TRACE(formato.toStdString());
        const QString laudo = laudos + QStringLiteral("/Laudo.") + formato;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            ASSERT_LT(n, 40) << "the save did not end by itself";
            const qsizetype antes = temporarios().size();
            const pid_t filho = ::fork();
            ASSERT_GE(filho, 0);
            if (filho == 0) {
                if (!tornarSeAConta())
                    _exit(120);
                TextoArquivo::anotarTemporarios(true);
                QTextDocument documento;
                documento.setPlainText(QString(QStringLiteral("Fígado de dimensões normais, contornos regulares. ")).repeated(4000));
                int operacoes = 0;
                TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
                    if (++operacoes == n)
                        ::kill(::getpid(), SIGKILL);
                };
                const bool gravado = formato == QLatin1String("RTF") ? RtfWriter().gravar(laudo, &documento, ModeloDePagina())
                                                                     : DocxWriter().gravar(laudo, &documento, ModeloDePagina());
                _exit(gravado ? 0 : 1);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
            if (WIFEXITED(estado)) {
                ASSERT_EQ(WEXITSTATUS(estado), 0);
                EXPECT_EQ(temporarios().size(), antes) << "a save that ended leaves nothing";
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
            deixados += temporarios().size() > antes;
        }
    }
    ASSERT_GT(deixados, 3) << temporarios().join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(temporarios().size(), deixados);

    // Without the splash screen, and with it the first start's settings wizard.
    const QString roteiro = QStringLiteral("clicar btnConcordo\nacionar Sair1\n");
    const Execucao e =
        m_nome.isEmpty() ? executar({QStringLiteral("-nosplash")}, roteiro) : executarComoConta(m_conta, {QStringLiteral("-nosplash")}, roteiro);
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_EQ(temporarios(), QStringList());
    EXPECT_EQ(log().count(QStringLiteral("Arquivo temporário de uma gravação interrompida removido: ") + laudos + QLatin1Char('/')), deixados)
        << log().toStdString();
    EXPECT_EQ(QDir(laudos).entryList(QDir::Files), (QStringList{QStringLiteral("Laudo.DOCX"), QStringLiteral("Laudo.RTF")}));
}
