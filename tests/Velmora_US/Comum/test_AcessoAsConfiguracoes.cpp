/*
 * Checks who may open the settings menu and its commands. Two global switches restrict the menu,
 * one to administrators and one to the user VELMORA, while a replaced identity function says who
 * is at the machine. The tests set switches and identity, then ask for the refusal text, ask
 * whether a command is permitted, or run the command through the registry and a bound button.
 * Refusals appear as recorded dialogs, so their number and text show which attempts were stopped.
 */
#include "AmbienteDeTeste.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"

#include <QPushButton>

// The switches and the identity are global and would outlive a test, so TearDown puts both
// switches back to "false" and removes the identity function.
class AcessoTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        Configuracoes::reiniciar();
    }
    void TearDown() override
    {
        AcessoAsConfiguracoes::definirIdentidade({});
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("false");
        RestringirConfiguracoesAoUsuarioVelmora = QStringLiteral("false");
        AmbienteDeTeste::TearDown();
    }
    // Replaces the identity the guard sees. The lambda copies both arguments, so it stays valid
    // after this call returns.
    void quem(bool administrador, const QString &usuario)
    {
        AcessoAsConfiguracoes::definirIdentidade([=] { return AcessoAsConfiguracoes::Identidade{administrador, usuario}; });
    }
};

// An empty refusal means that the menu opens. The user name is compared without regard to case
// ("VelMora" passes), and the refusal shows it in capitals, accented letters included: "joão"
// becomes "JOÃO". The VELMORA switch asks for both the name and the administrator right, so the
// right name without that right is refused as well.
TEST_F(AcessoTeste, RestricaoDoMenuDeConfiguracoes)
{
    struct Caso {
        const char *admins, *velmora;
        bool administrador;
        QString usuario;
        QString recusa;
    };
    const QString soAdmins =
        QStringLiteral("Este menu só pode ser acessado por administradores do sistema (root ou membros dos grupos sudo ou wheel).");
    const QString soVelmora = QStringLiteral(
        "Este menu só pode ser acessado por um administrador do sistema (root ou membro dos grupos sudo ou wheel) com o username VELMORA. Usuário atual: ");
    // clang-format off
    const QList<Caso> casos = {
        {"false", "false", false, QStringLiteral("ana"), QString()},
        {"true", "false", false, QStringLiteral("ana"), soAdmins},
        {"true", "false", true, QStringLiteral("ana"), QString()},
        {"True", "false", false, QStringLiteral("ana"), QString()},   // only exactly "true" restricts
        {"false", "true", true, QStringLiteral("velmora"), QString()},
        {"false", "true", true, QStringLiteral("VelMora"), QString()},
        {"false", "true", false, QStringLiteral("velmora"), soVelmora + QStringLiteral("VELMORA, Administrador? NÃO")},
        {"false", "true", true, QStringLiteral("joão"), soVelmora + QStringLiteral("JOÃO, Administrador? SIM")},
        // Both on: the administrators restriction is tested first, then the user restriction.
        {"true", "true", false, QStringLiteral("velmora"), soAdmins},
        {"true", "true", true, QStringLiteral("ana"), soVelmora + QStringLiteral("ANA, Administrador? SIM")},
        {"true", "true", true, QStringLiteral("velmora"), QString()},
    };
    // clang-format on
    for (const Caso &c : casos) {
        RestringirConfiguracoesAosAdminstradores = QLatin1String(c.admins);
        RestringirConfiguracoesAoUsuarioVelmora = QLatin1String(c.velmora);
        quem(c.administrador, c.usuario);
        EXPECT_EQ(AcessoAsConfiguracoes::recusaDoMenu(), c.recusa) << c.admins << ' ' << c.velmora << ' ' << c.usuario.toStdString();
    }
}

// Both switches are still off here: these commands require an administrator on their own account.
// The three refusals give three dialogs, two with the advanced-settings text and one with the
// general text, and the two permitted commands add none.
TEST_F(AcessoTeste, ComandosSoDeAdministradorTemSuaPropriaCaixa)
{
    quem(false, QStringLiteral("ana"));
    EXPECT_FALSE(AcessoAsConfiguracoes::permitir(QStringLiteral("ConfiguraesAvanadas1")));
    EXPECT_FALSE(AcessoAsConfiguracoes::permitir(QStringLiteral("Assistentedeconfiguraesavanadas1")));
    EXPECT_FALSE(AcessoAsConfiguracoes::permitir(QStringLiteral("Verificaratualizaes1")));
    EXPECT_TRUE(AcessoAsConfiguracoes::permitir(QStringLiteral("estarconfiguraesavanadas2"))) << "the diagnosis opens for anyone";
    EXPECT_TRUE(AcessoAsConfiguracoes::permitir(QStringLiteral("Confgerais1")));
    EXPECT_EQ(dialogos->textos(),
              (QStringList{
                  QStringLiteral(
                      "As configurações avançadas só podem ser acessadas por administradores do sistema (root ou membros dos grupos sudo ou wheel)."),
                  QStringLiteral(
                      "As configurações avançadas só podem ser acessadas por administradores do sistema (root ou membros dos grupos sudo ou wheel)."),
                  QStringLiteral("Esta função só pode ser acessada por administradores do sistema (root ou membros dos grupos sudo ou wheel).")}));
    quem(true, QStringLiteral("ana"));
    EXPECT_TRUE(AcessoAsConfiguracoes::permitir(QStringLiteral("Assistentedeconfiguraesavanadas1")));
}

TEST_F(AcessoTeste, ComandoRegistradoPassaPeloGuardaEmQualquerEntrada)
{
    int aberturas = 0;
    // The explicit std::function<void()> fixes the type of the handler passed to registrar. The
    // counter shows whether the handler really ran, apart from what executar returns.
    TComandos::registrar(QStringLiteral("ConfiguraesdoEditordetexto1"), std::function<void()>([&] { ++aberturas; }));
    QPushButton botao;
    TComandos::vincular(&botao, QStringLiteral("ConfiguraesdoEditordetexto1"));
    EXPECT_TRUE(botao.isEnabled());

    // The restriction is turned on after registering and binding, so the guard has to look at the
    // switch on each run and not when the command is registered.
    RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
    quem(false, QStringLiteral("ana"));
    EXPECT_FALSE(TComandos::executar(QStringLiteral("ConfiguraesdoEditordetexto1"))); // as the editor's action calls it
    botao.click();
    EXPECT_EQ(aberturas, 0);
    // One dialog for the direct call and one for the click: neither entry gets past the guard, and
    // each refusal is shown.
    EXPECT_EQ(dialogos->textos().size(), 2);

    quem(true, QStringLiteral("ana"));
    EXPECT_TRUE(TComandos::executar(QStringLiteral("ConfiguraesdoEditordetexto1")));
    EXPECT_EQ(aberturas, 1);

    // The handler captures the local counter, so it also has to be out of the registry before this
    // test returns.
    TComandos::remover(QStringLiteral("ConfiguraesdoEditordetexto1"));
    EXPECT_FALSE(botao.isEnabled()) << "a command without a window disables its entry points";
    EXPECT_FALSE(TComandos::executar(QStringLiteral("ConfiguraesdoEditordetexto1")));
    EXPECT_EQ(aberturas, 1);
}

// Commands handed over at start-up (the exams' settings and tab-hide commands) fall under the
// settings-menu restriction like the menu's own; the others stay free.
TEST_F(AcessoTeste, ComandosEntreguesNaPartidaFicamSobARestricaoDoMenu)
{
    const QString doExame = QStringLiteral("ComandoDeUmExameDeTeste1");
    const QString livre = QStringLiteral("ComandoLivreDeTeste1");
    RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
    quem(false, QStringLiteral("ana"));
    // Even with the switch on and no administrator, a command nobody has handed over is free. This
    // shows that the change below comes from protegerComandos.
    EXPECT_FALSE(AcessoAsConfiguracoes::ehRestrito(doExame));
    EXPECT_TRUE(AcessoAsConfiguracoes::permitir(doExame));

    AcessoAsConfiguracoes::protegerComandos({doExame});
    EXPECT_TRUE(AcessoAsConfiguracoes::ehRestrito(doExame));
    EXPECT_TRUE(AcessoAsConfiguracoes::comandosControlados().contains(doExame));
    EXPECT_FALSE(AcessoAsConfiguracoes::permitir(doExame));
    // Only the refusal just above opened a dialog; the earlier permitted request for the same
    // command added none.
    EXPECT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(AcessoAsConfiguracoes::permitir(livre));
    quem(true, QStringLiteral("ana"));
    // Being protected does not close the command to everyone: it follows the menu's rule, so an
    // administrator passes.
    EXPECT_TRUE(AcessoAsConfiguracoes::permitir(doExame));
}
