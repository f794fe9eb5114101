#pragma once
// Automatic exercise mode ("-TESTMODE[:passes]", "-TESTMODE2"): after start-up the program walks
// through its visible exam tabs by itself, clicks at random points of each exam form, presses the
// report button, writes each report to the test log (Alimenta_Log_de_Teste) and ends, without the
// close work. The clicks are the program's own pointer events and reach only its own windows;
// message boxes take their default button through the dialog seam; every other modal window gets
// an Enter key (and during the run, one still open a second later is closed). The random points come from a seeded generator, so a run can be repeated: the seed
// is logged and VELMORA_SEMENTE_DO_TESTE gives it back. Never together with plug-in mode.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QRandomGenerator;
class QWidget;
class TPageControl;
class TWPRichText;

class TModoDeExercicio : public QObject
{
    Q_OBJECT

public:
    // The main window, its page control, the editor page and the report editor.
    TModoDeExercicio(QWidget *janela, TPageControl *abas, QWidget *abaDoEditor, TWPRichText *editor, QObject *parent = nullptr);
    ~TModoDeExercicio() override;

    // Restores the main window's default size (set by the main window).
    std::function<void()> restaurarTamanho;
    // The seed of the random points; empty: the milliseconds of the current time (or
    // VELMORA_SEMENTE_DO_TESTE when set).
    std::optional<quint32> semente;

    // From here on message boxes take their default button (the run calls it as it starts;
    // before, a box is a modal window like any other and gets Enter).
    void ativar();

    // The run itself: the passes over the tabs (or the pointer's wander of "-TESTMODE2"), the
    // test log, then the end of the program without its close work.
    void Executa_Rotinas_de_Teste();

    // A modal window of the program opens: it receives Enter as its first input.
    void ApplicationEvents1ModalBegin(QWidget *janela);
    // A modal window closed (also a message box answered): logged, and the first point clicked
    // once the window is gone.
    void ApplicationEvents1ModalEnd();

    // Where the clicks go, in screen coordinates.
    QPoint pontoDoPrimeiroClique() const;
    QPoint pontoDoBotaoDoLaudo() const;
    QPoint pontoAleatorio(QRandomGenerator &gerador) const;

private:
    class RespostaPadrao;

    void pausar(int ms);

    QPointer<QWidget> m_janela;
    TPageControl *m_abas;
    QWidget *m_abaDoEditor;
    TWPRichText *m_editor;
    std::unique_ptr<RespostaPadrao> m_respostaPadrao;
    bool m_emExecucao = false;
};
