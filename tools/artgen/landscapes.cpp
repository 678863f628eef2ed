// Landscapes behind the feature windows: village, bank, forest, pastures, fields at dusk and dawn.
#include "landscape_parts.h"
#include "scenes.h"

#include <QFont>
#include <QLinearGradient>

#include <cmath>

namespace art {

namespace {

void escapedAnimals(QPainter& p, int w, int h, const Emoji& emoji, Rng& rng)
{
    // Drawn back to front: sky, a near forest on the right, fields from 0.45 to 0.62, and meadow
    // from 0.58 over the fields' lower part. Then come two fence runs with a gap between 0.46w and
    // 0.62w, fallen poles in that gap, five running animals and two birches in front.
    skyAndHills(p, w, h, Season::Summer, 0.42, rng, 4);
    forestLine(p, w * 0.55, w * 1.05, h * 0.46, h * 0.08, h * 0.14, pal::forest, rng);
    fields(p, w, h, Season::Summer, 0.45, 0.62);
    meadow(p, w, h, Season::Summer, 0.58, rng);
    fence(p, QPointF(-w * 0.02, h * 0.72), QPointF(w * 0.46, h * 0.66), h * 0.07, QColor(126, 112, 96));
    fence(p, QPointF(w * 0.62, h * 0.64), QPointF(w * 1.02, h * 0.6), h * 0.07, QColor(126, 112, 96));
    p.setPen(QPen(QColor(126, 112, 96), h * 0.008, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.48, h * 0.69), QPointF(w * 0.6, h * 0.71)); // fallen poles
    p.drawLine(QPointF(w * 0.5, h * 0.72), QPointF(w * 0.58, h * 0.66));
    struct Runner { const char* code; double x, y, s; };
    const Runner run[] = {{"1f404", 0.6, 0.5, 0.17}, {"1f411", 0.78, 0.57, 0.12}, {"1f416", 0.5, 0.62, 0.11},
                          {"1f413", 0.86, 0.47, 0.08}, {"1f410", 0.68, 0.66, 0.1}};
    for (const Runner& r : run) {
        // Each puff sits left of its animal by 0.9 of the animal's size fraction and is 0.6 of its
        // size. Example: x 0.6, s 0.17 puts the puff at 0.447w, 0.102w wide.
        emoji.draw(p, "1f4a8", QRectF(w * (r.x - r.s * 0.9), h * r.y, w * r.s * 0.6, w * r.s * 0.6), true, 0.2);
        // Sizes use w for both sides so the emoji stay square. The animal is raised by 0.2 of its
        // own width.
        emoji.draw(p, r.code, QRectF(w * r.x, h * r.y - w * r.s * 0.2, w * r.s, w * r.s), true);
    }
    birch(p, QPointF(w * 0.07, h * 0.99), h * 0.85, Season::Summer, rng);
    birch(p, QPointF(w * 0.95, h * 0.98), h * 0.7, Season::Summer, rng);
}

void storeYard(QPainter& p, int w, int h, Rng& rng)
{
    // Two House values are set field by field and then drawn. Fields not set keep House's
    // defaults.
    skyAndHills(p, w, h, Season::Summer, 0.5, rng, 3);
    forestLine(p, 0, w, h * 0.55, h * 0.07, h * 0.12, pal::forest, rng);
    ground(p, QRectF(0, h * 0.55, w, h * 0.45), QColor(176, 158, 120), QColor(96, 78, 56));
    House aitta;
    aitta.base = QPointF(w * 0.12, h * 0.74);
    aitta.width = w * 0.26;
    aitta.height = h * 0.16;
    aitta.depth = w * 0.12;
    aitta.roofHeight = h * 0.09;
    aitta.wall = QColor(132, 96, 62);
    aitta.trim = QColor(190, 160, 120);
    aitta.windows = 0;
    aitta.door = true;
    aitta.logs = true;
    house(p, aitta);
    House barn;
    barn.base = QPointF(w * 0.56, h * 0.72);
    barn.width = w * 0.3;
    barn.height = h * 0.18;
    barn.depth = w * 0.1;
    barn.roofHeight = h * 0.1;
    barn.windows = 4;
    barn.barnDoor = true;
    house(p, barn);
    // Three rows of 6, 5 and 4 logs, fifteen in all. Each row is shifted right by half a log
    // spacing (0.011w) and up by 0.028h, so the logs stack into a pile. Example: row 2, log 0 sits
    // at (0.442w, 0.744h).
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 6 - row; ++i) {
            QPointF c(w * (0.42 + i * 0.022 + row * 0.011), h * (0.8 - row * 0.028));
            p.setPen(QPen(pal::woodDark, 1));
            p.setBrush(QColor(196, 160, 110));
            p.drawEllipse(c, w * 0.011, w * 0.011);
            p.setBrush(QColor(160, 120, 76));
            // The small darker disc inside each lighter log end forms its centre.
            p.drawEllipse(c, w * 0.004, w * 0.004);
        }
    // Tufts cover 0.82h to 0.98h, over the foot of the log pile.
    grassTufts(p, QRectF(0, h * 0.82, w, h * 0.16), 160, QColor(96, 110, 60), rng);
    birch(p, QPointF(w * 0.95, h * 0.99), h * 0.8, Season::Summer, rng);
}

void forestEdge(QPainter& p, int w, int h, Rng& rng)
{
    skyAndHills(p, w, h, Season::Summer, 0.44, rng, 4);
    // The lake strip covers the left half just at the horizon, before the fields are laid below
    // it.
    lake(p, QRectF(0, h * 0.44, w * 0.5, h * 0.04), pal::water, pal::skyHaze, rng);
    fields(p, w, h, Season::Summer, 0.48, 0.66);
    meadow(p, w, h, Season::Summer, 0.64, rng);
    // The two near forest lines hold the right side. The second starts further right and lower, is
    // taller and darker, and is drawn later so it stands in front.
    forestLine(p, w * 0.55, w * 1.05, h * 0.64, h * 0.22, h * 0.36, pal::forestNear, rng, false, 0.3);
    forestLine(p, w * 0.7, w * 1.1, h * 0.78, h * 0.3, h * 0.45, darker(pal::forestNear, 0.1), rng, false, 0.3);
    birch(p, QPointF(w * 0.08, h * 0.98), h * 0.8, Season::Summer, rng);
}

void bank(QPainter& p, int w, int h, Rng& rng)
{
    // The bank is drawn by hand: a ground shadow, a gradient facade, pediment, cornice, six
    // columns, five windows, a door, three steps and the lettering.
    skyAndHills(p, w, h, Season::Summer, 0.62, rng, 3);
    ground(p, QRectF(0, h * 0.62, w, h * 0.38), QColor(178, 170, 150), QColor(98, 92, 80));
    const QRectF front(w * 0.18, h * 0.22, w * 0.64, h * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10, 50));
    // The shadow is a parallelogram from the facade's bottom edge, shifted (0.1w, 0.05h).
    p.drawPolygon(QPolygonF({front.bottomLeft(), front.bottomRight(), front.bottomRight() + QPointF(w * 0.1, h * 0.05), front.bottomLeft() + QPointF(w * 0.1, h * 0.05)}));
    QLinearGradient g(front.topLeft(), front.topRight());
    g.setColorAt(0, QColor(232, 206, 140));
    g.setColorAt(1, QColor(200, 168, 104));
    p.setBrush(g);
    p.drawRect(front);
    p.setBrush(QColor(244, 236, 218));
    p.drawPolygon(QPolygonF({QPointF(w * 0.15, h * 0.22), QPointF(w * 0.85, h * 0.22), QPointF(w * 0.5, h * 0.1)}));
    p.setBrush(QColor(204, 192, 170));
    p.drawRect(QRectF(w * 0.15, h * 0.22, w * 0.7, h * 0.025));
    for (int i = 0; i < 6; ++i) {
        // Columns start at 0.22w and step 0.112w. The windows use the same step offset by 0.05w,
        // so each window sits between two columns.
        QRectF col(w * (0.22 + i * 0.112), h * 0.26, w * 0.035, h * 0.34);
        QLinearGradient cg(col.topLeft(), col.topRight());
        cg.setColorAt(0, QColor(252, 248, 240));
        cg.setColorAt(1, QColor(196, 188, 176));
        p.setBrush(cg);
        p.drawRect(col);
    }
    for (int i = 0; i < 5; ++i) {
        QRectF win(w * (0.27 + i * 0.112), h * 0.3, w * 0.05, h * 0.12);
        p.setBrush(QColor(70, 80, 96));
        p.drawRoundedRect(win, w * 0.01, w * 0.01);
    }
    p.setBrush(QColor(96, 64, 40));
    // The door spans 0.47w to 0.53w, centred on the facade, and reaches the facade's bottom at
    // 0.64h.
    p.drawRoundedRect(QRectF(w * 0.47, h * 0.46, w * 0.06, h * 0.18), w * 0.02, w * 0.02);
    for (int i = 0; i < 3; ++i) {
        // Each lower step is 0.02h lower and 0.06w wider and is drawn later, over the one above.
        // Its colour is 14 darker per channel. Example: i = 2 spans 0.30w to 0.70w at 0.68h.
        p.setBrush(QColor(196 - i * 14, 190 - i * 14, 180 - i * 14));
        p.drawRect(QRectF(w * (0.36 - i * 0.03), h * (0.64 + i * 0.02), w * (0.28 + i * 0.06), h * 0.02));
    }
    // Qt substitutes another family when the named font is missing. The size is 3.5% of the
    // height, so the lettering scales with the picture.
    QFont f("Liberation Serif");
    f.setPixelSize(static_cast<int>(h * 0.035));
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 130);
    p.setFont(f);
    p.setPen(QColor(90, 64, 40));
    // The text band from 0.14h to 0.21h overlaps the pediment, which rises to 0.1h.
    p.drawText(QRectF(w * 0.2, h * 0.14, w * 0.6, h * 0.07), Qt::AlignCenter, "SÄÄSTÖPANKKI");
    birch(p, QPointF(w * 0.07, h * 0.98), h * 0.86, Season::Summer, rng);
    birch(p, QPointF(w * 0.93, h * 0.97), h * 0.8, Season::Summer, rng);
}

void eveningField(QPainter& p, int w, int h, Rng& rng)
{
    // The evening sky has a low sun at (0.24w, 0.5h), purple hills and a dark forest line.
    sky(p, QRectF(0, 0, w, h * 0.56), QColor(62, 70, 120), QColor(246, 170, 96));
    sunGlow(p, QPointF(w * 0.24, h * 0.5), h * 0.7, QColor(255, 190, 110));
    cloudBank(p, QRectF(w * 0.3, h * 0.1, w * 0.7, h * 0.25), 5, QColor(246, 170, 140), QColor(110, 90, 120), rng);
    hills(p, 0, w, h * 0.5, h * 0.02, h, QColor(110, 96, 120), QColor(80, 70, 90), rng);
    forestLine(p, 0, w, h * 0.53, h * 0.03, h * 0.06, QColor(60, 54, 70), rng);
    // A tiny far house with lit windows is set on the horizon at 0.53h.
    House home;
    home.base = QPointF(w * 0.66, h * 0.53);
    home.width = w * 0.05;
    home.height = h * 0.025;
    home.depth = w * 0.02;
    home.roofHeight = h * 0.015;
    home.wall = QColor(110, 50, 44);
    home.litWindows = true;
    house(p, home);
    QPolygonF fieldArea({QPointF(0, h * 0.53), QPointF(w, h * 0.53), QPointF(w, h), QPointF(0, h)});
    // The whole ground below 0.53h is one field strip with 40 passed and its vanishing point at
    // (0.3w, 0.3h).
    fieldStrip(p, fieldArea, QColor(90, 64, 40), QColor(196, 146, 84), QColor(120, 80, 50, 120), 40, QPointF(w * 0.3, h * 0.3));
    for (int i = 0; i < 400; ++i) {
        double x = rng.uni() * w, y = h * (0.6 + rng.uni() * 0.4);
        p.setPen(QPen(QColor(236, 180, 100, 90), 1));
        // Stubble strokes grow with depth by (y/h − 0.5) × 24 px, drawn upward. At 0.6h a stroke
        // is 2.4 px; at the bottom edge it is 12 px.
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-2, 2), y - (y / h - 0.5) * 24));
    }
}

void village(QPainter& p, int w, int h, Rng& rng)
{
    skyAndHills(p, w, h, Season::Summer, 0.5, rng, 4);
    lake(p, QRectF(0, h * 0.5, w, h * 0.03), pal::water, pal::skyHaze, rng);
    ground(p, QRectF(0, h * 0.53, w, h * 0.47), QColor(140, 170, 84), QColor(54, 80, 42));
    // The church scale is 1.15 at a width of 800 and grows with w.
    church(p, QPointF(w * 0.5, h * 0.62), w / 800.0 * 1.15);
    const QColor walls[] = {QColor(214, 176, 96), QColor(163, 52, 42), QColor(226, 214, 190), QColor(140, 160, 176)};
    for (int i = 0; i < 4; ++i) {
        House hh;
        // Four houses start at 0.06w and step 0.11w. Odd ones sit 0.03h lower, and only even ones
        // have a chimney.
        hh.base = QPointF(w * (0.06 + i * 0.11), h * (0.6 + (i % 2) * 0.03));
        hh.width = w * 0.07;
        hh.height = h * 0.05;
        hh.depth = w * 0.035;
        hh.roofHeight = h * 0.03;
        hh.wall = walls[i];
        hh.floors = 1;
        hh.windows = 2;
        hh.chimney = i % 2 == 0;
        house(p, hh);
    }
    // The road starts below the bottom edge at 0.3w and narrows towards the church at (0.52w,
    // 0.63h).
    road(p, QPointF(w * 0.3, h * 1.02), QPointF(w * 0.52, h * 0.63), w * 0.3, w * 0.03, QColor(186, 168, 136));
    grassTufts(p, QRectF(0, h * 0.7, w, h * 0.28), 220, QColor(70, 100, 50), rng);
    birch(p, QPointF(w * 0.95, h * 0.98), h * 0.85, Season::Summer, rng);
    birch(p, QPointF(w * 0.06, h * 0.95), h * 0.7, Season::Summer, rng);
}

void pasture(QPainter& p, int w, int h, const Emoji& emoji, Rng& rng)
{
    skyAndHills(p, w, h, Season::Summer, 0.45, rng, 4);
    fields(p, w, h, Season::Summer, 0.48, 0.6);
    House home;
    home.base = QPointF(w * 0.62, h * 0.52);
    home.width = w * 0.1;
    home.height = h * 0.05;
    home.depth = w * 0.04;
    home.roofHeight = h * 0.03;
    home.floors = 2;
    home.windows = 3;
    home.chimney = true;
    house(p, home);
    // The stable starts as a copy of home, so it keeps the same size, roof and three windows. Only
    // the fields changed below differ.
    House stable = home;
    stable.base = QPointF(w * 0.8, h * 0.53);
    stable.floors = 1;
    stable.barnDoor = true;
    stable.wall = QColor(150, 104, 66);
    stable.logs = true;
    stable.chimney = false;
    house(p, stable);
    // The meadow starts at 0.58h, below both house bases (0.52h and 0.53h), so it is drawn after
    // them without covering them.
    meadow(p, w, h, Season::Summer, 0.58, rng);
    postFence(p, QPointF(-w * 0.02, h * 0.66), QPointF(w * 1.02, h * 0.62), h * 0.06, QColor(236, 230, 218));
    emoji.draw(p, "1f40e", QRectF(w * 0.2, h * 0.5, w * 0.1, w * 0.1));
    emoji.draw(p, "1f40e", QRectF(w * 0.38, h * 0.54, w * 0.07, w * 0.07), true);
    birch(p, QPointF(w * 0.07, h * 0.98), h * 0.84, Season::Summer, rng);
}

void sowing(QPainter& p, int w, int h, const Emoji& emoji, Rng& rng)
{
    skyAndHills(p, w, h, Season::Spring, 0.42, rng, 4);
    // The ground below 0.44h is one ploughed strip with 60 passed and its vanishing point at
    // (0.6w, 0.2h).
    QPolygonF area({QPointF(0, h * 0.44), QPointF(w, h * 0.44), QPointF(w, h), QPointF(0, h)});
    fieldStrip(p, area, QColor(96, 68, 48), QColor(150, 116, 84), QColor(70, 48, 34, 150), 60, QPointF(w * 0.6, h * 0.2));
    emoji.draw(p, "1f69c", QRectF(w * 0.56, h * 0.38, w * 0.12, w * 0.12), true);
    for (int i = 0; i < 90; ++i) {
        QPointF c(rng.uni() * w, h * (0.62 + rng.uni() * 0.36));
        // Sprout size grows with depth by (y/h − 0.55) × 14. At 0.62h it is about 1 px; at 0.98h
        // it is about 6 px.
        double s = (c.y() / h - 0.55) * 14;
        p.setPen(QPen(QColor(120, 170, 80), 1.2));
        // The two leaves lean opposite ways, the second slightly shorter.
        p.drawLine(c, c + QPointF(-s * 0.3, -s));
        p.drawLine(c, c + QPointF(s * 0.3, -s * 0.9));
    }
    birch(p, QPointF(w * 0.93, h * 0.98), h * 0.8, Season::Spring, rng);
}

void barleyField(QPainter& p, int w, int h, Rng& rng)
{
    skyAndHills(p, w, h, Season::Summer, 0.35, rng, 3);
    ground(p, QRectF(0, h * 0.35, w, h * 0.65), QColor(222, 190, 104), QColor(170, 126, 58));
    for (int i = 0; i < 2600; ++i) {
        // Because 0.8 < 1, pow raises each draw towards 1, so more stalks fall lower and nearer.
        // The range runs from 0.36h to 1.02h, just past the bottom edge.
        double y = h * (0.36 + std::pow(rng.uni(), 0.8) * 0.66);
        double x = rng.uni() * w;
        // Stalk size grows from 1.5 at the horizon to about 18.4 at the bottom edge.
        double s = 1.5 + (y / h - 0.35) * 26;
        QColor c = mix(QColor(236, 206, 120), QColor(176, 134, 62), rng.uni());
        // Pen width is 0.12 of the size but never below 1 px.
        p.setPen(QPen(withAlpha(c, 200), std::max(1.0, s * 0.12)));
        // Each stalk rises 1.6s. Its lighter head continues up to 2.2s and leans a further 0.35s
        // right.
        p.drawLine(QPointF(x, y), QPointF(x + s * 0.15, y - s * 1.6));
        p.setPen(QPen(withAlpha(lighter(c, 0.2), 120), 0.8));
        p.drawLine(QPointF(x + s * 0.15, y - s * 1.6), QPointF(x + s * 0.5, y - s * 2.2));
    }
}

void mistyField(QPainter& p, int w, int h, int variant, Rng& rng)
{
    // Only variant 2 gives the dusk palette; every other variant gets the cooler one.
    const bool dusk = variant == 2;
    // dim enough for the message window's white text
    sky(p, QRectF(0, 0, w, h * 0.6), dusk ? QColor(44, 38, 66) : QColor(38, 54, 76), dusk ? QColor(130, 90, 90) : QColor(110, 128, 140));
    sunGlow(p, QPointF(w * 0.2, h * 0.48), h * 0.5, dusk ? QColor(230, 150, 110) : QColor(220, 214, 190));
    forestLine(p, 0, w, h * 0.52, h * 0.07, h * 0.13, dusk ? QColor(70, 64, 86) : QColor(84, 104, 116), rng);
    QPolygonF area({QPointF(0, h * 0.52), QPointF(w, h * 0.52), QPointF(w, h), QPointF(0, h)});
    fieldStrip(p, area, dusk ? QColor(34, 30, 42) : QColor(28, 40, 44), dusk ? QColor(92, 76, 88) : QColor(80, 98, 102),
               withAlpha(Qt::black, 18), 16, QPointF(w * 0.5, h * 0.3));
    // Two haze bands 0.16h tall start at 0.4h and 0.5h and overlap between 0.5h and 0.56h.
    for (int i = 0; i < 2; ++i)
        haze(p, QRectF(0, h * (0.4 + i * 0.1), w, h * 0.16), dusk ? QColor(200, 170, 180, 50) : QColor(200, 210, 216, 55));
}

// A trotting track at dusk: the stand with its lights, the oval's sand between white rails and a
// trotter on the home straight; dim enough for the race window's light texts.
void trottingTrack(QPainter& p, int w, int h, const Emoji& emoji, Rng& rng)
{
    sky(p, QRectF(0, 0, w, h * 0.42), QColor(28, 32, 62), QColor(140, 92, 88));
    sunGlow(p, QPointF(w * 0.82, h * 0.4), h * 0.35, QColor(220, 140, 100), 0.5);
    forestLine(p, 0, w, h * 0.4, h * 0.03, h * 0.06, QColor(34, 38, 50), rng);
    ground(p, QRectF(0, h * 0.39, w, h * 0.61), QColor(38, 58, 40), QColor(18, 30, 20));
    const QColor stand(46, 36, 40), light(255, 214, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(stand); // the stand: a long roof over rows of seats, its lamps lit
    p.drawPolygon(QPolygonF({QPointF(w * 0.06, h * 0.31), QPointF(w * 0.46, h * 0.31), QPointF(w * 0.48, h * 0.35),
                             QPointF(w * 0.04, h * 0.35)}));
    // The seat block fills below the stand's roof, from 0.35h to 0.41h.
    p.fillRect(QRectF(w * 0.06, h * 0.35, w * 0.4, h * 0.06), QColor(60, 48, 50));
    // Nine lamps step 0.045w from 0.08w to 0.44w, all under the roof, which spans 0.06w to 0.46w.
    for (int i = 0; i < 9; ++i) {
        const QPointF lamp(w * (0.08 + i * 0.045), h * 0.345);
        sunGlow(p, lamp, h * 0.02, light, 0.9);
    }
    // The outer oval reaches 0.15w past each side and below the picture (0.44h to 1.18h), so only
    // its near part shows. The infield is inset 0.16w and 0.12h.
    const QRectF outer(-w * 0.15, h * 0.44, w * 1.3, h * 0.74), inner = outer.adjusted(w * 0.16, h * 0.12, -w * 0.16, -h * 0.12);
    QPainterPath track;
    track.addEllipse(outer);
    QPainterPath infield;
    infield.addEllipse(inner);
    // The sand ring is the outer oval minus the infield, so filling the infield afterwards leaves
    // no overlap.
    p.fillPath(track.subtracted(infield), QColor(112, 82, 60));
    p.fillPath(infield, QColor(30, 50, 32));
    for (int i = 0; i < 500; ++i) { // hoof marks in the sand
        const QPointF c(rng.uni() * w, h * (0.45 + rng.uni() * 0.55));
        // Points are spread over the lower 55%, and those outside the ring are skipped, so fewer
        // than 500 marks are drawn.
        if (track.contains(c) && !infield.contains(c)) {
            p.setPen(QPen(QColor(84, 60, 44, 120), 1));
            p.drawPoint(c);
        }
    }
    p.setBrush(Qt::NoBrush);
    // The rails are set 4 px outside the outer edge and 4 px inside the infield. This is a fixed
    // pixel gap, not scaled with the picture.
    for (const QRectF& rail : {outer.adjusted(-4, -4, 4, 4), inner.adjusted(4, 4, -4, -4)}) {
        p.setPen(QPen(QColor(214, 208, 196), 2.5));
        p.drawEllipse(rail);
    }
    // The trotter sits at 0.08w, 0.84h, square by w.
    emoji.draw(p, "1f3c7", QRectF(w * 0.08, h * 0.84, w * 0.13, w * 0.13), true);
}

} // namespace

bool landscapeScene(QPainter& p, const QString& name, int variant, int w, int h, const Emoji& emoji)
{
    // As with the indoor scenes, the seed depends only on name and variant. Only "peltosumu" also
    // passes variant on to its drawing.
    Rng rng(seedOf(name) + variant);
    // An unknown name returns false without drawing anything.
    if (name == "pako") escapedAnimals(p, w, h, emoji, rng);
    else if (name == "varasto") storeYard(p, w, h, rng);
    else if (name == "metsa") forestEdge(p, w, h, rng);
    else if (name == "pankki") bank(p, w, h, rng);
    else if (name == "iltapelto") eveningField(p, w, h, rng);
    else if (name == "kirkonkyla") village(p, w, h, rng);
    else if (name == "peltotaloja") pasture(p, w, h, emoji, rng);
    else if (name == "kylvaminen") sowing(p, w, h, emoji, rng);
    else if (name == "ohrapelto") barleyField(p, w, h, rng);
    else if (name == "peltosumu") mistyField(p, w, h, variant, rng);
    else if (name == "ravirata") trottingTrack(p, w, h, emoji, rng);
    else return false;
    return true;
}

} // namespace art
