#pragma once
// The main window of Velmora US: the exam tabs, the report editor and the report pipeline that
// every exam form calls.

#include <QMainWindow>

class TFormPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormPrincipal(QWidget *parent = nullptr);
};

// The one main window of the run (null before it is created).
extern TFormPrincipal *FormPrincipal;
