// The settings file and the last save's name.
#include "core/start/settings.h"

#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/text_file.h"
#include "support/bytes_read.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    EXPECT_EQ(m.Odotusaika, 250); // kept as read: its uses bound it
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

// The wait is a 16-bit whole number, halves to even; a text that is none is error 13, a number
// past 16 bits error 6, and either leaves the setting as it was.
TEST_F(SettingsTest, WaitTimeRoundsHalfToEvenAndIsKeptAsRead)
{
    struct Tapaus {
        const char* rivi;
        int16_t odotus;
        int virhe;
    };
    for (Tapaus c : {Tapaus{"25,4", 25, 0}, {"24,5", 24, 0}, {"25,5", 26, 0}, {"250,5", 250, 0}, {"-7", -7, 0},
                     {"32767", 32767, 0}, {"32768", 33, Virhe::Ylivuoto}, {"-32769", 33, Virhe::Ylivuoto},
                     {"True", 33, Virhe::TyyppiEiTäsmää}, {"", 33, Virhe::TyyppiEiTäsmää}}) {
        t.m.Odotusaika = 33;
        int virhe = 0;
        try {
            asetaAsetus(t.m, asetukset[2], c.rivi);
        } catch (const AjoVirhe& e) {
            virhe = e.numero();
        }
        EXPECT_EQ(virhe, c.virhe) << c.rivi;
        EXPECT_EQ(t.m.Odotusaika, c.odotus) << c.rivi;
    }
}

// Each line past the end is error 62; going on converts the last line read into the setting.
TEST_F(SettingsTest, ShortFileGivesTheLastLineToTheRestAndReportsEachMissingLine)
{
    kirjoita("Asetukset.dat", "True\r\nTrue\r\n7\r\n");
    t.m.Musiikki = false;
    ASSERT_TRUE(LueAsetukset(t.p, kansiot));
    ASSERT_EQ(t.ui.kysymykset.size(), 6u);
    for (const std::string& k : t.ui.kysymykset) {
        EXPECT_NE(k.find("vikanro.62"), std::string::npos) << k;
        EXPECT_NE(k.find(std::string(alkuLatausPaikka)), std::string::npos) << k;
    }
    EXPECT_EQ(t.m.Odotusaika, 7);
    for (bool Muuttujat::*a : {&Muuttujat::OmaKursori, &Muuttujat::Musiikki, &Muuttujat::SatunnainenBiisi,
                               &Muuttujat::Autotallennus, &Muuttujat::Äänitehosteet, &Muuttujat::SäästäProsessoria})
        EXPECT_TRUE(t.m.*a); // "7" as a Boolean

    TestPeli t2; // no at the second missing line: the rest is not read
    t2.ui.laatikkoVastaukset = {true, false};
    EXPECT_FALSE(LueAsetukset(t2.p, kansiot));
    EXPECT_TRUE(t2.m.OmaKursori);
    EXPECT_FALSE(t2.m.Musiikki);
    EXPECT_EQ(t2.ui.kysymykset.size(), 2u);
}

TEST_F(SettingsTest, BadLineIsReportedAndLeavesItsSetting)
{
    kirjoita("Asetukset.dat", "kyllä\r\nTrue\r\n10\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
    t.m.Resoluutio800 = true;
    t.ui.laatikkoVastaukset = {true};
    ASSERT_TRUE(LueAsetukset(t.p, kansiot));
    ASSERT_EQ(t.ui.kysymykset.size(), 1u);
    EXPECT_NE(t.ui.kysymykset[0].find("vikanro.13"), std::string::npos);
    EXPECT_NE(t.ui.kysymykset[0].find("Alku formi. Ladattaessa alku formia"), std::string::npos);
    EXPECT_TRUE(t.m.Resoluutio800); // as it was
    EXPECT_EQ(t.m.Odotusaika, 10);

    TestPeli t2;
    t2.ui.laatikkoVastaukset = {false};
    EXPECT_FALSE(LueAsetukset(t2.p, kansiot));
    EXPECT_EQ(t2.m.Odotusaika, 0); // nothing after the stop was read
}

// A missing settings file is told and changes nothing; so is a last save's name file that is
// missing or has something other than a file in its place.
TEST_F(SettingsTest, MissingFilesAreToldAndChangeNothing)
{
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> tapaukset[] = {
        {"missing", [](const fs::path&) {}},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& [mikä, tee] : tapaukset) {
        SCOPED_TRACE(mikä);
        fs::remove_all(kansiot.data);
        fs::create_directories(kansiot.data);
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

// The nine settings and the last save's name are read from the head of a file of any size, and
// nothing past the lines they need is gone through.
TEST_F(SettingsTest, TheFirstLinesOfAFileOfAnySizeAreRead)
{
    const std::string yhdeksän = "False\r\nTrue\r\n70\r\nFalse\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\nTrue\r\n";
    const std::pair<const char*, std::function<void(const char*, const std::string&)>> tapaukset[] = {
        {"70 KB of other lines",
         [&](const char* nimi, const std::string& alku) {
             std::string loput;
             while (loput.size() < 70 * 1024)
                 loput += "ei asetus " + std::to_string(loput.size()) + "\r\n";
             kirjoita(nimi, alku + loput);
         }},
        {"a gigabyte of zero bytes",
         [&](const char* nimi, const std::string& alku) {
             kirjoita(nimi, alku);
             std::filesystem::resize_file(kansiot.data / nimi, std::uintmax_t{1} << 30);
         }},
    };
    for (const auto& [mikä, tee] : tapaukset) {
        SCOPED_TRACE(mikä);
        tee("Asetukset.dat", yhdeksän);
        tee("Savetus.dat", "Farmi\r\n");
        TestPeli u;
        const std::optional<long long> ennen = test::luettujaTavuja();
        ASSERT_TRUE(LueAsetukset(u.p, kansiot));
        EXPECT_EQ(LueViimeTallennus(u.p, kansiot), "Farmi");
        if (const std::optional<long long> jälkeen = test::luettujaTavuja(); ennen && jälkeen) {
            EXPECT_LT(*jälkeen - *ennen, 1 << 20);
        }
        EXPECT_TRUE(u.ui.ilmoitukset.empty());
        EXPECT_TRUE(u.ui.kysymykset.empty());
        EXPECT_EQ((std::vector<bool>{u.m.Resoluutio800, u.m.Animaatiot, u.m.OmaKursori, u.m.Musiikki,
                                     u.m.SatunnainenBiisi, u.m.Autotallennus, u.m.Äänitehosteet,
                                     u.m.SäästäProsessoria}),
                  (std::vector<bool>{false, true, false, false, true, true, false, true}));
        EXPECT_EQ(u.m.Odotusaika, 70);
    }
}

// A file far larger than its lines' bound with no line end in it (nine lines of 64 KB and their
// CR LF for the settings, one for the last save's name) is read to the bound and no further: its
// one line cut there is no setting and no name.
TEST_F(SettingsTest, AFileWithNoLineEndIsReadOnlyToItsBound)
{
    for (const char* nimi : {"Asetukset.dat", "Savetus.dat"}) {
        kirjoita(nimi, "");
        std::filesystem::resize_file(kansiot.data / nimi, std::uintmax_t{4} << 30);
    }
    t.m.Odotusaika = 33;
    t.ui.laatikkoVastaukset = {false};
    const std::optional<long long> ennen = test::luettujaTavuja();
    EXPECT_FALSE(LueAsetukset(t.p, kansiot));
    EXPECT_EQ(LueViimeTallennus(t.p, kansiot), "");
    if (const std::optional<long long> jälkeen = test::luettujaTavuja(); ennen && jälkeen) {
        EXPECT_LE(*jälkeen - *ennen, 10 * (65536 + 2) + test::laskennanLuku);
    }
    ASSERT_EQ(t.ui.kysymykset.size(), 1u);
    EXPECT_NE(t.ui.kysymykset[0].find("vikanro.13"), std::string::npos);
    EXPECT_EQ(t.m.Odotusaika, 33);
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
}

// A folder, a pipe or a device at the settings file's name is named in one report, and a pipe is
// never waited on. The settings stay as they were; "stop" ends the start-up there.
TEST_F(SettingsTest, SomethingElseInTheFilesPlaceIsNamed)
{
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> tapaukset[] = {
        {"kansio", [](const fs::path& p) { fs::create_directory(p); }},
        {"nimetty putki", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"laite", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    const fs::path polku = kansiot.data / "Asetukset.dat";
    for (const auto& [mikä, tee] : tapaukset) {
        SCOPED_TRACE(mikä);
        fs::remove_all(kansiot.data);
        fs::create_directories(kansiot.data);
        tee(polku);
        TestPeli u;
        u.m.Odotusaika = 33;
        u.m.Musiikki = true;
        ASSERT_TRUE(LueAsetukset(u.p, kansiot));
        EXPECT_EQ(u.m.Odotusaika, 33);
        EXPECT_TRUE(u.m.Musiikki);
        EXPECT_TRUE(u.ui.ilmoitukset.empty());
        ASSERT_EQ(u.ui.kysymykset.size(), 1u);
        const std::string& raportti = u.ui.kysymykset[0];
        EXPECT_NE(raportti.find("vikanro.75"), std::string::npos) << raportti;
        EXPECT_NE(raportti.find("Tiedoston " + polku.string() + " paikalla on " + mikä), std::string::npos) << raportti;
        EXPECT_NE(raportti.find(std::string(alkuLatausPaikka)), std::string::npos) << raportti;

        TestPeli s;
        s.ui.laatikkoVastaukset = {false};
        EXPECT_FALSE(LueAsetukset(s.p, kansiot));
        EXPECT_EQ(s.ui.kysymykset.size(), 1u);
    }
}

namespace {
// What reading a settings file that cannot be opened leaves, told by a child process that may not
// read it: root gives its rights up there. The report's answer is `jatka`.
std::string lukukelvotonAsetustiedosto(const Kansiot& kansiot, bool jatka)
{
    int putki[2];
    if (::pipe(putki) != 0)
        return "no pipe";
    const pid_t lapsi = ::fork();
    if (lapsi == 0) {
        ::close(putki[0]);
        std::string tulos;
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
                || ::setresuid(65534, 65534, 65534) != 0))
            tulos = "no other user";
        else if (::access((kansiot.data / "Asetukset.dat").c_str(), R_OK) == 0)
            tulos = "the file reads";
        else {
            TestPeli u;
            u.m.Odotusaika = 33;
            u.ui.laatikkoVastaukset = {jatka};
            const bool jatkui = LueAsetukset(u.p, kansiot);
            tulos = std::string(jatkui ? "went on" : "stopped") + ", wait " + std::to_string(u.m.Odotusaika)
                + ", notices " + std::to_string(u.ui.ilmoitukset.size()) + ", reports";
            for (const std::string& k : u.ui.kysymykset) {
                const size_t i = k.find("vikanro.");
                tulos += " " + (i == std::string::npos ? std::string("?") : k.substr(i + 8, k.find(' ', i) - i - 8));
            }
        }
        [[maybe_unused]] const ssize_t n = ::write(putki[1], tulos.data(), tulos.size());
        ::_exit(0);
    }
    ::close(putki[1]);
    std::string tulos;
    char puskuri[256];
    for (ssize_t n; (n = ::read(putki[0], puskuri, sizeof puskuri)) > 0;)
        tulos.append(puskuri, static_cast<size_t>(n));
    ::close(putki[0]);
    int tila = 0;
    ::waitpid(lapsi, &tila, 0);
    return tulos;
}
} // namespace

// A settings file that cannot be opened is one report of why; the settings stay as for a missing
// file, and "stop" ends the start-up there.
TEST_F(SettingsTest, AnUnreadableFileIsOneReportOfItsCause)
{
    kirjoita("Asetukset.dat", "True\r\nTrue\r\n10\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
    std::filesystem::permissions(kansiot.data / "Asetukset.dat", std::filesystem::perms::none);
    const std::string jatkaen = lukukelvotonAsetustiedosto(kansiot, true);
    if (jatkaen == "no other user")
        GTEST_SKIP() << "no user without the right to read the file";
    EXPECT_EQ(jatkaen, "went on, wait 33, notices 0, reports 70");
    EXPECT_EQ(lukukelvotonAsetustiedosto(kansiot, false), "stopped, wait 33, notices 0, reports 70");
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

    // The name a save writes there reads back, its letters beyond ASCII too.
    TestPeli tallentaja;
    tallentaja.m = test::täysiPeli();
    tallentaja.m.Tilanne.Kohde = "Äijä €";
    ASSERT_TRUE(TallennaTilanne(tallentaja.p, kansiot));
    EXPECT_EQ(LueViimeTallennus(t.p, kansiot), "Äijä €");
}

TEST(SettingsTable, ShippedFileReadsWhole)
{
    TestPeli t;
    Kansiot k{VORNA_PROGRAM_DIR, VORNA_PROGRAM_DIR "/Data"};
    ASSERT_TRUE(LueAsetukset(t.p, k));
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
    EXPECT_TRUE(t.ui.kysymykset.empty());
    const Muuttujat& m = t.m;
    EXPECT_EQ((std::vector<bool>{m.Resoluutio800, m.Animaatiot, m.OmaKursori, m.Musiikki, m.SatunnainenBiisi,
                                 m.Autotallennus, m.Äänitehosteet, m.SäästäProsessoria}),
              (std::vector<bool>{false, true, true, true, true, true, true, true}));
    EXPECT_EQ(m.Odotusaika, 50);
    for (const Asetus& a : asetukset)
        EXPECT_TRUE((a.totuus == nullptr) != (a.luku == nullptr)) << a.nimi;
}
