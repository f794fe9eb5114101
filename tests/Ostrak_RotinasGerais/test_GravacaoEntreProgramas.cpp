// Journaled writes of two programs (and two physicians' accounts of the group) on one
// configuration folder: a lock another account holds never freezes a save.

#include "AmbienteDeTeste.h"
#include "OutraContaDoGrupo.h"
#include "TextoArquivo.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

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
