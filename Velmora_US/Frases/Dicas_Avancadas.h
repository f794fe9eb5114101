#pragma once
// The help of the phrase editor: a rich-text page read from the program's folder.

#include <QDialog>

class QPushButton;
class QTextEdit;

class TFormDicasAvancadas : public QDialog
{
    Q_OBJECT

public:
    explicit TFormDicasAvancadas(QWidget *parent = nullptr);

    QTextEdit *RichEdit1;
    QPushButton *OKButton;

    void FormShow();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *evento) override;
};

// The open help window, if any; the phrase editor's help button shows it modally.
extern TFormDicasAvancadas *FormDicasAvancadas;
