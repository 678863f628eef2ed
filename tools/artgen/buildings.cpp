// Farm buildings: houses and barns, the church, the windmill, the silo, the greenhouse, hives.
#include "scenery.h"

#include <QLinearGradient>

#include <cmath>

namespace art {

namespace {

// Oblique projection of a House: the front wall is a flat rectangle and the gable end recedes up
// and to the right, rising rise() per unit of depth. Example: base (0,100), width 60, depth 40,
// height 30 gives gable(1,0) = (100, 86) and gable(0,1) = (60, 70).
struct Faces {
    const House& h;
    double rise() const { return h.depth * 0.35; }
    // A point on the gable end: u across (0 front corner .. 1 back), v up (0 ground .. 1 eaves).
    QPointF gable(double u, double v) const
    {
        return {h.base.x() + h.width + u * h.depth, h.base.y() - u * rise() - v * h.height};
    }
    // front(u, v) runs u 0..1 along the width from the left corner and v 0..1 from the ground to
    // the eaves.
    QPointF front(double u, double v) const { return {h.base.x() + u * h.width, h.base.y() - v * h.height}; }
    // The ridge point is halfway along the gable at eaves height, lifted by roofHeight. The roof
    // slope and barge boards in house() are built from it.
    QPointF apex() const { return gable(0.5, 1) - QPointF(0, h.roofHeight); }
};

// Fills the quad with lit or dark glass inside a trim outline. It then draws two thinner mullions
// that join the midpoints of opposite sides, so the corners must come in the order frontQuad and
// gableQuad produce.
void window(QPainter& p, const QPolygonF& quad, const House& h)
{
    p.setPen(QPen(h.trim, std::max(1.0, h.height * 0.035)));
    QColor glass = h.litWindows ? QColor(250, 206, 110) : QColor(58, 70, 84);
    p.setBrush(glass);
    p.drawPolygon(quad);
    p.setPen(QPen(h.trim, std::max(0.8, h.height * 0.02)));
    p.drawLine((quad[0] + quad[1]) / 2, (quad[2] + quad[3]) / 2);
    p.drawLine((quad[0] + quad[3]) / 2, (quad[1] + quad[2]) / 2);
}

// Both quad helpers list (u0,v0), (u1,v0), (u1,v1), (u0,v1). window() pairs corners 0-1 with 2-3
// for the vertical mullion and 0-3 with 1-2 for the horizontal one.
QPolygonF frontQuad(const Faces& f, double u0, double v0, double u1, double v1)
{
    return QPolygonF({f.front(u0, v0), f.front(u1, v0), f.front(u1, v1), f.front(u0, v1)});
}

QPolygonF gableQuad(const Faces& f, double u0, double v0, double u1, double v1)
{
    return QPolygonF({f.gable(u0, v0), f.gable(u1, v0), f.gable(u1, v1), f.gable(u0, v1)});
}

// Draws log seams across a face, clipped to it, in a translucent darker shade of c. slope tilts
// each seam by slope times the face width.
void logLines(QPainter& p, const QPolygonF& face, const House& h, QColor c, double slope)
{
    // save/restore keeps the clip and pen from leaking into the rest of house().
    p.save();
    QPainterPath clip;
    clip.addPolygon(face);
    p.setClipPath(clip);
    p.setPen(QPen(withAlpha(darker(c, 0.45), 120), std::max(1.0, h.height * 0.02)));
    QRectF r = face.boundingRect();
    // Seams are about a ninth of the wall height apart and never closer than 3 px: height 36 gives
    // step 4.
    const double step = std::max(3.0, h.height / 9);
    // y runs one face width past the bottom so that seams tilted upwards (negative slope up to one
    // in size) still reach the lower corner.
    for (double y = r.top(); y < r.bottom() + r.width(); y += step)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y + slope * r.width()));
    p.restore();
}

// Double barn door across the middle 28% of the front and up to 78% of its height. It is drawn as
// a darkened wall fill, then a trim outline, a centre stile and an X brace in each leaf.
void barnDoor(QPainter& p, const Faces& f, const House& h)
{
    QPolygonF d = frontQuad(f, 0.36, 0, 0.64, 0.78);
    p.setPen(Qt::NoPen);
    p.setBrush(darker(h.wall, 0.18));
    p.drawPolygon(d);
    p.setPen(QPen(h.trim, std::max(1.0, h.height * 0.045)));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(d);
    p.drawLine(f.front(0.5, 0), f.front(0.5, 0.78));
    p.drawLine(f.front(0.36, 0), f.front(0.5, 0.78));
    p.drawLine(f.front(0.5, 0), f.front(0.36, 0.78));
    p.drawLine(f.front(0.5, 0), f.front(0.64, 0.78));
    p.drawLine(f.front(0.64, 0), f.front(0.5, 0.78));
}

} // namespace

// Draws back to front so later parts cover earlier ones: ground shadow, front and gable walls,
// optional log seams, front roof slope, trim, chimney, then windows and doors. All placement goes
// through Faces, so width, height, depth and roofHeight alone set the shape.
void house(QPainter& p, const House& h)
{
    const Faces f{h};
    const double W = h.width, H = h.height;
    p.setPen(Qt::NoPen);
    // shadow to the lower right
    QPolygonF shadow({f.front(0.3, 0), f.gable(1, 0), f.gable(1, 0) + QPointF(H * 0.9, H * 0.22), f.front(0.3, 0) + QPointF(H * 0.9, H * 0.22)});
    // The shadow runs from 30% along the front to the back gable corner and is pushed 0.9 H right
    // and 0.22 H down, matching light from the upper left.
    p.setBrush(QColor(20, 16, 10, 55));
    p.drawPolygon(shadow);

    QPolygonF frontFace = frontQuad(f, 0, 0, 1, 1);
    QPolygonF gableFace({f.gable(0, 0), f.gable(1, 0), f.gable(1, 1), f.gable(0, 1)});
    QPolygonF gableTop({f.gable(0, 1), f.gable(1, 1), f.apex()});
    // The front gradient runs from the upper-left to the lower-right corner, from slightly lighter
    // to slightly darker. The gable faces away from the light and gets a flat colour 32% darker.
    QLinearGradient lit(f.front(0, 1), f.front(1, 0));
    lit.setColorAt(0, lighter(h.wall, 0.08));
    lit.setColorAt(1, darker(h.wall, 0.06));
    p.setBrush(lit);
    p.drawPolygon(frontFace);
    const QColor shade = darker(h.wall, 0.32);
    p.setBrush(shade);
    p.drawPolygon(gableFace);
    p.drawPolygon(gableTop);
    // Seams stay level on the front. On the gable they use slope -0.35, the same as rise(), so
    // they run parallel to its receding eaves.
    if (h.logs) {
        logLines(p, frontFace, h, h.wall, 0);
        logLines(p, gableFace, h, shade, -0.35);
    }

    // roof: the front slope from the eaves to the ridge
    const double ov = W * 0.03;
    // up is the vector from the front-right eave corner to the apex. Adding it to the left eave
    // corner gives the far end of the ridge, which closes the front slope as a parallelogram. ov,
    // 3% of the width, makes it overhang the walls.
    const QPointF up = f.apex() - f.gable(0, 1);
    QPolygonF roof({f.front(0, 1) + QPointF(-ov, ov * 0.4), f.gable(0, 1) + QPointF(ov * 0.3, ov * 0.4), f.apex() + QPointF(ov * 0.3, -ov * 0.2),
                    f.front(0, 1) + up + QPointF(-ov, -ov * 0.2)});
    // The roof gradient runs light at the ridge (roof[3]) to dark at the eave (roof[0]). Snow uses
    // a smaller darkening plus a blue-grey line along the eave.
    QLinearGradient rg(roof[3], roof[0]);
    QColor roofC = h.snow ? pal::snow : h.roof;
    rg.setColorAt(0, lighter(roofC, 0.12));
    rg.setColorAt(1, darker(roofC, h.snow ? 0.12 : 0.15));
    p.setBrush(rg);
    p.drawPolygon(roof);
    if (h.snow) {
        p.setPen(QPen(pal::snowShade, std::max(1.0, H * 0.04)));
        p.drawLine(roof[0], roof[1]);
        p.setPen(Qt::NoPen);
    }

    // trim: corner boards and barge boards
    p.setPen(QPen(h.trim, std::max(1.0, H * 0.06), Qt::SolidLine, Qt::FlatCap));
    // Front corner boards are in full trim. The back gable corner is in a darker trim because it
    // is in shade, followed by the barge boards up to and down from the apex.
    p.drawLine(f.front(0, 0), f.front(0, 1));
    p.drawLine(f.front(1, 0), f.front(1, 1));
    p.setPen(QPen(darker(h.trim, 0.2), std::max(1.0, H * 0.06), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(f.gable(1, 0), f.gable(1, 1));
    p.setPen(QPen(darker(h.trim, 0.12), std::max(1.0, H * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.gable(0, 1), f.apex());
    p.drawLine(f.apex(), f.gable(1, 1) + QPointF(ov * 0.3, ov * 0.2));

    if (h.chimney) {
        // The chimney stands 72% along the eave and 72% of the way up the roof slope. A darker
        // strip on its right side and a cap (snow-covered in winter) keep it lit from the left.
        QPointF c = f.front(0.72, 1) + up * 0.72;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 62, 48));
        p.drawRect(QRectF(c.x(), c.y() - H * 0.32, W * 0.06, H * 0.36));
        p.setBrush(QColor(80, 44, 36));
        p.drawRect(QRectF(c.x() + W * 0.04, c.y() - H * 0.32, W * 0.02, H * 0.36));
        p.setBrush(h.snow ? pal::snow : QColor(70, 66, 62));
        p.drawRect(QRectF(c.x() - W * 0.008, c.y() - H * 0.36, W * 0.076, H * 0.05));
    }

    // windows and doors
    for (int fl = 0; fl < h.floors; ++fl) {
        // Each floor takes an equal band of the wall, and its windows fill 30%..75% of that band.
        // With two floors, v runs 0.15..0.375 and 0.65..0.875.
        double v0 = (fl + 0.3) / h.floors, v1 = (fl + 0.75) / h.floors;
        for (int i = 0; i < h.windows; ++i) {
            // Windows sit at the centres of equal slots with half-width min(0.07, 0.3/windows).
            // With zero windows or floors the loops draw nothing.
            double u = (i + 0.5) / h.windows;
            // Slots centred in the middle 30..70% are left free for the barn door.
            if (h.barnDoor && u > 0.3 && u < 0.7)
                continue;
            // On the ground floor, a slot whose centre lies within half a slot of the middle is
            // left for the door. With 3 windows only u = 0.5 is skipped. With 4, u = 0.375 and
            // 0.625 are exactly half a slot away and stay, and the door at 0.45..0.55 sits between
            // them.
            if (h.door && fl == 0 && std::abs(u - 0.5) < 0.5 / h.windows)
                continue;
            double hw = std::min(0.07, 0.3 / h.windows);
            window(p, frontQuad(f, u - hw, v0, u + hw, v1), h);
        }
    }
    // One gable window spans 38..62% of the depth. Its bottom sits in the top floor's band and its
    // top rises when there is more than one floor: one floor gives v 0.3..0.78, two give
    // 0.65..0.88.
    window(p, gableQuad(f, 0.38, std::min(0.85, 1.0 / h.floors * 0.3 + (h.floors - 1.0) / h.floors), 0.62, 0.78 + (h.floors > 1 ? 0.1 : 0)), h);
    if (h.barnDoor)
        barnDoor(p, f, h);
    if (h.door) {
        p.setPen(QPen(h.trim, std::max(1.0, H * 0.04)));
        p.setBrush(QColor(84, 58, 40));
        // Door height shrinks with the floor count and is capped at 0.62: one floor gives 0.62,
        // two give 0.45.
        p.drawPolygon(frontQuad(f, 0.45, 0, 0.55, std::min(0.62, 0.7 / h.floors + 0.1)));
    }
}

// The nave is drawn by house() and shifted right by 40 s, so the 40 s wide tower stands against
// its left end. The tower, spire and cross are then drawn over it, and s scales every measure.
void church(QPainter& p, QPointF base, double s, bool snow)
{
    House nave;
    nave.base = base + QPointF(40 * s, 0);
    nave.width = 120 * s;
    nave.height = 46 * s;
    nave.depth = 44 * s;
    nave.roofHeight = 34 * s;
    nave.wall = QColor(238, 234, 224);
    nave.trim = QColor(250, 248, 240);
    nave.roof = QColor(132, 58, 46);
    nave.windows = 4;
    nave.snow = snow;
    house(p, nave);
    // tower at the west end
    const double tw = 40 * s, th = 92 * s;
    QRectF tower(base.x(), base.y() - th, tw, th);
    QLinearGradient g(tower.topLeft(), tower.topRight());
    g.setColorAt(0, QColor(246, 243, 236));
    g.setColorAt(1, QColor(200, 196, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10, 50));
    // Tower shadow comes first, then the tower with a light-left gradient, a rounded belfry
    // opening and a door.
    p.drawPolygon(QPolygonF({tower.bottomLeft(), tower.bottomRight(), tower.bottomRight() + QPointF(th * 0.5, th * 0.12),
                             tower.bottomLeft() + QPointF(th * 0.5, th * 0.12)}));
    p.setBrush(g);
    p.drawRect(tower);
    p.setBrush(QColor(60, 62, 70));
    p.drawRoundedRect(QRectF(base.x() + tw * 0.35, base.y() - th * 0.78, tw * 0.3, th * 0.16), tw * 0.15, tw * 0.15);
    p.setBrush(QColor(84, 58, 40));
    p.drawRect(QRectF(base.x() + tw * 0.32, base.y() - th * 0.3, tw * 0.36, th * 0.3));
    // The spire overhangs the tower by 10% of its width on each side and rises 70 s. Its right
    // half is darkened as the shaded side, and a gold cross tops it.
    QPolygonF spire({QPointF(base.x() - tw * 0.1, base.y() - th), QPointF(base.x() + tw * 1.1, base.y() - th),
                     QPointF(base.x() + tw * 0.5, base.y() - th - 70 * s)});
    p.setBrush(snow ? pal::snow : QColor(60, 56, 56));
    p.drawPolygon(spire);
    p.setBrush(withAlpha(Qt::black, 50));
    p.drawPolygon(QPolygonF({spire[2], spire[1], QPointF(base.x() + tw * 0.5, base.y() - th)}));
    p.setPen(QPen(pal::gold, std::max(1.0, 2 * s)));
    QPointF top = spire[2];
    p.drawLine(top, top - QPointF(0, 14 * s));
    p.drawLine(top - QPointF(5 * s, 9 * s), top - QPointF(-5 * s, 9 * s));
}

// A trestle of two splayed legs and a post carries a small log-walled House, raised 40 s, as the
// body. Four sails are then turned about the hub.
void windmill(QPainter& p, QPointF b, double s, bool snow)
{
    p.setPen(QPen(pal::woodDark, 3 * s));
    p.drawLine(b + QPointF(-18 * s, 0), b + QPointF(0, -40 * s));
    p.drawLine(b + QPointF(18 * s, 0), b + QPointF(0, -40 * s));
    p.drawLine(b, b + QPointF(0, -44 * s));
    House body;
    body.base = b + QPointF(-16 * s, -40 * s);
    body.width = 26 * s;
    body.height = 34 * s;
    body.depth = 18 * s;
    body.roofHeight = 14 * s;
    body.wall = QColor(150, 110, 70);
    body.trim = QColor(220, 206, 180);
    body.windows = 1;
    body.logs = true;
    body.snow = snow;
    house(p, body);
    // The painter is translated to the hub, so each sail is drawn upward from the origin after
    // rotating 20° plus 90° per sail. The inner save/restore undoes each rotation.
    QPointF hub = b + QPointF(-3 * s, -58 * s);
    p.save();
    p.translate(hub);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(20 + i * 90);
        p.setPen(QPen(pal::woodDark, 2.2 * s));
        p.drawLine(QPointF(0, 0), QPointF(0, -56 * s));
        p.setPen(QPen(QColor(200, 180, 150), 1.2 * s));
        p.setBrush(withAlpha(QColor(236, 226, 204), 200));
        // Each sail is a translucent cloth rectangle beside its stock, crossed by four bars 8 s
        // apart.
        p.drawRect(QRectF(1.5 * s, -54 * s, 10 * s, 40 * s));
        for (int k = 1; k < 5; ++k)
            p.drawLine(QPointF(1.5 * s, -54 * s + k * 8 * s), QPointF(11.5 * s, -54 * s + k * 8 * s));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal::ink);
    p.drawEllipse(QPointF(0, 0), 3 * s, 3 * s);
    p.restore();
}

// Draws the shadow, then a cylinder body shaded light-left to dark-right, then six hoops at
// sevenths of its height, then a domed cap.
void silo(QPainter& p, QPointF b, double w, double h, bool snow)
{
    QRectF body(b.x(), b.y() - h, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10, 55));
    p.drawPolygon(QPolygonF({body.bottomLeft(), body.bottomRight(), body.bottomRight() + QPointF(h * 0.55, h * 0.14),
                             body.bottomLeft() + QPointF(h * 0.55, h * 0.14)}));
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(226, 220, 208));
    g.setColorAt(0.35, QColor(206, 200, 188));
    g.setColorAt(1, QColor(140, 136, 130));
    p.setBrush(g);
    p.drawRect(body);
    p.setPen(QPen(QColor(120, 116, 110, 140), std::max(1.0, w * 0.03)));
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(body.left(), body.top() + h * i / 7), QPointF(body.right(), body.top() + h * i / 7));
    p.setPen(Qt::NoPen);
    QLinearGradient d(body.topLeft(), body.topRight());
    d.setColorAt(0, snow ? pal::snow : QColor(170, 76, 60));
    d.setColorAt(1, snow ? pal::snowShade : QColor(110, 44, 36));
    p.setBrush(d);
    // drawChord takes angles in sixteenths of a degree. 0 to 180*16 is the upper half of a circle
    // w across, centred on the body's top edge, so the dome sits on the cylinder.
    p.drawChord(QRectF(body.left(), body.top() - w * 0.5, w, w), 0, 180 * 16);
}

// A House with pale glass colours and zero windows and floors, so the front window loop draws
// nothing. Glazing bars then split the front into sixths, and six plant clumps line its lower
// quarter.
void greenhouse(QPainter& p, QPointF b, double w, double h)
{
    House gh;
    gh.base = b;
    gh.width = w;
    gh.height = h * 0.55;
    gh.depth = w * 0.4;
    gh.roofHeight = h * 0.4;
    gh.wall = QColor(180, 214, 206);
    gh.trim = QColor(248, 248, 244);
    gh.roof = QColor(196, 226, 222);
    gh.windows = 0;
    gh.floors = 0;
    house(p, gh);
    p.setPen(QPen(QColor(248, 248, 244), std::max(1.0, w * 0.012)));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(b.x() + w * i / 6, b.y()), QPointF(b.x() + w * i / 6, b.y() - gh.height));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 150, 70, 170));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(b.x() + w * (i + 0.5) / 6, b.y() - gh.height * 0.25), w * 0.06, gh.height * 0.2);
}

// The box is w wide and 0.9 w tall. It gets a shadow offset to the right, a gradient body, a band
// at half height, a red lid overhanging 8% on each side, and a dark entrance slot near the bottom.
void beehive(QPainter& p, QPointF b, double w)
{
    const double h = w * 0.9;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10, 55));
    p.drawRect(QRectF(b.x() + w * 0.3, b.y() - h * 0.05, w, h * 0.18));
    QLinearGradient g(QPointF(b.x(), 0), QPointF(b.x() + w, 0));
    g.setColorAt(0, QColor(236, 206, 120));
    g.setColorAt(1, QColor(196, 160, 80));
    p.setBrush(g);
    p.drawRect(QRectF(b.x(), b.y() - h, w, h));
    p.setPen(QPen(QColor(150, 112, 50), std::max(1.0, w * 0.05)));
    p.drawLine(QPointF(b.x(), b.y() - h * 0.5), QPointF(b.x() + w, b.y() - h * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 60, 48));
    p.drawRect(QRectF(b.x() - w * 0.08, b.y() - h * 1.12, w * 1.16, h * 0.16));
    p.setBrush(pal::ink);
    p.drawRect(QRectF(b.x() + w * 0.35, b.y() - h * 0.16, w * 0.3, h * 0.07));
}

} // namespace art
