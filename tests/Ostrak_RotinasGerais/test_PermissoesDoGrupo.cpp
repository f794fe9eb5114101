// What the program writes is shared with the group of the program's users only inside the
// set-group-ID configuration folder; anywhere else (a physician's own folders) the umask rules.

#include "AmbienteDeTeste.h"
#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "TextoArquivo.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <sys/stat.h>

namespace {

// The group's rights and the owner's, as "rwx" triplets.
std::string direitos(const QString &caminho)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return "ausente";
    auto trio = [](bool r, bool w, bool x) { return std::string{r ? 'r' : '-', w ? 'w' : '-', x ? 'x' : '-'}; };
    return "dono " + trio(st.st_mode & S_IRUSR, st.st_mode & S_IWUSR, st.st_mode & S_IXUSR) + " grupo "
        + trio(st.st_mode & S_IRGRP, st.st_mode & S_IWGRP, st.st_mode & S_IXGRP);
}

} // namespace

class PermissoesDoGrupoTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        m_umask = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(m_umask);
        AmbienteDeTeste::TearDown();
    }
    mode_t m_umask = 022;
};

TEST_F(PermissoesDoGrupoTeste, SoNaPastaDoGrupoOGrupoGanhaOsDireitosDoDono)
{
    // The configuration folder as the setup leaves it: set-group-ID, group-writable.
    ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 02770), 0);
    const QString propria = m_temp.path() + QStringLiteral("/laudos/");
    ASSERT_TRUE(QDir().mkpath(propria));
    const QString origem = m_temp.path() + QStringLiteral("/origem/");
    ASSERT_TRUE(QDir().mkpath(origem));
    QFile modelo(origem + QStringLiteral("c.txt"));
    ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
    modelo.close();

    struct Caso {
        const char *escrita;
        std::function<bool(const QString &pasta)> escrever;
        QStringList criados; // files and folders it makes, under the folder
    };
    // clang-format off
    const std::vector<Caso> casos = {
        {"gravação atômica", [](const QString &p) { return TextoArquivo::gravar(p + QStringLiteral("a.ini"), QStringLiteral("x"), nullptr); },
         {QStringLiteral("a.ini")}},
        {"linha de log", [](const QString &p) {
             QFile f(p + QStringLiteral("b.log"));
             return TextoArquivo::abrirArquivoComum(f, QIODevice::WriteOnly | QIODevice::Append, nullptr);
         },
         {QStringLiteral("b.log")}},
        {"cópia para pasta nova", [&](const QString &p) { return CopyAllFiles(origem + QStringLiteral("*.txt"), p + QStringLiteral("copias"), false); },
         {QStringLiteral("copias"), QStringLiteral("copias/c.txt")}},
        {"pastas", [](const QString &p) { return TextoArquivo::criarPastas(p + QStringLiteral("x/y")); },
         {QStringLiteral("x"), QStringLiteral("x/y")}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        ASSERT_TRUE(c.escrever(pasta())) << c.escrita;
        ASSERT_TRUE(c.escrever(propria)) << c.escrita;
        for (const QString &criado : c.criados) {
            const bool ehPasta = QFileInfo(propria + criado).isDir();
            EXPECT_EQ(direitos(pasta() + criado), ehPasta ? "dono rwx grupo rwx" : "dono rw- grupo rw-")
                << c.escrita << ": " << criado.toStdString() << " in the configuration folder";
            EXPECT_EQ(direitos(propria + criado), ehPasta ? "dono rwx grupo r-x" : "dono rw- grupo r--")
                << c.escrita << ": " << criado.toStdString() << " in the physician's own folder";
        }
    }
}
