// Product tiles and the products we draw ourselves (furs, manure, sausage, boards, flour).
#include "scenery.h"
#include "tiles.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// All sizes come from b.width, so b's height only matters through its centre. The legs and tail
// are drawn first and the body last, so the body hides the leg roots and the start of the tail.
void pelt(QPainter& p, const QRectF& b)
{
    // a fox skin stretched to dry: pointed head, four legs spread out, a white-tipped tail
    const QPointF c = b.center();
    const double s = b.width();
    p.setPen(QPen(QColor(150, 66, 24), s * 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // i selects the corner: 0 is up-left, 1 up-right, 2 down-left, 3 down-right.
        double sx = i % 2 ? 1 : -1, sy = i < 2 ? -1 : 1;
        p.drawLine(c + QPointF(sx * s * 0.1, sy * s * 0.14), c + QPointF(sx * s * 0.34, sy * s * 0.3));
    }
    QPainterPath tail;
    tail.moveTo(c + QPointF(0, s * 0.2));
    tail.cubicTo(c + QPointF(s * 0.02, s * 0.34), c + QPointF(s * 0.22, s * 0.36), c + QPointF(s * 0.3, s * 0.44));
    p.setPen(QPen(QColor(200, 96, 36), s * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(QColor(246, 240, 228), s * 0.1, Qt::SolidLine, Qt::RoundCap));
    // With a round-capped pen 0.1s wide, drawPoint makes a round dot of that diameter at the
    // tail's end point.
    p.drawPoint(c + QPointF(s * 0.3, s * 0.44));
    QPainterPath body;
    // The body outline is symmetric: the right half runs from the nose at -0.44s down to 0.26s,
    // then mirrors back up the left side.
    body.moveTo(c + QPointF(0, -s * 0.44));
    body.cubicTo(c + QPointF(s * 0.1, -s * 0.34), c + QPointF(s * 0.2, -s * 0.1), c + QPointF(s * 0.16, s * 0.12));
    body.quadTo(c + QPointF(s * 0.1, s * 0.26), c + QPointF(0, s * 0.26));
    body.quadTo(c + QPointF(-s * 0.1, s * 0.26), c + QPointF(-s * 0.16, s * 0.12));
    body.cubicTo(c + QPointF(-s * 0.2, -s * 0.1), c + QPointF(-s * 0.1, -s * 0.34), c + QPointF(0, -s * 0.44));
    QRadialGradient g(c - QPointF(s * 0.06, s * 0.1), s * 0.4);
    g.setColorAt(0, QColor(240, 140, 60));
    g.setColorAt(1, QColor(176, 80, 28));
    p.setPen(QPen(QColor(110, 50, 20), std::max(1.0, s * 0.025)));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 50, 22));
    p.drawPolygon(QPolygonF({c + QPointF(-s * 0.1, -s * 0.3), c + QPointF(-s * 0.15, -s * 0.42), c + QPointF(-s * 0.04, -s * 0.34)}));
    p.drawPolygon(QPolygonF({c + QPointF(s * 0.1, -s * 0.3), c + QPointF(s * 0.15, -s * 0.42), c + QPointF(s * 0.04, -s * 0.34)}));
    p.setBrush(QColor(248, 232, 206, 210));
    p.drawEllipse(c + QPointF(0, s * 0.02), s * 0.06, s * 0.16);
}

// Stacks three ellipses whose radii are 0.34, 0.26 and 0.17 of the width, each 0.15 of the width
// higher, on a base 0.18 of the width above b's bottom. Three short light strokes go on top.
void manure(QPainter& p, const QRectF& b)
{
    const double s = b.width();
    const QPointF base(b.center().x(), b.bottom() - s * 0.18);
    const double rs[] = {0.34, 0.26, 0.17};
    for (int i = 0; i < 3; ++i) {
        QRadialGradient g(base + QPointF(-s * 0.08, -s * (0.12 + i * 0.16)), s * rs[i] * 1.4);
        g.setColorAt(0, QColor(150, 104, 62));
        g.setColorAt(1, QColor(84, 54, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(base - QPointF(0, s * (0.05 + i * 0.15)), s * rs[i], s * rs[i] * 0.55);
    }
    p.setPen(QPen(QColor(230, 196, 100), std::max(1.0, s * 0.025)));
    p.drawLine(base + QPointF(-s * 0.2, -s * 0.12), base + QPointF(-s * 0.05, -s * 0.2));
    p.drawLine(base + QPointF(s * 0.05, -s * 0.3), base + QPointF(s * 0.2, -s * 0.26));
    p.drawLine(base + QPointF(s * 0.1, -s * 0.05), base + QPointF(s * 0.28, -s * 0.1));
}

void sausage(QPainter& p, const QRectF& b)
{
    const double s = b.width();
    QRectF ring = b.adjusted(s * 0.14, s * 0.18, -s * 0.14, -s * 0.1);
    p.setBrush(Qt::NoBrush);
    // A thick dark arc with a narrower light arc over it leaves a dark outline about 0.025s wide
    // on each side. Qt arc angles are in 1/16 degree, counterclockwise from three o'clock, so this
    // spans 290° from 40° and leaves a 70° gap.
    p.setPen(QPen(QColor(90, 36, 26), s * 0.24, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, 40 * 16, 290 * 16);
    p.setPen(QPen(QColor(170, 74, 54), s * 0.19, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, 40 * 16, 290 * 16);
    p.setPen(QPen(QColor(226, 140, 110, 170), s * 0.04, Qt::SolidLine, Qt::RoundCap));
    // The highlight arc runs from 110° to 230° on a ring grown by 0.05s, so it lies just outside
    // the casing on the left side.
    p.drawArc(ring.adjusted(-s * 0.05, -s * 0.05, s * 0.05, s * 0.05), 110 * 16, 120 * 16);
    p.setPen(QPen(QColor(236, 226, 200), std::max(1.0, s * 0.03)));
    // Angle 0.7 rad is about 40°, the arc's start. The sine is negated because screen y points
    // down, which puts the tie at the upper-right end of the sausage.
    QPointF tie = ring.center() + QPointF(std::cos(0.7) * ring.width() / 2, -std::sin(0.7) * ring.height() / 2);
    p.drawLine(tie, tie + QPointF(s * 0.1, -s * 0.12));
}

// Draws four boards 0.13s apart, each a slanted top face receding up and right plus an end face.
// They are drawn from the bottom up, so each board's end face covers the back of the board beneath
// it.
void planks(QPainter& p, const QRectF& b)
{
    const double s = b.width();
    for (int i = 0; i < 4; ++i) {
        double y = b.bottom() - s * (0.2 + i * 0.13);
        QPolygonF top({QPointF(b.left() + s * 0.08, y), QPointF(b.left() + s * 0.62, y - s * 0.2),
                       QPointF(b.left() + s * 0.92, y - s * 0.2), QPointF(b.left() + s * 0.38, y)});
        QLinearGradient g(top[0], top[2]);
        g.setColorAt(0, QColor(226, 184, 128));
        g.setColorAt(1, QColor(196, 150, 96));
        p.setPen(QPen(QColor(120, 84, 46), std::max(1.0, s * 0.02)));
        p.setBrush(g);
        p.drawPolygon(top);
        QPolygonF end({QPointF(b.left() + s * 0.08, y), QPointF(b.left() + s * 0.38, y), QPointF(b.left() + s * 0.38, y + s * 0.08),
                       QPointF(b.left() + s * 0.08, y + s * 0.08)});
        p.setBrush(QColor(176, 126, 76));
        p.drawPolygon(end);
    }
}

// Draws the sack outline from two quadratic sides, then the gathered neck as an ellipse, then a
// red band. On the front goes an ear: a 0.28s stem with three pairs of short slanted strokes.
void flour(QPainter& p, const QRectF& b)
{
    const double s = b.width();
    QPainterPath sack;
    sack.moveTo(b.left() + s * 0.3, b.top() + s * 0.22);
    sack.quadTo(b.left() + s * 0.1, b.top() + s * 0.6, b.left() + s * 0.2, b.bottom() - s * 0.08);
    sack.lineTo(b.right() - s * 0.2, b.bottom() - s * 0.08);
    sack.quadTo(b.right() - s * 0.1, b.top() + s * 0.6, b.right() - s * 0.3, b.top() + s * 0.22);
    sack.closeSubpath();
    QRadialGradient g(QPointF(b.left() + s * 0.4, b.top() + s * 0.45), s * 0.5);
    g.setColorAt(0, QColor(246, 238, 220));
    g.setColorAt(1, QColor(206, 190, 156));
    p.setPen(QPen(QColor(150, 126, 90), std::max(1.0, s * 0.025)));
    p.setBrush(g);
    p.drawPath(sack);
    p.setBrush(QColor(236, 226, 204));
    p.drawEllipse(QPointF(b.center().x(), b.top() + s * 0.18), s * 0.14, s * 0.07);
    p.setPen(QPen(QColor(176, 70, 50), std::max(1.0, s * 0.04)));
    p.drawLine(QPointF(b.center().x() - s * 0.14, b.top() + s * 0.25), QPointF(b.center().x() + s * 0.14, b.top() + s * 0.25));
    p.setPen(QPen(QColor(200, 150, 60), std::max(1.0, s * 0.03)));
    const QPointF ear(b.center().x(), b.top() + s * 0.72);
    p.drawLine(ear, ear - QPointF(0, s * 0.28));
    for (int i = 0; i < 3; ++i) {
        QPointF k = ear - QPointF(0, s * (0.1 + i * 0.07));
        p.drawLine(k, k + QPointF(-s * 0.06, -s * 0.05));
        p.drawLine(k, k + QPointF(s * 0.06, -s * 0.05));
    }
}

} // namespace

// Draws the named product into box and returns true. For any other name it draws nothing and
// returns false.
bool drawnProduct(QPainter& p, const QString& name, const QRectF& box)
{
    if (name == "pelt") pelt(p, box);
    else if (name == "manure") manure(p, box);
    else if (name == "sausage") sausage(p, box);
    else if (name == "planks") planks(p, box);
    else if (name == "flour") flour(p, box);
    else return false;
    return true;
}

// Fills a cream tile with a radial gradient and a 1 px border, then draws the product in a box
// covering 80% of the tile.
QImage productTile(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    QRadialGradient g(QPointF(w * 0.35, h * 0.3), w * 0.9);
    g.setColorAt(0, QColor(252, 246, 230));
    g.setColorAt(1, QColor(214, 190, 140));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(150, 110, 64), 1));
    p.setBrush(Qt::NoBrush);
    // The 0.5 offset with a size of w - 1 puts the 1 px pen on pixel centres, giving a crisp
    // border inside the image.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    const QRectF box(w * 0.1, h * 0.08, w * 0.8, h * 0.8);
    // Products not drawn by hand fall back to the emoji set.
    if (!drawnProduct(p, args.value(0), box))
        emoji.draw(p, args.value(0), box, false, 0.35);
    return img;
}

} // namespace art
