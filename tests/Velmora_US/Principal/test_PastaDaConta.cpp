#include "AmbienteDoPrincipal.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "DireitosDoGrupo.h"
#include "Editor/WPRichText.h"
#include "OutraContaDoGrupo.h"
#include "PastaAberta.h"
#include "PastaDaConta.h"
#include "Principal/InstanciaUnica.h"
#include "TemporariosAnotados.h"
#include "Principal/ModoPlugin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using OutraConta::arvoreComDonos;
using OutraConta::kPrimeira;
using OutraConta::kSegunda;
using OutraConta::retrato;

// What pastaDaConta answers: "aberta <path>", or why not and what mends it.
QString resposta()
{
    QString erro, conselho;
    const TextoArquivo::PastaAberta pasta = TextoArquivo::pastaDaConta(&erro, true, &conselho);
    return pasta.aberta() ? QStringLiteral("aberta ") + pasta.caminho() : erro + QLatin1Char('|') + conselho;
}

// The box of a refused hand-back of an account without a folder of its own.
QString semPastaPropria(const QString &conta, const QString &motivo, const QString &conselho)
{
    return QStringLiteral("Erro ao salvar arquivos de retorno: a conta \"%1\" não tem uma pasta só sua onde o Velmora anote cada devolução em "
                          "andamento (%2); sem ela, uma devolução interrompida (por uma queda de energia, por exemplo) não poderia ser "
                          "concluída. O laudo não foi devolvido e continua aberto no editor.\r\n\r\n%3; depois devolva o laudo de novo.")
        .arg(conta, motivo, conselho);
}

// Runs a program of the system's (useradd, groupadd...) and waits for it: its exit status, or -1
// when it did not run or end by itself; what it printed in `saida`.
int executar(const QStringList &argumentos, QString *saida = nullptr)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(argumentos.first(), argumentos.mid(1));
    const bool terminou = processo.waitForFinished(-1) && processo.exitStatus() == QProcess::NormalExit;
    if (saida)
        *saida = QString::fromLocal8Bit(processo.readAll());
    return terminou ? processo.exitCode() : -1;
}

const QString kVariavelDeRoot = QStringLiteral("Inicie o Velmora sem a variável XDG_STATE_HOME de outra conta (\"sudo\" sem \"-E\" não a "
                                               "traz), ou com ela apontando para uma pasta de root fora da pasta de configurações");
const QString kVariavelDeConta = QStringLiteral("Peça ao administrador do computador que faça a sessão desta conta iniciar o Velmora sem a "
                                                "variável XDG_STATE_HOME, ou com ela apontando para uma pasta desta conta fora da pasta de "
                                                "configurações");

} // namespace

class PastaDaContaTeste : public AmbienteDoPrincipal
{
protected:
    // These tests hold the account's folder to the homes the system itself names (root's own, an
    // account with none, a real account's given by usermod), not to the test's own homes.
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        TextoArquivo::definirCasaDoSistema({});
    }
    // The shared folder as the set-up leaves it, with root's "Retorno", and the plug-in's window
    // showing a study's report.
    TFormPrincipal *iniciarComOLaudo()
    {
        OutraConta::prepararPasta(m_temp.path(), pasta());
        // clang-format off
        TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                     QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")});
        // clang-format on
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
        OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
        return p;
    }
    // The hand-back of the open report: "devolvido", or the text of its box.
    QString devolver(TFormPrincipal *p)
    {
        dialogos->limpar();
        if (p->ModoPlugin->Devolve_XML_e_RTF())
            return QStringLiteral("devolvido");
        return dialogos->textos().join(QLatin1Char('|'));
    }
    // The same by the account `uid`, in a process of its own.
    QString devolverComo(TFormPrincipal *p, uid_t uid)
    {
        return OutraConta::perguntarComo(uid, [&] { return devolver(p); });
    }
    // Runs `acao` in this process, root's, with the environment an administrator's "sudo -E" brings
    // from the session of the account `uid`: its HOME and, with `comEstado`, its XDG_STATE_HOME.
    QString comAmbienteDe(uid_t uid, bool comEstado, const std::function<QString()> &acao)
    {
        const QByteArray home = qgetenv("HOME"), estado = qgetenv("XDG_STATE_HOME");
        const auto restaurar = qScopeGuard([&] {
            qputenv("HOME", home);
            qputenv("XDG_STATE_HOME", estado);
        });
        const QString pessoal = OutraConta::pastaPessoalDe(uid);
        qputenv("HOME", QFile::encodeName(pessoal));
        if (comEstado)
            qputenv("XDG_STATE_HOME", QFile::encodeName(pessoal + QStringLiteral("/.local/state")));
        else
            qunsetenv("XDG_STATE_HOME");
        return acao();
    }
    void esvaziarRetorno()
    {
        const QString retorno = caminho(QStringLiteral("Retorno"));
        for (const QString &nome : QDir(retorno).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(retorno + QLatin1Char('/') + nome);
    }
};

// The administrator starts the program, or hands a report back, as root with the environment of a
// physician's session (as "sudo -E" brings it): that physician's HOME, with or without its
// XDG_STATE_HOME. B made its state folder's place a link to the configuration folder, or to
// "Retorno"; A has no "~/.local" yet. Root's start takes its lock in root's own home (the one the
// system names) whatever the environment; root's program keeps its state there too, or, with
// another account's XDG_STATE_HOME, refuses the hand-back with a box that says which folder is
// wrong and what root itself does about it: the configuration folder and
// "Retorno" keep their rights, and nothing is made or changed in the physician's home. A's own
// hand-back goes through afterwards; B's is refused over B's own link, with what B does about it.
TEST_F(PastaDaContaTeste, AdministradorComOAmbienteDeUmMedicoNaoMexeNaPastaNemNaCasaDele)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's start with another account's environment, and that account's own links, need root";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const QString configuracoes = pasta().chopped(1);
    // The link in B's state folder's place, made by B.
    const auto linkDeB = [](const QString &alvo) {
        return OutraConta::executarComo(kSegunda, [alvo] {
            const QByteArray estado = qgetenv("HOME") + "/.local/state", velmora = estado + "/velmora";
            ::unlink(velmora.constData());
            return QDir().mkpath(QFile::decodeName(estado)) && ::symlink(QFile::encodeName(alvo).constData(), velmora.constData()) == 0 ? 0 : 1;
        });
    };
    ASSERT_EQ(OutraConta::executarComo(kPrimeira, [] { return 0; }), 0); // A's home, empty
    const QString direitosDaPasta = retrato(configuracoes), direitosDoRetorno = retrato(retorno);
    ASSERT_EQ(direitosDaPasta.left(4), QStringLiteral("2770"));
    ASSERT_EQ(direitosDoRetorno.left(4), QStringLiteral("3770"));
    const struct {
        const char *nome;
        uid_t conta;
        QString alvo; // of B's link; empty: none
    } casos[] = {
        {"B: link para a pasta de configurações", kSegunda, configuracoes},
        {"B: link para o Retorno", kSegunda, retorno},
        {"A: sem ~/.local", kPrimeira, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.alvo.isEmpty()) {
            ASSERT_EQ(linkDeB(c.alvo), 0);
        }
        const QString casa = OutraConta::pastaPessoalDe(c.conta);
        const QStringList antes = arvoreComDonos(casa);
        for (const bool comEstado : {false, true})
            for (const bool devolucao : {false, true}) {
                SCOPED_TRACE(comEstado ? "HOME e XDG_STATE_HOME da conta" : "HOME da conta");
                SCOPED_TRACE(devolucao ? "devolução" : "partida");
                // Each act meets the folders as the set-up leaves them.
                esvaziarRetorno();
                ASSERT_EQ(::chmod(QFile::encodeName(configuracoes).constData(), 02770), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(retorno).constData(), 03770), 0);
                const QString resultado = comAmbienteDe(c.conta, comEstado, [&] {
                    if (devolucao)
                        return devolver(p);
                    // The start's work: the lock, what killed writes left.
                    const InstanciaUnica instancia(QStringLiteral("Teste_Mutex_Do_Root"));
                    ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
                    TextoArquivo::removerTemporariosAnotados();
                    return instancia.adquirida() && instancia.semTrava().isEmpty() ? QString() : instancia.semTrava();
                });
                EXPECT_EQ(retrato(configuracoes), direitosDaPasta);
                EXPECT_EQ(retrato(retorno), direitosDoRetorno);
                EXPECT_EQ(arvoreComDonos(casa), antes);
                if (!devolucao) {
                    EXPECT_EQ(resultado, QString()) << "root's lock, in root's own home";
                    continue;
                }
                // Without the physician's XDG_STATE_HOME, root's own folder serves; with it, the box.
                EXPECT_EQ(resultado,
                          comEstado ? semPastaPropria(QStringLiteral("root"),
                                                      QStringLiteral("a pasta \"%1\" é da conta \"%2\", e nada desta conta é guardado abaixo dela")
                                                          .arg(QFileInfo(casa).path(), TextoArquivo::nomeDaConta(c.conta)),
                                                      kVariavelDeRoot)
                                    : QStringLiteral("devolvido"));
            }
    }

    // The physicians' own hand-backs: A's goes through; B's link is B's to remove.
    esvaziarRetorno();
    ASSERT_EQ(::chmod(QFile::encodeName(configuracoes).constData(), 02770), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(retorno).constData(), 03770), 0);
    EXPECT_EQ(devolverComo(p, kPrimeira), QStringLiteral("devolvido"));
    ASSERT_EQ(linkDeB(configuracoes), 0);
    const QString linkB = OutraConta::pastaPessoalDe(kSegunda) + QStringLiteral("/.local/state/velmora");
    EXPECT_EQ(devolverComo(p, kSegunda),
              semPastaPropria(
                  QStringLiteral("4243"),
                  QStringLiteral("\"%1\" é um link simbólico da conta \"4243\"; por segurança, nada é guardado através dele").arg(linkB),
                  QStringLiteral("Remova o link, no terminal desta conta: rm \"%1\"; o Velmora cria então ali uma pasta só desta conta").arg(linkB)));
    // Root's own hand-back over A's pair is refused with what root itself may do.
    const QString par = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    EXPECT_EQ(devolver(p),
              QStringLiteral("Erro ao salvar arquivos de retorno: %1/%2.RTF já existe e é da conta \"nobody\".\r\n\r\nO laudo deste exame já foi "
                             "devolvido pela conta \"nobody\", e só ela pode substituí-lo. Peça a essa conta que remova os arquivos \"%2.RTF\" "
                             "e \"%2.XML\" da pasta \"%1\", ou remova-os como root; depois devolva o laudo de novo.")
                  .arg(retorno, par));
    EXPECT_EQ(retrato(configuracoes), direitosDaPasta);
    EXPECT_EQ(retrato(retorno), direitosDoRetorno);
}

// A member's own XDG_STATE_HOME through a link into the configuration folder (to the folder itself,
// or to a folder of the member's there), or the configuration folder reached by another path than
// the program's (the path to it through a link): refused by the folder's identity, nothing made in
// the configuration folder, and the box says which folder and what mends it.
TEST_F(PastaDaContaTeste, PastaDaContaDentroDaPastaDeConfiguracoesERecusadaPorQualquerCaminho)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a member's own folders and links need another account, which only root can become";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString configuracoes = pasta().chopped(1);
    const QString casa = OutraConta::pastaPessoalDe(kPrimeira);
    ASSERT_EQ(OutraConta::executarComo(kPrimeira, [] { return 0; }), 0);
    const QString atalhoDaPasta = casa + QStringLiteral("/atalho"), atalhoDoEstado = casa + QStringLiteral("/estado");
    const QString comum = m_temp.path() + QStringLiteral("/comum");
    ASSERT_EQ(::symlink(QFile::encodeName(m_temp.path()).constData(), QFile::encodeName(comum).constData()), 0);
    ASSERT_EQ(OutraConta::executarComo(
                  kPrimeira,
                  [&] {
                      const QByteArray dentro = QFile::encodeName(configuracoes + QStringLiteral("/estado-a"));
                      return ::mkdir(dentro.constData(), 0700) == 0
                              && ::symlink(QFile::encodeName(configuracoes).constData(), QFile::encodeName(atalhoDaPasta).constData()) == 0
                              && ::symlink(dentro.constData(), QFile::encodeName(atalhoDoEstado).constData()) == 0
                          ? 0
                          : 1;
                  }),
              0);
    const QStringList antes = arvoreComDonos(configuracoes);
    // The link is outside the home the system names for "nobody": no command, the variable is what
    // chose the place.
    const auto link = [](const QString &caminho) {
        return QStringLiteral("\"%1\" é um link simbólico da conta \"nobody\"; por segurança, nada é guardado através dele|").arg(caminho)
            + kVariavelDeConta;
    };
    const struct {
        const char *nome;
        QString estado, configuracoes, esperado;
    } casos[] = {
        {"por um link para a pasta de configurações", atalhoDaPasta + QStringLiteral("/estado"), {}, link(atalhoDaPasta)},
        {"por um link para uma pasta da conta dentro dela", atalhoDoEstado, {}, link(atalhoDoEstado)},
        {"a pasta de configurações por outro caminho", configuracoes + QStringLiteral("/estado"), comum + QStringLiteral("/Ostrak/"),
         QStringLiteral("a pasta \"%1/estado/velmora\" fica dentro da pasta de configurações (\"%1\"), que todo o grupo pode alterar|")
                 .arg(configuracoes)
             + kVariavelDeConta},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(OutraConta::perguntarComo(kPrimeira,
                                            [&] {
                                                qputenv("XDG_STATE_HOME", QFile::encodeName(c.estado));
                                                if (!c.configuracoes.isEmpty()) {
                                                    const QString outra = c.configuracoes;
                                                    TextoArquivo::definirPastaDeConfiguracoes([outra] { return outra; });
                                                    TextoArquivo::esquecerPastaDeConfiguracoes();
                                                }
                                                return resposta();
                                            }),
                  c.esperado);
        EXPECT_EQ(arvoreComDonos(configuracoes), antes);
    }
}

// The account's own folder from its home (an account the system names no home for: HOME), each
// missing level made rwx------ and the account's; found again as it is. Rights the program did not
// give are never changed: the folder open to other accounts, a level others may write, or a folder
// above the base others may write (but a sticky one, as /tmp) are refused with which folder and
// what mends it (the command, for the account's own folder), and keep their rights.
TEST_F(PastaDaContaTeste, PastaDaContaFeitaNivelANivelEDireitosAlheiosRecusados)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's folders need root to become it";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString casa = OutraConta::pastaPessoalDe(kSegunda);
    ASSERT_EQ(OutraConta::executarComo(kSegunda, [] { return 0; }), 0);
    const QString propria = casa + QStringLiteral("/.local/state/velmora");
    const QString publica = m_temp.path() + QStringLiteral("/publica");
    ASSERT_TRUE(QDir().mkdir(publica));
    const auto comoB = [&](const QString &estado) {
        return OutraConta::perguntarComo(kSegunda, [estado] {
            if (estado.isEmpty())
                qunsetenv("XDG_STATE_HOME");
            else
                qputenv("XDG_STATE_HOME", QFile::encodeName(estado));
            return resposta();
        });
    };
    const auto direitos = [](const QString &caminho, mode_t modo) { ASSERT_EQ(::chmod(QFile::encodeName(caminho).constData(), modo), 0); };

    // Made level by level from HOME, each the account's alone; then found as it is.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(comoB({}), QStringLiteral("aberta ") + propria);
        for (const QString &nivel : {casa + QStringLiteral("/.local"), casa + QStringLiteral("/.local/state"), propria})
            EXPECT_EQ(retrato(nivel), QStringLiteral("0700 4243:4242")) << nivel.toStdString();
    }

    // clang-format off
    const struct {
        const char *nome;
        std::function<void()> preparar, desfazer;
        QString estado, esperado, nivel, direitosDepois;
    } casos[] = {
        {"a pasta aberta ao grupo", [&] { direitos(propria, 0750); }, [&] { direitos(propria, 0700); }, {},
         QStringLiteral("outras contas podem entrar na pasta \"%1\"|Feche a pasta às outras contas, no terminal desta conta: chmod 700 \"%1\"").arg(propria),
         propria, QStringLiteral("0750 4243:4242")},
        {"um nível que o grupo pode gravar", [&] { direitos(casa + QStringLiteral("/.local/state"), 0770); },
         [&] { direitos(casa + QStringLiteral("/.local/state"), 0700); }, {},
         QStringLiteral("outras contas podem gravar na pasta \"%1/.local/state\"|Feche a pasta às outras contas, no terminal desta conta: chmod go-w "
                        "\"%1/.local/state\"").arg(casa),
         casa + QStringLiteral("/.local/state"), QStringLiteral("0770 4243:4242")},
        {"acima da base, uma pasta de root que todos gravam, sticky", [&] { direitos(publica, 01777); }, [] {},
         publica + QStringLiteral("/b"), QStringLiteral("aberta %1/b/velmora").arg(publica), publica, QStringLiteral("1777 0:0")},
        {"acima da base, uma pasta de root que todos gravam, sem sticky", [&] { direitos(publica, 0777); }, [&] { direitos(publica, 0755); },
         publica + QStringLiteral("/c"), QStringLiteral("outras contas podem gravar na pasta \"%1\"|").arg(publica) + kVariavelDeConta,
         publica, QStringLiteral("0777 0:0")},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        EXPECT_EQ(comoB(c.estado), c.esperado);
        EXPECT_EQ(retrato(c.nivel), c.direitosDepois);
        c.desfazer();
    }
    EXPECT_FALSE(QFileInfo::exists(publica + QStringLiteral("/c"))) << "nothing made below a folder others may write";
    EXPECT_EQ(retrato(publica + QStringLiteral("/b/velmora")), QStringLiteral("0700 4243:4242"));
}

// A box advises a command only for a folder of the account's own in its own home, which nothing of
// another account's is in: such a command, run as printed, changes nothing but that account's
// folder. A home that is "/", a shared folder of root's with another account's files in it (as home),
// or root's XDG_STATE_HOME on the system's temporary folder (a folder of root's all may write,
// sticky, as "sudo -E" carries it) get no command: the box says what is wrong and what mends it.
// The ordinary case keeps its command; the same folder once another account put an entry in it
// does not.
TEST_F(PastaDaContaTeste, ConselhoSoTrazComandoParaUmaPastaDaPropriaContaEmSuaCasa)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other accounts and root's folders need root";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString casa = OutraConta::pastaPessoalDe(kSegunda);
    ASSERT_EQ(OutraConta::executarComo(kSegunda, [] { return 0; }), 0);
    const QString estado = casa + QStringLiteral("/.local/state");
    const QString compartilhada = m_temp.path() + QStringLiteral("/compartilhada"), temporaria = m_temp.path() + QStringLiteral("/tmp");
    for (const QString &pasta : {compartilhada, temporaria})
        ASSERT_TRUE(QDir().mkdir(pasta));
    ASSERT_EQ(::chmod(QFile::encodeName(compartilhada).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(temporaria).constData(), 01777), 0);
    // A's file in the shared folder of root's.
    ASSERT_EQ(OutraConta::executarComo(kPrimeira, [] { return 0; }), 0);
    const QString deA = compartilhada + QStringLiteral("/laudos-de-a");
    ASSERT_TRUE(QDir().mkdir(deA));
    ASSERT_EQ(::chmod(QFile::encodeName(deA).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(deA).constData(), kPrimeira, OutraConta::kGrupo), 0);
    // B's state folder writable by the group, with or without an entry of A's in it.
    const auto estadoAbertoAoGrupo = [&](bool comEntradaDeA) {
        return [&, comEntradaDeA] {
            ASSERT_EQ(OutraConta::executarComo(
                          kSegunda, [estado] { return QDir().mkpath(estado) && ::chmod(QFile::encodeName(estado).constData(), 0770) == 0 ? 0 : 1; }),
                      0);
            // A's folder there (made while the folders above let A in).
            if (comEntradaDeA) {
                const QByteArray deA = QFile::encodeName(estado + QStringLiteral("/de-a"));
                ASSERT_EQ(::mkdir(deA.constData(), 0700), 0);
                ASSERT_EQ(::chown(deA.constData(), kPrimeira, OutraConta::kGrupo), 0);
            }
        };
    };
    const QString casaPropria = QStringLiteral("Peça ao administrador do computador que dê a esta conta uma pasta pessoal só dela");
    // clang-format off
    const struct {
        const char *nome;
        std::function<void()> preparar;
        uid_t conta;
        QByteArray home, xdgStateHome; // for root, of another account's session
        QString motivo, conselho;
    } casos[] = {
        {"a casa da conta é \"/\"", [] {}, kSegunda, "/", {},
         QStringLiteral("a pasta \"/\" é da conta \"root\", não desta conta (\"4243\")"), casaPropria},
        {"a casa é uma pasta de root com pastas de outra conta", [] {}, kSegunda, QFile::encodeName(compartilhada), {},
         QStringLiteral("a pasta \"%1\" é da conta \"root\", não desta conta (\"4243\")").arg(compartilhada), casaPropria},
        {"root com XDG_STATE_HOME na pasta temporária do sistema", [] {}, 0, QFile::encodeName(casa), QFile::encodeName(temporaria),
         QStringLiteral("outras contas podem gravar na pasta \"%1\"").arg(temporaria), kVariavelDeRoot},
        {"a pasta da conta aberta ao grupo", estadoAbertoAoGrupo(false), kSegunda, QFile::encodeName(casa), {},
         QStringLiteral("outras contas podem gravar na pasta \"%1\"").arg(estado),
         QStringLiteral("Feche a pasta às outras contas, no terminal desta conta: chmod go-w \"%1\"").arg(estado)},
        {"a mesma com uma pasta de outra conta dentro", estadoAbertoAoGrupo(true), kSegunda, QFile::encodeName(casa), {},
         QStringLiteral("outras contas podem gravar na pasta \"%1\"").arg(estado), casaPropria},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        esvaziarRetorno();
        const auto devolucao = [&] {
            qputenv("HOME", c.home);
            if (c.xdgStateHome.isEmpty())
                qunsetenv("XDG_STATE_HOME");
            else
                qputenv("XDG_STATE_HOME", c.xdgStateHome);
            return devolver(p);
        };
        const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_STATE_HOME");
        const QString resultado = c.conta == 0 ? devolucao() : OutraConta::perguntarComo(c.conta, devolucao);
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", xdg);
        EXPECT_EQ(resultado, semPastaPropria(TextoArquivo::nomeDaConta(c.conta), c.motivo, c.conselho));
    }
    EXPECT_EQ(retrato(temporaria), QStringLiteral("1777 0:0"));
    EXPECT_EQ(retrato(compartilhada), QStringLiteral("0755 0:0"));
    EXPECT_EQ(retrato(deA), QStringLiteral("0700 65534:4242"));
}

// A physician's account as adduser makes it: a group of its own that holds no other account, the
// home the system names for it, and "~/.local" made under the umask of such accounts (002), so
// writable by that group, which writes for no one but the account: its hand-back goes through. Once
// another account can write as that group (a member of it, an account whose primary group it is, a
// member of a second group of the same number), the same folder is refused as one that others may
// write, with the command that closes it; its rights stay as they were.
TEST_F(PastaDaContaTeste, ContaComGrupoSoSeuDevolveComOLocalGravavelPeloGrupo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "accounts are made by root";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString sufixo = QString::number(::getpid());
    const QString nome = QStringLiteral("velmorac") + sufixo, outra = QStringLiteral("velmorao") + sufixo,
                  segundoGrupo = QStringLiteral("velmorag") + sufixo;
    QString saida;
    ASSERT_EQ(executar({QStringLiteral("useradd"), QStringLiteral("--user-group"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                        QStringLiteral("/usr/sbin/nologin"), nome},
                       &saida),
              0)
        << saida.toStdString();
    // What a case made, undone after it; the account and its group at the end.
    const auto desfazerOCaso = [&] {
        executar({QStringLiteral("userdel"), outra});
        executar({QStringLiteral("groupdel"), QStringLiteral("--force"), segundoGrupo});
    };
    const auto desfazer = qScopeGuard([&] {
        desfazerOCaso();
        executar({QStringLiteral("userdel"), nome});
        executar({QStringLiteral("groupdel"), nome});
    });
    const passwd *conta = ::getpwnam(QFile::encodeName(nome).constData());
    ASSERT_NE(conta, nullptr);
    const uid_t uid = conta->pw_uid;
    const gid_t grupo = conta->pw_gid;
    const group *doGrupo = ::getgrgid(grupo);
    ASSERT_NE(doGrupo, nullptr);
    ASSERT_EQ(QFile::decodeName(doGrupo->gr_name), nome);
    // Its home where the test's runs of an account have it.
    const QString casa = OutraConta::pastaPessoalDe(uid);
    ASSERT_EQ(executar({QStringLiteral("usermod"), QStringLiteral("--home"), casa, nome}, &saida), 0) << saida.toStdString();

    const QString local = casa + QStringLiteral("/.local");
    const QString recusada = semPastaPropria(nome, QStringLiteral("outras contas podem gravar na pasta \"%1\"").arg(local),
                                             QStringLiteral("Feche a pasta às outras contas, no terminal desta conta: chmod go-w \"%1\"").arg(local));
    const QString numeroDoGrupo = QString::number(grupo);
    const struct {
        const char *nome;
        QList<QStringList> preparar;
        QString esperado;
    } casos[] = {
        {"só a conta no grupo", {}, QStringLiteral("devolvido")},
        {"outra conta membro do grupo",
         {{QStringLiteral("useradd"), QStringLiteral("--no-create-home"), QStringLiteral("--no-user-group"), QStringLiteral("--groups"), nome,
           outra}},
         recusada},
        {"outra conta com o grupo como principal",
         {{QStringLiteral("useradd"), QStringLiteral("--no-create-home"), QStringLiteral("--no-user-group"), QStringLiteral("--gid"), nome, outra}},
         recusada},
        {"outra conta membro de um segundo grupo do mesmo número",
         {{QStringLiteral("groupadd"), QStringLiteral("--non-unique"), QStringLiteral("--gid"), numeroDoGrupo, segundoGrupo},
          {QStringLiteral("useradd"), QStringLiteral("--no-create-home"), QStringLiteral("--no-user-group"), QStringLiteral("--groups"), segundoGrupo,
           outra}},
         recusada},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QStringList &comando : c.preparar)
            ASSERT_EQ(executar(comando, &saida), 0) << saida.toStdString();
        esvaziarRetorno();
        // The hand-back as the account, of its own group and of the program's users' group, in a
        // session as the system starts it: no XDG_STATE_HOME, umask 002.
        EXPECT_EQ(OutraConta::perguntarComo(uid,
                                            [&] {
                                                qunsetenv("XDG_STATE_HOME");
                                                ::umask(002);
                                                if (!QDir().mkpath(local + QStringLiteral("/bin")))
                                                    return QStringLiteral("(~/.local/bin não foi criada)");
                                                return devolver(p);
                                            },
                                            grupo, {OutraConta::kGrupo}),
                  c.esperado);
        EXPECT_EQ(retrato(local), QStringLiteral("0775 %1:%2").arg(uid).arg(grupo));
        desfazerOCaso();
    }
}

// The administrator starts the program as root with a physician's session environment ("sudo -E"):
// B's HOME, XDG_STATE_HOME, XDG_RUNTIME_DIR and TMPDIR, folders of B's, the latter also with B's
// link where a folder of root's would be made in it; or an XDG_RUNTIME_DIR that names a folder not
// there. Root's single-instance lock is held in root's own state folder, in the home the system
// names for root, closed to every other account; nothing is made or changed in B's folders, no
// folder is made where the environment names one, and a second start with the same environment is
// told that the program is running. An account the system names no home for (B), or a home that is
// not there ("nobody"), takes no lock in a folder its environment names: it runs without one, and
// says why and what mends it.
TEST_F(PastaDaContaTeste, TravaDeInstanciaUnicaDoRootNuncaNumaPastaDeOutraConta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's start with another account's environment needs root";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString casaDeB = OutraConta::pastaPessoalDe(kSegunda);
    const QString runDeB = casaDeB + QStringLiteral("/run"), tmpDeB = casaDeB + QStringLiteral("/tmp");
    const QString inexistente = m_temp.path() + QStringLiteral("/run-inexistente");
    const passwd *root = ::getpwuid(0);
    ASSERT_TRUE(root && root->pw_dir);
    const QString daTravaDoRoot = QDir::cleanPath(QFile::decodeName(root->pw_dir)) + QStringLiteral("/.local/state/velmora");
    ASSERT_EQ(
        OutraConta::executarComo(
            kSegunda,
            [=] { return ::mkdir(QFile::encodeName(runDeB).constData(), 0700) == 0 && QDir().mkpath(tmpDeB + QStringLiteral("/outra")) ? 0 : 1; }),
        0);
    const QByteArray run = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR"), home = qgetenv("HOME"), estado = qgetenv("XDG_STATE_HOME");
    const auto restaurar = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", run);
        if (tmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", estado);
    });
    qputenv("TMPDIR", QFile::encodeName(tmpDeB));
    const auto linkDeB = [&] {
        ASSERT_EQ(OutraConta::executarComo(kSegunda,
                                           [=] {
                                               return ::symlink(QFile::encodeName(tmpDeB + QStringLiteral("/outra")).constData(),
                                                                QFile::encodeName(tmpDeB + QStringLiteral("/runtime-root")).constData());
                                           }),
                  0);
    };
    const struct {
        const char *nome;
        std::function<void()> preparar;
        QString runtime;
        bool estadoDeB; // B's XDG_STATE_HOME too
    } casos[] = {
        {"pastas de B", [] {}, runDeB, false},
        {"pastas de B, com o XDG_STATE_HOME de B", [] {}, runDeB, true},
        {"com o link de B", linkDeB, runDeB, true},
        {"XDG_RUNTIME_DIR de uma pasta que não existe", [] {}, inexistente, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtime));
        qputenv("HOME", QFile::encodeName(casaDeB));
        if (c.estadoDeB)
            qputenv("XDG_STATE_HOME", QFile::encodeName(casaDeB + QStringLiteral("/.local/state")));
        else
            qunsetenv("XDG_STATE_HOME");
        const QStringList antes = arvoreComDonos(casaDeB);
        {
            const InstanciaUnica primeira(QStringLiteral("Teste_Mutex_Do_Root"));
            EXPECT_TRUE(primeira.adquirida());
            EXPECT_EQ(primeira.semTrava(), QString());
            EXPECT_EQ(primeira.caminho(), daTravaDoRoot + QLatin1Char('/') + InstanciaUnica::nomeDoArquivo(QStringLiteral("Teste_Mutex_Do_Root")));
            EXPECT_EQ(retrato(daTravaDoRoot), QStringLiteral("0700 0:0"));
            const InstanciaUnica segunda(QStringLiteral("Teste_Mutex_Do_Root"));
            EXPECT_FALSE(segunda.adquirida());
        }
        EXPECT_EQ(arvoreComDonos(casaDeB), antes);
        EXPECT_EQ(retrato(inexistente), QStringLiteral("(nada)"));
    }
    const auto semTravaComo = [](uid_t uid) {
        return OutraConta::perguntarComo(uid, [] {
            const InstanciaUnica trava(QStringLiteral("Teste_Mutex_De_A"));
            return (trava.adquirida() ? QStringLiteral("adquirida ") : QStringLiteral("recusada ")) + trava.caminho() + QLatin1Char('|')
                + trava.semTrava();
        });
    };
    EXPECT_EQ(semTravaComo(kSegunda),
              QStringLiteral("adquirida |O Velmora foi aberto sem a trava que impede esta conta de abri-lo duas vezes ao mesmo tempo: não há uma "
                             "pasta só desta conta para guardá-la (o sistema não dá à conta \"4243\" uma pasta pessoal). Peça ao administrador "
                             "do computador que cadastre esta conta no sistema com uma pasta pessoal só dela."));
    EXPECT_TRUE(semTravaComo(kPrimeira).startsWith(QStringLiteral("adquirida |O Velmora foi aberto sem a trava")));
    for (const uid_t uid : {kPrimeira, kSegunda})
        EXPECT_FALSE(QFileInfo::exists(OutraConta::pastaPessoalDe(uid) + QStringLiteral("/.local/state/velmora"))) << uid;
}

// A physician's account as adduser makes it (a group of its own, umask 002, the home the system
// names), and root, start the program, and, while it runs, start it again: in a session with
// another environment (XDG_STATE_HOME set in one start and not in the other, set in both to two
// different folders of the account's own, or in neither; HOME changed between them; with
// XDG_RUNTIME_DIR and without, another TMPDIR), or after a member made, then removed, the folder
// "runtime-<account>" in the temporary folder. The second start is always refused: both look for
// the lock in the one place of the account, its own state folder below the home the system names
// for it, under the name of the configuration folder's identity. Eight starts of the account at
// once, with no "~/.local" yet, make that folder together: one has the lock, the others are
// refused, none goes without it. Where that folder cannot be had (its "~/.local" opened to every
// account), the program runs without the lock and says why and what mends it.
TEST_F(PastaDaContaTeste, SegundaPartidaDaMesmaContaRecusadaEmQualquerAmbiente)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "accounts are made by root";
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString nome = QStringLiteral("velmorat") + QString::number(::getpid());
    QString saida;
    ASSERT_EQ(executar({QStringLiteral("useradd"), QStringLiteral("--user-group"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                        QStringLiteral("/usr/sbin/nologin"), nome},
                       &saida),
              0)
        << saida.toStdString();
    const QString tmp = m_temp.path() + QStringLiteral("/tmp"), outroTmp = m_temp.path() + QStringLiteral("/tmp2");
    const auto desfazer = qScopeGuard([&] {
        executar({QStringLiteral("userdel"), nome});
        executar({QStringLiteral("groupdel"), nome});
    });
    const passwd *conta = ::getpwnam(QFile::encodeName(nome).constData());
    ASSERT_NE(conta, nullptr);
    const uid_t uid = conta->pw_uid;
    const gid_t grupo = conta->pw_gid;
    const QString casa = OutraConta::pastaPessoalDe(uid);
    ASSERT_EQ(executar({QStringLiteral("usermod"), QStringLiteral("--home"), casa, nome}, &saida), 0) << saida.toStdString();
    const passwd *root = ::getpwuid(0);
    ASSERT_TRUE(root && root->pw_dir);
    const QString casaDoRoot = QDir::cleanPath(QFile::decodeName(root->pw_dir));
    // The temporary folders: sticky and open to all, as /tmp is.
    for (const QString &t : {tmp, outroTmp}) {
        ASSERT_TRUE(QDir().mkpath(t));
        ASSERT_EQ(::chmod(QFile::encodeName(t).constData(), 01777), 0);
    }
    const QString mutex = QStringLiteral("Teste_Mutex_Do_Medico");
    const QString arquivoDaTrava = InstanciaUnica::nomeDoArquivo(mutex);

    // A start of `quem` (0: root) as its session gives it: `ambiente` (name=value, an empty value
    // unsets). It answers through `pronto` whether it had the lock, its file and what it said; with
    // `segurar`, it holds the lock until `soltar` reaches its end. With `largada`, it starts only
    // once that pipe reaches its end.
    struct Partida {
        pid_t filho = -1;
        int soltar = -1;
        QString resposta;
    };
    using Ambiente = QList<std::pair<const char *, QString>>;
    const auto comecar = [&](uid_t quem, const Ambiente &ambiente, bool segurar, const int *largada, int pronto[2]) {
        Partida p;
        int soltar[2];
        if (::pipe(pronto) != 0 || ::pipe(soltar) != 0)
            return p;
        p.filho = ::fork();
        if (p.filho == 0) {
            ::close(pronto[0]);
            ::close(soltar[1]);
            if (quem != 0 && !OutraConta::tornarSe(quem, grupo, {OutraConta::kGrupo}))
                _exit(120);
            ::umask(002);
            for (const auto &[variavel, valor] : ambiente) {
                if (valor.isEmpty())
                    qunsetenv(variavel);
                else
                    qputenv(variavel, QFile::encodeName(valor));
            }
            char c;
            if (largada) {
                ::close(largada[1]);
                while (::read(largada[0], &c, 1) < 0 && errno == EINTR) { }
            }
            {
                const InstanciaUnica instancia(mutex);
                const QByteArray r = ((instancia.adquirida() ? QStringLiteral("adquirida ") : QStringLiteral("recusada ")) + instancia.caminho()
                                      + (instancia.semTrava().isEmpty() ? QString() : QLatin1Char('|') + instancia.semTrava()))
                                         .toUtf8();
                if (::write(pronto[1], r.constData(), size_t(r.size())) != r.size())
                    _exit(121);
                ::close(pronto[1]);
                if (segurar)
                    while (::read(soltar[0], &c, 1) < 0 && errno == EINTR) { }
            }
            _exit(0);
        }
        ::close(pronto[1]);
        ::close(soltar[0]);
        p.soltar = soltar[1];
        return p;
    };
    const auto resposta = [](int pronto) {
        QByteArray lido;
        char bloco[1024];
        for (ssize_t n; (n = ::read(pronto, bloco, sizeof(bloco))) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            lido.append(bloco, n);
        }
        ::close(pronto);
        return QString::fromUtf8(lido);
    };
    const auto partir = [&](uid_t quem, const Ambiente &ambiente, bool segurar) {
        int pronto[2];
        Partida p = comecar(quem, ambiente, segurar, nullptr, pronto);
        p.resposta = resposta(pronto[0]);
        return p;
    };
    const auto terminar = [](Partida &p) {
        if (p.soltar >= 0)
            ::close(p.soltar);
        int estado = 0;
        return ::waitpid(p.filho, &estado, 0) == p.filho && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    };

    // Eight starts of the account at once, each making its "~/.local/state/velmora" where none is.
    {
        int largada[2];
        ASSERT_EQ(::pipe(largada), 0);
        QList<Partida> juntas;
        QList<int> prontos;
        for (int i = 0; i < 8; ++i) {
            int pronto[2];
            juntas.append(comecar(uid, {{"HOME", casa}, {"XDG_STATE_HOME", {}}}, true, largada, pronto));
            prontos.append(pronto[0]);
        }
        ::close(largada[0]);
        ::close(largada[1]);
        QStringList respostas;
        for (int i = 0; i < juntas.size(); ++i)
            respostas.append(resposta(prontos[i]));
        // Every start let go first: each holds the others' ends of their pipes too.
        for (Partida &p : juntas)
            p.soltar = (::close(p.soltar), -1);
        for (Partida &p : juntas)
            EXPECT_TRUE(terminar(p));
        const QString trava = casa + QStringLiteral("/.local/state/velmora/") + arquivoDaTrava;
        EXPECT_EQ(respostas.filter(QStringLiteral("adquirida ")), QStringList{QStringLiteral("adquirida ") + trava})
            << respostas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(respostas.filter(QStringLiteral("recusada ") + trava).size(), 7) << respostas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(retrato(casa + QStringLiteral("/.local/state/velmora")), QStringLiteral("0700 %1:%2").arg(uid).arg(grupo));
    }

    for (const uid_t quem : {uid, uid_t(0)}) {
        const QString conta = quem == 0 ? QStringLiteral("root") : nome;
        SCOPED_TRACE(conta.toStdString());
        const QString sua = quem == 0 ? casaDoRoot : casa;
        // Folders of the account's own: a place for a session's XDG_STATE_HOME, another one, another
        // home; its runtime folder.
        const QString base = quem == 0 ? m_temp.path() + QStringLiteral("/raiz") : casa;
        const QString estado = base + QStringLiteral("/estado-do-shell"), outroEstado = base + QStringLiteral("/outro-estado"),
                      outraCasa = base + QStringLiteral("/outra-casa"), run = base + QStringLiteral("/run");
        ASSERT_EQ(OutraConta::perguntarComo(quem,
                                            [&] {
                                                for (const QString &p : {base, estado, outroEstado, outraCasa, run})
                                                    if ((::mkdir(QFile::encodeName(p).constData(), 0700) != 0 && errno != EEXIST)
                                                        || ::chmod(QFile::encodeName(p).constData(), 0700) != 0)
                                                        return QStringLiteral("não: ") + p;
                                                return QString();
                                            },
                                            quem == 0 ? gid_t(0) : grupo, {OutraConta::kGrupo}),
                  QString());
        const QString trava = sua + QStringLiteral("/.local/state/velmora/") + arquivoDaTrava;
        const QString runtimeNoTmp = tmp + QStringLiteral("/runtime-") + conta;
        const auto membro = [&](const std::function<int()> &acao) { ASSERT_EQ(OutraConta::executarComo(kPrimeira, acao), 0); };
        const auto runtimeDoMembro = [&] { membro([&] { return ::mkdir(QFile::encodeName(runtimeNoTmp).constData(), 0700); }); };
        const auto semRuntimeDoMembro = [&] { membro([&] { return ::rmdir(QFile::encodeName(runtimeNoTmp).constData()); }); };
        const auto sessao = [&](const QString &home, const QString &estadoDaSessao, const QString &runtime = {}, const QString &temporaria = {}) {
            return Ambiente{{"HOME", home},
                            {"XDG_STATE_HOME", estadoDaSessao},
                            {"XDG_RUNTIME_DIR", runtime},
                            {"TMPDIR", temporaria.isEmpty() ? tmp : temporaria}};
        };
        const Ambiente semNada = sessao(sua, {});
        const struct {
            const char *nome;
            std::function<void()> antes, entre;
            Ambiente primeira, segunda;
        } casos[] = {
            {"XDG_STATE_HOME numa pasta própria, depois sem", [] {}, [] {}, sessao(sua, estado), semNada},
            {"sem XDG_STATE_HOME, depois numa pasta própria", [] {}, [] {}, semNada, sessao(sua, estado)},
            {"XDG_STATE_HOME em duas pastas próprias diferentes", [] {}, [] {}, sessao(sua, estado), sessao(sua, outroEstado)},
            {"XDG_STATE_HOME em nenhuma", [] {}, [] {}, semNada, semNada},
            {"HOME trocado", [] {}, [] {}, semNada, sessao(outraCasa, {})},
            {"HOME trocado e XDG_STATE_HOME numa pasta própria", [] {}, [] {}, sessao(outraCasa, estado), semNada},
            {"XDG_STATE_HOME em ~/.local/state, depois sem", [] {}, [] {}, sessao(sua, sua + QStringLiteral("/.local/state"), run), semNada},
            {"um membro faz runtime-<conta> antes da primeira e o remove antes da segunda", runtimeDoMembro, semRuntimeDoMembro, semNada, semNada},
            {"com XDG_RUNTIME_DIR, depois sem", [] {}, [] {}, sessao(sua, {}, run), semNada},
            {"sem XDG_RUNTIME_DIR, depois com", [] {}, [] {}, semNada, sessao(sua, {}, run)},
            {"outro TMPDIR", [] {}, [] {}, semNada, sessao(sua, {}, {}, outroTmp)},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            c.antes();
            Partida primeira = partir(quem, c.primeira, true);
            EXPECT_EQ(primeira.resposta, QStringLiteral("adquirida ") + trava);
            c.entre();
            Partida segunda = partir(quem, c.segunda, false);
            EXPECT_EQ(segunda.resposta, QStringLiteral("recusada ") + trava) << "two programs of one account";
            EXPECT_TRUE(terminar(segunda));
            EXPECT_TRUE(terminar(primeira));
            QDir(runtimeNoTmp).removeRecursively();
        }
        // Nothing of the lock where a session's variables pointed.
        for (const QString &p : {estado, outroEstado, outraCasa})
            EXPECT_EQ(OutraConta::arvore(p), QStringList()) << p.toStdString();
    }

    // No folder of the account's own: it runs, and says why and what mends it.
    const QString local = casa + QStringLiteral("/.local");
    ASSERT_EQ(::chmod(QFile::encodeName(local).constData(), 0777), 0);
    Partida sem = partir(uid, {{"HOME", casa}, {"XDG_STATE_HOME", {}}}, false);
    EXPECT_EQ(sem.resposta,
              QStringLiteral("adquirida |O Velmora foi aberto sem a trava que impede esta conta de abri-lo duas vezes ao mesmo tempo: "
                             "não há uma pasta só desta conta para guardá-la (outras contas podem gravar na pasta \"%1\"). Feche a "
                             "pasta às outras contas, no terminal desta conta: chmod go-w \"%1\".")
                  .arg(local));
    EXPECT_TRUE(terminar(sem));
}
