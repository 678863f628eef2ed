// Dispatch of the scenes.
#include "scenes.h"

#include "art.h"

#include <cmath>
#include <stdexcept>

namespace art {

QImage scene(const QStringList& args, int w, int h, const Emoji& emoji)
{
    if (args.isEmpty())
        throw std::runtime_error("scene without a name");
    const QString name = args[0];
    // The variant is the second argument as an integer, so it is 0 when that argument is absent or
    // is not a number.
    const int variant = args.size() > 1 ? args[1].toInt() : 0;
    QImage img = canvas(w, h, pal::cream);
    {
        QPainter p(&img);
        antialias(p);
        // The outdoor painters get the first try at the name, and the indoor painters are asked
        // only if those return false.
        if (!outdoorScene(p, name, variant, w, h, emoji) && !indoorScene(p, name, variant, w, h, emoji))
            throw std::runtime_error(("unknown scene: " + name).toStdString());
    }
    return img;
}

} // namespace art
