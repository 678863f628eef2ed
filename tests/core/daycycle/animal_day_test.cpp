// The packing plant, the store fill, the animal products, feeding and the feed warning.
#include "core/daycycle/animal_day.h"

#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using L = TuoteLaji::Arvo;

TEST(AnimalProducts, OneCowsMilkByCondition)
{
    struct Case { int16_t kunto; bool kone; float u; float maito; };
    for (Case c : {Case{0, false, 0.0f, 3}, {0, false, 0.99f, 4}, {100, false, 0.0f, 3}, {100, false, 0.99f, 8},
                   {0, true, 0.99f, 5}, {100, true, 0.99f, 9}, {100, false, 0.5f, 6}}) {
        TestPeli t;
        t.m.VarastonKoko = 100;
        t.m.Kunto = c.kunto;
        t.m.OmatTarvikkeet[Tarvike::Lypsykone] = c.kone;
        t.m.Eläinmäärät[E::Nauta][G::Naaraat] = 1;
        t.rnd.käsikirjoita({c.u, 0.99f});
        PäivänArvot a;
        EläintenTuotteet(t.p, a);
        EXPECT_EQ(t.m.Varasto[L::Maito], c.maito) << c.kunto << " " << c.u;
        EXPECT_EQ(t.m.Varasto[L::Lannoite], 0.0f); // floor(0.5 × floor(K × 1 × u)) stays 0 below K 2
        EXPECT_EQ(t.rnd.nostoja(), 2u);
    }
}

// Each adult group alone, ten head at condition 100 (K = 1.5), with the highest and the lowest
// draws, and with its equipment: what it adds to milk, wool, eggs and manure.
TEST(AnimalProducts, EachGroupsProductsByItsRow)
{
    struct Rivi { E laji; G ryhmä; L tuote; Tarvike::Arvo kone; float ylin, alin, koneella, lanta; };
    const Rivi rivit[] = {
        // species, group, product, its equipment, product at u≈1, at u = 0, at u≈1 with it, manure at u≈1
        {E::Nauta, G::Naaraat, L::Maito, Tarvike::Lypsykone, 80, 30, 90, 7},
        {E::Nauta, G::Urokset, L::Maito, Tarvike::Lypsykone, 0, 0, 0, 7},
        {E::Lammas, G::Naaraat, L::Villa, Tarvike::Kerimäkone, 60, 20, 70, 2},
        {E::Lammas, G::Urokset, L::Villa, Tarvike::Kerimäkone, 20, 10, 20, 2},
        {E::Kana, G::Naaraat, L::Kananmuna, Tarvike::UVValot, 20, 0, 30, 4},
        {E::Kana, G::Urokset, L::Kananmuna, Tarvike::UVValot, 0, 0, 0, 4},
        {E::Sika, G::Naaraat, L::Lannoite, Tarvike::Lantasäiliö, 20, 0, 30, 20},
        {E::Sika, G::Urokset, L::Lannoite, Tarvike::Lantasäiliö, 20, 0, 30, 20},
        {E::Kettu, G::Naaraat, L::Turkki, Tarvike::Lantasäiliö, 0, 0, 0, 0},
        {E::Hevonen, G::Urokset, L::Maito, Tarvike::Lypsykone, 0, 0, 0, 0},
        {E::Nauta, G::Nuoret, L::Maito, Tarvike::Lypsykone, 0, 0, 0, 0},
        {E::Lammas, G::Vastasyntyneet, L::Villa, Tarvike::Kerimäkone, 0, 0, 0, 0},
    };
    for (const Rivi& r : rivit)
        for (auto [u, kone] : {std::pair{0.99999994f, false}, {0.0f, false}, {0.99999994f, true}}) {
            SCOPED_TRACE(std::to_string(r.laji) + "/" + std::to_string(r.ryhmä) + " u " + std::to_string(u) + (kone ? " with it" : ""));
            TestPeli t;
            t.m.VarastonKoko = 1000;
            t.m.Kunto = 100;
            t.m.OmatTarvikkeet[r.kone] = kone;
            t.m.Eläinmäärät[r.laji][r.ryhmä] = 10;
            t.rnd.käsikirjoita(std::deque<float>(20, u));
            PäivänArvot a;
            EläintenTuotteet(t.p, a);
            EXPECT_EQ(t.m.Varasto[r.tuote], kone ? r.koneella : u > 0 ? r.ylin : r.alin);
            if (r.tuote != L::Lannoite && !kone) {
                EXPECT_EQ(t.m.Varasto[L::Lannoite], u > 0 ? r.lanta : 0);
            }
            float muut = 0;
            for (int k = 0; k < TuoteLaji::Lukumäärä; ++k)
                if (k != r.tuote && k != L::Lannoite)
                    muut += t.m.Varasto[k];
            EXPECT_EQ(muut, 0.0f);
        }
}

// A pig's manure is floor((Kunto / 50 + 0.5) × u): at condition 100 a draw of 0.39 gives 0, one of
// 0.4 gives 1.
TEST(AnimalProducts, PigManureAtItsFirstWholeKilo)
{
    for (auto [u, lanta] : {std::pair{0.39f, 0.0f}, {0.4f, 1.0f}}) {
        TestPeli t;
        t.m.VarastonKoko = 1000;
        t.m.Kunto = 100;
        t.m.Eläinmäärät[E::Sika][G::Naaraat] = 1;
        t.rnd.käsikirjoita({u});
        PäivänArvot a;
        EläintenTuotteet(t.p, a);
        EXPECT_EQ(t.m.Varasto[L::Lannoite], lanta) << u;
    }
}

// A group of one head makes its products too: each product and each manure heap is one draw, though
// a lone bull's or rooster's manure rounds to nothing.
TEST(AnimalProducts, AGroupOfOneTakesItsDraws)
{
    struct Rivi { E laji; G ryhmä; uint64_t nostoja; };
    for (Rivi r : {Rivi{E::Nauta, G::Naaraat, 2}, {E::Nauta, G::Urokset, 1}, {E::Lammas, G::Naaraat, 2},
                   {E::Lammas, G::Urokset, 2}, {E::Kana, G::Naaraat, 2}, {E::Kana, G::Urokset, 1},
                   {E::Sika, G::Naaraat, 1}, {E::Sika, G::Urokset, 1}, {E::Kettu, G::Urokset, 0},
                   {E::Hevonen, G::Naaraat, 0}}) {
        TestPeli t;
        t.m.VarastonKoko = 1000;
        t.m.Kunto = 100;
        t.m.Eläinmäärät[r.laji][r.ryhmä] = 1;
        PäivänArvot a;
        EläintenTuotteet(t.p, a);
        EXPECT_EQ(t.rnd.nostoja(), r.nostoja) << r.laji << "/" << r.ryhmä;
    }
}

// The store holds every product but feed and flour, eggs and grain at half.
TEST(AnimalProducts, StoreFillCountsEachProductByTheStoreRule)
{
    const float osuus[TuoteLaji::Lukumäärä] = {10, 10, 10, 5, 10, 0, 10, 10, 10, 10, 0, 5, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        TestPeli t;
        t.m.VarastonKoko = 1000;
        t.m.Varasto[k] = 10;
        PäivänArvot a;
        EläintenTuotteet(t.p, a);
        EXPECT_EQ(a.VarastonTäyttö, osuus[k]) << tuotteenNimi[k];
    }
}

TEST(AnimalProducts, FullStoreMakesNothingAndTheFillIsMeasuredOnce)
{
    TestPeli t;
    t.m.VarastonKoko = 100;
    t.m.Varasto[L::Kananmuna] = 100; // counts as 50
    t.m.Varasto[L::Rehu] = 1000;     // not in the store
    t.m.Varasto[L::Jauho] = 1000;    // takes no room
    t.m.Varasto[L::Maito] = 50;
    t.m.Eläinmäärät[E::Nauta][G::Naaraat] = 5;
    PäivänArvot a;
    EläintenTuotteet(t.p, a);
    EXPECT_EQ(a.VarastonTäyttö, 100.0f);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Varastosi on täynnä! Myy tuotteitasi."});
    EXPECT_EQ(t.m.Varasto[L::Maito], 50.0f);
    EXPECT_EQ(t.rnd.nostoja(), 0u);
    t.m.Varasto[L::Maito] = 49;
    EläintenTuotteet(t.p, a);
    EXPECT_GE(t.m.Varasto[L::Maito], 49.0f + 5 * 3); // products push the store past its size
    EXPECT_EQ(a.VarastonTäyttö, 99.0f);                // the day keeps the fill before them
}

TEST(AnimalProducts, HensLayAndEatExactlyOneKiloEach)
{
    TestPeli t;
    t.m.VarastonKoko = 1000;
    t.m.Kunto = 100;
    t.m.Varasto[L::Rehu] = 100;
    t.m.Eläinmäärät[E::Kana][G::Naaraat] = 10;
    PäivänArvot a;
    EläintenTuotteet(t.p, a);
    EXPECT_LE(t.m.Varasto[L::Kananmuna], 20.0f);
    const uint64_t nostot = t.rnd.nostoja();
    Ruokinta(t.p, a);
    EXPECT_EQ(t.m.Varasto[L::Rehu], 90.0f);
    EXPECT_EQ(t.m.Syönnit[E::Kana], 10);
    EXPECT_EQ(t.rnd.nostoja(), nostot); // hens' rations draw nothing
}

TEST(Feeding, GrazingShareBySeasonAndPasture)
{
    struct Case { const char* kausi; float laidun; float u; float annos; };
    // One cow and three ewes on 1 ha: q = 40. Without pasture or in winter the full ration.
    for (Case c : {Case{"Kesä", 1, 0.0f, 3.8f}, {"Kesä", 1, 0.99f, 4.6f}, {"Talvi", 1, 0.0f, 5}, {"Talvi", 1, 0.99f, 7},
                   {"Kesä", 0, 0.99f, 7}, {"Kevät", 1, 0.0f, 4}, {"Syksy", 1, 0.0f, 3.6f}}) {
        TestPeli t;
        t.m.Vuodenaika = c.kausi;
        t.m.Laidunmaa = c.laidun;
        t.m.Varasto[L::Rehu] = 1000;
        t.m.Eläinmäärät[E::Nauta][G::Naaraat] = 1;
        t.m.Eläinmäärät[E::Lammas][G::Urokset] = 3;
        t.rnd.käsikirjoita({c.u, 0.0f, 0.0f, 0.0f});
        PäivänArvot a;
        Ruokinta(t.p, a);
        const double lampaat = 3 * (1 + a.Laidunosuus * 2.0);
        EXPECT_NEAR(1000 - t.m.Varasto[L::Rehu] - lampaat, c.annos, 1e-3) << c.kausi << " " << c.u;
        EXPECT_EQ(t.m.Syönnit[E::Nauta], std::lround(c.annos)) << c.kausi << " " << c.u; // kept rounded
    }
}

// Each drawing group at the top of its draw: a winter's full rations (no grazing share).
TEST(Feeding, EachGroupsRationAtTheTopOfItsDraw)
{
    TestPeli t;
    t.m.Vuodenaika = "Talvi";
    t.m.Varasto[L::Rehu] = 1000;
    for (auto& laji : t.m.Eläinmäärät)
        laji[G::Naaraat] = laji[G::Urokset] = 1;
    t.rnd.käsikirjoita({0.99f, 0.0f, 0.99f, 0.99f, 0.0f, 0.99f, 0.0f, 0.99f, 0.99f, 0.0f});
    PäivänArvot a;
    Ruokinta(t.p, a);
    // cows 3 + 4 and bulls 3 + 2, sows 4 and boars 5, ewes 1 + 2 and rams 1 + 3, hens 1 + 1,
    // vixens 1 + 1 and male foxes 1, mares and stallions 2 + 4 each
    EXPECT_EQ(t.m.Syönnit, (std::array<int32_t, EläinLaji::Lukumäärä>{12, 9, 7, 2, 3, 12}));
}

TEST(Feeding, EachAdultGroupsRationInItsOrder)
{
    // One animal in each adult group; the drawing groups take their own draws in the order cows,
    // bulls, mares, stallions, sows, boars, ewes, rams, vixens, male foxes.
    for (const char* kausi : {"Talvi", "Kesä"}) {
        TestPeli t;
        t.m.Vuodenaika = kausi;
        t.m.Laidunmaa = 10;
        t.m.Varasto[L::Rehu] = 1000;
        for (auto& laji : t.m.Eläinmäärät)
            laji[G::Naaraat] = laji[G::Urokset] = 1;
        t.rnd.käsikirjoita({0.0f, 0.99f, 0.4f, 0.0f, 0.99f, 0.0f, 0.99f, 0.6f, 0.0f, 0.99f});
        PäivänArvot a;
        Ruokinta(t.p, a);
        EXPECT_EQ(t.rnd.nostoja(), 10u) << kausi; // hens and roosters draw nothing
        const double l = a.Laidunosuus;
        const double nauta = (3 + l * 2) + (3 + l * 4), hevonen = (2 + l * 3) + (2 + l * 2), sika = 5 + 4,
                     lammas = (1 + l * 3) + (1 + l * 3), kettu = 1 + 2, kana = 1 + 1;
        EXPECT_NEAR(1000 - t.m.Varasto[L::Rehu], nauta + hevonen + sika + lammas + kettu + kana, 1e-3) << kausi;
        if (l == 1) {
            EXPECT_EQ(t.m.Syönnit, (std::array<int32_t, EläinLaji::Lukumäärä>{12, 9, 8, 2, 3, 9})) << kausi;
        } else {
            EXPECT_LT(l, 1.0) << kausi;
            EXPECT_EQ(t.m.Syönnit[E::Sika], 9) << kausi; // pigs, foxes and hens do not graze
            EXPECT_EQ(t.m.Syönnit[E::Kettu], 3) << kausi;
            EXPECT_EQ(t.m.Syönnit[E::Kana], 2) << kausi;
        }
    }
}

// The feed estimate weighs every group of a species alike but for the foxes, whose males count
// double.
TEST(Feeding, FeedEstimateByGroup)
{
    const int32_t arviot[EläinLaji::Lukumäärä][4] = {
        {50, 50, 50, 50}, {30, 30, 30, 30}, {30, 30, 30, 30}, {5, 5, 5, 5}, {10, 10, 10, 20}, {50, 50, 50, 50}};
    for (int laji = 0; laji < EläinLaji::Lukumäärä; ++laji)
        for (int ryhmä = 0; ryhmä < 4; ++ryhmä) {
            TestPeli t;
            t.m.Varasto[L::Rehu] = 10000;
            t.m.Eläinmäärät[laji][ryhmä] = 10;
            PäivänArvot a;
            Ruokinta(t.p, a);
            EXPECT_EQ(a.Rehuntarve, arviot[laji][ryhmä]) << laji << "/" << ryhmä;
        }
    for (auto [linnut, arvio] : {std::pair{5, 2}, {7, 4}}) { // half a kilo a bird, rounded half to even
        TestPeli kanat;
        kanat.m.Varasto[L::Rehu] = 10000;
        kanat.m.Eläinmäärät[E::Kana][G::Nuoret] = linnut;
        PäivänArvot a;
        Ruokinta(kanat.p, a);
        EXPECT_EQ(a.Rehuntarve, arvio) << linnut;
    }
}

// The pasture's load counts the adult cattle, sheep and horses, is held to 40..90 % and moves
// with the season.
TEST(Feeding, GrazingShareByLoadAndSeason)
{
    struct Case { E laji; G ryhmä; int32_t n; float laidun; const char* kausi; float osuus; };
    for (Case c : {Case{E::Nauta, G::Naaraat, 9, 1, "Kesä", 0.9f}, {E::Nauta, G::Urokset, 20, 1, "Kesä", 0.9f},
                   {E::Nauta, G::Naaraat, 3, 1, "Kesä", 0.4f}, {E::Hevonen, G::Naaraat, 5, 1, "Kesä", 0.5f},
                   {E::Hevonen, G::Urokset, 5, 1, "Kesä", 0.5f}, {E::Lammas, G::Urokset, 10, 2, "Kesä", 0.5f},
                   {E::Nauta, G::Nuoret, 50, 1, "Kesä", 0.4f}, {E::Lammas, G::Vastasyntyneet, 50, 1, "Kesä", 0.4f},
                   {E::Sika, G::Naaraat, 50, 1, "Kesä", 0.4f}, {E::Lammas, G::Naaraat, 5, 1, "Kevät", 0.6f},
                   {E::Lammas, G::Naaraat, 5, 1, "Syksy", 0.4f}, {E::Lammas, G::Naaraat, 5, 1, "Talvi", 1},
                   {E::Lammas, G::Naaraat, 5, 1, "kesä", 1}, {E::Lammas, G::Naaraat, 5, 0, "Kesä", 1},
                   // either side of each end of 40..90: 79, 81, 179 and 181 animals on 20 ha
                   {E::Nauta, G::Naaraat, 79, 20, "Kesä", 0.4f}, {E::Nauta, G::Naaraat, 81, 20, "Kesä", 0.405f},
                   {E::Nauta, G::Naaraat, 179, 20, "Kesä", 0.895f}, {E::Nauta, G::Naaraat, 181, 20, "Kesä", 0.9f},
                   {E::Nauta, G::Naaraat, 1, 0.1f, "Kesä", 0.9f}}) { // one cow on a tenth of a hectare
        TestPeli t;
        t.m.Vuodenaika = c.kausi;
        t.m.Laidunmaa = c.laidun;
        t.m.Varasto[L::Rehu] = 10000;
        t.m.Eläinmäärät[c.laji][c.ryhmä] = c.n;
        PäivänArvot a;
        Ruokinta(t.p, a);
        EXPECT_FLOAT_EQ(a.Laidunosuus, c.osuus) << c.laji << "/" << c.ryhmä << " " << c.n << " on " << c.laidun << " in "
                                                << c.kausi;
    }
}

TEST(Feeding, EmptySiloStarvesEvenWithoutAnimals)
{
    TestPeli t;
    t.m.Varasto[L::Rehu] = 0.5f;
    PäivänArvot a;
    Ruokinta(t.p, a);
    EXPECT_EQ(t.m.Varasto[L::Rehu], 0.0f);
    EXPECT_EQ(t.rnd.nostoja(), 12u); // the twelve death rolls
    EXPECT_TRUE(t.ui.tapahtumat.empty()); // estimate 0: no warning

    TestPeli kilo; // one kilo left: no starvation
    kilo.m.Varasto[L::Rehu] = 1;
    Ruokinta(kilo.p, a);
    EXPECT_EQ(kilo.m.Varasto[L::Rehu], 1.0f);
    EXPECT_EQ(kilo.rnd.nostoja(), 0u);
}

TEST(Feeding, LowFeedWarningByCashAndBookkeeper)
{
    struct Case { float rehu; float raha; bool ostaa; int kirjanpitäjiä; const char* rivi; };
    for (Case c : {Case{100, 1, false, 0, "Rehua jäljellä 100 Kg!!"}, {200, 1, false, 0, nullptr},
                   {100.25f, 0, true, 1, "Rehua jäljellä 100,2 Kg ja rahat loppu!"},
                   {100, 0, true, 0, "Rehua 100 Kg, Rehun automaattiostoon ei varaa!"},
                   {100, -5, false, 1, "Rehua jäljellä 100 Kg eikä ole varaa ostaa lisää."}}) {
        TestPeli t;
        t.m.Raha = c.raha;
        t.m.Tuotteet.Myy[L::Rehu] = c.ostaa;
        t.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = c.kirjanpitäjiä;
        t.m.Eläinmäärät[E::Nauta][G::Nuoret] = 10; // eat nothing, estimate 50
        t.m.Varasto[L::Rehu] = c.rehu;
        PäivänArvot a;
        Ruokinta(t.p, a);
        EXPECT_EQ(a.Rehuntarve, 50);
        if (c.rivi)
            EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{c.rivi});
        else
            EXPECT_TRUE(t.ui.tapahtumat.empty());
    }
}

TEST(PackingPlant, CapacityAndQualityWithWarehouseWorkers)
{
    TestPeli t;
    t.m.PakkaamoMaxTuotanto = 7;
    Pakkaamo(t.m);
    EXPECT_EQ(t.m.PakkaamoMaxTuotanto, 7.0f); // no workers: kept
    t.m.Rakennus[RakennusLaji::Pakkaamo] = 2;
    t.m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 2;
    t.m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] = true;
    t.m.NormaaliPalkka[NormaaliPalkkaLaji::Varastotyöntekijä] = 5000;
    t.m.Palkka[TyöntekijäLaji::Varastotyöntekijä] = 6000;
    t.m.Kunto = 50;
    Pakkaamo(t.m);
    EXPECT_EQ(t.m.PakkaamoMaxTuotanto, 4000.0f + 600 + 500);
    EXPECT_FLOAT_EQ(t.m.PakkaamoLaatu, 0.5f + 0.05f + 0.1f + 0.06f);
}

// The plant needs a level and warehouse workers; only the condition and level term is rounded.
TEST(PackingPlant, NeedsLevelAndWorkersAndRoundsOnlyTheLastTerm)
{
    struct Case { uint8_t taso; int32_t n; bool hihna; int16_t palkka; int16_t kunto; float max, laatu; };
    for (Case c : {Case{1, 0, false, 4000, 100, 7, 0.25f}, {0, 3, false, 4000, 100, 7, 0.25f},
                   {1, 1, false, 3000, 33, 1500, 0.5f - 0.1f + 0.04f}, {5, 3, true, 4000, 33, 6900, 0.5f + 0.05f + 0.08f},
                   {1, 1, false, 4037, 0, 2018.5f, 0.5137f}, {1, 1, false, 4000, 100, 2000, 0.59f}}) {
        TestPeli t;
        t.m.PakkaamoMaxTuotanto = 7;
        t.m.PakkaamoLaatu = 0.25f;
        t.m.Rakennus[RakennusLaji::Pakkaamo] = c.taso;
        t.m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = c.n;
        t.m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] = c.hihna;
        t.m.NormaaliPalkka[NormaaliPalkkaLaji::Varastotyöntekijä] = 4000;
        t.m.Palkka[TyöntekijäLaji::Varastotyöntekijä] = c.palkka;
        t.m.Kunto = c.kunto;
        Pakkaamo(t.m);
        EXPECT_FLOAT_EQ(t.m.PakkaamoMaxTuotanto, c.max) << int(c.taso) << " " << c.n;
        EXPECT_FLOAT_EQ(t.m.PakkaamoLaatu, c.laatu) << int(c.taso) << " " << c.n;
    }
}
