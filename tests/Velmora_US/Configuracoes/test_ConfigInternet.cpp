/*
 * Checks the Internet settings window: how it loads and stores the proxy choice, how it keeps
 * credentials enciphered in the file, and how its access test behaves. The tests store values with
 * guardar, queue the box answers, act on the window through abrir, and then compare the file, the
 * globals and the proxy settings that the downloads use. The access test runs against a local HTTP
 * server acting as the proxy, so it needs no outside network. The fixture gives each test its own
 * temporary folder, which lets the tests see any file that was left behind.
 */
#include "AmbienteDeConfiguracoes.h"
#include "EsperaDeTeste.h"
#include "Configuracoes/Config_Internet.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "ServidorHttpDeTeste.h"
#include "TntLXCryptoUtils.h"

#include <QDir>
#include <QFile>
#include <QLabel>

using C = Configuracoes::Chave;

class ConfigInternetTeste : public AmbienteDeConfiguracoes
{
protected:
    // Points TMPDIR into the test's own folder, so that whatever is found there was left by this
    // test. The time limit keeps requests that get no answer from holding up the run.
    void SetUp() override
    {
        AmbienteDeConfiguracoes::SetUp();
        m_tmpdir = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir().mkpath(m_temp.path() + QStringLiteral("/tmp")));
        qputenv("TMPDIR", (m_temp.path() + QStringLiteral("/tmp")).toUtf8());
        Downloads::definirTempoLimite(kLimiteDeEsperaMs);
    }
    void TearDown() override
    {
        // qgetenv gives an empty result for a variable that was not set. Writing that back would
        // leave TMPDIR set but empty, so it is removed instead.
        if (m_tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
        // Set by a static call, so it would carry over into the next test.
        TFormConfigInternet::definirDetalhesDoTeste({});
        AmbienteDeConfiguracoes::TearDown();
    }
    void abrir(std::function<void(TFormConfigInternet *)> acao)
    {
        AmbienteDeConfiguracoes::abrir<TFormConfigInternet>(QStringLiteral("ConfiguraesdeIntermet1"), FormConfigInternet, acao);
    }
    void guardar(const QList<std::pair<C, QString>> &valores)
    {
        ASSERT_TRUE(Configuracoes::gravar(valores));
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    }
    QStringList arquivosTemporarios() const
    {
        // Hidden entries are included because a leftover temporary file may have a name that
        // starts with a dot; the two folder links are left out, or the list would never be empty.
        return QDir(m_temp.path() + QStringLiteral("/tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Tests compare the deciphered text, so they do not depend on what the cipher itself looks
    // like.
    static QString decifrado(const QString &guardado) { return CrossLanguageDecrypt(guardado, Frase_Secreta_das_Credenciais()); }

    // The TMPDIR found at the start, put back by TearDown.
    QByteArray m_tmpdir;
};

// The credentials are stored enciphered and the plain user key is left empty. The window must show
// "ana" from the enciphered key and write a changed password back in the same form.
TEST_F(ConfigInternetTeste, ProxyManualEhMostradoEGravadoComCredenciaisCifradas)
{
    // clang-format off
    guardar({{C::Usar_Servidor_Proxy, QStringLiteral("true")}, {C::EnderecoDoServidorProxy, QStringLiteral("proxy.clinica")},
             {C::Porta_do_Servidor_Proxy, QStringLiteral("3128")}, {C::TipoDeProxy, QStringLiteral("SOCKS5 Firewall")},
             {C::UsuarioDoServidorProxy, QString()},
             {C::Usuario_Do_Servidor_Proxy, Configuracoes::cifrarCredencial(QStringLiteral("ana"))},
             {C::Senha_Do_Servidor_Proxy, Configuracoes::cifrarCredencial(QStringLiteral("s3nh@"))}});
    // clang-format on
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigInternet *j) {
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Configurações de acesso à Internet"));
        EXPECT_TRUE(j->rbUsar_Servidor_Proxy->isChecked());
        EXPECT_TRUE(j->cbTipoDeProxy->isEnabled());
        EXPECT_TRUE(j->Label9->isEnabled());
        EXPECT_EQ(j->cbTipoDeProxy->currentText(), QStringLiteral("SOCKS5 Firewall"));
        EXPECT_EQ(j->edtEnderecoDoServidorProxy->text(), QStringLiteral("proxy.clinica"));
        EXPECT_EQ(j->edtPortaDoServidorProxy->text(), QStringLiteral("3128"));
        EXPECT_EQ(j->edtUsuarioDoServidorProxy->text(), QStringLiteral("ana"));
        EXPECT_EQ(j->edtSenhaDoServidorProxy->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        j->edtSenhaDoServidorProxy->setText(QStringLiteral("nova senha"));
        j->btnGravarConfiguracoes->click();
    });
    const QString ini = QString::fromUtf8(arquivoDeConfiguracoes());
    // Searches the whole file, so the password would be found under any key, the old plain ones
    // included.
    EXPECT_FALSE(ini.contains(QStringLiteral("nova senha")));
    EXPECT_EQ(decifrado(noArquivo(C::Senha_Do_Servidor_Proxy)), QStringLiteral("nova senha"));
    EXPECT_EQ(decifrado(noArquivo(C::Usuario_Do_Servidor_Proxy)), QStringLiteral("ana"));
    EXPECT_EQ(noArquivo(C::TipoDeProxy), QStringLiteral("SOCKS5 Firewall"));
    // The settings were read again: the downloads use the new password now.
    EXPECT_EQ(Senha_Do_Servidor_Proxy, QStringLiteral("nova senha"));
    EXPECT_EQ(Downloads::configuracaoDeProxyAtual().senha, QStringLiteral("nova senha"));
    EXPECT_FALSE(log().contains(QStringLiteral("nova senha")));
    // The eight keys, in the order the window writes them.
    const qsizetype secao = ini.indexOf(QStringLiteral("[ConfiguracoesInternet]"));
    // Seven of the keys were stored by guardar and keep their places. SenhaDoServidorProxy was not
    // among them, so the window adds it at the end.
    QStringList chaves;
    // The section's header is the first line and is skipped. Everything after it is taken, so the
    // check relies on this being the last section in the file.
    for (const QString &linha : ini.mid(secao).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1))
        chaves.append(linha.section(QLatin1Char('='), 0, 0));
    // clang-format off
    EXPECT_EQ(chaves, (QStringList{QStringLiteral("Usar_Servidor_Proxy"), QStringLiteral("EnderecoDoServidorProxy"),
                                   QStringLiteral("Porta_do_Servidor_Proxy"), QStringLiteral("TipoDeProxy"),
                                   QStringLiteral("UsuarioDoServidorProxy"), QStringLiteral("Usuario_Do_Servidor_Proxy"),
                                   QStringLiteral("Senha_Do_Servidor_Proxy"), QStringLiteral("SenhaDoServidorProxy")}))
        << "keys already in the file keep their lines";
    // clang-format on
}

// Starts with text in both old credential keys, to show that a save empties them too and does not
// leave them beside the new ones.
TEST_F(ConfigInternetTeste, SemProxyGravaTudoVazioEAsFormasAntigasSaoApagadas)
{
    // clang-format off
    guardar({{C::Usar_Servidor_Proxy, QStringLiteral("true")}, {C::EnderecoDoServidorProxy, QStringLiteral("proxy.clinica")},
             {C::UsuarioDoServidorProxy, QStringLiteral("forma antiga")}, {C::SenhaDoServidorProxy, QStringLiteral("forma antiga")}});
    // clang-format on
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigInternet *j) {
        j->edtUsuarioDoServidorProxy->setText(QStringLiteral("ana"));
        // Picks the third type so that the stored "HTTP Proxy" at the end proves a return to the
        // first one, not just an untouched list.
        j->cbTipoDeProxy->setCurrentIndex(2);
        j->rbNao_Usar_Servidor_Proxy->setChecked(true);
        EXPECT_FALSE(j->edtEnderecoDoServidorProxy->isEnabled());
        j->btnGravarConfiguracoes->click();
    });
    // Covers the user name typed in the window as well: choosing no proxy discards it instead of
    // keeping it for later.
    for (C c : {C::EnderecoDoServidorProxy, C::Porta_do_Servidor_Proxy, C::Usuario_Do_Servidor_Proxy, C::Senha_Do_Servidor_Proxy,
                C::UsuarioDoServidorProxy, C::SenhaDoServidorProxy})
        EXPECT_EQ(noArquivo(c), QString()) << Configuracoes::item(c).nome;
    EXPECT_EQ(noArquivo(C::Usar_Servidor_Proxy), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::TipoDeProxy), QStringLiteral("HTTP Proxy"));
}

TEST_F(ConfigInternetTeste, ValoresDesconhecidosMostramODetectadoEPrimeiroTipo)
{
    guardar({{C::Usar_Servidor_Proxy, QString()}, {C::TipoDeProxy, QStringLiteral("SOCKS6")}});
    // Replaces the detection of the system's proxy, so the result does not depend on the machine
    // that runs the test.
    Configuracoes::definirBuscaDeProxy([](QString *e, QString *p) {
        *e = QStringLiteral("proxy.do.sistema");
        *p = QStringLiteral("8080");
        return true;
    });
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigInternet *j) {
        // An empty choice is taken as automatic detection, and the save below turns it into an
        // explicit "auto".
        EXPECT_TRUE(j->rbDetectar_Proxy_Automaticamente->isChecked());
        EXPECT_FALSE(j->cbTipoDeProxy->isEnabled());
        EXPECT_EQ(j->cbTipoDeProxy->currentText(), QStringLiteral("HTTP Proxy"));
        EXPECT_EQ(j->edtEnderecoDoServidorProxy->text(), QStringLiteral("proxy.do.sistema"));
        // The detected address and the replaced type differ from what is stored, yet showing them
        // is not an edit.
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        j->Gravar();
    });
    EXPECT_EQ(noArquivo(C::Usar_Servidor_Proxy), QStringLiteral("auto"));
    EXPECT_EQ(noArquivo(C::TipoDeProxy), QStringLiteral("HTTP Proxy"));
    // The address found by detection is written to the file along with the choice.
    EXPECT_EQ(noArquivo(C::EnderecoDoServidorProxy), QStringLiteral("proxy.do.sistema"));
    // An empty user name is stored empty, not as the cipher of an empty text.
    EXPECT_EQ(noArquivo(C::Usuario_Do_Servidor_Proxy), QString());
}

TEST_F(ConfigInternetTeste, ResetarEFecharComNaoNaoMudaOArquivo)
{
    guardar({{C::Usar_Servidor_Proxy, QStringLiteral("true")}, {C::EnderecoDoServidorProxy, QStringLiteral("proxy.clinica")}});
    // Read after guardar, so it holds the stored proxy settings that the final comparison expects
    // to find byte for byte.
    const QByteArray antes = arquivoDeConfiguracoes();
    dialogos->responder(Dialogos::mrNo);
    abrir([](TFormConfigInternet *j) {
        // Changed first so that the reset has something to restore in this field too.
        j->edtEnderecoParaTesteDeAcesso->setText(QStringLiteral("http://outro/"));
        j->btnResetarConfiguracoes->click();
        EXPECT_TRUE(j->rbDetectar_Proxy_Automaticamente->isChecked());
        EXPECT_TRUE(j->edtEnderecoDoServidorProxy->text().isEmpty());
        EXPECT_EQ(j->edtEnderecoParaTesteDeAcesso->text(), TFormConfigInternet::enderecoPadraoDoTeste());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
    EXPECT_EQ(arquivoDeConfiguracoes(), antes);
    EXPECT_EQ(Usar_Servidor_Proxy, QStringLiteral("true"));
}

// The test goes through the proxy typed on screen, although the settings say "no proxy", and
// leaves the settings, what the downloads use and the temporary folder as they were.
TEST_F(ConfigInternetTeste, TesteDeAcessoUsaOsValoresDaJanelaESoEles)
{
    ServidorHttpDeTeste servidor;
    servidor.definir(QStringLiteral("/teste.png"), {200, QByteArray("PNG")});
    guardar({{C::Usar_Servidor_Proxy, QStringLiteral("false")}});
    const auto antes = Downloads::configuracaoDeProxyAtual();
    TFormConfigInternet::definirDetalhesDoTeste([] { return true; });
    QStringList resultados;
    // OK for each of the two result boxes, then "No" to the closing question. The third run shows
    // no box and must not use up an answer.
    for (int r : {Dialogos::mrOk, Dialogos::mrOk, Dialogos::mrNo})
        dialogos->responder(r);
    abrir([&](TFormConfigInternet *j) {
        // Closed port: only the proxy in between answers.
        j->edtEnderecoParaTesteDeAcesso->setText(QStringLiteral("http://127.0.0.1:1/teste.png"));
        j->rbUsar_Servidor_Proxy->setChecked(true);
        j->edtEnderecoDoServidorProxy->setText(QStringLiteral("127.0.0.1"));
        // The server picks its port at run time, so the window gets it from there. An HTTP proxy
        // is sent the full address, so this server can answer for a target that has nothing
        // listening.
        j->edtPortaDoServidorProxy->setText(QString::number(servidor.porta()));
        // Calls the handler directly because it returns the same text that its box shows.
        resultados.append(j->btnTestarAcessoAInternetClick());
        // The test used the proxy on screen, but the setting in force still says there is none.
        EXPECT_EQ(Usar_Servidor_Proxy, QStringLiteral("false"));
        // Without the proxy the same address is tried directly, where nothing answers, so this run
        // has to fail. It proves that the first success came through the proxy.
        j->rbNao_Usar_Servidor_Proxy->setChecked(true);
        j->cbTipoDeProxy->setCurrentIndex(1);
        resultados.append(j->btnTestarAcessoAInternetClick());
        // The window shows what was tested: no server, the first proxy type.
        EXPECT_TRUE(j->edtEnderecoDoServidorProxy->text().isEmpty());
        EXPECT_TRUE(j->edtPortaDoServidorProxy->text().isEmpty());
        EXPECT_EQ(j->cbTipoDeProxy->currentIndex(), 0);
        // Without an address there is nothing to test and no box.
        j->edtEnderecoParaTesteDeAcesso->clear();
        resultados.append(j->btnTestarAcessoAInternetClick());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    EXPECT_EQ(resultados.at(0), QStringLiteral("Teste de conexão: OK com método Indy e IpWorks\n\r\n\rTeste de download: OK com método IPWorks"));
    EXPECT_EQ(resultados.at(1), QStringLiteral("Teste de conexão: FALHOU\n\r\n\rTeste de download: FALHOU"));
    EXPECT_EQ(resultados.at(2), QString());
    // What the user reads in the boxes is exactly what the handler returned.
    EXPECT_EQ(dialogos->textos().mid(0, 2), resultados.mid(0, 2));
    EXPECT_EQ(dialogos->textos().size(), 3); // the two results and the closing question
    // At least one request each for the connection and the download of the first run; the second
    // run goes past the server.
    EXPECT_GE(servidor.contar(QStringLiteral("/teste.png"), "GET"), 2);
    EXPECT_TRUE(arquivosTemporarios().isEmpty()) << arquivosTemporarios().join(QLatin1Char(' ')).toStdString();
    // The test has to put back the downloads' proxy settings after both a success and a failure,
    // since real downloads share them.
    const auto depois = Downloads::configuracaoDeProxyAtual();
    EXPECT_EQ(depois.uso, antes.uso);
    EXPECT_EQ(depois.porta, antes.porta);
    // The file fetched by the download test must not stay in the settings folder either.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("teste.tmp"))));
}
