// The info box of the products window and its trades: sell all, sell half, buy feed.
#include "core/products/trade.h"

#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using vorna::test::TestPeli;
using T = TuoteLaji::Arvo;

namespace {

struct Kauppa : TestPeli {
    TuoteValinta v;
    Kauppa()
    {
        m.Äänitehosteet = true;
        m.Vuodenaika = "Kevät";
        m.PerusHinta[T::Kananmuna] = 8;
        m.Kurssi[T::Kananmuna] = 2;
        m.PerusHinta[T::Rehu] = 4;
        m.SiilonKoko = 1000;
    }
    ValinnanTekstit tekstit() const { return valinnanTekstit(v); }
};

} // namespace

TEST(ProductTile, ShowsPricesAndStockWithoutChangingTheGame)
{
    Kauppa k;
    k.m.PerusHinta[T::Lannoite] = 3;
    k.m.Varasto[T::Lannoite] = 10;
    k.m.KäytäLannoitetta = true;
    valitseTuote(k.p, k.v, T::Lannoite);
    ValinnanTekstit t = k.tekstit();
    EXPECT_EQ(t.tuote, "Lannoite");
    EXPECT_EQ(t.hinta, "3");
    EXPECT_EQ(t.kurssi, "0");
    EXPECT_EQ(t.vAika, "+2");
    EXPECT_EQ(t.yhinta, "5");
    EXPECT_EQ(t.kpl, "10");
    EXPECT_EQ(t.Yhthinta, "50");
    EXPECT_FALSE(k.v.ostaKäytössä);
    EXPECT_TRUE(k.v.lisäasetus.näkyvä);
    EXPECT_EQ(k.v.lisäasetus.otsikko, "Käytä lannoitetta pelloissasi.");
    EXPECT_TRUE(k.v.lisäasetus.valittu);
    EXPECT_EQ(k.ui.äänet, std::vector<std::string>{"siirto"});
    EXPECT_EQ(k.ui.rahat.size(), 1u);

    k.m.Vuodenaika = "Kesä";
    k.m.Kurssi[T::Makkara] = -40;
    k.m.PerusHinta[T::Makkara] = 25;
    k.m.Varasto[T::Makkara] = 2;
    valitseTuote(k.p, k.v, T::Makkara);
    t = k.tekstit();
    EXPECT_EQ(t.vAika, "+5");
    EXPECT_EQ(t.yhinta, "-10");
    EXPECT_EQ(t.Yhthinta, "0");
    EXPECT_FALSE(k.v.lisäasetus.näkyvä);
    k.m.Varasto[T::Villa] = 1.5f;
    k.m.Vuodenaika = "Talvi";
    valitseTuote(k.p, k.v, T::Villa);
    EXPECT_EQ(k.tekstit().kpl, "1,5");
    EXPECT_EQ(k.tekstit().Yhthinta, "3");
    valitseTuote(k.p, k.v, T::Maito); // no sign on a season modifier of 0
    EXPECT_EQ(k.tekstit().vAika, "0");
    k.m.Vuodenaika = "Kesä";
    valitseTuote(k.p, k.v, T::Villa);
    EXPECT_EQ(k.tekstit().vAika, "-2");
}

TEST(ProductTile, FeedShowsRoundedRoomAndFillingCost)
{
    // At 4 and at 3 a kilogram: 3 x 12,5 = 37,5 and 3 x 13,5 = 40,5 round to even. A room just
    // below 0 costs 4 x -0,25, which rounds to -1 and shows as 0.
    struct Case { float varasto; const char* kpl; const char* yht; int16_t kurssi = 0; };
    for (Case c : {Case{987.5f, "12", "50"}, {986.5f, "14", "54"}, {1000, "0", "0"}, {1010, "-10", "0"},
                   {987.5f, "12", "38", -1}, {986.5f, "14", "40", -1}, {1000.25f, "0", "0"}}) {
        Kauppa k;
        k.m.Varasto[T::Rehu] = c.varasto;
        k.m.Kurssi[T::Rehu] = c.kurssi;
        valitseTuote(k.p, k.v, T::Rehu);
        EXPECT_EQ(k.tekstit().kpl, c.kpl) << c.varasto;
        EXPECT_EQ(k.tekstit().Yhthinta, c.yht) << c.varasto << " " << c.kurssi;
        EXPECT_EQ(k.tekstit().yhinta, c.kurssi ? "3" : "4");
        EXPECT_TRUE(k.v.ostaKäytössä);
        EXPECT_TRUE(k.v.myyKäytössä);
    }
}

TEST(ProductTile, BoardsOptionNeedsACarpenterAndOnlyItsFlagChanges)
{
    Kauppa k;
    valitseTuote(k.p, k.v, T::Lannoite);
    valitseTuote(k.p, k.v, T::Lauta);
    EXPECT_FALSE(k.v.lisäasetus.näkyvä);
    k.m.Työntekijät[TyöntekijäLaji::Kirvesmies] = 1;
    k.m.KäytäLautoja = true;
    valitseTuote(k.p, k.v, T::Lauta);
    EXPECT_TRUE(k.v.lisäasetus.näkyvä);
    EXPECT_EQ(k.v.lisäasetus.otsikko, "Käytä lautoja hyödyksi, kun rakennat rakennuksia.");
    EXPECT_TRUE(k.v.lisäasetus.valittu);
    TuotelisäasetusKlikki(k.m, k.v, false);
    EXPECT_FALSE(k.m.KäytäLautoja);
    EXPECT_FALSE(k.m.KäytäLannoitetta);
    valitseTuote(k.p, k.v, T::Lannoite);
    TuotelisäasetusKlikki(k.m, k.v, true);
    EXPECT_TRUE(k.m.KäytäLannoitetta);
    EXPECT_FALSE(k.m.KäytäLautoja);
    TuoteValinta alku;
    EXPECT_EQ(alku.lisäasetus.otsikko, "Tuotteiden lisäasetusvalikko");
    TuotelisäasetusKlikki(k.m, alku, false); // the design caption changes nothing
    EXPECT_TRUE(k.m.KäytäLannoitetta);
    TuotelisäasetusKlikki(k.m, alku, true);
    EXPECT_FALSE(k.m.KäytäLautoja);
}

TEST(SellHalf, SevenEggsAtTen)
{
    Kauppa k;
    k.m.Varasto[T::Kananmuna] = 7;
    valitseTuote(k.p, k.v, T::Kananmuna);
    EXPECT_TRUE(MyyPuolet(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 35.0f);
    EXPECT_EQ(k.m.Myynnit, 35.0f);
    EXPECT_EQ(k.m.KuukausiMyynnit[T::Kananmuna], 35.0f);
    EXPECT_EQ(k.m.Varasto[T::Kananmuna], 3.0f);
    EXPECT_EQ(k.tekstit().kpl, "3");
    EXPECT_EQ(k.tekstit().Yhthinta, "30");
    EXPECT_EQ(k.tekstit().tuote, "Kananmuna");
    EXPECT_EQ(test::viimeinen(k.ui.rahat), "35");
    // The box stays on the product, so it can halve again: 30 -> 15, 3 -> 1.
    EXPECT_TRUE(MyyPuolet(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 50.0f);
    EXPECT_EQ(k.m.Varasto[T::Kananmuna], 1.0f);
}

TEST(SellHalf, ManureUsesItsOwnChangeAndStock)
{
    Kauppa k;
    k.m.PerusHinta[T::Lannoite] = 3;
    k.m.Kurssi[T::Lannoite] = 1;
    k.m.Varasto[T::Lannoite] = 9;
    valitseTuote(k.p, k.v, T::Lannoite); // unit 6, total 54
    EXPECT_TRUE(MyyPuolet(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 27.0f);
    EXPECT_EQ(k.m.Varasto[T::Lannoite], 4.0f);
    EXPECT_EQ(k.tekstit().Yhthinta, "24");
}

// The total and the stock are rounded before they are halved: 13,5 is 14, so 7 is earned, and a
// stock of 1,5 is 2, so 1 unit stays.
TEST(SellHalf, RoundsBeforeHalving)
{
    Kauppa k;
    k.m.Kurssi[T::Kananmuna] = 1; // unit 9
    k.m.Varasto[T::Kananmuna] = 1.5f;
    valitseTuote(k.p, k.v, T::Kananmuna);
    EXPECT_TRUE(MyyPuolet(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 7.0f);
    EXPECT_EQ(k.m.Varasto[T::Kananmuna], 1.0f);
    EXPECT_EQ(k.tekstit().Yhthinta, "9");
}

// A negative unit price shows the total 0: half the stock goes for nothing. The halved stock's
// total is shown below 0 as it is, and the next sale takes it as 0.
TEST(SellHalf, ANegativeUnitPriceHalvesTheStockForNothing)
{
    for (KauppaKomento seuraava : {MyyPuolet, MyyKaikki}) {
        Kauppa k;
        k.m.Kurssi[T::Kananmuna] = -20; // unit -12
        k.m.Varasto[T::Kananmuna] = 4;
        valitseTuote(k.p, k.v, T::Kananmuna);
        EXPECT_TRUE(MyyPuolet(k.p, k.v));
        EXPECT_EQ(k.m.Raha, 0.0f);
        EXPECT_EQ(k.m.Varasto[T::Kananmuna], 2.0f);
        EXPECT_EQ(k.tekstit().Yhthinta, "-24");
        EXPECT_TRUE(seuraava(k.p, k.v));
        EXPECT_EQ(k.m.Raha, 0.0f);
        EXPECT_EQ(k.m.Myynnit, 0.0f);
        EXPECT_EQ(k.m.Varasto[T::Kananmuna], seuraava == MyyPuolet ? 1.0f : 0.0f);
    }
}

TEST(SellHalf, FeedSellsTheFlooredHalfAndStopsWhenEmpty)
{
    Kauppa k;
    k.m.Varasto[T::Rehu] = 7;
    valitseTuote(k.p, k.v, T::Rehu);
    EXPECT_TRUE(MyyPuolet(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 12.0f);
    EXPECT_EQ(k.m.KuukausiMyynnit[T::Rehu], 12.0f);
    EXPECT_EQ(k.m.Varasto[T::Rehu], 3.0f);
    EXPECT_EQ(k.tekstit().kpl, "997"); // the feed view again, not zeroed

    Kauppa tyhjä;
    valitseTuote(tyhjä.p, tyhjä.v, T::Rehu);
    tyhjä.ui.äänet.clear();
    EXPECT_FALSE(MyyPuolet(tyhjä.p, tyhjä.v));
    EXPECT_EQ(tyhjä.ui.äänet, std::vector<std::string>{"siirto"});
    EXPECT_EQ(tyhjä.m.Raha, 0.0f);
    // Any stock but 0 goes through: half a kilogram and one kilogram both round and halve to 0.
    for (float varasto : {0.5f, 1.0f}) {
        Kauppa vähän;
        vähän.m.Varasto[T::Rehu] = varasto;
        valitseTuote(vähän.p, vähän.v, T::Rehu);
        EXPECT_TRUE(MyyPuolet(vähän.p, vähän.v)) << varasto;
        EXPECT_EQ(vähän.m.Varasto[T::Rehu], 0.0f) << varasto;
        EXPECT_EQ(vähän.m.Raha, 0.0f) << varasto;
    }

    Kauppa nolla; // a product at unit price 0 is not sold
    nolla.m.Varasto[T::Maito] = 5;
    valitseTuote(nolla.p, nolla.v, T::Maito);
    EXPECT_FALSE(MyyPuolet(nolla.p, nolla.v));
    EXPECT_EQ(nolla.m.Varasto[T::Maito], 5.0f);
}

TEST(SellAll, EmptiesTheStockAndZeroesTheBox)
{
    Kauppa k;
    k.m.Varasto[T::Kananmuna] = 7;
    k.m.Raha = 100;
    valitseTuote(k.p, k.v, T::Kananmuna);
    EXPECT_TRUE(MyyKaikki(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 170.0f);
    EXPECT_EQ(test::viimeinen(k.ui.rahat), "170");
    EXPECT_EQ(k.m.Myynnit, 70.0f);
    EXPECT_EQ(k.m.KuukausiMyynnit[T::Kananmuna], 70.0f);
    EXPECT_EQ(k.m.Varasto[T::Kananmuna], 0.0f);
    ValinnanTekstit t = k.tekstit();
    EXPECT_EQ(t.tuote, "Kananmuna");
    for (const std::string& s : {t.hinta, t.kurssi, t.yhinta, t.kpl, t.Yhthinta})
        EXPECT_EQ(s, "0");
    EXPECT_TRUE(MyyKaikki(k.p, k.v)); // a second sale adds nothing
    EXPECT_EQ(k.m.Raha, 170.0f);

    Kauppa tappio; // a negative unit price empties the stock for nothing
    tappio.m.Kurssi[T::Kananmuna] = -20;
    tappio.m.Varasto[T::Kananmuna] = 4;
    valitseTuote(tappio.p, tappio.v, T::Kananmuna);
    MyyKaikki(tappio.p, tappio.v);
    EXPECT_EQ(tappio.m.Raha, 0.0f);
    EXPECT_EQ(tappio.m.Varasto[T::Kananmuna], 0.0f);
}

// The box finds each product by its name, from "Maito" (the first) to "Hunaja" (the last): its
// stock is emptied and its own month's income booked.
TEST(SellAll, EachProductByItsName)
{
    for (int t = 0; t < TuoteLaji::Lukumäärä; ++t) {
        if (t == T::Rehu)
            continue;
        Kauppa k;
        k.m.Vuodenaika = "Kevät"; // no modifier but for manure (+2) and wine (+2)
        k.m.PerusHinta[t] = 8;
        k.m.Kurssi[t] = 0;
        k.m.Varasto[t] = 2;
        valitseTuote(k.p, k.v, static_cast<T>(t));
        EXPECT_TRUE(MyyKaikki(k.p, k.v));
        const float tulo = t == T::Lannoite || t == T::Viini ? 20.0f : 16.0f;
        EXPECT_EQ(k.m.Varasto[t], 0.0f) << t;
        for (int muu = 0; muu < TuoteLaji::Lukumäärä; ++muu)
            EXPECT_EQ(k.m.KuukausiMyynnit[muu], muu == t ? tulo : 0.0f) << t << " " << muu;
        EXPECT_EQ(k.m.Raha, tulo) << t;
    }
}

TEST(SellAll, FeedAtTheExactStockWithoutPacking)
{
    Kauppa k;
    k.m.Varasto[T::Rehu] = 10.5f;
    k.m.PakkaamoMaxTuotanto = 1000;
    k.m.PakkaamoLaatu = 0.1f;
    valitseTuote(k.p, k.v, T::Rehu);
    EXPECT_TRUE(MyyKaikki(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 42.0f);
    EXPECT_EQ(k.m.Varasto[T::Rehu], 0.0f);
    EXPECT_EQ(k.m.PakkaamonTuotto, 0.0f);
    EXPECT_EQ(k.tekstit().kpl, "0");
    EXPECT_EQ(k.ui.äänet, (std::vector<std::string>{"siirto", "siirto", "siirto"}));
}

TEST(SellAll, PackingPlantTakesTheWholeSaleThatCrossesItsCapacity)
{
    Kauppa k;
    k.m.PakattuKk = 999;
    k.m.PakkaamoMaxTuotanto = 1000;
    k.m.PakkaamoLaatu = 0.25f;
    k.m.Varasto[T::Kananmuna] = 500;
    valitseTuote(k.p, k.v, T::Kananmuna);
    MyyKaikki(k.p, k.v);
    EXPECT_EQ(k.m.PakkaamonTuotto, 1250.0f);
    EXPECT_EQ(k.m.PakattuKk, 1499.0f);
    k.m.Varasto[T::Kananmuna] = 10;
    valitseTuote(k.p, k.v, T::Kananmuna);
    MyyKaikki(k.p, k.v);
    EXPECT_EQ(k.m.PakkaamonTuotto, 1250.0f);
    EXPECT_EQ(k.m.PakattuKk, 1499.0f);
    EXPECT_EQ(k.m.Raha, 5100.0f);
}

// The plant takes a sale while its month's amount is below its maximum, for selling all or half.
TEST(SellHalf, PackingPlantStopsAtItsMaximum)
{
    for (bool puolet : {false, true})
        for (float pakattu : {999.0f, 1000.0f}) {
            Kauppa k;
            k.m.PakattuKk = pakattu;
            k.m.PakkaamoMaxTuotanto = 1000;
            k.m.PakkaamoLaatu = 0.5f;
            k.m.Varasto[T::Kananmuna] = 7;
            valitseTuote(k.p, k.v, T::Kananmuna);
            puolet ? MyyPuolet(k.p, k.v) : MyyKaikki(k.p, k.v);
            const bool pakataan = pakattu < 1000;
            EXPECT_EQ(k.m.PakkaamonTuotto, pakataan ? (puolet ? 17.5f : 35.0f) : 0.0f) << puolet << " " << pakattu;
            EXPECT_EQ(k.m.PakattuKk, pakattu + (pakataan ? (puolet ? 3.0f : 7.0f) : 0.0f)) << puolet << " " << pakattu;
        }
}

TEST(BuyFeed, FillsTheSiloOrSpendsTheCashOnWholeKilograms)
{
    Kauppa täysi;
    täysi.m.Raha = 5000;
    täysi.m.Varasto[T::Rehu] = 900;
    valitseTuote(täysi.p, täysi.v, T::Rehu);
    EXPECT_TRUE(OstaRehua(täysi.p, täysi.v));
    EXPECT_EQ(täysi.m.Raha, 4600.0f);
    EXPECT_EQ(test::viimeinen(täysi.ui.rahat), "4600");
    EXPECT_EQ(täysi.m.Myynnit, -400.0f);
    EXPECT_EQ(täysi.m.KuukausiMyynnit[T::Rehu], -400.0f);
    EXPECT_EQ(täysi.m.Varasto[T::Rehu], 1000.0f);
    EXPECT_EQ(täysi.tekstit().kpl, "100"); // the room shown before the purchase
    EXPECT_EQ(täysi.tekstit().Yhthinta, "0");
    EXPECT_FALSE(OstaRehua(täysi.p, täysi.v)); // total 0: nothing until a tile is clicked again

    Kauppa osa;
    osa.m.Raha = 103;
    osa.m.Varasto[T::Rehu] = 900;
    valitseTuote(osa.p, osa.v, T::Rehu);
    EXPECT_TRUE(OstaRehua(osa.p, osa.v));
    EXPECT_EQ(osa.m.Raha, 0.0f);
    EXPECT_EQ(osa.m.Varasto[T::Rehu], 925.0f);
    EXPECT_EQ(osa.m.Myynnit, -100.0f);
    EXPECT_TRUE(osa.ui.viestit.empty());

    // Cash equal to one kilogram's price buys it; cash equal to the whole cost fills the silo, a
    // fraction of a kilogram included.
    struct Case { float raha, varasto, varasto2, myynnit; };
    for (Case c : {Case{4, 900, 901, -4}, {398, 900.5f, 1000, -398}}) {
        Kauppa t;
        t.m.Raha = c.raha;
        t.m.Varasto[T::Rehu] = c.varasto;
        valitseTuote(t.p, t.v, T::Rehu);
        EXPECT_TRUE(OstaRehua(t.p, t.v)) << c.raha;
        EXPECT_EQ(t.m.Raha, 0.0f) << c.raha;
        EXPECT_EQ(t.m.Varasto[T::Rehu], c.varasto2) << c.raha;
        EXPECT_EQ(t.m.Myynnit, c.myynnit) << c.raha;
        EXPECT_TRUE(t.ui.viestit.empty()) << c.raha;
    }
}

TEST(BuyFeed, RefusalsChangeNothing)
{
    Kauppa köyhä;
    köyhä.m.Raha = -50;
    köyhä.m.Varasto[T::Rehu] = 900;
    valitseTuote(köyhä.p, köyhä.v, T::Rehu);
    köyhä.ui.äänet.clear();
    EXPECT_FALSE(OstaRehua(köyhä.p, köyhä.v));
    EXPECT_EQ(köyhä.ui.viestit, std::vector<std::string>{"Rahatilanteesi on -50. Sinulla ei ole varaa"});
    ASSERT_EQ(köyhä.ui.äänet.size(), 3u); // the notice's close button clicks last
    EXPECT_EQ(köyhä.ui.äänet[0], "siirto");
    EXPECT_EQ(köyhä.ui.äänet[1], "virhe");
    EXPECT_EQ(köyhä.m.Varasto[T::Rehu], 900.0f);
    EXPECT_EQ(köyhä.m.Raha, -50.0f);

    Kauppa muu; // the button is disabled for other products; the guard still holds
    muu.m.Varasto[T::Kananmuna] = 3;
    valitseTuote(muu.p, muu.v, T::Kananmuna);
    EXPECT_FALSE(OstaRehua(muu.p, muu.v));
    EXPECT_EQ(muu.ui.viestit, std::vector<std::string>{"Et voi ostaa, kuin rehua"});

    Kauppa negatiivinen; // a negative price times a negative room shows a total: the silo is full
    negatiivinen.m.Raha = 100;
    negatiivinen.m.Kurssi[T::Rehu] = -6;
    negatiivinen.m.Varasto[T::Rehu] = 1010;
    valitseTuote(negatiivinen.p, negatiivinen.v, T::Rehu);
    ASSERT_EQ(negatiivinen.tekstit().Yhthinta, "20");
    EXPECT_FALSE(OstaRehua(negatiivinen.p, negatiivinen.v));
    EXPECT_EQ(negatiivinen.ui.viestit, std::vector<std::string>{"Sinulla ei ole tilaa siilossa"});
    EXPECT_EQ(negatiivinen.m.Varasto[T::Rehu], 1010.0f);
    EXPECT_EQ(negatiivinen.m.Raha, 100.0f);

    Kauppa täynnä; // a full silo shows the total 0: no notice at all
    täynnä.m.Raha = 1000;
    täynnä.m.Varasto[T::Rehu] = 1000;
    valitseTuote(täynnä.p, täynnä.v, T::Rehu);
    EXPECT_FALSE(OstaRehua(täynnä.p, täynnä.v));
    EXPECT_TRUE(täynnä.ui.viestit.empty());
    EXPECT_EQ(täynnä.m.Raha, 1000.0f);
}

// A trade that is done refreshes the stock labels, which set negative stocks to 0; a refused one
// stops before the refresh.
TEST(StockLabels, ATradeDoneSetsNegativeStocksToZero)
{
    for (bool tehty : {true, false}) {
        Kauppa k;
        k.m.Varasto[T::Maito] = -3;
        k.m.Varasto[T::Kananmuna] = 2;
        valitseTuote(k.p, k.v, T::Kananmuna);
        EXPECT_EQ(kaupankäynti(k.p, k.v, tehty ? MyyKaikki : OstaRehua), tehty);
        EXPECT_EQ(k.m.Varasto[T::Maito], tehty ? 0.0f : -3.0f) << tehty;
    }
}

TEST(StockLabels, NegativeStocksBecomeZeroAndFeedIsRounded)
{
    Muuttujat m;
    m.Varasto[T::Maito] = -3;
    m.Varasto[T::Liha] = -0.5f;
    m.Varasto[T::Villa] = 12.5f;
    m.Varasto[T::Turkki] = 0.5f;
    nollaaNegatiivisetVarastot(m);
    EXPECT_EQ(m.Varasto[T::Maito], 0.0f);
    EXPECT_EQ(m.Varasto[T::Liha], 0.0f);
    EXPECT_EQ(m.Varasto[T::Turkki], 0.5f);
    EXPECT_EQ(varastonTeksti(m, T::Maito), "0");
    EXPECT_EQ(varastonTeksti(m, T::Villa), "12,5");
    m.Varasto[T::Rehu] = 12.5f;
    EXPECT_EQ(varastonTeksti(m, T::Rehu), "12");
    m.Varasto[T::Rehu] = 13.5f;
    EXPECT_EQ(varastonTeksti(m, T::Rehu), "14");
}
