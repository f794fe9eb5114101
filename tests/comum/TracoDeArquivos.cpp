#include "TracoDeArquivos.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace TracoDeArquivos {

namespace {

enum class Tipo { Abertura, Mudanca, MudancaDaFolha, Diretorio, Olhar };

// Where a call names its entries: the argument of the descriptor (-1: none, the path alone) and
// the argument of the path, for each entry it changes.
struct Lugar {
    int descritor;
    int caminho;
};

// Whether a call that changes an entry follows a link at the entry's last name (the first entry
// it names: a hard link's source).
enum class Segue {
    Nunca,
    Sempre,
    SemNoFollow, // unless its flags hold AT_SYMLINK_NOFOLLOW
    ComFollow, // only when its flags hold AT_SYMLINK_FOLLOW
};

struct Forma {
    const char *nome;
    Tipo tipo;
    QList<Lugar> lugares;
    int flags = -1; // the opens, and the calls that follow a link by their flags: the argument of the flags
    Segue segue = Segue::Nunca;
};

const QList<Forma> &formas()
{
    static const QList<Forma> f = {
        {"open", Tipo::Abertura, {{-1, 0}}, 1},
        {"openat", Tipo::Abertura, {{0, 1}}, 2},
        {"openat2", Tipo::Abertura, {{0, 1}}, 2},
        {"creat", Tipo::Abertura, {{-1, 0}}},
        {"mkdir", Tipo::Mudanca, {{-1, 0}}},
        {"mkdirat", Tipo::Mudanca, {{0, 1}}},
        {"rename", Tipo::Mudanca, {{-1, 0}, {-1, 1}}},
        {"renameat", Tipo::Mudanca, {{0, 1}, {2, 3}}},
        {"renameat2", Tipo::Mudanca, {{0, 1}, {2, 3}}},
        {"unlink", Tipo::Mudanca, {{-1, 0}}},
        {"unlinkat", Tipo::Mudanca, {{0, 1}}},
        {"rmdir", Tipo::Mudanca, {{-1, 0}}},
        {"chmod", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        // The system call has no flags: it always follows (glibc's AT_SYMLINK_NOFOLLOW goes
        // through a descriptor opened with O_PATH).
        {"fchmodat", Tipo::Mudanca, {{0, 1}}, -1, Segue::Sempre},
        {"fchmodat2", Tipo::Mudanca, {{0, 1}}, 3, Segue::SemNoFollow},
        {"chown", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        {"lchown", Tipo::Mudanca, {{-1, 0}}},
        {"fchownat", Tipo::Mudanca, {{0, 1}}, 4, Segue::SemNoFollow},
        // A hard link names an entry that stays (the first) and makes another: both by descriptor.
        {"link", Tipo::Mudanca, {{-1, 0}, {-1, 1}}},
        {"linkat", Tipo::Mudanca, {{0, 1}, {2, 3}}, 4, Segue::ComFollow},
        // A symbolic link's first argument is its text, not an entry.
        {"symlink", Tipo::MudancaDaFolha, {{-1, 1}}},
        {"symlinkat", Tipo::MudancaDaFolha, {{1, 2}}},
        {"truncate", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        {"utime", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        {"utimes", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        {"utimensat", Tipo::Mudanca, {{0, 1}}, 3, Segue::SemNoFollow},
        {"futimesat", Tipo::Mudanca, {{0, 1}}, -1, Segue::Sempre},
        {"mknod", Tipo::Mudanca, {{-1, 0}}},
        {"mknodat", Tipo::Mudanca, {{0, 1}}},
        {"setxattr", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        {"lsetxattr", Tipo::Mudanca, {{-1, 0}}},
        {"removexattr", Tipo::Mudanca, {{-1, 0}}, -1, Segue::Sempre},
        {"lremovexattr", Tipo::Mudanca, {{-1, 0}}},
        // The looks: what an entry is, its size, its rights, whether it is there, where a link leads.
        {"stat", Tipo::Olhar, {{-1, 0}}},
        {"lstat", Tipo::Olhar, {{-1, 0}}},
        {"stat64", Tipo::Olhar, {{-1, 0}}},
        {"lstat64", Tipo::Olhar, {{-1, 0}}},
        {"newfstatat", Tipo::Olhar, {{0, 1}}},
        {"fstatat64", Tipo::Olhar, {{0, 1}}},
        {"statx", Tipo::Olhar, {{0, 1}}},
        {"access", Tipo::Olhar, {{-1, 0}}},
        {"faccessat", Tipo::Olhar, {{0, 1}}},
        {"faccessat2", Tipo::Olhar, {{0, 1}}},
        // What a link says (realpath reads every link on its way so): the second argument is the
        // text read, not an entry.
        {"readlink", Tipo::Olhar, {{-1, 0}}},
        {"readlinkat", Tipo::Olhar, {{0, 1}}},
        {"chdir", Tipo::Diretorio, {{-1, 0}}},
        {"fchdir", Tipo::Diretorio, {{0, -1}}},
    };
    return f;
}

const Forma *formaDe(const QString &nome)
{
    for (const Forma &f : formas())
        if (nome == QLatin1String(f.nome))
            return &f;
    return nullptr;
}

// The bytes strace wrote with its escapes ("\"", "\\", "\n", "\303", "\x41"), as the file name
// they spell.
QString desfazerEscapes(QStringView texto)
{
    QByteArray r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char c = texto[i].toLatin1();
        if (c != '\\' || i + 1 == texto.size()) {
            r += c;
            continue;
        }
        const char e = texto[++i].toLatin1();
        if (e >= '0' && e <= '7') {
            int valor = e - '0';
            for (int n = 0; n < 2 && i + 1 < texto.size() && texto[i + 1] >= u'0' && texto[i + 1] <= u'7'; ++n)
                valor = valor * 8 + (texto[++i].toLatin1() - '0');
            r += char(valor);
        } else if (e == 'x' && i + 2 < texto.size()) {
            r += char(texto.mid(i + 1, 2).toString().toInt(nullptr, 16));
            i += 2;
        } else {
            static const QHash<char, char> letras = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'v', '\v'}, {'f', '\f'}, {'a', '\a'}, {'b', '\b'}};
            r += letras.value(e, e);
        }
    }
    return QFile::decodeName(r);
}

// The arguments between the call's parentheses, split at the commas that stand outside quoted
// strings, the paths of descriptors ("3</a, b>") and brackets; `resto` takes what follows the
// closing parenthesis. False when the parenthesis never closes.
bool separarArgumentos(const QString &chamada, qsizetype abertura, QStringList *argumentos, QString *resto)
{
    QString atual;
    int profundidade = 0;
    bool emTexto = false, emCaminho = false;
    for (qsizetype i = abertura + 1; i < chamada.size(); ++i) {
        const QChar c = chamada[i];
        if ((emTexto || emCaminho) && c == u'\\' && i + 1 < chamada.size()) {
            atual += c;
            atual += chamada[++i];
            continue;
        }
        if (emTexto) {
            emTexto = c != u'"';
        } else if (emCaminho) {
            emCaminho = c != u'>';
        } else if (c == u'"') {
            emTexto = true;
        } else if (c == u'<') {
            emCaminho = true;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            ++profundidade;
        } else if (c == u')' && profundidade == 0) {
            argumentos->append(atual.trimmed());
            if (argumentos->size() == 1 && argumentos->first().isEmpty())
                argumentos->clear();
            *resto = chamada.mid(i + 1);
            return true;
        } else if (c == u')' || c == u'}' || c == u']') {
            --profundidade;
        } else if (c == u',' && profundidade == 0) {
            argumentos->append(atual.trimmed());
            atual.clear();
            continue;
        }
        atual += c;
    }
    return false;
}

struct Descritor {
    bool lido = false; // AT_FDCWD or a number
    bool pastaAtual = false; // AT_FDCWD
    QString caminho; // the path strace showed for it; empty when none (a socket, a closed descriptor)
};

Descritor lerDescritor(const QString &argumento)
{
    Descritor d;
    const qsizetype menor = argumento.indexOf(u'<');
    const QString cabeca = menor < 0 ? argumento : argumento.left(menor);
    bool numero = false;
    cabeca.toInt(&numero);
    d.pastaAtual = cabeca == QLatin1String("AT_FDCWD");
    d.lido = numero || d.pastaAtual;
    if (menor < 0)
        return d;
    // "5</a/b>", and for an entry removed meanwhile "5</a/b>(deleted)" (or " (deleted)" inside).
    for (qsizetype i = menor + 1; i < argumento.size(); ++i) {
        if (argumento[i] == u'\\') {
            ++i;
        } else if (argumento[i] == u'>') {
            QString caminho = desfazerEscapes(QStringView(argumento).mid(menor + 1, i - menor - 1));
            if (caminho.endsWith(QLatin1String(" (deleted)")))
                caminho.chop(10);
            if (caminho.startsWith(u'/'))
                d.caminho = caminho;
            break;
        }
    }
    return d;
}

// A quoted string argument ("a\"b"..., as strace cuts long ones): its text; nothing for NULL or
// anything else.
std::optional<QString> lerTexto(const QString &argumento)
{
    if (!argumento.startsWith(u'"'))
        return std::nullopt;
    for (qsizetype i = 1; i < argumento.size(); ++i) {
        if (argumento[i] == u'\\') {
            ++i;
        } else if (argumento[i] == u'"') {
            return desfazerEscapes(QStringView(argumento).mid(1, i - 1));
        }
    }
    return std::nullopt;
}

// A path made absolute and without "." and ".." (taken as written: the kernel's paths of
// descriptors carry no link to resolve).
QString normalizar(const QString &caminho)
{
    QStringList partes;
    for (const QString &p : caminho.split(u'/')) {
        if (p.isEmpty() || p == QLatin1String("."))
            continue;
        if (p == QLatin1String("..")) {
            if (!partes.isEmpty())
                partes.removeLast();
            continue;
        }
        partes.append(p);
    }
    return QLatin1Char('/') + partes.join(u'/');
}

QString pai(const QString &caminho)
{
    const qsizetype barra = caminho.lastIndexOf(u'/');
    return barra <= 0 ? QStringLiteral("/") : caminho.left(barra);
}

bool nomeSimples(const QString &nome)
{
    return !nome.isEmpty() && !nome.contains(u'/') && nome != QLatin1String(".") && nome != QLatin1String("..");
}

QStringList partesDasFlags(const QString &flags)
{
    QStringList r;
    for (const QString &f : flags.split(u'|'))
        r.append(f.trimmed());
    return r;
}

class Leitor
{
public:
    Leitor(const QString &pasta, const QString &pastaDeTrabalho)
        : m_pasta(normalizar(pasta))
        , m_pastaAtual(normalizar(pastaDeTrabalho))
    {
    }

    void linha(const QString &bruta)
    {
        static const QRegularExpression comPid(QStringLiteral("^(?:\\[pid\\s+(\\d+)\\]|(\\d+))\\s+(.*)$"));
        const QRegularExpressionMatch m = comPid.match(bruta);
        const QString pid = m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
        const QString corpo = (m.hasMatch() ? m.captured(3) : bruta).trimmed();
        if (corpo.isEmpty() || corpo.startsWith(QLatin1String("---")) || corpo.startsWith(QLatin1String("+++")))
            return;
        static const QString inacabada = QStringLiteral("<unfinished ...>");
        if (corpo.endsWith(inacabada)) {
            m_inacabadas.insert(pid, corpo.chopped(inacabada.size()));
            return;
        }
        static const QRegularExpression retomada(QStringLiteral("^<\\.\\.\\. (\\w+) resumed>(.*)$"));
        const QRegularExpressionMatch r = retomada.match(corpo);
        if (r.hasMatch()) {
            const auto inicio = m_inacabadas.constFind(pid);
            if (inicio == m_inacabadas.cend() || !inicio->startsWith(r.captured(1) + QLatin1Char('('))) {
                if (formaDe(r.captured(1)))
                    m_leitura.ilegiveis.append(bruta);
                return;
            }
            const QString inteira = *inicio + r.captured(2);
            m_inacabadas.erase(inicio);
            chamada(inteira, bruta);
            return;
        }
        chamada(corpo, bruta);
    }

    Leitura terminar()
    {
        // A call the trace never saw end (the process was killed inside it) is judged as begun.
        for (const QString &inacabada : std::as_const(m_inacabadas))
            chamada(inacabada + QStringLiteral(") = ?"), inacabada);
        m_inacabadas.clear();
        return std::move(m_leitura);
    }

private:
    void chamada(const QString &texto, const QString &bruta)
    {
        const qsizetype abertura = texto.indexOf(u'(');
        if (abertura <= 0)
            return;
        const Forma *forma = formaDe(texto.left(abertura));
        if (!forma)
            return;
        QStringList argumentos;
        QString resto;
        if (!separarArgumentos(texto, abertura, &argumentos, &resto)) {
            m_leitura.ilegiveis.append(bruta);
            return;
        }
        ++m_leitura.chamadas;
        // Every descriptor shown for the working folder tells where relative paths start.
        for (const QString &a : std::as_const(argumentos)) {
            const Descritor d = lerDescritor(a);
            if (d.pastaAtual && !d.caminho.isEmpty())
                m_pastaAtual = normalizar(d.caminho);
        }
        static const QRegularExpression retorno(QStringLiteral("^\\s*=\\s*(-?\\d+)"));
        const QRegularExpressionMatch valor = retorno.match(resto);
        const bool sucesso = valor.hasMatch() && valor.captured(1).toLongLong() >= 0;

        if (forma->tipo == Tipo::Diretorio) {
            if (!sucesso)
                return;
            if (forma->lugares[0].descritor >= 0) {
                const Descritor d = lerDescritor(argumentos.value(0));
                if (!d.caminho.isEmpty())
                    m_pastaAtual = normalizar(d.caminho);
            } else if (const std::optional<QString> caminho = lerTexto(argumentos.value(0))) {
                m_pastaAtual = resolver(m_pastaAtual, *caminho);
            }
            return;
        }

        const QString nome = texto.left(abertura);
        bool muda = forma->tipo != Tipo::Abertura;
        bool seguiria = false;
        bool semNome = false; // O_TMPFILE: a file without a name inside the folder opened
        if (forma->tipo == Tipo::Abertura) {
            QString flags = QStringLiteral("O_CREAT|O_WRONLY|O_TRUNC"); // creat
            QString resolucao;
            if (forma->flags >= 0)
                flags = argumentos.value(forma->flags);
            if (nome == QLatin1String("openat2")) {
                static const QRegularExpression campo(QStringLiteral("(flags|resolve)=([^,}]*)"));
                flags.clear();
                for (auto it = campo.globalMatch(argumentos.value(forma->flags)); it.hasNext();) {
                    const QRegularExpressionMatch c = it.next();
                    (c.captured(1) == QLatin1String("flags") ? flags : resolucao) = c.captured(2);
                }
            }
            const QStringList partes = partesDasFlags(flags);
            for (const QString &p : partes) {
                if (p == QLatin1String("O_CREAT") || p == QLatin1String("O_TRUNC") || p == QLatin1String("O_WRONLY") || p == QLatin1String("O_RDWR"))
                    muda = true;
                if (p.contains(QLatin1String("O_TMPFILE")))
                    muda = semNome = true;
            }
            seguiria = !partes.contains(QStringLiteral("O_NOFOLLOW")) && !resolucao.contains(QLatin1String("RESOLVE_NO_SYMLINKS"));
        }
        // A change that follows a link at the last name of the first entry it names.
        bool mudancaSegue = false;
        if (forma->segue != Segue::Nunca) {
            const QStringList flags = partesDasFlags(argumentos.value(forma->flags));
            mudancaSegue = forma->segue == Segue::Sempre
                || (forma->segue == Segue::SemNoFollow && !flags.contains(QStringLiteral("AT_SYMLINK_NOFOLLOW")))
                || (forma->segue == Segue::ComFollow && flags.contains(QStringLiteral("AT_SYMLINK_FOLLOW")));
        }
        // "." through a folder's descriptor opens that folder again: there is no link to follow.
        if (forma->lugares[0].descritor >= 0 && !lerDescritor(argumentos.value(0)).pastaAtual
            && lerTexto(argumentos.value(forma->lugares[0].caminho)) == QStringLiteral("."))
            seguiria = false;

        for (qsizetype i = 0; i < forma->lugares.size(); ++i) {
            const Lugar &lugar = forma->lugares[i];
            Descritor d;
            if (lugar.descritor >= 0) {
                d = lerDescritor(argumentos.value(lugar.descritor));
                if (!d.lido) {
                    m_leitura.ilegiveis.append(bruta);
                    continue;
                }
            } else {
                d.pastaAtual = true;
            }
            const std::optional<QString> caminho = lerTexto(argumentos.value(lugar.caminho));
            // No name (NULL, or "" with AT_EMPTY_PATH): the call acts on the descriptor itself.
            if (!caminho || caminho->isEmpty()) {
                if (!d.caminho.isEmpty())
                    tocar(normalizar(d.caminho));
                continue;
            }
            const QString base = d.pastaAtual && d.caminho.isEmpty() ? m_pastaAtual : d.caminho;
            if (base.isEmpty() && !caminho->startsWith(u'/'))
                continue; // relative to a descriptor that is no folder: the call failed
            const QString entrada = resolver(base, *caminho);
            if (semNome && (entrada == m_pasta || abaixoDaPasta(entrada))) {
                // O_TMPFILE makes a file without a name inside the folder opened: by descriptor
                // only through that folder's own descriptor (".").
                tocar(entrada);
                if (entrada != m_pasta && seguiria)
                    achar(Regra::AberturaQueSegueLink, nome, entrada, texto);
                const bool porDescritor = !d.pastaAtual && normalizar(d.caminho) == entrada && *caminho == QLatin1String(".");
                if (!porDescritor)
                    achar(entrada == m_pasta ? Regra::PorCaminhoNaPasta : Regra::PorCaminhoNumaSubpasta, nome,
                          entrada + QStringLiteral("/(arquivo sem nome)"), texto);
                continue;
            }
            if (!abaixoDaPasta(entrada))
                continue;
            tocar(entrada);
            if (forma->tipo == Tipo::Olhar) {
                // Through the descriptor of the entry's folder and its name, or of the folder
                // itself and ".".
                const QString pastaDoDescritor = d.pastaAtual || d.caminho.isEmpty() ? QString() : normalizar(d.caminho);
                const bool porDescritor =
                    (pastaDoDescritor == pai(entrada) && nomeSimples(*caminho)) || (pastaDoDescritor == entrada && *caminho == QLatin1String("."));
                if (!porDescritor)
                    achar(Regra::OlharPorCaminho, nome, entrada, texto);
                continue;
            }
            if (forma->tipo == Tipo::Abertura && seguiria)
                achar(Regra::AberturaQueSegueLink, nome, entrada, texto);
            if (!muda)
                continue;
            if (i == 0 && mudancaSegue)
                achar(Regra::MudancaQueSegueLink, nome, entrada, texto);
            const bool porDescritor = !d.pastaAtual && !d.caminho.isEmpty() && normalizar(d.caminho) == pai(entrada) && nomeSimples(*caminho);
            if (!porDescritor)
                achar(pai(entrada) == m_pasta ? Regra::PorCaminhoNaPasta : Regra::PorCaminhoNumaSubpasta, nome, entrada, texto);
        }
    }

    static QString resolver(const QString &base, const QString &caminho)
    {
        return normalizar(caminho.startsWith(u'/') ? caminho : base + QLatin1Char('/') + caminho);
    }

    bool abaixoDaPasta(const QString &entrada) const { return entrada.startsWith(m_pasta + QLatin1Char('/')); }
    QString relativa(const QString &entrada) const { return entrada.mid(m_pasta.size() + 1); }
    void tocar(const QString &entrada)
    {
        if (abaixoDaPasta(entrada))
            m_leitura.tocadas.insert(relativa(entrada));
    }
    void achar(Regra regra, const QString &chamada, const QString &entrada, const QString &texto)
    {
        m_leitura.achados.append({regra, chamada, relativa(entrada), texto});
    }

    QString m_pasta;
    QString m_pastaAtual;
    QHash<QString, QString> m_inacabadas; // by process
    Leitura m_leitura;
};

} // namespace

QString chamadasRastreadas()
{
    QStringList r;
    for (const Forma &f : formas())
        r.append(QLatin1Char('?') + QLatin1String(f.nome));
    return r.join(u',');
}

Leitura ler(const QString &traco, const QString &pasta, const QString &pastaDeTrabalho)
{
    Leitor leitor(pasta, pastaDeTrabalho);
    for (const QString &linha : traco.split(u'\n'))
        leitor.linha(linha);
    return leitor.terminar();
}

QString descrever(const Achado &achado)
{
    const QString regra = achado.regra == Regra::PorCaminhoNumaSubpasta ? QStringLiteral("(i) ")
        : achado.regra == Regra::AberturaQueSegueLink                   ? QStringLiteral("(ii) ")
        : achado.regra == Regra::MudancaQueSegueLink                    ? QStringLiteral("(iii) ")
        : achado.regra == Regra::OlharPorCaminho                        ? QStringLiteral("(iv) ")
                                                                        : QStringLiteral("(na pasta) ");
    return regra + achado.chamada + QLatin1Char(' ') + achado.entrada + QStringLiteral("\n      ") + achado.linha;
}

} // namespace TracoDeArquivos
