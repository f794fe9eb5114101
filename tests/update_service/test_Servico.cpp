// The update service as it runs: real certificates and packages made with openssl and dpkg-deb,
// and the service program itself run for one cycle against a test root ("--once --root DIR").
// Each case checks the log lines in order, the flag files, what was installed and what is left.

#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "ArquivosDeAtualizacao.h"
#include "ExecucoesSobTraco.h"
#include "OutraContaDoGrupo.h"
#include "PacoteDeTeste.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kVersaoEmUso = QStringLiteral(VELMORA_VERSAO);
const QString kTracos = QString(51, QLatin1Char('-'));
const QString kAsteriscos = QString(49, QLatin1Char('*'));
const QString kLigada = QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = True");
const QString kDesligada = QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = False");
const QString kNaoExiste = QStringLiteral("NÃO existe um instalador na pasta, ou NÃO é uma versão válida ou mais nova");
const QString kFalso = QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False");
const QString kDeletaInstalador = QStringLiteral("Deleta o instalador");
const QString kDeletaSoma = QStringLiteral("Deleta o arquivo hash MD5");

// Runs a program of the fixture; the test fails with its output when it fails.
void executar(const QString &programa, const QStringList &argumentos, const QString &pasta = QString())
{
    QProcess p;
    if (!pasta.isEmpty())
        p.setWorkingDirectory(pasta);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    ASSERT_TRUE(terminou(p)) << programa.toStdString();
    ASSERT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        << programa.toStdString() << ' ' << argumentos.join(QLatin1Char(' ')).toStdString() << ": " << p.readAll().toStdString();
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravar(const QString &caminho, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(bytes);
}

QByteArray md5(const QByteArray &b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper();
}

// The maker's certificates: a test root with two code-signing certificates (ours and another
// organisation's) and one for e-mail only, and an untrusted root with a certificate in our name;
// and certificates in our name whose chain is weak (a weak digest or key) or runs through an
// intermediate, which the signature then carries.
class Certificados
{
public:
    static Certificados &instancia()
    {
        static Certificados c;
        return c;
    }
    QString pasta() const { return m_pasta.path() + QLatin1Char('/'); }
    QString raiz() const { return pasta() + QStringLiteral("raiz.pem"); }
    // The intermediate certificate that a signature by `assinante` carries; empty when none.
    QString intermediaria(const QString &assinante) const
    {
        const QString nome = m_intermediarias.value(assinante);
        return nome.isEmpty() ? QString() : pasta() + nome + QStringLiteral(".pem");
    }

private:
    Certificados()
    {
        criarRaiz(QStringLiteral("raiz"), QStringLiteral("Raiz de Teste"));
        criarRaiz(QStringLiteral("estranha"), QStringLiteral("Raiz Desconhecida"));
        // Mixed case and a trailing blank: the publisher check trims and capitalises.
        criarAssinante(QStringLiteral("ostrak"), QStringLiteral("raiz"), QStringLiteral("Ostrak Vuravovi Ltda "), QStringLiteral("codeSigning"));
        // An RSA key, with which OpenSSL still signs with MD5.
        criarAssinante(QStringLiteral("ostrak_rsa"), QStringLiteral("raiz"), QStringLiteral("OSTRAK VURAVOVI LTDA"), QStringLiteral("codeSigning"),
                       QStringLiteral("30"), QStringLiteral("rsa:2048"));
        criarAssinante(QStringLiteral("outra"), QStringLiteral("raiz"), QStringLiteral("Outra Empresa Ltda"), QStringLiteral("codeSigning"));
        criarAssinante(QStringLiteral("email"), QStringLiteral("raiz"), QStringLiteral("OSTRAK VURAVOVI LTDA"), QStringLiteral("emailProtection"));
        criarAssinante(QStringLiteral("falsa"), QStringLiteral("estranha"), QStringLiteral("OSTRAK VURAVOVI LTDA"), QStringLiteral("codeSigning"));
        // Expired yesterday: a signature made with it never passes, time stamp or not.
        criarAssinante(QStringLiteral("expirado"), QStringLiteral("raiz"), QStringLiteral("OSTRAK VURAVOVI LTDA"), QStringLiteral("codeSigning"),
                       QStringLiteral("-1"));
        // Weak chains: the signer's certificate signed with SHA-1, or with MD5 (by an RSA
        // intermediate: an EC key signs no MD5), a 1024-bit RSA key, an intermediate signed with SHA-1.
        criarAssinante(QStringLiteral("cert_sha1"), QStringLiteral("raiz"), QStringLiteral("OSTRAK VURAVOVI LTDA"), QStringLiteral("codeSigning"),
                       QStringLiteral("30"), QStringLiteral("ec"), QStringLiteral("sha1"));
        criarIntermediaria(QStringLiteral("intermediaria_rsa"), QStringLiteral("Intermediaria RSA"), QStringLiteral("sha256"));
        criarAssinante(QStringLiteral("cert_md5"), QStringLiteral("intermediaria_rsa"), QStringLiteral("OSTRAK VURAVOVI LTDA"),
                       QStringLiteral("codeSigning"), QStringLiteral("30"), QStringLiteral("ec"), QStringLiteral("md5"));
        criarAssinante(QStringLiteral("rsa_1024"), QStringLiteral("raiz"), QStringLiteral("OSTRAK VURAVOVI LTDA"), QStringLiteral("codeSigning"),
                       QStringLiteral("30"), QStringLiteral("rsa:1024"));
        criarIntermediaria(QStringLiteral("intermediaria_sha1"), QStringLiteral("Intermediaria SHA1"), QStringLiteral("sha1"));
        criarAssinante(QStringLiteral("via_sha1"), QStringLiteral("intermediaria_sha1"), QStringLiteral("OSTRAK VURAVOVI LTDA"),
                       QStringLiteral("codeSigning"));
        // A sound chain through the RSA intermediate.
        criarAssinante(QStringLiteral("via_rsa"), QStringLiteral("intermediaria_rsa"), QStringLiteral("OSTRAK VURAVOVI LTDA"),
                       QStringLiteral("codeSigning"));
    }
    void criarRaiz(const QString &nome, const QString &organizacao)
    {
        // clang-format off
        executar(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                                             QStringLiteral("-keyout"), nome + QStringLiteral(".key"), QStringLiteral("-out"), nome + QStringLiteral(".pem"),
                                             QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                                             QStringLiteral("/O=%1/CN=%1").arg(organizacao), QStringLiteral("-addext"),
                                             QStringLiteral("basicConstraints=critical,CA:true"), QStringLiteral("-addext"),
                                             QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                 pasta());
        // clang-format on
    }
    // A CA under the test root with a 2048-bit RSA key, its certificate signed with `resumo`.
    void criarIntermediaria(const QString &nome, const QString &nomeComum, const QString &resumo)
    {
        criarCertificado(nome, QStringLiteral("raiz"), QStringLiteral("/O=Raiz de Teste/CN=%1").arg(nomeComum),
                         QStringLiteral("basicConstraints=critical,CA:true\nkeyUsage=critical,keyCertSign,cRLSign\n"), QStringLiteral("30"),
                         QStringLiteral("rsa:2048"), resumo);
        m_autoridadesIntermediarias << nome;
    }
    // chave: "ec" (P-256) or "rsa:BITS"; resumo: the digest of the certificate's signature
    // (empty: OpenSSL's default).
    void criarAssinante(const QString &nome, const QString &emissor, const QString &organizacao, const QString &uso,
                        const QString &dias = QStringLiteral("30"), const QString &chave = QStringLiteral("ec"), const QString &resumo = QString())
    {
        criarCertificado(nome, emissor, QStringLiteral("/O=%1/CN=Assinatura").arg(organizacao),
                         QStringLiteral("extendedKeyUsage=%1\nkeyUsage=critical,digitalSignature\n").arg(uso), dias, chave, resumo);
        if (m_autoridadesIntermediarias.contains(emissor))
            m_intermediarias.insert(nome, emissor);
    }
    void criarCertificado(const QString &nome, const QString &emissor, const QString &assunto, const QString &extensoes, const QString &dias,
                          const QString &chave, const QString &resumo)
    {
        const QStringList parametros = chave == QLatin1String("ec")
            ? QStringList{QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1")}
            : QStringList{chave};
        gravar(pasta() + nome + QStringLiteral(".ext"), extensoes.toUtf8());
        // clang-format off
        executar(QStringLiteral("openssl"),
                 QStringList{QStringLiteral("req"), QStringLiteral("-newkey")} + parametros
                     + QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), nome + QStringLiteral(".key"), QStringLiteral("-out"),
                                   nome + QStringLiteral(".csr"), QStringLiteral("-subj"), assunto},
                 pasta());
        QStringList assinatura{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), nome + QStringLiteral(".csr"),
                               QStringLiteral("-CA"), emissor + QStringLiteral(".pem"), QStringLiteral("-CAkey"), emissor + QStringLiteral(".key"),
                               QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), dias, QStringLiteral("-extfile"),
                               nome + QStringLiteral(".ext"), QStringLiteral("-out"), nome + QStringLiteral(".pem")};
        // clang-format on
        if (!resumo.isEmpty())
            assinatura << QLatin1Char('-') + resumo;
        executar(QStringLiteral("openssl"), assinatura, pasta());
    }
    QTemporaryDir m_pasta;
    QStringList m_autoridadesIntermediarias;
    QHash<QString, QString> m_intermediarias; // signer -> its intermediate
};

// A package whose installation only creates "opt/Velmora US/marca", made as the maker makes it:
// dpkg-deb builds it, the signature is made over its three members and appended.
struct Pacote {
    QString versao = QStringLiteral("1.0.0.1");
    QString nome = QStringLiteral("velmora-us");
    QString descricao = QStringLiteral("pacote de teste"); // lines after the first start with a blank
    QString assinante = QStringLiteral("ostrak"); // empty: unsigned
    bool assinaturaDeOutroConteudo = false; // the signature of another package
    QString resumo = QStringLiteral("sha256"); // the digest of the signature
};

// As the service's README gives them.
const QString kComandosDeAssinatura = QStringLiteral(
    "set -- $(ar t Instala_Velmora_US.deb)\n"
    "ar x Instala_Velmora_US.deb \"$@\"\n"
    "{ echo 'VELMORA-PACOTE 1'; for m in \"$@\"; do echo \"$m $(stat -c %s \"$m\") $(sha256sum \"$m\" | cut -c1-64)\"; done; } > declaracao\n"
    "openssl cms -sign -binary -md sha256 -in declaracao -signer assinatura.pem -inkey assinatura.key -outform DER -out _velmora.p7s\n"
    "ar q Instala_Velmora_US.deb _velmora.p7s\n"
    "rm \"$@\" declaracao _velmora.p7s\n");

QByteArray construirPacote(const Pacote &p, const QString &pasta)
{
    const QString raiz = pasta + QStringLiteral("pacote/");
    QDir(raiz).removeRecursively();
    gravar(raiz + QStringLiteral("DEBIAN/control"),
           QStringLiteral("Package: %1\nDescription: %3\nVersion: %2\n"
                          "Architecture: all\nMaintainer: Teste <teste@example.com>\n")
               .arg(p.nome, p.versao, p.descricao)
               .toUtf8());
    gravar(raiz + QStringLiteral("opt/Velmora US/marca"), "instalado\n");
    const QString deb = pasta + QStringLiteral("pacote.deb");
    QFile::remove(deb);
    executar(QStringLiteral("dpkg-deb"), {QStringLiteral("--root-owner-group"), QStringLiteral("-Zgzip"), QStringLiteral("-b"), raiz, deb});
    if (p.assinante.isEmpty())
        return ler(deb);
    // The signing commands of the service's README, run as written there.
    const QString membros = pasta + QStringLiteral("membros/");
    QDir(membros).removeRecursively();
    QDir().mkpath(membros);
    EXPECT_TRUE(QFile::copy(deb, membros + QStringLiteral("Instala_Velmora_US.deb")));
    QString comandos = kComandosDeAssinatura;
    const QString cert = Certificados::instancia().pasta() + p.assinante;
    comandos.replace(QStringLiteral("assinatura.pem"), cert + QStringLiteral(".pem"))
        .replace(QStringLiteral("assinatura.key"), cert + QStringLiteral(".key"))
        .replace(QStringLiteral("-md sha256"), QStringLiteral("-md ") + p.resumo);
    const QString intermediaria = Certificados::instancia().intermediaria(p.assinante);
    if (!intermediaria.isEmpty())
        comandos.replace(QStringLiteral(" -outform DER"), QStringLiteral(" -certfile '%1' -outform DER").arg(intermediaria));
    if (p.assinaturaDeOutroConteudo)
        comandos.replace(QStringLiteral("openssl cms"), QStringLiteral("echo outro >> declaracao\nopenssl cms"));
    executar(QStringLiteral("sh"), {QStringLiteral("-euc"), comandos}, membros);
    QFile::remove(deb);
    QFile::rename(membros + QStringLiteral("Instala_Velmora_US.deb"), deb);
    return ler(deb);
}

// A package made here member by member, with the maker's signature over its statement: for the
// shapes dpkg-deb does not build.
QByteArray assinadoAMao(const QList<std::pair<QByteArray, QByteArray>> &membros, const QString &assinante = QStringLiteral("ostrak"))
{
    QByteArray declaracao = "VELMORA-PACOTE 1\n";
    for (const auto &[nome, dados] : membros)
        declaracao +=
            nome + ' ' + QByteArray::number(dados.size()) + ' ' + QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex() + '\n';
    const QString pasta = Certificados::instancia().pasta();
    gravar(pasta + QStringLiteral("declaracao"), declaracao);
    const QString cert = pasta + assinante;
    // clang-format off
    executar(QStringLiteral("openssl"), {QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-binary"), QStringLiteral("-in"),
                                         QStringLiteral("declaracao"), QStringLiteral("-signer"), cert + QStringLiteral(".pem"), QStringLiteral("-inkey"),
                                         cert + QStringLiteral(".key"), QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"),
                                         QStringLiteral("_velmora.p7s")},
             pasta);
    // clang-format on
    return PacoteDeTeste::ar(QList<std::pair<QByteArray, QByteArray>>(membros)
                             << std::pair<QByteArray, QByteArray>{"_velmora.p7s", ler(pasta + QStringLiteral("_velmora.p7s"))});
}

class ServicoDeAtualizacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_raiz = m_dir.path() + QLatin1Char('/');
        QDir().mkpath(ostrak());
        // An empty package database for dpkg --root, and the installed program at the build's
        // version (the service program carries the same version note).
        QDir().mkpath(m_raiz + QStringLiteral("root/var/lib/dpkg/updates"));
        QDir().mkpath(m_raiz + QStringLiteral("root/var/lib/dpkg/info"));
        gravar(m_raiz + QStringLiteral("root/var/lib/dpkg/status"), QByteArray());
        QDir().mkpath(m_raiz + QStringLiteral("root/opt/Velmora US"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_SERVICO), programaInstalado()));
        ASSERT_TRUE(QFile::copy(Certificados::instancia().raiz(), m_raiz + QStringLiteral("anchors.pem")));
    }

    QString ostrak() const { return m_raiz + QStringLiteral("Ostrak/"); }
    QString instalador() const { return ostrak() + QStringLiteral("Instala_Velmora_US.deb"); }
    QString soma() const { return ostrak() + QStringLiteral("Instala_Velmora_US.deb.MD5"); }
    QString programaInstalado() const { return m_raiz + QStringLiteral("root/opt/Velmora US/Velmora_US"); }
    QString marcaInstalada() const { return m_raiz + QStringLiteral("root/opt/Velmora US/marca"); }
    QString sinalOk() const { return ostrak() + QStringLiteral("UPDATE_OK.FLG"); }
    QString sinalFalhou() const { return ostrak() + QStringLiteral("UPDATE_FALHOU.FLG"); }
    QString log() const { return ostrak() + QStringLiteral("VELMORA_US_UPDATE_SERVICE_LOG.LOG"); }

    // Puts a package and its checksum file in the configuration folder; returns the package.
    QByteArray publicar(const Pacote &p = Pacote(), bool comSoma = true)
    {
        const QByteArray deb = construirPacote(p, m_raiz);
        gravar(instalador(), deb);
        if (comSoma)
            gravar(soma(), md5(deb) + "\r\n");
        return deb;
    }

    void chave(const QByteArray &valor)
    {
        gravar(ostrak() + QStringLiteral("Velmora_US_update.ini"),
               "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=" + valor + "\r\n");
    }

    // One cycle of the service program; the environment adds or replaces variables.
    void rodarCiclo(const QStringList &ambiente = {}) { rodarCicloQuePodeSerMorto(ambiente, false); }
    // morto: the cycle is expected to end by SIGKILL.
    void rodarCicloQuePodeSerMorto(const QStringList &ambiente, bool morto)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("VELMORA_UPDATE_INSTALL_CMD"));
        for (const QString &v : ambiente)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList argumentos{QStringLiteral("--once"), QStringLiteral("--root"), m_dir.path()};
        if (m_iniciarSob.isEmpty())
            p.start(QStringLiteral(VELMORA_SERVICO), argumentos);
        else
            p.start(m_iniciarSob.first(), m_iniciarSob.mid(1) + QStringList{QStringLiteral(VELMORA_SERVICO)} + argumentos);
        ASSERT_TRUE(terminou(p));
        if (morto) {
            ASSERT_EQ(p.exitStatus(), QProcess::CrashExit);
            return;
        }
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAll().toStdString();
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }

    // The events of the log, without time stamp, user and the closing full stop.
    QStringList eventos() const
    {
        QStringList r;
        for (const QString &linha : QString::fromUtf8(ler(log())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            QString e = linha.mid(linha.indexOf(QStringLiteral(" = ")) + 3);
            e.chop(1);
            r.append(e);
        }
        return r;
    }
    // The events of one cycle, from its row of asterisks on.
    QStringList eventosDoCiclo() const
    {
        const QStringList todos = eventos();
        const qsizetype i = todos.lastIndexOf(kAsteriscos);
        return i < 0 ? todos : todos.mid(i);
    }

    // An install command that keeps what it received, then ends with `codigo`; `antes` runs first
    // (a signal to the service, whose process id is $PPID).
    QString comandoDeInstalacao(int codigo, const QString &antes = QString())
    {
        const QString script = m_raiz + QStringLiteral("instalar.sh");
        gravar(script,
               QStringLiteral("#!/bin/sh\n%3\ncp \"$1\" '%1recebido.deb'\necho \"$1\" > '%1argumento'\nenv > '%1ambiente'\npwd > '%1pasta'\n"
                              "echo 'dpkg: erro de teste' >&2\nexit %2\n")
                   .arg(m_raiz)
                   .arg(codigo)
                   .arg(antes)
                   .toUtf8());
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return QStringLiteral("VELMORA_UPDATE_INSTALL_CMD=") + script;
    }

    QTemporaryDir m_dir;
    QString m_raiz;
    // A program the cycles run under, with its arguments before the service's path ("strace",
    // ..., "--"); the service itself when empty.
    QStringList m_iniciarSob;
};

TEST_F(ServicoDeAtualizacao, PacoteBomEhInstaladoComTodasAsLinhasEmOrdem)
{
    publicar();
    rodarCiclo();
    const QStringList esperado{kTracos,
                               QStringLiteral("iniciou procedure ServiceExecute, versão ") + kVersaoEmUso,
                               kAsteriscos,
                               kLigada,
                               QStringLiteral("Verificação da assinatura digital do instalador = True"),
                               QStringLiteral("Versao_do_instalador = 1.0.0.1; Versao_em_uso = ") + kVersaoEmUso,
                               QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = True"),
                               QStringLiteral("Existe um instalador na pasta, e é uma versão mais nova e assinada digitalmente"),
                               QStringLiteral("Atualização bem sucedida"),
                               kDeletaInstalador,
                               kDeletaSoma};
    EXPECT_EQ(eventos(), esperado);
    EXPECT_EQ(ler(marcaInstalada()), QByteArray("instalado\n"));
    EXPECT_EQ(ler(sinalOk()), QByteArray("xxx\r\n"));
    EXPECT_FALSE(QFileInfo::exists(sinalFalhou()));
    EXPECT_FALSE(QFileInfo::exists(instalador()));
    EXPECT_FALSE(QFileInfo::exists(soma()));
    // The private copy is gone too; only the cycle's lock stays in the private folder.
    EXPECT_EQ(QDir(m_raiz + QStringLiteral("privado")).entryList(QDir::Files), QStringList{QStringLiteral("ciclo.lock")});
    // The log line format: time stamp, user, event, full stop.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d:\\d\\d:\\d\\d-\\S+ = -{51}\\.\r\n"))
                    .match(QString::fromUtf8(ler(log())))
                    .hasMatch());
}

// ---- Every refusal: its lines, no flag, nothing installed, package and checksum deleted ----------

struct CasoDeRecusa {
    const char *nome;
    Pacote pacote;
    bool comSoma;
    QByteArray somaEscrita; // replaces the right checksum file when set
    QStringList linhas; // the cycle's lines after the switch line and before the deletions
};

std::vector<CasoDeRecusa> casosDeRecusa()
{
    const QString assinaturaFalsa = QStringLiteral("Verificação da assinatura digital do instalador = False");
    const QString semAssinatura = kFalso + QStringLiteral("; Não possui assinatura válida");
    Pacote semAssinante;
    semAssinante.assinante.clear();
    Pacote outra;
    outra.assinante = QStringLiteral("outra");
    Pacote falsa;
    falsa.assinante = QStringLiteral("falsa");
    Pacote email;
    email.assinante = QStringLiteral("email");
    Pacote expirado;
    expirado.assinante = QStringLiteral("expirado");
    Pacote alterado;
    alterado.assinaturaDeOutroConteudo = true;
    Pacote igual;
    igual.versao = kVersaoEmUso;
    Pacote velho;
    velho.versao = QStringLiteral("0.9.9.9");
    // A "version" inside the description is text of the description, not the package's version.
    Pacote versaoNaDescricao;
    versaoNaDescricao.versao = QStringLiteral("0.0.0.1");
    versaoNaDescricao.descricao = QStringLiteral("pacote de teste\n version: 99.0.0.0");
    Pacote resumoMd5;
    resumoMd5.assinante = QStringLiteral("ostrak_rsa");
    resumoMd5.resumo = QStringLiteral("md5");
    Pacote sha1;
    sha1.resumo = QStringLiteral("sha1");
    Pacote outroPacote;
    outroPacote.nome = QStringLiteral("outro-programa");
    const auto assinadoPor = [](const char *assinante) {
        Pacote p;
        p.assinante = QString::fromLatin1(assinante);
        return p;
    };
    const QString cadeiaFraca = QStringLiteral("Motivo: o certificado do signatário não é confiável: ");
    const QString verificada = QStringLiteral("Verificação da assinatura digital do instalador = True");
    // clang-format off
    return {
        {"SomaErrada", Pacote(), true, md5("outro") + "\r\n", {kFalso + QStringLiteral("; Arquivo MD5 não confere"), kNaoExiste}},
        {"SomaEmMinusculas", Pacote(), true, QByteArray(), {kFalso + QStringLiteral("; Arquivo MD5 não confere"), kNaoExiste}},
        {"SemArquivoDeSoma", Pacote(), false, QByteArray(), {kFalso + QStringLiteral("; Arquivo MD5 ausente"), kNaoExiste}},
        {"SemAssinatura", semAssinante, true, QByteArray(), {assinaturaFalsa, semAssinatura, QStringLiteral("Motivo: o pacote não está assinado"), kNaoExiste}},
        {"AssinaturaDeOutroConteudo", alterado, true, QByteArray(), {assinaturaFalsa, semAssinatura, QStringLiteral("*"), kNaoExiste}},
        {"RaizNaoConfiavel", falsa, true, QByteArray(), {assinaturaFalsa, semAssinatura, QStringLiteral("*"), kNaoExiste}},
        {"CertificadoExpirado", expirado, true, QByteArray(),
         {assinaturaFalsa, semAssinatura, QStringLiteral("Motivo: o certificado do signatário não é confiável: certificate has expired"), kNaoExiste}},
        {"CertificadoSemUsoDeCodigo", email, true, QByteArray(),
         {assinaturaFalsa, semAssinatura, QStringLiteral("Motivo: o certificado do signatário não é de assinatura de código"), kNaoExiste}},
        {"ResumoMd5", resumoMd5, true, QByteArray(), {assinaturaFalsa, semAssinatura, QStringLiteral("Motivo: a assinatura usa um resumo fraco (MD5)"), kNaoExiste}},
        {"ResumoSha1", sha1, true, QByteArray(), {assinaturaFalsa, semAssinatura, QStringLiteral("Motivo: a assinatura usa um resumo fraco (SHA1)"), kNaoExiste}},
        // The chain holds weak keys and digests to the same bar as the signer info.
        {"CertificadoAssinadoComSha1", assinadoPor("cert_sha1"), true, QByteArray(),
         {assinaturaFalsa, semAssinatura, cadeiaFraca + QStringLiteral("foi assinado com um resumo fraco (SHA1)"), kNaoExiste}},
        {"CertificadoAssinadoComMd5", assinadoPor("cert_md5"), true, QByteArray(),
         {assinaturaFalsa, semAssinatura, cadeiaFraca + QStringLiteral("foi assinado com um resumo fraco (MD5)"), kNaoExiste}},
        {"IntermediariaAssinadaComSha1", assinadoPor("via_sha1"), true, QByteArray(),
         {assinaturaFalsa, semAssinatura,
          cadeiaFraca + QStringLiteral("o certificado \"Intermediaria SHA1\" da cadeia foi assinado com um resumo fraco (SHA1)"), kNaoExiste}},
        {"ChaveRsaDe1024Bits", assinadoPor("rsa_1024"), true, QByteArray(),
         {assinaturaFalsa, semAssinatura,
          cadeiaFraca + QStringLiteral("sua chave é fraca (RSA de 1024 bits; o mínimo é RSA de 2048 bits ou curva elíptica de 224 bits)"), kNaoExiste}},
        {"OutraOrganizacao", outra, true, QByteArray(), {verificada, kFalso + QStringLiteral("; CompanyName inválido"), kNaoExiste}},
        {"VersaoIgual", igual, true, QByteArray(),
         {verificada, QStringLiteral("Versao_do_instalador = %1; Versao_em_uso = %1").arg(kVersaoEmUso), kFalso, kNaoExiste}},
        {"VersaoMaisVelha", velho, true, QByteArray(),
         {verificada, QStringLiteral("Versao_do_instalador = 0.9.9.9; Versao_em_uso = ") + kVersaoEmUso, kFalso, kNaoExiste}},
        {"VersaoNaDescricao", versaoNaDescricao, true, QByteArray(),
         {verificada, QStringLiteral("Versao_do_instalador = 0.0.0.1; Versao_em_uso = ") + kVersaoEmUso, kFalso, kNaoExiste}},
        {"PacoteDeOutroPrograma", outroPacote, true, QByteArray(), {verificada, kFalso + QStringLiteral("; Pacote de outro programa (outro-programa)"), kNaoExiste}},
    };
    // clang-format on
}

class Recusas : public ServicoDeAtualizacao, public ::testing::WithParamInterface<CasoDeRecusa>
{
};

TEST_P(Recusas, RecusaSemSinalEApagaOInstalador)
{
    const CasoDeRecusa &c = GetParam();
    const QByteArray deb = publicar(c.pacote, c.comSoma);
    if (!c.somaEscrita.isEmpty())
        gravar(soma(), c.somaEscrita);
    else if (std::string(c.nome) == "SomaEmMinusculas")
        gravar(soma(), md5(deb).toLower() + "\r\n");
    rodarCiclo();
    QStringList esperado{kAsteriscos, kLigada};
    esperado << c.linhas << kDeletaInstalador;
    if (c.comSoma)
        esperado << kDeletaSoma;
    QStringList obtido = eventosDoCiclo();
    // A reason that OpenSSL words is only checked for being there.
    for (qsizetype i = 0; i < esperado.size() && i < obtido.size(); ++i)
        if (esperado[i] == QLatin1String("*") && obtido[i].startsWith(QStringLiteral("Motivo: ")))
            obtido[i] = QStringLiteral("*");
    EXPECT_EQ(obtido, esperado);
    EXPECT_FALSE(QFileInfo::exists(sinalOk()));
    EXPECT_FALSE(QFileInfo::exists(sinalFalhou()));
    EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
    EXPECT_FALSE(QFileInfo::exists(instalador()));
    EXPECT_FALSE(QFileInfo::exists(soma()));
}

INSTANTIATE_TEST_SUITE_P(Tabela, Recusas, ::testing::ValuesIn(casosDeRecusa()),
                         [](const ::testing::TestParamInfo<CasoDeRecusa> &i) { return std::string(i.param.nome); });

// ---- The installation itself ----------------------------------------------------------------------

TEST_F(ServicoDeAtualizacao, AssinaturasComResumoForteSaoAceitas)
{
    // via_rsa: a chain through an intermediate with a 2048-bit RSA key, all signed with SHA-256.
    for (const auto &[assinante, resumo] :
         {std::pair{"ostrak_rsa", "sha256"}, std::pair{"ostrak", "sha512"}, std::pair{"ostrak", "sha384"}, std::pair{"via_rsa", "sha256"}}) {
        SCOPED_TRACE(std::string(assinante) + " " + resumo);
        Pacote p;
        p.assinante = QString::fromLatin1(assinante);
        p.resumo = QString::fromLatin1(resumo);
        publicar(p);
        QFile::remove(sinalOk());
        rodarCiclo({comandoDeInstalacao(0)});
        EXPECT_TRUE(eventosDoCiclo().contains(QStringLiteral("Verificação da assinatura digital do instalador = True")));
        EXPECT_EQ(ler(sinalOk()), QByteArray("xxx\r\n"));
    }
}

TEST_F(ServicoDeAtualizacao, InstalacaoQueFalhaNaoEhSucesso)
{
    const QByteArray deb = publicar();
    rodarCiclo({comandoDeInstalacao(3)});
    const QStringList esperado{kAsteriscos,
                               kLigada,
                               QStringLiteral("Verificação da assinatura digital do instalador = True"),
                               QStringLiteral("Versao_do_instalador = 1.0.0.1; Versao_em_uso = ") + kVersaoEmUso,
                               QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = True"),
                               QStringLiteral("Existe um instalador na pasta, e é uma versão mais nova e assinada digitalmente"),
                               QStringLiteral("A tentativa de atualizar o aplicativo falhou"),
                               QStringLiteral("Código de saída do instalador = 3"),
                               QStringLiteral("Saída do instalador: dpkg: erro de teste"),
                               kDeletaInstalador,
                               kDeletaSoma};
    EXPECT_EQ(eventosDoCiclo(), esperado);
    EXPECT_EQ(ler(sinalFalhou()), QByteArray("xxx\r\n"));
    EXPECT_FALSE(QFileInfo::exists(sinalOk()));
    EXPECT_FALSE(eventos().contains(QStringLiteral("Atualização bem sucedida")));
}

TEST_F(ServicoDeAtualizacao, InstaladorRodaUmaCopiaPrivadaSemOAmbienteDoServico)
{
    const QByteArray deb = publicar();
    // Only the checksum file's last line counts.
    gravar(soma(), "linha anterior ignorada\r\n" + md5(deb) + "\r\n");
    rodarCiclo({comandoDeInstalacao(0), QStringLiteral("VELMORA_SEGREDO_DO_AMBIENTE=nao-passa")});
    EXPECT_EQ(ler(sinalOk()), QByteArray("xxx\r\n"));
    // The same bytes, from the root-only folder, never the file of the shared folder.
    EXPECT_EQ(ler(m_raiz + QStringLiteral("recebido.deb")), deb);
    const QString argumento = QString::fromUtf8(ler(m_raiz + QStringLiteral("argumento"))).trimmed();
    EXPECT_TRUE(argumento.startsWith(m_raiz + QStringLiteral("privado/"))) << argumento.toStdString();
    EXPECT_FALSE(QFileInfo::exists(argumento)) << "a cópia privada é apagada depois do ciclo";
    EXPECT_EQ(QFileInfo(m_raiz + QStringLiteral("privado")).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    EXPECT_EQ(QString::fromUtf8(ler(m_raiz + QStringLiteral("pasta"))).trimmed(), QStringLiteral("/"));
    QStringList ambiente = QString::fromUtf8(ler(m_raiz + QStringLiteral("ambiente"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ambiente.removeIf([](const QString &v) {
        return v.startsWith(QStringLiteral("PWD=")) || v.startsWith(QStringLiteral("SHLVL=")) || v.startsWith(QStringLiteral("_="));
    });
    ambiente.sort();
    // clang-format off
    EXPECT_EQ(ambiente, (QStringList{QStringLiteral("DEBIAN_FRONTEND=noninteractive"), QStringLiteral("LANG=C.UTF-8"),
                                     QStringLiteral("PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin")}));
    // clang-format on
}

// ---- Stops during an installation ------------------------------------------------------------------

// SIGTERM while the installer runs (systemctl stop, or a stop of the single cycle): the cycle ends
// as usual, with its flag, its deletions and its private copy removed.
TEST_F(ServicoDeAtualizacao, SigtermDuranteAInstalacaoDeixaOCicloTerminar)
{
    publicar();
    rodarCiclo({comandoDeInstalacao(0, QStringLiteral("kill -TERM $PPID"))});
    EXPECT_EQ(eventosDoCiclo().mid(6), (QStringList{QStringLiteral("Atualização bem sucedida"), kDeletaInstalador, kDeletaSoma}));
    EXPECT_EQ(ler(sinalOk()), QByteArray("xxx\r\n"));
    EXPECT_EQ(QDir(m_raiz + QStringLiteral("privado")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ciclo.lock")});
}

// SIGKILL (or a power loss) while the installer runs leaves the private copy behind: the next
// cycle removes it under its lock, before anything else.
TEST_F(ServicoDeAtualizacao, CopiaPrivadaDeUmCicloMortoEhRemovidaNoCicloSeguinte)
{
    publicar();
    rodarCicloQuePodeSerMorto({comandoDeInstalacao(0, QStringLiteral("kill -KILL $PPID"))}, true);
    const QStringList deixadas = QDir(m_raiz + QStringLiteral("privado")).entryList({QStringLiteral("Instala_Velmora_US-*")}, QDir::Files);
    ASSERT_EQ(deixadas.size(), 1);
    QFile::remove(instalador());
    QFile::remove(soma());
    rodarCiclo();
    const QStringList linhas = eventos();
    const qsizetype i = linhas.lastIndexOf(QStringLiteral("Cópia privada abandonada removida: ") + deixadas.first());
    ASSERT_GE(i, 0) << linhas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhas.mid(i + 1), (QStringList{kAsteriscos, kLigada, kNaoExiste}));
    EXPECT_EQ(QDir(m_raiz + QStringLiteral("privado")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ciclo.lock")});
}

// ---- Links, the switch, the cycle lock, the private folder ---------------------------------------

TEST_F(ServicoDeAtualizacao, InstaladorComLinkEhRecusadoEOLinkRemovido)
{
    for (const bool simbolico : {true, false}) {
        SCOPED_TRACE(simbolico ? "link simbólico" : "link físico");
        const QByteArray deb = construirPacote(Pacote(), m_raiz);
        const QString alvo = m_raiz + QStringLiteral("alvo.deb");
        gravar(alvo, deb);
        QFile::remove(instalador());
        if (simbolico)
            ASSERT_TRUE(QFile::link(alvo, instalador()));
        else
            ASSERT_EQ(::link(QFile::encodeName(alvo).constData(), QFile::encodeName(instalador()).constData()), 0);
        gravar(soma(), md5(deb) + "\r\n");
        rodarCiclo();
        // clang-format off
        EXPECT_EQ(eventosDoCiclo(), (QStringList{kAsteriscos, kLigada, kFalso + QStringLiteral("; Instalador é um link"), kNaoExiste,
                                                 kDeletaInstalador, kDeletaSoma}));
        // clang-format on
        EXPECT_FALSE(QFileInfo(instalador()).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(instalador()));
        EXPECT_EQ(ler(alvo), deb) << "o alvo do link fica intacto";
        EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
        EXPECT_FALSE(QFileInfo::exists(sinalOk()));
    }
}

TEST_F(ServicoDeAtualizacao, FifoNoLugarDoInstaladorEhRecusadoSemTravar)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(instalador()).constData(), 0666), 0);
    gravar(soma(), md5("x") + "\r\n");
    rodarCiclo();
    // clang-format off
    EXPECT_EQ(eventosDoCiclo(), (QStringList{kAsteriscos, kLigada, kFalso + QStringLiteral("; Instalador não é um arquivo comum"), kNaoExiste,
                                             kDeletaInstalador, kDeletaSoma}));
    // clang-format on
    EXPECT_FALSE(QFileInfo::exists(instalador()));
}

TEST_F(ServicoDeAtualizacao, DelecaoQueFalhaEhRegistradaComoFalha)
{
    // A folder under the installer's name cannot be unlinked.
    ASSERT_TRUE(QDir().mkpath(instalador() + QStringLiteral("/dentro")));
    gravar(soma(), md5("x") + "\r\n");
    rodarCiclo();
    const QStringList linhas = eventosDoCiclo();
    ASSERT_EQ(linhas.size(), 6) << linhas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{kAsteriscos, kLigada, kFalso + QStringLiteral("; Instalador não é um arquivo comum"), kNaoExiste}));
    EXPECT_TRUE(linhas[4].startsWith(QStringLiteral("Falha ao deletar o instalador: "))) << linhas[4].toStdString();
    EXPECT_EQ(linhas[5], kDeletaSoma);
    EXPECT_FALSE(eventos().contains(kDeletaInstalador));
}

TEST_F(ServicoDeAtualizacao, SemProgramaInstaladoNaoHaInstalacao)
{
    publicar();
    ASSERT_TRUE(QFile::remove(programaInstalado()));
    rodarCiclo();
    // clang-format off
    EXPECT_EQ(eventosDoCiclo(), (QStringList{kAsteriscos, kLigada, QStringLiteral("Verificação da assinatura digital do instalador = True"),
                                             QStringLiteral("Versao_do_instalador = 1.0.0.1; Versao_em_uso = "), kFalso, kNaoExiste,
                                             kDeletaInstalador, kDeletaSoma}));
    // clang-format on
    EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
    EXPECT_FALSE(QFileInfo::exists(sinalOk()));
}

// The signature fixes each member's name, length and bytes: bytes moved from the control part to
// the end of debian-binary leave the concatenation as it was, but not the signed statement.
TEST_F(ServicoDeAtualizacao, BytesMovidosEntreMembrosNaoPassamPelaAssinatura)
{
    const QByteArray original = construirPacote(Pacote(), m_raiz);
    const QString membros = m_raiz + QStringLiteral("partes/");
    QDir().mkpath(membros);
    gravar(membros + QStringLiteral("original.deb"), original);
    executar(QStringLiteral("ar"), {QStringLiteral("x"), QStringLiteral("original.deb")}, membros);
    const QByteArray controle = ler(membros + QStringLiteral("control.tar.gz"));
    ASSERT_GT(controle.size(), 100);
    const QByteArray deb = PacoteDeTeste::ar({{"debian-binary", ler(membros + QStringLiteral("debian-binary")) + controle.left(20)},
                                              {"control.tar.gz", controle.mid(20)},
                                              {"data.tar.gz", ler(membros + QStringLiteral("data.tar.gz"))},
                                              {"_velmora.p7s", ler(membros + QStringLiteral("_velmora.p7s"))}});
    gravar(instalador(), deb);
    gravar(soma(), md5(deb) + "\r\n");
    rodarCiclo();
    const QStringList linhas = eventosDoCiclo();
    ASSERT_EQ(linhas.size(), 8) << linhas.join(QLatin1Char('|')).toStdString();
    // clang-format off
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{kAsteriscos, kLigada, QStringLiteral("Verificação da assinatura digital do instalador = False"),
                                             kFalso + QStringLiteral("; Não possui assinatura válida")}));
    // clang-format on
    EXPECT_TRUE(linhas[4].startsWith(QStringLiteral("Motivo: a assinatura não confere com o conteúdo do pacote"))) << linhas[4].toStdString();
    EXPECT_EQ(linhas.mid(5), (QStringList{kNaoExiste, kDeletaInstalador, kDeletaSoma}));
    EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
    EXPECT_FALSE(QFileInfo::exists(sinalOk()));
}

// A check that ends by an error refuses like any other: the error's line, the refusal's line,
// both files deleted and no flag, so the same file is not copied and checked again every cycle.
TEST_F(ServicoDeAtualizacao, ErroNaVerificacaoEhUmaRecusa)
{
    const QString verificada = QStringLiteral("Verificação da assinatura digital do instalador = True");
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        QStringList linhas; // after the switch line, before the deletions; "Erro: *" checks the start only
    };
    const auto semVersao = [this](const QByteArray &controle) {
        return [this, controle] {
            const QByteArray deb = assinadoAMao(
                {{"debian-binary", "2.0\n"}, {"control.tar", PacoteDeTeste::tar({{"./control", controle}})}, {"data.tar", PacoteDeTeste::tar({})}});
            gravar(instalador(), deb);
            gravar(soma(), md5(deb) + "\r\n");
        };
    };
    // clang-format off
    const Caso casos[] = {
        {"sem Version", semVersao("Package: velmora-us\nArchitecture: all\n"),
         {verificada, QStringLiteral("Erro: o pacote não tem o campo Version"), kNaoExiste}},
        {"Version vazia", semVersao("Package: velmora-us\nVersion:\nArchitecture: all\n"),
         {verificada, QStringLiteral("Erro: o pacote não tem o campo Version"), kNaoExiste}},
        {"soma é uma FIFO",
         [this] {
             publicar(Pacote(), false);
             ASSERT_EQ(::mkfifo(QFile::encodeName(soma()).constData(), 0666), 0);
         },
         {QStringLiteral("Erro: *"), kNaoExiste}},
        {"soma é um dispositivo",
         [this] {
             publicar(Pacote(), false);
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), soma()));
         },
         {QStringLiteral("Erro: *"), kNaoExiste}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        rodarCiclo();
        QStringList obtido = eventosDoCiclo();
        const QStringList esperado = QStringList{kAsteriscos, kLigada} + c.linhas + QStringList{kDeletaInstalador, kDeletaSoma};
        for (qsizetype i = 0; i < esperado.size() && i < obtido.size(); ++i)
            if (esperado[i] == QLatin1String("Erro: *") && obtido[i].startsWith(QStringLiteral("Erro: não foi possível abrir ")))
                obtido[i] = esperado[i];
        EXPECT_EQ(obtido, esperado);
        EXPECT_FALSE(QFileInfo::exists(instalador()));
        EXPECT_FALSE(QFileInfo(soma()).exists() || QFileInfo(soma()).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(sinalOk()));
        EXPECT_FALSE(QFileInfo::exists(sinalFalhou()));
        EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
    }
}

// A flag that cannot be written after the installation: logged, and the files deleted as after
// any installation.
TEST_F(ServicoDeAtualizacao, SinalQueNaoPodeSerGravadoNaoDeixaOInstalador)
{
    publicar();
    ASSERT_TRUE(QDir().mkpath(sinalOk() + QStringLiteral("/ocupado")));
    rodarCiclo();
    const QStringList linhas = eventosDoCiclo();
    ASSERT_EQ(linhas.size(), 10) << linhas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhas[6], QStringLiteral("Atualização bem sucedida"));
    EXPECT_TRUE(linhas[7].startsWith(QStringLiteral("Erro: não foi possível gravar "))) << linhas[7].toStdString();
    EXPECT_EQ(linhas.mid(8), (QStringList{kDeletaInstalador, kDeletaSoma}));
    EXPECT_TRUE(QFileInfo::exists(marcaInstalada()));
    EXPECT_FALSE(QFileInfo::exists(instalador()));
    EXPECT_FALSE(QFileInfo::exists(soma()));
}

TEST_F(ServicoDeAtualizacao, ChaveDiferenteDeTrueNaoInstalaNemApaga)
{
    const QByteArray deb = publicar();
    for (const QByteArray &valor : {QByteArray("True"), QByteArray("TRUE"), QByteArray("false"), QByteArray(""), QByteArray("yes")}) {
        SCOPED_TRACE(valor.toStdString());
        chave(valor);
        rodarCiclo();
        EXPECT_EQ(eventosDoCiclo(), (QStringList{kAsteriscos, kDesligada}));
        EXPECT_EQ(ler(instalador()), deb);
        EXPECT_TRUE(QFileInfo::exists(soma()));
    }
    EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
    // Exactly "true" installs, as does a switch file without the key.
    chave("true");
    rodarCiclo();
    EXPECT_TRUE(QFileInfo::exists(marcaInstalada()));
}

TEST_F(ServicoDeAtualizacao, SemInstaladorSoASomaSolitariaEhApagada)
{
    gravar(soma(), "ABC\r\n");
    rodarCiclo();
    EXPECT_EQ(eventosDoCiclo(), (QStringList{kAsteriscos, kLigada, kNaoExiste, kDeletaSoma}));
    EXPECT_FALSE(QFileInfo::exists(soma()));
}

TEST_F(ServicoDeAtualizacao, CicloEmAndamentoFazOutroSerIgnorado)
{
    const QByteArray deb = publicar();
    QDir().mkpath(m_raiz + QStringLiteral("privado"));
    QFile::setPermissions(m_raiz + QStringLiteral("privado"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int fd = ::open(QFile::encodeName(m_raiz + QStringLiteral("privado/ciclo.lock")).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    rodarCiclo();
    ::close(fd);
    EXPECT_EQ(eventos().last(), QStringLiteral("Ciclo de atualização ignorado: o ciclo anterior ainda está em andamento"));
    EXPECT_FALSE(eventos().contains(kAsteriscos));
    EXPECT_EQ(ler(instalador()), deb);
}

TEST_F(ServicoDeAtualizacao, PastaPrivadaQueOutrosEscrevemEhErroEONadaSeApaga)
{
    const QByteArray deb = publicar();
    QDir().mkpath(m_raiz + QStringLiteral("privado"));
    ASSERT_EQ(::chmod(QFile::encodeName(m_raiz + QStringLiteral("privado")).constData(), 0777), 0);
    rodarCiclo();
    ASSERT_FALSE(eventos().isEmpty());
    EXPECT_TRUE(eventos().last().startsWith(QStringLiteral("Erro: a pasta privada "))) << eventos().last().toStdString();
    EXPECT_EQ(ler(instalador()), deb);
    EXPECT_TRUE(QFileInfo::exists(soma()));
    EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
}

// ---- The service's own files ----------------------------------------------------------------------

// The log and the flags are the service's own files: a symbolic or hard link in their place, or
// a file of another account, is never written; the name gets a file of the service's.
TEST_F(ServicoDeAtualizacao, ArquivosDoServicoNaoSeguemLinksNemGravamEmArquivoAlheio)
{
    const struct passwd *ninguem = ::getpwnam("nobody");
    ASSERT_NE(ninguem, nullptr);
    for (const char *forma : {"link simbólico", "link físico", "arquivo de outra conta"}) {
        SCOPED_TRACE(forma);
        const QString alvoDoLog = m_raiz + QStringLiteral("alvo_do_log");
        const QString alvoDoSinal = m_raiz + QStringLiteral("alvo_do_sinal");
        for (const QString &f : {alvoDoLog, alvoDoSinal, log(), sinalOk()})
            QFile::remove(f);
        gravar(alvoDoLog, "intocado");
        gravar(alvoDoSinal, "intocado");
        for (const auto &[alvo, nome] : {std::pair{alvoDoLog, log()}, std::pair{alvoDoSinal, sinalOk()}}) {
            const QByteArray a = QFile::encodeName(alvo), n = QFile::encodeName(nome);
            if (forma == std::string("link simbólico"))
                ASSERT_EQ(::symlink(a.constData(), n.constData()), 0);
            else if (forma == std::string("link físico"))
                ASSERT_EQ(::link(a.constData(), n.constData()), 0);
            else
                ASSERT_TRUE(QFile::copy(alvo, nome) && ::chown(n.constData(), ninguem->pw_uid, ninguem->pw_gid) == 0);
        }
        publicar();
        rodarCiclo();
        EXPECT_EQ(ler(alvoDoLog), QByteArray("intocado"));
        EXPECT_EQ(ler(alvoDoSinal), QByteArray("intocado"));
        for (const QString &nome : {log(), sinalOk()}) {
            struct stat st = {};
            ASSERT_EQ(::lstat(QFile::encodeName(nome).constData(), &st), 0) << nome.toStdString();
            EXPECT_TRUE(S_ISREG(st.st_mode)) << nome.toStdString();
            EXPECT_EQ(st.st_nlink, 1u) << nome.toStdString();
            EXPECT_EQ(st.st_uid, ::geteuid()) << nome.toStdString();
        }
        EXPECT_EQ(ler(sinalOk()), QByteArray("xxx\r\n"));
        EXPECT_EQ(eventos().first(), kTracos);
        EXPECT_TRUE(eventos().contains(QStringLiteral("Atualização bem sucedida")));
        EXPECT_FALSE(QFileInfo::exists(instalador()));
        // The flag's temporary file is gone.
        EXPECT_TRUE(QDir(ostrak()).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(ServicoDeAtualizacao, LogCheioGanhaCopiaDatadaERecomeca)
{
    chave("false");
    // A short cycle (four lines) on a log far enough below the limit makes no copy; a log at the
    // limit, or past it by the line that reached it, is copied whole (its first line too) and
    // emptied before the first line.
    for (const qint64 tamanho : {qint64(511000), qint64(512128), qint64(512128 + 75)}) {
        SCOPED_TRACE(tamanho);
        for (const QString &copia : QDir(ostrak()).entryList({QStringLiteral("*.OLD.LOG")}))
            QFile::remove(ostrak() + copia);
        QByteArray antigo = "2026-12-01-08:00:00-root = primeira linha do log antigo.\r\n";
        antigo += QByteArray(tamanho - antigo.size(), 'a');
        gravar(log(), antigo);
        rodarCiclo();
        const QStringList copias = QDir(ostrak()).entryList({QStringLiteral("*-VELMORA_US_UPDATE_SERVICE_LOG.OLD.LOG")});
        if (tamanho == 511000) {
            EXPECT_TRUE(copias.isEmpty());
            EXPECT_TRUE(ler(log()).startsWith(antigo));
            continue;
        }
        ASSERT_EQ(copias.size(), 1);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-VELMORA_US_UPDATE_SERVICE_LOG\\.OLD\\.LOG$"))
                        .match(copias.first())
                        .hasMatch());
        EXPECT_EQ(ler(ostrak() + copias.first()), antigo);
        EXPECT_EQ(eventos().first(), kTracos);
    }
}

// A switch file planted larger than any switch file (a sparse file costs no disk), or a FIFO in its
// place, is refused without being read: the cycle ends with the error line, the installer waits.
TEST_F(ServicoDeAtualizacao, ChaveGrandeOuQueNaoEhArquivoEhRecusada)
{
    const QString arquivo = ostrak() + QStringLiteral("Velmora_US_update.ini");
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "512 MB");
        QFile::remove(arquivo);
        if (fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0660), 0);
        } else {
            chave("true");
            ASSERT_EQ(::truncate(QFile::encodeName(arquivo).constData(), qint64(512) * 1024 * 1024), 0);
        }
        publicar();
        rodarCiclo();
        const QStringList ciclo = eventosDoCiclo();
        ASSERT_EQ(ciclo.size(), 2) << ciclo.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ciclo[1].startsWith(QStringLiteral("Erro: "))) << ciclo[1].toStdString();
        EXPECT_TRUE(ciclo[1].contains(arquivo)) << ciclo[1].toStdString();
        if (!fifo) {
            EXPECT_TRUE(ciclo[1].contains(QStringLiteral("é grande demais: tem mais de 16 KB"))) << ciclo[1].toStdString();
        }
        EXPECT_TRUE(QFileInfo::exists(instalador()));
        EXPECT_FALSE(QFileInfo::exists(marcaInstalada()));
    }
}

// A log grown as a sparse file, by anyone of the folder's group or planted by another account,
// is never copied at its size: the service's own log gives a dated copy of at most a full log's
// bytes (its tail); a log of another account gives none and is replaced by the service's own.
TEST_F(ServicoDeAtualizacao, LogEsparsoGrandeNaoEhCopiadoInteiro)
{
    chave("false");
    const qint64 limite = 4001 * 128;
    const struct passwd *ninguem = ::getpwnam("nobody");
    ASSERT_NE(ninguem, nullptr);
    for (const bool doServico : {true, false}) {
        SCOPED_TRACE(doServico ? "log do serviço" : "log de outra conta");
        for (const QString &copia : QDir(ostrak()).entryList({QStringLiteral("*.OLD.LOG")}))
            QFile::remove(ostrak() + copia);
        QFile::remove(log());
        gravar(log(), "linha antiga\r\n");
        if (!doServico) {
            ASSERT_EQ(::chown(QFile::encodeName(log()).constData(), ninguem->pw_uid, ninguem->pw_gid), 0);
        }
        ASSERT_EQ(::truncate(QFile::encodeName(log()).constData(), 40 * 1024 * 1024), 0);
        rodarCiclo();
        const QStringList copias = QDir(ostrak()).entryList({QStringLiteral("*.OLD.LOG")});
        if (doServico) {
            ASSERT_EQ(copias.size(), 1);
            EXPECT_EQ(QFileInfo(ostrak() + copias.first()).size(), limite);
        } else {
            EXPECT_TRUE(copias.isEmpty()) << copias.join(QLatin1Char(' ')).toStdString();
        }
        struct stat st = {};
        ASSERT_EQ(::lstat(QFile::encodeName(log()).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_LT(st.st_size, 4096);
        EXPECT_EQ(eventos().first(), kTracos);
    }
}

} // namespace

namespace {

// Registration against an offline root: the unit is written and enabled, then disabled and
// removed. (On the running system the same steps also reload systemd and start or stop it.)
TEST(RegistroNoSystemd, InstallEUninstallNumaRaizDeTeste)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString unidades = dir.path() + QStringLiteral("/root/etc/systemd/system/");
    const auto rodar = [&dir](const QStringList &argumentos, QByteArray *saida) {
        QProcess p;
        p.start(QStringLiteral(VELMORA_SERVICO), argumentos + QStringList{QStringLiteral("--root"), dir.path()});
        EXPECT_TRUE(terminou(p));
        *saida = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray saida;
    ASSERT_EQ(rodar({QStringLiteral("INSTALL")}, &saida), 0);
    EXPECT_EQ(saida, QByteArray("Serviço instalado com sucesso.\n"));
    const QString unidade = QString::fromUtf8(ler(unidades + QStringLiteral("Velmora_US_Update_Svc.service")));
    EXPECT_TRUE(unidade.contains(QStringLiteral("ExecStart=\"") + QFileInfo(QStringLiteral(VELMORA_SERVICO)).absoluteFilePath() + QLatin1Char('"')))
        << unidade.toStdString();
    EXPECT_TRUE(unidade.contains(QStringLiteral("WantedBy=multi-user.target")));
    EXPECT_TRUE(QFileInfo(unidades + QStringLiteral("multi-user.target.wants/Velmora_US_Update_Svc.service")).isSymLink());

    ASSERT_EQ(rodar({QStringLiteral("UNINSTALL"), QStringLiteral("SILENT")}, &saida), 0);
    EXPECT_TRUE(saida.isEmpty()) << "SILENT não mostra a mensagem";
    EXPECT_FALSE(QFileInfo::exists(unidades + QStringLiteral("Velmora_US_Update_Svc.service")));
    EXPECT_FALSE(QFileInfo(unidades + QStringLiteral("multi-user.target.wants/Velmora_US_Update_Svc.service")).isSymLink());
}

} // namespace

// ---- The cycle under a system-call trace ----------------------------------------------------------

// A cycle that installs, run under strace: every file of the configuration folder the service
// reads, copies, writes, rotates and removes (the switch, the installer and its checksum file, the
// flag, its log past its size) is reached only through held descriptors, never by a path that a
// member of the group can lead elsewhere, as the application's paths are held to
// (test_PastaDeConfiguracoesSobTraco.cpp).
class ServicoDeAtualizacaoSobTraco : public ServicoDeAtualizacao
{
};

TEST_F(ServicoDeAtualizacaoSobTraco, CicloSoPorDescritores)
{
    const QString strace = ExecucoesSobTraco::strace();
    ASSERT_FALSE(strace.isEmpty());
    // The folder as the setup leaves it: the group's (as root), set-group-ID, group-writable.
    OutraConta::prepararPasta(m_dir.path(), ostrak());
    const QByteArray deb = publicar();
    chave("true");
    QByteArray linhas;
    while (linhas.size() <= 520000)
        linhas += "2001-01-01-08:00:00-root = Linha de um ciclo antigo.\r\n";
    gravar(log(), linhas);

    const QString arquivo = m_raiz + QStringLiteral("traco-do-servico.txt");
    m_iniciarSob = ExecucoesSobTraco::opcoes(strace, arquivo);
    rodarCiclo({comandoDeInstalacao(0)});
    m_iniciarSob.clear();

    // The cycle did its work: the package installed, the flag written, the installer and its
    // checksum file removed, the log rotated.
    EXPECT_TRUE(eventosDoCiclo().contains(QStringLiteral("Atualização bem sucedida"))) << eventosDoCiclo().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ler(m_raiz + QStringLiteral("recebido.deb")), deb);
    EXPECT_EQ(ler(sinalOk()), QByteArray("xxx\r\n"));
    EXPECT_FALSE(QFileInfo::exists(instalador()));
    EXPECT_FALSE(QFileInfo::exists(soma()));
    const QStringList antigos = QDir(ostrak()).entryList({QStringLiteral("*-VELMORA_US_UPDATE_SERVICE_LOG.OLD.LOG")}, QDir::Files);
    ASSERT_EQ(antigos.size(), 1) << QDir(ostrak()).entryList(QDir::AllEntries | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
    EXPECT_LT(QFileInfo(log()).size(), 512128);

    ExecucoesSobTraco traco;
    ExecucoesSobTraco::exigirTocadas(traco.ler(QStringLiteral("servico"), arquivo, ostrak(), QDir::currentPath()),
                                     {QStringLiteral("Velmora_US_update.ini"), QStringLiteral("Instala_Velmora_US.deb"),
                                      QStringLiteral("Instala_Velmora_US.deb.MD5"), QStringLiteral("UPDATE_OK.FLG"),
                                      QStringLiteral("VELMORA_US_UPDATE_SERVICE_LOG.LOG"), antigos.first()});
    traco.julgar();
}
