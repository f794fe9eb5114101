// Downloads and remote-file checks against the loopback server: every answer of the server, the
// proxies, the lock, the wait window and a download killed halfway. No test leaves the machine.

#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "ArquivosDeAtualizacao.h"
#include "GravadorDeDownload.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Versao.h"
#include "ServidorHttpDeTeste.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>

#include <sys/file.h>

namespace {

using Resposta = ServidorHttpDeTeste::Resposta;

QByteArray corpoDeTeste(int tamanho)
{
    QByteArray b(tamanho, Qt::Uninitialized);
    for (int i = 0; i < tamanho; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

QString md5De(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper());
}

const char *const kVariaveisDeProxy[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};

// A fresh configuration folder, no proxy from the environment, and the stall limit of the test's
// waits: only a test of the stall limit itself sets a short one.
class AmbienteDeDownloads : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        for (const char *v : kVariaveisDeProxy) {
            m_proxyDoAmbiente.append(qgetenv(v));
            qunsetenv(v);
        }
        Downloads::definirTempoLimite(kLimiteDeEsperaMs);
    }
    void TearDown() override
    {
        int i = 0;
        for (const char *v : kVariaveisDeProxy) {
            const QByteArray valor = m_proxyDoAmbiente.value(i++);
            if (valor.isEmpty())
                qunsetenv(v);
            else
                qputenv(v, valor);
        }
        Downloads::instalarJanelaDeEspera({});
        AmbienteDeTeste::TearDown();
    }

    static bool existe(const QString &caminho) { return QFileInfo::exists(caminho); }

    ServidorHttpDeTeste servidor;
    QList<QByteArray> m_proxyDoAmbiente;
};

// ---- Every answer of the server -----------------------------------------------------------------

enum class Operacao { Download, Existencia };

struct CasoDeResposta {
    const char *nome;
    Operacao operacao;
    Resposta resposta; // served at "/arquivo"
    std::optional<Resposta> destino; // served at "/destino"
    bool seguir = true;
    int tempoLimiteMs = kLimiteDeEsperaMs; // the stall limit: short only where it is to fire
    bool somaCerta = false; // download with the checksum of the body
    bool somaErrada = false; // download with another checksum
    bool esperado = false;
    // Download: IpWorks, idHTTP, URLMon. Existence: Indy, IpWorks.
    std::array<bool, 3> motores{};
    int gets = 0, heads = 0;
    QByteArray conteudo; // the file after a successful download
};

void PrintTo(const CasoDeResposta &c, std::ostream *saida)
{
    *saida << c.nome;
}

const QByteArray kCorpo = corpoDeTeste(100000);

Resposta resposta(int status, const QByteArray &corpo = QByteArray())
{
    Resposta r;
    r.status = status;
    r.corpo = corpo;
    return r;
}

std::vector<CasoDeResposta> casosDeResposta()
{
    std::vector<CasoDeResposta> c;
    // clang-format off
    c.push_back({.nome = "Resposta200", .operacao = Operacao::Download, .resposta = resposta(200, kCorpo), .esperado = true,
                 .motores = {true, false, false}, .gets = 1, .conteudo = kCorpo});
    // clang-format on
    // A 404 costs every attempt; without redirects the third is not tried.
    c.push_back({.nome = "Resposta404", .operacao = Operacao::Download, .resposta = resposta(404), .gets = 3});
    // clang-format off
    c.push_back({.nome = "Resposta404SemRedirecionamentos", .operacao = Operacao::Download, .resposta = resposta(404),
                 .seguir = false, .gets = 2});
    // clang-format on

    Resposta head405 = resposta(200, kCorpo);
    head405.statusDoHead = 405;
    // clang-format off
    c.push_back({.nome = "Head405", .operacao = Operacao::Existencia, .resposta = head405, .esperado = true,
                 .motores = {false, true, false}, .gets = 1, .heads = 1});
    c.push_back({.nome = "ExistenciaHead200", .operacao = Operacao::Existencia, .resposta = resposta(200, kCorpo),
                 .esperado = true, .motores = {true, true, false}, .gets = 1, .heads = 1});
    // clang-format on
    c.push_back({.nome = "Existencia404", .operacao = Operacao::Existencia, .resposta = resposta(404), .gets = 1, .heads = 1});

    Resposta redir = resposta(302);
    redir.redirecionarPara = "/destino";
    // clang-format off
    c.push_back({.nome = "Redirecionamento302", .operacao = Operacao::Download, .resposta = redir,
                 .destino = resposta(200, kCorpo), .esperado = true, .motores = {true, false, false}, .gets = 1,
                 .conteudo = kCorpo});
    c.push_back({.nome = "Redirecionamento302SemSeguir", .operacao = Operacao::Download, .resposta = redir,
                 .destino = resposta(200, kCorpo), .seguir = false, .gets = 2});
    c.push_back({.nome = "ExistenciaRedirecionada", .operacao = Operacao::Existencia, .resposta = redir,
                 .destino = resposta(200, kCorpo), .esperado = true, .motores = {true, true, false}, .gets = 1, .heads = 1});
    // clang-format on

    // A slow but steady body arrives whole; one that stops sending fails after the stall limit
    // (a short one of its own, since that limit is what fails it).
    Resposta lento = resposta(200, corpoDeTeste(64 * 1024));
    lento.tamanhoDoPedaco = 8 * 1024;
    lento.intervaloMs = 40;
    // clang-format off
    c.push_back({.nome = "CorpoLento", .operacao = Operacao::Download, .resposta = lento, .esperado = true,
                 .motores = {true, false, false}, .gets = 1, .conteudo = lento.corpo});
    // clang-format on
    Resposta parado = resposta(200, kCorpo);
    parado.pararApos = 1000;
    c.push_back({.nome = "CorpoParado", .operacao = Operacao::Download, .resposta = parado, .tempoLimiteMs = 300, .gets = 3});

    Resposta truncado = resposta(200, kCorpo.left(5000));
    truncado.tamanhoAnunciado = 10000;
    c.push_back({.nome = "CorpoTruncado", .operacao = Operacao::Download, .resposta = truncado, .gets = 3});

    // clang-format off
    c.push_back({.nome = "SomaErrada", .operacao = Operacao::Download, .resposta = resposta(200, kCorpo), .somaErrada = true,
                 .gets = 3});
    c.push_back({.nome = "SomaCerta", .operacao = Operacao::Download, .resposta = resposta(200, kCorpo), .somaCerta = true,
                 .esperado = true, .motores = {true, false, false}, .gets = 1, .conteudo = kCorpo});
    // clang-format on
    return c;
}

class RespostasDoServidor : public AmbienteDeDownloads, public ::testing::WithParamInterface<CasoDeResposta>
{
};

TEST_P(RespostasDoServidor, DownloadEExistencia)
{
    const CasoDeResposta &c = GetParam();
    servidor.definir(QStringLiteral("/arquivo"), c.resposta);
    if (c.destino)
        servidor.definir(QStringLiteral("/destino"), *c.destino);
    Downloads::definirTempoLimite(c.tempoLimiteMs);
    const QString url = servidor.url(QStringLiteral("/arquivo"));

    if (c.operacao == Operacao::Existencia) {
        EXPECT_EQ(Arquivo_Remoto_Existe(url, c.seguir, false), c.esperado);
        EXPECT_EQ(URL_Existe_Via_Indy.load(), c.motores[0]);
        EXPECT_EQ(URL_Existe_Via_IpWorks.load(), c.motores[1]);
    } else {
        // A file already under the final name stays as it was when the download fails.
        const QString local = caminho(QStringLiteral("baixado.bin"));
        gravarArquivo(QStringLiteral("baixado.bin"), "versão anterior");
        QString soma;
        if (c.somaCerta)
            soma = md5De(c.resposta.corpo);
        if (c.somaErrada)
            soma = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        EXPECT_EQ(Faz_Download(url, local, c.seguir, false, false, soma), c.esperado) << Downloads::ultimoErro().toStdString();
        EXPECT_EQ(Download_OK_Via_IpWorks.load(), c.motores[0]);
        EXPECT_EQ(Download_OK_Via_idHTTP.load(), c.motores[1]);
        EXPECT_EQ(Download_OK_Via_URLMon.load(), c.motores[2]);
        EXPECT_EQ(lerArquivo(QStringLiteral("baixado.bin")), c.esperado ? c.conteudo : QByteArray("versão anterior"));
        EXPECT_FALSE(existe(local + QStringLiteral(".part"))) << "sobrou o arquivo parcial";
        EXPECT_EQ(Downloads::ultimoErro().isEmpty(), c.esperado) << Downloads::ultimoErro().toStdString();
    }
    EXPECT_EQ(servidor.contar(QStringLiteral("/arquivo"), "GET"), c.gets);
    EXPECT_EQ(servidor.contar(QStringLiteral("/arquivo"), "HEAD"), c.heads);
    if (c.destino && !c.seguir) {
        EXPECT_EQ(servidor.contar(QStringLiteral("/destino")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, RespostasDoServidor, ::testing::ValuesIn(casosDeResposta()),
                         [](const ::testing::TestParamInfo<CasoDeResposta> &i) { return std::string(i.param.nome); });

TEST_F(AmbienteDeDownloads, MotivosDasFalhasSaoLegiveisENoLog)
{
    Resposta truncado = resposta(200, kCorpo.left(5000));
    truncado.tamanhoAnunciado = 10000;
    servidor.definir(QStringLiteral("/truncado"), truncado);
    EXPECT_FALSE(Faz_Download(servidor.url(QStringLiteral("/truncado")), caminho(QStringLiteral("x")), false, false, false));
    EXPECT_EQ(Downloads::ultimoErro(),
              QStringLiteral("tentativa 1: a conexão com 127.0.0.1 foi encerrada antes do fim do arquivo; "
                             "tentativa 2: a conexão com 127.0.0.1 foi encerrada antes do fim do arquivo"));
    EXPECT_FALSE(Faz_Download(servidor.url(QStringLiteral("/nada")), caminho(QStringLiteral("x")), false, false, false));
    EXPECT_EQ(Downloads::ultimoErro(),
              QStringLiteral("tentativa 1: o servidor respondeu 404 Not Found; "
                             "tentativa 2: o servidor respondeu 404 Not Found"));
    const QString log = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")));
    EXPECT_TRUE(log.contains(QStringLiteral("Download de ") + servidor.url(QStringLiteral("/nada")) + QStringLiteral(" falhou (tentativa 1: ")))
        << log.toStdString();
}

// A body larger than its limit, announced or endless, stops there: nothing is kept, the other
// attempts are not tried (the file is the same for all of them) and the log says why.
TEST_F(AmbienteDeDownloads, LimiteDeTamanhoParaCorpoSemFimOuAnunciadoGrandeDemais)
{
    constexpr qint64 kLimite = 16 * 1024;
    Resposta semFim = resposta(200, QByteArray(4096, '9'));
    semFim.semFim = true;
    servidor.definir(QStringLiteral("/sem_fim"), semFim);
    servidor.definir(QStringLiteral("/grande"), resposta(200, corpoDeTeste(int(kLimite) + 1)));
    for (const QString &caminhoRemoto : {QStringLiteral("/sem_fim"), QStringLiteral("/grande")}) {
        SCOPED_TRACE(caminhoRemoto.toStdString());
        EXPECT_FALSE(Faz_Download(servidor.url(caminhoRemoto), caminho(QStringLiteral("versao.txt")), true, false, false, QString(), kLimite));
        EXPECT_EQ(Downloads::ultimoErro(),
                  QStringLiteral("tentativa 1: o arquivo passa do tamanho máximo de 16384 bytes; a transferência foi interrompida"));
        EXPECT_EQ(servidor.contar(caminhoRemoto), 1);
        EXPECT_FALSE(existe(caminho(QStringLiteral("versao.txt"))));
        EXPECT_FALSE(existe(caminho(QStringLiteral("versao.txt.part"))));
    }
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).contains(QStringLiteral("passa do tamanho máximo de 16384 bytes")));
    // Exactly the limit is whole.
    servidor.definir(QStringLiteral("/justo"), resposta(200, corpoDeTeste(int(kLimite))));
    EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/justo")), caminho(QStringLiteral("justo")), true, false, false, QString(), kLimite));
    EXPECT_EQ(lerArquivo(QStringLiteral("justo")), corpoDeTeste(int(kLimite)));
}

// The process's resident memory in kB, from the "VmRSS:" (now) or "VmHWM:" (peak) line of its status.
static qint64 memoriaResidente(const char *campo)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linha : status.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(qstrlen(campo)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// An installer whose server sends no length and never stops goes to its part file as it arrives:
// the download ends at the installer's cap and never holds much of the body in memory.
TEST_F(AmbienteDeDownloads, InstaladorSemFimVaiAoDiscoSemSeAcumularNaMemoria)
{
    Resposta semFim = resposta(200, corpoDeTeste(256 * 1024));
    semFim.semFim = true;
    servidor.definir(QStringLiteral("/Instala_Velmora_US.deb"), semFim);
    const QString destino = caminho(QStringLiteral("Instala_Velmora_US.deb"));
    // The peak starts over from what is resident now ("5": reset the peak to the current size).
    QFile picoDoProcesso(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(picoDoProcesso.open(QIODevice::WriteOnly));
    ASSERT_EQ(picoDoProcesso.write("5"), 1);
    picoDoProcesso.close();
    const qint64 antes = memoriaResidente("VmRSS:");
    ASSERT_GT(antes, 0);
    EXPECT_FALSE(Faz_Download(servidor.url(QStringLiteral("/Instala_Velmora_US.deb")), destino, true, false, false, md5De("outro"),
                              ArquivosDeAtualizacao::kLimiteDoInstalador));
    const qint64 pico = memoriaResidente("VmHWM:");
    EXPECT_EQ(Downloads::ultimoErro(),
              QStringLiteral("tentativa 1: o arquivo passa do tamanho máximo de 536870912 bytes; a transferência foi interrompida"));
    EXPECT_GT(servidor.bytesEnviados(), ArquivosDeAtualizacao::kLimiteDoInstalador) << "the whole cap came through";
    EXPECT_LT(pico - antes, 64 * 1024) << "kB above what was resident before the download";
    EXPECT_FALSE(existe(destino));
    EXPECT_FALSE(existe(destino + QStringLiteral(".part")));
}

// ---- Paths, schemes and certificates -------------------------------------------------------------

TEST_F(AmbienteDeDownloads, CaminhosEmDiscoSaoVistosSemRede)
{
    gravarArquivo(QStringLiteral("presente.txt"), "x");
    EXPECT_TRUE(Arquivo_Remoto_Existe(caminho(QStringLiteral("presente.txt")), true, false));
    EXPECT_FALSE(Arquivo_Remoto_Existe(caminho(QStringLiteral("ausente.txt")), true, false));
    EXPECT_FALSE(Arquivo_Remoto_Existe(pasta(), true, false)) << "uma pasta não é um arquivo";
    EXPECT_FALSE(Arquivo_Remoto_Existe(QStringLiteral("\\\\servidor\\atualizacoes\\velmora_us_version.txt"), true, false));
    EXPECT_FALSE(Arquivo_Remoto_Existe(QStringLiteral("C:\\Velmora\\velmora_us_version.txt"), true, false));
    // Only "www.", "http://" and "https://" reach the network, and only as written.
    for (const QString &outro :
         {QStringLiteral("ftp://127.0.0.1:%1/arquivo"), QStringLiteral("HTTP://127.0.0.1:%1/arquivo"), QStringLiteral("127.0.0.1:%1/arquivo")})
        EXPECT_FALSE(Arquivo_Remoto_Existe(outro.arg(servidor.porta()), true, false)) << outro.toStdString();
    EXPECT_TRUE(servidor.pedidos().isEmpty());
    EXPECT_FALSE(URL_Existe_Via_Indy.load());
    EXPECT_FALSE(URL_Existe_Via_IpWorks.load());
}

TEST_F(AmbienteDeDownloads, ArquivoDePastaMontadaSoPelaTerceiraTentativa)
{
    QDir().mkpath(caminho(QStringLiteral("origem")));
    gravarArquivo(QStringLiteral("origem/Instala_Velmora_US.exe"), kCorpo);
    const QString origem = caminho(QStringLiteral("origem/Instala_Velmora_US.exe"));
    EXPECT_TRUE(Faz_Download(origem, caminho(QStringLiteral("copia.exe")), true, false, false, md5De(kCorpo)));
    EXPECT_FALSE(Download_OK_Via_IpWorks.load());
    EXPECT_FALSE(Download_OK_Via_idHTTP.load());
    EXPECT_TRUE(Download_OK_Via_URLMon.load());
    EXPECT_EQ(lerArquivo(QStringLiteral("copia.exe")), kCorpo);

    EXPECT_FALSE(Faz_Download(origem, caminho(QStringLiteral("copia2.exe")), false, false, false));
    EXPECT_FALSE(existe(caminho(QStringLiteral("copia2.exe"))));
    EXPECT_FALSE(Faz_Download(caminho(QStringLiteral("origem/ausente.exe")), caminho(QStringLiteral("copia3.exe")), true, false, false));
    EXPECT_TRUE(Downloads::ultimoErro().contains(QStringLiteral("tentativa 3: arquivo não encontrado"))) << Downloads::ultimoErro().toStdString();
}

TEST_F(AmbienteDeDownloads, CertificadoNaoConfiavelEhRecusado)
{
    ServidorHttpDeTeste https(ServidorHttpDeTeste::Seguranca::CertificadoAutoassinado);
    https.definir(QStringLiteral("/arquivo"), resposta(200, kCorpo));
    const QString local = caminho(QStringLiteral("baixado.bin"));
    EXPECT_FALSE(Faz_Download(https.url(QStringLiteral("/arquivo")), local, false, false, false));
    EXPECT_TRUE(Downloads::ultimoErro().contains(QStringLiteral("falha na conexão segura com 127.0.0.1"))) << Downloads::ultimoErro().toStdString();
    EXPECT_FALSE(Arquivo_Remoto_Existe(https.url(QStringLiteral("/arquivo")), true, false));
    EXPECT_GE(https.apertosDeMaoTls(), 1) << "o endereço https:// foi tentado";
    EXPECT_TRUE(https.pedidos().isEmpty()) << "nenhum pedido passou sem certificado válido";
    EXPECT_FALSE(existe(local));
}

// ---- Proxies ------------------------------------------------------------------------------------

struct CasoDeProxy {
    const char *nome;
    QString uso, tipo;
    bool enderecoDoServidor = true; // the proxy is the loopback server
    QString porta; // empty: the server's port
    QString usuario, senha;
    bool proxyNoAmbiente = false; // http_proxy names the server
    bool seguir = false;
    bool esperado = false;
    std::array<bool, 3> motores{};
    std::function<void(const ServidorHttpDeTeste &, const QString &erro)> verificar;
};

void PrintTo(const CasoDeProxy &c, std::ostream *saida)
{
    *saida << c.nome;
}

// The address asked for is closed: only a proxy in between can answer it.
const QString kAlvo = QStringLiteral("http://127.0.0.1:1/arquivo");

std::vector<CasoDeProxy> casosDeProxy()
{
    std::vector<CasoDeProxy> c;
    c.push_back({.nome = "HttpComCredenciais",
                 .uso = "true",
                 .tipo = "HTTP Proxy",
                 .usuario = "ana",
                 .senha = "s3nh@:x",
                 .esperado = true,
                 .motores = {true, false, false},
                 .verificar = [](const ServidorHttpDeTeste &s, const QString &) {
                     const auto p = s.pedidos();
                     ASSERT_FALSE(p.isEmpty());
                     EXPECT_EQ(p.last().alvo, QByteArray("http://127.0.0.1:1/arquivo"));
                     EXPECT_EQ(p.last().autorizacaoDeProxy, "Basic " + QByteArray("ana:s3nh@:x").toBase64());
                 }});
    // clang-format off
    c.push_back({.nome = "HttpSenhaErrada", .uso = "true", .tipo = "HTTP Proxy", .usuario = "ana", .senha = "errada",
                 .verificar = [](const ServidorHttpDeTeste &, const QString &erro) {
                     EXPECT_TRUE(erro.contains(QStringLiteral("o servidor proxy recusou o usuário e a senha"))) << erro.toStdString();
                     EXPECT_FALSE(erro.contains(QStringLiteral("errada"))) << "a senha não aparece";
                 }});
    c.push_back({.nome = "Socks5ComCredenciais", .uso = "true", .tipo = "SOCKS5 Firewall", .usuario = "ana", .senha = "s3nh@",
                 .esperado = true, .motores = {true, false, false},
                 .verificar = [](const ServidorHttpDeTeste &s, const QString &) {
                     const auto p = s.pedidos();
                     ASSERT_FALSE(p.isEmpty());
                     EXPECT_EQ(p.last().hostViaSocks, QByteArray("127.0.0.1:1"));
                     EXPECT_EQ(p.last().usuarioSocks, QByteArray("ana"));
                     EXPECT_EQ(p.last().senhaSocks, QByteArray("s3nh@"));
                 }});
    // clang-format on
    // Qt has no SOCKS4: both attempts fail and say why.
    // clang-format off
    c.push_back({.nome = "Socks4NaoSuportado", .uso = "true", .tipo = "SOCKS4 Firewall",
                 .verificar = [](const ServidorHttpDeTeste &s, const QString &erro) {
                     const QString motivo = QStringLiteral("o proxy SOCKS4 não é suportado neste sistema; escolha um proxy SOCKS5 ou HTTP nas configurações de internet");
                     EXPECT_EQ(erro, QStringLiteral("tentativa 1: ") + motivo + QStringLiteral("; tentativa 2: ") + motivo);
                     EXPECT_TRUE(s.pedidos().isEmpty());
                 }});
    c.push_back({.nome = "PortaInvalida", .uso = "true", .tipo = "HTTP Proxy", .porta = "80a",
                 .verificar = [](const ServidorHttpDeTeste &s, const QString &erro) {
                     EXPECT_TRUE(erro.contains(QStringLiteral("a porta do servidor proxy (\"80a\") não é um número de porta válido")));
                     EXPECT_TRUE(s.pedidos().isEmpty());
                 }});
    c.push_back({.nome = "PortaSocksAcimaDe65535", .uso = "true", .tipo = "SOCKS5 Firewall", .porta = "65536",
                 .verificar = [](const ServidorHttpDeTeste &s, const QString &) { EXPECT_TRUE(s.pedidos().isEmpty()); }});
    // clang-format on
    // "auto": the first attempt asks the system (here http_proxy), the second keeps the
    // configured proxy.
    // clang-format off
    c.push_back({.nome = "AutoPrimeiraTentativaDetecta", .uso = "auto", .tipo = "HTTP Proxy", .enderecoDoServidor = false,
                 .proxyNoAmbiente = true, .esperado = true, .motores = {true, false, false}});
    c.push_back({.nome = "AutoSegundaTentativaUsaOConfigurado", .uso = "auto", .tipo = "HTTP Proxy", .usuario = "ana",
                 .senha = "s3nh@:x", .esperado = true,
                 .motores = {false, true, false},
                 .verificar = [](const ServidorHttpDeTeste &s, const QString &) {
                     const auto p = s.pedidos();
                     ASSERT_FALSE(p.isEmpty());
                     EXPECT_EQ(p.last().agente, QByteArray("Mozilla/4.0 (compatible; MSIE 6.0; Windows 98)"));
                 }});
    // clang-format on
    // Only the third attempt always follows the system's proxy.
    // clang-format off
    c.push_back({.nome = "DesligadoSoATerceiraUsaOSistema", .uso = "false", .tipo = "HTTP Proxy", .proxyNoAmbiente = true,
                 .seguir = true, .esperado = true, .motores = {false, false, true}});
    // clang-format on
    return c;
}

class Proxies : public AmbienteDeDownloads, public ::testing::WithParamInterface<CasoDeProxy>
{
};

TEST_P(Proxies, DownloadPeloProxy)
{
    const CasoDeProxy &c = GetParam();
    servidor.definir(QStringLiteral("/arquivo"), resposta(200, kCorpo));
    servidor.exigirCredenciaisDeProxy("ana", "s3nh@:x");
    servidor.exigirCredenciaisSocks("ana", "s3nh@");
    Usar_Servidor_Proxy = c.uso;
    TipoDeProxy = c.tipo;
    EnderecoDoServidorProxy = c.enderecoDoServidor ? QStringLiteral("127.0.0.1") : QString();
    Porta_do_Servidor_Proxy = c.porta.isEmpty() ? QString::number(servidor.porta()) : c.porta;
    Usuario_Do_Servidor_Proxy = c.usuario;
    Senha_Do_Servidor_Proxy = c.senha;
    if (c.proxyNoAmbiente)
        qputenv("http_proxy", QStringLiteral("http://ana:s3nh%40%3Ax@127.0.0.1:%1").arg(servidor.porta()).toUtf8());

    EXPECT_EQ(Faz_Download(kAlvo, caminho(QStringLiteral("baixado.bin")), c.seguir, false, false), c.esperado)
        << Downloads::ultimoErro().toStdString();
    EXPECT_EQ(Download_OK_Via_IpWorks.load(), c.motores[0]);
    EXPECT_EQ(Download_OK_Via_idHTTP.load(), c.motores[1]);
    EXPECT_EQ(Download_OK_Via_URLMon.load(), c.motores[2]);
    if (c.esperado) {
        EXPECT_EQ(lerArquivo(QStringLiteral("baixado.bin")), kCorpo);
    }
    if (c.verificar)
        c.verificar(servidor, Downloads::ultimoErro());
}

INSTANTIATE_TEST_SUITE_P(Tabela, Proxies, ::testing::ValuesIn(casosDeProxy()),
                         [](const ::testing::TestParamInfo<CasoDeProxy> &i) { return std::string(i.param.nome); });

TEST_F(AmbienteDeDownloads, ErroDaSegundaTentativaEhMostradoQuandoPedido)
{
    Usar_Servidor_Proxy = QStringLiteral("true");
    TipoDeProxy = QStringLiteral("SOCKS4 Firewall");
    EXPECT_FALSE(Faz_Download(kAlvo, caminho(QStringLiteral("x")), false, true, false));
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_EQ(dialogos->perguntas()[0].tipo, Dialogos::Tipo::Aviso);
    EXPECT_EQ(dialogos->perguntas()[0].texto,
              QStringLiteral("Erro: o proxy SOCKS4 não é suportado neste sistema; escolha um proxy SOCKS5 ou HTTP nas configurações de internet"));
}

// A background download takes the published copy of the proxy settings, never the globals that a
// settings window on the user-interface thread may be rewriting.
TEST_F(AmbienteDeDownloads, OutraThreadUsaACopiaPublicadaDoProxy)
{
    servidor.definir(QStringLiteral("/arquivo"), resposta(200, kCorpo));
    Usar_Servidor_Proxy = QStringLiteral("false");
    Downloads::publicarConfiguracaoDeProxy();
    Usar_Servidor_Proxy = QStringLiteral("true");
    TipoDeProxy = QStringLiteral("SOCKS4 Firewall");
    const QString url = servidor.url(QStringLiteral("/arquivo"));

    bool naThread = false;
    std::unique_ptr<QThread> t(QThread::create([&] { naThread = Faz_Download(url, caminho(QStringLiteral("a.bin")), false, false, false); }));
    t->start();
    t->wait();
    EXPECT_TRUE(naThread);
    EXPECT_FALSE(Faz_Download(url, caminho(QStringLiteral("b.bin")), false, false, false));
    EXPECT_TRUE(Downloads::ultimoErro().contains(QStringLiteral("SOCKS4")));
}

// The values under test serve this thread only while they are in force; the settings themselves,
// and what other threads use, stay as they were.
TEST_F(AmbienteDeDownloads, ProxyEmTesteServeSoEstaThreadEnquantoDura)
{
    servidor.definir(QStringLiteral("/arquivo"), resposta(200, kCorpo));
    Usar_Servidor_Proxy = QStringLiteral("false");
    Downloads::publicarConfiguracaoDeProxy();
    {
        const Downloads::ProxyEmTeste emTeste(
            {QStringLiteral("true"), QStringLiteral("HTTP Proxy"), QStringLiteral("127.0.0.1"), QString::number(servidor.porta()), {}, {}});
        EXPECT_TRUE(Faz_Download(kAlvo, caminho(QStringLiteral("a.bin")), false, false, false)) << Downloads::ultimoErro().toStdString();
        EXPECT_TRUE(Arquivo_Remoto_Existe(kAlvo, false, false));
        bool naThread = true;
        std::unique_ptr<QThread> t(QThread::create([&] { naThread = Faz_Download(kAlvo, caminho(QStringLiteral("b.bin")), false, false, false); }));
        t->start();
        t->wait();
        EXPECT_FALSE(naThread);
        EXPECT_EQ(Usar_Servidor_Proxy, QStringLiteral("false"));
        EXPECT_EQ(Downloads::configuracaoDeProxyAtual().porta, QString::number(servidor.porta()));
    }
    EXPECT_TRUE(Downloads::configuracaoDeProxyAtual().porta.isEmpty());
    EXPECT_FALSE(Faz_Download(kAlvo, caminho(QStringLiteral("c.bin")), false, false, false));
}

// ---- The lock, the wait window and an interrupted download ---------------------------------------

TEST_F(AmbienteDeDownloads, TravaSerializaETelaContinuaViva)
{
    Resposta lento = resposta(200, corpoDeTeste(40 * 1024));
    lento.tamanhoDoPedaco = 4 * 1024;
    lento.intervaloMs = 30;
    servidor.definir(QStringLiteral("/lento"), lento);
    servidor.definir(QStringLiteral("/rapido"), resposta(200, "ok"));

    std::atomic<bool> lentoTerminou{false};
    std::unique_ptr<QThread> t(QThread::create([&] {
        EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/lento")), caminho(QStringLiteral("lento.bin")), false, false, false));
        lentoTerminou = true;
    }));
    t->start();
    const QDeadlineTimer espera = limiteDeEspera();
    while (servidor.contar(QStringLiteral("/lento")) == 0 && !espera.hasExpired())
        QThread::msleep(5);
    EXPECT_FALSE(Trava_de_Downloads.tryLock()) << "a trava é mantida durante o download";

    // The user-interface thread waits for the lock without freezing: its timers keep running,
    // and its own request goes out only after the other download ended.
    int tiques = 0;
    bool sobreposto = false;
    QTimer relogio;
    // The slow file is in place before its download lets the lock go (the thread's own flag
    // comes only after, so it cannot tell).
    const QString lentoNoLugar = caminho(QStringLiteral("lento.bin"));
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        ++tiques;
        if (servidor.contar(QStringLiteral("/rapido")) > 0 && !QFile::exists(lentoNoLugar))
            sobreposto = true;
    });
    relogio.start(10);
    EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/rapido")), caminho(QStringLiteral("rapido.bin")), false, false, false));
    relogio.stop();
    t->wait();
    EXPECT_GT(tiques, 3);
    EXPECT_FALSE(sobreposto);
    EXPECT_TRUE(lentoTerminou);
    EXPECT_EQ(lerArquivo(QStringLiteral("rapido.bin")), QByteArray("ok"));
}

struct JanelaFalsa : Downloads::JanelaDeEspera {
    // clang-format off
    explicit JanelaFalsa(QStringList *textos) : textos(textos) {}
    void tentativa(const QString &texto) override { textos->append(texto); }
    QStringList *textos;
    // clang-format on
};

TEST_F(AmbienteDeDownloads, JanelaDeEsperaMostraCadaTentativa)
{
    QStringList janelas, textos;
    Downloads::instalarJanelaDeEspera([&](Downloads::Espera e) {
        janelas.append(e == Downloads::Espera::Download ? QStringLiteral("download") : QStringLiteral("busca"));
        return std::make_unique<JanelaFalsa>(&textos);
    });
    EXPECT_FALSE(Faz_Download(servidor.url(QStringLiteral("/nada")), caminho(QStringLiteral("x")), true, false, true));
    EXPECT_FALSE(Arquivo_Remoto_Existe(servidor.url(QStringLiteral("/nada")), true, true));
    EXPECT_EQ(janelas, QStringList({QStringLiteral("download"), QStringLiteral("busca")}));
    // clang-format off
    EXPECT_EQ(textos, QStringList({QStringLiteral("obtendo arquivo...  tentativa 1"), QStringLiteral("obtendo arquivo...  tentativa 2"),
                                   QStringLiteral("obtendo arquivo...  tentativa 3"), QStringLiteral("efetuando busca...  tentativa 1"),
                                   QStringLiteral("efetuando busca...  tentativa 2")}));
    // clang-format on

    // Under a debugger each text also names the address, without its credentials, and the engine.
    textos.clear();
    Definir_Depurador_Presente([] { return true; });
    QUrl comSenha(servidor.url(QStringLiteral("/nada")));
    comSenha.setUserInfo(QStringLiteral("medico:segredo"));
    Faz_Download(comSenha.toString(), caminho(QStringLiteral("x")), true, false, true);
    Arquivo_Remoto_Existe(servidor.url(QStringLiteral("/nada")), true, true);
    Definir_Depurador_Presente({});
    const QString u = servidor.url(QStringLiteral("/nada"));
    // clang-format off
    EXPECT_EQ(textos, QStringList({QStringLiteral("obtendo arquivo... ") + u + QStringLiteral(" tentativa 1:IPWORKS"),
                                   QStringLiteral("obtendo arquivo... ") + u + QStringLiteral(" tentativa 2:INDY"),
                                   QStringLiteral("obtendo arquivo... ") + u + QStringLiteral(" tentativa 3:URLMON"),
                                   QStringLiteral("efetuando busca... ") + u + QStringLiteral(" tentativa 1:INDY"),
                                   QStringLiteral("efetuando busca... ") + u + QStringLiteral(" tentativa 2:IPWORKS")}));
    // clang-format on

    // Not asked for, or asked from another thread: no window.
    janelas.clear();
    Faz_Download(servidor.url(QStringLiteral("/nada")), caminho(QStringLiteral("x")), false, false, false);
    std::unique_ptr<QThread> t(QThread::create([&] { Arquivo_Remoto_Existe(servidor.url(QStringLiteral("/nada")), true, true); }));
    t->start();
    t->wait();
    EXPECT_TRUE(janelas.isEmpty());
}

TEST_F(AmbienteDeDownloads, ProgressoChegaAoTotal)
{
    servidor.definir(QStringLiteral("/arquivo"), resposta(200, kCorpo));
    QList<std::pair<qint64, qint64>> avisos;
    const auto conexao = QObject::connect(Downloads::progresso(), &Downloads::Progresso::recebendo, [&](qint64 r, qint64 t) {
        avisos.append({r, t});
    });
    EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/arquivo")), caminho(QStringLiteral("x")), false, false, false));
    QCoreApplication::processEvents();
    QObject::disconnect(conexao);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_EQ(avisos.last(), std::make_pair(qint64(kCorpo.size()), qint64(kCorpo.size())));
}

// Two instances of the program on one folder never write the same part at once.
TEST_F(AmbienteDeDownloads, ParteDeOutroProcessoNaoEhTocada)
{
    servidor.definir(QStringLiteral("/arquivo"), resposta(200, kCorpo));
    const QString destino = caminho(QStringLiteral("Instala_Velmora_US.exe"));
    gravarArquivo(QStringLiteral("Instala_Velmora_US.exe.part"), "metade do outro");
    QFile outro(destino + QStringLiteral(".part"));
    ASSERT_TRUE(outro.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(outro.handle(), LOCK_EX | LOCK_NB), 0);

    EXPECT_FALSE(Faz_Download(servidor.url(QStringLiteral("/arquivo")), destino, false, false, false));
    EXPECT_TRUE(Downloads::ultimoErro().contains(QStringLiteral("outro programa está baixando"))) << Downloads::ultimoErro().toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.exe.part")), QByteArray("metade do outro"));
    EXPECT_FALSE(existe(destino));

    outro.close();
    EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/arquivo")), destino, false, false, false));
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.exe")), kCorpo);
}

// Run in a child process by the next test, which kills it halfway through the download.
TEST(ProcessoAuxiliar, BaixaOEnderecoDoAmbiente)
{
    const QString url = qEnvironmentVariable("VELMORA_AUXILIAR_URL");
    if (url.isEmpty())
        GTEST_SKIP() << "só roda como processo auxiliar";
    Faz_Download(url, qEnvironmentVariable("VELMORA_AUXILIAR_DESTINO"), false, false, false);
}

TEST_F(AmbienteDeDownloads, DownloadMortoNoMeioNaoDeixaArquivoFinal)
{
    Resposta lento = resposta(200, corpoDeTeste(400 * 1024));
    lento.tamanhoDoPedaco = 4 * 1024;
    lento.intervaloMs = 20;
    servidor.definir(QStringLiteral("/instalador"), lento);
    const QString destino = caminho(QStringLiteral("Instala_Velmora_US.exe"));

    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_URL"), servidor.url(QStringLiteral("/instalador")));
    ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_DESTINO"), destino);
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProcessoAuxiliar.BaixaOEnderecoDoAmbiente")});
    ASSERT_TRUE(filho.waitForStarted(kLimiteDeEsperaMs));
    const QDeadlineTimer espera = limiteDeEspera();
    while (servidor.bytesEnviados() < 60 * 1024 && !espera.hasExpired())
        QThread::msleep(10);
    ASSERT_GE(servidor.bytesEnviados(), 60 * 1024);
    filho.kill();
    filho.waitForFinished(kLimiteDeEsperaMs);

    EXPECT_FALSE(existe(destino));
    EXPECT_TRUE(existe(destino + QStringLiteral(".part"))) << "o pedaço baixado ficou só sob o nome provisório";

    // The next download starts the part anew and delivers the whole file.
    servidor.definir(QStringLiteral("/instalador"), resposta(200, kCorpo));
    EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/instalador")), destino, false, false, false, md5De(kCorpo)));
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.exe")), kCorpo);
    EXPECT_FALSE(existe(destino + QStringLiteral(".part")));
}

} // namespace

namespace {

// The writer beside the network thread: the bytes and their digest arrive whole, and a disk that
// refuses them is reported instead of a success.
TEST(GravadorDeDownload, GravaDigereEInformaDiscoCheio)
{
    QTemporaryDir temp;
    QFile arquivo(temp.filePath(QStringLiteral("parte")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QString erro, md5;
    {
        GravadorDeDownload g(arquivo.handle(), true);
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(g.entregar(kCorpo.mid(i * 1000, 1000)));
        EXPECT_TRUE(g.concluir(&erro, &md5)) << erro.toStdString();
    }
    EXPECT_EQ(md5, md5De(kCorpo));
    arquivo.seek(0);
    EXPECT_EQ(arquivo.readAll(), kCorpo);

    QFile cheio(QStringLiteral("/dev/full"));
    ASSERT_TRUE(cheio.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    GravadorDeDownload g(cheio.handle(), false);
    g.entregar(kCorpo);
    EXPECT_FALSE(g.concluir(&erro, &md5));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(g.entregar(kCorpo)) << "depois da falha nada mais é aceito";
}

} // namespace
