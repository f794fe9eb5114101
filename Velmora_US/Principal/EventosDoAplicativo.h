#pragma once
// The application-wide event filter (ApplicationEvents1): it sees every event of the program
// before its receiver does. It keeps the mouse wheel off the numeric fields when the settings say
// so, routes Ctrl+P in the report editor to the print command ("WPAPrint") and nowhere else,
// remembers which keys are held down, and tells when a modal window opens and closes.

#include <QObject>
#include <functional>

class TApplicationEvents : public QObject
{
    Q_OBJECT

public:
    explicit TApplicationEvents(QObject *parent = nullptr);
    ~TApplicationEvents() override;

    // The command that Ctrl+P in the report editor runs (the editor registers it).
    static QString comandoDeImpressao() { return QStringLiteral("WPAPrint"); }

    // Whether a key (Qt::Key_Tab, Qt::Key_Shift, Qt::Key_Control...) is held down right now.
    static bool teclaPressionada(int tecla);
    // Replaces the key-state query (tests); empty restores the real keyboard.
    static void definirTeclado(std::function<bool(int tecla)> consulta);

    // Run when any modal window of the program opens and after it closed (the exercise run).
    std::function<void(QWidget *janela)> aoComecarModal;
    std::function<void(QWidget *janela)> aoTerminarModal;

    // The filter itself: true when the event was handled here and goes no further.
    bool ApplicationEvents1Message(QObject *alvo, QEvent *evento);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
};
