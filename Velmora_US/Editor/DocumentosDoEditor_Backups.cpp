// The backup copy of every saved report and the pruning of old backups at close.
//
// Every account of the group that shares the configuration folder keeps its backups in the one
// folder "Backup", one folder per day, and each account's backups stay its own: a member of the
// group may plant names, links and folders there, rename what it may and remove what it may. So
// in the shared folder "Backup" is used only when it is root's, set-group-ID and sticky (no member
// can rename or remove another's day folder), and each day folder is one account's own, which the
// group reads and writes nothing in (drwxr-s---): a member can neither remove, rename nor add an
// entry there. The day's name ("2026.03.05") goes to the first account that makes it; the others
// make one of their own under the day's name and six letters and digits drawn at random
// ("2026.03.05-k3j9x1"), which no member can take first. The close prunes only this account's own
// day folders: its days of use are the days of its folders that hold a backup of its own, and a
// folder of another account, whatever its name, date or number of entries, is neither counted nor
// opened. Every folder is opened from the one above it, following no link.

#include "DocumentosDoEditor.h"

#include "DireitosDoGrupo.h"
#include "EditorDeLaudos.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "RtfWriter.h"
#include "WPRichText.h"

#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TextoArquivo::EntradaDaPasta;
using TextoArquivo::PastaAberta;
using TextoArquivo::TipoDeEntrada;

namespace {

constexpr int kDiasDeBackup = 30;
// The names drawn at random for a day folder of this account's before it gives up (each taken
// already by another entry).
constexpr int kNomesSorteados = 8;
constexpr int kLetrasSorteadas = 6;

// The date of a day folder of the backups ("2026.03.05", or with the letters and digits of another
// account's folder of the same day, "2026.03.05-k3j9x1"); none for any other name, or for a name of
// that shape that is no date ("2026.02.31").
QDate diaDaPasta(const QString &nome)
{
    static const QRegularExpression dia(QStringLiteral("^([0-9]{4})\\.([0-9]{2})\\.([0-9]{2})(-[a-z0-9]{%1})?$").arg(kLetrasSorteadas));
    const QRegularExpressionMatch m = dia.match(nome);
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
}

QString letrasSorteadas()
{
    static const char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString r;
    for (int i = 0; i < kLetrasSorteadas; ++i)
        r += QLatin1Char(kLetras[QRandomGenerator::system()->bounded(int(sizeof(kLetras) - 1))]);
    return r;
}

bool compartilhada(const PastaAberta &pasta)
{
    struct stat st = {};
    return pasta.estado(&st) && (st.st_mode & S_ISGID);
}

enum class Uso { Gravar, Excluir };

QString caminhoDoBackup()
{
    return Descobre_Pasta_de_Configuracoes() + QStringLiteral("Backup");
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
// backups; invalid, with why in erro (empty when there is simply nothing to prune), otherwise.
// In one account's own configuration folder (not set-group-ID) it is that folder's as it stands,
// made when a backup is written. In the shared one only root's "Backup", set-group-ID and sticky,
// is used: the account that owned it, or any member where it is not sticky, could rename or remove
// the others' day folders. Root's program makes it when missing and gives root's those rights, as
// the set-up does; any other (a member's, a link, a file, and a missing one for another account)
// is refused with what mends it, and nothing is written or removed through it.
PastaAberta abrirBackup(Uso uso, QString *erro)
{
    const QString caminho = caminhoDoBackup();
    const QString conselho = conselhoDaPreparacao();
    QString motivo;
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(caminho, &motivo);
    if (!lugar.valido()) {
        *erro = comConselho(motivo, conselho);
        return {};
    }
    const bool doGrupo = compartilhada(lugar.pasta);
    const bool raiz = ::geteuid() == 0;
    // A link, a FIFO or a file a member put in its place is neither followed nor opened.
    PastaAberta backup = lugar.pasta.descer(lugar.nome, &motivo);
    if (!backup.aberta() && errno != ENOENT) {
        *erro = comConselho(motivo, conselho);
        return {};
    }
    if (!backup.aberta()) {
        if (uso == Uso::Excluir) {
            erro->clear();
            return {};
        }
        if (doGrupo && !raiz) {
            *erro = QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la. ").arg(caminho) + conselho;
            return {};
        }
        backup =
            lugar.pasta.criarSubpasta(lugar.nome, doGrupo ? TextoArquivo::AcessoDoGrupo::CadaUmOSeu : TextoArquivo::AcessoDoGrupo::Laudos, &motivo);
        if (!backup.aberta()) {
            *erro = comConselho(motivo, conselho);
            return {};
        }
    }
    if (!backup.aberta() || !doGrupo)
        return backup;
    // Root's own gets the rights it should have (an older version made it otherwise).
    if (raiz)
        TextoArquivo::darDireitosDePastaCompartilhada(backup, TextoArquivo::AcessoDoGrupo::CadaUmOSeu);
    struct stat st = {};
    if (!backup.estado(&st)) {
        *erro = comConselho(QStringLiteral("não foi possível abrir a pasta \"%1\": %2").arg(caminho, TextoArquivo::textoDoErrno(errno)), conselho);
        return {};
    }
    const QString nada = uso == Uso::Gravar ? QStringLiteral("nenhum backup é gravado nela") : QStringLiteral("nenhum backup é excluído nela");
    if (st.st_uid != 0) {
        *erro = QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a root; %3, porque a conta dona poderia apagar os backups das outras. %4")
                    .arg(caminho, TextoArquivo::nomeDaConta(st.st_uid), nada, conselho);
        return {};
    }
    if ((st.st_mode & (S_ISVTX | S_ISGID)) != (S_ISVTX | S_ISGID)) {
        *erro = QStringLiteral("a pasta \"%1\" não está protegida como deve (drwxrws--T): sem isso, uma conta do grupo poderia apagar os backups "
                               "de outra; %2. %3")
                    .arg(caminho, nada, conselho);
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

// This account's entries of its day folder `nome` removed (never a folder in it, which the program
// never makes, nor another account's entry), then the folder itself when nothing stayed. True when
// everything of this account's went; false, with why, otherwise.
bool removerDia(const PastaAberta &backup, const QString &nome, QString *erro)
{
    const PastaAberta pasta = pastaPropria(backup, nome, false);
    if (!pasta.aberta())
        return true; // gone meanwhile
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
        if (tipo == TipoDeEntrada::Pasta || st.st_uid != ::geteuid()) {
            ficou = true;
            continue;
        }
        if (!pasta.remover(e.nome, erro))
            return false;
    }
    if (ficou || ::unlinkat(backup.fd(), QFile::encodeName(nome).constData(), AT_REMOVEDIR) == 0 || errno == ENOENT || errno == ENOTEMPTY)
        return true;
    *erro = QStringLiteral("não foi possível excluir %1: %2").arg(backup.caminhoDe(nome), TextoArquivo::textoDoErrno(errno));
    return false;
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

PastaAberta TDocumentosDoEditor::pastaDoBackup(const QDate &dia, QString *erro)
{
    QString descartado;
    if (!erro)
        erro = &descartado;
    const PastaAberta backup = abrirBackup(Uso::Gravar, erro);
    if (!backup.aberta())
        return {};
    const bool doGrupo = compartilhada(backup);
    const auto propria = [&](const QString &nome) { return pastaPropria(backup, nome, doGrupo); };
    const QString doDia = dia.toString(QStringLiteral("yyyy.MM.dd"));
    if (PastaAberta pasta = propria(doDia); pasta.aberta())
        return pasta;
    // The day's folder this process found or made last, looked at first: a save costs a look or
    // two however many names others planted.
    static QString lembrada;
    const QString prefixo = doDia + QLatin1Char('-');
    if (lembrada.startsWith(prefixo))
        if (PastaAberta pasta = propria(lembrada); pasta.aberta())
            return pasta;
    // Then every other name of the day, from the names the process knows of the folder (no listing
    // of its own however many a member planted), each looked at once and only this account's own
    // opened: a folder of its own made earlier is found wherever its name sorts among them.
    QStringList outros;
    for (const QString &nome : backup.nomesComPrefixo(prefixo))
        if (diaDaPasta(nome) == dia)
            outros.append(nome);
    outros.sort();
    for (const QString &nome : std::as_const(outros))
        if (PastaAberta pasta = propria(nome); pasta.aberta()) {
            lembrada = nome;
            return pasta;
        }
    // A folder of its own: under the day's name when nothing has it, else under a name drawn at
    // random. A name another entry holds (made meanwhile) is passed over.
    for (int tentativa = 0; tentativa <= kNomesSorteados; ++tentativa) {
        const QString nome = tentativa == 0 ? doDia : doDia + QLatin1Char('-') + letrasSorteadas();
        if (tentativa == 0 && backup.tipo(nome) != TipoDeEntrada::Nenhuma)
            continue;
        QString motivo;
        if (backup.criarSubpasta(nome, TextoArquivo::AcessoDoGrupo::SoDoDono, &motivo).aberta()) {
            if (PastaAberta pasta = propria(nome); pasta.aberta()) {
                lembrada = nome;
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

bool TDocumentosDoEditor::gravarBackup(const QByteArray &rtf, const QString &arquivo, const QDateTime &agora, QString *erro)
{
    QString descartado;
    if (!erro)
        erro = &descartado;
    const PastaAberta dia = pastaDoBackup(agora.date(), erro);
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
    QString erro;
    try {
        RtfWriter w;
        if (gravarBackup(w.escrever(m_texto->document(), m_texto->pagina()), FileName, relogio(), &erro))
            return;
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
        QString erro;
        const PastaAberta backup = abrirBackup(Uso::Excluir, &erro);
        if (!backup.aberta()) {
            if (!erro.isEmpty())
                Alimenta_Log(kErro + semPontoFinal(erro));
            return;
        }
        // This account's days of use up to today, oldest first: the days of its own day folders
        // that hold a backup of its own (each closed to the group's writes, should an older
        // version have left it open). Only folders named for a real day count; a later day
        // (planted, or made under a clock set wrong) takes no real day's place. Another account's
        // folder costs one look, and is neither opened nor counted.
        const bool doGrupo = compartilhada(backup);
        QMap<QDate, QStringList> dias;
        QList<EntradaDaPasta> entradas;
        backup.listar(&entradas);
        for (const EntradaDaPasta &e : std::as_const(entradas)) {
            const QDate dia = e.tipo == TipoDeEntrada::Pasta ? diaDaPasta(e.nome) : QDate();
            if (!dia.isValid() || dia > hoje)
                continue;
            const PastaAberta pasta = pastaPropria(backup, e.nome, doGrupo);
            if (!pasta.aberta())
                continue;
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
                dias[dia].append(e.nome);
                break;
            case Conteudo::Nada:
                // Made, and no backup written in it: it goes, unless it is today's, which another
                // program of this account may be writing in.
                if (dia < hoje && !removerDia(backup, e.nome, &erro))
                    Alimenta_Log(kErro + erro);
                break;
            case Conteudo::SoDeOutros:
                break;
            }
        }
        // The oldest days beyond the 30 most recent go, each with this account's own entries.
        qsizetype sobram = dias.size() - kDiasDeBackup;
        for (auto dia = dias.cbegin(); sobram > 0; ++dia, --sobram) {
            for (const QString &nome : dia.value())
                if (!removerDia(backup, nome, &erro))
                    Alimenta_Log(kErro + erro);
        }
    } catch (const std::exception &e) {
        Alimenta_Log(kErro + QString::fromUtf8(e.what()));
    }
}
