// Journaled writes of two programs (and two physicians' accounts of the group) on one
// configuration folder: a lock another account holds never freezes a save, a save or a sweep of
// one program never undoes what a killed program's journal still has to complete, and a journal
// planted by a member of the group never renames a file that its save did not write.

#include "AmbienteDeTeste.h"
#include "IniFile.h"
#include "MorteEmCadaOperacao.h"
#include "OutraContaDoGrupo.h"
#include "TextoArquivo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <string>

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
    static bool gravarPar(const QString &pasta, const QByteArray &a, const QByteArray &b)
    {
        TextoArquivo::GravacaoUnica gravacao(pasta);
        QString erro;
        return gravacao.acrescentar(pasta + QStringLiteral("a.ini"), a, &erro) && gravacao.acrescentar(pasta + QStringLiteral("b.ini"), b, &erro)
            && gravacao.executar(&erro);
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
        Conferir_Inteiro_em_Cada_Morte<QList<QByteArray>>(voltar, [&] { return gravarPar(pasta(), "novo a", "novo b"); }, partida, retrato,
                                                          {"velho a", "velho b"}, {"novo a", "novo b"}, descrever, 40);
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
    const struct {
        const char *nome;
        QByteArray temporario;   // as written in the journal
    } recusados[] = {
        {"NUL no nome", "abas.ini%00.TMP"},
        {"quebra de linha no nome", "abas.ini%0A.TMP"},
        {"temporário que não é desta gravação", "abas.ini.TMP"},
        {"temporário de outro arquivo", "abas.ini.123-0123456789ab.TMP"},
    };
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
    gravarArquivo(diario, "VELMORA-GRAVACAO 1\nMEDICOS.DAT.4242-00000000abcd.TMP\tMEDICOS.DAT\t" + resumo(novos) + "\nfim\n");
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
