// The backup copy of every saved report and the pruning of old backups at close.
//
// Every account of the group that shares the configuration folder keeps its backups in the one
// folder "Backup", one folder per day, and each account's backups stay its own: a member of the
// group may plant names, links and folders there, rename what it may, remove what it may, link
// another account's files it may write and move them, and move "Backup" itself away. So in the
// shared folder "Backup" is used only when it is root's, set-group-ID and sticky (no member can
// rename or remove another's day folder), and each day folder is one account's own, which the group
// reads and writes nothing in (drwxr-s---): a member can neither remove, rename nor add an entry
// there. The day's name ("2026.03.05") goes to the first account that makes it; the others make one
// of their own under the day's name and six letters and digits drawn at random ("2026.03.05-k3j9x1"),
// which no member can take first.
//
// What is this account's is what its own program wrote, not what a name, an owner or a date says:
// the program records each day folder it makes (its name and identity) in the account's own folder
// below the home the system names for it (PastasUsadas), where no other account reaches and which
// no session's HOME or XDG_STATE_HOME moves, and a save writes only into a day folder so
// recorded. The close prunes only those: its days of use are the recorded folders that still stand
// under their names, with their identities, and hold a backup of this account's; it keeps the 30
// most recent, and removes this account's files in the others. A folder no record names (an older
// version's, the set-up's, anything a member arranged) is never counted, written in or pruned. The
// record also keeps which "Backup" was used: when the folder at the name is another and the days
// written before are not in it, the physician is told where that folder went, and who brings it
// back. Every folder is opened from the one above it, following no link.

#include "DocumentosDoEditor.h"

#include "DireitosDoGrupo.h"
#include "EditorDeLaudos.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "PastasUsadas.h"
#include "RtfWriter.h"
#include "WPRichText.h"

#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TextoArquivo::EntradaDaPasta;
using TextoArquivo::Identidade;
using TextoArquivo::PastaAberta;
using TextoArquivo::Pasta;
using TextoArquivo::PastasUsadas;
using TextoArquivo::TipoDeEntrada;
using TextoArquivo::diaDoNome;

namespace {

constexpr int kDiasDeBackup = 30;
// The names drawn at random for a day folder of this account's before it gives up (each taken
// already by another entry).
constexpr int kNomesSorteados = 8;

bool compartilhada(const PastaAberta &pasta)
{
    struct stat st = {};
    return pasta.estado(&st) && (st.st_mode & S_ISGID);
}

enum class Uso { Gravar, Excluir };

QString caminhoDoBackup()
{
    return Descobre_Pasta_de_Configuracoes() + TextoArquivo::nomeDaPasta(Pasta::Backup);
}

// A text that ends a sentence without its final period: the log adds one to every line.
QString semPontoFinal(QString texto)
{
    while (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto;
}

// Why no backup could be written and who mends it, in one text: `motivo`, then `conselho` (a
// sentence that ends with its period).
QString comConselho(const QString &motivo, const QString &conselho)
{
    return semPontoFinal(motivo) + QStringLiteral(". ") + conselho;
}

// What mends a "Backup" the program may not use: the README's set-up, which only root runs.
QString conselhoDaPreparacao()
{
    return TextoArquivo::aoAdministrador(
        QStringLiteral("prepare a pasta com o comando \"bash tools/velmora.sh pasta\" do README, executado como root."));
}

// What mends a backup that could not be written in a "Backup" the program may use.
QString conselhoDaGravacao()
{
    return TextoArquivo::aoAdministrador(
        QStringLiteral("verifique a pasta \"%1\": cada conta precisa criar nela uma pasta sua a cada dia, e o disco precisa de espaço livre.")
            .arg(caminhoDoBackup()));
}

// The configuration folder's "Backup", held open, where this account may keep and prune its
// backups; invalid otherwise, with why in `motivo` (empty when there is simply nothing to prune)
// and what mends it in `conselho` (a sentence that ends with its period).
// In one account's own configuration folder (not set-group-ID) it is that folder's as it stands,
// made when a backup is written. In the shared one only root's "Backup", set-group-ID and sticky,
// is used: the account that owned it, or any member where it is not sticky, could rename or remove
// the others' day folders. Root's program makes it when missing and gives root's those rights, as
// the set-up does; any other (a member's, a link, a file, and a missing one for another account)
// is refused with what mends it, and nothing is written or removed through it.
PastaAberta abrirBackup(Uso uso, QString *motivo, QString *conselho)
{
    const QString caminho = caminhoDoBackup();
    *conselho = conselhoDaPreparacao();
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(caminho, motivo);
    if (!lugar.valido())
        return {};
    const bool doGrupo = compartilhada(lugar.pasta);
    const bool raiz = ::geteuid() == 0;
    // A link, a FIFO or a file a member put in its place is neither followed nor opened.
    PastaAberta backup = lugar.pasta.descer(lugar.nome, motivo);
    if (!backup.aberta() && errno != ENOENT)
        return {};
    if (!backup.aberta()) {
        if (uso == Uso::Excluir) {
            motivo->clear();
            return {};
        }
        if (doGrupo && !raiz) {
            *motivo = QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la").arg(caminho);
            return {};
        }
        backup =
            lugar.pasta.criarSubpasta(lugar.nome, doGrupo ? TextoArquivo::AcessoDoGrupo::CadaUmOSeu : TextoArquivo::AcessoDoGrupo::Laudos, motivo);
        if (!backup.aberta())
            return {};
    }
    if (!doGrupo)
        return backup;
    // Root's own gets the rights it should have (an older version made it otherwise).
    if (raiz)
        TextoArquivo::darDireitosDePastaCompartilhada(backup, TextoArquivo::AcessoDoGrupo::CadaUmOSeu);
    struct stat st = {};
    if (!backup.estado(&st)) {
        *motivo = QStringLiteral("não foi possível abrir a pasta \"%1\": %2").arg(caminho, TextoArquivo::textoDoErrno(errno));
        return {};
    }
    const QString nada = uso == Uso::Gravar ? QStringLiteral("nenhum backup é gravado nela") : QStringLiteral("nenhum backup é excluído nela");
    if (st.st_uid != 0) {
        *motivo = QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a root; %3, porque a conta dona poderia apagar os backups das outras")
                      .arg(caminho, TextoArquivo::nomeDaConta(st.st_uid), nada);
        return {};
    }
    if ((st.st_mode & (S_ISVTX | S_ISGID)) != (S_ISVTX | S_ISGID)) {
        *motivo = QStringLiteral("a pasta \"%1\" não está protegida como deve (drwxrws--T): sem isso, uma conta do grupo poderia apagar os backups "
                                 "de outra; %2")
                      .arg(caminho, nada);
        return {};
    }
    return backup;
}

// The folder `nome` of the backups, held open, when it is this account's own; invalid for another
// account's, a link, anything but a folder. One look at the entry, then the folder itself. In the
// shared folder (`doGrupo`) one an older version made open to the group's writes is closed to them.
PastaAberta pastaPropria(const PastaAberta &backup, const QString &nome, bool doGrupo)
{
    struct stat st = {};
    if (backup.tipo(nome, &st) != TipoDeEntrada::Pasta || st.st_uid != ::geteuid())
        return {};
    PastaAberta pasta = backup.descer(nome);
    if (!pasta.aberta() || !pasta.estado(&st) || st.st_uid != ::geteuid())
        return {};
    if (doGrupo)
        TextoArquivo::darDireitosDePastaCompartilhada(pasta, TextoArquivo::AcessoDoGrupo::SoDoDono);
    return pasta;
}

// What this account's day folder holds: a backup of its own (a regular file of this account's),
// only entries of others (an older version's day folders were shared), or nothing.
enum class Conteudo { BackupProprio, SoDeOutros, Nada };

Conteudo conteudo(const PastaAberta &pasta)
{
    QList<EntradaDaPasta> entradas;
    if (!pasta.listar(&entradas))
        return Conteudo::SoDeOutros; // unread: neither counted nor removed
    for (const EntradaDaPasta &e : std::as_const(entradas)) {
        struct stat st = {};
        if (e.tipo == TipoDeEntrada::Arquivo && pasta.tipo(e.nome, &st) == TipoDeEntrada::Arquivo && st.st_uid == ::geteuid())
            return Conteudo::BackupProprio;
    }
    return entradas.isEmpty() ? Conteudo::Nada : Conteudo::SoDeOutros;
}

// Whether the recorded day folder `dia` stands in `backup` under its name, this account's, with its
// identity: one look.
bool estaNoBackup(const PastaAberta &backup, const PastasUsadas::Dia &dia)
{
    struct stat st = {};
    return backup.tipo(dia.nome, &st) == TipoDeEntrada::Pasta && st.st_uid == ::geteuid() && Identidade::de(st) == dia.pasta;
}

// The recorded day folder `dia` of `backup`, held open (in the shared folder closed to the group's
// writes, should an older version have left it open): invalid when what stands under its name is
// not that folder of this account's. One look at the name.
PastaAberta pastaDoRegistro(const PastaAberta &backup, const PastasUsadas::Dia &dia, bool doGrupo)
{
    PastaAberta pasta = pastaPropria(backup, dia.nome, false);
    if (!pasta.aberta() || Identidade::de(pasta) != dia.pasta)
        return {};
    if (doGrupo)
        TextoArquivo::darDireitosDePastaCompartilhada(pasta, TextoArquivo::AcessoDoGrupo::SoDoDono);
    return pasta;
}

// The recorded day folder `dia`, made in another "Backup" than `backup` (the "Retorno" a member had
// swapped in for it), found in `backup` under another name of its day: the set-up, which brings such
// a folder into "Backup", gives it another name where its own was taken. Its name there, or empty.
// One look at each name of that day.
QString outroNomeDoDia(const PastaAberta &backup, const PastasUsadas::Dia &dia)
{
    const QDate d = diaDoNome(dia.nome);
    if (!d.isValid() || dia.backup == Identidade::de(backup))
        return {};
    for (const QString &nome : backup.nomesComPrefixo(TextoArquivo::nomeDoDia(d))) {
        struct stat st = {};
        if (nome != dia.nome && diaDoNome(nome) == d && backup.tipo(nome, &st) == TipoDeEntrada::Pasta && st.st_uid == ::geteuid()
            && Identidade::de(st) == dia.pasta)
            return nome;
    }
    return {};
}

// The recorded day folder `i` of `registro` in `backup`, as pastaDoRegistro opens it, also where it
// stands under another name of its day (outroNomeDoDia), which the record then takes.
PastaAberta pastaDoRegistro(const PastaAberta &backup, PastasUsadas &registro, qsizetype i, bool doGrupo)
{
    if (PastaAberta pasta = pastaDoRegistro(backup, registro.dias()[i], doGrupo); pasta.aberta())
        return pasta;
    const QString outro = outroNomeDoDia(backup, registro.dias()[i]);
    if (outro.isEmpty())
        return {};
    registro.renomearDia(i, outro);
    return pastaDoRegistro(backup, registro.dias()[i], doGrupo);
}

// This account's regular files of its recorded day folder `dia` removed (nothing else in it: no
// folder, which the program never makes, no link, nothing of another account's), then the folder
// itself when nothing stayed. True when the folder is gone; false, with why when something failed.
bool removerDia(const PastaAberta &backup, const PastasUsadas::Dia &dia, QString *erro)
{
    const PastaAberta pasta = pastaDoRegistro(backup, dia, false);
    if (!pasta.aberta())
        return !estaNoBackup(backup, dia);
    QList<EntradaDaPasta> entradas;
    int codigo = 0;
    if (!pasta.listar(&entradas, &codigo)) {
        *erro = QStringLiteral("não foi possível ler a pasta %1: %2").arg(pasta.caminho(), TextoArquivo::textoDoErrno(codigo));
        return false;
    }
    bool ficou = false;
    for (const EntradaDaPasta &e : std::as_const(entradas)) {
        struct stat st = {};
        const TipoDeEntrada tipo = pasta.tipo(e.nome, &st);
        if (tipo == TipoDeEntrada::Nenhuma)
            continue;
        if (tipo != TipoDeEntrada::Arquivo || st.st_uid != ::geteuid()) {
            ficou = true;
            continue;
        }
        if (!pasta.remover(e.nome, erro))
            return false;
    }
    if (ficou)
        return false;
    // No one but this account and root may rename it in root's sticky "Backup".
    if (::unlinkat(backup.fd(), QFile::encodeName(dia.nome).constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        return true;
    if (errno == ENOTEMPTY)
        return false;
    *erro = QStringLiteral("não foi possível excluir %1: %2").arg(backup.caminhoDe(dia.nome), TextoArquivo::textoDoErrno(errno));
    return false;
}

// What this account's record says of the "Backup" it used before, when the folder at the name is
// another (`backup`, or none) and days it recorded there are not in it: a sentence (without its
// final period) saying where that folder is now, as this account can see, and who brings it back;
// empty when nothing it wrote is missing.
QString backupAnterior(const PastasUsadas &registro, const PastaAberta &backup)
{
    const Identidade usada = registro.pasta(Pasta::Backup);
    if (!usada.valida() || (backup.aberta() && Identidade::de(backup) == usada))
        return {};
    const auto dias = registro.dias();
    const bool falta = std::any_of(dias.cbegin(), dias.cend(),
                                   [&](const PastasUsadas::Dia &d) { return d.backup == usada && (!backup.aberta() || !estaNoBackup(backup, d)); });
    if (!falta)
        return {};
    const QString onde = TextoArquivo::ondeEstaAPasta(usada);
    if (!onde.isEmpty())
        return QStringLiteral("A pasta \"Backup\" em que o Velmora gravava os backups desta conta, com os backups gravados antes, foi movida para "
                              "\"%1\"; o comando a seguir a traz de volta")
            .arg(onde);
    return QStringLiteral("A pasta \"Backup\" em que o Velmora gravava os backups desta conta, com os backups gravados antes, foi movida para um "
                          "lugar que esta conta não vê; o comando a seguir a traz de volta se ela estiver em \"%1\"")
        .arg(PastaAberta::daConfiguracao().caminho());
}

} // namespace

QString TDocumentosDoEditor::nomeDoBackup(const QString &arquivo, const QDateTime &agora)
{
    // The name without folder and without its last extension.
    QString nome = QFileInfo(arquivo).fileName();
    const qsizetype ponto = nome.lastIndexOf(u'.');
    if (ponto > 0)
        nome = nome.left(ponto);
    return agora.toString(QStringLiteral("HH.mm.ss.")) + nome + QStringLiteral(".RTF");
}

PastaAberta TDocumentosDoEditor::pastaDoBackup(const QDate &dia, QString *erro, QString *aviso, QString *semRegistro)
{
    QString descartado, semAviso, semTexto;
    if (!erro)
        erro = &descartado;
    if (!aviso)
        aviso = &semAviso;
    if (!semRegistro)
        semRegistro = &semTexto;
    QString motivo, conselho;
    const PastaAberta backup = abrirBackup(Uso::Gravar, &motivo, &conselho);
    QString problema;
    PastasUsadas registro = PastasUsadas::ler(&problema);
    if (registro.disponivel() && !problema.isEmpty())
        Alimenta_Log(QStringLiteral("Registro das pastas de backup: ") + problema);
    if (!backup.aberta()) {
        // The folder it used before, when someone moved it away: where it is, before who mends it.
        const QString anterior = backupAnterior(registro, backup);
        *erro = comConselho(motivo, anterior.isEmpty() ? conselho : anterior + QStringLiteral(". ") + conselho);
        return {};
    }
    const bool doGrupo = compartilhada(backup);
    const auto propria = [&](const QString &nome) { return pastaPropria(backup, nome, doGrupo); };
    const QString doDia = TextoArquivo::nomeDoDia(dia);
    const Identidade desteBackup = Identidade::de(backup);
    // A record that cannot be written: the run goes on with what it holds (PastasUsadas keeps it for
    // the run), and the physician learns once a run that the backups are no longer pruned.
    const auto gravarRegistro = [&] {
        if (registro.gravar(&problema))
            return;
        Alimenta_Log(QStringLiteral("Registro das pastas de backup: ") + problema);
        static bool dito = false;
        if (std::exchange(dito, true))
            return;
        *semRegistro = QStringLiteral("O laudo e o seu backup foram salvos, mas o Velmora não conseguiu registrar a pasta de backups deste dia "
                                      "(%1). Sem esse registro, os backups desta conta deixam de ser excluídos depois de 30 dias de uso, e a "
                                      "pasta \"%2\" cresce a cada dia. %3")
                           .arg(semPontoFinal(problema), caminhoDoBackup(),
                                TextoArquivo::aoAdministrador(QStringLiteral("verifique a pasta \"%1\": ela precisa ser desta conta, só dela, e o "
                                                                             "disco precisa de espaço livre.")
                                                                  .arg(registro.pastaDaConta().caminho())));
    };
    if (!registro.disponivel()) {
        // No folder of the account's own to record anything in: the day's folder of this account's
        // by its name (the close prunes nothing then).
        if (PastaAberta pasta = propria(doDia); pasta.aberta())
            return pasta;
        QStringList outros;
        for (const QString &nome : backup.nomesComPrefixo(doDia + QLatin1Char('-')))
            if (diaDoNome(nome) == dia)
                outros.append(nome);
        outros.sort();
        for (const QString &nome : std::as_const(outros))
            if (PastaAberta pasta = propria(nome); pasta.aberta())
                return pasta;
    } else {
        // Where the "Backup" used before went: said once a run for each folder found in its place.
        static QSet<QPair<quint64, quint64>> ditos;
        if (const QString anterior = backupAnterior(registro, backup);
            !anterior.isEmpty() && !ditos.contains({registro.pasta(Pasta::Backup).inode, desteBackup.inode})) {
            ditos.insert({registro.pasta(Pasta::Backup).inode, desteBackup.inode});
            *aviso = anterior + QStringLiteral(". ") + conselho;
        }
        // The one used from now on, but the set-up's "Retorno" (a member swapped the two), which the
        // set-up puts back: the "Backup" used stays the one it marked.
        if (TextoArquivo::marcaDe(backup) != Pasta::Retorno)
            registro.usarPasta(Pasta::Backup, desteBackup);
        // The day's folder this account's program recorded, where it still stands: a look or two
        // however many names others planted.
        const auto dias = registro.dias();
        for (qsizetype i = 0; i < dias.size(); ++i) {
            if (diaDoNome(dias[i].nome) != dia)
                continue;
            if (PastaAberta pasta = pastaDoRegistro(backup, registro, i, doGrupo); pasta.aberta()) {
                registro.trocarBackupDoDia(i, desteBackup);
                gravarRegistro();
                return pasta;
            }
        }
        // A folder of its own of the day that holds nothing and that no record of this "Backup"
        // names: one a save killed between making it and recording it left. Taken, and recorded.
        QStringList vazias{doDia};
        for (const QString &nome : backup.nomesComPrefixo(doDia + QLatin1Char('-')))
            if (diaDoNome(nome) == dia)
                vazias.append(nome);
        for (const QString &nome : std::as_const(vazias)) {
            struct stat st = {};
            const bool registrada = std::any_of(registro.dias().cbegin(), registro.dias().cend(),
                                                [&](const PastasUsadas::Dia &d) { return d.nome == nome && d.backup == desteBackup; });
            if (registrada || backup.tipo(nome, &st) != TipoDeEntrada::Pasta || st.st_uid != ::geteuid()
                || std::any_of(registro.dias().cbegin(), registro.dias().cend(),
                               [&](const PastasUsadas::Dia &d) { return d.pasta == Identidade::de(st); }))
                continue;
            if (PastaAberta pasta = propria(nome);
                pasta.aberta() && Identidade::de(pasta) == Identidade::de(st) && conteudo(pasta) == Conteudo::Nada) {
                registro.acrescentarDia({nome, Identidade::de(pasta), desteBackup});
                gravarRegistro();
                return pasta;
            }
        }
    }
    // A folder of its own: under the day's name when nothing has it, else under a name drawn at
    // random. A name another entry holds (made meanwhile) is passed over. Recorded before anything
    // is written in it, so that the close finds the temporary file of a save killed halfway.
    for (int tentativa = 0; tentativa <= kNomesSorteados; ++tentativa) {
        const QString nome = tentativa == 0 ? doDia : TextoArquivo::nomeSorteadoDoDia(dia);
        if (tentativa == 0 && backup.tipo(nome) != TipoDeEntrada::Nenhuma)
            continue;
        motivo.clear();
        if (backup.criarSubpasta(nome, TextoArquivo::AcessoDoGrupo::SoDoDono, &motivo).aberta()) {
            if (PastaAberta pasta = propria(nome); pasta.aberta()) {
                if (registro.disponivel()) {
                    registro.acrescentarDia({nome, Identidade::de(pasta), desteBackup});
                    gravarRegistro();
                }
                return pasta;
            }
        } else if (backup.tipo(nome) == TipoDeEntrada::Nenhuma) {
            *erro = comConselho(motivo, conselhoDaGravacao());
            return {};
        }
    }
    *erro = comConselho(
        QStringLiteral("não foi possível criar uma pasta de backups do dia %1 em %2: os nomes sorteados já existiam").arg(doDia, backup.caminho()),
        conselhoDaGravacao());
    return {};
}

bool TDocumentosDoEditor::gravarBackup(const QByteArray &rtf, const QString &arquivo, const QDateTime &agora, QString *erro, QString *aviso,
                                       QString *semRegistro)
{
    QString descartado;
    if (!erro)
        erro = &descartado;
    const PastaAberta dia = pastaDoBackup(agora.date(), erro, aviso, semRegistro);
    if (!dia.aberta())
        return false;
    // Written in the folder held open: a folder renamed or swapped meanwhile never receives it.
    TextoArquivo::GravacaoSegura gravacao;
    if (gravacao.abrirNaPasta(dia, dia.caminhoDe(nomeDoBackup(arquivo, agora)), erro) && gravacao.escrever(rtf, erro) && gravacao.concluir(erro))
        return true;
    *erro = comConselho(*erro, conselhoDaGravacao());
    return false;
}

void TDocumentosDoEditor::Cria_Copia_Backup_do_Laudo(const QString &FileName)
{
    QString erro, aviso, semRegistro;
    try {
        RtfWriter w;
        if (gravarBackup(w.escrever(m_texto->document(), m_texto->pagina()), FileName, relogio(), &erro, &aviso, &semRegistro)) {
            // The record of the day folders that could not be written: said once a run.
            if (!semRegistro.isEmpty())
                Dialogos::Aviso(semRegistro);
            // Written into a "Backup" that is not the one this account used, which someone moved
            // away with the backups written before: said once, the new folder is the one used now.
            if (!aviso.isEmpty()) {
                Alimenta_Log(QStringLiteral("Backup do laudo gravado numa pasta \"Backup\" nova: ") + semPontoFinal(aviso));
                Dialogos::Aviso(QStringLiteral("O laudo e o seu backup foram salvos, mas a pasta \"%1\" não é mais aquela em que o Velmora gravava "
                                               "os backups. %2")
                                    .arg(caminhoDoBackup(), aviso));
            }
            return;
        }
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    Alimenta_Log(QStringLiteral("Erro ao salvar backup do laudo: ") + semPontoFinal(erro));
    // The physician learns it at the save itself, once a session: until someone mends the folder,
    // the reports saved after it go without a backup too, each of them in the log.
    if (m_semBackupAvisado)
        return;
    m_semBackupAvisado = true;
    Dialogos::Aviso(QStringLiteral("O laudo foi salvo, mas a cópia de segurança (backup) dele não foi gravada: %1\r\n\r\nEnquanto isso não for "
                                   "resolvido, os laudos salvos também ficam sem backup, e o log do Velmora registra cada um; este aviso não se "
                                   "repete até o Velmora ser aberto de novo.")
                        .arg(erro));
}

void TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(const QDate &hoje)
{
    const QString kErro = QStringLiteral("Erro ao excluir backups antigos de laudos: ");
    try {
        QString erro, conselho;
        const PastaAberta backup = abrirBackup(Uso::Excluir, &erro, &conselho);
        if (!backup.aberta()) {
            if (!erro.isEmpty())
                Alimenta_Log(kErro + semPontoFinal(comConselho(erro, conselho)));
            return;
        }
        const bool doGrupo = compartilhada(backup);
        // This account's own day folders that an older version left open to the group's writes are
        // closed to them (each looked at once, and only this account's opened); nothing in them is
        // counted or removed.
        QString problema;
        PastasUsadas registro = PastasUsadas::ler(&problema, false);
        if (doGrupo) {
            QSet<QString> registrados;
            for (const PastasUsadas::Dia &d : registro.dias())
                registrados.insert(d.nome);
            QList<EntradaDaPasta> entradas;
            backup.listar(&entradas);
            for (const EntradaDaPasta &e : std::as_const(entradas)) {
                const QDate dia = e.tipo == TipoDeEntrada::Pasta ? diaDoNome(e.nome) : QDate();
                if (dia.isValid() && dia <= hoje && !registrados.contains(e.nome))
                    pastaPropria(backup, e.nome, true);
            }
        }
        if (!registro.disponivel()) {
            Alimenta_Log(kErro
                         + QStringLiteral("esta conta não tem uma pasta sua onde o Velmora registre os backups que grava (%1); nenhum backup "
                                          "é excluído")
                               .arg(semPontoFinal(problema)));
            return;
        }
        if (!problema.isEmpty())
            Alimenta_Log(kErro + semPontoFinal(problema));
        // The temporary file of a write of the record that a kill cut off.
        TextoArquivo::removerTemporariosAbandonados(registro.pastaDaConta());
        // This account's days of use up to today, oldest first: the day folders its program recorded
        // that still stand in this "Backup" under their names with their identities, holding a backup
        // of this account's. A later day (made under a clock set wrong) takes no real day's place. A
        // record of a folder gone from this "Backup" is dropped; one of another "Backup" (moved away,
        // which the set-up may bring back) is kept.
        const Identidade desteBackup = Identidade::de(backup);
        QMap<QDate, QList<qsizetype>> dias;
        QList<qsizetype> idos;
        for (qsizetype i = 0; i < registro.dias().size(); ++i) {
            const PastaAberta pasta = pastaDoRegistro(backup, registro, i, doGrupo);
            const PastasUsadas::Dia d = registro.dias()[i];
            const QDate dia = diaDoNome(d.nome);
            if (!pasta.aberta()) {
                if (d.backup == desteBackup && !estaNoBackup(backup, d))
                    idos.append(i);
                continue;
            }
            registro.trocarBackupDoDia(i, desteBackup);
            // A backup whose save was killed while it was written left its temporary file here:
            // it goes (another running program of this account may still be writing its own).
            QStringList removidos;
            QString falha;
            if (!TextoArquivo::removerTemporariosAbandonados(pasta, &removidos, &falha))
                Alimenta_Log(kErro + falha.chopped(2));
            if (!removidos.isEmpty())
                Alimenta_Log(QStringLiteral("Arquivos temporários abandonados removidos de %1: %2")
                                 .arg(pasta.caminho(), removidos.join(QStringLiteral(", "))));
            switch (conteudo(pasta)) {
            case Conteudo::BackupProprio:
                if (dia <= hoje)
                    dias[dia].append(i);
                break;
            case Conteudo::Nada:
                // Made, and no backup written in it: it goes, unless it is today's (or later), which
                // another program of this account may be writing in.
                if (dia < hoje) {
                    erro.clear();
                    if (removerDia(backup, d, &erro))
                        idos.append(i);
                    else if (!erro.isEmpty())
                        Alimenta_Log(kErro + erro);
                }
                break;
            case Conteudo::SoDeOutros:
                break;
            }
        }
        // The oldest days beyond the 30 most recent go, each with this account's own files.
        qsizetype sobram = dias.size() - kDiasDeBackup;
        for (auto dia = dias.cbegin(); sobram > 0; ++dia, --sobram) {
            for (const qsizetype i : dia.value()) {
                erro.clear();
                if (removerDia(backup, registro.dias()[i], &erro))
                    idos.append(i);
                else if (!erro.isEmpty())
                    Alimenta_Log(kErro + erro);
            }
        }
        registro.removerDias(idos);
        if (!registro.gravar(&problema))
            Alimenta_Log(kErro + problema);
    } catch (const std::exception &e) {
        Alimenta_Log(kErro + QString::fromUtf8(e.what()));
    }
}
