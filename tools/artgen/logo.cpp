// The Vorna logo: an emblem (a red barn under a birch in a golden ring) and the name.
#include "scenery.h"
#include "ui_parts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <stdexcept>

namespace art {

namespace {

// Draws the round emblem of radius r centred at c in four layers: a drop shadow, a gold ring, a
// scene clipped to the inner disc, and a dark rim. Every scene position and size is a fraction of
// the inner radius, so the whole emblem scales with r alone.
void emblem(QPainter& p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    // The shadow is a translucent black disc shifted right by 5% and down by 7% of r. It is drawn
    // before the ring, so only a crescent of it shows at the lower right.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(c + QPointF(r * 0.05, r * 0.07), r, r);
    // The gradient centre sits up and to the left of c with a radius of 1.6r, which puts the
    // bright stop toward the upper left of the ring.
    QRadialGradient ring(c - QPointF(r * 0.3, r * 0.4), r * 1.6);
    ring.setColorAt(0, QColor(255, 226, 130));
    ring.setColorAt(0.6, pal::gold);
    ring.setColorAt(1, QColor(150, 100, 30));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    // An inner radius of 0.86r leaves a gold band 0.14r wide; for example, r = 100 gives ri = 86
    // and a 14 px band.
    const double ri = r * 0.86;
    QPainterPath inner;
    inner.addEllipse(c, ri, ri);
    // save/restore scopes the clip to the scene, so the rim stroked after restore is not cut to
    // the inner disc.
    p.save();
    p.setClipPath(inner);
    const QRectF box(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri);
    // A fixed seed makes the forest and the birch come out identical on every run and in every
    // logo kind that draws the emblem.
    Rng rng(7);
    // The sky fills the top 62% of the box, and the forest and ground start at 60%, so the layers
    // overlap and no seam shows. The calls run from back to front.
    sky(p, QRectF(box.left(), box.top(), box.width(), box.height() * 0.62), pal::skyTop, pal::skyHaze);
    sunGlow(p, box.topLeft() + QPointF(box.width() * 0.28, box.height() * 0.25), ri * 0.9, QColor(255, 236, 180));
    forestLine(p, box.left(), box.right(), box.top() + box.height() * 0.6, ri * 0.12, ri * 0.2, pal::forest, rng, false, 0.5);
    ground(p, QRectF(box.left(), box.top() + box.height() * 0.6, box.width(), box.height() * 0.4), pal::fieldLight, pal::fieldGreen);
    House barn;
    barn.base = QPointF(c.x() - ri * 0.3, c.y() + ri * 0.42);
    barn.width = ri * 0.7;
    barn.height = ri * 0.3;
    barn.depth = ri * 0.3;
    barn.roofHeight = ri * 0.22;
    barn.barnDoor = true;
    barn.windows = 4;
    house(p, barn);
    // The birch is drawn after the barn, so it stands in front of it.
    birch(p, QPointF(c.x() - ri * 0.55, c.y() + ri * 0.95), ri * 1.45, Season::Summer, rng);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The rim width is 2.5% of r, but never under 1 px, so small emblems still get a visible rim.
    p.setPen(QPen(QColor(120, 80, 24), std::max(1.0, r * 0.025)));
    p.drawEllipse(c, ri, ri);
}

// Draws the name centred in r with a faint shadow. With a subtitle, the name gets the top 70% of
// the rect and the subtitle gets the band from 72% to 100%. Without one, the name fills the whole
// rect.
void wordmark(QPainter& p, const QRectF& r, QColor colour, QColor sub, bool subtitle)
{
    QFont f("Liberation Serif");
    f.setBold(true);
    // The pixel size comes from the rect height: 0.62 of it with a subtitle, 0.9 without. For
    // example, a 56 px tall rect gives a 34 px name with a subtitle.
    f.setPixelSize(static_cast<int>(r.height() * (subtitle ? 0.62 : 0.9)));
    f.setLetterSpacing(QFont::PercentageSpacing, 118);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 45));
    QRectF top(r.left(), r.top(), r.width(), r.height() * (subtitle ? 0.7 : 1.0));
    // The shadow copy is offset by 3% and 4% of the height and drawn first, so the coloured text
    // covers most of it.
    p.drawText(top.translated(r.height() * 0.03, r.height() * 0.04), Qt::AlignCenter, "VORNA");
    p.setPen(colour);
    p.drawText(top, Qt::AlignCenter, "VORNA");
    if (!subtitle)
        return;
    QFont s("Liberation Sans");
    s.setPixelSize(static_cast<int>(r.height() * 0.2));
    s.setLetterSpacing(QFont::PercentageSpacing, 160);
    p.setFont(s);
    p.setPen(sub);
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.72, r.width(), r.height() * 0.28), Qt::AlignCenter, "MAATILAPELI");
}

} // namespace

// Renders the logo kind named by args[0] ("emblem", "full" or "badge") onto a white w×h canvas.
// Any other kind throws std::runtime_error.
QImage logo(const QStringList& args, int w, int h)
{
    const QString kind = args.value(0);
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    antialias(p);
    // The intro lays the full logo over the emblem at the same centre, so both share one layout:
    // the emblem alone first, then the emblem with the name beneath it.
    const QPointF centre(w / 2.0, h * 0.4);
    // With the centre at 0.4h and radius 0.36h, the emblem spans 0.04h to 0.76h. That leaves the
    // band from 0.77h free for the name in "full".
    const double r = h * 0.36;
    if (kind == "emblem") {
        emblem(p, centre, r);
    } else if (kind == "full") {
        emblem(p, centre, r);
        wordmark(p, QRectF(0, h * 0.77, w, h * 0.22), pal::barnRed, QColor(90, 70, 50), true);
    } else if (kind == "badge") {
        // The badge has a vertical brown gradient, a gold frame, the emblem on the left sized by
        // the height, and the name to its right.
        QLinearGradient g(QPointF(0, 0), QPointF(0, h));
        g.setColorAt(0, QColor(120, 82, 48));
        g.setColorAt(1, QColor(70, 46, 26));
        p.fillRect(img.rect(), g);
        p.setPen(QPen(QColor(214, 170, 70), 2));
        p.setBrush(Qt::NoBrush);
        // The frame is inset 3 px with a 2 px pen, so the stroke stays inside the image.
        p.drawRect(QRectF(3, 3, w - 6, h - 6));
        // The emblem centre at x = 0.58h with radius 0.4h spans x = 0.18h to 0.98h. The name box
        // starts at 1.1h, so the two never overlap.
        emblem(p, QPointF(h * 0.58, h / 2.0), h * 0.4);
        wordmark(p, QRectF(h * 1.1, h * 0.14, w - h * 1.2, h * 0.72), QColor(250, 236, 200), QColor(226, 200, 150), true);
    } else {
        throw std::runtime_error(("unknown logo: " + kind).toStdString());
    }
    return img;
}

} // namespace art
