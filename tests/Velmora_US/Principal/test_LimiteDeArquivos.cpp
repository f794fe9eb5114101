// The program started where the system lets it hold fewer files open at once than it needs (a
// session's "ulimit -n", a service's LimitNOFILE): it says so in a box and stops before it reads or
// writes anything, never dies on the way nor calls a whole file damaged. Where only the soft limit
// is low it raises it and works as usual. And a file that could not be opened for want of
// descriptors is never said to be damaged.

#include "AmbienteDoProgramaReal.h"
#include "IniFile.h"
#include "OutraContaDoGrupo.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

class LimiteDeArquivosTeste : public AmbienteDoProgramaReal
{
};

TEST_F(LimiteDeArquivosTeste, AbaixoDoNecessarioUmaCaixaDizOQueFazerENadaMuda)
{
    const QByteArray configuracoes = "[ConfiguracoesGerais]\r\nConfigReiniciarFormulario=true\r\n";
    gravarArquivo(QStringLiteral("Velmora_US.ini"), configuracoes);
    const QString estudo = QStringLiteral("-PATIENT_ID:123");
    struct Caso {
        const char *limite; // as "ulimit" takes it
        bool inicia;
    };
    for (const Caso &c : {Caso{"-n 20", false}, Caso{"-n 24", false}, Caso{"-n 48", false}, Caso{"-S -n 20", true}}) {
        SCOPED_TRACE(c.limite);
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        m_iniciarSob = {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                        QStringLiteral("ulimit %1 && exec \"$0\" \"$@\"").arg(QLatin1String(c.limite))};
        const Execucao e = c.inicia ? executar({QStringLiteral("-plugin"), estudo},
                                               QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                                              "responder Sim\n"
                                                              "clicar btnGerarLaudoNovoEditor\n"))
                                    : executar({QStringLiteral("-plugin"), estudo}, QStringLiteral("responder OK\n"));
        m_iniciarSob.clear();
        const QStringList caixas = registroDoRoteiro().filter(QStringLiteral("arquivos ao mesmo tempo"));
        if (c.inicia) {
            EXPECT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
            EXPECT_EQ(caixas, QStringList());
            EXPECT_EQ(QDir(caminho(QStringLiteral("Retorno"))).entryList(QDir::Files).size(), 2) << "the report was handed back";
        } else {
            EXPECT_EQ(e.codigo, 1) << e.erros.toStdString() << log().toStdString();
            ASSERT_EQ(caixas.size(), 1) << log().toStdString();
            EXPECT_TRUE(caixas.first().contains(QStringLiteral("o sistema permite a este programa abrir no máximo"))) << caixas.first().toStdString();
            EXPECT_TRUE(caixas.first().contains(QStringLiteral("Nenhum arquivo foi alterado."))) << caixas.first().toStdString();
        }
        EXPECT_FALSE(log().contains(QStringLiteral("danificad"))) << log().toStdString();
        EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), configuracoes);
        EXPECT_EQ(QDir(pasta()).entryList({QStringLiteral("*danificado*")}, QDir::AllEntries | QDir::Hidden), QStringList());
        QDir(caminho(QStringLiteral("Retorno"))).removeRecursively();
    }
}

// A settings file read while the process may open no more files: the reason says so, and never
// that the file is damaged.
TEST_F(LimiteDeArquivosTeste, ArquivoQueNaoPodeSerAbertoPorFaltaDeDescritoresNaoEhDanificado)
{
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nConfigReiniciarFormulario=true\r\n");
    const QString motivo = OutraConta::perguntarComo(::geteuid(), [this] {
        // Every descriptor the limit allows taken.
        std::vector<int> tomados;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            tomados.push_back(fd);
        TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
        ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("ConfigReiniciarFormulario"), QString());
        for (const int fd : tomados)
            ::close(fd);
        const QList<TIniFile::Ilegivel> ilegiveis = TIniFile::tomarIlegiveis();
        return ilegiveis.isEmpty() ? QStringLiteral("(lido)") : ilegiveis.first().motivo;
    });
    EXPECT_TRUE(motivo.contains(QStringLiteral("não deixou o Velmora abrir mais arquivos"))) << motivo.toStdString();
    EXPECT_FALSE(motivo.contains(QStringLiteral("danificad"))) << motivo.toStdString();
}
