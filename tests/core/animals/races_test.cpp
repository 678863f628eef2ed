// The trotting races: the names file, the race draw, the coupon's marks and stake, and the pool.
#include "core/animals/races.h"

#include "core/state/text_file.h"
#include "support/last_entry.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

using namespace vorna;
using namespace vorna::test;
namespace fs = std::filesystem;

namespace {

const std::string eiTiedostoa = "Vorna ei löytänyt /Data kansiosta tiedostoa nimeltä RaviHevoset. Jos et löydä "
                                "itsekkään sitä, tee kyseinen tiedosto ja lisää sinne hevosten nimiä riveittäin "
                                "minimissään 8 kpl.";
const std::string liikaa = "Sinulla on ravihevos listalla yli 100 nimeä, niitä voi olla enintään 100 kpl.";

struct Ravit {
    TestPeli t;
    RaviTila r;
    TilapäinenKansio kansio; // a folder of its own: the tests may run side by side
    fs::path tiedosto = raviHevostenTiedosto(kansio.kansiot);

    void nimiä(int n)
    {
        std::vector<std::string> rivit;
        for (int i = 1; i <= n; ++i)
            rivit.push_back("Hevonen " + std::to_string(i));
        writeTextLines(tiedosto, rivit);
    }
    void tyyppi(const std::string& t_) { ValitseVetoTyyppi(t.p, tiedosto, r, t_); }
};

std::set<std::string> piirretyt(const Lähtötaulu& taulu)
{
    std::set<std::string> s;
    for (const auto& lähtö : taulu)
        s.insert(lähtö.begin(), lähtö.end());
    return s;
}

} // namespace

// Every file length draws all eight races to the end; the draw avoids the names on show while any
// other name is left.
TEST(Races, NameFilesOfEveryLength)
{
    struct Case { int nimiä; bool liikaa; size_t käytössä; };
    for (Case c : {Case{8, false, 8}, {10, false, 10}, {12, false, 12}, {100, false, 100}, {101, true, 100}}) {
        Ravit v;
        v.nimiä(c.nimiä);
        v.tyyppi("V75");
        EXPECT_EQ(v.t.ui.ilmoitukset, c.liikaa ? std::vector<std::string>{liikaa} : std::vector<std::string>{})
            << c.nimiä;
        EXPECT_EQ(v.r.NimiMäärä, c.käytössä);
        EXPECT_EQ(v.t.rnd.nostoja(), 8u * 11 * 3); // nothing on show yet: one name draw a slot
        for (const std::string& n : piirretyt(v.r.LähtöNimet))
            EXPECT_NE(std::find(v.r.HevosNimet.begin(), v.r.HevosNimet.end(), n), v.r.HevosNimet.end()) << n;
        EXPECT_EQ(test::viimeinen(v.r.HevosNimet), "Hevonen " + std::to_string(c.käytössä));

        NäytäLähtö(v.r, 0);
        v.tyyppi("Trio"); // ten names on show now
        const std::set<std::string> näkyvät(v.r.RaviNimi.begin(), v.r.RaviNimi.end());
        const std::set<std::string> uudet = piirretyt(v.r.LähtöNimet);
        const bool vapaita = c.käytössä > näkyvät.size();
        for (const std::string& n : näkyvät)
            EXPECT_EQ(uudet.count(n), vapaita ? 0u : uudet.count(n)) << c.nimiä << ": " << n;
    }
}

// The names file is "RaviHevoset.txt" of the data folder, found whatever its letter case, in the
// Windows code page with CR LF: a name is the whole line, blanks and all.
TEST(Races, TheNamesFileAsAnEditorWritesIt)
{
    Ravit v;
    std::ofstream(v.kansio.data() / "ravihevoset.TXT", std::ios::binary)
        << "S\xe4hk\xf6 Kalle\r\n Musta Ori \r\n\xc5ke\r\n";
    LataaRaviHevoset(v.t.p, raviHevostenTiedosto(v.kansio.kansiot), v.r);
    EXPECT_EQ(v.r.HevosNimet, (std::vector<std::string>{"Sähkö Kalle", " Musta Ori ", "Åke"}));
    EXPECT_EQ(v.r.NimiMäärä, 3);
    EXPECT_TRUE(v.t.ui.ilmoitukset.empty());
}

TEST(Races, MissingOrEmptyFileKeepsTheRaces)
{
    Ravit v;
    v.tyyppi("Voittajaveto");
    EXPECT_EQ(v.t.ui.ilmoitukset, std::vector<std::string>{eiTiedostoa});
    EXPECT_EQ(v.r.VetoTyyppi, "Voittajaveto");
    v.nimiä(12);
    v.tyyppi("V75");
    const Lähtötaulu ennen = v.r.LähtöNimet;
    v.nimiä(0);
    v.r.Ruutu[3] = "X";
    v.tyyppi("Trio");
    EXPECT_EQ(test::viimeinen(v.t.ui.ilmoitukset), eiTiedostoa);
    EXPECT_EQ(v.r.LähtöNimet, ennen);
    EXPECT_EQ(v.r.VetoTyyppi, "Trio");
    EXPECT_EQ(v.r.Ruutu[3], "");
}

TEST(Races, OddsAndTheRaceOnShow)
{
    Ravit v;
    v.nimiä(20);
    v.tyyppi("V75");
    const std::regex muoto("[1-3]\\.[0-8]0");
    for (const auto& lähtö : v.r.LähtöKertoimet)
        for (const std::string& k : lähtö)
            EXPECT_TRUE(std::regex_match(k, muoto)) << k;
    NäytäLähtö(v.r, 6);
    EXPECT_EQ(v.r.otsikko, " Rivi : 7");
    EXPECT_EQ(v.r.RaviNimi[9], v.r.LähtöNimet[6][9]);
    EXPECT_EQ(v.r.Kerroin[0], v.r.LähtöKertoimet[6][0]);

    // A slot's draws: the name, the whole part, then the tenths.
    Ravit w;
    w.nimiä(20);
    w.t.rnd.käsikirjoita({0.0f, 0.5f, 0.12f, 0.0f, 0.0f, 0.99f});
    w.tyyppi("V75");
    EXPECT_EQ(w.r.LähtöKertoimet[0][0], "2.10");
    EXPECT_EQ(w.r.LähtöKertoimet[0][1], "1.80");
}

TEST(Races, MarksByBetType)
{
    Ravit v;
    v.nimiä(20);
    v.tyyppi("V75");
    NäytäLähtö(v.r, 2);
    NimiKlikki(v.r, 4);
    NimiKlikki(v.r, 6);
    NimiKlikki(v.r, 6); // a second click keeps the mark
    KerroinKlikki(v.r, 1); // odds mark nothing in a V75
    EXPECT_EQ(std::count(v.r.Ruutu.begin(), v.r.Ruutu.end(), "X"), 1);
    EXPECT_EQ(v.r.Ruutu[6], "X");
    EXPECT_EQ(v.r.LähtöMerkit[2][6], "X");
    EXPECT_EQ(v.r.LähtöMerkit[2][4], "");
    EXPECT_EQ(v.r.otsikko, " Rivi : 3"); // a mark leaves the heading as it was
    for (int rivi : {0, 9}) { // the first and the last row
        NimiKlikki(v.r, rivi);
        EXPECT_EQ(v.r.Ruutu, (std::array<std::string, rivejä>{rivi == 0 ? "X" : "", "", "", "", "", "", "", "", "",
                                                              rivi == 9 ? "X" : ""}));
        EXPECT_EQ(v.r.LähtöMerkit[2][static_cast<size_t>(rivi)], "X");
    }
    NimiKlikki(v.r, 6);

    v.r.VetoTyyppi = "Voittajaveto";
    KerroinKlikki(v.r, 2); // the boxes only
    EXPECT_EQ(v.r.Ruutu[2], "X");
    EXPECT_EQ(v.r.Ruutu[6], "");
    EXPECT_EQ(v.r.LähtöMerkit[2][6], "X");
    NimiKlikki(v.r, 3); // a name marks the race too
    EXPECT_EQ(v.r.LähtöMerkit[2][3], "X");
    EXPECT_EQ(v.r.LähtöMerkit[2][6], "");

    v.tyyppi("Trio");
    for (int rivi : {5, 0, 8, 9}) // the fourth click finds no number left
        NimiKlikki(v.r, rivi);
    EXPECT_EQ(v.r.Ruutu[5], "1");
    EXPECT_EQ(v.r.Ruutu[0], "2");
    EXPECT_EQ(v.r.Ruutu[8], "3");
    EXPECT_EQ(v.r.Ruutu[9], "");
    NimiKlikki(v.r, 0); // emptied, and the next empty row takes the freed number
    NimiKlikki(v.r, 3);
    EXPECT_EQ(v.r.Ruutu[0], "");
    EXPECT_EQ(v.r.Ruutu[3], "2");
    NäytäLähtö(v.r, 2); // Trio marks are not stored
    EXPECT_EQ(v.r.Ruutu[3], "");
}

// "Lyö vetoa" after any bet type, or none: the betting panel back, the type "Trio" without a draw,
// and the next name clicks number the rows 1, 2, 3 in the boxes only.
TEST(Races, BetAgainSetsTheTrio)
{
    for (const char* ennen : {"", "Trio", "V75", "Voittajaveto"}) {
        Ravit v;
        v.nimiä(20);
        if (*ennen != '\0')
            v.tyyppi(ennen);
        NäytäLähtö(v.r, 3);
        v.r.kuponki = false;
        const uint64_t nostot = v.t.rnd.nostoja();
        const Lähtötaulu nimet = v.r.LähtöNimet;
        LyöVetoa(v.r);
        EXPECT_TRUE(v.r.kuponki) << ennen;
        EXPECT_EQ(v.r.VetoTyyppi, "Trio") << ennen;
        EXPECT_EQ(v.t.rnd.nostoja(), nostot) << ennen;
        EXPECT_EQ(v.r.LähtöNimet, nimet) << ennen;
        for (int rivi : {7, 2, 9, 0})
            NimiKlikki(v.r, rivi);
        EXPECT_EQ(v.r.Ruutu, (std::array<std::string, rivejä>{"", "", "2", "", "", "", "", "1", "", "3"})) << ennen;
        EXPECT_EQ(v.r.LähtöMerkit[3], (std::array<std::string, paikkoja>{})) << ennen;
    }
}

TEST(Races, Stake)
{
    RaviTila r;
    std::vector<int32_t> ylös, alas;
    for (int i = 0; i < 13; ++i) {
        PanosPlus(r);
        ylös.push_back(r.Panos);
    }
    EXPECT_EQ(ylös, (std::vector<int32_t>{10, 110, 1110, 2110, 3110, 4110, 5110, 6110, 7110, 8110, 9110, 10110,
                                          10110}));
    r.Panos = 1110;
    for (int i = 0; i < 3; ++i) {
        PanosMiinus(r);
        alas.push_back(r.Panos);
    }
    EXPECT_EQ(alas, (std::vector<int32_t>{110, 10, 10}));
    r.Panos = 100;
    PanosMiinus(r);
    EXPECT_EQ(r.Panos, 99);
}

TEST(Races, StakeStepsAtTheirEdges)
{
    struct Case { int32_t panos, plus, miinus; };
    for (Case c : {Case{0, 10, 0}, {9, 19, 9}, {10, 110, 10}, {11, 111, 10}, {99, 199, 98}, {100, 1100, 99},
                   {101, 1101, 1}, {1000, 2000, 900}, {1001, 2001, 1}, {9999, 10999, 8999}, {10000, 10000, 9000}}) {
        RaviTila r;
        r.Panos = c.panos;
        PanosPlus(r);
        EXPECT_EQ(r.Panos, c.plus) << c.panos;
        r.Panos = c.panos;
        PanosMiinus(r);
        EXPECT_EQ(r.Panos, c.miinus) << c.panos;
    }
}

TEST(Races, Prizes)
{
    struct Case { int32_t t, n5, n6, n7; double q5, q6, q7; };
    for (Case c : {Case{1000, 0, 0, 0, 0, 0, 0},                        // no winners: nothing paid
                   {100000, 400, 40, 1, 250 * 0.24, 2500 * 0.12, 100000 * 0.24}, // the first prizes stand
                   {100000, 200000, 40, 1, 0, 2500 * 0.2, 100000 * 0.3},         // a small 5-right prize
                   {100000, 200000, 40, 0, 0.2 * 0, 2500 * 0.3, 0},               // the same without a 7-right
                   {36, 9, 4, 0, 4 * 0.2, 9 * 0.3, 0},      // 6 right 1,08 is above 1 and 5 right 0,96 below
                   {32, 8, 4, 0, 4 * 0.24, 8 * 0.12, 0},    // 6 right 0,96 is not above 1
                   {45, 9, 5, 0, 5 * 0.24, 9 * 0.12, 0}}) { // 5 right 1,2 is not below 1
        Ravitulos r;
        r.vaihto = c.t;
        r.n5 = c.n5;
        r.n6 = c.n6;
        r.n7 = c.n7;
        Palkinnot(r);
        EXPECT_DOUBLE_EQ(r.q7, c.q7) << c.n5;
        EXPECT_DOUBLE_EQ(r.q6, c.q6) << c.n5;
        EXPECT_DOUBLE_EQ(r.q5, c.q5) << c.n5;
    }
}

// The most participants a pool can have: 299999 + 100, and as many rounds of the turnover as one more.
TEST(Races, TheLargestPool)
{
    Random rnd;
    rnd.käsikirjoita({0.5f, 0.99999994f});
    const Ravitulos r = ArvoTulos(rnd, 0);
    EXPECT_EQ(r.osallistujat, 300099);
    EXPECT_EQ(rnd.nostoja(), 2u + 300100 + 3);
    EXPECT_GE(r.vaihto, 300100);
    EXPECT_LE(r.vaihto, 5 * 300100);
}

TEST(Races, PoolDrawsAndTurnover)
{
    Random rnd;
    std::deque<float> arvot = {0.5f, 0.0f};       // row 4 wins; 100 participants
    arvot.insert(arvot.end(), 101, 0.99f);        // 101 rounds of 5
    arvot.insert(arvot.end(), {0.5f, 0.5f, 0.9f}); // 50 with five right, 2 with six, none with seven
    rnd.käsikirjoita(arvot);
    const Ravitulos r = ArvoTulos(rnd, 110);
    EXPECT_FALSE(rnd.käsikirjoitusKesken());
    EXPECT_EQ(rnd.nostoja(), 106u); // winner, participants, 101 rounds, three winner counts
    EXPECT_EQ(r.voittaja, 4);
    EXPECT_EQ(r.osallistujat, 100);
    EXPECT_EQ(r.vaihto, 101 * 5 + 110);
    EXPECT_EQ(r.n5, 50);
    EXPECT_EQ(r.n6, 2);
    EXPECT_EQ(r.n7, 0);
    EXPECT_DOUBLE_EQ(r.q6, 307 * 0.12);
    EXPECT_DOUBLE_EQ(r.q5, 12 * 0.24);
}

// Seven right are drawn below a fortieth of the six right: of 700 participants 693 have five right,
// 68 six, and a draw below 68 \ 40 = 1 leaves none with seven; of 820, 811, 80 and below 80 \ 40 = 2
// one with seven.
TEST(Races, SevenRightAreDrawnFromTheSixRightOverForty)
{
    struct Case { float osallistujaArvo; int32_t osallistujat, n5, n6, n7; };
    for (Case c : {Case{0.002f, 700, 693, 68, 0}, {0.0024f, 820, 811, 80, 1}}) {
        Random rnd;
        std::deque<float> arvot = {0.5f, c.osallistujaArvo};  // row 4 wins; the participants
        arvot.insert(arvot.end(), c.osallistujat + 1, 0.0f); // rounds of 1
        arvot.insert(arvot.end(), {0.99f, 0.99f, 0.99f});
        rnd.käsikirjoita(arvot);
        const Ravitulos r = ArvoTulos(rnd, 0);
        EXPECT_FALSE(rnd.käsikirjoitusKesken());
        EXPECT_EQ(r.osallistujat, c.osallistujat);
        EXPECT_EQ(r.vaihto, c.osallistujat + 1);
        EXPECT_EQ(r.n5, c.n5);
        EXPECT_EQ(r.n6, c.n6);
        EXPECT_EQ(r.n7, c.n7);
    }
}

// The hits line counts the winner's row on the coupon: its "X", or in a Trio its "1".
TEST(Races, HitsByTheWinnersRow)
{
    struct Case { const char* tyyppi; std::vector<int> rivit; const char* osumat; };
    for (const Case& c : {Case{"Trio", {4, 0, 1}, "1"}, {"Trio", {0, 4, 1}, "0"}, {"Voittajaveto", {4}, "1"},
                          {"Voittajaveto", {3}, "0"}}) {
        Ravit v;
        v.nimiä(20);
        v.tyyppi(c.tyyppi);
        for (int rivi : c.rivit)
            NimiKlikki(v.r, rivi);
        v.t.rnd.käsikirjoita({0.5f}); // row 4 wins
        ASSERT_TRUE(HyväksyKuponki(v.t.p, v.r));
        EXPECT_EQ(v.r.Tulos[10], std::string("Arvonnassa selvisi ") + c.osumat + " osumaa.") << c.tyyppi << c.rivit[0];
    }
}

// A V75 coupon counts the races whose mark stands on the winner's row.
TEST(Races, HitsOfAV75AreTheRacesMarkedOnTheWinnersRow)
{
    Ravit v;
    v.nimiä(20);
    v.tyyppi("V75");
    for (int l = 0; l < 7; ++l) {
        NäytäLähtö(v.r, l);
        NimiKlikki(v.r, l == 0 || l == 2 || l == 6 ? 4 : 1);
    }
    v.t.rnd.käsikirjoita({0.5f}); // row 4 wins
    ASSERT_TRUE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_EQ(v.r.Tulos[10], "Arvonnassa selvisi 3 osumaa.");
}

TEST(Races, CouponChecksAndResult)
{
    Ravit v;
    v.nimiä(20);
    const Muuttujat ennen = v.t.m;
    v.tyyppi("V75");
    for (int l = 0; l < 6; ++l) {
        NäytäLähtö(v.r, l);
        NimiKlikki(v.r, 0);
    }
    EXPECT_FALSE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_EQ(test::viimeinen(v.t.ui.ilmoitukset),
              "V75 veikkauksessa sinulla pitää olla seitsemästä lähdöstä valittuna voittajahevonen.");
    EXPECT_TRUE(v.r.kuponki);
    NäytäLähtö(v.r, 6); // the seventh race marked, the first one emptied: still refused
    NimiKlikki(v.r, 0);
    v.r.LähtöMerkit[0].fill("");
    EXPECT_FALSE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_EQ(v.t.ui.ilmoitukset.size(), 2u);

    v.tyyppi("Trio");
    NimiKlikki(v.r, 1);
    NimiKlikki(v.r, 2);
    EXPECT_FALSE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_EQ(test::viimeinen(v.t.ui.ilmoitukset),
              "Sinulta puuttuu Trio:sta kohteita. Triossa pitää olla 3 hevosen järjestys.");
    NimiKlikki(v.r, 3);
    const uint64_t nostot = v.t.rnd.nostoja();
    v.t.rnd.käsikirjoita({0.0f}); // the first row wins: its number is 0
    ASSERT_TRUE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_GT(v.t.rnd.nostoja(), nostot + 100);
    EXPECT_FALSE(v.r.kuponki);
    EXPECT_TRUE(v.r.tulos);
    ASSERT_EQ(v.r.Tulos.size(), 13u);
    EXPECT_EQ(v.r.Tulos[8], std::string(60, '_'));
    EXPECT_EQ(v.r.Tulos[12], "Voittajahevonen oli nro 0 - " + v.r.RaviNimi[0]);
    EXPECT_TRUE(v.r.Tulos[2].starts_with("Arvontaan osallistui ")) << v.r.Tulos[2];
    EXPECT_TRUE(std::regex_match(v.r.Tulos[10], std::regex("Arvonnassa selvisi [01] osumaa.")));

    v.r.VetoTyyppi = "Voittajaveto"; // no marks needed
    v.r.Ruutu.fill("");
    v.t.rnd.käsikirjoita({0.999f}); // the ninth row, number 8, is the last that can win
    EXPECT_TRUE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_EQ(v.r.Tulos[12], "Voittajahevonen oli nro 8 - " + v.r.RaviNimi[8]);
    EXPECT_TRUE(v.t.m == ennen); // the farm is untouched
}

TEST(Races, ResultLines)
{
    Ravit v;
    v.nimiä(20);
    v.tyyppi("Voittajaveto");
    KerroinKlikki(v.r, 4); // the winner's row marked
    std::deque<float> arvot = {0.5f, 0.0f};       // row 4 wins; 100 participants
    arvot.insert(arvot.end(), 101, 0.99f);        // 101 rounds of 5
    arvot.insert(arvot.end(), {0.5f, 0.5f, 0.9f}); // 50 with five right, 2 with six, none with seven
    v.t.rnd.käsikirjoita(arvot);
    ASSERT_TRUE(HyväksyKuponki(v.t.p, v.r));
    EXPECT_FALSE(v.t.rnd.käsikirjoitusKesken());
    EXPECT_EQ(v.r.Tulos, (std::vector<std::string>{"", "", "Arvontaan osallistui 100 osaanottajaa.",
                                                  "Kokonais vaihto oli 505",
                                                  "7 oikein tuloksella voittosumma 0 (0)",
                                                  "6 oikein tuloksella voittosumma 30,24 (2)",
                                                  "5 oikein tuloksella voittosumma 2,4 (50)", "",
                                                  std::string(60, '_'), "", "Arvonnassa selvisi 1 osumaa.", "",
                                                  "Voittajahevonen oli nro 4 - " + v.r.RaviNimi[4]}));
}
