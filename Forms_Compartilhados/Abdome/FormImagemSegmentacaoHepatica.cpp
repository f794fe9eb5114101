/*
 * Draws a schematic liver into a pixmap and shows it, with a caption, in a dialog of fixed size.
 * The constructor places the picture label first, because the drawing takes its size from that
 * label. If the application has an active window at that moment, the dialog is centred on it;
 * otherwise its position is left alone.
 */
#include "FormImagemSegmentacaoHepatica.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

TFormSegmentacaoHepatica *FormSegmentacaoHepatica = nullptr;

namespace {

// A schematic liver seen from the front, cut into the eight segments along the hepatic veins and
// the portal plane, each numbered in Roman figures.
QPixmap desenhoDosSegmentos(const QSize &tamanho)
{
    QPixmap p(tamanho);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The outline, the lines and the label centres are fractions of the width and height, so they
    // scale with the pixmap; the pen widths, the font and the label boxes do not.
    const qreal w = tamanho.width(), h = tamanho.height();

    QPainterPath contorno;
    // Four curves run round the liver, each starting where the last one ended; the fourth returns
    // to this first point and so closes the shape.
    contorno.moveTo(0.06 * w, 0.30 * h);
    contorno.cubicTo(0.10 * w, 0.10 * h, 0.55 * w, 0.08 * h, 0.94 * w, 0.22 * h);
    contorno.cubicTo(0.97 * w, 0.30 * h, 0.85 * w, 0.40 * h, 0.70 * w, 0.52 * h);
    contorno.cubicTo(0.55 * w, 0.64 * h, 0.40 * w, 0.78 * h, 0.22 * w, 0.80 * h);
    contorno.cubicTo(0.08 * w, 0.78 * h, 0.02 * w, 0.55 * h, 0.06 * w, 0.30 * h);
    g.setPen(QPen(QColor(120, 40, 30), 3));
    g.setBrush(QColor(190, 90, 70));
    g.drawPath(contorno);

    // The lines below run past the liver on purpose, and the clip cuts them off at its edge.
    g.setClipPath(contorno);
    g.setPen(QPen(QColor(60, 60, 140), 2, Qt::DashLine));
    // Right, middle and left hepatic veins, and the portal plane across them.
    g.drawLine(QPointF(0.30 * w, 0.05 * h), QPointF(0.16 * w, 0.85 * h));
    g.drawLine(QPointF(0.52 * w, 0.05 * h), QPointF(0.40 * w, 0.85 * h));
    g.drawLine(QPointF(0.72 * w, 0.05 * h), QPointF(0.62 * w, 0.85 * h));
    g.drawLine(QPointF(0.0, 0.48 * h), QPointF(w, 0.36 * h));
    // The clip has to end here, or a numeral reaching over the edge would be cut.
    g.setClipping(false);

    QFont f = g.font();
    f.setPointSize(16);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    // clang-format off
    const struct {
        const char *numero;
        qreal x, y;
    } rotulos[] = {
        {.numero = "I", .x = 0.47, .y = 0.44}, {.numero = "II", .x = 0.80, .y = 0.27}, {.numero = "III", .x = 0.68, .y = 0.43},
        {.numero = "IV", .x = 0.52, .y = 0.58}, {.numero = "V", .x = 0.33, .y = 0.62}, {.numero = "VI", .x = 0.14, .y = 0.62},
        {.numero = "VII", .x = 0.13, .y = 0.32}, {.numero = "VIII", .x = 0.36, .y = 0.24},
    };
    // clang-format on
    for (const auto &r : rotulos)
        g.drawText(QRectF(r.x * w - 30, r.y * h - 14, 60, 28), Qt::AlignCenter, QLatin1String(r.numero));
    return p;
}

} // namespace

TFormSegmentacaoHepatica::TFormSegmentacaoHepatica(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSegmentacaoHepatica"));
    setWindowTitle(QStringLiteral("Velmora - Segmentação Hepática"));
    setFixedSize(465, 615);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(4, 4, 457, 555);
    Image1->setAlignment(Qt::AlignCenter);
    // Needs the geometry set above: the size is then 457 x 555, which leaves a margin of 4 on
    // either side of the 465 wide dialog.
    Image1->setPixmap(desenhoDosSegmentos(Image1->size()));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 572, 415, 26);
    Label1->setWordWrap(true);
    QFont pequena = Label1->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.8);
    Label1->setFont(pequena);
    Label1->setText(QStringLiteral("Segmentos hepáticos I a VIII (classificação de Couinaud).\nEsquema ilustrativo desenhado pelo Velmora US."));

    // Centred on the main window.
    if (QWidget *principal = QApplication::activeWindow())
        move(principal->geometry().center() - rect().center());
}
