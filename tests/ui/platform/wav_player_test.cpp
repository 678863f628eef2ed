// The sound effects' output: the wave files of the sound folder by name, in any letter case,
// played without waiting, and a machine without a sound device told so once.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "platform/wav_player.h"

#include "core/mainwindow/sound.h"
#include "support/scripted_ui.h"
#endif

#include <QElapsedTimer>
#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace vorna;

namespace {
// A quiet tone of `kymmenyksiä` tenths of a second, 16-bit mono at 22050 Hz.
void kirjoitaWav(const fs::path& polku, uint32_t kymmenyksiä = 1)
{
    const uint32_t näytteitä = 2205 * kymmenyksiä, tavuja = näytteitä * 2;
    std::ofstream out(polku, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + tavuja);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out << "data";
    u32(tavuja);
    for (uint32_t i = 0; i < näytteitä; ++i)
        u16(static_cast<uint16_t>((i / 25) % 2 ? 2000 : -2000));
}
} // namespace

#ifndef Q_MOC_RUN
namespace {
// The game's sounds played through this machine's output, as the game window's player does.
struct KoneenÄänet : test::ScriptedUi {
    explicit KoneenÄänet(platform::WavSoitin& s) : soitin(s) {}
    int äänilaitteita() override { return platform::WavSoitin::laitteita(); }
    void soitaÄäni(const std::string& nimi) override
    {
        äänet.push_back(nimi);
        soitin.soita(nimi);
    }
    platform::WavSoitin& soitin;
};
} // namespace
#endif

class WavPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void soundsByNameInAnyCase()
    {
        fs::path juuri = fs::temp_directory_path() / "vorna_wav_test";
        fs::remove_all(juuri);
        fs::create_directories(juuri / "ÄÄNET");
        for (const char* nimi : {"klik1.wav", "Koputus.WAV", "Kärpänen.wav"})
            kirjoitaWav(juuri / "ÄÄNET" / nimi);
        std::ofstream(juuri / "ÄÄNET" / "lueminut.txt") << "-";
        {
            platform::WavSoitin soitin(Kansiot{juuri, juuri / "Data"});
            QVERIFY(soitin.onÄäni("klik1"));
            QVERIFY(soitin.onÄäni("koputus"));
            QVERIFY(soitin.onÄäni("Kärpänen"));
            QVERIFY(!soitin.onÄäni("klik"));
            QVERIFY(!soitin.onÄäni("lueminut"));
        }
        fs::remove_all(juuri);
    }

    // Playing never waits for the sound: a five-second sound, a missing one and one that stops
    // the one playing all return at once. Without a device the player is told once and nothing
    // plays; with one, every sound goes to the output. The player stays usable after it all.
    void playingReturnsAtOnceAndNoDeviceIsToldOnce()
    {
        fs::path juuri = fs::temp_directory_path() / "vorna_wav_soitto_test";
        fs::remove_all(juuri);
        fs::create_directories(juuri / "Äänet");
        kirjoitaWav(juuri / "Äänet" / "Koputus.wav", 50);
        kirjoitaWav(juuri / "Äänet" / "klik1.wav");
        {
            platform::WavSoitin soitin(Kansiot{juuri, juuri / "Data"});
            KoneenÄänet ui(soitin);
            Muuttujat m;
            m.Äänitehosteet = true;
            Random rnd;
            Peli p{m, rnd, ui};
            const std::vector<std::string> nimet = {"Koputus", "puuttuu", "klik1", "Koputus"};
            for (const std::string& nimi : nimet) {
                QElapsedTimer kello;
                kello.start();
                SoitaWav(p, nimi);
                QVERIFY2(kello.elapsed() < 2500, nimi.c_str());
            }
            if (platform::WavSoitin::laitteita() < 1) {
                QCOMPARE(ui.ilmoitukset.size(), size_t{1});
                QVERIFY(ui.ilmoitukset[0].find("äänikorttia") != std::string::npos);
                QVERIFY(ui.äänet.empty());
            } else {
                QVERIFY(ui.ilmoitukset.empty());
                QCOMPARE(ui.äänet, nimet);
            }
            // Straight to the output, device or not: it returns, and the sounds are all still there.
            QElapsedTimer kello;
            kello.start();
            soitin.soita("puuttuu");
            soitin.soita("klik1");
            soitin.soita("Koputus");
            QVERIFY(kello.elapsed() < 2500);
            QVERIFY(soitin.onÄäni("koputus"));
            QVERIFY(soitin.onÄäni("klik1"));
            // The player goes while the five-second knock plays (heard once a device has it).
            if (platform::WavSoitin::laitteita() > 0)
                QTRY_VERIFY_WITH_TIMEOUT(soitin.soi(), 5000);
        }
        fs::remove_all(juuri);
    }
};

QTEST_MAIN(WavPlayerTest)
#include "wav_player_test.moc"
