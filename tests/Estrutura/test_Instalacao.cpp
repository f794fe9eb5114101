// The set-up as the README tells it: the program a RIS and the physicians' accounts start is where
// the README's plug-in example says, with its read-only files beside it, and the configuration
// folder it prepares lets every account of the group hand reports back.

#include "EsperaDeTeste.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kRaiz = QStringLiteral(VELMORA_SOURCE_DIR);
// Another account of the group: "nobody".
constexpr uid_t kOutraConta = 65534;

QString lerTexto(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(Instalacao, OProgramaDoExemploDoModoPluginEhOQueOSetupInstala)
{
    const QString leiame = lerTexto(kRaiz + QStringLiteral("/README.md"));
    const auto exemplo = QRegularExpression(QStringLiteral("^ +\"(/[^\"]+)\" -plugin"), QRegularExpression::MultilineOption).match(leiame);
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
    // clang-format off
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(VELMORA_BUILD_DIR),
                                          QStringLiteral("--prefix"), prefixo.path()});
    // clang-format on
    ASSERT_TRUE(terminou(cmake));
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
    ASSERT_TRUE(terminou(script));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    const auto modo = [](const QString &caminho) {
        struct stat st = {};
        return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(modo(retorno), 02750u) << "run by another account than root, the preparation changes nothing";
        GTEST_SKIP() << "the rights the preparation gives need root";
    }
    EXPECT_EQ(modo(pasta), 02770u);
    EXPECT_EQ(modo(retorno), 03770u);
    EXPECT_EQ(modo(pasta + QStringLiteral("/Backup")), 03770u) << "made by the set-up, root's as \"Retorno\"";
    EXPECT_EQ(modo(antigo.fileName()) & 0070, 0040u);
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(retorno).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "an account that owned it could remove the others' pairs";
}

namespace {

// The set-up's preparation of the configuration folder as root runs it; its exit status and what
// it wrote to stderr.
struct Preparacao {
    int status = -1;
    QString erros;
};

// `descritores`: when set, the most files the set-up may hold open at once.
Preparacao prepararPasta(const QString &raiz, const QString &grupo, rlim_t descritores = 0)
{
    QProcess script;
    if (descritores) {
        script.setChildProcessModifier([descritores] {
            const rlimit limite{descritores, descritores};
            ::setrlimit(RLIMIT_NOFILE, &limite);
        });
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VELMORA_COMMON_APPDATA"), raiz);
    ambiente.insert(QStringLiteral("VELMORA_GRUPO"), grupo);
    script.setProcessEnvironment(ambiente);
    script.start(QStringLiteral("bash"), {kRaiz + QStringLiteral("/tools/velmora.sh"), QStringLiteral("pasta")});
    if (!terminou(script) || script.exitStatus() != QProcess::NormalExit)
        return {};
    return {script.exitCode(), QString::fromLocal8Bit(script.readAllStandardError())};
}

// Another account's group that the machine names, for VELMORA_GRUPO: as root, that of "nobody"
// (so that every change of group shows); otherwise the test's own, the only one it can give.
struct GrupoDeTeste {
    gid_t id = 0;
    QString nome;
};

GrupoDeTeste grupoDeTeste()
{
    const passwd *ninguem = ::getpwuid(kOutraConta);
    const gid_t id = ::geteuid() == 0 && ninguem ? ninguem->pw_gid : ::getegid();
    const group *g = ::getgrgid(id);
    return g ? GrupoDeTeste{id, QString::fromLocal8Bit(g->gr_name)} : GrupoDeTeste{};
}

struct Estado {
    uid_t dono = 0;
    gid_t grupo = 0;
    unsigned modo = 0;
};

std::optional<Estado> estado(const QString &caminho)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return std::nullopt;
    return Estado{st.st_uid, st.st_gid, unsigned(st.st_mode & 07777)};
}

std::string descrever(const std::optional<Estado> &e)
{
    if (!e)
        return "(não existe)";
    char texto[64];
    std::snprintf(texto, sizeof texto, "%u:%u %04o", unsigned(e->dono), unsigned(e->grupo), e->modo);
    return texto;
}

} // namespace

// A folder an older set-up left (root's alone, its files without group rights, a "Retorno" of an
// account that only the group could read, a "Backup" of an account with day folders the group
// could write) is brought, entry by entry, to the rights the README states: the group's, folders
// set-group-ID and group-writable, files group-readable and writable (executable where their owner
// may run them), nothing for others, and an account's entry never opened wider than it was; "Retorno" and "Backup" root's and sticky with their files only
// readable by the group; every folder in a sticky one (a day folder of "Backup", a folder in
// "Retorno") its owner's, read by the group and written by no one else, and so is what it holds.
// The owners' own rights stay, and every entry but those two its owner's.
TEST(Instalacao, PreparacaoDaPastaDaAUmaPastaAntigaOsDireitosDoGrupo)
{
    struct Entrada {
        const char *nome;
        bool pasta;
        unsigned antes;
        unsigned depois;
    };
    const Entrada entradas[] = {
        {"", true, 0700, 02770},
        {"Velmora_US.ini", false, 0600, 0660},
        {"local.cfg", false, 0644, 0660},
        {"abas.ini", false, 0400, 0460},
        {"executavel", false, 0755, 0770},
        {"Velmora_US.log", false, 0604, 0640},
        {"Backup", true, 0700, 03770},
        {"Backup/2024.01.02", true, 02770, 02750},
        {"Backup/2024.01.02/08.00.00.Laudo.RTF", false, 0660, 0640},
        {"Backup/2024.01.03", true, 0755, 02750},
        {"Backup/2024.01.03/fora", true, 0777, 02750},
        {"Backup/solto.RTF", false, 0666, 0640},
        {"Retorno", true, 02750, 03770},
        {"Retorno/A9.RTF", false, 0660, 0640},
        {"Retorno/A9.XML", false, 0600, 0640},
        {"Retorno/antigos", true, 0755, 02750},
        {"Retorno/antigos/A1.RTF", false, 0644, 0640},
    };
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString pasta = raiz.path() + QStringLiteral("/Ostrak");
    const auto caminho = [&](const char *nome) { return *nome ? pasta + QLatin1Char('/') + QLatin1String(nome) : pasta; };
    // Parents before their entries; the rights last, deepest first, so that a closed folder does not
    // stop the rest.
    for (const Entrada &e : entradas) {
        if (e.pasta) {
            ASSERT_TRUE(QDir().mkpath(caminho(e.nome)));
        } else {
            QFile f(caminho(e.nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    for (auto e = std::rbegin(entradas); e != std::rend(entradas); ++e)
        ASSERT_EQ(::chmod(QFile::encodeName(caminho(e->nome)).constData(), e->antes), 0) << e->nome;
    // "Retorno", "Backup" and a day folder made by an account's older program in the folder of the
    // group: that account's, of the group. An account's file of another group (root's), which the
    // members could read only as others, is given to the group with those rights and no more.
    const std::string_view daOutraConta[] = {"Retorno", "Backup", "Backup/2024.01.02", "Backup/2024.01.02/08.00.00.Laudo.RTF", "Velmora_US.log"};
    const GrupoDeTeste grupo = grupoDeTeste();
    ASSERT_FALSE(grupo.nome.isEmpty());
    if (::geteuid() == 0) {
        for (const std::string_view nome : daOutraConta) {
            const gid_t doGrupo = nome == "Velmora_US.log" ? gid_t(-1) : grupo.id;
            ASSERT_EQ(::chown(QFile::encodeName(caminho(nome.data())).constData(), kOutraConta, doGrupo), 0) << nome;
        }
    }

    const Preparacao p = prepararPasta(raiz.path(), grupo.nome);
    ASSERT_EQ(p.status, 0) << p.erros.toStdString();
    for (const Entrada &e : entradas) {
        const auto agora = estado(caminho(e.nome));
        ASSERT_TRUE(agora) << e.nome;
        // Run by another account than root, the preparation changes nothing.
        if (::geteuid() != 0) {
            EXPECT_EQ(agora->modo, e.antes) << e.nome;
            continue;
        }
        EXPECT_EQ(agora->modo, e.depois) << e.nome;
        EXPECT_EQ(agora->grupo, grupo.id) << e.nome;
        const std::string_view nome = e.nome;
        const bool daRaiz = nome == "Retorno" || nome == "Backup";
        const bool daConta = std::find(std::begin(daOutraConta), std::end(daOutraConta), nome) != std::end(daOutraConta);
        EXPECT_EQ(agora->dono, daRaiz ? 0u : daConta ? kOutraConta : ::geteuid()) << e.nome;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "the rights the preparation gives need root";
}

// A member of the group may rename, swap and link entries of the folder as it likes. While one
// swaps its own files and folders with links to root's entries elsewhere (in the folder, in
// "Retorno", in "Backup" and in a day folder of its own there, and "Retorno" and "Backup"
// themselves), as fast as it can, and keeps there a second name of a file elsewhere, root prepares
// the folder again and again: every preparation ends well, and nothing outside the folder changes
// its owner, group or rights.
TEST(Instalacao, PreparacaoDaPastaNaoMudaNadaForaDelaQuandoUmMembroTrocaNomesPorLigacoes)
{
    constexpr int kRodadas = 100;
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(raiz.path()).constData(), 0711), 0);
    const QString pasta = raiz.path() + QStringLiteral("/Ostrak");
    const QString fora = raiz.path() + QStringLiteral("/fora");
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/Retorno")));
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/Backup")));
    ASSERT_TRUE(QDir().mkpath(fora));
    const GrupoDeTeste grupo = grupoDeTeste();
    ASSERT_FALSE(grupo.nome.isEmpty());
    const Preparacao primeira = prepararPasta(raiz.path(), grupo.nome);
    ASSERT_EQ(primeira.status, 0) << primeira.erros.toStdString();
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 02770), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(pasta + QStringLiteral("/Retorno")).constData(), 03770), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(pasta + QStringLiteral("/Backup")).constData(), 03770), 0);
    }

    // Entries outside: the folder that holds them and root's files and folders, with rights that
    // each step of a preparation would change, and a file of the member's own, which it may link
    // into the folder under a second name.
    struct Alvo {
        const char *nome;
        bool pasta;
        unsigned modo;
    };
    const Alvo alvos[] = {
        {"", true, 0711},
        {"arquivo", false, 0604},
        {"pasta", true, 0705},
        {"arquivoDoRetorno", false, 0604},
        {"pastaDoRetorno", true, 0705},
        {"outroRetorno", true, 0705},
        {"arquivoDoBackup", false, 0604},
        {"pastaDoBackup", true, 0705},
        {"arquivoDoDia", false, 0604},
        {"outroBackup", true, 0705},
        {"ligado", false, 0600},
    };
    const auto alvo = [&](const char *nome) { return *nome ? fora + QLatin1Char('/') + QLatin1String(nome) : fora; };
    for (const Alvo &a : alvos) {
        if (a.pasta) {
            ASSERT_TRUE(QDir().mkpath(alvo(a.nome)));
        } else {
            QFile f(alvo(a.nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(alvo(a.nome)).constData(), a.modo), 0) << a.nome;
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(alvo("ligado")).constData(), kOutraConta, 0), 0);
    }
    std::vector<std::string> antes;
    for (const Alvo &a : alvos)
        antes.push_back(descrever(estado(alvo(a.nome))));

    // The member: in each folder, pairs of names that it swaps, one its own entry, the other a
    // link to root's entry of the same kind outside.
    // The folders it acts in: the configuration folder, "Retorno", "Backup", and its own day folder
    // of backups (which it makes).
    enum Onde { kPasta, kRetorno, kBackup, kDia };
    struct Troca {
        Onde onde;
        const char *proprio;
        const char *ligacao;
        const char *destino;
        bool pasta;
    };
    // clang-format off
    const Troca trocas[] = {
        {kPasta, "arquivo", "ligacao", "arquivo", false},
        {kPasta, "pasta", "ligacaoDePasta", "pasta", true},
        {kRetorno, "A9.RTF", "A9.XML", "arquivoDoRetorno", false},
        {kRetorno, "pasta", "ligacaoDePasta", "pastaDoRetorno", true},
        {kPasta, "Retorno", "RetornoFalso", "outroRetorno", true},
        {kBackup, "solto.RTF", "ligacaoDeArquivo", "arquivoDoBackup", false},
        {kBackup, "2026.03.05", "2026.03.06", "pastaDoBackup", true},
        {kDia, "08.00.00.Laudo.RTF", "08.00.01.Laudo.RTF", "arquivoDoDia", false},
        {kPasta, "Backup", "BackupFalso", "outroBackup", true},
    };
    // clang-format on
    std::vector<QByteArray> destinos;
    for (const Troca &t : trocas)
        destinos.push_back(QFile::encodeName(alvo(t.destino)));
    const QByteArray caminhoDaPasta = QFile::encodeName(pasta);
    const QByteArray ligado = QFile::encodeName(alvo("ligado"));
    int pronto[2], parar[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(parar), 0);
    const pid_t membro = ::fork();
    ASSERT_GE(membro, 0);
    if (membro == 0) {
        ::close(pronto[0]);
        ::close(parar[1]);
        const gid_t grupos[] = {grupo.id};
        if (::geteuid() == 0 && (::setgroups(1, grupos) != 0 || ::setgid(grupo.id) != 0 || ::setuid(kOutraConta) != 0))
            _exit(120);
        const int dPasta = ::open(caminhoDaPasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int dRetorno = ::openat(dPasta, "Retorno", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int dBackup = ::openat(dPasta, "Backup", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int dDia =
            ::mkdirat(dBackup, "2026.03.04", 0750) == 0 ? ::openat(dBackup, "2026.03.04", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        if (dPasta < 0 || dRetorno < 0 || dBackup < 0 || dDia < 0 || ::linkat(AT_FDCWD, ligado.constData(), dPasta, "ligado", 0) != 0)
            _exit(121);
        const int descritores[] = {dPasta, dRetorno, dBackup, dDia};
        std::vector<int> onde;
        for (std::size_t i = 0; i < std::size(trocas); ++i) {
            const Troca &t = trocas[i];
            const int d = descritores[t.onde];
            onde.push_back(d);
            if (std::string_view(t.proprio) != "Retorno" && std::string_view(t.proprio) != "Backup") {
                const int criado = t.pasta ? ::mkdirat(d, t.proprio, 0770) : ::close(::openat(d, t.proprio, O_WRONLY | O_CREAT | O_EXCL, 0660));
                if (criado != 0)
                    _exit(122);
            }
            if (::symlinkat(destinos[i].constData(), d, t.ligacao) != 0)
                _exit(123);
        }
        char c = 's';
        (void)!::write(pronto[1], &c, 1);
        pollfd fim{parar[0], POLLIN, 0};
        while (::poll(&fim, 1, 0) == 0) {
            for (std::size_t i = 0; i < std::size(trocas); ++i)
                ::renameat2(onde[i], trocas[i].proprio, onde[i], trocas[i].ligacao, RENAME_EXCHANGE);
        }
        _exit(0);
    }
    ::close(pronto[1]);
    ::close(parar[0]);
    char c = 0;
    const bool membroPronto = ::read(pronto[0], &c, 1) == 1;
    ::close(pronto[0]);

    int falhas = 0;
    QString primeiraFalha;
    if (membroPronto) {
        for (int i = 0; i < kRodadas; ++i) {
            const Preparacao p = prepararPasta(raiz.path(), grupo.nome);
            if (p.status != 0 && falhas++ == 0)
                primeiraFalha = p.erros;
        }
    }
    ::close(parar[1]);
    int estadoDoMembro = 0;
    ASSERT_EQ(::waitpid(membro, &estadoDoMembro, 0), membro);
    ASSERT_TRUE(membroPronto) << "the member could not prepare its entries: " << WEXITSTATUS(estadoDoMembro);

    EXPECT_EQ(falhas, 0) << primeiraFalha.toStdString();
    for (std::size_t i = 0; i < std::size(alvos); ++i)
        EXPECT_EQ(descrever(estado(alvo(alvos[i].nome))), antes[i]) << alvos[i].nome;
}

// A member may make a tree of folders deeper than the set-up could hold open, one descriptor a
// level: the set-up, with few descriptors, still ends well and gives the group its rights on every
// folder of it, however deep.
TEST(Instalacao, PreparacaoDaPastaTerminaBemComUmaArvoreDePastasSemFim)
{
    constexpr int kNiveis = 1100;
    constexpr rlim_t kDescritores = 256;
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString pasta = raiz.path() + QStringLiteral("/Ostrak");
    ASSERT_TRUE(QDir().mkpath(pasta));
    // Made level by level from the one above: the whole path is longer than a path may be.
    int acima = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(acima, 0);
    std::vector<unsigned> modos;
    for (int i = 0; i < kNiveis; ++i) {
        ASSERT_EQ(::mkdirat(acima, "p", 0700), 0) << i;
        const int sub = ::openat(acima, "p", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(acima);
        ASSERT_GE(sub, 0) << i;
        acima = sub;
    }
    ::close(acima);
    const GrupoDeTeste grupo = grupoDeTeste();
    ASSERT_FALSE(grupo.nome.isEmpty());

    const Preparacao p = prepararPasta(raiz.path(), grupo.nome, kDescritores);
    ASSERT_EQ(p.status, 0) << p.erros.left(2000).toStdString();
    if (::geteuid() != 0)
        GTEST_SKIP() << "the rights the preparation gives need root";
    EXPECT_EQ(p.erros, QString()) << p.erros.left(2000).toStdString();
    // The rights of each level, read down the tree from the top.
    acima = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(acima, 0);
    for (int i = 0; i < kNiveis; ++i) {
        struct stat st = {};
        ASSERT_EQ(::fstatat(acima, "p", &st, AT_SYMLINK_NOFOLLOW), 0) << i;
        modos.push_back(unsigned(st.st_mode & 07777));
        const int sub = ::openat(acima, "p", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(acima);
        ASSERT_GE(sub, 0) << i;
        acima = sub;
    }
    ::close(acima);
    int semDireitos = 0;
    for (const unsigned modo : modos)
        semDireitos += modo != 02770u;
    EXPECT_EQ(semDireitos, 0) << "levels of " << kNiveis << " without the group's rights";
}
