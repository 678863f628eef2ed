// The GIF writer of the picture generator: what it writes reads back the same with Qt's reader.
#include "gif_writer.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

namespace {

// A deterministic speckle of `colours` colours; with `holes`, one colour of them is see-through.
QImage speckle(int w, int h, int colours, bool holes)
{
    // ARGB32 keeps the alpha that setPixel is given, so the transparent colour is really
    // see-through.
    QImage img(w, h, QImage::Format_ARGB32);
    // A fixed seed and the same linear congruential step give identical pixels on every run; the
    // bits from 16 up are used because the low bits of this step repeat on a short cycle.
    uint32_t s = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            const int k = static_cast<int>((s >> 16) % static_cast<uint32_t>(colours));
            // Each index k maps to its own RGB through three multipliers; when holes is set, index
            // 3 gets alpha 0.
            img.setPixel(x, y, qRgba(k * 37 % 256, k * 91 % 256, k * 53 % 256, holes && k == 3 ? 0 : 255));
        }
    return img;
}

} // namespace

class GifWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackExactly_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("holes");
        QTest::newRow("tiny, two colours") << 3 << 2 << 2 << false;
        QTest::newRow("icon, transparent") << 64 << 64 << 40 << true;
        // 400 x 300 pixels with only 12 colours make enough repeated runs to fill the code table.
        QTest::newRow("large, few colours: the code table fills and restarts") << 400 << 300 << 12 << false;
        QTest::newRow("large, full palette") << 400 << 300 << 256 << false;
        QTest::newRow("large, transparent, 255 colours") << 320 << 240 << 256 << true;
    }

    void readsBackExactly()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, colours);
        QFETCH(bool, holes);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.gif");
        const QImage img = speckle(w, h, colours, holes);
        QVERIFY(art::writeGif(img, path, holes, QColor(0, 0, 0)));
        // The file is read back with Qt's own GIF reader, not with the writer's code.
        const QImage back(path);
        QCOMPARE(back.size(), img.size());
        int bad = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = img.pixel(x, y), q = back.pixel(x, y);
                // A pixel with alpha under 128 only needs alpha 0 on read-back; any other pixel
                // must match exactly, alpha included.
                bad += qAlpha(p) < 128 ? qAlpha(q) != 0 : p != q;
            }
        QCOMPARE(bad, 0);
    }

    void manyColoursComeClose()
    {
        QImage img(256, 64, QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x, y * 4, (x + y) % 256)); // thousands of colours: about 5 off a channel
        QTemporaryDir dir;
        QVERIFY(art::writeGif(img, dir.filePath("t.gif"), false, QColor()));
        const QImage back(dir.filePath("t.gif"));
        double err = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y), q = back.pixel(x, y);
                err += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        // The mean per-pixel sum of the three channel errors must stay under 16; the failure
        // message prints the measured mean.
        QVERIFY2(err / (img.width() * img.height()) < 16, QByteArray::number(err / (img.width() * img.height())));
    }

    // A path in a missing folder must make writeGif return false rather than throw.
    void anUnwritablePathIsRefused() { QVERIFY(!art::writeGif(speckle(4, 4, 2, false), "/nonexistent/folder/t.gif", false, QColor())); }
};

QTEST_MAIN(GifWriterTest)
#include "gif_writer_test.moc"
