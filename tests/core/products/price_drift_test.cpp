// The monthly market drift, the crashes and their news, and the price floors.
#include "core/products/price_drift.h"

#include "core/products/product_tables.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using vorna::test::TestPeli;
using T = TuoteLaji::Arvo;

namespace {

// A month whose draws are scripted: every good steps by 0 unless told otherwise.
struct Kuukausi : TestPeli {
    std::array<float, TuoteLaji::Lukumäärä> tuoteArvot{};
    std::array<float, MaaLaji::Lukumäärä> maaArvot{};
    Kuukausi()
    {
        m.Vuosi = 1985;
        for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
            const KurssiRivi& r = tuoteKurssit[k].kurssi;
            tuoteArvot[k] = static_cast<float>(r.siirto) / static_cast<float>(r.leveys);
            m.PerusHinta[k] = 10;
        }
        maaArvot.fill(0.5f);
        m.MaaPerusHinta = {10000, 10000, 5000, 8000};
    }
    // Draw u for a step of `askel` (within the good's range).
    void askel(T k, int askel)
    {
        const KurssiRivi& r = tuoteKurssit[k].kurssi;
        tuoteArvot[k] = (static_cast<float>(r.siirto + askel) + 0.25f) / static_cast<float>(r.leveys);
    }
    void aja(float uutisArvo = 0)
    {
        std::deque<float> arvot;
        for (T k : kurssiArvontaJärjestys)
            arvot.push_back(tuoteArvot[k]);
        for (MaaLaji::Arvo l : maaJärjestys)
            arvot.push_back(maaArvot[l]);
        arvot.push_back(uutisArvo);
        rnd.käsikirjoita(arvot);
        KurssiMuutokset(p);
    }
};

} // namespace

TEST(PriceDrift, NeutralDrawsChangeNothingAndUseTwentyFourDraws)
{
    Kuukausi k;
    k.m.Kurssi[T::Maito] = 3;
    k.m.MaaKurssi[MaaLaji::Pelto] = 1200;
    k.aja();
    EXPECT_EQ(k.m.Kurssi[T::Maito], 3);
    EXPECT_EQ(k.m.MaaKurssi[MaaLaji::Pelto], 1200);
    EXPECT_EQ(k.rnd.nostoja(), 24u);
    EXPECT_TRUE(k.ui.tapahtumat.empty());
}

TEST(PriceDrift, StepsStayWithinTheirWidths)
{
    TestPeli t; // the real generator, from zero changes
    t.m.Vuosi = 1990;
    t.m.PerusHinta.fill(1000);
    t.m.MaaPerusHinta.fill(100000);
    KurssiMuutokset(t.p);
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        const KurssiRivi& r = tuoteKurssit[k].kurssi;
        EXPECT_GE(t.m.Kurssi[k], -r.siirto) << k;
        EXPECT_LE(t.m.Kurssi[k], r.leveys - r.siirto) << k;
    }
    for (int l = 0; l < MaaLaji::Lukumäärä; ++l)
        EXPECT_LE(std::abs(t.m.MaaKurssi[l]), maaKurssit[l].kurssi.siirto) << l;
}

TEST(PriceDrift, MilkCrashesWithNewsOnlyWhenHeld)
{
    for (bool maitoa : {true, false}) {
        Kuukausi k;
        k.m.Kurssi[T::Maito] = 5;
        k.askel(T::Maito, 1);
        k.m.Varasto[T::Maito] = maitoa ? 10.0f : 0.0f;
        k.aja(0.1f);
        EXPECT_EQ(k.m.Kurssi[T::Maito], 0);
        if (maitoa) {
            EXPECT_EQ(k.ui.tapahtumat, std::vector<std::string>{"Maidon kurssi romahti!"});
            ASSERT_EQ(k.ui.ponnahdukset.size(), 1u);
            EXPECT_EQ(k.ui.ponnahdukset[0], romahdusUutinen(1, "Maidon"));
            EXPECT_EQ(k.ui.ponnahdusKuvat[0], "\\Kuvat\\sattumat\\lehti.jpg");
            EXPECT_EQ(k.rnd.nostoja(), 25u);
        } else {
            EXPECT_TRUE(k.ui.tapahtumat.empty());
            EXPECT_TRUE(k.ui.ponnahdukset.empty());
            EXPECT_EQ(k.rnd.nostoja(), 24u);
        }
    }
}

TEST(PriceDrift, NewsNamesTheLastCrashEvenWhenNotHeld)
{
    Kuukausi k;
    k.m.Kurssi[T::Maito] = 5;
    k.askel(T::Maito, 1);
    k.m.Varasto[T::Maito] = 1;
    k.m.Kurssi[T::Hunaja] = 10;
    k.askel(T::Hunaja, 1);
    k.aja(1.0f - 0x1p-24f); // the largest draw picks text 5
    EXPECT_EQ(k.m.Kurssi[T::Hunaja], 0);
    EXPECT_EQ(k.ui.tapahtumat, std::vector<std::string>{"Hunajan kurssi romahti!"});
    ASSERT_EQ(k.ui.ponnahdukset.size(), 1u);
    EXPECT_EQ(k.ui.ponnahdukset[0], romahdusUutinen(5, "Hunajan"));
    EXPECT_NE(k.ui.ponnahdukset[0].find("Hunajan kurssi tipahti"), std::string::npos);
}

TEST(PriceDrift, FeedIsCappedBefore1983AndNeverBringsTheNews)
{
    Kuukausi vanha;
    vanha.m.Vuosi = 1982;
    vanha.m.Kurssi[T::Rehu] = 5;
    vanha.m.Varasto[T::Rehu] = 100;
    vanha.aja();
    EXPECT_EQ(vanha.m.Kurssi[T::Rehu], 3);

    Kuukausi uusi;
    uusi.m.Kurssi[T::Rehu] = 6;
    uusi.m.Varasto[T::Rehu] = 100;
    uusi.aja();
    EXPECT_EQ(uusi.m.Kurssi[T::Rehu], 0);
    EXPECT_TRUE(uusi.ui.ponnahdukset.empty());

    // Feed and a held good crash together: the news names feed, the last in check order.
    Kuukausi molemmat;
    molemmat.m.Kurssi[T::Rehu] = 6;
    molemmat.m.Kurssi[T::Maito] = 6;
    molemmat.m.Varasto[T::Maito] = 1;
    molemmat.aja();
    EXPECT_EQ(molemmat.ui.tapahtumat, std::vector<std::string>{"Rehun kurssi romahti!"});
}

TEST(PriceDrift, Floors)
{
    Kuukausi k;
    k.m.Kurssi[T::Turkki] = -101;
    k.m.Kurssi[T::Leipä] = -10;                // stays
    k.m.Kurssi[T::Vaate] = -21;                // reset
    k.m.Kurssi[T::Maito] = -11;                // 10 - 11 < 0: reset
    k.m.Kurssi[T::Liha] = -10;                 // 10 - 10 = 0: stays
    k.m.PerusHinta[T::Rehu] = 3;
    k.m.Kurssi[T::Rehu] = -3;                  // price 0: raised to +1
    k.m.MaaKurssi[MaaLaji::Laidunmaa] = -1001; // 6999 < 7000
    k.m.MaaKurssi[MaaLaji::Joutomaa] = -1000;  // 4000 stays
    k.aja();
    EXPECT_EQ(k.m.Kurssi[T::Turkki], 0);
    EXPECT_EQ(k.m.Kurssi[T::Leipä], -10);
    EXPECT_EQ(k.m.Kurssi[T::Vaate], 0);
    EXPECT_EQ(k.m.Kurssi[T::Maito], 0);
    EXPECT_EQ(k.m.Kurssi[T::Liha], -10);
    EXPECT_EQ(k.m.Kurssi[T::Rehu], 1);
    EXPECT_EQ(k.m.MaaKurssi[MaaLaji::Laidunmaa], 0);
    EXPECT_EQ(k.m.MaaKurssi[MaaLaji::Joutomaa], -1000);

    Kuukausi raja;
    raja.m.Kurssi[T::Turkki] = -100;
    raja.aja();
    EXPECT_EQ(raja.m.Kurssi[T::Turkki], -100);
}

TEST(PriceDrift, LandCrashShowsNothingWithoutLand)
{
    for (float pelto : {0.0f, 2.0f}) {
        Kuukausi k;
        k.m.Pelto = pelto;
        k.m.MaaKurssi[MaaLaji::Pelto] = 5000;
        k.maaArvot[MaaLaji::Pelto] = 0.9f;
        k.aja();
        EXPECT_EQ(k.m.MaaKurssi[MaaLaji::Pelto], 0);
        EXPECT_EQ(k.ui.tapahtumat.size(), pelto > 0 ? 1u : 0u);
        if (pelto > 0) {
            EXPECT_EQ(k.ui.tapahtumat[0], "Peltojen kurssi romahti!");
        }
    }
}

TEST(PriceDrift, OverflowIsARunTimeError)
{
    Kuukausi k;
    k.m.Kurssi[T::Maito] = 32767;
    k.askel(T::Maito, 1);
    try {
        k.aja();
        FAIL() << "no error";
    } catch (const AjoVirhe& e) {
        EXPECT_EQ(e.numero(), Virhe::Ylivuoto);
    }
}

TEST(PriceDrift, NewsTextsNameTheGood)
{
    EXPECT_EQ(romahdusUutinen(2, "Viinin").rfind("Viinin hinta romahti alas.", 0), 0u);
    const std::string kolmas = romahdusUutinen(3, "Lihan");
    EXPECT_EQ(kolmas, "Lihan kurssi romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi Lihan "
                      "hinnan suureen alamäkeen.");
}
