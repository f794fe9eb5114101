#pragma once
// The waiting window of plug-in mode: it shows the study the calling system passed and stays on
// screen until the main window is first shown.

#include <QWidget>

class QLabel;

class TFormAvisoLegalPluginMode : public QWidget
{
    Q_OBJECT

public:
    explicit TFormAvisoLegalPluginMode(QWidget *parent = nullptr);

    QLabel *lblLinha1;
    QLabel *lblStudyInformation;
    QLabel *lblTitulo;
    QLabel *Image1;
};

extern TFormAvisoLegalPluginMode *FormAvisoLegalPluginMode;
