#pragma once
// The group's rights on what the program makes in the shared configuration folder, and the names
// of accounts and groups as the messages give them.

#include "PastaAberta.h"

#include <QString>

#include <sys/types.h>

namespace TextoArquivo {

// The configuration folder is shared by the group of the program's users: it is set-group-ID, and
// so is every folder made inside it. What this process creates in such a folder gets for the group
// the rights its owner has, so that every physician of the group can rewrite it: a file as its
// owner may use it, a folder rwx for owner and group, set-group-ID, nothing for others, whatever
// the umask; anywhere else (a physician's own folders) the user's umask rules, as in any program.
// In a shared folder that is also sticky (each member's files are its own) a file gets for the
// group only reading. The entry is checked and changed through a descriptor opened without
// following a link, so a link swapped in for it meanwhile leads nowhere.
void compartilharComOGrupo(const QString &caminho);
// The same for a file this process holds open (fd) in the folder `pasta`.
void compartilharDescritor(int fd, const PastaAberta &pasta);
// Whether pasta is such a shared folder (set-group-ID): the configuration folder of an
// installation for the group of the program's users, as against one account's own folder.
bool pastaCompartilhada(const QString &pasta);
// Every missing level of pasta made (mkdirat), each from the level above it held open, and given
// through its own descriptor the rights of AcessoDoGrupo (the last level with `acesso`; the levels
// above it with Escrita, or with Laudos when `acesso` is Laudos). Inside the configuration folder
// the walk starts from the folder held for the run and never follows a link: a level that is a
// link is refused (false, logged, with the reason in erro). Every folder the program makes in the
// configuration folder is made here.
bool criarPastas(const QString &pasta, QString *erro = nullptr, AcessoDoGrupo acesso = AcessoDoGrupo::Escrita);
// The same, and the last level held open (invalid when it failed).
PastaAberta criarEAbrirPastas(const QString &pasta, QString *erro = nullptr, AcessoDoGrupo acesso = AcessoDoGrupo::Escrita);
// An existing folder of this account in a shared folder brought to the rights criarPastas gives it
// there (an older version made it otherwise), and with CadaUmOSeu this account's files in it to
// group reading. Nothing for a folder of another account, a link, a file with a second name, or a
// folder outside a shared one. The folder and each file are opened without following a link and
// changed through their descriptors, so a member's link swapped in meanwhile leads nowhere.
void ajustarPasta(const QString &pasta, AcessoDoGrupo acesso);
// The same for a folder held open that lies in a shared folder (the caller knows it does): this
// account's own is given, through its descriptor, the rights criarSubpasta gives its kind there;
// another account's stays as it is. Its entries are not looked at.
void darDireitosDePastaCompartilhada(const PastaAberta &pasta, AcessoDoGrupo acesso);

// The name of an account or a group, as the messages give it (its number when it has none).
QString nomeDaConta(uid_t uid);
QString nomeDoGrupo(gid_t gid);
// What the administrator of the computer is to do (`pedido` as said after "que": "prepare a pasta
// ..."), for a message's advice: "Peça ao administrador do computador que " + pedido, or, for
// root, who is that administrator, the same as an instruction ("Prepare a pasta ...").
QString aoAdministrador(const QString &pedido);

} // namespace TextoArquivo
