// GIF89a: median-cut palette, LZW-packed image data.
#include "gif_writer.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace art {

namespace {

using Rgb = std::array<uint8_t, 3>;

// One distinct colour and the number of pixels that have it.
struct Entry {
    Rgb colour;
    uint32_t count;
};

// A median-cut box: a set of distinct colours that palette() splits and finally averages into one
// palette entry.
struct Box {
    std::vector<Entry> entries; // distinct colours with their pixel counts
    // Returns the channel whose values spread widest and stores that spread in *range. Ties keep
    // the lower channel, and a single-colour box gives channel 0 with range 0. entries must not be
    // empty.
    int widestChannel(int* range) const
    {
        int best = 0;
        *range = -1;
        for (int c = 0; c < 3; ++c) {
            auto [lo, hi] = std::minmax_element(entries.begin(), entries.end(),
                                                [c](const Entry& a, const Entry& b) { return a.colour[c] < b.colour[c]; });
            int r = hi->colour[c] - lo->colour[c];
            if (r > *range) {
                *range = r;
                best = c;
            }
        }
        return best;
    }
    // Pixel-count-weighted mean per channel, rounded to nearest by adding n/2 before dividing.
    Rgb mean() const
    {
        uint64_t s[3] = {0, 0, 0}, n = 0;
        for (const Entry& e : entries) {
            for (int c = 0; c < 3; ++c)
                s[c] += uint64_t(e.colour[c]) * e.count;
            n += e.count;
        }
        Rgb m;
        for (int c = 0; c < 3; ++c)
            m[c] = static_cast<uint8_t>((s[c] + n / 2) / n);
        return m;
    }
};

// Median cut over the distinct colours weighted by their pixel counts; exact when the picture
// has no more colours than the palette holds.
std::vector<Rgb> palette(const std::vector<Rgb>& pixels, size_t maxColours)
{
    std::map<Rgb, uint32_t> histogram;
    for (const Rgb& p : pixels)
        ++histogram[p];
    // With no pixels, the palette is a single black entry.
    if (histogram.empty())
        return {Rgb{0, 0, 0}};
    std::vector<Box> boxes(1);
    for (const auto& [colour, count] : histogram)
        boxes[0].entries.push_back({colour, count});
    // Each round splits the box with the widest channel spread among boxes holding more than one
    // colour. It stops at maxColours boxes or when every box holds a single colour.
    while (boxes.size() < maxColours) {
        int bestRange = 0;
        size_t pick = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i) {
            int range;
            boxes[i].widestChannel(&range);
            if (boxes[i].entries.size() > 1 && range > bestRange) {
                bestRange = range;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break;
        int range;
        const int c = boxes[pick].widestChannel(&range);
        auto& v = boxes[pick].entries;
        // Ties on the split channel are broken by the whole colour, so the order, and with it the
        // palette, comes out the same on every run.
        std::sort(v.begin(), v.end(), [c](const Entry& a, const Entry& b) { return a.colour[c] < b.colour[c] || (a.colour[c] == b.colour[c] && a.colour < b.colour); });
        uint64_t total = 0, acc = 0;
        for (const Entry& e : v)
            total += e.count;
        // mid is the first index at which the pixels before it reach half the total, held within
        // 1..size-1 so both halves keep a colour. For example, counts 5, 1, 1, 1 give mid = 1,
        // which splits the heavy colour off alone.
        size_t mid = 1;
        for (; mid < v.size() - 1; ++mid) {
            acc += v[mid - 1].count;
            if (acc * 2 >= total)
                break;
        }
        Box upper;
        upper.entries.assign(v.begin() + static_cast<long>(mid), v.end());
        v.resize(mid);
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> out;
    for (const Box& b : boxes)
        out.push_back(b.mean());
    return out;
}

// Returns the index of the closest entry by squared RGB distance, and the first entry wins ties.
// pal must hold at most 256 entries for the cast to fit.
uint8_t nearest(const std::vector<Rgb>& pal, const Rgb& p)
{
    int best = 0;
    int bestD = 1 << 30;
    for (size_t i = 0; i < pal.size(); ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            int e = int(pal[i][c]) - int(p[c]);
            d += e * e;
        }
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return static_cast<uint8_t>(best);
}

// Packs codes least-significant bit first, as GIF's LZW stream expects. Codes are at most 12 bits
// and fewer than 8 bits are pending, so the 32-bit accumulator never overflows.
class BitPacker {
public:
    void put(uint32_t code, int bits)
    {
        acc_ |= code << nbits_;
        nbits_ += bits;
        while (nbits_ >= 8) {
            bytes.push_back(static_cast<uint8_t>(acc_ & 0xFF));
            acc_ >>= 8;
            nbits_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits and resets the packer.
    void flush()
    {
        if (nbits_ > 0)
            bytes.push_back(static_cast<uint8_t>(acc_ & 0xFF));
        acc_ = 0;
        nbits_ = 0;
    }
    std::vector<uint8_t> bytes;

private:
    uint32_t acc_ = 0;
    int nbits_ = 0;
};

// GIF's variable-width LZW with 8-bit roots.
std::vector<uint8_t> lzw(const std::vector<uint8_t>& idx)
{
    // Codes 256 and 257 are clear and end-of-information because the roots are 8-bit. New strings
    // start at 258 with 9-bit codes.
    const uint32_t clear = 256, eoi = 257;
    BitPacker out;
    // The key is the prefix code (at most 4095) shifted past one byte, plus the next index.
    std::unordered_map<uint32_t, uint32_t> dict; // (prefix << 8 | byte) -> code
    uint32_t next = 258;
    int width = 9;
    out.put(clear, width);
    if (idx.empty()) {
        out.put(eoi, width);
        out.flush();
        return out.bytes;
    }
    uint32_t prefix = idx[0];
    // Extends the current string while the dictionary knows it. Otherwise it emits the string's
    // code, records the extended string and restarts from the current byte.
    for (size_t i = 1; i < idx.size(); ++i) {
        uint32_t key = (prefix << 8) | idx[i];
        auto it = dict.find(key);
        if (it != dict.end()) {
            prefix = it->second;
            continue;
        }
        out.put(prefix, width);
        if (next < 4096) {
            dict.emplace(key, next);
            // Width grows by one bit when the code just assigned reaches 2^width, up to 12 bits.
            if (next == (1u << width) && width < 12)
                ++width;
            ++next;
        } else {
            // Once all 4096 codes are used, a clear code is sent at the current width and the
            // table, next code and width start over.
            out.put(clear, width);
            dict.clear();
            next = 258;
            width = 9;
        }
        prefix = idx[i];
    }
    out.put(prefix, width);
    out.put(eoi, width);
    out.flush();
    return out.bytes;
}

// Appends v as a little-endian 16-bit value, the byte order GIF uses.
void le16(QByteArray& b, int v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

} // namespace

// Flattens the image to RGB over matte, builds a palette, maps pixels to indices and writes a
// single-frame GIF89a. Returns false if the file cannot be opened or fully written.
bool writeGif(const QImage& image, const QString& path, bool transparent, QColor matte)
{
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    std::vector<Rgb> opaque;
    std::vector<Rgb> flat(static_cast<size_t>(w) * h);
    std::vector<bool> clear(flat.size(), false);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb p = line[x];
            int a = qAlpha(p);
            size_t i = static_cast<size_t>(y) * w + x;
            // When transparent is set, pixels below half alpha become the clear index and stay out
            // of the palette.
            if (transparent && a < 128) {
                clear[i] = true;
                continue;
            }
            // Composites over matte with rounding: alpha 255 keeps the colour, 0 gives the matte,
            // and 128 lands about halfway.
            auto mix = [a](int c, int m) { return static_cast<uint8_t>((c * a + m * (255 - a) + 127) / 255); };
            flat[i] = {mix(qRed(p), matte.red()), mix(qGreen(p), matte.green()), mix(qBlue(p), matte.blue())};
            opaque.push_back(flat[i]);
        }
    }
    // One slot is held back for the clear index, which follows the solid colours.
    std::vector<Rgb> pal = palette(opaque, transparent ? 255 : 256);
    const int clearIndex = static_cast<int>(pal.size());
    if (transparent)
        pal.push_back({0, 0, 0});
    // depth is the smallest bit count, at least 1, whose table holds the palette. For example, 5
    // colours plus clear need 3 bits, padded with black to 8 entries.
    int depth = 1;
    while ((1 << depth) < static_cast<int>(pal.size()))
        ++depth;
    pal.resize(size_t(1) << depth, Rgb{0, 0, 0});

    // Matching uses only the solid colours, so no pixel maps to the clear slot or to padding. The
    // cache avoids repeating the search for every pixel of the same colour.
    const std::vector<Rgb> solid(pal.begin(), pal.begin() + clearIndex);
    std::unordered_map<uint32_t, uint8_t> cache;
    std::vector<uint8_t> idx(flat.size());
    for (size_t i = 0; i < flat.size(); ++i) {
        if (clear[i]) {
            idx[i] = static_cast<uint8_t>(clearIndex);
            continue;
        }
        uint32_t key = (uint32_t(flat[i][0]) << 16) | (uint32_t(flat[i][1]) << 8) | flat[i][2];
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, nearest(solid, flat[i])).first;
        idx[i] = it->second;
    }

    QByteArray b("GIF89a");
    le16(b, w);
    le16(b, h);
    // Packed field: the global table is present, and colour resolution and table size are both
    // depth - 1, meaning 2^depth entries. Background index 0 and no aspect ratio follow.
    b.append(static_cast<char>(0x80 | ((depth - 1) << 4) | (depth - 1))); // global table
    b.append('\0');
    b.append('\0');
    for (const Rgb& c : pal)
        b.append(reinterpret_cast<const char*>(c.data()), 3);
    if (transparent) {
        // Graphic control extension: flag 0x01 marks clearIndex as transparent, with zero delay.
        b.append("\x21\xF9\x04", 3);
        b.append('\x01');
        le16(b, 0);
        b.append(static_cast<char>(clearIndex));
        b.append('\0');
    }
    // Image descriptor at 0,0 with the full size and no local table.
    b.append(',');
    le16(b, 0);
    le16(b, 0);
    le16(b, w);
    le16(b, h);
    b.append('\0');
    // 8 matches lzw()'s 8-bit roots and its 256/257 control codes, whatever the table depth.
    b.append('\x08'); // LZW minimum code size
    std::vector<uint8_t> data = lzw(idx);
    // Data goes out in sub-blocks of at most 255 bytes, each led by its length, then a zero block
    // and the ';' trailer close the file.
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = std::min<size_t>(255, data.size() - i);
        b.append(static_cast<char>(n));
        b.append(reinterpret_cast<const char*>(data.data() + i), static_cast<qsizetype>(n));
    }
    b.append('\0');
    b.append(';');

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(b) == b.size();
}

} // namespace art
