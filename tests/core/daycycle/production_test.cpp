// The day's production: feed plant, forest, gardens, fields and processing buildings.
#include "core/daycycle/production.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/state/limits.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using L = TuoteLaji::Arvo;
using R = RakennusLaji::Arvo;
using K = TyöntekijäLaji::Arvo;

namespace {

PäivänArvot tilaa(Muuttujat& m)
{
    m.VarastonKoko = 10000;
    m.Vuodenaika = "Kesä";
    m.TuotantoTaso.fill(100);
    return {};
}

} // namespace

TEST(Production, MillNeedsMoreGrainThanItsAmount)
{
    for (auto [vilja, jauho, jää] : {std::tuple{7.0f, 0.0f, 7.0f}, {8.0f, 14.0f, 1.0f}}) {
        TestPeli t;
        const PäivänArvot a = tilaa(t.m);
        t.m.Rakennus[R::Mylly] = 1;
        t.m.Työntekijät[K::Mylläri] = 1;
        t.m.OmatTarvikkeet[Tarvike::SuuriLämminvesivaraaja] = true;
        t.m.Varasto[L::Vilja] = vilja;
        t.rnd.käsikirjoita({0.99f}); // floor(3u) + 4 + 1 = 7
        Työyksikkö(t.p, a, Yksikkö::Mylly);
        EXPECT_EQ(t.m.Varasto[L::Jauho], jauho);
        EXPECT_EQ(t.m.Varasto[L::Vilja], jää);
    }
}

// Every worker takes his turn: one whose input is short makes nothing and the next tries again.
TEST(Production, EachMillerInTurnTriesTheGrainLeft)
{
    struct Case { float vilja, jauho, jää; };
    for (Case c : {Case{10, 12, 4}, {6, 8, 2}}) {
        TestPeli t;
        const PäivänArvot a = tilaa(t.m);
        t.m.Rakennus[R::Mylly] = 1;
        t.m.Työntekijät[K::Mylläri] = 2;
        t.m.Varasto[L::Vilja] = c.vilja;
        t.rnd.käsikirjoita({0.99f, 0.0f}); // 6, then 4
        Työyksikkö(t.p, a, Yksikkö::Mylly);
        EXPECT_EQ(t.m.Varasto[L::Jauho], c.jauho) << c.vilja;
        EXPECT_EQ(t.m.Varasto[L::Vilja], c.jää) << c.vilja;
    }
}

TEST(Production, BakerMakesBreadAndPastryWithTheSameAmount)
{
    TestPeli t;
    const PäivänArvot a = tilaa(t.m);
    t.m.Rakennus[R::Leipomo] = 1;
    t.m.Työntekijät[K::Leipuri] = 1;
    t.m.Varasto[L::Jauho] = 10;
    t.m.Varasto[L::Kananmuna] = 3;
    t.rnd.käsikirjoita({0.3f}); // floor(5u) + 5 = 6
    Työyksikkö(t.p, a, Yksikkö::Leipomo);
    EXPECT_EQ(t.m.Varasto[L::Leipä], 7.0f); // round(7.2)
    EXPECT_EQ(t.m.Varasto[L::Leivos], 0.0f);
    EXPECT_EQ(t.m.Varasto[L::Jauho], 4.0f);
    EXPECT_EQ(t.m.Varasto[L::Kananmuna], 3.0f);
    t.m.Varasto[L::Jauho] = 20;
    t.m.Varasto[L::Kananmuna] = 10;
    t.rnd.käsikirjoita({0.3f});
    Työyksikkö(t.p, a, Yksikkö::Leipomo);
    EXPECT_EQ(t.m.Varasto[L::Leipä], 14.0f);
    EXPECT_EQ(t.m.Varasto[L::Leivos], 5.0f); // round(4.8)
    EXPECT_EQ(t.m.Varasto[L::Jauho], 8.0f);
    EXPECT_EQ(t.m.Varasto[L::Kananmuna], 4.0f);
    t.m.Varasto[L::Jauho] = 30;
    t.m.Varasto[L::Kananmuna] = 20;
    t.rnd.käsikirjoita({0.6f}); // P = 8
    Työyksikkö(t.p, a, Yksikkö::Leipomo);
    EXPECT_EQ(t.m.Varasto[L::Leipä], 24.0f);  // round(14 + 9.6)
    EXPECT_EQ(t.m.Varasto[L::Leivos], 11.0f); // round(5 + 6.4)
    EXPECT_EQ(t.m.Varasto[L::Jauho], 14.0f);
    EXPECT_EQ(t.m.Varasto[L::Kananmuna], 12.0f);
}

// Pastry takes the bread's amount P again: eggs and the flour left after the bread must both be
// above P.
TEST(Production, PastryNeedsEggsAndFlourLeftAboveTheAmount)
{
    struct Case { float jauho, munat, leivos, jauhoJää, munatJää; };
    for (Case c : {Case{20, 6, 0, 14, 6}, {20, 7, 5, 8, 1}, {12, 10, 0, 6, 10}}) {
        TestPeli t;
        const PäivänArvot a = tilaa(t.m);
        t.m.Rakennus[R::Leipomo] = 1;
        t.m.Työntekijät[K::Leipuri] = 1;
        t.m.Varasto[L::Jauho] = c.jauho;
        t.m.Varasto[L::Kananmuna] = c.munat;
        t.rnd.käsikirjoita({0.3f}); // P = floor(5u) + 5 = 6
        Työyksikkö(t.p, a, Yksikkö::Leipomo);
        EXPECT_EQ(t.m.Varasto[L::Leipä], 7.0f) << c.jauho << " " << c.munat;
        EXPECT_EQ(t.m.Varasto[L::Leivos], c.leivos) << c.jauho << " " << c.munat;
        EXPECT_EQ(t.m.Varasto[L::Jauho], c.jauhoJää) << c.jauho << " " << c.munat;
        EXPECT_EQ(t.m.Varasto[L::Kananmuna], c.munatJää) << c.jauho << " " << c.munat;
    }
}

// The workers' motivation adds to each one's amount, in the buildings and in the forest.
TEST(Production, MotivationAddsToEachWorkersAmount)
{
    TestPeli t;
    const PäivänArvot a = tilaa(t.m);
    t.m.Rakennus[R::Mylly] = 1;
    t.m.Työntekijät[K::Mylläri] = 1;
    t.m.Motivaatio[K::Mylläri] = 2;
    t.m.Varasto[L::Vilja] = 100;
    t.rnd.käsikirjoita({0.0f}); // floor(3u) + 4 + 2 = 6
    Työyksikkö(t.p, a, Yksikkö::Mylly);
    EXPECT_EQ(t.m.Varasto[L::Jauho], 12.0f);
    EXPECT_EQ(t.m.Varasto[L::Vilja], 94.0f);
}

// A forester fells while his timber F is at most what is left of the hectare; his overtime hour
// is paid at a 50th of the wage, his weekend day at a 15th.
TEST(Production, EachForestersTimberAndPay)
{
    struct Case { int32_t jäljellä; int16_t motivaatio; bool viikonloppu; std::deque<float> nostot; float puu;
                  int32_t jää; float korvaus; };
    for (const Case& c : {Case{3, 0, false, {0.0f}, 3, 2, 0}, {100, -1, false, {0.0f}, 2, 99, 0},
                          {100, 0, true, {0.99f, 0.0f}, 4, 99, 22 + 73}}) {
        TestPeli t;
        tilaa(t.m);
        t.m.Työntekijät[K::Metsuri] = 1;
        t.m.Metsä = 5;
        t.m.MetsääJäljellä = c.jäljellä;
        t.m.Motivaatio[K::Metsuri] = c.motivaatio;
        t.m.Viikonloppu = c.viikonloppu;
        t.m.Ylityö[K::Metsuri] = c.viikonloppu;
        t.m.Palkka[K::Metsuri] = 1100;
        t.rnd.käsikirjoita(c.nostot);
        Metsätyöt(t.p);
        EXPECT_EQ(t.m.Varasto[L::Puu], c.puu) << c.jäljellä << " " << c.motivaatio;
        EXPECT_EQ(t.m.MetsääJäljellä, c.jää) << c.jäljellä << " " << c.motivaatio;
        EXPECT_EQ(t.m.Ylityökorvaukset, c.korvaus) << c.jäljellä << " " << c.motivaatio;
    }
}

// A store filled exactly to its size still lets the feed plant and every unit work.
TEST(Production, AStoreFilledExactlyToItsSizeStillWorks)
{
    TestPeli t;
    PäivänArvot a = tilaa(t.m);
    a.VarastonTäyttö = t.m.VarastonKoko;
    t.m.Pelto = 1;
    t.m.Rakennus[R::Rehuntuotanto] = 1;
    t.m.Rakennus[R::Mylly] = 1;
    t.m.Työntekijät[K::Mylläri] = 1;
    t.m.Varasto[L::Vilja] = 100;
    t.rnd.käsikirjoita({0.0f, 0.0f, 0.0f}); // the plant's grain, the field's hectare, the miller
    Tuotanto(t.p, a);
    EXPECT_FLOAT_EQ(t.m.Varasto[L::Rehu], 1.2f);
    EXPECT_EQ(t.m.Varasto[L::Jauho], 8.0f);
    EXPECT_EQ(t.m.Varasto[L::Vilja], 100.0f - 1 - 4);
}

// One worker of each unit with the crop base 2 and only the unit's own rate at 100: a weekday
// with the least draw, then a weekend with overtime, the largest draws (one overtime hour) and
// the unit's own items. A wage of 1100 pays floor(1100 / D1) for the hour and floor(1100 / D2)
// for the day.
TEST(Production, EachUnitByItsRow)
{
    using V = Tarvike::Arvo;
    namespace TT = TuotantoTasoLaji;
    struct Rivi {
        int yksikkö;
        R rakennus;
        K työntekijä;
        int taso; // -1: no rate
        std::vector<V> tarvikkeet;
        int raakaAine; // -1: none
        L tuote;
        float arki, viikonloppu;       // output of the two days
        int32_t arkiMäärä, pyhäMäärä;   // the amounts, the raw material used
        float korvaus;
    };
    const Rivi rivit[] = {
        {Yksikkö::Saha, R::Saha, K::Kirvesmies, TT::Saha, {}, L::Puu, L::Lauta, 5, 9, 4, 7, 22 + 73},
        {Yksikkö::Mehiläistarha, R::Mehiläistarha, K::Mehiläishoitaja, -1, {}, -1, L::Hunaja, 1, 9, 1, 9, 22 + 73},
        {Yksikkö::Kasvihuone, R::Kasvihuone, K::Puutarhuri, -1, {}, -1, L::Vihannes, 2, 4, 2, 4, 22 + 55},
        {Yksikkö::Marjatarha, R::Marjatarha, K::Puutarhuri, -1, {}, -1, L::Marja, 4, 11, 4, 11, 22 + 73},
        {Yksikkö::Meijeri, R::Meijeri, K::Meijerityöntekijä, TT::Meijeri, {}, L::Maito, L::Juusto, 4, 6, 6, 9, 20 + 55},
        {Yksikkö::Mylly, R::Mylly, K::Mylläri, TT::Mylly, {V::SuuriLämminvesivaraaja}, L::Vilja, L::Jauho, 8, 16, 4, 8,
         22 + 73},
        {Yksikkö::Ompelimo, R::Ompelimo, K::Ompelija, TT::Ompelimo, {V::Kutomakone, V::Teollisuusrukki}, L::Villa,
         L::Vaate, 3, 6, 4, 8, 22 + 73},
        {Yksikkö::Leipomo, R::Leipomo, K::Leipuri, TT::Leipomo, {V::Teollisuusuuni, V::SuuriLämminvesivaraaja},
         L::Jauho, L::Leipä, 6, 14, 5, 12, 22 + 73},
        {Yksikkö::Teurastamo, R::Teurastamo, K::Teurastaja, TT::Teurastamo, {}, L::Liha, L::Makkara, 3, 9, 3, 9,
         22 + 73},
        {Yksikkö::Viinitehdas, R::Viinitehdas, K::Viinimestari, TT::Viinitehdas,
         {V::Käymissäiliö, V::SuuriLämminvesivaraaja}, L::Marja, L::Viini, 3, 10, 4, 12, 22 + 73},
    };
    for (const Rivi& r : rivit) {
        for (bool pyhä : {false, true}) {
            TestPeli t;
            PäivänArvot a = tilaa(t.m);
            a.Satopohja = 2;
            t.m.TuotantoTaso.fill(0);
            if (r.taso >= 0)
                t.m.TuotantoTaso[r.taso] = 100;
            t.m.Rakennus[r.rakennus] = 1;
            t.m.Työntekijät[r.työntekijä] = 1;
            t.m.Palkka[r.työntekijä] = 1100;
            if (r.raakaAine >= 0)
                t.m.Varasto[r.raakaAine] = 100;
            t.m.Viikonloppu = pyhä;
            t.m.Ylityö[r.työntekijä] = pyhä;
            for (V v : r.tarvikkeet)
                t.m.OmatTarvikkeet[v] = pyhä;
            t.rnd.käsikirjoita(pyhä ? std::deque<float>{0.99f, 0.99f} : std::deque<float>{0.0f});
            Työyksikkö(t.p, a, r.yksikkö);
            SCOPED_TRACE(std::string("unit ") + std::to_string(r.yksikkö) + (pyhä ? " weekend" : " weekday"));
            EXPECT_EQ(t.m.Varasto[r.tuote], pyhä ? r.viikonloppu : r.arki);
            if (r.raakaAine >= 0) {
                EXPECT_EQ(t.m.Varasto[r.raakaAine], 100.0f - static_cast<float>(pyhä ? r.pyhäMäärä : r.arkiMäärä));
            }
            EXPECT_EQ(t.m.Ylityökorvaukset, pyhä ? r.korvaus : 0.0f);
        }
    }
}

TEST(Production, RateZeroUsesNothingAndRoundsTheOutput)
{
    TestPeli t;
    const PäivänArvot a = tilaa(t.m);
    t.m.TuotantoTaso[TuotantoTasoLaji::Saha] = 0;
    t.m.Rakennus[R::Saha] = 1;
    t.m.Työntekijät[K::Kirvesmies] = 2;
    t.m.Varasto[L::Puu] = 50;
    t.m.Varasto[L::Lauta] = 2.6f;
    Työyksikkö(t.p, a, Yksikkö::Saha);
    EXPECT_EQ(t.m.Varasto[L::Puu], 50.0f);
    EXPECT_EQ(t.m.Varasto[L::Lauta], 3.0f);
}

// The forest machine adds floor(3u) + 1 to a forester's timber: 1 to 3.
TEST(Production, TheForestMachineAddsOneToThree)
{
    for (auto [u, puu] : {std::pair{0.0f, 4.0f}, {0.99f, 7.0f}}) {
        TestPeli t;
        tilaa(t.m);
        t.m.Työntekijät[K::Metsuri] = 1;
        t.m.Metsä = 5;
        t.m.MetsääJäljellä = 100;
        t.m.OmatTarvikkeet[Tarvike::Metsäkone] = true;
        t.rnd.käsikirjoita({u, u});
        Metsätyöt(t.p);
        EXPECT_EQ(t.m.Varasto[L::Puu], puu) << u;
    }
}

TEST(Production, ThreeForestersFellNineADay)
{
    for (bool kone : {false, true}) {
        TestPeli t;
        tilaa(t.m);
        t.m.Työntekijät[K::Metsuri] = 3;
        t.m.Metsä = 5;
        t.m.MetsääJäljellä = 100;
        t.m.OmatTarvikkeet[Tarvike::Metsäkone] = kone;
        Metsätyöt(t.p);
        EXPECT_EQ(t.m.MetsääJäljellä, kone ? 82 : 91);
        EXPECT_EQ(t.m.MetsäKkTuotto, kone ? 18 : 9);
        EXPECT_GE(t.m.Varasto[L::Puu], kone ? 15.0f : 9.0f);
        EXPECT_LE(t.m.Varasto[L::Puu], kone ? 24.0f : 12.0f);
    }
}

TEST(Production, TheLastHectareAndItsLines)
{
    TestPeli t;
    tilaa(t.m);
    t.m.Työntekijät[K::Metsuri] = 1;
    t.m.Metsä = 1;
    t.m.MetsääJäljellä = 2; // less than any felling: set to 0, the hectare becomes waste land
    Metsätyöt(t.p);
    EXPECT_EQ(t.m.Metsä, 0.0f);
    EXPECT_EQ(t.m.Joutomaa, 1.0f);
    EXPECT_EQ(t.m.MetsääJäljellä, 100);
    EXPECT_TRUE(t.ui.tapahtumat.empty());
    t.m.MetsääJäljellä = 30;
    t.rnd.käsikirjoita({0.0f});
    Metsätyöt(t.p);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Metsurisi on kaatanut lähes kaiken metsäsi. 29 % jäljellä."});
    t.m.MetsääJäljellä = 2;
    Metsätyöt(t.p);
    EXPECT_EQ(test::viimeinen(t.ui.tapahtumat), "Metsurisi on kaatanut kaiken metsäsi.");
}

// The forest's lines come while the last hectare is felled (less than one hectare of forest), with
// the percent left when it is above 2 and below 50, every day the foresters are employed.
TEST(Production, TheLastHectaresLinesByWhatIsLeft)
{
    struct Case { float metsä; int32_t ennen; bool viikonloppu; const char* rivi; };
    for (Case c : {Case{0.5f, 51, false, nullptr}, {0.5f, 50, false, "Metsurisi on kaatanut lähes kaiken metsäsi. 49 % jäljellä."},
                   {0.5f, 4, false, "Metsurisi on kaatanut lähes kaiken metsäsi. 3 % jäljellä."},
                   {0.5f, 3, false, "Metsurisi on kaatanut kaiken metsäsi."}, {1, 30, false, nullptr},
                   {0, 30, true, "Metsurisi on kaatanut lähes kaiken metsäsi. 30 % jäljellä."}}) {
        TestPeli t;
        tilaa(t.m);
        t.m.Työntekijät[K::Metsuri] = 1;
        t.m.Metsä = c.metsä;
        t.m.MetsääJäljellä = c.ennen;
        t.m.Viikonloppu = c.viikonloppu; // no overtime: nothing felled, the line still comes
        t.rnd.käsikirjoita({0.0f}); // F = 3: one percent felled
        Metsätyöt(t.p);
        if (c.rivi)
            EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{c.rivi}) << c.metsä << " " << c.ennen;
        else
            EXPECT_TRUE(t.ui.tapahtumat.empty()) << c.metsä << " " << c.ennen;
    }
}

// A hectare is finished only below 1 % left: at 1 % it stays, also on a day nobody fells.
TEST(Production, AHectareWithOnePercentLeftStays)
{
    TestPeli t;
    tilaa(t.m);
    t.m.Työntekijät[K::Metsuri] = 1;
    t.m.Metsä = 3;
    t.m.MetsääJäljellä = 1;
    t.m.Viikonloppu = true; // no overtime: nobody fells today
    Metsätyöt(t.p);
    EXPECT_EQ(t.m.Metsä, 3.0f);
    EXPECT_EQ(t.m.Joutomaa, 0.0f);
    EXPECT_EQ(t.m.MetsääJäljellä, 1);
}

// Waste land at the hectare limit: the bare hectare stays forest and the cutting waits.
TEST(Production, ABareHectareWaitsWhileTheWasteLandIsFull)
{
    const auto metsuri = [](TestPeli& t, float joutomaa) {
        tilaa(t.m);
        t.m.Työntekijät[K::Metsuri] = 1;
        t.m.Metsä = 3;
        t.m.Joutomaa = joutomaa;
        t.m.MetsääJäljellä = 2;
        Metsätyöt(t.p);
    };
    TestPeli t;
    metsuri(t, enintäänHehtaareja - 0.5f);
    EXPECT_EQ(t.m.Metsä, 3.0f);
    EXPECT_EQ(t.m.Joutomaa, enintäänHehtaareja - 0.5f);
    EXPECT_EQ(t.m.MetsääJäljellä, 0);
    const float puuta = t.m.Varasto[L::Puu];
    Metsätyöt(t.p);
    EXPECT_EQ(t.m.Varasto[L::Puu], puuta); // nothing left to fell

    TestPeli tilaa1; // room for exactly one hectare more: it turns to waste land
    metsuri(tilaa1, enintäänHehtaareja - 1);
    EXPECT_EQ(tilaa1.m.Metsä, 2.0f);
    EXPECT_EQ(tilaa1.m.Joutomaa, static_cast<float>(enintäänHehtaareja));
    EXPECT_EQ(tilaa1.m.MetsääJäljellä, 100);
}

// The day's units run in their order, so each uses what the one before made that day: the
// foresters' timber goes to the sawmill, the berries to the winery, the flour to the bakery.
TEST(Production, EachUnitUsesWhatTheOneBeforeMadeToday)
{
    TestPeli t;
    PäivänArvot a = tilaa(t.m);
    t.m.Lämpötila = -40; // the crop base is 5
    t.m.Työntekijät[K::Metsuri] = 1;
    t.m.Motivaatio[K::Metsuri] = 3;
    t.m.Metsä = 5;
    t.m.MetsääJäljellä = 100;
    for (auto [rakennus, työntekijä] : {std::pair{R::Saha, K::Kirvesmies}, {R::Marjatarha, K::Puutarhuri},
                                       {R::Viinitehdas, K::Viinimestari}, {R::Mylly, K::Mylläri},
                                       {R::Leipomo, K::Leipuri}}) {
        t.m.Rakennus[rakennus] = 1;
        t.m.Työntekijät[työntekijä] = 1;
    }
    t.m.Varasto[L::Vilja] = 10;
    t.rnd.käsikirjoita(std::deque<float>(6, 0.0f));
    Tuotanto(t.p, a);
    EXPECT_EQ(t.m.Varasto[L::Puu], 6.0f - 4);    // felled 3 + 3, sawn 4
    EXPECT_EQ(t.m.Varasto[L::Lauta], 5.0f);      // round(1.3 × 4)
    EXPECT_EQ(t.m.Varasto[L::Marja], 10.0f - 4); // picked floor(2 × 5), pressed 4
    EXPECT_EQ(t.m.Varasto[L::Viini], 3.0f);      // round(0.8 × 4)
    EXPECT_EQ(t.m.Varasto[L::Jauho], 8.0f - 5);  // ground 2 × 4, baked 5
    EXPECT_EQ(t.m.Varasto[L::Leipä], 6.0f);      // round(1.2 × 5)
}

TEST(Production, FeedPlantDrawsBeforeTheStoreGate)
{
    TestPeli t;
    PäivänArvot a = tilaa(t.m);
    t.m.Pelto = 1;
    t.m.Rakennus[R::Rehuntuotanto] = 1;
    t.m.Rakennus[R::Mylly] = 1;
    t.m.Varasto[L::Vilja] = 2;
    Rehutehdas(t.p, a); // estimate 0 with a mill: one grain
    EXPECT_FLOAT_EQ(t.m.Varasto[L::Rehu], 1.2f);
    EXPECT_EQ(t.m.Varasto[L::Vilja], 1.0f);
    EXPECT_EQ(t.m.RehuaTuotettu, 1);
    EXPECT_EQ(t.m.ViljaaKäytetty, 1);

    // Over-full store: the plant still draws, nothing else works.
    t.m.Varasto[L::Vilja] = 100;
    t.m.Työntekijät[K::Metsuri] = 2;
    a.VarastonTäyttö = t.m.VarastonKoko + 1;
    const uint64_t ennen = t.rnd.nostoja();
    Tuotanto(t.p, a);
    EXPECT_EQ(t.rnd.nostoja(), ennen + 1);
    EXPECT_EQ(t.m.Varasto[L::Vilja], 100.0f);
    EXPECT_EQ(t.m.MetsäKkTuotto, 0);
}

TEST(Production, FeedPlantCapsTheGrainByLevel)
{
    TestPeli t;
    PäivänArvot a = tilaa(t.m);
    a.Rehuntarve = 10000;
    t.m.Pelto = 1;
    t.m.Rakennus[R::Rehuntuotanto] = 2;
    t.m.Varasto[L::Vilja] = 1000;
    t.rnd.käsikirjoita({0.01f}); // no mill: floor(5000 × 0.01) + 1 = 50, above the cap of 17
    Rehutehdas(t.p, a);
    EXPECT_EQ(t.m.Varasto[L::Vilja], 983.0f);
    EXPECT_FLOAT_EQ(t.m.Varasto[L::Rehu], 17 * 1.2f);
    t.m.Varasto[L::Vilja] = 50; // the stock must be above the uncapped amount (50)
    t.rnd.käsikirjoita({0.01f});
    Rehutehdas(t.p, a);
    EXPECT_EQ(t.m.Varasto[L::Vilja], 50.0f);
}

// The plant's grain is floor(need / 2 × u) + 1, or with a mill of any level floor(need / 5 × u) + 1:
// a need of 10 and a draw of a half make 3, or 2 with the mill.
TEST(Production, FeedPlantTakesLessGrainWithAMill)
{
    for (auto [mylly, vilja] : {std::pair{uint8_t{0}, 3}, {uint8_t{1}, 2}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        a.Rehuntarve = 10;
        t.m.Pelto = 1;
        t.m.Rakennus[R::Rehuntuotanto] = 1;
        t.m.Rakennus[R::Mylly] = mylly;
        t.m.Varasto[L::Vilja] = 100;
        t.rnd.käsikirjoita({0.5f});
        Rehutehdas(t.p, a);
        EXPECT_FLOAT_EQ(t.m.Varasto[L::Rehu], 1.2f * vilja) << int(mylly);
        EXPECT_EQ(t.m.ViljaaKäytetty, vilja) << int(mylly);
    }
}

// The plant's grain is scaled by its own production rate only.
TEST(Production, FeedPlantScalesByItsOwnRate)
{
    struct Case { uint8_t taso; float vilja; int32_t rehu; };
    for (auto [taso, vilja, rehu] : {Case{50, 25, 30}, {100, 50, 60}, {26, 13, 16}, {0, 0, 0}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        a.Rehuntarve = 10000;
        t.m.TuotantoTaso.fill(100 - taso);
        t.m.TuotantoTaso[TuotantoTasoLaji::Rehuntuotanto] = taso;
        t.m.Pelto = 1;
        t.m.Rakennus[R::Rehuntuotanto] = 5;
        t.m.Varasto[L::Vilja] = 1000;
        t.rnd.käsikirjoita({0.01f}); // no mill: floor(5000 × 0.01) + 1 = 50 at rate 100
        Rehutehdas(t.p, a);
        EXPECT_EQ(t.m.Varasto[L::Vilja], 1000 - vilja) << int(taso);
        EXPECT_EQ(t.m.ViljaaKäytetty, static_cast<int32_t>(vilja)) << int(taso);
        EXPECT_EQ(t.m.RehuaTuotettu, rehu) << int(taso); // round(1.2 × 13) = 16
    }
}

// The grain the plant takes is capped at the level cubed plus 9; it needs fields and its level.
TEST(Production, FeedPlantCapsByEveryLevel)
{
    for (auto [taso, katto] : {std::pair<uint8_t, float>{1, 10}, {2, 17}, {3, 36}, {4, 73}, {5, 134}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        a.Rehuntarve = 10000;
        t.m.Pelto = 1;
        t.m.Rakennus[R::Rehuntuotanto] = taso;
        t.m.Varasto[L::Vilja] = 10000;
        t.rnd.käsikirjoita({0.5f});
        Rehutehdas(t.p, a);
        EXPECT_EQ(t.m.Varasto[L::Vilja], 10000 - katto) << int(taso);
    }
    for (auto [pelto, taso] : {std::pair<float, uint8_t>{0, 1}, {1, 0}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        t.m.Pelto = pelto;
        t.m.Rakennus[R::Rehuntuotanto] = taso;
        t.m.Varasto[L::Vilja] = 100;
        Rehutehdas(t.p, a);
        EXPECT_EQ(t.m.Varasto[L::Vilja], 100.0f) << pelto << " " << int(taso);
        EXPECT_EQ(t.rnd.nostoja(), 0u);
    }
}

// The day's crop base: the season, the irrigation, the warmth and the sunshine times the rain.
TEST(Production, CropBaseBySeasonWarmthAndWeather)
{
    struct Case { const char* kausi; bool kastelu; int16_t lämpö; float vettä, aurinkoa, pohja; };
    for (Case c : {Case{"Kevät", false, -40, 0, 0, 3}, {"Kesä", false, -40, 0, 0, 5}, {"Syksy", false, -40, 0, 0, 6},
                   {"Kesä", true, -40, 0, 0, 6}, {"Kesä", false, 18, 0, 0, 6}, {"Kesä", false, -32, 0, 0, 5},
                   {"Kesä", false, -31, 0, 0, 5.02f}, {"Kesä", false, -40, 2, 5, 7}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        t.m.Vuodenaika = c.kausi;
        t.m.OmatTarvikkeet[Tarvike::Kastelujärjestelmä] = c.kastelu;
        t.m.Lämpötila = c.lämpö;
        t.m.Vettä = c.vettä;
        t.m.Aurinkoa = c.aurinkoa;
        Sadot(t.p, a);
        EXPECT_FLOAT_EQ(a.Satopohja, c.pohja) << c.kausi << " " << c.lämpö;
    }
}

// A bee garden beside the gardeners' berry garden raises the base by its own level.
TEST(Production, BerryGardenTakesTheBeeGardensLevel)
{
    for (uint8_t mehiläiset : {uint8_t{1}, uint8_t{2}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        t.m.Lämpötila = -40;
        t.m.Rakennus[R::Mehiläistarha] = mehiläiset;
        t.m.Rakennus[R::Marjatarha] = 1;
        t.m.Työntekijät[K::Puutarhuri] = 1;
        t.rnd.käsikirjoita({0.0f});
        Sadot(t.p, a);
        EXPECT_EQ(a.Satopohja, 5.0f + mehiläiset);
        EXPECT_EQ(t.m.Varasto[L::Marja], 2 * (5.0f + mehiläiset)); // floor(2 × Y + 7 × 0)
    }
}

// A plant's product is rounded from its share of the raw material, halves to even: the sewing
// shop's clothes are round(0.75 × P), six kilos of wool make 4.5 and so 4; the dairy's cheese is
// round(0.65 × P), ten litres make 6.5 and so 6.
TEST(Production, APlantsProductIsRoundedFromItsShare)
{
    struct Rivi {
        const char* nimi;
        Yksikkö::Arvo yksikkö;
        R rakennus;
        K tekijä;
        int16_t motivaatio;
        L raaka, tuote;
        float raakaaJäljellä, tuotetta;
    };
    const Rivi rivit[] = {
        {"clothes", Yksikkö::Ompelimo, R::Ompelimo, K::Ompelija, 1, L::Villa, L::Vaate, 94.0f, 4.0f}, // floor(2u) + 4 + 1 = 6
        {"cheese", Yksikkö::Meijeri, R::Meijeri, K::Meijerityöntekijä, 2, L::Maito, L::Juusto, 90.0f, 6.0f}, // floor(3u) + 6 + 2 = 10
    };
    for (const Rivi& r : rivit) {
        TestPeli t;
        const PäivänArvot a = tilaa(t.m);
        t.m.Rakennus[r.rakennus] = 1;
        t.m.Työntekijät[r.tekijä] = 1;
        t.m.Motivaatio[r.tekijä] = r.motivaatio;
        t.m.Varasto[r.raaka] = 100;
        t.rnd.käsikirjoita({0.99f});
        Työyksikkö(t.p, a, r.yksikkö);
        EXPECT_EQ(t.m.Varasto[r.raaka], r.raakaaJäljellä) << r.nimi;
        EXPECT_EQ(t.m.Varasto[r.tuote], r.tuotetta) << r.nimi;
    }
}

TEST(Production, WeekendWorkNeedsOvertimeAndWinterStopsTheGardens)
{
    TestPeli t;
    PäivänArvot a = tilaa(t.m);
    t.m.Viikonloppu = true;
    t.m.Rakennus[R::Meijeri] = 1;
    t.m.Työntekijät[K::Meijerityöntekijä] = 1;
    t.m.Varasto[L::Maito] = 100;
    Työyksikkö(t.p, a, Yksikkö::Meijeri);
    EXPECT_EQ(t.m.Varasto[L::Maito], 100.0f);
    EXPECT_EQ(t.m.Ylityökorvaukset, 0.0f);
    t.m.Ylityö[K::Meijerityöntekijä] = true;
    t.m.Palkka[K::Meijerityöntekijä] = 5500;
    t.rnd.käsikirjoita({0.6f, 0.0f}); // one overtime hour, then floor(3u) + 6 + 1 = 7
    Työyksikkö(t.p, a, Yksikkö::Meijeri);
    EXPECT_EQ(t.m.Varasto[L::Maito], 93.0f);
    EXPECT_EQ(t.m.Varasto[L::Juusto], 5.0f); // round(4.55)
    EXPECT_EQ(t.m.Ylityökorvaukset, 100.0f + 275.0f);

    TestPeli w;
    PäivänArvot b = tilaa(w.m);
    w.m.Vuodenaika = "Talvi";
    w.m.Pelto = 10;
    w.m.Rakennus[R::Kasvihuone] = 1;
    w.m.Työntekijät[K::Puutarhuri] = 2;
    Sadot(w.p, b);
    EXPECT_EQ(w.rnd.nostoja(), 0u);
    EXPECT_EQ(w.m.Varasto[L::Vihannes], 0.0f);
}

TEST(Production, BeeAndBerryGardensRaiseTheCropBase)
{
    // The beekeeper works on the raised base: floor((Y + 6) × 0.5) + 1.
    for (auto [marjat, hunaja] : {std::pair{uint8_t{1}, 7.0f}, {uint8_t{3}, 8.0f}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        t.m.Lämpötila = -40; // no warmth term
        t.m.Rakennus[R::Mehiläistarha] = 1;
        t.m.Rakennus[R::Marjatarha] = marjat;
        t.m.Työntekijät[K::Mehiläishoitaja] = 1;
        t.rnd.käsikirjoita({0.5f});
        Sadot(t.p, a);
        EXPECT_EQ(a.Satopohja, 5.0f + marjat);
        EXPECT_EQ(t.m.Varasto[L::Hunaja], hunaja);
    }
}

// The fields draw once for each of round(Pelto) hectares, halves to the even one.
TEST(Production, FieldsDrawForEachRoundedHectare)
{
    for (auto [pelto, nostoja] : {std::pair{2.6f, 3u}, {2.5f, 2u}, {3.5f, 4u}, {1.0f, 1u}, {0.5f, 0u}}) {
        TestPeli t;
        PäivänArvot a = tilaa(t.m);
        t.m.Pelto = pelto;
        Sadot(t.p, a);
        EXPECT_EQ(t.rnd.nostoja(), nostoja) << pelto;
    }
}

TEST(Production, FieldsYieldGrainWithoutWorkers)
{
    TestPeli t;
    PäivänArvot a = tilaa(t.m);
    t.m.Vuodenaika = "Syksy";
    t.m.Lämpötila = -40;
    t.m.Pelto = 10;
    t.m.KäytäLannoitetta = true;
    t.m.Varasto[L::Lannoite] = 12; // 12 \ 3 = 4 hectares' worth, below the field
    t.rnd.käsikirjoita(std::deque<float>(10, 0.99f));
    Sadot(t.p, a);
    EXPECT_EQ(t.m.Varasto[L::Lannoite], 8.0f);
    // floor(6 + 0.4) × 0.99 × 0.1 per hectare, ten hectares.
    EXPECT_EQ(t.m.Varasto[L::Vilja], 5.0f);
    EXPECT_EQ(t.m.PeltoKkTuotto, 6);

    // Manure for every hectare: floor(6 + 0.1 × 10) = 7 a hectare.
    TestPeli täysi;
    PäivänArvot c = tilaa(täysi.m);
    täysi.m.Vuodenaika = "Syksy";
    täysi.m.Lämpötila = -40;
    täysi.m.Pelto = 10;
    täysi.m.KäytäLannoitetta = true;
    täysi.m.Varasto[L::Lannoite] = 30;
    täysi.rnd.käsikirjoita(std::deque<float>(10, 0.99f));
    Sadot(täysi.p, c);
    EXPECT_EQ(täysi.m.Varasto[L::Lannoite], 20.0f);
    EXPECT_EQ(täysi.m.Varasto[L::Vilja], 6.0f); // floor(10 × 7 × 0.99 × 0.1)

    // No manure adds nothing to a base of 6.9: floor(6.9) = 6 a hectare.
    TestPeli ilman;
    PäivänArvot d = tilaa(ilman.m);
    ilman.m.Vuodenaika = "Syksy";
    ilman.m.Lämpötila = 13; // (13 + 32) × 0.02 = 0.9
    ilman.m.Pelto = 10;
    ilman.rnd.käsikirjoita(std::deque<float>(10, 0.99f));
    Sadot(ilman.p, d);
    EXPECT_EQ(ilman.m.Varasto[L::Vilja], 5.0f); // floor(10 × 6 × 0.99 × 0.1)

    // A field smaller than the manure's share takes only its hectares' worth.
    TestPeli pieni;
    PäivänArvot b = tilaa(pieni.m);
    pieni.m.Lämpötila = -40;
    pieni.m.Pelto = 2;
    pieni.m.KäytäLannoitetta = true;
    pieni.m.Varasto[L::Lannoite] = 30;
    Sadot(pieni.p, b);
    EXPECT_EQ(pieni.m.Varasto[L::Lannoite], 28.0f);
}
