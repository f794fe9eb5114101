#pragma once
// Modal windows in front of the program's windows that stay on top. A window of the program that
// stays on top of the others (the splash screen, which is also the About window, the plug-in
// waiting window, the phrase editor, the update window) covers every window that does not: a box
// or other modal window opened beneath it could be neither seen nor clicked, and the program
// would look frozen. While the watch exists, a modal window (a message box, a question, a file
// picker, any window shown with exec) that opens while such a window is on screen stays on top as
// well, until it is hidden; among windows that stay on top the one shown last is in front.

#include <QList>
#include <QObject>

class QWidget;

class JanelasNoTopo : public QObject
{
    Q_OBJECT

public:
    // Watches every window of the application from now on, until destroyed.
    explicit JanelasNoTopo(QObject *parent = nullptr);
    ~JanelasNoTopo() override;

    // The program's windows on screen that stay on top, but `exceto`.
    static QList<QWidget *> visiveis(const QWidget *exceto = nullptr);

    // One watch for the whole run, owned by the application (the program's start makes it).
    static void instalar();

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
};
