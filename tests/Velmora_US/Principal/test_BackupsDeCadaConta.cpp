// The backups of each physician in the folder the group shares stay that physician's: a member of
// the group plants day folders, links and names in "Backup", or tries to remove or rename a
// physician's backups, and the physician's and the administrator's closes prune only their own
// days, whoever made the others. "Backup" is as the set-up makes it (root's, set-group-ID and
// sticky) unless a case says otherwise.

#include "AmbienteDeTeste.h"
#include "MorteEmCadaOperacao.h"
#include "DireitosDoGrupo.h"
#include "Editor/DocumentosDoEditor.h"
#include "OutraContaDoGrupo.h"
#include "PastaAberta.h"
#include "PastasUsadas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The day of the closes.
const QDate kHoje(2026, 3, 5);
// The physician and the member: two accounts of the group.
constexpr uid_t kMedica = OutraConta::kSegunda;
constexpr uid_t kMembro = OutraConta::kPrimeira;
const QByteArray kLaudo = "{\\rtf1\\ansi Laudo.\\par}";

// `n` days, the first `antes` days before today and each earlier one a day before it.
QList<QDate> diasAntes(int antes, int n)
{
    QList<QDate> r;
    for (int i = 0; i < n; ++i)
        r.append(kHoje.addDays(-antes - i));
    return r;
}

QByteArray nomeDoDia(const QDate &dia)
{
    return dia.toString(QStringLiteral("yyyy.MM.dd")).toLatin1();
}

// A backup saved by this process's account at 08:00 of each day; 0 when every one was written.
int salvar(const QList<QDate> &dias)
{
    for (const QDate &dia : dias) {
        QString erro;
        if (!TDocumentosDoEditor::gravarBackup(kLaudo, QStringLiteral("/laudos/Laudo.rtf"), QDateTime(dia, QTime(8, 0)), &erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
    }
    return 0;
}

QString nomeDoErro(int e)
{
    switch (e) {
    case 0:
        return QStringLiteral("feito");
    case EPERM:
        return QStringLiteral("EPERM");
    case EACCES:
        return QStringLiteral("EACCES");
    case EEXIST:
        return QStringLiteral("EEXIST");
    default:
        return QString::number(e);
    }
}

} // namespace

class BackupsDeCadaConta : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        OutraConta::prepararPasta(m_temp.path(), pasta());
        OutraConta::prepararBackup(backup());
    }
    QString backup() const { return caminho(QStringLiteral("Backup")); }
    QByteArray emBackup(const QByteArray &nome) const { return QFile::encodeName(backup()) + '/' + nome; }
    // Every entry below "Backup" of the account `uid` ("day/name"; a day folder as "day/"), sorted.
    QStringList entradasDe(uid_t uid) const
    {
        QStringList r;
        QDirIterator i(backup(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString e = i.next();
            struct stat st = {};
            if (::lstat(QFile::encodeName(e).constData(), &st) == 0 && st.st_uid == uid)
                r.append(QDir(backup()).relativeFilePath(e) + (S_ISDIR(st.st_mode) ? QStringLiteral("/") : QString()));
        }
        r.sort();
        return r;
    }
    // The backups of the account `uid`: its files below "Backup" that hold a report.
    QStringList backupsDe(uid_t uid) const
    {
        QStringList r;
        for (const QString &e : entradasDe(uid))
            if (!e.endsWith(QLatin1Char('/')) && lerArquivo(QStringLiteral("Backup/") + e) == kLaudo)
                r.append(e);
        return r;
    }
    // The close of the account `uid` (in a process of its own): how many looks at entries it took.
    qint64 fechamentoDe(uid_t uid) const
    {
        return OutraConta::perguntarComo(uid,
                                         [] {
                                             const qint64 antes = TextoArquivo::PastaAberta::olhadas();
                                             TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
                                             return QString::number(TextoArquivo::PastaAberta::olhadas() - antes);
                                         })
            .toLongLong();
    }
};

// The physician has 5 days of backups (none of them among the 30 days before today), or 33; a
// member plants, in the backups' folder the group may write in, what each case says, or finds there
// day folders of the physician's own that the physician's program never made (as the set-up of the
// version before this one made them out of the member's links to the physician's files, or out of
// the physician's files the member moved). The physician's close keeps all 5, or removes exactly its
// own 3 oldest, and leaves every entry of the member's, and every other entry of the physician's,
// as it was; it looks once at each of the names of a day it did not record and opens none of them.
TEST_F(BackupsDeCadaConta, OQueUmMembroPlantaNaoLevaOsBackupsDaMedica)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    struct Caso {
        const char *caso;
        int nomesDeDia; // the names of a day up to today the physician's program never made, each looked at once
        std::function<int(const QList<QDate> &daMedica)> plantar;
        uid_t quem = kMembro; // who plants: the member, or root as the older set-up
    };
    const auto pasta = [&](const QByteArray &nome) { return ::mkdir(emBackup(nome).constData(), 02770) == 0 ? 0 : errno; };
    // A file of the physician's at the folder's top, as its program leaves one (the group may write it).
    const QByteArray arquivoDaMedica = QFile::encodeName(caminho(QStringLiteral("local.cfg")));
    const auto arquivoProprio = [&](const QByteArray &caminho) {
        const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL, 0664);
        return fd >= 0 && ::fchown(fd, kMedica, OutraConta::kGrupo) == 0 && ::fchmod(fd, 0664) == 0 && ::close(fd) == 0 ? 0 : errno;
    };
    // A day folder of the physician's made by root (closed to the group's writes) with `ponha` in it.
    const auto diaDaMedica = [&](const QDate &dia, const std::function<int(const QByteArray &pasta)> &ponha) {
        const QByteArray p = emBackup(nomeDoDia(dia));
        if (::mkdir(p.constData(), 0700) != 0 || ::chown(p.constData(), kMedica, OutraConta::kGrupo) != 0 || ::chmod(p.constData(), 02750) != 0)
            return errno;
        return ponha(p);
    };
    const Caso casos[] = {
        {"30 empty day folders dated in the 30 days before today", 30,
         [&](const QList<QDate> &) {
             for (const QDate &dia : diasAntes(1, 30))
                 if (const int e = pasta(nomeDoDia(dia)))
                     return e;
             return 0;
         }},
        {"a backup of the member's on each of the 30 days before today", 30, [&](const QList<QDate> &) { return salvar(diasAntes(1, 30)); }},
        {"40 days after today, and names that are no day or no folder", 0,
         [&](const QList<QDate> &) {
             for (int i = 1; i <= 40; ++i)
                 if (const int e = pasta(nomeDoDia(kHoje.addDays(i))))
                     return e;
             for (const QByteArray &nome : {QByteArray("2026.02.30"), QByteArray("2026.3.01"), QByteArray("2026.03.01-x"), QByteArray("laudos")})
                 if (const int e = pasta(nome))
                     return e;
             const int fd = ::open(emBackup(nomeDoDia(kHoje.addDays(-2))).constData(), O_WRONLY | O_CREAT | O_EXCL, 0640);
             return fd >= 0 && ::close(fd) == 0 ? 0 : errno;
         }},
        {"links named for the 30 days before today, to the physician's day folders and to a folder outside", 0,
         [&](const QList<QDate> &daMedica) {
             const QList<QDate> dias = diasAntes(1, 30);
             for (int i = 0; i < dias.size(); ++i) {
                 const QByteArray alvo = i % 2 ? QFile::encodeName(m_temp.path()) : emBackup(nomeDoDia(daMedica[i % daMedica.size()]));
                 if (::symlink(alvo.constData(), emBackup(nomeDoDia(dias[i])).constData()) != 0)
                     return errno;
             }
             return 0;
         }},
        {"2,000 day folders, one for each day up to yesterday, and as many of the other names of a day", 4000,
         [&](const QList<QDate> &) {
             // Those of the physician's days are the physician's already.
             for (const QDate &dia : diasAntes(1, 2000))
                 for (const QByteArray &nome : {nomeDoDia(dia), nomeDoDia(dia) + "-zzzzzz"})
                     if (const int e = pasta(nome); e != 0 && e != EEXIST)
                         return e;
             return 0;
         }},
        {"30 day folders of the physician's in the 30 days before today, each with a second name of a file of the physician's", 30,
         [&](const QList<QDate> &) {
             if (const int e = arquivoProprio(arquivoDaMedica))
                 return e;
             for (const QDate &dia : diasAntes(1, 30))
                 if (const int e = diaDaMedica(dia, [&](const QByteArray &p) {
                         return ::link(arquivoDaMedica.constData(), (p + "/local.cfg").constData()) == 0 ? 0 : errno;
                     }))
                     return e;
             return 0;
         },
         0},
        {"30 day folders of the physician's in the 30 days before today, each with a file of the physician's moved there", 30,
         [&](const QList<QDate> &) {
             for (const QDate &dia : diasAntes(1, 30))
                 if (const int e = diaDaMedica(dia, [&](const QByteArray &p) { return arquivoProprio(p + "/frases.FRS"); }))
                     return e;
             return 0;
         },
         0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const int dosDaMedica : {5, 33}) {
            SCOPED_TRACE(dosDaMedica);
            QDir(backup()).removeRecursively();
            QFile::remove(QFile::decodeName(arquivoDaMedica));
            OutraConta::prepararBackup(backup());
            OutraConta::esquecerPastasUsadas(kMedica);
            const QList<QDate> daMedica = diasAntes(40, dosDaMedica);
            ASSERT_EQ(OutraConta::executarComo(kMedica, [&] { return salvar(daMedica); }), 0);
            ASSERT_EQ(c.quem == 0 ? c.plantar(daMedica) : OutraConta::executarComo(c.quem, [&] { return c.plantar(daMedica); }), 0);
            const QStringList antes = backupsDe(kMedica), doMembro = entradasDe(kMembro);
            ASSERT_EQ(antes.size(), dosDaMedica);
            // The physician's entries that are none of its backups, nor their folders.
            const auto outrosDaMedica = [&] {
                QStringList r = entradasDe(kMedica);
                for (const QString &b : backupsDe(kMedica))
                    r.removeAll(b), r.removeAll(b.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/'));
                return r;
            };
            const QStringList outros = outrosDaMedica();
            const qint64 olhadas = fechamentoDe(kMedica);
            // The physician's oldest days beyond its 30 go, oldest last in `antes`' order of days.
            QStringList esperados = antes;
            std::sort(esperados.begin(), esperados.end(), std::greater<>());
            esperados = esperados.mid(0, std::min(dosDaMedica, 30));
            std::sort(esperados.begin(), esperados.end());
            EXPECT_EQ(backupsDe(kMedica), esperados);
            EXPECT_EQ(entradasDe(kMembro), doMembro) << "nothing of the member's is removed";
            EXPECT_EQ(outrosDaMedica(), outros) << "nothing the physician's program did not write is removed";
            EXPECT_GT(olhadas, 0);
            EXPECT_LE(olhadas, c.nomesDeDia + 3 * dosDaMedica) << "one look at each of the member's names of a day";
        }
    }
}

// The physician saves backups on 4 days and today, after the member made today's folder first (its
// own backup of the day): the physician's of today go to a folder of its own. A sixth, older day of
// the physician's was left open to the group's writes by an older version; the physician's close
// closes it (its own). The member then tries
// `rm -r` on everything in "Backup", then to rename the physician's day folder of today, to put a
// link in its place, and to rename and remove a backup in it: the kernel refuses each (a sticky
// "Backup" of root's, day folders the group only reads), and every backup of the physician's
// stays, byte for byte, while the member's own went.
TEST_F(BackupsDeCadaConta, UmMembroNaoApagaNemRenomeiaOsBackupsDaMedica)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    ASSERT_EQ(OutraConta::executarComo(kMembro, [&] { return salvar({kHoje}); }), 0);
    const QByteArray antigo = emBackup(nomeDoDia(kHoje.addDays(-20)));
    ASSERT_EQ(OutraConta::executarComo(kMedica,
                                       [&] {
                                           const int fd = ::mkdir(antigo.constData(), 02770) == 0 && ::chmod(antigo.constData(), 02770) == 0
                                               ? ::open((antigo + "/08.00.00.Laudo.RTF").constData(), O_WRONLY | O_CREAT | O_EXCL, 0660)
                                               : -1;
                                           if (fd < 0 || ::write(fd, kLaudo.constData(), size_t(kLaudo.size())) != kLaudo.size() || ::close(fd) != 0)
                                               return 1;
                                           return salvar(diasAntes(0, 5));
                                       }),
              0);
    fechamentoDe(kMedica);
    const QStringList daMedica = backupsDe(kMedica);
    ASSERT_EQ(daMedica.size(), 6);
    EXPECT_TRUE(daMedica.last().startsWith(QString::fromLatin1(nomeDoDia(kHoje) + '-'))) << daMedica.last().toStdString();
    const QByteArray dia = QFile::encodeName(daMedica.last().section(QLatin1Char('/'), 0, 0));
    const QByteArray arquivo = QFile::encodeName(daMedica.last());
    const QString resultado = OutraConta::perguntarComo(kMembro, [&] {
        const pid_t rm = ::fork();
        if (rm == 0) {
            ::execl("/bin/sh", "sh", "-c", "rm -r \"$0\"/* </dev/null 2>/dev/null", QFile::encodeName(backup()).constData(),
                    static_cast<char *>(nullptr));
            _exit(127);
        }
        int estado = 0;
        ::waitpid(rm, &estado, 0);
        const auto erro = [](int r) { return nomeDoErro(r == 0 ? 0 : errno); };
        QStringList r = {WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? QStringLiteral("rm concluído") : QStringLiteral("rm falhou")};
        r << QStringLiteral("pasta renomeada: ") + erro(::rename(emBackup(dia).constData(), emBackup(dia + ".x").constData()));
        r << QStringLiteral("link no lugar: ") + erro(::symlink("/", emBackup(dia).constData()));
        r << QStringLiteral("backup renomeado: ") + erro(::rename(emBackup(arquivo).constData(), emBackup(arquivo + ".x").constData()));
        r << QStringLiteral("backup apagado: ") + erro(::unlink(emBackup(arquivo).constData()));
        return r.join(QStringLiteral("; "));
    });
    EXPECT_EQ(resultado,
              QStringLiteral("rm falhou; pasta renomeada: EPERM; link no lugar: EEXIST; backup renomeado: EACCES; backup apagado: EACCES"));
    EXPECT_EQ(backupsDe(kMedica), daMedica);
    EXPECT_EQ(backupsDe(kMembro), QStringList()) << "the member's rm -r removed its own";
}

// Root (the administrator) and the physician both save backups on the same 33 days, the physician
// first (its folders have the days' names, root's the days' names and random letters). Root's close
// removes its own 3 oldest days and nothing of the physician's; the physician's close then removes
// its own 3 oldest and nothing of root's.
TEST_F(BackupsDeCadaConta, CadaFechamentoPodaSoOsSeus)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    const QList<QDate> dias = diasAntes(0, 33);
    ASSERT_EQ(OutraConta::executarComo(kMedica, [&] { return salvar(dias); }), 0);
    ASSERT_EQ(salvar(dias), 0);
    const QStringList daMedica = backupsDe(kMedica), daRaiz = backupsDe(0);
    ASSERT_EQ(daMedica.size(), 33);
    ASSERT_EQ(daRaiz.size(), 33);
    for (const QString &b : daRaiz)
        EXPECT_TRUE(b.section(QLatin1Char('/'), 0, 0).contains(QLatin1Char('-'))) << b.toStdString();
    // The most recent 30 of each: the folders' names begin with the day.
    const auto os30MaisRecentes = [](QStringList b) {
        std::sort(b.begin(), b.end(), std::greater<>());
        b = b.mid(0, 30);
        std::sort(b.begin(), b.end());
        return b;
    };
    TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
    EXPECT_EQ(backupsDe(0), os30MaisRecentes(daRaiz));
    EXPECT_EQ(backupsDe(kMedica), daMedica);
    fechamentoDe(kMedica);
    EXPECT_EQ(backupsDe(kMedica), os30MaisRecentes(daMedica));
    EXPECT_EQ(backupsDe(0), os30MaisRecentes(daRaiz));
    // No day folder of either stays empty.
    for (uid_t conta : {uid_t(0), kMedica})
        for (const QString &e : entradasDe(conta))
            EXPECT_TRUE(!e.endsWith(QLatin1Char('/')) || !QDir(backup() + u'/' + e).isEmpty()) << e.toStdString();
}

// A "Backup" that the set-up did not make (missing, a member's, root's without the sticky bit, a
// link to root's folder outside) in the folder the group shares. The physician's program writes no
// backup through it and prunes nothing in it (its close says why in the log, with the command that
// mends it); root's program makes a missing one, and gives its own the rights it should have, and
// refuses the others. Nothing outside changes.
TEST_F(BackupsDeCadaConta, BackupQueOSetupNaoFezNaoRecebeNemPerdeBackups)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    const QString fora = m_temp.path() + QStringLiteral("/de-root");
    ASSERT_TRUE(QDir().mkpath(fora));
    ASSERT_EQ(::chmod(QFile::encodeName(fora).constData(), 0777), 0);
    const QString preparacao = QStringLiteral("prepare a pasta com o comando \"bash tools/velmora.sh pasta\" do README, executado como root.");
    struct Caso {
        const char *caso;
        std::function<void()> preparar;
        QString daMedica; // what the physician's save says
        QString daRaiz; // what root's says; empty when it saves
        unsigned modoDepois; // of "Backup" after both saves
    };
    const auto pastaDe = [&](uid_t dono, mode_t modo) {
        return [this, dono, modo] {
            ASSERT_EQ(::mkdir(QFile::encodeName(backup()).constData(), 0700), 0);
            ASSERT_EQ(::chown(QFile::encodeName(backup()).constData(), dono, OutraConta::kGrupo), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(backup()).constData(), modo), 0);
        };
    };
    const QString naoProtegida = QStringLiteral("a pasta \"%1\" não está protegida como deve (drwxrws--T): sem isso, uma conta do grupo poderia "
                                                "apagar os backups de outra; nenhum backup é gravado nela. Peça ao administrador do computador que ")
                                     .arg(backup())
        + preparacao;
    const QString doMembro = QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a root; nenhum backup é gravado nela, porque a conta dona "
                                            "poderia apagar os backups das outras. ")
                                 .arg(backup(), TextoArquivo::nomeDaConta(kMembro));
    const Caso casos[] = {
        {"missing", [] {},
         QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la. Peça ao administrador do computador que ")
                 .arg(backup())
             + preparacao,
         QString(), 03770},
        {"the member's", pastaDe(kMembro, 02770), doMembro + QStringLiteral("Peça ao administrador do computador que ") + preparacao,
         doMembro + preparacao.left(1).toUpper() + preparacao.mid(1), 02770},
        {"root's, not sticky", pastaDe(0, 02770), naoProtegida, QString(), 03770},
        {"a link to root's folder outside", [&] { ASSERT_TRUE(QFile::link(fora, backup())); },
         backup() + QStringLiteral(" é um link simbólico; por segurança, nada é gravado através dele. Peça ao administrador do computador que ")
             + preparacao,
         backup() + QStringLiteral(" é um link simbólico; por segurança, nada é gravado através dele. ") + preparacao.left(1).toUpper()
             + preparacao.mid(1),
         0777},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(backup());
        QDir(backup()).removeRecursively();
        // Each case as the first use of the folder: no "Backup" used before, moved away since.
        OutraConta::esquecerPastasUsadas(kMedica);
        OutraConta::esquecerPastasUsadas(0);
        c.preparar();
        EXPECT_EQ(OutraConta::perguntarComo(kMedica,
                                            [] {
                                                QString erro;
                                                TDocumentosDoEditor::gravarBackup(kLaudo, QStringLiteral("Laudo.rtf"), QDateTime(kHoje, QTime(8, 0)),
                                                                                  &erro);
                                                return erro;
                                            }),
                  c.daMedica);
        EXPECT_EQ(entradasDe(kMedica), QStringList());
        QString erro;
        EXPECT_EQ(TDocumentosDoEditor::gravarBackup(kLaudo, QStringLiteral("Laudo.rtf"), QDateTime(kHoje, QTime(8, 0)), &erro), c.daRaiz.isEmpty());
        EXPECT_EQ(erro, c.daRaiz);
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(backup()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modoDepois);
        EXPECT_EQ(QDir(fora).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The physician's 33 old days in the member's "Backup" (made by an older version): its close
    // removes none of them and says why.
    QFile::remove(backup());
    pastaDe(kMembro, 02770)();
    ASSERT_EQ(OutraConta::executarComo(kMedica,
                                       [&] {
                                           for (const QDate &dia : diasAntes(1, 33)) {
                                               const QByteArray pasta = emBackup(nomeDoDia(dia));
                                               const int fd = ::mkdir(pasta.constData(), 02770) == 0
                                                   ? ::open((pasta + "/08.00.00.Laudo.RTF").constData(), O_WRONLY | O_CREAT | O_EXCL, 0660)
                                                   : -1;
                                               if (fd < 0 || ::write(fd, kLaudo.constData(), size_t(kLaudo.size())) != kLaudo.size()
                                                   || ::close(fd) != 0)
                                                   return 1;
                                           }
                                           return 0;
                                       }),
              0);
    const QStringList antes = backupsDe(kMedica);
    ASSERT_EQ(antes.size(), 33);
    QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    fechamentoDe(kMedica);
    EXPECT_EQ(backupsDe(kMedica), antes);
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")))
                    .contains(QStringLiteral("Erro ao excluir backups antigos de laudos: a pasta \"%1\" pertence à conta \"%2\", não a root; nenhum "
                                             "backup é excluído nela")
                                  .arg(backup(), TextoArquivo::nomeDaConta(kMembro))));
}

// The member made today's folder first (a backup of its own), and the physician's first save made
// its own under the day's name and random letters; then the member plants names of the same day
// that sort before it (8, then 50: more than were ever looked at), and folders of its own under
// them. Each later save of the physician, in a run of its own, finds its own folder among them: all
// its backups of the day stay in one folder. A second save of the same run looks at no more
// entries than with no name planted.
TEST_F(BackupsDeCadaConta, PastaDoDiaDaMedicaAchadaEntreOsNomesQueOMembroPlanta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    ASSERT_EQ(OutraConta::executarComo(kMembro, [&] { return salvar({kHoje}); }), 0);
    const auto salvarAs = [&](int hora) {
        return OutraConta::perguntarComo(kMedica, [hora] {
            const auto uma = [](int h) {
                QString erro;
                return TDocumentosDoEditor::gravarBackup(kLaudo, QStringLiteral("/laudos/Laudo.rtf"), QDateTime(kHoje, QTime(h, 0)), &erro);
            };
            if (!uma(hora))
                return QStringLiteral("(primeira não gravada)");
            const qint64 antes = TextoArquivo::PastaAberta::olhadas();
            if (!uma(hora + 1))
                return QStringLiteral("(segunda não gravada)");
            return QString::number(TextoArquivo::PastaAberta::olhadas() - antes);
        });
    };
    // The looks of a second save of a run with no name planted.
    const QString semPlantados = salvarAs(8);
    ASSERT_GT(semPlantados.toInt(), 0) << semPlantados.toStdString();
    int hora = 10;
    for (const int plantados : {8, 50}) {
        SCOPED_TRACE(plantados);
        ASSERT_EQ(
            OutraConta::executarComo(
                kMembro,
                [&] {
                    for (int i = 0; i < plantados; ++i)
                        if (::mkdir(emBackup(nomeDoDia(kHoje) + QByteArray("-0") + QByteArray::number(i).rightJustified(5, '0')).constData(), 02750)
                                != 0
                            && errno != EEXIST)
                            return 1;
                    return 0;
                }),
            0);
        for (int vez = 0; vez < 2; ++vez, hora += 2) {
            const QString olhadas = salvarAs(hora);
            EXPECT_LE(olhadas.toInt(), semPlantados.toInt()) << olhadas.toStdString();
        }
        QStringList pastas;
        for (const QString &b : backupsDe(kMedica))
            pastas.append(b.section(QLatin1Char('/'), 0, 0));
        pastas.removeDuplicates();
        EXPECT_EQ(pastas.size(), 1) << pastas.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(backupsDe(kMedica).size(), hora - 8);
    }
}

// A save of the physician killed at each of its file operations in turn (the record of its day
// folder and the backup, each a temporary file made, written, flushed, put in its place): the close
// of its next run removes the temporary file a kill left in its own day folder or in its own folder
// of state, and keeps the backups that were written whole; the next save of the day, in a run of its
// own, writes into the day folder the killed save made (recorded or not), no other.
TEST_F(BackupsDeCadaConta, TemporarioDeUmBackupInterrompidoSaiNoFechamento)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    int temporarios = 0;
    const int execucoes = Matar_em_Cada_Operacao_de_Arquivo(
        [&] {
            QDir(backup()).removeRecursively();
            OutraConta::prepararBackup(backup());
            // Each run as the account's first save: its record names no "Backup" of an earlier run
            // (one the system may give the new folder's inode or not), so every run takes the same
            // steps.
            OutraConta::esquecerPastasUsadas(kMedica);
        },
        [] { return OutraConta::tornarSe(kMedica) && salvar({kHoje}) == 0; },
        [&](bool terminou) {
            const QString estado = OutraConta::pastaPessoalDe(kMedica) + QStringLiteral("/.local/state/velmora");
            const auto tmps = [&] {
                return entradasDe(kMedica).filter(QStringLiteral(".TMP"))
                    + QDir(estado).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden);
            };
            temporarios += !tmps().isEmpty();
            fechamentoDe(kMedica);
            EXPECT_EQ(tmps(), QStringList());
            if (terminou) {
                EXPECT_EQ(backupsDe(kMedica).size(), 1);
                EXPECT_EQ(entradasDe(kMedica).size(), 2) << entradasDe(kMedica).join(QLatin1Char(' ')).toStdString();
            }
            EXPECT_EQ(OutraConta::executarComo(kMedica, [] { return salvar({kHoje}); }), 0);
            EXPECT_EQ(entradasDe(kMedica).filter(QRegularExpression(QStringLiteral("/$"))).size(), 1)
                << entradasDe(kMedica).join(QLatin1Char(' ')).toStdString();
        },
        20);
    EXPECT_GT(execucoes, 2);
    EXPECT_GT(temporarios, 0) << "no kill left a temporary file: the test tests nothing";
}

// A day folder the physician's program recorded, replaced under its name by another folder of the
// physician's own (as the physician itself, or root, may do in "Backup"): a new empty one, or the
// physician's recorded folder of yesterday renamed to today's name. The next save of the day knows
// its folder by more than its name: it writes into neither, and each keeps what it held.
TEST_F(BackupsDeCadaConta, PastaDoDiaTrocadaPorOutraDoMesmoNomeNaoRecebeOBackup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    const QByteArray hoje = nomeDoDia(kHoje), ontem = nomeDoDia(kHoje.addDays(-1));
    const struct {
        const char *caso;
        std::function<bool()> trocar; // as the physician
    } casos[] = {
        {"uma pasta vazia da médica no lugar da de hoje",
         [&] {
             return ::rename(emBackup(hoje).constData(), emBackup(hoje + ".velha").constData()) == 0
                 && ::mkdir(emBackup(hoje).constData(), 02750) == 0;
         }},
        {"a pasta de ontem da médica no lugar da de hoje",
         [&] {
             return ::rename(emBackup(hoje).constData(), emBackup(hoje + ".velha").constData()) == 0
                 && ::rename(emBackup(ontem).constData(), emBackup(hoje).constData()) == 0;
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(backup()).removeRecursively();
        OutraConta::prepararBackup(backup());
        OutraConta::esquecerPastasUsadas(kMedica);
        ASSERT_EQ(OutraConta::executarComo(kMedica, [&] { return salvar({kHoje.addDays(-1), kHoje}) == 0 && c.trocar() ? 0 : 1; }), 0);
        const QStringList antes = OutraConta::arvore(QFile::decodeName(emBackup(hoje)));
        EXPECT_EQ(OutraConta::perguntarComo(kMedica,
                                            [] {
                                                QString erro;
                                                TDocumentosDoEditor::gravarBackup(kLaudo, QStringLiteral("/laudos/Laudo.rtf"),
                                                                                  QDateTime(kHoje, QTime(9, 0)), &erro);
                                                return erro;
                                            }),
                  QString());
        EXPECT_EQ(OutraConta::arvore(QFile::decodeName(emBackup(hoje))), antes);
        EXPECT_EQ(backupsDe(kMedica).filter(QStringLiteral("09.00.00.")).size(), 1) << backupsDe(kMedica).join(QLatin1Char(' ')).toStdString();
    }
}

// The physician saved yesterday; a member moves "Backup" into a folder of its own that the group
// may read, beside 1,000 and then 100,000 folders it plants there, or to the bottom of a tree of
// 1,000 folders there, one in the other. The physician's save, which tells where the folder went,
// looks for it in one walk: no more looks than the names there are, up to the walk's bound, and
// none at all for the next save of the same run, which says the same.
TEST_F(BackupsDeCadaConta, BackupMovidoAchadoNumaPassadaEntreOsNomesQueUmMembroPlanta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    const QByteArray doMembro = QFile::encodeName(caminho(QStringLiteral("do-membro")));
    for (const auto &[n, arvore] : {std::pair(1000, false), std::pair(100000, false), std::pair(1000, true)}) {
        SCOPED_TRACE(n);
        SCOPED_TRACE(arvore ? "uma árvore de pastas" : "pastas lado a lado");
        QDir(QFile::decodeName(doMembro)).removeRecursively();
        QDir(backup()).removeRecursively();
        OutraConta::prepararBackup(backup());
        OutraConta::esquecerPastasUsadas(kMedica);
        ASSERT_EQ(OutraConta::executarComo(kMedica, [&] { return salvar({kHoje.addDays(-1)}); }), 0);
        ASSERT_EQ(OutraConta::executarComo(kMembro,
                                           [&] {
                                               if (::mkdir(doMembro.constData(), 02750) != 0 || ::chmod(doMembro.constData(), 02750) != 0)
                                                   return 1;
                                               QByteArray fundo = doMembro;
                                               for (int i = 0; i < n; ++i) {
                                                   const QByteArray p = arvore ? fundo + "/p" : doMembro + "/p" + QByteArray::number(i);
                                                   if (::mkdir(p.constData(), 02750) != 0)
                                                       return 2;
                                                   if (arvore)
                                                       fundo = p;
                                               }
                                               return ::rename(emBackup("").chopped(1).constData(), (fundo + "/Backup").constData()) == 0 ? 0 : 3;
                                           }),
                  0);
        const QString resultado = OutraConta::perguntarComo(kMedica, [] {
            QStringList r;
            for (int vez = 0; vez < 2; ++vez) {
                const qint64 antes = TextoArquivo::PastaAberta::olhadas();
                QString erro;
                TDocumentosDoEditor::gravarBackup(kLaudo, QStringLiteral("/laudos/Laudo.rtf"), QDateTime(kHoje, QTime(8 + vez, 0)), &erro);
                r << QString::number(TextoArquivo::PastaAberta::olhadas() - antes) << erro;
            }
            return r.join(QChar(0x1e));
        });
        const QStringList partes = resultado.split(QChar(0x1e));
        ASSERT_EQ(partes.size(), 4) << resultado.toStdString();
        QString fundo = QFile::decodeName(doMembro);
        for (int i = 0; arvore && i < n; ++i)
            fundo += QStringLiteral("/p");
        const QString achada = QStringLiteral("foi movida para \"%1/Backup\"").arg(fundo);
        const QString naoVista = QStringLiteral("foi movida para um lugar que esta conta não vê");
        EXPECT_TRUE(partes[1].contains(achada) || (n > 1000 && partes[1].contains(naoVista))) << partes[1].toStdString();
        EXPECT_EQ(partes[3], partes[1]) << "the next save says the same";
        EXPECT_LE(partes[0].toLongLong(), std::min<qint64>(n, TextoArquivo::kNomesDaBusca) + 50);
        EXPECT_LE(partes[2].toLongLong(), 10) << "no second walk in the run";
    }
}

// The record of the physician's backups lies below the home the system names for the account,
// whatever HOME and XDG_STATE_HOME say in each session: the physician saves on 33 days in a
// session whose variables name one folder of its own, and closes in one whose variables name
// another. Its close finds what its saves recorded and keeps its 30 most recent days. Where that
// home cannot hold the record (everyone may write it, or the system names none), each save still
// writes its backup, and the close prunes nothing, its 33 days all kept, and says why in the log,
// whatever folder of its own the variables name.
TEST_F(BackupsDeCadaConta, RegistroDosBackupsNaCasaQueOSistemaDaAContaQualquerQueSejaASessao)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member, the physician and root are accounts of their own: only root can become them";
    const QString aberta = m_temp.path() + QStringLiteral("/aberta");
    ASSERT_EQ(::mkdir(QFile::encodeName(aberta).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(aberta).constData(), 0777), 0);
    const struct {
        const char *caso;
        std::function<QString()> casa; // the home the system names for the physician
        int ficam;
    } casos[] = {
        {"a home of its own", [] { return OutraConta::pastaPessoalDe(kMedica); }, 30},
        {"a home everyone may write", [aberta] { return aberta; }, 33},
        {"no home", [] { return QString(); }, 33},
    };
    const QString semRegistro = QStringLiteral("Erro ao excluir backups antigos de laudos: esta conta não tem uma pasta sua onde o Velmora "
                                               "registre os backups que grava (");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(backup()).removeRecursively();
        OutraConta::prepararBackup(backup());
        OutraConta::esquecerPastasUsadas(kMedica);
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        // A session of the physician's whose HOME and XDG_STATE_HOME name `sessao`, a folder of its own.
        const auto naSessao = [&](const QString &sessao, const std::function<QString()> &acao) {
            return OutraConta::perguntarComo(kMedica, [&] {
                const QByteArray pessoal = QFile::encodeName(OutraConta::pastaPessoalDe(kMedica) + sessao);
                if (!QDir().mkpath(QFile::decodeName(pessoal) + QStringLiteral("/.local/state")))
                    return QStringLiteral("(sessão)");
                qputenv("HOME", pessoal);
                qputenv("XDG_STATE_HOME", pessoal + "/.local/state");
                TextoArquivo::definirCasaDoSistema(c.casa);
                return acao();
            });
        };
        EXPECT_EQ(naSessao(QStringLiteral("/sessao-1"), [] { return salvar(diasAntes(0, 33)) == 0 ? QString() : QStringLiteral("(sem backup)"); }),
                  QString());
        EXPECT_EQ(backupsDe(kMedica).size(), 33);
        EXPECT_EQ(naSessao(QStringLiteral("/sessao-2"),
                           [] {
                               TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
                               return QString();
                           }),
                  QString());
        EXPECT_EQ(backupsDe(kMedica).size(), c.ficam);
        EXPECT_EQ(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).contains(semRegistro), c.ficam == 33);
    }
}
