// The day's weather and its readouts.
#include "core/daycycle/weather.h"

#include "core/daycycle/daycycle_tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;

namespace {

// Draws of one weather day: temperature step, pull, kind step, thunder, hail.
void sää(TestPeli& t, std::deque<float> nostot) { t.rnd.käsikirjoita(std::move(nostot)); }

} // namespace

// The pull is strict: a temperature on its month's bound stays, and only one past it is pulled. In
// July the step draw 0.8 gives +2, so 33 lands on 35 and stays, while 34 overshoots to 36 and the
// pull of 1 brings it back to 35. The draw 0 gives −2: 16 drops to 14 and is pulled to 15, but 15
// drops to 13 and one degree of pull leaves it at 14.
TEST(Weather, PullIntoTheMonthsBoundsIsStrict)
{
    struct Case { int16_t alku; float askel; int16_t odotettu; };
    // July (15..35), summer steps −2..+2; the pull draw u = 0 gives x = 1.
    for (Case c : {Case{34, 0.8f, 35}, {33, 0.8f, 35}, {16, 0.0f, 15}, {15, 0.0f, 14}}) {
        TestPeli t;
        t.m.Kuukausi = 7;
        t.m.Vuodenaika = "Kesä";
        t.m.Lämpötila = c.alku;
        // The five draws follow the helper's order; the kind, thunder and hail draws of 0.5 change
        // nothing.
        sää(t, {c.askel, 0.0f, 0.5f, 0.5f, 0.5f});
        Keli(t.p);
        EXPECT_EQ(t.m.Lämpötila, c.odotettu) << c.alku;
    }
    // February (−35..−5): −5 stays, −4 comes back down.
    for (auto [alku, odotettu] : {std::pair<int16_t, int16_t>{-5, -5}, {-4, -5}}) {
        TestPeli t;
        t.m.Kuukausi = 2;
        t.m.Vuodenaika = "Talvi";
        t.m.Lämpötila = alku;
        sää(t, {0.4f, 0.0f, 0.5f, 0.5f, 0.5f}); // step 0
        Keli(t.p);
        EXPECT_EQ(t.m.Lämpötila, odotettu);
    }
    // Every month's bounds: on a bound it stays, one past it the pull of 3 (u = 0.9) brings it back.
    const std::pair<int16_t, int16_t> rajat[12] = {{-30, 0}, {-35, -5}, {-20, 10}, {-10, 15}, {5, 20},  {10, 32},
                                                   {15, 35}, {10, 27},  {0, 20},   {-8, 10},  {-15, 5}, {-20, 0}};
    // Every month uses the pull draw 0.9, which gives a pull of 3: one below the lower bound ends
    // two above it, and one above the upper bound ends two below it. The season is left at "Kesä"
    // for every month because the step range follows the season string while the bounds follow the
    // month number.
    for (uint8_t kk = 1; kk <= 12; ++kk) {
        const auto [ala, ylä] = rajat[kk - 1];
        struct Case { int16_t alku, odotettu; };
        for (Case c : {Case{ala, ala}, {static_cast<int16_t>(ala - 1), static_cast<int16_t>(ala + 2)}, {ylä, ylä},
                       {static_cast<int16_t>(ylä + 1), static_cast<int16_t>(ylä - 2)}}) {
            TestPeli t;
            t.m.Kuukausi = kk;
            t.m.Vuodenaika = "Kesä";
            t.m.Lämpötila = c.alku;
            sää(t, {0.5f, 0.9f, 0.5f, 0.5f, 0.5f}); // step 0
            Keli(t.p);
            EXPECT_EQ(t.m.Lämpötila, c.odotettu) << "month " << int{kk} << " from " << c.alku;
        }
    }
}

// Both draws hit on a warm kind-2 day. Hail's picture replaces thunder's, but SääTyyppi and the
// accumulators follow the kind alone.
TEST(Weather, HailOverridesThunder)
{
    TestPeli t;
    t.m.Kuukausi = 6;
    t.m.Vuodenaika = "Kesä";
    t.m.Lämpötila = 20;
    // The kind draw 0.4 leaves kind 2 as it is, as the final checks confirm.
    t.m.SääTyyppi = 2;
    sää(t, {0.4f, 0.5f, 0.4f, 0.0f, 0.5f}); // thunder only
    Keli(t.p);
    EXPECT_EQ(t.m.SäänKuva, SääKuva::Ukkonen);
    EXPECT_EQ(sääKuvanTeksti(t.m.SäänKuva), "Ukkosmyrsky");
    sää(t, {0.4f, 0.5f, 0.4f, 0.0f, 0.0f}); // both: hail wins
    Keli(t.p);
    EXPECT_EQ(t.m.SäänKuva, SääKuva::Raekuuro);
    EXPECT_EQ(sääKuvanTeksti(t.m.SäänKuva), "Raekuuro");
    EXPECT_EQ(t.m.SääTyyppi, 2); // the kind itself stays
    // Aurinkoa starts at 0, so the first day gives 0.4, kind 2's share. The second day decays that
    // by 0.92 and adds 0.4 again.
    EXPECT_FLOAT_EQ(t.m.Aurinkoa, 0.4f * 0.92f + 0.4f);
}

// Thunder comes on a draw below a twelfth, hail on one below a 25th.
TEST(Weather, ThunderAndHailByTheirDraws)
{
    struct Case { float ukkonen, rae; int16_t kuva; };
    // The cases sit on either side of 1/12 ≈ 0.0833 and 1/25 = 0.04: 0.08 thunders and 0.084 does
    // not, 0.039 hails and 0.0401 does not. A day with neither shows kind 2's own picture.
    for (Case c : {Case{0.08f, 0.5f, SääKuva::Ukkonen}, {0.084f, 0.5f, SääKuva::Aurinkopuolipilvinen},
                   {0.5f, 0.039f, SääKuva::Raekuuro}, {0.5f, 0.0401f, SääKuva::Aurinkopuolipilvinen}}) {
        TestPeli t;
        t.m.Kuukausi = 6;
        t.m.Vuodenaika = "Kesä";
        t.m.Lämpötila = 20;
        t.m.SääTyyppi = 2;
        sää(t, {0.4f, 0.5f, 0.4f, c.ukkonen, c.rae});
        Keli(t.p);
        EXPECT_EQ(t.m.SäänKuva, c.kuva) << c.ukkonen << " " << c.rae;
    }
}

TEST(Weather, ThunderNeedsWarmthAndClouds)
{
    // Thunder needs more than 15 degrees and a cloudy enough kind: 16 with kind 2 thunders, 15
    // does not, and clear kind 1 at 20 does not either.
    for (auto [lämpö, tyyppi, ukkonen] : {std::tuple{16, 2, true}, {15, 2, false}, {20, 1, false}}) {
        TestPeli t;
        t.m.Kuukausi = 7;
        t.m.Vuodenaika = "Kesä";
        t.m.Lämpötila = static_cast<int16_t>(lämpö);
        t.m.SääTyyppi = static_cast<int16_t>(tyyppi);
        sää(t, {0.4f, 0.5f, 0.4f, 0.0f, 0.5f});
        Keli(t.p);
        EXPECT_EQ(t.m.SäänKuva == SääKuva::Ukkonen, ukkonen) << lämpö << " " << tyyppi;
    }
}

TEST(Weather, RainBelowZeroIsSnow)
{
    struct Case { int16_t lämpö; int16_t tyyppi; int16_t kuva; };
    // Snow replaces rain only strictly below zero. Kinds 5 and 6 at −1 show snow, at 0 they show
    // the rain pictures, and a clear day at −10 stays sunny.
    for (Case c : {Case{-1, 5, SääKuva::Lumisateinen}, {-1, 6, SääKuva::Lumipyry}, {0, 5, SääKuva::Sadekuuro},
                   {0, 6, SääKuva::Sateinen}, {-10, 1, SääKuva::Aurinkoinen}}) {
        TestPeli t;
        t.m.Kuukausi = 1;
        t.m.Vuodenaika = "Talvi";
        t.m.Lämpötila = c.lämpö;
        t.m.SääTyyppi = c.tyyppi;
        sää(t, {0.4f, 0.5f, 0.4f, 0.5f, 0.5f}); // nothing moves; January keeps −30..0
        Keli(t.p);
        EXPECT_EQ(t.m.SäänKuva, c.kuva) << c.lämpö << " " << c.tyyppi;
    }
}

TEST(Weather, KindStaysWithinOneToSixAndFeedsTheAccumulators)
{
    TestPeli t;
    t.m.Kuukausi = 6;
    t.m.Vuodenaika = "Kesä";
    t.m.Lämpötila = 20;
    t.m.SääTyyppi = 0; // as after program start
    t.m.Vettä = 10;
    t.m.Aurinkoa = 5;
    // The kind draw 0 moves kind 0 up to 1, the lowest kind. Later, kind 6 with the draw 0.99
    // cannot go past 6.
    sää(t, {0.4f, 0.5f, 0.0f, 0.5f, 0.5f});
    Keli(t.p);
    EXPECT_EQ(t.m.SääTyyppi, 1);
    t.m.SääTyyppi = 6;
    sää(t, {0.4f, 0.5f, 0.99f, 0.5f, 0.5f});
    Keli(t.p);
    EXPECT_EQ(t.m.SääTyyppi, 6);
    // Each day multiplies both accumulators by 0.92 and adds the kind's share; kind 1 adds 0.8 sun
    // and kind 6 adds 0.8 rain. Vettä goes 10 → 9.2 → 9.2 · 0.92 + 0.8, and Aurinkoa goes 5 → 5.4
    // → 5.4 · 0.92. The casts repeat the float rounding after each step.
    EXPECT_FLOAT_EQ(t.m.Vettä, static_cast<float>(static_cast<float>(10 * 0.92) * 0.92 + 0.8));
    EXPECT_FLOAT_EQ(t.m.Aurinkoa, static_cast<float>(static_cast<float>(static_cast<float>(5 * 0.92) + 0.8) * 0.92));
}

TEST(Weather, UnknownSeasonOrMonthIsReportedAndTheRestRuns)
{
    TestPeli t;
    // Lower-case "talvi" is not a known season and 13 is not a month. Each is reported once, the
    // temperature is left at 50 even though it is outside every bound, and the rest of the day
    // still draws.
    t.m.Kuukausi = 13;
    t.m.Vuodenaika = "talvi";
    t.m.Lämpötila = 50;
    Keli(t.p);
    EXPECT_EQ(t.ui.ilmoitukset, (std::vector<std::string>{"Vorna havaitsi virheen vuodenajan asetemuutoksessa!",
                                                         "Ongelma säätilan tarkastuksessa. Tuntematon kuukausi"}));
    EXPECT_EQ(t.m.Lämpötila, 50);
    EXPECT_EQ(t.rnd.nostoja(), 4u); // no temperature step; pull, kind, thunder, hail
}

TEST(Weather, TemperatureReadout)
{
    // Zero and positive values carry a plus sign, and the unit text is lower-case "°c".
    EXPECT_EQ(lämpötilanTeksti(0), "+0 °c");
    EXPECT_EQ(lämpötilanTeksti(23), "+23 °c");
    EXPECT_EQ(lämpötilanTeksti(-7), "-7 °c");
    // The colours are checked only at these sample temperatures.
    EXPECT_EQ(lämpötilanVäri(0), (Väri{125, 120, 0}));
    EXPECT_EQ(lämpötilanVäri(20), (Väri{225, 80, 40}));
    EXPECT_EQ(lämpötilanVäri(30), (Väri{255, 60, 60}));
    EXPECT_EQ(lämpötilanVäri(-10), (Väri{140, 90, 255}));
    EXPECT_EQ(lämpötilanVäri(-40), (Väri{0, 0, 255}));
}

TEST(Weather, PicturesByIndex)
{
    const char* tiedostot[10] = {"aurinkoinen", "aurinkopuolipilvinen", "aurinkopilvinen", "pilvinen", "sadekuuro",
                                 "sateinen",    "lumisateinen",         "lumipyry",        "ukkonen",  "raekuuro"};
    for (int16_t i = 0; i < 10; ++i)
        EXPECT_EQ(sääKuvanTiedosto(i), std::string("\\kuvat\\sää\\") + tiedostot[i] + ".gif");
    // Index 10 lies past the last picture and gives an empty file name and an empty text.
    EXPECT_EQ(sääKuvanTiedosto(10), "");
    EXPECT_EQ(sääKuvanTeksti(10), "");
}

// The day's temperature step by season: from −2 up to +2, +4, +2 and +1.
TEST(Weather, TemperatureStepBySeason)
{
    struct Case { const char* vuodenaika; int16_t ylin; };
    // u = 0 is the bottom of every season's range, −2. A u just below 1 is its top, which is 4 in
    // spring and only 1 in autumn.
    for (Case c : {Case{"Talvi", 2}, {"Kevät", 4}, {"Kesä", 2}, {"Syksy", 1}})
        for (auto [u, askel] : {std::pair{0.0f, int16_t{-2}}, {0.99999994f, c.ylin}}) {
            TestPeli t;
            t.m.Kuukausi = 6; // 10..32: no pull from 20
            t.m.Vuodenaika = c.vuodenaika;
            t.m.Lämpötila = 20;
            sää(t, {u, 0.5f, 0.5f, 0.5f, 0.5f});
            Keli(t.p);
            EXPECT_EQ(t.m.Lämpötila, 20 + askel) << c.vuodenaika << " " << u;
        }
}

// Each weather kind's picture, tooltip and share of sunshine or rain, above and below zero.
TEST(Weather, PictureTextAndAccumulatorByKind)
{
    // Each row covers one kind: its picture and text above zero, then below zero, then its daily
    // share of sunshine and rain.
    struct Rivi { int16_t tyyppi; int16_t kuva; const char* teksti; int16_t kuvaPakkasella; const char* tekstiPakkasella;
                  float aurinkoa, vettä; };
    const Rivi rivit[] = {
        {1, 0, "Aurinko paistaa, taivas on kirkas", 0, "Aurinko paistaa, taivas on kirkas", 0.8f, 0},
        {2, 1, "Aurinko paistaa, mutta pilviä taivaalla", 1, "Aurinko paistaa, mutta pilviä taivaalla", 0.4f, 0},
        {3, 2, "Puolipilvistä", 2, "Puolipilvistä", 0.2f, 0},
        {4, 3, "Pilvistä", 3, "Pilvistä", 0, 0.2f},
        {5, 4, "Pilvistä ja paikoittain sateita", 6, "Pilvistä ja paikoittain lumisadetta", 0, 0.4f},
        {6, 5, "Sateista", 7, "Lumisadetta", 0, 0.8f},
    };
    // Each kind runs once above zero and once below. Only kinds 5 and 6 change, to the snow
    // pictures 6 and 7.
    for (const Rivi& r : rivit)
        for (bool pakkanen : {false, true}) {
            SCOPED_TRACE(std::to_string(r.tyyppi) + (pakkanen ? " below zero" : ""));
            TestPeli t;
            t.m.Kuukausi = pakkanen ? 1 : 5; // −30..0 or 5..20
            t.m.Vuodenaika = pakkanen ? "Talvi" : "Kesä";
            // 5 is on May's lower bound and −1 is inside January's, so with a step of 0 neither is
            // pulled. The accumulators start at 0, so after one day they equal the kind's share.
            t.m.Lämpötila = pakkanen ? -1 : 5;
            t.m.SääTyyppi = r.tyyppi;
            sää(t, {0.4f, 0.5f, 0.5f, 0.5f, 0.5f}); // nothing moves, no thunder, no hail
            Keli(t.p);
            ASSERT_EQ(t.m.SääTyyppi, r.tyyppi);
            EXPECT_EQ(t.m.SäänKuva, pakkanen ? r.kuvaPakkasella : r.kuva);
            EXPECT_EQ(sääKuvanTeksti(t.m.SäänKuva), pakkanen ? r.tekstiPakkasella : r.teksti);
            EXPECT_FLOAT_EQ(t.m.Aurinkoa, r.aurinkoa);
            EXPECT_FLOAT_EQ(t.m.Vettä, r.vettä);
        }
    // Pictures 8 and 9 come only from thunder and hail, never from a kind.
    EXPECT_EQ(sääKuvanTeksti(8), "Ukkosmyrsky");
    EXPECT_EQ(sääKuvanTeksti(9), "Raekuuro");
}

// Hail needs 1..29 degrees and a clear or half-clear sky.
TEST(Weather, HailNeedsAMildSunnyDay)
{
    struct Case { uint8_t kuukausi; const char* vuodenaika; float askel; int16_t lämpö, tyyppi; bool rae; };
    // Hail is bounded at both ends: 1 and 29 degrees hail, 0 and 30 do not, and kind 3 does not
    // even at 20. September's autumn draw 0.5 and July's summer draw 0.4 both give a step of 0.
    for (Case c : {Case{9, "Syksy", 0.5f, 1, 1, true}, {9, "Syksy", 0.5f, 0, 1, false}, {7, "Kesä", 0.4f, 29, 2, true},
                   {7, "Kesä", 0.4f, 30, 2, false}, {7, "Kesä", 0.4f, 20, 3, false}}) {
        TestPeli t;
        t.m.Kuukausi = c.kuukausi;
        t.m.Vuodenaika = c.vuodenaika;
        t.m.Lämpötila = c.lämpö;
        t.m.SääTyyppi = c.tyyppi;
        sää(t, {c.askel, 0.5f, 0.5f, 0.5f, 0.0f}); // the hail draw hits
        Keli(t.p);
        // Stops the case if the step moved the temperature, because the hail bound must be tested
        // at exactly that degree.
        ASSERT_EQ(t.m.Lämpötila, c.lämpö);
        EXPECT_EQ(t.m.SäänKuva == SääKuva::Raekuuro, c.rae) << c.lämpö << " " << c.tyyppi;
    }
}
