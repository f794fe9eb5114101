#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "PastaDaConta.h"

#include "IniFile.h"
#include "LeitorDeElf.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "PacoteDebian.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QRandomGenerator>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

QString Identificador_do_Aplicativo;
QString Pasta_de_Configuracoes_Obtida = QStringLiteral("ainda_nao_obtido");
QString Usuario_do_Windows_Obtido;
QRecursiveMutex Trava_de_Downloads;
QRecursiveMutex Trava_da_Pasta_de_Configuracoes;
bool Modo_de_Teste = false;
int Repeticoes_do_Modo_de_Teste = 10;
QString Usar_Servidor_Proxy, TipoDeProxy, EnderecoDoServidorProxy, Porta_do_Servidor_Proxy, Usuario_Do_Servidor_Proxy, Senha_Do_Servidor_Proxy;
// clang-format off
std::atomic<bool> Download_OK_Via_IpWorks{false}, Download_OK_Via_idHTTP{false}, Download_OK_Via_URLMon{false},
    URL_Existe_Via_Indy{false}, URL_Existe_Via_IpWorks{false};
// clang-format on

namespace {

const QString kAindaNaoObtido = QStringLiteral("ainda_nao_obtido");
const QString kInexistente = QStringLiteral("inexistente");

// Taken when the library is initialised.
QElapsedTimer &momentoDeInicio()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
[[maybe_unused]] const bool g_inicioMarcado = (momentoDeInicio(), true);

// The version note, an ELF note of the owner "Velmora" and type 1 in a note section of its own,
// so that another program reads the version from the file (LeitorDeElf) without running it.
struct NotaDeVersao {
    std::uint32_t tamanhoDoDono, tamanhoDaDescricao, tipo;
    char dono[sizeof(LeitorDeElf::kDonoDaNota)];
    char descricao[24]; // "a.b.c.d", each part up to five digits, and its end
};
static_assert(sizeof(VELMORA_VERSAO) <= 24, "a versão não cabe na nota");
[[gnu::used, gnu::section(".note.velmora"), gnu::aligned(4)]] const NotaDeVersao kNotaDeVersao = {
    sizeof(LeitorDeElf::kDonoDaNota), 24, LeitorDeElf::kTipoDaNota, {'V', 'e', 'l', 'm', 'o', 'r', 'a', '\0'}, VELMORA_VERSAO};

QMutex g_travaDoLog;

std::function<void(int)> &encerramento()
{
    static std::function<void(int)> f;
    return f;
}

QString semBarraFinal(QString p)
{
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// One event, one line: a line break inside a message (a file name, a server's answer, an error
// text) becomes a blank, so that no message can start a line that looks like an event of its own.
QString emUmaLinha(QString msg)
{
    for (QChar &c : msg) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return msg;
}

// More than 4000 whole blocks of 128 bytes: the log is put aside under a dated name and a new one
// begun. It is renamed, never copied: any member of the group may have grown it, sparse, to any size.
// Only the file this process holds open is renamed (a member may have swapped the name meanwhile),
// and a file that could not be put aside stays the log: its lines are never dropped.
bool rotacionarLog(QFile &f, const TextoArquivo::Lugar &lugar, const QString &nomeDaCopia)
{
    if (f.size() / 128 <= 4000)
        return false;
    struct stat aberto = {}, noLugar = {};
    if (::fstat(f.handle(), &aberto) != 0 || lugar.pasta.tipo(lugar.nome, &noLugar) != TextoArquivo::TipoDeEntrada::Arquivo
        || aberto.st_dev != noLugar.st_dev || aberto.st_ino != noLugar.st_ino)
        return false;
    const QString copia = lugar.pasta.nomeLivre(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QLatin1Char('-')
                                                    + QFileInfo(nomeDaCopia).completeBaseName(),
                                                QLatin1Char('.') + QFileInfo(nomeDaCopia).suffix());
    QString erro;
    if (!lugar.pasta.renomear(lugar.nome, lugar.pasta, copia, &erro, false)) {
        qWarning("log não rotacionado: %s", qPrintable(erro));
        return false;
    }
    return true;
}

// Opens the log to add to it. A log with a second name (a hard link a member of the group made to
// a file of anyone's, which every line would grow) is not written: that name is put aside
// ("<name>.<date>.afastado"), only while it still holds that file, and a new log begun, whose first
// line (`deLado`) says so. Whatever else stands in its place (a FIFO, a folder, a link, a second
// name again) is refused, with why in `erro`.
bool abrirLog(QFile &f, const QString &arquivo, QString *deLado, QString *recusa)
{
    QString erro;
    f.setFileName(arquivo);
    if (TextoArquivo::abrirArquivoComum(f, QIODevice::WriteOnly | QIODevice::Append, &erro))
        return true;
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(arquivo);
    struct stat ligado = {}, movido = {};
    if (lugar.valido() && lugar.pasta.tipo(lugar.nome, &ligado) == TextoArquivo::TipoDeEntrada::Arquivo && ligado.st_nlink > 1) {
        const QString destino = TextoArquivo::nomeAoLado(arquivo, QStringLiteral("afastado"));
        const QString nomeDoDestino = QFileInfo(destino).fileName();
        if (lugar.pasta.renomear(lugar.nome, lugar.pasta, nomeDoDestino, &erro, false)) {
            // The rename went by name: what a member put there meanwhile goes back.
            if (lugar.pasta.tipo(nomeDoDestino, &movido) != TextoArquivo::TipoDeEntrada::Nenhuma
                && (movido.st_dev != ligado.st_dev || movido.st_ino != ligado.st_ino)) {
                lugar.pasta.renomear(nomeDoDestino, lugar.pasta, lugar.nome, nullptr, false);
            } else {
                *deLado = QStringLiteral("O arquivo de log %1 tinha também outro nome (um link fixo), e nada foi gravado nele: ficou "
                                         "guardado como %2")
                              .arg(arquivo, destino);
            }
            f.setFileName(arquivo);
            if (TextoArquivo::abrirArquivoComum(f, QIODevice::WriteOnly | QIODevice::Append, &erro))
                return true;
        }
    }
    *recusa = erro;
    return false;
}

// Adds `msg` to the log `arquivo` (rotated as rotacionarLog says), after `antes` when given: true
// when the log took it; false, with why in `recusa`, when the log could not be written safely.
bool acrescentarAoLog(const QString &arquivo, const QString &nomeDaCopia, const QString &antes, const QString &msg, QString *recusa)
{
    QFile f;
    QString deLado;
    if (!abrirLog(f, arquivo, &deLado, recusa))
        return false;
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(arquivo);
    if (lugar.valido() && rotacionarLog(f, lugar, nomeDaCopia)) {
        f.close();
        if (!abrirLog(f, arquivo, &deLado, recusa))
            return false;
    }
    if (Usuario_do_Windows_Obtido.isEmpty())
        Usuario_do_Windows_Obtido = GetUserFromWindows();
    const auto linha = [](const QString &texto) {
        return (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh:mm:ss")) + QLatin1Char('-') + Usuario_do_Windows_Obtido
                + QStringLiteral(" = ") + emUmaLinha(texto) + QStringLiteral(".\r\n"))
            .toUtf8();
    };
    f.write((deLado.isEmpty() ? QByteArray() : linha(deLado)) + (antes.isEmpty() ? QByteArray() : linha(antes)) + linha(msg));
    f.close();
    return true;
}

// The shared logs whose refusal this process has told in the account's own log (its first line
// there from each).
QStringList &logsRecusados()
{
    static QStringList r;
    return r;
}

// `msg` in the log `arquivo`, or in the account's own (escreverLinhaDeLog).
void escreverNoLog(const QString &arquivo, const QString &nomeDaCopia, const QString &msg)
{
    QString recusa;
    if (acrescentarAoLog(arquivo, nomeDaCopia, QString(), msg, &recusa))
        return;
    // A log that cannot be written safely (a member keeps a link, a FIFO or a second name in
    // its place) loses no line: this account's lines go to a log of the same name in its own
    // state folder, which no other account can reach, the first of them saying why.
    QString semPasta;
    const TextoArquivo::PastaAberta propria = TextoArquivo::pastaDaConta(&semPasta);
    QString motivo;
    if (propria.aberta()) {
        const QString nome = QFileInfo(arquivo).fileName();
        const QString daConta = propria.caminhoDe(nome);
        const bool primeira = !logsRecusados().contains(arquivo);
        const QString antes = primeira ? QStringLiteral("O log %1 não pôde ser gravado com segurança (%2): as linhas desta conta ficam neste "
                                                        "log, %3")
                                             .arg(arquivo, recusa, daConta)
                                       : QString();
        if (acrescentarAoLog(daConta, nomeDaCopia, antes, msg, &motivo)) {
            if (primeira) {
                logsRecusados().append(arquivo);
                qWarning("%s: as linhas desta conta ficam em %s", qPrintable(recusa), qPrintable(daConta));
            }
            return;
        }
    } else {
        motivo = semPasta;
    }
    qWarning("%s; %s", qPrintable(recusa), qPrintable(motivo));
}

void escreverLinhaDeLog(const QString &arquivo, const QString &nomeDaCopia, const QString &msg)
{
    QMutexLocker trava(&g_travaDoLog);
    try {
        escreverNoLog(arquivo, nomeDaCopia, msg);
    } catch (...) {
        // A log line that cannot be written is lost; logging never fails its caller.
    }
    Define_Formatacao_Local();
}

} // namespace

QByteArray Marca_de_Versao_de_Arquivo()
{
    return QByteArray(reinterpret_cast<const char *>(&kNotaDeVersao), sizeof(kNotaDeVersao));
}

QString DescobrePastaDoSistema(int csidl)
{
    try {
        switch (csidl) {
        case CSIDL_COMMON_APPDATA: {
            const QString p = qEnvironmentVariable("VELMORA_COMMON_APPDATA");
            return semBarraFinal(p.isEmpty() ? QStringLiteral("/var/lib") : p);
        }
        case CSIDL_PROGRAM_FILES: {
            const QString p = qEnvironmentVariable("VELMORA_PROGRAM_FILES");
            return semBarraFinal(p.isEmpty() ? QStringLiteral("/opt") : p);
        }
        case CSIDL_DESKTOP:
            return semBarraFinal(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        case CSIDL_PERSONAL:
        case CSIDL_COMMON_DOCUMENTS:
            return semBarraFinal(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        default:
            return {};
        }
    } catch (...) {
        return {};
    }
}

QString Sto_GetFmtFileVersion(const QString &FileName, const QString &Fmt)
{
    QString versao;
    if (FileName.isEmpty()) {
        versao = QStringLiteral(VELMORA_VERSAO);
    } else {
        // A program file carries its version note; an installer is a Debian package with its
        // "Version". The file is mapped, never read whole into memory.
        QFile f(FileName);
        if (!TextoArquivo::abrirArquivoComum(f, QIODevice::ReadOnly) || f.size() < 8)
            return {};
        const QByteArray inicio = f.peek(8);
        if (inicio.startsWith("\x7f"
                              "ELF")) {
            const uchar *mapa = f.map(0, f.size());
            if (!mapa)
                return {};
            versao = LeitorDeElf::versao(mapa, std::size_t(f.size()));
        } else if (inicio == "!<arch>\n") {
            f.close();
            versao = PacoteDebian::versaoDoArquivo(FileName);
        }
        if (versao.isEmpty())
            return {};
    }
    const QStringList partes = versao.split(QLatin1Char('.'));
    if (partes.size() != 4)
        return {};
    // Fmt takes four whole numbers, as "%d.%d.%d.%d".
    QString r = Fmt;
    for (const QString &p : partes) {
        const int i = r.indexOf(QLatin1String("%d"));
        if (i < 0)
            break;
        r.replace(i, 2, QString::number(p.toInt()));
    }
    return r;
}

namespace {

std::function<bool()> &consultaDoDepurador()
{
    static std::function<bool()> f;
    return f;
}

} // namespace

bool DepuradorPresente()
{
    if (consultaDoDepurador())
        return consultaDoDepurador()();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &linha : status.readAll().split('\n'))
        if (linha.startsWith("TracerPid:"))
            return linha.mid(10).trimmed() != "0";
    return false;
}

void Definir_Depurador_Presente(std::function<bool()> consulta)
{
    consultaDoDepurador() = std::move(consulta);
}

std::vector<gid_t> Grupos_Suplementares()
{
    const int n = getgroups(0, nullptr);
    if (n <= 0)
        return {};
    std::vector<gid_t> grupos(static_cast<size_t>(n));
    const int lidos = getgroups(n, grupos.data());
    if (lidos < 0)
        return {};
    grupos.resize(static_cast<size_t>(lidos));
    return grupos;
}

bool Membro_do_Grupo(gid_t grupo)
{
    const std::vector<gid_t> grupos = Grupos_Suplementares();
    return getegid() == grupo || std::find(grupos.begin(), grupos.end(), grupo) != grupos.end();
}

bool IsAdmin()
{
    if (geteuid() == 0)
        return true;
    for (gid_t g : Grupos_Suplementares()) {
        const group *gr = getgrgid(g);
        if (gr && (qstrcmp(gr->gr_name, "sudo") == 0 || qstrcmp(gr->gr_name, "wheel") == 0))
            return true;
    }
    return false;
}

QString GetUserFromWindows()
{
    const passwd *pw = getpwuid(geteuid());
    if (!pw || !pw->pw_name || !*pw->pw_name)
        return QStringLiteral("Unknown");
    return QString::fromLocal8Bit(pw->pw_name);
}

namespace {

// The configuration folder the program would use, found once; it may not exist.
QString pastaCandidata()
{
    QString candidata;
    if (Pasta_de_Configuracoes_Obtida != kAindaNaoObtido) {
        candidata = Pasta_de_Configuracoes_Obtida;
    } else {
        const QString dadosComuns = DescobrePastaDoSistema(CSIDL_COMMON_APPDATA);
        const QString ostrak = dadosComuns + QStringLiteral("/Ostrak/");
        if (Identificador_do_Aplicativo == QLatin1String("velmora_us") || Identificador_do_Aplicativo == QLatin1String("velmora_us_update_service"))
            candidata = ostrak;
        else if (Identificador_do_Aplicativo.isEmpty() && !dadosComuns.isEmpty() && QFileInfo(dadosComuns + QStringLiteral("/Ostrak")).isDir())
            candidata = ostrak;
        Pasta_de_Configuracoes_Obtida = candidata;
    }
    return candidata;
}

} // namespace

QString Pasta_de_Configuracoes_Prevista()
{
    const QString candidata = pastaCandidata();
    return candidata == kInexistente ? QString() : candidata;
}

QString Descobre_Pasta_de_Configuracoes()
{
    const QString candidata = pastaCandidata();
    if (!candidata.isEmpty() && QFileInfo(candidata).isDir())
        return candidata;
    if (Pasta_de_Configuracoes_Obtida == kInexistente)
        return candidata;

    // Marked first: a box shown without a screen is logged, and logging asks for the folder again.
    Pasta_de_Configuracoes_Obtida = kInexistente;
    Dialogos::Aviso(QStringLiteral("Não foi possível localizar/acessar a pasta de configurações.\r\n"
                                   "Ela é criada pelo comando \"bash tools/velmora.sh run\" do README, executado como root."));
    Dialogos::Informacao(QStringLiteral("O aplicativo será encerrado agora."));
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    // The program cannot work without its folder: a non-zero exit code tells the caller so.
    Encerrar_Processo(1);
}

QString Problema_de_Permissao_na_Pasta(const QString &pasta)
{
    // Trying is the only sure test: groups, ACLs and read-only mounts all have their say. The test
    // file is made and removed in the folder held open.
    QString motivo;
    const TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(pasta, &motivo);
    if (aberta.aberta()) {
        const QString nome =
            QStringLiteral(".velmora-teste-%1-%2").arg(::getpid()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = aberta.abrirArquivo(nome, O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            ::close(fd);
            aberta.remover(nome);
            return {};
        }
        motivo = TextoArquivo::textoDoErrno(errno);
    }
    const QFileInfo info(pasta);
    const QString grupo = TextoArquivo::nomeDoGrupo(info.groupId());
    const QString dono = TextoArquivo::nomeDaConta(info.ownerId());
    const QString conta = GetUserFromWindows();
    // An account outside the folder's group is told the command that puts it in.
    const auto noGrupo = [gid = gid_t(info.groupId())] {
        if (::getegid() == gid)
            return true;
        const int n = ::getgroups(0, nullptr);
        std::vector<gid_t> grupos(size_t(std::max(n, 0)));
        return n > 0 && ::getgroups(n, grupos.data()) == n && std::find(grupos.begin(), grupos.end(), gid) != grupos.end();
    };
    const QString comando =
        noGrupo() ? QString() : QStringLiteral(" (como root: usermod -aG %1 %2; vale a partir do próximo login da conta)").arg(grupo, conta);
    return QStringLiteral("A pasta de configurações \"%1\" existe, mas o usuário \"%2\" não tem permissão para gravar nela (%3).\r\n"
                          "Enquanto isso não for corrigido, nenhuma configuração, frase ou registro do Velmora será salvo.\r\n\r\n"
                          "O usuário precisa de permissão de leitura, gravação e acesso à pasta (rwx). A pasta pertence a \"%4\" "
                          "e ao grupo \"%5\": peça ao administrador do sistema que inclua este usuário nesse grupo%6, com a pasta "
                          "gravável pelo grupo (chmod 2770).")
        .arg(pasta, conta, motivo, dono, grupo, comando);
}

bool Prepara_Pasta_de_Configuracoes()
{
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty() || pasta == kInexistente)
        return false;
    const QString problema = Problema_de_Permissao_na_Pasta(pasta);
    if (!problema.isEmpty()) {
        // The log lives in that folder: stderr is all that is left besides the box.
        qWarning("%s", qPrintable(problema));
        Dialogos::Aviso(problema);
        return false;
    }
    // The temporary files of interrupted writes are swept by the program's start-up only after
    // the journals that name them were completed.
    return true;
}

void Alimenta_Log(const QString &Msg)
{
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty() || pasta == kInexistente)
        return;
    escreverLinhaDeLog(pasta + QStringLiteral("VELMORA_LOG.LOG"), QStringLiteral("VELMORA_LOG.OLD.LOG"), Msg);
}

void Alimenta_Log_Se_Houver_Pasta(const QString &Msg)
{
    const QString pasta = pastaCandidata();
    if (pasta.isEmpty() || pasta == kInexistente || !QFileInfo(pasta).isDir())
        return;
    escreverLinhaDeLog(pasta + QStringLiteral("VELMORA_LOG.LOG"), QStringLiteral("VELMORA_LOG.OLD.LOG"), Msg);
}

void Alimenta_Log_de_Teste(const QString &Msg)
{
    const QString pasta = DescobrePastaDoSistema(CSIDL_DESKTOP);
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    escreverLinhaDeLog(pasta + QStringLiteral("/VELMORA_TEST_LOG.LOG"), QStringLiteral("VELMORA_TEST_LOG.OLD.LOG"), Msg);
}

double Program_Uptime_in_Seconds()
{
    return static_cast<double>(momentoDeInicio().elapsed()) / 1000.0;
}

void Executa_Protegido(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const EProcessoEncerrado &) {
        throw; // the end of the process is no error
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

void Encerrar_Processo(int codigo)
{
    if (encerramento())
        encerramento()(codigo);
    std::exit(codigo);
}

void Definir_Encerramento_do_Processo(std::function<void(int)> encerrar)
{
    encerramento() = std::move(encerrar);
}

void Reinicia_Estado_da_Biblioteca()
{
    Identificador_do_Aplicativo.clear();
    Pasta_de_Configuracoes_Obtida = kAindaNaoObtido;
    Usuario_do_Windows_Obtido.clear();
    Modo_de_Teste = false;
    Repeticoes_do_Modo_de_Teste = 10;
    for (QString *s : {&Usar_Servidor_Proxy, &TipoDeProxy, &EnderecoDoServidorProxy, &Porta_do_Servidor_Proxy, &Usuario_Do_Servidor_Proxy,
                       &Senha_Do_Servidor_Proxy})
        s->clear();
    for (std::atomic<bool> *f :
         {&Download_OK_Via_IpWorks, &Download_OK_Via_idHTTP, &Download_OK_Via_URLMon, &URL_Existe_Via_Indy, &URL_Existe_Via_IpWorks})
        f->store(false);
    Downloads::publicarConfiguracaoDeProxy();
    Downloads::definirTempoLimite(60000);
    Downloads::permitir();
    Define_Formatacao_Local();
    TIniFile::tomarIlegiveis(); // the unreadable settings files noted so far are forgotten
}
