// Animal, weather, star, building, land, portrait and event pictures.
#include "tiles.h"

#include "landscape_parts.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace art {

namespace {

void tileGround(QPainter& p, int w, int h, QColor inner, QColor outer)
{
    // The gradient is centred up and to the left, which matches the scene lighting. For a 100 by
    // 100 tile the centre is (38, 32) and the radius is 85, so the bottom-right corner, about 92
    // away, lies past the radius and gets the outer colour.
    QRadialGradient g(QPointF(w * 0.38, h * 0.32), std::max(w, h) * 0.85);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.fillRect(QRectF(0, 0, w, h), g);
}

void frame(QPainter& p, int w, int h, QColor c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1));
    // The half-pixel offsets put each 1 px line on pixel centres, so the antialiased border stays
    // sharp.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(withAlpha(Qt::white, 90), 1));
    // A faint white line runs inside the top and left edges, because those edges face the light.
    p.drawLine(QPointF(1.5, 1.5), QPointF(w - 2, 1.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, h - 2));
}

void badge(QPainter& p, const Emoji& emoji, const QString& code, QPointF centre, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The dark disc is offset down and to the right, so it reads as a shadow cast from upper-left
    // light.
    p.drawEllipse(centre + QPointF(r * 0.12, r * 0.15), r, r);
    QRadialGradient g(centre - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(255, 250, 238));
    g.setColorAt(1, QColor(222, 200, 156));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 110, 64), std::max(1.0, r * 0.08)));
    p.drawEllipse(centre, r, r);
    // The emoji fills a square of side 1.44 r, so it reaches 72% of the radius on each side and
    // leaves the rim visible.
    emoji.draw(p, code, QRectF(centre.x() - r * 0.72, centre.y() - r * 0.72, r * 1.44, r * 1.44), false, 0);
}

// The sky covers the top `horizon` fraction of the tile, with a sun glow in the upper left and a
// distant forest line on the horizon. Because it uses the caller's rng, every later draw from that
// rng depends on these ones.
void miniSky(QPainter& p, int w, int h, double horizon, Rng& rng)
{
    sky(p, QRectF(0, 0, w, h * horizon), QColor(120, 164, 206), QColor(240, 230, 204));
    sunGlow(p, QPointF(w * 0.15, h * 0.12), h * 0.6, QColor(255, 236, 180));
    forestLine(p, 0, w, h * horizon, h * 0.06, h * 0.12, pal::forestFar, rng, false, 0.6);
}

} // namespace

QImage animalTile(const QStringList& args, int w, int h, const Emoji& emoji)
{
    // The first argument picks the colouring: "male" gets cool blue ground and frame, and any
    // other value gets warm ones.
    const bool male = args.value(0) == "male";
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    if (male)
        tileGround(p, w, h, QColor(226, 236, 244), QColor(150, 176, 200));
    else
        tileGround(p, w, h, QColor(252, 244, 224), QColor(214, 186, 132));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 40));
    // A flat translucent ellipse under the animal's feet acts as its ground shadow.
    p.drawEllipse(QPointF(w * 0.52, h * 0.84), w * 0.34, h * 0.07);
    // "mirror" and "tint=" are looked for among all the arguments. If several tint arguments are
    // given, the last one wins, and a hex value QColor can't parse leaves the colour invalid,
    // which selects the plain draw.
    const bool mirror = args.contains("mirror");
    QColor tint;
    for (const QString& a : args)
        if (a.startsWith("tint="))
            tint = QColor("#" + a.mid(5));
    if (tint.isValid()) { // the same animal in another coat, multiplied with the tint colour
        // The animal gets a square of side 0.84 w, the same size as the box used by the untinted
        // branch.
        const int side = static_cast<int>(w * 0.84);
        QImage img = emoji.render(args.value(1), side, mirror);
        QPainter q(&img);
        // Multiply tints the animal's pixels but also paints the transparent surroundings with the
        // tint. The DestinationIn pass with a fresh render of the same emoji then cuts the image
        // back to the animal's own alpha.
        q.setCompositionMode(QPainter::CompositionMode_Multiply);
        q.fillRect(img.rect(), tint);
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, emoji.render(args.value(1), side, mirror));
        q.end();
        const QPointF at(w * 0.08, h * 0.06);
        // The shadow is offset by the kShadow factors scaled to the animal's size.
        p.drawImage(at + QPointF(side * kShadowDx - 4, side * kShadowDy - 4), shadowOf(img, 2, QColor(40, 26, 12, 76)));
        p.drawImage(at, img);
    } else {
        emoji.draw(p, args.value(1), QRectF(w * 0.08, h * 0.06, w * 0.84, h * 0.84), mirror, 0.3);
    }
    frame(p, w, h, male ? QColor(80, 104, 130) : QColor(140, 100, 56));
    return img;
}

QImage weatherIcon(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    antialias(p);
    // The first argument has the form base or base+extra. The base emoji fills almost the whole
    // icon, and the extra part picks an overlay: hail, blizzard, or a second emoji code drawn
    // smaller at the lower right.
    const QStringList parts = args.value(0).split('+');
    const QRectF box(w * 0.03, h * 0.03, w * 0.94, h * 0.94);
    emoji.draw(p, parts[0], box, false, 0);
    if (parts.value(1) == "hail") {
        p.setPen(QPen(QColor(120, 150, 190), 1));
        p.setBrush(QColor(240, 248, 255));
        // These are five hailstones in the lower part of the icon, given as fractions of width and
        // height.
        const double pts[][2] = {{0.3, 0.78}, {0.5, 0.86}, {0.7, 0.78}, {0.4, 0.94}, {0.6, 0.95}};
        for (const auto& pt : pts)
            p.drawEllipse(QPointF(w * pt[0], h * pt[1]), w * 0.055, w * 0.055);
    } else if (parts.value(1) == "blizzard") {
        p.setPen(QPen(QColor(250, 252, 255, 230), std::max(1.0, w * 0.03), Qt::SolidLine, Qt::RoundCap));
        // Four parallel white streaks run up to the right across the bottom of the icon. Their pen
        // is at least 1 px wide, so they stay visible on small icons.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(w * (0.1 + i * 0.2), h * 0.94), QPointF(w * (0.3 + i * 0.2), h * 0.72));
        p.setPen(QPen(QColor(120, 150, 190), 1));
    } else if (!parts.value(1).isEmpty()) {
        emoji.draw(p, parts[1], QRectF(w * 0.38, h * 0.42, w * 0.6, h * 0.6), false, 0);
    }
    return img;
}

QImage starIcon(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = emoji.render("2b50", w);
    if (args.value(0) == "dark") {
        // Converting to ARGB32 lets each scanline be read as QRgb values.
        img = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // The colour is replaced by a darkened grey with a slight blue lift, and alpha is
                // kept. Grey 255 becomes (122, 122, 130), and grey 0 becomes (20, 20, 28).
                int v = qGray(line[x]) * 2 / 5 + 20;
                line[x] = qRgba(v, v, v + 8, qAlpha(line[x]));
            }
        }
    }
    // scaled with these defaults stretches the image to exactly w by h.
    return img.scaled(w, h);
}

QImage buildingTile(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    // The generator is seeded from all the arguments joined by spaces, so the argument list
    // determines the seed.
    Rng rng(seedOf(args.join(' ')));
    miniSky(p, w, h, 0.62, rng);
    ground(p, QRectF(0, h * 0.62, w, h * 0.38), QColor(140, 170, 84), QColor(86, 116, 56));
    const QString kind = args.value(0);
    House b;
    // The default building sits with its front wall's bottom left at (0.12 w, 0.86 h). Each kind
    // below changes only the fields it needs before drawing.
    b.base = QPointF(w * 0.12, h * 0.86);
    b.width = w * 0.48;
    b.height = h * 0.3;
    b.depth = w * 0.22;
    b.roofHeight = h * 0.18;
    b.windows = 2;
    if (kind == "barn") {
        b.barnDoor = true;
        b.windows = 4;
        house(p, b);
    } else if (kind == "silo") {
        b.width = w * 0.3;
        house(p, b);
        silo(p, QPointF(w * 0.62, h * 0.88), w * 0.16, h * 0.6);
    } else if (kind == "store") {
        b.wall = QColor(132, 96, 62);
        b.logs = true;
        b.door = true;
        b.windows = 0;
        house(p, b);
    } else if (kind == "greenhouse") {
        greenhouse(p, QPointF(w * 0.12, h * 0.86), w * 0.52, h * 0.5);
    } else if (kind == "windmill") {
        // At h = 150 the windmill is drawn at scale 1.
        windmill(p, QPointF(w * 0.52, h * 0.94), h / 150.0);
    } else if (kind == "feedmill") {
        b.wall = QColor(200, 190, 170);
        house(p, b);
        silo(p, QPointF(w * 0.7, h * 0.9), w * 0.12, h * 0.5);
        silo(p, QPointF(w * 0.82, h * 0.92), w * 0.12, h * 0.44);
    } else if (kind == "stable") {
        b.wall = QColor(150, 104, 66);
        b.logs = true;
        b.barnDoor = true;
        house(p, b);
        emoji.draw(p, "1f40e", QRectF(w * 0.66, h * 0.5, w * 0.3, w * 0.3), true, 0.3);
    } else if (kind == "berries") {
        // The berry bushes form three rows of five. Each later row is 0.05 w further right and 0.1
        // h lower, so nearer rows are drawn over farther ones; the last bush lands at (0.98 w,
        // 0.94 h).
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 5; ++i)
                bush(p, QPointF(w * (0.12 + i * 0.19 + r * 0.05), h * (0.74 + r * 0.1)), w * 0.14, QColor(70, 120, 60), rng);
        emoji.draw(p, "1f353", QRectF(w * 0.6, h * 0.35, w * 0.22, w * 0.22), false, 0.3);
        emoji.draw(p, "1fad0", QRectF(w * 0.22, h * 0.4, w * 0.2, w * 0.2), false, 0.3);
    } else if (kind == "beehives") {
        for (int i = 0; i < 4; ++i)
            beehive(p, QPointF(w * (0.08 + i * 0.23), h * (0.84 + (i % 2) * 0.06)), w * 0.15);
        emoji.draw(p, "1f41d", QRectF(w * 0.56, h * 0.2, w * 0.22, w * 0.22), false, 0.3);
    } else { // a workshop: house or shed with a sign of its trade
        if (kind == "shed") {
            b.wall = QColor(150, 110, 70);
            b.logs = true;
            b.barnDoor = true;
        } else { // Finnish house colours, one for each trade
            static const QColor walls[] = {QColor(214, 176, 96), QColor(226, 220, 204), QColor(150, 170, 186), QColor(170, 70, 56),
                                           QColor(150, 166, 130)};
            // The second argument is both the trade's badge emoji and the key for the wall colour,
            // so each trade code always gets the same one of the five colours.
            b.wall = walls[seedOf(args.value(1)) % 5];
            b.door = true;
            b.chimney = true;
        }
        house(p, b);
        badge(p, emoji, args.value(1), QPointF(w * 0.8, h * 0.3), h * 0.2);
    }
    frame(p, w, h, QColor(90, 66, 40));
    return img;
}

QImage landTile(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    Rng rng(seedOf(args.join(' ')));
    const QString kind = args.value(0);
    miniSky(p, w, h, 0.4, rng);
    // This area is everything below the horizon at 0.4 h, and the vanishing point sits above it at
    // (0.5 w, 0.1 h), so the field rows converge upward.
    QPolygonF area({QPointF(0, h * 0.4), QPointF(w, h * 0.4), QPointF(w, h), QPointF(0, h)});
    const QPointF vanish(w * 0.5, h * 0.1);
    if (kind == "forest") {
        ground(p, QRectF(0, h * 0.4, w, h * 0.6), QColor(90, 120, 70), QColor(50, 76, 44));
        // Both forest lines run from -0.1 w to 1.1 w so their ragged ends fall outside the tile.
        // The far line is drawn first and the near line overlaps it.
        forestLine(p, -w * 0.1, w * 1.1, h * 0.62, h * 0.3, h * 0.44, pal::forest, rng, false, 0.35);
        forestLine(p, -w * 0.1, w * 1.1, h * 0.96, h * 0.42, h * 0.6, pal::forestNear, rng, false, 0.3);
    } else if (kind == "field") {
        fieldStrip(p, area, QColor(196, 160, 70), QColor(226, 196, 110), QColor(160, 120, 50, 140), 18, vanish);
    } else if (kind == "waste") {
        ground(p, QRectF(0, h * 0.4, w, h * 0.6), QColor(170, 160, 120), QColor(110, 96, 70));
        for (int i = 0; i < 7; ++i) {
            QPointF c(w * rng.range(0.05, 0.95), h * rng.range(0.55, 0.92));
            // Size grows with the y position, so lower shapes look nearer. At 0.92 h the size is
            // about 0.12 w, and at 0.55 h it is about 0.07 w.
            double s = (c.y() / h) * w * 0.13;
            p.setPen(QPen(QColor(90, 64, 40), 1));
            p.setBrush(QColor(176, 140, 96));
            p.drawRect(QRectF(c.x() - s / 2, c.y() - s * 0.6, s, s * 0.6));
            p.setBrush(QColor(214, 186, 140));
            p.drawEllipse(QPointF(c.x(), c.y() - s * 0.6), s / 2, s * 0.18);
        }
        grassTufts(p, QRectF(0, h * 0.45, w, h * 0.5), 70, QColor(120, 110, 70), rng);
    } else if (kind == "pasture") {
        ground(p, QRectF(0, h * 0.4, w, h * 0.6), QColor(150, 186, 90), QColor(86, 130, 56));
        grassTufts(p, QRectF(0, h * 0.45, w, h * 0.5), 80, QColor(80, 120, 50), rng);
        // The fence slopes from 0.8 h on the left to 0.7 h on the right.
        postFence(p, QPointF(0, h * 0.8), QPointF(w, h * 0.7), h * 0.2, QColor(236, 230, 218));
        emoji.draw(p, "1f404", QRectF(w * 0.5, h * 0.36, w * 0.3, w * 0.3), false, 0.3);
    } else if (kind == "sow") {
        fieldStrip(p, area, QColor(100, 72, 50), QColor(150, 116, 84), QColor(70, 48, 34, 160), 18, vanish);
        emoji.draw(p, "1f331", QRectF(w * 0.3, h * 0.45, w * 0.4, w * 0.4), false, 0.3);
    } else if (kind == "harvest") {
        fieldStrip(p, area, QColor(200, 160, 70), QColor(232, 204, 120), QColor(160, 120, 50, 140), 18, vanish);
        for (int i = 0; i < 3; ++i)
            hayRack(p, QPointF(w * (0.1 + i * 0.3), h * (0.7 + i * 0.05)), w * 0.2, h * 0.16, pal::grain);
        emoji.draw(p, "1f33e", QRectF(w * 0.6, h * 0.4, w * 0.34, w * 0.34), false, 0.3);
    } else {
        // Unlike buildingTile, an unknown land kind is an error.
        throw std::runtime_error(("unknown land: " + kind).toStdString());
    }
    frame(p, w, h, QColor(90, 66, 40));
    return img;
}

QImage portrait(const QStringList& args, int w, int h, const Emoji& emoji)
{
    QImage img = canvas(w, h, pal::cream);
    QPainter p(&img);
    antialias(p);
    Rng rng(seedOf(args.join(' ')));
    miniSky(p, w, h, 0.55, rng);
    ground(p, QRectF(0, h * 0.55, w, h * 0.45), QColor(150, 176, 96), QColor(90, 120, 64));
    QRadialGradient v(QPointF(w * 0.5, h * 0.45), h * 0.75);
    // The vignette is clear out to 60% of its radius and then darkens toward the corners.
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(40, 24, 10, 120));
    p.fillRect(img.rect(), v);
    const double s = w * 0.92;
    // The figure's square has side 0.92 w and is centred horizontally. Its bottom ends 0.02 s
    // below the tile's bottom edge, so the figure is cropped at the bottom.
    emoji.draw(p, args.value(0), QRectF((w - s) / 2, h - s * 0.98, s, s), false, 0.3);
    // A badge is drawn only when a second argument is given and is not "-".
    if (args.value(1) != "-" && !args.value(1).isEmpty())
        badge(p, emoji, args.value(1), QPointF(w * 0.78, h * 0.2), w * 0.17);
    frame(p, w, h, QColor(90, 66, 40));
    return img;
}

} // namespace art
