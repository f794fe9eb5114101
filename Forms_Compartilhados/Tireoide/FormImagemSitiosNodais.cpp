/*
 * Paints a schematic neck with its nodal levels in code and shows it in a dialog of fixed size, so
 * no picture file is needed. The constructor gives the picture label its geometry first, because
 * the drawing takes its canvas size from that label. Painting runs from back to front: the
 * outline, the tinted levels with their names, then the landmark lines and their captions, so a
 * later step covers an earlier one.
 */
#include "FormImagemSitiosNodais.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

TFormSitiosNodais *FormSitiosNodais = nullptr;

namespace {

// The right side of a neck seen from the side, the face to the left: the mandible, the hyoid, the
// cricoid and the clavicle as landmarks, and the ten nodal levels between them, each tinted and
// named. Coordinates are fractions of the picture.
QPixmap desenhoDosNiveis(const QSize &tamanho)
{
    QPixmap p(tamanho);
    // A new QPixmap has undefined contents, so it is filled before anything is painted.
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal w = tamanho.width(), h = tamanho.height();
    // Turns fractions into pixels: on the 437 by 430 canvas, pt(0.50, 0.10) is the point (218.5,
    // 43).
    const auto pt = [w, h](qreal x, qreal y) { return QPointF(x * w, y * h); };

    // Head and neck outline.
    QPainterPath perfil;
    // The path ends at the point where it starts, so the filled outline is closed; move both ends
    // together.
    perfil.moveTo(pt(0.30, 0.02));
    perfil.cubicTo(pt(0.12, 0.04), pt(0.08, 0.16), pt(0.10, 0.24));
    perfil.lineTo(pt(0.06, 0.30));
    perfil.lineTo(pt(0.10, 0.33));
    perfil.cubicTo(pt(0.09, 0.36), pt(0.12, 0.38), pt(0.13, 0.40));
    perfil.lineTo(pt(0.22, 0.46));
    perfil.cubicTo(pt(0.24, 0.60), pt(0.22, 0.80), pt(0.18, 0.92));
    perfil.lineTo(pt(0.96, 0.92));
    perfil.cubicTo(pt(0.86, 0.80), pt(0.84, 0.50), pt(0.86, 0.34));
    perfil.cubicTo(pt(0.90, 0.16), pt(0.70, 0.00), pt(0.30, 0.02));
    g.setPen(QPen(QColor(150, 110, 90), 2));
    g.setBrush(QColor(250, 232, 220));
    g.drawPath(perfil);

    struct Nivel {
        const char *nome;
        QColor cor;
        // Already in pixels, since the table passes each corner through pt.
        QList<QPointF> pontos;
    };
    // Neighbouring levels repeat the same corner fractions, such as the edge at x = 0.62 between
    // IIA and IIB. Moving a corner in one level only would open a gap or an overlap.
    const QList<Nivel> niveis = {
        {.nome = "IA", .cor = QColor(240, 190, 120), .pontos = {pt(0.14, 0.41), pt(0.27, 0.42), pt(0.27, 0.49), pt(0.22, 0.49)}},
        {.nome = "IB", .cor = QColor(230, 160, 90), .pontos = {pt(0.27, 0.42), pt(0.52, 0.40), pt(0.50, 0.49), pt(0.27, 0.49)}},
        {.nome = "IIA", .cor = QColor(140, 190, 230), .pontos = {pt(0.52, 0.26), pt(0.62, 0.26), pt(0.62, 0.49), pt(0.50, 0.49), pt(0.52, 0.40)}},
        {.nome = "IIB", .cor = QColor(110, 160, 215), .pontos = {pt(0.62, 0.26), pt(0.72, 0.28), pt(0.70, 0.49), pt(0.62, 0.49)}},
        {.nome = "III", .cor = QColor(150, 210, 160), .pontos = {pt(0.42, 0.49), pt(0.70, 0.49), pt(0.69, 0.66), pt(0.42, 0.66)}},
        {.nome = "IV", .cor = QColor(110, 185, 125), .pontos = {pt(0.42, 0.66), pt(0.69, 0.66), pt(0.68, 0.84), pt(0.42, 0.84)}},
        {.nome = "VA", .cor = QColor(215, 170, 215), .pontos = {pt(0.72, 0.28), pt(0.83, 0.36), pt(0.82, 0.66), pt(0.69, 0.66), pt(0.70, 0.49)}},
        {.nome = "VB", .cor = QColor(190, 140, 200), .pontos = {pt(0.69, 0.66), pt(0.82, 0.66), pt(0.85, 0.84), pt(0.68, 0.84)}},
        {.nome = "VI", .cor = QColor(240, 220, 120), .pontos = {pt(0.23, 0.49), pt(0.42, 0.49), pt(0.42, 0.86), pt(0.21, 0.86)}},
        {.nome = "VII", .cor = QColor(230, 130, 130), .pontos = {pt(0.20, 0.86), pt(0.42, 0.86), pt(0.42, 0.92), pt(0.19, 0.92)}},
    };
    QFont f = g.font();
    f.setPointSize(13);
    f.setBold(true);
    g.setFont(f);
    for (const Nivel &n : niveis) {
        QPolygonF poligono(n.pontos);
        g.setPen(QPen(Qt::white, 2));
        g.setBrush(n.cor);
        g.drawPolygon(poligono);
        g.setPen(QColor(40, 40, 60));
        // The name is centred in the bounding box, not in the polygon itself: for VA the box runs
        // from 0.69 to 0.83 across and from 0.28 to 0.66 down.
        g.drawText(poligono.boundingRect(), Qt::AlignCenter, QLatin1String(n.nome));
    }

    // Landmarks: mandible, hyoid, cricoid and clavicle.
    g.setPen(QPen(QColor(90, 90, 90), 3));
    g.drawLine(pt(0.13, 0.41), pt(0.52, 0.40));
    g.drawLine(pt(0.52, 0.40), pt(0.54, 0.24));
    g.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    // The dashed lines follow edges of the levels: 0.49 separates IIA and IIB from III, and 0.66
    // separates III from IV. They have to move with those polygons.
    g.drawLine(pt(0.22, 0.49), pt(0.72, 0.49));
    g.drawLine(pt(0.22, 0.66), pt(0.84, 0.66));
    g.setPen(QPen(QColor(90, 90, 90), 4));
    g.drawLine(pt(0.20, 0.86), pt(0.92, 0.84));
    QFont pequena = g.font();
    pequena.setPointSize(8);
    pequena.setBold(false);
    g.setFont(pequena);
    g.setPen(QColor(70, 70, 70));
    // The point given to drawText is the left end of the baseline, so 0.485 sets the word just
    // above the dashed line at 0.49.
    g.drawText(pt(0.74, 0.485), QStringLiteral("hioide"));
    g.drawText(pt(0.86, 0.655), QStringLiteral("cricoide"));
    g.drawText(pt(0.72, 0.90), QStringLiteral("clavícula"));
    g.drawText(pt(0.30, 0.385), QStringLiteral("mandíbula"));
    return p;
}

} // namespace

TFormSitiosNodais::TFormSitiosNodais(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSitiosNodais"));
    setWindowTitle(QStringLiteral("Velmora - Sítios Nodais Cervicais"));
    // Fits the fixed geometry of the two labels: 4 + 437 + 4 = 445 across, and the text ends at
    // 436 + 50 = 486 of the 489 in height.
    setFixedSize(445, 489);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(4, 4, 437, 430);
    Image1->setAlignment(Qt::AlignCenter);
    // Reads the size set two lines above; called earlier, the drawing would get the label's
    // initial size.
    Image1->setPixmap(desenhoDosNiveis(Image1->size()));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 436, 421, 50);
    Label1->setWordWrap(true);
    QFont pequena = Label1->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.8);
    Label1->setFont(pequena);
    Label1->setText(QStringLiteral("Níveis nodais cervicais IA a VII, segundo a classificação dos linfonodos cervicais baseada em "
                                   "imagem (Som et al., 1999).\nEsquema ilustrativo desenhado pelo Velmora US."));

    // Centred on the main window.
    if (QWidget *principal = QApplication::activeWindow())
        move(principal->geometry().center() - rect().center());
}
