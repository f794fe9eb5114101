#pragma once
// The picture window of the cervical lymph-node levels, opened from the lymph-node panel of the
// thyroid form: a schematic side view of the neck with levels IA to VII and a line naming the
// classification it follows and who drew it.

#include <QDialog>

class QLabel;

class TFormSitiosNodais : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSitiosNodais(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
};

// Created on demand by the lymph-node panel, freed and emptied after it was shown.
extern TFormSitiosNodais *FormSitiosNodais;
