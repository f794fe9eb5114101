#pragma once
// The lock of a folder's journaled writes, and what stands in the place of a folder's own files.

#include <QString>

namespace TextoArquivo {

// An entry in the place of one of a shared folder's own files (oQue names it: "da trava de
// gravação", "do diário de gravação") that no save can use nor remove: a folder, a FIFO, a socket
// or a device, or, with tambemIlegivel, a symbolic link or a regular file this account may not
// open that no program holds a lock on. Any member of the group may rename entries in the folder, so it is moved aside
// whole ("<name>.<date>.afastado", logged) and the save goes on. True when the place holds no such
// entry (any more); false, with what stands in the way, whose it is and what to run, in plain
// words, when it could not be moved.
bool afastarDoLugar(const QString &caminho, const QString &oQue, QString *erro, bool tambemIlegivel = false);

// The inter-process lock of a folder's journaled writes ("<pasta>/.gravacao.trava", flock): a
// journaled write holds it from its journal until the journal is gone, and the completion of a
// journal left behind takes it only when no other program holds it, so that two programs on one
// configuration folder never act on one journal. The lock file is opened without following a
// link, for writing or, when another account made it so that this one may only read it, for
// reading (flock needs no more); what no account can lock in its place is moved aside
// (afastarDoLugar). Released when the object goes (or the process ends).
class TravaDeGravacao
{
public:
    explicit TravaDeGravacao(const QString &pasta);
    ~TravaDeGravacao();
    TravaDeGravacao(const TravaDeGravacao &) = delete;
    TravaDeGravacao &operator=(const TravaDeGravacao &) = delete;
    // Waits for the lock kEspera milliseconds at most (Intervalos), trying again every little
    // while; on the user-interface thread the window keeps painting meanwhile (events other than
    // the user's input are processed). Any member of the group can hold the lock (a descriptor
    // that only reads is enough), or a program of another account that was stopped: false then,
    // with outroProgramaGravando(), and nothing may be written. False (with the reason) also when
    // the lock file cannot be opened.
    bool tomar(QString *erro = nullptr);
    static constexpr int kEspera = 5000;
    static QString outroProgramaGravando(); // "outro programa está gravando nesta pasta; ..."
    // Takes the lock only when free: false when another program holds it (or it cannot be opened).
    bool tentar();
    static QString nome(); // ".gravacao.trava"

private:
    bool abrir(QString *erro);
    QString m_caminho;
    int m_fd = -1;
};

} // namespace TextoArquivo
