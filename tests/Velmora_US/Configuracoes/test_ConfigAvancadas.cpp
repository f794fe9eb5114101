/*
 * Drives the advanced settings window the way a user would and checks what reaches the disk. A
 * typical test stores starting values, queues the replies to the dialogs, opens the window by its
 * menu action and works its controls inside a callback. The files, the global settings and the
 * recorded questions are compared afterwards. Replies are used up in the order the dialogs appear,
 * so a click moved or added inside a callback also changes which reply goes to which question. One
 * separate table test covers the path check on which the window's refusals rest.
 */
#include "AmbienteDeConfiguracoes.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Configuracoes/ConfigAvancadas.h"
#include "TemposDasDicas.h"

#include <QFile>

using C = Configuracoes::Chave;

// The window refuses users who are not administrators, so the fixture supplies an administrator's
// identity; the last test replaces it to see the refusal.
class ConfigAvancadasTeste : public AmbienteDeConfiguracoes
{
protected:
    void SetUp() override
    {
        AmbienteDeConfiguracoes::SetUp();
        // The first member is the administrator flag: true here opens the window, false in the
        // last test blocks it.
        AcessoAsConfiguracoes::definirIdentidade([] { return AcessoAsConfiguracoes::Identidade{true, QStringLiteral("velmora")}; });
    }
    void TearDown() override
    {
        // The identity is set through a static function and would outlive this fixture, so an
        // empty function takes the place of the lambda before the base class cleans up.
        AcessoAsConfiguracoes::definirIdentidade({});
        AmbienteDeConfiguracoes::TearDown();
    }
    void abrir(std::function<void(TFormConfigAvancadas *)> acao)
    {
        AmbienteDeConfiguracoes::abrir<TFormConfigAvancadas>(QStringLiteral("ConfiguraesAvanadas1"), FormConfigAvancadas, acao);
    }
    // Stores values as if an earlier session had saved them, then loads them into the running
    // settings. The ASSERT leaves this helper only, not the calling test, so a failed write shows
    // up as a failure here and the test still goes on.
    void guardar(const QList<std::pair<C, QString>> &valores)
    {
        ASSERT_TRUE(Configuracoes::gravar(valores));
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        Configuracoes::RestauraConfiguracoesLocais(1002, 690);
    }
};

// A path passes with two leading backslashes, with a drive letter followed by a backslash, or with
// a leading slash. "\Velmora" has one backslash too few, "Velmora\Configs" is relative, and
// "C:/Velmora" and "servidor:/velmora" have a forward slash after the colon.
TEST(CaminhoDeRede, FormasAceitas)
{
    // clang-format off
    const std::pair<const char *, bool> casos[] = {
        {"\\\\SERVIDOR\\Velmora\\Configs", true}, {"C:\\Velmora", true}, {"/mnt/servidor/velmora", true},
        {"\\Velmora", false}, {"Velmora\\Configs", false}, {"C:/Velmora", false}, {"servidor:/velmora", false},
    };
    // clang-format on
    for (const auto &[pasta, aceita] : casos)
        EXPECT_EQ(Configuracoes::pastaDeRedeValida(QString::fromLatin1(pasta)), aceita) << pasta;
}

TEST_F(ConfigAvancadasTeste, MostraEGravaCadaConfiguracaoNoSeuArquivo)
{
    // Both restrictions are stored as true, a pair the window itself does not let the user build,
    // to see how it is resolved on loading.
    guardar({{C::RestringirConfiguracoesAosAdminstradores, QStringLiteral("true")},
             {C::RestringirConfiguracoesAoUsuarioVelmora, QStringLiteral("true")},
             {C::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false")},
             {C::ServidorAtualizacoes, QStringLiteral("\\\\SERVIDOR\\Velmora\\Updates")}});
    // Stands in for the tab that is active when the window opens; the last check expects this same
    // widget to be activated after saving.
    QWidget aba;
    abaAtiva = &aba;
    // One reply is enough: it confirms the save. A second question would come up if the folder
    // were given with the refresh switched off.
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigAvancadas *j) {
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Configurações Avançadas"));
        EXPECT_EQ(TemposDasDicas::espera(), 250);
        EXPECT_EQ(TemposDasDicas::exibicao(), 15000);
        // Both restrictions on show as the administrators' one alone.
        EXPECT_TRUE(j->chbRestringirConfiguracoesAosAdminstradores->isChecked());
        EXPECT_FALSE(j->chbRestringirConfiguracoesAoUsuarioVelmora->isChecked());
        EXPECT_FALSE(j->chbAtivarAtualizacoesAutomaticas_do_Aplicativo->isChecked());
        EXPECT_EQ(j->edtServidorAtualizacoes->text(), QStringLiteral("\\\\SERVIDOR\\Velmora\\Updates"));
        // Filling the controls must not count as an edit, even though the stored pair true/true is
        // shown as true/false.
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        j->chbAtivarAtualizacoesAutomaticas_do_Aplicativo->setChecked(true);
        j->edtServidorConfiguracoes->setText(QStringLiteral("/mnt/servidor/velmora"));
        j->chbAtivarAtualizacoesAutomaticas_de_Configuracoes->setChecked(true);
        j->btGravarConfiguracoesAvancadas->click();
    });
    EXPECT_EQ(noArquivo(C::ServidorConfiguracoes), QStringLiteral("/mnt/servidor/velmora"));
    // Saving writes what the window showed, so the stored true of the user restriction becomes
    // false without the user having touched it.
    EXPECT_EQ(noArquivo(C::RestringirConfiguracoesAoUsuarioVelmora), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::RestringirConfiguracoesAosAdminstradores), QStringLiteral("true"));
    EXPECT_EQ(noArquivo(C::AtivarAtualizacoesAutomaticas_do_Aplicativo), QStringLiteral("true"));
    EXPECT_EQ(noArquivo(C::AtualizacaoAutomaticas_de_Configuracoes), QStringLiteral("true"));
    // Saving must also refresh the running settings, not just the file.
    EXPECT_EQ(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
    EXPECT_EQ(ServidorConfiguracoes, QStringLiteral("/mnt/servidor/velmora"));
    // The update switch lives in its own file only.
    EXPECT_FALSE(arquivoDeConfiguracoes().contains("AtivarAtualizacoesAutomaticas_do_Aplicativo"));
    // Pins the section name, the key and the CRLF line ends of the update file byte for byte.
    EXPECT_TRUE(lerArquivo(QStringLiteral("Velmora_US_update.ini"))
                    .contains("[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true\r\n"));
    EXPECT_EQ(piscadas, 1);
    EXPECT_EQ(abasAtivadas, QList<QWidget *>{&aba});
}

// A refused save has to leave the window open and the disk untouched. No values are stored
// beforehand, so the mere existence of either INI file afterwards would reveal a write.
TEST_F(ConfigAvancadasTeste, PastaInvalidaOuAusenteRecusaEMantemAJanela)
{
    struct Caso {
        const char *configuracoes;
        const char *atualizacoes;
        bool atualizarConfiguracoes;
        const char *mensagem;
    };
    // The rows fail for different reasons: refresh on with no folder, a relative settings folder,
    // and an update folder with a single leading backslash. In the third row the settings folder
    // is valid, so the message must name the other field.
    const Caso casos[] = {
        {"", "", true, "Para ativar a atualização de configurações é necessário especificar uma pasta de configurações ou um servidor Velmora."},
        {"Configs", "", true, "O endereço da pasta de configurações não parece ser um caminho de rede válido."},
        {"\\\\S\\Configs", "\\Updates", true, "O endereço da pasta de atualizações não parece ser um caminho de rede válido."},
    };
    for (const Caso &caso : casos) {
        // Drops the replies and texts of the previous row, so that the count of five below belongs
        // to this row alone.
        dialogos->limpar();
        // The first Yes and Ok go to the Save button: confirm, then the refusal message. The next
        // pair repeats this for the close box, and the final No answers the second attempt to
        // close.
        for (int r : {Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrNo})
            dialogos->responder(r);
        abrir([&](TFormConfigAvancadas *j) {
            j->edtServidorConfiguracoes->setText(QString::fromUtf8(caso.configuracoes));
            j->edtServidorAtualizacoes->setText(QString::fromUtf8(caso.atualizacoes));
            // True in all three rows. With a folder given and the refresh off, an extra question
            // could appear and shift the replies.
            j->chbAtivarAtualizacoesAutomaticas_de_Configuracoes->setChecked(caso.atualizarConfiguracoes);
            j->btGravarConfiguracoesAvancadas->click();
            EXPECT_TRUE(j->isVisible());
            // Closing asks again and refuses again; "Não" then lets the window go without writing.
            EXPECT_FALSE(fecharPelaCaixa(j));
            EXPECT_TRUE(fecharPelaCaixa(j));
        });
        const QStringList textos = dialogos->textos();
        // An ASSERT, because texts 1 and 3 are read by index right after it.
        ASSERT_EQ(textos.size(), 5) << caso.mensagem;
        EXPECT_EQ(textos.at(1), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(textos.at(3), QString::fromUtf8(caso.mensagem));
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini")))) << caso.mensagem;
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US_update.ini")))) << caso.mensagem;
    }
    EXPECT_EQ(piscadas, 0);
}

// A settings folder without the refresh is allowed, but the window offers to turn the refresh on.
// Either reply saves the folder; the reply decides just the refresh setting.
TEST_F(ConfigAvancadasTeste, PastaDeConfiguracoesSemAtualizacaoPergunta)
{
    // No comes first, so the second round starts from a stored false and the true it expects has
    // to come from the Yes.
    for (const int resposta : {Dialogos::mrNo, Dialogos::mrYes}) {
        dialogos->limpar();
        dialogos->responder(Dialogos::mrYes);
        dialogos->responder(resposta);
        abrir([](TFormConfigAvancadas *j) {
            j->edtServidorConfiguracoes->setText(QStringLiteral("C:\\Velmora\\Configs"));
            j->btGravarConfiguracoesAvancadas->click();
        });
        ASSERT_EQ(dialogos->perguntas().size(), 2);
        EXPECT_EQ(dialogos->perguntas().at(1).texto,
                  QStringLiteral("Foi fornecido o endereço de uma pasta de configurações. Deseja ativar a opção \"Ativar "
                                 "atualização de configurações\"? (recomendável)"));
        EXPECT_EQ(dialogos->perguntas().at(1).padrao, int(Dialogos::mrYes));
        EXPECT_EQ(noArquivo(C::ServidorConfiguracoes), QStringLiteral("C:\\Velmora\\Configs"));
        EXPECT_EQ(noArquivo(C::AtualizacaoAutomaticas_de_Configuracoes),
                  resposta == Dialogos::mrYes ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

// Uses click() and not setChecked(), because the exclusion and the confirmation are reactions to a
// user's click.
TEST_F(ConfigAvancadasTeste, RestricoesSeExcluemEAoUsuarioVelmoraPedeConfirmacao)
{
    dialogos->responder(Dialogos::mrNo); // the user restriction: not confirmed
    dialogos->responder(Dialogos::mrYes); // confirmed
    dialogos->responder(Dialogos::mrNo); // closing: do not save
    abrir([](TFormConfigAvancadas *j) {
        j->chbRestringirConfiguracoesAosAdminstradores->click();
        EXPECT_TRUE(j->chbRestringirConfiguracoesAosAdminstradores->isChecked());
        // Answered with No: the box goes back to unchecked and the administrators' restriction
        // must survive the attempt.
        j->chbRestringirConfiguracoesAoUsuarioVelmora->click();
        EXPECT_FALSE(j->chbRestringirConfiguracoesAoUsuarioVelmora->isChecked());
        EXPECT_TRUE(j->chbRestringirConfiguracoesAosAdminstradores->isChecked());
        j->chbRestringirConfiguracoesAoUsuarioVelmora->click();
        EXPECT_TRUE(j->chbRestringirConfiguracoesAoUsuarioVelmora->isChecked());
        EXPECT_FALSE(j->chbRestringirConfiguracoesAosAdminstradores->isChecked());
        // Switching back to the administrators' restriction clears the other box without a
        // question, which the total of three below confirms.
        j->chbRestringirConfiguracoesAosAdminstradores->click();
        EXPECT_FALSE(j->chbRestringirConfiguracoesAoUsuarioVelmora->isChecked());
        // Clearing needs no confirmation.
        j->chbRestringirConfiguracoesAosAdminstradores->click();
        EXPECT_FALSE(j->chbRestringirConfiguracoesAosAdminstradores->isChecked());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    ASSERT_EQ(dialogos->perguntas().size(), 3);
    EXPECT_TRUE(dialogos->perguntas().at(0).texto.startsWith(QStringLiteral("ATENÇÃO: após ativar esta função")));
    EXPECT_EQ(dialogos->perguntas().at(0).padrao, int(Dialogos::mrNo));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigAvancadasTeste, SeletorDePastaCanceladoEsvaziaEResetarGravaOsPadroes)
{
    // These values differ from what the reset should produce, so the checks at the end can tell a
    // real reset from one that did nothing.
    guardar({{C::RestringirConfiguracoesAoUsuarioVelmora, QStringLiteral("true")},
             {C::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false")},
             {C::ServidorAtualizacoes, QStringLiteral("\\\\SERVIDOR\\Updates")}});
    // File pickers have a queue apart from the message boxes. The first picker is cancelled and
    // must empty the field, although it held the stored path; the second returns a folder.
    dialogos->responderArquivo(std::nullopt);
    dialogos->responderArquivo(QStringLiteral("/mnt/velmora/configs"));
    dialogos->responder(Dialogos::mrYes);
    dialogos->responder(Dialogos::mrNo); // do not turn the refresh on
    abrir([](TFormConfigAvancadas *j) {
        j->btnDefinirServidorAtualizacoes->click();
        EXPECT_TRUE(j->edtServidorAtualizacoes->text().isEmpty());
        // The reset comes before the settings folder is chosen, so the folder saved is one picked
        // on top of the defaults.
        j->btResetarConfiguracoesAvancadas->click();
        j->btnDefinirServidorConfiguracoes->click();
        EXPECT_EQ(j->edtServidorConfiguracoes->text(), QStringLiteral("/mnt/velmora/configs"));
        j->btGravarConfiguracoesAvancadas->click();
    });
    EXPECT_EQ(dialogos->pedidosDeArquivo().at(0).titulo, QStringLiteral("Selecione o caminho do servidor de atualizações"));
    EXPECT_EQ(dialogos->pedidosDeArquivo().at(1).titulo, QStringLiteral("Selecione o caminho do servidor de configurações"));
    EXPECT_EQ(noArquivo(C::AtivarAtualizacoesAutomaticas_do_Aplicativo), QStringLiteral("true"));
    EXPECT_EQ(noArquivo(C::RestringirConfiguracoesAoUsuarioVelmora), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::RestringirConfiguracoesAosAdminstradores), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::ServidorAtualizacoes), QString());
}

TEST_F(ConfigAvancadasTeste, SoAdministradorAbre)
{
    // Replaces the identity given by SetUp; TearDown removes this one as well.
    AcessoAsConfiguracoes::definirIdentidade([] { return AcessoAsConfiguracoes::Identidade{false, QStringLiteral("ana")}; });
    EXPECT_FALSE(TComandos::executar(QStringLiteral("ConfiguraesAvanadas1")));
    // The refusal must come before the window is built, so the global pointer stays null.
    EXPECT_EQ(FormConfigAvancadas, nullptr);
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral(
                                      "As configurações avançadas só podem ser acessadas por administradores do sistema (root ou "
                                      "membros dos grupos sudo ou wheel).")});
    // clang-format on
}
