#pragma once
// The main window's status bar StatusBar1: four panels drawn by the bar itself (three small
// buttons; an empty panel; the notice text, red and bold when it is the update notice; the
// progress bar), a click that follows the update notice and a double click that shows how long
// the program has run (Tab and Shift held) or tests the error reporting (Ctrl and Shift held).

#include <QList>
#include <QStatusBar>

class QPainter;
class QProgressBar;
class QToolButton;

class TBarraDeStatus : public QStatusBar
{
    Q_OBJECT

public:
    struct Painel {
        int largura;
        bool bisel; // lowered frame
        bool centralizado;
    };

    explicit TBarraDeStatus(QWidget *parent = nullptr);

    // Panel widths 60 (no frame), 95 (centred), 575 and 50; the last one reaches the right edge.
    const QList<Painel> &Panels() const { return m_paineis; }
    QRect retanguloDoPainel(int indice) const;

    // The controls that panels 0 and 3 host: they become children of the bar.
    void hospedar(QToolButton *btnAbreTutorial, QToolButton *btnEnviaMensagem, QToolButton *btnProcurarAtualizacoes, QProgressBar *progressBar);

    // Panel 2 shows the update notice (red, bold, clickable).
    static bool exibeAvisoDeAtualizacao();

    void StatusBar1DrawPanel(QPainter &Canvas, int Panel, const QRect &Rect);
    void StatusBar1Click();
    void StatusBar1DblClick();
    void Exibe_Velmora_Uptime();
    // Raises the test error of the error reporting: "Erro para teste da ferramenta de relatório de falhas".
    void Testa_EurekaLog();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    void posicionarControles();

    QList<Painel> m_paineis;
    QToolButton *m_botoes[3] = {nullptr, nullptr, nullptr};
    QProgressBar *m_progresso = nullptr;
    bool m_ignorarSoltura = false;
};
