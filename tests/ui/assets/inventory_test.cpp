// Every picture, sound, song and data file of the inventory is in the built program folder under
// every name the game asks for it by, and each one loads.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/highscores/highscore_lists.h"
#include "core/state/paths.h"
#include "core/state/scramble.h"
#include "core/state/text_file.h"
#include "inventory.h"
#endif

#include <QImageReader>
#include <QTest>

#include <cstdint>
#include <fstream>
#include <set>

using namespace vorna;
using namespace vorna::assets;

namespace {

// The built program folder, fixed at compile time through VORNA_PROGRAM_DIR.
const std::filesystem::path kProgram = VORNA_PROGRAM_DIR;

// The two folders the game looks in: the program folder and its Data folder.
Kansiot shippedFolders() { return {kProgram, kProgram / "Data"}; }

std::string bytesOf(const std::filesystem::path& p)
{
    // A file that cannot be opened yields an empty string, because both iterators then start at
    // the end.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads n bytes at offset at as a little-endian number; b.at throws std::out_of_range past the
// end. Example: 44 AC 00 00 gives 44100.
uint32_t le(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// The big-endian counterpart: 00 00 00 06 gives 6.
uint32_t be(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// Seconds of 16-bit PCM sound, or a negative number when the file is no such wave.
double waveSeconds(const std::string& b)
{
    // A RIFF/WAVE header needs at least 44 bytes; compare returns non-zero on a mismatch, so any
    // non-zero result rejects the file.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE"))
        return -1;
    uint32_t rate = 0, bytesPerFrame = 0;
    // Walks the chunks after the 12-byte header; each one is a 4-byte id, a 4-byte size and a body
    // padded to an even length.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            // Format code 1 (PCM) and 16 bits per sample are required; the rate sits 4 bytes into
            // the body and the bytes per frame 12 bytes in.
            if (le(b, at + 8, 2) != 1 || le(b, at + 22, 2) != 16)
                return -1;
            rate = le(b, at + 12, 4);
            bytesPerFrame = le(b, at + 20, 2);
        } else if (id == "data") {
            // A data chunk coming before fmt, or running past the end of the file, rejects the
            // file.
            if (!rate || at + 8 + size > b.size())
                return -1;
            // Example: 88200 data bytes at 4 bytes a frame and 44100 Hz give 0.5 s.
            return double(size) / bytesPerFrame / rate;
        }
        at += 8 + size + (size & 1);
    }
    return -1;
}

// MIDI variable-length number: 7 bits per byte, high bit set while more follow, at most 4 bytes.
// Example: 81 00 gives 128.
uint32_t varLen(const std::string& b, size_t& at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned char c = static_cast<unsigned char>(b.at(at++));
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80))
            break;
    }
    return v;
}

struct MidiSummary {
    int tracks = 0;
    int notes = 0;
    double seconds = 0;
};

// Reads a format-1 file through; throws std::out_of_range on a truncated one.
MidiSummary readMidi(const std::string& b)
{
    MidiSummary m;
    // The header must be MThd with length 6; the track count is at offset 10 and the ticks per
    // quarter at 12.
    if (b.compare(0, 4, "MThd") || be(b, 4, 4) != 6)
        return m;
    const int tracks = static_cast<int>(be(b, 10, 2));
    const uint32_t division = be(b, 12, 2);
    std::vector<std::pair<uint32_t, uint32_t>> tempos; // tick, microseconds a quarter
    uint32_t lastTick = 0;
    size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (b.compare(at, 4, "MTrk"))
            return m;
        // The track's end is computed from its length field before its 8-byte header is skipped.
        const size_t end = at + 8 + be(b, at + 4, 4);
        at += 8;
        uint32_t tick = 0;
        unsigned char status = 0;
        bool ended = false;
        while (at < end) {
            tick += varLen(b, at);
            unsigned char c = static_cast<unsigned char>(b.at(at));
            // Running status: a byte with the high bit set is a new status; otherwise the previous
            // status is reused and the byte is left as data.
            if (c & 0x80) {
                status = c;
                ++at;
            }
            // Meta event: type, length, data. Type 0x51 carries a 3-byte tempo in microseconds per
            // quarter, and 0x2F marks the track's end.
            if (status == 0xFF) {
                unsigned char type = static_cast<unsigned char>(b.at(at++));
                uint32_t len = varLen(b, at);
                if (type == 0x51)
                    tempos.push_back({tick, be(b, at, 3)});
                ended = type == 0x2F;
                at += len;
            } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
                at += 1;
            } else {
                // A note-on with velocity 0 counts as a note-off, so it is not counted.
                if ((status & 0xF0) == 0x90 && b.at(at + 1) != 0)
                    ++m.notes;
                at += 2;
            }
        }
        // A track that lacks its end marker or overruns its length stops the reading, and the
        // summary counts only the tracks read before it.
        if (!ended || at != end)
            return m;
        lastTick = std::max(lastTick, tick);
        ++m.tracks;
    }
    // Tempos from all tracks are merged by tick; each lasts until the next change or the last
    // tick. Example: division 480 and 500000 µs over 960 ticks give 1 s.
    std::sort(tempos.begin(), tempos.end());
    for (size_t i = 0; i < tempos.size(); ++i) {
        uint32_t to = i + 1 < tempos.size() ? tempos[i + 1].first : lastTick;
        m.seconds += double(to - tempos[i].first) / division * tempos[i].second / 1e6;
    }
    return m;
}

std::vector<Asset> inventory() { return readInventory(VORNA_INVENTORY); }

} // namespace

class InventoryTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameFindsItsFile()
    {
        for (const Asset& a : inventory()) {
            // Every asset's file must exist, and each of its game names must resolve through
            // pelinPolku to that same file; equivalent compares file identity, not spelling.
            const auto file = onDisk(kProgram, a);
            QVERIFY2(std::filesystem::is_regular_file(file), ("missing: " + a.file).c_str());
            for (const std::string& name : a.names) {
                const auto found = pelinPolku(shippedFolders(), name);
                QVERIFY2(std::filesystem::exists(found) && std::filesystem::equivalent(found, file),
                         ("not found by its game name: " + name).c_str());
            }
        }
    }

    void picturesLoadAtTheirSize()
    {
        int pictures = 0;
        for (const Asset& a : ofKind(inventory(), Kind::Picture)) {
            QImageReader reader(QString::fromStdString(onDisk(kProgram, a).string()));
            // The format is taken from the bytes, and the jpg extension is compared as Qt's name
            // "jpeg".
            reader.setDecideFormatFromContent(true);
            const QByteArray format = reader.format(); // from the file's contents, not its name
            const QImage img = reader.read();
            QVERIFY2(!img.isNull(), (a.file + ": " + reader.errorString().toStdString()).c_str());
            QCOMPARE(img.size(), QSize(a.width, a.height));
            const std::string ext = a.extension();
            QVERIFY2(format == (ext == "jpg" ? "jpeg" : QByteArray(ext.c_str())), (a.file + " is " + format.toStdString()).c_str());
            ++pictures;
        }
        // More than 100 pictures, so an inventory that lists almost nothing cannot pass.
        QVERIFY(pictures > 100);
    }

    void soundsAreShortPcmWaves()
    {
        const auto sounds = ofKind(inventory(), Kind::Sound);
        QVERIFY(sounds.size() >= 10);
        for (const Asset& a : sounds) {
            // A file that is not a PCM wave gives -1, which also fails the duration check.
            const double s = waveSeconds(bytesOf(onDisk(kProgram, a)));
            // the game waits for every sound to end, so none may hold it long
            QVERIFY2(s > 0.02 && s < 2.0, (a.file + " lasts " + std::to_string(s) + " s").c_str());
        }
    }

    void songsAreMidiFilesOfOneToThreeMinutes()
    {
        const auto songs = ofKind(inventory(), Kind::Song);
        QVERIFY(songs.size() >= 6);
        for (const Asset& a : songs) {
            const MidiSummary m = readMidi(bytesOf(onDisk(kProgram, a)));
            // A song needs at least 4 tracks, more than 200 sounding notes and a length of 60 to
            // 180 seconds.
            QVERIFY2(m.tracks >= 4 && m.notes > 200, (a.file + " does not read as a song").c_str());
            QVERIFY2(m.seconds >= 60 && m.seconds <= 180, (a.file + " lasts " + std::to_string(m.seconds) + " s").c_str());
        }
    }

    void horseNamesAreEnoughForTheRacesWithoutANotice()
    {
        const std::string bytes = readBytes(kProgram / "Data" / "RaviHevoset.txt");
        // The names file must end in CRLF and hold 11 to 100 distinct, non-empty lines with no
        // stray line breaks.
        QVERIFY(bytes.size() > 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
        const auto names = splitLines(bytes);
        QVERIFY2(names.size() > 10 && names.size() <= 100, std::to_string(names.size()).c_str());
        std::set<std::string> distinct(names.begin(), names.end());
        QCOMPARE(distinct.size(), names.size());
        for (const std::string& n : names) {
            QVERIFY(!n.empty());
            QVERIFY(n.find('\n') == std::string::npos && n.find('\r') == std::string::npos);
        }
        // The expected name is converted to CP1252 before the lookup, because it is stored in that
        // encoding.
        QVERIFY(distinct.count(utf8ToCp1252("Jäälinnan Pekka")));
    }

    void highScoreListsStartWithTheResetsLists()
    {
        for (const EnnätysLaji& list : ennätysLajit) {
            // The file name comes from the game's own path resolution run with no folders, and is
            // then read from the shipped Data folder.
            const std::string file = pelinPolku({}, list.tiedosto).filename().string();
            const std::string bytes = readBytes(kProgram / "Data" / file);
            QVERIFY(bytes.size() > 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
            QCOMPARE(bytes.substr(0, 7), std::string("Whvwl\r\n")); // "Testi", every code 3 higher
            // Decoded, the shipped file must equal the default list written out as lines.
            QVERIFY2(PuraTiedosto(bytes) == listanRivit(list, oletusLista(list)), file.c_str());
        }
    }
};

QTEST_MAIN(InventoryTest)
#include "inventory_test.moc"
