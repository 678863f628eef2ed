// Sky, hills, fields and water.
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// A vertical gradient from top to horizon, with an extra stop at 65% holding mix(top, horizon,
// 0.55). This shapes how quickly the colour changes down the sky.
void sky(QPainter& p, const QRectF& r, QColor top, QColor horizon)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.65, mix(top, horizon, 0.55));
    g.setColorAt(1, horizon);
    p.fillRect(r, g);
}

// Draws a soft radial glow whose alpha falls from 210 at the centre through 120 and 40 to 0 at the
// radius. On top goes a lightened sun disc of 7.5% of the radius, with alpha 255 × discAlpha; for
// example, 0.5 gives 127.
void sunGlow(QPainter& p, QPointF centre, double radius, QColor colour, double discAlpha)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, withAlpha(colour, 210));
    g.setColorAt(0.12, withAlpha(colour, 120));
    g.setColorAt(0.4, withAlpha(colour, 40));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(withAlpha(lighter(colour, 0.6), static_cast<int>(255 * discAlpha)));
    p.drawEllipse(centre, radius * 0.075, radius * 0.075);
}

// Builds a cloud from a row of overlapping ellipse puffs and cuts off everything below a base line
// to give it a flat bottom. It paints the puffs into a separate padded image, blurs that image,
// and draws it onto p. Each call consumes one rng.uni plus two rng.range per puff, so later random
// draws depend on this count.
void cloud(QPainter& p, QPointF c, double width, QColor lit, QColor shade, Rng& rng)
{
    QPainterPath puffs;
    puffs.setFillRule(Qt::WindingFill);
    const int n = 5 + static_cast<int>(rng.uni() * 3);
    const double base = width * 0.55;
    for (int i = 0; i < n; ++i) {
        // t spreads the puff centres symmetrically over -1..1; for example, n = 5 gives -0.8,
        // -0.4, 0, 0.4, 0.8.
        double t = (i + 0.5) / n * 2 - 1;
        // The radius shrinks by 1 - 0.45|t| toward the ends (0.64 at t = ±0.8), so the cloud is
        // tallest in the middle.
        double r = width * rng.range(0.13, 0.21) * (1.0 - std::abs(t) * 0.45);
        // The puffs centre on x = width, the middle of the 2×width local image, and spread out to
        // ±0.42 × width.
        double x = width + t * width * 0.42;
        puffs.addEllipse(QPointF(x, base - r * rng.range(0.45, 0.9)), r * 1.25, r);
    }
    QPainterPath cut;
    // The cut rectangle ends at y = base, so every puff part below base is removed.
    cut.addRect(QRectF(0, 0, width * 2, base));
    puffs = puffs.intersected(cut);
    // drawn apart and softened, then laid on the sky
    const int pad = 4;
    QImage img = canvas(static_cast<int>(width * 2) + 2 * pad, static_cast<int>(base) + 2 * pad);
    {
        QPainter q(&img);
        antialias(q);
        q.translate(pad, pad);
        QLinearGradient g(QPointF(0, base - width * 0.32), QPointF(0, base));
        g.setColorAt(0, lit);
        g.setColorAt(1, shade);
        q.setPen(Qt::NoPen);
        q.setBrush(g);
        q.drawPath(puffs);
        QRadialGradient hl(QPointF(width * 0.75, base - width * 0.3), width * 0.5);
        hl.setColorAt(0, withAlpha(lighter(lit, 0.5), 110));
        hl.setColorAt(1, withAlpha(lit, 0));
        q.setBrush(hl);
        q.drawPath(puffs);
    }
    // The blur radius is width / 60 and at least 1; for example, a width of 150 gives 2.
    blur(img, std::max(1, static_cast<int>(width / 60)));
    // Places the image so that local x = width lands on c.x and the flat base lands 0.1 × width
    // below c.y. The pad is subtracted on both axes to cancel the translate used while painting.
    p.drawImage(QPointF(c.x() - width - pad, c.y() + width * 0.1 - base - pad), img);
}

// Cloud centres fall anywhere in area and widths are 10–24% of its width. All draws come from the
// shared rng, so a given seed always yields the same bank.
void cloudBank(QPainter& p, const QRectF& area, int count, QColor lit, QColor shade, Rng& rng)
{
    for (int i = 0; i < count; ++i) {
        QPointF c(area.left() + rng.uni() * area.width(), area.top() + rng.uni() * area.height());
        cloud(p, c, area.width() * rng.range(0.1, 0.24), lit, shade, rng);
    }
}

// The band is fully transparent at its top and bottom edges and full colour at its middle.
void haze(QPainter& p, const QRectF& band, QColor colour)
{
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, withAlpha(colour, 0));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.fillRect(band, g);
}

// Builds a closed ridge polygon: a 121-point top edge from the sum of three sines with random
// phases, then straight sides down to bottom at both ends. The amplitudes 1, 0.4 and 0.12 sum to
// 1.52, so dividing by 1.52 keeps the line within ±amplitude of baseY.
QPainterPath ridge(double left, double right, double baseY, double amplitude, double bottom, Rng& rng, int waves)
{
    double ph[3] = {rng.range(0, 6.3), rng.range(0, 6.3), rng.range(0, 6.3)};
    // The frequencies are radians across the whole span. For example, waves = 4 gives a main sine
    // of 4 radians, less than one full period of 6.28.
    double fr[3] = {waves * 1.0, waves * 2.3, waves * 5.1};
    double am[3] = {1.0, 0.4, 0.12};
    QPainterPath path(QPointF(left, bottom));
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        double y = 0;
        for (int k = 0; k < 3; ++k)
            y += am[k] * std::sin(t * fr[k] + ph[k]);
        // Screen y grows downward, so a positive sine sum lifts the ridge above baseY.
        path.lineTo(left + t * (right - left), baseY - amplitude * y / 1.52);
    }
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

void hills(QPainter& p, double left, double right, double baseY, double amplitude, double bottom, QColor top, QColor low, Rng& rng)
{
    // The gradient runs from the highest possible crest (baseY - amplitude) down to 3 × amplitude
    // below baseY, but stops at bottom if that comes first.
    QLinearGradient g(QPointF(0, baseY - amplitude), QPointF(0, std::min(bottom, baseY + amplitude * 3)));
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ridge(left, right, baseY, amplitude, bottom, rng));
}

// Fills the polygon with a gradient from farC at the top of its bounding box to nearC at the
// bottom. If rowCount is positive, it then clips to the polygon and fans rowCount + 1 lines out
// from vanish.
void fieldStrip(QPainter& p, const QPolygonF& area, QColor nearC, QColor farC, QColor rows, int rowCount, QPointF vanish)
{
    QRectF r = area.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, farC);
    g.setColorAt(1, nearC);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(area);
    if (rowCount <= 0)
        return;
    p.save();
    QPainterPath clip;
    clip.addPolygon(area);
    p.setClipPath(clip);
    for (int i = 0; i <= rowCount; ++i) {
        // The line ends span from 0.6 box widths left of the box (i = 0) to 1.6 widths right of
        // its left edge (i = rowCount). Rows therefore run past both sides and the clip trims
        // them.
        double x = r.left() - r.width() * 0.6 + i * r.width() * 2.2 / rowCount;
        // Odd rows are 1 px thicker, alternating the row widths.
        p.setPen(QPen(rows, std::max(1.0, r.height() * 0.012 + (i % 2))));
        // Each line ends 4 px below the box, so it still reaches the polygon's bottom edge after
        // clipping.
        p.drawLine(vanish, QPointF(x, r.bottom() + 4));
    }
    p.restore();
}

void ground(QPainter& p, const QRectF& r, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Fills a gradient from a sky-tinted top to waterC, then draws 40 random short highlight strokes
// of 1–6% of the width, then a darker line along the top edge. The strokes consume 160 random
// draws.
void lake(QPainter& p, const QRectF& r, QColor waterC, QColor skyTint, Rng& rng)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, mix(skyTint, waterC, 0.35));
    g.setColorAt(1, waterC);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    for (int i = 0; i < 40; ++i) {
        double y = r.top() + rng.uni() * r.height();
        double x = r.left() + rng.uni() * r.width();
        double w = r.width() * rng.range(0.01, 0.06);
        p.setPen(QPen(withAlpha(lighter(skyTint, 0.4), 90), 1));
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
    p.setPen(QPen(withAlpha(darker(waterC, 0.4), 110), 1.5));
    p.drawLine(r.topLeft(), r.topRight());
}

void road(QPainter& p, QPointF from, QPointF to, double w0, double w1, QColor colour)
{
    // a gentle S through the meadow: a quadratic curve whose control point lies to the side
    const QPointF ctrl = (from + to) / 2 + QPointF((to.y() - from.y()) * 0.35, 0);
    QPolygonF left, right;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;
        QPointF c = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * ctrl + t * t * to;
        // The width goes from w0 to w1 along t^0.7, so it changes faster near from; at t = 0.5 it
        // is already 62% of the way.
        double w = w0 + (w1 - w0) * std::pow(t, 0.7);
        // The edges are offset horizontally only, so the road's width is measured across x, not
        // across the curve.
        left << c - QPointF(w / 2, 0);
        right << c + QPointF(w / 2, 0);
    }
    // The outline is the left edge forward followed by the right edge backward, giving one
    // non-crossing polygon.
    QPolygonF poly = left;
    for (int i = n; i >= 0; --i)
        poly << right[i];
    QLinearGradient g(from, to);
    g.setColorAt(0, darker(colour, 0.1));
    g.setColorAt(1, lighter(colour, 0.1));
    p.setPen(QPen(darker(colour, 0.25), 1.2));
    p.setBrush(g);
    p.drawPolygon(poly);
    p.setPen(QPen(withAlpha(darker(colour, 0.2), 90), 2));
    QPolygonF mid;
    for (int i = 0; i <= n; ++i)
        mid << (left[i] + right[i]) / 2;
    p.drawPolyline(mid);
}

// Draws slanted boards every step = 0.28h along the line, each leaning forward by 2.6 steps from
// 0.1h to 0.92h above the ground line. Posts 1.05h tall stand every four steps. A zero-length line
// draws nothing because neither loop runs.
void fence(QPainter& p, QPointF from, QPointF to, double h, QColor colour)
{
    const QLineF line(from, to);
    const double len = line.length();
    const double step = h * 0.28;
    p.setPen(QPen(colour, std::max(1.0, h * 0.07), Qt::SolidLine, Qt::RoundCap));
    for (double d = 0; d < len; d += step) {
        QPointF a = line.pointAt(d / len);
        // Clamping to 1 keeps the last boards from reaching past to.
        QPointF b = line.pointAt(std::min(1.0, (d + step * 2.6) / len));
        p.drawLine(a - QPointF(0, h * 0.1), b - QPointF(0, h * 0.92));
    }
    p.setPen(QPen(darker(colour, 0.35), std::max(1.0, h * 0.08)));
    for (double d = 0; d < len; d += step * 4) {
        QPointF a = line.pointAt(d / len);
        p.drawLine(a, a - QPointF(0, h * 1.05));
    }
}

// Draws two horizontal rails at 0.45h and 0.85h, then posts + 1 posts including both ends. posts
// is length / (1.6h) with a minimum of 2; for example, length 100 and h = 6 give 10, so 11 posts
// are drawn.
void postFence(QPainter& p, QPointF from, QPointF to, double h, QColor colour)
{
    const QLineF line(from, to);
    p.setPen(QPen(colour, std::max(1.0, h * 0.08)));
    p.drawLine(from - QPointF(0, h * 0.45), to - QPointF(0, h * 0.45));
    p.drawLine(from - QPointF(0, h * 0.85), to - QPointF(0, h * 0.85));
    p.setPen(QPen(darker(colour, 0.3), std::max(1.0, h * 0.1)));
    const int posts = std::max(2, static_cast<int>(line.length() / (h * 1.6)));
    for (int i = 0; i <= posts; ++i) {
        QPointF a = line.pointAt(double(i) / posts);
        p.drawLine(a, a - QPointF(0, h));
    }
}

// Draws four posts at thirds of w, then a rounded hay block from 0.95h to 0.25h above the base,
// slightly wider than the posts on both sides.
void hayRack(QPainter& p, QPointF b, double w, double h, QColor hay)
{
    p.setPen(QPen(pal::woodDark, std::max(1.0, h * 0.06)));
    for (int i = 0; i <= 3; ++i)
        p.drawLine(QPointF(b.x() + w * i / 3, b.y()), QPointF(b.x() + w * i / 3, b.y() - h));
    QPainterPath stack;
    stack.addRoundedRect(QRectF(b.x() - w * 0.03, b.y() - h * 0.95, w * 1.06, h * 0.7), h * 0.2, h * 0.2);
    QLinearGradient g(QPointF(0, b.y() - h), QPointF(0, b.y() - h * 0.25));
    g.setColorAt(0, lighter(hay, 0.15));
    g.setColorAt(1, darker(hay, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(stack);
}

// Each tuft is three blades from one root. Their size grows from 2 at the top of r to 8 at its
// bottom, so lower tufts are larger.
void grassTufts(QPainter& p, const QRectF& r, int count, QColor colour, Rng& rng)
{
    for (int i = 0; i < count; ++i) {
        QPointF b(r.left() + rng.uni() * r.width(), r.top() + rng.uni() * r.height());
        double s = 2 + (b.y() - r.top()) / r.height() * 6;
        p.setPen(QPen(withAlpha(mix(colour, pal::leafLight, rng.uni() * 0.4), 160), 1));
        p.drawLine(b, b + QPointF(-s * 0.4, -s));
        p.drawLine(b, b + QPointF(s * 0.1, -s * 1.2));
        p.drawLine(b, b + QPointF(s * 0.5, -s * 0.9));
    }
}

void snowGround(QPainter& p, const QRectF& r)
{
    // The gradient runs diagonally from the top-left to the bottom-right corner.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, pal::snow);
    g.setColorAt(1, mix(pal::snow, pal::snowShade, 0.6));
    p.fillRect(r, g);
}

} // namespace art
