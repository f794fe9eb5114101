#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"

#include <QMutexLocker>
#include <QThread>

#include <atomic>

class IniFileTeste : public AmbienteDeTeste {};

TEST_F(IniFileTeste, LeituraComASemanticaDoWindows)
{
    gravarArquivo(QStringLiteral("a.ini"),
                  "; comentario\r\n[Geral]\r\nChave=3,0\r\nchave=segunda\r\n Espacos =  a=b  \r\n[geral]\r\nOutra=x\r\n");
    TIniFile ini(caminho(QStringLiteral("a.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("CHAVE"), QStringLiteral("d")), QStringLiteral("3,0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Espacos"), QStringLiteral("d")), QStringLiteral("a=b"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Outra"), QStringLiteral("d")), QStringLiteral("d"))
        << "only the first section of that name counts";
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nada"), QStringLiteral("Chave"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("geral")), (QStringList{QStringLiteral("Chave"), QStringLiteral("chave"), QStringLiteral("Espacos")}));
}

TEST_F(IniFileTeste, EscritaMudaUmaLinhaNoLugarEAcrescentaNoFimDaSecao)
{
    gravarArquivo(QStringLiteral("a.ini"), "[A]\r\nx=1\r\n; nota\r\n\r\n[B]\r\ny=2\r\n");
    TIniFile ini(caminho(QStringLiteral("a.ini")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("C"), QStringLiteral("w"), QString()));
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nX=10\r\n; nota\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=\r\n"));
}

TEST_F(IniFileTeste, ArquivoWindows1252ENomeComOutraCaixa)
{
    gravarArquivo(QStringLiteral("abas.INI"), "[S]\r\nNome=Jos\xe9 \x80\r\n");
    TIniFile ini(caminho(QStringLiteral("abas.ini")));
    EXPECT_TRUE(ini.existia());
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Nome"), {}), QStringLiteral("José €"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Nome"), QStringLiteral("João"));
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.INI")), QStringLiteral("[S]\r\nNome=João\r\n").toUtf8()) << "written to the existing file";
}

TEST_F(IniFileTeste, LoteGravaUmaVezEFalhaEhInformada)
{
    TIniFile ini(caminho(QStringLiteral("novo.ini")));
    EXPECT_FALSE(ini.existia());
    {
        TIniFile::Lote lote(ini);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
        EXPECT_TRUE(lerArquivo(QStringLiteral("novo.ini")).isEmpty());
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("novo.ini")), QByteArray("[S]\r\na=1\r\n"));

    TIniFile semPasta(caminho(QStringLiteral("nao/existe.ini")));
    EXPECT_FALSE(semPasta.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_FALSE(semPasta.LastError().isEmpty());
}

TEST_F(IniFileTeste, OutraThreadNaoGravaEnquantoATravaDaPastaEstaPresa)
{
    gravarArquivo(QStringLiteral("a.ini"), "[A]\r\nx=1\r\n");
    std::atomic<bool> gravou{false};
    QThread *escritora = QThread::create([&] {
        TIniFile ini(caminho(QStringLiteral("a.ini")));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
        gravou = true;
    });
    {
        // An import or the central refresh swapping the set: the file cannot change meanwhile.
        QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
        escritora->start();
        QThread::msleep(50);
        EXPECT_FALSE(gravou);
        EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nx=1\r\n"));
        // The same thread may open the file while it holds the lock.
        EXPECT_EQ(TIniFile(caminho(QStringLiteral("a.ini"))).ReadString(QStringLiteral("A"), QStringLiteral("x"), {}), QStringLiteral("1"));
    }
    escritora->wait();
    delete escritora;
    EXPECT_TRUE(gravou);
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nx=2\r\n"));
}
