// Dispatch of the scenes and the calming pass.
#include "scenes.h"

#include "art.h"

#include <cmath>
#include <stdexcept>

namespace art {

void calm(QImage& img, const QRectF& area, double strength, QColor tone)
{
    QImage soft = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blur(soft, 2);
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double feather = std::max(8.0, std::min(area.width(), area.height()) * 0.18);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const QRgb* s = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            double dx = std::max({area.left() - x, x - area.right(), 0.0});
            double dy = std::max({area.top() - y, y - area.bottom(), 0.0});
            double k = strength * std::clamp(1.0 - std::hypot(dx, dy) / feather, 0.0, 1.0);
            if (k <= 0)
                continue;
            auto ch = [&](int a, int b, int t) {
                double v = a + (b - a) * std::min(1.0, k * 1.4);
                return std::clamp(static_cast<int>(std::lround(v + (t - v) * k * 0.35)), 0, 255);
            };
            line[x] = qRgba(ch(qRed(line[x]), qRed(s[x]), tone.red()), ch(qGreen(line[x]), qGreen(s[x]), tone.green()),
                            ch(qBlue(line[x]), qBlue(s[x]), tone.blue()), 255);
        }
    }
}

QImage scene(const QStringList& args, int w, int h, const Emoji& emoji)
{
    if (args.isEmpty())
        throw std::runtime_error("scene without a name");
    const QString name = args[0];
    const int variant = args.size() > 1 ? args[1].toInt() : 0;
    QImage img = canvas(w, h, pal::cream);
    {
        QPainter p(&img);
        antialias(p);
        if (!outdoorScene(p, name, variant, w, h, emoji) && !indoorScene(p, name, variant, w, h, emoji))
            throw std::runtime_error(("unknown scene: " + name).toStdString());
    }
    return img;
}

} // namespace art
