// Outdoor scenes: the farm in four seasons and the landscapes behind the feature windows.
#include "landscape_parts.h"
#include "scenes.h"

#include <QLinearGradient>

#include <cmath>

namespace art {

namespace {
// Places the sauna, barn and farmhouse along baseY, a fraction of h, in that drawing order, so the
// barn and house cover the sauna where they overlap. In winter all three get snow, the house
// windows are lit, and five translucent ellipses are stacked above.
void farmBuildings(QPainter& p, int w, int h, Season s, double baseY)
{
    const bool snow = s == Season::Winter;
    House barn;
    barn.base = QPointF(w * 0.56, h * baseY);
    barn.width = w * 0.2;
    barn.height = h * 0.075;
    barn.depth = w * 0.07;
    barn.roofHeight = h * 0.055;
    barn.windows = 4;
    barn.barnDoor = true;
    barn.snow = snow;
    House home;
    home.base = QPointF(w * 0.35, h * (baseY + 0.005));
    home.width = w * 0.12;
    home.height = h * 0.085;
    home.depth = w * 0.055;
    home.roofHeight = h * 0.045;
    home.floors = 2;
    home.windows = 3;
    home.door = true;
    home.chimney = true;
    home.wall = QColor(214, 176, 96); // a yellow farmhouse beside the red barn
    home.roof = QColor(120, 52, 42);
    home.snow = snow;
    home.litWindows = snow;
    House sauna;
    sauna.base = QPointF(w * 0.25, h * (baseY - 0.006));
    sauna.width = w * 0.05;
    sauna.height = h * 0.035;
    sauna.depth = w * 0.03;
    sauna.roofHeight = h * 0.02;
    sauna.windows = 1;
    sauna.wall = QColor(120, 84, 56);
    sauna.logs = true;
    sauna.snow = snow;
    house(p, sauna);
    house(p, barn);
    house(p, home);
    if (snow) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            // Alpha falls from 70 to 22 as each ellipse grows and sits higher.
            p.setBrush(QColor(230, 230, 236, 70 - i * 12));
            p.drawEllipse(QPointF(w * (0.43 + i * 0.012), h * (baseY - 0.2 - i * 0.03)), w * (0.01 + i * 0.006), h * (0.01 + i * 0.005));
        }
    }
}

// Layers the farm from back to front: sky and hills, lake, fields, forest, hay racks, buildings,
// meadow, fence, road, birches, then winter flakes. One rng is threaded through every call, so
// adding, removing or reordering a random call changes every later choice for the same seed.
void farm(QPainter& p, int w, int h, Season s, Rng& rng)
{
    const double horizon = 0.47;
    // Autumn passes 7 as the last argument, and every other season passes 4.
    skyAndHills(p, w, h, s, horizon, rng, s == Season::Autumn ? 7 : 4);
    const Light l = lightOf(s);
    lake(p, QRectF(0, h * horizon, w * 0.34, h * 0.035), s == Season::Winter ? QColor(200, 212, 226) : pal::water, l.skyLow, rng);
    fields(p, w, h, s, horizon + 0.03, 0.7);
    forestLine(p, w * 0.62, w * 1.02, h * 0.52, h * 0.06, h * 0.11, l.forest, rng, s == Season::Winter, 0.4);
    // Hay racks appear only in summer and autumn, with stubble colour in autumn.
    if (s != Season::Winter && s != Season::Spring)
        for (int i = 0; i < 3; ++i)
            hayRack(p, QPointF(w * (0.08 + i * 0.09), h * (0.6 + i * 0.012)), w * 0.06, h * 0.03, s == Season::Autumn ? pal::stubble : pal::grain);
    farmBuildings(p, w, h, s, 0.58);
    meadow(p, w, h, s, 0.66, rng);
    fence(p, QPointF(w * -0.02, h * 0.7), QPointF(w * 0.62, h * 0.68), h * 0.05, QColor(126, 112, 96));
    // The road starts below the bottom edge at 1.02h and narrows from 0.2w to 0.02w as it climbs
    // to 0.6h near the buildings.
    road(p, QPointF(w * 0.5, h * 1.02), QPointF(w * 0.44, h * 0.6), w * 0.2, w * 0.02,
         s == Season::Winter ? QColor(214, 218, 226) : QColor(170, 150, 120));
    birch(p, QPointF(w * 0.06, h * 0.98), h * 0.82, s, rng);
    birch(p, QPointF(w * 0.16, h * 0.9), h * 0.6, s, rng);
    birch(p, QPointF(w * 0.94, h * 0.96), h * 0.74, s, rng);
    if (s == Season::Winter)
        for (int i = 0; i < 160; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 120 + static_cast<int>(rng.uni() * 100)));
            double r = rng.range(0.6, 1.8);
            p.drawEllipse(QPointF(rng.uni() * w, rng.uni() * h), r, r);
        }
}

// Draws a summer yard with a large two-storey house. The white post fences run from the left edge
// to 0.3w and from 0.58w to the right edge, leaving a gap where the road enters at 0.42–0.45w.
void farmhouseYard(QPainter& p, int w, int h, Rng& rng)
{
    skyAndHills(p, w, h, Season::Summer, 0.5, rng, 3);
    ground(p, QRectF(0, h * 0.5, w, h * 0.5), QColor(138, 168, 82), QColor(58, 84, 44));
    forestLine(p, 0, w, h * 0.52, h * 0.06, h * 0.1, pal::forest, rng);
    House home;
    home.base = QPointF(w * 0.28, h * 0.72);
    home.width = w * 0.34;
    home.height = h * 0.2;
    home.depth = w * 0.16;
    home.roofHeight = h * 0.12;
    home.floors = 2;
    home.windows = 4;
    home.door = true;
    home.chimney = true;
    house(p, home);
    road(p, QPointF(w * 0.42, h * 1.02), QPointF(w * 0.45, h * 0.72), w * 0.3, w * 0.05, QColor(176, 156, 124));
    postFence(p, QPointF(0, h * 0.8), QPointF(w * 0.3, h * 0.78), h * 0.06, QColor(232, 226, 214));
    postFence(p, QPointF(w * 0.58, h * 0.78), QPointF(w, h * 0.8), h * 0.06, QColor(232, 226, 214));
    bush(p, QPointF(w * 0.2, h * 0.74), w * 0.08, QColor(96, 136, 66), rng);
    bush(p, QPointF(w * 0.7, h * 0.74), w * 0.06, QColor(110, 146, 70), rng);
    grassTufts(p, QRectF(0, h * 0.75, w, h * 0.22), 300, QColor(70, 100, 50), rng);
    birch(p, QPointF(w * 0.1, h * 0.98), h * 0.9, Season::Summer, rng);
    birch(p, QPointF(w * 0.86, h * 0.97), h * 0.8, Season::Summer, rng);
}

} // namespace

// The seed is seedOf(name) + variant, so each name and variant pair always gives the same picture.
// Five names are drawn here and return true; any other name is handed to landscapeScene, whose
// result is returned.
bool outdoorScene(QPainter& p, const QString& name, int variant, int w, int h, const Emoji& emoji)
{
    Rng rng(seedOf(name) + variant);
    if (name == "kesa") farm(p, w, h, Season::Summer, rng);
    else if (name == "kevat") farm(p, w, h, Season::Spring, rng);
    else if (name == "syksy") farm(p, w, h, Season::Autumn, rng);
    else if (name == "talvi") farm(p, w, h, Season::Winter, rng);
    else if (name == "mokki") farmhouseYard(p, w, h, rng);
    else return landscapeScene(p, name, variant, w, h, emoji);
    return true;
}

} // namespace art
