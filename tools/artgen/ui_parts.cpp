// Button faces, header strips, the cash sign, the cursor and the highlight frame.
#include "ui_parts.h"

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

void woodGrain(QPainter& p, const QRectF& r, QColor base, uint64_t seed, double strength)
{
    // The base is a vertical gradient that is lighter at the top and darker at the bottom, 16%
    // each way.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lighter(base, 0.16));
    g.setColorAt(0.5, base);
    g.setColorAt(1, darker(base, 0.16));
    p.fillRect(r, g);
    // With a fixed seed, each call draws the same grain pattern.
    Rng rng(seed);
    // There are about 1.2 grain lines per pixel of height; for example, a 30 px face gets 36
    // lines.
    for (int i = 0; i < static_cast<int>(r.height() * 1.2); ++i) {
        double y = r.top() + rng.uni() * r.height();
        double amp = rng.range(0.5, 2.5);
        double ph = rng.range(0, 6.3);
        QPainterPath line(QPointF(r.left(), y));
        for (double x = r.left(); x <= r.right(); x += 6)
            line.lineTo(x, y + std::sin(x * 0.02 + ph) * amp);
        // Line opacity is 10 to 45, scaled by strength, so strength 0.5 halves how visible the
        // grain is.
        p.setPen(QPen(withAlpha(darker(base, 0.35), static_cast<int>(rng.range(10, 45) * strength)), rng.range(0.5, 1.3)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }
}

void bevel(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    // The light edges go on top and left and the dark edges on bottom and right, all inset half a
    // pixel.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5));
    p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.bottomLeft() + QPointF(0.5, -0.5));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(r.bottomLeft() + QPointF(0.5, -0.5), r.bottomRight() + QPointF(-0.5, -0.5));
    p.drawLine(r.topRight() + QPointF(-0.5, 0.5), r.bottomRight() + QPointF(-0.5, -0.5));
}

} // namespace

QImage buttonFace(const QStringList& args, int w, int h)
{
    static const QColor faces[] = {QColor(192, 146, 90), QColor(226, 204, 160), QColor(170, 188, 198)};
    // The first argument selects style 1 to 3. Values outside that range are clamped: "7" gives 3,
    // and a missing or non-numeric value reads as 0 and gives 1.
    const int k = std::clamp(args.value(0).toInt(), 1, 3) - 1;
    QImage img = canvas(w, h, faces[k]);
    QPainter p(&img);
    antialias(p);
    // Each style has its own fixed grain seed. The third face gets half-strength grain.
    woodGrain(p, QRectF(0, 0, w, h), faces[k], 11 + k, k == 2 ? 0.5 : 1.0);
    bevel(p, QRectF(0, 0, w, h));
    return img;
}

QImage headerStrip(const QStringList& args, int w, int h)
{
    static const QColor bands[] = {QColor(168, 48, 40), QColor(70, 110, 64), QColor(58, 92, 130)};
    // The style number is clamped to 1 to 3 in the same way as in buttonFace.
    const int k = std::clamp(args.value(0).toInt(), 1, 3) - 1;
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, h));
    g.setColorAt(0, QColor(250, 244, 228));
    g.setColorAt(1, QColor(232, 220, 194));
    p.fillRect(img.rect(), g);
    const QColor c = bands[k];
    // The band colour forms a 5 px strip along the bottom and a 2 px strip along the top.
    p.fillRect(QRectF(0, h - 5, w, 5), c);
    p.fillRect(QRectF(0, 0, w, 2), c);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(c, 0.75));
    // Every 8 px the bottom strip gets a lighter mark: diamonds for style 1, ovals for style 2 and
    // small squares for style 3.
    for (double x = 0; x < w; x += 8) { // a woven border along the bottom band
        if (k == 0)
            p.drawPolygon(QPolygonF({QPointF(x, h - 2.5), QPointF(x + 4, h - 5), QPointF(x + 8, h - 2.5), QPointF(x + 4, h)}));
        else if (k == 1)
            p.drawEllipse(QPointF(x + 4, h - 2.5), 2.2, 1.3);
        else
            p.drawRect(QRectF(x + 2, h - 4, 3, 3));
    }
    QLinearGradient fade(QPointF(w * 0.6, 0), QPointF(w, 0)); // the right end fades to the band colour
    fade.setColorAt(0, withAlpha(c, 0));
    fade.setColorAt(1, withAlpha(c, 110));
    // The fade fills only the space between the two strips, from y = 2 to h − 5.
    p.fillRect(QRectF(w * 0.6, 2, w * 0.4, h - 7), fade);
    return img;
}

QImage cashSign(int w, int h)
{
    QImage img = canvas(w, h, pal::woodDark);
    QPainter p(&img);
    antialias(p);
    woodGrain(p, QRectF(0, 0, w, h), QColor(110, 74, 42), 7, 1.0);
    // The border is at most 5 px wide and thinner on short signs; for h = 28 it is 4.
    const double frame = std::min(5.0, h / 7.0);
    QRectF inner(frame, frame, w - 2 * frame, h - 2 * frame);
    QLinearGradient g(inner.topLeft(), inner.bottomLeft());
    g.setColorAt(0, QColor(250, 242, 222));
    g.setColorAt(1, QColor(228, 212, 176));
    p.setPen(QPen(QColor(70, 46, 26), 1));
    p.setBrush(g);
    p.drawRect(inner);
    p.setPen(Qt::NoPen);
    const double r = frame / 2;
    // Each corner stud is centred half a border width in from its corner and has that same radius,
    // so it sits within the border.
    for (QPointF c : {QPointF(r, r), QPointF(w - r, r), QPointF(r, h - r), QPointF(w - r, h - r)}) {
        p.setBrush(QColor(214, 170, 70));
        p.drawEllipse(c, frame * 0.5, frame * 0.5);
    }
    return img;
}

QImage pitchforkCursor(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    antialias(p);
    // The cursor is drawn in 32 by 32 design units and scaled to the requested size.
    p.scale(w / 32.0, h / 32.0);
    // the handle runs from the lower right to the fork head near the top left corner
    QPainterPath handle;
    handle.moveTo(10, 10);
    handle.lineTo(30, 30);
    QPainterPath tines;
    // The cross bar is perpendicular to the handle and centred where the handle ends. Three tines
    // leave from it, parallel to the handle, toward the top left.
    tines.moveTo(6.5, 13.5); // the cross bar
    tines.lineTo(13.5, 6.5);
    tines.moveTo(6.5, 13.5);
    tines.lineTo(1.5, 8.5);
    tines.moveTo(10, 10);
    tines.lineTo(1, 1);
    tines.moveTo(13.5, 6.5);
    tines.lineTo(8.5, 1.5);
    auto stroke = [&](const QPainterPath& path, QColor c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // Wide dark strokes go first and narrower coloured strokes go on top, leaving about 1.1 units
    // of outline on each side of the handle and the tines.
    stroke(handle, QColor(20, 14, 8), 4.6);
    stroke(tines, QColor(20, 14, 8), 3.6);
    stroke(handle, QColor(176, 122, 64), 2.4);
    stroke(tines, QColor(214, 220, 228), 1.5);
    return img;
}

QImage highlightFrame(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    antialias(p);
    // Three nested outlines sit 1 px apart, with alpha 255, 215 and 175 going inward.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(withAlpha(pal::gold, 255 - i * 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.5 + i, 0.5 + i, w - 1 - 2 * i, h - 1 - 2 * i), 5, 5);
    }
    p.setPen(QPen(QColor(255, 246, 200), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, w - 7, h - 7), 4, 4);
    return img;
}

} // namespace art
