// Price, wage and yield tables, and the index orders' names.
#include "core/state/tables.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

// An empty name would leave a blank entry wherever these tables are shown, so every entry must
// have text.
TEST(Tables, NamesAreComplete)
{
    for (auto n : tuotteenNimi) EXPECT_FALSE(n.empty());
    for (auto n : työntekijänNimi) EXPECT_FALSE(n.empty());
    for (auto n : tarvikkeenNimi) EXPECT_FALSE(n.empty());
    for (auto n : sääKuvanNimi) EXPECT_FALSE(n.empty());
    // This name is checked letter for letter, with its space, because it differs from a one-word
    // spelling.
    EXPECT_EQ(tarvikkeenNimi[Tarvike::MyrkkyKärry], "Myrkky kärry");
    // Every product appears once among the bookkeeper's lines.
    std::array<int, TuoteLaji::Lukumäärä> seen{};
    // seen counts by each line's tuote index, so a missing product leaves a 0 and a duplicate a 2.
    for (const auto& r : kirjanpitoRivit) ++seen[r.tuote];
    for (int s : seen) EXPECT_EQ(s, 1);
    // Each worker kind maps to the trade of the same name.
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        EXPECT_NE(normaaliPalkkaLajiksi[k], NormaaliPalkkaLaji::Lukumäärä);
    // Vahtikoira is worker kind 8 but trade 13, and Tallimestari is kind 12 but trade 1. Indexing
    // NormaaliPalkka by the worker kind directly would read another trade's wage.
    EXPECT_EQ(normaaliPalkkaLajiksi[TyöntekijäLaji::Vahtikoira], NormaaliPalkkaLaji::Vahtikoira);
    EXPECT_EQ(normaaliPalkkaLajiksi[TyöntekijäLaji::Tallimestari], NormaaliPalkkaLaji::Tallimestari);
}

// Each row gives a product's base price at Vaikeustaso 0, 1 and 2. Most fall with difficulty, but
// product 5 rises from 3 to 5. Metsä is priced the same as Pelto at every level. Seed prices do
// not depend on difficulty, and a valid level shows no notice.
TEST(Tables, PricesByDifficulty)
{
    struct Row { int tuote; int16_t hinta[3]; };
    const Row rows[] = {
        {0, {5, 4, 3}},    {1, {16, 14, 12}}, {2, {5, 4, 3}},    {3, {4, 3, 2}},    {4, {1500, 1490, 1480}},
        {5, {3, 4, 5}},    {6, {125, 121, 117}}, {7, {135, 131, 127}}, {8, {14, 12, 10}}, {9, {53, 50, 47}},
        {10, {12, 10, 8}}, {11, {5, 4, 3}},   {12, {3, 2, 1}},   {13, {34, 31, 28}}, {14, {60, 57, 54}},
        {15, {25, 23, 21}}, {16, {40, 37, 34}}, {17, {10, 8, 6}}, {18, {30, 27, 24}}, {19, {23, 20, 17}},
    };
    const float siemenet[8] = {0.5f, 0.2f, 0.35f, 0.1f, 0.12f, 0.15f, 0.13f, 1.0f};
    const int32_t pelto[3] = {10000, 12000, 14000}, jouto[3] = {5000, 6000, 7000},
                  laidun[3] = {8000, 9500, 11000};
    for (uint8_t d = 0; d < 3; ++d) {
        TestPeli t;
        t.m.Vaikeustaso = d;
        AsetaPerusHinnat(t.p);
        for (const Row& r : rows) EXPECT_EQ(t.m.PerusHinta[r.tuote], r.hinta[d]) << int(d);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Pelto], pelto[d]);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Metsä], pelto[d]);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Joutomaa], jouto[d]);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Laidunmaa], laidun[d]);
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(t.m.SiemenHinta[c], siemenet[c]) << c;
        EXPECT_TRUE(t.ui.ilmoitukset.empty());
    }
}

// Two calls must give the same prices, so AsetaPerusHinnat rebuilds them from the table rather
// than adding bonuses onto the current ones. Turkki at level 2 is 1480 + 100 (Turkiskuivaamo) + 50
// (Kaavintakone) = 1630.
TEST(Tables, EquipmentBonusesDoNotPileUp)
{
    TestPeli t;
    t.m.Vaikeustaso = 2;
    t.m.OmatTarvikkeet[Tarvike::Turkiskuivaamo] = true;
    t.m.OmatTarvikkeet[Tarvike::Kaavintakone] = true;
    AsetaPerusHinnat(t.p);
    AsetaPerusHinnat(t.p);
    EXPECT_EQ(t.m.PerusHinta[TuoteLaji::Turkki], 1630);

    // Default difficulty matches column 0 of the table. Maito is 5 + 1 (Separointikone) + 1
    // (Pastörointikammio) + 1 (Kirnu) = 8, and Juusto is 53 + 1 (Kirnu) = 54.
    TestPeli h;
    for (auto i : {Tarvike::Separointikone, Tarvike::Pastörointikammio, Tarvike::Kirnu})
        h.m.OmatTarvikkeet[i] = true;
    AsetaPerusHinnat(h.p);
    EXPECT_EQ(h.m.PerusHinta[TuoteLaji::Maito], 8);
    EXPECT_EQ(h.m.PerusHinta[TuoteLaji::Juusto], 54);
    // Removing Kirnu and recomputing takes its bonus back: Juusto returns to 53.
    h.m.OmatTarvikkeet[Tarvike::Kirnu] = false;
    AsetaPerusHinnat(h.p);
    EXPECT_EQ(h.m.PerusHinta[TuoteLaji::Juusto], 53);
}

// Each bonus item alone, at Helppo: the products it raises and by how much.
TEST(Tables, EachEquipmentBonusByItsRow)
{
    using T = TuoteLaji::Arvo;
    // Only items that change prices are listed. Any other item owned alone must leave every price
    // equal to the no-item baseline. For example, item 19, Kylmiö, adds 2 to Makkara and 1 to
    // Liha.
    struct Rivi { int tarvike; std::vector<std::pair<T, int16_t>> lisät; };
    const Rivi rivit[] = {
        {9, {{T::Vaate, 1}}},   {10, {{T::Villa, 1}}},  {12, {{T::Maito, 1}}}, {13, {{T::Maito, 1}}},
        {14, {{T::Juusto, 1}, {T::Maito, 1}}},          {15, {{T::Lannoite, 1}}},
        {16, {{T::Leipä, 1}, {T::Leivos, 1}}},          {19, {{T::Makkara, 2}, {T::Liha, 1}}},
        {20, {{T::Viini, 2}}},  {21, {{T::Turkki, 100}}}, {22, {{T::Turkki, 50}}},
    };
    TestPeli perus;
    AsetaPerusHinnat(perus.p);
    for (int i = 0; i < Tarvike::Lukumäärä; ++i) {
        TestPeli t;
        t.m.OmatTarvikkeet[i] = true;
        AsetaPerusHinnat(t.p);
        // The expected prices start from the baseline and add only the bonuses of the single owned
        // item.
        std::array<int16_t, TuoteLaji::Lukumäärä> odotettu = perus.m.PerusHinta;
        for (const Rivi& r : rivit)
            if (r.tarvike == i)
                for (auto [tuote, lisä] : r.lisät)
                    odotettu[tuote] += lisä;
        EXPECT_EQ(t.m.PerusHinta, odotettu) << "item " << i;
    }
}

// Level 20 is outside the three difficulty columns. AsetaPerusHinnat then shows the notice, writes
// the place into VirhePaikka and keeps the land prices, here the preset 777.
TEST(Tables, DamagedDifficultyShowsPriceMessageAndKeepsOldValues)
{
    TestPeli t;
    t.m.Vaikeustaso = 20;
    t.m.MaaPerusHinta[MaaLaji::Pelto] = 777;
    AsetaPerusHinnat(t.p);
    EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Pelto], 777);
    ASSERT_FALSE(t.ui.ilmoitukset.empty());
    EXPECT_EQ(t.ui.ilmoitukset[0],
              "Vorna suoritti vikatilan perus hintojen määrittelyssä.\nJokin arvo hinnoissa ylitti "
              "maksimi rajan.\nJos tämä viesti ei tullut tilannetta ladattaessa, ilmoita asiasta "
              "pelin tekijälle.\n");
    EXPECT_EQ(t.m.VirhePaikka, "Sub:eissa Perushintoja määritellessä.");
}

// NormaaliPalkka is indexed by trade and has 17 entries; Lihamäärät has 8.
TEST(Tables, WagesYieldsAndSeasons)
{
    Muuttujat m;
    AsetaNormaaliPalkat(m);
    AsetaLihamäärät(m);
    const int16_t palkat[17] = {100, 6000, 7000, 4000, 5000, 5000, 5000, 5000, 5000,
                                3000, 3000, 3000, 3000, 100,  5000, 3000, 4000};
    for (int j = 0; j < 17; ++j)
        EXPECT_EQ(m.NormaaliPalkka[j], palkat[j]) << j;
    const int16_t liha[8] = {90, 140, 70, 80, 40, 45, 10, 12};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(m.Lihamäärät[n], liha[n]) << n;
    // Months 11, 12, 1 and 2 are "Talvi", 3 and 4 "Kevät", 5 to 8 "Kesä", and 9 and 10 "Syksy".
    // Month 0 and month 13 give an empty text.
    const char* expect[13] = {"", "Talvi", "Talvi", "Kevät", "Kevät", "Kesä", "Kesä", "Kesä",
                              "Kesä", "Syksy", "Syksy", "Talvi", "Talvi"};
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(vuodenaikaKuukaudelle(k), expect[k]) << k;
    EXPECT_EQ(vuodenaikaKuukaudelle(13), "");
}

// Each worker kind's trade in the normal-wage order: kind k takes trade j.
TEST(Tables, WorkerKindsAndTheirTrades)
{
    // kaupat[k] is the trade slot of worker kind k. With the wages above, Metsuri (kind 4) reads
    // trade 2, a normal wage of 7000.
    const int kaupat[17] = {0, 3, 7, 4, 2, 8, 6, 5, 13, 10, 9, 11, 1, 12, 14, 15, 16};
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(normaaliPalkkaLajiksi[k], kaupat[k]) << työntekijänNimi[k];
    const char* nimet[17] = {"Nahkuri",  "Puutarhuri", "Leipuri",           "Teurastaja", "Metsuri",  "Kirvesmies",
                             "Ompelija", "Meijerityöntekijä", "Vahtikoira", "Siivooja",   "Mylläri",  "Kirjanpitäjä",
                             "Tallimestari", "Siementäjä", "Viinimestari", "Mehiläishoitaja", "Varastotyöntekijä"};
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(työntekijänNimi[k], nimet[k]) << k;
    // The product index order that the price rows use: index 4 is Turkki and index 9 is Juusto.
    const char* tuotteet[20] = {"Maito",    "Liha",  "Villa", "Kananmuna", "Turkki", "Rehu",   "Puu",
                                "Lauta",    "Vihannes", "Juusto", "Jauho", "Vilja", "Lannoite", "Leipä",
                                "Vaate",    "Makkara", "Leivos", "Marja", "Viini",  "Hunaja"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tuotteenNimi[i], tuotteet[i]) << i;
}

// The items by their index, and the list a load puts each in: owned ones in the owned list, the
// others in their group's (0-5 supplies, 6-23 add-on devices, 24-29 machines), in item order.
TEST(Tables, EquipmentNamesAndTheListsALoadRebuilds)
{
    const char* nimet[30] = {"Palohälyttimet", "Sähkö paimenpoika", "Varashälyttimet", "Energiansäästövalot",
                             "Suuri lämminvesivaraaja", "Kaivo", "UV-Valot", "Hautomo", "Kerimäkone", "Kutomakone",
                             "Teollisuusrukki", "Lypsykone", "Separointikone", "Pastörointikammio", "Kirnu",
                             "Lantasäiliö", "Teollisuusuuni", "Kastelujärjestelmä", "Automaattinen syöttölinjasto",
                             "Kylmiö", "Käymissäiliö", "Turkiskuivaamo", "Kaavintakone", "Pakkaamon liukuhihna",
                             "Traktori", "Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry"};
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(tarvikkeenNimi[i], nimet[i]) << i;
    // "Kaivo" is in Tavarat but not owned. The rebuild replaces the list with the owned items 0, 7
    // and 25 in index order, so old contents are dropped.
    Muuttujat m;
    m.Tarvikkeet.Tavarat = {"Kaivo"};
    for (int i : {0, 7, 25})
        m.OmatTarvikkeet[i] = true;
    rakennaTarvikelistat(m);
    using L = std::vector<std::string>;
    EXPECT_EQ(m.Tarvikkeet.Tavarat, (L{nimet[0], nimet[7], nimet[25]}));
    EXPECT_EQ(m.Tarvikkeet.Tarvikkeita, (L(nimet + 1, nimet + 6)));
    L lisälaitteet(nimet + 6, nimet + 24);
    // Item 7 is owned, so it leaves the add-on list. 7 − 6 puts it at position 1. Likewise item 25
    // is missing from the machines.
    lisälaitteet.erase(lisälaitteet.begin() + 1);
    EXPECT_EQ(m.Tarvikkeet.Lisälaitteet, lisälaitteet);
    EXPECT_EQ(m.Tarvikkeet.Työkoneet, (L{nimet[24], nimet[26], nimet[27], nimet[28], nimet[29]}));
}
