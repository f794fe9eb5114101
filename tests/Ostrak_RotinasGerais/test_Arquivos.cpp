/*
 * Runs the file and folder routines and the multi-file write against real files in a temporary
 * folder. A test on the fixture builds a small tree with the relative-path helpers, calls one
 * routine, then reads the disk back, because a return value alone would not show what was touched.
 * Links into the folder "fora" act as the probe: a routine that followed one would change, list or
 * copy what lies there. Read-only files provoke the failures that deletion and copying must
 * report. The tests that change state shared by the whole process, the current folder and the busy
 * indicator, put it back themselves.
 */
#include "AmbienteDeTeste.h"
#include "EsperaDeTeste.h"
#include "Excecoes.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "TextoArquivo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <sys/stat.h>

// A scratch tree under the test's temporary folder, with an "outside" folder that symbolic links
// point at, to show that nothing follows them there.
class ArquivosTeste : public AmbienteDeTeste
{
protected:
    QString p(const QString &relativo) const { return m_temp.path() + QLatin1Char('/') + relativo; }

    // Opening with WriteOnly truncates, so a second call on the same path replaces the content.
    // The ASSERT inside leaves only this helper: a failure is recorded, but the calling test goes
    // on. The data is on disk on return because f closes as it goes out of scope.
    void criar(const QString &relativo, const QByteArray &conteudo = QByteArray("x")) const
    {
        QDir().mkpath(QFileInfo(p(relativo)).absolutePath());
        QFile f(p(relativo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relativo.toStdString();
        f.write(conteudo);
    }
    void pasta(const QString &relativo) const { QDir().mkpath(p(relativo)); }
    // The arguments run link first, target second, the reverse of QFile::link. The target is
    // stored as a full path, so the link resolves the same from whichever folder it sits in.
    void link(const QString &relativo, const QString &alvoRelativo) const
    {
        ASSERT_TRUE(QFile::link(p(alvoRelativo), p(relativo))) << relativo.toStdString();
    }
    // On Unix, removing a file depends on the permissions of its folder, not its own. The folders
    // here stay writable, so where a test expects a refusal to delete, the routine has to look at
    // the file's own mode.
    void somenteLeitura(const QString &relativo) const
    {
        QFile::setPermissions(p(relativo), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    // QFileInfo::exists follows a link and answers false when its target is gone. The second half
    // counts such a link as present, so a test that expects a link to be deleted cannot pass just
    // because its target vanished.
    bool existe(const QString &relativo) const { return QFileInfo(p(relativo)).exists() || QFileInfo(p(relativo)).isSymLink(); }
    // The marker keeps a missing or unreadable file distinct from an empty one, so a failed
    // comparison shows which of the two happened.
    QByteArray ler(const QString &relativo) const
    {
        QFile f(p(relativo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // A folder outside the trees under test, with one file in it.
    void criarFora() const { criar(QStringLiteral("fora/segredo.rtf"), "segredo"); }
};

TEST(MascaraTeste, CuringasAoModoDoWindowsSemDistinguirMaiusculas)
{
    struct Caso {
        const char *nome;
        const char *mascara;
        bool casa;
    };
    // The star may stand for nothing (".tmp" matches "*.TMP"), while the question mark needs
    // exactly one character ("a.txt" fails "a?.txt"). A dot before a final star is optional, so
    // "*.*" takes a name with no extension and "nome.*" takes "nome" but not "nomes". A mask
    // ending in a dot asks for a name without an extension: "*." takes "semextensao" and refuses
    // "a.b".
    const Caso casos[] = {
        {"a.tmp", "*.TMP", true},
        {"A.TMP", "*.tmp", true},
        {"a.b.tmp", "*.TMP", true},
        {"a.tmpx", "*.TMP", false},
        {"atmp", "*.TMP", false},
        {".tmp", "*.TMP", true},
        {"Velmora_US.ini", "velmora*.INI", true},
        {"ab.txt", "a?.txt", true},
        {"a.txt", "a?.txt", false},
        {"abc.txt", "a?.txt", false},
        {"semextensao", "*.*", true},
        {"x.y", "*.*", true},
        {"nome", "nome.*", true},
        {"nomes", "nome.*", false},
        {"semextensao", "*.", true},
        {"a.b", "*.", false},
        {"ÁRVORE.rtf", "árvore.RTF", true},
        {"aXbXc", "a*b*c", true},
        {"aXbXd", "a*b*c", false},
    };
    // Both strings are decoded as UTF-8 because one pair differs in an accented capital, which
    // checks that ignoring case reaches beyond ASCII.
    for (const Caso &c : casos)
        EXPECT_EQ(Arquivos::casaComMascara(QString::fromUtf8(c.nome), QString::fromUtf8(c.mascara)), c.casa) << c.nome << " x " << c.mascara;
}

TEST_F(ArquivosTeste, EscolhaDePastaPeloSeletor)
{
    // The answers are queued before the calls and used up in order: the first call gets the
    // folder, the second gets nullopt, which stands for a cancelled dialog and comes back as an
    // empty string.
    dialogos->responderArquivo(QStringLiteral("/srv/laudos"));
    dialogos->responderArquivo(std::nullopt);
    EXPECT_EQ(BrowseDialog(QStringLiteral("Selecione a pasta onde os laudos devem ser gravados")), QStringLiteral("/srv/laudos"));
    EXPECT_EQ(BrowseDialog(QStringLiteral("Escolha")), QString()) << "cancelled";
    // An ASSERT, because the lines below index the list and must not run if no request was
    // recorded.
    ASSERT_EQ(dialogos->pedidosDeArquivo().size(), 2);
    EXPECT_EQ(dialogos->pedidosDeArquivo()[0].modo, Dialogos::PedidoDeArquivo::Modo::Pasta);
    EXPECT_EQ(dialogos->pedidosDeArquivo()[0].titulo, QStringLiteral("Selecione a pasta onde os laudos devem ser gravados"));
}

TEST_F(ArquivosTeste, SubpastasDiretas)
{
    criarFora();
    criar(QStringLiteral("so_arquivos/a.rtf"));
    // The list starts with a stray entry, so an empty result proves that the routine clears what
    // it was given instead of appending to it.
    QStringList lista{QStringLiteral("lixo")};
    Lista_SubPastas(p(QStringLiteral("so_arquivos")), lista);
    EXPECT_TRUE(lista.isEmpty());

    criar(QStringLiteral("Backup/2024-05-01/laudo.rtf"));
    pasta(QStringLiteral("Backup/2024-05-02/interna"));
    criar(QStringLiteral("Backup/solto.rtf"));
    link(QStringLiteral("Backup/atalho"), QStringLiteral("fora"));
    Lista_SubPastas(p(QStringLiteral("Backup")), lista);
    // The order of the listing is not part of what is checked. The loose file and the link to a
    // folder must both be absent, which leaves two entries.
    lista.sort();
    EXPECT_EQ(lista, QStringList({p(QStringLiteral("Backup/2024-05-01")), p(QStringLiteral("Backup/2024-05-02"))}));

    // The list still holds the two folders found above, so a missing folder must also empty it.
    Lista_SubPastas(p(QStringLiteral("nao_existe")), lista);
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(ArquivosTeste, BuscaRecursivaListaAPastaAntesDasSubpastasSemSairPorLinks)
{
    criarFora();
    criar(QStringLiteral("fora/sub/escondido.rtf"));
    criar(QStringLiteral("m/a.RTF"));
    criar(QStringLiteral("m/b.rtf"));
    criar(QStringLiteral("m/c.txt"));
    criar(QStringLiteral("m/sub/d.RTF"));
    criar(QStringLiteral("m/sub/e.txt"));
    criar(QStringLiteral("m/laudos.rtf/f.rtf")); // a folder whose own name matches
    link(QStringLiteral("m/fora.rtf"), QStringLiteral("fora/segredo.rtf"));
    link(QStringLiteral("m/dentro.rtf"), QStringLiteral("m/c.txt"));
    link(QStringLiteral("m/pastafora"), QStringLiteral("fora"));

    // The mask applies to the entry's own name: "dentro.rtf" is found although it points to
    // "c.txt", and the folder "laudos.rtf" is both listed and searched. "fora.rtf" matches by name
    // but is left out because its target lies outside "m", and "pastafora" is not entered.
    const QStringList r = Busca_Arquivos(p(QStringLiteral("m/*.RTF")));
    // clang-format off
    const QStringList proprios = {p(QStringLiteral("m/a.RTF")), p(QStringLiteral("m/b.rtf")),
                                  p(QStringLiteral("m/laudos.rtf")), p(QStringLiteral("m/dentro.rtf"))};
    // clang-format on
    const QStringList dasSubpastas = {p(QStringLiteral("m/sub/d.RTF")), p(QStringLiteral("m/laudos.rtf/f.rtf"))};
    // Four entries of the folder itself plus two from below make six. The test stops here on
    // another count, since the split that follows relies on it.
    ASSERT_EQ(r.size(), proprios.size() + dasSubpastas.size()) << r.join(QLatin1Char('\n')).toStdString();
    // Only the boundary between the groups is fixed: the first four must be the folder's own
    // matches and the last two those of the subfolders. Each half is sorted because the order
    // inside it is left open.
    QStringList primeiros = r.mid(0, proprios.size()), ultimos = r.mid(proprios.size());
    primeiros.sort();
    ultimos.sort();
    QStringList esperadosPrimeiros = proprios, esperadosUltimos = dasSubpastas;
    esperadosPrimeiros.sort();
    esperadosUltimos.sort();
    EXPECT_EQ(primeiros, esperadosPrimeiros);
    EXPECT_EQ(ultimos, esperadosUltimos);

    EXPECT_TRUE(Busca_Arquivos(p(QStringLiteral("nao_existe/*.RTF"))).isEmpty());

    // What each entry is, as the listing told it: a link is a link.
    QHash<QString, TextoArquivo::TipoDeEntrada> tipos;
    // Keyed by path, so the order of the results plays no part in this comparison.
    for (const EntradaEncontrada &e : Busca_Entradas(p(QStringLiteral("m/*.RTF"))))
        tipos.insert(e.caminho, e.tipo);
    using enum TextoArquivo::TipoDeEntrada;
    // clang-format off
    const QHash<QString, TextoArquivo::TipoDeEntrada> esperados = {
        {p(QStringLiteral("m/a.RTF")), Arquivo},
        {p(QStringLiteral("m/b.rtf")), Arquivo},
        {p(QStringLiteral("m/laudos.rtf")), Pasta},
        {p(QStringLiteral("m/dentro.rtf")), Link},
        {p(QStringLiteral("m/sub/d.RTF")), Arquivo},
        {p(QStringLiteral("m/laudos.rtf/f.rtf")), Arquivo},
    };
    // clang-format on
    EXPECT_EQ(tipos, esperados);
}

// A tree deeper than the search goes: each level's mask down to kProfundidadeMaxima levels below
// the mask's folder, the folder below them named as not read (or thrown without a list of such).
TEST_F(ArquivosTeste, BuscaDesceAteAProfundidadeMaximaEDizAPastaMaisFunda)
{
    // Three more than the limit: levels 0 to the limit must be found, and the two levels below
    // them hold matching files that must not turn up.
    constexpr int kNiveis = TextoArquivo::PastaAberta::kProfundidadeMaxima + 3;
    QString relativo = QStringLiteral("m");
    QStringList esperados;
    for (int i = 0; i < kNiveis; ++i) {
        criar(relativo + QStringLiteral("/x.RTF"));
        if (i <= TextoArquivo::PastaAberta::kProfundidadeMaxima)
            esperados.append(p(relativo + QStringLiteral("/x.RTF")));
        // Lengthened after the file is created, so the file of level i lies under i folders named
        // "n" and level 0 is "m" itself.
        relativo += QStringLiteral("/n");
    }
    // Removing the 5 characters of "x.RTF" leaves the deepest folder read, with its slash. Adding
    // "n/" names the first one not read: ".../n/x.RTF" becomes ".../n/" and then ".../n/n/".
    const QString maisFunda = esperados.last().chopped(5) + QStringLiteral("n/");
    QStringList ilegiveis;
    // The tree is a single chain, so the order is settled by depth and the lists are compared
    // unsorted. One message is expected although two folders lie too deep, because the lower one
    // is not reached.
    EXPECT_EQ(Busca_Arquivos(p(QStringLiteral("m/*.RTF")), &ilegiveis), esperados);
    EXPECT_EQ(ilegiveis,
              QStringList{QStringLiteral("Não foi possível ler a pasta \"%1\": está a mais de %2 níveis da pasta buscada")
                              .arg(maisFunda)
                              .arg(TextoArquivo::PastaAberta::kProfundidadeMaxima)});
    // With no list to take the message, the same unread folder becomes an exception, so a caller
    // cannot mistake a partial result for a full one.
    EXPECT_THROW(Busca_Arquivos(p(QStringLiteral("m/*.RTF"))), EVelmora);
}

TEST_F(ArquivosTeste, ExclusaoPorCuringaSoNaPastaDada)
{
    criarFora();
    criar(QStringLiteral("cfg/a.tmp"));
    criar(QStringLiteral("cfg/B.TMP"));
    criar(QStringLiteral("cfg/c.tmpx"));
    criar(QStringLiteral("cfg/d.ini"));
    criar(QStringLiteral("cfg/log_1.tmp"));
    criar(QStringLiteral("cfg/sub/h.tmp"));
    pasta(QStringLiteral("cfg/pasta.tmp"));
    link(QStringLiteral("cfg/f.tmp"), QStringLiteral("fora/segredo.rtf"));

    // The second argument is the start of the name and the third its extension, matched without
    // regard to case: "log_" with "TMP" removes "log_1.tmp" and leaves "a.tmp".
    EXPECT_TRUE(DeleteFilesWithWildCard(p(QStringLiteral("cfg")), QStringLiteral("log_"), QStringLiteral("TMP")));
    EXPECT_FALSE(existe(QStringLiteral("cfg/log_1.tmp")));
    EXPECT_TRUE(existe(QStringLiteral("cfg/a.tmp")));

    // An empty prefix matches by extension alone, and the trailing slash on the folder makes no
    // difference.
    EXPECT_TRUE(DeleteFilesWithWildCard(p(QStringLiteral("cfg/")), QString(), QStringLiteral("TMP")));
    for (const char *apagado : {"cfg/a.tmp", "cfg/B.TMP", "cfg/f.tmp"})
        EXPECT_FALSE(existe(QString::fromUtf8(apagado))) << apagado;
    // Matching is not enough to be deleted: "pasta.tmp" is a folder, "sub/h.tmp" lies one level
    // down, and the file in "fora" is only the target of the deleted link "f.tmp".
    for (const char *mantido : {"cfg/c.tmpx", "cfg/d.ini", "cfg/sub/h.tmp", "cfg/pasta.tmp", "fora/segredo.rtf"})
        EXPECT_TRUE(existe(QString::fromUtf8(mantido))) << mantido;
    EXPECT_EQ(ler(QStringLiteral("fora/segredo.rtf")), "segredo");

    criar(QStringLiteral("cfg/protegido.tmp"));
    somenteLeitura(QStringLiteral("cfg/protegido.tmp"));
    QString erro;
    EXPECT_FALSE(DeleteFilesWithWildCard(p(QStringLiteral("cfg")), QString(), QStringLiteral("tmp"), &erro));
    EXPECT_TRUE(existe(QStringLiteral("cfg/protegido.tmp")));
    EXPECT_TRUE(erro.contains(QStringLiteral("protegido.tmp"))) << erro.toStdString();

    // An empty folder means nothing, not the current folder.
    criar(QStringLiteral("atual/x.tmp"));
    // The current folder belongs to the whole process, so it is restored before the last check.
    // Inside "atual", a routine that read an empty folder name as the current folder would delete
    // "x.tmp".
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(p(QStringLiteral("atual")));
    EXPECT_TRUE(DeleteFilesWithWildCard(QString(), QString(), QStringLiteral("TMP")));
    QDir::setCurrent(anterior);
    EXPECT_TRUE(existe(QStringLiteral("atual/x.tmp")));
}

TEST_F(ArquivosTeste, ExclusaoDePasta)
{
    criarFora();
    criar(QStringLiteral("d/a.rtf"));
    criar(QStringLiteral("d/n1/n2/b.rtf"));
    pasta(QStringLiteral("d/n1/vazia"));
    link(QStringLiteral("d/n1/parafora"), QStringLiteral("fora"));
    link(QStringLiteral("d/arquivofora"), QStringLiteral("fora/segredo.rtf"));

    // Without the recursive flag only an empty folder goes. The refusal must come before any
    // content is touched, which the surviving "a.rtf" shows.
    EXPECT_FALSE(DeleteDirectory(p(QStringLiteral("d")), false)) << "not empty";
    EXPECT_TRUE(existe(QStringLiteral("d/a.rtf")));
    EXPECT_TRUE(DeleteDirectory(p(QStringLiteral("d")), true));
    EXPECT_FALSE(existe(QStringLiteral("d")));
    EXPECT_EQ(ler(QStringLiteral("fora/segredo.rtf")), "segredo") << "links are removed, never followed";

    pasta(QStringLiteral("vazia"));
    EXPECT_TRUE(DeleteDirectory(p(QStringLiteral("vazia")), false));
    EXPECT_FALSE(DeleteDirectory(p(QStringLiteral("vazia")), true)) << "already gone";

    link(QStringLiteral("atalho"), QStringLiteral("fora"));
    // The argument is itself a link to a folder: the link goes and the folder behind it keeps its
    // file.
    EXPECT_TRUE(DeleteDirectory(p(QStringLiteral("atalho")), true));
    EXPECT_FALSE(existe(QStringLiteral("atalho")));
    EXPECT_EQ(ler(QStringLiteral("fora/segredo.rtf")), "segredo");

    criar(QStringLiteral("r/protegido.rtf"));
    somenteLeitura(QStringLiteral("r/protegido.rtf"));
    QString erro;
    EXPECT_FALSE(DeleteDirectory(p(QStringLiteral("r")), true, &erro));
    EXPECT_TRUE(existe(QStringLiteral("r/protegido.rtf")));
    EXPECT_FALSE(erro.isEmpty());
}

TEST_F(ArquivosTeste, CopiaDePastaParaDentroDoDestinoMesclando)
{
    criar(QStringLiteral("cfg/Mascaras/a.rtf"), "novo a");
    criar(QStringLiteral("cfg/Mascaras/sub/b.rtf"), "b");
    criar(QStringLiteral("exp/Mascaras/a.rtf"), "velho a");
    criar(QStringLiteral("exp/Mascaras/z.rtf"), "z");

    int avisos = 0;
    QList<bool> estados;
    // The callback holds references to locals of this test, so it has to be cleared below before
    // they go out of scope; a later copy would otherwise call into dead variables.
    Arquivos::definirIndicadorDeOcupado([&](bool ocupado) {
        estados.append(ocupado);
        ++avisos;
    });
    QString erro;
    // "exp" exists, so the source folder lands inside it under its own name and merges with the
    // "Mascaras" already there: "a.rtf" is replaced, "sub/b.rtf" is added and "z.rtf", unknown to
    // the source, stays.
    EXPECT_TRUE(CopyAllFiles(p(QStringLiteral("cfg/Mascaras")), p(QStringLiteral("exp/")), false, &erro)) << erro.toStdString();
    Arquivos::definirIndicadorDeOcupado({});
    // One true and one false for the whole copy, not a pair for each file.
    EXPECT_EQ(estados, QList<bool>({true, false}));
    EXPECT_EQ(ler(QStringLiteral("exp/Mascaras/a.rtf")), "novo a");
    EXPECT_EQ(ler(QStringLiteral("exp/Mascaras/sub/b.rtf")), "b");
    EXPECT_EQ(ler(QStringLiteral("exp/Mascaras/z.rtf")), "z");

    // Into a folder that does not exist yet: the copy becomes that folder.
    EXPECT_TRUE(CopyAllFiles(p(QStringLiteral("cfg/Mascaras")), p(QStringLiteral("novo")), false));
    EXPECT_EQ(ler(QStringLiteral("novo/sub/b.rtf")), "b");

    // A pattern copies the matching entries into the destination.
    criar(QStringLiteral("cfg/Mascaras/c.txt"));
    EXPECT_TRUE(CopyAllFiles(p(QStringLiteral("cfg/Mascaras/*.RTF")), p(QStringLiteral("padrao")), false));
    EXPECT_EQ(ler(QStringLiteral("padrao/a.rtf")), "novo a");
    EXPECT_FALSE(existe(QStringLiteral("padrao/c.txt")));
    // The folder "sub" does not match "*.RTF", so neither it nor the "b.rtf" inside is copied: the
    // pattern picks entries of the top folder only.
    EXPECT_FALSE(existe(QStringLiteral("padrao/sub")));
}

TEST_F(ArquivosTeste, CopiaComRenomeacaoEmColisao)
{
    criar(QStringLiteral("o/laudo.rtf"), "novo");
    criar(QStringLiteral("d/laudo.rtf"), "original");
    // The third argument asks for a new name on collision. The first copy finds "laudo.rtf" taken
    // and becomes "laudo - Cópia.rtf"; the second finds both taken and gets "(2)". The file
    // already there keeps its content.
    EXPECT_TRUE(CopyAllFiles(p(QStringLiteral("o/laudo.rtf")), p(QStringLiteral("d")), true));
    EXPECT_TRUE(CopyAllFiles(p(QStringLiteral("o/laudo.rtf")), p(QStringLiteral("d")), true));
    EXPECT_EQ(ler(QStringLiteral("d/laudo.rtf")), "original");
    EXPECT_EQ(ler(QStringLiteral("d/laudo - Cópia.rtf")), "novo");
    EXPECT_EQ(ler(QStringLiteral("d/laudo - Cópia (2).rtf")), "novo");
}

TEST_F(ArquivosTeste, CopiaQueFalhaDizQueFalhou)
{
    criarFora();
    criar(QStringLiteral("o/a.rtf"), "a");
    criar(QStringLiteral("o/b.rtf"), "b");
    link(QStringLiteral("o/fora.rtf"), QStringLiteral("fora/segredo.rtf"));
    link(QStringLiteral("o/pastafora"), QStringLiteral("fora"));
    QString erro;
    // The two links that lead outside are refused, which makes the result false, but the copy does
    // not stop at them. A false result therefore does not mean that nothing was written.
    EXPECT_FALSE(CopyAllFiles(p(QStringLiteral("o")), p(QStringLiteral("d")), false, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("fora.rtf"))) << erro.toStdString();
    EXPECT_EQ(ler(QStringLiteral("d/a.rtf")), "a") << "the rest is still copied";
    EXPECT_EQ(ler(QStringLiteral("d/b.rtf")), "b");
    EXPECT_FALSE(existe(QStringLiteral("d/fora.rtf")));
    EXPECT_FALSE(existe(QStringLiteral("d/pastafora")));

    // A link in the destination is never written through.
    criar(QStringLiteral("o2/segredo.rtf"), "sobrescrito");
    pasta(QStringLiteral("d2"));
    link(QStringLiteral("d2/segredo.rtf"), QStringLiteral("fora/segredo.rtf"));
    EXPECT_FALSE(CopyAllFiles(p(QStringLiteral("o2/segredo.rtf")), p(QStringLiteral("d2")), false));
    EXPECT_EQ(ler(QStringLiteral("fora/segredo.rtf")), "segredo");

    // A read-only file in the destination is not replaced, even though its folder is writable.
    criar(QStringLiteral("d3/a.rtf"), "protegido");
    somenteLeitura(QStringLiteral("d3/a.rtf"));
    EXPECT_FALSE(CopyAllFiles(p(QStringLiteral("o/a.rtf")), p(QStringLiteral("d3")), false));
    EXPECT_EQ(ler(QStringLiteral("d3/a.rtf")), "protegido");

    EXPECT_FALSE(CopyAllFiles(p(QStringLiteral("nao_existe")), p(QStringLiteral("d")), false));
    EXPECT_FALSE(CopyAllFiles(p(QStringLiteral("o")), p(QStringLiteral("o/dentro")), false)) << "into itself";
    // The links still in "o" would be enough to make that copy fail, so the absence of "o/dentro"
    // is what shows it was refused before anything was created.
    EXPECT_FALSE(existe(QStringLiteral("o/dentro")));
}

TEST_F(ArquivosTeste, ProcessoPeloNomeCompletoDoPrograma)
{
    // The test program is the one process sure to be running, so it serves as the known positive
    // case.
    const QString proprio = QCoreApplication::applicationFilePath();
    const QString nome = QFileInfo(proprio).fileName();
    struct Caso {
        QString procurado;
        bool existe;
    };
    // Matches by file name or full path, without regard to case and with an optional ".EXE". The
    // name less its last character must fail, which rules out a prefix match, and an empty name
    // finds nothing.
    const QList<Caso> casos = {
        {nome.toUpper(), true},
        {nome, true},
        {proprio.toUpper(), true},
        {nome.toUpper() + QStringLiteral(".EXE"), true},
        {nome.left(nome.size() - 1), false},
        {QStringLiteral("velmora_processo_que_nao_existe.exe"), false},
        {QString(), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(processExists(c.procurado), c.existe) << c.procurado.toStdString();

    // A program name longer than the kernel's 15-character process name, of this run alone (tests
    // run side by side, and another run's copy must not count).
    const QString programa = QStringLiteral("velmora_processo_de_teste_%1").arg(QCoreApplication::applicationPid());
    const QString servico = p(programa);
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), servico));
    QFile::setPermissions(servico, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The file is already on disk but not started, so this shows that it is processes that are
    // looked up, not files.
    EXPECT_FALSE(processExists(programa + QStringLiteral(".exe")));
    QProcess processo;
    // It sleeps for as long as the test may wait, so that it still runs when a loaded machine
    // comes to the checks; it is killed after them.
    processo.start(servico, {QString::number(kLimiteDeEspera.count())});
    ASSERT_TRUE(processo.waitForStarted(kLimiteDeEsperaMs));
    EXPECT_TRUE(processExists(programa + QStringLiteral(".exe")));
    EXPECT_TRUE(processExists(programa.toUpper()));
    // The first 15 characters are "velmora_process", the name the kernel keeps for this process.
    EXPECT_FALSE(processExists(programa.left(15))) << "the kernel's short name is not the program";
    processo.kill();
    // A killed child keeps its process entry until its parent collects it. This wait does that, so
    // the check below does not meet a leftover entry.
    processo.waitForFinished(kLimiteDeEsperaMs);
    EXPECT_FALSE(processExists(programa + QStringLiteral(".exe")));
}

// A journal left in the folder is acted on only for temporary files and places inside the folder
// with the identity it names, for the names a save writes, through no link; any other is only
// removed, and so is a line of an older version, which names no identity (nothing it names is
// read). The folder is the group's: anyone of it may plant a journal, a temporary file, and a link
// in place of a folder.
TEST_F(ArquivosTeste, GravacaoUnicaInterrompidaSoAgeDentroDaPasta)
{
    // Hides the fixture's helper of the same name: this one takes a full path and returns an empty
    // array for a missing file.
    const auto ler = [](const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    criar(QStringLiteral("cfg/a.ini"), "antigo");
    criar(QStringLiteral("cfg/a.ini.1-00000000000a.TMP"), "novo");
    criar(QStringLiteral("fora.TMP"), "novo");
    criar(QStringLiteral("alheia/alvo.ini"), "de outra conta");
    criar(QStringLiteral("cfg/sub/alvo.ini.1-0000000000ab.TMP"), "novo"); // stands in "alheia" too once sub is a link
    criar(QStringLiteral("alheia/alvo.ini.1-0000000000ab.TMP"), "novo");
    // The temporary files hold the same text, so one digest fits them all and a wrong digest is
    // not what gets a journal refused below.
    const QByteArray resumo = QCryptographicHash::hash("novo", QCryptographicHash::Sha256).toHex();
    // A line's last fields: no file to put aside, no folder held, and the temporary file's identity.
    const auto identidade = [&](const QString &relativo) {
        // Uses lstat, so a link would give its own identity and not its target's. The device and
        // inode numbers make up the last field, after two empty ones; a missing file yields 0:0.
        struct stat st = {};
        return ::lstat(QFile::encodeName(p(relativo)).constData(), &st) == 0
            ? "\t\t\t" + QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino))
            : QByteArray("\t\t\t0:0");
    };
    // Taken once, because this temporary file is not created again. It must outlive the refused
    // journals: the accepted one at the end still names it by this identity.
    const QByteArray doA = identidade(QStringLiteral("cfg/a.ini.1-00000000000a.TMP"));
    const QString diario = QStringLiteral("cfg/") + TextoArquivo::GravacaoUnica::nomeDoDiario();
    // The names a save writes: here every file called "a.ini" or "alvo.ini", in any folder.
    const auto aceito = [](const QString &relativo) {
        // Looks only at the last part of the path, so "sub/alvo.ini" passes. In the case where
        // "sub" is a link, the refusal therefore has to come from the link and not from the name.
        return QFileInfo(relativo).fileName() == QLatin1String("a.ini") || QFileInfo(relativo).fileName() == QLatin1String("alvo.ini");
    };
    // Rebuilds "cfg/sub" as a real folder with a new temporary file, or as a link to "alheia". The
    // new file may have another inode, so its identity must be read after this call, as the
    // accepted journal below does.
    const auto ligarSub = [&](bool link) {
        QDir(p(QStringLiteral("cfg/sub"))).removeRecursively();
        QFile::remove(p(QStringLiteral("cfg/sub")));
        if (link)
            ASSERT_TRUE(QFile::link(p(QStringLiteral("alheia")), p(QStringLiteral("cfg/sub"))));
        else
            criar(QStringLiteral("cfg/sub/alvo.ini.1-0000000000ab.TMP"), "novo");
    };
    // clang-format off
    const struct {
        const char *nome;
        // The whole journal: a heading, a line for each file, and "fim" as the end mark, without
        // which it counts as cut short. A line gives the temporary file, its place, the SHA-256 of
        // the content and the identity fields, separated by tabs, with slashes in paths written as
        // %2F.
        QByteArray texto;
        bool subEhLink;
    } recusados[] = {
        {"um arquivo de fora", "VELMORA-GRAVACAO 1\n..%2Ffora.TMP\ta.ini\t" + resumo + identidade(QStringLiteral("fora.TMP")) + "\nfim\n", false},
        {"um lugar de fora", "VELMORA-GRAVACAO 1\na.ini.1-00000000000a.TMP\t..%2Fb.ini\t" + resumo + doA + "\nfim\n", false},
        {"outra identidade", "VELMORA-GRAVACAO 1\na.ini.1-00000000000a.TMP\ta.ini\t" + resumo + identidade(QStringLiteral("fora.TMP")) + "\nfim\n", false},
        {"uma versão anterior, sem identidade", "VELMORA-GRAVACAO 1\na.ini.1-00000000000a.TMP\ta.ini\t" + resumo + "\nfim\n", false},
        {"diário cortado", "VELMORA-GRAVACAO 1\na.ini.1-00000000000a.TMP\ta.ini\t" + resumo + doA + "\n", false},
        {"nome que nenhuma gravação escreve", "VELMORA-GRAVACAO 1\nsub%2Foutro.txt.1-0000000000ab.TMP\tsub%2Foutro.txt\t" + resumo + "\nfim\n", false},
        {"temporário de outra pasta", "VELMORA-GRAVACAO 1\nsub%2Falvo.ini.1-0000000000ab.TMP\ta.ini\t" + resumo + "\nfim\n", false},
        {"pasta que é um link", "VELMORA-GRAVACAO 1\nsub%2Falvo.ini.1-0000000000ab.TMP\tsub%2Falvo.ini\t" + resumo
             + identidade(QStringLiteral("alheia/alvo.ini.1-0000000000ab.TMP")) + "\nfim\n", true},
    };
    // clang-format on
    for (const auto &c : recusados) {
        SCOPED_TRACE(c.nome);
        ligarSub(c.subEhLink);
        criar(diario, c.texto);
        TextoArquivo::GravacaoUnica::concluirInterrompida(p(QStringLiteral("cfg")), aceito);
        // A refused journal is removed as well, so it is not met again at the next start of a
        // recovery.
        EXPECT_FALSE(QFileInfo::exists(p(diario)));
        EXPECT_EQ(ler(p(QStringLiteral("cfg/a.ini"))), QByteArray("antigo"));
        EXPECT_TRUE(QFileInfo::exists(p(QStringLiteral("fora.TMP"))));
        // "..%2Fb.ini" is relative to "cfg", so a write that obeyed it would land here, at the top
        // of the scratch tree.
        EXPECT_FALSE(QFileInfo::exists(p(QStringLiteral("b.ini"))));
        EXPECT_EQ(ler(p(QStringLiteral("alheia/alvo.ini"))), QByteArray("de outra conta")) << "written through the link";
        EXPECT_FALSE(QFileInfo::exists(p(QStringLiteral("cfg/sub/outro.txt"))));
    }
    ligarSub(false);
    // The accepted journal names two files, one of them in a real subfolder, each with a matching
    // digest and identity. Both must reach their places, with the journal gone afterwards.
    criar(diario,
          "VELMORA-GRAVACAO 1\na.ini.1-00000000000a.TMP\ta.ini\t" + resumo + doA + "\nsub%2Falvo.ini.1-0000000000ab.TMP\tsub%2Falvo.ini\t" + resumo
              + identidade(QStringLiteral("cfg/sub/alvo.ini.1-0000000000ab.TMP")) + "\nfim\n");
    EXPECT_TRUE(TextoArquivo::GravacaoUnica::concluirInterrompida(p(QStringLiteral("cfg")), aceito));
    EXPECT_EQ(ler(p(QStringLiteral("cfg/a.ini"))), QByteArray("novo"));
    EXPECT_EQ(ler(p(QStringLiteral("cfg/sub/alvo.ini"))), QByteArray("novo"));
    EXPECT_FALSE(QFileInfo::exists(p(QStringLiteral("cfg/a.ini.1-00000000000a.TMP"))));
    EXPECT_FALSE(QFileInfo::exists(p(diario)));
}

// Files written as one: a file that cannot be written gives the whole write up, and nothing of it
// reaches its place.
TEST_F(ArquivosTeste, GravacaoUnicaTudoOuNada)
{
    criar(QStringLiteral("a.txt"), "antigo");
    pasta(QStringLiteral("c.txt")); // a folder where a file should go: no write replaces it
    QString erro;
    {
        // The inner block ends the object's life before the checks, so they see the disk after its
        // destructor has run.
        TextoArquivo::GravacaoUnica gravacao(m_temp.path());
        // Success here means only that the new content was taken in. The file in its place is
        // still the old one, as the later read of "a.txt" shows.
        ASSERT_TRUE(gravacao.acrescentar(p(QStringLiteral("a.txt")), "novo", &erro));
        ASSERT_TRUE(gravacao.acrescentar(p(QStringLiteral("b.txt")), "novo", &erro));
        EXPECT_FALSE(gravacao.acrescentar(p(QStringLiteral("c.txt")), "novo", &erro));
        EXPECT_FALSE(erro.isEmpty());
    }
    QFile a(p(QStringLiteral("a.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("antigo"));
    EXPECT_FALSE(QFileInfo::exists(p(QStringLiteral("b.txt"))));
    // Hidden files are included so that a leftover temporary file whose name begins with a dot
    // would be found too.
    EXPECT_TRUE(QDir(m_temp.path()).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden).isEmpty());
}
