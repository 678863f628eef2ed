// The market's tables and the price terms.
#include "core/products/prices.h"
#include "core/products/product_tables.h"

#include "core/state/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vorna;
using T = TuoteLaji::Arvo;

namespace {
// The sequence is a permutation of 0..n-1 when its distinct values number n, the smallest is 0 and
// the largest is n-1. For example {2,0,1} with n 3 gives the set {0,1,2}: size 3, first 0, last 2,
// so it passes, while {0,2,3} fails on its largest value. Only the distinct values are compared,
// not the sequence's length.
template <class A>
bool onPermutaatio(const A& järjestys, int n)
{
    std::set<int> nähty(järjestys.begin(), järjestys.end());
    return static_cast<int>(nähty.size()) == n && *nähty.begin() == 0 && *nähty.rbegin() == n - 1;
}
} // namespace

// Each tile's number is its 1-based place in tuoteTiilet. tiiliTuotteelle must return that same
// element, which the address comparison checks. The 20 products, places, stock labels and pictures
// must each be distinct.
TEST(ProductTables, TilesCoverEveryProductAndPlaceOnce)
{
    std::set<int> tuotteet, paikat;
    std::set<std::string_view> labelit, kuvat;
    for (size_t i = 0; i < tuoteTiilet.size(); ++i) {
        const TuoteTiili& t = tuoteTiilet[i];
        EXPECT_EQ(t.numero, static_cast<int>(i) + 1);
        tuotteet.insert(t.tuote);
        // Rows run 0 to 9, so column * 10 + row is a distinct key for each place; column 1, row 8
        // gives 18.
        paikat.insert(t.sarake * 10 + t.rivi);
        labelit.insert(t.varastoLabel);
        kuvat.insert(t.kuva);
        EXPECT_EQ(&tiiliTuotteelle(t.tuote), &t);
        EXPECT_TRUE(t.kuva.starts_with("\\kuvat\\tuotteet\\")) << t.kuva;
    }
    EXPECT_EQ(tuotteet.size(), 20u);
    EXPECT_EQ(paikat.size(), 20u);
    EXPECT_EQ(labelit.size(), 20u);
    EXPECT_EQ(kuvat.size(), 20u);
    // These two hover names differ from their enum names, so the name is not derived from the
    // enum.
    EXPECT_EQ(tiiliTuotteelle(T::Turkki).nimi, "Turkikset");
    EXPECT_EQ(tiiliTuotteelle(T::Lannoite).nimi, "Lanta");

    // PictureN by N: column (0 left, 1 right) and row, product, hover name, stock label, picture.
    struct Rivi { int sarake, rivi; T tuote; const char* nimi; const char* label; const char* kuva; };
    // Row i describes tile number i + 1. The order is neither by column nor by row; the fifth tile
    // is Marja at column 1, row 8. Viini's label starts with a capital letter.
    const Rivi rivit[20] = {
        {0, 0, T::Kananmuna, "Kananmuna", "munaz", "muna"},  {0, 1, T::Maito, "Maito", "maitoz", "maito"},
        {0, 2, T::Liha, "Liha", "lihaz", "liha"},            {0, 3, T::Villa, "Villa", "villaz", "villa"},
        {1, 8, T::Marja, "Marja", "marjaz", "marja"},        {0, 5, T::Rehu, "Rehu", "rehuz", "rehu"},
        {0, 4, T::Turkki, "Turkikset", "turkkiz", "turkki"}, {0, 6, T::Puu, "Puu", "puuz", "puu"},
        {0, 7, T::Vihannes, "Vihannes", "vihannesz", "vihannes"},
        {1, 0, T::Juusto, "Juusto", "juustoz", "juusto"},    {1, 1, T::Makkara, "Makkara", "makkaraz", "makkara"},
        {1, 2, T::Vaate, "Vaate", "vaatez", "vaate"},        {0, 8, T::Vilja, "Vilja", "viljaz", "vilja"},
        {1, 5, T::Lauta, "Lauta", "lautaz", "lauta"},        {1, 7, T::Jauho, "Jauho", "jauhoz", "jauho"},
        {0, 9, T::Lannoite, "Lanta", "lantaz", "lanta"},     {1, 6, T::Leipä, "Leipä", "leipäz", "leipä"},
        {1, 3, T::Leivos, "Leivos", "leivosz", "leivos"},    {1, 4, T::Viini, "Viini", "Viiniz", "viini"},
        {1, 9, T::Hunaja, "Hunaja", "hunajaz", "hunaja"},
    };
    for (int i = 0; i < 20; ++i) {
        const TuoteTiili& t = tuoteTiilet[static_cast<size_t>(i)];
        const Rivi& r = rivit[i];
        EXPECT_EQ(t.sarake, r.sarake) << i + 1;
        EXPECT_EQ(t.rivi, r.rivi) << i + 1;
        EXPECT_EQ(t.tuote, r.tuote) << i + 1;
        EXPECT_EQ(t.nimi, r.nimi) << i + 1;
        EXPECT_EQ(t.varastoLabel, r.label) << i + 1;
        // The stored picture is the folder prefix, the short name and ".jpg"; for example "muna"
        // becomes "\kuvat\tuotteet\muna.jpg".
        EXPECT_EQ(t.kuva, std::string("\\kuvat\\tuotteet\\") + r.kuva + ".jpg") << i + 1;
    }
}

// Each order table must hold every product index, or every land index, exactly once.
TEST(ProductTables, OrdersArePermutations)
{
    EXPECT_TRUE(onPermutaatio(kurssiArvontaJärjestys, TuoteLaji::Lukumäärä));
    EXPECT_TRUE(onPermutaatio(romahdusJärjestys, TuoteLaji::Lukumäärä));
    EXPECT_TRUE(onPermutaatio(lattiaJärjestys, TuoteLaji::Lukumäärä));
    EXPECT_TRUE(onPermutaatio(maaJärjestys, MaaLaji::Lukumäärä));
}

// The bookkeeper's sale lines in their order: the product, whether its season modifier counts and
// whether the amount taken is floored.
TEST(ProductTables, AutomaticLinesFollowThePanelWithoutFeed)
{
    // Feed has no line, so there are 19 lines, and fur is the only product whose amount is
    // floored.
    struct Rivi { T tuote; bool lisä, lattiaan; };
    const Rivi rivit[] = {
        {T::Kananmuna, false, false}, {T::Maito, false, false},   {T::Liha, false, false},    {T::Villa, true, false},
        {T::Turkki, true, true},      {T::Puu, true, false},      {T::Vihannes, true, false}, {T::Vilja, true, false},
        {T::Lannoite, false, false},  {T::Juusto, false, false},  {T::Makkara, true, false},  {T::Vaate, true, false},
        {T::Leivos, false, false},    {T::Lauta, true, false},    {T::Leipä, false, false},   {T::Jauho, false, false},
        {T::Marja, true, false},      {T::Viini, true, false},    {T::Hunaja, true, false},
    };
    // ASSERT rather than EXPECT, so that a shorter table is never indexed past its end in the
    // loop.
    ASSERT_EQ(automaattiRivit.size(), std::size(rivit));
    for (size_t i = 0; i < std::size(rivit); ++i) {
        EXPECT_EQ(automaattiRivit[i].tuote, rivit[i].tuote) << i;
        EXPECT_EQ(automaattiRivit[i].vuodenaikaLisä, rivit[i].lisä) << i;
        EXPECT_EQ(automaattiRivit[i].lattiaan, rivit[i].lattiaan) << i;
    }
}

// Row k of the table belongs to the product whose enum value is k. The season must match its
// spelling exactly; lower case, an empty name or "Kesa" without the umlaut all give 0.
TEST(Prices, SeasonModifiers)
{
    // Talvi, Kevät, Kesä, Syksy for every product.
    const int lisät[TuoteLaji::Lukumäärä][4] = {
        {0, 0, 0, 0},  {0, 0, 0, 0},   {2, 0, -2, 0},  {0, 0, 0, 0},   {2, 0, -5, 4},  {0, 0, 0, 0},  {2, 0, -2, 0},
        {-2, 0, 5, 0}, {2, 0, -2, 0},  {0, 0, 0, 0},   {0, 0, 0, 0},   {2, 0, -2, 0},  {-1, 2, 1, 0}, {0, 0, 0, 0},
        {2, 0, -5, 4}, {-2, 0, 5, 0},  {0, 0, 0, 0},   {2, 0, -2, 0},  {-1, 2, 1, 1},  {2, 0, -2, 0}};
    const char* kaudet[4] = {"Talvi", "Kevät", "Kesä", "Syksy"};
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(vuodenaikaLisä(static_cast<T>(k), kaudet[v]), lisät[k][v]) << k << " " << kaudet[v];
        for (const char* muu : {"talvi", "", "Kesa"})
            EXPECT_EQ(vuodenaikaLisä(static_cast<T>(k), muu), 0) << k << " " << muu;
    }
}

// The market price is the base price plus the change (0 here), so it is 3. In spring the manure
// modifier is +2, so the unit price is 5 and ten units are worth 50.
TEST(Prices, UnitPriceAndStockValue)
{
    Muuttujat m;
    m.Vuodenaika = "Kevät";
    m.PerusHinta[T::Lannoite] = 3;
    m.Varasto[T::Lannoite] = 10;
    EXPECT_EQ(markkinaHinta(m, T::Lannoite), 3.0);
    EXPECT_EQ(yksikköHinta(m, T::Lannoite), 5.0);
    EXPECT_EQ(varastonArvo(m, T::Lannoite), 50.0);

    // 5 + (-7) = -2 with no spring modifier for milk. Four units at -2 would be -8, and that shows
    // as 0.
    m.PerusHinta[T::Maito] = 5;
    m.Kurssi[T::Maito] = -7;
    m.Varasto[T::Maito] = 4;
    EXPECT_EQ(yksikköHinta(m, T::Maito), -2.0);
    EXPECT_EQ(varastonArvo(m, T::Maito), 0.0);

    m.PerusHinta[T::Liha] = 16;
    m.Varasto[T::Liha] = 0.1f;
    // The float 0.1f is widened to double before the multiplication, so the expected value carries
    // its binary error rather than 1.6.
    EXPECT_EQ(varastonArvo(m, T::Liha), 16.0 * static_cast<double>(0.1f)); // exact, not rounded

    // Only a value below 0 shows as 0: a quarter unit at the unit price -1, 0 and 1.
    m.PerusHinta[T::Juusto] = 5;
    m.Varasto[T::Juusto] = 0.25f;
    // With the base 5 and no spring modifier, the change -6 gives the unit price -1 and the value
    // -0.25, which shows as 0. The change -5 gives 0, and -4 gives 0.25.
    for (auto [kurssi, arvo] : {std::pair{-6, 0.0}, {-5, 0.0}, {-4, 0.25}}) {
        m.Kurssi[T::Juusto] = static_cast<int16_t>(kurssi);
        EXPECT_EQ(varastonArvo(m, T::Juusto), arvo) << kurssi;
    }
}
