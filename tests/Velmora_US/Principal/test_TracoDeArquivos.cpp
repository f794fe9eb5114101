// The reading of strace's file-call traces: each line as strace writes it (-f -y), and what it does
// to the configuration folder "/t/Ostrak" of a program started in "/w".

#include "TracoDeArquivos.h"

#include <gtest/gtest.h>

using TracoDeArquivos::Regra;

namespace {

// Findings name their entries relative to this folder, so "/t/Ostrak/Backup/x" comes out as
// "Backup/x". The folder must match as a whole path part, after ".." is resolved: the table holds
// "/t/Ostrak-outra/x" and "/t/Ostrak/../fora.ini", and neither may give a finding. The paths occur
// only as text inside trace lines, so no test here needs the folder to exist on disk.
const QString kPasta = QStringLiteral("/t/Ostrak");

// "i mkdir Backup/2026.03.05", "ii openat ...", "iii chmod ...", "iv statx ...", "pasta rename ...": the verdicts
// without the lines.
QStringList veredictos(const TracoDeArquivos::Leitura &leitura)
{
    // The findings keep the order the reader gave them, and the tables compare that order too, so
    // nothing is sorted or merged here.
    QStringList r;
    for (const TracoDeArquivos::Achado &a : leitura.achados) {
        // The last branch takes whatever the four named rules leave, which is the rule for an
        // entry lying directly in the folder. A rule added to Regra without a branch here would
        // also print as "pasta" and could match a row meant for the folder rule.
        const QString regra = a.regra == Regra::PorCaminhoNumaSubpasta ? QStringLiteral("i")
            : a.regra == Regra::AberturaQueSegueLink                   ? QStringLiteral("ii")
            : a.regra == Regra::MudancaQueSegueLink                    ? QStringLiteral("iii")
            : a.regra == Regra::OlharPorCaminho                        ? QStringLiteral("iv")
                                                                       : QStringLiteral("pasta");
        // The raw call in `linha` is left out, so the rows stay short; AchadoMostraAChamadaInteira
        // checks it instead. An mkdir of "/t/Ostrak/Backup/d" becomes "i mkdir Backup/d". An entry
        // may hold spaces, as "Backup/(arquivo sem nome)" does, so these strings are compared
        // whole and not split back into parts.
        r.append(regra + QLatin1Char(' ') + a.chamada + QLatin1Char(' ') + a.entrada);
    }
    return r;
}

// Takes the trace one line per element, so that a test can interleave two threads' lines or put in
// an empty one. The order of the elements matters: a resumption is matched to an earlier
// beginning, and a chdir applies to the calls after it.
TracoDeArquivos::Leitura ler(const QStringList &linhas)
{
    // "/w" is the folder that relative paths start from until a chdir or fchdir succeeds. It
    // agrees with the AT_FDCWD</w> written in most of the lines. Where a line names another folder
    // there, as AT_FDCWD</t/Ostrak/Retorno> does, that one counts: "a.RTF" is then Retorno/a.RTF.
    return TracoDeArquivos::ler(linhas.join(QLatin1Char('\n')), kPasta, QStringLiteral("/w"));
}

} // namespace

// The rules are independent, so one call can break two. Creating
// Backup/2026.03.05/14.07.00.Laudo.RTF by its full path without O_NOFOLLOW gives "ii", because the
// open would follow a link, and then "i", because it makes an entry in a subfolder by path.
// Reading Mascaras/Abdome.RTF the same way gives only "ii", since nothing is made or changed.
// Where the entry lies directly in the folder, as VELMORA_LOG.LOG does, "pasta" takes the place of
// "i".
TEST(LeituraDoTraco, CadaChamadaJulgadaPeloQueFazNaPasta)
{
    // Each row is a trace of its own, read by its own call of ler, so lines that depend on one
    // another must stay in the same row. In the chdir row the failed chdir to "/nao/existe" leaves
    // Backup in force, and "2026.03.05/x" is still read as Backup/2026.03.05/x. Only the fchdir on
    // /t/Ostrak after it makes "x" an entry of the folder itself.
    struct Caso {
        // Printed with a failure through SCOPED_TRACE. All rows share the same two expectations,
        // so this text is what tells which row failed.
        const char *descricao;
        // Raw string literals keep strace's escapes as it writes them, and the reader has to
        // decode them: \303\241 is the two UTF-8 bytes of "á", while \74 and \76 are "<" and ">"
        // inside a descriptor's path, where a bare ">" would end it. A traced name that ends in
        // ")" just before its closing quote would end the literal early and needs a raw string
        // delimiter of its own.
        QStringList linhas;
        // The whole outcome of the row, in order. An empty list says that every line of the row is
        // accepted. One line may give several verdicts: a hard link by path names two entries, so
        // link of Retorno/a to Retorno/b gives one "i" for each. A symbolic link gives one, since
        // its first argument is only text.
        QStringList esperados;
    };
    // What passes is a real descriptor of the entry's own folder with a name of one part. From a
    // descriptor of Backup, "2026.03.05/14.07.00.Laudo.RTF" has two parts and gives "i"; so do
    // "./x" and "../Backup/d", although both end in Backup itself. AT_FDCWD does not count as such
    // a descriptor, even with a single name. An empty or NULL name on a descriptor, or a
    // /proc/self/fd path, acts on the file already held and gives nothing. A failed call is judged
    // like one that worked: an open ending in ENOENT still gives "ii".
    const QList<Caso> casos = {
        // The opens.
        {"a file of a subfolder written by its path",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/Backup/2026.03.05/14.07.00.Laudo.RTF", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 3</t/Ostrak/Backup/2026.03.05/14.07.00.Laudo.RTF>)"},
         {"ii openat Backup/2026.03.05/14.07.00.Laudo.RTF", "i openat Backup/2026.03.05/14.07.00.Laudo.RTF"}},
        {"the same through its folder's descriptor, without following a link",
         {R"(4101 openat(5</t/Ostrak/Backup/2026.03.05>, "14.07.00.Laudo.RTF", O_WRONLY|O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC, 0640) = 6</t/Ostrak/Backup/2026.03.05/14.07.00.Laudo.RTF>)"},
         {}},
        {"a descriptor of a folder higher up and a name of two parts; names of several parts that come back to the folder",
         {R"(4101 openat(5</t/Ostrak/Backup>, "2026.03.05/14.07.00.Laudo.RTF", O_WRONLY|O_CREAT|O_NOFOLLOW|O_CLOEXEC, 0640) = 6</t/Ostrak/Backup/2026.03.05/14.07.00.Laudo.RTF>)",
          R"(4101 openat(5</t/Ostrak/Backup>, "./x", O_WRONLY|O_CREAT|O_NOFOLLOW, 0640) = 6</t/Ostrak/Backup/x>)",
          R"(4101 mkdirat(5</t/Ostrak/Backup>, "../Backup/d", 0700) = 0)"},
         {"i openat Backup/2026.03.05/14.07.00.Laudo.RTF", "i openat Backup/x", "i mkdirat Backup/d"}},
        {"a name relative to the working folder, even a single one",
         {R"(4101 openat(AT_FDCWD</t/Ostrak/Retorno>, "a.RTF", O_WRONLY|O_CREAT|O_NOFOLLOW, 0640) = 6</t/Ostrak/Retorno/a.RTF>)"},
         {"i openat Retorno/a.RTF"}},
        {"a read that follows a link, a failed one included",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/Mascaras/Abdome.RTF", O_RDONLY|O_CLOEXEC) = -1 ENOENT (No such file or directory))"},
         {"ii openat Mascaras/Abdome.RTF"}},
        {"the folder's own file appended to by its path",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/VELMORA_LOG.LOG", O_WRONLY|O_CREAT|O_APPEND|O_CLOEXEC, 0666) = 3</t/Ostrak/VELMORA_LOG.LOG>)"},
         {"ii openat VELMORA_LOG.LOG", "pasta openat VELMORA_LOG.LOG"}},
        {"the folder itself and what lies outside it",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak", O_RDONLY|O_DIRECTORY|O_CLOEXEC) = 3</t/Ostrak>)",
          R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak-outra/x", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 3</t/Ostrak-outra/x>)",
          R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/../fora.ini", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 3</t/fora.ini>)"},
         {}},
        {"a way back out of one subfolder into another",
         {R"(4101 openat(AT_FDCWD</t/Ostrak/Mascaras>, "../Backup/x", O_WRONLY|O_CREAT|O_NOFOLLOW, 0600) = 3</t/Ostrak/Backup/x>)"},
         {"i openat Backup/x"}},
        {"creat never refuses a link",
         {R"(4101 creat("/t/Ostrak/Retorno/a.XML", 0644) = 3</t/Ostrak/Retorno/a.XML>)"},
         {"ii creat Retorno/a.XML", "i creat Retorno/a.XML"}},
        {"openat2, by its flags and its resolution",
         {R"(4101 openat2(AT_FDCWD</w>, "/t/Ostrak/Backup/x", {flags=O_RDONLY|O_CLOEXEC, resolve=RESOLVE_NO_SYMLINKS}, 24) = 3</t/Ostrak/Backup/x>)",
          R"(4101 openat2(AT_FDCWD</w>, "/t/Ostrak/Backup/y", {flags=O_RDONLY|O_CLOEXEC, resolve=0}, 24) = 3</t/Ostrak/Backup/y>)",
          R"(4101 openat2(7</t/Ostrak/Backup>, "z", {flags=O_WRONLY|O_CREAT|O_NOFOLLOW, mode=0600, resolve=RESOLVE_BENEATH}, 24) = 3</t/Ostrak/Backup/z>)"},
         {"ii openat2 Backup/y"}},
        {"a file without a name made in a subfolder opened by its path",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/Backup", O_RDWR|O_CLOEXEC|O_TMPFILE, 0600) = 3</t/Ostrak/Backup/#1234>(deleted))",
          R"(4101 openat(5</t/Ostrak/Backup>, ".", O_RDWR|O_CLOEXEC|O_TMPFILE, 0600) = 3</t/Ostrak/Backup/#1235>(deleted))",
          R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak", O_RDWR|O_CLOEXEC|O_TMPFILE, 0600) = 3</t/Ostrak/#1236>(deleted))"},
         {"ii openat Backup", "i openat Backup/(arquivo sem nome)", "pasta openat (arquivo sem nome)"}},

        // Folders, names, rights.
        {"folders made by path: in a subfolder, and in the folder itself",
         {R"(4101 mkdir("/t/Ostrak/Backup/2026.03.05", 0750) = 0)", R"(4101 mkdir("/t/Ostrak/Backup", 0750) = -1 EEXIST (File exists))"},
         {"i mkdir Backup/2026.03.05", "pasta mkdir Backup"}},
        {"folders made through their parents' descriptors",
         {R"(4101 mkdirat(4</t/Ostrak>, "Backup", 0700) = 0)", R"(4101 mkdirat(5</t/Ostrak/Backup>, "2026.03.05", 0700) = 0)"},
         {}},
        {"a rename out of the folder into a subfolder",
         {R"(4101 rename("/t/Ostrak/Velmora_US.ini.tmp", "/t/Ostrak/Mascaras/Abdome.RTF") = 0)"},
         {"pasta rename Velmora_US.ini.tmp", "i rename Mascaras/Abdome.RTF"}},
        {"renames through descriptors, and one side by path",
         {R"(4101 renameat2(5</t/Ostrak/Retorno>, ".a.RTF.Xy12", 5</t/Ostrak/Retorno>, "a.RTF", RENAME_NOREPLACE) = 0)",
          R"(4101 renameat(AT_FDCWD</w>, "/t/Ostrak/Retorno/.b.tmp", 5</t/Ostrak/Retorno>, "b.RTF") = 0)"},
         {"i renameat Retorno/.b.tmp"}},
        {"removals",
         {R"(4101 unlinkat(AT_FDCWD</w>, "/t/Ostrak/.importacao-Ab12Cd/Mascaras/Abdome.RTF", 0) = 0)",
          R"(4101 rmdir("/t/Ostrak/.importacao-Ab12Cd") = 0)", R"(4101 unlinkat(7</t/Ostrak/.importacao-Ab12Cd/Mascaras>, "Abdome.RTF", 0) = 0)",
          R"(4101 unlinkat(6</t/Ostrak/.importacao-Ab12Cd>, "Mascaras", AT_REMOVEDIR) = 0)",
          R"(4101 unlinkat(6</t/Ostrak/.importacao-Ab12Cd>(deleted), "f", 0) = 0)",
          R"(4101 unlinkat(6</t/Ostrak/.importacao-Ab12Cd (deleted)>, "g", 0) = 0)"},
         {"i unlinkat .importacao-Ab12Cd/Mascaras/Abdome.RTF", "pasta rmdir .importacao-Ab12Cd"}},
        {"rights and owners by path, and through the entry's own descriptor",
         {R"(4101 fchmodat(AT_FDCWD</w>, "/t/Ostrak/Backup/2026.03.05", 0750) = 0)", R"(4101 chmod("/t/Ostrak/Retorno", 03770) = 0)",
          R"(4101 lchown("/t/Ostrak/Retorno/a.RTF", -1, 4242) = 0)", R"(4101 fchownat(5</t/Ostrak/Retorno>, "", 0, 4242, AT_EMPTY_PATH) = 0)",
          R"(4101 utimensat(5</t/Ostrak/Backup/x>, NULL, [UTIME_NOW, UTIME_NOW], 0) = 0)",
          R"(4101 utimensat(AT_FDCWD</w>, "/t/Ostrak/Backup/x", [UTIME_NOW, UTIME_NOW], 0) = 0)"},
         {"iii fchmodat Backup/2026.03.05", "i fchmodat Backup/2026.03.05", "iii chmod Retorno", "pasta chmod Retorno", "i lchown Retorno/a.RTF",
          "iii utimensat Backup/x", "i utimensat Backup/x"}},
        {"links: a symbolic one's text is no entry; a hard one names two",
         {R"(4101 symlink("/t/Ostrak/Backup/alvo", "/t/Ostrak/Backup/l") = 0)",
          R"(4101 linkat(AT_FDCWD</w>, "/proc/self/fd/9", AT_FDCWD</w>, "/t/Ostrak/Mascaras/.a.RTF", AT_SYMLINK_FOLLOW) = 0)",
          R"(4101 link("/t/Ostrak/Retorno/a", "/t/Ostrak/Retorno/b") = 0)"},
         {"i symlink Backup/l", "i linkat Mascaras/.a.RTF", "i link Retorno/a", "i link Retorno/b"}},
        {"the rest of the calls that change an entry by its name",
         {R"(4101 truncate("/t/Ostrak/Backup/x", 0) = 0)", R"(4101 utimes("/t/Ostrak/Backup/x", NULL) = 0)",
          R"(4101 mknodat(AT_FDCWD</w>, "/t/Ostrak/Backup/p", S_IFIFO|0600) = 0)", R"(4101 setxattr("/t/Ostrak/Backup/x", "user.a", "1", 1, 0) = 0)",
          R"(4101 lremovexattr("/t/Ostrak/Backup/x", "user.a") = 0)"},
         {"iii truncate Backup/x", "i truncate Backup/x", "iii utimes Backup/x", "i utimes Backup/x", "i mknodat Backup/p", "iii setxattr Backup/x",
          "i setxattr Backup/x", "i lremovexattr Backup/x"}},

        // Calls that follow a link at the entry's own name: a member's link there takes the change
        // to any file of the machine, so they fail wherever the entry stands, by a path or through
        // its folder's descriptor and its name.
        {"the folder's own entries changed by a path, by calls that follow a link at their name",
         {R"(4101 chmod("/t/Ostrak/VELMORA_LOG.LOG", 0660) = 0)", R"(4101 fchmodat(AT_FDCWD</w>, "/t/Ostrak/Velmora_US.ini", 0660) = 0)",
          R"(4101 chown("/t/Ostrak/Velmora_US.ini", -1, 4242) = 0)", R"(4101 fchownat(AT_FDCWD</w>, "/t/Ostrak/frases.FRS", -1, 4242, 0) = 0)",
          R"(4101 truncate("/t/Ostrak/VELMORA_LOG.LOG", 0) = 0)", R"(4101 utime("/t/Ostrak/local.cfg", NULL) = 0)",
          R"(4101 utimes("/t/Ostrak/local.cfg", NULL) = 0)", R"(4101 utimensat(AT_FDCWD</w>, "/t/Ostrak/local.cfg", NULL, 0) = 0)",
          R"(4101 futimesat(AT_FDCWD</w>, "/t/Ostrak/local.cfg", NULL) = 0)", R"(4101 setxattr("/t/Ostrak/MEDICOS.DAT", "user.a", "1", 1, 0) = 0)",
          R"(4101 removexattr("/t/Ostrak/MEDICOS.DAT", "user.a") = 0)",
          R"(4101 fchmodat(AT_FDCWD</w>, "/t/Ostrak/VELMORA_LOG.LOG", 0660) = -1 EPERM (Operation not permitted))"},
         {"iii chmod VELMORA_LOG.LOG",    "pasta chmod VELMORA_LOG.LOG",    "iii fchmodat Velmora_US.ini",  "pasta fchmodat Velmora_US.ini",
          "iii chown Velmora_US.ini",     "pasta chown Velmora_US.ini",     "iii fchownat frases.FRS",      "pasta fchownat frases.FRS",
          "iii truncate VELMORA_LOG.LOG", "pasta truncate VELMORA_LOG.LOG", "iii utime local.cfg",          "pasta utime local.cfg",
          "iii utimes local.cfg",         "pasta utimes local.cfg",         "iii utimensat local.cfg",      "pasta utimensat local.cfg",
          "iii futimesat local.cfg",      "pasta futimesat local.cfg",      "iii setxattr MEDICOS.DAT",     "pasta setxattr MEDICOS.DAT",
          "iii removexattr MEDICOS.DAT",  "pasta removexattr MEDICOS.DAT",  "iii fchmodat VELMORA_LOG.LOG", "pasta fchmodat VELMORA_LOG.LOG"}},
        {"entries changed through their folder's descriptor and their name, by calls that follow a link there",
         {R"(4101 fchmodat(4</t/Ostrak>, "VELMORA_LOG.LOG", 0660) = 0)", R"(4101 fchmodat(5</t/Ostrak/Retorno>, "a.RTF", 0640) = 0)",
          R"(4101 fchmodat2(5</t/Ostrak/Retorno>, "a.RTF", 0640, 0) = 0)", R"(4101 fchownat(4</t/Ostrak>, "Velmora_US.ini", -1, 4242, 0) = 0)",
          R"(4101 fchownat(5</t/Ostrak/Backup>, "2026.03.05", -1, 4242, 0) = 0)", R"(4101 utimensat(5</t/Ostrak/Backup>, "x", NULL, 0) = 0)",
          R"(4101 futimesat(4</t/Ostrak>, "local.cfg", NULL) = 0)",
          R"(4101 linkat(5</t/Ostrak/Retorno>, "a.RTF", 6</t/Ostrak/Backup>, "a.RTF", AT_SYMLINK_FOLLOW) = 0)"},
         {"iii fchmodat VELMORA_LOG.LOG", "iii fchmodat Retorno/a.RTF", "iii fchmodat2 Retorno/a.RTF", "iii fchownat Velmora_US.ini",
          "iii fchownat Backup/2026.03.05", "iii utimensat Backup/x", "iii futimesat local.cfg", "iii linkat Retorno/a.RTF"}},
        {"the same calls when they do not follow the link, or act on a descriptor held",
         {R"(4101 fchownat(4</t/Ostrak>, "Velmora_US.ini", -1, 4242, AT_SYMLINK_NOFOLLOW) = 0)",
          R"(4101 utimensat(5</t/Ostrak/Backup>, "x", NULL, AT_SYMLINK_NOFOLLOW) = 0)",
          R"(4101 fchmodat2(5</t/Ostrak/Retorno>, "a.RTF", 0640, AT_SYMLINK_NOFOLLOW) = 0)",
          R"(4101 lchown("/t/Ostrak/Velmora_US.ini", -1, 4242) = 0)", R"(4101 lsetxattr("/t/Ostrak/MEDICOS.DAT", "user.a", "1", 1, 0) = 0)",
          R"(4101 lremovexattr("/t/Ostrak/MEDICOS.DAT", "user.a") = 0)",
          R"(4101 linkat(5</t/Ostrak/Retorno>, "a.RTF", 6</t/Ostrak/Backup>, "a.RTF", 0) = 0)",
          R"(4101 fchownat(7</t/Ostrak/VELMORA_LOG.LOG>, "", -1, 4242, AT_EMPTY_PATH) = 0)",
          R"(4101 fchmodat2(7</t/Ostrak/VELMORA_LOG.LOG>, "", 0660, AT_EMPTY_PATH) = 0)",
          R"(4101 utimensat(7</t/Ostrak/VELMORA_LOG.LOG>, NULL, [UTIME_NOW, UTIME_NOW], 0) = 0)", R"(4101 chmod("/proc/self/fd/7", 0660) = 0)",
          R"(4101 fchmodat(AT_FDCWD</w>, "/proc/self/fd/7", 0660) = 0)", R"(4101 chown("/proc/self/fd/7", -1, 4242) = 0)",
          R"(4101 setxattr("/proc/self/fd/7", "user.a", "1", 1, 0) = 0)"},
         {"pasta lchown Velmora_US.ini", "pasta lsetxattr MEDICOS.DAT", "pasta lremovexattr MEDICOS.DAT"}},
        {"opens that write and follow a link at the entry's name, in the folder itself too",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/VELMORA_LOG.LOG", O_WRONLY|O_TRUNC|O_CLOEXEC) = 3</t/Ostrak/VELMORA_LOG.LOG>)",
          R"(4101 open("/t/Ostrak/local.cfg", O_RDWR|O_CREAT|O_TRUNC, 0666) = 3</t/Ostrak/local.cfg>)",
          R"(4101 openat(4</t/Ostrak>, "Velmora_US.ini", O_WRONLY|O_TRUNC|O_CLOEXEC) = 5</t/Ostrak/Velmora_US.ini>)",
          R"(4101 creat("/t/Ostrak/abas.ini", 0644) = 3</t/Ostrak/abas.ini>)",
          R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/MEDICOS.DAT", O_WRONLY|O_TRUNC|O_NOFOLLOW|O_CLOEXEC) = 3</t/Ostrak/MEDICOS.DAT>)",
          R"(4101 openat(4</t/Ostrak>, "REFRAP.RTF", O_WRONLY|O_TRUNC|O_NOFOLLOW|O_CLOEXEC) = 5</t/Ostrak/REFRAP.RTF>)"},
         {"ii openat VELMORA_LOG.LOG", "pasta openat VELMORA_LOG.LOG", "ii open local.cfg", "pasta open local.cfg", "ii openat Velmora_US.ini",
          "ii creat abas.ini", "pasta creat abas.ini", "pasta openat MEDICOS.DAT"}},

        // Looks at an entry: by a path they may see another entry than the act after them reaches,
        // in the folder itself too; a failed look is a look.
        {"looks by a path",
         {R"(4101 stat("/t/Ostrak/frases.FRS", {st_mode=S_IFREG|0640, st_size=1234, ...}) = 0)",
          R"(4101 lstat("/t/Ostrak/Mascaras/Abdome.RTF", 0x7ffd5e3c9a40) = -1 ENOENT (No such file or directory))",
          R"(4101 newfstatat(AT_FDCWD</w>, "/t/Ostrak/Velmora_US.ini", {st_mode=S_IFREG|0640, st_size=56, ...}, 0) = 0)",
          R"(4101 newfstatat(AT_FDCWD</w>, "/t/Ostrak/Backup", {st_mode=S_IFDIR|02770, st_size=4096, ...}, AT_SYMLINK_NOFOLLOW) = 0)",
          R"(4101 statx(AT_FDCWD</w>, "/t/Ostrak/Retorno/a.RTF", AT_STATX_SYNC_AS_STAT, STATX_ALL, {stx_mask=STATX_ALL, stx_mode=S_IFREG|0640, ...}) = 0)",
          R"(4101 statx(4</t/Ostrak>, "Mascaras/Abdome.RTF", AT_STATX_SYNC_AS_STAT|AT_SYMLINK_NOFOLLOW, STATX_ALL, 0x7ffd5e3c9a40) = -1 ENOENT (No such file or directory))",
          R"(4101 statx(AT_FDCWD</t/Ostrak/Mascaras>, "Abdome.RTF", AT_STATX_SYNC_AS_STAT, STATX_ALL, 0x7ffd5e3c9a40) = -1 ENOENT (No such file or directory))",
          R"(4101 access("/t/Ostrak/MEDICOS.DAT", R_OK) = 0)", R"(4101 faccessat(AT_FDCWD</w>, "/t/Ostrak/Backup/x", W_OK) = 0)",
          R"(4101 faccessat2(AT_FDCWD</w>, "/t/Ostrak/Backup/y", R_OK, AT_EACCESS) = 0)",
          R"(4101 readlink("/t/Ostrak/Mascaras", 0x7ffd5e3c9a40, 1023) = -1 EINVAL (Invalid argument))",
          R"(4101 readlink("/t/Ostrak/Mascaras/Atalho.RTF", "/etc/shadow", 1023) = 11)",
          R"(4101 readlinkat(AT_FDCWD</w>, "/t/Ostrak/Backup/z", "../x", 4095) = 4)",
          R"(4101 readlinkat(4</t/Ostrak>, "Mascaras/Atalho.RTF", 0x7ffd5e3c9a40, 4095) = 11)"},
         {"iv stat frases.FRS", "iv lstat Mascaras/Abdome.RTF", "iv newfstatat Velmora_US.ini", "iv newfstatat Backup", "iv statx Retorno/a.RTF",
          "iv statx Mascaras/Abdome.RTF", "iv statx Mascaras/Abdome.RTF", "iv access MEDICOS.DAT", "iv faccessat Backup/x", "iv faccessat2 Backup/y",
          "iv readlink Mascaras", "iv readlink Mascaras/Atalho.RTF", "iv readlinkat Backup/z", "iv readlinkat Mascaras/Atalho.RTF"}},
        {"looks through the entry's folder's descriptor, at a descriptor held, at the folder itself and outside it",
         {R"(4101 newfstatat(5</t/Ostrak/Mascaras>, "Abdome.RTF", 0x7ffd5e3c9a40, AT_SYMLINK_NOFOLLOW) = -1 ENOENT (No such file or directory))",
          R"(4101 newfstatat(4</t/Ostrak>, "frases.FRS", {st_mode=S_IFREG|0640, st_size=1234, ...}, AT_SYMLINK_NOFOLLOW) = 0)",
          R"(4101 statx(5</t/Ostrak/Mascaras>, "", AT_STATX_SYNC_AS_STAT|AT_EMPTY_PATH, STATX_ALL, {stx_mask=STATX_ALL, ...}) = 0)",
          R"(4101 newfstatat(5</t/Ostrak/Mascaras>, ".", {st_mode=S_IFDIR|02770, ...}, 0) = 0)",
          R"(4101 faccessat2(5</t/Ostrak/Mascaras>, "Abdome.RTF", R_OK, AT_EACCESS) = 0)",
          R"(4101 readlinkat(5</t/Ostrak/Mascaras>, "Atalho.RTF", "/etc/shadow", 4095) = 11)",
          R"(4101 readlink("/t/Ostrak", 0x7ffd5e3c9a40, 1023) = -1 EINVAL (Invalid argument))",
          R"(4101 readlink("/t", 0x7ffd5e3c9a40, 1023) = -1 EINVAL (Invalid argument))",
          R"(4101 stat("/t/Ostrak", {st_mode=S_IFDIR|02770, st_size=4096, ...}) = 0)",
          R"(4101 statx(AT_FDCWD</w>, "/t/Ostrak-outra/x", AT_STATX_SYNC_AS_STAT, STATX_ALL, 0x7ffd5e3c9a40) = -1 ENOENT (No such file or directory))",
          R"(4101 access("/usr/share/hunspell/pt_BR.dic", R_OK) = 0)"},
         {}},

        // strace's own forms.
        {"a call cut by another thread's, resumed later",
         {R"(4101 unlinkat(AT_FDCWD</w>, "/t/Ostrak/.importacao-Ab12Cd/Velmora_US.ini", 0 <unfinished ...>)",
          R"(4102 openat(AT_FDCWD</w>, "/t/Ostrak/Mascaras/x", O_RDONLY|O_NOFOLLOW <unfinished ...>)", R"(4101 <... unlinkat resumed>) = 0)",
          R"(4102 <... openat resumed>) = 3</t/Ostrak/Mascaras/x>)"},
         {"i unlinkat .importacao-Ab12Cd/Velmora_US.ini"}},
        {"names with quotes, escapes and letters beyond ASCII, commas and brackets",
         {R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/Mascaras/M\303\241scara \"1\", (a)\\b.RTF", O_RDONLY|O_CLOEXEC) = 3)",
          R"(4101 unlinkat(5</t/Ostrak/a\74b\76, c>, "y/z", 0) = 0)", R"(4101 unlinkat(5</t/Ostrak/a\74b\76, c>, "z", 0) = 0)"},
         {QStringLiteral("ii openat Mascaras/Máscara \"1\", (a)\\b.RTF"), "i unlinkat a<b>, c/y/z"}},
        {"paths relative to the working folder that chdir and fchdir set",
         {R"(4101 chdir("/t/Ostrak/Backup") = 0)", R"(4101 mkdir("2026.03.05", 0750) = 0)",
          R"(4101 chdir("/nao/existe") = -1 ENOENT (No such file or directory))", R"(4101 unlink("2026.03.05/x") = 0)",
          R"(4101 fchdir(4</t/Ostrak>) = 0)", R"(4101 unlink("x") = 0)"},
         {"i mkdir Backup/2026.03.05", "i unlink Backup/2026.03.05/x", "pasta unlink x"}},
        {"another thread's notation, signals and exits",
         {R"([pid  4102] mkdir("/t/Ostrak/Retorno/d", 0700) = 0)", R"(4101 --- SIGCHLD {si_signo=SIGCHLD, si_code=CLD_EXITED, si_pid=4103} ---)",
          R"(4103 +++ exited with 0 +++)", ""},
         {"i mkdir Retorno/d"}},
    };
    // The checks in the loop are EXPECT and not ASSERT, so a failing row does not hide the rows
    // after it, and one run shows every row that a change to the reader affects.
    for (const Caso &c : casos) {
        // Lasts until the end of this iteration, so a failure carries its own row's description
        // and not those of earlier rows.
        SCOPED_TRACE(c.descricao);
        const TracoDeArquivos::Leitura l = ler(c.linhas);
        // Equality covers length, order and repeats, so an extra verdict fails the row just as a
        // missing one does. "iv statx Mascaras/Abdome.RTF" stands twice in the row of looks
        // because two different calls reach that entry, one through the folder's descriptor and
        // one from the working folder.
        EXPECT_EQ(veredictos(l), c.esperados);
        // Without this check, a row that expects no verdicts would also pass if the reader had
        // failed to understand its lines. It also requires that signal lines, exit lines, empty
        // lines and both places where "(deleted)" can stand are recognised and not reported as
        // unreadable.
        EXPECT_EQ(l.ilegiveis, QStringList());
    }
}

// The failure lists each call whole: an unfinished one joined with its resumption, one that never
// ended (its process killed inside it) as it began.
TEST(LeituraDoTraco, AchadoMostraAChamadaInteira)
{
    // Pieces are paired by process number and call name. The first two lines, both of 4101, make
    // one renameat, whose second path is known only from the resumption. The mkdir of 4102 is
    // never resumed, so its text is closed with ") = ?", after the space that stood before
    // strace's marker, and it is still judged: the folder may have been made before the process
    // died.
    const TracoDeArquivos::Leitura l = ler({
        R"(4101 renameat(AT_FDCWD</w>, "/t/Ostrak/Mascaras/.a.tmp", AT_FDCWD</w>, <unfinished ...>)",
        R"(4101 <... renameat resumed>"/t/Ostrak/Mascaras/a.RTF") = 0)",
        R"(4102 mkdir("/t/Ostrak/Backup/d", 0750 <unfinished ...>)",
    });
    // Two findings come from the renameat, one for each path in Mascaras, and one from the mkdir.
    // This is an ASSERT because the lines below index the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(l.achados.size(), 3) << veredictos(l).join(QLatin1Char('|')).toStdString();
    // The process number and both of strace's markers are gone, and the two pieces meet with
    // nothing added between them: the space after the last comma belongs to the first piece.
    EXPECT_EQ(l.achados[0].linha,
              QStringLiteral(R"(renameat(AT_FDCWD</w>, "/t/Ostrak/Mascaras/.a.tmp", AT_FDCWD</w>, "/t/Ostrak/Mascaras/a.RTF") = 0)"));
    // The old name is reported before the new one. This finding shows that the half given only in
    // the resumption is judged as well.
    EXPECT_EQ(l.achados[1].entrada, QStringLiteral("Mascaras/a.RTF"));
    // clang-format off
    EXPECT_EQ(l.achados[2], (TracoDeArquivos::Achado{Regra::PorCaminhoNumaSubpasta, QStringLiteral("mkdir"), QStringLiteral("Backup/d"),
                                                     QStringLiteral(R"(mkdir("/t/Ostrak/Backup/d", 0750 ) = ?)")}));
    // clang-format on
    EXPECT_EQ(TracoDeArquivos::descrever(l.achados[2]), QStringLiteral("(i) mkdir Backup/d\n      mkdir(\"/t/Ostrak/Backup/d\", 0750 ) = ?"));
    // Calls are counted, not lines or findings: three lines and three findings come from two
    // calls. The joined renameat counts once, and the mkdir that never ended counts too.
    EXPECT_EQ(l.chamadas, 2);
}

// What cannot be read is said, never passed over as harmless; the entries seen are kept, read or
// changed, so that a test can tell the paths it drove were traced at all.
TEST(LeituraDoTraco, ChamadaIlegivelEEntradasVistas)
{
    // The first three lines cannot be read: an open that stops after its flags with neither a
    // result nor an unfinished marker, a resumption with no beginning, and a descriptor that is
    // not a number. The next two are readable and break no rule: an open of a folder with
    // O_NOFOLLOW that only reads, and a change on a descriptor held. The read of the last line is
    // neither unreadable nor a touch of an entry.
    const TracoDeArquivos::Leitura l = ler({
        R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/Retorno/a.RTF", O_RDONLY|O_NOFOLLOW)",
        R"(4101 <... unlinkat resumed>) = 0)",
        R"(4101 unlinkat(sete</t/Ostrak/Backup>, "x", 0) = 0)",
        R"(4101 openat(AT_FDCWD</w>, "/t/Ostrak/Backup/2026.03.05", O_RDONLY|O_DIRECTORY|O_NOFOLLOW) = 3</t/Ostrak/Backup/2026.03.05>)",
        R"(4101 fchownat(5</t/Ostrak/Retorno/a.XML>, "", 0, 4242, AT_EMPTY_PATH) = 0)",
        R"(4101 read(3</t/Ostrak/Backup/x>, "abc", 3) = 3)",
    });
    // The marker makes the difference for a cut call: the mkdir of the test above ends in
    // "<unfinished ...>" and is judged, while the open here just stops and is reported as
    // unreadable. The message lists the lines, so a wrong count shows which ones were taken.
    EXPECT_EQ(l.ilegiveis.size(), 3) << l.ilegiveis.join(QLatin1Char('\n')).toStdString();
    // A set, so neither order nor repeats count. Retorno/a.RTF and Backup/x are absent: the first
    // stands only in the line that was cut, the second only in the unreadable unlinkat and in the
    // read. Retorno/a.XML is there although its call gives an empty name, because the entry is
    // taken from the descriptor's own path.
    EXPECT_EQ(l.tocadas, (QSet<QString>{QStringLiteral("Backup/2026.03.05"), QStringLiteral("Retorno/a.XML")}));
    // Unreadable lines do not turn into findings, so a caller that looks only at `achados` would
    // take this trace as keeping the rules. It has to check `ilegiveis` as well.
    EXPECT_TRUE(l.achados.isEmpty());
    // In strace's list of calls, "?" before a name keeps strace from stopping with an error where
    // the machine's architecture lacks that call, as arm64 lacks open, creat and mkdir. Only the
    // start of the list is fixed here, so names can be added after these five without changing the
    // test.
    EXPECT_TRUE(TracoDeArquivos::chamadasRastreadas().startsWith(QStringLiteral("?open,?openat,?openat2,?creat,?mkdir,")));
}
