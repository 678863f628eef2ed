// The sound effects' output: the wave files of the sound folder by name, in any letter case.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "platform/wav_player.h"
#endif

#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace vorna;

namespace {
// A tenth of a second of a quiet tone, 16-bit mono at 22050 Hz.
void kirjoitaWav(const fs::path& polku)
{
    const uint32_t näytteitä = 2205, tavuja = näytteitä * 2;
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
            QVERIFY(platform::WavSoitin::laitteita() >= 0);
            // With or without a sound card, playing and a missing file are harmless.
            soitin.soita("klik1");
            soitin.soita("Koputus");
            soitin.soita("puuttuu");
            QTest::qWait(200);
        }
        fs::remove_all(juuri);
    }
};

QTEST_MAIN(WavPlayerTest)
#include "wav_player_test.moc"
