// Spruces, the forest line, birches and bushes.
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void spruce(QPainter& p, QPointF b, double h, QColor colour, bool snow)
{
    p.setPen(Qt::NoPen);
    // The trunk is a short dark stub, 5% of the height wide and 10% tall, standing above the base
    // point.
    p.setBrush(darker(pal::woodDark, 0.2));
    p.drawRect(QRectF(b.x() - h * 0.025, b.y() - h * 0.1, h * 0.05, h * 0.1));
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        // f runs 0, 0.2, …, 0.8. Each tier starts higher, is shorter and is narrower. For h = 100,
        // the lowest tier has its bottom 5 above the base and is 32 tall and 44 wide; the top tier
        // has its bottom 69 above the base and is 25.6 tall and about 16.5 wide.
        double f = double(i) / tiers;
        double yb = b.y() - h * 0.05 - f * h * 0.8;
        double th = h * (0.32 - f * 0.08);
        double wb = h * 0.44 * (1.0 - f * 0.78);
        QPainterPath tier(QPointF(b.x() - wb / 2, yb));
        tier.quadTo(QPointF(b.x() - wb * 0.12, yb - th * 0.4), QPointF(b.x(), yb - th));
        tier.quadTo(QPointF(b.x() + wb * 0.12, yb - th * 0.4), QPointF(b.x() + wb / 2, yb));
        // The closing curve bows slightly upward, which gives the tier a scalloped underside.
        tier.quadTo(QPointF(b.x(), yb - th * 0.18), QPointF(b.x() - wb / 2, yb));
        p.setBrush(colour);
        p.drawPath(tier);
        p.save();
        // The clip keeps the lighter overlay on the left half of the tier, the side facing the
        // light. save and restore remove the clip again before the next tier.
        p.setClipRect(QRectF(b.x() - wb, yb - th, wb, th * 1.2));
        p.setBrush(withAlpha(lighter(colour, 0.22), 120));
        p.drawPath(tier);
        p.restore();
        if (snow) {
            // The snow cap is inset at 46% of the tier's width with its tip at 86% of the tier's
            // height, so it stays inside the tier.
            QPainterPath cap(QPointF(b.x() - wb * 0.46, yb - th * 0.06));
            cap.quadTo(QPointF(b.x() - wb * 0.15, yb - th * 0.42), QPointF(b.x(), yb - th * 0.86));
            cap.quadTo(QPointF(b.x() + wb * 0.15, yb - th * 0.42), QPointF(b.x() + wb * 0.46, yb - th * 0.06));
            cap.quadTo(QPointF(b.x(), yb - th * 0.45), QPointF(b.x() - wb * 0.46, yb - th * 0.06));
            p.setBrush(withAlpha(pal::snow, 235));
            p.drawPath(cap);
        }
    }
}

void forestLine(QPainter& p, double left, double right, double baseY, double minH, double maxH, QColor colour, Rng& rng,
                bool snow, double spacing)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A low ridge of the same colour fills the gaps between the trunks. It starts at 0.35 minH
    // above the base line and has a small 0.08 minH ripple over nine waves.
    QPainterPath bed = ridge(left, right, baseY - minH * 0.35, minH * 0.08, baseY + 2, rng, 9);
    p.drawPath(bed);
    // The step is minH × spacing × 0.6 to 1.3, so a smaller spacing gives a denser line. With minH
    // = 20 and spacing = 0.45, trees fall every 5.4 to 11.7 units.
    for (double x = left - minH * 0.2; x < right + minH * 0.2; x += minH * spacing * rng.range(0.6, 1.3)) {
        double h = rng.range(minH, maxH);
        spruce(p, QPointF(x, baseY + rng.range(-1, 1) * minH * 0.05), h, mix(colour, pal::forestNear, rng.range(-0.1, 0.25)), snow);
    }
}

namespace {

// The crown collects the end point of every limb segment. The leaves are hung from these points
// later.
struct Crown {
    std::vector<QPointF> tips;
};

// One limb and its twigs; a weeping birch lets its twigs hang towards the ground.
void limb(QPainter& p, QPointF a, double ang, double len, double wid, int depth, Rng& rng, Crown& crown, QColor twig)
{
    // The angle is measured from straight up, and positive angles lean right in y-down screen
    // coordinates.
    const QPointF b = a + QPointF(std::sin(ang), -std::cos(ang)) * len;
    // Segments wider than 2.5 px get the pale bark colour, and thinner ones get the twig colour.
    // The width never goes below 0.6.
    p.setPen(QPen(wid > 2.5 ? QColor(214, 208, 198) : twig, std::max(0.6, wid), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    crown.tips.push_back(b);
    if (depth == 0)
        return;
    // Each limb has two children, or three with a 45% chance. A depth-3 limb therefore ends up as
    // 15 to 40 segments.
    const int n = 2 + (rng.uni() < 0.45 ? 1 : 0);
    const double side = ang >= 0 ? 1 : -1;
    for (int i = 0; i < n; ++i) {
        // Children bend further toward the parent's side, and the bend grows with each level: 0.18
        // rad at depth 3 and 0.42 rad at depth 1. The clamp at ±2.6 rad lets tips turn downward
        // without wrapping round.
        double child = ang + rng.range(-0.55, 0.55) + side * (0.18 + 0.12 * (3 - depth));
        child = std::clamp(child, -2.6, 2.6);
        limb(p, b, child, len * rng.range(0.62, 0.8), wid * 0.6, depth - 1, rng, crown, twig);
    }
}

QColor leafColour(Season season, Rng& rng)
{
    switch (season) {
    // Autumn leaves blend from the base autumn colour toward red in about 30% of draws, and toward
    // yellow otherwise.
    case Season::Autumn: return mix(pal::autumn, rng.uni() < 0.3 ? pal::autumnRed : QColor(236, 204, 84), rng.uni());
    case Season::Spring: return mix(QColor(160, 196, 92), QColor(210, 226, 130), rng.uni());
    default: return mix(pal::leaf, pal::leafLight, rng.uni());
    }
}

} // namespace

void birch(QPainter& p, QPointF b, double h, Season season, Rng& rng)
{
    // The lean is scaled by t² in at(), so the foot stays put and only the upper trunk drifts, by
    // up to 5% of the height. The sine adds a slight waviness whose phase comes from the base x.
    const double lean = rng.range(-0.05, 0.05) * h;
    auto at = [&](double t) { return QPointF(b.x() + lean * t * t + std::sin(t * 5 + b.x()) * h * 0.006, b.y() - t * h); };
    // The trunk tapers from 4.6% of the height at the foot to 1% at the top.
    auto width = [&](double t) { return h * (0.046 - 0.036 * t); };
    const QColor twig = season == Season::Winter ? QColor(92, 66, 70, 220) : QColor(84, 62, 56, 200);
    Crown crown;
    // Limbs use a separate generator seeded from a single draw of rng.
    Rng limbs(rng.next());
    for (int i = 0; i < 9; ++i) {
        // Nine limbs leave the trunk between t = 0.42 and 0.94, starting on the left and
        // alternating sides. Lower limbs spread wider and are longer: 0.132 h at the bottom and
        // 0.054 h at the top.
        double t = 0.42 + i * 0.065;
        double side = i % 2 ? 1 : -1;
        double ang = side * limbs.range(0.45, 1.0) * (1.1 - t * 0.5);
        // Limbs start 0.011 h wide, so a limb's first segment gets the pale colour only on trees
        // taller than about 227 px.
        limb(p, at(t), ang, h * 0.15 * (1.3 - t), h * 0.011, 3, limbs, crown, twig);
    }
    // A short, nearly vertical leader continues the top of the trunk.
    limb(p, at(0.98), limbs.range(-0.2, 0.2), h * 0.08, h * 0.006, 2, limbs, crown, twig);

    QPolygonF trunk;
    // The trunk outline is 21 samples up the left edge followed by 21 samples back down the right
    // edge. It is painted after the limbs so that it covers their roots.
    for (int i = 0; i <= 20; ++i) trunk << at(i / 20.0) - QPointF(width(i / 20.0) / 2, 0);
    for (int i = 20; i >= 0; --i) trunk << at(i / 20.0) + QPointF(width(i / 20.0) / 2, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::birch);
    p.drawPolygon(trunk);
    QPolygonF shadeSide;
    // The shaded strip covers the right 38% of the trunk's width, the side away from the light.
    for (int i = 0; i <= 20; ++i) shadeSide << at(i / 20.0) + QPointF(width(i / 20.0) * 0.12, 0);
    for (int i = 20; i >= 0; --i) shadeSide << at(i / 20.0) + QPointF(width(i / 20.0) / 2, 0);
    p.setBrush(QColor(186, 180, 172));
    p.drawPolygon(shadeSide);
    p.setBrush(pal::bark);
    for (int i = 0; i < 18; ++i) {
        // Eighteen dark bark dashes are placed at random heights up to 90% of the trunk. Each is
        // narrower than the trunk at that height and at least 1 px tall.
        double t = rng.uni() * 0.9;
        QPointF c = at(t);
        double w = width(t) * rng.range(0.3, 0.8);
        p.drawRect(QRectF(c.x() - width(t) / 2 + rng.uni() * (width(t) - w), c.y(), w, std::max(1.0, h * 0.007)));
    }
    // This dark, ragged patch covers roughly the lowest 6% of the trunk.
    QPolygonF foot({at(0) - QPointF(width(0) / 2, 0), at(0.05) - QPointF(width(0.05) / 2, 0),
                    at(0.03) + QPointF(width(0.03) * 0.1, 0), at(0.06) + QPointF(width(0.06) / 2, 0), at(0) + QPointF(width(0) / 2, 0)});
    p.drawPolygon(foot);
    // Winter birches keep only bare twigs, so the leaves are skipped.
    if (season == Season::Winter)
        return;
    // leaves: darker inner dabs first, then lit ones, hanging from the twig tips
    const int perTip = season == Season::Spring ? 1 : 4;
    // The dark layer is drawn for every tip before any lit dab, so lit leaves always sit on top.
    // Spring gives one dab per tip in each layer, and the other seasons give four.
    for (int layer = 0; layer < 2; ++layer)
        for (const QPointF& tip : crown.tips)
            for (int k = 0; k < perTip; ++k) {
                // The vertical jitter leans toward positive y, so the dabs hang below the twig
                // tips.
                QPointF c = tip + QPointF(rng.range(-0.035, 0.035) * h, rng.range(-0.02, 0.045) * h);
                double r = h * rng.range(0.018, 0.032);
                QColor col = leafColour(season, rng);
                // In the lit layer, dabs left of the trunk are lightened further, which keeps the
                // upper-left light.
                col = layer == 0 ? darker(col, 0.22) : (c.x() < b.x() ? lighter(col, 0.12) : col);
                p.setBrush(withAlpha(col, layer == 0 ? 230 : 210));
                p.drawEllipse(c + QPointF(layer ? -r * 0.3 : r * 0.3, layer ? -r * 0.3 : 0), r, r * 0.8);
            }
}

void bush(QPainter& p, QPointF b, double w, QColor colour, Rng& rng)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Nine overlapping ovals are placed within ±0.4 w of the base point and 0.1 to 0.45 w
        // above it.
        QPointF c(b.x() + rng.range(-0.4, 0.4) * w, b.y() - rng.range(0.1, 0.45) * w);
        double r = w * rng.range(0.18, 0.3);
        // Ovals left of centre are lightened and those to the right are darkened.
        p.setBrush(c.x() < b.x() ? lighter(colour, rng.range(0.05, 0.15)) : darker(colour, rng.range(0, 0.15)));
        p.drawEllipse(c, r, r * 0.85);
    }
}

} // namespace art
