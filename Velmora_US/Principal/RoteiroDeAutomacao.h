#pragma once
// The automation script: a run of the program without a person, for tests that start the real
// program (a radiology system handing a study over, for instance). Switched on only by the
// environment variable VELMORA_ROTEIRO naming a script file; without it nothing here exists.
//
// The script is UTF-8 text, one step a line; blank lines and lines starting with "#" are skipped.
// The steps run in order, one per turn of the event loop, once the main window is shown; a modal
// window that opens before (the legal notice, outside plug-in mode) takes the steps until it
// closes, and the rest wait for the main window:
//
//     responder <answer>           queues the answer for the next box that asks a question:
//                                  "Sim", "Não", "OK", "Cancelar", "Abortar", "Repetir",
//                                  "Ignorar", "Fechar" or a result number
//     marcar <state> ...           queues the states of the check boxes ("true" or "false", one
//                                  for each, in order) for the next box that carries them
//     arquivo <path>               queues the path for the next file or folder picker
//     arquivo                      queues a cancelled picker
//     clicar <control>             clicks a visible, enabled control
//     acionar <action>             triggers a command of a menu or tool bar (a QAction), as a
//                                  click on its item: the menus on the way open first (a menu that
//                                  sets its items as it opens does so), and the action must be
//                                  enabled and shown by an enabled menu or bar of a window on
//                                  screen that no modal window blocks (or, with a key, in such a
//                                  window). The next step runs once the command returned or, when
//                                  the command opens a modal window, inside that window
//     valor <control> <value>      sets a control's value: the text of a line edit, text editor or
//                                  combo box item, a number for a numeric field, "true" or "false"
//                                  for a check box or radio button, a page name for the page control
//     registrar <control>          writes the control's value to the event log (a hidden
//                                  control without a value of its own: "oculto")
//     fechar <window>              closes a window of the program on screen, as the close button
//                                  of its title bar does (the window may ask first, and stay open)
//
// <control> is a path of object names joined by "/", each searched below the one before, the
// first among the program's own windows; it must name exactly one control
// ("tp_US_Abdome/btnGerarLaudo"). <action> is such a path whose last name is the action's
// ("Confgerais1", "tpEditorDeLaudosWPTools/WPASaveAs1"). <window> is such a path that names a
// window ("TFormRefRapida").
//
// Boxes go through the dialog seam and take the queued answers in order; a box with a single
// button and nothing queued takes its button. The box then opens as the physician would see it,
// the script sets its check boxes as queued and presses the answer's button (Esc for the box's
// Esc result); a box with check boxes and none queued keeps them as they are. File and folder
// pickers take the queued path without opening. Every box and every step is written to the event
// log with the prefix "Roteiro: ", and each box once it is on screen with how it stands:
//
//     janela da caixa: <window>; no topo: sim|não; janelas no topo na tela: <windows>|nenhuma;
//     cursor: normal|ampulheta|outro
//
// (a box that does not stay on top while a window of the program that does is on screen lies
// beneath that window). A question with no answer queued, an answer the box does not offer,
// check-box states for a box with another number of check boxes, a modal window that nobody
// answers, a control that is missing, hidden or ambiguous, an action that is missing, ambiguous,
// disabled or out of reach, steps left when the program ends, answers never used, or the program
// still open after the last step: the run fails with a log line and exit status 3 instead of
// waiting for a person.

#include "Dialogos.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QTimer;
class QWidget;

class TRoteiroDeAutomacao : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCodigoDeFalha = 3;

    // The script named by VELMORA_ROTEIRO, its answers installed in the dialog seam; null when the
    // variable is unset. A script that cannot be read ends the process with kCodigoDeFalha.
    static std::unique_ptr<TRoteiroDeAutomacao> doAmbiente();

    // Reads a script; false with the reason when a line is not a step.
    static bool ler(const QString &texto, QList<QStringList> *passos, QString *erro);

    // From here on, a modal window of start-up takes the next steps.
    explicit TRoteiroDeAutomacao(QList<QStringList> passos, QObject *parent = nullptr);
    ~TRoteiroDeAutomacao() override;

    // Start-up has ended (the main window is shown): the steps left run, one per turn of the
    // event loop.
    void iniciar();
    // The process's exit status once the event loop returned `codigoDoLaco`: kCodigoDeFalha when
    // steps or answers are left over.
    int codigoDeSaida(int codigoDoLaco);

    // The answer a word of the script stands for ("Sim" -> mrYes), or -1.
    static int resposta(const QString &palavra);

protected:
    // Watches for the modal windows the next steps are for.
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    class Respostas;
    // How far a click reaches an action, from worst to best.
    enum class Alcance { ForaDeAlcance, Desabilitada, Alcancavel };

    void agendar();
    void executarProximo();
    void executar(const QStringList &passo);
    // The control of a path; with `visivel`, one that is on screen.
    QWidget *controle(const QString &caminho, bool visivel = true);
    QAction *acao(const QString &caminho);
    static Alcance alcance(QAction *acao, int nivel = 0);
    void acionar(const QString &caminho);
    void definirValor(QWidget *alvo, const QString &caminho, const QString &valor);
    static QString valorDe(QWidget *alvo);
    void vigiarJanelasModais();
    [[noreturn]] static void falhar(const QString &motivo);

    QList<QStringList> m_passos;
    int m_proximo = 0;
    std::unique_ptr<Respostas> m_respostas;
    QTimer *m_vigia;
    QPointer<QWidget> m_modalVista;
    // Start-up has ended.
    bool m_iniciado = false;
    // A turn of the event loop will run the next step.
    bool m_agendado = false;
    // A step is running, begun while this modal window (or none) was active.
    bool m_emPasso = false;
    QPointer<QWidget> m_modalDoPasso;
    // The action triggered last, until it returned or opened a modal window (0: none pending).
    int m_acaoPendente = 0;
    // A modal window that takes the next steps has opened and not yet had its first turn.
    bool m_janelaAbrindo = false;
    int m_acoes = 0;
    // Boxes of the dialog seam open now, which take no steps, and whether a step waits for them.
    int m_caixasAbertas = 0;
    bool m_aposAsCaixas = false;
    // Steps begun or ended and boxes answered, so far and at the watch's last look.
    quint64 m_progresso = 0;
    quint64 m_progressoVisto = 0;
};
