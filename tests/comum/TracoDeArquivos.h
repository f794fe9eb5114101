#pragma once
// The reading of a trace of file calls written by strace (-f -y: every call of every thread and
// child process, each descriptor shown with the path it stands for), for the tests that hold how
// the program reaches the configuration folder. Each call is resolved to the entries it names and
// judged by what it does to an entry below that folder.
//
// A call acts on an entry "relative to a descriptor" when it names the entry through a descriptor
// of the entry's own folder (not AT_FDCWD) and a single name (no "/", neither "." nor ".."); an
// absolute path, a path relative to the working folder or a name of several parts acts "by a path",
// which another account of the group can point elsewhere between a look and the act.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace TracoDeArquivos {

enum class Regra {
    // Creates, changes, renames or removes an entry inside a subfolder of the folder by a path.
    PorCaminhoNumaSubpasta,
    // Opens an entry below the folder (the folder itself aside) without O_NOFOLLOW.
    AberturaQueSegueLink,
    // Creates, renames or removes an entry of the folder itself by a path, or changes it by a call
    // that does not follow a link at its last name: reported, not a failure (the folder cannot be
    // swapped by a member the way one of its subfolders can, so the path leads to the entry the
    // *at call would reach).
    PorCaminhoNaPasta,
    // Changes an entry below the folder, wherever it stands, by a call that follows a link at the
    // entry's own name: rights, owner, times, size or extended attributes by a path (chmod, chown,
    // truncate, utimes, setxattr...) or through its folder's descriptor and its name (fchmodat,
    // fchownat and utimensat without AT_SYMLINK_NOFOLLOW, futimesat), a hard link made with
    // AT_SYMLINK_FOLLOW. Any member may put a link in the entry's place, and the change then lands on
    // whatever file of the machine the link names. A call on a held descriptor (fchmod, an empty
    // name with AT_EMPTY_PATH, /proc/self/fd/N) names no entry of the folder and is none of these.
    MudancaQueSegueLink,
    // Looks at an entry below the folder, wherever it stands, by a path: what it is, its size, its
    // rights, whether it is there or what a link there says (stat, lstat, statx, access, readlink
    // and their *at forms with a path or a name of several parts; realpath reads every link on its
    // way). What a look by path sees may not be what the act after it reaches; the layer looks
    // through the descriptor of the entry's folder and its name.
    OlharPorCaminho,
};

struct Achado {
    Regra regra;
    QString chamada; // the call's name as traced ("mkdir", "openat")
    QString entrada; // the entry, relative to the folder ("Backup/2026.03.05")
    QString linha; // the call as traced (an unfinished call joined with its resumption)

    friend bool operator==(const Achado &, const Achado &) = default;
};

struct Leitura {
    QList<Achado> achados; // in the order of the trace
    QStringList ilegiveis; // lines of traced calls that could not be read
    QSet<QString> tocadas; // every entry below the folder a traced call named, relative to it
    int chamadas = 0; // calls of the traced kinds read
};

// The "-e trace=" list: the calls that create, change, rename or remove an entry by name, the
// opens, the looks at an entry by name, and the changes of working folder that relative paths depend on; each marked with "?",
// so that a call this machine's architecture lacks is left out instead of stopping strace.
QString chamadasRastreadas();

// Reads a whole trace. `pasta` is the configuration folder as the kernel names it (no link on the
// way, no "/" at the end); `pastaDeTrabalho` the working folder the traced program started in,
// for a relative path met before any call shows the working folder.
Leitura ler(const QString &traco, const QString &pasta, const QString &pastaDeTrabalho);

// "(i) mkdir Backup/2026.03.05" with the traced call on the next line.
QString descrever(const Achado &achado);

} // namespace TracoDeArquivos
