// The set-up as the README tells it: the program a RIS and the physicians' accounts start is where
// the README's plug-in example says, with its read-only files beside it, and the configuration
// folder it prepares lets every account of the group hand reports back.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kRaiz = QStringLiteral(VELMORA_SOURCE_DIR);

QString lerTexto(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(Instalacao, OProgramaDoExemploDoModoPluginEhOQueOSetupInstala)
{
    const QString leiame = lerTexto(kRaiz + QStringLiteral("/README.md"));
    const auto exemplo = QRegularExpression(QStringLiteral("^ +\"(/[^\"]+)\" -plugin"),
                                            QRegularExpression::MultilineOption).match(leiame);
    ASSERT_TRUE(exemplo.hasMatch()) << "the README's plug-in example";
    const QString programa = exemplo.captured(1);
    ASSERT_TRUE(programa.startsWith(QStringLiteral("/opt/"))) << programa.toStdString();

    // The run command installs under /opt as root; here the same install goes to a scratch prefix.
    const QString script = lerTexto(kRaiz + QStringLiteral("/tools/velmora.sh"));
    EXPECT_TRUE(script.contains(QStringLiteral("cmake --install build --prefix /opt")));
    EXPECT_TRUE(script.contains(QStringLiteral("PASTA_INSTALADA=\"") + QFileInfo(programa).path() + QLatin1Char('"')));
    QTemporaryDir prefixo;
    ASSERT_TRUE(prefixo.isValid());
    QProcess cmake;
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(VELMORA_BUILD_DIR),
                                          QStringLiteral("--prefix"), prefixo.path()});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    const QString instalado = prefixo.path() + programa.mid(int(qstrlen("/opt")));
    const QFileInfo info(instalado);
    EXPECT_TRUE(info.isFile() && info.isExecutable()) << instalado.toStdString();
    for (const char *arquivo : {"Velmora_US_changelog.txt", "Guia_de_inicio_rapido_do_Velmora.pdf", "velmora_us_help"})
        EXPECT_TRUE(QFileInfo::exists(info.path() + QLatin1Char('/') + QLatin1String(arquivo))) << arquivo;
}

// The set-up's preparation of the configuration folder ("pasta", also part of "run") brings a
// "Retorno" an older version left readable only by the group (and its files writable by it) to
// the rights every account's hand-back needs: group-writable, set-group-ID and sticky, its files
// readable by the group and changed only by their writer, and root's (no account may remove the
// others' pairs). It needs root; run by another account it changes nothing.
TEST(Instalacao, PreparacaoDaPastaAbreORetornoATodasAsContasDoGrupo)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString pasta = raiz.path() + QStringLiteral("/Ostrak");
    const QString retorno = pasta + QStringLiteral("/Retorno");
    ASSERT_TRUE(QDir().mkpath(retorno));
    ASSERT_EQ(::chmod(QFile::encodeName(retorno).constData(), 02750), 0);
    QFile antigo(retorno + QStringLiteral("/antigo.RTF"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();
    ASSERT_EQ(::chmod(QFile::encodeName(antigo.fileName()).constData(), 0660), 0);
    // Made by an account's older program: that account's.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(retorno).constData(), 65534, gid_t(-1)), 0);
    }
    // A group that exists on every machine stands for "velmora".
    const group *grupo = ::getgrgid(::getegid());
    ASSERT_NE(grupo, nullptr);
    QProcess script;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VELMORA_COMMON_APPDATA"), raiz.path());
    ambiente.insert(QStringLiteral("VELMORA_GRUPO"), QString::fromLocal8Bit(grupo->gr_name));
    script.setProcessEnvironment(ambiente);
    script.start(QStringLiteral("bash"), {kRaiz + QStringLiteral("/tools/velmora.sh"), QStringLiteral("pasta")});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    const auto modo = [](const QString &caminho) {
        struct stat st {};
        return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(modo(retorno), 02750u);
        return;
    }
    EXPECT_EQ(modo(pasta), 02770u);
    EXPECT_EQ(modo(retorno), 03770u);
    EXPECT_EQ(modo(antigo.fileName()) & 0070, 0040u);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(retorno).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "an account that owned it could remove the others' pairs";
}
