#pragma once
// The automation script: a run of the program without a person, for tests that start the real
// program (a radiology system handing a study over, for instance). Switched on only by the
// environment variable VELMORA_ROTEIRO naming a script file; without it nothing here exists.
//
// The script is UTF-8 text, one step a line; blank lines and lines starting with "#" are skipped.
// The steps run in order, one per turn of the event loop, once the main window is shown:
//
//     responder <answer>           queues the answer for the next box that asks a question:
//                                  "Sim", "Não", "OK", "Cancelar", "Abortar", "Repetir",
//                                  "Ignorar", "Fechar" or a result number
//     arquivo <path>               queues the path for the next file or folder picker
//     arquivo                      queues a cancelled picker
//     clicar <control>             clicks a visible, enabled control
//     valor <control> <value>      sets a control's value: the text of a line edit, text editor or
//                                  combo box item, a number for a numeric field, "true" or "false"
//                                  for a check box or radio button, a page name for the page control
//     registrar <control>          writes the control's value to the event log (a hidden
//                                  control without a value of its own: "oculto")
//
// <control> is a path of object names joined by "/", each searched below the one before, the
// first among the program's own windows; it must name exactly one control
// ("tp_US_Abdome/btnGerarLaudo").
//
// Boxes go through the dialog seam and take the queued answers in order; a box with a single
// button and nothing queued takes its button. The box then opens as the physician would see it
// and the script presses the answer's button (Esc for the box's Esc result); file and folder
// pickers take the queued path without opening. Every box and every step is written to the event
// log with the prefix "Roteiro: ", and each box once it is on screen with how it stands:
//
//     janela da caixa: <window>; no topo: sim|não; janelas no topo na tela: <windows>|nenhuma;
//     cursor: normal|ampulheta|outro
//
// (a box that does not stay on top while a window of the program that does is on screen lies
// beneath that window). A question with no answer queued, an answer the box does not offer, a
// modal window that nobody answers, a control that is missing, hidden or ambiguous, steps left
// when the program ends, answers never used, or the program still open after the last step: the
// run fails with a log line and exit status 3 instead of waiting for a person.

#include "Dialogos.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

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

    explicit TRoteiroDeAutomacao(QList<QStringList> passos, QObject *parent = nullptr);
    ~TRoteiroDeAutomacao() override;

    // Runs the steps, one per turn of the event loop (the main window is shown by now).
    void iniciar();
    // The process's exit status once the event loop returned `codigoDoLaco`: kCodigoDeFalha when
    // steps or answers are left over.
    int codigoDeSaida(int codigoDoLaco);

    // The answer a word of the script stands for ("Sim" -> mrYes), or -1.
    static int resposta(const QString &palavra);

private:
    class Respostas;

    void executarProximo();
    void executar(const QStringList &passo);
    // The control of a path; with `visivel`, one that is on screen.
    QWidget *controle(const QString &caminho, bool visivel = true);
    void definirValor(QWidget *alvo, const QString &caminho, const QString &valor);
    static QString valorDe(QWidget *alvo);
    void vigiarJanelasModais();
    [[noreturn]] static void falhar(const QString &motivo);

    QList<QStringList> m_passos;
    int m_proximo = 0;
    std::unique_ptr<Respostas> m_respostas;
    QTimer *m_vigia;
    QPointer<QWidget> m_modalVista;
};
