#include "InstanciaUnica.h"

#include "PastaDaConta.h"

InstanciaUnica::InstanciaUnica(const QString &nome)
{
    // One place for each account whatever the session's environment: the account's own state
    // folder, which no other account can remove, rename or write in (TextoArquivo::pastaDaConta).
    // A folder another account may make or remove (a runtime folder the environment names, one in
    // the temporary folder) would let a second start find no lock there and run beside the first.
    QString motivo, conselho;
    const TextoArquivo::PastaAberta pasta = TextoArquivo::pastaDaConta(&motivo, true, &conselho);
    if (!pasta.aberta()) {
        // No such folder: the program runs without the lock rather than not at all, and says so.
        m_semTrava = QStringLiteral("O Velmora foi aberto sem a trava que impede esta conta de abri-lo duas vezes ao mesmo tempo: não há uma "
                                    "pasta só desta conta para guardá-la (%1).")
                         .arg(motivo);
        if (!conselho.isEmpty())
            m_semTrava += QLatin1Char(' ') + conselho + QLatin1Char('.');
        m_adquirida = true;
        return;
    }
    m_caminho = pasta.caminhoDe(nome + QStringLiteral(".lock"));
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
