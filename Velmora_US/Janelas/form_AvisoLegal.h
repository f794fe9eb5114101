#pragma once
// The legal notice that must be accepted at every start outside plug-in mode.

#include <QDialog>

class QLabel;
class QPushButton;

// The legal text, shown as a picture on the notice and on the plug-in waiting window.
QPixmap Imagem_do_Texto_Legal(const QSize &tamanho);

class TFormAvisoLegal : public QDialog
{
    Q_OBJECT

public:
    // The modal result of "Concordo" (Windows' "yes"); "Discordo" gives 7.
    static constexpr int RESULTADO_CONCORDO = 6;
    static constexpr int RESULTADO_DISCORDO = 7;

    explicit TFormAvisoLegal(QWidget *parent = nullptr);

    QLabel *lblTitulo;
    QLabel *Image1;
    QPushButton *btnConcordo;
    QPushButton *btnDiscordo;

protected:
    void showEvent(QShowEvent *evento) override;
    void reject() override;

private:
    // In the automatic exercise mode the notice accepts itself about a second after it shows.
    void FormActivate();
    void UMActivated();
    bool m_ativado = false;
};

extern TFormAvisoLegal *FormAvisoLegal;
