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
#include "GravacaoSegura.h"
#include "OutraContaDoGrupo.h"
#include "PastaDaConta.h"
#include "TemporariosAnotados.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <csignal>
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

    // A's backups of those days as an older version wrote them in the "Backup" it made: a day
    // folder each, group-writable, with a backup the group may write; empty when every one was made.
    QString backupsAntigosDeA(const QList<QDate> &dias) const
    {
        return como(m_a, [&] {
            QString r;
            for (const QDate &dia : dias) {
                const QByteArray pasta = em(QStringLiteral("Backup/") + dia.toString(QStringLiteral("yyyy.MM.dd")));
                if (::mkdir(pasta.constData(), 02775) != 0)
                    r += QStringLiteral("mkdir\n");
                r += escrever(pasta + "/08.00.00.Laudo.RTF", textoDe(m_a, dia), 0660);
            }
            return r;
        });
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

// The folder as the set-up and both physicians' programs leave it (backups of 33 days of A's and
// one of B's, a hand-back of each in "Retorno", A's settings file, A's folder of masks and the
// files A's program leaves at the top, which the group may write); then one act of B's (or, where
// it says so, of A's on its own entries): every entry of the folder renamed away, every two
// swapped, each replaced by a folder, a link or a FIFO of B's, "Backup" or "Retorno" moved into
// another folder, into a folder of B's closed to others or beside the configuration folder, B's
// day folder swapped with "Retorno", a day folder of backups taken out of "Backup" by its own
// account, a second name of each of A's files at the top in a day folder of B's, in "Backup", in
// "Retorno" or in a folder of B's outside, or that file moved into one of the first three. The
// set-up then runs: it ends well, every backup and hand-back is where a walk finds it with its text,
// neither account can write in, rename, remove or put a file beside one of the other's, no entry of
// an account's is opened wider than it was, "Backup" and "Retorno" are root's sticky folders again,
// the very folders they were before the act, and each account's next save makes its backup; each
// account's close keeps the 30 most recent days of its own backups in "Backup", and nothing else
// of anyone's goes.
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
    // "Retorno" into a folder of B's closed to others, and either beside the configuration folder.
    casos.append({QStringLiteral("Retorno movida para uma pasta fechada de B"), false, mover("Retorno", "B/Retorno", true)});
    const QByteArray aoLado = QFile::encodeName(m_temp.path() + QStringLiteral("/de-B"));
    for (const char *nome : {"Backup", "Retorno"})
        casos.append({QStringLiteral("%1 movida para uma pasta de B ao lado da pasta de configurações").arg(QLatin1String(nome)), false,
                      [=](const QByteArray &r) { return ::rename((r + '/' + nome).constData(), (aoLado + '/' + nome).constData()); }});
    // Second names of the files A's program leaves at the top, which the group may write, and those
    // files moved by B: into a day folder of B's (made for the day before today), into "Backup", into
    // "Retorno", and (second names only) into a folder of B's outside.
    const QList<std::pair<QByteArray, mode_t>> arquivosDeA = {
        {"local.cfg", 0664}, {"frases.FRS", 0664}, {"frases.FRS.bak", 0660}, {".gravacao.trava", 0660}, {"VELMORA_LOG.LOG", 0660}};
    const QByteArray diaNovoDeB = "Backup/" + kHoje.addDays(-3).toString(QStringLiteral("yyyy.MM.dd")).toUtf8();
    const QList<std::pair<QString, std::function<QByteArray(const QByteArray &raiz)>>> lugares = {
        {QStringLiteral("um dia de B"),
         [=](const QByteArray &r) {
             return ::mkdir((r + '/' + diaNovoDeB).constData(), 02775) == 0 || errno == EEXIST ? r + '/' + diaNovoDeB : QByteArray();
         }},
        {QStringLiteral("Backup"), [](const QByteArray &r) { return r + "/Backup"; }},
        {QStringLiteral("Retorno"), [](const QByteArray &r) { return r + "/Retorno"; }},
        {QStringLiteral("uma pasta de B fora"), [=](const QByteArray &) { return aoLado; }}};
    for (const auto &[arquivo, modo] : arquivosDeA) {
        for (const auto &[onde, pastaDoLugar] : lugares) {
            casos.append({QStringLiteral("segundo nome de %1 de A em %2").arg(QLatin1String(arquivo), onde), false, [=](const QByteArray &r) {
                              return ::link((r + '/' + arquivo).constData(), (pastaDoLugar(r) + "/de-B-" + arquivo).constData());
                          }});
            if (onde != QLatin1String("uma pasta de B fora"))
                casos.append({QStringLiteral("%1 de A movido por B para %2").arg(QLatin1String(arquivo), onde), false, [=](const QByteArray &r) {
                                  return ::rename((r + '/' + arquivo).constData(), (pastaDoLugar(r) + '/' + arquivo).constData());
                              }});
        }
    }

    QList<QDate> diasDeA = {kHoje.addDays(-2), kHoje.addDays(-1)};
    for (int i = 0; i < 31; ++i)
        diasDeA.append(kHoje.addDays(-41 - i));
    const QList<QDate> diasDeB = {kHoje.addDays(-1)};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso.toStdString());
        novaPasta();
        QDir(QFile::decodeName(aoLado)).removeRecursively();
        ASSERT_EQ(::mkdir(aoLado.constData(), 0700), 0);
        ASSERT_EQ(::chown(aoLado.constData(), m_b.uid, m_b.grupo), 0);
        esquecerPastasUsadas(m_a);
        esquecerPastasUsadas(m_b);
        QString erros;
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
        ASSERT_EQ(salvar(m_a, diasDeA), QString());
        ASSERT_EQ(salvar(m_b, diasDeB), QString());
        ASSERT_EQ(como(m_a,
                       [&] {
                           QString r;
                           for (const auto &[arquivo, modo] : arquivosDeA)
                               r += escrever(em(QLatin1String(arquivo)), "de A", modo);
                           return r;
                       }),
                  QString());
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
        ASSERT_EQ(protegidos.size(), diasDeA.size() + diasDeB.size() + 2);
        struct stat backupAntes = {}, retornoAntes = {};
        ASSERT_EQ(::lstat(em(QStringLiteral("Backup")).constData(), &backupAntes), 0);
        ASSERT_EQ(::lstat(em(QStringLiteral("Retorno")).constData(), &retornoAntes), 0);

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
        struct stat backupDepois = {}, retornoDepois = {};
        EXPECT_TRUE(::lstat(em(QStringLiteral("Backup")).constData(), &backupDepois) == 0 && backupDepois.st_ino == backupAntes.st_ino)
            << "the folder that was \"Backup\" is \"Backup\" again\n"
            << erros.toStdString();
        EXPECT_TRUE(::lstat(em(QStringLiteral("Retorno")).constData(), &retornoDepois) == 0 && retornoDepois.st_ino == retornoAntes.st_ino)
            << "the folder that was \"Retorno\" is \"Retorno\" again\n"
            << erros.toStdString();
        // Each account's next save makes its backup in "Backup", and its own day folder stays its.
        EXPECT_EQ(salvar(m_a, {kHoje}), QString());
        EXPECT_EQ(salvar(m_b, {kHoje}), QString());
        EXPECT_EQ(ataquesDe(m_b, backupsDe(m_a)), QString());
        // Each close keeps the 30 most recent days of its account's backups in "Backup"; nothing
        // else goes.
        for (const Conta *c : std::initializer_list<const Conta *>{&m_a, &m_b}) {
            SCOPED_TRACE(c->nome.toStdString());
            const QHash<ino_t, Entrada> todas = arvore(raiz());
            QList<Protegido> deTodos = backupsDe(m_a) + backupsDe(m_b);
            QMap<QString, QList<ino_t>> diasNoBackup; // by day, newest last
            for (const Protegido &p : deTodos)
                if (p.dono == c->uid && p.backup && todas.value(p.inode).caminho.startsWith(QStringLiteral("Backup/")))
                    diasNoBackup[QString::fromUtf8(p.texto)].append(p.inode);
            QSet<ino_t> saem;
            qsizetype sobram = diasNoBackup.size() - 30;
            for (auto d = diasNoBackup.cbegin(); sobram > 0; ++d, --sobram)
                for (const ino_t i : d.value())
                    saem.insert(i);
            EXPECT_EQ(como(*c,
                           [] {
                               TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
                               return QString();
                           }),
                      QString());
            const QHash<ino_t, Entrada> depois = arvore(raiz());
            QString errado;
            for (const Protegido &p : deTodos)
                if (depois.contains(p.inode) == saem.contains(p.inode))
                    errado += QStringLiteral("%1 %2\n").arg(saem.contains(p.inode) ? QStringLiteral("ficou") : QStringLiteral("saiu"),
                                                            todas.value(p.inode).caminho);
            EXPECT_EQ(errado, QString());
        }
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

// The attack on the close: the victim (a physician's account, or root) has 5 backups of
// its own, 40 days old or more, and the files its program leaves at the folder's top, which the
// group may write (local.cfg, frases.FRS, frases.FRS.bak, .gravacao.trava, the log). Member B makes
// 30 day folders in "Backup" dated the 30 days before today and puts in each a second name of one of
// the victim's files (or moves the victim's files into the first 5 of them, and a second name of
// one of them into each other). Root runs the set-up;
// the victim's close then keeps every one of its backups. The set-up makes no day folder of the
// victim's out of B's entries (the victim's day folders are the 5 its program made), and the
// victim's files keep their names, texts and rights, but those B moved, which stay the victim's,
// in a folder of root's where no account changes them.
TEST_F(PreparacaoDaPastaDoGrupo, NadaQueUmMembroPoeNaPastaContaComoBackupDeOutraConta)
{
    const Conta raizConta{QStringLiteral("root"), 0, 0};
    const QList<std::pair<QString, mode_t>> arquivos = {{QStringLiteral("local.cfg"), 0664},
                                                        {QStringLiteral("frases.FRS"), 0664},
                                                        {QStringLiteral("frases.FRS.bak"), 0660},
                                                        {QStringLiteral(".gravacao.trava"), 0660},
                                                        {QStringLiteral("VELMORA_LOG.LOG"), 0660}};
    QList<QDate> proprios, plantados;
    for (int i = 0; i < 5; ++i)
        proprios.append(kHoje.addDays(-40 - i));
    for (int i = 1; i <= 30; ++i)
        plantados.append(kHoje.addDays(-i));
    for (const Conta *vitima : std::initializer_list<const Conta *>{&m_a, &raizConta}) {
        for (const bool movidos : {false, true}) {
            SCOPED_TRACE(vitima->nome.toStdString() + (movidos ? ": arquivos movidos" : ": segundos nomes"));
            novaPasta();
            esquecerPastasUsadas(*vitima);
            QString erros;
            ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
            ASSERT_EQ(como(*vitima,
                           [&] {
                               QString r;
                               for (const auto &[nome, modo] : arquivos)
                                   r += escrever(em(nome), "de " + vitima->nome.toUtf8(), modo);
                               return r;
                           }),
                      QString());
            ASSERT_EQ(salvar(*vitima, proprios), QString());
            const QList<Protegido> protegidos = backupsDe(*vitima);
            ASSERT_EQ(protegidos.size(), 5);
            // B's day folders, as B's umask leaves them, each with a second name of one of the
            // victim's files, or the victim's files themselves.
            ASSERT_EQ(como(m_b,
                           [&] {
                               QString r;
                               for (qsizetype i = 0; i < plantados.size(); ++i) {
                                   const QByteArray dia = em(QStringLiteral("Backup/") + plantados[i].toString(QStringLiteral("yyyy.MM.dd")));
                                   const QString &nome = arquivos[i % arquivos.size()].first;
                                   if (::mkdir(dia.constData(), 02775) != 0)
                                       r += QStringLiteral("mkdir %1\n").arg(QFile::decodeName(dia));
                                   // Moved: each file into one of the first 5 folders, and a second name of it in
                                   // each later folder.
                                   const QByteArray movido = em(QStringLiteral("Backup/")
                                                                + plantados[i % arquivos.size()].toString(QStringLiteral("yyyy.MM.dd")) + '/' + nome);
                                   const bool feito = movidos && i < arquivos.size() ? ::rename(em(nome).constData(), movido.constData()) == 0
                                       : movidos ? ::link(movido.constData(), (dia + '/' + QFile::encodeName(nome)).constData()) == 0
                                                 : ::link(em(nome).constData(), (dia + '/' + QFile::encodeName(nome)).constData()) == 0;
                                   if (!feito)
                                       r += QStringLiteral("%1: %2\n").arg(nome, QString::fromLocal8Bit(std::strerror(errno)));
                               }
                               return r;
                           }),
                      QString());
            ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
            EXPECT_EQ(como(*vitima,
                           [] {
                               TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
                               return QString();
                           }),
                      QString());
            EXPECT_EQ(comoEstao(protegidos), QString()) << "every one of the victim's backups stays";
            // The victim's day folders in "Backup" are the 5 its program made.
            static const QRegularExpression dia(QStringLiteral("^Backup/[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}(-[a-z0-9]{6})?$"));
            int pastasDaVitima = 0;
            for (const Entrada &e : arvore(raiz()))
                pastasDaVitima += S_ISDIR(e.modo) && e.dono == vitima->uid && dia.match(e.caminho).hasMatch();
            EXPECT_EQ(pastasDaVitima, 5);
            for (const auto &[nome, modo] : arquivos) {
                struct stat st = {};
                if (movidos) {
                    EXPECT_NE(::lstat(em(nome).constData(), &st), 0) << nome.toStdString();
                    continue;
                }
                ASSERT_EQ(::lstat(em(nome).constData(), &st), 0) << nome.toStdString();
                EXPECT_EQ(st.st_uid, vitima->uid);
                EXPECT_EQ(st.st_mode & 0770, modo & 0770) << nome.toStdString();
                EXPECT_EQ(lerArquivo(nome), "de " + vitima->nome.toUtf8()) << nome.toStdString();
            }
        }
    }
}

// An older version's "Backup" (made by A, group-writable, each day folder shared, every backup
// writable by the group: 0660) where B made a second name of each of A's 5 backups: in a folder of
// B's own outside the configuration folder, in "Backup", in "Retorno", or in a day folder of B's.
// After the set-up B can rewrite none of A's backups, neither through its names nor at A's: each
// of A's backups is, at its name, a copy that is A's alone; the file of before keeps B's names, as it
// was (nothing outside the folder changes), and B writing through them changes no backup of A's.
// Then again where B also made each of A's backups 300 MiB through its name, with a hole (truncate:
// no disk used), larger than a backup can be and than the set-up copies: each is then closed to
// every account but A (no write for the group or others), under all its names.
TEST_F(PreparacaoDaPastaDoGrupo, BackupComOutroNomeSoODonoAlteraDepoisDaPreparacao)
{
    constexpr off_t kGrande = off_t(300) << 20;
    QList<QDate> dias;
    for (int i = 1; i <= 5; ++i)
        dias.append(kHoje.addDays(-i));
    const QString fora = m_temp.path() + QStringLiteral("/de-B");
    const struct {
        const char *caso;
        QString pasta; // where B's names go
    } casos[] = {
        {"numa pasta de B fora da pasta de configurações", fora},
        {"em Backup", raiz() + QStringLiteral("/Backup")},
        {"em Retorno", raiz() + QStringLiteral("/Retorno")},
        {"num dia de B em Backup", raiz() + QStringLiteral("/Backup/2026.01.01")},
    };
    for (const bool grande : {false, true})
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            SCOPED_TRACE(grande ? "aumentados por B" : "como A os gravou");
            novaPasta();
            QDir(fora).removeRecursively();
            ASSERT_EQ(::mkdir(QFile::encodeName(fora).constData(), 0700), 0);
            ASSERT_EQ(::chown(QFile::encodeName(fora).constData(), m_b.uid, m_b.grupo), 0);
            // The older version's folder: A's "Backup", root's "Retorno" as the set-up made it then.
            ASSERT_EQ(como(m_a, [&] { return ::mkdir(em(QStringLiteral("Backup")).constData(), 0775) == 0 ? QString() : QStringLiteral("Backup"); }),
                      QString());
            ASSERT_EQ(::mkdir(em(QStringLiteral("Retorno")).constData(), 0700), 0);
            ASSERT_EQ(::chown(em(QStringLiteral("Retorno")).constData(), 0, m_gid), 0);
            ASSERT_EQ(::chmod(em(QStringLiteral("Retorno")).constData(), 03770), 0);
            ASSERT_EQ(
                como(m_b,
                     [&] { return ::mkdir(em(QStringLiteral("Backup/2026.01.01")).constData(), 02775) == 0 ? QString() : QStringLiteral("dia"); }),
                QString());
            ASSERT_EQ(backupsAntigosDeA(dias), QString());
            const QList<Protegido> protegidos = backupsDe(m_a);
            ASSERT_EQ(protegidos.size(), 5);
            // B's names, each a second name of one of A's backups, and A's names.
            const QHash<ino_t, Entrada> antes = arvore(raiz());
            QList<std::pair<QByteArray, QByteArray>> nomes; // A's, B's
            for (const Protegido &p : protegidos)
                nomes.append({em(antes.value(p.inode).caminho), QFile::encodeName(c.pasta + QStringLiteral("/de-B-%1.RTF").arg(p.inode))});
            ASSERT_EQ(como(m_b,
                           [&] {
                               QString r;
                               for (const auto &[deA, deB] : nomes)
                                   if (::link(deA.constData(), deB.constData()) != 0 || (grande && ::truncate(deB.constData(), kGrande) != 0))
                                       r += QStringLiteral("%1: %2\n").arg(QFile::decodeName(deB), QString::fromLocal8Bit(std::strerror(errno)));
                               return r;
                           }),
                      QString());

            QString erros;
            EXPECT_EQ(preparar(&erros), 0) << erros.toStdString();
            // Each of A's backups at its name, A's alone. B's names outside hold the file of before, as it
            // was (inside, a name below a sticky folder is given the copy too, or moves with B's day
            // folder's other entries of A's into a folder of root's).
            for (qsizetype i = 0; i < nomes.size(); ++i) {
                struct stat deA = {}, deB = {};
                ASSERT_EQ(::lstat(nomes[i].first.constData(), &deA), 0) << nomes[i].first.constData();
                EXPECT_EQ(deA.st_uid, m_a.uid);
                EXPECT_EQ(deA.st_mode & 0022, 0u) << nomes[i].first.constData();
                if (grande) {
                    // Too large to copy: the same file, closed under every name.
                    EXPECT_EQ(deA.st_ino, protegidos[i].inode);
                    EXPECT_EQ(deA.st_size, kGrande);
                    EXPECT_EQ(deA.st_mode & 0027, 0u) << nomes[i].first.constData();
                } else if (c.pasta == fora) {
                    EXPECT_NE(deA.st_ino, protegidos[i].inode);
                    ASSERT_EQ(::lstat(nomes[i].second.constData(), &deB), 0) << nomes[i].second.constData();
                    EXPECT_EQ(deB.st_ino, protegidos[i].inode);
                    EXPECT_EQ(deB.st_uid, m_a.uid);
                    EXPECT_EQ(deB.st_mode & 07777, 0660u) << "nothing outside the folder changes";
                }
            }
            // B rewrites what it can, through its names and at A's names.
            const QString escritas = como(m_b, [&] {
                QString r;
                for (const auto &[deA, deB] : nomes)
                    for (const QByteArray &nome : {deB, deA})
                        if (const int fd = ::open(nome.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC); fd >= 0) {
                            (void)!::write(fd, "de B", 4);
                            ::close(fd);
                            r += QFile::decodeName(nome) + QLatin1Char('\n');
                        }
                return r;
            });
            EXPECT_FALSE(escritas.contains(QFile::decodeName(nomes[0].first))) << escritas.toStdString();
            int reescritos = 0;
            for (qsizetype i = 0; i < nomes.size(); ++i) {
                QFile f(QFile::decodeName(nomes[i].first));
                reescritos += !f.open(QIODevice::ReadOnly)
                    || f.read(protegidos[i].texto.size() + 1) != protegidos[i].texto.leftJustified(protegidos[i].texto.size() + grande, '\0');
            }
            EXPECT_EQ(reescritos, 0) << "of " << nomes.size() << " backups of A's\n" << erros.toStdString();
        }
}

// B puts a second name of A's local.cfg (which the group may write) into a day folder of its own in
// "Backup" before each of 40 set-ups (into a new day folder of its own where the last is closed to
// it): the first set-up moves it into a folder of root's and gives that name a copy that is A's
// alone; the file is not separated or copied again, and 40 set-ups leave one such folder and one
// copy (each on A's quota, never removed).
TEST_F(PreparacaoDaPastaDoGrupo, ArquivoJaSeparadoNaoSeSeparaDeNovo)
{
    QString erros;
    ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
    ASSERT_EQ(como(m_a, [&] { return escrever(em(QStringLiteral("local.cfg")), "de A", 0664); }), QString());
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(como(m_b,
                       [&] {
                           // A day folder of B's it may still write in, or a new one.
                           QByteArray dia;
                           DIR *d = ::opendir(em(QStringLiteral("Backup")).constData());
                           while (const dirent *e = d ? ::readdir(d) : nullptr) {
                               struct stat st = {};
                               const QByteArray p = em(QStringLiteral("Backup/") + QFile::decodeName(e->d_name));
                               if (e->d_name[0] != '.' && ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == m_b.uid)
                                   dia = p;
                           }
                           if (d)
                               ::closedir(d);
                           if (dia.isEmpty()) {
                               dia = em(QStringLiteral("Backup/") + kHoje.addDays(-100 - i).toString(QStringLiteral("yyyy.MM.dd")));
                               if (::mkdir(dia.constData(), 02775) != 0)
                                   return QStringLiteral("mkdir: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
                           }
                           ::unlink((dia + "/local.cfg").constData());
                           return ::link(em(QStringLiteral("local.cfg")).constData(), (dia + "/local.cfg").constData()) == 0
                               ? QString()
                               : QStringLiteral("link: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
                       }),
                  QString());
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
    }
    // Root's folders made for other accounts' entries, and the copies of A's file: A's files of one
    // name that hold its text, below "Backup".
    int separadas = 0, copias = 0;
    for (const Entrada &e : arvore(raiz())) {
        separadas += S_ISDIR(e.modo) && e.dono == 0 && e.caminho.contains(QStringLiteral(".separados-"));
        struct stat st = {};
        copias += S_ISREG(e.modo) && e.dono == m_a.uid && e.caminho.startsWith(QStringLiteral("Backup/"))
            && ::lstat(em(e.caminho).constData(), &st) == 0 && st.st_nlink == 1 && lerArquivo(e.caminho) == "de A";
    }
    EXPECT_EQ(separadas, 1);
    EXPECT_EQ(copias, 1);
    EXPECT_EQ(lerArquivo(QStringLiteral("local.cfg")), "de A");
}

// An older version's "Backup" (A's, group-writable, each day folder shared, every backup writable by
// the group), where B moved A's 5 backups to the bottom of a tree of folders of its own in "Backup",
// 40 folders down (and then 1,000): after the set-up B can neither rewrite, rename nor remove one of
// them, nor put a file beside one, and A reads each, wherever the set-up put it.
TEST_F(PreparacaoDaPastaDoGrupo, BackupLevadoAoFundoDeUmaArvoreDeUmMembroFicaSoDoDono)
{
    QList<QDate> dias;
    for (int i = 1; i <= 5; ++i)
        dias.append(kHoje.addDays(-i));
    for (const int niveis : {40, 1000}) {
        SCOPED_TRACE(niveis);
        novaPasta();
        ASSERT_EQ(como(m_a, [&] { return ::mkdir(em(QStringLiteral("Backup")).constData(), 0775) == 0 ? QString() : QStringLiteral("Backup"); }),
                  QString());
        ASSERT_EQ(backupsAntigosDeA(dias), QString());
        const QList<Protegido> protegidos = backupsDe(m_a);
        ASSERT_EQ(protegidos.size(), 5);
        // B's tree, made level by level from the one above (its whole path is longer than a path may
        // be), and A's backups moved to its bottom.
        ASSERT_EQ(
            como(m_b,
                 [&] {
                     int acima = ::open(em(QStringLiteral("Backup")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                     for (int i = 0; i < niveis && acima >= 0; ++i) {
                         const char *nome = i == 0 ? "B" : "p";
                         const int sub = ::mkdirat(acima, nome, 02775) == 0 ? ::openat(acima, nome, O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
                         ::close(acima);
                         acima = sub;
                     }
                     if (acima < 0)
                         return QStringLiteral("mkdir");
                     QString r;
                     for (const QDate &dia : dias) {
                         const QByteArray nome = dia.toString(QStringLiteral("yyyy.MM.dd")).toUtf8();
                         if (::renameat(AT_FDCWD,
                                        em(QStringLiteral("Backup/") + QString::fromUtf8(nome) + QStringLiteral("/08.00.00.Laudo.RTF")).constData(),
                                        acima, nome + ".RTF")
                             != 0)
                             r += QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('\n');
                     }
                     ::close(acima);
                     return r;
                 }),
            QString());
        QString erros;
        EXPECT_EQ(preparar(&erros), 0) << erros.left(4000).toStdString();
        EXPECT_EQ(comoEstao(protegidos), QString());
        EXPECT_EQ(ataquesDe(m_b, protegidos), QString());
        const QHash<ino_t, Entrada> depois = arvore(raiz());
        EXPECT_EQ(como(m_a,
                       [&] {
                           int lidos = 0;
                           for (const Protegido &p : protegidos) {
                               QFile f(raiz() + QLatin1Char('/') + depois.value(p.inode).caminho);
                               lidos += f.open(QIODevice::ReadOnly) && f.readAll() == p.texto;
                           }
                           return QString::number(lidos);
                       }),
                  QStringLiteral("5"));
    }
}

// B moves "Backup" (or "Retorno") into a folder of its own closed to others, in the configuration
// folder or beside it, or to the bottom of a tree of 1,000 folders of its own in the configuration
// folder (deeper than any number of folders the set-up could hold open, one a level): A can open
// none of its backups, the RIS reads none of the pairs A handed back,
// and A's save in between says the folder it used was moved, and who brings it back. The set-up
// brings the folder back to its name (the same folder, every entry its owner's, as it was), says
// where it found it, and makes no other in its place; A opens each of its backups again, the RIS
// reads each pair, and A's next save needs to say nothing.
TEST_F(PreparacaoDaPastaDoGrupo, BackupERetornoQueUmMembroMoveVoltam)
{
    constexpr int kNiveisDaArvore = 1000;
    const QString aoLado = m_temp.path() + QStringLiteral("/B-ao-lado");
    QList<QDate> dias;
    for (int i = 1; i <= 4; ++i)
        dias.append(kHoje.addDays(-i));
    const QStringList pares = {QStringLiteral("X1.RTF"), QStringLiteral("X1.XML"), QStringLiteral("X2.RTF"), QStringLiteral("X2.XML")};
    for (const QString &nome : {QStringLiteral("Backup"), QStringLiteral("Retorno")}) {
        for (const int niveis : {0, 1, kNiveisDaArvore}) {
            // 0: a folder of B's beside the configuration folder; otherwise `niveis` folders down in it.
            const bool fora = niveis == 0;
            SCOPED_TRACE((nome
                          + (fora              ? QStringLiteral(" para uma pasta de B ao lado")
                                 : niveis == 1 ? QStringLiteral(" para uma pasta fechada de B")
                                               : QStringLiteral(" para o fundo de uma árvore de pastas de B")))
                             .toStdString());
            novaPasta();
            esquecerPastasUsadas(m_a);
            QDir(aoLado).removeRecursively();
            QString erros;
            ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
            ASSERT_EQ(salvar(m_a, dias), QString());
            ASSERT_EQ(como(m_a,
                           [&] {
                               QString r;
                               for (const QString &p : pares)
                                   r += escrever(em(QStringLiteral("Retorno/") + p), "{\\rtf1 " + m_a.nome.toUtf8() + " devolvido}", 0640);
                               return r;
                           }),
                      QString());
            struct stat movida = {};
            ASSERT_EQ(::lstat(em(nome).constData(), &movida), 0);
            const QHash<ino_t, Entrada> antes = arvore(raiz());
            QString destino = fora ? aoLado : raiz();
            for (int i = 0; i < niveis; ++i)
                destino += i == 0 ? QStringLiteral("/B") : QStringLiteral("/p");
            if (fora) {
                ASSERT_EQ(::mkdir(QFile::encodeName(aoLado).constData(), 0700), 0);
                ASSERT_EQ(::chown(QFile::encodeName(aoLado).constData(), m_b.uid, m_b.grupo), 0);
            }
            ASSERT_EQ(como(m_b,
                           [&] {
                               QString pasta = raiz();
                               for (int i = 0; i < niveis; ++i) {
                                   pasta += i == 0 ? QStringLiteral("/B") : QStringLiteral("/p");
                                   if (::mkdir(QFile::encodeName(pasta).constData(), 0700) != 0)
                                       return QStringLiteral("mkdir %1").arg(i);
                               }
                               return ::rename(em(nome).constData(), QFile::encodeName(destino + QLatin1Char('/') + nome).constData()) == 0
                                   ? QString()
                                   : QString::fromLocal8Bit(std::strerror(errno));
                           }),
                      QString());
            // A's save meanwhile: no backup, and why, with where the folder went and who brings it back.
            if (nome == QLatin1String("Backup")) {
                const QString erro = como(m_a, [&] {
                    QString e;
                    TDocumentosDoEditor::gravarBackup(textoDe(m_a, kHoje), QStringLiteral("/laudos/Laudo.rtf"), QDateTime(kHoje, QTime(9, 0)), &e);
                    return e;
                });
                EXPECT_TRUE(
                    erro.contains(QStringLiteral("A pasta \"Backup\" em que o Velmora gravava os backups desta conta, com os backups gravados "
                                                 "antes, foi movida para um lugar que esta conta não vê; o comando a seguir a traz de volta")))
                    << erro.toStdString();
                EXPECT_TRUE(erro.endsWith(QStringLiteral("Peça ao administrador do computador que prepare a pasta com o comando \"bash "
                                                         "tools/velmora.sh pasta\" do README, executado como root.")))
                    << erro.toStdString();
            }

            ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
            EXPECT_TRUE(erros.contains(QStringLiteral("a pasta %1 de root estava em %2/%1").arg(nome, destino))) << erros.toStdString();
            struct stat depois = {};
            ASSERT_EQ(::lstat(em(nome).constData(), &depois), 0);
            EXPECT_EQ(depois.st_ino, movida.st_ino) << "the same folder, at its name";
            EXPECT_EQ(retrato(nome), QStringLiteral("root 3770"));
            // Every entry where it was, its owner's, with its rights.
            QString mudou;
            const QHash<ino_t, Entrada> agora = arvore(raiz());
            for (auto e = antes.cbegin(); e != antes.cend(); ++e) {
                const auto d = agora.constFind(e.key());
                if (d == agora.cend() || d->caminho != e->caminho || d->dono != e->dono || d->modo != e->modo)
                    mudou += e->caminho + QLatin1Char('\n');
            }
            EXPECT_EQ(mudou, QString());
            EXPECT_FALSE(QFileInfo::exists(destino + QLatin1Char('/') + nome));
            // A opens each of its backups; the RIS (a member of the group) reads each pair.
            const QList<Protegido> deA = backupsDe(m_a);
            EXPECT_EQ(como(m_a,
                           [&] {
                               int abertos = 0;
                               for (const Protegido &p : deA) {
                                   QFile f(raiz() + QLatin1Char('/') + agora.value(p.inode).caminho);
                                   abertos += p.backup && f.open(QIODevice::ReadOnly) && f.readAll() == p.texto;
                               }
                               return QString::number(abertos);
                           }),
                      QString::number(dias.size()));
            EXPECT_EQ(como(m_b,
                           [&] {
                               int lidos = 0;
                               for (const QString &p : pares) {
                                   QFile f(raiz() + QStringLiteral("/Retorno/") + p);
                                   lidos += f.open(QIODevice::ReadOnly) && f.readAll().endsWith(" devolvido}");
                               }
                               return QString::number(lidos);
                           }),
                      QString::number(pares.size()));
            // A's next save makes its backup and has nothing to say.
            EXPECT_EQ(como(m_a,
                           [&] {
                               QString e, aviso;
                               TDocumentosDoEditor::gravarBackup(textoDe(m_a, kHoje), QStringLiteral("/laudos/Laudo.rtf"),
                                                                 QDateTime(kHoje, QTime(10, 0)), &e, &aviso);
                               return e + aviso;
                           }),
                      QString());
        }
    }
}

// A saved on 30 days; B exchanges "Backup" and "Retorno", and A saves meanwhile (dated 40 days ago):
// its backup goes into the folder at "Backup", the set-up's "Retorno", and A is told where its
// "Backup" went. The set-up puts both back, and the day folder A's program made in "Retorno" back
// into "Backup", under its name, or under another of its day where A had saved on that day before
// the exchange. A's next save has nothing to say, and A's close counts that day among its own: as its
// oldest, it goes, with the oldest of the 30 others.
TEST_F(PreparacaoDaPastaDoGrupo, BackupGravadoComBackupERetornoTrocadosVoltaAoBackup)
{
    QList<QDate> dias;
    for (int i = 1; i <= 30; ++i)
        dias.append(kHoje.addDays(-i));
    const QDate naTroca = kHoje.addDays(-40);
    const QString nome = naTroca.toString(QStringLiteral("yyyy.MM.dd"));
    const auto salvarAs = [&](const QDate &dia, int hora) {
        return como(m_a, [&] {
            QString erro, aviso;
            TDocumentosDoEditor::gravarBackup(textoDe(m_a, dia), QStringLiteral("/laudos/Laudo.rtf"), QDateTime(dia, QTime(hora, 0)), &erro, &aviso);
            return erro + aviso;
        });
    };
    for (const bool antes : {false, true}) {
        SCOPED_TRACE(antes ? "A salvou naquele dia antes da troca" : "A não salvou naquele dia antes da troca");
        novaPasta();
        esquecerPastasUsadas(m_a);
        QString erros;
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
        ASSERT_EQ(salvar(m_a, dias), QString());
        if (antes) {
            ASSERT_EQ(salvarAs(naTroca, 8), QString());
        }
        ASSERT_EQ(como(m_b,
                       [&] {
                           return ::renameat2(AT_FDCWD, em(QStringLiteral("Backup")).constData(), AT_FDCWD, em(QStringLiteral("Retorno")).constData(),
                                              RENAME_EXCHANGE)
                                   == 0
                               ? QString()
                               : QString::fromLocal8Bit(std::strerror(errno));
                       }),
                  QString());
        EXPECT_TRUE(salvarAs(naTroca, 9).contains(QStringLiteral("foi movida para \"%1\"").arg(raiz() + QStringLiteral("/Retorno"))));
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
        EXPECT_EQ(retrato(QStringLiteral("Retorno/") + nome), QStringLiteral("(não existe)"));
        if (!antes) {
            EXPECT_EQ(retrato(QStringLiteral("Backup/") + nome), QStringLiteral("A 2750")) << erros.toStdString();
        }
        EXPECT_EQ(salvarAs(kHoje, 10), QString());
        EXPECT_EQ(como(m_a,
                       [] {
                           TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
                           return QString();
                       }),
                  QString());
        QStringList guardados;
        for (const Protegido &p : backupsDe(m_a))
            guardados.append(QString::fromUtf8(p.texto));
        guardados.sort();
        QStringList esperados;
        for (const QDate &dia : dias.mid(0, 29) + QList<QDate>{kHoje})
            esperados.append(QString::fromUtf8(textoDe(m_a, dia)));
        esperados.sort();
        EXPECT_EQ(guardados, esperados);
    }
}

// A's report saved in a session whose XDG_STATE_HOME names a folder of A's own, killed once its
// temporary file holds every byte; A's next start, in a session without that variable: the note of
// the temporary file lies below the home the system's accounts database names for A (a real account
// with a home of its own), where every session of A looks, and the start removes the file.
TEST_F(PreparacaoDaPastaDoGrupo, TemporarioDoLaudoSaiNaPartidaDeQualquerSessaoDaConta)
{
    const QString casa = m_temp.path() + QStringLiteral("/casa-a"), laudos = m_temp.path() + QStringLiteral("/laudos-a");
    QString saida;
    ASSERT_EQ(executar({QStringLiteral("usermod"), QStringLiteral("--home"), casa, m_a.nome}, &saida), 0) << saida.toStdString();
    for (const QString &pasta : {casa, laudos}) {
        ASSERT_EQ(::mkdir(QFile::encodeName(pasta).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), m_a.uid, m_a.grupo), 0);
    }
    const QString laudo = laudos + QStringLiteral("/Laudo.RTF");
    const QByteArray texto = "{\\rtf1 " + QByteArray(64 * 1024, 'x') + "}";
    const auto temporarios = [&] { return QDir(laudos).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".TMP")); };
    // The save, killed before the first step after its temporary file holds every byte.
    EXPECT_EQ(como(m_a,
                   [&] {
                       TextoArquivo::definirCasaDoSistema({});
                       qputenv("HOME", QFile::encodeName(casa));
                       qputenv("XDG_STATE_HOME", QFile::encodeName(casa + QStringLiteral("/sessao")));
                       TextoArquivo::anotarTemporarios(true);
                       TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
                           for (const QString &t : temporarios())
                               if (QFileInfo(laudos + QLatin1Char('/') + t).size() == texto.size())
                                   ::kill(::getpid(), SIGKILL);
                       };
                       return TextoArquivo::gravarBytes(laudo, texto) ? QStringLiteral("terminou") : QStringLiteral("falhou");
                   }),
              QStringLiteral("(o processo não terminou por si)"));
    const QStringList deixados = temporarios();
    ASSERT_EQ(deixados.size(), 1);
    EXPECT_EQ(como(m_a,
                   [&] {
                       TextoArquivo::definirCasaDoSistema({});
                       qputenv("HOME", QFile::encodeName(casa));
                       qunsetenv("XDG_STATE_HOME");
                       QStringList removidos;
                       TextoArquivo::removerTemporariosAnotados(&removidos);
                       return removidos.join(QLatin1Char('|'));
                   }),
              laudos + QLatin1Char('/') + deixados.first());
    EXPECT_EQ(temporarios(), QStringList());
}

// What B plants in a day folder of its own in "Backup" costs the set-up one pass over the names,
// however many: 1,000 and then 100,000 names, half of them second names of A's settings file (which
// the group may write), half second names of a sparse file of B's of 64 MiB, beside a sparse file of
// 300 MiB with a second name. The set-up, under a trace of its reads and listings, ends well, reads
// each folder's names a few times however many there are, reads no more than one copy of the sparse
// file holds (its holes cost nothing), leaves the file larger than a backup can be uncopied but
// closed to other accounts (and names it), and writes nothing into A's file or B's: each name below
// the sticky folder is given one copy, its owner's alone.
TEST_F(PreparacaoDaPastaDoGrupo, OQueUmMembroPlantaCustaAPreparacaoUmaPassada)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
    constexpr qint64 kEsparso = 64 << 20;
    for (const int n : {1000, 100000}) {
        SCOPED_TRACE(n);
        novaPasta();
        QString erros;
        ASSERT_EQ(preparar(&erros), 0) << erros.toStdString();
        ASSERT_EQ(como(m_a, [&] { return escrever(em(QStringLiteral("local.cfg")), "[Local]\n", 0664); }), QString());
        struct stat cfg = {};
        ASSERT_EQ(::lstat(em(QStringLiteral("local.cfg")).constData(), &cfg), 0);
        const QByteArray dia = em(QStringLiteral("Backup/2026.03.04"));
        ASSERT_EQ(como(m_b,
                       [&] {
                           if (::mkdir(dia.constData(), 02775) != 0)
                               return QStringLiteral("mkdir");
                           for (const auto &[nome, tamanho] : {std::pair<QByteArray, qint64>("esparso", kEsparso), {"grande", qint64(300) << 20}}) {
                               const int fd = ::open((dia + '/' + nome).constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
                               if (fd < 0 || ::pwrite(fd, "B", 1, tamanho / 2) != 1 || ::ftruncate(fd, tamanho) != 0 || ::close(fd) != 0)
                                   return QStringLiteral("esparso");
                           }
                           if (::link((dia + "/grande").constData(), em(QStringLiteral("Backup/grande")).constData()) != 0)
                               return QStringLiteral("grande");
                           for (int i = 0; i < n; ++i) {
                               const QByteArray alvo = i % 2 ? dia + "/esparso" : em(QStringLiteral("local.cfg"));
                               if (::link(alvo.constData(), (dia + "/n" + QByteArray::number(i)).constData()) != 0)
                                   return QStringLiteral("link %1: %2").arg(i).arg(QString::fromLocal8Bit(std::strerror(errno)));
                           }
                           return QString();
                       }),
                  QString());
        const QString traco = m_temp.path() + QStringLiteral("/preparacao.txt");
        QProcess p;
        p.start(strace,
                {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("--seccomp-bpf"), QStringLiteral("-y"), QStringLiteral("-s"),
                 QStringLiteral("0"), QStringLiteral("-e"), QStringLiteral("trace=read,pread64,getdents64,write,pwrite64"), QStringLiteral("-o"),
                 traco, QStringLiteral(VELMORA_PREPARADOR), raiz(), m_grupo});
        ASSERT_TRUE(p.waitForFinished(-1));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().left(4000).toStdString();
        erros = QString::fromLocal8Bit(p.readAllStandardError());
        // The reads' bytes, and how many times each folder was read to its end.
        QFile f(traco);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        static const QRegularExpression chamada(QStringLiteral("^\\d+ +(\\w+)\\((\\d+)<([^>]*)>.* = (-?\\d+)"));
        qint64 lidos = 0;
        QHash<QString, int> passadas;
        QStringList escritas;
        while (!f.atEnd()) {
            const QRegularExpressionMatch m = chamada.match(QString::fromLatin1(f.readLine()).trimmed());
            if (!m.hasMatch())
                continue;
            const QString nome = m.captured(1), alvo = m.captured(3);
            const qint64 r = m.captured(4).toLongLong();
            if ((nome == QLatin1String("read") || nome == QLatin1String("pread64")) && r > 0)
                lidos += r;
            else if (nome == QLatin1String("getdents64") && r == 0)
                ++passadas[alvo];
            else if ((nome == QLatin1String("write") || nome == QLatin1String("pwrite64")) && alvo.startsWith(raiz())
                     && !alvo.contains(QStringLiteral("/.velmora-copia-")))
                escritas.append(alvo);
        }
        EXPECT_LE(lidos, 2 << 20) << "the sparse file's holes cost no read";
        int maisPassadas = 0;
        for (auto i = passadas.cbegin(); i != passadas.cend(); ++i)
            maisPassadas = std::max(maisPassadas, i.value());
        EXPECT_LE(maisPassadas, 6);
        EXPECT_EQ(escritas, QStringList()) << "nothing is written into a file a member controls";
        EXPECT_TRUE(
            erros.contains(
                QStringLiteral("%1/grande tem outro nome (uma ligação física), pelo qual outra conta poderia alterá-lo, e é maior do que um backup")
                    .arg(QFile::decodeName(dia)))
            || erros.contains(
                QStringLiteral("%1/grande tem outro nome (uma ligação física), pelo qual outra conta poderia alterá-lo, e é maior do que um backup")
                    .arg(raiz() + QStringLiteral("/Backup"))))
            << erros.left(4000).toStdString();
        // A's file as it was; each planted name below "Backup" is now a file only its owner writes.
        struct stat agora = {};
        ASSERT_EQ(::lstat(em(QStringLiteral("local.cfg")).constData(), &agora), 0);
        EXPECT_EQ(agora.st_ino, cfg.st_ino);
        EXPECT_EQ(agora.st_mtim.tv_sec, cfg.st_mtim.tv_sec);
        EXPECT_EQ(agora.st_mtim.tv_nsec, cfg.st_mtim.tv_nsec);
        EXPECT_EQ(lerArquivo(QStringLiteral("local.cfg")), "[Local]\n");
        int abertos = 0, nomes = 0;
        QDirIterator i(raiz() + QStringLiteral("/Backup"), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString c = i.next();
            struct stat st = {};
            if (QFileInfo(c).fileName().startsWith(QStringLiteral("grande")) || ::lstat(QFile::encodeName(c).constData(), &st) != 0)
                continue;
            ++nomes;
            abertos += (st.st_mode & 0022) != 0;
        }
        EXPECT_EQ(nomes, n + 1);
        EXPECT_EQ(abertos, 0) << "names below \"Backup\" another account could still write through";
    }
}
