// The program started where the system lets it hold fewer files open at once than it needs (a
// session's "ulimit -n", a service's LimitNOFILE): it says so in a box and stops before it reads or
// writes anything, never dies on the way nor calls a whole file damaged. Where only the soft limit
// is low it raises it and works as usual. And a file that could not be opened for want of
// descriptors is never said to be damaged.

#include "AmbienteDoProgramaReal.h"
#include "IniFile.h"
#include "OutraContaDoGrupo.h"
#include "Principal/LimiteDeArquivos.h"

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

// At any hard limit below what it needs, down to one that leaves the window system no file to
// open, the program ends with status 1 and says why on stderr, whatever the display; where the
// limit leaves room for a window, the box says it too. Never does it hang.
TEST_F(LimiteDeArquivosTeste, EmQualquerLimiteUmaLinhaNoStderrEStatus1)
{
    // The real display of a session (Xvfb) and the one the tests use. From 6 files up: below, the
    // system's loader of the program's libraries may find no file to open (with the descriptors a
    // test runner leaves open), and the program never runs.
    const QStringList naTela = {QStringLiteral("xvfb-run"), QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24")};
    for (const bool real : {false, true}) {
        for (const int limite : {6, 7, 8, 9, 10, 12, 16, 19, 20, 32, 63}) {
            SCOPED_TRACE((real ? "xcb, limite " : "offscreen, limite ") + std::to_string(limite));
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            m_iniciarSob = (real ? naTela : QStringList())
                + QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("ulimit -n %1 && exec \"$0\" \"$@\"").arg(limite)};
            const Execucao e = executar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123")}, QStringLiteral("responder OK\n"), false,
                                        {{QStringLiteral("QT_QPA_PLATFORM"), real ? QStringLiteral("xcb") : QStringLiteral("offscreen")}});
            m_iniciarSob.clear();
            EXPECT_EQ(e.codigo, 1) << e.erros.toStdString();
            EXPECT_TRUE(e.erros.contains(QStringLiteral("o sistema permite a este programa abrir no máximo %1 arquivos").arg(limite)))
                << e.erros.toStdString();
            const QStringList caixas = registroDoRoteiro().filter(QStringLiteral("arquivos ao mesmo tempo"));
            EXPECT_LE(caixas.size(), 1);
            if (rlim_t(limite) >= LimiteDeArquivos::kParaACaixa) {
                EXPECT_EQ(caixas.size(), 1) << "the box, where there is room for it";
            }
        }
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
