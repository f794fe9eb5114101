#pragma once
// The report editor: a rich-text editor on the program's own RTF engine.

#include <QTextEdit>

class TWPRichText : public QTextEdit
{
    Q_OBJECT

public:
    explicit TWPRichText(QWidget *parent = nullptr);
};
