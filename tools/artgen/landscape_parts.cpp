// Skies, fields and meadows shared by the outdoor scenes.
#include "landscape_parts.h"

#include <QLinearGradient>

namespace art {

// Fields follow the struct order: skyTop, skyLow, sun, cloudLit, cloudShade, hillFar, forestFar,
// forest, then sunAt. Summer, and any season not listed, takes the default built from pal colours.
// Winter's sunAt y of 0.4 puts the sun far lower than the other seasons' 0.15 to 0.2.
Light lightOf(Season s)
{
    switch (s) {
    case Season::Spring:
        return {QColor(132, 172, 212), QColor(238, 234, 214), QColor(255, 240, 200), QColor(252, 250, 244), QColor(206, 210, 218),
                QColor(160, 178, 192), QColor(110, 134, 128), QColor(62, 94, 70), {0.2, 0.16}};
    case Season::Autumn:
        return {QColor(128, 142, 160), QColor(236, 206, 160), QColor(255, 214, 150), QColor(236, 226, 214), QColor(150, 146, 150),
                QColor(150, 150, 160), QColor(104, 110, 96), QColor(58, 80, 60), {0.16, 0.2}};
    case Season::Winter:
        return {QColor(44, 60, 104), QColor(236, 172, 128), QColor(255, 190, 120), QColor(214, 180, 176), QColor(110, 110, 140),
                QColor(92, 104, 140), QColor(60, 74, 100), QColor(36, 54, 64), {0.16, 0.4}};
    default:
        return {pal::skyTop, pal::skyHaze, QColor(255, 236, 180), QColor(255, 252, 244), QColor(200, 208, 220),
                pal::farHill, pal::forestFar, pal::forest, {0.18, 0.15}};
    }
}

void skyAndHills(QPainter& p, int w, int h, Season s, double horizon, Rng& rng, int clouds)
{
    const Light l = lightOf(s);
    // The sky reaches 0.05 below the horizon so the hills and forest line cover its lower edge
    // without a gap.
    sky(p, QRectF(0, 0, w, h * (horizon + 0.05)), l.skyTop, l.skyLow);
    // Autumn passes 0.6 where the other seasons pass 1.0.
    sunGlow(p, QPointF(w * l.sunAt.x(), h * l.sunAt.y()), h * 0.5, l.sun, s == Season::Autumn ? 0.6 : 1.0);
    // The cloud band runs from 0.06h with a height of (horizon − 0.2)h, so horizon must exceed 0.2
    // for it to have height. Example: horizon 0.42 gives clouds from 0.06h to 0.28h.
    cloudBank(p, QRectF(w * 0.3, h * 0.06, w * 0.75, h * (horizon - 0.2)), clouds, l.cloudLit, l.cloudShade, rng);
    hills(p, 0, w, h * (horizon - 0.04), h * 0.035, h, l.hillFar, mix(l.hillFar, l.forestFar, 0.5), rng);
    forestLine(p, 0, w, h * horizon, h * 0.035, h * 0.065, l.forestFar, rng, s == Season::Winter, 0.5);
    // The haze band straddles the horizon, from 0.05 above it to 0.03 below, softening the joint
    // of sky, hills and forest.
    haze(p, QRectF(0, h * (horizon - 0.05), w, h * 0.08), withAlpha(l.skyLow, 90));
}

QColor fieldColour(Season s, int k)
{
    // Each season has four colours picked by k % 4, one per field strip drawn by fields().
    static const QColor summer[] = {pal::fieldGreen, pal::grain, pal::fieldLight, QColor(104, 140, 60)};
    static const QColor spring[] = {QColor(128, 96, 70), QColor(146, 112, 80), QColor(150, 180, 96), QColor(120, 90, 66)};
    static const QColor autumn[] = {pal::stubble, QColor(140, 104, 72), QColor(214, 180, 100), QColor(168, 140, 84)};
    static const QColor winter[] = {pal::snow, QColor(226, 232, 240), pal::snow, QColor(218, 226, 236)};
    switch (s) {
    case Season::Spring: return spring[k % 4];
    case Season::Autumn: return autumn[k % 4];
    case Season::Winter: return winter[k % 4];
    default: return summer[k % 4];
    }
}

// Fields from the horizon to the near meadow, in strips that open towards the viewer.
void fields(QPainter& p, int w, int h, Season s, double top, double bottom)
{
    // Five edges make four strips. The outer edges at -0.1 and 1.1 reach past the picture.
    const double xs[] = {-0.1, 0.18, 0.44, 0.7, 1.1};
    // The vanishing point sits 0.25h above the strips' top, at 0.55w.
    const QPointF vanish(w * 0.55, h * (top - 0.25));
    for (int k = 0; k < 4; ++k) {
        // Bottom corners are spread by x * 1.6 − 0.3, so strips widen towards the viewer.
        // Examples: 0.44 → 0.404, -0.1 → -0.46 and 1.1 → 1.46.
        QPolygonF strip({QPointF(w * xs[k], h * top), QPointF(w * xs[k + 1], h * top),
                         QPointF(w * (xs[k + 1] * 1.6 - 0.3), h * bottom), QPointF(w * (xs[k] * 1.6 - 0.3), h * bottom)});
        QColor c = fieldColour(s, k);
        QColor rows = s == Season::Winter ? withAlpha(pal::snowShade, 90) : withAlpha(darker(c, 0.25), 110);
        // Winter passes 10 where the other seasons pass 26.
        fieldStrip(p, strip, darker(c, 0.05), lighter(c, 0.12), rows, s == Season::Winter ? 10 : 26, vanish);
    }
}

void meadow(QPainter& p, int w, int h, Season s, double top, Rng& rng)
{
    QColor a, b;
    // a and b are the two colours handed to ground for the meadow's area.
    switch (s) {
    case Season::Spring: a = QColor(150, 170, 96); b = QColor(70, 84, 48); break;
    case Season::Autumn: a = QColor(170, 150, 84); b = QColor(78, 66, 40); break;
    case Season::Winter: a = pal::snow; b = QColor(120, 136, 170); break;
    default: a = QColor(132, 168, 76); b = QColor(46, 72, 38);
    }
    ground(p, QRectF(0, h * top, w, h * (1 - top)), a, b);
    // Winter gets seven drift arcs instead of grass, starting at top + 0.05 and stepping 0.05h.
    // Each arc starts at a random x from -0.2w to 0.6w.
    if (s == Season::Winter) {
        p.setPen(QPen(withAlpha(pal::snowShade, 120), 2));
        for (int i = 0; i < 7; ++i) {
            double y = h * (top + 0.05 + i * 0.05);
            // Qt arc angles are in sixteenths of a degree: a start of 20° and a span of 140° draw
            // the upper part of each ellipse.
            p.drawArc(QRectF(w * rng.range(-0.2, 0.6), y, w * 0.7, h * 0.06), 20 * 16, 140 * 16);
        }
    } else {
        // 260 tufts fill the band from top down to 0.95h.
        grassTufts(p, QRectF(0, h * top, w, h * (0.95 - top)), 260, darker(a, 0.2), rng);
    }
}

} // namespace art
