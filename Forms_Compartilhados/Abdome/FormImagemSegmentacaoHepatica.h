#pragma once
// The liver-segment picture window opened from the liver section of the abdomen form: a fixed
// drawing of the eight liver segments with a line naming where the drawing comes from.

#include <QDialog>

class QLabel;

class TFormSegmentacaoHepatica : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSegmentacaoHepatica(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
};

// Created on demand by the liver section, freed and emptied after it was shown.
extern TFormSegmentacaoHepatica *FormSegmentacaoHepatica;
