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
template <class A>
bool onPermutaatio(const A& järjestys, int n)
{
    std::set<int> nähty(järjestys.begin(), järjestys.end());
    return static_cast<int>(nähty.size()) == n && *nähty.begin() == 0 && *nähty.rbegin() == n - 1;
}
} // namespace

TEST(ProductTables, TilesCoverEveryProductAndPlaceOnce)
{
    std::set<int> tuotteet, paikat;
    std::set<std::string_view> labelit, kuvat;
    for (size_t i = 0; i < tuoteTiilet.size(); ++i) {
        const TuoteTiili& t = tuoteTiilet[i];
        EXPECT_EQ(t.numero, static_cast<int>(i) + 1);
        tuotteet.insert(t.tuote);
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
    EXPECT_EQ(tiiliTuotteelle(T::Turkki).nimi, "Turkikset");
    EXPECT_EQ(tiiliTuotteelle(T::Lannoite).nimi, "Lanta");
}

TEST(ProductTables, OrdersArePermutations)
{
    EXPECT_TRUE(onPermutaatio(kurssiArvontaJärjestys, TuoteLaji::Lukumäärä));
    EXPECT_TRUE(onPermutaatio(romahdusJärjestys, TuoteLaji::Lukumäärä));
    EXPECT_TRUE(onPermutaatio(lattiaJärjestys, TuoteLaji::Lukumäärä));
    EXPECT_TRUE(onPermutaatio(maaJärjestys, MaaLaji::Lukumäärä));
}

TEST(ProductTables, AutomaticLinesFollowThePanelWithoutFeed)
{
    size_t i = 0;
    for (const KirjanpitoRivi& r : kirjanpitoRivit) {
        if (r.tuote == T::Rehu)
            continue;
        ASSERT_LT(i, automaattiRivit.size());
        EXPECT_EQ(automaattiRivit[i].tuote, r.tuote) << r.laatikko;
        // Only manure leaves out a season modifier it has; only furs are floored.
        const bool onLisä = std::any_of(vuodenaikaLisät[r.tuote].begin(), vuodenaikaLisät[r.tuote].end(),
                                        [](int16_t v) { return v != 0; });
        EXPECT_EQ(automaattiRivit[i].vuodenaikaLisä, onLisä && r.tuote != T::Lannoite) << r.laatikko;
        EXPECT_EQ(automaattiRivit[i].lattiaan, r.tuote == T::Turkki);
        ++i;
    }
    EXPECT_EQ(i, automaattiRivit.size());
}

TEST(Prices, SeasonModifiers)
{
    struct Case { T k; const char* kausi; int lisä; };
    for (Case c : {Case{T::Villa, "Talvi", 2}, {T::Turkki, "Kesä", -5}, {T::Turkki, "Syksy", 4},
                   {T::Lannoite, "Kevät", 2}, {T::Lannoite, "Syksy", 0}, {T::Viini, "Syksy", 1},
                   {T::Viini, "Kevät", 2}, {T::Makkara, "Kesä", 5}, {T::Maito, "Talvi", 0},
                   {T::Villa, "talvi", 0}, {T::Lauta, "", 0}})
        EXPECT_EQ(vuodenaikaLisä(c.k, c.kausi), c.lisä) << tuotteenNimi[c.k] << " " << c.kausi;
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        if (k != T::Lannoite && k != T::Viini) {
            EXPECT_EQ(vuodenaikaLisä(static_cast<T>(k), "Kevät"), 0) << k;
        }
    }
}

TEST(Prices, UnitPriceAndStockValue)
{
    Muuttujat m;
    m.Vuodenaika = "Kevät";
    m.PerusHinta[T::Lannoite] = 3;
    m.Varasto[T::Lannoite] = 10;
    EXPECT_EQ(markkinaHinta(m, T::Lannoite), 3.0);
    EXPECT_EQ(yksikköHinta(m, T::Lannoite), 5.0);
    EXPECT_EQ(varastonArvo(m, T::Lannoite), 50.0);

    m.PerusHinta[T::Maito] = 5;
    m.Kurssi[T::Maito] = -7;
    m.Varasto[T::Maito] = 4;
    EXPECT_EQ(yksikköHinta(m, T::Maito), -2.0);
    EXPECT_EQ(varastonArvo(m, T::Maito), 0.0);

    m.PerusHinta[T::Liha] = 16;
    m.Varasto[T::Liha] = 0.1f;
    EXPECT_EQ(varastonArvo(m, T::Liha), 16.0 * static_cast<double>(0.1f)); // exact, not rounded
}
