// The monthly market drift, the crashes and their news, and the price floors.
#include "core/products/price_drift.h"

#include "core/products/product_tables.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <array>

using namespace vorna;
using vorna::test::TestPeli;
using T = TuoteLaji::Arvo;

namespace {

// Each good's drift width and shift, and the change above which it crashes.
struct Kurssi {
    // DrawsInTheirOrder checks a step of roundHalfEven(u·leveys − siirto), so steps run from
    // −siirto up to leveys − siirto; AChangeOnItsCrashLimitStaysAndOneAboveCrashes shows that a
    // change above romahdusRaja is set to 0.
    int leveys, siirto, romahdusRaja;
};
// The rows follow the product kind indices, with the kind named beside each row.
constexpr std::array<Kurssi, TuoteLaji::Lukumäärä> tuotteet = {{
    {3, 1, 5},      // Maito
    {5, 2, 8},      // Liha
    {5, 2, 9},      // Villa
    {3, 1, 5},      // Kananmuna
    {40, 19, 150},  // Turkki
    {5, 2, 5},      // Rehu
    {5, 2, 15},     // Puu
    {5, 2, 25},     // Lauta
    {3, 1, 12},     // Vihannes
    {3, 1, 13},     // Juusto
    {6, 2, 12},     // Jauho
    {3, 1, 8},      // Vilja
    {3, 1, 5},      // Lannoite
    {11, 5, 13},    // Leipä
    {13, 6, 20},    // Vaate
    {10, 4, 15},    // Makkara
    {13, 6, 18},    // Leivos
    {3, 1, 8},      // Marja
    {6, 2, 13},     // Viini
    {5, 2, 10},     // Hunaja
}};
// The rows follow the land kind indices; each land limit is five times its width (5000, 5000,
// 2500) except pasture's 4000.
constexpr std::array<Kurssi, MaaLaji::Lukumäärä> maat = {{
    {1000, 500, 5000}, // Metsä
    {1000, 500, 5000}, // Pelto
    {500, 250, 2500},  // Joutomaa
    {500, 250, 4000},  // Laidunmaa
}};

// A month whose draws are scripted: every good steps by 0 unless told otherwise.
struct Kuukausi : TestPeli {
    // One draw for each good, kept by product index; aja puts them into the drift's own order.
    std::array<float, TuoteLaji::Lukumäärä> tuoteArvot{};
    std::array<float, MaaLaji::Lukumäärä> maaArvot{};
    Kuukausi()
    {
        m.Vuosi = 1985;
        for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
            // A draw of siirto/leveys gives a step of 0: for milk, 1/3·3 − 1 comes out near 0 and
            // rounds to 0.
            tuoteArvot[k] = static_cast<float>(tuotteet[k].siirto) / static_cast<float>(tuotteet[k].leveys);
            // A base price of 10 for every good gives the floor tests a known price to work from.
            m.PerusHinta[k] = 10;
        }
        // Half of each land width is its shift (1000·0.5 = 500), so land also steps by 0.
        maaArvot.fill(0.5f);
        // At these base prices field and forest keep a change of −2000 and waste and pasture land
        // keep −1000, as EveryFloorOnBothSides shows.
        m.MaaPerusHinta = {10000, 10000, 5000, 8000};
    }
    // Draw u for a step of `askel` (within the good's range).
    void askel(T k, int askel)
    {
        const Kurssi& r = tuotteet[k];
        // The extra 0.25 keeps the draw away from a rounding edge: a milk step of 1 draws (1 + 1 +
        // 0.25)/3 = 0.75, and 0.75·3 − 1 = 1.25 rounds to 1.
        tuoteArvot[k] = (static_cast<float>(r.siirto + askel) + 0.25f) / static_cast<float>(r.leveys);
    }
    // The draws in the drift's order: products 0..9, 11, 10, 12, 14, 13, 15..19, land 1, 0, 2, 3.
    void aja(float uutisArvo = 0)
    {
        // 20 product draws and 4 land draws, then one for the news text; the last draw is read
        // only when a crash brings news.
        std::deque<float> arvot;
        for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 14, 13, 15, 16, 17, 18, 19})
            arvot.push_back(tuoteArvot[k]);
        for (int l : {1, 0, 2, 3})
            arvot.push_back(maaArvot[l]);
        arvot.push_back(uutisArvo);
        rnd.käsikirjoita(arvot);
        KurssiMuutokset(p);
    }
};

} // namespace

TEST(PriceDrift, NeutralDrawsChangeNothingAndUseTwentyFourDraws)
{
    // A milk change of 3 is below its limit of 5 and a field change of 1200 is below 5000, so with
    // step 0 nothing crashes and no event is shown.
    Kuukausi k;
    k.m.Kurssi[T::Maito] = 3;
    k.m.MaaKurssi[MaaLaji::Pelto] = 1200;
    k.aja();
    EXPECT_EQ(k.m.Kurssi[T::Maito], 3);
    EXPECT_EQ(k.m.MaaKurssi[MaaLaji::Pelto], 1200);
    EXPECT_EQ(k.rnd.nostoja(), 24u);
    EXPECT_TRUE(k.ui.tapahtumat.empty());
}

TEST(PriceDrift, StepsSpanTheirWidths)
{
    // The lowest draw steps each good down by its shift, the highest up by width less shift.
    for (float u : {0.0f, 1.0f - 0x1p-24f}) {
        Kuukausi k;
        // A base price of 1000 keeps the lowest steps clear of every price floor.
        k.m.PerusHinta.fill(1000);
        k.tuoteArvot.fill(u);
        k.maaArvot.fill(u);
        k.aja();
        for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
            EXPECT_EQ(k.m.Kurssi[i], u == 0 ? -tuotteet[i].siirto : tuotteet[i].leveys - tuotteet[i].siirto) << i;
        for (int l = 0; l < MaaLaji::Lukumäärä; ++l)
            EXPECT_EQ(k.m.MaaKurssi[l], u == 0 ? -maat[l].siirto : maat[l].leveys - maat[l].siirto) << l;
    }
}

// Each product and land kind takes its own draw in the drift's order: draw i is ((7i mod 24) + 0.5) / 24,
// so that neighbours in the order get far apart draws.
TEST(PriceDrift, DrawsInTheirOrder)
{
    Kuukausi k;
    const int järjestys[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 14, 13, 15, 16, 17, 18, 19};
    const int maaJärjestys[4] = {1, 0, 2, 3};
    // Since 7 and 24 share no factor, i·7 mod 24 gives 24 different slots: i = 1 gives 7.5/24 and
    // i = 4 gives 4.5/24.
    const auto nosto = [](int i) { return (static_cast<float>(i * 7 % 24) + 0.5f) / 24; };
    for (int i = 0; i < 20; ++i)
        k.tuoteArvot[järjestys[i]] = nosto(i);
    for (int i = 0; i < 4; ++i)
        k.maaArvot[maaJärjestys[i]] = nosto(20 + i);
    k.aja();
    for (int i = 0; i < 20; ++i) {
        const Kurssi& r = tuotteet[järjestys[i]];
        // The expected step is worked out from the same float draw, widened to double.
        const double u = nosto(i);
        EXPECT_EQ(k.m.Kurssi[järjestys[i]], roundHalfEven(u * r.leveys - r.siirto)) << järjestys[i];
    }
    for (int i = 0; i < 4; ++i) {
        const Kurssi& r = maat[maaJärjestys[i]];
        const double u = nosto(20 + i);
        EXPECT_EQ(k.m.MaaKurssi[maaJärjestys[i]], roundHalfEven(u * r.leveys - r.siirto)) << maaJärjestys[i];
    }
}

TEST(PriceDrift, AChangeOnItsCrashLimitStaysAndOneAboveCrashes)
{
    // With step 0 the change is unchanged when the limit is checked: yli 0 leaves it exactly on
    // the limit and yli 1 puts it one above.
    for (int yli : {0, 1}) {
        Kuukausi k;
        for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
            k.m.Kurssi[i] = static_cast<int16_t>(tuotteet[i].romahdusRaja + yli);
        for (int l = 0; l < MaaLaji::Lukumäärä; ++l)
            k.m.MaaKurssi[l] = maat[l].romahdusRaja + yli;
        k.aja();
        for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
            EXPECT_EQ(k.m.Kurssi[i], yli ? 0 : tuotteet[i].romahdusRaja) << i;
        for (int l = 0; l < MaaLaji::Lukumäärä; ++l)
            EXPECT_EQ(k.m.MaaKurssi[l], yli ? 0 : maat[l].romahdusRaja) << l;
    }
}

TEST(PriceDrift, MilkCrashesWithNewsOnlyWhenHeld)
{
    // Milk at 5 plus a step of 1 is 6, above its limit of 5, so it crashes either way; only the
    // held case brings an event, news and a 25th draw.
    for (bool maitoa : {true, false}) {
        Kuukausi k;
        k.m.Kurssi[T::Maito] = 5;
        k.askel(T::Maito, 1);
        k.m.Varasto[T::Maito] = maitoa ? 10.0f : 0.0f;
        // 0.1 lies in the first fifth of the range, so the news uses text 1.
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
    // Milk (5 + 1 > 5, held) and honey (10 + 1 > 10, not held) both crash: one event is shown, and
    // it names honey, the later good, though only milk is held.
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
    // Before 1983 a feed change of 5 is cut to 3; 5 is on the feed limit, so there is no crash.
    Kuukausi vanha;
    vanha.m.Vuosi = 1982;
    vanha.m.Kurssi[T::Rehu] = 5;
    vanha.m.Varasto[T::Rehu] = 100;
    vanha.aja();
    EXPECT_EQ(vanha.m.Kurssi[T::Rehu], 3);

    Kuukausi raja; // from 1983 on no cut
    raja.m.Vuosi = 1983;
    raja.m.Kurssi[T::Rehu] = 5;
    raja.aja();
    EXPECT_EQ(raja.m.Kurssi[T::Rehu], 5);

    // In 1985 feed at 6 is above its limit of 5 and drops to 0, but even a full feed store brings
    // no news.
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
    // −101 is one below the fur floor of −100 that raja checks further down.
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

    // A change exactly on the floor stays, so a floor resets only the changes below it.
    Kuukausi raja;
    raja.m.Kurssi[T::Turkki] = -100;
    raja.aja();
    EXPECT_EQ(raja.m.Kurssi[T::Turkki], -100);
}

TEST(PriceDrift, LandCrashShowsNothingWithoutLand)
{
    // Field at 5000 plus round(0.9·1000 − 500) = 400 is 5400, above its limit of 5000, so it
    // crashes in both cases; the event comes only when field land is above 0.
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
    // 32767 is the largest int16_t, so a step of 1 cannot be stored and the drift throws the
    // overflow run error.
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
    const std::string tekstit[5] = {
        "Pörssiromahdus! Lihan hinta romahti kerralla alas. Onko maaseudun tulevaisuus vaakalaudalla tuotannon suhteen?",
        "Lihan hinta romahti alas. Tämä oli jo ennalta odotettua liian korkean hinnan suhteen arvioivat asiantuntijat.",
        "Lihan kurssi romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi Lihan hinnan suureen alamäkeen.",
        "Kurssit laskivat roimasti. Lihan hinta teki tänään roiman laskun pörssissä. Maatalous saattaa kärsiä tästä, "
        "mutta ostajat ovat tyytyväisiä.",
        "Suuri kurssiromahdus tänään. Lihan kurssi tipahti alas tänään iltapäivällä. Maatilanyrittäjät ovat huolissaan "
        "tulevaisuudestaan."};
    // The draw (d − 0.5)/5 is the middle of fifth d and picks text d: d = 2 draws 0.3.
    for (int d = 1; d <= 5; ++d) {
        Kuukausi k;
        // Meat at 8 plus a step of 1 is 9, above its limit of 8, and with one unit held the crash
        // brings news.
        k.m.Kurssi[T::Liha] = 8;
        k.askel(T::Liha, 1);
        k.m.Varasto[T::Liha] = 1;
        k.aja((static_cast<float>(d) - 0.5f) / 5);
        ASSERT_EQ(k.ui.ponnahdukset.size(), 1u) << d;
        EXPECT_EQ(k.ui.ponnahdukset[0], tekstit[d - 1]) << d;
        EXPECT_EQ(k.ui.ponnahdusKuvat[0], "\\Kuvat\\sattumat\\lehti.jpg");
    }
}

// Each good's name in the news when it crashes alone while held.
TEST(PriceDrift, EachGoodsNameInTheNews)
{
    const char* nimet[TuoteLaji::Lukumäärä] = {
        "Maidon",  "Lihan",  "Villan",      "Kananmunien", "Turkkien",   "Rehun",          "Raakapuun",
        "Laudan",  "Vihannesten", "Juuston", "Jauhojen",   "Viljan",     "Lannoitteen",    "Leivän",
        "Vaatteiden", "Makkaratuotteiden", "Leivosten", "Viinimarjojen", "Viinin", "Hunajan"};
    for (int i = 0; i < TuoteLaji::Lukumäärä; ++i) {
        // Feed is skipped because it never brings news, as
        // FeedIsCappedBefore1983AndNeverBringsTheNews shows.
        if (i == T::Rehu)
            continue; // feed brings no news of its own
        Kuukausi k;
        // With a step of 0, one above the limit crashes, and one unit in the store makes the good
        // held.
        k.m.Kurssi[i] = static_cast<int16_t>(tuotteet[i].romahdusRaja + 1);
        k.m.Varasto[i] = 1;
        k.aja();
        EXPECT_EQ(k.ui.tapahtumat, std::vector<std::string>{std::string(nimet[i]) + " kurssi romahti!"}) << i;
    }
    struct Maa { MaaLaji::Arvo laji; float Muuttujat::*ala; const char* nimi; };
    for (Maa m : {Maa{MaaLaji::Pelto, &Muuttujat::Pelto, "Peltojen"}, {MaaLaji::Metsä, &Muuttujat::Metsä, "Metsien"},
                  {MaaLaji::Joutomaa, &Muuttujat::Joutomaa, "Joutomaan"},
                  {MaaLaji::Laidunmaa, &Muuttujat::Laidunmaa, "Laidunmaan"}}) {
        Kuukausi k;
        k.m.MaaKurssi[m.laji] = maat[m.laji].romahdusRaja + 1;
        // The member pointer picks this land kind's area, so one unit of that land is held.
        k.m.*m.ala = 1;
        k.aja();
        EXPECT_EQ(k.ui.tapahtumat, std::vector<std::string>{std::string(m.nimi) + " kurssi romahti!"}) << m.laji;
    }
}

// Where the check order differs from the product order, the later checked good names the news.
TEST(PriceDrift, CrashCheckOrder)
{
    struct Pari { int ensin, sitten; const char* nimi; };
    // Each pair is listed in check order: manure before cheese, grain before flour, clothes before
    // bread and vegetables before grain, so the second of each pair names the news.
    for (Pari p : {Pari{12, 9, "Juuston"}, {11, 10, "Jauhojen"}, {14, 13, "Leivän"}, {8, 11, "Viljan"}}) {
        Kuukausi k;
        for (int i : {p.ensin, p.sitten}) {
            k.m.Kurssi[i] = static_cast<int16_t>(tuotteet[i].romahdusRaja + 1);
            k.m.Varasto[i] = 1;
        }
        k.aja();
        EXPECT_EQ(k.ui.tapahtumat, std::vector<std::string>{std::string(p.nimi) + " kurssi romahti!"}) << p.nimi;
    }
    Kuukausi maat2; // land after the products, field before forest
    maat2.m.Kurssi[T::Hunaja] = 11;
    maat2.m.Varasto[T::Hunaja] = 1;
    // Both land changes are one above their 5000 limit, and no land is held; the news comes from
    // the held honey crash.
    maat2.m.MaaKurssi[MaaLaji::Metsä] = 5001;
    maat2.m.MaaKurssi[MaaLaji::Pelto] = 5001;
    maat2.aja();
    EXPECT_EQ(maat2.ui.tapahtumat, std::vector<std::string>{"Metsien kurssi romahti!"});
}

// Each floor on both sides. Bread at its own base price 34: its floor is the change's limit, not
// the base price.
TEST(PriceDrift, EveryFloorOnBothSides)
{
    // perus defaults to 10, the base price the constructor gives every good.
    struct Tapaus { int k; int16_t muutos; int16_t jälkeen; int16_t perus = 10; };
    // As changes, the floors are −10 for bread, −20 for clothes, −6 for sausage, −7 for pastries
    // and −10 for honey; one below a floor resets the change to 0.
    for (Tapaus c : {Tapaus{T::Leipä, -11, 0, 34}, {T::Leipä, -10, -10, 34}, {T::Vaate, -20, -20}, {T::Makkara, -7, 0},
                     {T::Makkara, -6, -6}, {T::Leivos, -8, 0}, {T::Leivos, -7, -7}, {T::Hunaja, -10, -10},
                     {T::Hunaja, -11, 0}}) {
        Kuukausi k;
        k.m.PerusHinta[c.k] = c.perus;
        k.m.Kurssi[c.k] = c.muutos;
        k.aja();
        EXPECT_EQ(k.m.Kurssi[c.k], c.jälkeen) << c.k << " " << c.muutos;
    }
    struct Maa { MaaLaji::Arvo laji; int32_t muutos, jälkeen; };
    // Field and forest keep −2000 and lose −2001; waste land loses −1001 and pasture keeps −1000.
    for (Maa c : {Maa{MaaLaji::Pelto, -2000, -2000}, {MaaLaji::Pelto, -2001, 0}, {MaaLaji::Metsä, -2001, 0},
                  {MaaLaji::Metsä, -2000, -2000}, {MaaLaji::Joutomaa, -1001, 0}, {MaaLaji::Laidunmaa, -1000, -1000}}) {
        Kuukausi k;
        k.m.MaaKurssi[c.laji] = c.muutos;
        k.aja();
        EXPECT_EQ(k.m.MaaKurssi[c.laji], c.jälkeen) << c.laji << " " << c.muutos;
    }
    // Feed at base price 3: a unit price of exactly 1 stays, below it the change becomes +1.
    for (auto [muutos, jälkeen] : {std::pair<int16_t, int16_t>{-2, -2}, {-3, 1}}) {
        Kuukausi k;
        k.m.PerusHinta[T::Rehu] = 3;
        k.m.Kurssi[T::Rehu] = muutos;
        k.aja();
        EXPECT_EQ(k.m.Kurssi[T::Rehu], jälkeen) << muutos;
    }
}
