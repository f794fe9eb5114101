// Folders held open: a walk that never follows a link below the configuration folder, a removal
// that never leaves the folder it started in whatever a member of the group swaps meanwhile, reads
// that stop at their kind's size, and a catalogue that lists a folder once however many names are
// looked up in it.

#include "AmbienteDeTeste.h"
#include "EntradasPorCaminho.h"
#include "OutraContaDoGrupo.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

void criarArquivo(const QString &caminho, const QByteArray &conteudo = "x")
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(conteudo);
}

void criarLink(const QString &alvo, const QString &caminho)
{
    ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(caminho).constData()), 0) << caminho.toStdString();
}

} // namespace

class PastaAbertaTeste : public AmbienteDeTeste
{
protected:
    // A folder outside the configuration folder that nothing may touch, with its files.
    QString prepararFora()
    {
        const QString fora = m_temp.path() + QStringLiteral("/fora");
        criarArquivo(fora + QStringLiteral("/importante.RTF"), "importante");
        criarArquivo(fora + QStringLiteral("/sub/outro.RTF"), "outro");
        return fora;
    }
};

// Every level below the configuration folder is opened without following a link: a folder there
// replaced by a link is refused (with the link named), and so is a way out by "..", while a folder
// outside it is opened as its path says, through a link too.
TEST_F(PastaAbertaTeste, NenhumLinkNoCaminhoDentroDaConfiguracao)
{
    using TextoArquivo::PastaAberta;
    const QString fora = prepararFora();
    QDir().mkpath(caminho(QStringLiteral("Mascaras/Rotina")));
    criarLink(fora, caminho(QStringLiteral("Backup")));
    criarLink(fora, caminho(QStringLiteral("Mascaras/Link")));
    criarLink(fora, m_temp.path() + QStringLiteral("/atalho"));

    EXPECT_TRUE(PastaAberta::abrir(caminho(QStringLiteral("Mascaras/Rotina"))).aberta());
    QString erro;
    EXPECT_FALSE(PastaAberta::abrir(caminho(QStringLiteral("Backup/sub")), &erro).aberta());
    EXPECT_EQ(erro, caminho(QStringLiteral("Backup")) + QStringLiteral(" é um link simbólico; por segurança, nada é gravado através dele"));
    EXPECT_FALSE(PastaAberta::abrir(caminho(QStringLiteral("Mascaras/Link")), &erro).aberta());
    EXPECT_FALSE(PastaAberta::daConfiguracao().descer(QStringLiteral("Mascaras/../..")).aberta());
    // Outside, a physician's own folder: as its path says.
    EXPECT_TRUE(PastaAberta::abrir(m_temp.path() + QStringLiteral("/atalho/sub")).aberta());

    // Files: never opened through a link in the configuration folder, and a name is one name.
    const PastaAberta mascaras = PastaAberta::abrir(caminho(QStringLiteral("Mascaras")));
    criarLink(fora + QStringLiteral("/importante.RTF"), caminho(QStringLiteral("Mascaras/a.RTF")));
    int fd = mascaras.abrirArquivo(QStringLiteral("a.RTF"), O_RDONLY);
    int e = errno;
    EXPECT_LT(fd, 0);
    EXPECT_EQ(e, ELOOP);
    fd = mascaras.abrirArquivo(QStringLiteral("Rotina/../a.RTF"), O_RDONLY);
    e = errno;
    EXPECT_LT(fd, 0);
    EXPECT_EQ(e, EINVAL);
    QByteArray bytes;
    EXPECT_FALSE(TextoArquivo::lerBytes(caminho(QStringLiteral("Mascaras/a.RTF")), &bytes, &erro));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(erro.contains(QStringLiteral("link simbólico"))) << erro.toStdString();
}

// The removal walks the tree by descriptors: links inside (to a folder or a file outside) go as
// links, a read-only file stays when asked, and a tree deeper than the limit is left, said so.
TEST_F(PastaAbertaTeste, RemocaoApagaOsLinksComoLinksENuncaSaiDaPasta)
{
    using TextoArquivo::PastaAberta;
    const QString fora = prepararFora();
    const QStringList antes = OutraConta::arvore(fora);
    criarArquivo(caminho(QStringLiteral("Backup/2026.01.01/a.RTF")));
    criarArquivo(caminho(QStringLiteral("Backup/2026.01.01/n1/n2/b.RTF")));
    criarLink(fora, caminho(QStringLiteral("Backup/2026.01.01/n1/pasta")));
    criarLink(fora + QStringLiteral("/importante.RTF"), caminho(QStringLiteral("Backup/2026.01.01/n1/arquivo")));
    const PastaAberta backup = PastaAberta::abrir(caminho(QStringLiteral("Backup")));
    QString erro;
    EXPECT_TRUE(backup.removerPasta(QStringLiteral("2026.01.01"), &erro)) << erro.toStdString();
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Backup/2026.01.01"))));
    EXPECT_EQ(OutraConta::arvore(fora), antes);

    // A link in the folder's own place is removed as a link.
    criarLink(fora, caminho(QStringLiteral("Backup/2026.01.02")));
    EXPECT_TRUE(backup.removerPasta(QStringLiteral("2026.01.02")));
    EXPECT_FALSE(QFileInfo(caminho(QStringLiteral("Backup/2026.01.02"))).isSymLink());
    EXPECT_EQ(OutraConta::arvore(fora), antes);

    // Read-only, as Windows kept it: the file and its folders stay.
    criarArquivo(caminho(QStringLiteral("Backup/r/s/protegido.RTF")));
    ASSERT_EQ(::chmod(QFile::encodeName(caminho(QStringLiteral("Backup/r/s/protegido.RTF"))).constData(), 0444), 0);
    criarArquivo(caminho(QStringLiteral("Backup/r/solto.RTF")));
    EXPECT_FALSE(backup.removerPasta(QStringLiteral("r"), &erro, true));
    EXPECT_TRUE(erro.endsWith(QStringLiteral("protegido.RTF é somente leitura"))) << erro.toStdString();
    EXPECT_EQ(OutraConta::arvore(caminho(QStringLiteral("Backup/r"))), QStringList({QStringLiteral("s"), QStringLiteral("s/protegido.RTF")}));

    // Deeper than the limit: nothing below is lost silently, and the rest goes.
    QString fundo = caminho(QStringLiteral("Backup/fundo"));
    for (int i = 0; i <= PastaAberta::kProfundidadeMaxima; ++i)
        fundo += QStringLiteral("/n");
    ASSERT_TRUE(QDir().mkpath(fundo));
    EXPECT_FALSE(backup.removerPasta(QStringLiteral("fundo"), &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("níveis e não foi apagada"))) << erro.toStdString();
}

// A member of the group swaps a folder inside the tree with a link to a folder outside
// (renameat2 with RENAME_EXCHANGE) as fast as it can while the tree is removed, round after
// round: whatever the walk meets, the folder outside keeps every file.
TEST_F(PastaAbertaTeste, MembroQueTrocaUmaPastaPorLinkDuranteARemocaoNaoAlcancaNadaFora)
{
    using TextoArquivo::PastaAberta;
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString fora = prepararFora();
    const QStringList antes = OutraConta::arvore(fora);
    const QString backup = caminho(QStringLiteral("Backup"));
    ASSERT_TRUE(QDir().mkpath(backup));
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 02777), 0);
    const PastaAberta aberta = PastaAberta::abrir(backup);
    for (int rodada = 0; rodada < 40; ++rodada) {
        const QString dia = backup + QStringLiteral("/2026.01.01");
        for (int i = 0; i < 200; ++i)
            criarArquivo(dia + QStringLiteral("/sub/%1.RTF").arg(i));
        ASSERT_EQ(::chmod(QFile::encodeName(dia).constData(), 02777), 0);
        criarLink(fora, dia + QStringLiteral("/sub.link"));
        {
            OutraConta::TrocaDeNomes membro(QFile::encodeName(dia + QStringLiteral("/sub")), QFile::encodeName(dia + QStringLiteral("/sub.link")));
            aberta.removerPasta(QStringLiteral("2026.01.01"));
            membro.parar();
        }
        ASSERT_EQ(OutraConta::arvore(fora), antes) << "round " << rodada;
        QDir(dia).removeRecursively();
    }
}

// A read stops at the size its kind may have: a file grown sparse to a gigabyte by a member is
// refused unread (no memory taken for it), with its size and the limit said.
TEST_F(PastaAbertaTeste, LeituraParaNoTamanhoDoTipo)
{
    const QString grande = caminho(QStringLiteral("Velmora_US.ini"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(::ftruncate(f.handle(), qint64(1) << 30), 0);
    }
    QByteArray bytes;
    QString erro;
    EXPECT_FALSE(TextoArquivo::lerBytes(grande, &bytes, &erro));
    EXPECT_EQ(erro,
              grande
                  + QStringLiteral(" tem 1073741824 bytes, mais que os %1 que um arquivo deste tipo pode ter").arg(TextoArquivo::Limite::kQualquer));
    EXPECT_FALSE(TextoArquivo::lerBytes(grande, &bytes, &erro, TextoArquivo::Limite::kTexto));
    EXPECT_TRUE(bytes.isEmpty());
}

// However many names are looked up in a folder of many foreign entries, the folder is listed once:
// the system's notices keep the catalogue up to date, so a name another process makes meanwhile,
// under another letter case, is found without listing again.
TEST_F(PastaAbertaTeste, CatalogoListaAPastaUmaVezParaMuitasBuscas)
{
    using TextoArquivo::PastaAberta;
    for (int i = 0; i < 3000; ++i)
        criarArquivo(caminho(QStringLiteral("lixo-%1").arg(i)), QByteArray());
    const int antes = PastaAberta::listagensDoCatalogo();
    for (const char *nome : {"abas.ini", "local.cfg", "MEDICOS.DAT", "VELMORA.PRE", "REFRAP.RTF", "UPDATE_OK.FLG"})
        EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QLatin1String(nome))), caminho(QLatin1String(nome)));
    EXPECT_EQ(PastaAberta::listagensDoCatalogo() - antes, 1);
    // Another process writes "ABAS.INI" and removes a name the catalogue holds.
    ASSERT_EQ(OutraConta::executarComo(::geteuid(),
                                       [this] {
                                           QFile f(caminho(QStringLiteral("ABAS.INI")));
                                           return f.open(QIODevice::WriteOnly) && QFile::remove(caminho(QStringLiteral("lixo-7"))) ? 0 : 1;
                                       }),
              0);
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("abas.ini"))), caminho(QStringLiteral("ABAS.INI")));
    EXPECT_FALSE(PastaAberta::daConfiguracao().nomes().contains(QStringLiteral("lixo-7")));
    EXPECT_EQ(PastaAberta::listagensDoCatalogo() - antes, 1);
}

// A sweep asks the catalogue for its own names, by their start or their last extension, without
// regard to case; the other names of the folder are not among the answers.
TEST_F(PastaAbertaTeste, CatalogoDaOsNomesPeloInicioOuPelaExtensao)
{
    using TextoArquivo::PastaAberta;
    for (const char *nome : {"a.TMP", "b.tmp", "c.TMP.x", "d.tmpx", "TMP", ".importacao-Ab12Cd", ".IMPORTACAO-xy", "importacao-", "x.importacao-"})
        criarArquivo(caminho(QLatin1String(nome)), QByteArray());
    const PastaAberta pasta = PastaAberta::daConfiguracao();
    const auto ordenados = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(ordenados(pasta.nomesComExtensao(QStringLiteral("TMP"))), QStringList({QStringLiteral("a.TMP"), QStringLiteral("b.tmp")}));
    EXPECT_EQ(ordenados(pasta.nomesComPrefixo(QStringLiteral(".importacao-"))),
              QStringList({QStringLiteral(".IMPORTACAO-xy"), QStringLiteral(".importacao-Ab12Cd")}));
    EXPECT_EQ(pasta.nomesComPrefixo(QStringLiteral("nada")), QStringList());
    // Kept by the notices: a name made and one removed since.
    criarArquivo(caminho(QStringLiteral("e.Tmp")), QByteArray());
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("a.TMP"))));
    EXPECT_EQ(ordenados(pasta.nomesComExtensao(QStringLiteral("tmp"))), QStringList({QStringLiteral("b.tmp"), QStringLiteral("e.Tmp")}));
}

// A member makes names faster than their notices are read (more than the system's queue holds
// between two lookups), round after round: the folder's names are no longer sure. Within one
// operation the folder is listed again once at most; meanwhile a name is answered only where it
// is (checked on the folder itself), and the next operation lists the folder anew.
TEST_F(PastaAbertaTeste, AvisosPerdidosListamAPastaNoMaximoUmaVezPorOperacao)
{
    using TextoArquivo::PastaAberta;
    int fila = 16384;
    {
        QFile limite(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
        if (limite.open(QIODevice::ReadOnly))
            fila = limite.readAll().trimmed().toInt();
    }
    ASSERT_GT(fila, 0);
    criarArquivo(caminho(QStringLiteral("abas.ini")));
    criarArquivo(caminho(QStringLiteral("velho.ini")));
    const QByteArray pastaEmBytes = QFile::encodeName(pasta());
    // More names than the queue holds, made by another process.
    const auto encherAFila = [&](int rodada) {
        return OutraConta::executarComo(::geteuid(), [&] {
            for (int i = 0; i <= fila; ++i) {
                const int fd = ::open((pastaEmBytes + "/r" + QByteArray::number(rodada) + "-" + QByteArray::number(i)).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL, 0600);
                if (fd < 0 || ::close(fd) != 0)
                    return 1;
            }
            return 0;
        });
    };
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("ABAS.INI"))), caminho(QStringLiteral("abas.ini")));
    const int antes = PastaAberta::listagensDoCatalogo();
    {
        const TextoArquivo::OperacaoNaPasta operacao;
        for (int rodada = 0; rodada < 5; ++rodada) {
            SCOPED_TRACE(rodada);
            ASSERT_EQ(encherAFila(rodada), 0);
            // Known spellings are checked where they are; a name removed while notices were lost is
            // not given.
            EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("ABAS.INI"))), caminho(QStringLiteral("abas.ini")));
            if (rodada == 2) {
                ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("velho.ini"))));
                ASSERT_EQ(encherAFila(10), 0);
                EXPECT_EQ(PastaAberta::daConfiguracao().variantes(QStringLiteral("VELHO.INI")), QStringList());
            }
        }
        EXPECT_LE(PastaAberta::listagensDoCatalogo() - antes, 1);
    }
    // A name made under another spelling while notices were lost is found once the next operation
    // lists the folder again.
    ASSERT_EQ(encherAFila(11), 0);
    criarArquivo(caminho(QStringLiteral("LOCAL.CFG")));
    const TextoArquivo::OperacaoNaPasta seguinte;
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("local.cfg"))), caminho(QStringLiteral("LOCAL.CFG")));
    EXPECT_LE(PastaAberta::listagensDoCatalogo() - antes, 2);
}

// A system that gives the account no notices (its inotify instances all taken by its other
// programs): nothing keeps a listing, so none answers for long. Outside an operation every lookup
// lists the folder again, and a name made since, under another letter case (a settings file another
// program wrote), is found, and one removed since is not given; within an operation the folder is
// listed once. Notices are asked for again at each listing: once the system gives them, one listing
// serves every lookup again.
TEST_F(PastaAbertaTeste, SemAvisosDoSistemaNenhumaListagemRespondePorMuitoTempo)
{
    using TextoArquivo::PastaAberta;
    const auto devolverAvisos = qScopeGuard([] { PastaAberta::recusarAvisosDoSistema(false); });
    PastaAberta::recusarAvisosDoSistema(true);
    const auto ordenados = [](QStringList l) {
        l.sort();
        return l;
    };
    const PastaAberta pasta = PastaAberta::daConfiguracao();
    criarArquivo(caminho(QStringLiteral("velho.TMP")));
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("abas.ini"))), caminho(QStringLiteral("abas.ini")));
    EXPECT_EQ(pasta.nomesComExtensao(QStringLiteral("TMP")), QStringList{QStringLiteral("velho.TMP")});
    criarArquivo(caminho(QStringLiteral("ABAS.INI")));
    criarArquivo(caminho(QStringLiteral("novo.tmp")));
    criarArquivo(caminho(QStringLiteral(".importacao-Ab12Cd")));
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("velho.TMP"))));
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("abas.ini"))), caminho(QStringLiteral("ABAS.INI")));
    EXPECT_EQ(pasta.nomesComExtensao(QStringLiteral("tmp")), QStringList{QStringLiteral("novo.tmp")});
    EXPECT_EQ(pasta.nomesComPrefixo(QStringLiteral(".IMPORTACAO-")), QStringList{QStringLiteral(".importacao-Ab12Cd")});
    EXPECT_EQ(ordenados(pasta.nomes()), QStringList({QStringLiteral(".importacao-Ab12Cd"), QStringLiteral("ABAS.INI"), QStringLiteral("novo.tmp")}));

    int antes = PastaAberta::listagensDoCatalogo();
    {
        const TextoArquivo::OperacaoNaPasta operacao;
        for (const char *nome : {"abas.ini", "local.cfg", "MEDICOS.DAT", "VELMORA.PRE"})
            EXPECT_TRUE(TextoArquivo::resolverSemCaixa(caminho(QLatin1String(nome))).endsWith(QLatin1String(nome), Qt::CaseInsensitive));
        EXPECT_EQ(PastaAberta::listagensDoCatalogo() - antes, 1);
    }
    criarArquivo(caminho(QStringLiteral("LOCAL.CFG")));
    {
        const TextoArquivo::OperacaoNaPasta seguinte;
        EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("local.cfg"))), caminho(QStringLiteral("LOCAL.CFG")));
    }

    PastaAberta::recusarAvisosDoSistema(false);
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("medicos.dat"))), caminho(QStringLiteral("medicos.dat")));
    antes = PastaAberta::listagensDoCatalogo();
    criarArquivo(caminho(QStringLiteral("MEDICOS.DAT")));
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("novo.tmp"))));
    EXPECT_EQ(TextoArquivo::resolverSemCaixa(caminho(QStringLiteral("medicos.dat"))), caminho(QStringLiteral("MEDICOS.DAT")));
    EXPECT_EQ(pasta.nomesComExtensao(QStringLiteral("TMP")), QStringList());
    EXPECT_EQ(PastaAberta::listagensDoCatalogo() - antes, 0);
}

// The looks at an entry by its path, made through its folder held open: what the entry is, what a
// link there leads to and whether it is there give the answers QFileInfo gave by the path, for
// every kind of entry; a folder on the way that is a link is no way in. When the process may open
// no more files the look cannot be made, and the entry is taken as there.
TEST_F(PastaAbertaTeste, OlharPeloCaminhoDaAsRespostasDoQFileInfo)
{
    using TextoArquivo::TipoDeEntrada;
    const QString fora = prepararFora();
    criarArquivo(caminho(QStringLiteral("Mascaras/Abdome.RTF")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(caminho(QStringLiteral("Mascaras/fifo"))).constData(), 0600), 0);
    criarLink(QStringLiteral("Abdome.RTF"), caminho(QStringLiteral("Mascaras/paraArquivo")));
    criarLink(fora, caminho(QStringLiteral("Mascaras/paraPasta")));
    criarLink(QStringLiteral("sumiu.RTF"), caminho(QStringLiteral("Mascaras/quebrado")));
    struct Caso {
        const char *relativo;
        TipoDeEntrada tipo, destino;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"Mascaras/Abdome.RTF",  TipoDeEntrada::Arquivo, TipoDeEntrada::Arquivo},
        {"Mascaras",             TipoDeEntrada::Pasta,   TipoDeEntrada::Pasta},
        {"Mascaras/fifo",        TipoDeEntrada::Outro,   TipoDeEntrada::Outro},
        {"Mascaras/paraArquivo", TipoDeEntrada::Link,    TipoDeEntrada::Arquivo},
        {"Mascaras/paraPasta",   TipoDeEntrada::Link,    TipoDeEntrada::Pasta},
        {"Mascaras/quebrado",    TipoDeEntrada::Link,    TipoDeEntrada::Nenhuma},
        {"Mascaras/falta.RTF",   TipoDeEntrada::Nenhuma, TipoDeEntrada::Nenhuma},
        {"Falta/Abdome.RTF",     TipoDeEntrada::Nenhuma, TipoDeEntrada::Nenhuma},
    };
    // clang-format on
    for (const Caso &c : casos) {
        const QString p = caminho(QString::fromLatin1(c.relativo));
        SCOPED_TRACE(c.relativo);
        const QFileInfo info(p);
        EXPECT_EQ(TextoArquivo::tipoDe(p), c.tipo);
        struct stat st = {};
        EXPECT_EQ(TextoArquivo::tipoDoDestinoDe(p, &st), c.destino);
        EXPECT_EQ(c.destino == TipoDeEntrada::Arquivo, info.isFile());
        EXPECT_EQ(c.destino == TipoDeEntrada::Pasta, info.isDir());
        EXPECT_EQ(c.tipo == TipoDeEntrada::Link, info.isSymLink());
        EXPECT_EQ(TextoArquivo::existe(p), info.exists());
        if (c.destino == TipoDeEntrada::Arquivo)
            EXPECT_EQ(qint64(st.st_size), info.size());
    }
    EXPECT_FALSE(TextoArquivo::existe(QString()));
    // Through a folder that is a link: no way in, where QFileInfo followed it.
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Mascaras/paraPasta/importante.RTF"))).isFile());
    EXPECT_EQ(TextoArquivo::tipoDoDestinoDe(caminho(QStringLiteral("Mascaras/paraPasta/importante.RTF"))), TipoDeEntrada::Nenhuma);

    // Every descriptor the limit allows taken (in a child, so that this process keeps its own).
    const QString respostas = OutraConta::perguntarComo(::geteuid(), [this] {
        std::vector<int> tomados;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            tomados.push_back(fd);
        const bool arquivo = TextoArquivo::existe(caminho(QStringLiteral("Mascaras/Abdome.RTF")));
        for (const int fd : tomados)
            ::close(fd);
        return QString::number(arquivo);
    });
    EXPECT_EQ(respostas, QStringLiteral("1"));
}
