/*
 * Writes a systemd unit file and drives systemctl to register or unregister the service. An empty
 * root means the running system, where the manager is reloaded and the service started or stopped
 * at once; with another root only the files under it change. Both operations stop at the first
 * step that fails and undo nothing done before it, leaving the reason in `erro`, which must not be
 * null.
 */
#include "UnidadeSystemd.h"

#include "ExecutaPrograma.h"
#include "TextoArquivo.h"

#include <QDir>
#include <QFile>

namespace UnidadeSystemd {

namespace {

// A relative root is made absolute: "img" with /srv as the current folder gives
// /srv/img/etc/systemd/system.
QString pastaDasUnidades(const QString &raiz)
{
    return (raiz.isEmpty() ? QString() : QDir(raiz).absolutePath()) + QStringLiteral("/etc/systemd/system");
}

bool systemctl(const QString &raiz, const QStringList &argumentos, QString *erro)
{
    QStringList a;
    if (!raiz.isEmpty())
        a << QStringLiteral("--root=") + QDir(raiz).absolutePath();
    a << argumentos;
    // Two minutes at most; a run cut off there counts as failed, like a non-zero exit code.
    const ExecucaoDePrograma r = Executa_Programa_e_Aguarda(QStringLiteral("systemctl"), a, 120000);
    if (r.sucesso())
        return true;
    *erro = QStringLiteral("systemctl %1 falhou: %2").arg(a.join(QLatin1Char(' ')), r.iniciado ? r.saida : r.erro);
    return false;
}

} // namespace

QString nomeDaUnidade()
{
    return QStringLiteral("Velmora_US_Update_Svc.service");
}

// The quotes around %1 keep a path with spaces as one word of ExecStart.
QString textoDaUnidade(const QString &programa)
{
    // The service stops after the cycle that runs (an installation may take up to its limit of
    // 30 minutes); only the service itself is told, so that an installer is never cut off.
    return QStringLiteral("[Unit]\n"
                          "Description=Velmora US Update Service\n"
                          "After=local-fs.target network-online.target\n"
                          "\n"
                          "[Service]\n"
                          "Type=simple\n"
                          "ExecStart=\"%1\"\n"
                          "Restart=on-failure\n"
                          "KillMode=mixed\n"
                          "TimeoutStopSec=35min\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=multi-user.target\n")
        .arg(programa);
}

bool instalar(const QString &programa, const QString &raiz, QString *erro)
{
    const QString pasta = pastaDasUnidades(raiz);
    if (!QDir().mkpath(pasta)) {
        *erro = QStringLiteral("não foi possível criar ") + pasta;
        return false;
    }
    if (!TextoArquivo::gravar(pasta + QLatin1Char('/') + nomeDaUnidade(), textoDaUnidade(programa), erro))
        return false;
    // systemd keeps loaded units in memory, so a rewritten file must be reloaded before the
    // service is started from it.
    if (raiz.isEmpty() && !systemctl(raiz, {QStringLiteral("daemon-reload")}, erro))
        return false;
    QStringList habilitar{QStringLiteral("enable")};
    if (raiz.isEmpty())
        habilitar << QStringLiteral("--now");
    return systemctl(raiz, habilitar << nomeDaUnidade(), erro);
}

bool desinstalar(const QString &raiz, QString *erro)
{
    QStringList desabilitar{QStringLiteral("disable")};
    if (raiz.isEmpty())
        desabilitar << QStringLiteral("--now");
    // Disabled while the unit file is still there; when this fails, the file stays.
    if (!systemctl(raiz, desabilitar << nomeDaUnidade(), erro))
        return false;
    const QString unidade = pastaDasUnidades(raiz) + QLatin1Char('/') + nomeDaUnidade();
    // A file already gone counts as removed.
    if (QFile::exists(unidade) && !QFile::remove(unidade)) {
        *erro = QStringLiteral("não foi possível remover ") + unidade;
        return false;
    }
    if (raiz.isEmpty())
        return systemctl(raiz, {QStringLiteral("daemon-reload")}, erro);
    return true;
}

} // namespace UnidadeSystemd
