// Every search for a free name (a damaged store's copy, a file set aside, the log put aside, a
// folder of copies, a copy renamed beside its original) ends, at the process's limit of open files
// too: it finds a name that was free, or fails and says so. However many of the names it would try
// a member of the group already made, it costs one listing of the folder, not a look for each.

#include "AmbienteDeTeste.h"
#include "EntradasPorCaminho.h"
#include "EsperaDeTeste.h"
#include "Excecoes.h"
#include "Intervalos.h"
#include "OutraContaDoGrupo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "PastaAberta.h"
#include "uCiaXml.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kResultado = QStringLiteral("RESULTADO: ");

// The searches, each as the program reaches it: what the child process runs at its limit, and
// the text it answers ("ok <path>", "falha <why>", or "feito" where the place tells).
struct Busca {
    const char *nome;
    std::function<QString(const QString &pasta)> executar;
};

QString resposta(const QString &caminho, const QString &erro)
{
    return caminho.isEmpty() ? QStringLiteral("falha ") + erro : QStringLiteral("ok ") + caminho;
}

const QList<Busca> &buscas()
{
    static const QList<Busca> b = {
        // The copy of a damaged store, made when it is read.
        {"copia do XML danificado",
         [](const QString &pasta) {
             TXMLConfig xml(pasta + QStringLiteral("frases.FRS"));
             return QStringLiteral("feito");
         }},
        // A file kept in a new dated folder of copies, and a folder of copies for an operation.
        {"copia em pasta datada",
         [](const QString &pasta) {
             try {
                 return resposta(Guarda_Copia_em_Pasta_Datada(pasta + QStringLiteral("frases.FRS"), false), {});
             } catch (const EVelmora &e) {
                 return resposta({}, e.mensagem());
             }
         }},
        {"pasta datada de copias",
         [](const QString &) {
             try {
                 return resposta(Cria_Pasta_Datada_de_Copias(QStringLiteral("teste")), {});
             } catch (const EVelmora &e) {
                 return resposta({}, e.mensagem());
             }
         }},
        // A copy that meets a file of its name gets " - Cópia" beside it.
        {"copia renomeada na colisao",
         [](const QString &pasta) {
             QString erro;
             const bool ok = CopyAllFiles(pasta + QStringLiteral("../origem/Laudo.rtf"), pasta + QStringLiteral("Destino"), true, &erro);
             return ok ? QStringLiteral("ok") : QStringLiteral("falha ") + erro;
         }},
        // A damaged file set aside beside itself.
        {"arquivo posto ao lado",
         [](const QString &pasta) {
             const QString destino = TextoArquivo::moverParaOLado(pasta + QStringLiteral("abas.ini"));
             return resposta(destino, QStringLiteral("não movido"));
         }},
        // The event log past its size, put aside under a free name.
        {"log posto de lado",
         [](const QString &) {
             Alimenta_Log(QStringLiteral("linha nova"));
             return QStringLiteral("feito");
         }},
    };
    return b;
}

// How many files the process may still open: all the others taken by /dev/null until released.
class DescritoresTomados
{
public:
    explicit DescritoresTomados(int livres)
    {
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_tomados.push_back(fd);
        for (int i = 0; i < livres && !m_tomados.empty(); ++i) {
            ::close(m_tomados.back());
            m_tomados.pop_back();
        }
    }
    ~DescritoresTomados()
    {
        for (const int fd : m_tomados)
            ::close(fd);
    }
    DescritoresTomados(const DescritoresTomados &) = delete;
    DescritoresTomados &operator=(const DescritoresTomados &) = delete;

private:
    std::vector<int> m_tomados;
};

} // namespace

// Run in a child process by NomesLivres.CadaBuscaTerminaNoLimiteDeArquivosAbertos: the search
// VELMORA_AUXILIAR_BUSCA with VELMORA_AUXILIAR_LIVRES files left to open, on the configuration
// folder the parent prepared.
TEST(ProcessoAuxiliar, BuscaDeNomeLivreNoLimite)
{
    const QString nome = qEnvironmentVariable("VELMORA_AUXILIAR_BUSCA");
    if (nome.isEmpty())
        GTEST_SKIP() << "só roda como processo auxiliar";
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
    Intervalos::definirImediato(true);
    const QString pasta = Pasta_de_Configuracoes_Prevista();
    // A limit of its own, small enough to fill.
    rlimit limite = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limite), 0);
    limite.rlim_cur = std::min<rlim_t>(limite.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limite), 0);
    for (const Busca &b : buscas()) {
        if (nome != QLatin1String(b.nome))
            continue;
        QString r;
        {
            const DescritoresTomados tomados(qEnvironmentVariableIntValue("VELMORA_AUXILIAR_LIVRES"));
            r = b.executar(pasta);
        }
        std::fputs(qPrintable(kResultado + r.replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n')), stdout);
        std::fflush(stdout);
        return;
    }
    FAIL() << "busca desconhecida: " << nome.toStdString();
}

class NomesLivres : public AmbienteDeTeste
{
protected:
    // Every file under the configuration folder whose name matches `filtro`, with its path.
    QStringList arquivos(const QString &filtro) const
    {
        QStringList r;
        QDirIterator i(pasta(), {filtro}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (i.hasNext())
            r.append(i.next());
        return r;
    }
    static QByteArray conteudo(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
};

TEST_F(NomesLivres, CadaBuscaTerminaNoLimiteDeArquivosAbertos)
{
    QRandomGenerator gerador(104);
    for (const Busca &b : buscas()) {
        for (const int livres : {0, 1, 2, 3, 4, 5, 6, 8, 12, 24}) {
            SCOPED_TRACE(std::string(b.nome) + ", arquivos livres: " + std::to_string(livres));
            // A fresh folder for each run: a damaged store, a file to set aside, a log past its
            // size, a copy's source and a destination that holds its name. The contents vary.
            ASSERT_TRUE(QDir(pasta()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(pasta() + QStringLiteral("Destino")));
            ASSERT_TRUE(QDir().mkpath(m_temp.path() + QStringLiteral("/origem")));
            const QByteArray marca = QByteArray::number(gerador.generate64());
            const QByteArray danificado = "<?xml version=\"1.0\"?>\r\n<XML_Configuration>\r\n  <Frases_Gerais A=\"" + marca + "\"";
            gravarArquivo(QStringLiteral("frases.FRS"), danificado);
            gravarArquivo(QStringLiteral("abas.ini"), "[x" + marca + "\r\n");
            gravarArquivo(QStringLiteral("Destino/Laudo.rtf"), "original " + marca);
            QFile origem(m_temp.path() + QStringLiteral("/origem/Laudo.rtf"));
            ASSERT_TRUE(origem.open(QIODevice::WriteOnly));
            origem.write("novo " + marca);
            origem.close();
            QByteArray log;
            while (log.size() <= 520000)
                log += "2001-01-01-08:00:00-ana = " + marca + "\r\n";
            gravarArquivo(QStringLiteral("VELMORA_LOG.LOG"), log);

            QProcess filho;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_BUSCA"), QString::fromUtf8(b.nome));
            ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_LIVRES"), QString::number(livres));
            filho.setProcessEnvironment(ambiente);
            filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProcessoAuxiliar.BuscaDeNomeLivreNoLimite")});
            ASSERT_TRUE(terminou(filho)) << "a busca não terminou";
            const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
            ASSERT_EQ(filho.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(filho.exitCode(), 0) << saida.toStdString() << filho.readAllStandardError().toStdString();
            const qsizetype inicio = saida.indexOf(kResultado);
            ASSERT_GE(inicio, 0) << saida.toStdString();
            const QString r = saida.mid(inicio + kResultado.size()).section(QLatin1Char('\n'), 0, 0);

            // Whatever the limit allowed: nothing was replaced, what was made holds what it should,
            // and a failure says why.
            EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), danificado);
            EXPECT_EQ(lerArquivo(QStringLiteral("Destino/Laudo.rtf")), "original " + marca);
            for (const QString &copia : arquivos(QStringLiteral("frases.FRS*")))
                EXPECT_EQ(conteudo(copia), danificado) << copia.toStdString();
            for (const QString &copia : arquivos(QStringLiteral("Laudo - C*")))
                EXPECT_EQ(conteudo(copia), "novo " + marca) << copia.toStdString();
            if (r.startsWith(QLatin1String("falha "))) {
                EXPECT_GT(r.size(), 6) << "a failure says why";
            } else if (r.startsWith(QLatin1String("ok "))) {
                EXPECT_TRUE(QFileInfo::exists(r.mid(3))) << r.toStdString();
            } else {
                EXPECT_TRUE(r == QLatin1String("feito") || r == QLatin1String("ok")) << r.toStdString();
            }
            const QStringList aoLado = QDir(pasta()).entryList({QStringLiteral("abas.ini.*")}, QDir::Files);
            if (aoLado.isEmpty())
                EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), "[x" + marca + "\r\n");
            else
                EXPECT_EQ(lerArquivo(aoLado.first()), "[x" + marca + "\r\n");
            const QStringList logs = QDir(pasta()).entryList({QStringLiteral("*VELMORA_LOG*")}, QDir::Files);
            QByteArray linhas;
            for (const QString &l : logs)
                linhas += lerArquivo(l);
            EXPECT_TRUE(linhas.contains(log)) << "no line of the log was lost";
        }
    }
}

// However many of its names a member made beforehand, each search costs the folder's one listing
// (the catalogue's) and as many looks as when none was made.
TEST_F(NomesLivres, UmaListagemPorMaisNomesTomadosQueHaja)
{
    ASSERT_TRUE(QDir().mkpath(m_temp.path() + QStringLiteral("/origem")));
    QFile origem(m_temp.path() + QStringLiteral("/origem/Laudo.rtf"));
    ASSERT_TRUE(origem.open(QIODevice::WriteOnly));
    origem.write("novo");
    origem.close();
    // The dated folders are named after the second they are made in: their names are taken for
    // each second of the next minute, from the start of each case.
    QDateTime inicio;
    const auto segundos = [&](const std::function<void(const QString &)> &tomar) {
        for (int s = 0; s < 60; ++s)
            tomar(inicio.addSecs(s).toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")));
    };

    struct Caso {
        const char *busca;
        // The n-th name taken (1: the first the search tries), made in the folder.
        std::function<void(int n)> tomar;
        // The search; the name it found (its last part).
        std::function<QString()> buscar;
        // The name expected when `tomados` names were taken.
        std::function<QString(int tomados)> esperado;
    };
    const auto numero = [](int n, const QString &modelo) { return n == 1 ? QString() : modelo.arg(n); };
    const QList<Caso> casos = {
        {"nome livre de uma pasta",
         [&](int n) { gravarArquivo(QStringLiteral("Retorno/laudo") + numero(n, QStringLiteral("-%1")) + QStringLiteral(".RTF"), "x"); },
         [&] {
             return TextoArquivo::PastaAberta::abrir(caminho(QStringLiteral("Retorno"))).nomeLivre(QStringLiteral("laudo"), QStringLiteral(".RTF"));
         },
         [&](int t) { return QStringLiteral("laudo") + numero(t + 1, QStringLiteral("-%1")) + QStringLiteral(".RTF"); }},
        {"copia renomeada na colisao",
         [&](int n) {
             gravarArquivo(n == 1 ? QStringLiteral("Destino/Laudo.rtf")
                                  : QStringLiteral("Destino/Laudo - Cópia") + numero(n - 1, QStringLiteral(" (%1)")) + QStringLiteral(".rtf"),
                           "x");
         },
         [&] {
             const QStringList antes = QDir(caminho(QStringLiteral("Destino"))).entryList(QDir::Files);
             CopyAllFiles(m_temp.path() + QStringLiteral("/origem/Laudo.rtf"), caminho(QStringLiteral("Destino")), true);
             const QStringList depois = QDir(caminho(QStringLiteral("Destino"))).entryList(QDir::Files);
             for (const QString &d : depois)
                 if (!antes.contains(d))
                     return d;
             return QString();
         },
         [&](int t) {
             return t == 0 ? QStringLiteral("Laudo.rtf")
                           : QStringLiteral("Laudo - Cópia") + numero(t, QStringLiteral(" (%1)")) + QStringLiteral(".rtf");
         }},
        {"pasta datada de copias",
         [&](int n) {
             segundos([&](const QString &s) {
                 QDir().mkpath(caminho(QStringLiteral("Copias_de_Seguranca/") + s + QStringLiteral("-teste") + numero(n, QStringLiteral("-%1"))));
             });
         },
         [&] { return QFileInfo(Cria_Pasta_Datada_de_Copias(QStringLiteral("teste"))).fileName(); },
         [&](int t) { return QStringLiteral("-teste") + numero(t + 1, QStringLiteral("-%1")); }},
        {"copia em pasta datada", // folders that already hold a copy of the file
         [&](int n) {
             segundos([&](const QString &s) {
                 const QString d = QStringLiteral("Copias_de_Seguranca/") + s + numero(n, QStringLiteral("-%1"));
                 QDir().mkpath(caminho(d));
                 gravarArquivo(d + QStringLiteral("/abas.ini"), "x");
             });
         },
         [&] {
             gravarArquivo(QStringLiteral("abas.ini"), "y");
             return QFileInfo(QFileInfo(Guarda_Copia_em_Pasta_Datada(caminho(QStringLiteral("abas.ini")), false)).path()).fileName();
         },
         [&](int t) { return numero(t + 1, QStringLiteral("-%1")); }},
    };
    for (const Caso &c : casos) {
        qint64 olhadasComUmTomado = -1;
        for (const int tomados : {1, 2, 9, 40}) {
            SCOPED_TRACE(std::string(c.busca) + ", nomes tomados: " + std::to_string(tomados));
            ASSERT_TRUE(QDir(pasta()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("Retorno"))));
            ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("Destino"))));
            inicio = QDateTime::currentDateTime();
            for (int n = 1; n <= tomados; ++n)
                c.tomar(n);
            TextoArquivo::PastaAberta::esquecerCatalogo();
            const int listagens = TextoArquivo::PastaAberta::listagensDoCatalogo();
            const qint64 olhadas = TextoArquivo::PastaAberta::olhadas();
            QString achado;
            try {
                achado = c.buscar();
            } catch (const EVelmora &e) {
                ADD_FAILURE() << e.mensagem().toStdString();
            }
            const qint64 custo = TextoArquivo::PastaAberta::olhadas() - olhadas;
            EXPECT_LE(TextoArquivo::PastaAberta::listagensDoCatalogo() - listagens, 2);
            EXPECT_TRUE(achado.endsWith(c.esperado(tomados))) << achado.toStdString() << ", not ..." << c.esperado(tomados).toStdString();
            if (tomados == 1)
                olhadasComUmTomado = custo;
            else
                EXPECT_EQ(custo, olhadasComUmTomado) << "looks for each name taken";
        }
    }
}

// A folder whose listing could not be made (no file left to open) is not taken for an empty one:
// once files can be opened again, its names are there.
TEST_F(NomesLivres, ListagemQueNaoPodeSerFeitaNaoEhPastaVazia)
{
    for (const int quantos : {1, 5, 60}) {
        ASSERT_TRUE(QDir(pasta()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("Mascaras"))));
        for (int i = 0; i < quantos; ++i)
            gravarArquivo(QStringLiteral("Mascaras/m%1.RTF").arg(i), "x");
        const QString r = OutraConta::perguntarComo(::geteuid(), [this] {
            TextoArquivo::PastaAberta::esquecerCatalogo();
            const TextoArquivo::PastaAberta mascaras = TextoArquivo::PastaAberta::abrir(caminho(QStringLiteral("Mascaras")));
            QStringList semArquivos;
            {
                const DescritoresTomados tomados(0);
                semArquivos = mascaras.nomes();
            }
            return QString::number(semArquivos.size()) + QLatin1Char(' ') + QString::number(mascaras.nomes().size());
        });
        EXPECT_EQ(r, QStringLiteral("0 %1").arg(quantos));
    }
}
