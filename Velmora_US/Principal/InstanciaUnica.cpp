#include "InstanciaUnica.h"

#include "DireitosDoGrupo.h"
#include "PastaDaConta.h"

#include <QDir>
#include <QStringList>

#include <unistd.h>

namespace {

// The folder of the lock: the first that is this account's alone (TextoArquivo::pastaPropria:
// reached without a link through folders no other account may write, itself closed to them) of the
// account's runtime folder (XDG_RUNTIME_DIR, as it is: the system makes it), a folder of its own in
// the temporary folder ("runtime-<account>", TMPDIR's, then /tmp's, made there when missing) and its
// own state folder. An environment carried over from another account's session ("sudo -E") names
// that account's folders, where this account's lock would be at the other's mercy, and a folder made
// there would be made in another's: those are passed by. Empty, with why in `motivo`, when none is.
QString pastaDaTrava(QString *motivo)
{
    const QString propria = QStringLiteral("runtime-") + TextoArquivo::nomeDaConta(::geteuid());
    QList<std::pair<QString, bool>> candidatas; // the folder, and whether it is made when missing
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        candidatas.append({QDir::cleanPath(runtime), false});
    for (const QString &temporaria : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        const std::pair<QString, bool> candidata{QDir::cleanPath(temporaria + QLatin1Char('/') + propria), true};
        if (QDir::isAbsolutePath(temporaria) && !candidatas.contains(candidata))
            candidatas.append(candidata);
    }
    QStringList motivos;
    for (const auto &[candidata, criar] : std::as_const(candidatas)) {
        QString porque;
        const TextoArquivo::PastaAberta pasta = TextoArquivo::pastaPropria(candidata, criar, &porque);
        if (pasta.aberta())
            return pasta.caminho();
        motivos.append(porque);
    }
    QString porque;
    const TextoArquivo::PastaAberta pasta = TextoArquivo::pastaDaConta(&porque);
    if (pasta.aberta())
        return pasta.caminho();
    motivos.append(porque);
    *motivo = motivos.join(QStringLiteral("; "));
    return {};
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString &nome)
{
    QString motivo;
    const QString pasta = pastaDaTrava(&motivo);
    if (pasta.isEmpty()) {
        // No folder where the lock would be this account's alone: the program runs without it
        // rather than not at all, and says so where it is seen.
        qWarning("o Velmora inicia sem a trava que impede uma segunda execução desta conta: nenhuma pasta só desta conta a "
                 "guarda (%s)",
                 qPrintable(motivo));
        m_adquirida = true;
        return;
    }
    m_caminho = pasta + QLatin1Char('/') + nome + QStringLiteral(".lock");
    m_trava = std::make_unique<QLockFile>(m_caminho);
    // A lock is never stale by age; only a dead owner (a crashed run) frees it.
    m_trava->setStaleLockTime(0);
    m_adquirida = m_trava->tryLock(0);
    if (!m_adquirida && m_trava->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        // tryLock already removes a lock whose owner died on this machine; a lock we cannot
        // even read is treated the same way.
        if (!m_trava->getLockInfo(&pid, &host, &app)) {
            m_trava->removeStaleLockFile();
            m_adquirida = m_trava->tryLock(0);
        }
    }
}
