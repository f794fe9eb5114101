#pragma once
// A small turning globe, drawn rather than played from a clip: the animation of the wait window
// and of the update window.

#include <QTimer>
#include <QWidget>

class AnimacaoGlobo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kQuadros = 16;

    explicit AnimacaoGlobo(QWidget *parent = nullptr);

    void tocar();
    // Stops on the given frame (the update window rests on frame 8).
    void parar(int quadro);
    bool tocando() const { return m_relogio.isActive(); }
    int quadro() const { return m_quadro; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QTimer m_relogio;
    int m_quadro = 0;
};
