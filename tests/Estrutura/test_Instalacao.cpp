// The set-up as the README tells it: the program a RIS and the physicians' accounts start is where
// the README's plug-in example says, with its read-only files beside it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
