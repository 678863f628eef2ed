// Overtime and weekend pay, and the riding lessons.
#include "core/daycycle/overtime.h"

#include "core/daycycle/daycycle_fixture.h"
#include "core/state/limits.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
constexpr int Talli = TyöntekijäLaji::Tallimestari;

namespace {

// Summer, clear sky, the cheapest lessons and room enough: every draw gives 4 hours.
void talli(Muuttujat& m, int32_t mestareita, int32_t tammoja)
{
    m.Päivä = 3;
    m.Kuukausi = 7;
    m.Vuodenaika = "Kesä";
    m.SääTyyppi = 1;
    m.Hevostalli.rulla = 0;
    m.Laidunmaa = 1e6f;
    m.Rakennus[RakennusLaji::Hevostalli] = 1;
    m.Työntekijät[Talli] = mestareita;
    m.Eläinmäärät[E::Hevonen][G::Naaraat] = tammoja;
    m.RatsastustunninHinta = 20;
}

} // namespace

TEST(RidingLessons, DrawsCountWhileMaresAreLeft)
{
    struct Case { int32_t mestarit, tammat, tunnit; };
    for (Case c : {Case{1, 1, 4}, {1, 2, 8}, {2, 2, 12}}) {
        TestPeli t;
        talli(t.m, c.mestarit, c.tammat);
        Ratsastustunnit(t.p);
        EXPECT_EQ(t.rnd.nostoja(), 2u * c.mestarit);
        ASSERT_EQ(t.m.Hevostalli.Ratsastus.size(), 1u);
        EXPECT_EQ(t.m.Hevostalli.Ratsastus[0],
                  "3.7 - " + std::to_string(c.tunnit) + " tuntia. Summa:" + std::to_string(c.tunnit * 20));
        EXPECT_EQ(t.m.RatsastusTulot, c.tunnit * 20);
        EXPECT_EQ(t.m.Myynnit, static_cast<float>(c.tunnit * 20));
    }
}

// The demand L by season, weather and price: with a draw of 0 one master and one mare sell
// round(L) hours, at least 0 (a demand of -1 sells none).
TEST(RidingLessons, DemandBySeasonWeatherAndPrice)
{
    struct Case { const char* kausi; int16_t sää; int16_t rulla; int tunnit; };
    for (Case c : {Case{"Kesä", 3, 0, 2}, {"Kevät", 3, 0, 1}, {"Syksy", 3, 0, 1}, {"Talvi", 3, 0, 0},
                   {"Kesä", 1, 0, 4}, {"Kesä", 2, 0, 3}, {"Kesä", 4, 0, 2}, {"Kesä", 5, 0, 1}, {"Kesä", 6, 0, 0},
                   {"Kesä", 1, 1, 3}, {"Kesä", 1, 2, 2}, {"Kesä", 1, 3, 1}, {"Kesä", 1, 4, 0},
                   {"Talvi", 5, 0, 0}}) {
        TestPeli t;
        talli(t.m, 1, 1);
        t.m.Vuodenaika = c.kausi;
        t.m.SääTyyppi = c.sää;
        t.m.Hevostalli.rulla = c.rulla;
        t.rnd.käsikirjoita({0.0f, 0.0f});
        Ratsastustunnit(t.p);
        EXPECT_EQ(t.m.Hevostalli.Ratsastus,
                  std::vector<std::string>{"3.7 - " + std::to_string(c.tunnit) + " tuntia. Summa:" + std::to_string(c.tunnit * 20)})
            << c.kausi << " " << c.sää << " " << c.rulla;
    }
}

// The draw spreads motivation + 4 hours over the demand, rounded halves to even: a high draw shows
// the weather's whole step where a draw of 0 would sell nothing.
TEST(RidingLessons, TheDrawAddsUpToMotivationPlusFourHours)
{
    struct Case { const char* kausi; int16_t sää; int16_t motivaatio; float u; int tunnit; };
    for (Case c : {Case{"Kesä", 6, 0, 0.99f, 4}, {"Kesä", 5, 0, 0.5f, 3}, {"Talvi", 3, 0, 0.6f, 2},
                   {"Talvi", 3, 0, 0.65f, 3}, {"Talvi", 3, -4, 0.99f, 0}, {"Talvi", 3, -1, 0.99f, 3},
                   {"Kesä", 1, 0, 0.25f, 4}}) { // 5 hours, but 4 at most without overtime
        TestPeli t;
        talli(t.m, 1, 1);
        t.m.Vuodenaika = c.kausi;
        t.m.SääTyyppi = c.sää;
        t.m.Motivaatio[Talli] = c.motivaatio;
        t.rnd.käsikirjoita({c.u, 0.0f});
        Ratsastustunnit(t.p);
        EXPECT_EQ(t.m.RatsastusTulot, c.tunnit * 20) << c.kausi << " " << c.sää << " " << c.motivaatio << " " << c.u;
    }
}

// Lessons need a stable level, a mare and a stable master; stallions alone sell none.
TEST(RidingLessons, NeedAStableAMareAndAMaster)
{
    struct Case { uint8_t taso; int32_t tammoja, oreja, mestareita; bool tunteja; };
    for (Case c : {Case{1, 1, 0, 1, true}, {0, 1, 0, 1, false}, {1, 0, 3, 1, false}, {1, 1, 0, 0, false}}) {
        TestPeli t;
        talli(t.m, c.mestareita, c.tammoja);
        t.m.Rakennus[RakennusLaji::Hevostalli] = c.taso;
        t.m.Eläinmäärät[E::Hevonen][G::Urokset] = c.oreja;
        Ratsastustunnit(t.p);
        EXPECT_EQ(t.m.Hevostalli.Ratsastus.size(), c.tunteja ? 1u : 0u)
            << int(c.taso) << " " << c.tammoja << " " << c.oreja << " " << c.mestareita;
    }
}

// One master and one mare, so only the first draw counts: the motivation widens the draw, the
// stallions crowd the pasture with the mares, and overtime keeps 5 hours as they are.
TEST(RidingLessons, MotivationStallionsAndOvertimeEachMoveTheHours)
{
    struct Case { const char* kausi; int16_t sää; int16_t motivaatio; bool ylityö; int32_t oreja; float laidun;
                  float u; int tunnit; };
    for (Case c : {Case{"Talvi", 3, 2, false, 0, 1e6f, 0.5f, 3}, {"Kesä", 1, 0, true, 0, 1e6f, 0.25f, 5},
                   {"Kesä", 1, 0, false, 3, 1, 0.0f, 2}}) {
        TestPeli t;
        talli(t.m, 1, 1);
        t.m.Vuodenaika = c.kausi;
        t.m.SääTyyppi = c.sää;
        t.m.Motivaatio[Talli] = c.motivaatio;
        t.m.Ylityö[Talli] = c.ylityö;
        t.m.Eläinmäärät[E::Hevonen][G::Urokset] = c.oreja;
        t.m.Laidunmaa = c.laidun;
        t.rnd.käsikirjoita({c.u, 0.0f});
        Ratsastustunnit(t.p);
        EXPECT_EQ(t.m.RatsastusTulot, c.tunnit * 20) << c.kausi << " " << c.motivaatio << " " << c.oreja;
    }
}

TEST(RidingLessons, OvertimeAllowsUpToSixHours)
{
    TestPeli t;
    talli(t.m, 1, 2);
    t.m.Ylityö[Talli] = true;
    t.m.RatsastustunninHinta = 60; // the price the player set; the demand's price step stays 0
    t.rnd.käsikirjoita({0.99f, 0.0f}); // round(4 × 0.99 + 4) = 8 → 6; then 4
    Ratsastustunnit(t.p);
    EXPECT_EQ(t.m.RatsastusTulot, 10 * 60);
    EXPECT_EQ(t.m.Hevostalli.Ratsastus, std::vector<std::string>{"3.7 - 10 tuntia. Summa:600"});
    t.rnd.käsikirjoita({0.75f, 0.5f}); // 7 → 6; round(4 × 0.5 + 4) = 6 stays
    Ratsastustunnit(t.p);
    EXPECT_EQ(t.m.RatsastusTulot, 22 * 60);
}

TEST(RidingLessons, WinterRainAndDearLessonsSellNothing)
{
    TestPeli t;
    talli(t.m, 1, 3);
    t.m.Vuodenaika = "Talvi";
    t.m.SääTyyppi = 6;
    t.m.Hevostalli.rulla = 4;
    t.m.RatsastustunninHinta = 100;
    Ratsastustunnit(t.p);
    EXPECT_EQ(t.m.Hevostalli.Ratsastus, std::vector<std::string>{"3.7 - 0 tuntia. Summa:0"});
}

TEST(RidingLessons, WeekendWithAndWithoutOvertime)
{
    TestPeli t;
    talli(t.m, 2, 2);
    t.m.Päivä = 6;
    t.m.Viikonloppu = true;
    t.m.Palkka[Talli] = 3000;
    Ratsastustunnit(t.p);
    EXPECT_EQ(t.m.Hevostalli.Ratsastus, std::vector<std::string>{"6.7 - Viikonloppu. Ei tuottoa"});
    EXPECT_EQ(t.rnd.nostoja(), 0u);
    t.m.Ylityö[Talli] = true;
    t.rnd.käsikirjoita({0.0f, 0.0f, 0.0f, 0.0f});
    Ratsastustunnit(t.p);
    EXPECT_EQ(test::viimeinen(t.m.Hevostalli.Ratsastus), "6.7 - 12 tuntia (ylityö).Summa:240");
    EXPECT_EQ(t.m.Ylityökorvaukset, 200.0f); // once for the day, not per master
}

TEST(RidingLessons, NoPastureLowersDemandByTwo)
{
    TestPeli t;
    talli(t.m, 1, 2);
    t.m.Laidunmaa = 0;
    t.rnd.käsikirjoita({0.0f, 0.0f});
    Ratsastustunnit(t.p);
    EXPECT_EQ(t.m.RatsastusTulot, 2 * 2 * 20);
}

// The crowding is taken wide: one mare on 0.4 ha crowds 62.4999990686 %, which leaves the spring's
// demand at -0.24999998 (a single float crowding would make it -0.25) and a draw of 0.1875 one hour.
TEST(RidingLessons, CrowdingIsTakenWide)
{
    TestPeli t;
    talli(t.m, 1, 1);
    t.m.Vuodenaika = "Kevät";
    t.m.SääTyyppi = 3;
    t.m.Laidunmaa = 0.4f;
    t.rnd.käsikirjoita({0.1875f, 0.0f});
    Ratsastustunnit(t.p);
    EXPECT_EQ(t.m.Hevostalli.Ratsastus, std::vector<std::string>{"3.7 - 1 tuntia. Summa:20"});
}

// A stable at the mares' limit plays a week with no report: with one master, and with the most
// masters working overtime at the dearest price, whose day sells past what 16 bits count.
TEST(RidingLessons, AWeekAtTheMaresLimitRunsWithoutAReport)
{
    struct Tapaus {
        int32_t mestarit;
        bool ylityö;
        int rulla;
        int32_t vähintään; // the week's income at least
    };
    for (const Tapaus& c : {Tapaus{1, false, 0, 1}, Tapaus{enintäänTyöntekijöitä, true, 4, 32768}}) {
        SCOPED_TRACE(c.mestarit);
        TestPeli t;
        hiljainenTila(t.m);
        talli(t.m, c.mestarit, enintäänPäitä);
        t.m.Päivä = 10;
        t.m.Kuukausi = 6;
        t.m.Eläinmäärät[E::Hevonen][G::Urokset] = enintäänPäitä;
        t.m.Laidunmaa = enintäänHehtaareja;
        t.m.Ylityö[Talli] = c.ylityö;
        t.m.Hevostalli.rulla = static_cast<int16_t>(c.rulla);
        t.m.RatsastustunninHinta = static_cast<int16_t>(20 + 20 * c.rulla);
        Päivänkulku kulku;
        for (int päivä = 0; päivä < 7; ++päivä)
            kulku.SeuraavaPäivä(t.p);
        for (const std::string& raportti : t.ui.kysymykset)
            ADD_FAILURE() << raportti;
        EXPECT_EQ(t.m.Hevostalli.Ratsastus.size(), 7u);
        EXPECT_GE(t.m.RatsastusTulot, c.vähintään);
    }
}

TEST(Overtime, HoursOnlyWithOvertimeAndWeekendPayOnlyOnWeekends)
{
    TestPeli t;
    constexpr int k = TyöntekijäLaji::Leipuri;
    t.m.Palkka[k] = 5000;
    EXPECT_TRUE(TöissäTänään(t.m, k));
    EXPECT_EQ(YlityöTunnit(t.p, k, 50), 0);
    EXPECT_EQ(t.rnd.nostoja(), 0u);
    ViikonloppuKorvaus(t.m, k, 15);
    EXPECT_EQ(t.m.Ylityökorvaukset, 0.0f);
    t.m.Viikonloppu = true;
    EXPECT_FALSE(TöissäTänään(t.m, k));
    t.m.Ylityö[k] = true;
    EXPECT_TRUE(TöissäTänään(t.m, k));
    t.rnd.käsikirjoita({0.7f});
    EXPECT_EQ(YlityöTunnit(t.p, k, 50), 1);
    ViikonloppuKorvaus(t.m, k, 15);
    EXPECT_EQ(t.m.Ylityökorvaukset, 100.0f + 333.0f);
    t.m.Ylityökorvaukset = 0;
    t.m.Palkka[k] = 5035; // an hour is floor(5035 / 50) = 100, a weekend day floor(5035 / 15) = 335
    t.rnd.käsikirjoita({0.7f});
    EXPECT_EQ(YlityöTunnit(t.p, k, 50), 1);
    EXPECT_EQ(t.m.Ylityökorvaukset, 100.0f);
    ViikonloppuKorvaus(t.m, k, 15);
    EXPECT_EQ(t.m.Ylityökorvaukset, 435.0f);
}
