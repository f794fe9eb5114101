/*
 * Drives the advanced settings wizard through its answers, page moves and working copies, and
 * checks what each click returns, asks and stores. Answers are set in respostas(), avancar()
 * checks the current page and carries it into copias(), and the confirmed summary page writes the
 * files. Replies to message boxes are queued in dialogos, so responder() has to come before the
 * call that opens the box. The diagnosis runs apart from the pages: testar() reports its lines to
 * callbacks, and ajuda() gives the help text for a reported line. The identity and the service
 * probe are static state shared by the tests.
 */
#include "AmbienteDeConfiguracoes.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Configuracoes/AssistenteAvancado.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>

using C = Configuracoes::Chave;
using W = TAssistenteAvancado;

// Tests run as an administrator unless they say otherwise, because confirming the wizard is
// refused to other users.
class AssistenteAvancadoTeste : public AmbienteDeConfiguracoes
{
protected:
    void SetUp() override
    {
        AmbienteDeConfiguracoes::SetUp();
        // Set after the base setup, so that nothing done there can replace this identity.
        administrador(true);
    }
    void TearDown() override
    {
        // Both hooks are static and outlive the fixture. Without this reset, a false identity or a
        // probe with a fixed answer would carry over into the next test.
        AcessoAsConfiguracoes::definirIdentidade({});
        W::definirSondaDoServico({});
        AmbienteDeConfiguracoes::TearDown();
    }
    static void administrador(bool sim)
    {
        // The flag is captured by value, since the function is kept and called after this helper
        // has returned. Only the administrator flag varies; the user name is the same in both
        // cases.
        AcessoAsConfiguracoes::definirIdentidade([sim] { return AcessoAsConfiguracoes::Identidade{sim, QStringLiteral("velmora")}; });
    }
    void guardar(const QList<std::pair<C, QString>> &valores)
    {
        // A failed ASSERT_TRUE leaves only this helper, which must return void for it to compile;
        // the calling test goes on.
        ASSERT_TRUE(Configuracoes::gravar(valores));
        // The stored values are read back from the file, so that a wizard built after this call
        // starts from them.
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        Configuracoes::RestauraConfiguracoesLocais(1002, 690);
    }
    // The diagnosis as the labels would end.
    static QList<W::Resultado> diagnostico()
    {
        // One default entry per label, so that a report can be stored by its index. A later report
        // for the same label replaces the earlier one, and a label that gets no report keeps the
        // default.
        QList<W::Resultado> linhas(W::kLinhas);
        int pausas = 0;
        W::testar([&](W::Linha l, const W::Resultado &r) { linhas[l] = r; }, [&] { ++pausas; });
        // Requires at least one call to the pause callback and leaves the exact number open.
        EXPECT_GT(pausas, 0);
        return linhas;
    }
};

// With updates declined, one click passes over the update source page and one click back returns
// to the start. Passing over the page still runs its checks.
TEST_F(AssistenteAvancadoTeste, NaoAtualizarPulaAOrigemNumCliqueEVoltaDireto)
{
    W w;
    EXPECT_EQ(w.pagina(), W::tpInicio);
    EXPECT_FALSE(w.botoes().voltarHabilitado);
    w.respostas().atualizar = false;
    EXPECT_EQ(w.avancar(), W::Efeito::Mudou);
    EXPECT_EQ(w.pagina(), W::tpAtualizarConfiguracoes);
    EXPECT_EQ(w.copias().ServidorAtualizacoes, QString());
    EXPECT_FALSE(w.origemHabilitada());
    EXPECT_EQ(w.voltar(), W::Efeito::Mudou);
    EXPECT_EQ(w.pagina(), W::tpInicio);

    // An update folder kept from before is still checked in passing, and stops the click.
    w.respostas().buscarNaRede = true;
    w.respostas().servidorAtualizacoes = QStringLiteral("Updates");
    dialogos->responder(Dialogos::mrOk);
    QString foco;
    // The result is Ficou although the page does change: the click was meant to end two pages on,
    // but it stops on the source page, where the field named in foco has to be corrected.
    EXPECT_EQ(w.avancar(&foco), W::Efeito::Ficou);
    EXPECT_EQ(w.pagina(), W::tpAtualizacaoViaRedeOuInternet);
    EXPECT_EQ(foco, QStringLiteral("edtServidorAtualizacoes"));
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("O endereço da pasta de atualizações não parece ser um caminho de rede válido."));
    w.respostas().servidorAtualizacoes = QStringLiteral("\\\\SERVIDOR\\Updates");
    // With a path that starts with two backslashes the same click goes through, and only then does
    // the folder reach the working copies.
    EXPECT_EQ(w.avancar(), W::Efeito::Mudou);
    EXPECT_EQ(w.copias().ServidorAtualizacoes, QStringLiteral("\\\\SERVIDOR\\Updates"));
}

// Each folder is checked when its own page is left. A blank folder and one with a single leading
// backslash are refused, while a drive path and an absolute Unix path are accepted.
TEST_F(AssistenteAvancadoTeste, PastasSaoConferidasNasSuasPaginas)
{
    W w;
    EXPECT_EQ(w.avancar(), W::Efeito::Mudou);
    EXPECT_TRUE(w.origemHabilitada());
    const std::pair<const char *, const char *> casos[] = {
        {"", "O endereço da pasta de atualizações está em branco!"},
        {"\\Updates", "O endereço da pasta de atualizações não parece ser um caminho de rede válido."},
    };
    w.respostas().buscarNaRede = true;
    for (const auto &[pasta, mensagem] : casos) {
        w.respostas().servidorAtualizacoes = QString::fromUtf8(pasta);
        // A refused folder opens a message box, so each round needs a reply of its own.
        dialogos->responder(Dialogos::mrOk);
        EXPECT_EQ(w.avancar(), W::Efeito::Ficou) << pasta;
        EXPECT_EQ(dialogos->textos().last(), QString::fromUtf8(mensagem));
    }
    w.respostas().servidorAtualizacoes = QStringLiteral("D:\\Velmora\\Updates");
    EXPECT_EQ(w.avancar(), W::Efeito::Mudou);
    w.respostas().centralizar = true;
    // centralizar is on while its folder is still empty, so the click is refused with the settings
    // folder's own message and field name.
    dialogos->responder(Dialogos::mrOk);
    QString foco;
    EXPECT_EQ(w.avancar(&foco), W::Efeito::Ficou);
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("O endereço da pasta de configurações está em branco!"));
    EXPECT_EQ(foco, QStringLiteral("edtServidorConfiguracoes"));
    w.respostas().servidorConfiguracoes = QStringLiteral("/mnt/servidor/velmora");
    EXPECT_EQ(w.avancar(), W::Efeito::Mudou);
    // The copies hold text, as the settings do: the boolean centralizar becomes "true" under this
    // key.
    EXPECT_EQ(w.copias().AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
    EXPECT_EQ(w.pagina(), W::tpRestricoesDeAcesso);
}

// Two stored restrictions become one access answer when the wizard is built, and are split into
// two values again when the access page is left.
TEST_F(AssistenteAvancadoTeste, RestricoesEResumo)
{
    // Both restrictions start as "true". The user name restriction wins on reading, and leaving
    // the access page makes the two exclusive: "true" for the user name and "false" for the
    // administrators.
    guardar({{C::RestringirConfiguracoesAosAdminstradores, QStringLiteral("true")},
             {C::RestringirConfiguracoesAoUsuarioVelmora, QStringLiteral("true")},
             {C::ServidorAtualizacoes, QStringLiteral("\\\\S\\Updates")}});
    W w;
    EXPECT_EQ(w.respostas().acesso, W::Acesso::UsuarioVelmora);
    EXPECT_TRUE(w.respostas().buscarNaRede);
    // The four clicks lead to the update source, the settings folder, the access page and the
    // summary. No reply is queued, so none of these pages may open a message box.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(w.avancar(), W::Efeito::Mudou);
    EXPECT_EQ(w.pagina(), W::tpResumo);
    EXPECT_EQ(w.botoes().avancar, QStringLiteral("Confirmar"));
    EXPECT_EQ(w.copias().RestringirConfiguracoesAoUsuarioVelmora, QStringLiteral("true"));
    EXPECT_EQ(w.copias().RestringirConfiguracoesAosAdminstradores, QStringLiteral("false"));
    W::Resumo r = w.resumo();
    EXPECT_EQ(r.resposta1, QStringLiteral("SIM"));
    EXPECT_EQ(r.resposta2, QStringLiteral("Via rede local, na pasta \"\\\\S\\Updates\""));
    EXPECT_EQ(r.resposta3, QStringLiteral("NÃO"));
    EXPECT_EQ(r.resposta5, QStringLiteral("Somente um administrador com username \"velmora\""));

    // Back to the access page: "Todos" after the user-name restriction stores "false".
    ASSERT_EQ(w.voltar(), W::Efeito::Mudou);
    w.respostas().acesso = W::Acesso::Todos;
    ASSERT_EQ(w.avancar(), W::Efeito::Mudou);
    EXPECT_EQ(w.copias().RestringirConfiguracoesAoUsuarioVelmora, QStringLiteral("false"));
    EXPECT_EQ(w.resumo().resposta5, QStringLiteral("Todos os usuários (exceto configurações avançadas)"));

    // Choosing the user-name restriction asks; any answer but "Sim" falls back to "Todos".
    dialogos->responder(Dialogos::mrNo);
    EXPECT_FALSE(w.confirmarUsuarioVelmora());
    EXPECT_EQ(w.respostas().acesso, W::Acesso::Todos);
    dialogos->responder(Dialogos::mrYes);
    EXPECT_TRUE(w.confirmarUsuarioVelmora());
    EXPECT_EQ(w.respostas().acesso, W::Acesso::UsuarioVelmora);
}

// Nothing reaches the disk before the summary is confirmed. After that, the files and the
// variables in memory both hold the new values.
TEST_F(AssistenteAvancadoTeste, ConfirmarGravaOsSeisValoresNosSeusArquivos)
{
    W w;
    w.respostas().atualizar = false;
    w.respostas().centralizar = true;
    w.respostas().servidorConfiguracoes = QStringLiteral("\\\\SERVIDOR\\Configs");
    w.respostas().acesso = W::Acesso::Administradores;
    // The pages are not counted, since declining updates leaves one out. If a click is held back,
    // ASSERT_EQ ends the test, which keeps the loop from running forever.
    while (w.pagina() != W::tpResumo)
        ASSERT_EQ(w.avancar(), W::Efeito::Mudou);
    dialogos->responder(Dialogos::mrNo);
    // "No" leaves the wizard on the summary with its answers kept, so the next click can ask
    // again.
    EXPECT_EQ(w.avancar(), W::Efeito::Ficou);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    dialogos->responder(Dialogos::mrYes);
    EXPECT_EQ(w.avancar(), W::Efeito::Mudou);
    EXPECT_EQ(w.pagina(), W::tpConclusao);
    EXPECT_EQ(noArquivo(C::ServidorConfiguracoes), QStringLiteral("\\\\SERVIDOR\\Configs"));
    EXPECT_EQ(noArquivo(C::RestringirConfiguracoesAosAdminstradores), QStringLiteral("true"));
    EXPECT_EQ(noArquivo(C::AtivarAtualizacoesAutomaticas_do_Aplicativo), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::AtualizacaoAutomaticas_de_Configuracoes), QStringLiteral("true"));
    // The update switch is kept in a file of its own: noArquivo() found its value above, yet the
    // main settings file does not contain the key.
    EXPECT_FALSE(arquivoDeConfiguracoes().contains("AtivarAtualizacoesAutomaticas_do_Aplicativo"));
    EXPECT_EQ(RestringirConfiguracoesAosAdminstradores, QStringLiteral("true"));
    EXPECT_EQ(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
    EXPECT_EQ(w.botoes().avancar, QStringLiteral("Finalizar"));
    // After saving there is nothing left to lose, so closing asks no question and no reply is
    // queued.
    EXPECT_TRUE(w.podeFechar());
    EXPECT_EQ(w.avancar(), W::Efeito::Fechar);
}

// The rights are checked when the wizard writes, and a write that fails halfway is undone.
TEST_F(AssistenteAvancadoTeste, SoAdministradorGravaEUmaFalhaNaoDeixaNadaPelaMetade)
{
    // The file starts with contents of its own, so that comparing the bytes shows whether it was
    // restored and not merely removed.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=\r\n");
    const QByteArray antes = arquivoDeConfiguracoes();
    W w(true); // opened to test: anyone may get here
    EXPECT_EQ(w.pagina(), W::tpDiagnostico);
    W assistente;
    assistente.respostas().acesso = W::Acesso::Administradores;
    while (assistente.pagina() != W::tpResumo)
        ASSERT_EQ(assistente.avancar(), W::Efeito::Mudou);

    // The rights are withdrawn with the wizard already on the summary, so the refusal has to come
    // from the check made on confirming.
    administrador(false);
    // Replies are used in the order they are queued: "Yes" goes to the confirmation and "OK" to
    // the refusal that follows.
    dialogos->responder(Dialogos::mrYes);
    dialogos->responder(Dialogos::mrOk);
    EXPECT_EQ(assistente.avancar(), W::Efeito::Ficou);
    EXPECT_EQ(dialogos->textos().last(),
              QStringLiteral(
                  "As configurações avançadas só podem ser acessadas por administradores do sistema (root ou membros dos grupos sudo ou wheel)."));
    EXPECT_EQ(arquivoDeConfiguracoes(), antes);

    // The update switch file cannot be written: the settings file gets its contents back.
    administrador(true);
    // A directory with the file's name makes the write fail whatever rights the account running
    // the test has.
    ASSERT_TRUE(QDir(pasta()).mkdir(QStringLiteral("Velmora_US_update.ini")));
    dialogos->responder(Dialogos::mrYes);
    dialogos->responder(Dialogos::mrOk);
    EXPECT_EQ(assistente.avancar(), W::Efeito::Ficou);
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar as configurações:")));
    EXPECT_EQ(QString::fromUtf8(arquivoDeConfiguracoes()), QString::fromUtf8(antes));
    // The variable in memory keeps its old value too, although the answer was Administradores.
    EXPECT_EQ(RestringirConfiguracoesAosAdminstradores, QStringLiteral("false"));
    EXPECT_EQ(assistente.pagina(), W::tpResumo);
}

// Closing asks for confirmation while answers could be lost. Opened for the diagnosis, the wizard
// has nothing to save, so it closes without asking, offers no way back and ends at the first
// avancar().
TEST_F(AssistenteAvancadoTeste, FecharNasPaginasDePerguntaPedeConfirmacao)
{
    W w;
    dialogos->responder(Dialogos::mrNo);
    EXPECT_FALSE(w.podeFechar());
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?")});
    W teste(true);
    EXPECT_TRUE(teste.podeFechar());
    EXPECT_FALSE(teste.botoes().voltarHabilitado);
    EXPECT_EQ(teste.avancar(), W::Efeito::Fechar);
}

TEST_F(AssistenteAvancadoTeste, DiagnosticoComOpcoesDesativadas)
{
    // Only the update switch is stored. The central settings are left at their default, which the
    // diagnosis reports as turned off as well.
    guardar({{C::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false")}});
    const auto linhas = diagnostico();
    EXPECT_EQ(linhas[W::lblTesteAtualizacao01].texto, QStringLiteral("Opção desativada, teste ignorado."));
    // A skipped test counts as good, not as a failure, and the lines that depend on it stay empty.
    EXPECT_EQ(linhas[W::lblTesteAtualizacao01].estado, W::Resultado::Bom);
    EXPECT_EQ(linhas[W::lblTesteAtualizacao02].estado, W::Resultado::Vazio);
    EXPECT_EQ(linhas[W::lblTesteAtualizacao03].estado, W::Resultado::Vazio);
    EXPECT_EQ(linhas[W::lblTesteConfiguracoes01].texto, QStringLiteral("Opção desativada, teste ignorado."));
    EXPECT_EQ(linhas[W::lblTesteConfiguracoes02].estado, W::Resultado::Vazio);
}

// The first run has a stopped service, no version file and no settings folder. The second has all
// three put right, which leaves only the configuration files missing.
TEST_F(AssistenteAvancadoTeste, DiagnosticoDePastasDaRedeEAjuda)
{
    const QString atualizacoes = m_temp.path() + QStringLiteral("/updates");
    const QString configuracoes = m_temp.path() + QStringLiteral("/configs");
    ASSERT_TRUE(QDir().mkpath(atualizacoes));
    // Empty files are enough, since the second run accepts them. Each one is closed when its QFile
    // goes out of scope.
    for (const char *nome : {"Instala_Velmora_US.deb", "Instala_Velmora_US.deb.MD5"}) {
        QFile f(atualizacoes + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // clang-format off
    guardar({{C::ServidorAtualizacoes, atualizacoes}, {C::ServidorConfiguracoes, configuracoes},
             {C::AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true")}});
    // clang-format on
    W::definirSondaDoServico([] { return false; });
    auto linhas = diagnostico();
    EXPECT_EQ(linhas[W::lblTesteAtualizacao01].texto, QStringLiteral("O serviço de atualização automática do Velmora não parece estar em execução."));
    EXPECT_EQ(linhas[W::lblTesteAtualizacao01].estado, W::Resultado::Falha);
    // A stopped service does not end the update checks: the folder and the installer files are
    // still tested, unlike with a disabled option.
    EXPECT_EQ(linhas[W::lblTesteAtualizacao02].texto, QStringLiteral("Acesso à pasta \"%1\" OK.").arg(atualizacoes));
    EXPECT_EQ(linhas[W::lblTesteAtualizacao03].texto, QStringLiteral("Arquivo de versão do instalador ausente ou inacessível"));
    const QString semPasta = QStringLiteral("Impossível acessar a pasta \"%1\".").arg(configuracoes);
    EXPECT_EQ(linhas[W::lblTesteConfiguracoes01].texto, semPasta);
    EXPECT_EQ(linhas[W::lblTesteConfiguracoes02].estado, W::Resultado::Vazio);
    // Help is looked up by label and by the text shown there. An empty result means that the case
    // has no help, as for the missing version file below.
    EXPECT_EQ(W::ajuda(W::lblTesteConfiguracoes01, semPasta),
              QStringLiteral("Certifique-se de que a pasta\n%1\nexiste e foi compartilhada para leitura para TODOS.").arg(configuracoes));
    EXPECT_TRUE(W::ajuda(W::lblTesteAtualizacao03, linhas[W::lblTesteAtualizacao03].texto).isEmpty());
    EXPECT_TRUE(W::ajuda(W::lblTesteAtualizacao01, linhas[W::lblTesteAtualizacao01].texto).startsWith(QStringLiteral("É aconselhável reinstalar")));

    QFile versao(atualizacoes + QStringLiteral("/velmora_us_version.txt"));
    ASSERT_TRUE(versao.open(QIODevice::WriteOnly));
    versao.close();
    // The folder now exists but stays empty, so its own line turns good and the line after it can
    // report the missing files.
    ASSERT_TRUE(QDir().mkpath(configuracoes));
    W::definirSondaDoServico([] { return true; });
    linhas = diagnostico();
    EXPECT_EQ(linhas[W::lblTesteAtualizacao01].texto, QStringLiteral("O serviço de atualização automática do Velmora está ativado."));
    EXPECT_EQ(linhas[W::lblTesteAtualizacao03].texto, QStringLiteral("Acesso aos arquivos de instalação OK."));
    EXPECT_EQ(linhas[W::lblTesteConfiguracoes01].estado, W::Resultado::Bom);
    EXPECT_EQ(linhas[W::lblTesteConfiguracoes02].texto, QStringLiteral("Arquivos de configuração ausentes ou inacessíveis"));
    EXPECT_TRUE(W::ajuda(W::lblTesteConfiguracoes02, linhas[W::lblTesteConfiguracoes02].texto).startsWith(QStringLiteral("Use o menu")));
}
