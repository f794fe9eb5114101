#pragma once
// The flashing reminder: a yes/no question that a report generator asks when a finding easily
// goes unnoticed (an organ removed by surgery). The window flashes sky blue and red until the
// physician answers "SIM" or "NÃO".

#include <QDialog>

class QLabel;
class QRadioButton;
class QTimer;

class TFormLembretedeSeguranca : public QDialog
{
    Q_OBJECT

public:
    explicit TFormLembretedeSeguranca(QWidget *parent = nullptr);

    QLabel *ImagemIlustrativa;
    QLabel *LabelMensagem;
    QRadioButton *rbOpcaoSim;
    QRadioButton *rbOpcaoNao;
    QTimer *Timer1;

    // The answer: "yes" after "SIM", "no" after "NÃO", empty while there is none.
    QString resposta() const { return m_resposta; }

    void FormCreate();
    void rbOpcaoSimClick();
    void rbOpcaoNaoClick();
    void Timer1Timer();
    // The colour now shown (sky blue or red).
    QColor corAtual() const { return m_cor; }

private:
    void pintar(const QColor &cor);

    QString m_resposta;
    QColor m_cor;
};

extern TFormLembretedeSeguranca *FormLembretedeSeguranca;
