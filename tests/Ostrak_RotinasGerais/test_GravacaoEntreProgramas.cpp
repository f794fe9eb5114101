// Journaled writes of two programs (and two physicians' accounts of the group) on one
// configuration folder: a lock another account holds never freezes a save, a save or a sweep of
// one program never undoes what a killed program's journal still has to complete, a journal
// planted by a member of the group never renames a file that its save did not write, and nothing a
// member puts in the place of the lock or the journal stops the other accounts' saves.

#include "AmbienteDeTeste.h"
#include "DireitosDoGrupo.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "IniFile.h"
#include "MorteEmCadaOperacao.h"
#include "OutraContaDoGrupo.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"
#include "TravaDeGravacao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray resumo(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class GravacaoEntreProgramasTeste : public AmbienteDeTeste
{
protected:
    QStringList sobras() const
    {
        return QDir(pasta()).entryList({QStringLiteral("*.TMP"), TextoArquivo::GravacaoUnica::nomeDoDiario()},
                                       QDir::Files | QDir::Hidden | QDir::System);
    }
    // Two files written as one, as a settings save writes them.
    static bool gravarPar(const QString &pasta, const QByteArray &a, const QByteArray &b, QString *erro = nullptr)
    {
        TextoArquivo::GravacaoUnica gravacao(pasta);
        QString motivo;
        const bool ok = gravacao.acrescentar(pasta + QStringLiteral("a.ini"), a, &motivo)
            && gravacao.acrescentar(pasta + QStringLiteral("b.ini"), b, &motivo) && gravacao.executar(&motivo);
        if (erro)
            *erro = motivo;
        return ok;
    }
    // The same save as the account `uid` of the group: empty when it went through, else why not.
    QString gravarParComo(uid_t uid) const
    {
        return OutraConta::perguntarComo(uid, [this] {
            QString erro;
            return gravarPar(pasta(), "novo a", "novo b", &erro) ? QString() : QStringLiteral("falhou: ") + erro;
        });
    }
    // The entries of the folder whose names start with `nome` + ".": where an entry was moved aside.
    QStringList aoLadoDe(const QString &nome) const
    {
        return QDir(pasta()).entryList({nome + QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// Another account of the group holds the folder's write lock (a descriptor that only reads is
// enough): the save waits no longer than its bound (at once here, the intervals being immediate),
// says another program is writing, and writes nothing.
TEST_F(GravacaoEntreProgramasTeste, TravaPresaPorOutraContaFalhaSemEsperarENadaGrava)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    gravarArquivo(QStringLiteral("a.ini"), "antigo a");
    gravarArquivo(QStringLiteral("b.ini"), "antigo b");
    {
        OutraConta::TravaPresa trava(pasta());
        ASSERT_TRUE(trava.presa());
        TextoArquivo::GravacaoUnica gravacao(pasta());
        QString erro;
        ASSERT_TRUE(gravacao.acrescentar(caminho(QStringLiteral("a.ini")), "novo a", &erro)) << erro.toStdString();
        ASSERT_TRUE(gravacao.acrescentar(caminho(QStringLiteral("b.ini")), "novo b", &erro)) << erro.toStdString();
        EXPECT_FALSE(gravacao.executar(&erro));
        EXPECT_EQ(erro, QStringLiteral("outro programa está gravando nesta pasta; tente de novo em instantes"));
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("antigo a"));
    EXPECT_EQ(lerArquivo(QStringLiteral("b.ini")), QByteArray("antigo b"));
    EXPECT_EQ(sobras(), QStringList());
    // Once the other lets go, the same save goes through.
    EXPECT_TRUE(gravarPar(pasta(), "novo a", "novo b"));
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("novo a"));
}

// Another account of the group leaves in the place of the write lock or of the save journal what
// its own umask makes, a file nobody may open, a folder holding a file of its own, a link or a FIFO:
// every other account's save still goes through, at once and each time after. A lock that can be
// read is used as it is (flock takes a descriptor that only reads); anything else in either place
// is moved aside whole, and the save goes on.
TEST_F(GravacaoEntreProgramasTeste, EntradaDeOutraContaNoLugarDaTravaOuDoDiarioNaoImpedeGravacoes)
{
    const QString trava = TextoArquivo::TravaDeGravacao::nome(), diario = TextoArquivo::GravacaoUnica::nomeDoDiario();
    const QString alheio = m_temp.path() + QStringLiteral("/alheio.txt");
    const auto arquivo = [](mode_t direitos) {
        return [direitos](const QByteArray &lugar) {
            const int fd = ::open(lugar.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            return fd >= 0 && ::fchmod(fd, direitos) == 0 && ::close(fd) == 0;
        };
    };
    const auto pastaComArquivo = [](const QByteArray &lugar) {
        const int fd = ::mkdir(lugar.constData(), 0700) == 0 ? ::open((lugar + "/da-outra-conta.txt").constData(), O_WRONLY | O_CREAT, 0600) : -1;
        return fd >= 0 && ::close(fd) == 0;
    };
    // clang-format off
    const struct {
        const char *nome;
        QString lugar;
        std::function<bool(const QByteArray &lugar)> plantar;
        bool afastada;   // moved aside; otherwise used in its place
    } casos[] = {
        {"trava com a umask da outra conta", trava, arquivo(0644), false},
        {"trava só de leitura", trava, arquivo(0444), false},
        {"trava sem direito algum", trava, arquivo(0), true},
        {"trava que é uma pasta com um arquivo", trava, pastaComArquivo, true},
        {"trava que é um link", trava, [&](const QByteArray &lugar) { return ::symlink(QFile::encodeName(alheio).constData(), lugar.constData()) == 0; },
         true},
        {"trava que é um FIFO", trava, [](const QByteArray &lugar) { return ::mkfifo(lugar.constData(), 0600) == 0; }, true},
        {"diário que é uma pasta com um arquivo", diario, pastaComArquivo, true},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(QDir(pasta()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(pasta()));
        OutraConta::prepararPasta(m_temp.path(), pasta());
        {
            QFile f(alheio);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("da conta root");
        }
        const QByteArray lugar = QFile::encodeName(caminho(c.lugar));
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return c.plantar(lugar) ? 0 : 1; }), 0);
        struct stat plantada = {};
        ASSERT_EQ(::lstat(lugar.constData(), &plantada), 0);

        EXPECT_EQ(gravarParComo(OutraConta::kSegunda), QString());
        EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("novo a"));
        EXPECT_EQ(lerArquivo(QStringLiteral("b.ini")), QByteArray("novo b"));
        EXPECT_EQ(gravarParComo(OutraConta::kSegunda), QString()) << "and the next save too";
        const QStringList afastadas = aoLadoDe(c.lugar);
        struct stat agora = {};
        if (c.afastada) {
            EXPECT_EQ(afastadas.size(), 1) << afastadas.join(QLatin1Char(' ')).toStdString();
            if (afastadas.size() != 1)
                continue;
            EXPECT_TRUE(afastadas.first().endsWith(QStringLiteral(".afastado"))) << afastadas.first().toStdString();
            ASSERT_EQ(::lstat(QFile::encodeName(caminho(afastadas.first())).constData(), &agora), 0);
            EXPECT_EQ(agora.st_ino, plantada.st_ino) << "moved aside whole";
            if (S_ISDIR(plantada.st_mode)) {
                EXPECT_EQ(QDir(caminho(afastadas.first())).entryList(QDir::Files), QStringList{QStringLiteral("da-outra-conta.txt")});
            }
        } else {
            EXPECT_EQ(afastadas, QStringList());
            ASSERT_EQ(::lstat(lugar.constData(), &agora), 0);
            EXPECT_EQ(agora.st_ino, plantada.st_ino) << "used in its place";
        }
        QFile f(alheio);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "da conta root") << "the link's target is left alone";
    }
}

// Root's program gives the group its rights on a file it wrote in the shared folder (the write
// lock, a saved file, a hand-back's pair completed at a start) while a member swaps that file's
// name with its link to a file of root's outside, as fast as it can: the file outside keeps its
// rights, and root's file, once the member stops, gets the group's.
TEST_F(GravacaoEntreProgramasTeste, RootQueDaODireitoDoGrupoNaoMudaUmArquivoDeForaQuandoUmMembroTrocaONomePorLink)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root's rights reach a file of root's outside";
    const QString fora = m_temp.path() + QStringLiteral("/fora.txt");
    const QByteArray nome = QFile::encodeName(caminho(QStringLiteral("a.ini"))),
                     nomeDaLigacao = QFile::encodeName(caminho(QStringLiteral("a.ini.do-membro")));
    const QByteArray nomeDeFora = QFile::encodeName(fora);
    for (const QByteArray &arquivo : {nome, nomeDeFora})
        ASSERT_EQ(::close(::open(arquivo.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600)), 0);
    ASSERT_EQ(::chmod(nomeDeFora.constData(), 0600), 0);
    const int real = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(real, 0);
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return ::symlink(nomeDeFora.constData(), nomeDaLigacao.constData()); }), 0);
    OutraConta::TrocaDeNomes membro(nome, nomeDaLigacao, OutraConta::TrocaDeNomes::AoParar::OriginalNoSeuNome);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(::fchmod(real, 0600), 0);
        TextoArquivo::compartilharComOGrupo(caminho(QStringLiteral("a.ini")));
    }
    ASSERT_TRUE(membro.parar()) << "the member swapped the names";
    struct stat st = {};
    ASSERT_EQ(::stat(nomeDeFora.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << std::oct << (st.st_mode & 07777);
    ASSERT_EQ(::fchmod(real, 0600), 0);
    TextoArquivo::compartilharComOGrupo(caminho(QStringLiteral("a.ini")));
    ASSERT_EQ(::fstat(real, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u) << std::oct << (st.st_mode & 07777);
    ::close(real);
}

// What cannot be moved aside is said in plain words: what stands in the way, whose it is and what
// to run. A lock of another account that this account cannot open is moved aside only when no
// program holds it.
TEST_F(GravacaoEntreProgramasTeste, TravaQueNaoPodeSerAfastadaOuQueOutroProgramaSeguraDizOQueFazer)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "without root every process is this account's, which may move what it made";
    const QString trava = caminho(TextoArquivo::TravaDeGravacao::nome());
    const QByteArray lugar = QFile::encodeName(trava);
    // The folder made sticky: a member's folder in the lock's place stays where it is. (A file of
    // the sticky folder itself would be its writer's, whose journal is its own; the group's journal,
    // and its lock, serve the files of a folder below it.)
    ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("sub"))));
    ASSERT_EQ(::chmod(QFile::encodeName(caminho(QStringLiteral("sub"))).constData(), 02770), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 03770), 0);
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return ::mkdir(lugar.constData(), 0700); }), 0);
    EXPECT_EQ(OutraConta::perguntarComo(OutraConta::kSegunda,
                                        [this] {
                                            TextoArquivo::GravacaoUnica gravacao(pasta());
                                            QString erro;
                                            return gravacao.acrescentar(caminho(QStringLiteral("sub/a.ini")), "novo a", &erro)
                                                    && gravacao.executar(&erro)
                                                ? QString()
                                                : QStringLiteral("falhou: ") + erro;
                                        }),
              QStringLiteral("falhou: no lugar da trava de gravação \"%1\" há uma pasta da conta \"nobody\", que impede as gravações nesta "
                             "pasta, e a conta \"4243\" não tem permissão para tirá-la do caminho. Peça à conta \"nobody\" que a remova, "
                             "ou ao administrador do computador que execute, como root: rm -r \"%1\"")
                  .arg(trava));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("sub/a.ini"))));
    ASSERT_EQ(::rmdir(lugar.constData()), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 02770), 0);

    // A lock only its owner may open, held by that owner's program: the save waits for it as for
    // any lock; once it is free, it is moved aside.
    int pronto[2], soltar[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(soltar), 0);
    const pid_t dono = ::fork();
    ASSERT_GE(dono, 0);
    if (dono == 0) {
        if (!OutraConta::tornarSe(OutraConta::kPrimeira))
            _exit(120);
        const int fd = ::open(lugar.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        const char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 's' : 'n';
        (void)!::write(pronto[1], &c, 1);
        char fim = 0;
        (void)!::read(soltar[0], &fim, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    ASSERT_EQ(c, 's');
    EXPECT_EQ(gravarParComo(OutraConta::kSegunda), QStringLiteral("falhou: ") + TextoArquivo::TravaDeGravacao::outroProgramaGravando());
    EXPECT_EQ(aoLadoDe(TextoArquivo::TravaDeGravacao::nome()), QStringList());
    (void)!::write(soltar[1], "x", 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(dono, &estado, 0), dono);
    for (int fd : {pronto[0], pronto[1], soltar[0], soltar[1]})
        ::close(fd);
    EXPECT_EQ(gravarParComo(OutraConta::kSegunda), QString());
    EXPECT_EQ(aoLadoDe(TextoArquivo::TravaDeGravacao::nome()).size(), 1);
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("novo a"));
}

// Program A is killed at each file call of a save of two files; program B, already running,
// then saves a file of its own, or sweeps the folder as it does when it quits; the next start
// completes what A's journal names. The two files end both old or both new, never one of each:
// B neither writes its journal over A's nor removes the temporary files A's journal names.
TEST_F(GravacaoEntreProgramasTeste, OutroProgramaNaoDesfazOQueODiarioDeUmProgramaMortoAindaConclui)
{
    const auto aceito = [](const QString &relativo) { return relativo.endsWith(QStringLiteral(".ini")); };
    TextoArquivo::GravacaoUnica::definirNomesDasGravacoes(aceito);
    const auto retrato = [&] { return QList<QByteArray>{lerArquivo(QStringLiteral("a.ini")), lerArquivo(QStringLiteral("b.ini"))}; };
    const auto descrever = [](const QList<QByteArray> &r) { return "a: " + r[0].toStdString() + ", b: " + r[1].toStdString(); };
    const auto voltar = [&] {
        gravarArquivo(QStringLiteral("a.ini"), "velho a");
        gravarArquivo(QStringLiteral("b.ini"), "velho b");
    };
    const struct {
        const char *nome;
        std::function<void()> outroPrograma;
    } casos[] = {
        {"o outro grava o seu arquivo",
         [&] {
             TextoArquivo::GravacaoUnica gravacao(pasta());
             QString erro;
             EXPECT_TRUE(gravacao.acrescentar(caminho(QStringLiteral("local.cfg")), "do outro", &erro) && gravacao.executar(&erro))
                 << erro.toStdString();
             EXPECT_EQ(lerArquivo(QStringLiteral("local.cfg")), QByteArray("do outro"));
         }},
        {"o outro fecha e varre a pasta", [&] { TextoArquivo::removerTemporariosAbandonados(pasta()); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto partida = [&] {
            c.outroPrograma();
            // The next start: the journal completed, then the sweep.
            TextoArquivo::GravacaoUnica::concluirInterrompida(pasta(), aceito);
            TextoArquivo::removerTemporariosAbandonados(pasta());
            EXPECT_EQ(sobras(), QStringList());
        };
        // clang-format off
        Conferir_Inteiro_em_Cada_Morte<QList<QByteArray>>(voltar, [&] { return gravarPar(pasta(), "novo a", "novo b"); }, partida, retrato,
                                                          {"velho a", "velho b"}, {"novo a", "novo b"}, descrever, 40);
        // clang-format on
    }
    TextoArquivo::GravacaoUnica::definirNomesDasGravacoes({});
}

// A save of B that would replace a file A's journal still had to put in place: A's file goes in
// first, B's save writes nothing (what B read is no longer in the file) and says so; tried again,
// it goes through.
TEST_F(GravacaoEntreProgramasTeste, GravacaoDoMesmoArquivoQueODiarioDeixadoNomeiaPedeOutraTentativa)
{
    TextoArquivo::GravacaoUnica::definirNomesDasGravacoes([](const QString &) { return true; });
    gravarArquivo(QStringLiteral("a.ini"), "velho a");
    gravarArquivo(QStringLiteral("b.ini"), "velho b");
    // A, killed once its journal is written, just before its first rename: the journal and both
    // new files wait.
    const QString diario = caminho(TextoArquivo::GravacaoUnica::nomeDoDiario());
    const pid_t a = ::fork();
    ASSERT_GE(a, 0);
    if (a == 0) {
        TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
            if (QFileInfo::exists(diario))
                _exit(0);
        };
        _exit(gravarPar(pasta(), "novo a", "novo b") ? 3 : 4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(a, &estado, 0), a);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    ASSERT_TRUE(QFileInfo::exists(diario));
    ASSERT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("velho a"));
    TextoArquivo::GravacaoUnica b(pasta());
    QString erro;
    ASSERT_TRUE(b.acrescentar(caminho(QStringLiteral("b.ini")), "de B", &erro));
    EXPECT_FALSE(b.executar(&erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("tente de novo"))) << erro.toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("novo a"));
    EXPECT_EQ(lerArquivo(QStringLiteral("b.ini")), QByteArray("novo b"));
    EXPECT_FALSE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario())));
    TextoArquivo::GravacaoUnica deNovo(pasta());
    ASSERT_TRUE(deNovo.acrescentar(caminho(QStringLiteral("b.ini")), "de B", &erro));
    EXPECT_TRUE(deNovo.executar(&erro)) << erro.toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("b.ini")), QByteArray("de B"));
    TextoArquivo::GravacaoUnica::definirNomesDasGravacoes({});
}

// A journal another account of the group planted names, as a save's temporary file, a name with
// a NUL or another control character (which the system would read as another file of the folder)
// or a file that no save made for that target: nothing is renamed onto the target. A line of the
// save's own pattern is completed.
TEST_F(GravacaoEntreProgramasTeste, DiarioPlantadoSoRenomeiaTemporariosDaPropriaGravacao)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QByteArray abas = "[Configuracoes_Abas]\r\nAbas_Ocultas=*abdome\r\n";
    const QByteArray medicos = "Dra. Ana\r\n";
    const QString diario = TextoArquivo::GravacaoUnica::nomeDoDiario();
    const auto aceito = [](const QString &relativo) { return relativo == QLatin1String("MEDICOS.DAT") || relativo == QLatin1String("abas.ini"); };
    // clang-format off
    const struct {
        const char *nome;
        QByteArray temporario;   // as written in the journal
    } recusados[] = {
        {"NUL no nome", "abas.ini%00.TMP"},
        {"quebra de linha no nome", "abas.ini%0A.TMP"},
        {"temporário que não é desta gravação", "abas.ini.TMP"},
        {"temporário de outro arquivo", "abas.ini.123-0123456789ab.TMP"},
    };
    // clang-format on
    for (const auto &c : recusados) {
        SCOPED_TRACE(c.nome);
        gravarArquivo(QStringLiteral("MEDICOS.DAT"), medicos);
        gravarArquivo(QStringLiteral("abas.ini"), abas);
        gravarArquivo(QStringLiteral("abas.ini.TMP"), abas);
        gravarArquivo(QStringLiteral("abas.ini.123-0123456789ab.TMP"), abas);
        // Planted by another account of the group.
        const QByteArray texto = "VELMORA-GRAVACAO 1\n" + c.temporario + "\tMEDICOS.DAT\t" + resumo(abas) + "\nfim\n";
        const int r = OutraConta::executarComo(OutraConta::kPrimeira, [&] {
            QFile f(caminho(diario));
            return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size() ? 0 : 1;
        });
        ASSERT_EQ(r, 0);
        QString erro;
        EXPECT_FALSE(TextoArquivo::GravacaoUnica::concluirInterrompida(pasta(), aceito, &erro));
        EXPECT_TRUE(erro.contains(QStringLiteral("recusada"))) << erro.toStdString();
        EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), medicos);
        EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), abas);
        EXPECT_FALSE(QFileInfo::exists(caminho(diario)));
    }
    // The save's own pattern, beside its target.
    const QByteArray novos = "Dr. Novo\r\n";
    gravarArquivo(QStringLiteral("MEDICOS.DAT.4242-00000000abcd.TMP"), novos);
    struct stat st = {};
    ASSERT_EQ(::lstat(QFile::encodeName(caminho(QStringLiteral("MEDICOS.DAT.4242-00000000abcd.TMP"))).constData(), &st), 0);
    gravarArquivo(diario,
                  "VELMORA-GRAVACAO 1\nMEDICOS.DAT.4242-00000000abcd.TMP\tMEDICOS.DAT\t" + resumo(novos) + "\t\t\t"
                      + QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + "\nfim\n");
    QString erro;
    EXPECT_TRUE(TextoArquivo::GravacaoUnica::concluirInterrompida(pasta(), aceito, &erro)) << erro.toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), novos);
}

// A temporary name is the save's own for its target only as nomeTemporario makes it, also when
// the target's name is so long that the temporary name takes only its start.
TEST(NomesTemporariosTeste, TemporarioDaPropriaGravacao)
{
    const QString longo = QString(250, QLatin1Char('a')) + QStringLiteral(".ini");
    for (const QString &alvo : {QStringLiteral("MEDICOS.DAT"), QStringLiteral("Ação.ini"), longo}) {
        SCOPED_TRACE(alvo.toStdString());
        const QString temporario = QFileInfo(TextoArquivo::nomeTemporario(QStringLiteral("/x/") + alvo)).fileName();
        EXPECT_TRUE(TextoArquivo::ehTemporarioDe(temporario, alvo)) << temporario.toStdString();
        EXPECT_FALSE(TextoArquivo::ehTemporarioDe(temporario, QStringLiteral("abas.ini")));
        EXPECT_FALSE(TextoArquivo::ehTemporarioDe(temporario + QStringLiteral(".TMP"), alvo));
    }
    EXPECT_FALSE(TextoArquivo::ehTemporarioDe(QStringLiteral("MEDICOS.DAT.TMP"), QStringLiteral("MEDICOS.DAT")));
    EXPECT_FALSE(TextoArquivo::ehTemporarioDe(QStringLiteral("MEDICOS.1-0123456789ab.TMP"), QStringLiteral("MEDICOS.DAT")));
    EXPECT_TRUE(TextoArquivo::temCaractereDeControle(QStringLiteral("a") + QChar(0) + QStringLiteral(".TMP")));
    EXPECT_TRUE(TextoArquivo::temCaractereDeControle(QStringLiteral("a\x1b")));
    EXPECT_FALSE(TextoArquivo::temCaractereDeControle(QStringLiteral("Relatório ação.ini")));
}

// A settings save reads the file it replaces (to give it back on a failure) no further than a
// settings file may be: a member's file grown sparse to a gigabyte in its place is refused unread,
// and nothing is written.
TEST_F(GravacaoEntreProgramasTeste, GravacaoNaoLeOArquivoQueSubstituiAlemDoTamanhoDoTipo)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QByteArray a = QFile::encodeName(caminho(QStringLiteral("a.ini")));
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                       [&] {
                                           const int fd = ::open(a.constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
                                           return fd >= 0 && ::ftruncate(fd, qint64(1) << 30) == 0 && ::close(fd) == 0 ? 0 : 1;
                                       }),
              0);
    TextoArquivo::GravacaoUnica gravacao(pasta());
    QString erro;
    EXPECT_FALSE(gravacao.acrescentar(caminho(QStringLiteral("a.ini")), "novo a", &erro, QString(), TextoArquivo::Limite::kTexto));
    EXPECT_EQ(erro,
              caminho(QStringLiteral("a.ini"))
                  + QStringLiteral(" tem 1073741824 bytes, mais que os %1 que um arquivo deste tipo pode ter").arg(TextoArquivo::Limite::kTexto));
    EXPECT_TRUE(gravacao.vazia());
    EXPECT_EQ(sobras(), QStringList());
    struct stat st = {};
    ASSERT_EQ(::stat(a.constData(), &st), 0);
    EXPECT_EQ(st.st_size, qint64(1) << 30);
}
