// Links that another account plants in the shared configuration folder lead no write of the
// program anywhere: every writer refuses a link (and says so), and the place the link points to
// stays as it was. The event log keeps one event to a line whatever the message holds.

#include "AmbienteDeTeste.h"
#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "OutraContaDoGrupo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every entry under pasta with its content ("<name>=<bytes>", folders as "<name>/").
QStringList retrato(const QString &pasta)
{
    QStringList r;
    QDir d(pasta);
    for (const QFileInfo &e : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (e.isDir() && !e.isSymLink()) {
            r.append(e.fileName() + QLatin1Char('/'));
            for (const QString &s : retrato(e.absoluteFilePath()))
                r.append(e.fileName() + QLatin1Char('/') + s);
            continue;
        }
        QFile f(e.absoluteFilePath());
        r.append(e.fileName() + QLatin1Char('=') + QString::fromUtf8(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?")));
    }
    return r;
}

} // namespace

class LinksNaPastaCompartilhada : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        Descobre_Pasta_de_Configuracoes();
        // A folder only root may enter, with a file in it: what a planted link aims at.
        m_secreta = m_temp.path() + QStringLiteral("/secreta");
        ASSERT_TRUE(QDir().mkpath(m_secreta));
        QFile alvo(m_secreta + QStringLiteral("/alvo"));
        ASSERT_TRUE(alvo.open(QIODevice::WriteOnly));
        alvo.write("original");
        alvo.close();
        ASSERT_EQ(::chmod(QFile::encodeName(m_secreta).constData(), 0700), 0);
        // The shared folder: anyone of the group may create entries in it.
        ASSERT_EQ(::chmod(QFile::encodeName(m_temp.path()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 0777), 0);
    }

    // Creates the links (name in the configuration folder -> target) as another account: as
    // "nobody" when the test runs as root, as the user running it otherwise.
    void plantar(const QList<std::pair<QString, QString>> &links)
    {
        auto criar = [&]() -> int {
            for (const auto &[nome, alvo] : links)
                if (::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(caminho(nome)).constData()) != 0)
                    return 2;
            return 0;
        };
        if (::geteuid() != 0) {
            ASSERT_EQ(criar(), 0);
            return;
        }
        const passwd *ninguem = ::getpwnam("nobody");
        ASSERT_NE(ninguem, nullptr);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(ninguem->pw_gid) != 0 || ::setuid(ninguem->pw_uid) != 0)
                _exit(1);
            _exit(criar());
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        ASSERT_EQ(WEXITSTATUS(estado), 0) << "1: could not become nobody, 2: could not create a link";
        struct stat st = {};
        ASSERT_EQ(::lstat(QFile::encodeName(caminho(links.first().first)).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, ninguem->pw_uid) << "the links belong to the other account";
    }

    QString m_secreta;
};

TEST_F(LinksNaPastaCompartilhada, EscritoresRecusamLinksEOAlvoFicaIntocado)
{
    const QString alvo = m_secreta + QStringLiteral("/alvo");
    const QString novo = m_secreta + QStringLiteral("/criado");
    plantar({
        {QStringLiteral("Velmora_US.ini"), alvo},
        {QStringLiteral("MEDICOS.DAT"), novo},
        {QStringLiteral("Retorno"), m_secreta},
        {QStringLiteral("Instala_Velmora_US.deb.part"), alvo},
        {QStringLiteral("VELMORA_LOG.LOG"), novo},
    });
    const QStringList antes = retrato(m_secreta);
    ASSERT_EQ(antes, QStringList{QStringLiteral("alvo=original")});

    struct Caso {
        const char *escritor;
        std::function<bool(QString *erro)> gravar;
        QString link; // the link the refusal names
    };
    // clang-format off
    const QList<Caso> casos = {
        {"file over a link to a file", [&](QString *e) { return TextoArquivo::gravar(caminho(QStringLiteral("Velmora_US.ini")), QStringLiteral("[x]\r\n"), e); },
         caminho(QStringLiteral("Velmora_US.ini"))},
        {"file over a link to a missing file",
         [&](QString *e) { return TextoArquivo::gravarBytes(caminho(QStringLiteral("MEDICOS.DAT")), "Dr. X\r\n", e); },
         caminho(QStringLiteral("MEDICOS.DAT"))},
        {"file in a folder that is a link",
         [&](QString *e) { return TextoArquivo::gravarBytes(caminho(QStringLiteral("Retorno/laudo.RTF")), "{\\rtf1 x}", e); },
         caminho(QStringLiteral("Retorno"))},
        {"folder made through a folder that is a link",
         [&](QString *e) { return TextoArquivo::criarPastas(caminho(QStringLiteral("Retorno/2026.03.05")), e); },
         caminho(QStringLiteral("Retorno"))},
        {"file opened to be written in place (a download's part)",
         [&](QString *e) {
             QFile parte(caminho(QStringLiteral("Instala_Velmora_US.deb.part")));
             return TextoArquivo::abrirArquivoComum(parte, QIODevice::ReadWrite | QIODevice::Unbuffered, e) && parte.resize(0);
         },
         caminho(QStringLiteral("Instala_Velmora_US.deb.part"))},
        {"copy of a folder into one whose file is a link",
         [&](QString *e) {
             const QString origem = m_temp.path() + QStringLiteral("/origem");
             QDir().mkpath(origem);
             QFile f(origem + QStringLiteral("/MEDICOS.DAT"));
             f.open(QIODevice::WriteOnly);
             f.write("Dr. Y\r\n");
             f.close();
             return CopyAllFiles(origem + QStringLiteral("/*"), pasta(), false, e);
         },
         caminho(QStringLiteral("MEDICOS.DAT"))},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QString erro;
        EXPECT_FALSE(c.gravar(&erro)) << c.escritor;
        EXPECT_TRUE(erro.contains(QStringLiteral("link simbólico"))) << c.escritor << ": " << erro.toStdString();
        EXPECT_TRUE(erro.contains(c.link)) << c.escritor << ": " << erro.toStdString();
        EXPECT_EQ(retrato(m_secreta), antes) << c.escritor;
    }
    // The event log too is a link here: the line is lost, nothing is created where it points.
    Alimenta_Log(QStringLiteral("Programa iniciado"));
    EXPECT_EQ(retrato(m_secreta), antes);
    // The links themselves stay: the program removes nothing it did not make.
    for (const QString &nome : {QStringLiteral("Velmora_US.ini"), QStringLiteral("Retorno"), QStringLiteral("VELMORA_LOG.LOG")})
        EXPECT_TRUE(QFileInfo(caminho(nome)).isSymLink()) << nome.toStdString();
    // A refusal is logged once the log is a file again.
    QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    EXPECT_FALSE(TextoArquivo::gravar(caminho(QStringLiteral("Velmora_US.ini")), QStringLiteral("[x]\r\n")));
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")))
                    .contains(QStringLiteral("Gravação recusada: %1 é um link simbólico").arg(caminho(QStringLiteral("Velmora_US.ini")))));
    EXPECT_EQ(retrato(m_secreta), antes);
}

TEST_F(LinksNaPastaCompartilhada, ArquivoComumContinuaSendoSubstituido)
{
    // The same writers on plain files and folders: nothing of the above stops an ordinary save.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[antigo]\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(caminho(QStringLiteral("Velmora_US.ini"))).constData(), 0640), 0);
    QString erro;
    ASSERT_TRUE(TextoArquivo::gravar(caminho(QStringLiteral("Velmora_US.ini")), QStringLiteral("[novo]\r\n"), &erro)) << erro.toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("[novo]\r\n"));
    EXPECT_EQ(QFileInfo(caminho(QStringLiteral("Velmora_US.ini"))).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser)
        << "a file that is replaced keeps its permissions";
    ASSERT_TRUE(TextoArquivo::criarPastas(caminho(QStringLiteral("Retorno/2026.03.05"))));
    ASSERT_TRUE(TextoArquivo::gravarBytes(caminho(QStringLiteral("Retorno/2026.03.05/laudo.RTF")), "{\\rtf1 x}", &erro)) << erro.toStdString();
    EXPECT_EQ(QDir(pasta()).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(LinksNaPastaCompartilhada, QuebraDeLinhaNaMensagemNaoForjaLinhaDoLog)
{
    const QString forjada = QStringLiteral("2026-01-01-00:00:00-root = Instalação concluída");
    const QStringList quebras = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\u2028"),
                                 QStringLiteral("\u0085")};
    for (const QString &quebra : quebras)
        Alimenta_Log(QStringLiteral("Erro: arquivo recusado") + quebra + forjada);
    const QByteArray log = lerArquivo(QStringLiteral("VELMORA_LOG.LOG"));
    const QList<QByteArray> linhas = log.split('\n');
    ASSERT_EQ(linhas.size(), quebras.size() + 1) << log.toStdString(); // the lines and the empty rest after the last
    for (int i = 0; i < quebras.size(); ++i) {
        // Each break is a blank: the message is all there, on its own line.
        const QString linha = QString::fromUtf8(linhas[i]);
        EXPECT_TRUE(linha.endsWith(QStringLiteral(" = Erro: arquivo recusado") + QString(quebras[i].size(), QLatin1Char(' ')) + forjada
                                   + QStringLiteral(".\r")))
            << linha.toStdString();
        EXPECT_EQ(linha.count(QLatin1Char('\r')), 1) << linha.toStdString();
    }
}

// Root makes folders in the shared folder ("A/B", the backups' "Backup/<day>") while a member of the
// group swaps a level with a link to root's folder outside, as fast as it can, round after round:
// every level is made and given its rights through the descriptor of the level above it, so the
// folder outside keeps its rights and nothing is made in it.
TEST_F(LinksNaPastaCompartilhada, PastasFeitasEnquantoUmMembroTrocaUmNivelPorLinkNaoMudamNadaFora)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 02777), 0);
    struct stat antes = {};
    ASSERT_EQ(::stat(QFile::encodeName(m_secreta).constData(), &antes), 0);
    const QStringList conteudo = retrato(m_secreta);
    const QByteArray a = QFile::encodeName(caminho(QStringLiteral("A"))), link = QFile::encodeName(caminho(QStringLiteral("A.link")));
    for (int rodada = 0; rodada < 300; ++rodada) {
        QDir(caminho(QStringLiteral("A"))).removeRecursively();
        QFile::remove(caminho(QStringLiteral("A")));
        QFile::remove(caminho(QStringLiteral("A.link")));
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [&] {
                                               return ::mkdir(a.constData(), 02777) || ::chmod(a.constData(), 02777)
                                                   || ::symlink(QFile::encodeName(m_secreta).constData(), link.constData());
                                           }),
                  0);
        {
            OutraConta::TrocaDeNomes membro(a, link);
            TextoArquivo::criarPastas(caminho(QStringLiteral("A/B/C")));
            TextoArquivo::criarPastas(caminho(QStringLiteral("A/Backup/2026.03.05")), nullptr, TextoArquivo::AcessoDoGrupo::Laudos);
            membro.parar();
        }
        struct stat depois = {};
        ASSERT_EQ(::stat(QFile::encodeName(m_secreta).constData(), &depois), 0);
        ASSERT_EQ(depois.st_mode, antes.st_mode) << "round " << rodada;
        ASSERT_EQ(retrato(m_secreta), conteudo) << "round " << rodada;
    }
}

// B's hard link, named as the event log, to A's lock file of the folder (the group may write both):
// a line of A's program, or of root's, goes to a log with that one name only. The name with a second
// one is put aside, and a new log begun that says so: A's lock file is as it was. A download's part
// file with a second name is refused as the writers refuse a link.
TEST_F(LinksNaPastaCompartilhada, ArquivoComOutroNomeNaoEGravadoEOLogRecomeca)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's hard link needs root to become that account";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString log = caminho(QStringLiteral("VELMORA_LOG.LOG")), trava = caminho(TextoArquivo::TravaDeGravacao::nome());
    const auto arquivosDoLog = [this] {
        return QDir(pasta()).entryList({QStringLiteral("VELMORA_LOG*")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    };
    for (const uid_t quem : {OutraConta::kPrimeira, uid_t(0)}) {
        SCOPED_TRACE(quem);
        for (const QString &nome : arquivosDoLog())
            ASSERT_TRUE(QFile::remove(caminho(nome)));
        QFile::remove(trava);
        // A's lock file, as a save of A's leaves it, and B's link to it.
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [this] {
                                               TextoArquivo::TravaDeGravacao t(pasta());
                                               return t.tentar() ? 0 : 1;
                                           }),
                  0);
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kSegunda,
                                           [&] { return ::link(QFile::encodeName(trava).constData(), QFile::encodeName(log).constData()); }),
                  0);
        struct stat daTrava = {};
        ASSERT_EQ(::stat(QFile::encodeName(trava).constData(), &daTrava), 0);
        ASSERT_EQ(daTrava.st_nlink, 2u);
        const QString linha = QStringLiteral("Programa iniciado pela conta %1").arg(quem);
        if (quem == 0)
            Alimenta_Log(linha);
        else
            ASSERT_EQ(OutraConta::executarComo(quem,
                                               [&] {
                                                   Alimenta_Log(linha);
                                                   return 0;
                                               }),
                      0);
        EXPECT_EQ(QFileInfo(trava).size(), 0) << "nothing written in A's lock file";
        const QStringList arquivos = arquivosDoLog();
        ASSERT_EQ(arquivos.size(), 2) << arquivos.join(QLatin1Char(' ')).toStdString();
        const QString deLado = arquivos.last();
        EXPECT_TRUE(deLado.startsWith(QStringLiteral("VELMORA_LOG.LOG.")) && deLado.endsWith(QStringLiteral(".afastado"))) << deLado.toStdString();
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(caminho(deLado)).constData(), &st), 0);
        EXPECT_EQ(st.st_ino, daTrava.st_ino) << "the second name put aside";
        ASSERT_EQ(::lstat(QFile::encodeName(log).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_nlink, 1u);
        const QStringList linhas = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 2) << linhas.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(linhas[0].endsWith(QStringLiteral(" = O arquivo de log %1 tinha também outro nome (um link fixo), e nada foi gravado "
                                                      "nele: ficou guardado como %2.")
                                           .arg(log, caminho(deLado))))
            << linhas[0].toStdString();
        EXPECT_TRUE(linhas[1].endsWith(QStringLiteral(" = ") + linha + QLatin1Char('.'))) << linhas[1].toStdString();
    }

    const QString parte = caminho(QStringLiteral("Instala_Velmora_US.deb.part"));
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kSegunda,
                                       [&] { return ::link(QFile::encodeName(trava).constData(), QFile::encodeName(parte).constData()); }),
              0);
    QFile emLugar(parte);
    QString erro;
    EXPECT_FALSE(TextoArquivo::abrirArquivoComum(emLugar, QIODevice::ReadWrite | QIODevice::Unbuffered, &erro));
    EXPECT_EQ(erro, QStringLiteral("não foi possível abrir %1: tem também outro nome (um link fixo); por segurança, nada é gravado nele").arg(parte));
    EXPECT_EQ(QFileInfo(trava).size(), 0);
}
