// A member of the group fills the shared folder with entries of its own. Whatever their number, a
// start, a hand-back and a close of another account's program list the folder once: every name the
// program looks up there comes from that one listing, kept up to date by the system's notices; a
// member who changes names without pause costs a listing per operation at most, and a folder this
// account may not empty costs one reading of its names; temporary files of a member cost a look
// each; a member's journals naming large sparse files of its own cost a start no read of them and
// no byte written.

#include "AmbienteDoProgramaReal.h"
#include "ExecucoesSobTraco.h"
#include "Editor/DocumentosDoEditor.h"
#include "OutraContaDoGrupo.h"
#include "PastaAberta.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <cctype>
#include <functional>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// What a run read and opened, from a trace of strace -f of its reads and opens: the bytes the
// reads gave and the files (and folders) opened.
struct Custo {
    qint64 bytesLidos = 0;
    qint64 aberturas = 0;
};

Custo custoDoTraco(const QString &traco)
{
    Custo r;
    QFile f(traco);
    if (!f.open(QIODevice::ReadOnly))
        return {-1, -1};
    // "<pid> read(3, ..., 65536) = 65536", or the second half of a call another thread cut in two:
    // "<pid> <... read resumed> ..., 65536) = 65536".
    static const QRegularExpression chamada(QStringLiteral("^\\d+ +(?:<\\.\\.\\. (\\w+) resumed>|(\\w+)\\().* = (-?\\d+)(?: .*)?$"));
    static const QSet<QString> leituras = {QStringLiteral("read"), QStringLiteral("pread64"), QStringLiteral("readv"), QStringLiteral("preadv"),
                                           QStringLiteral("preadv2")};
    static const QSet<QString> aberturas = {QStringLiteral("open"), QStringLiteral("openat"), QStringLiteral("openat2")};
    while (!f.atEnd()) {
        const QRegularExpressionMatch m = chamada.match(QString::fromLatin1(f.readLine()).trimmed());
        if (!m.hasMatch())
            continue;
        const QString nome = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        const qint64 resultado = m.captured(3).toLongLong();
        if (leituras.contains(nome) && resultado > 0)
            r.bytesLidos += resultado;
        else if (aberturas.contains(nome) && resultado >= 0)
            ++r.aberturas;
    }
    return r;
}

} // namespace

class PastaCheiaNaPartida : public AmbienteDoProgramaReal
{
protected:
    // What a start of the account `conta` (0: root) that closes at once reads and opens, under
    // strace, into a file of the account's own folder (where strace, run as that account, may
    // write); without the trace nothing is counted.
    Custo partida(uid_t conta, bool sobTraco = true)
    {
        const QString traco =
            conta == 0 ? m_temp.path() + QStringLiteral("/leituras.txt") : m_temp.path() + QStringLiteral("/conta-%1/leituras.txt").arg(conta);
        QFile::remove(traco);
        if (sobTraco) {
            m_iniciarSob = {ExecucoesSobTraco::strace(),
                            QStringLiteral("-f"),
                            QStringLiteral("-qq"),
                            QStringLiteral("-s"),
                            QStringLiteral("0"),
                            QStringLiteral("-e"),
                            QStringLiteral("trace=?read,?pread64,?readv,?preadv,?preadv2,?open,?openat,?openat2"),
                            QStringLiteral("-o"),
                            traco,
                            QStringLiteral("--")};
        }
        const QString roteiro = QStringLiteral("clicar btnConcordo\nacionar Sair1\n");
        const Execucao e = conta == 0 ? executar({}, roteiro) : executarComoConta(conta, {}, roteiro);
        m_iniciarSob.clear();
        EXPECT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
        return sobTraco ? custoDoTraco(traco) : Custo{};
    }
};

TEST_F(PastaCheiaNaPartida, UmaListagemDaPastaPorExecucao)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
    if (::geteuid() == 0) {
        OutraConta::prepararPasta(m_temp.path(), pasta());
        OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
    }
    const QByteArray configuracoes = QFile::encodeName(pasta());
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                       [&] {
                                           for (int i = 0; i < 20000; ++i) {
                                               const int fd = ::open((configuracoes + "lixo-" + QByteArray::number(i)).constData(),
                                                                     O_WRONLY | O_CREAT | O_EXCL, 0660);
                                               if (fd < 0 || ::close(fd) != 0)
                                                   return 1;
                                           }
                                           return 0;
                                       }),
              0);
    const QString traco = m_temp.path() + QStringLiteral("/listagens.txt");
    // clang-format off
    m_iniciarSob = {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-e"), QStringLiteral("trace=getdents64"),
                    QStringLiteral("-o"), traco, QStringLiteral("--")};
    // clang-format on
    const Execucao e = executar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                 QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")},
                                QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                               "responder Sim\n"
                                               "clicar btnGerarLaudoNovoEditor\n"));
    m_iniciarSob.clear();
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01.XML"))).isFile()) << "the hand-back ran";
    // A listing ends where getdents64 gives nothing more.
    QFile f(traco);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString folder = QFileInfo(pasta()).canonicalFilePath();
    const QRegularExpression fim(QStringLiteral("getdents64\\(\\d+<%1>, .*\\) = 0$").arg(QRegularExpression::escape(folder)));
    int listagens = 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        listagens += fim.match(QString::fromLatin1(linha)).hasMatch();
    EXPECT_EQ(listagens, 1);
}

namespace {

// The entries getdents64 gave of each folder, from a trace of strace -y (each call's line names
// the folder and the number of entries it gave: "... /* 1024 entries */ ...").
QHash<QString, qint64> entradasLidasPorPasta(const QString &traco)
{
    QHash<QString, qint64> r;
    QFile f(traco);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    static const QRegularExpression chamada(QStringLiteral("getdents64\\(\\d+<([^>]*)>, .*/\\* (\\d+) entr"));
    for (const QByteArray &linha : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = chamada.match(QString::fromLatin1(linha));
        if (m.hasMatch())
            r[m.captured(1)] += m.captured(2).toLongLong();
    }
    return r;
}

// The listings of `pasta` to its end in such a trace: the calls that gave nothing more.
int listagensAteOFim(const QString &traco, const QString &pasta)
{
    QFile f(traco);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression fim(QStringLiteral("getdents64\\(\\d+<%1>, .*\\) = 0$").arg(QRegularExpression::escape(pasta)));
    int r = 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        r += fim.match(QString::fromLatin1(linha)).hasMatch();
    return r;
}

// In a member's process: `n` empty files named `prefixo` and a number in `pasta`.
int criarArquivos(const QByteArray &pasta, const QByteArray &prefixo, int n)
{
    for (int i = 0; i < n; ++i) {
        const int fd = ::open((pasta + '/' + prefixo + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
        if (fd < 0 || ::close(fd) != 0)
            return 1;
    }
    return 0;
}

const QStringList kEstudo = {QStringLiteral("-plugin"),           QStringLiteral("-PATIENT_ID:123"),      QStringLiteral("-STUDY_DATE:05/03/2026"),
                             QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")};
const QString kDevolverEFechar = QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                                "responder Sim\n"
                                                "clicar btnGerarLaudoNovoEditor\n");

} // namespace

// A member of the group makes a staging folder of the program's own name and 32 old days of
// backups, fills the staging folder and the first day with 65,536 files each and takes away
// everyone's right to write in them. Another physician's program (an account the system names, as
// adduser makes it), started by the RIS, hands the
// report back and closes: over the whole run it never lists the staging folder (the member's own to
// clear) nor any of the member's days (not its own to prune), names none of them in the log, and
// leaves all as they are; its own two oldest days beyond its 30 go.
TEST_F(PastaCheiaNaPartida, PastaQueEstaContaNaoPodeEsvaziarCustaUmaPassadaAPartidaEOFechamento)
{
    constexpr int kArquivos = 65536;
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
    ASSERT_EQ(::geteuid(), 0u) << "the tests run as root, which can be every account of the group";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    // The physician's account as the system names it, with its home where the test's runs have it:
    // the record of its backups, which its close prunes by, lies there whatever its session says.
    const QString nome = QStringLiteral("velmorab%1").arg(::getpid());
    ASSERT_EQ(QProcess::execute(QStringLiteral("useradd"),
                                {QStringLiteral("--user-group"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                 QStringLiteral("/usr/sbin/nologin"), nome}),
              0);
    const auto semConta = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("userdel"), {nome});
        QProcess::execute(QStringLiteral("groupdel"), {QStringLiteral("--force"), nome});
    });
    const passwd *conta = ::getpwnam(QFile::encodeName(nome).constData());
    ASSERT_NE(conta, nullptr);
    const uid_t medica = conta->pw_uid;
    ASSERT_EQ(QProcess::execute(QStringLiteral("usermod"), {QStringLiteral("--home"), OutraConta::pastaPessoalDe(medica), nome}), 0);
    OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
    OutraConta::prepararBackup(caminho(QStringLiteral("Backup")));
    const QByteArray backup = QFile::encodeName(caminho(QStringLiteral("Backup")));
    const QByteArray preparo = QFile::encodeName(caminho(QStringLiteral(".importacao-abcdef")));
    const QByteArray diaCheio = backup + "/2001.01.01";
    ASSERT_EQ(
        OutraConta::executarComo(
            OutraConta::kPrimeira,
            [&] {
                for (const QByteArray &cheia : {preparo, diaCheio})
                    if (::mkdir(cheia.constData(), 02770) != 0 || criarArquivos(cheia, "f", kArquivos) != 0 || ::chmod(cheia.constData(), 0555) != 0)
                        return 1;
                // 32 days in all, each a real day: 2001.01.02 to 2001.02.01 besides the full one.
                for (int i = 1; i < 32; ++i)
                    if (::mkdir((backup + "/" + QDate(2001, 1, 1).addDays(i).toString(QStringLiteral("yyyy.MM.dd")).toLatin1()).constData(), 02770)
                        != 0)
                        return 2;
                return 0;
            }),
        0);
    // The physician's own 32 days, a year later: its close prunes the two oldest.
    const auto proprio = [](int i) { return QDateTime(QDate(2002, 1, 1).addDays(i), QTime(8, 0)); };
    ASSERT_EQ(
        OutraConta::executarComo(medica,
                                 [&] {
                                     for (int i = 0; i < 32; ++i)
                                         if (!TDocumentosDoEditor::gravarBackup("{\\rtf1 Laudo.}", QStringLiteral("Laudo.rtf"), proprio(i), nullptr))
                                             return 1;
                                     return 0;
                                 }),
        0);
    // In the account's own folder, where strace, run as that account, may write.
    const QString traco = m_temp.path() + QStringLiteral("/conta-%1/leituras.txt").arg(medica);
    // clang-format off
    m_iniciarSob = {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-e"), QStringLiteral("trace=getdents64"),
                    QStringLiteral("-o"), traco, QStringLiteral("--")};
    // clang-format on
    const Execucao e = executarComoConta(medica, kEstudo, kDevolverEFechar);
    m_iniciarSob.clear();
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01.XML"))).isFile()) << "the hand-back ran";
    const QHash<QString, qint64> lidas = entradasLidasPorPasta(traco);
    for (const QByteArray &cheia : {preparo, diaCheio}) {
        const QString nome = QFileInfo(QFile::decodeName(cheia)).canonicalFilePath();
        EXPECT_EQ(lidas.value(nome), 0) << nome.toStdString();
        EXPECT_EQ(QDir(nome).entryList(QDir::Files).size(), kArquivos) << nome.toStdString();
        EXPECT_EQ(log().count(QFileInfo(nome).fileName() + QLatin1Char('/')), 0) << log().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(backup + "/2001.01.02"))) << "the member's days are not this account's to prune";
    for (int i = 0; i < 32; ++i) {
        const QString dia = QFile::decodeName(backup) + u'/' + proprio(i).toString(QStringLiteral("yyyy.MM.dd"));
        EXPECT_EQ(QFileInfo::exists(dia), i >= 2) << dia.toStdString();
    }
}

// A member keeps making and removing names in a folder of 100,000 files, faster than the system's
// notices of them can be read. Another physician's program, started by the RIS, hands the report
// back and closes: it lists the folder at most once in each of its operations (its start, the
// hand-back, its close), however often the notices are lost.
TEST_F(PastaCheiaNaPartida, MembroQueMudaNomesSemPararCustaUmaListagemPorOperacao)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
    ASSERT_EQ(::geteuid(), 0u) << "the tests run as root, which can be every account of the group";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
    const QByteArray configuracoes = QFile::encodeName(pasta());
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return criarArquivos(configuracoes, "lixo-", 100000); }), 0);

    // Two processes of the member that make and remove names of their own until told to stop.
    class Agitador : public OutraConta::MembroEmOutroProcesso
    {
    public:
        Agitador(const QByteArray &pasta, char quem)
        {
            iniciar(
                OutraConta::kPrimeira,
                [&](int parar, int pronto) {
                    ::fcntl(parar, F_SETFL, O_NONBLOCK);
                    (void)!::write(pronto, "p", 1);
                    for (long i = 0;; ++i) {
                        const QByteArray nome = pasta + "/agito-" + quem + '-' + QByteArray::number(i % 4096);
                        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT, 0660);
                        if (fd >= 0)
                            ::close(fd);
                        ::unlink(nome.constData());
                        char c;
                        if (i % 256 == 0 && ::read(parar, &c, 1) == 0)
                            return 0;
                    }
                },
                true);
        }
    };
    const QString traco = m_temp.path() + QStringLiteral("/conta-%1/listagens.txt").arg(OutraConta::kSegunda);
    // clang-format off
    m_iniciarSob = {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-e"), QStringLiteral("trace=getdents64"),
                    QStringLiteral("-o"), traco, QStringLiteral("--")};
    // clang-format on
    Execucao e;
    {
        Agitador a(configuracoes, 'a'), b(configuracoes, 'b');
        e = executarComoConta(OutraConta::kSegunda, kEstudo, kDevolverEFechar);
        EXPECT_TRUE(a.parar());
        EXPECT_TRUE(b.parar());
    }
    m_iniciarSob.clear();
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01.XML"))).isFile()) << "the hand-back ran";
    const int listagens = listagensAteOFim(traco, QFileInfo(pasta()).canonicalFilePath());
    EXPECT_GE(listagens, 1);
    EXPECT_LE(listagens, 3) << "the start, the hand-back and the close";
}

namespace {

// The calls of a trace of strace -f -y that name an entry whose name holds `marca`: how many named
// each such name, and the lines of those that were no look at it (stat and its kin).
struct ChamadasPorNome {
    QHash<QByteArray, int> chamadas;
    QList<QByteArray> quenaoOlham;
};

ChamadasPorNome chamadasPorNome(const QString &traco, const QByteArray &marca)
{
    ChamadasPorNome r;
    QFile f(traco);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    static const QList<QByteArray> olhadas = {"newfstatat(", "statx(", "fstatat64("};
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine();
        const qsizetype i = linha.indexOf(marca);
        if (i < 0)
            continue;
        // The name runs from the last "/" or quote before the mark to the next quote or ">" after it.
        qsizetype inicio = i;
        while (inicio > 0 && linha[inicio - 1] != '/' && linha[inicio - 1] != '"')
            --inicio;
        qsizetype fim = i;
        while (fim < linha.size() && linha[fim] != '"' && linha[fim] != '>')
            ++fim;
        ++r.chamadas[linha.mid(inicio, fim - inicio)];
        // "<process> <call>(...": the call after the process number.
        const QByteArray chamada = linha.mid(linha.indexOf(' ')).trimmed();
        bool olha = false;
        for (const QByteArray &o : olhadas)
            olha = olha || chamada.startsWith(o);
        if (!olha)
            r.quenaoOlham.append(linha.trimmed());
    }
    return r;
}

} // namespace

// A member of the group plants in the configuration folder and in "Retorno", n of each, files
// named as each kind of temporary file the start's and the close's sweeps know: a killed settings
// save's (of a process that has ended), one without a process number, one of a process that runs,
// and a killed hand-back's report, whole. This physician's own settings save of two files was
// killed too, and its journal is gone. This physician's program, started by the RIS, hands the
// report back and closes, for n from 1 to 25,000 (100,000 planted files in all): its trace names
// each planted file in looks only, one in each sweep (the start's of both folders, the close's of
// the configuration folder), every planted file stays where it was, and the physician's own two
// files are kept whole in one folder of copies, the only folder made there.
TEST_F(PastaCheiaNaPartida, TemporariosDeUmMembroCustamUmaOlhadaPorVarredura)
{
    const QString strace = ExecucoesSobTraco::strace();
    ASSERT_FALSE(strace.isEmpty());
    ASSERT_EQ(::geteuid(), 0u) << "the tests run as root, which can be every account of the group";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
    const QByteArray configuracoes = QFile::encodeName(pasta()), retorno = QFile::encodeName(caminho(QStringLiteral("Retorno")));
    // A process number no process has (past the system's largest), and one that runs: this test's.
    const QByteArray morto = "4194305", vivo = QByteArray::number(::getpid());
    const QByteArray marca = "-badbad";
    const QByteArray relatorio = "{\\rtf1\\ansi Laudo plantado.\\par}";
    // clang-format off
    const struct {
        QByteArray pasta, antes, depois, conteudo;
        int varreduras; // the sweeps that meet it: the start's, and the close's in the configuration folder
    } padroes[] = {
        {configuracoes, "Velmora_US.ini." + morto + marca, ".TMP", "[ConfiguracoesGerais]\r\nTamanhoDaFonte=30\r\n", 2},
        {configuracoes, "abas.ini" + marca, ".TMP", "", 2},
        {configuracoes, "local.cfg." + vivo + marca, ".TMP", "", 2},
        {retorno, "05-03-2026_14-07_123_A9_US01.RTF." + morto + marca, ".TMP", relatorio, 1},
    };
    // clang-format on
    const auto nome = [](const auto &p, int i) { return p.antes + QByteArray::number(i, 16).rightJustified(6, '0') + p.depois; };
    const QString copias = caminho(QStringLiteral("Copias_de_Seguranca"));
    const QByteArray ini = "[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n", abas = "[Configuracoes_Abas]\r\nAbas_Ocultas=tpAbdome\r\n";
    const QString traco = m_temp.path() + QStringLiteral("/conta-%1/chamadas.txt").arg(OutraConta::kSegunda);
    for (const int n : {1, 100, 25000}) {
        SCOPED_TRACE(n);
        QDir(copias).removeRecursively();
        for (const QString &par : {QStringLiteral(".RTF"), QStringLiteral(".XML")})
            QFile::remove(caminho(QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01") + par));
        ASSERT_EQ(
            OutraConta::executarComo(OutraConta::kPrimeira,
                                     [&] {
                                         for (const auto &p : padroes)
                                             for (int i = 0; i < n; ++i) {
                                                 const int fd = ::open((p.pasta + '/' + nome(p, i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
                                                 if (fd < 0 || ::write(fd, p.conteudo.constData(), size_t(p.conteudo.size())) != p.conteudo.size()
                                                     || ::close(fd) != 0)
                                                     return 1;
                                             }
                                         return 0;
                                     }),
            0);
        // The physician's own save, killed after its two new files were written; its journal is gone.
        ASSERT_EQ(
            OutraConta::executarComo(
                OutraConta::kSegunda,
                [&] {
                    for (const auto &[arquivo, bytes] : {std::pair{QByteArray("Velmora_US.ini"), ini}, std::pair{QByteArray("abas.ini"), abas}}) {
                        const int fd =
                            ::open((configuracoes + arquivo + '.' + morto + "-0123456789ab.TMP").constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
                        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::close(fd) != 0)
                            return 1;
                    }
                    return 0;
                }),
            0);
        QFile::remove(traco);
        m_iniciarSob = ExecucoesSobTraco::opcoes(strace, traco);
        const Execucao e = executarComoConta(OutraConta::kSegunda, kEstudo, kDevolverEFechar);
        m_iniciarSob.clear();
        ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
        EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01.XML"))).isFile()) << "the hand-back ran";

        const ChamadasPorNome c = chamadasPorNome(traco, marca);
        EXPECT_EQ(c.quenaoOlham.size(), 0) << c.quenaoOlham.value(0).toStdString();
        qint64 chamadas = 0, esperadas = 0;
        for (const auto &p : padroes) {
            esperadas += qint64(n) * p.varreduras;
            for (int i = 0; i < n; ++i) {
                const int porNome = c.chamadas.value(nome(p, i));
                chamadas += porNome;
                ASSERT_EQ(porNome, p.varreduras) << nome(p, i).toStdString();
                ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(p.pasta + '/' + nome(p, i)))) << nome(p, i).toStdString();
            }
        }
        EXPECT_EQ(chamadas, esperadas) << "calls naming the planted files";
        // The physician's own files, whole, in the one folder of copies.
        const QStringList feitas = QDir(copias).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        ASSERT_EQ(feitas.size(), 1) << feitas.mid(0, 5).join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(feitas.first().endsWith(QStringLiteral("-gravacao-interrompida"))) << feitas.first().toStdString();
        const QString guardadas = QStringLiteral("Copias_de_Seguranca/") + feitas.first() + QLatin1Char('/');
        QStringList guardados = QDir(caminho(guardadas)).entryList(QDir::Files);
        guardados.sort();
        EXPECT_EQ(guardados, (QStringList{QStringLiteral("Velmora_US.ini"), QStringLiteral("abas.ini")}));
        EXPECT_EQ(lerArquivo(guardadas + QStringLiteral("Velmora_US.ini")), ini);
        EXPECT_EQ(lerArquivo(guardadas + QStringLiteral("abas.ini")), abas);
        // The member's files go before the next round (root may remove them).
        for (const QByteArray &p : {configuracoes, retorno}) {
            QDirIterator i(QFile::decodeName(p), {QStringLiteral("*") + QString::fromLatin1(marca) + QStringLiteral("*")},
                           QDir::Files | QDir::Hidden);
            while (i.hasNext())
                ASSERT_TRUE(QFile::remove(i.next()));
        }
    }
}

namespace {

// The `i`-th spelling of `nome` without regard to case: each bit of `i` turns one letter's case.
QByteArray grafia(const QByteArray &nome, int i)
{
    QByteArray r = nome;
    for (qsizetype k = 0, letra = 0; k < r.size(); ++k) {
        if (!std::isalpha(static_cast<unsigned char>(r[k])))
            continue;
        if (i & (1 << letra++))
            r[k] = std::isupper(static_cast<unsigned char>(r[k])) ? char(std::tolower(r[k])) : char(std::toupper(r[k]));
    }
    return r;
}

// The disk blocks the regular files below `pasta` take (of 512 bytes): a sparse file takes none.
qint64 blocosDosArquivos(const QString &pasta)
{
    qint64 r = 0;
    QDirIterator i(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        struct stat st = {};
        if (::lstat(QFile::encodeName(i.next()).constData(), &st) == 0 && S_ISREG(st.st_mode))
            r += st.st_blocks;
    }
    return r;
}

} // namespace

// A member of the group plants journals that name sparse files of 64 MiB of its own, which take no
// disk: a substitution journal of the older format (no identities of the new files) that removes a
// mask and gives it a new file, beside 50 and then 1,000 spellings of the mask's name; a whole
// substitution journal, 256 masks each given a separate file of the member's while each mask's
// place holds another; a save journal of 16 lines, each naming such a file as a closing text's
// new one, in the older format and in this one. A physician's start and root's each read and open,
// under the trace, at most twice what their start without a journal does; the journal is gone; no
// block is written for the member's files (every file in the folders of copies is one of the
// member's, moved there, never copied); a step that replaced a mask moved what stood there into a
// folder of copies, and put the member's new file in its place.
TEST_F(PastaCheiaNaPartida, DiarioDeUmMembroComArquivosEsparsosCustaNoMaximoODobroDaPartida)
{
    constexpr qint64 kEsparso = TextoArquivo::Limite::kRtf;
    constexpr int kMascaras = 256;
    const QString strace = ExecucoesSobTraco::strace();
    ASSERT_FALSE(strace.isEmpty());
    ASSERT_EQ(::geteuid(), 0u) << "the tests run as root, which can be every account of the group";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    // A settings file: without one the basic settings wizard opens at start.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesEditorDeLaudos]\r\nSolicitarIdentificador=nao\r\n");
    const QByteArray configuracoes = QFile::encodeName(pasta());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray zeros(int(TextoArquivo::Limite::kMiB), '\0');
    for (qint64 i = 0; i < kEsparso / TextoArquivo::Limite::kMiB; ++i)
        hash.addData(zeros);
    const QByteArray resumo = hash.result().toHex();
    const QByteArray mascaras = configuracoes + "Mascaras/";
    // In the member's process: a sparse file of 64 MiB, and its identity ("<device>:<inode>").
    const auto esparso = [](const QByteArray &nome, QByteArray *identidade = nullptr) {
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
        struct stat st = {};
        if (fd < 0 || ::ftruncate(fd, kEsparso) != 0 || ::fstat(fd, &st) != 0 || ::close(fd) != 0)
            return false;
        if (identidade)
            *identidade = QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
        return true;
    };
    const auto gravarDiario = [](const QByteArray &nome, const QByteArray &texto) {
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
        return fd >= 0 && ::write(fd, texto.constData(), size_t(texto.size())) == texto.size() && ::close(fd) == 0;
    };
    const auto criarMascaras = [&] { return ::mkdir(mascaras.constData(), 02770) == 0 && ::chmod(mascaras.constData(), 02770) == 0; };
    const QByteArray substituicao = QFile::encodeName(caminho(QStringLiteral(".substituicao.diario"))),
                     gravacao = QFile::encodeName(caminho(QStringLiteral(".gravacao.diario")));
    const auto encode = [](const QByteArray &caminho) { return QUrl::toPercentEncoding(QFile::decodeName(caminho)); };
    // An older version's substitution journal: the mask "Tireoide.RTF" removed and given a new file
    // (four fields: no identity), beside `n` spellings of its name.
    const auto antigoComGrafias = [&](int n) {
        return [&, n] {
            if (!criarMascaras() || !esparso(mascaras + "Tireoide.RTF.UPDATE"))
                return false;
            for (int i = 0; i < n; ++i)
                if (!esparso(mascaras + grafia("Tireoide.RTF", i)))
                    return false;
            return gravarDiario(substituicao,
                                "VELMORA-SUBSTITUICAO 1\ncopias\t\nremover\t\tMascaras%2FTireoide.RTF\t\nsubstituir\t"
                                    + encode(mascaras + "Tireoide.RTF.UPDATE") + "\tMascaras%2FTireoide.RTF\t" + resumo + "\nfim\n");
        };
    };
    const auto mascara = [](int i) { return "m" + QByteArray::number(i).rightJustified(3, '0') + ".RTF"; };
    // The closing texts a save journal names, and the member's temporary file for each.
    const QList<QByteArray> fechamentos = {"CRANIO.PLD", "PARMOL.PLD", "ABDOM.PLD", "CARTD.PLD", "COTOV.PLD", "DAMII.PLD", "DVMII.PLD", "INGUI.PLD",
                                           "JOELH.PLD",  "MAMAS.PLD",  "OBSTN.PLD", "OBSTE.PLD", "OMBRO.PLD", "PENIS.PLD", "PUNHO.PLD", "MAOS.PLD"};
    const auto temporario = [](const QByteArray &alvo) { return alvo + ".4194305-0123456789ab.TMP"; };
    const auto diarioDeGravacao = [&](bool comIdentidade) {
        return [&, comIdentidade] {
            QByteArray texto = "VELMORA-GRAVACAO 1\n";
            for (const QByteArray &alvo : fechamentos) {
                QByteArray identidade;
                if (!esparso(configuracoes + temporario(alvo), &identidade))
                    return false;
                texto += temporario(alvo) + '\t' + alvo + '\t' + resumo + (comIdentidade ? "\t\t\t" + identidade : QByteArray()) + '\n';
            }
            return gravarDiario(gravacao, texto + "fim\n");
        };
    };
    // The identities of the member's masks and of their new files, as planted.
    QHash<QByteArray, ino_t> plantados;
    const auto inode = [](const QByteArray &nome) {
        struct stat st = {};
        return ::lstat(nome.constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // The folder of copies the start made, and the inode of `nome` in it.
    const auto inodeNasCopias = [&](const QByteArray &nome) {
        const QStringList feitas = QDir(caminho(QStringLiteral("Copias_de_Seguranca"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return feitas.size() == 1
            ? inode(QFile::encodeName(caminho(QStringLiteral("Copias_de_Seguranca/") + feitas.first() + QLatin1Char('/'))) + nome)
            : ino_t(0);
    };
    // Whether what a refused journal named is all where the member put it.
    const auto comoPlantado = [&](int grafias) {
        return [&, grafias] {
            for (int i = 0; i < grafias; ++i)
                ASSERT_NE(inode(mascaras + grafia("Tireoide.RTF", i)), ino_t(0)) << grafia("Tireoide.RTF", i).toStdString();
            for (const QByteArray &alvo : fechamentos)
                EXPECT_EQ(inode(configuracoes + alvo), ino_t(0)) << alvo.toStdString();
        };
    };
    const struct {
        const char *nome;
        std::function<bool()> plantar; // in the member's process
        bool recusado; // named refused in the log, and nothing of it acted on
        std::function<void()> conferir;
    } casos[] = {
        {"diário de uma versão anterior ao lado de 50 grafias", antigoComGrafias(50), true, comoPlantado(50)},
        {"diário de uma versão anterior ao lado de 1.000 grafias", antigoComGrafias(1000), true, comoPlantado(1000)},
        {"diário de 256 máscaras, cada uma no lugar de outra do membro",
         [&] {
             QByteArray texto = "VELMORA-SUBSTITUICAO 1\ncopias\t\n";
             if (!criarMascaras())
                 return false;
             for (int i = 0; i < kMascaras; ++i) {
                 QByteArray identidade;
                 if (!esparso(mascaras + mascara(i)) || !esparso(mascaras + mascara(i) + ".UPDATE", &identidade))
                     return false;
                 texto += "substituir\t" + encode(mascaras + mascara(i) + ".UPDATE") + "\tMascaras%2F" + mascara(i) + '\t' + resumo + '\t'
                     + identidade + '\n';
             }
             return gravarDiario(substituicao, texto + "fim\n");
         },
         false,
         [&] {
             for (int i = 0; i < kMascaras; ++i) {
                 ASSERT_EQ(inode(mascaras + mascara(i)), plantados.value(mascara(i) + ".UPDATE")) << mascara(i).toStdString();
                 ASSERT_EQ(inodeNasCopias("Mascaras/" + mascara(i)), plantados.value(mascara(i))) << mascara(i).toStdString();
             }
         }},
        {"diário de gravação de uma versão anterior, 16 linhas", diarioDeGravacao(false), true, comoPlantado(0)},
        {"diário de gravação, 16 linhas", diarioDeGravacao(true), false,
         [&] {
             for (const QByteArray &alvo : fechamentos)
                 EXPECT_EQ(inode(configuracoes + alvo), plantados.value(alvo)) << alvo.toStdString();
         }},
    };
    // Takes away what a case planted and its start left.
    const auto limpar = [&] {
        for (const QString &pastaDoCaso : {QStringLiteral("Mascaras"), QStringLiteral("Copias_de_Seguranca")})
            QDir(caminho(pastaDoCaso)).removeRecursively();
        for (const QByteArray &alvo : fechamentos)
            for (const QByteArray &nome : {alvo, temporario(alvo)})
                QFile::remove(QFile::decodeName(configuracoes + nome));
        QFile::remove(QFile::decodeName(substituicao));
        QFile::remove(QFile::decodeName(gravacao));
    };
    for (const uid_t conta : {OutraConta::kSegunda, uid_t(0)}) {
        SCOPED_TRACE(conta);
        // The account's first start makes what every start after it finds.
        partida(conta, false);
        const Custo vazia = partida(conta);
        ASSERT_GT(vazia.bytesLidos, 0);
        ASSERT_GT(vazia.aberturas, 0);
        std::cout << "conta " << conta << ", partida sem diário: " << vazia.bytesLidos << " bytes lidos, " << vazia.aberturas << " aberturas"
                  << std::endl;
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            limpar();
            ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return c.plantar() ? 0 : 1; }), 0);
            plantados.clear();
            for (int i = 0; i < kMascaras; ++i)
                for (const QByteArray &nome : {mascara(i), mascara(i) + ".UPDATE"})
                    plantados.insert(nome, inode(mascaras + nome));
            for (const QByteArray &alvo : fechamentos)
                plantados.insert(alvo, inode(configuracoes + temporario(alvo)));
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            const Custo custo = partida(conta);
            std::cout << c.nome << ": " << custo.bytesLidos << " bytes lidos, " << custo.aberturas
                      << " aberturas; blocos nas cópias: " << blocosDosArquivos(caminho(QStringLiteral("Copias_de_Seguranca"))) << std::endl;
            EXPECT_LE(custo.bytesLidos, 2 * vazia.bytesLidos);
            EXPECT_LE(custo.aberturas, 2 * vazia.aberturas);
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(substituicao)));
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(gravacao)));
            EXPECT_EQ(blocosDosArquivos(caminho(QStringLiteral("Copias_de_Seguranca"))), 0) << "a member's file copied";
            EXPECT_EQ(log().contains(QStringLiteral(" do diário recusada: ")), c.recusado) << log().toStdString();
            c.conferir();
        }
    }
}

// A member of the group plants in "Mascaras" masks of its own: 1,000 and then 10,000 empty files,
// each with a link beside it (to one of those files, or to a file of the system), and a chain of
// 300 folders one inside the other, each with an empty mask. A physician's start and root's, which
// fill the menu of masks from that folder, each read and open at most twice what their start with
// the folder empty does: the listing tells what each entry is from the folder it holds open, and
// opens each folder once, from the one above it, down to a depth that bounds the folders it holds
// (the folder below it named in the log).
TEST_F(PastaCheiaNaPartida, MascarasDeUmMembroCustamNoMaximoODobroDaPartida)
{
    ASSERT_FALSE(ExecucoesSobTraco::strace().isEmpty());
    ASSERT_EQ(::geteuid(), 0u) << "the tests run as root, which can be every account of the group";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    // A settings file: without one the basic settings wizard opens at start.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesEditorDeLaudos]\r\nSolicitarIdentificador=nao\r\n");
    const QByteArray mascaras = QFile::encodeName(caminho(QStringLiteral("Mascaras")));
    ASSERT_EQ(
        OutraConta::executarComo(OutraConta::kPrimeira,
                                 [&] { return ::mkdir(mascaras.constData(), 02770) == 0 && ::chmod(mascaras.constData(), 02770) == 0 ? 0 : 1; }),
        0);
    const auto vazio = [](int pasta, const QByteArray &nome) {
        const int fd = ::openat(pasta, nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
        return fd >= 0 && ::close(fd) == 0;
    };
    // In the member's process: `n` empty masks in the folder and `n` links beside them, to one of
    // them or to a file of the system.
    const auto nomes = [&](int n) {
        return [&, n] {
            const int pasta = ::open(mascaras.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            for (int i = 0; i < n; ++i) {
                const QByteArray numero = QByteArray::number(i);
                if (!vazio(pasta, "membro-" + numero + ".RTF")
                    || ::symlinkat(i % 2 ? "membro-0.RTF" : "/etc/shadow", pasta, ("link-" + numero + ".RTF").constData()) != 0)
                    return false;
            }
            return ::close(pasta) == 0;
        };
    };
    constexpr int kNiveis = 300;
    const struct {
        const char *nome;
        std::function<bool()> plantar;
        bool fundaDemais = false; // the log names the folder past the depth the listing goes to
    } casos[] = {
        {"1.000 máscaras e 1.000 links", nomes(1000)},
        {"10.000 máscaras e 10.000 links", nomes(10000)},
        {"300 pastas uma dentro da outra",
         [&] {
             int pasta = ::open(mascaras.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             for (int i = 0; i < kNiveis && pasta >= 0; ++i) {
                 if (!vazio(pasta, "membro.RTF") || ::mkdirat(pasta, "p", 02770) != 0)
                     return false;
                 const int abaixo = ::openat(pasta, "p", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                 ::close(pasta);
                 pasta = abaixo;
             }
             return pasta >= 0 && ::close(pasta) == 0;
         },
         true},
    };
    const auto esvaziar = [&] {
        for (const QFileInfo &e : QDir(QFile::decodeName(mascaras)).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            ASSERT_TRUE(e.isDir() && !e.isSymLink() ? QDir(e.filePath()).removeRecursively() : QFile::remove(e.filePath()));
    };
    for (const uid_t conta : {OutraConta::kSegunda, uid_t(0)}) {
        SCOPED_TRACE(conta);
        esvaziar();
        // The account's first start makes what every start after it finds.
        partida(conta, false);
        const Custo vazia = partida(conta);
        ASSERT_GT(vazia.aberturas, 0);
        std::cout << "conta " << conta << ", partida com a pasta de máscaras vazia: " << vazia.bytesLidos << " bytes lidos, " << vazia.aberturas
                  << " aberturas" << std::endl;
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            esvaziar();
            ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return c.plantar() ? 0 : 1; }), 0);
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            const Custo custo = partida(conta);
            std::cout << c.nome << ": " << custo.bytesLidos << " bytes lidos, " << custo.aberturas << " aberturas" << std::endl;
            EXPECT_LE(custo.bytesLidos, 2 * vazia.bytesLidos);
            EXPECT_LE(custo.aberturas, 2 * vazia.aberturas);
            EXPECT_EQ(log().count(QStringLiteral("; as máscaras dessa pasta não são oferecidas.")), c.fundaDemais ? 1 : 0) << log().toStdString();
            if (c.fundaDemais) {
                EXPECT_TRUE(log().contains(QStringLiteral("/p/\": está a mais de %1 níveis").arg(TextoArquivo::PastaAberta::kProfundidadeMaxima)))
                    << log().toStdString();
            }
        }
    }
}
