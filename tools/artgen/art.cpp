// Colour helpers, blur and the common finishing pass.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// Each UTF-16 unit is folded in by xor and then a multiply, so the same text always gives the same
// seed, and one changed character changes it.
uint64_t seedOf(const QString& text)
{
    uint64_t h = 1469598103934665603ull;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

// t is clamped to 0..1 and every channel, alpha included, is rounded from a straight line between
// a and b; for example, red 0 to 200 at t = 0.25 gives 50.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

// The white or black target keeps c's alpha, so only the colour moves.
QColor lighter(const QColor& c, double t) { return mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor darker(const QColor& c, double t) { return mix(c, QColor(0, 0, 0, c.alpha()), t); }

QColor withAlpha(const QColor& c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

// Premultiplied, the format blur works in.
QImage canvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void antialias(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {
// A moving sum of 2r+1 values per row or column, with positions past either end read as the end
// value; for example, with r = 1 the first output is (ch0 + ch0 + ch1) / 3, and each step adds the
// value entering on the right and takes away the one leaving on the left.
void boxPass(std::vector<float>& ch, int w, int h, int r, bool horizontal)
{
    std::vector<float> out(ch.size());
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return horizontal ? ch[static_cast<size_t>(l) * w + i] : ch[static_cast<size_t>(i) * w + l]; };
        float acc = 0;
        for (int i = -r; i <= r; ++i)
            acc += at(std::clamp(i, 0, n - 1));
        for (int i = 0; i < n; ++i) {
            (horizontal ? out[static_cast<size_t>(l) * w + i] : out[static_cast<size_t>(i) * w + l]) = acc / float(2 * r + 1);
            acc += at(std::min(i + r + 1, n - 1)) - at(std::max(i - r, 0));
        }
    }
    // The result replaces the channel, so the next pass reads the blurred values.
    ch.swap(out);
}
} // namespace

// Three box passes in each direction over each channel soften much like a gaussian blur; a radius
// of 0 or less leaves the image as it was.
void blur(QImage& img, int radius)
{
    if (radius <= 0)
        return;
    // Blurring premultiplied values keeps colour from spreading out of transparent pixels.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    std::vector<float> ch[4];
    for (auto& c : ch)
        c.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            ch[0][i] = qRed(line[x]);
            ch[1][i] = qGreen(line[x]);
            ch[2][i] = qBlue(line[x]);
            ch[3][i] = qAlpha(line[x]);
        }
    }
    for (auto& c : ch)
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(c, w, h, radius, true);
            boxPass(c, w, h, radius, false);
        }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            auto v = [&](int k) { return std::clamp(static_cast<int>(std::lround(ch[k][i])), 0, 255); };
            int a = v(3);
            // Rounding can push a colour above its alpha; the min keeps each pixel valid as
            // premultiplied.
            line[x] = qRgba(std::min(v(0), a), std::min(v(1), a), std::min(v(2), a), a);
        }
    }
}

QImage shadowOf(const QImage& shape, int radius, QColor colour)
{
    // The margin of twice the radius on each side gives the blur room to spread past the shape's
    // edge.
    QImage s = canvas(shape.width() + 4 * radius, shape.height() + 4 * radius);
    {
        QPainter p(&s);
        p.drawImage(2 * radius, 2 * radius, shape);
        // SourceIn keeps the shape's alpha and replaces all its colour with the shadow colour.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(s.rect(), colour);
    }
    blur(s, radius);
    return s;
}

// Darkens toward the edges, adds noise and warms the colours; with the same seed and settings the
// same image comes out.
void finish(QImage& img, const Finish& f, uint64_t seed)
{
    // Converted out of premultiplied form so the colour factors below don't have to account for
    // alpha.
    img = img.convertToFormat(QImage::Format_ARGB32);
    Rng rng(seed);
    const int w = img.width(), h = img.height();
    const double cx = w / 2.0, cy = h / 2.0;
    const double norm = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // y is stretched by 1.15, so the darkening reaches further from the centre up and
            // down; the centre gives d = 0 and v = 1.
            double d = std::hypot(x - cx, (y - cy) * 1.15) / norm;
            // With vignette 0.5 and d = 1, v is 0.5; d is capped at 1.2.
            double v = 1.0 - f.vignette * std::pow(std::clamp(d, 0.0, 1.2), 2.2);
            // One random draw per pixel, and only when grain is above 0; the noise lies between
            // −grain and +grain.
            double g = f.grain > 0 ? (rng.uni() - 0.5) * 2.0 * f.grain : 0.0;
            auto ch = [&](int c, double k) { return std::clamp(static_cast<int>(std::lround(c * v * k + g)), 0, 255); };
            QRgb p = line[x];
            // Warmth raises red by 2.5% and lowers blue by 3.5% for each unit; alpha is kept.
            line[x] = qRgba(ch(qRed(p), 1.0 + 0.025 * f.warmth), ch(qGreen(p), 1.0 + 0.005 * f.warmth),
                            ch(qBlue(p), 1.0 - 0.035 * f.warmth), qAlpha(p));
        }
    }
}

} // namespace art
