// Rendering Twemoji SVG files.
#include "emoji.h"

#include "art.h"

#include <QFile>
#include <QSvgRenderer>

#include <cmath>
#include <stdexcept>

namespace art {

// Loads dir_/code.svg and renders it into a transparent square of size pixels. With mirror, the
// painter maps x to size - x, which flips the graphic horizontally.
QImage Emoji::render(const QString& code, int size, bool mirror) const
{
    const QString path = dir_ + "/" + code + ".svg";
    if (!QFile::exists(path))
        throw std::runtime_error(("Twemoji graphic missing: " + path).toStdString());
    QSvgRenderer svg(path);
    QImage img = canvas(size, size);
    QPainter p(&img);
    antialias(p);
    if (mirror) {
        p.translate(size, 0);
        p.scale(-1, 1);
    }
    svg.render(&p, QRectF(0, 0, size, size));
    return img;
}

// The square's side is the box's shorter side, rounded and at least 1 px, centred in the box. The
// shadow blur radius is px/24 with a minimum of 1, so 96 px gives 4. Its alpha is 255*shadow
// truncated, so 0.45 gives 114.
void Emoji::draw(QPainter& p, const QString& code, const QRectF& box, bool mirror, double shadow) const
{
    const double side = std::min(box.width(), box.height());
    const int px = std::max(1, static_cast<int>(std::lround(side)));
    const QPointF at(box.center().x() - px / 2.0, box.center().y() - px / 2.0);
    QImage img = render(code, px, mirror);
    if (shadow > 0) {
        const int r = std::max(1, px / 24);
        QImage s = shadowOf(img, r, QColor(40, 26, 12, static_cast<int>(255 * shadow)));
        p.drawImage(at + QPointF(px * kShadowDx - 2 * r, px * kShadowDy - 2 * r), s);
    }
    p.drawImage(at, img);
}

} // namespace art
