/*
 * Paints a globe with code and turns it by redrawing the meridians at a new angle on each timer
 * tick. The timer and the frame number are the shared state: tocar and parar control them, the
 * tick advances the frame, and paintEvent reads it. A new globe rests on frame 0 until tocar is
 * called.
 */
#include "AnimacaoGlobo.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

AnimacaoGlobo::AnimacaoGlobo(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(48, 45);
    setAttribute(Qt::WA_TranslucentBackground);
    m_relogio.setInterval(90);
    connect(&m_relogio, &QTimer::timeout, this, [this] {
        m_quadro = (m_quadro + 1) % kQuadros;
        update();
    });
}

void AnimacaoGlobo::tocar()
{
    m_relogio.start();
}

void AnimacaoGlobo::parar(int quadro)
{
    m_relogio.stop();
    // C++ keeps the sign of a remainder, so the second step brings a negative frame into 0 to 15:
    // -1 stays -1, then becomes 15.
    m_quadro = ((quadro % kQuadros) + kQuadros) % kQuadros;
    update();
}

void AnimacaoGlobo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal lado = qMin(width(), height()) - 4;
    const QRectF globo((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
    const QPointF centro = globo.center();
    const qreal raio = lado / 2.0;

    QRadialGradient mar(centro - QPointF(raio / 3, raio / 3), raio * 1.4);
    mar.setColorAt(0, QColor(120, 190, 255));
    mar.setColorAt(1, QColor(0, 60, 160));
    p.setPen(QPen(QColor(0, 40, 110), 1));
    p.setBrush(mar);
    p.drawEllipse(globo);

    QPainterPath contorno;
    contorno.addEllipse(globo);
    p.setClipPath(contorno);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255, 170), 0.8));
    // Parallels.
    for (int i = -2; i <= 2; ++i) {
        const qreal y = centro.y() + i * raio / 3.0;
        const qreal meia = std::sqrt(qMax<qreal>(0, raio * raio - (y - centro.y()) * (y - centro.y())));
        p.drawLine(QPointF(centro.x() - meia, y), QPointF(centro.x() + meia, y));
    }
    // Meridians: four of them, turned by the frame.
    const qreal passo = M_PI / 4.0;
    // The 16 frames cover one gap between meridians, 45 degrees, so going from frame 15 back to 0
    // shows no jump; frame 8 stands at 22.5 degrees.
    const qreal giro = (M_PI / 4.0) * m_quadro / kQuadros;
    for (int i = 0; i < 4; ++i) {
        const qreal angulo = giro + i * passo;
        const qreal x = raio * std::cos(angulo);
        p.drawEllipse(QRectF(centro.x() - std::abs(x), globo.top(), 2 * std::abs(x), lado));
    }
}
