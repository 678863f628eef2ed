// The bookkeeper's automatic trade and the panel's settings.
#include "core/products/automatic_selling.h"
#include "core/products/bookkeeper.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using vorna::test::TestPeli;
using T = TuoteLaji::Arvo;

namespace {

struct Kirjanpito : TestPeli {
    Kirjanpito()
    {
        m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        m.Vuodenaika = "Kevät";
        m.SiilonKoko = 100;
    }
    int lukemat = 0; // the main window's readouts asked for
    void aja()
    {
        AutomaattiMyynti(p, [this](Peli&) { ++lukemat; });
    }
    void myy(T k, float varasto, int16_t hinta, const char* tyyli)
    {
        m.Tuotteet.Myy[k] = true;
        m.Tuotteet.Tyyli[k] = tyyli;
        m.Varasto[k] = varasto;
        m.PerusHinta[k] = hinta;
    }
};

} // namespace

TEST(AutomaticSelling, SalesByStyle)
{
    struct Case { T k; float varasto; int16_t hinta; const char* tyyli; float tulo; float jää; int16_t kurssi = 0; };
    const Case cases[] = {
        {T::Kananmuna, 7, 10, "Puolet", 35, 3},  // 70 \ 2; 3.5 rounds to 4 taken
        {T::Maito, 3, 5, "Puolet", 7, 0},        // 2 taken, the 1 left (1 / 2 = 0.5) is cleared
        {T::Viini, 1, 7, "Puolet", 4, 0},        // 7 + 2 in "Kevät", 9 \ 2; nothing taken (0.5 rounds to 0), then cleared
        {T::Turkki, 3, 1500, "Puolet", 2250, 2}, // furs: 1.5 floored to 1
        {T::Liha, 2.5f, 16, "Kaikki", 40, 0},    // 2 taken, the 0.5 left is cleared
        {T::Juusto, 9, 53, "Kaikki", 477, 0},
        {T::Jauho, 5, 12, "joku muu", 30, 3},    // any other text is half; 2.5 rounds to 2 taken
        {T::Lannoite, 10, 3, "Kaikki", 30, 0},   // no season modifier in "Kevät"
        {T::Maito, 2.5f, 7, "Kaikki", 18, 0},    // 17.5 rounds to even 18
        {T::Villa, 2.5f, 5, "Kaikki", 12, 0},    // 12.5 rounds to even 12
        {T::Vilja, 3, 2, "Puolet", -4, 0, -5},   // unit -3: -9 \ 2 is -4, toward 0
    };
    for (const Case& c : cases) {
        Kirjanpito k;
        k.myy(c.k, c.varasto, c.hinta, c.tyyli);
        k.m.Kurssi[c.k] = c.kurssi;
        k.aja();
        EXPECT_EQ(k.m.Raha, c.tulo) << tuotteenNimi[c.k];
        EXPECT_EQ(k.m.Myynnit, c.tulo) << tuotteenNimi[c.k];
        EXPECT_EQ(k.m.KuukausiMyynnit[c.k], c.tulo) << tuotteenNimi[c.k];
        EXPECT_EQ(k.m.Varasto[c.k], c.jää) << tuotteenNimi[c.k];
        EXPECT_EQ(k.lukemat, 1);
        EXPECT_TRUE(k.ui.äänet.empty());
        EXPECT_TRUE(k.ui.viestit.empty());
    }
}

// Each line alone in winter: three units at base price 10, half of them. The season modifier counts
// where the line takes it (not for manure), and only furs are floored.
TEST(AutomaticSelling, EachLineInWinter)
{
    struct Rivi { T k; float tulo; float jää; };
    for (Rivi r : {Rivi{T::Kananmuna, 15, 0}, {T::Maito, 15, 0},    {T::Liha, 15, 0},    {T::Villa, 18, 0},
                   {T::Turkki, 18, 2},    {T::Puu, 18, 0},      {T::Vihannes, 18, 0}, {T::Vilja, 18, 0},
                   {T::Lannoite, 15, 0},  {T::Juusto, 15, 0},   {T::Makkara, 12, 0}, {T::Vaate, 18, 0},
                   {T::Leivos, 15, 0},    {T::Lauta, 12, 0},    {T::Leipä, 15, 0},   {T::Jauho, 15, 0},
                   {T::Marja, 18, 0},     {T::Viini, 13, 0},    {T::Hunaja, 18, 0}}) {
        Kirjanpito k;
        k.m.Vuodenaika = "Talvi";
        k.myy(r.k, 3, 10, "Puolet");
        k.aja();
        EXPECT_EQ(k.m.Raha, r.tulo) << tuotteenNimi[r.k];
        EXPECT_EQ(k.m.KuukausiMyynnit[r.k], r.tulo) << tuotteenNimi[r.k];
        EXPECT_EQ(k.m.Varasto[r.k], r.jää) << tuotteenNimi[r.k];
    }
}

// At its monthly maximum the packing plant takes no more; the first line in order is the eggs'.
TEST(AutomaticSelling, PackingPlantStopsAtItsMaximum)
{
    for (float pakattu : {999.0f, 1000.0f}) {
        Kirjanpito k;
        k.m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 1;
        k.m.PakattuKk = pakattu;
        k.m.PakkaamoMaxTuotanto = 1000;
        k.m.PakkaamoLaatu = 1;
        for (int t = 0; t < TuoteLaji::Lukumäärä; ++t)
            if (t != T::Rehu)
                k.myy(static_cast<T>(t), 3, 10, "Puolet");
        k.aja();
        EXPECT_EQ(k.m.PakkaamonTuotto, pakattu < 1000 ? 15.0f : 0.0f) << pakattu;
        EXPECT_EQ(k.m.PakattuKk, pakattu < 1000 ? 1001.0f : 1000.0f) << pakattu;
    }
}

TEST(AutomaticSelling, SeasonModifierAndUntickedLines)
{
    Kirjanpito k;
    k.m.Vuodenaika = "Kesä";
    k.myy(T::Turkki, 2, 1500, "Kaikki"); // -5 in summer
    k.m.Varasto[T::Villa] = 50;          // not ticked
    k.m.PerusHinta[T::Villa] = 5;
    k.m.PerusHinta[T::Rehu] = 4;         // nor is the feed: nothing is bought
    k.aja();
    EXPECT_EQ(k.m.Raha, 2990.0f);
    EXPECT_EQ(k.m.Varasto[T::Villa], 50.0f);
    EXPECT_EQ(k.m.Varasto[T::Rehu], 0.0f);
}

TEST(AutomaticSelling, NothingWithoutABookkeeper)
{
    Kirjanpito k;
    k.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 0;
    k.myy(T::Kananmuna, 7, 10, "Kaikki");
    k.m.Tuotteet.Myy[T::Rehu] = true;
    k.m.Raha = 1000;
    k.aja();
    EXPECT_EQ(k.m.Raha, 1000.0f);
    EXPECT_EQ(k.m.Varasto[T::Kananmuna], 7.0f);
    EXPECT_EQ(k.lukemat, 0);
}

TEST(AutomaticSelling, PackingPlantNeedsWarehouseWorkersAndCreditsTheCrossingLine)
{
    for (int työntekijät : {0, 1}) {
        Kirjanpito k;
        k.m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = työntekijät;
        k.m.PakattuKk = 999;
        k.m.PakkaamoMaxTuotanto = 1000;
        k.m.PakkaamoLaatu = 0.5f;
        k.myy(T::Kananmuna, 10, 10, "Kaikki");
        k.myy(T::Maito, 4, 5, "Puolet");
        k.aja();
        EXPECT_EQ(k.m.PakkaamonTuotto, työntekijät ? 50.0f : 0.0f);
        EXPECT_EQ(k.m.PakattuKk, työntekijät ? 1009.0f : 999.0f);
        EXPECT_EQ(k.m.Raha, 110.0f);
    }
}

// Half of three furs: the plant counts 1.5 rounded (2), though only 1 (floored) leaves the stock.
TEST(AutomaticSelling, FursArePackedRoundedButTakenFloored)
{
    Kirjanpito k;
    k.m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 1;
    k.m.PakkaamoMaxTuotanto = 1000;
    k.m.PakkaamoLaatu = 1;
    k.myy(T::Turkki, 3, 1500, "Puolet");
    k.aja();
    EXPECT_EQ(k.m.PakattuKk, 2.0f);
    EXPECT_EQ(k.m.Varasto[T::Turkki], 2.0f);
    EXPECT_EQ(k.m.PakkaamonTuotto, 2250.0f);
}

TEST(AutomaticSelling, FeedPurchaseAfterTheReadouts)
{
    struct Case { float raha; float varasto; float raha2; float varasto2; float myynnit; };
    const Case cases[] = {
        {1000, 50, 800, 100, -200}, // fills the silo
        {100, 50, 0, 75, -100},     // 25 kg for all the cash
        {101, 50, 0, 75, -100},     // the remainder below one kilogram is spent as well
        {0.5f, 50, 0.5f, 50, 0},    // nothing
        {1, 50, 0, 50, 0},          // 1 buys no kilogram and is spent
        {202, 49.5f, 0, 100, -202}, // cash equal to the cost fills a room with a fraction
        {1000, 110, 1040, 100, 40}, // an over-full silo: the negative cost is added
    };
    for (const Case& c : cases) {
        Kirjanpito k;
        k.m.PerusHinta[T::Rehu] = 4;
        k.m.Tuotteet.Myy[T::Rehu] = true;
        k.m.Tuotteet.Tyyli[T::Rehu] = "Puolet"; // not read
        k.m.Raha = c.raha;
        k.m.Varasto[T::Rehu] = c.varasto;
        k.aja();
        EXPECT_EQ(k.m.Raha, c.raha2) << c.raha;
        EXPECT_EQ(k.m.Varasto[T::Rehu], c.varasto2) << c.raha;
        EXPECT_EQ(k.m.Myynnit, c.myynnit) << c.raha;
        EXPECT_EQ(k.m.KuukausiMyynnit[T::Rehu], c.myynnit) << c.raha;
    }

    // The readouts come between the sales and the purchase.
    Kirjanpito k;
    k.myy(T::Kananmuna, 10, 10, "Kaikki");
    k.m.Tuotteet.Myy[T::Rehu] = true;
    k.m.PerusHinta[T::Rehu] = 1;
    float lukematRaha = -1;
    AutomaattiMyynti(k.p, [&](Peli& p) { lukematRaha = p.m.Raha; });
    EXPECT_EQ(lukematRaha, 100.0f);
    EXPECT_EQ(k.m.Raha, 0.0f);
}

TEST(AutomaticSelling, PriceOverflowStopsAtThatLine)
{
    Kirjanpito k;
    k.myy(T::Kananmuna, 2, 10, "Kaikki");
    k.myy(T::Maito, 2, 32767, "Kaikki");
    k.m.Kurssi[T::Maito] = 1;
    k.myy(T::Liha, 2, 10, "Kaikki");
    EXPECT_THROW(k.aja(), AjoVirhe);
    EXPECT_EQ(k.m.Raha, 20.0f);
    EXPECT_EQ(k.m.Varasto[T::Liha], 2.0f);
}

TEST(Bookkeeper, SettingsDefaultsSoundsAndToggle)
{
    Muuttujat uusi;
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        EXPECT_FALSE(uusi.Tuotteet.Myy[k]);
        EXPECT_EQ(uusi.Tuotteet.Tyyli[k], "Kaikki");
    }
    EXPECT_EQ(uusi.Tuotteet.rulla, 1);
    EXPECT_EQ(myyntiAikaTeksti(1), "joka viikko");
    EXPECT_EQ(myyntiAikaTeksti(0), "joka kuukausi");

    TestPeli t;
    t.m.Äänitehosteet = true;
    t.m.Ladataan = true;
    KirjanpitoRuksi(t.p, T::Hunaja, true);
    EXPECT_TRUE(t.m.Tuotteet.Myy[T::Hunaja]);
    EXPECT_TRUE(t.ui.äänet.empty());
    t.m.Ladataan = false;
    KirjanpitoRuksi(t.p, T::Hunaja, false);
    EXPECT_FALSE(t.m.Tuotteet.Myy[T::Hunaja]);
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"});

    t.m.Tuotteet.Tyyli[T::Viini] = "outo";
    VaihdaMyyntiTyyli(t.p, T::Viini);
    EXPECT_EQ(t.m.Tuotteet.Tyyli[T::Viini], "Kaikki");
    VaihdaMyyntiTyyli(t.p, T::Viini);
    EXPECT_EQ(t.m.Tuotteet.Tyyli[T::Viini], "Puolet");
    EXPECT_EQ(t.ui.äänet, (std::vector<std::string>{"siirto", "siirto", "siirto"}));
}
