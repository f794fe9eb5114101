#pragma once
// Plug-in mode: a radiology information system (RIS) starts the program with the study on its
// command line, the physician writes the report of that one exam, and the report goes back to the
// RIS as an RTF file with an XML description in the folder "Retorno" of the configuration folder.
// This class owns the hand-back, the editor's finish button and the close question's hand-back.

#include "LinhaDeComando.h"
#include "PastaAberta.h"
#include "PastasUsadas.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QPushButton;
class QLabel;
class TWPRichText;

class TModoPlugin : public QObject
{
    Q_OBJECT

public:
    TModoPlugin(TWPRichText *editor, QPushButton *botao, QLabel *aviso, QObject *parent = nullptr);

    bool Modo_Plugin = false;
    // Set by a successful hand-back: the close question is not asked any more.
    bool Laudo_ja_Devolvido = false;
    ParametrosDoEstudo Parametros_do_Estudo;

    // The return name: STUDY_DATE, STUDY_TIME, PATIENT_ID, ACCESSION_NUMBER and PROCEDURE_ID joined
    // by "_" ('05-03-2026_14-07_123_A9_US01'). Each field loses its accents; "/" and ":" and every
    // other character but letters, digits, ".", "_" and "-" become "-" and ".." becomes ".", so the
    // name can only name a file inside "Retorno". A name longer than kMaximoDoNomeDeRetorno bytes
    // (the file system takes 255 with the extension ".RTF" or ".XML") keeps its start and ends in
    // "_" and the first kDigitosDoResumo hexadecimal digits of the SHA-256 of the whole name.
    static QString nomeDeRetorno(const ParametrosDoEstudo &p);
    static constexpr qsizetype kMaximoDoNomeDeRetorno = 255 - 4;
    static constexpr qsizetype kDigitosDoResumo = 16;
    // The XML description (UTF-8, declared "utf-8"), characters that XML 1.0 forbids left out.
    static QByteArray xmlDeRetorno(const ParametrosDoEstudo &p, const QString &nome);
    // The configuration folder's "Retorno", with a trailing "/". Every physician's account of the
    // group hands back into it and each pair is changed only by the account that wrote it: in the
    // shared folder it is root's (the set-up makes it), group-writable, set-group-ID and sticky
    // (drwxrws--T), its files readable by the group; in a single-user installation it is the
    // account's own.
    static QString pastaDeRetorno();
    // Root's "Retorno" that an older version made readable only by the group (or its files
    // writable by the group) is brought to those rights when root runs the program; called at
    // every start and before each hand-back. Nothing for any other account.
    static void ajustarPastaDeRetorno();
    // The configuration folder's "Retorno", opened from that folder held open without following a
    // link and checked on its descriptor: in the shared folder (any member of the group may rename
    // its entries) only root's folder, sticky and set-group-ID, is taken: in a folder of a member,
    // that member could change another physician's report before the RIS read it; only root makes
    // it there (the set-up, or the program run as root). In a single-user installation it is the
    // account's own, made when missing. An invalid folder, with why not (erro) and what to do
    // (conselho), otherwise. `nome`: the same check of a folder of another name (a "Retorno" renamed
    // since a hand-back was cut off), which is never made.
    static TextoArquivo::PastaAberta abrirPastaDeRetorno(const TextoArquivo::PastaAberta &configuracoes, QString *erro, QString *conselho,
                                                         const QString &nome = TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno));
    // Has a hand-back cut off by a kill completed at a start only in the folder abrirPastaDeRetorno
    // takes (GravacaoUnica::definirPastaVerificada), or in the folder it wrote in when that one was
    // renamed within the configuration folder since and passes the same check, and only with files
    // whole as a hand-back writes them (ConjuntoDeConfiguracoes::devolucaoInteira). Called at start,
    // before the journals are completed.
    static void registrarPastaDeRetorno();
    // After a hand-back into `retorno` failed while it wrote: what the physician can do when the
    // folder's rights or another account's pair stand in the way (whom to ask, which command), or
    // empty.
    static QString oQueFazer(const TextoArquivo::PastaAberta &retorno, const QString &nome);

    // Writes "Retorno/<name>.RTF" (the editor's whole document) and then "Retorno/<name>.XML", each
    // through a temporary file and a rename, so the RIS never finds the XML without its report.
    // "Retorno" is opened once without following a link and checked on that descriptor (in the
    // shared folder: root's, sticky and set-group-ID; elsewhere the account's own, made when
    // missing), and the pair is written and renamed in it, never writable by the group; a pair of
    // another account there is refused before it is read, by root's program too. In the shared
    // folder the write's journal is kept in the account's own folder (TextoArquivo::pastaDaConta),
    // and an account without one hands nothing back. When the folder written in is no longer
    // the configuration folder's "Retorno" afterwards (a member renamed it meanwhile), what was
    // written is removed and the hand-back fails. False,
    // after the box "Erro ao salvar arquivos de retorno: " + the reason and what to do (whose the
    // folder is and the set-up command, oQueFazer, or the group to join), when the folder was
    // refused or either file failed.
    bool Devolve_XML_e_RTF();

    // The editor tab's button: in clipboard mode outside plug-in mode it copies the document;
    // otherwise it asks to end and hand the report back.
    void btnGerarLaudoNovoEditorClick();
    // The main window's close question: true when the window may close.
    bool FormCloseQuery();

    // Copies the whole editor document to the clipboard as rich text; false when the clipboard
    // refused it (set by the main window).
    std::function<bool()> copiarDocumento;
    // Closes the main window (set by the main window).
    std::function<void()> encerrar;

private:
    // After a failed hand-back: true when the physician confirms ending without it.
    bool confirmarEncerramentoSemDevolucao();
    void mostrarCopia(const QString &legenda, int ms);

    TWPRichText *m_editor;
    QPushButton *m_botao;
    QLabel *m_aviso;
    bool m_encerrarSemDevolver = false;
};
