// Indoor scenes and quiet surfaces: the storehouse shelves, the ledger page, the charts wall,
// the contracts desk and the five light panel backgrounds.
#include "scenery.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Fills r with parallel planks boardH thick. They stack down the height, or across the width when
// vertical is set. Each plank gets its own shade, a gradient across its thickness, five grain
// lines and a dark seam on its leading edge. The loop only checks that a plank starts inside the
// span, so a span that is not a multiple of boardH ends with a plank reaching past r. Example:
// height 700 with boardH 50 gives fourteen planks, starting at 0, 50, … 650.
void boards(QPainter& p, const QRectF& r, double boardH, QColor base, Rng& rng, bool vertical = false)
{
    const double span = vertical ? r.width() : r.height();
    for (double o = 0; o < span; o += boardH) {
        // Each plank's shade lies between base and a 20% darker base, picked by a random weight
        // scaled by 0.7, so neighbouring planks differ slightly.
        QColor c = mix(base, darker(base, 0.2), rng.uni() * 0.7);
        QRectF b = vertical ? QRectF(r.left() + o, r.top(), boardH, r.height()) : QRectF(r.left(), r.top() + o, r.width(), boardH);
        // The gradient runs across the plank's thickness: left to right for vertical planks, top
        // to bottom for horizontal ones.
        QLinearGradient g(b.topLeft(), vertical ? b.topRight() : b.bottomLeft());
        g.setColorAt(0, lighter(c, 0.08));
        g.setColorAt(1, darker(c, 0.1));
        p.fillRect(b, g);
        p.setPen(QPen(withAlpha(darker(base, 0.3), 70), 1));
        for (int k = 0; k < 5; ++k) { // grain
            // Each grain line runs the plank's full length at a random offset. Its far end is
            // nudged by rng.range(-3, 3) so the lines are not exactly parallel.
            double t = rng.uni();
            if (vertical)
                p.drawLine(QPointF(b.left() + t * b.width(), b.top()), QPointF(b.left() + t * b.width() + rng.range(-3, 3), b.bottom()));
            else
                p.drawLine(QPointF(b.left(), b.top() + t * b.height()), QPointF(b.right(), b.top() + t * b.height() + rng.range(-3, 3)));
        }
        // The seam sits on the plank's top or left edge, marking the joint with the plank before
        // it. It is drawn after the fill so the fill cannot hide it.
        p.setPen(QPen(withAlpha(darker(base, 0.55), 160), 1.5));
        if (vertical)
            p.drawLine(b.topLeft(), b.bottomLeft());
        else
            p.drawLine(b.topLeft(), b.topRight());
    }
}

// Lays a translucent warm band slanting from the top edge down to the right. Its alpha fades from
// 70 at the top-left corner to 0 towards (0.7w, h). It leaves the painter with no pen and the
// gradient as brush, so callers draw it last.
void sunBeam(QPainter& p, int w, int h)
{
    QLinearGradient g(QPointF(0, 0), QPointF(w * 0.7, h));
    g.setColorAt(0, QColor(255, 236, 190, 70));
    g.setColorAt(1, QColor(255, 236, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w * 0.25, 0), QPointF(w * 0.75, h), QPointF(w * 0.3, h)}));
}

// Horizontal planks form the backdrop. Three shelves on the right half sit at 28%, 52% and 76% of
// the height, each holding four goods. The right side is then washed over and the sun beam added
// on top.
void shelves(QPainter& p, int w, int h, const Emoji& emoji, Rng& rng)
{
    boards(p, QRectF(0, 0, w, h), h / 14.0, QColor(150, 108, 66), rng);
    // Twelve codes fill three rows of four, so k runs from 0 to 11 and each code is used once. The
    // `% 12` keeps the index inside the array.
    const char* goods[] = {"1f36f", "1f9c0", "1f35e", "1f95b", "1fad0", "1f377", "1f95a", "1f9f6", "1f955", "1f969", "1f370", "1fab5"};
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        double y = h * (0.28 + row * 0.24);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 14, 8, 70));
        // The dark band under each shelf is drawn first so the shelf board drawn next covers its
        // upper part, leaving a shadow below.
        p.drawRect(QRectF(w * 0.5, y, w * 0.5, h * 0.03));
        p.setBrush(QColor(188, 140, 88));
        p.drawRect(QRectF(w * 0.48, y - h * 0.012, w * 0.52, h * 0.02));
        for (int i = 0; i < 4; ++i) {
            double s = h * 0.12;
            // Items are s = 0.12h square and start at 0.53w, spaced 0.118w, so the fourth begins
            // at 0.884w. Their bottom edge lies at y + 0.06s, just inside the shelf board.
            emoji.draw(p, goods[k++ % 12], QRectF(w * (0.53 + i * 0.118), y - s * 0.94, s, s), false, 0.35);
        }
    }
    // The 60-alpha wash starts at 0.45w, covering the shelves and goods. It is drawn before the
    // sun beam so the beam stays bright.
    p.fillRect(QRectF(w * 0.45, 0, w * 0.55, h), QColor(150, 108, 66, 60)); // keep the goods in the background
    sunBeam(p, w, h);
}

// Paper is a radial gradient with 3000 faint fibres, blue ruled lines, a red margin at 0.08w and a
// shaded spine. Ruled lines start at 0.12h and step h/30. Example: h = 600 gives lines at 72, 92,
// … 592, which is 27 lines.
void ledger(QPainter& p, int w, int h, Rng& rng)
{
    QRadialGradient g(QPointF(w * 0.4, h * 0.4), w * 0.8);
    g.setColorAt(0, QColor(250, 244, 228));
    g.setColorAt(1, QColor(226, 212, 182));
    p.fillRect(QRectF(0, 0, w, h), g);
    for (int i = 0; i < 3000; ++i) {
        // Each fibre gets its own alpha from rng.range(8, 24) and is a short, mostly horizontal
        // stroke.
        p.setPen(QPen(QColor(170, 150, 110, static_cast<int>(rng.range(8, 24))), 1));
        QPointF a(rng.uni() * w, rng.uni() * h);
        p.drawLine(a, a + QPointF(rng.range(-4, 4), rng.range(-1, 1)));
    }
    p.setPen(QPen(QColor(120, 150, 190, 70), 1));
    for (double y = h * 0.12; y < h; y += h / 30.0)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    p.setPen(QPen(QColor(196, 80, 70, 110), 1.5));
    p.drawLine(QPointF(w * 0.08, 0), QPointF(w * 0.08, h));
    // The spine gradient fades from alpha 110 at the left edge to transparent at 0.05w.
    QLinearGradient spine(QPointF(0, 0), QPointF(w * 0.05, 0));
    spine.setColorAt(0, QColor(90, 70, 50, 110));
    spine.setColorAt(1, QColor(90, 70, 50, 0));
    p.fillRect(QRectF(0, 0, w * 0.05, h), spine);
}

// Draws a note the size of r, rotated by angle degrees about r's centre. Everything is drawn in
// local coordinates centred on 0. save/restore undoes the translate, rotate, pen and brush changes
// so later drawing is unaffected.
void pinnedNote(QPainter& p, QRectF r, double angle, QColor paper)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    QRectF n(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is offset by 4% of the width and 5% of the height. The offset is in rotated
    // coordinates, so the shadow turns with the note.
    p.drawRect(n.translated(r.width() * 0.04, r.height() * 0.05));
    p.setBrush(paper);
    p.drawRect(n);
    p.setPen(QPen(QColor(90, 90, 110, 90), 1));
    // Six rule lines sit at 1/8 to 6/8 of the note's height, inset 10% from the left and 15% from
    // the right.
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(n.left() + n.width() * 0.1, n.top() + n.height() * i / 8.0), QPointF(n.right() - n.width() * 0.15, n.top() + n.height() * i / 8.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 50, 40));
    // The pin is a circle with a radius of 5% of the note's width, placed at the top centre.
    p.drawEllipse(QPointF(0, n.top() + n.height() * 0.08), r.width() * 0.05, r.width() * 0.05);
    p.restore();
}

void chartsWall(QPainter& p, int w, int h, Rng& rng)
{
    // Vertical planks w/16 wide make the wall. Then come the board's shadow, a wooden frame, the
    // green board and three tilted notes near the board's edges.
    boards(p, QRectF(0, 0, w, h), w / 16.0, QColor(92, 112, 120), rng, true);
    QRectF board(w * 0.12, h * 0.14, w * 0.76, h * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(board.translated(w * 0.01, h * 0.014));
    p.setBrush(QColor(140, 100, 60));
    // All four frame margins use w * 0.015, the vertical ones too, so the frame is equally thick
    // on every side.
    p.drawRect(board.adjusted(-w * 0.015, -w * 0.015, w * 0.015, w * 0.015));
    p.setBrush(QColor(52, 74, 64));
    p.drawRect(board);
    pinnedNote(p, QRectF(w * 0.02, h * 0.08, w * 0.09, h * 0.13), -6, QColor(246, 238, 214));
    pinnedNote(p, QRectF(w * 0.89, h * 0.1, w * 0.09, h * 0.12), 5, QColor(236, 226, 196));
    pinnedNote(p, QRectF(w * 0.9, h * 0.6, w * 0.08, h * 0.11), -4, QColor(246, 240, 220));
}

void desk(QPainter& p, int w, int h, const Emoji& emoji, Rng& rng)
{
    // Horizontal planks h/7 tall make the desk top. A green pad with a shadow and two 0.03w wooden
    // end strips sits on it, with a large tilted note, three emoji and the sun beam last.
    boards(p, QRectF(0, 0, w, h), h / 7.0, QColor(120, 76, 44), rng);
    QRectF pad(w * 0.16, h * 0.16, w * 0.68, h * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(pad.translated(w * 0.012, h * 0.016));
    p.setBrush(QColor(54, 88, 64));
    p.drawRect(pad);
    p.setBrush(QColor(110, 70, 44));
    p.drawRect(QRectF(pad.left(), pad.top(), w * 0.03, pad.height()));
    p.drawRect(QRectF(pad.right() - w * 0.03, pad.top(), w * 0.03, pad.height()));
    pinnedNote(p, QRectF(w * 0.3, h * 0.24, w * 0.3, h * 0.42), -3, QColor(248, 244, 232));
    // The emoji rectangles use w for both sides so they stay square. The first reaches from 0.8w
    // to 0.98w.
    emoji.draw(p, "260e", QRectF(w * 0.8, h * 0.02, w * 0.18, w * 0.18));
    emoji.draw(p, "1f58b", QRectF(w * 0.58, h * 0.5, w * 0.12, w * 0.12));
    emoji.draw(p, "2615", QRectF(w * 0.02, h * 0.74, w * 0.12, w * 0.12));
    sunBeam(p, w, h);
}

void lightPanel(QPainter& p, int w, int h, int variant, Rng& rng)
{
    // variant picks the surface. Any value other than 1 to 4, including 0 and negatives, falls to
    // the default meadow.
    switch (variant) {
    case 1: { // birch-bark paper
        p.fillRect(QRectF(0, 0, w, h), QColor(244, 240, 230));
        // 160 strokes, each 10 to 60 px long, 1 to 3 px wide and of random alpha, give a streaked
        // paper.
        for (int i = 0; i < 160; ++i) {
            double y = rng.uni() * h, x = rng.uni() * w;
            p.setPen(QPen(QColor(60, 50, 44, static_cast<int>(rng.range(12, 40))), rng.range(1, 3)));
            p.drawLine(QPointF(x, y), QPointF(x + rng.range(10, 60), y + rng.range(-1, 1)));
        }
        break;
    }
    case 2: // linen
        p.fillRect(QRectF(0, 0, w, h), QColor(238, 230, 212));
        // Warm vertical threads every 3 px are drawn first. White horizontal threads come second
        // and lie over them, each with its own alpha.
        for (int x = 0; x < w; x += 3) {
            p.setPen(QPen(QColor(180, 166, 140, static_cast<int>(rng.range(10, 30))), 1));
            p.drawLine(QPointF(x, 0), QPointF(x, h));
        }
        for (int y = 0; y < h; y += 3) {
            p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(rng.range(10, 30))), 1));
            p.drawLine(QPointF(0, y), QPointF(w, y));
        }
        break;
    case 3: // morning sky over a faint field
        // Sky covers the top three quarters and ground the last quarter. Clouds sit in a band from
        // 0.1h to 0.5h.
        sky(p, QRectF(0, 0, w, h * 0.75), QColor(196, 216, 232), QColor(248, 240, 222));
        ground(p, QRectF(0, h * 0.75, w, h * 0.25), QColor(226, 230, 196), QColor(206, 212, 170));
        cloudBank(p, QRectF(0, h * 0.1, w, h * 0.4), 6, QColor(255, 255, 255, 200), QColor(236, 238, 242, 200), rng);
        break;
    case 4: // planed pine
        boards(p, QRectF(0, 0, w, h), w / 9.0, QColor(230, 204, 160), rng, true);
        // An alpha-70 near-white wash lightens the planks.
        p.fillRect(QRectF(0, 0, w, h), QColor(255, 250, 240, 70));
        break;
    default: // meadow flowers on cream
        p.fillRect(QRectF(0, 0, w, h), QColor(246, 240, 224));
        for (int i = 0; i < 90; ++i) {
            // Flower heads appear only between 0.55h and h. Each stem runs 0.2h downward from its
            // head and is drawn before the petals, so the head covers the stem's top.
            QPointF c(rng.uni() * w, h * (0.55 + rng.uni() * 0.45));
            p.setPen(QPen(QColor(140, 170, 100, 70), 1.2));
            p.drawLine(c, c + QPointF(rng.range(-6, 6), h * 0.2));
            const QColor petals[] = {QColor(220, 190, 230, 110), QColor(250, 230, 140, 110), QColor(250, 250, 250, 140), QColor(170, 190, 240, 110)};
            p.setPen(Qt::NoPen);
            // Petal colour cycles by i % 4, so the colour order does not depend on the random
            // draws.
            p.setBrush(petals[i % 4]);
            p.drawEllipse(c, rng.range(3, 7), rng.range(3, 7));
        }
    }
}

} // namespace

bool indoorScene(QPainter& p, const QString& name, int variant, int w, int h, const Emoji& emoji)
{
    // The seed depends only on name and variant. variant shifts the seed for every scene, but only
    // "valo" also uses it to choose what to draw.
    Rng rng(seedOf(name) + variant);
    // An unknown name returns false before any drawing, leaving p untouched.
    if (name == "tuotteet") shelves(p, w, h, emoji, rng);
    else if (name == "kirja") ledger(p, w, h, rng);
    else if (name == "kayrat") chartsWall(p, w, h, rng);
    else if (name == "sopimukset") desk(p, w, h, emoji, rng);
    else if (name == "valo") lightPanel(p, w, h, variant, rng);
    else return false;
    return true;
}

} // namespace art
