// A member of the group renames what it may in the configuration folder (any entry renamed away, two
// names exchanged, one put back as a folder, a link or a FIFO of the member's), and then a physician
// starts the program, saves a report, hands one back and closes. Whatever the member did, each act
// ends, says what it could not do, and leaves every backup where only its own account can remove or
// change it: the physician's in day folders of its own inside a folder of root's that no member may
// rename entries of, none written where the member could reach it, and the member's own as they
// were.

#include "AmbienteDoPrincipal.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "DireitosDoGrupo.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/WPRichText.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "OutraContaDoGrupo.h"
#include "Principal/InstanciaUnica.h"
#include "PastasUsadas.h"
#include "Principal/ModoPlugin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The physician and the member: two accounts of the group.
constexpr uid_t kMedica = OutraConta::kSegunda;
constexpr uid_t kMembro = OutraConta::kPrimeira;
const QString kGravado = QStringLiteral("Arquivo gravado com sucesso.");
const QString kSemBackup = QStringLiteral("O laudo foi salvo, mas a cópia de segurança (backup) dele não foi gravada: ");
const QString kFimDoAviso = QStringLiteral("\r\n\r\nEnquanto isso não for resolvido, os laudos salvos também ficam sem backup, e o log do Velmora "
                                           "registra cada um; este aviso não se repete até o Velmora ser aberto de novo.");
// Between the parts of what a child answers (boxes hold line breaks).
const QChar kFimDaParte(0x1e);
const QString kBackupNumaPastaNova = QStringLiteral("O laudo e o seu backup foram salvos, mas a pasta ");
const QString kPreparacao = QStringLiteral("Peça ao administrador do computador que prepare a pasta com o comando \"bash tools/velmora.sh pasta\" "
                                           "do README, executado como root.");

// The state of an entry as lstat gives it (owner, rights, kind), or nothing.
bool estadoDe(const QString &caminho, struct stat *st)
{
    return ::lstat(QFile::encodeName(caminho).constData(), st) == 0;
}

} // namespace

class NomesTrocadosPorUmMembro : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        m_laudos = m_temp.path() + QStringLiteral("/laudos");
        m_fora = m_temp.path() + QStringLiteral("/fora");
        for (const QString &p : {m_laudos, m_fora}) {
            ASSERT_TRUE(QDir().mkpath(p));
            ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0777), 0);
        }
        OutraConta::prepararPasta(m_temp.path(), pasta());
    }

    // The folder as the set-up leaves it, with nothing of the program's in it yet.
    void pastaComoAPreparacaoDeixa()
    {
        for (const QString &nome : QDir(pasta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString c = pasta() + nome;
            if (!QFile::remove(c))
                QDir(c).removeRecursively();
        }
        for (const QString &p : {m_fora, m_laudos})
            for (const QString &nome : QDir(p).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                QFile::remove(p + QLatin1Char('/') + nome);
        OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
        OutraConta::prepararBackup(caminho(QStringLiteral("Backup")));
        OutraConta::marcar(caminho(QStringLiteral("Retorno")), "Retorno");
        OutraConta::marcar(caminho(QStringLiteral("Backup")), "Backup");
    }

    // Starts the program as the plug-in starts it for a study, with a report in the editor.
    TFormPrincipal *iniciarComOLaudo()
    {
        // clang-format off
        TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                     QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")});
        // clang-format on
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
        return p;
    }

    // "Salvar como" of the open report into `nome` of the reports' folder: the boxes it showed.
    QStringList salvarComo(TFormPrincipal *p, const QString &nome)
    {
        dialogos->limpar();
        dialogos->responderArquivo(m_laudos + QLatin1Char('/') + nome);
        p->Documentos->WPASaveAs1Execute();
        return dialogos->textos();
    }

    // As the physician: yesterday's save and hand-back; what the save showed, and " devolvido" when
    // the report was handed back.
    QString ontemSalvoEDevolvido(TFormPrincipal *p)
    {
        return OutraConta::perguntarComo(kMedica, [&] {
            p->Documentos->relogio = [] { return QDateTime(QDate(2026, 3, 5).addDays(-1), QTime(8, 0)); };
            return salvarComo(p, QStringLiteral("Ontem.RTF")).join(QLatin1Char('|'))
                + (p->ModoPlugin->Devolve_XML_e_RTF() ? QStringLiteral(" devolvido") : QString());
        });
    }
    // As the physician, in one run: today's save and hand-back, twice. The boxes of each save, then
    // "devolvido" or "recusado" and the boxes of each hand-back, four parts in all.
    QStringList hojeSalvoEDevolvidoDuasVezes(TFormPrincipal *p)
    {
        return OutraConta::perguntarComo(kMedica,
                                         [&] {
                                             QStringList r;
                                             for (int vez = 0; vez < 2; ++vez) {
                                                 p->Documentos->relogio = [vez] { return QDateTime(QDate(2026, 3, 5), QTime(9 + vez, 0)); };
                                                 r << salvarComo(p, QStringLiteral("Hoje%1.RTF").arg(vez)).join(QLatin1Char('|'));
                                                 dialogos->limpar();
                                                 const bool devolvido = p->ModoPlugin->Devolve_XML_e_RTF();
                                                 r << (devolvido ? QStringLiteral("devolvido") : QStringLiteral("recusado")) + QLatin1Char('|')
                                                         + dialogos->textos().join(QLatin1Char('|'));
                                             }
                                             return r.join(kFimDaParte);
                                         })
            .split(kFimDaParte);
    }

    // Every backup below the configuration folder (a file whose name ends with `.<nome>.RTF`) with
    // its owner, rights and folder: "<owner> <mode> <path relative to the folder>".
    QStringList backups(const QString &nome) const
    {
        QStringList r;
        QDirIterator i(pasta(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString c = i.next();
            struct stat st = {};
            if (c.endsWith(QLatin1Char('.') + nome + QStringLiteral(".RTF")) && estadoDe(c, &st))
                r.append(
                    QStringLiteral("%1 %2 %3").arg(st.st_uid).arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(QDir(pasta()).relativeFilePath(c)));
        }
        r.sort();
        return r;
    }

    // Why the backup or hand-back file `caminho` (below the configuration folder) could be removed,
    // renamed or changed by an account other than its owner: empty when it cannot. Its folder is its
    // owner's alone or a folder of root's, sticky, each folder up to the first sticky folder of
    // root's too (a member that may move that folder moves it whole, and changes nothing in it),
    // and the file is written by its owner alone.
    QString exposto(const QString &caminho) const
    {
        struct stat st = {};
        if (!estadoDe(caminho, &st))
            return QStringLiteral("sumiu");
        const uid_t dono = st.st_uid;
        if (st.st_mode & (S_IWGRP | S_IWOTH))
            return QStringLiteral("o grupo o grava");
        for (QString pasta = QFileInfo(caminho).path(); pasta + QLatin1Char('/') != this->pasta(); pasta = QFileInfo(pasta).path()) {
            if (!estadoDe(pasta, &st) || !S_ISDIR(st.st_mode))
                return pasta + QStringLiteral(": não é uma pasta");
            const bool soDoDono = st.st_uid == dono && !(st.st_mode & (S_IWGRP | S_IWOTH));
            const bool deRootFixa = st.st_uid == 0 && (st.st_mode & S_ISVTX);
            if (!soDoDono && !deRootFixa)
                return QStringLiteral("%1: da conta %2, %3").arg(pasta).arg(st.st_uid).arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
            if (deRootFixa)
                break;
        }
        return {};
    }

    QString m_laudos, m_fora;
};

// A member renames "Backup" away, or puts a folder, a link or a FIFO of its own in its place, or
// the folder is root's without the sticky bit, as an older version's set-up left it. The
// physician's save writes the report and says at once, in a box after the one of the save, that no
// backup was made, why and who mends it; the next save of the same session only writes the report
// (and the log says it). Where "Backup" is as the set-up leaves it, no box. The log's line ends
// with one period.
TEST_F(NomesTrocadosPorUmMembro, SalvarSemBackupDizAoMedicoNaquelaHora)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member and the physician are accounts of their own: only root can become them";
    const QByteArray backup = QFile::encodeName(caminho(QStringLiteral("Backup"))), afastado = backup + ".do-membro";
    const auto comoMembro = [&](const std::function<int()> &acao) { ASSERT_EQ(OutraConta::executarComo(kMembro, acao), 0); };
    const auto renomear = [&] { return ::rename(backup.constData(), afastado.constData()); };
    const struct {
        const char *caso;
        std::function<void()> preparar;
        QString motivo; // the start of why, in the box; empty: the backup is made
    } casos[] = {
        {"como a preparação deixa", [] {}, {}},
        {"renomeado por um membro", [&] { comoMembro(renomear); },
         QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la").arg(QFile::decodeName(backup))},
        {"pasta do membro no lugar", [&] { comoMembro([&] { return renomear() == 0 && ::mkdir(backup.constData(), 02770) == 0 ? 0 : 1; }); },
         QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a root").arg(QFile::decodeName(backup), TextoArquivo::nomeDaConta(kMembro))},
        {"link do membro no lugar",
         [&] { comoMembro([&] { return renomear() == 0 && ::symlink(afastado.constData(), backup.constData()) == 0 ? 0 : 1; }); },
         QStringLiteral("%1 é um link simbólico").arg(QFile::decodeName(backup))},
        {"FIFO do membro no lugar", [&] { comoMembro([&] { return renomear() == 0 && ::mkfifo(backup.constData(), 0660) == 0 ? 0 : 1; }); },
         QFile::decodeName(backup)},
        {"de root sem o bit sticky, como uma versão anterior o deixou", [&] { ASSERT_EQ(::chmod(backup.constData(), 02770), 0); },
         QStringLiteral("a pasta \"%1\" não está protegida como deve (drwxrws--T)").arg(QFile::decodeName(backup))},
    };
    TFormPrincipal *p = iniciarComOLaudo();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        pastaComoAPreparacaoDeixa();
        c.preparar();
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        const QString caixas = OutraConta::perguntarComo(kMedica, [&] {
            const QStringList primeiro = salvarComo(p, QStringLiteral("Primeiro.RTF"));
            return (primeiro + salvarComo(p, QStringLiteral("Segundo.RTF"))).join(QLatin1Char('|'));
        });
        EXPECT_TRUE(QFileInfo(m_laudos + QStringLiteral("/Primeiro.RTF")).size() > 0);
        EXPECT_TRUE(QFileInfo(m_laudos + QStringLiteral("/Segundo.RTF")).size() > 0);
        const QStringList feitos = backups(QStringLiteral("Primeiro")) + backups(QStringLiteral("Segundo"));
        const QStringList linhas = log().split(QStringLiteral("\r\n")).filter(QStringLiteral("Erro ao salvar backup do laudo: "));
        if (c.motivo.isEmpty()) {
            EXPECT_EQ(caixas, kGravado + QLatin1Char('|') + kGravado);
            EXPECT_EQ(feitos.size(), 2) << feitos.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(linhas, QStringList());
            continue;
        }
        const QStringList cada = caixas.split(QLatin1Char('|'));
        if (cada.size() != 3) {
            ADD_FAILURE() << "three boxes, the second telling that no backup was made: " << caixas.toStdString();
            continue;
        }
        EXPECT_EQ(cada[0], kGravado);
        EXPECT_TRUE(cada[1].startsWith(kSemBackup + c.motivo)) << cada[1].toStdString();
        EXPECT_TRUE(cada[1].endsWith(kPreparacao + kFimDoAviso)) << cada[1].toStdString();
        EXPECT_EQ(cada[2], kGravado) << "once a session";
        EXPECT_EQ(feitos, QStringList());
        ASSERT_EQ(linhas.size(), 2);
        for (const QString &l : linhas)
            EXPECT_TRUE(l.endsWith(QStringLiteral("executado como root.")) && !l.endsWith(QStringLiteral(".."))) << l.toStdString();
    }
}

// The search: the physician (with backups of its own on 32 days already there, its files at the
// folder's top, and a backup of the member's) starts the program, saves, hands back and closes after
// each act a member can make in the configuration folder: each of its entries renamed away, or a
// folder, a link to a folder of the member's outside, or a FIFO of the member's in its place, and
// every two of them exchanged; a second name of each of the physician's files at the top (which the
// group may write) in "Backup", in "Retorno", in a day folder of the member's and outside, or that
// file moved into one of the first three; "Backup" or "Retorno" moved into a folder of the member's
// closed to others. Each act ends by itself; a save either makes a backup or says in a box that it
// made none (or that it made it in a "Backup" that is not the one used before, and where that one
// went); a hand-back either puts the pair in "Retorno" or says why in a box; no backup or
// handed-back file of the physician's is where another account could remove, rename or change it;
// the close keeps the physician's 30 most recent days where the "Backup" it used is still there (and
// prunes nothing elsewhere), and every other backup stays as it was, the member's too.
TEST_F(NomesTrocadosPorUmMembro, CadaAtoDoMedicoDepoisDeCadaNomeQueUmMembroTroca)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member and the physician are accounts of their own: only root can become them";
    TFormPrincipal *p = iniciarComOLaudo();
    // The start's work in the folder, in a process of the account's own (the window itself is no
    // start a forked test process can make): the account's lock, the completion of what a killed
    // save left, the check of "Retorno"; what it said. The physician's home, as the system names it,
    // is its home in the test's folder (AmbienteDeTeste): its start has its lock there.
    const auto partida = [&] {
        const InstanciaUnica instancia(QStringLiteral("Teste_Mutex_Do_Medico"));
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        TModoPlugin::ajustarPastaDeRetorno();
        return instancia.adquirida() && instancia.semTrava().isEmpty() ? QString() : QStringLiteral("sem trava: ") + instancia.semTrava();
    };
    // The files the physician's program leaves at the folder's top, which the group may write.
    const QList<std::pair<QString, mode_t>> arquivosDaMedica = {{QStringLiteral("local.cfg"), 0664},
                                                                {QStringLiteral("frases.FRS"), 0664},
                                                                {QStringLiteral("frases.FRS.bak"), 0660},
                                                                {QStringLiteral(".gravacao.trava"), 0660},
                                                                {QStringLiteral("log-da-medica.LOG"), 0660}};
    // The physician's days before the one before today, each with a backup its program saved.
    QList<QDate> antigos;
    for (int i = 0; i < 31; ++i)
        antigos.append(QDate(2026, 1, 1).addDays(i));
    // The folder as the administrator's first start and settings left it (its settings file, masks,
    // phrases), then
    // as a day of use leaves it: the physician's start, backups and hand-back of the days before, its
    // files, the member's backup, and the log.
    {
        TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
        ASSERT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("FormatoDeArquivoDosLaudos"), QStringLiteral("rtf")));
    }
    const QString modelo = m_temp.path() + QStringLiteral("/modelo");
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), pasta(), modelo}), 0);
    for (const QString &nome : {QStringLiteral("Backup"), QStringLiteral("Retorno")})
        QDir(modelo + QLatin1Char('/') + nome).removeRecursively();
    const auto usado = [&] {
        pastaComoAPreparacaoDeixa();
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), modelo + QStringLiteral("/."), pasta()}), 0);
        OutraConta::esquecerPastasUsadas(kMedica);
        OutraConta::esquecerPastasUsadas(kMembro);
        EXPECT_EQ(OutraConta::perguntarComo(kMedica,
                                            [&] {
                                                const QString comecou = partida();
                                                for (const QDate &dia : antigos)
                                                    if (!TDocumentosDoEditor::gravarBackup("{\\rtf1 Antigo.}", QStringLiteral("/laudos/Antigo.rtf"),
                                                                                           QDateTime(dia, QTime(8, 0)), nullptr))
                                                        return QStringLiteral("(sem backup de %1)").arg(dia.toString(Qt::ISODate));
                                                p->Documentos->relogio = [] { return QDateTime(QDate(2026, 3, 4), QTime(8, 0)); };
                                                const QStringList salvo = salvarComo(p, QStringLiteral("Ontem.RTF"));
                                                return comecou + salvo.join(QLatin1Char('|'))
                                                    + (p->ModoPlugin->Devolve_XML_e_RTF() ? QStringLiteral(" devolvido") : QString());
                                            }),
                  kGravado + QStringLiteral(" devolvido"));
        EXPECT_EQ(OutraConta::perguntarComo(kMembro,
                                            [&] {
                                                p->Documentos->relogio = [] { return QDateTime(QDate(2026, 3, 4), QTime(8, 0)); };
                                                return salvarComo(p, QStringLiteral("DoMembro.RTF")).join(QLatin1Char('|'));
                                            }),
                  kGravado);
        for (const QString &nome : QDir(caminho(QStringLiteral("Retorno"))).entryList(QDir::Files))
            QFile::remove(caminho(QStringLiteral("Retorno/") + nome));
        for (const auto &[nome, modo] : arquivosDaMedica) {
            const QByteArray c = QFile::encodeName(caminho(nome));
            QFile::remove(QFile::decodeName(c));
            const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL, modo);
            ASSERT_TRUE(fd >= 0 && ::write(fd, "da médica", 10) == 10 && ::fchown(fd, kMedica, OutraConta::kGrupo) == 0 && ::fchmod(fd, modo) == 0
                        && ::close(fd) == 0)
                << nome.toStdString();
        }
    };
    usado();
    const QStringList nomes = QDir(pasta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    ASSERT_TRUE(nomes.contains(QStringLiteral("Backup")) && nomes.contains(QStringLiteral("Retorno"))) << nomes.join(QLatin1Char(' ')).toStdString();
    // The member's day folder of backups (its name is drawn anew with each day of use), found by the
    // member as it acts.
    const QByteArray backupDaPasta = QFile::encodeName(caminho(QStringLiteral("Backup")));
    const auto diaDoMembro = [backupDaPasta] {
        QByteArray r;
        for (const QString &d : QDir(QFile::decodeName(backupDaPasta)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            struct stat st = {};
            if (::lstat((backupDaPasta + '/' + QFile::encodeName(d)).constData(), &st) == 0 && st.st_uid == ::getuid())
                r = backupDaPasta + '/' + QFile::encodeName(d);
        }
        return r;
    };

    struct Caso {
        QString nome;
        std::function<int()> acao; // the member's, in a process of its own: 0 when the system let it act
    };
    QList<Caso> casos;
    const auto em = [this](const QString &nome) { return QFile::encodeName(caminho(nome)); };
    const QByteArray fora = QFile::encodeName(m_fora);
    for (const QString &nome : nomes) {
        const QByteArray e = em(nome), afastado = e + ".do-membro";
        const auto renomear = [e, afastado] { return ::rename(e.constData(), afastado.constData()); };
        casos.append({nome + QStringLiteral(" renomeado"), renomear});
        casos.append({nome + QStringLiteral(" trocado por uma pasta do membro"),
                      [=] { return renomear() == 0 && ::mkdir(e.constData(), 02770) == 0 ? 0 : 1; }});
        casos.append({nome + QStringLiteral(" trocado por um link do membro"),
                      [=] { return renomear() == 0 && ::symlink(fora.constData(), e.constData()) == 0 ? 0 : 1; }});
        casos.append(
            {nome + QStringLiteral(" trocado por um FIFO do membro"), [=] { return renomear() == 0 && ::mkfifo(e.constData(), 0660) == 0 ? 0 : 1; }});
        for (const QString &outro : nomes)
            if (nome < outro) {
                const QByteArray o = em(outro);
                casos.append({nome + QStringLiteral(" e ") + outro + QStringLiteral(" trocados"),
                              [=] { return ::renameat2(AT_FDCWD, e.constData(), AT_FDCWD, o.constData(), RENAME_EXCHANGE); }});
            }
    }
    // Second names of the physician's files, and the files themselves moved.
    const QList<std::pair<QString, std::function<QByteArray()>>> lugares = {
        {QStringLiteral("Backup"), [=] { return em(QStringLiteral("Backup")); }},
        {QStringLiteral("Retorno"), [=] { return em(QStringLiteral("Retorno")); }},
        {QStringLiteral("um dia do membro"), diaDoMembro},
        {QStringLiteral("uma pasta de fora"), [=] { return fora; }}};
    for (const auto &[arquivo, modo] : arquivosDaMedica) {
        const QByteArray e = em(arquivo), nome = QFile::encodeName(arquivo);
        for (const auto &[onde, pastaDoLugar] : lugares) {
            const auto novo = [pastaDoLugar, nome] { return pastaDoLugar() + "/do-membro-" + nome; };
            casos.append({QStringLiteral("segundo nome de %1 em %2").arg(arquivo, onde), [=] { return ::link(e.constData(), novo().constData()); }});
            if (onde != QLatin1String("uma pasta de fora"))
                casos.append({QStringLiteral("%1 movido para %2").arg(arquivo, onde), [=] { return ::rename(e.constData(), novo().constData()); }});
        }
    }
    // "Backup" or "Retorno" moved into a folder of the member's closed to others.
    for (const QString &nome : {QStringLiteral("Backup"), QStringLiteral("Retorno")}) {
        const QByteArray e = em(nome), fechada = em(QStringLiteral("Fechada.do-membro"));
        casos.append({nome + QStringLiteral(" movido para uma pasta fechada do membro"), [=] {
                          return (::mkdir(fechada.constData(), 0700) == 0 || errno == EEXIST) && ::chmod(fechada.constData(), 0700) == 0
                                  && ::rename(e.constData(), (fechada + '/' + QFile::encodeName(nome)).constData()) == 0
                              ? 0
                              : 1;
                      }});
    }

    // Every backup below the configuration folder, wherever a member moved its folder: its owner,
    // rights, day folder and name.
    const auto todos = [&] {
        QStringList r;
        for (const QString &b : backups(QStringLiteral("Antigo")) + backups(QStringLiteral("Ontem")) + backups(QStringLiteral("DoMembro"))) {
            const QStringList partes = b.section(QLatin1Char(' '), 2).split(QLatin1Char('/'));
            r.append(b.section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ') + partes.mid(partes.size() - 2).join(QLatin1Char('/')));
        }
        r.sort();
        return r;
    };
    int agiu = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        usado();
        const QStringList antes = todos();
        ASSERT_EQ(antes.size(), antigos.size() + 2);
        struct stat backupAntes = {}, retornoAntes = {};
        ASSERT_TRUE(estadoDe(caminho(QStringLiteral("Backup")), &backupAntes));
        ASSERT_TRUE(estadoDe(caminho(QStringLiteral("Retorno")), &retornoAntes));
        agiu += OutraConta::executarComo(kMembro, c.acao) == 0;
        struct stat backupDepois = {};
        // The close prunes where the "Backup" the physician used stands at its name.
        const bool mesmoBackup =
            estadoDe(caminho(QStringLiteral("Backup")), &backupDepois) && S_ISDIR(backupDepois.st_mode) && backupDepois.st_ino == backupAntes.st_ino;
        struct stat retornoDepois = {};
        const bool mesmoRetorno = estadoDe(caminho(QStringLiteral("Retorno")), &retornoDepois) && S_ISDIR(retornoDepois.st_mode)
            && retornoDepois.st_ino == retornoAntes.st_ino;
        // The physician's day: start, save, hand-back, close, in one run of its own.
        const QString resultado = OutraConta::perguntarComo(kMedica, [&] {
            const QString comecou = partida();
            p->Documentos->relogio = [] { return QDateTime(QDate(2026, 3, 5), QTime(9, 30)); };
            const QStringList salvo = salvarComo(p, QStringLiteral("Hoje.RTF"));
            dialogos->limpar();
            const bool devolvido = p->ModoPlugin->Devolve_XML_e_RTF();
            const QStringList devolucao = dialogos->textos();
            // "Sim" to closing with a report not handed back.
            dialogos->limpar();
            for (int i = 0; i < 4; ++i)
                dialogos->responder(Dialogos::mrYes);
            const bool fechou = p->close();
            return comecou + kFimDaParte + salvo.join(QLatin1Char('|')) + kFimDaParte
                + (devolvido ? QStringLiteral("devolvido") : QStringLiteral("recusado")) + QStringLiteral(": ") + devolucao.join(QLatin1Char('|'))
                + kFimDaParte + (fechou ? QStringLiteral("fechado") : QStringLiteral("aberto: ") + dialogos->textos().join(QLatin1Char('|')));
        });
        const QStringList partes = resultado.split(kFimDaParte);
        ASSERT_EQ(partes.size(), 4) << resultado.toStdString();
        EXPECT_EQ(partes[0], QString()) << "the account's lock is had whatever the member renamed";
        EXPECT_EQ(partes[3], QStringLiteral("fechado"));
        const QStringList salvo = partes[1].split(QLatin1Char('|'));
        EXPECT_EQ(salvo.value(0), kGravado) << resultado.toStdString();
        EXPECT_TRUE(QFileInfo(m_laudos + QStringLiteral("/Hoje.RTF")).size() > 0);
        const QStringList deHoje = backups(QStringLiteral("Hoje"));
        if (salvo.size() == 1) {
            EXPECT_EQ(deHoje.size(), 1) << "a save without a box made its backup";
        } else if (salvo.value(1).startsWith(kBackupNumaPastaNova)) {
            EXPECT_EQ(salvo.size(), 2);
            EXPECT_EQ(deHoje.size(), 1) << salvo[1].toStdString();
        } else {
            EXPECT_EQ(salvo.size(), 2);
            EXPECT_TRUE(salvo[1].startsWith(kSemBackup)) << salvo[1].toStdString();
            EXPECT_EQ(deHoje, QStringList());
        }
        if (partes[2].startsWith(QLatin1String("devolvido: "))) {
            EXPECT_EQ(QDir(caminho(QStringLiteral("Retorno"))).entryList(QDir::Files).filter(QStringLiteral("05-03-2026")).size(), 2)
                << "the RIS finds the pair under \"Retorno\"";
        } else {
            EXPECT_TRUE(partes[2].startsWith(QStringLiteral("recusado: Erro ao salvar arquivos de retorno: "))) << partes[2].toStdString();
        }
        // Where the folder used before is no longer at its name, the physician is told where it went.
        if (!mesmoBackup) {
            EXPECT_TRUE(salvo.value(1).contains(QStringLiteral("A pasta \"Backup\" em que o Velmora gravava os backups desta conta, com os backups "
                                                               "gravados antes, foi movida")))
                << partes[1].toStdString();
        }
        if (!mesmoRetorno) {
            EXPECT_TRUE(partes[2].contains(QStringLiteral("A pasta \"Retorno\" em que o Velmora devolvia os laudos desta conta, com os que o RIS "
                                                          "ainda não tinha lido, foi movida")))
                << partes[2].toStdString();
        }
        // Nothing of the physician's where the member could remove or change it.
        QDirIterator i(pasta(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString arquivo = i.next();
            struct stat st = {};
            const bool guardado = arquivo.endsWith(QStringLiteral(".RTF")) || arquivo.endsWith(QStringLiteral(".XML"));
            if (guardado && QFileInfo(arquivo).path() + QLatin1Char('/') != pasta() && estadoDe(arquivo, &st) && st.st_uid == kMedica) {
                EXPECT_EQ(exposto(arquivo), QString()) << arquivo.toStdString();
            }
        }
        EXPECT_EQ(QDir(m_fora).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).filter(QStringLiteral("link")), QStringList());
        // The physician's 30 most recent days where its "Backup" stands (today's among them: its 3
        // oldest go), every backup as it was elsewhere; the member's as it was.
        QStringList esperados = antes;
        if (mesmoBackup && deHoje.size() == 1)
            for (int d = 0; d < 3; ++d)
                esperados.removeAll(
                    QStringLiteral("%1 0640 %2/08.00.00.Antigo.RTF").arg(kMedica).arg(antigos[d].toString(QStringLiteral("yyyy.MM.dd"))));
        EXPECT_EQ(todos(), esperados);
    }
    std::printf("%d of %lld acts made by the member\n", agiu, static_cast<long long>(casos.size()));
}

// The physician saved and handed back yesterday; then a member moves "Backup" or "Retorno" into a
// folder of its own, closed to others or one the group may read, and in the first case root's
// program (or a set-up) may make a new empty one at the name. The physician's save, or hand-back,
// says that the folder it used was moved with what it held, where it is when the physician can see
// it, and who brings it back (the set-up, as root): in the box of the save without a backup, or of
// a hand-back refused, or in a box of its own where the backup or the pair went into the new folder.
// Said once: the next save or hand-back, into the same new folder, says nothing.
TEST_F(NomesTrocadosPorUmMembro, PastaMovidaDizAoMedicoOndeEstaEQuemATrazDeVolta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member and the physician are accounts of their own: only root can become them";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retornoDoAdministrador = QStringLiteral("Peça ao administrador do computador que prepare a pasta com o comando \"bash "
                                                          "tools/velmora.sh pasta\" do README, executado como root; depois devolva o laudo de novo.");
    const QString naoVe =
        QStringLiteral("foi movida para um lugar que esta conta não vê; o comando a seguir a traz de volta se ela estiver em \"%1\". ")
            .arg(pasta().chopped(1));
    struct Caso {
        const char *caso;
        QString nome; // "Backup" or "Retorno"
        bool aberta; // the member's folder is one the group may read
        bool nova; // a new folder made at the name since
    };
    const Caso casos[] = {
        {"Backup numa pasta fechada do membro", QStringLiteral("Backup"), false, false},
        {"Backup numa pasta do membro que o grupo lê", QStringLiteral("Backup"), true, false},
        {"Backup numa pasta fechada do membro, e uma nova no lugar", QStringLiteral("Backup"), false, true},
        {"Retorno numa pasta fechada do membro", QStringLiteral("Retorno"), false, false},
        {"Retorno numa pasta do membro que o grupo lê", QStringLiteral("Retorno"), true, false},
        {"Retorno numa pasta do membro que o grupo lê, e uma nova no lugar", QStringLiteral("Retorno"), true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        pastaComoAPreparacaoDeixa();
        OutraConta::esquecerPastasUsadas(kMedica);
        // Yesterday's save and hand-back.
        EXPECT_EQ(ontemSalvoEDevolvido(p), kGravado + QStringLiteral(" devolvido"));
        const QString daMembro = caminho(QStringLiteral("do-membro"));
        const QString movida = daMembro + QLatin1Char('/') + c.nome;
        ASSERT_EQ(OutraConta::executarComo(
                      kMembro,
                      [&] {
                          return ::mkdir(QFile::encodeName(daMembro).constData(), c.aberta ? 02750 : 0700) == 0
                                  && ::chmod(QFile::encodeName(daMembro).constData(), c.aberta ? 02750 : 0700) == 0
                                  && ::rename(QFile::encodeName(caminho(c.nome)).constData(), QFile::encodeName(movida).constData()) == 0
                              ? 0
                              : 1;
                      }),
                  0);
        if (c.nova)
            OutraConta::prepararRetorno(caminho(c.nome));
        const QString onde = c.aberta ? QStringLiteral("foi movida para \"%1\"; o comando a seguir a traz de volta. ").arg(movida) : naoVe;
        // Today's save and hand-back, twice.
        const QStringList partes = hojeSalvoEDevolvidoDuasVezes(p);
        ASSERT_EQ(partes.size(), 4) << partes.join(QLatin1Char('\n')).toStdString();
        const QString daPasta = c.nome == QLatin1String("Backup")
            ? QStringLiteral("A pasta \"Backup\" em que o Velmora gravava os backups desta conta, com os backups gravados antes, ")
            : QStringLiteral("A pasta \"Retorno\" em que o Velmora devolvia os laudos desta conta, com os que o RIS ainda não tinha lido, ");
        if (c.nome == QLatin1String("Backup")) {
            EXPECT_EQ(partes[1], QStringLiteral("devolvido|"));
            EXPECT_EQ(partes[3], QStringLiteral("devolvido|"));
            const QStringList caixas = partes[0].split(QLatin1Char('|'));
            ASSERT_EQ(caixas.size(), 2) << partes[0].toStdString();
            if (c.nova) {
                EXPECT_EQ(caixas[1],
                          kBackupNumaPastaNova + QStringLiteral("\"%1\" não é mais aquela em que o Velmora gravava os backups. ").arg(caminho(c.nome))
                              + daPasta + onde + kPreparacao);
                EXPECT_EQ(partes[2], kGravado) << "said once";
            } else {
                EXPECT_EQ(caixas[1],
                          kSemBackup
                              + QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la. ").arg(caminho(c.nome))
                              + daPasta + onde + kPreparacao + kFimDoAviso);
                EXPECT_EQ(partes[2], kGravado) << "the box of a save without a backup comes once a session";
            }
        } else {
            EXPECT_EQ(partes[0], kGravado);
            if (c.nova) {
                EXPECT_EQ(partes[1],
                          QStringLiteral("devolvido|O laudo foi devolvido ao RIS, mas a pasta \"%1\" não é mais aquela em que o Velmora "
                                         "devolvia os laudos.\r\n\r\n")
                                  .arg(caminho(c.nome))
                              + daPasta + onde + kPreparacao);
                EXPECT_EQ(partes[3], QStringLiteral("devolvido|")) << "said once";
            } else {
                EXPECT_EQ(partes[1],
                          QStringLiteral("recusado|Erro ao salvar arquivos de retorno: a pasta \"%1\" não existe, e só o administrador "
                                         "do computador pode criá-la.\r\n\r\n")
                                  .arg(caminho(c.nome))
                              + daPasta + onde + retornoDoAdministrador);
                EXPECT_EQ(partes[3], partes[1]) << "each refused hand-back says where the folder went";
            }
        }
    }
}

// The physician saved and handed back yesterday; then a member exchanges "Backup" and "Retorno". The
// physician's save writes its backup into the folder at "Backup" (the set-up brings what it made
// there back to "Backup") and says, once a run, that the "Backup" it used is now at "Retorno", and who
// brings it back; its hand-back writes nothing into the set-up's "Backup", where the RIS would not
// find the pair once the two are put back: each is refused, saying why and where the "Retorno" it
// used went, and the report stays open.
TEST_F(NomesTrocadosPorUmMembro, BackupERetornoTrocadosNaoRecebemODoOutro)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member and the physician are accounts of their own: only root can become them";
    TFormPrincipal *p = iniciarComOLaudo();
    pastaComoAPreparacaoDeixa();
    OutraConta::esquecerPastasUsadas(kMedica);
    EXPECT_EQ(ontemSalvoEDevolvido(p), kGravado + QStringLiteral(" devolvido"));
    ASSERT_EQ(OutraConta::executarComo(kMembro,
                                       [&] {
                                           return ::renameat2(AT_FDCWD, QFile::encodeName(caminho(QStringLiteral("Backup"))).constData(), AT_FDCWD,
                                                              QFile::encodeName(caminho(QStringLiteral("Retorno"))).constData(), RENAME_EXCHANGE);
                                       }),
              0);
    const QStringList partes = hojeSalvoEDevolvidoDuasVezes(p);
    ASSERT_EQ(partes.size(), 4) << partes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(partes[0],
              kGravado + QLatin1Char('|') + kBackupNumaPastaNova
                  + QStringLiteral("\"%1\" não é mais aquela em que o Velmora gravava os backups. A pasta \"Backup\" em que o Velmora "
                                   "gravava os backups desta conta, com os backups gravados antes, foi movida para \"%2\"; o comando a "
                                   "seguir a traz de volta. ")
                        .arg(caminho(QStringLiteral("Backup")), caminho(QStringLiteral("Retorno")))
                  + kPreparacao);
    EXPECT_EQ(partes[2], kGravado) << "said once a run";
    const QString recusado =
        QStringLiteral("recusado|Erro ao salvar arquivos de retorno: a pasta \"%1\" é a pasta \"Backup\" do Velmora, que um membro do grupo pôs "
                       "no lugar de \"Retorno\"; nenhum laudo é gravado nela, porque o RIS não o acharia depois que as duas voltassem aos seus "
                       "lugares.\r\n\r\nA pasta \"Retorno\" em que o Velmora devolvia os laudos desta conta, com os que o RIS ainda não tinha lido, "
                       "foi movida para \"%2\"; o comando a seguir a traz de volta. Peça ao administrador do computador que prepare a pasta com o "
                       "comando \"bash tools/velmora.sh pasta\" do README, executado como root; depois devolva o laudo de novo.")
            .arg(caminho(QStringLiteral("Retorno")), caminho(QStringLiteral("Backup")));
    EXPECT_EQ(partes[1], recusado);
    EXPECT_EQ(partes[3], recusado) << "each refused hand-back says why";
    // Nothing of the hand-backs lies in the set-up's "Backup"; the backups lie in the set-up's "Retorno".
    EXPECT_EQ(QDir(caminho(QStringLiteral("Retorno"))).entryList(QDir::Files), QStringList());
    EXPECT_EQ(backups(QStringLiteral("Hoje0")).size(), 1);
}

// The record of the physician's day folders cannot be written (a folder stands at its name): three
// saves of one day in one run write their backups into one day folder, and the first of them says,
// in a box of its own after the save's, that the backups are no longer pruned, why, and who mends it;
// the next two say nothing more.
TEST_F(NomesTrocadosPorUmMembro, RegistroQueNaoSeGravaUmaPastaPorDiaEUmAviso)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the physician is an account of its own: only root can become it";
    TFormPrincipal *p = iniciarComOLaudo();
    pastaComoAPreparacaoDeixa();
    OutraConta::esquecerPastasUsadas(kMedica);
    const QString resultado = OutraConta::perguntarComo(kMedica, [&] {
        const QString registro = TextoArquivo::PastasUsadas::ler().caminho();
        QFile::remove(registro);
        if (!QDir().mkpath(registro))
            return QStringLiteral("(mkdir)");
        QStringList r;
        for (int vez = 0; vez < 3; ++vez) {
            p->Documentos->relogio = [vez] { return QDateTime(QDate(2026, 3, 5), QTime(9 + vez, 0)); };
            r << salvarComo(p, QStringLiteral("Hoje%1.RTF").arg(vez)).join(QLatin1Char('|'));
        }
        return r.join(kFimDaParte);
    });
    const QStringList partes = resultado.split(kFimDaParte);
    ASSERT_EQ(partes.size(), 3) << resultado.toStdString();
    EXPECT_TRUE(partes[0].startsWith(kGravado
                                     + QStringLiteral("|O laudo e o seu backup foram salvos, mas o Velmora não conseguiu registrar a "
                                                      "pasta de backups deste dia (")))
        << partes[0].toStdString();
    EXPECT_TRUE(partes[0].contains(QStringLiteral("). Sem esse registro, os backups desta conta deixam de ser excluídos depois de 30 dias de uso, e "
                                                  "a pasta \"%1\" cresce a cada dia. Peça ao administrador do computador que verifique a pasta \"")
                                       .arg(caminho(QStringLiteral("Backup")))))
        << partes[0].toStdString();
    EXPECT_EQ(partes[1], kGravado) << "said once a run";
    EXPECT_EQ(partes[2], kGravado) << "said once a run";
    QStringList pastas;
    for (const QString &b : backups(QStringLiteral("Hoje0")) + backups(QStringLiteral("Hoje1")) + backups(QStringLiteral("Hoje2")))
        pastas.append(QFileInfo(b.section(QLatin1Char(' '), 2)).path());
    pastas.removeDuplicates();
    EXPECT_EQ(pastas.size(), 1) << pastas.join(QLatin1Char(' ')).toStdString();
}

// The member puts in the log's place a link to a file of its own, a FIFO or a folder of its own.
// The physician's lines go to a log of its own, in its state folder, the first saying where the
// shared log was refused and why; nothing reaches the member's file, nor waits on the FIFO.
TEST_F(NomesTrocadosPorUmMembro, LinhasDoLogQueUmMembroTrocaFicamNumLogDaPropriaConta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member and the physician are accounts of their own: only root can become them";
    const QByteArray log = QFile::encodeName(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    const QByteArray doMembro = QFile::encodeName(m_fora + QStringLiteral("/do-membro.log"));
    const QString proprio = OutraConta::pastaPessoalDe(kMedica) + QStringLiteral("/.local/state/velmora/VELMORA_LOG.LOG");
    const struct {
        const char *caso;
        std::function<int()> trocar;
    } casos[] = {
        {"link para um arquivo do membro",
         [&] {
             const int fd = ::open(doMembro.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
             return fd >= 0 && ::close(fd) == 0 && ::symlink(doMembro.constData(), log.constData()) == 0 ? 0 : 1;
         }},
        {"FIFO", [&] { return ::mkfifo(log.constData(), 0660); }},
        {"pasta do membro", [&] { return ::mkdir(log.constData(), 02770); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(QFile::decodeName(log));
        QDir(QFile::decodeName(log)).removeRecursively();
        QFile::remove(proprio);
        ASSERT_EQ(OutraConta::executarComo(kMembro, c.trocar), 0);
        EXPECT_EQ(OutraConta::perguntarComo(kMedica,
                                            [] {
                                                Alimenta_Log(QStringLiteral("primeira linha"));
                                                Alimenta_Log(QStringLiteral("segunda linha"));
                                                return QString();
                                            }),
                  QString());
        QFile f(proprio);
        f.open(QIODevice::ReadOnly);
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (linhas.size() != 3) {
            ADD_FAILURE() << "the three lines in the account's own log: " << linhas.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        EXPECT_TRUE(linhas[0].contains(QStringLiteral(" = O log %1 não pôde ser gravado com segurança (").arg(QFile::decodeName(log))))
            << linhas[0].toStdString();
        EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("): as linhas desta conta ficam neste log, %1.").arg(proprio))) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[1].endsWith(QStringLiteral(" = primeira linha.")));
        EXPECT_TRUE(linhas[2].endsWith(QStringLiteral(" = segunda linha.")));
        EXPECT_EQ(QFileInfo(QFile::decodeName(doMembro)).size(), 0);
        struct stat st = {};
        ASSERT_TRUE(estadoDe(proprio, &st));
        EXPECT_EQ(st.st_uid, kMedica);
        ASSERT_TRUE(estadoDe(QFileInfo(proprio).path(), &st));
        EXPECT_EQ(st.st_mode & 077, 0u) << "the account's own log is in a folder closed to every other";
    }
}
