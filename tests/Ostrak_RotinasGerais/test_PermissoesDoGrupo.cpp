// What the program writes is shared with the group of the program's users only inside the
// set-group-ID configuration folder; anywhere else (a physician's own folders) the umask rules.

#include "AmbienteDeTeste.h"
#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "OutraContaDoGrupo.h"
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

// A member of the group gives its own file the set-user-ID, set-group-ID and sticky bits; another
// account's save over it (root's, or another physician's) writes a file of that account's with the
// old file's read, write and execute rights only, by a single write and by several written as one.
// Outside the shared folder the rights are those bits as they were; in it, the group then gets
// what the owner has. (The system takes the first two bits off a file at a write by an account
// without root's rights: an empty file, written with no write at all, is saved too.)
TEST_F(PermissoesDoGrupoTeste, ArquivoSubstituidoSoLevaOsDireitosDeLerEscreverEExecutar)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    // A folder of the group that is not the shared one (no set-group-ID).
    const QString fora = caminho(QStringLiteral("fora/"));
    ASSERT_TRUE(QDir().mkpath(fora));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(fora).constData(), uid_t(-1), OutraConta::kGrupo), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(fora).constData(), 0770), 0);

    using Escrita = std::function<bool(const QString &arquivo, const QByteArray &bytes, QString *erro)>;
    const Escrita umArquivo = [](const QString &arquivo, const QByteArray &bytes, QString *erro) {
        return TextoArquivo::gravarBytes(arquivo, bytes, erro);
    };
    const Escrita comoUm = [this](const QString &arquivo, const QByteArray &bytes, QString *erro) {
        TextoArquivo::GravacaoUnica gravacao(pasta());
        return gravacao.acrescentar(arquivo, bytes, erro) && gravacao.executar(erro);
    };
    const struct {
        const char *onde;
        QString pasta;
        bool doGrupo;
        const char *escrita;
        Escrita escrever;
    } lugares[] = {
        {"fora da pasta do grupo", fora, false, "um arquivo", umArquivo},
        {"na pasta do grupo", pasta(), true, "um arquivo", umArquivo},
        {"na pasta do grupo", pasta(), true, "vários como um", comoUm},
    };
    const struct {
        mode_t antes, depois, depoisNaPastaDoGrupo;
    } modos[] = {{06777, 0777, 0777}, {04755, 0755, 0775}, {02775, 0775, 0775}};
    const struct {
        const char *quem;
        bool root;
    } contas[] = {{"root", true}, {"outro médico", false}};

    for (const auto &l : lugares) {
        const QString arquivo = l.pasta + QStringLiteral("Velmora_US.ini");
        const QByteArray nome = QFile::encodeName(arquivo);
        for (const auto &c : contas) {
            for (const auto &m : modos) {
                for (const QByteArray &bytes : {QByteArray("novo"), QByteArray()}) {
                    SCOPED_TRACE(std::string(l.onde) + ", " + l.escrita + ", " + c.quem + ", " + std::to_string(bytes.size()) + " bytes, modo 0"
                                 + QByteArray::number(m.antes, 8).toStdString());
                    ::unlink(nome.constData());
                    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                                       [&] {
                                                           const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                                                           const bool ok = fd >= 0 && ::write(fd, "do membro", 9) == 9 && ::fchmod(fd, m.antes) == 0;
                                                           return ::close(fd) == 0 && ok ? 0 : 1;
                                                       }),
                              0);
                    struct stat st = {};
                    ASSERT_EQ(::stat(nome.constData(), &st), 0);
                    ASSERT_EQ(st.st_mode & 07777, m.antes) << "the member's file as the member left it";
                    QString erro;
                    if (c.root) {
                        ASSERT_TRUE(l.escrever(arquivo, bytes, &erro)) << erro.toStdString();
                    } else {
                        ASSERT_EQ(OutraConta::perguntarComo(OutraConta::kSegunda,
                                                            [&] {
                                                                QString motivo;
                                                                return l.escrever(arquivo, bytes, &motivo) ? QString()
                                                                                                           : QStringLiteral("falhou: ") + motivo;
                                                            }),
                                  QString());
                    }
                    ASSERT_EQ(::stat(nome.constData(), &st), 0);
                    EXPECT_EQ(st.st_mode & 07777, l.doGrupo ? m.depoisNaPastaDoGrupo : m.depois) << std::oct << (st.st_mode & 07777);
                    QFile f(arquivo);
                    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == bytes);
                }
            }
        }
    }
}
