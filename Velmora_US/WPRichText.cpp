#include "WPRichText.h"

TWPRichText::TWPRichText(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
}
