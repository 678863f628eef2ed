// The settings file and the last save's name.
#include "core/start/settings.h"

#include "core/state/numerics.h"
#include "core/state/text_file.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorna;
using test::TestPeli;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kansiot.ohjelma = std::filesystem::temp_directory_path() / ("vorna-start-" + std::to_string(::getpid()));
        kansiot.data = kansiot.ohjelma / "Data";
        std::filesystem::create_directories(kansiot.data);
    }
    void TearDown() override { std::filesystem::remove_all(kansiot.ohjelma); }
    void kirjoita(const char* nimi, const std::string& tavut) { writeBytesAtomically(kansiot.data / nimi, tavut); }

    Kansiot kansiot;
    TestPeli t;
};

} // namespace

TEST_F(SettingsTest, NineLinesWordsOrNumbersAndTheRestIgnored)
{
    kirjoita("Asetukset.dat", "True\r\nfalse\r\n250,4\r\n0\r\n1\r\n-1\r\nFALSE\r\nTrue\r\n1\r\nroskaa\r\n");
    ASSERT_TRUE(LueAsetukset(t.p, kansiot));
    const Muuttujat& m = t.m;
    EXPECT_TRUE(m.Resoluutio800);
    EXPECT_FALSE(m.Animaatiot);
    EXPECT_EQ(m.Odotusaika, 100); // clamped into 0..100
    EXPECT_FALSE(m.OmaKursori);
    EXPECT_TRUE(m.Musiikki);
    EXPECT_TRUE(m.SatunnainenBiisi);
    EXPECT_FALSE(m.Autotallennus);
    EXPECT_TRUE(m.Äänitehosteet);
    EXPECT_TRUE(m.SäästäProsessoria);
    EXPECT_TRUE(t.ui.kysymykset.empty());
}

// Each line to its own setting: across three files every Boolean line has its own pattern of values.
TEST_F(SettingsTest, EachLineSetsItsOwnSetting)
{
    bool Muuttujat::*const totuudet[8] = {&Muuttujat::Resoluutio800,   &Muuttujat::Animaatiot, &Muuttujat::OmaKursori,
                                          &Muuttujat::Musiikki,        &Muuttujat::SatunnainenBiisi,
                                          &Muuttujat::Autotallennus,   &Muuttujat::Äänitehosteet,
                                          &Muuttujat::SäästäProsessoria};
    for (int bitti = 0; bitti < 3; ++bitti) {
        std::string tiedosto;
        for (int rivi = 0, b = 0; rivi < 9; ++rivi) {
            if (rivi == 2) {
                tiedosto += std::to_string(10 + bitti) + "\r\n";
                continue;
            }
            tiedosto += ((b++ >> bitti) & 1) ? "True\r\n" : "False\r\n";
        }
        kirjoita("Asetukset.dat", tiedosto);
        TestPeli u;
        ASSERT_TRUE(LueAsetukset(u.p, kansiot));
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(u.m.*totuudet[b], ((b >> bitti) & 1) == 1) << "line of setting " << b << ", file " << bitti;
        EXPECT_EQ(u.m.Odotusaika, 10 + bitti);
    }
}

TEST_F(SettingsTest, WaitTimeRoundsHalfToEvenAndIsClamped)
{
    struct Tapaus {
        const char* rivi;
        int16_t odotus;
    };
    for (Tapaus c : {Tapaus{"25,4", 25}, {"24,5", 24}, {"25,5", 26}, {"-7", 0}, {"99999999", 100}, {"100", 100}}) {
        asetaAsetus(t.m, asetukset[2], c.rivi);
        EXPECT_EQ(t.m.Odotusaika, c.odotus) << c.rivi;
    }
}

TEST_F(SettingsTest, ShortFileGivesDefaultsAndOneReport)
{
    kirjoita("Asetukset.dat", "True\r\nTrue\r\n0\r\n");
    t.m.Musiikki = false;
    ASSERT_TRUE(LueAsetukset(t.p, kansiot));
    EXPECT_EQ(t.ui.kysymykset.size(), 1u);
    EXPECT_NE(t.ui.kysymykset[0].find("vikanro.62"), std::string::npos);
    EXPECT_EQ(t.m.Odotusaika, 0);
    // The missing settings take their defaults, not the last line's value.
    EXPECT_TRUE(t.m.OmaKursori);
    EXPECT_TRUE(t.m.Musiikki);
    EXPECT_TRUE(t.m.Autotallennus);
    EXPECT_TRUE(t.m.SäästäProsessoria);
}

TEST_F(SettingsTest, BadLineIsReportedAndNoStops)
{
    kirjoita("Asetukset.dat", "kyllä\r\nTrue\r\n10\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
    t.ui.laatikkoVastaukset = {true};
    ASSERT_TRUE(LueAsetukset(t.p, kansiot));
    EXPECT_NE(t.ui.kysymykset.at(0).find("vikanro.13"), std::string::npos);
    EXPECT_NE(t.ui.kysymykset.at(0).find("Alku formi. Ladattaessa alku formia"), std::string::npos);
    EXPECT_FALSE(t.m.Resoluutio800); // its default
    EXPECT_EQ(t.m.Odotusaika, 10);

    TestPeli t2;
    t2.ui.laatikkoVastaukset = {false};
    EXPECT_FALSE(LueAsetukset(t2.p, kansiot));
    EXPECT_EQ(t2.m.Odotusaika, 0); // nothing after the stop was read
}

// A missing file, and a pipe, a device, a folder or a huge file in its place, is told as missing.
TEST_F(SettingsTest, MissingFilesAreToldAndChangeNothing)
{
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> tapaukset[] = {
        {"missing", [](const fs::path&) {}},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"huge", [](const fs::path& p) { writeBytesAtomically(p, std::string(1 << 20, '1')); }},
    };
    for (const auto& [mikä, tee] : tapaukset) {
        SCOPED_TRACE(mikä);
        fs::remove_all(kansiot.data);
        fs::create_directories(kansiot.data);
        tee(kansiot.data / "Asetukset.dat");
        tee(kansiot.data / "Savetus.dat");
        TestPeli t;
        t.m.Odotusaika = 33;
        ASSERT_TRUE(LueAsetukset(t.p, kansiot));
        EXPECT_EQ(t.m.Odotusaika, 33);
        EXPECT_EQ(LueViimeTallennus(t.p, kansiot), "");
        ASSERT_EQ(t.ui.ilmoitukset.size(), 2u);
        EXPECT_TRUE(t.ui.ilmoitukset[0].starts_with("Vorna ei löytänyt \\Data kansiosta Asetukset.dat"));
        EXPECT_TRUE(t.ui.ilmoitukset[1].starts_with("Vorna ei löytänyt edellisen tilanteen"));
        EXPECT_TRUE(t.ui.kysymykset.empty());
    }
}

TEST_F(SettingsTest, LastSaveName)
{
    kirjoita("Savetus.dat", "Farmi\r\nmuuta\r\n");
    EXPECT_EQ(LueViimeTallennus(t.p, kansiot), "Farmi");
    kirjoita("Savetus.dat", "\r\n");
    EXPECT_EQ(LueViimeTallennus(t.p, kansiot), "");
    kirjoita("Savetus.dat", "tosi pitkä nimi tähän\r\n"); // no valid save name: no continue
    EXPECT_EQ(LueViimeTallennus(t.p, kansiot), "");
    kirjoita("Savetus.dat", "");
    try {
        LueViimeTallennus(t.p, kansiot);
        FAIL();
    } catch (const AjoVirhe& e) {
        EXPECT_EQ(e.numero(), Virhe::LuettuYliLopun);
    }
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
}

TEST(SettingsTable, ShippedFileMatchesTheDefaults)
{
    TestPeli t;
    Kansiot k{VORNA_PROGRAM_DIR, VORNA_PROGRAM_DIR "/Data"};
    ASSERT_TRUE(LueAsetukset(t.p, k));
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
    for (const Asetus& a : asetukset) {
        int arvo = a.totuus ? int(t.m.*a.totuus) : int(t.m.*a.luku);
        EXPECT_EQ(arvo, a.oletus) << a.nimi;
        EXPECT_TRUE((a.totuus == nullptr) != (a.luku == nullptr)) << a.nimi;
    }
}
