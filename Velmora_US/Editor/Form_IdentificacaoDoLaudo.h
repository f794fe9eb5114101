#pragma once
// The identifier window of a saved report: an optional identification (the patient's name, a
// record number) that goes into the file's name.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormIdentificacaoDoLaudo : public QDialog
{
    Q_OBJECT

public:
    explicit TFormIdentificacaoDoLaudo(const QString &sugestao, QWidget *parent = nullptr);

    QLineEdit *edtIdentificacao;
    QPushButton *btnContinuar;
    QPushButton *btnCancelar;

    // Shows the window modally: the text confirmed, or nothing when cancelled.
    static std::optional<QString> perguntar(const QString &sugestao, QWidget *parent);
};
