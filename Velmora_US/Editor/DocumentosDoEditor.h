#pragma once
// The report editor's documents: new, open, save (with the automatic name and folders of saved
// reports), save as, PDF export, print, page setup, the backup copy of every saved report and the
// pruning of old backups, and the notice under the editor that follows edits and saves. It adds
// the "&Arquivo" menu to the editor it serves.
//
// The editor state it shares with the main window (the exam of the last hand-off, whether "Salvar"
// acts as "Salvar como", the file last opened) stays the main window's: it is given by pointers.

#include <QDateTime>
#include <QObject>
#include <QString>

#include "Dialogos.h"

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class TEditorDeLaudos;
class TWPRichText;
namespace TextoArquivo {
class PastaAberta;
}

class TDocumentosDoEditor : public QObject
{
    Q_OBJECT

public:
    struct Estado {
        QString *Ultimo_Tipo_de_Exame;
        bool *Salvar_Age_Como_Salvar_Como;
        QString *Arquivo_Aberto_no_Editor;
    };
    TDocumentosDoEditor(TEditorDeLaudos *editor, Estado estado, QObject *parent = nullptr);

    // The notice and the button under the editor, and what decides whether they change.
    void definirAvisos(QLabel *aviso, QPushButton *botao, std::function<bool()> modoPlugin, std::function<bool()> editorVisivel);

    QMenu *MenuArquivo;
    QAction *acao(const QString &nome) const;

    // ---- Commands --------------------------------------------------------------------------------
    void ActionNovoExecute();
    void ActionAbrirExecute();
    void ActionSalvarExecute();
    void WPASaveAs1Execute();
    void ExportarPDFExecute();
    void WPAPrintExecute();
    void WPAPageSetupExecute();
    // Opens the automatic backup folder (uses nothing of an instance: the settings window calls it too).
    static void Exibircontedodapastadebackup3Click();
    // The editor's change and click events (the notice and the button under it).
    void WPRichText1Change();
    void WPRichText1Click();
    // A document fresh from start-up, "Novo" or "Abrir": nothing in it is the physician's edit yet,
    // so it is not modified and, outside plug-in mode (where they finish the report), the copy
    // button is hidden and the notice under the editor is empty.
    void documentoSemAlteracoes();
    // The report just handed off is on the clipboard: as it stands, it is not lost at closing.
    void laudoCopiado();
    // Edits that are neither saved nor on the clipboard (an empty document holds none).
    bool temAlteracoesNaoGuardadas() const;
    // Closing the program with such edits asks first: "Sim" saves (the program closes only when
    // the report was written), "Não" closes without it, "Cancelar" keeps the program open. True
    // when the program may close.
    bool podeFechar();

    // ---- Operations of other parts ---------------------------------------------------------------
    // The backup copy of the document saved as FileName (gravarBackup, at `relogio`). A failure
    // is logged, and the first of the session is told in a box (what happened and who mends it);
    // the report itself stays saved. A backup written into a "Backup" other than the one this
    // account used, which someone moved away with its backups, is told in a box of its own, and so
    // is, once a run, a record of the day folders that could not be written.
    void Cria_Copia_Backup_do_Laudo(const QString &FileName);
    // Writes `rtf` as the backup copy of a report saved as `arquivo` at the moment `agora`, in this
    // account's folder of that day (pastaDoBackup); false when it could not, with why and who mends
    // it (a sentence of its own, with its final period). `aviso` and `semRegistro`, as pastaDoBackup
    // gives them.
    static bool gravarBackup(const QByteArray &rtf, const QString &arquivo, const QDateTime &agora, QString *erro, QString *aviso = nullptr,
                             QString *semRegistro = nullptr);
    // Prunes this account's backups to its 30 most recent days of use up to `hoje` (the close
    // passes its editor's `relogio`): the day folders this account's program recorded
    // (TextoArquivo::PastasUsadas) that still stand under their names and hold a backup of its own.
    // Nothing else is counted or removed: another account's folders and entries, a folder no record
    // names (an older version's, the set-up's, a member's arrangement), a later day. Without a folder
    // of the account's own for the record, nothing is pruned (the log says why).
    static void Exclui_os_Backups_de_Laudo_mais_antigos(const QDate &hoje);
    // This account's folder of the backups of the day `dia`, held open: one its program recorded for
    // that day and that still stands, else an empty one of its own of the day that no record names
    // (a save killed between making it and recording it left it), else a new one under the day's
    // name, or under that name and six random letters and digits where the name is another's,
    // recorded before it is returned.
    // Invalid, with why in erro, when the backups' folder may not be used (in the shared folder, one
    // that is not root's, set-group-ID and sticky) or the folder cannot be made; when the folder this
    // account used before was moved away, erro also says where it is and who brings it back. With
    // a "Backup" that is not the one used before, and the days written there missing from it,
    // `aviso` says so (where that folder is, and who brings it back) and the new folder is the one
    // used from then on. Where the record cannot be written, the run goes on with what it holds (one
    // day folder a day however many saves), and `semRegistro` says, once a run, that this account's
    // backups are no longer pruned, why, and who mends it.
    static TextoArquivo::PastaAberta pastaDoBackup(const QDate &dia, QString *erro, QString *aviso = nullptr, QString *semRegistro = nullptr);
    // The eight page settings of the editor section (centimetres) applied to an editor's page; a
    // setting that is no number takes its default in memory.
    static void Aplica_Configuracoes_de_Pagina_Padrao(TWPRichText *Editor);
    QString TentaDescobrirIdentificadorDoPaciente() const;
    bool ExportaPDF(const QString &FileName, QString *erro = nullptr);

    // The name of a saved report without folder and extension; nothing when the identifier window
    // was cancelled.
    std::optional<QString> nomeDoLaudo();
    // The folder "Salvar" stores into, from the default folder and the folder organisation.
    QString pastaDoLaudo(const QString &pastaPadrao);
    // The file name of the backup copy of `arquivo` at the moment `agora` ("14.07.09.Laudo.RTF").
    static QString nomeDoBackup(const QString &arquivo, const QDateTime &agora);
    // Where the file pickers of save as, PDF export and open start: the reports folder, else the
    // folder last chosen in one of them, else the home folder.
    QString pastaInicialDosSeletores() const;
    // Writes the document: DOCX, RTF or PDF by `formato` ("docx", "rtf", "pdf").
    bool gravar(const QString &arquivo, const QString &formato, QString *erro);
    // Replaces the document by an RTF or DOCX file; false with the reason. A document past the
    // reading limits opens without what passed them, and a box says what was left out.
    bool abrir(const QString &arquivo, QString *erro);

    // ---- Seams -----------------------------------------------------------------------------------
    // The clock of the names and backups (tests fix it).
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };
    // The print dialog: true when the physician confirmed; it sets the printer and its page range.
    std::function<bool(QPrinter &, int paginas)> dialogoDeImpressao;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    // Save as; true only when the report was written.
    bool salvarComo();
    void avisarSalvo();
    std::optional<QString> pedirIdentificador(const QString &sugestao);
    bool confirmarSubstituicao(const QString &arquivo);
    void formatoNoCursor();
    std::optional<QString> escolherArquivo(Dialogos::PedidoDeArquivo p);

    TEditorDeLaudos *m_editor;
    TWPRichText *m_texto;
    Estado m_estado;
    QLabel *m_aviso = nullptr;
    QPushButton *m_botao = nullptr;
    std::function<bool()> m_modoPlugin;
    std::function<bool()> m_editorVisivel;
    QString m_ultimaPasta;
    int m_revisaoCopiada = -1;
    // Whether a save of this session already told that it made no backup.
    bool m_semBackupAvisado = false;
};
