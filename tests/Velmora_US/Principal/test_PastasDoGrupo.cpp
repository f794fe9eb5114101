// Every folder the program makes in the shared configuration folder, as a physician's account
// started first (as root, with any umask) leaves it, can be used by another account of the group:
// the masks, the copies kept before a replacement, and the plug-in's return folder and the backups'
// folder, where every account hands back or keeps its backups and each entry stays its writer's
// (sticky); a day folder of backups is its maker's, which the group reads and writes nothing in.

#include "AmbienteDoPrincipal.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/WPRichText.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "OutraContaDoGrupo.h"
#include "Principal/ModoPlugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A group of the program's users that no account of the machine names: the test's own.
constexpr gid_t kGrupo = 4242;

struct PastaFeita {
    QString caminho;
    unsigned modo; // 02770; 03770 where each account's entries are its own (sticky); 02750 where only its maker writes
};

// What another account of the group does in each folder: 0 when it can list it, and create a file
// in it where the group writes (and cannot where it does not); otherwise 10 + the folder's index.
int usarComoOutraConta(const QList<PastaFeita> &pastas)
{
    for (int i = 0; i < pastas.size(); ++i) {
        const QByteArray pasta = QFile::encodeName(pastas[i].caminho);
        if (::access(pasta.constData(), R_OK | X_OK) != 0)
            return 10 + i;
        const QByteArray arquivo = pasta + "/de_outra_conta.txt";
        const int fd = ::open(arquivo.constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
        if (fd >= 0)
            ::close(fd);
        if ((fd >= 0) != bool(pastas[i].modo & S_IWGRP))
            return 10 + i;
    }
    return 0;
}

} // namespace

class PastasDoGrupoTeste : public AmbienteDoPrincipal
{
protected:
    void TearDown() override
    {
        ::umask(m_umask);
        AmbienteDoPrincipal::TearDown();
    }
    mode_t m_umask = ::umask(022);
};

TEST_F(PastasDoGrupoTeste, OutraContaDoGrupoUsaCadaPastaQueOProgramaFaz)
{
    for (const mode_t umask : {mode_t(077), mode_t(022), mode_t(002)}) {
        SCOPED_TRACE(umask);
        QDir(pasta()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pasta()));
        // The configuration folder as the setup leaves it.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(pasta()).constData(), uid_t(-1), kGrupo), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 02770), 0);
        ::umask(umask);

        // A start makes the masks folder; saving a report makes its backup's folders; a replacement
        // keeps copies in a dated folder; the plug-in's hand-back makes the return folder.
        TFormPrincipal *p = iniciar();
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Laudo.\\par}"));
        p->Documentos->Cria_Copia_Backup_do_Laudo(m_temp.path() + QStringLiteral("/laudo.rtf"));
        const QString copias = Cria_Pasta_Datada_de_Copias(QStringLiteral("teste"));
        m_principal.reset();
        p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026")});
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Laudo.\\par}"));
        ASSERT_TRUE(p->ModoPlugin->Devolve_XML_e_RTF());
        m_principal.reset();

        QList<PastaFeita> pastas = {{caminho(QStringLiteral("Mascaras")), 02770},
                                    {caminho(QStringLiteral("Backup")), 03770},
                                    {QFileInfo(copias).path(), 02770},
                                    {copias, 02770},
                                    {caminho(QStringLiteral("Retorno")), 03770}};
        const QStringList dias = QDir(caminho(QStringLiteral("Backup"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(dias.size(), 1);
        pastas.insert(2, {caminho(QStringLiteral("Backup/")) + dias.first(), 02750});

        for (const PastaFeita &f : pastas) {
            struct stat st = {};
            ASSERT_EQ(::stat(QFile::encodeName(f.caminho).constData(), &st), 0) << f.caminho.toStdString();
            EXPECT_EQ(st.st_mode & 07777, f.modo) << f.caminho.toStdString();
            if (::geteuid() == 0) {
                EXPECT_EQ(st.st_gid, kGrupo) << f.caminho.toStdString();
            }
        }
        if (::geteuid() != 0)
            continue; // another account needs root to become one; the rights above are what it meets

        // Another physician's account of the group: nobody, with the group.
        ASSERT_EQ(::chmod(QFile::encodeName(m_temp.path()).constData(), 0711), 0);
        const passwd *ninguem = ::getpwnam("nobody");
        ASSERT_NE(ninguem, nullptr);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            const gid_t grupos[] = {kGrupo};
            if (::setgroups(1, grupos) != 0 || ::setgid(ninguem->pw_gid) != 0 || ::setuid(ninguem->pw_uid) != 0)
                _exit(2);
            _exit(usarComoOutraConta(pastas));
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        const int r = WEXITSTATUS(estado);
        const int indice = r - 10;
        EXPECT_EQ(r, 0) << (indice >= 0 && indice < pastas.size() ? pastas[indice].caminho.toStdString() : std::string());
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one: only the rights it would meet were checked";
}

// Root's program saves a report's backup, whose day folder it makes, while a member of the group
// swaps that new folder with a link to root's folder outside as fast as it can, round after round:
// the folder is made and given its rights through descriptors, so the folder outside keeps its
// rights and receives no backup.
TEST_F(PastasDoGrupoTeste, BackupEnquantoUmMembroTrocaAPastaDoDiaPorLinkNaoMudaNadaFora)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciar();
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Laudo.\\par}"));
    const QString fora = m_temp.path() + QStringLiteral("/de-root");
    ASSERT_TRUE(QDir().mkpath(fora));
    ASSERT_EQ(::chmod(QFile::encodeName(fora).constData(), 0700), 0);
    const QString backup = caminho(QStringLiteral("Backup"));
    ASSERT_TRUE(QDir().mkpath(backup));
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 02777), 0);
    for (int rodada = 0; rodada < 150; ++rodada) {
        const QString dia = backup + QLatin1Char('/') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd"));
        const QByteArray nome = QFile::encodeName(dia), link = QFile::encodeName(dia + QStringLiteral(".link"));
        // What the last round left under either name (the member may have swapped them).
        for (const QString &e : {dia, dia + QStringLiteral(".link")}) {
            if (QFileInfo(e).isSymLink())
                QFile::remove(e);
            else
                QDir(e).removeRecursively();
        }
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [&] { return ::symlink(QFile::encodeName(fora).constData(), link.constData()) == 0 ? 0 : errno; }),
                  0);
        {
            OutraConta::TrocaDeNomes membro(nome, link);
            p->Documentos->Cria_Copia_Backup_do_Laudo(m_temp.path() + QStringLiteral("/laudo.rtf"));
            membro.parar();
        }
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(fora).constData(), &st), 0);
        ASSERT_EQ(st.st_mode & 07777, 0700u) << "round " << rodada;
        ASSERT_EQ(QDir(fora).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList()) << "round " << rodada;
    }
}
