// artgen: draws every picture of the inventory into the program folder.
//   artgen --inventory assets/inventory.tsv --twemoji DIR --out PROGRAM_DIR
#include "art.h"
#include "emoji.h"
#include "gif_writer.h"
#include "scenes.h"
#include "tiles.h"
#include "ui_parts.h"

#include "../common/inventory.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using Painter = std::function<QImage(const QStringList&, int, int, const art::Emoji&)>;

// Holds everything needed to produce a picture kind: the painter, the finishing pass applied after
// painting, and GIF transparency settings.
struct Recipe {
    Painter paint;
    art::Finish finish;
    bool transparent = false; // GIF only
    // The matte is only used by writeGif, together with transparent. Other formats ignore both
    // fields.
    QColor matte;
};

// Maps the first recipe word of an inventory entry to its Recipe. The table is a function-local
// static, so it is built once, and its first-use initialisation is thread-safe even though worker
// threads make the first call.
const std::map<QString, Recipe>& recipes()
{
    using namespace art;
    // Adapts a painter that takes (args, w, h) to the Painter signature by ignoring the emoji set.
    auto noEmoji = [](auto f) { return [f](const QStringList& a, int w, int h, const Emoji&) { return f(a, w, h); }; };
    static const std::map<QString, Recipe> table = {
        {"scene", {scene, {0.24, 3.0, 1.0}}},
        {"logo", {noEmoji(logo), {0, 0, 0}}},
        {"star", {starIcon, {0, 0, 0}, true, QColor(96, 84, 60)}},
        {"weather", {weatherIcon, {0, 0, 0}, true, QColor(176, 196, 214)}},
        {"icon", {weatherIcon, {0, 0, 0}, true, QColor(120, 110, 90)}},
        {"animal", {animalTile, {0.1, 0, 0.6}}},
        {"product", {productTile, {0.08, 0, 0.6}}},
        {"building", {buildingTile, {0.16, 1.0, 1.0}}},
        {"land", {landTile, {0.16, 1.0, 1.0}}},
        {"portrait", {portrait, {0.12, 1.0, 1.0}}},
        {"event", {eventPicture, {0.26, 2.0, 1.0}}},
        {"button", {noEmoji(buttonFace), {0.06, 1.5, 0.5}}},
        {"header", {noEmoji(headerStrip), {0, 1.0, 0.4}}},
        {"sign", {[](const QStringList&, int w, int h, const Emoji&) { return cashSign(w, h); }, {0, 1.0, 0.4}}},
        {"cursor", {[](const QStringList&, int w, int h, const Emoji&) { return pitchforkCursor(w, h); }, {0, 0, 0}}},
        {"highlight", {[](const QStringList&, int w, int h, const Emoji&) { return highlightFrame(w, h); }, {0, 0, 0}, true, pal::gold}},
    };
    return table;
}

// Copies the words from index from onward into a QStringList. If from is at or past the end, the
// list is empty.
QStringList toQt(const std::vector<std::string>& words, size_t from)
{
    QStringList out;
    for (size_t i = from; i < words.size(); ++i)
        out << QString::fromStdString(words[i]);
    return out;
}

// Creates the parent folder, then writes with writeGif for "gif" or with QImageWriter for
// everything else, mapping "jpg" to the "jpeg" format name. Throws if either path reports failure.
void write(const QImage& img, const QString& path, const QString& ext, const Recipe& r)
{
    QDir().mkpath(QFileInfo(path).path());
    bool ok;
    if (ext == "gif") {
        ok = art::writeGif(img, path, r.transparent, r.matte);
    } else {
        QImageWriter w(path, ext == "jpg" ? "jpeg" : ext.toLatin1());
        if (ext == "jpg")
            w.setQuality(90);
        // JPEG and BMP get RGB32 with no alpha; every other format keeps alpha as ARGB32.
        QImage out = ext == "jpg" || ext == "bmp" ? img.convertToFormat(QImage::Format_RGB32) : img.convertToFormat(QImage::Format_ARGB32);
        ok = w.write(out);
    }
    if (!ok)
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// The first recipe word picks the Recipe and the remaining words become the painter's arguments,
// so a.recipe must hold at least one word.
void draw(const vorna::assets::Asset& a, const QString& out, const art::Emoji& emoji)
{
    const QString key = QString::fromStdString(a.recipe[0]);
    auto it = recipes().find(key);
    if (it == recipes().end())
        throw std::runtime_error("unknown picture recipe: " + a.recipe[0] + " for " + a.file);
    QImage img = it->second.paint(toQt(a.recipe, 1), a.width, a.height, emoji);
    // Painters may return another size. The image is then stretched to exactly the inventory width
    // and height, ignoring aspect ratio.
    if (img.size() != QSize(a.width, a.height))
        img = img.scaled(a.width, a.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const art::Finish& f = it->second.finish;
    // A Finish whose three fields are all zero skips the finishing pass entirely.
    if (f.vignette > 0 || f.grain > 0 || f.warmth > 0)
        art::finish(img, f, art::seedOf(QString::fromStdString(a.file)));
    write(img, out + "/" + QString::fromStdString(a.file), QString::fromStdString(a.extension()), it->second);
}

// Returns the word after the first occurrence of name. The loop stops one word early, so a flag
// given as the last word counts as missing and throws.
QString arg(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QString(argv[i]) == name)
            return QString::fromLocal8Bit(argv[i + 1]);
    throw std::runtime_error(std::string("missing ") + name);
}

} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before QFont and text drawing are used by the painters.
    QGuiApplication app(argc, argv);
    try {
        const QString inventory = arg(argc, argv, "--inventory");
        const QString out = arg(argc, argv, "--out");
        const art::Emoji emoji(arg(argc, argv, "--twemoji"));
        const auto pictures = vorna::assets::ofKind(vorna::assets::readInventory(inventory.toStdString()), vorna::assets::Kind::Picture);
        // every picture stands alone, so they are drawn side by side; each comes out the same
        std::atomic<size_t> next{0};
        std::mutex failure;
        std::string error;
        auto work = [&] {
            // next++ is atomic, so each thread claims a distinct index and every picture is drawn
            // exactly once. A thread exits as soon as its claimed index passes the end.
            for (size_t i = next++; i < pictures.size(); i = next++) {
                try {
                    draw(pictures[i], out, emoji);
                } catch (const std::exception& e) {
                    // Only the first error message is kept. Later failures are dropped, but the
                    // remaining pictures are still drawn.
                    std::lock_guard lock(failure);
                    if (error.empty())
                        error = e.what();
                }
            }
        };
        std::vector<std::thread> workers;
        // hardware_concurrency may return 0, so the thread count is clamped to between 1 and 8.
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        for (unsigned k = 0; k < n; ++k)
            workers.emplace_back(work);
        for (auto& w : workers)
            w.join();
        // The stored error is rethrown only after every worker has joined, so main returns 1 only
        // after every picture has been attempted.
        if (!error.empty())
            throw std::runtime_error(error);
        const size_t count = pictures.size();
        std::printf("artgen: %zu pictures\n", count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
