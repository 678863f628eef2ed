// The packing plant, the store fill, the animal products, feeding and the feed warning.
#include "core/daycycle/animal_day.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <array>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using L = TuoteLaji::Arvo;

TEST(AnimalProducts, OneCowsMilkByCondition)
{
    struct Case { int16_t kunto; bool kone; float u; float maito; };
    for (Case c : {Case{0, false, 0.0f, 3}, {0, false, 0.99f, 4}, {100, false, 0.0f, 3}, {100, false, 0.99f, 8},
                   {0, true, 0.99f, 5}, {100, true, 0.99f, 9}}) {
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
    }
}

TEST(Feeding, EachAdultGroupsRationInItsOrder)
{
    // One animal in each adult group; the drawing groups take u = 0 and 0.99 in turn.
    for (const char* kausi : {"Talvi", "Kesä"}) {
        TestPeli t;
        t.m.Vuodenaika = kausi;
        t.m.Laidunmaa = 10;
        t.m.Varasto[L::Rehu] = 1000;
        for (auto& laji : t.m.Eläinmäärät)
            laji[G::Naaraat] = laji[G::Urokset] = 1;
        t.rnd.käsikirjoita({0.0f, 0.99f, 0.0f, 0.99f, 0.0f, 0.99f, 0.0f, 0.99f, 0.0f, 0.99f});
        PäivänArvot a;
        Ruokinta(t.p, a);
        EXPECT_EQ(t.rnd.nostoja(), 10u) << kausi; // hens and roosters draw nothing
        const double l = a.Laidunosuus;
        const double nauta = (3 + l * 2) + (3 + l * 4), hevonen = (2 + l * 2) + (2 + l * 4), sika = 4 + 5,
                     lammas = (1 + l * 2) + (1 + l * 3), kettu = 1 + 2, kana = 1 + 1;
        EXPECT_NEAR(1000 - t.m.Varasto[L::Rehu], nauta + hevonen + sika + lammas + kettu + kana, 1e-3) << kausi;
        if (l == 1) {
            EXPECT_EQ(t.m.Syönnit, (std::array<int32_t, EläinLaji::Lukumäärä>{12, 9, 7, 2, 3, 10})) << kausi;
        } else {
            EXPECT_LT(l, 1.0) << kausi;
            EXPECT_EQ(t.m.Syönnit[E::Sika], 9) << kausi; // pigs, foxes and hens do not graze
            EXPECT_EQ(t.m.Syönnit[E::Kettu], 3) << kausi;
            EXPECT_EQ(t.m.Syönnit[E::Kana], 2) << kausi;
        }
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
