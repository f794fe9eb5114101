#pragma once
// The single-instance guard: a lock file named after the program's mutex in a folder of this
// account's alone (its runtime folder, or one of its own in the temporary folder, or its own state
// folder; never one that another account's environment names), held for the whole run. A lock left
// by a run that crashed does not block the next start.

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

private:
    QString m_caminho;
    std::unique_ptr<QLockFile> m_trava;
    bool m_adquirida = false;
};
