#pragma once
// The scroll box of the settings windows: it scrolls up and down only, and asks for the width its
// content needs, so a window laid out around it opens wide enough to show every column whole (a
// box cut at the right would have no scroll bar to reach it).

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

class TCaixaDeRolagemVertical : public QScrollArea
{
public:
    explicit TCaixaDeRolagemVertical(QWidget *parent = nullptr)
        : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize minimumSizeHint() const override
    {
        QSize s = QScrollArea::minimumSizeHint();
        // The content's least width, the frame on both sides and room for the vertical bar.
        if (const QWidget *w = widget())
            s.setWidth(std::max(s.width(), w->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
        return s;
    }
};
