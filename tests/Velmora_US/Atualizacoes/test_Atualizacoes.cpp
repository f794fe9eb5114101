// The update-check thread and the update window against the loopback server: notices, logs,
// switch and flag rules, the installer with its checksum, and the window's messages.

#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "AnimacaoGlobo.h"
#include "ArquivosDeAtualizacao.h"
#include "Atualizacoes/AtualizacaoDoAplicativo.h"
#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "Atualizacoes/THread_AtualizaVelmora.h"
#include "Comum/AvisoNaBarraDeStatus.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PacoteDeTeste.h"
#include "ServidorHttpDeTeste.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

using Resposta = ServidorHttpDeTeste::Resposta;

// An installer as the program reads it: a Debian package of that version (none when empty),
// padded with a member of `tamanho` bytes.
QByteArray instaladorFalso(const QString &versao, int tamanho = 50000)
{
    // The padding member changes the size without touching the version, so two packages of the
    // same version but different `tamanho` differ in their bytes. The tests use this to tell a
    // kept file from a downloaded one.
    return PacoteDeTeste::pacote(versao, {{"_velmora.p7s", QByteArray(tamanho, 'x')}});
}

// Gives the 32 hex digits in upper case (toHex alone writes lower case). The result serves both as
// the body of the published checksum file and as the text expected on disk, so the two must be
// built the same way.
QByteArray md5De(const QByteArray &b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper();
}

// Fills in the body alone. A test that needs an endless, slow or falsely sized answer changes the
// other fields on the returned copy before it registers it.
Resposta ok(const QByteArray &corpo)
{
    Resposta r;
    r.corpo = corpo;
    return r;
}

// Points the program's update settings at a loopback server and records what it would show the
// user: status-bar notices in `avisos`, balloons in `baloes`. A test first publishes files on the
// server, then runs the check, then looks at the folder, the log, the requests and these two
// lists. GoogleTest builds a new fixture object for each test, so lists and server start fresh,
// while the program's globals have to be reset by hand.
class AtualizacoesTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        // A proxy set in the environment could take the requests away from the loopback server, so
        // both spellings of each variable are removed before anything is downloaded.
        for (const char *v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(v);
        Configuracoes::reiniciar();
        Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
        Downloads::definirTempoLimite(kLimiteDeEsperaMs);
        // The default for these tests is an address without a final slash and the key exactly
        // "true", the one spelling that lets the thread download.
        definirServidor(servidor.url(QStringLiteral("/downloads")), QStringLiteral("true"));
        Texto_da_StatusBar.clear();
        URL_Para_Download.clear();
        // Copies both globals at the moment of the notice, so each entry keeps the text and the
        // address that were set together even if they change later.
        AvisoNaBarraDeStatus::definirAoMudar([this] { avisos.append({Texto_da_StatusBar, URL_Para_Download}); });
        ServicosDoPrincipal::definirBalao([this](const QString &texto) { baloes.append(texto); });
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture, so they are removed before it is destroyed; a later
        // notice would otherwise call into a dead object.
        AvisoNaBarraDeStatus::definirAoMudar({});
        ServicosDoPrincipal::definirBalao({});
        Texto_da_StatusBar.clear();
        URL_Para_Download.clear();
        Configuracoes::reiniciar();
        AmbienteDeTeste::TearDown();
    }

    // Sets both values before the single publicar call, so a run started afterwards finds the
    // address and the key changed together.
    void definirServidor(const QString &servidorAtualizacoes, const QString &chave)
    {
        ServidorAtualizacoes = servidorAtualizacoes;
        AtivarAtualizacoesAutomaticas_do_Aplicativo = chave;
        Configuracoes::publicar();
    }

    void publicarVersao(const QByteArray &texto) { servidor.definir(QStringLiteral("/downloads/velmora_us_version.txt"), ok(texto)); }
    // With `somaCerta` false the checksum file is still a well-formed MD5, but of other content,
    // so a refusal comes from the comparison and not from the format. The line end after the
    // digits is part of the published file and must not disturb the comparison. Returns the
    // installer's bytes for comparing with the file in the folder.
    QByteArray publicarInstalador(const QString &versao, bool somaCerta = true)
    {
        const QByteArray instalador = instaladorFalso(versao);
        servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb"), ok(instalador));
        servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5"), ok((somaCerta ? md5De(instalador) : md5De("outro")) + "\r\n"));
        return instalador;
    }

    // A run of the thread's work on this thread, with the running program at `versao`.
    void executar(const QString &versao = QStringLiteral("3.2.0.117"), bool administrador = true)
    {
        // Execute is called directly instead of starting a thread, so the work is over when it
        // returns and the test needs no wait. Version and administrator right come from the
        // replaced functions, not from the machine that runs the test.
        Thread_Atualiza_Velmora t;
        t.versaoDoPrograma = [versao] { return versao; };
        t.ehAdministrador = [administrador] { return administrador; };
        t.Execute();
        QCoreApplication::processEvents(); // what the thread posted to the user-interface thread
    }

    // The messages of the event log, without time stamp and user.
    QStringList log() const
    {
        QStringList r;
        for (const QString &linha :
             QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            r.append(linha.mid(linha.indexOf(QStringLiteral(" = ")) + 3));
        return r;
    }
    bool existe(const QString &nome) const { return QFileInfo::exists(caminho(nome)); }

    ServidorHttpDeTeste servidor;
    // Text and address of each status-bar notice, in the order they came.
    QList<std::pair<QString, QString>> avisos;
    QStringList baloes;
};

// ---- The thread -------------------------------------------------------------------------------

TEST_F(AtualizacoesTeste, VersaoNovaAvisaEBaixaInstaladorComSoma)
{
    publicarVersao("3.0.0.1\r\n3.2.0.118\r\n");
    const QByteArray instalador = publicarInstalador(QStringLiteral("3.2.0.118"));
    executar();

    // Stops the test here when there is no notice, since the next lines index the list.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].first, QStringLiteral("Existe uma atualização disponível. Clique aqui para baixá-la e instalá-la."));
    EXPECT_EQ(avisos[0].second, servidor.url(QStringLiteral("/downloads/")));
    EXPECT_EQ(
        baloes,
        QStringList(QStringLiteral("Foi obtida uma versão nova do Velmora_US, que será instalada automaticamente pelo serviço de atualização.")));
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb")), instalador);
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb.MD5")), md5De(instalador) + "\r\n");
    // The version text is kept in the folder as served, with both of its lines.
    EXPECT_EQ(lerArquivo(QStringLiteral("velmora_us_version.txt")), QByteArray("3.0.0.1\r\n3.2.0.118\r\n"));
    // clang-format off
    EXPECT_EQ(log(), QStringList({QStringLiteral("Ultima_versao = 3.2.0.118, Versao_atual = 3.2.0.117."),
                                  QStringLiteral("Iniciou serviço de busca automática de atualizações."),
                                  QStringLiteral("Flag de atualização recente AUSENTE, prosseguindo....."),
                                  QStringLiteral("Ultima_versao = 3.2.0.118, Versao_atual = 3.2.0.117."),
                                  QStringLiteral("Download do instalador novo bem sucedido.")}));
    // clang-format on
    // The version text twice (notice and download), the checksum before the installer.
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/velmora_us_version.txt")), 2);
    // By position: requests 0 and 1 are the version text, 2 the checksum, 3 the installer. The
    // size is asserted first so that the indexes exist.
    const auto pedidos = servidor.pedidos();
    ASSERT_GE(pedidos.size(), 4);
    EXPECT_EQ(pedidos[2].caminho, QByteArray("/downloads/Instala_Velmora_US.deb.MD5"));
    EXPECT_EQ(pedidos[3].caminho, QByteArray("/downloads/Instala_Velmora_US.deb"));
}

// The administrator right decides only about the notice. The download and its balloon come either
// way, and the version text is requested once instead of twice because the notice step makes no
// request of its own.
TEST_F(AtualizacoesTeste, SemAdministradorNaoHaAvisoMasHaDownload)
{
    publicarVersao("3.2.0.118\r\n");
    publicarInstalador(QStringLiteral("3.2.0.118"));
    executar(QStringLiteral("3.2.0.117"), false);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(baloes.size(), 1);
    EXPECT_TRUE(existe(QStringLiteral("Instala_Velmora_US.deb")));
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/velmora_us_version.txt")), 1);
}

// "True" differs from "true" only in one capital, yet it turns the download off. The notice does
// not depend on the key, so it still appears.
TEST_F(AtualizacoesTeste, SoAChaveExatamenteTrueBaixa)
{
    publicarVersao("3.2.0.118\r\n");
    publicarInstalador(QStringLiteral("3.2.0.118"));
    definirServidor(servidor.url(QStringLiteral("/downloads")), QStringLiteral("True"));
    executar();
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_TRUE(baloes.isEmpty());
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb")));
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb")), 0);
}

TEST_F(AtualizacoesTeste, SinalDeAtualizacaoRecenteImpedeODownload)
{
    publicarVersao("3.2.0.118\r\n");
    publicarInstalador(QStringLiteral("3.2.0.118"));
    // Each flag has to stop the download alone, so the first file is removed before the second is
    // written. The run is without administrator right because the notice step would otherwise ask
    // for the version text, and the test ends by expecting no request at all.
    for (const char *sinal : {"UPDATE_OK.FLG", "update_falhou.flg"}) {
        gravarArquivo(QString::fromLatin1(sinal), "xxx\r\n");
        executar(QStringLiteral("3.2.0.117"), false);
        QFile::remove(caminho(QString::fromLatin1(sinal)));
    }
    // clang-format off
    EXPECT_EQ(log(), QStringList({QStringLiteral("Iniciou serviço de busca automática de atualizações."),
                                  QStringLiteral("Flag de atualização recente PRESENTE, abortando download de versão nova.."),
                                  QStringLiteral("Iniciou serviço de busca automática de atualizações."),
                                  QStringLiteral("Flag de atualização recente PRESENTE, abortando download de versão nova..")}));
    // clang-format on
    EXPECT_TRUE(servidor.pedidos().isEmpty());
}

// A server that never ends the version text, the checksum file or the installer: each download
// stops at its cap, nothing of it is kept and the program goes on.
TEST_F(AtualizacoesTeste, DownloadsSemFimParamNoLimite)
{
    // The 65536 bytes of the body are already four times the 16384 allowed for the version text,
    // so the cap is passed early however the endless answer is split up.
    Resposta semFim = ok(QByteArray(65536, '3'));
    semFim.semFim = true;
    servidor.definir(QStringLiteral("/downloads/velmora_us_version.txt"), semFim);
    executar();
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_FALSE(existe(QStringLiteral("velmora_us_version.txt")));
    // Without a version text there is nothing to compare, so the run ends before it asks for the
    // checksum.
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5")), 0);
    EXPECT_TRUE(log().join(QLatin1Char('\n')).contains(QStringLiteral("passa do tamanho máximo de 16384 bytes")))
        << log().join(QLatin1Char('\n')).toStdString();

    // The checksum file and the installer, each under its own cap.
    publicarVersao("3.2.0.118\r\n");
    // The version text is good again, so this run gets as far as the checksum file and must stop
    // there, before the installer is requested.
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5"), semFim);
    executar(QStringLiteral("3.2.0.117"), false);
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb.MD5")));
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb")), 0);
    EXPECT_EQ(log().last(), QStringLiteral("Falha no download do instalador novo."));

    // This is the right checksum of the one-byte body "x" served below, so the refusal can come
    // only from the size.
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5"), ok(md5De("x") + "\r\n"));
    Resposta instaladorGrandeDemais = ok("x");
    // Only the announced length is too large, by a single byte; the body itself is tiny. The cap
    // is thus tested at its edge without sending a file of that size.
    instaladorGrandeDemais.tamanhoAnunciado = ArquivosDeAtualizacao::kLimiteDoInstalador + 1;
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb"), instaladorGrandeDemais);
    executar(QStringLiteral("3.2.0.117"), false);
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb")));
    EXPECT_TRUE(log()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("passa do tamanho máximo de %1 bytes").arg(ArquivosDeAtualizacao::kLimiteDoInstalador)));
    EXPECT_TRUE(baloes.isEmpty());
}

TEST_F(AtualizacoesTeste, VersoesQueNaoIndicamAtualizacao)
{
    // A valid installer is on offer throughout, so the missing requests at the end are due to the
    // version comparison alone.
    publicarInstalador(QStringLiteral("3.2.0.118"));
    // An empty last line, the same version, a program without version.
    const std::pair<QByteArray, QString> casos[] = {
        {"3.2.0.118\r\n\r\n", QStringLiteral("3.2.0.117")},
        {"3.2.0.117\r\n", QStringLiteral("3.2.0.117")},
        {"3.2.0.118\r\n", QString()},
    };
    for (const auto &[texto, versao] : casos) {
        publicarVersao(texto);
        executar(versao);
    }
    // Checked after all the cases, as the lists gather over the runs and one wrong notice in any
    // of them would remain.
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(baloes.isEmpty());
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb")), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("Ultima_versao = , Versao_atual = 3.2.0.117.")));
}

TEST_F(AtualizacoesTeste, InstaladorQueJaEsperaNaPasta)
{
    publicarVersao("3.2.0.118\r\n");
    const QByteArray novo = publicarInstalador(QStringLiteral("3.2.0.118"));

    // The same version (or none readable) is kept; another one is replaced.
    for (const QString &versao : {QStringLiteral("3.2.0.118"), QString()}) {
        // The waiting package is padded with 10 bytes and the published one with 50000, so even at
        // the same version the comparison below shows which of the two is in the folder. A package
        // without a readable version is kept too, not downloaded again.
        gravarArquivo(QStringLiteral("Instala_Velmora_US.deb"), instaladorFalso(versao, 10));
        executar(QStringLiteral("3.2.0.117"), false);
        EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb")), instaladorFalso(versao, 10));
        EXPECT_EQ(log().last(), QStringLiteral("Download já foi efetuado previamente."));
    }
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb")), 0);
    EXPECT_TRUE(baloes.isEmpty());

    gravarArquivo(QStringLiteral("Instala_Velmora_US.deb"), instaladorFalso(QStringLiteral("3.2.0.100"), 10));
    executar(QStringLiteral("3.2.0.117"), false);
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb")), novo);
    EXPECT_TRUE(log().contains(QStringLiteral("Download NÃO foi efetuado previamente, iniciando download....")));
    EXPECT_EQ(log().last(), QStringLiteral("Download do instalador novo bem sucedido."));
}

// A refused installer must leave neither its final name nor a .part file behind, since a file
// under the final name would be taken by the next run as already downloaded.
TEST_F(AtualizacoesTeste, InstaladorQueNaoConfereNaoFicaNaPasta)
{
    publicarVersao("3.2.0.118\r\n");
    publicarInstalador(QStringLiteral("3.2.0.118"), false);
    executar(QStringLiteral("3.2.0.117"), false);
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb")));
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb.part")));
    EXPECT_TRUE(baloes.isEmpty());
    EXPECT_EQ(log().last(), QStringLiteral("Falha no download do instalador novo."));

    // A checksum file that holds no checksum stops before the installer is fetched.
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5"), ok("<html>erro</html>"));
    // The run above did fetch the installer before refusing it. Forgetting those requests makes
    // the count below speak for the second run alone.
    servidor.esquecerPedidos();
    executar(QStringLiteral("3.2.0.117"), false);
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb")), 0);
    EXPECT_EQ(log().last(), QStringLiteral("Falha no download do instalador novo."));
}

// Port 1 on the loopback address normally has no listener, so the connection is refused at once
// instead of running into the time limit. The automatic check reports this in the log and opens no
// dialog, since the user did not ask for it.
TEST_F(AtualizacoesTeste, LocalInacessivelSoVaiAoLog)
{
    definirServidor(QStringLiteral("http://127.0.0.1:1/downloads"), QStringLiteral("true"));
    executar();
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Não foi possível acessar remotamente o arquivo velmora_us_version.txt..")));
}

TEST_F(AtualizacoesTeste, LocalDeAtualizacao)
{
    // An empty setting falls back to the public address. A folder or address gets a final slash
    // when it lacks one and is left alone when it has one, so file names can be appended directly.
    EXPECT_EQ(AtualizacaoDoAplicativo::localDeAtualizacao(QString()), QStringLiteral("https://www.ostrak.com.br/downloads/"));
    EXPECT_EQ(AtualizacaoDoAplicativo::localDeAtualizacao(QStringLiteral("/mnt/atualizacoes")), QStringLiteral("/mnt/atualizacoes/"));
    EXPECT_EQ(AtualizacaoDoAplicativo::localDeAtualizacao(QStringLiteral("http://servidor/velmora/")), QStringLiteral("http://servidor/velmora/"));

    // A mounted folder serves as well as a web address.
    QDir().mkpath(caminho(QStringLiteral("compartilhada")));
    const QByteArray instalador = instaladorFalso(QStringLiteral("3.2.0.118"));
    gravarArquivo(QStringLiteral("compartilhada/velmora_us_version.txt"), "3.2.0.118\r\n");
    gravarArquivo(QStringLiteral("compartilhada/Instala_Velmora_US.deb"), instalador);
    // This checksum has no line end, unlike the one publicarInstalador serves; both forms must be
    // accepted.
    gravarArquivo(QStringLiteral("compartilhada/Instala_Velmora_US.deb.MD5"), md5De(instalador));
    definirServidor(caminho(QStringLiteral("compartilhada")), QStringLiteral("true"));
    executar();
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].second, caminho(QStringLiteral("compartilhada/")));
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb")), instalador);
}

// The real thread: it runs beside this one, posts its notices here and frees itself.
TEST_F(AtualizacoesTeste, ThreadDeVerdadePostaParaAInterface)
{
    // The version function is not replaced here, so the published version has to be above whatever
    // the running program reports.
    publicarVersao("99.0.0.0\r\n");
    publicarInstalador(QStringLiteral("99.0.0.0"));
    Thread_Atualiza_Velmora::Create();
    const QDeadlineTimer espera = limiteDeEspera();
    // What the thread posts is delivered only while this thread processes events, so the wait must
    // run the event loop rather than sleep. The deadline ends it if no balloon ever comes.
    while (baloes.isEmpty() && !espera.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(baloes.size(), 1);
    // The balloon does not prove that the thread has finished. Waiting for it here keeps it from
    // running on while the fixture, its server and its folder are taken down.
    Thread_Atualiza_Velmora::aguardarTodas();
    Downloads::permitir();
    EXPECT_TRUE(existe(QStringLiteral("Instala_Velmora_US.deb")));
}

// ---- The window -------------------------------------------------------------------------------

class JanelaDeAtualizacoesTeste : public AtualizacoesTeste
{
protected:
    void SetUp() override
    {
        AtualizacoesTeste::SetUp();
        janela = std::make_unique<TForm_Janela_de_Atualizacoes>();
        janela->versaoDoPrograma = [] { return QStringLiteral("3.2.0.117"); };
    }
    void TearDown() override
    {
        // The window goes first, while the configuration and the folder set up by the base still
        // exist.
        janela.reset();
        AtualizacoesTeste::TearDown();
    }
    std::unique_ptr<TForm_Janela_de_Atualizacoes> janela;
};

TEST_F(JanelaDeAtualizacoesTeste, ControlesDaJanela)
{
    EXPECT_EQ(janela->objectName(), QStringLiteral("Form_Janela_de_Atualizacoes"));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Velmora"));
    EXPECT_EQ(janela->size(), QSize(278, 144));
    // The window stays above the others and offers no close button, so the user cannot dismiss it
    // from the title bar during an update.
    EXPECT_TRUE(janela->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(findByName<QLabel>(janela.get(), QStringLiteral("lblInfo"))->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(janela->lblInfo->font().pixelSize(), 21);
    EXPECT_EQ(findByName<QLabel>(janela.get(), QStringLiteral("Label1"))->text(), QStringLiteral("preparando..."));
    EXPECT_EQ(janela->Label1->font().pixelSize(), 13);
    EXPECT_EQ(findByName<AnimacaoGlobo>(janela.get(), QStringLiteral("Animate1"))->size(), QSize(48, 45));
    EXPECT_EQ(janela->Animate1->quadro(), 8);
}

TEST_F(JanelaDeAtualizacoesTeste, MensagensDeCadaFim)
{
    struct Caso {
        const char *nome;
        QByteArray versao; // empty: the server is not reachable
        QString esperado;
    };
    const Caso casos[] = {
        {"inacessivel", {}, QStringLiteral("Não foi possível acessar remotamente o arquivo de informações de versão. Atualização abortada.")},
        {"mesma versão", "3.2.0.117\r\n", QStringLiteral("Não existem atualizações disponíveis.")},
        {"última linha vazia", "3.2.0.118\r\n\r\n", QStringLiteral("Não existem atualizações disponíveis.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorder keeps dialogs from one case to the next. Clearing it lets the comparison
        // below demand exactly one message for this case.
        dialogos->limpar();
        if (c.versao.isEmpty())
            ServidorAtualizacoes = QStringLiteral("http://127.0.0.1:1/");
        else {
            ServidorAtualizacoes = servidor.url(QStringLiteral("/downloads"));
            publicarVersao(c.versao);
        }
        janela->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
        EXPECT_EQ(dialogos->textos(), QStringList(c.esperado));
        EXPECT_EQ(dialogos->perguntas().value(0).tipo, Dialogos::Tipo::Informacao);
        EXPECT_FALSE(janela->isVisible());
    }
    // The label keeps the text of the last step reached: the final case got as far as comparing
    // versions and went no further.
    EXPECT_EQ(janela->Label1->text(), QStringLiteral("comparando versão..."));
}

TEST_F(JanelaDeAtualizacoesTeste, NaoAPerguntaDeixaTudoComoEstava)
{
    publicarVersao("3.2.0.118\r\n");
    publicarInstalador(QStringLiteral("3.2.0.118"));
    // The answer is queued before the call because the question opens and is answered inside it.
    dialogos->responder(ID_NAO);
    janela->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Existe uma atualização disponível. Deseja baixá-la e instalá-la agora?"));
    EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
    // After "no", the published installer is not even requested, so nothing can be left in the
    // folder.
    EXPECT_EQ(servidor.contar(QStringLiteral("/downloads/Instala_Velmora_US.deb")), 0);
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb")));
}

TEST_F(JanelaDeAtualizacoesTeste, SimBaixaOInstaladorComBarraDeProgresso)
{
    publicarVersao("3.2.0.118\r\n");
    const QByteArray instalador = instaladorFalso(QStringLiteral("3.2.0.118"), 200000);
    Resposta devagar = ok(instalador);
    // At 20000 bytes a piece the installer of a little over 200000 bytes takes more than ten
    // pieces, 20 ms apart. That gives about 200 ms of transfer, enough for a sampler firing every
    // 15 ms to see values in between.
    devagar.tamanhoDoPedaco = 20000;
    devagar.intervaloMs = 20;
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb"), devagar);
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5"), ok(md5De(instalador)));
    dialogos->responder(ID_SIM);

    // The bar shows the transfer while it runs.
    QList<int> valores;
    QTimer amostra;
    // A maximum of 0 is how QProgressBar shows a busy bar without a known size, so such samples
    // are skipped; so are those taken while the bar or the window is hidden. The timer can fire
    // during the call below because the window keeps processing events while it downloads.
    QObject::connect(&amostra, &QTimer::timeout, [&] {
        if (janela->isVisible() && janela->pbDownload->isVisible() && janela->pbDownload->maximum() > 0)
            valores.append(janela->pbDownload->value());
    });
    amostra.start(15);
    janela->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
    amostra.stop();

    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb")), instalador);
    EXPECT_TRUE(existe(QStringLiteral("Instala_Velmora_US.deb.MD5")));
    // clang-format off
    EXPECT_TRUE(std::any_of(valores.begin(), valores.end(), [](int v) { return v > 0 && v < 1000; }))
        << "a barra mostrou o download em andamento";
    // clang-format on
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end())) << "só o instalador move a barra";
    // 1000 is the full bar, whatever the size of the file, which is why the samples above look for
    // values strictly between 0 and 1000.
    EXPECT_EQ(janela->pbDownload->value(), 1000);
    EXPECT_EQ(dialogos->textos().last(),
              QStringLiteral("Foi obtida uma versão nova do Velmora_US, que será instalada automaticamente pelo serviço de atualização "
                             "em algumas horas ou na próxima inicialização do computador."));
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(janela->pbDownload->isVisible());
}

TEST_F(JanelaDeAtualizacoesTeste, FalhaOuChaveDesligada)
{
    publicarVersao("3.2.0.118\r\n");
    // The user agrees, but the checksum belongs to other content: the window reports the failure
    // and the file is not kept.
    publicarInstalador(QStringLiteral("3.2.0.118"), false);
    dialogos->responder(ID_SIM);
    janela->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("O download da atualização falhou."));
    EXPECT_FALSE(existe(QStringLiteral("Instala_Velmora_US.deb")));

    publicarInstalador(QStringLiteral("3.2.0.118"));
    // Here the window differs from the thread: with the key off it still downloads, as the user
    // asked for it, and only the closing message changes to say that the service will not install
    // the file until updates are turned on.
    AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("false");
    dialogos->responder(ID_SIM);
    janela->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
    EXPECT_EQ(dialogos->textos().last(),
              QStringLiteral("Foi obtida uma versão nova do Velmora_US, mas as atualizações automáticas estão desativadas: ative-as "
                             "nas configurações avançadas para que o serviço de atualização a instale."));
    EXPECT_TRUE(existe(QStringLiteral("Instala_Velmora_US.deb")));
}

} // namespace
