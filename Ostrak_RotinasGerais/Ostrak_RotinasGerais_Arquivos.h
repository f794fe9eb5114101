#pragma once
// File, folder and process utilities of both programs: picking a folder, listing and searching
// files and subfolders, deleting folders and groups of files, copying a folder tree and testing
// whether a program is running. Paths use "/". Recursive search, copy and delete never follow a
// symbolic link out of the folder they were given; a delete or copy that failed says so.

#include "PastaAberta.h"

#include <QString>
#include <QStringList>
#include <functional>

// The folder picker (through the dialog seam) with Title as its prompt: the chosen folder, or an
// empty text when the user cancels.
QString BrowseDialog(const QString &Title);

// Clears List, then adds Folder + "/" + name for every direct subfolder of Folder (hidden ones
// too; symbolic links are not subfolders), in the order the file system returns them. A missing
// or unreadable folder leaves List empty.
void Lista_SubPastas(const QString &Folder, QStringList &List);

// Mask is a folder, "/" and a file pattern ("*", "?", letter case ignored), such as
// ".../Mascaras/*.RTF". The full path of every entry of that folder whose name matches (files and
// folders alike), then, depth first, the same for each subfolder, each level in the order the file
// system returns it. A symbolic link is listed only when it leads to something inside the mask's
// folder, and is never descended; in the configuration folder, where a link is any member's, it is
// neither read nor listed. Each subfolder is opened once, from the folder above it held open and
// never through a link, down to PastaAberta::kProfundidadeMaxima levels below the mask's folder; a
// folder deeper than that is not opened. A missing folder gives an empty list; a folder that exists
// but cannot be read (or lies too deep) throws EVelmora, unless Ilegiveis is given: the search then
// leaves that folder out, adds why to Ilegiveis ("Não foi possível ler a pasta ...") and goes on
// with the others.
QStringList Busca_Arquivos(const QString &Mask, QStringList *Ilegiveis = nullptr);

// An entry Busca_Entradas found: its path and what it is in itself, as the listing of its folder
// told it (a link is a link).
struct EntradaEncontrada {
    QString caminho;
    TextoArquivo::TipoDeEntrada tipo;
};

// Busca_Arquivos with what each entry is, known from the listing of the folder held open: a caller
// that keeps only files looks at none of them again by its path.
QList<EntradaEncontrada> Busca_Entradas(const QString &Mask, QStringList *Ilegiveis = nullptr);

// True when every bit of Flag is set in Attributes.
bool TemAtributo(int Attributes, int Flag);

// When Folder is not empty, deletes every file (not folder) of Folder whose name matches
// Prefix + "*." + Ext, letter case ignored; a matching symbolic link is removed itself, never its
// target. Callers may ignore the result: false (with the reasons in Erro) when a matching file
// could not be deleted. A file without write permission for its owner counts as read-only and is
// not deleted.
bool DeleteFilesWithWildCard(const QString &Folder, const QString &Prefix, const QString &Ext, QString *Erro = nullptr);

// Removes the folder Path. When Recursive is true its contents go first, stopping at the first
// entry that cannot be removed (a read-only file stops it), and the folder stays when anything
// failed. Symbolic links inside are removed themselves, never followed; when Path itself is a link
// only the link is removed. True when everything was removed.
bool DeleteDirectory(const QString &Path, bool Recursive, QString *Erro = nullptr);

// Copies From (a file, a folder or a folder + "/" + pattern) into the folder To, as "cp -r" does:
// into To when it is an existing folder, otherwise as To itself (a pattern creates To). Folders
// merge with existing ones; an existing file is replaced, or, when RenomearEmColisao is true, the
// copy takes a new name ("nome - Cópia.ext", "nome - Cópia (2).ext"). Every file is written
// through a temporary file and an atomic rename. Links leading outside the source folder, links in
// the destination and special files are not followed and count as failures. The copy goes on past
// a failure; false (with the reasons in Erro) when anything was not copied.
bool CopyAllFiles(const QString &From, const QString &To, bool RenomearEmColisao, QString *Erro = nullptr);

// True when a running process's program file name, or its full path, equals ExeName, ignoring the
// case of "a" to "z" only. The program is read from /proc/<pid>/exe and from the first word of the
// command line; a name ending in ".exe" also matches the same name without it.
bool processExists(const QString &ExeName);

// Keeps a copy of a file of the configuration folder that is about to be replaced or removed, in
// a new folder "Copias_de_Seguranca/<yyyy-MM-dd-hh-mm-ss>/" under that folder (a further "-2", "-3"
// when that exists; the free name found by one listing of Copias_de_Seguranca), and returns the
// copy's path.
// Mover moves the file instead (a reset that removes it). Throws EVelmora when no copy could be
// kept (the file is then untouched).
QString Guarda_Copia_em_Pasta_Datada(const QString &Caminho, bool Mover);

// Creates, for an operation that replaces or removes several files of the configuration folder
// at once (a reset, an import, the central refresh), its own folder of copies
// "Copias_de_Seguranca/<yyyy-MM-dd-hh-mm-ss>-<Motivo>" (a further "-2", "-3" when that exists,
// found as above) and returns its path. Putting its contents back into the configuration folder
// undoes the operation. Throws EVelmora when the folder cannot be created.
QString Cria_Pasta_Datada_de_Copias(const QString &Motivo);

namespace Arquivos {

// Whether Nome matches the Windows-style pattern: "*" any run of characters, "?" exactly one,
// letter case ignored; "nome.*" also matches "nome", and a pattern ending in "." matches only
// names without a dot.
bool casaComMascara(const QString &Nome, const QString &Mascara);

// The names of the folder's catalogue that match the pattern, asked of it by the pattern's fixed
// last extension ("*.espera.part") or its fixed start ("VELMORA_LOG*"), so that the other names of a
// folder a member filled cost nothing; every name only for a pattern with neither.
QStringList nomesQueCasam(const TextoArquivo::PastaAberta &pasta, const QString &Mascara);

// Called with true before a copy and with false after it (the widget part shows the wait cursor).
using IndicadorDeOcupado = std::function<void(bool ocupado)>;
void definirIndicadorDeOcupado(IndicadorDeOcupado indicador);

} // namespace Arquivos
