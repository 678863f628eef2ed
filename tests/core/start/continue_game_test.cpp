// Continuing the last save: the steps around the load and what a refused load leaves.
#include "core/start/continue_game.h"

#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/highscores/ranking.h"
#include "core/state/numerics.h"
#include "core/state/save_file.h"
#include "core/state/save_game.h"
#include "support/busy_farm.h"
#include "support/last_entry.h"
#include "support/recording_start_view.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

using namespace vorna;
using test::RecordingStartView;
using test::TestPeli;

namespace {

// Each test gets its own program folder under the system temp folder, with a Data folder where
// saves are written. The folder is removed afterwards.
class ContinueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps concurrently running test processes from sharing
        // saves.
        kansiot.ohjelma = std::filesystem::temp_directory_path() / ("vorna-jatko-" + std::to_string(::getpid()));
        kansiot.data = kansiot.ohjelma / "Data";
        std::filesystem::create_directories(kansiot.data);
    }
    void TearDown() override { std::filesystem::remove_all(kansiot.ohjelma); }

    Kansiot kansiot;
    TestPeli t;
    RecordingStartView n;
};

} // namespace

TEST_F(ContinueTest, RefusedLoadBringsTheStartWindowBack)
{
    // No save has been written yet, so loading fails. Its message is cleared so that only the
    // continue's own messages are counted below.
    ASSERT_FALSE(AvaaTilanne(t.p, kansiot)) << "a missing save loaded";
    t.ui.viestit.clear();
    // These settings are planted so that the refused continue can be checked for what it leaves
    // alone.
    t.m.OmaKursori = true;
    t.m.Palkka[TyöntekijäLaji::Nahkuri] = 77;
    // The continue fails, yet it still records the save's name as the target.
    EXPECT_FALSE(JatkaPeliä(t.p, kansiot, "Farmi", n));
    EXPECT_EQ(t.m.Tilanne.Kohde, "Farmi");
    EXPECT_EQ(n.määrä("napit"), 1);        // faces come before the load
    EXPECT_TRUE(t.ui.luodut.olemassa("Tarvikkeet")); // and create the windows they dress
    EXPECT_EQ(n.määrä("kursorit"), 0);     // the rest never runs
    EXPECT_EQ(n.määrä("luovuta"), 0);
    EXPECT_EQ(n.määrä("palautaAlku"), 1);
    EXPECT_EQ(n.vaiheet, std::vector<std::string>{"Jatketaan edellistä.."});
    // The presets, kind 1 to 16; the tanner's wage is not one of them.
    const int16_t palkat[17] = {77,   4000, 5000, 5000, 7000, 5000, 5000, 5000, 100,
                                3000, 3000, 3000, 7000, 3000, 5000, 4000, 4000};
    // The first entry is the 77 planted above. Every other kind matches the continue's preset
    // wages even though the load was refused.
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        EXPECT_EQ(t.m.Palkka[k], palkat[k]) << k;
    EXPECT_EQ(t.m.NormaaliPalkka[NormaaliPalkkaLaji::Tallimestari], 6000); // the tables the save lacks
    EXPECT_EQ(t.m.Lihamäärät[LihaLaji::Kukko], 12);
    EXPECT_EQ(t.m.PakkaamoMaxTuotanto, 1000.0f);
    EXPECT_EQ(t.m.PakkaamoLaatu, 0.1f);
    EXPECT_EQ(t.ui.viestit.size(), 1u); // the load's own refusal, nothing more
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
    // A refused load leaves the report count at 0.
    EXPECT_EQ(t.m.VirheLaskuri, 0);
}

// A load the player stops at its report brings the start window back with the count of reports
// cleared, as a refused one does.
TEST_F(ContinueTest, StoppedLoadBringsTheStartWindowBackWithNoCount)
{
    TestPeli hyvä;
    // A valid busy farm is written with its month entry set to "13". The single scripted answer,
    // no, stops the load at the report that entry raises.
    test::vilkasTila(hyvä.m);
    std::vector<std::string> rivit = tilanneRivit(hyvä.m);
    rivit.at(7) = "13"; // the month
    test::kirjoitaTilanne(kansiot, "Farmi", rivit);
    t.ui.laatikkoVastaukset = {false};
    EXPECT_FALSE(JatkaPeliä(t.p, kansiot, "Farmi", n));
    // Exactly one report is asked about before the load stops.
    EXPECT_EQ(t.ui.kysymykset.size(), 1u);
    EXPECT_EQ(n.määrä("palautaAlku"), 1);
    EXPECT_EQ(n.määrä("luovuta"), 0);
    EXPECT_EQ(t.m.VirheLaskuri, 0);
}

TEST_F(ContinueTest, SavedGameContinuesWithItsSeason)
{
    // Needs the save file: make a game of December and save it.
    t.m.Pelaaja = "Maija";
    // The goal, the date, the cash, the riding lesson price and the star settings are filled in so
    // that the save written below has these entries.
    t.m.Tavoite = "Vapaa";
    t.m.Päivä = 3;
    t.m.Kuukausi = 12;
    t.m.Vuosi = 1981;
    t.m.Raha = 1234;
    t.m.RatsastustunninHinta = 20;
    t.m.TähtiJärjestelmä = true;
    t.m.Tähdet = 2;
    t.m.Tilanne.Kohde = "Farmi";
    ASSERT_TRUE(TallennaTilanne(t.p, kansiot));
    // The temp.dat copy lets the test check below that continuing deletes that file.
    std::filesystem::copy_file(kansiot.data / "Farmi.sav", kansiot.data / "temp.dat");

    TestPeli u;
    u.m.Musiikki = true;
    RecordingStartView v;
    // The view reports two songs, and the two scripted random values feed the continue's draws.
    v.biisit = 2;
    u.rnd.käsikirjoita({0.1f, 0.6f});
    ASSERT_TRUE(JatkaPeliä(u.p, kansiot, "Farmi", v));
    EXPECT_EQ(u.m.Raha, 1234);
    // December's season is winter, and the view is given winter's picture.
    EXPECT_EQ(u.m.Vuodenaika, "Talvi");
    EXPECT_EQ(v.vuodenajanKuvaTiedosto, "\\Kuvat\\Talvi.jpg");
    // One call per row of ikkunaKuvat, which has 27 rows.
    EXPECT_EQ(v.puetut.size(), 27u);
    EXPECT_EQ(v.palkkiAskeleet, 30);
    EXPECT_EQ(v.palkki, 5300);
    EXPECT_EQ(v.soitettu, 1);
    EXPECT_EQ(v.tähdet, 3); // shown, two earned
    EXPECT_FALSE(std::filesystem::exists(kansiot.data / "temp.dat"));
    EXPECT_EQ(v.määrä("luovuta"), 1);
    // The main window's readouts are refreshed last.
    EXPECT_EQ(test::viimeinen(v.kutsut), "Päivitälukemat");
    EXPECT_EQ(u.m.PakkaamoLaatu, 0.1f);
    EXPECT_TRUE(u.ui.ilmoitukset.empty());
    EXPECT_EQ(u.m.VirheLaskuri, 0);
}

// The base prices are the continued game's: its difficulty and its equipment, not those of the
// start window's blank record (Helppo, nothing owned).
TEST_F(ContinueTest, BasePricesFollowTheLoadedDifficultyAndEquipment)
{
    struct Tapaus {
        uint8_t vaikeus;
        bool separointikone;
        int16_t maito, rehu;
        int32_t pelto;
    };
    // At difficulty 2 with no separator, milk costs 3, feed 5 and a field 14000. At difficulty 1
    // with a separator, milk costs 5, feed 4 and a field 12000. The fresh record holds neither of
    // these combinations.
    const Tapaus tapaukset[] = {{2, false, 3, 5, 14000}, {1, true, 5, 4, 12000}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.vaikeus);
        TestPeli tallentaja;
        tallentaja.m.Päivä = 1, tallentaja.m.Kuukausi = 6, tallentaja.m.Vuosi = 1980;
        tallentaja.m.RatsastustunninHinta = 60;
        tallentaja.m.Vaikeustaso = c.vaikeus;
        tallentaja.m.OmatTarvikkeet[Tarvike::Separointikone] = c.separointikone;
        tallentaja.m.Tilanne.Kohde = "Farmi";
        ASSERT_TRUE(TallennaTilanne(tallentaja.p, kansiot));

        TestPeli u; // the start window's record
        RecordingStartView v;
        ASSERT_TRUE(JatkaPeliä(u.p, kansiot, "Farmi", v));
        EXPECT_EQ(u.m.PerusHinta[TuoteLaji::Maito], c.maito);
        EXPECT_EQ(u.m.PerusHinta[TuoteLaji::Rehu], c.rehu);
        EXPECT_EQ(u.m.MaaPerusHinta[MaaLaji::Pelto], c.pelto);
    }
}

// The own cursor and the music are set up only when their settings are on; the season is known
// before the day's weather is made, and the main window's readouts come last.
TEST_F(ContinueTest, CursorsMusicSeasonAndWeatherInTheirOrder)
{
    t.m.Päivä = 3, t.m.Kuukausi = 12, t.m.Vuosi = 1981;
    t.m.RatsastustunninHinta = 60;
    t.m.Tilanne.Kohde = "Farmi";
    ASSERT_TRUE(TallennaTilanne(t.p, kansiot));
    // Only these steps are compared; the view records other calls in between.
    const std::vector<std::string> seurattavat = {"napit", "kursorit", "biisi", "vuodenaika", "Keli", "luovuta",
                                                  "Päivitälukemat"};
    struct Tapaus {
        bool päällä;
        std::vector<std::string> kutsut;
    };
    // With both settings off, the cursor and song steps drop out and the rest keep their order.
    const Tapaus tapaukset[] = {
        {true, {"napit", "kursorit", "biisi", "vuodenaika", "Keli", "luovuta", "Päivitälukemat"}},
        {false, {"napit", "vuodenaika", "Keli", "luovuta", "Päivitälukemat"}},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.päällä);
        TestPeli u;
        u.m.OmaKursori = c.päällä;
        u.m.Musiikki = c.päällä;
        RecordingStartView v;
        v.biisit = 2;
        ASSERT_TRUE(JatkaPeliä(u.p, kansiot, "Farmi", v));
        std::vector<std::string> kutsut;
        for (const std::string& k : v.kutsut)
            if (std::find(seurattavat.begin(), seurattavat.end(), k) != seurattavat.end())
                kutsut.push_back(k);
        EXPECT_EQ(kutsut, c.kutsut);
        // The season is derived from the saved December whether or not the settings are on.
        EXPECT_EQ(u.m.Vuodenaika, "Talvi");
    }
}

// Reports during the dressing after the load are told once it is done: one to four with the first
// warning, five or more with the second.
TEST_F(ContinueTest, ReportsAfterTheLoadAreToldByTheirCount)
{
    // A fully filled game is saved, so the dressing has every window to put pictures on.
    t.m = test::täysiPeli();
    t.m.Tilanne.Kohde = "Farmi";
    ASSERT_TRUE(TallennaTilanne(t.p, kansiot));
    // This view records each dressing row as usual and then throws for its first kaatuu rows.
    struct KaatuvaNäkymä : RecordingStartView {
        int kaatuu = 0; // picture loads that fail
        void pue(const Pukurivi& r) override
        {
            RecordingStartView::pue(r);
            // The post-decrement tests the old value, so a count of 2 throws on two rows and then
            // stops throwing.
            if (kaatuu > 0 && kaatuu--)
                throw AjoVirhe(Virhe::EiTiedostoa);
        }
    };
    // No failures give no notice. Counts 1 and 4 get the milder warning, and 5 gets the severe
    // one.
    for (auto [kaatuu, varoitus] :
         {std::pair{0, ""},
          {1, "Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. Uudelleen lataaminen saattaa "
              "korjata tilanteen"},
          {4, "Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. Uudelleen lataaminen saattaa "
              "korjata tilanteen"},
          {5, "Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat pelaamiseen. Pelin uudelleen "
              "käynnistäminen ja jopa asentaminen on suositeltavaa."}}) {
        TestPeli u;
        KaatuvaNäkymä v;
        v.kaatuu = kaatuu;
        ASSERT_TRUE(JatkaPeliä(u.p, kansiot, "Farmi", v));
        // Each failed picture is asked about once, so the number of questions equals the number of
        // failures.
        EXPECT_EQ(u.ui.kysymykset.size(), static_cast<size_t>(kaatuu));
        // The case without failures carries an empty warning, and for it no notice at all is
        // expected.
        if (*varoitus)
            EXPECT_EQ(u.ui.ilmoitukset, std::vector<std::string>{varoitus}) << kaatuu;
        else
            EXPECT_TRUE(u.ui.ilmoitukset.empty());
        EXPECT_EQ(u.m.VirheLaskuri, 0);
    }
}

// A save whose date entry does not read, continued with "go on" from the start window, plays past
// its month end: the autosave that replaces the good one loads, and so does a save by name.
TEST_F(ContinueTest, GoingOnOverABadDateKeepsEverySaveLoadable)
{
    struct Tapaus {
        const char* mikä;
        size_t rivi; // the entry's line
        const char* teksti;
    };
    const Tapaus tapaukset[] = {{"day", 6, "x"}, {"month", 7, "13"}, {"year", 8, "19x80"}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        TestPeli hyvä;
        test::vilkasTila(hyvä.m);
        hyvä.m.Päivä = 20;
        hyvä.m.Tilanne.Kohde = "Autosave";
        // A good autosave on day 20 is written first; the month end below must replace it with one
        // that loads.
        ASSERT_TRUE(TallennaTilanne(hyvä.p, kansiot));
        std::vector<std::string> rivit = tilanneRivit(hyvä.m);
        rivit.at(c.rivi) = c.teksti;
        test::kirjoitaTilanne(kansiot, "Farmi", rivit);

        TestPeli u; // the start window's record
        // Autosave is on, so the month end that passes below writes the Autosave save.
        u.m.Autotallennus = true;
        RecordingStartView v;
        ASSERT_TRUE(JatkaPeliä(u.p, kansiot, "Farmi", v));
        ASSERT_EQ(u.ui.kysymykset.size(), 1u); // the entry, gone on past
        Päivänkulku kulku(naapuritPelille(kansiot));
        // 31 days from day 20 cross one month end. When a new report appears it is closed, so the
        // days can go on.
        for (int päivä = 0; päivä < 31; ++päivä) {
            const size_t raportteja = u.ui.raportit.size();
            kulku.SeuraavaPäivä(u.p);
            if (u.ui.raportit.size() > raportteja) // the month's report closed
                SuljeKuukausiRaportti(u.p);
        }
        u.m.Tilanne.Kohde = "Farmi";
        // A save by name is also written after the month end, and both it and the autosave are
        // loaded back below.
        EXPECT_TRUE(TallennaTilanne(u.p, kansiot));
        // The first question is the damaged entry. Any later question is a failure, reported with
        // its text.
        for (const std::string& raportti : std::vector(u.ui.kysymykset.begin() + 1, u.ui.kysymykset.end()))
            ADD_FAILURE() << raportti;
        EXPECT_EQ(u.ui.raportit.size(), 1u);

        // The replaced autosave and the save by name must both load without any question.
        for (const char* nimi : {"Autosave", "Farmi"}) {
            TestPeli ladattu;
            ladattu.m.Tilanne.Kohde = nimi;
            EXPECT_TRUE(AvaaTilanne(ladattu.p, kansiot)) << nimi;
            EXPECT_TRUE(ladattu.ui.kysymykset.empty()) << nimi;
        }
    }
}

// A date entry gone on past at a continue keeps a date within the game's span: one that would
// fall before its first day, 1.6.1980, is that day, so the million list never counts below zero.
TEST_F(ContinueTest, ADamagedDateStaysWithinTheGamesSpan)
{
    struct Tapaus {
        const char* mikä;
        int kuukausi, vuosi;
        std::vector<size_t> rivit; // the damaged entries' lines
        const char* päiväys;
    };
    // The cases show a damaged month reading as January and a damaged year as 1980. A date that
    // lands before 1.6.1980 is raised to that day: March 1980 becomes 1.6.1980, while September
    // 1980 keeps the 20th.
    const Tapaus tapaukset[] = {
        {"month and year", 3, 1984, {7, 8}, "1.6.1980"},
        {"year, of a month before June", 3, 1984, {8}, "1.6.1980"},
        {"year, of a month from June", 9, 1984, {8}, "20.9.1980"},
        {"month, of 1980", 9, 1980, {7}, "1.6.1980"},
        {"month, of a later year", 9, 1984, {7}, "20.1.1984"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        TestPeli hyvä;
        test::vilkasTila(hyvä.m);
        hyvä.m.Päivä = 20;
        hyvä.m.Kuukausi = static_cast<uint8_t>(c.kuukausi);
        hyvä.m.Vuosi = static_cast<int16_t>(c.vuosi);
        std::vector<std::string> rivit = tilanneRivit(hyvä.m);
        for (size_t rivi : c.rivit)
            rivit.at(rivi) = rivi == 7 ? "13" : "19x80";
        test::kirjoitaTilanne(kansiot, "Farmi", rivit);

        TestPeli u; // the start window's record
        RecordingStartView v;
        ASSERT_TRUE(JatkaPeliä(u.p, kansiot, "Farmi", v));
        // One question is asked for each damaged entry, and every question is gone on past.
        EXPECT_EQ(u.ui.kysymykset.size(), c.rivit.size());
        EXPECT_EQ(std::to_string(u.m.Päivä) + "." + std::to_string(u.m.Kuukausi) + "." + std::to_string(u.m.Vuosi),
                  c.päiväys);
        // The clamped date keeps the day count used by the million list from going below zero.
        EXPECT_GE(miljoonanPäivät(u.m), 0);
    }
}

TEST(ContinueTable, PresetWages)
{
    // The preset wages for all 17 kinds, starting with kind 0, whose preset is 0.
    const int16_t palkat[17] = {0,    4000, 5000, 5000, 7000, 5000, 5000, 5000, 100,
                                3000, 3000, 3000, 7000, 3000, 5000, 4000, 4000};
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        EXPECT_EQ(jatkonPalkat[k], palkat[k]) << k;
}

TEST(DressingTables, RowsNameKnownFilesInTheirOrder)
{
    EXPECT_EQ(ikkunaKuvat[0].tiedosto, "\\Kuvat\\Kesä.jpg");
    EXPECT_EQ(ikkunaKuvat[25].kohde, "Player");
    EXPECT_EQ(ikkunaKuvat[23].tiedosto, ikkunaKuvat[24].tiedosto); // Kylvö and Tarvikkeet share
    int nappi = 0, nappi2 = 0, nappi3 = 0, tausta = 0;
    for (const Pukurivi& r : nappiKuvat) {
        // A bool adds as 0 or 1, so each sum counts the rows that use that file.
        nappi += r.tiedosto == "\\kuvat\\nappi.jpg";
        nappi2 += r.tiedosto == "\\kuvat\\nappi2.jpg";
        nappi3 += r.tiedosto == "\\kuvat\\nappi3.jpg";
        // The only row with an empty target is the cash sign's own background.
        tausta += r.kohde.empty();
    }
    // There are 13 buttons on the main window, 9 on the curves window with nappi3 and 99 others
    // with nappi2. Together with the background these make 122 rows.
    EXPECT_EQ(nappi, 13);
    EXPECT_EQ(nappi3, 9);
    EXPECT_EQ(nappi2, 99);
    EXPECT_EQ(tausta, 1);
    // Row 13 follows the main window's 13 buttons.
    EXPECT_EQ(nappiKuvat[13].ikkuna, "RahaKyltti");
    for (const Pukurivi& r : nappiKuvat) // the faceless buttons
        EXPECT_FALSE((r.ikkuna == "Vorna" && r.kohde == "Command11") || (r.ikkuna == "Sopimukset" && r.kohde == "Command4")
                     || (r.ikkuna == "Pankki" && (r.kohde == "Command9" || r.kohde == "Command10")));
    EXPECT_EQ(kursoriKohteet[4].kohde, "ikkuna");
    EXPECT_EQ(vuodenajanKuva("Syksy"), "\\Kuvat\\Syksy.jpg");
    // Season names are matched exactly, so the lower-case "kesä" has no picture.
    EXPECT_EQ(vuodenajanKuva("kesä"), "");
}

// The 27 window pictures a game start puts on, in their order.
TEST(DressingTables, WindowPicturesInTheirOrder)
{
    // Each entry is window, target and file joined with "/". An empty target means the window's
    // own background.
    const std::vector<std::string> kuvat = {
        "Vorna//\\Kuvat\\Kesä.jpg",
        "Eläimet//\\Kuvat\\mökki.jpg",
        "Rakennukset//\\Kuvat\\varasto.jpg",
        "Pellot//\\Kuvat\\Metsä.jpg",
        "Tuotteet//\\Kuvat\\Tuotteet.jpg",
        "Raportti//\\Kuvat\\Kirja.jpg",
        "Pankki//\\Kuvat\\pankki.jpg",
        "Tilanne//\\Kuvat\\iltapelto.jpg",
        "Työvoima//\\Kuvat\\kirkonkylä.jpg",
        "Hevostalli//\\Kuvat\\PeltoTaloja.jpg",
        "Eläimet/Image1/\\Kuvat\\Eläimet\\Lehmä.gif",
        "Eläimet/Image2/\\Kuvat\\Eläimet\\Lammas.gif",
        "Eläimet/Image3/\\Kuvat\\Eläimet\\Emakko.gif",
        "Eläimet/Image4/\\Kuvat\\Eläimet\\Kana.gif",
        "Eläimet/Image5/\\Kuvat\\Eläimet\\KettuNaaras.gif",
        "Eläimet/Image6/\\Kuvat\\Eläimet\\Tamma.gif",
        "Eläimet/Image9/\\Kuvat\\Eläimet\\Sonni.gif",
        "Eläimet/Image10/\\Kuvat\\Eläimet\\Pässi.gif",
        "Eläimet/Image11/\\Kuvat\\Eläimet\\Karju.gif",
        "Eläimet/Image12/\\Kuvat\\Eläimet\\Kukko.gif",
        "Eläimet/Image13/\\Kuvat\\Eläimet\\KettuUros.gif",
        "Eläimet/Image14/\\Kuvat\\Eläimet\\Ori.gif",
        "Käyrät//\\Kuvat\\Käyrät.jpg",
        "Kylvö//\\Kuvat\\Kylväminen.jpg",
        "Tarvikkeet//\\Kuvat\\Kylväminen.jpg",
        "Vorna/Player/\\Kuvat\\Valotausta1.jpg",
        "Sopimukset//\\Kuvat\\Sopimukset.jpg",
    };
    std::vector<std::string> taulu;
    for (const Pukurivi& r : ikkunaKuvat)
        taulu.push_back(std::string(r.ikkuna) + "/" + std::string(r.kohde) + "/" + std::string(r.tiedosto));
    EXPECT_EQ(taulu, kuvat);
}

// The button faces: 121 buttons and the cash sign's background, row by row.
TEST(DressingTables, ButtonFacesRowByRow)
{
    // napit prefixes each given number, for example "Command" with {1, 7} becomes Command1 and
    // Command7.
    const auto napit = [](const char* etuliite, std::initializer_list<int> numerot) {
        std::vector<std::string> n;
        for (int i : numerot)
            n.push_back(etuliite + std::to_string(i));
        return n;
    };
    // väli includes both ends, so väli(2, 2) is just {2}.
    const auto väli = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    const auto komennot = [&](int a, int b) {
        std::vector<std::string> n;
        for (int i : väli(a, b))
            n.push_back("Command" + std::to_string(i));
        return n;
    };
    // liitä takes its first list by value and returns it with the names appended.
    const auto liitä = [](std::vector<std::string> a, std::initializer_list<const char*> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Rivi { const char* ikkuna; std::vector<std::string> kohteet; const char* tiedosto; };
    // The rows are listed in the table's own order. The Command4 button on Sopimukset and Command9
    // and Command10 on Pankki are left out.
    const Rivi rivit[] = {
        {"Vorna", liitä(komennot(1, 10), {"Hepotalli", "Lopetus", "Stat"}), "\\kuvat\\nappi.jpg"},
        {"RahaKyltti", {""}, "\\kuvat\\rahakyltti.jpg"},
        {"Vorna", {"cmdPlayer1", "cmdPlayer2", "cmdPlayer3", "stoppi"}, "\\kuvat\\nappi2.jpg"},
        {"Tuotteet", komennot(1, 25), "\\kuvat\\nappi2.jpg"},
        {"Sopimukset", napit("Command", {1, 2, 3, 5, 6, 7, 8, 9}), "\\kuvat\\nappi2.jpg"},
        {"Eläimet", liitä(komennot(1, 6), {"määrämiinus", "määräplus"}), "\\kuvat\\nappi2.jpg"},
        {"Hevostalli", komennot(1, 3), "\\kuvat\\nappi2.jpg"},
        {"Pankki", liitä(liitä(komennot(1, 8), {"Command11"}), {"vaku"}), "\\kuvat\\nappi2.jpg"},
        {"Raportti", komennot(1, 1), "\\kuvat\\nappi2.jpg"},
        {"Tilanne", komennot(1, 10), "\\kuvat\\nappi2.jpg"},
        {"Työvoima", komennot(1, 7), "\\kuvat\\nappi2.jpg"},
        {"Käyrät", komennot(2, 2), "\\kuvat\\nappi2.jpg"},
        {"Käyrät", komennot(1, 1), "\\kuvat\\nappi3.jpg"},
        {"Käyrät", komennot(3, 10), "\\kuvat\\nappi3.jpg"},
        {"Pellot", liitä(napit("Command", {1, 7, 8}), {"plus", "miinus"}), "\\kuvat\\nappi2.jpg"},
        {"Kylvö", liitä(komennot(1, 3), {"plus", "miinus"}), "\\kuvat\\nappi2.jpg"},
        {"Rakennukset", liitä(komennot(1, 2), {"määrämiinus", "määräplus"}), "\\kuvat\\nappi2.jpg"},
        {"Tarvikkeet", komennot(1, 6), "\\kuvat\\nappi2.jpg"},
        {"Topten", komennot(1, 2), "\\kuvat\\nappi2.jpg"},
    };
    std::vector<std::string> odotettu, taulu;
    for (const Rivi& r : rivit)
        for (const std::string& kohde : r.kohteet)
            odotettu.push_back(std::string(r.ikkuna) + "/" + kohde + "/" + r.tiedosto);
    for (const Pukurivi& r : nappiKuvat)
        taulu.push_back(std::string(r.ikkuna) + "/" + std::string(r.kohde) + "/" + std::string(r.tiedosto));
    // 121 buttons plus the cash sign's background make 122 rows.
    EXPECT_EQ(taulu.size(), 122u);
    EXPECT_EQ(taulu, odotettu);
}

// The own cursor's targets in their order, and the start's other picture files.
TEST(DressingTables, CursorTargetsAndTheOtherPictures)
{
    // An empty target stands for the whole window. Only Alku has a second entry, for its named
    // "ikkuna" target.
    const std::vector<std::string> kohteet = {
        "Alku/", "Eläimet/", "Vorna/", "Hevostalli/", "Alku/ikkuna", "Käyrät/", "Message/", "Pankki/", "Pellot/",
        "Pohja/", "RahaKyltti/", "Rakennukset/", "Raportti/", "Tilanne/", "Topten/", "Tuotteet/", "Työvoima/"};
    std::vector<std::string> taulu;
    for (const Kursorikohde& k : kursoriKohteet)
        taulu.push_back(std::string(k.ikkuna) + "/" + std::string(k.kohde));
    EXPECT_EQ(taulu, kohteet);
    EXPECT_EQ(kursorinTiedosto, "\\kuvat\\talikko.ico");
    EXPECT_EQ(tähtiKeltainen, "\\Kuvat\\Tähti.gif");
    EXPECT_EQ(tähtiMusta, "\\Kuvat\\Tähti2.gif");
    EXPECT_EQ(latausTausta, "\\Kuvat\\mökki.jpg");
    // Each of the four season names maps to its picture. Any other spelling, such as lower-case
    // "talvi", gives an empty name.
    for (auto [kausi, kuva] : {std::pair{"Talvi", "\\Kuvat\\Talvi.jpg"}, {"Kevät", "\\Kuvat\\Kevät.jpg"},
                               {"Kesä", "\\Kuvat\\Kesä.jpg"}, {"Syksy", "\\Kuvat\\Syksy.jpg"}, {"talvi", ""}})
        EXPECT_EQ(vuodenajanKuva(kausi), kuva) << kausi;
}
