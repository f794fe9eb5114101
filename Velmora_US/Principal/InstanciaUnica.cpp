#include "InstanciaUnica.h"

#include "PastaAberta.h"
#include "PastaDaConta.h"

#include <sys/stat.h>

QString InstanciaUnica::nomeDoArquivo(const QString &nome)
{
    struct stat st = {};
    if (!TextoArquivo::PastaAberta::daConfiguracao().estado(&st))
        return nome + QStringLiteral(".lock");
    return QStringLiteral("%1-%2-%3.lock").arg(nome).arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
}

InstanciaUnica::InstanciaUnica(const QString &nome)
{
    // One place for each account whatever the session's environment: the account's own state
    // folder below the home the system names for it, which no other account can remove, rename or
    // write in (TextoArquivo::pastaFixaDaConta). A place the environment chooses (XDG_STATE_HOME,
    // HOME, a runtime folder, the temporary folder) may differ from session to session, or be
    // made or removed by another account, and a second start would find no lock there and run
    // beside the first.
    QString motivo, conselho;
    const TextoArquivo::PastaAberta pasta = TextoArquivo::pastaFixaDaConta(&motivo, true, &conselho);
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
    m_caminho = pasta.caminhoDe(nomeDoArquivo(nome));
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
