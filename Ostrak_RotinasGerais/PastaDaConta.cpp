#include "PastaDaConta.h"

#include "DireitosDoGrupo.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace TextoArquivo {

namespace {

// The home the tests give the account in place of the system's entry (definirCasaDoSistema).
std::function<QString()> &casaDoSistema()
{
    static std::function<QString()> casa;
    return casa;
}

// The home the system names for the account running the program (its entry in the system's
// accounts database); empty for an account the system does not name, or names no absolute home for.
QString pastaPessoalDoSistema()
{
    if (casaDoSistema()) {
        const QString casa = casaDoSistema()();
        return QDir::isAbsolutePath(casa) ? QDir::cleanPath(casa) : QString();
    }
    const passwd *conta = ::getpwuid(::geteuid());
    if (conta && conta->pw_dir && conta->pw_dir[0] == '/')
        return QDir::cleanPath(QFile::decodeName(conta->pw_dir));
    return {};
}

// The home of the account running the program: as the system names the account, else HOME (an
// account the system does not name); empty when neither says. HOME comes second: an environment
// carried over from another account's session names that account's home, not this one's.
QString pastaPessoal()
{
    if (const QString doSistema = pastaPessoalDoSistema(); !doSistema.isEmpty())
        return doSistema;
    const QString home = QFile::decodeName(qgetenv("HOME"));
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
}

// Where the account's folder is looked for: its base and the levels below the base.
struct OndeFica {
    QString base; // clean and absolute; empty when the account has none
    QStringList abaixo;
    bool daVariavel = false; // the base is XDG_STATE_HOME
    bool soDoSistema = false; // the base is only ever the home the system names
};

// The folder below a home.
OndeFica naCasa(const QString &home)
{
    if (home.isEmpty())
        return {};
    return {home, {QStringLiteral(".local"), QStringLiteral("state"), QStringLiteral("velmora")}, false};
}

OndeFica ondeFica()
{
    const QString estado = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (QDir::isAbsolutePath(estado))
        return {QDir::cleanPath(estado), {QStringLiteral("velmora")}, true};
    return naCasa(pastaPessoal());
}

// The one place whatever the environment says: below the home the system names.
OndeFica ondeFicaFixa()
{
    OndeFica onde = naCasa(pastaPessoalDoSistema());
    onde.soDoSistema = true;
    return onde;
}

QString caminhoDe(const OndeFica &onde)
{
    return onde.base.isEmpty() ? QString() : QDir::cleanPath(onde.base + QLatin1Char('/') + onde.abaixo.join(QLatin1Char('/')));
}

// The entries read at most in one look: of the system's accounts or groups databases, or of a folder.
constexpr int kMaximoDeEntradas = 100000;

// Every entry of a database (getpwent_r, getgrent_r) given to `cada` until it answers false; false
// when the database could not be read to its end or holds more than kMaximoDeEntradas entries.
template <typename Entrada, typename Proxima, typename Cada> bool percorrerBase(Proxima proxima, Cada cada)
{
    std::vector<char> memoria(16384);
    Entrada entrada = {};
    Entrada *lida = nullptr;
    for (int n = 0;;) {
        const int e = proxima(&entrada, memoria.data(), memoria.size(), &lida);
        if (e == ERANGE && memoria.size() < (size_t(1) << 24)) {
            memoria.resize(memoria.size() * 2);
            continue;
        }
        if (e == ENOENT)
            return true;
        if (e != 0 || !lida || ++n > kMaximoDeEntradas)
            return false;
        if (!cada(entrada))
            return false;
    }
}

// Whether the group `gid` holds the account `conta` and no other, as the system's databases tell:
// the account is in it (its primary group, or a member), no other account has it as primary group,
// and no entry of that number (a database may hold several) names another member. Such a group (a
// group of the account's own, as adduser makes one) writes for no one but the account. A database
// that cannot be read whole, or a larger one than is looked at, says no.
bool grupoSoDaConta(gid_t gid, uid_t conta)
{
    const passwd *propria = ::getpwuid(conta);
    if (!propria || !propria->pw_name)
        return false;
    const QByteArray nome = propria->pw_name;
    bool nele = propria->pw_gid == gid;
    // A member of the group: this account (by its name, or another name of its number), or another.
    const auto soEsta = [&](char *const *membros) {
        for (; membros && *membros; ++membros) {
            if (nome == *membros) {
                nele = true;
                continue;
            }
            const passwd *membro = ::getpwnam(*membros);
            if (!membro || membro->pw_uid != conta)
                return false;
            nele = true;
        }
        return true;
    };
    // The group by its number first: a database that does not list its entries still answers that.
    if (const group *g = ::getgrgid(gid); g && !soEsta(g->gr_mem))
        return false;
    ::setpwent();
    const bool contas = percorrerBase<passwd>(::getpwent_r, [&](const passwd &p) {
        if (p.pw_gid != gid)
            return true;
        nele = nele || p.pw_uid == conta;
        return p.pw_uid == conta;
    });
    ::endpwent();
    if (!contas)
        return false;
    ::setgrent();
    const bool grupos = percorrerBase<group>(::getgrent_r, [&](const group &g) { return g.gr_gid != gid || soEsta(g.gr_mem); });
    ::endgrent();
    return grupos && nele;
}

// Whether the folder holds an entry of an account other than `conta` and root, or more entries than
// are looked at (kMaximoDeEntradas): a folder whose rights a command may change only for this
// account.
bool guardaEntradasAlheias(const PastaAberta &pasta, uid_t conta)
{
    const int copia = ::fcntl(pasta.fd(), F_DUPFD_CLOEXEC, 0);
    DIR *lista = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!lista) {
        if (copia >= 0)
            ::close(copia);
        return true;
    }
    ::rewinddir(lista);
    bool alheia = false;
    int n = 0;
    for (const dirent *d; !alheia && (d = ::readdir(lista));) {
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0)
            continue;
        struct stat st = {};
        alheia = ++n > kMaximoDeEntradas || ::fstatat(pasta.fd(), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || (st.st_uid != conta && st.st_uid != 0);
    }
    ::closedir(lista);
    return alheia;
}

// Which missing levels of the way are made.
enum class Criar { Nenhum, Todos };

// The folder `onde` names, reached from "/" and checked level by level (pastaDaConta says how).
PastaAberta percorrer(const OndeFica &onde, QString *erro, Criar criar, QString *conselho)
{
    const auto falhar = [erro, conselho](const QString &motivo, const QString &remedio) {
        if (erro)
            *erro = motivo;
        if (conselho)
            *conselho = remedio;
        return PastaAberta();
    };
    const uid_t conta = ::geteuid();
    const bool raiz = conta == 0;
    const QString nome = nomeDaConta(conta);
    if (onde.base.isEmpty() && onde.soDoSistema)
        return falhar(QStringLiteral("o sistema não dá à conta \"%1\" uma pasta pessoal").arg(nome),
                      aoAdministrador(QStringLiteral("cadastre esta conta no sistema com uma pasta pessoal só dela")));
    if (onde.base.isEmpty())
        return falhar(QStringLiteral("a conta \"%1\" não tem pasta pessoal").arg(nome),
                      aoAdministrador(QStringLiteral("dê a esta conta uma pasta pessoal")));
    const QString propria = caminhoDe(onde);
    const QStringList acima = onde.base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList niveis = acima + onde.abaixo;
    // What mends a place that XDG_STATE_HOME chose (the base or a level above it).
    const QString pelaVariavel = raiz
        ? QStringLiteral("Inicie o Velmora sem a variável XDG_STATE_HOME de outra conta (\"sudo\" sem \"-E\" não a traz), ou com ela "
                         "apontando para uma pasta de root fora da pasta de configurações")
        : QStringLiteral("Peça ao administrador do computador que faça a sessão desta conta iniciar o Velmora sem a variável "
                         "XDG_STATE_HOME, ou com ela apontando para uma pasta desta conta fora da pasta de configurações");
    // What mends a place that no command printed here may mend: XDG_STATE_HOME naming another, or
    // a home of the account's own.
    const QString semComando = onde.daVariavel ? pelaVariavel : aoAdministrador(QStringLiteral("dê a esta conta uma pasta pessoal só dela"));
    // The configuration folder by its identity: whatever path leads there, the account's folder is
    // neither it nor within it.
    struct stat configuracoes = {};
    const bool comConfiguracoes = PastaAberta::daConfiguracao().estado(&configuracoes);
    // A command is printed only for a folder of this account's own in its home (the home itself or
    // below it, the home this account's and not "/"), neither sticky nor holding another account's
    // entry: run as printed, by this account or for it, it changes nothing of anyone else's.
    const QString casa = pastaPessoal();
    bool casaDaConta = false;
    const auto cabeComando = [&](const PastaAberta &aberta, const struct stat &st) {
        const QString &pasta = aberta.caminho();
        return conselho && casaDaConta && casa != QLatin1String("/") && (pasta == casa || pasta.startsWith(casa + QLatin1Char('/')))
            && st.st_uid == conta && !(st.st_mode & S_ISVTX) && !guardaEntradasAlheias(aberta, conta);
    };
    // A group that holds no account but this one writes for no one else (looked up once a group).
    QList<std::pair<gid_t, bool>> gruposVistos;
    const auto soDaConta = [&](gid_t gid) {
        for (const auto &[visto, so] : std::as_const(gruposVistos))
            if (visto == gid)
                return so;
        gruposVistos.append({gid, grupoSoDaConta(gid, conta)});
        return gruposVistos.constLast().second;
    };

    QString motivo;
    PastaAberta atual = PastaAberta::abrir(QStringLiteral("/"), &motivo);
    for (qsizetype i = 0;; ++i) {
        struct stat st = {};
        if (!atual.estado(&st))
            return falhar(motivo, {});
        const QString pasta = atual.caminho();
        const bool daConta = i >= acima.size(); // the base, or a level below it
        const bool ultima = i == niveis.size();
        if (pasta == casa)
            casaDaConta = st.st_uid == conta;
        if (comConfiguracoes && st.st_dev == configuracoes.st_dev && st.st_ino == configuracoes.st_ino) {
            return falhar(ultima ? QStringLiteral("a pasta \"%1\" é a própria pasta de configurações, que todo o grupo pode alterar").arg(propria)
                                 : QStringLiteral("a pasta \"%1\" fica dentro da pasta de configurações (\"%2\"), que todo o grupo pode alterar")
                                       .arg(propria, pasta),
                          onde.daVariavel ? pelaVariavel
                                          : aoAdministrador(QStringLiteral("dê a esta conta uma pasta pessoal fora da pasta de configurações")));
        }
        // Above the base, the system's folders (root's) lead to it; from the base down, only this
        // account's. Whose a folder is, is never changed by a command printed here: any name below
        // a folder an account may write, that account may point elsewhere before the command runs.
        if (st.st_uid != conta && (daConta || st.st_uid != 0)) {
            const QString dono = nomeDaConta(st.st_uid);
            return falhar(daConta ? QStringLiteral("a pasta \"%1\" é da conta \"%2\", não desta conta (\"%3\")").arg(pasta, dono, nome)
                                  : QStringLiteral("a pasta \"%1\" é da conta \"%2\", e nada desta conta é guardado abaixo dela").arg(pasta, dono),
                          semComando);
        }
        // No other account writes a level (but a sticky folder of the system's, where none can
        // move another's entry), nor enters the folder itself. Its rights are its owner's to change.
        // A group holding no account but this one is as its owner.
        const mode_t fechado = ultima ? mode_t(S_IRWXG | S_IRWXO) : mode_t(S_IWGRP | S_IWOTH);
        mode_t aberto = st.st_mode & fechado;
        if ((aberto & S_IRWXG) && soDaConta(st.st_gid))
            aberto &= ~mode_t(S_IRWXG);
        if (aberto && (daConta || !(st.st_mode & S_ISVTX))) {
            const QString comando = QStringLiteral("chmod %1 \"%2\"").arg(ultima ? QStringLiteral("700") : QStringLiteral("go-w"), pasta);
            return falhar(QStringLiteral("outras contas podem %1 na pasta \"%2\"")
                              .arg((aberto & (S_IWGRP | S_IWOTH)) ? QStringLiteral("gravar") : QStringLiteral("entrar"), pasta),
                          cabeComando(atual, st) ? QStringLiteral("Feche a pasta às outras contas, no terminal desta conta: %1").arg(comando)
                                                 : semComando);
        }
        if (ultima)
            return atual;

        // The next level, from this one, through no link; made when missing.
        const QString nivel = atual.caminhoDe(niveis[i]);
        const bool nivelDaVariavel = onde.daVariavel && i < acima.size();
        // What mends a level this one cannot make or open.
        const auto remedio = [&](int e) {
            if (e == ENOSPC || e == EDQUOT)
                return aoAdministrador(QStringLiteral("libere espaço no disco"));
            if (!raiz && cabeComando(atual, st))
                return QStringLiteral("Dê a esta conta o direito de gravar na pasta \"%1\", no terminal desta conta: chmod u+rwx \"%1\"").arg(pasta);
            return nivelDaVariavel ? pelaVariavel : aoAdministrador(QStringLiteral("dê a esta conta uma pasta pessoal em que ela possa gravar"));
        };
        PastaAberta proxima = atual.descer(niveis[i], &motivo);
        if (!proxima.aberta() && errno == ENOENT && criar == Criar::Todos) {
            if (::mkdirat(atual.fd(), QFile::encodeName(niveis[i]).constData(), 0700) != 0 && errno != EEXIST) {
                const int e = errno;
                return falhar(QStringLiteral("não foi possível criar a pasta \"%1\": %2").arg(nivel, textoDoErrno(e)), remedio(e));
            }
            proxima = atual.descer(niveis[i], &motivo);
        }
        if (!proxima.aberta()) {
            const int e = errno;
            struct stat entrada = {};
            const TipoDeEntrada tipo = atual.tipo(niveis[i], &entrada);
            if (tipo == TipoDeEntrada::Nenhuma || tipo == TipoDeEntrada::Pasta)
                return falhar(motivo, remedio(e));
            if (tipo == TipoDeEntrada::Link) {
                // A link is taken out of the way; the folder is then made in its place.
                return falhar(
                    QStringLiteral("\"%1\" é um link simbólico da conta \"%2\"; por segurança, nada é guardado através dele")
                        .arg(nivel, nomeDaConta(entrada.st_uid)),
                    entrada.st_uid == conta && cabeComando(atual, st)
                        ? QStringLiteral("Remova o link, no terminal desta conta: rm \"%1\"; o Velmora cria então ali uma pasta só desta conta")
                              .arg(nivel)
                        : semComando);
            }
            const QString renomear = QStringLiteral("renomeie o arquivo \"%1\", para que o Velmora crie ali uma pasta só desta conta").arg(nivel);
            return falhar(QStringLiteral("\"%1\" não é uma pasta").arg(nivel),
                          nivelDaVariavel               ? pelaVariavel
                              : entrada.st_uid == conta ? renomear.left(1).toUpper() + renomear.mid(1)
                                                        : aoAdministrador(renomear));
        }
        atual = std::move(proxima);
    }
}

} // namespace

QString caminhoDaPastaDaConta()
{
    return caminhoDe(ondeFica());
}

PastaAberta pastaDaConta(QString *erro, bool criar, QString *conselho)
{
    return percorrer(ondeFica(), erro, criar ? Criar::Todos : Criar::Nenhum, conselho);
}

QString caminhoDaPastaFixaDaConta()
{
    return caminhoDe(ondeFicaFixa());
}

PastaAberta pastaFixaDaConta(QString *erro, bool criar, QString *conselho)
{
    return percorrer(ondeFicaFixa(), erro, criar ? Criar::Todos : Criar::Nenhum, conselho);
}

void definirCasaDoSistema(std::function<QString()> casa)
{
    casaDoSistema() = std::move(casa);
}

} // namespace TextoArquivo
