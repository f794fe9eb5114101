// What the program removes in the shared folder at every start (the staging folders of a killed
// import) and at every close (the backups' oldest day folders), against a member of the group who
// made those folders and, once the removal has begun, puts a link to any folder in place of the
// next one: only the program's own entries go, a link as a link, and nothing outside changes.

#include "AmbienteDeTeste.h"
#include "OutraContaDoGrupo.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "Editor/DocumentosDoEditor.h"
#include "PastaAberta.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The day of the closes, after every day folder these tests make.
const QDate kHoje(2026, 3, 5);

// In the member's process: a folder of `arquivos` empty files, group-writable as the program
// makes its folders in the shared folder.
int criarPasta(const QByteArray &pasta, int arquivos)
{
    if (::mkdir(pasta.constData(), 02770) != 0 || ::chmod(pasta.constData(), 02770) != 0)
        return 1;
    for (int i = 0; i < arquivos; ++i) {
        const int fd = ::open((pasta + '/' + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
        if (fd < 0 || ::close(fd) != 0)
            return 2;
    }
    return 0;
}

} // namespace

class RemocoesNaPastaDoGrupo : public AmbienteDeTeste
{
protected:
    // Root's folder outside the shared folder, closed to everyone else, with files and a folder.
    QString prepararVitima()
    {
        const QString vitima = m_temp.path() + QStringLiteral("/de-root");
        for (const QString &arquivo : {QStringLiteral("/a.txt"), QStringLiteral("/b.txt"), QStringLiteral("/sub/c.txt")}) {
            QDir().mkpath(QFileInfo(vitima + arquivo).path());
            QFile f(vitima + arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("de root");
        }
        EXPECT_EQ(::chmod(QFile::encodeName(vitima).constData(), 0700), 0);
        return vitima;
    }
    // The member's move at the start of a removal: the folder `proxima` renamed away, and a link to
    // the victim in its place.
    static void trocarPorLink(const QByteArray &proxima, const QString &vitima)
    {
        ::rename(proxima.constData(), (proxima + ".guardada").constData());
        ::symlink(QFile::encodeName(vitima).constData(), proxima.constData());
    }
};

// The close prunes this account's backups to its 30 most recent days. Root's program saved on 32
// days, and its day folders were then left open to the group's writes as an older version left
// them (the first with 30,000 files, so that its removal takes a while); a member put a folder of
// its own and a link to root's folder outside in the second. Once the first day starts to go, the member tries to swap its folder for such a link
// and the second day itself too: both are refused (the close closed root's days to the group's
// writes as it counted them, and "Backup" is sticky). Root's folder outside keeps everything, root's
// own report of the second day goes, and the member's entries stay as they are, the link a link.
TEST_F(RemocoesNaPastaDoGrupo, BackupsAntigosNuncaLevamUmaPastaDeFora)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString vitima = prepararVitima();
    const QStringList antes = OutraConta::arvore(vitima);
    const QString backup = caminho(QStringLiteral("Backup"));
    const auto dia = [&](int i) {
        return QFile::encodeName(backup + u'/' + QDate(2026, 1, 1).addDays(i - 1).toString(QStringLiteral("yyyy.MM.dd")));
    };
    const QByteArray doMembro = dia(2) + "/do-membro", link = dia(2) + "/link";
    bool noMeio = false;
    for (int rodada = 0; rodada < 3 && !noMeio; ++rodada) {
        QDir(backup).removeRecursively();
        OutraConta::prepararBackup(backup);
        for (int i = 1; i <= 32; ++i) {
            ASSERT_TRUE(TDocumentosDoEditor::gravarBackup("{\\rtf1 Laudo.}", QStringLiteral("Laudo.rtf"),
                                                          QDateTime(QDate(2026, 1, 1).addDays(i - 1), QTime(8, 0)), nullptr));
            ASSERT_EQ(::chmod(dia(i).constData(), 02770), 0);
            for (int f = 0; f < (i == 1 ? 30000 : 0); ++f) {
                const int fd = ::open((dia(i) + '/' + QByteArray::number(f)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
                ASSERT_TRUE(fd >= 0 && ::close(fd) == 0);
            }
        }
        ASSERT_EQ(
            OutraConta::executarComo(OutraConta::kPrimeira,
                                     [&] { return criarPasta(doMembro, 1) || ::symlink(QFile::encodeName(vitima).constData(), link.constData()); }),
            0);
        OutraConta::AoComecarARemocao membro({dia(1)}, [&](const QByteArray &) {
            trocarPorLink(doMembro, vitima);
            trocarPorLink(dia(2), vitima);
        });
        TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
        noMeio = membro.parar();
        ASSERT_EQ(OutraConta::arvore(vitima), antes) << "round " << rodada;
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(dia(1))));
        EXPECT_FALSE(QFileInfo(QFile::decodeName(dia(2))).isSymLink()) << "the member cannot swap root's day";
        EXPECT_EQ(OutraConta::arvore(QFile::decodeName(dia(2))),
                  QStringList({QStringLiteral("do-membro"), QStringLiteral("do-membro/0"), QStringLiteral("link")}))
            << "root's report went; the member's entries stay";
        EXPECT_TRUE(QFileInfo(QFile::decodeName(link)).isSymLink()) << "the link stays a link";
        EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(dia(3) + "/08.00.00.Laudo.RTF")));
    }
    EXPECT_TRUE(noMeio) << "the member never acted in the middle of a removal";
}

// Every start removes the staging folders its own killed import left. This account made two (the
// first with 30,000 files), and a member swaps the other for a link to root's folder once the
// removal of either has begun: root's folder keeps everything, and each name is gone or a link,
// never followed. The member's links, one of a staging folder's name and one of another name, are
// left as they are: another account's entries are not this start's to remove.
TEST_F(RemocoesNaPastaDoGrupo, PastasDePreparoAbandonadasNuncaLevamUmaPastaDeFora)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString vitima = prepararVitima();
    const QStringList antes = OutraConta::arvore(vitima);
    const QByteArray a = QFile::encodeName(caminho(QStringLiteral(".importacao-AAAAAA")));
    const QByteArray b = QFile::encodeName(caminho(QStringLiteral(".importacao-BBBBBB")));
    const QByteArray desde = QFile::encodeName(caminho(QStringLiteral(".importacao-CCCCCC")));
    const QByteArray outro = QFile::encodeName(caminho(QStringLiteral(".importacao-de-outro-nome")));
    bool noMeio = false;
    for (int rodada = 0; rodada < 3 && !noMeio; ++rodada) {
        for (const QByteArray &p : {a, b, QByteArray(a + ".guardada"), QByteArray(b + ".guardada")})
            QDir(QFile::decodeName(p)).removeRecursively();
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [&] {
                                               ::unlink(desde.constData());
                                               ::unlink(outro.constData());
                                               if (::symlink(QFile::encodeName(vitima).constData(), desde.constData()) != 0
                                                   || ::symlink(QFile::encodeName(vitima).constData(), outro.constData()) != 0)
                                                   return 9;
                                               return 0;
                                           }),
                  0);
        ::unlink(a.constData());
        ::unlink(b.constData());
        ASSERT_EQ(criarPasta(a, 30000), 0);
        ASSERT_EQ(criarPasta(b, 30000), 0);
        OutraConta::AoComecarARemocao membro({a, b}, [&](const QByteArray &vigiada) { trocarPorLink(vigiada == a ? b : a, vitima); });
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        noMeio = membro.parar();
        ASSERT_EQ(OutraConta::arvore(vitima), antes) << "round " << rodada;
        for (const QByteArray &p : {a, b}) {
            struct stat st = {};
            EXPECT_TRUE(::lstat(p.constData(), &st) != 0 || S_ISLNK(st.st_mode)) << p.constData();
        }
        EXPECT_TRUE(QFileInfo(QFile::decodeName(desde)).isSymLink()) << "the member's own entry";
        EXPECT_TRUE(QFileInfo(QFile::decodeName(outro)).isSymLink()) << "not a name the program gives";
    }
    EXPECT_TRUE(noMeio) << "the member never acted in the middle of a removal";
}

// A member of the group makes a staging folder and 32 old days of backups of its own, fills the
// staging folder and the first day with 65,536 files each and takes away everyone's right to write
// in them (chmod 0555): another account's program can remove none of those files. That account's
// start and its close, twice each, never walk the staging folder (another account's) nor any of
// the member's days, which are not its own to prune, and leave all of them as they are and
// unnamed in the log; that account's own days beyond its 30 most recent still go.
TEST_F(RemocoesNaPastaDoGrupo, PastaQueEstaContaNaoPodeEsvaziarCustaNoMaximoUmaPassada)
{
    constexpr int kArquivos = 65536;
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString backup = caminho(QStringLiteral("Backup"));
    OutraConta::prepararBackup(backup);
    const QByteArray preparo = QFile::encodeName(caminho(QStringLiteral(".importacao-abcdef")));
    const auto dia = [&](int i) {
        return QFile::encodeName(backup + u'/' + QDate(2001, 1, 1).addDays(i - 1).toString(QStringLiteral("yyyy.MM.dd")));
    };
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                       [&] {
                                           for (const QByteArray &cheia : {preparo, dia(1)}) {
                                               if (const int r = criarPasta(cheia, kArquivos))
                                                   return r;
                                               if (::chmod(cheia.constData(), 0555) != 0)
                                                   return 3;
                                           }
                                           for (int i = 2; i <= 32; ++i)
                                               if (const int r = criarPasta(dia(i), 1))
                                                   return r;
                                           return 0;
                                       }),
              0);
    // The other account's own 32 days, a year later: its close prunes the two oldest.
    const auto proprio = [&](int i) { return QDateTime(QDate(2002, 1, 1).addDays(i - 1), QTime(8, 0)); };
    ASSERT_EQ(
        OutraConta::executarComo(OutraConta::kSegunda,
                                 [&] {
                                     for (int i = 1; i <= 32; ++i)
                                         if (!TDocumentosDoEditor::gravarBackup("{\\rtf1 Laudo.}", QStringLiteral("Laudo.rtf"), proprio(i), nullptr))
                                             return 1;
                                     return 0;
                                 }),
        0);
    const QString lidas = OutraConta::perguntarComo(OutraConta::kSegunda, [&] {
        const qint64 antes = TextoArquivo::PastaAberta::entradasLidasNaRemocao();
        for (int execucao = 0; execucao < 2; ++execucao) {
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
            TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(kHoje);
        }
        return QString::number(TextoArquivo::PastaAberta::entradasLidasNaRemocao() - antes);
    });
    EXPECT_EQ(lidas, QStringLiteral("0"));
    for (const QByteArray &cheia : {preparo, dia(1)})
        EXPECT_EQ(QDir(QFile::decodeName(cheia)).entryList(QDir::Files).size(), kArquivos) << cheia.constData();
    for (int i = 2; i <= 32; ++i)
        EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(dia(i) + "/0"))) << dia(i).constData();
    const auto nomeProprio = [&](int i) { return backup + u'/' + proprio(i).toString(QStringLiteral("yyyy.MM.dd")); };
    for (int i = 1; i <= 32; ++i)
        EXPECT_EQ(QFileInfo::exists(nomeProprio(i)), i > 2) << nomeProprio(i).toStdString();
    const QString log = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")));
    EXPECT_EQ(log.count(QStringLiteral(".importacao-abcdef")), 0) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("2001.")), 0) << log.toStdString();
}

// A member plants n staging folders of the program's name, each holding a file, and cut journals;
// this physician's own killed import left one of its own. This physician's start, for n from 1 to
// 2,000, removes its own and walks none of the member's: not one entry inside them is read, and
// all stay.
TEST_F(RemocoesNaPastaDoGrupo, PastasDePreparoDeUmMembroNaoSaoPercorridas)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString diario = ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario() + QStringLiteral(".corte");
    const auto doMembro = [&](int i) { return QFile::encodeName(caminho(QStringLiteral(".importacao-m%1").arg(i, 5, 36, QLatin1Char('0')))); };
    const QByteArray propria = QFile::encodeName(caminho(QStringLiteral(".importacao-PROPRI")));
    for (const int n : {1, 100, 2000}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [&] {
                                               for (int i = 0; i < n; ++i)
                                                   if (criarPasta(doMembro(i), 1) != 0 && errno != EEXIST)
                                                       return 1;
                                               const int fd = ::open(QFile::encodeName(caminho(diario)).constData(), O_WRONLY | O_CREAT, 0660);
                                               return fd >= 0 && ::close(fd) == 0 ? 0 : 2;
                                           }),
                  0);
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kSegunda, [&] { return criarPasta(propria, 3); }), 0);
        const QString lidas = OutraConta::perguntarComo(OutraConta::kSegunda, [&] {
            const qint64 antes = TextoArquivo::PastaAberta::entradasLidasNaRemocao();
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
            return QString::number(TextoArquivo::PastaAberta::entradasLidasNaRemocao() - antes);
        });
        struct stat st = {};
        EXPECT_NE(::lstat(propria.constData(), &st), 0) << "this physician's own staging folder went";
        // Its own folder's three files, and nothing of the member's.
        EXPECT_EQ(lidas, QStringLiteral("3"));
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(doMembro(i) + "/0"))) << doMembro(i).constData();
        EXPECT_TRUE(QFileInfo::exists(caminho(diario)));
    }
}
