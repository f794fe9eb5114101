#pragma once
// The single-instance guard: a lock file named after the program's mutex in this account's own
// state folder (TextoArquivo::pastaDaConta: never one that another account's environment names, nor
// one another account may remove), the one place of the account's lock whatever the session's
// runtime or temporary folders, held for the whole run. A lock left by a run that crashed does not
// block the next start.

#include <QLockFile>
#include <memory>

class InstanciaUnica
{
public:
    explicit InstanciaUnica(const QString &nome = QStringLiteral("Velmora_US_Unique_Mutex_Name"));
    // False when another running instance holds the lock.
    bool adquirida() const { return m_adquirida; }
    // The lock file; empty when no folder was this account's alone (the run goes on without it).
    QString caminho() const { return m_caminho; }
    // Then what the physician is told: that the program runs without the lock, why, and what
    // mends it; empty when the lock was had or refused.
    QString semTrava() const { return m_semTrava; }

private:
    QString m_caminho, m_semTrava;
    std::unique_ptr<QLockFile> m_trava;
    bool m_adquirida = false;
};
