#include "InstanciaUnica.h"

#include <QDir>
#include <QStandardPaths>

InstanciaUnica::InstanciaUnica(const QString &nome)
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty())
        pasta = QDir::tempPath();
    QDir().mkpath(pasta);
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
