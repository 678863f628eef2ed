// Pictures of the random events: a small scene behind one to three large emoji.
#include "landscape_parts.h"
#include "tiles.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace art {

namespace {

// Sky and hills fill the top half with grass below, and a barn stands right of centre. The barn
// gets snow when the season is winter.
void yard(QPainter& p, int w, int h, Rng& rng, Season s = Season::Summer)
{
    skyAndHills(p, w, h, s, 0.5, rng, 2);
    ground(p, QRectF(0, h * 0.5, w, h * 0.5), QColor(150, 176, 92), QColor(80, 110, 56));
    House barn;
    barn.base = QPointF(w * 0.56, h * 0.62);
    barn.width = w * 0.3;
    barn.height = h * 0.14;
    barn.depth = w * 0.1;
    barn.roofHeight = h * 0.09;
    barn.windows = 3;
    barn.barnDoor = true;
    barn.snow = s == Season::Winter;
    house(p, barn);
}

// Dark sky with 60 random stars in its upper half, a dark forest edge, and snow ground tinted blue
// by a translucent overlay. A house with lit windows stands on it.
void night(QPainter& p, int w, int h, Rng& rng)
{
    sky(p, QRectF(0, 0, w, h * 0.62), QColor(18, 26, 56), QColor(60, 70, 110));
    for (int i = 0; i < 60; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220, static_cast<int>(rng.range(80, 220))));
        double r = rng.range(0.5, 1.4);
        p.drawEllipse(QPointF(rng.uni() * w, rng.uni() * h * 0.5), r, r);
    }
    forestLine(p, 0, w, h * 0.62, h * 0.08, h * 0.14, QColor(20, 30, 40), rng, true);
    snowGround(p, QRectF(0, h * 0.62, w, h * 0.38));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(30, 40, 90, 110));
    House home;
    home.base = QPointF(w * 0.62, h * 0.7);
    home.width = w * 0.22;
    home.height = h * 0.12;
    home.depth = w * 0.08;
    home.roofHeight = h * 0.07;
    home.wall = QColor(110, 40, 36);
    home.windows = 3;
    home.snow = true;
    home.litWindows = true;
    house(p, home);
}

// An indoor wall covers the top 72%, crossed by ten boards whose upper ends are jittered by up to
// 2 px. A floor runs below, then a fading beam of light falls from the upper left.
void interior(QPainter& p, int w, int h, QColor wall, QColor floor, Rng& rng)
{
    ground(p, QRectF(0, 0, w, h * 0.72), lighter(wall, 0.1), darker(wall, 0.15));
    for (double x = 0; x < w; x += w / 10.0) {
        p.setPen(QPen(withAlpha(darker(wall, 0.4), 80), 1));
        p.drawLine(QPointF(x + rng.range(-2, 2), 0), QPointF(x, h * 0.72));
    }
    ground(p, QRectF(0, h * 0.72, w, h * 0.28), floor, darker(floor, 0.3));
    QLinearGradient beam(QPointF(0, 0), QPointF(w * 0.6, h));
    beam.setColorAt(0, QColor(255, 240, 200, 80));
    beam.setColorAt(1, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w * 0.3, 0), QPointF(w * 0.8, h), QPointF(w * 0.35, h)}));
}

// Chooses the scene by name. Every branch draws from the same rng, so the draw order fixes the
// picture for a given seed. A name not listed throws std::runtime_error.
void backdrop(QPainter& p, const QString& kind, int w, int h, Rng& rng)
{
    if (kind == "night") night(p, w, h, rng);
    else if (kind == "yard") yard(p, w, h, rng);
    else if (kind == "court") interior(p, w, h, QColor(120, 84, 56), QColor(90, 60, 40), rng);
    else if (kind == "office") interior(p, w, h, QColor(196, 184, 160), QColor(120, 84, 56), rng);
    else if (kind == "store") interior(p, w, h, QColor(150, 112, 70), QColor(110, 80, 50), rng);
    else if (kind == "barn") interior(p, w, h, QColor(140, 46, 36), QColor(170, 140, 90), rng);
    else if (kind == "paper") {
        p.fillRect(QRectF(0, 0, w, h), QColor(236, 230, 214));
        p.setPen(QPen(QColor(120, 110, 100, 90), 2));
        // Ruled lines run every h/14 from 10% down. Lines in the top 30% run nearly full width and
        // the rest stop at 46%. For h = 140, the lines at 14, 24 and 34 are long, and those from
        // 44 onward are short.
        for (double y = h * 0.1; y < h; y += h / 14.0)
            p.drawLine(QPointF(w * 0.06, y), QPointF(w * (y / h < 0.3 ? 0.94 : 0.46), y));
    } else if (kind == "gold") {
        QRadialGradient g(QPointF(w * 0.5, h * 0.45), w * 0.7);
        g.setColorAt(0, QColor(255, 236, 170));
        g.setColorAt(1, QColor(200, 120, 40));
        p.fillRect(QRectF(0, 0, w, h), g);
        // Sixteen faint rays, 22.5° apart so they fill the whole turn, radiate from the gradient's
        // centre. Each save/restore resets the rotation.
        for (int i = 0; i < 16; ++i) {
            p.save();
            p.translate(w * 0.5, h * 0.45);
            p.rotate(i * 22.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 220, 50));
            p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-w * 0.06, -w), QPointF(w * 0.06, -w)}));
            p.restore();
        }
    } else if (kind == "forest") {
        skyAndHills(p, w, h, Season::Autumn, 0.45, rng, 2);
        ground(p, QRectF(0, h * 0.45, w, h * 0.55), QColor(120, 120, 70), QColor(60, 60, 36));
        forestLine(p, -w * 0.1, w * 1.1, h * 0.6, h * 0.28, h * 0.42, pal::forest, rng, false, 0.3);
        birch(p, QPointF(w * 0.1, h * 1.0), h * 0.9, Season::Autumn, rng);
    } else if (kind == "fire") {
        sky(p, QRectF(0, 0, w, h * 0.6), QColor(50, 30, 40), QColor(230, 110, 50));
        ground(p, QRectF(0, h * 0.6, w, h * 0.4), QColor(90, 70, 50), QColor(40, 30, 24));
        House barn;
        barn.base = QPointF(w * 0.2, h * 0.8);
        barn.width = w * 0.4;
        barn.height = h * 0.2;
        barn.depth = w * 0.14;
        barn.roofHeight = h * 0.12;
        barn.barnDoor = true;
        barn.windows = 4;
        house(p, barn);
        // Five smoke puffs rise above the barn, each further right, higher and larger than the
        // last.
        for (int i = 0; i < 5; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 60, 64, 90));
            p.drawEllipse(QPointF(w * (0.4 + i * 0.07), h * (0.3 - i * 0.05)), w * (0.08 + i * 0.02), h * (0.06 + i * 0.02));
        }
    } else if (kind == "storm") {
        sky(p, QRectF(0, 0, w, h * 0.6), QColor(50, 56, 70), QColor(130, 130, 120));
        cloudBank(p, QRectF(0, h * 0.05, w, h * 0.3), 7, QColor(120, 124, 134), QColor(60, 64, 76), rng);
        ground(p, QRectF(0, h * 0.6, w, h * 0.4), QColor(90, 110, 70), QColor(40, 54, 36));
        forestLine(p, 0, w, h * 0.62, h * 0.1, h * 0.16, QColor(40, 56, 50), rng);
        p.setPen(QPen(QColor(200, 210, 230, 70), 1));
        // 120 rain streaks, each running 6 px left and 16 px down from a random start.
        for (int i = 0; i < 120; ++i) {
            QPointF a(rng.uni() * w, rng.uni() * h);
            p.drawLine(a, a + QPointF(-6, 16));
        }
    } else {
        throw std::runtime_error(("unknown event backdrop: " + kind).toStdString());
    }
}

} // namespace

// args[0] names the backdrop and the rest are emoji codes. The generator is seeded from all
// arguments joined by spaces, so the scatter depends on the codes as well as the backdrop.
QImage eventPicture(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    Rng rng(seedOf(args.join(' ')));
    backdrop(p, args.value(0), w, h, rng);
    const QStringList codes = args.mid(1);
    // one large figure, the others smaller beside it, all standing on the same ground line
    const double big = h * 0.62, small = h * 0.4;
    if (codes.size() == 1) {
        emoji.draw(p, codes[0], QRectF(w / 2.0 - big / 2, h * 0.92 - big, big, big));
    } else if (codes.size() == 2) {
        emoji.draw(p, codes[0], QRectF(w * 0.3 - big / 2, h * 0.94 - big, big, big));
        emoji.draw(p, codes[1], QRectF(w * 0.72 - small / 2, h * 0.9 - small, small, small));
    } else {
        emoji.draw(p, codes[0], QRectF(w * 0.24 - small * 0.6, h * 0.92 - small * 1.2, small * 1.2, small * 1.2));
        emoji.draw(p, codes[1], QRectF(w * 0.52 - small * 0.6, h * 0.92 - small * 1.2, small * 1.2, small * 1.2));
        emoji.draw(p, codes[2], QRectF(w * 0.8 - small * 0.45, h * 0.92 - small * 0.9, small * 0.9, small * 0.9));
    }
    return img;
}

} // namespace art
