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
    // owner's alone or a folder of root's, sticky, each folder up to the configuration folder too,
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

// The search: the physician (with a backup of its own already there, and one of the member's)
// starts the program, saves, hands back and closes after each rename a member can make in the
// configuration folder: each of its entries renamed away, or a folder, a link to a folder of the
// member's outside, or a FIFO of the member's in its place, and every two of them exchanged. Each
// act ends by itself; a save either makes a backup or says in a box that it made none; a hand-back
// either puts the pair in "Retorno" or says why in a box; no backup or handed-back file of the
// physician's is where another account could remove, rename or change it; and the member's backup
// and the physician's earlier one stay as they were.
TEST_F(NomesTrocadosPorUmMembro, CadaAtoDoMedicoDepoisDeCadaNomeQueUmMembroTroca)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the member and the physician are accounts of their own: only root can become them";
    TFormPrincipal *p = iniciarComOLaudo();
    // The start's work in the folder, in a process of the account's own (the window itself is no
    // start a forked test process can make): the account's lock, the completion of what a killed
    // save left, the check of "Retorno"; what it said. The physician here is an account the system
    // does not name, which has no home of its own for the lock: its start goes on without it, and
    // says so.
    const auto partida = [&] {
        const InstanciaUnica instancia(QStringLiteral("Teste_Mutex_Do_Medico"));
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        TModoPlugin::ajustarPastaDeRetorno();
        const QString semCasa = QStringLiteral("O Velmora foi aberto sem a trava que impede esta conta de abri-lo duas vezes ao mesmo tempo: não "
                                               "há uma pasta só desta conta para guardá-la (o sistema não dá à conta \"%1\" uma pasta pessoal). ")
                                    .arg(kMedica);
        return instancia.adquirida() && instancia.semTrava().startsWith(semCasa) ? QString() : QStringLiteral("sem trava: ") + instancia.semTrava();
    };
    // The folder as the administrator's first start and settings left it (its settings file, masks,
    // phrases), then
    // as a day of use leaves it: the physician's start, backup and hand-back of the day before, the
    // member's backup, and the log.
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
        EXPECT_EQ(OutraConta::perguntarComo(kMedica,
                                            [&] {
                                                const QString comecou = partida();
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
    };
    usado();
    const QStringList nomes = QDir(pasta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    ASSERT_TRUE(nomes.contains(QStringLiteral("Backup")) && nomes.contains(QStringLiteral("Retorno"))) << nomes.join(QLatin1Char(' ')).toStdString();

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

    int agiu = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        usado();
        const QStringList antes = backups(QStringLiteral("Ontem")) + backups(QStringLiteral("DoMembro"));
        ASSERT_EQ(antes.size(), 2);
        agiu += OutraConta::executarComo(kMembro, c.acao) == 0;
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
                + (devolvido ? QStringLiteral("devolvido") : QStringLiteral("recusado: ") + devolucao.join(QLatin1Char('|'))) + kFimDaParte
                + (fechou ? QStringLiteral("fechado") : QStringLiteral("aberto: ") + dialogos->textos().join(QLatin1Char('|')));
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
        } else {
            EXPECT_EQ(salvo.size(), 2);
            EXPECT_TRUE(salvo[1].startsWith(kSemBackup)) << salvo[1].toStdString();
            EXPECT_EQ(deHoje, QStringList());
        }
        if (partes[2] == QLatin1String("devolvido")) {
            EXPECT_EQ(QDir(caminho(QStringLiteral("Retorno"))).entryList(QDir::Files).size(), 2) << "the RIS finds the pair under \"Retorno\"";
        } else {
            EXPECT_TRUE(partes[2].startsWith(QStringLiteral("recusado: Erro ao salvar arquivos de retorno: "))) << partes[2].toStdString();
        }
        // Nothing of the physician's where the member could remove or change it; the earlier
        // backups as they were.
        QDirIterator i(pasta(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString arquivo = i.next();
            struct stat st = {};
            const bool guardado = arquivo.endsWith(QStringLiteral(".RTF")) || arquivo.endsWith(QStringLiteral(".XML"));
            if (guardado && QFileInfo(arquivo).path() + QLatin1Char('/') != pasta() && estadoDe(arquivo, &st) && st.st_uid == kMedica) {
                EXPECT_EQ(exposto(arquivo), QString()) << arquivo.toStdString();
            }
        }
        EXPECT_EQ(QDir(m_fora).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QStringList depois = backups(QStringLiteral("Ontem")) + backups(QStringLiteral("DoMembro"));
        // A folder renamed or exchanged holds them under its new name.
        for (QString &b : depois)
            b.replace(QStringLiteral(".do-membro/"), QStringLiteral("/"));
        if (c.nome.endsWith(QLatin1String(" trocados"))) {
            const QString a = c.nome.section(QLatin1Char(' '), 0, 0), b = c.nome.section(QLatin1Char(' '), 2, 2);
            for (QString &e : depois) {
                const QString dono = e.section(QLatin1Char(' '), 0, 1), relativo = e.section(QLatin1Char(' '), 2);
                const QString primeiro = relativo.section(QLatin1Char('/'), 0, 0);
                if (primeiro == a || primeiro == b)
                    e = dono + QLatin1Char(' ') + (primeiro == a ? b : a) + relativo.mid(primeiro.size());
            }
        }
        depois.sort();
        EXPECT_EQ(depois, antes);
    }
    std::printf("%d of %lld renames and exchanges made by the member\n", agiu, static_cast<long long>(casos.size()));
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
