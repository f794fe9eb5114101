#pragma once
// Several files of a folder replaced as one through a journal, and the sweep of the temporary
// files that writes killed halfway left behind.

#include "GravacaoSegura.h"
#include "PastaAberta.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace TextoArquivo {

struct LugarDoDiario;

// Several files of the configuration folder (or of a folder inside it) replaced as one, also
// across a killed process or a power loss. Every new file is first written whole beside its
// place (GravacaoSegura, a ".TMP" name); then a journal names each temporary file, its place, the
// digest of its bytes and its identity (device and inode); then the files are renamed into their
// places, in the order given, and the journal removed. A process killed before the journal was written leaves every file as it was
// (and ".TMP" files that removerTemporariosAbandonados removes, or keeps aside, at the next start,
// after the journals were completed); killed after, the next start (concluirInterrompida)
// completes the renames, so the files end wholly new and never as a mix. A failure that is no kill
// puts back what was already replaced, as one write too: what the files held is written beside
// them, and a journal names it before the first is put back.
// Two kinds of write keep their journals apart. A write of the folder's own files (settings, sets,
// the phrase bank: files every member of the group may write anyway) keeps its journal in the
// folder (nomeDoDiario()), which any member's program completes. A write into a folder where each
// file is its writer's (sticky: the plug-in's "Retorno") keeps it in this account's own folder
// (pastaDaConta, diarioDaConta()), where no other account reaches it: only this account completes
// it. One write is of one kind, and of kMaximoDeArquivos files at most. Holds the
// configuration-folder lock while it works, and its journal's TravaDeGravacao from the journal to
// its removal.
class GravacaoUnica
{
public:
    explicit GravacaoUnica(const QString &pasta);
    ~GravacaoUnica();
    GravacaoUnica(const GravacaoUnica &) = delete;
    GravacaoUnica &operator=(const GravacaoUnica &) = delete;

    // Writes bytes whole into a temporary file beside caminho (inside pasta); caminho itself is
    // not touched yet. False, with the reason, when that failed (the whole write is then given up
    // by its caller; the temporary files go with this object). With `afastarPara` (a name beside
    // caminho, nomeAoLado): what stands at caminho could not be read, and the write moves it there,
    // whole, just before it puts the new file in its place; the journal names that move too, so
    // the next start finishes it with the rest.
    // What stood at caminho is read first (a failure gives it back), no further than `limite`
    // bytes, the size its kind may have: a larger file is refused unread, and nothing is written.
    bool acrescentar(const QString &caminho, const QByteArray &bytes, QString *erro, const QString &afastarPara = QString(),
                     qint64 limite = Limite::kQualquer);
    // The same for a file of a folder held open (GravacaoSegura::abrirNaPasta): what it held is
    // read, and it is written, put in its place and, on a failure, given back its old content,
    // all in that folder. caminho (inside this write's folder, as for acrescentar) names the file
    // in the journal and the messages. In a folder where each file is its writer's (sticky),
    // another account's file at caminho is refused before it is read.
    bool acrescentarNaPasta(const PastaAberta &pastaAberta, const QString &caminho, const QByteArray &bytes, QString *erro,
                            qint64 limite = Limite::kQualquer);
    bool vazia() const { return m_arquivos.isEmpty(); }
    // The most files one write holds, and so the most lines a journal of the program holds.
    static constexpr int kMaximoDeArquivos = 16;
    // A check of where the files go (the plug-in's "Retorno" still the configuration folder's),
    // made before each file is put in its place and once more when the write is done: when it fails, every
    // file already placed gets back what it held, and the write fails with the check's reason. So a
    // write that ends refused leaves in place what stood there before it.
    void definirVerificacao(std::function<bool(QString *erro)> verificar) { m_verificar = std::move(verificar); }
    // The journal, then every file in its place. True when every file is in its place; otherwise
    // false, with the reason, and the files as they were. A journal of this kind found once the
    // lock is taken was left by a program killed between its renames: it is completed first, with
    // the checks of concluirInterrompida and the names set by definirNomesDasGravacoes (without
    // them, nothing is written over the folder's journal); when it named a file of this write, that
    // file changed after it was read, and nothing is written (the caller may try again). A write
    // into a folder where each file is its writer's fails, with nothing written, where the account
    // has no folder of its own for the journal.
    bool executar(QString *erro);

    // At program start: completes the writes whose journals a killed process left, this account's
    // own for `pasta` first, then the folder's, and removes each journal; one whose writer still
    // runs (its TravaDeGravacao is held) is left to it. A journal holds no more lines than a write
    // has files, and no more bytes than such lines take: a larger one is refused whole, logged and
    // removed. A line is known by its temporary file's identity, one look at that file (and one at
    // its target when the file is gone: done when the target holds it), never by reading a file; a
    // line of the folder's own files without that identity (an older version's) is refused unread.
    // A line is acted on only when its target is a name a save writes (`aceito`, given
    // the path relative to pasta), its temporary file a name the save makes for that target
    // (ehTemporarioDe, beside it), neither name holds a control character, and no folder between
    // pasta and the temporary file or the target is a link (the rename is made on folders opened
    // without following links). In a folder where each file is its writer's, and in this account's
    // own journal anywhere, a line acts only on a temporary file of this account's and replaces
    // only a file of this account's, or none (root's program is an account like the others); a
    // line of the folder's journal there (an older version's hand-back) also only when the journal
    // names every temporary file its process left in that folder. A line of a folder the writer
    // held open (acrescentarNaPasta) also names that folder's identity, and is carried out in that
    // folder only: one with a check of its own (definirPastaVerificada) renamed within the
    // configuration folder since is found there, by one listing of the configuration folder for the
    // whole completion, and checked under its name now. A line refused or that cannot be completed
    // is logged once and dropped with its journal: its temporary files go to their owner's sweep.
    // A journal not whole is only removed. False, with the reasons, when a line was refused or a
    // file could not be completed.
    static bool concluirInterrompida(const QString &pasta, const std::function<bool(const QString &relativo)> &aceito, QString *erro = nullptr);
    // The names a save writes, for the journals a save of this process finds and completes (set
    // by the program's start-up, with those it completes at start).
    static void definirNomesDasGravacoes(const std::function<bool(const QString &relativo)> &aceito);
    // A folder of the configuration folder whose lines a journal may name only through the program's
    // own opening and check of it (the plug-in's "Retorno": root's, sticky, set-group-ID): the
    // check opens it from the configuration folder held open, by its name there (another when the
    // folder a line names was renamed since), or gives an invalid folder with why. `inteiro` says
    // whether bytes are a whole file of the folder for the target named (a report to its end):
    // without it, no line of the folder's journal is carried out in that folder.
    using AberturaVerificada = std::function<PastaAberta(const PastaAberta &configuracoes, const QString &nome, QString *erro)>;
    using ArquivoInteiro = std::function<bool(const QString &alvo, const QByteArray &bytes)>;
    static void definirPastaVerificada(const QString &nome, AberturaVerificada abrir, ArquivoInteiro inteiro = {});
    static QString nomeDoDiario(); // ".gravacao.diario"
    // This account's own journal of the writes into folders of `pasta` where each file is its
    // writer's (its path whether or not it exists); empty when the account has no folder of its own.
    static QString diarioDaConta(const QString &pasta);

private:
    struct Arquivo {
        QString caminho, absoluto;
        std::optional<QByteArray> antes; // what it held; none: it did not exist
        std::shared_ptr<GravacaoSegura> gravacao; // prepared, not yet in its place
        QByteArray linhaDoDiario;
        QString afastarPara; // the name an unreadable entry at caminho goes to first, beside it
        bool afastado = false; // it went there
        QByteArray pasta; // the identity of the folder held open (acrescentarNaPasta), for the journal
        bool daConta = false; // its folder is one where each file is its writer's
    };
    bool cabeMaisUm(QString *erro) const;
    // Puts back what the files before `ate` held, under a journal of its own in `diario`; the
    // caller then ends that journal. False, with nothing changed, when what they held could not be
    // written beside them or that journal could not be written.
    bool desfazer(qsizetype ate, const LugarDoDiario &diario);
    // Leaves the prepared new files where they are, for the journal's completion at the next start.
    void deixarParaOProximoInicio();
    // `caminho` made absolute when it lies inside the folder; else empty, with why in `erro`.
    QString dentroDaPasta(const QString &caminho, QString *erro) const;
    // The journal's line of a prepared write of `bytes` to `absoluto`: with where an unreadable
    // file there goes first, and with the identity of the folder held open, when given.
    QByteArray linhaDoDiario(const GravacaoSegura &gravacao, const QString &absoluto, const QByteArray &bytes, const QString &afastarPara,
                             const QByteArray &pasta) const;
    QString m_pasta;
    QList<Arquivo> m_arquivos;
    std::function<bool(QString *erro)> m_verificar;
};

// Removes from the folder every ".TMP" file of this account that no running process is writing:
// one named after a process that has ended (a write that was killed halfway; a process that holds
// its number since, of another account or started after the file's last change, is no writer of
// it), one named after this process (no write of ours is in progress between two operations) and
// one without a process number (the older fixed names). Another account's temporary files, and a
// file of this account's under more names than one (a member linked it), are looked at once and stay. A temporary file of
// another running instance stays, and so does every one that a journal of GravacaoUnica names (in
// the folder or in a folder above it, up to the configuration folder): a write killed between its
// renames is completed from it at the next start. In a folder where each file is its writer's only
// this account's own journal speaks for its files (nothing another account can write in the shared
// folder, a journal, a link or a lock file, does); elsewhere a folder's journal does when it is
// this account's, root's or its folder's owner's, and one of another account that names this
// account's files is ignored, and logged. The names removed are added to removidos; false (with the reasons in erro) when one
// could not be removed.
// `guardar`, when given, is asked first for each temporary file about to be removed, with its name
// and the name of the file it was written for: true when it kept the file elsewhere (a killed
// journaled write whose journal is gone), and then it is not removed.
using GuardaDeTemporario = std::function<bool(const PastaAberta &pasta, const QString &temporario, const QString &alvo)>;
bool removerTemporariosAbandonados(const QString &pasta, QStringList *removidos = nullptr, QString *erro = nullptr,
                                   const GuardaDeTemporario &guardar = {});
// The same in a folder held open where no journaled write puts files (one account's day folder of
// backups): reached by its descriptor, whatever a member renamed meanwhile.
bool removerTemporariosAbandonados(const PastaAberta &pasta, QStringList *removidos = nullptr, QString *erro = nullptr);

} // namespace TextoArquivo
