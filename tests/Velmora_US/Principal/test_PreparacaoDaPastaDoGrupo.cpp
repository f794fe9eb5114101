// The set-up's preparation of the configuration folder (velmora_preparar_pasta, which "bash
// tools/velmora.sh pasta" runs as root) with physicians' accounts as adduser makes them (a group of
// their own, umask 002, members of the program's group), made for the test with useradd and
// removed after it: whatever a member renamed, swapped or replaced in the folder before it runs,
// and over the day folders an older version shared among the accounts, no account can afterwards
// remove, change or plant into another's backups or hand-backs, no account's entry is opened wider
// than its owner left it, nothing is lost, and the program's "Backup" takes every account's backups
// again; each account's close then keeps its 30 most recent days.

#include "AmbienteDeTeste.h"
#include "Editor/DocumentosDoEditor.h"
#include "OutraContaDoGrupo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDate kHoje(2026, 3, 5);

// Runs a program of the system's (useradd, groupadd...) and waits for it: its exit status, or -1.
int executar(const QStringList &argumentos, QString *saida = nullptr)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(argumentos.first(), argumentos.mid(1));
    const bool terminou = processo.waitForFinished(-1) && processo.exitStatus() == QProcess::NormalExit;
    if (saida)
        *saida = QString::fromLocal8Bit(processo.readAll());
    return terminou ? processo.exitCode() : -1;
}

// One entry of the folder as a walk that follows no link finds it.
struct Entrada {
    QString caminho; // relative to the configuration folder
    uid_t dono = 0;
    gid_t grupo = 0;
    mode_t modo = 0; // st_mode whole
};

QHash<ino_t, Entrada> *g_arvore = nullptr;
QString g_raiz;

int anotar(const char *caminho, const struct stat *st, int, FTW *)
{
    g_arvore->insert(st->st_ino, {QDir(g_raiz).relativeFilePath(QFile::decodeName(caminho)), st->st_uid, st->st_gid, st->st_mode});
    return 0;
}

// Every entry below `pasta` by inode.
QHash<ino_t, Entrada> arvore(const QString &pasta)
{
    QHash<ino_t, Entrada> r;
    g_arvore = &r;
    g_raiz = pasta;
    ::nftw(QFile::encodeName(pasta).constData(), anotar, 16, FTW_PHYS);
    g_arvore = nullptr;
    return r;
}

// A backup or a hand-back of one account: its inode (wherever a rename took it) and its text.
struct Protegido {
    uid_t dono;
    ino_t inode;
    QByteArray texto;
    bool backup; // a backup, in a day folder of its account's (a hand-back lies among the others')
};

} // namespace

class PreparacaoDaPastaDoGrupo : public AmbienteDeTeste
{
protected:
    struct Conta {
        QString nome;
        uid_t uid = 0;
        gid_t grupo = 0;
    };

    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "the accounts are made, and the set-up runs, as root";
        const QString sufixo = QString::number(::getpid());
        m_grupo = QStringLiteral("velmorap") + sufixo;
        QString saida;
        ASSERT_EQ(executar({QStringLiteral("groupadd"), m_grupo}, &saida), 0) << saida.toStdString();
        m_criados = true;
        const group *g = ::getgrnam(QFile::encodeName(m_grupo).constData());
        ASSERT_NE(g, nullptr);
        m_gid = g->gr_gid;
        for (Conta *c : {&m_a, &m_b}) {
            c->nome = (c == &m_a ? QStringLiteral("velmoraa") : QStringLiteral("velmorab")) + sufixo;
            ASSERT_EQ(executar({QStringLiteral("useradd"), QStringLiteral("--user-group"), QStringLiteral("--no-create-home"),
                                QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), QStringLiteral("--groups"), m_grupo, c->nome},
                               &saida),
                      0)
                << saida.toStdString();
            const passwd *pw = ::getpwnam(QFile::encodeName(c->nome).constData());
            ASSERT_NE(pw, nullptr);
            c->uid = pw->pw_uid;
            c->grupo = pw->pw_gid;
        }
        ASSERT_EQ(::chmod(QFile::encodeName(m_temp.path()).constData(), 0711), 0);
        novaPasta();
    }
    void TearDown() override
    {
        if (m_criados) {
            for (const Conta *c : {&m_a, &m_b}) {
                if (!c->nome.isEmpty()) {
                    executar({QStringLiteral("userdel"), c->nome});
                    executar({QStringLiteral("groupdel"), c->nome});
                }
            }
            executar({QStringLiteral("groupdel"), m_grupo});
        }
        AmbienteDeTeste::TearDown();
    }

    QString raiz() const { return m_temp.path() + QStringLiteral("/Ostrak"); }
    QByteArray em(const QString &relativo) const { return QFile::encodeName(raiz() + QLatin1Char('/') + relativo); }

    // An empty configuration folder, root's, of the group, set-group-ID and group-writable, as the
    // run command makes it.
    void novaPasta() const
    {
        QDir(raiz()).removeRecursively();
        ASSERT_EQ(::mkdir(QFile::encodeName(raiz()).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(raiz()).constData(), 0, m_gid), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(raiz()).constData(), 02770), 0);
    }

    // The set-up, as root: its exit status, and what it said.
    int preparar(QString *erros) const
    {
        QProcess p;
        p.start(QStringLiteral(VELMORA_PREPARADOR), {raiz(), m_grupo});
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        *erros = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitCode();
    }

    // `acao` in a child process as the account (its own group first, the program's group too, umask
    // 002 as adduser's accounts have it): the text it answers.
    QString como(const Conta &c, const std::function<QString()> &acao) const
    {
        return OutraConta::perguntarComo(c.uid,
                                         [&] {
                                             ::umask(002);
                                             return acao();
                                         },
                                         c.grupo, {m_gid});
    }

    // What the account's program recorded of the folders it used, forgotten: as at a first use.
    void esquecerPastasUsadas(const Conta &c) const
    {
        como(c, [] {
            OutraConta::esquecerPastasUsadas(::geteuid());
            return QString();
        });
    }

    // A file written by the account as the program writes one, with `modo`; empty when done.
    static QString escrever(const QByteArray &caminho, const QByteArray &texto, mode_t modo)
    {
        const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        const bool ok = fd >= 0 && ::write(fd, texto.constData(), size_t(texto.size())) == texto.size() && ::fchmod(fd, modo) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok ? QString() : QStringLiteral("%1: %2\n").arg(QFile::decodeName(caminho), QString::fromLocal8Bit(std::strerror(errno)));
    }

    // The report backed up by the program as the account on each day; empty when every one went.
    QString salvar(const Conta &c, const QList<QDate> &dias) const
    {
        return como(c, [&] {
            QString erros;
            for (const QDate &dia : dias) {
                QString erro;
                const QByteArray texto = textoDe(c, dia);
                if (!TDocumentosDoEditor::gravarBackup(texto, QStringLiteral("/laudos/Laudo.rtf"), QDateTime(dia, QTime(8, 0)), &erro))
                    erros += erro + QLatin1Char('\n');
            }
            return erros;
        });
    }
    QByteArray textoDe(const Conta &c, const QDate &dia) const
    {
        return "{\\rtf1 " + c.nome.toUtf8() + ' ' + dia.toString(Qt::ISODate).toUtf8() + "\\par}";
    }

    // The backups of the account below the configuration folder: every regular file of its own
    // whose text is one of its reports.
    QList<Protegido> backupsDe(const Conta &c) const
    {
        QList<Protegido> r;
        const QHash<ino_t, Entrada> todas = arvore(raiz());
        for (auto e = todas.cbegin(); e != todas.cend(); ++e) {
            if (!S_ISREG(e->modo) || e->dono != c.uid)
                continue;
            QFile f(raiz() + QLatin1Char('/') + e->caminho);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray texto = f.readAll();
                if (texto.startsWith("{\\rtf1 " + c.nome.toUtf8()))
                    r.append({c.uid, e.key(), texto, !texto.endsWith(" devolvido}")});
            }
        }
        return r;
    }

    // What each protected file has become: "perdido" when no entry holds its inode any more,
    // "mudado" when its text is not the same; empty when every one is as it was.
    QString comoEstao(const QList<Protegido> &protegidos) const
    {
        QString r;
        const QHash<ino_t, Entrada> todas = arvore(raiz());
        for (const Protegido &p : protegidos) {
            const auto e = todas.constFind(p.inode);
            QFile f(e == todas.cend() ? QString() : raiz() + QLatin1Char('/') + e->caminho);
            if (e == todas.cend() || e->dono != p.dono)
                r += QStringLiteral("perdido: %1\n").arg(QString::fromUtf8(p.texto));
            else if (!f.open(QIODevice::ReadOnly) || f.readAll() != p.texto)
                r += QStringLiteral("mudado: %1\n").arg(e->caminho);
        }
        return r;
    }

    // What the account `quem` managed to do to the protected files of another account: write in
    // one, remove it, rename it, put a file beside a backup (in its day folder). Empty when every
    // attempt was refused.
    QString ataquesDe(const Conta &quem, const QList<Protegido> &protegidos) const
    {
        QList<std::pair<QString, bool>> caminhos;
        const QHash<ino_t, Entrada> todas = arvore(raiz());
        for (const Protegido &p : protegidos)
            if (p.dono != quem.uid && todas.contains(p.inode))
                caminhos.append({raiz() + QLatin1Char('/') + todas.value(p.inode).caminho, p.backup});
        return como(quem, [&] {
            QString r;
            for (const auto &[c, backup] : std::as_const(caminhos)) {
                const QByteArray caminho = QFile::encodeName(c);
                const QByteArray plantado = QFile::encodeName(QFileInfo(c).path()) + "/plantado";
                if (const int fd = ::open(caminho.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC); fd >= 0) {
                    ::close(fd);
                    r += QStringLiteral("gravou em %1\n").arg(c);
                }
                if (::rename(caminho.constData(), (caminho + ".outro").constData()) == 0) {
                    ::rename((caminho + ".outro").constData(), caminho.constData());
                    r += QStringLiteral("renomeou %1\n").arg(c);
                }
                if (const int fd = backup ? ::open(plantado.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640) : -1; fd >= 0) {
                    ::close(fd);
                    ::unlink(plantado.constData());
                    r += QStringLiteral("plantou ao lado de %1\n").arg(c);
                }
                if (::unlink(caminho.constData()) == 0)
                    r += QStringLiteral("removeu %1\n").arg(c);
            }
            return r;
        });
    }

    // The accounts' entries whose rights the set-up opened wider: a right (for owner, group or
    // others) that an entry still of the same account, of the program's group, did not have
    // before, the set-group-ID bit of a folder aside.
    QString alargados(const QHash<ino_t, Entrada> &antes) const
    {
        QString r;
        const QHash<ino_t, Entrada> depois = arvore(raiz());
        for (auto a = antes.cbegin(); a != antes.cend(); ++a) {
            const auto d = depois.constFind(a.key());
            if (a->dono == 0 || d == depois.cend() || d->dono != a->dono || S_ISLNK(a->modo))
                continue;
            const mode_t novos = d->modo & ~a->modo & (S_ISUID | S_ISVTX | 0777 | (S_ISDIR(a->modo) ? 0 : S_ISGID));
            if (novos)
                r += QStringLiteral("%1: %2 -> %3\n").arg(d->caminho, QString::number(a->modo & 07777, 8), QString::number(d->modo & 07777, 8));
        }
        return r;
    }

    // What stands at `nome` of the configuration folder ("root 3770", "velmoraa... 2750"...).
    QString retrato(const QString &nome) const
    {
        struct stat st = {};
        if (::lstat(em(nome).constData(), &st) != 0)
            return QStringLiteral("(não existe)");
        const QString tipo = S_ISDIR(st.st_mode) ? QString() : S_ISLNK(st.st_mode) ? QStringLiteral("ligação ") : QStringLiteral("não pasta ");
        return tipo
            + (st.st_uid == 0             ? QStringLiteral("root")
                   : st.st_uid == m_a.uid ? QStringLiteral("A")
                                          : QStringLiteral("B"))
            + QLatin1Char(' ') + QString::number(st.st_mode & 07777, 8);
    }

    QString m_grupo;
    gid_t m_gid = 0;
    bool m_criados = false;
    Conta m_a, m_b;
};

// The folder as the set-up and both physicians' programs leave it (backups of two days of A's and
// one of B's, a hand-back of each in "Retorno", A's settings file and A's folder of masks); then
// one act of B's (or, where it says so, of A's on its own entries): every entry of the folder
// renamed away, every two swapped, each replaced by a folder, a link or a FIFO of B's, "Backup" or
// "Retorno" moved into another folder, B's day folder swapped with "Retorno", a day folder of
// backups taken out of "Backup" by its own account. The set-up then runs: it ends well, every
// backup and hand-back is where a walk finds it with its text, neither account can write in,
// rename, remove or put a file beside one of the other's, no entry of an account's is opened wider
// than it was, "Backup" and "Retorno" are root's sticky folders again, and each account's next
// save makes its backup.
TEST_F(PreparacaoDaPastaDoGrupo, NenhumaRenomeacaoDeUmMembroAbreOsBackupsDeOutraConta)
{
    const QStringList nomes = {QStringLiteral("Backup"), QStringLiteral("Retorno"), QStringLiteral("Velmora_US.ini"), QStringLiteral("Mascaras")};
    struct Caso {
        QString caso;
        bool daPropriaConta; // done by A on its own entries (otherwise by B)
        std::function<int(const QByteArray &raiz)> ato;
        // B put its own day folder in the place of "Retorno", which the set-up makes root's sticky
        // folder again: B's backups then lie among the hand-backs, each B's alone, and any account
        // may put a file beside them as beside a hand-back.
        bool entreOsPares = false;
    };
    QList<Caso> casos;
    for (const QString &n : nomes) {
        const QByteArray nome = n.toUtf8();
        casos.append({QStringLiteral("%1 renomeada").arg(n), false,
                      [nome](const QByteArray &r) { return ::rename((r + '/' + nome).constData(), (r + '/' + nome + ".B").constData()); }});
        for (const char *por : {"pasta", "ligação", "FIFO"}) {
            const QByteArray tipo = por;
            casos.append({QStringLiteral("%1 trocada por %2").arg(n, QString::fromUtf8(por)), false, [nome, tipo](const QByteArray &r) {
                              if (::rename((r + '/' + nome).constData(), (r + '/' + nome + ".B").constData()) != 0)
                                  return -1;
                              const QByteArray novo = r + '/' + nome;
                              if (tipo == "pasta")
                                  return ::mkdir(novo.constData(), 0770);
                              if (tipo == "FIFO")
                                  return ::mkfifo(novo.constData(), 0660);
                              return ::symlink((nome + ".B").constData(), novo.constData());
                          }});
        }
    }
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        for (qsizetype j = i + 1; j < nomes.size(); ++j) {
            const QByteArray um = nomes[i].toUtf8(), outro = nomes[j].toUtf8();
            casos.append({QStringLiteral("%1 e %2 trocadas").arg(nomes[i], nomes[j]), false, [um, outro](const QByteArray &r) {
                              return ::renameat2(AT_FDCWD, (r + '/' + um).constData(), AT_FDCWD, (r + '/' + outro).constData(), RENAME_EXCHANGE);
                          }});
        }
    }
    // A folder moved into another: a member may move a folder it may write in (root's sticky ones
    // too) into any folder it may write in.
    const auto mover = [](const char *de, const char *para, bool fazerPasta) {
        return [=](const QByteArray &r) {
            if (fazerPasta && ::mkdir((r + "/B").constData(), 0700) != 0)
                return -1;
            return ::rename((r + '/' + de).constData(), (r + '/' + para).constData());
        };
    };
    casos.append({QStringLiteral("Backup movida para dentro de Mascaras"), false, mover("Backup", "Mascaras/Backup", false)});
    casos.append({QStringLiteral("Backup movida para uma pasta fechada de B"), false, mover("Backup", "B/Backup", true)});
    casos.append({QStringLiteral("Retorno movida para dentro de Backup"), false, mover("Retorno", "Backup/Retorno", false)});
    // B's own day folder of "Backup" (which it may rename there) and "Retorno" swapped.
    const auto diaDeB = [](const QByteArray &r) {
        QByteArray dia;
        DIR *d = ::opendir((r + "/Backup").constData());
        while (const dirent *e = d ? ::readdir(d) : nullptr) {
            struct stat st = {};
            if (e->d_name[0] != '.' && ::lstat((r + "/Backup/" + e->d_name).constData(), &st) == 0 && st.st_uid == ::getuid())
                dia = r + "/Backup/" + e->d_name;
        }
        if (d)
            ::closedir(d);
        return dia;
    };
    casos.append({QStringLiteral("Retorno e o dia de B em Backup trocados"), false,
                  [diaDeB](const QByteArray &r) {
                      return ::renameat2(AT_FDCWD, diaDeB(r).constData(), AT_FDCWD, (r + "/Retorno").constData(), RENAME_EXCHANGE);
                  },
                  true});
    // Its own day folder out of "Backup", into the configuration folder, by each account.
    const QByteArray diaDeA = kHoje.addDays(-1).toString(QStringLiteral("yyyy.MM.dd")).toUtf8();
    casos.append({QStringLiteral("dia de A tirado de Backup por A"), true,
                  [diaDeA](const QByteArray &r) { return ::rename((r + "/Backup/" + diaDeA).constData(), (r + "/Dia.A").constData()); }});
    casos.append({QStringLiteral("dia de B tirado de Backup por B"), false,
                  [diaDeB](const QByteArray &r) { return ::rename(diaDeB(r).constData(), (r + "/Dia.B").constData()); }});

    const QList<QDate> diasDeA = {kHoje.addDays(-2), kHoje.addDays(-1)}, diasDeB = {kHoje.addDays(-1)};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso.toStdString());
        novaPasta();
        QString erros;
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
        ASSERT_EQ(salvar(m_a, diasDeA), QString());
        ASSERT_EQ(salvar(m_b, diasDeB), QString());
        // A hand-back of each (the group reads it) and A's shared entries, as the program writes them.
        ASSERT_EQ(como(m_a,
                       [&] {
                           QString r = escrever(em(QStringLiteral("Retorno/A9.RTF")), "{\\rtf1 " + m_a.nome.toUtf8() + " devolvido}", 0640);
                           r += escrever(em(QStringLiteral("Velmora_US.ini")), "[Geral]\n", 0660);
                           if (::mkdir(em(QStringLiteral("Mascaras")).constData(), 0770) != 0)
                               r += QStringLiteral("Mascaras\n");
                           return r + escrever(em(QStringLiteral("Mascaras/Abdome.rtf")), "{\\rtf1 mascara}", 0660);
                       }),
                  QString());
        ASSERT_EQ(como(m_b, [&] { return escrever(em(QStringLiteral("Retorno/B7.RTF")), "{\\rtf1 " + m_b.nome.toUtf8() + " devolvido}", 0640); }),
                  QString());
        QList<Protegido> protegidos = backupsDe(m_a) + backupsDe(m_b);
        ASSERT_EQ(protegidos.size(), 5);

        const QByteArray pasta = QFile::encodeName(raiz());
        ASSERT_EQ(como(c.daPropriaConta ? m_a : m_b, [&] { return c.ato(pasta) == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errno)); }),
                  QString());
        const QHash<ino_t, Entrada> antes = arvore(raiz());
        for (Protegido &p : protegidos)
            p.backup = p.backup && !(c.entreOsPares && p.dono == m_b.uid);

        EXPECT_EQ(preparar(&erros), 0) << erros.toStdString();
        EXPECT_EQ(comoEstao(protegidos), QString());
        EXPECT_EQ(ataquesDe(m_b, protegidos), QString());
        EXPECT_EQ(ataquesDe(m_a, protegidos), QString());
        EXPECT_EQ(alargados(antes), QString());
        EXPECT_EQ(retrato(QStringLiteral("Backup")), QStringLiteral("root 3770"));
        EXPECT_EQ(retrato(QStringLiteral("Retorno")), QStringLiteral("root 3770"));
        // Each account's next save makes its backup in "Backup", and its own day folder stays its.
        EXPECT_EQ(salvar(m_a, {kHoje}), QString());
        EXPECT_EQ(salvar(m_b, {kHoje}), QString());
        EXPECT_EQ(ataquesDe(m_b, backupsDe(m_a)), QString());
    }
}

// An older version's "Backup" (as it left it, and as the set-up of the version before this one left
// it): made by the account that saved first (group-writable, not sticky),
// each day's folder made by the first account to save that day, group-writable, with every
// account's backups of that day in it (A's, B's, and root's on two days), 33 days before today.
// After the set-up no account can write in, rename or remove another's backup, or put a file beside
// it; nothing is lost; every day folder holds one account's entries, or is a folder of root's that
// holds the other accounts' entries of a day folder, each its owner's. Each account's program then
// saves on 33 days of its own, earlier still; A's close, then B's, then root's, each keeps its own
// 30 most recent of those (removing exactly its own 3 oldest), and leaves every backup the older
// version wrote, its own too, and the others' as they are: only what its own program wrote counts
// as its days.
TEST_F(PreparacaoDaPastaDoGrupo, DiasQueUmaVersaoAntigaDividiaFicamCadaUmDeSuaConta)
{
    constexpr int kDias = 33;
    const Conta raizConta{QStringLiteral("root"), 0, 0};
    QList<QDate> dias, novos;
    for (int i = 0; i < kDias; ++i) {
        dias.append(kHoje.addDays(-1 - i));
        novos.append(kHoje.addDays(-41 - i));
    }
    const QList<QDate> diasDeRoot = {dias[0], dias[kDias - 1]};
    // As the older version wrote them: folders and files under umask 002, in the set-group-ID folder.
    const auto backupAntigo = [&](const Conta &c, const QDate &dia) {
        const QByteArray pastaDoDia = em(QStringLiteral("Backup/") + dia.toString(QStringLiteral("yyyy.MM.dd")));
        const auto fazer = [&] {
            if (::mkdir(pastaDoDia.constData(), 0775) != 0 && errno != EEXIST)
                return QStringLiteral("mkdir\n");
            return escrever(pastaDoDia + '/' + (c.uid == 0 ? "10" : c.uid == m_a.uid ? "08" : "09") + ".00.00.Laudo.RTF", textoDe(c, dia), 0664);
        };
        return c.uid == 0 ? fazer() : como(c, fazer);
    };
    // The older version's folder as it left it, and as the set-up of the version before this one
    // left it after that (root's sticky "Backup", each day folder closed to the group's writes by
    // whoever made it, with the others' backups still inside).
    for (const bool jaPreparada : {false, true}) {
        SCOPED_TRACE(jaPreparada ? "já preparada antes" : "como a versão antiga deixou");
        novaPasta();
        for (const Conta *c : std::initializer_list<const Conta *>{&m_a, &m_b, &raizConta})
            esquecerPastasUsadas(*c);
        ASSERT_EQ(como(m_a, [&] { return ::mkdir(em(QStringLiteral("Backup")).constData(), 0775) == 0 ? QString() : QStringLiteral("Backup"); }),
                  QString());
        for (int i = 0; i < kDias; ++i) {
            // The first account of the day alternates.
            const Conta &primeira = i % 2 ? m_b : m_a, &segunda = i % 2 ? m_a : m_b;
            ASSERT_EQ(backupAntigo(primeira, dias[i]), QString());
            ASSERT_EQ(backupAntigo(segunda, dias[i]), QString());
            if (diasDeRoot.contains(dias[i])) {
                ASSERT_EQ(backupAntigo(raizConta, dias[i]), QString());
            }
        }
        if (jaPreparada) {
            ASSERT_EQ(::chown(em(QStringLiteral("Backup")).constData(), 0, m_gid), 0);
            ASSERT_EQ(::chmod(em(QStringLiteral("Backup")).constData(), 03770), 0);
            for (const QDate &dia : dias) {
                ASSERT_EQ(::chmod(em(QStringLiteral("Backup/") + dia.toString(QStringLiteral("yyyy.MM.dd"))).constData(), 02750), 0);
            }
        }
        QList<Protegido> protegidos = backupsDe(m_a) + backupsDe(m_b) + backupsDe(raizConta);
        ASSERT_EQ(protegidos.size(), 2 * kDias + 2);
        const QHash<ino_t, Entrada> antes = arvore(raiz());

        QString erros;
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
        EXPECT_EQ(comoEstao(protegidos), QString());
        // Every day folder one account's with nothing of another account's in it, or root's.
        QString misturadas;
        const QHash<ino_t, Entrada> depois = arvore(raiz());
        for (const Entrada &e : depois) {
            const QString pai = QFileInfo(e.caminho).path();
            for (const Entrada &p : depois)
                if (p.caminho == pai && pai.startsWith(QStringLiteral("Backup/")) && p.dono != e.dono && p.dono != 0)
                    misturadas += e.caminho + QLatin1Char('\n');
        }
        EXPECT_EQ(misturadas, QString());
        EXPECT_EQ(ataquesDe(m_b, protegidos), QString());
        EXPECT_EQ(ataquesDe(m_a, protegidos), QString());
        EXPECT_EQ(alargados(antes), QString());
        EXPECT_EQ(retrato(QStringLiteral("Backup")), QStringLiteral("root 3770"));

        // Each account's program saves on 33 days of its own; each close prunes its own oldest days
        // beyond the 30 most recent of those, and nothing else.
        for (const Conta *c : std::initializer_list<const Conta *>{&m_a, &m_b, &raizConta})
            ASSERT_EQ(salvar(*c, novos), QString());
        // The days of an account's backups, as text, in order.
        const auto emTexto = [](QList<QDate> d) {
            std::sort(d.begin(), d.end());
            QStringList r;
            for (const QDate &dia : d)
                r.append(dia.toString(Qt::ISODate));
            return r;
        };
        const auto diasCom = [&](const Conta &c) {
            QList<QDate> r;
            for (const Protegido &p : backupsDe(c))
                for (const QDate &d : dias + novos)
                    if (p.texto == textoDe(c, d))
                        r.append(d);
            return emTexto(r);
        };
        const auto esperados = [&](const Conta &c) { return emTexto((c.uid == 0 ? diasDeRoot : dias) + novos.mid(0, 30)); };
        for (const Conta *c : std::initializer_list<const Conta *>{&m_a, &m_b, &raizConta}) {
            SCOPED_TRACE(c->nome.toStdString());
            QHash<QString, QStringList> outrosAntes;
            for (const Conta *o : std::initializer_list<const Conta *>{&m_a, &m_b, &raizConta})
                outrosAntes.insert(o->nome, diasCom(*o));
            EXPECT_EQ(como(*c,
                           [] {
                               TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
                               return QString();
                           }),
                      QString());
            EXPECT_EQ(diasCom(*c), esperados(*c));
            for (const Conta *o : std::initializer_list<const Conta *>{&m_a, &m_b, &raizConta}) {
                if (o != c) {
                    EXPECT_EQ(diasCom(*o), outrosAntes.value(o->nome)) << o->nome.toStdString();
                }
            }
        }
        EXPECT_EQ(comoEstao(protegidos), QString()) << "every backup the older version wrote stays";
    }
}
