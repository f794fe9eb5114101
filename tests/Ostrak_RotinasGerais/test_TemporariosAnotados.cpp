// A write outside the configuration folder (a physician's report, in a folder of reports the group
// shares) killed by SIGKILL leaves its temporary file there; the account's next start removes it,
// from the note its own state folder keeps (below the home the system names for it, whatever the
// session's XDG_STATE_HOME), and nothing else: whatever a member put at that name or in that
// folder's place, and whatever else the physician made there, stays.

#include "AmbienteDeTeste.h"
#include "GravacaoSegura.h"
#include "OutraContaDoGrupo.h"
#include "TemporariosAnotados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The physician and a member of the group: other accounts when the test runs as root; this
// account otherwise (an unprivileged run can make no file of another account's).
uid_t medica()
{
    return ::geteuid() == 0 ? OutraConta::kSegunda : ::geteuid();
}
constexpr uid_t kMembro = OutraConta::kPrimeira;

// An entry as lstat sees it: kind, owner, inode, size and links; "(nada)" when there is none.
QString retrato(const QString &caminho)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return QStringLiteral("(nada)");
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(S_ISLNK(st.st_mode)       ? QStringLiteral("link")
                 : S_ISREG(st.st_mode) ? QStringLiteral("arquivo")
                                       : QStringLiteral("outro"))
        .arg(st.st_uid)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_nlink);
}

QByteArray lido(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ilegível)");
}

// The names of a folder that hold ".TMP" (links and other entries too).
QStringList temporariosEm(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).filter(QStringLiteral(".TMP"));
}

// The notes of a state folder ("temporario-*"), and whether one of them holds the file's identity.
QStringList notasEm(const QString &estado)
{
    return QDir(estado).entryList({QStringLiteral("temporario-*")}, QDir::Files | QDir::Hidden | QDir::System);
}
bool algumaNotaIdentificada(const QString &estado)
{
    for (const QString &nota : notasEm(estado))
        if (!nota.endsWith(QLatin1String(".novo")) && lido(estado + QLatin1Char('/') + nota).contains("\nidentidade "))
            return true;
    return false;
}

} // namespace

class TemporariosAnotadosTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        OutraConta::prepararPasta(m_temp.path(), pasta());
        m_compartilhada = m_temp.path() + QStringLiteral("/compartilhada");
        m_laudos = m_compartilhada + QStringLiteral("/laudos");
        pastaCompartilhada(m_compartilhada);
        pastaCompartilhada(m_laudos);
        // The physician's home and fixed state folder, as its processes have them.
        ASSERT_EQ(OutraConta::executarComo(medica(), [] { return 0; }), 0);
        m_estado = OutraConta::pastaPessoalDe(medica()) + QStringLiteral("/.local/state/velmora");
    }

    // A folder of reports every member of the group may write (and rename entries of), not sticky.
    static void pastaCompartilhada(const QString &caminho)
    {
        const QByteArray nome = QFile::encodeName(caminho);
        ASSERT_EQ(::mkdir(nome.constData(), 0700), 0) << caminho.toStdString();
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(nome.constData(), 0, OutraConta::kGrupo), 0);
        }
        ASSERT_EQ(::chmod(nome.constData(), 02770), 0);
    }

    // The physician's write of `bytes` to `laudo`, as the program makes it (its temporary files
    // noted), in a child process that sends itself SIGKILL before the first file operation at
    // which `matarAgora` answers true: "morta", "terminou" or how else it ended.
    // `sessao`, when given: the XDG_STATE_HOME of the physician's session (a folder of its own).
    QString gravarEMatar(const QString &laudo, const QByteArray &bytes, const std::function<bool()> &matarAgora, const QString &sessao = {}) const
    {
        const pid_t filho = ::fork();
        if (filho < 0)
            return QStringLiteral("(fork)");
        if (filho == 0) {
            if (!OutraConta::tornarSe(medica()))
                _exit(120);
            if (!sessao.isEmpty() && (!QDir().mkpath(sessao) || !qputenv("XDG_STATE_HOME", QFile::encodeName(sessao))))
                _exit(122);
            TextoArquivo::anotarTemporarios(true);
            TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
                if (matarAgora())
                    ::kill(::getpid(), SIGKILL);
            };
            _exit(TextoArquivo::gravarBytes(laudo, bytes) ? 0 : 1);
        }
        int estado = 0;
        if (::waitpid(filho, &estado, 0) != filho)
            return QStringLiteral("(waitpid)");
        if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL)
            return QStringLiteral("morta");
        if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0)
            return QStringLiteral("terminou");
        return QStringLiteral("terminou com %1").arg(estado);
    }

    // Killed once its temporary file holds every byte, its identity noted (just before it would
    // have been put in its place).
    std::function<bool()> comOTemporarioEscrito(qsizetype tamanho) const
    {
        return [this, tamanho] {
            for (const QString &t : temporariosEm(m_laudos))
                if (QFileInfo(m_laudos + QLatin1Char('/') + t).size() == tamanho)
                    return algumaNotaIdentificada(m_estado);
            return false;
        };
    }
    // Killed once its temporary file is made, before its identity is noted.
    std::function<bool()> comOTemporarioSemIdentidade() const
    {
        return [this] { return !temporariosEm(m_laudos).isEmpty() && !notasEm(m_estado).isEmpty() && !algumaNotaIdentificada(m_estado); };
    }

    // What the physician's next start does: the paths it removed.
    QStringList partidaDaMedica() const
    {
        const QString r = OutraConta::perguntarComo(medica(), [] {
            QStringList removidos;
            TextoArquivo::removerTemporariosAnotados(&removidos);
            return removidos.join(QLatin1Char('|'));
        });
        return r.isEmpty() ? QStringList() : r.split(QLatin1Char('|'));
    }

    // The note of this process's account's killed write made to name the inode `inode` (the
    // file's own identity line, whatever else it holds, as the note was written).
    bool anotarOutroInode(ino_t inode) const
    {
        for (const QString &n : notasEm(m_estado)) {
            QFile f(m_estado + QLatin1Char('/') + n);
            if (n.endsWith(QLatin1String(".novo")) || !f.open(QIODevice::ReadOnly))
                continue;
            QList<QByteArray> linhas = f.readAll().split('\n');
            f.close();
            for (QByteArray &linha : linhas) {
                QList<QByteArray> campos = linha.split(' ');
                if (campos.size() == 3 && campos[0] == "identidade") {
                    campos[2] = QByteArray::number(quint64(inode));
                    linha = campos.join(' ');
                }
            }
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            return f.write(linhas.join('\n')) > 0;
        }
        return false;
    }

    QString m_compartilhada, m_laudos, m_estado;
};

// The physician's save of a report over an older one, killed by SIGKILL before each of its file
// operations in turn (its notes written and renamed, the temporary file made, written, put in its
// place): after each kill the next start leaves no temporary file in the folder of reports and no
// note, and the report is the older one or the new one, whole.
TEST_F(TemporariosAnotadosTeste, GravacaoMortaEmCadaOperacaoNaoDeixaTemporarioDepoisDaPartida)
{
    const QString laudo = m_laudos + QStringLiteral("/Laudo.RTF");
    const QByteArray velho = "{\\rtf1\\ansi Laudo antigo.\\par}";
    const QByteArray novo = "{\\rtf1\\ansi " + QByteArray(256 * 1024, 'x') + "\\par}";
    int deixados = 0, removidos = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 40) << "the write did not end by itself";
        ASSERT_EQ(OutraConta::executarComo(medica(), [&] { return TextoArquivo::gravarBytes(laudo, velho) ? 0 : 1; }), 0);
        const QString fim = gravarEMatar(laudo, novo, [n, vez = 0]() mutable { return ++vez == n; });
        if (fim == QStringLiteral("terminou")) {
            EXPECT_EQ(lido(laudo), novo);
            EXPECT_EQ(temporariosEm(m_laudos), QStringList());
            EXPECT_EQ(notasEm(m_estado), QStringList()) << "a write that ended drops its note";
            break;
        }
        ASSERT_EQ(fim, QStringLiteral("morta"));
        const QStringList antes = temporariosEm(m_laudos);
        deixados += !antes.isEmpty();
        removidos += partidaDaMedica().size();
        EXPECT_EQ(temporariosEm(m_laudos), QStringList()) << "left by the kill: " << antes.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(notasEm(m_estado), QStringList());
        const QByteArray agora = lido(laudo);
        EXPECT_TRUE(agora == velho || agora == novo) << agora.left(80).toStdString();
    }
    EXPECT_GT(deixados, 2) << "kills that left a temporary file: the test tests nothing without them";
    EXPECT_EQ(removidos, deixados);
}

// A killed save's temporary file, and then what a member of the group, the physician itself or
// root made at its name or in its folder's place: the next start removes the file only where it is
// still the one the save made (the physician's, one name, the identity noted, or empty where the
// kill came before that); a member's file, a link, another file of the physician's at that name, a
// second name, a folder put in the place of the folder of reports, or a link there stay as they
// are, and so does whatever the link leads to. The note goes in every case.
TEST_F(TemporariosAnotadosTeste, SoOArquivoQueAGravacaoCriouSaiDaPasta)
{
    const QByteArray novo = "{\\rtf1\\ansi " + QByteArray(64 * 1024, 'y') + "\\par}";
    const QString laudo = m_laudos + QStringLiteral("/Laudo.RTF");
    const QString outro = m_laudos + QStringLiteral("/Outro.RTF");
    const QString velha = m_compartilhada + QStringLiteral("/laudos.velha");
    const bool raiz = ::geteuid() == 0;
    // What stands at the temporary file's name, done as `uid`.
    const auto como = [](uid_t uid, const std::function<bool()> &acao) {
        ASSERT_EQ(OutraConta::executarComo(uid, [&] { return acao() ? 0 : 1; }), 0);
    };
    const auto nome = [](const QString &caminho) { return QFile::encodeName(caminho); };
    struct Caso {
        const char *nome;
        bool comIdentidade;
        // Given the temporary file's path; answers the path that must stay as it is then ("" when
        // the temporary file itself goes).
        std::function<QString(const QString &)> preparar;
    };
    QList<Caso> casos = {
        {"o temporário como a gravação o deixou", true, [](const QString &) { return QString(); }},
        {"o temporário vazio, de antes da sua identidade anotada", false, [](const QString &) { return QString(); }},
        {"outro arquivo da médica com o mesmo nome", true,
         [&](const QString &t) {
             como(medica(),
                  [&] { return QFile::copy(t, t + QStringLiteral(".copia")) && ::rename(nome(t + QStringLiteral(".copia")), nome(t)) == 0; });
             return t;
         }},
        {"um arquivo da médica com algo escrito, no lugar do vazio", false,
         [&](const QString &t) {
             como(medica(), [&] {
                 QFile f(t + QStringLiteral(".outro"));
                 return f.open(QIODevice::WriteOnly) && f.write("z") == 1 && f.flush() && ::rename(nome(f.fileName()), nome(t)) == 0;
             });
             return t;
         }},
        {"um segundo nome do temporário", true,
         [&](const QString &t) {
             como(medica(), [&] { return ::link(nome(t), nome(m_laudos + QStringLiteral("/segundo"))) == 0; });
             return t;
         }},
        // As when the system gives the inode of the temporary file, once gone, to a later report of
        // the physician's that is then renamed to the noted name: the note names that file's inode.
        {"outro laudo da médica com o número (inode) anotado", true,
         [&](const QString &t) {
             como(medica(), [&] {
                 if (!TextoArquivo::gravarBytes(t + QStringLiteral(".outro"), "{\\rtf1 outro}") || ::unlink(nome(t)) != 0
                     || ::rename(nome(t + QStringLiteral(".outro")), nome(t)) != 0)
                     return false;
                 struct stat st = {};
                 return ::lstat(nome(t), &st) == 0 && anotarOutroInode(st.st_ino);
             });
             return t;
         }},
    };
    if (raiz) {
        casos += QList<Caso>{
            {"um arquivo do membro com o nome do temporário", true,
             [&](const QString &t) {
                 como(kMembro, [&] {
                     const int fd = ::open(nome(t + QStringLiteral(".membro")), O_WRONLY | O_CREAT | O_EXCL, 0660);
                     return fd >= 0 && ::close(fd) == 0 && ::rename(nome(t), nome(t + QStringLiteral(".guardado"))) == 0
                         && ::rename(nome(t + QStringLiteral(".membro")), nome(t)) == 0;
                 });
                 return t;
             }},
            {"um arquivo vazio do membro no lugar do vazio", false,
             [&](const QString &t) {
                 como(kMembro, [&] {
                     const int fd = ::open(nome(t + QStringLiteral(".membro")), O_WRONLY | O_CREAT | O_EXCL, 0660);
                     return fd >= 0 && ::close(fd) == 0 && ::rename(nome(t + QStringLiteral(".membro")), nome(t)) == 0;
                 });
                 return t;
             }},
            {"um link do membro com o nome do temporário, para outro laudo da médica", true,
             [&](const QString &t) {
                 como(medica(), [&] { return TextoArquivo::gravarBytes(outro, "outro"); });
                 como(kMembro, [&] { return ::unlink(nome(t)) == 0 && ::symlink(nome(outro), nome(t)) == 0; });
                 return t;
             }},
            {"a pasta de laudos trocada por uma do membro, com o temporário levado para ela", true,
             [&](const QString &t) {
                 const QString nomeDoTemporario = QFileInfo(t).fileName();
                 como(kMembro, [&] {
                     return ::rename(nome(m_laudos), nome(velha)) == 0 && ::mkdir(nome(m_laudos), 02770) == 0
                         && ::rename(nome(velha + QLatin1Char('/') + nomeDoTemporario), nome(t)) == 0;
                 });
                 return t;
             }},
            {"a pasta de laudos trocada por um link do membro", true,
             [&](const QString &t) {
                 como(kMembro, [&] { return ::rename(nome(m_laudos), nome(velha)) == 0 && ::symlink(nome(velha), nome(m_laudos)) == 0; });
                 return velha + QLatin1Char('/') + QFileInfo(t).fileName();
             }},
        };
    }
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString &p : {m_laudos, velha}) {
            ::unlink(nome(p));
            QDir(p).removeRecursively();
        }
        pastaCompartilhada(m_laudos);
        ASSERT_EQ(gravarEMatar(laudo, novo, c.comIdentidade ? comOTemporarioEscrito(novo.size()) : comOTemporarioSemIdentidade()),
                  QStringLiteral("morta"));
        const QStringList temporarios = temporariosEm(m_laudos);
        ASSERT_EQ(temporarios.size(), 1);
        const QString temporario = m_laudos + QLatin1Char('/') + temporarios.first();
        EXPECT_EQ(QFileInfo(temporario).size(), c.comIdentidade ? novo.size() : 0);
        const QString fica = c.preparar(temporario);
        const QString antes = fica.isEmpty() ? QString() : retrato(fica);
        const QString doOutro = retrato(outro);
        const QStringList removidos = partidaDaMedica();
        if (fica.isEmpty()) {
            EXPECT_EQ(removidos, QStringList{temporario});
            EXPECT_EQ(retrato(temporario), QStringLiteral("(nada)"));
        } else {
            EXPECT_EQ(removidos, QStringList());
            EXPECT_EQ(retrato(fica), antes);
        }
        EXPECT_EQ(retrato(outro), doOutro);
        EXPECT_EQ(notasEm(m_estado), QStringList());
    }
}

// The physician's save killed in a session whose XDG_STATE_HOME names a folder of its own, and each
// next start in a session without it or with another: the note lies where every session of the
// account looks, and the next start removes the temporary file, whatever the session.
TEST_F(TemporariosAnotadosTeste, NotaVistaPorQualquerSessaoDaConta)
{
    const QString laudo = m_laudos + QStringLiteral("/Laudo.RTF");
    const QByteArray novo = "{\\rtf1\\ansi " + QByteArray(64 * 1024, 'z') + "\\par}";
    for (const QString &outra : {QString(), OutraConta::pastaPessoalDe(medica()) + QStringLiteral("/sessao-2")}) {
        SCOPED_TRACE(outra.isEmpty() ? "uma partida sem XDG_STATE_HOME" : "uma partida com outro XDG_STATE_HOME");
        ASSERT_EQ(gravarEMatar(laudo, novo, comOTemporarioEscrito(novo.size()), OutraConta::pastaPessoalDe(medica()) + QStringLiteral("/sessao-1")),
                  QStringLiteral("morta"));
        const QStringList temporarios = temporariosEm(m_laudos);
        ASSERT_EQ(temporarios.size(), 1);
        const QString r = OutraConta::perguntarComo(medica(), [&] {
            if (outra.isEmpty())
                qunsetenv("XDG_STATE_HOME");
            else if (!QDir().mkpath(outra) || !qputenv("XDG_STATE_HOME", QFile::encodeName(outra)))
                return QStringLiteral("(sessão)");
            QStringList removidos;
            TextoArquivo::removerTemporariosAnotados(&removidos);
            return removidos.join(QLatin1Char('|'));
        });
        EXPECT_EQ(r, m_laudos + QLatin1Char('/') + temporarios.first());
        EXPECT_EQ(temporariosEm(m_laudos), QStringList());
    }
}
