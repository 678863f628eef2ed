// contact-sheet: all generated pictures on one PNG, to look at them side by side.
//   contact-sheet --inventory assets/inventory.tsv --dir PROGRAM_DIR --out sheet.png
#include "../common/inventory.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Like vorna::assets::option but returns a QString decoded from the local 8-bit encoding, and the
// error names the missing option.
QString arg(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QString(argv[i]) == name)
            return QString::fromLocal8Bit(argv[i + 1]);
    throw std::runtime_error(std::string("missing ") + name);
}

// Draws 8-pixel grey squares behind a transparent picture so its clear parts show; the clip keeps
// the last partial squares inside r.
void checker(QPainter& p, const QRectF& r)
{
    p.save();
    p.setClipRect(r);
    for (int y = 0; y < r.height(); y += 8)
        for (int x = 0; x < r.width(); x += 8)
            p.fillRect(QRectF(r.left() + x, r.top() + y, 8, 8), ((x + y) / 8) % 2 ? QColor(120, 120, 120) : QColor(150, 150, 150));
    p.restore();
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before fonts are made and text is drawn.
    QGuiApplication app(argc, argv);
    try {
        const QString dir = arg(argc, argv, "--dir");
        const auto pictures = vorna::assets::ofKind(vorna::assets::readInventory(arg(argc, argv, "--inventory").toStdString()),
                                                    vorna::assets::Kind::Picture);
        const int cellW = 236, cellH = 200, cols = 10;
        // Rounds up, e.g. 23 pictures give (23 + 9) / 10 = 3 rows.
        const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
        QImage sheet(cols * cellW, rows * cellH, QImage::Format_RGB32);
        sheet.fill(QColor(36, 34, 32));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont f("Liberation Sans");
        f.setPixelSize(12);
        p.setFont(f);
        for (size_t i = 0; i < pictures.size(); ++i) {
            const auto& a = pictures[i];
            const QRectF cell((i % cols) * cellW, (i / cols) * cellH, cellW, cellH);
            QImageReader reader(dir + "/" + QString::fromStdString(a.file));
            QImage img = reader.read();
            // Each cell keeps an 8-pixel margin and 40 pixels at the bottom for the caption,
            // leaving a 220x160 box.
            QRectF box(cell.left() + 8, cell.top() + 8, cellW - 16, cellH - 40);
            if (img.isNull()) {
                // A file that is missing or cannot be decoded shows as a red box.
                p.fillRect(box, QColor(160, 30, 30));
            } else {
                // Fits the picture to the box but enlarges at most threefold, e.g. a 32x32 icon
                // gets min(6.875, 5, 3) = 3 and is drawn 96x96, centred in the box.
                double k = std::min({box.width() / img.width(), box.height() / img.height(), 3.0});
                QRectF at(box.center().x() - img.width() * k / 2, box.center().y() - img.height() * k / 2, img.width() * k, img.height() * k);
                if (img.hasAlphaChannel())
                    checker(p, at);
                p.drawImage(at, img);
            }
            p.setPen(QColor(230, 224, 210));
            p.drawText(QRectF(cell.left() + 4, cell.bottom() - 30, cellW - 8, 28), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QString::fromStdString(a.file).section('/', -1) + QString(" %1x%2").arg(a.width).arg(a.height));
        }
        // The painter is ended before saving so the sheet is no longer being painted.
        p.end();
        const QString out = arg(argc, argv, "--out");
        if (!sheet.save(out))
            throw std::runtime_error(("cannot write " + out).toStdString());
        std::printf("contact-sheet: %s\n", qPrintable(out));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact-sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
