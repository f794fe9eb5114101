#pragma once
// The single-instance guard: a lock file in this account's own state folder in the one place the
// account has whatever its session's environment says (TextoArquivo::pastaFixaDaConta: below the
// home the system names for the account, never where XDG_STATE_HOME, HOME, a runtime or temporary
// folder point; never one that another account may remove), held for the whole run. The file is
// named for the configuration folder it guards, by that folder's identity (device and inode): one
// account runs one program on one configuration folder, whatever path, link or
// VELMORA_COMMON_APPDATA led it there, and a program on another configuration folder (another
// installation) is another program. A lock left by a run that crashed does not block the next start.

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
    // The lock file's name for the configuration folder now in use: `nome`, the folder's device
    // and inode, ".lock" ("<nome>.lock" while the folder cannot be opened: the start then ends
    // at its own box for the missing folder).
    static QString nomeDoArquivo(const QString &nome);

private:
    QString m_caminho, m_semTrava;
    std::unique_ptr<QLockFile> m_trava;
    bool m_adquirida = false;
};
