#pragma once
// The configuration set: which files of the configuration folder travel together (exported,
// imported, reset, refreshed from a central folder) and in which orders, plus the file work those
// operations share: a whole copy that never follows a link, the check that a fetched file really
// is the kind of file its name says, and the replacement of files that keeps a dated copy of what
// it replaces and either completes or puts everything back.
//
// Names are matched without regard to case wherever a file is looked for (in the configuration
// folder, in a chosen folder, in the central folder); a file this code writes always takes the
// spelling of the member lists below (the closing texts: the tab table's rows).

#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include <sys/stat.h>

namespace ConjuntoDeConfiguracoes {

// What a member holds, for the check of fetched copies.
enum class Conteudo {
    Ini, // a settings file: sections and "key=value" lines
    Rtf, // a rich-text document, whole
    BancoDeFrases, // the phrase store (XML with its root element, or the old ini form it is converted from)
    Texto, // plain text lines (the physicians list)
};

struct Membro {
    QString nome; // the spelling this program writes
    Conteudo conteudo;
};

// Members 1 to 25 of an export or import, in copy order: settings file, update switch file,
// hidden tabs, letterhead, physicians list, the twenty closing texts.
QList<Membro> membrosPrincipais();
Membro listaDeMedicos(); // "MEDICOS.DAT" (5), also imported on its own
Membro referenciasRapidas(); // "REFRAP.RTF" (26)
Membro bancoDeFrases(); // "frases.FRS" (27)
QString pastaDeMascaras(); // "Mascaras" (28)

// The central refresh: members 1 to 27 in fetch order, and the order in which staged copies
// replace the local files (the masks come last in both).
QList<Membro> membrosDaAtualizacao();
QList<Membro> ordemDeSubstituicao();
// What a staged copy adds to its member's name.
// clang-format off
inline QString extensaoDeEspera() { return QStringLiteral(".UPDATE"); }

// A reset removes, directly in the configuration folder, every file with these extensions, then
// "local.cfg". The first three kinds are settings and are kept in the reset's folder of copies;
// staged files are copies in transit and are only deleted. Temporary files go as the start's sweep
// takes them (removerTemporariosAbandonados): only this account's, of no write still running or
// named by a journal.
QStringList extensoesGuardadasNoReset();    // "INI", "PLD", "PRE"
// clang-format on
QStringList extensoesApagadasNoReset(); // "UPDATE"

// ---- Files ------------------------------------------------------------------------------------

// The entries of pasta (files, folders, links) whose names equal nome without regard to case,
// the exact spelling first.
QStringList variantes(const QString &pasta, const QString &nome);
// The first of them, or pasta + "/" + nome when there is none.
QString localizar(const QString &pasta, const QString &nome);

// The largest file a member of each kind may be. Settings, the physicians list and the phrase
// store are text of a few hundred kilobytes; rich texts (closing texts, letterhead, masks) may
// carry pictures. A larger file is refused unread.
qint64 tamanhoMaximo(Conteudo conteudo);

// Reads a regular file whole: false, with a reason, for a symbolic link (never followed), a
// folder, a device, a file larger than limite bytes (when limite >= 0; refused before it is read),
// or a file whose size changed while it was read.
bool lerArquivoInteiro(const QString &caminho, QByteArray *bytes, QString *erro, qint64 limite = -1);
// Reads a member of the set from caminho and checks it as lerArquivoInteiro and validar do, with
// the size limit of its kind. False, with the reason, when it must not be used.
bool lerMembro(const QString &caminho, Conteudo conteudo, QByteArray *bytes, QString *motivo);
// Copies a regular file whole (as lerArquivoInteiro reads it) to destino through a temporary
// file and an atomic rename. False, with a reason, when anything failed; destino is then as it was.
bool copiarArquivo(const QString &origem, const QString &destino, QString *erro);

// Whether bytes are a complete file of that kind. An empty file never is; an INI file parses
// (each line a section, a comment or "key=value", and at least one section); the phrase store
// loads with its root element "XML_Configuration" (or is an INI file of the old form); an RTF
// file starts with "{\rtf" and closes its outer group at its end; a text file holds no NUL
// character outside a UTF-16 text.
bool validar(const QByteArray &bytes, Conteudo conteudo, QString *motivo);

// ---- Protected settings -------------------------------------------------------------------------

// A change, carried by an imported or refreshed set, of a setting that only an administrator may
// make: the update location, the configuration source, the two access restrictions, the retired
// refresh switch, the automatic update switch. Every such change is logged.
struct AlteracaoProtegida {
    QString chave;
    QString antes;
    QString depois;
    // "ServidorAtualizacoes: "antes" -> "depois"".
    QString descricao() const;
};
// The protected settings that differ between two states of the settings file and of the update
// switch file (a missing file reads as its defaults). A switch differs only when one side is on
// ("true") and the other is not; a folder differs when its text does.
QList<AlteracaoProtegida> alteracoesProtegidas(const QString &configuracoesAntes, const QString &atualizacaoAntes, const QString &configuracoesDepois,
                                               const QString &atualizacaoDepois);

// ---- Replacing files ----------------------------------------------------------------------------

// The folder of copies of one operation, created when the first copy is kept
// (Cria_Pasta_Datada_de_Copias).
class TPastaDeCopias
{
public:
    // clang-format off
    explicit TPastaDeCopias(QString motivo) : m_motivo(std::move(motivo)) {}
    // clang-format on
    // The folder of an operation begun earlier, which exists already.
    static TPastaDeCopias existente(const QString &caminho)
    {
        TPastaDeCopias r(QString{});
        r.m_caminho = caminho;
        return r;
    }
    // The folder, created on the first call. Throws EVelmora when it cannot be created.
    QString obter();
    // clang-format off
    QString caminho() const { return m_caminho; }   // empty while none was created
    // clang-format on

private:
    QString m_motivo;
    QString m_caminho;
};

// Replaces and removes files of the configuration folder as one step. Each file it replaces or
// removes, under whatever letter case it was found, is moved (renamed, never copied) into the folder
// of copies at the same relative place, so putting the folder's contents back undoes the step. A new
// file takes the name exactly as given, swapping names with the file it replaces, so that the name is
// never missing. executar() holds the configuration-folder lock while it works; on a failure it
// undoes what it had done, so the folder is as before.
//
// Before it changes anything it writes a journal into the configuration folder that lists its
// steps, the folder of copies and a digest and the identity (device and inode) of each new file,
// and removes it when it is done. A process killed in the middle (or a machine turned off) leaves
// the journal behind: the next start (concluirOperacoesInterrompidas) completes the steps from it,
// so the files end wholly new and never as a mix of the earlier set and the new one. Each step is
// known by identity alone, never by reading a file: done when its place holds the new file, to be
// done when the new file is still under its own name.
//
// Any member of the group may write the journal, so what a start does for it is bounded before it
// reads a line: kMaximoDePassos steps at most (a larger journal is refused unread); a journal that
// names no identity of its new files (an older version's) is refused whole; a new file is moved in
// only when it is a regular file under one name no larger than its place's kind takes
// (tamanhoMaximo; a mask's a rich text's); a step writes only a member of the set or a mask, and
// removes only what a reset or the refresh's masks remove. A start reads no file a step names and
// writes no byte for one: every file it acts on is renamed.
class TSubstituicao
{
public:
    // The most steps one substitution takes: the set's members and "local.cfg" (under 30), or the
    // refresh's masks, every local one removed and every central one given.
    static constexpr int kMaximoDePassos = 256;

    TSubstituicao(const QString &pastaDeConfiguracoes, TPastaDeCopias &copias);

    // novo (a file that is moved, not copied) takes the place of relativo, a path relative to
    // the configuration folder ("Velmora_US.ini", "Mascaras/Abdome.RTF").
    void substituir(const QString &novo, const QString &relativo);
    // relativo is removed (every letter-case variant of it).
    void remover(const QString &relativo);
    bool vazia() const { return m_passos.isEmpty(); }

    // True when every step was done. Otherwise false, with the reason (which file, why), and
    // everything done is undone.
    bool executar(QString *erro);

    // Completes the replacement whose journal a killed process left in pastaDeConfiguracoes, and
    // removes the journal. True when there was none or every step could be completed; otherwise
    // false, with the reasons in erro (each also logged).
    static bool retomar(const QString &pastaDeConfiguracoes, QString *erro);
    // The journal's name in the configuration folder.
    static QString nomeDoDiario();

private:
    struct Passo {
        QString novo; // empty: a removal
        QString relativo;
        QByteArray resumo; // digest of novo, for the journal
        QByteArray identidade; // device and inode of novo ("dev:ino"); empty in an older version's journal
    };
    struct Desfazer {
        std::function<bool()> acao;
        QString descricao;
    };
    // The folders a substitution works in, each opened once (PastaAberta::abrir: from the
    // configuration folder held, level by level, following no link) and held while it lasts: every
    // look, rename and swap of its steps is made on them, so that a step opens no folder.
    const TextoArquivo::PastaAberta &pastaAberta(const QString &caminho);
    struct Entrada {
        const TextoArquivo::PastaAberta &pasta;
        QString nome;
    };
    Entrada entrada(const QString &caminho);
    TextoArquivo::TipoDeEntrada tipo(const QString &caminho, struct stat *st = nullptr);
    bool mover(const QString &de, const QString &para, QString *erro);
    // The entries of `caminho`'s folder whose names equal its name without regard to case, the
    // exact spelling first.
    QStringList variantesDe(const QString &caminho);
    // Makes `pasta` when it is missing. Throws EVelmora when it cannot.
    void garantirPasta(const QString &pasta, const QString &descricao);
    void fazer(const Passo &passo, QList<Desfazer> &feitos);
    // Moves an existing entry (a file or a link itself) into the folder of copies, under its own
    // name or `nome`.
    void guardarMovendo(const QString &existente, const QString &subpasta, QList<Desfazer> &feitos, const QString &nome = QString());
    // Where an entry named `nome` of `subpasta` goes in the folder of copies (made when missing).
    QString lugarDaCopia(const QString &nome, const QString &subpasta);
    void escreverDiario();
    void removerDiario();

    QString m_pasta;
    TPastaDeCopias &m_copias;
    QList<Passo> m_passos;
    std::map<QString, TextoArquivo::PastaAberta> m_pastas; // the folders held, by their paths
};

// ---- Interrupted operations ----------------------------------------------------------------------

// Called before every file operation (create, write, copy, rename, remove) of an import of the set,
// of a TSubstituicao and of every safe write (TextoArquivo), when set. Tests use it to stop the
// process at each such operation.
using TextoArquivo::antesDeCadaOperacaoDeArquivo;
using TextoArquivo::operacaoDeArquivo;

// The name an import gives the folder in which it stages the set, inside the configuration
// folder: this prefix and six random characters.
QString prefixoDoPreparo(); // ".importacao-"

// The folder in which an import stages the set, inside the configuration folder: made with a
// fresh name (prefixoDoPreparo() and six random letters and digits) from the configuration folder
// held open, and removed with everything in it, by a walk of descriptors, when the object goes.
class TPastaDePreparo
{
public:
    explicit TPastaDePreparo(const QString &pastaDeConfiguracoes);
    ~TPastaDePreparo() { remover(); }
    TPastaDePreparo(const TPastaDePreparo &) = delete;
    TPastaDePreparo &operator=(const TPastaDePreparo &) = delete;
    bool valida() const { return !m_nome.isEmpty(); }
    const QString &erro() const { return m_erro; }
    // The path of `nome` inside it.
    QString caminhoDe(const QString &nome) const { return m_pasta.caminhoDe(m_nome) + QLatin1Char('/') + nome; }
    void remover();

private:
    // m_erro first: the folder's opening writes its reason there.
    QString m_nome, m_erro;
    TextoArquivo::PastaAberta m_pasta; // the configuration folder
};

// At program start, before anything reads the configuration folder: completes a replacement left
// unfinished by a killed process (TSubstituicao::retomar), then removes the staging folders of
// imports and the temporary files that no running process writes, in the configuration folder and
// its masks folder. Everything it does is logged.
void concluirOperacoesInterrompidas(const QString &pastaDeConfiguracoes);

// Removes from `lugar` (the configuration folder or a folder of it) the temporary files that no
// running process writes (TextoArquivo::removerTemporariosAbandonados), logged. One of a journaled
// write (a settings save, a hand-back to the RIS) whose writer was killed and whose journal another
// member removed is never removed: it may be the only copy of what was written, so it is kept where
// its owner finds it (a whole hand-back in the backups of its day, named for the study; a settings
// file in `copias`, one folder of copies for all the sweeps of a start, or one of the sweep's own
// when none is given), and the log says where. Only this account's temporary files are acted on.
void removerTemporariosAbandonados(const QString &pastaDeConfiguracoes, const QString &lugar, TPastaDeCopias *copias = nullptr);

// Whether `bytes` are a whole file of a hand-back to the RIS for `alvo`: an RTF to its last brace,
// an XML to its end.
bool devolucaoInteira(const QString &alvo, const QByteArray &bytes);

} // namespace ConjuntoDeConfiguracoes
