// The account's own record of the folders its program used in the configuration folder: written
// whole and read back as written; anything else in its place (a file not as the program writes it,
// a larger one, a FIFO, a link, another account's) counts as an empty record, and says why, without
// waiting or reading past its size; past the days a record holds, the oldest go.

#include "AmbienteDeTeste.h"
#include "PastaDaConta.h"
#include "PastasUsadas.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TextoArquivo::Identidade;
using TextoArquivo::PastasUsadas;

class PastasUsadasTeste : public AmbienteDeTeste
{
protected:
    // A record with "Backup", "Retorno" and three days, written; its path.
    QString gravado()
    {
        PastasUsadas r = PastasUsadas::ler();
        EXPECT_TRUE(r.disponivel());
        r.usarPasta(TextoArquivo::Pasta::Backup, {1, 2});
        r.usarPasta(TextoArquivo::Pasta::Retorno, {1, 3});
        for (int i = 1; i <= 3; ++i)
            r.acrescentarDia({QStringLiteral("2026.03.0%1").arg(i), {1, quint64(10 + i)}, {1, 2}});
        r.acrescentarDia({QStringLiteral("2026.03.04-k3j9x1"), {1, 20}, {1, 2}});
        QString erro;
        EXPECT_TRUE(r.gravar(&erro)) << erro.toStdString();
        return r.caminho();
    }
};

TEST_F(PastasUsadasTeste, OQueNaoFoiOProgramaQueGravouContaComoVazio)
{
    const QString caminho = gravado();
    {
        QString problema;
        const PastasUsadas r = PastasUsadas::ler(&problema);
        EXPECT_EQ(problema, QString());
        EXPECT_EQ(r.pasta(TextoArquivo::Pasta::Backup), (Identidade{1, 2}));
        EXPECT_EQ(r.pasta(TextoArquivo::Pasta::Retorno), (Identidade{1, 3}));
        ASSERT_EQ(r.dias().size(), 4);
        EXPECT_EQ(r.dias()[3].nome, QStringLiteral("2026.03.04-k3j9x1"));
        EXPECT_EQ(r.dias()[3].pasta, (Identidade{1, 20}));
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bom = f.readAll();
    f.close();
    const QByteArray fifo = "(FIFO)", link = "(link)", grande = QByteArray(PastasUsadas::kMaximoDeBytes + 1, '\n');
    const struct {
        const char *caso;
        QByteArray texto;
    } casos[] = {
        {"bytes que não são um registro",
         "\x7f"
         "ELF\x02\x01\x01"},
        {"cortado no meio de uma linha", bom.chopped(5)},
        {"sem o cabeçalho", bom.mid(bom.indexOf('\n') + 1)},
        {"um dia de nome que não é de dia", bom + "dia 1 30 1 2 ../../etc\n"},
        {"um dia de identidade que não é número", bom + "dia 1 x 1 2 2026.03.05\n"},
        {"uma linha de outra coisa", bom + "apagar tudo\n"},
        {"maior que um registro pode ser", grande},
        {"um FIFO no lugar", fifo},
        {"um link para o registro bom", link},
    };
    const QString bomAoLado = caminho + QStringLiteral(".bom");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(caminho);
        QFile::remove(bomAoLado);
        if (c.texto == fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
        } else if (c.texto == link) {
            QFile b(bomAoLado);
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
            b.write(bom);
            b.close();
            ASSERT_TRUE(QFile::link(bomAoLado, caminho));
        } else {
            QFile g(caminho);
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            g.write(c.texto);
        }
        QString problema;
        const PastasUsadas r = PastasUsadas::ler(&problema);
        EXPECT_TRUE(r.disponivel());
        EXPECT_FALSE(problema.isEmpty());
        EXPECT_FALSE(r.pasta(TextoArquivo::Pasta::Backup).valida());
        EXPECT_FALSE(r.pasta(TextoArquivo::Pasta::Retorno).valida());
        EXPECT_EQ(r.dias().size(), 0);
    }
    // Another account's file in its place (the account's own folder is its alone: only root could
    // put one there).
    if (::geteuid() == 0) {
        QFile::remove(caminho);
        QFile g(caminho);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bom);
        g.close();
        ASSERT_EQ(::chown(QFile::encodeName(caminho).constData(), 65534, 65534), 0);
        QString problema;
        EXPECT_EQ(PastasUsadas::ler(&problema).dias().size(), 0);
        EXPECT_FALSE(problema.isEmpty());
    }
    // What counted as empty is replaced whole at the next write, and read back.
    PastasUsadas r = PastasUsadas::ler();
    r.acrescentarDia({QStringLiteral("2026.03.05"), {1, 30}, {1, 2}});
    QFile::remove(caminho);
    QString erro;
    EXPECT_TRUE(r.gravar(&erro)) << erro.toStdString();
    QString problema;
    EXPECT_EQ(PastasUsadas::ler(&problema).dias().size(), 1);
    EXPECT_EQ(problema, QString());
}

// Days past the most a record holds: the oldest go (their folders are kept, never pruned), and the
// record stays no larger than it may be read.
TEST_F(PastasUsadasTeste, DiasAlemDoLimiteSaoOsMaisAntigos)
{
    PastasUsadas r = PastasUsadas::ler();
    ASSERT_TRUE(r.disponivel());
    const QDate primeiro(2020, 1, 1);
    for (int i = 0; i < PastasUsadas::kMaximoDeDias + 10; ++i)
        r.acrescentarDia({primeiro.addDays(i).toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("-abcdef"),
                          {~quint64(0), quint64(i + 1)},
                          {~quint64(0), ~quint64(0)}});
    QString erro;
    ASSERT_TRUE(r.gravar(&erro)) << erro.toStdString();
    QString problema;
    const PastasUsadas lido = PastasUsadas::ler(&problema);
    EXPECT_EQ(problema, QString());
    ASSERT_EQ(lido.dias().size(), PastasUsadas::kMaximoDeDias);
    QStringList nomes;
    for (const PastasUsadas::Dia &d : lido.dias())
        nomes.append(d.nome.left(10));
    EXPECT_FALSE(nomes.contains(primeiro.addDays(9).toString(QStringLiteral("yyyy.MM.dd"))));
    EXPECT_TRUE(nomes.contains(primeiro.addDays(10).toString(QStringLiteral("yyyy.MM.dd"))));
    EXPECT_LE(QFileInfo(lido.caminho()).size(), PastasUsadas::kMaximoDeBytes);
}

// The names of the day folders, as the program gives them and as it and the set-up read them back:
// a day's name and one with letters drawn give that day; anything else, or a name of that shape
// that is no date, gives none.
TEST_F(PastasUsadasTeste, NomesDosDiasLidosComoDados)
{
    const QDate dia(2026, 3, 5);
    EXPECT_EQ(TextoArquivo::nomeDoDia(dia), QStringLiteral("2026.03.05"));
    const QString sorteado = TextoArquivo::nomeSorteadoDoDia(dia);
    EXPECT_TRUE(sorteado.startsWith(QStringLiteral("2026.03.05-"))) << sorteado.toStdString();
    EXPECT_NE(sorteado, TextoArquivo::nomeSorteadoDoDia(dia));
    for (const QString &nome : {TextoArquivo::nomeDoDia(dia), sorteado, QStringLiteral("2026.03.05-k3j9x1")})
        EXPECT_EQ(TextoArquivo::diaDoNome(nome), dia) << nome.toStdString();
    for (const char *nome : {"2026.02.31", "2026.03.05-K3J9X1", "2026.03.05-k3j9x", "2026.03.05.separados-k3j9x1", "2026-03-05", "2026.3.05",
                             "20260.03.05", "Backup", ""})
        EXPECT_FALSE(TextoArquivo::diaDoNome(QString::fromLatin1(nome)).isValid()) << nome;
}
