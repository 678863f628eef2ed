// The insurance premiums and their monthly total.
#include "core/bank/insurance.h"

#include "core/state/numerics.h"

#include <gtest/gtest.h>

using namespace vorna;

namespace {

// A new farm: barn 6, silo 100, store 100, cash 10000, nothing else.
Muuttujat uusiTila()
{
    Muuttujat m;
    m.NavetanKoko = 6;
    m.SiilonKoko = 100;
    m.VarastonKoko = 100;
    m.Raha = 10000;
    return m;
}

const std::string& maksu(const Muuttujat& m, VakuutusLaji::Arvo k) { return m.Pankki.VakuMaksu[k]; }

} // namespace

TEST(Insurance, NewFarmPremiums)
{
    Muuttujat m = uusiTila();
    PäivitäVakuutus(m);
    EXPECT_EQ(maksu(m, VakuutusLaji::Palo), "33"); // 3 + 10 + 10, plus 10
    EXPECT_EQ(maksu(m, VakuutusLaji::Työ), "100");
    EXPECT_EQ(maksu(m, VakuutusLaji::Eläin), "20");
    EXPECT_EQ(maksu(m, VakuutusLaji::Varkaus), "12");
    EXPECT_EQ(maksu(m, VakuutusLaji::Tarvike), "0");
}

TEST(Insurance, WhatCountsTowardsEachPremium)
{
    Muuttujat m = uusiTila();
    m.NavetanKoko = 7;   // 3
    m.SiilonKoko = 105;  // 10
    m.VarastonKoko = 0;
    for (int b = 0; b < RakennusLaji::Lukumäärä; ++b)
        m.Rakennus[b] = 1; // berry garden, apiary and packing plant do not count
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        m.Työntekijät[k] = 1; // beekeepers and storemen do not count
    m.Eläinmäärät[EläinLaji::Nauta] = {2, 10, 10, 10}; // only the adult females count
    m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 1;
    m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 1;
    m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Naaraat] = 1;
    m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 1;
    m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 5;
    m.Tarvikkeet.Tavarat = {"Kaivo", "Kirnu"};
    m.Raha = -100000;
    m.Talletus = 4999;
    PäivitäVakuutus(m);
    EXPECT_EQ(maksu(m, VakuutusLaji::Palo), "33"); // 10 + 3 + 0 + 10 levels, plus 10
    EXPECT_EQ(maksu(m, VakuutusLaji::Työ), "1600");
    EXPECT_EQ(maksu(m, VakuutusLaji::Eläin), "40"); // 3 x 3 + 2 x 3 + 5 + 20
    EXPECT_EQ(maksu(m, VakuutusLaji::Varkaus), "0"); // Int(-20 + 0,9998) + 10 is no refund
    EXPECT_EQ(maksu(m, VakuutusLaji::Tarvike), "30");
}

// Every count at its own figure, so a premium that takes a wrong building, worker kind or group
// shows: buildings 1, 2, 3, 4, 5, 1, 2, ... in order, k + 1 workers of kind k, and males and young
// far above the adult females.
TEST(Insurance, EachPremiumCountsItsOwnKinds)
{
    Muuttujat m = uusiTila();
    m.NavetanKoko = 7;    // 3
    m.SiilonKoko = 3000;  // 300
    m.VarastonKoko = 0;
    m.Rakennus = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3}; // 26 without the berry garden, apiary and packing plant
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        m.Työntekijät[k] = k + 1; // 120 in kinds 0 to 14
    const int32_t naaraat[] = {2, 5, 7, 13, 11, 3}; // cows, sows, ewes, hens, vixens, mares
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
        m.Eläinmäärät[s] = {naaraat[s], 100, 100, 100};
    m.Talletus = 15000;
    m.Tarvikkeet.Tavarat = {"Kaivo", "Kirnu", "Aura"};
    PäivitäVakuutus(m);
    EXPECT_EQ(maksu(m, VakuutusLaji::Palo), "339");    // 3 + 300 + 26, plus 10
    EXPECT_EQ(maksu(m, VakuutusLaji::Työ), "12100");   // 100 x 120 + 100
    EXPECT_EQ(maksu(m, VakuutusLaji::Eläin), "94");    // 3 x 5 + 2 x 23 + 13 + 20
    EXPECT_EQ(maksu(m, VakuutusLaji::Varkaus), "16");  // Int(2 + 3 + 329 \ 300) + 10
    EXPECT_EQ(maksu(m, VakuutusLaji::Tarvike), "45");
}

// "\" rounds the size to a whole number before it divides, and the theft premium adds the fire
// base in whole 300s: silo 19,5 gives 2, barn 5,5 gives 3, store 4450 gives 445.
TEST(Insurance, WholeNumberDivisionsRoundFirstAndDropTheRemainder)
{
    Muuttujat m = uusiTila();
    m.SiilonKoko = 19.5f;
    m.NavetanKoko = 5.5f;
    m.VarastonKoko = 4450;
    m.Raha = 2500;
    PäivitäVakuutus(m);
    EXPECT_EQ(maksu(m, VakuutusLaji::Palo), "460");   // 2 + 3 + 445, plus 10
    EXPECT_EQ(maksu(m, VakuutusLaji::Varkaus), "11"); // Int(0,5 + 450 \ 300) + 10

    // The cash's and the deposit's fractions add up before Int takes the whole part.
    m = uusiTila();
    m.Raha = 2500;
    m.Talletus = 2500;
    PäivitäVakuutus(m);
    EXPECT_EQ(maksu(m, VakuutusLaji::Varkaus), "11"); // Int(0,5 + 0,5 + 23 \ 300) + 10

    // Each of the three adds in whole steps: the fire base in 300s (a store of 2990, 3000 and 3010
    // adds 0, 1 and 1), the cash and the deposit in 5000s. Int takes a negative sum down: cash of
    // -2500 is -0,5, which makes -1.
    struct Case { float varasto, raha, talletus; const char* varkaus; };
    for (Case c : {Case{2990, 0, 0, "10"}, {3000, 0, 0, "11"}, {3010, 0, 0, "11"}, {0, 4999, 0, "10"},
                   {0, 5000, 0, "11"}, {0, 0, 4999, "10"}, {0, 0, 5000, "11"}, {0, -2500, 0, "9"}}) {
        m = uusiTila();
        m.SiilonKoko = 0;
        m.NavetanKoko = 0;
        m.VarastonKoko = c.varasto;
        m.Raha = c.raha;
        m.Talletus = c.talletus;
        PäivitäVakuutus(m);
        EXPECT_EQ(maksu(m, VakuutusLaji::Varkaus), c.varkaus) << c.varasto << " " << c.raha << " " << c.talletus;
    }
}

TEST(Insurance, TotalOfTheTickedPremiums)
{
    Muuttujat m = uusiTila();
    m.Raha = -100000;
    PäivitäVakuutus(m); // Palo 33, Työ 100, Eläin 20, Varkaus 0 (not -10), Tarvike 0
    m.Vakuutusmaksut = 999;
    LaskeVaku(m);
    EXPECT_EQ(m.Vakuutusmaksut, 0.0f);
    m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    m.Pankki.Vakuutus[VakuutusLaji::Varkaus] = true;
    m.Pankki.Vakuutus[VakuutusLaji::Työ] = true;
    LaskeVaku(m);
    EXPECT_EQ(m.Vakuutusmaksut, 133.0f);
    // The total reads the labels as they were last computed.
    m.Työntekijät[0] = 5;
    LaskeVaku(m);
    EXPECT_EQ(m.Vakuutusmaksut, 133.0f);
    // A box ticked or unticked recomputes both.
    AsetaVakuutus(m, VakuutusLaji::Työ, false);
    EXPECT_EQ(maksu(m, VakuutusLaji::Työ), "600");
    EXPECT_EQ(m.Vakuutusmaksut, 33.0f);
}

// Each box adds its own premium: a new farm with one item, animals 20, theft 12 and equipment 15.
TEST(Insurance, EachBoxAddsItsOwnPremium)
{
    struct Case { VakuutusLaji::Arvo laji; float summa; };
    for (Case c : {Case{VakuutusLaji::Eläin, 20}, {VakuutusLaji::Varkaus, 12}, {VakuutusLaji::Tarvike, 15},
                   {VakuutusLaji::Palo, 33}, {VakuutusLaji::Työ, 100}}) {
        Muuttujat m = uusiTila();
        m.Tarvikkeet.Tavarat = {"Kaivo"};
        AsetaVakuutus(m, c.laji, true);
        EXPECT_EQ(m.Vakuutusmaksut, c.summa) << c.laji;
    }
}

TEST(Insurance, OverflowIsError6)
{
    Muuttujat m = uusiTila();
    m.Työntekijät[0] = 30000000;
    try {
        PäivitäVakuutus(m);
        FAIL() << "no error";
    } catch (const AjoVirhe& e) {
        EXPECT_EQ(e.numero(), Virhe::Ylivuoto);
    }
    EXPECT_EQ(maksu(m, VakuutusLaji::Palo), "33"); // written before the failing one
}
