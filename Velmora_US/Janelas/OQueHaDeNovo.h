#pragma once
// The release notes: the program's history of changes, read from its own folder.

#include <QDialog>

class QPushButton;
class QTextEdit;

class TFormOQueHaDeNovo : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOQueHaDeNovo(QWidget *parent = nullptr);

    QTextEdit *reAjuda;
    QPushButton *OKButton;

    void FormShow();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *evento) override;
};

extern TFormOQueHaDeNovo *FormOQueHaDeNovo;

// Opens the release notes modally (the menu, and the news link of the About window).
void Exibe_O_Que_Ha_De_Novo();
