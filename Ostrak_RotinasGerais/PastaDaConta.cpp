#include "PastaDaConta.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

// The home of the account running the program: HOME when it names a folder by an absolute path,
// else the account's entry in the system; empty when neither says.
QString pastaPessoal()
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    const passwd *conta = ::getpwuid(::geteuid());
    return conta && conta->pw_dir && conta->pw_dir[0] == '/' ? QDir::cleanPath(QFile::decodeName(conta->pw_dir)) : QString();
}

} // namespace

QString caminhoDaPastaDaConta()
{
    const QString estado = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (QDir::isAbsolutePath(estado))
        return QDir::cleanPath(estado) + QStringLiteral("/velmora");
    const QString home = pastaPessoal();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/state/velmora");
}

PastaAberta pastaDaConta(QString *erro, bool criar)
{
    const auto falhar = [erro](const QString &texto) {
        if (erro)
            *erro = texto;
        return PastaAberta();
    };
    const QString caminho = caminhoDaPastaDaConta();
    if (caminho.isEmpty())
        return falhar(QStringLiteral("a conta não tem pasta pessoal (HOME)"));
    if (PastaAberta::dentroDaConfiguracao(caminho))
        return falhar(QStringLiteral("a pasta %1 fica dentro da pasta de configurações, que o grupo todo pode alterar").arg(caminho));
    // Each missing level made as the XDG rules ask, for this account alone.
    QString nivel;
    for (const QString &parte : criar ? caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts) : QStringList()) {
        nivel += QLatin1Char('/') + parte;
        if (::mkdir(QFile::encodeName(nivel).constData(), 0700) != 0 && errno != EEXIST)
            return falhar(QStringLiteral("não foi possível criar a pasta %1: %2").arg(nivel, textoDoErrno(errno)));
    }
    QString motivo;
    PastaAberta pasta = PastaAberta::abrir(caminho, &motivo);
    struct stat st = {};
    if (!pasta.aberta() || !pasta.estado(&st))
        return falhar(motivo.isEmpty() ? QStringLiteral("não foi possível abrir a pasta %1").arg(caminho) : motivo);
    if (st.st_uid != ::geteuid())
        return falhar(QStringLiteral("a pasta %1 não é desta conta").arg(caminho));
    if ((st.st_mode & 077) != 0 && ::fchmod(pasta.fd(), 0700) != 0)
        return falhar(QStringLiteral("a pasta %1 não pôde ser fechada às outras contas: %2").arg(caminho, textoDoErrno(errno)));
    return pasta;
}

} // namespace TextoArquivo
