// The main window's readouts: cash text, store load, gauges, capacity defaults and star lock.
#include "core/mainwindow/readouts.h"

#include "core/state/numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace vorna;
using L = TuoteLaji::Arvo;

TEST(Readouts, CashTextByRange)
{
    const struct {
        float raha;
        const char* teksti;
    } tapaukset[] = {
        {999999.0f, "999999"},         {999999.4f, "999999"},        {0.5f, "0"},
        {1.5f, "2"},                   {-5000.0f, "-5000"},          {1000000.0f, "1 Miljoonaa"},
        {1234567.0f, "1,23 Miljoonaa"}, {1500000.0f, "1,5 Miljoonaa"}, {2500000000.0f, "2,5 Miljardia"},
        {-3e9f, "-3000000000"},
        // The edges, each with the float on either side: just below a million the cash is rounded
        // as a whole (999999,5 to even is 1000000), just below a thousand million the millions
        // round up to 1000.
        {999999.5f, "1000000"},        {1000000.0625f, "1 Miljoonaa"},
        {999999936.0f, "1000 Miljoonaa"}, {1e9f, "1 Miljardia"}, {1000000064.0f, "1 Miljardia"},
        // Millions to two decimals and thousand millions to one, halves to even.
        {1125000.0f, "1,12 Miljoonaa"}, {1987654.0f, "1,99 Miljoonaa"},
        {1.25e9f, "1,2 Miljardia"},    {1.96e9f, "2 Miljardia"},     {1.35e9f, "1,4 Miljardia"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(lukemienRaha(t.raha), t.teksti) << t.raha;
    // No text for a cash that is no number or has no whole-number form: overflow.
    for (float raha : {std::nanf(""), INFINITY, -INFINITY, -1e20f}) {
        try {
            lukemienRaha(raha);
            ADD_FAILURE() << raha;
        } catch (const AjoVirhe& e) {
            EXPECT_EQ(e.numero(), Virhe::Ylivuoto) << raha;
        }
    }
}

TEST(Readouts, StoreLoadCountsEggsAndGrainHalfAndLeavesOutFeedAndFlour)
{
    Muuttujat m;
    m.Varasto[L::Rehu] = 500;
    m.Varasto[L::Jauho] = 300;
    EXPECT_EQ(varastonKuorma(m), 0);
    m.Varasto[L::Kananmuna] = 100;
    EXPECT_EQ(varastonKuorma(m), 50);
    m.Varasto[L::Vilja] = 41;
    EXPECT_EQ(varastonKuorma(m), 70); // 50 + 20.5, half to even
    for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
        m.Varasto[i] = 10;
    EXPECT_EQ(varastonKuorma(m), 170); // 16 whole stocks and two halves
    m.Varasto[L::Maito] = 3e12f;
    EXPECT_EQ(varastonKuorma(m), 2147483647); // bounded, no overflow
}

TEST(Readouts, GaugePercentagesAndDefaults)
{
    Muuttujat m;
    m.VarastonKoko = 200;
    m.Varasto[L::Kananmuna] = 100;
    m.Varasto[L::Maito] = 25; // load 75 of 200
    m.SiilonKoko = 400;
    m.Varasto[L::Rehu] = 100;
    m.NavetanKoko = 8;
    m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 3;
    m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Urokset] = 1;
    m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Nuoret] = 50; // young ones are not in the barn count
    m.Kunto = 73;
    Lukemat l = PäivitäLukemat(m);
    EXPECT_EQ(l.varasto, 38); // 37.5 to even
    EXPECT_EQ(l.siilo, 25);
    EXPECT_EQ(l.navetta, 50);
    EXPECT_EQ(l.kunto, 73);

    m.Varasto[L::Rehu] = -20;
    m.Eläinmäärät = {};
    m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Nuoret] = 50;
    l = PäivitäLukemat(m);
    EXPECT_EQ(m.Varasto[L::Rehu], 0.0f);
    EXPECT_EQ(l.siilo, 0);
    EXPECT_EQ(l.navetta, 0); // only young animals: an empty barn bar

    Muuttujat tyhjä;
    tyhjä.Varasto[L::Rehu] = -5; // no silo: the stock is left alone
    l = PäivitäLukemat(tyhjä);
    EXPECT_FALSE(l.varasto || l.siilo || l.navetta);
    EXPECT_EQ(tyhjä.VarastonKoko, 100.0f);
    EXPECT_EQ(tyhjä.SiilonKoko, 100.0f);
    EXPECT_EQ(tyhjä.NavetanKoko, 10.0f);
    EXPECT_EQ(tyhjä.Varasto[L::Rehu], -5.0f);
}

// A capacity above 0 is used however small; 0 or below becomes the default and leaves its bar.
// The barn counts from one adult, and a feed stock of any amount below 0 becomes 0.
TEST(Readouts, CapacityAndCountEdges)
{
    for (float koko : {-1.0f, 0.0f, 1.0f}) {
        Muuttujat m;
        m.VarastonKoko = m.SiilonKoko = m.NavetanKoko = koko;
        m.Varasto[L::Maito] = 1;
        m.Varasto[L::Rehu] = 1;
        m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 1;
        const Lukemat l = PäivitäLukemat(m);
        const bool käytössä = koko > 0;
        EXPECT_EQ(m.VarastonKoko, käytössä ? 1.0f : 100.0f) << koko;
        EXPECT_EQ(m.SiilonKoko, käytössä ? 1.0f : 100.0f) << koko;
        EXPECT_EQ(m.NavetanKoko, käytössä ? 1.0f : 10.0f) << koko;
        const std::optional<int32_t> täysi = käytössä ? std::optional<int32_t>(100) : std::nullopt;
        EXPECT_EQ(l.varasto, täysi) << koko;
        EXPECT_EQ(l.siilo, täysi) << koko;
        EXPECT_EQ(l.navetta, täysi) << koko;
    }

    Muuttujat m;
    m.SiilonKoko = 100;
    m.NavetanKoko = 10;
    for (auto [aikuisia, navetta] : {std::pair{0, 0}, {1, 10}}) {
        m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Urokset] = aikuisia;
        EXPECT_EQ(PäivitäLukemat(m).navetta, navetta) << aikuisia;
    }
    for (auto [rehu, jää] : {std::pair{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}}) {
        m.Varasto[L::Rehu] = rehu;
        PäivitäLukemat(m);
        EXPECT_EQ(m.Varasto[L::Rehu], jää) << rehu;
    }
}

TEST(Readouts, DateAndSeasonTexts)
{
    Muuttujat m;
    m.Päivä = 7;
    m.Kuukausi = 11;
    m.Vuosi = 1982;
    m.Vuodenaika = "Syksy";
    Lukemat l = PäivitäLukemat(m);
    EXPECT_EQ(l.Päiväz, "7");
    EXPECT_EQ(l.Kuukausiz, "11");
    EXPECT_EQ(l.Vuosiz, "1982");
    EXPECT_EQ(l.Vuodenaikaz, "Syksy");
}

TEST(Readouts, BarsFillFromTheBottomWithinTheBox)
{
    EXPECT_EQ(mittarinPalkki(82, 50).korkeus, 41);
    EXPECT_EQ(mittarinPalkki(82, 50).ylä, 41);
    EXPECT_EQ(mittarinPalkki(82, 35).korkeus, 29); // 28.7 to the nearest
    EXPECT_EQ(mittarinPalkki(82, 35).ylä, 53);
    EXPECT_EQ(mittarinPalkki(82, 25).korkeus, 20); // 20.5 to even
    EXPECT_EQ(mittarinPalkki(82, 250).korkeus, 82); // a full box shows full
    EXPECT_EQ(mittarinPalkki(82, 250).ylä, 0);
    EXPECT_EQ(mittarinPalkki(82, -30).korkeus, 0); // a negative fill shows empty
    EXPECT_EQ(mittarinPalkki(82, -30).ylä, 82);
}

TEST(Readouts, LandAndEquipmentButtonsLockedUntilTheFirstStar)
{
    Muuttujat m;
    for (int tähdet : {0, 1, 3}) {
        m.Tähdet = static_cast<uint8_t>(tähdet);
        m.TähtiJärjestelmä = false;
        EXPECT_TRUE(tähtiLukkoAuki(m));
        m.TähtiJärjestelmä = true;
        EXPECT_EQ(tähtiLukkoAuki(m), tähdet != 0);
    }
}

// The store gauge counts each product by the store rule, the barn gauge each species' adult
// females and males.
TEST(Readouts, StoreAndBarnCountByProductAndGroup)
{
    const int32_t kuorma[TuoteLaji::Lukumäärä] = {10, 10, 10, 5, 10, 0, 10, 10, 10, 10, 0, 5, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        Muuttujat m;
        m.Varasto[k] = 10;
        EXPECT_EQ(varastonKuorma(m), kuorma[k]) << k;
    }
    for (int laji = 0; laji < EläinLaji::Lukumäärä; ++laji)
        for (int ryhmä = 0; ryhmä < 4; ++ryhmä) {
            Muuttujat m;
            m.NavetanKoko = 10;
            m.Eläinmäärät[laji][ryhmä] = 5;
            const bool aikuinen = ryhmä == EläinRyhmä::Naaraat || ryhmä == EläinRyhmä::Urokset;
            EXPECT_EQ(PäivitäLukemat(m).navetta, aikuinen ? 50 : 0) << laji << "/" << ryhmä;
        }
}
