// Shared pieces of the picture generator: the palette, the light, a seeded generator and the
// finishing pass that makes every picture look of one piece.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>

namespace art {

// Deterministic numbers for scattering trees, clouds and grain (never the game's generator).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t next()
    {
        s_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = s_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    double uni() { return next() / 4294967296.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }

private:
    uint64_t s_;
};

uint64_t seedOf(const QString& text);

// The farm's palette: warm Nordic light, birch, falu red, fields and spruce.
namespace pal {
inline const QColor skyTop{104, 150, 196};
inline const QColor skyHaze{242, 228, 196};
inline const QColor farHill{150, 170, 184};
inline const QColor forestFar{88, 116, 110};
inline const QColor forest{52, 84, 62};
inline const QColor forestNear{36, 60, 44};
inline const QColor fieldGreen{122, 158, 72};
inline const QColor fieldLight{170, 192, 102};
inline const QColor grain{214, 174, 76};
inline const QColor stubble{198, 162, 96};
inline const QColor soil{112, 80, 56};
inline const QColor barnRed{163, 52, 42};
inline const QColor barnShade{112, 33, 28};
inline const QColor trim{241, 236, 224};
inline const QColor roof{62, 56, 54};
inline const QColor birch{240, 235, 224};
inline const QColor bark{43, 38, 33};
inline const QColor leaf{141, 176, 74};
inline const QColor leafLight{185, 201, 90};
inline const QColor autumn{224, 162, 58};
inline const QColor autumnRed{200, 100, 42};
inline const QColor water{78, 126, 158};
inline const QColor wood{138, 98, 56};
inline const QColor woodDark{90, 62, 34};
inline const QColor woodLight{199, 154, 94};
inline const QColor cream{244, 235, 214};
inline const QColor paper{243, 233, 210};
inline const QColor snow{236, 241, 246};
inline const QColor snowShade{178, 196, 216};
inline const QColor dusk{46, 59, 90};
inline const QColor gold{232, 184, 64};
inline const QColor ink{40, 34, 30};
} // namespace pal

// The sun stands at the upper left: lit faces turn left, shadows fall to the lower right.
inline constexpr double kShadowDx = 0.05;
inline constexpr double kShadowDy = 0.06;

QColor mix(const QColor& a, const QColor& b, double t);
QColor lighter(const QColor& c, double t); // towards white
QColor darker(const QColor& c, double t);  // towards black
QColor withAlpha(const QColor& c, int alpha);

QImage canvas(int w, int h, QColor fill = Qt::transparent);
void antialias(QPainter& p);

// Blurs a picture in place (three box passes of the given radius; alpha included).
void blur(QImage& img, int radius);
// A soft shadow of the picture's opaque parts: the shape blurred and darkened.
QImage shadowOf(const QImage& shape, int radius, QColor colour);

// The common finish: a warm grade, a gentle vignette and a fine grain (grain off for icons).
struct Finish {
    double vignette = 0.22;
    double grain = 3.0;
    double warmth = 1.0;
};
void finish(QImage& img, const Finish& f, uint64_t seed);

} // namespace art
