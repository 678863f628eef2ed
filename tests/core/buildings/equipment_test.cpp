// The equipment shop: the name lists of a new window and of a loaded game, the views, buying
// and selling, and what the shop refuses.
#include "core/buildings/equipment.h"

#include "core/state/save_game.h"

#include "support/last_entry.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using test::TestPeli;
using N = TarvikeNäkymä;

namespace {

using Lista = std::vector<std::string>;

struct Kauppa : TestPeli {
    TarvikeValinta v;
    Kauppa()
    {
        m.Raha = 200000;
        alustaTarvikelistat(m.Tarvikkeet);
    }
    // A view, then a click on the entry `nimi`.
    void valitse(N näkymä, const std::string& nimi)
    {
        näytäNäkymä(p, v, näkymä);
        const auto i = std::find(v.Lista.begin(), v.Lista.end(), nimi);
        ASSERT_NE(i, v.Lista.end()) << nimi;
        valitseTarvike(p, v, static_cast<int>(i - v.Lista.begin()));
    }
};

bool sisältää(const Lista& l, const std::string& nimi) { return std::find(l.begin(), l.end(), nimi) != l.end(); }

} // namespace

TEST(Equipment, NewWindowListsEveryItemInItsGroup)
{
    TarvikkeetListat t;
    t.Tavarat = {"Kaivo"};
    alustaTarvikelistat(t);
    EXPECT_TRUE(t.Tavarat.empty());
    EXPECT_EQ(t.Työkoneet, (Lista{"Traktori", "Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry",
                                  "Aura"}));
    EXPECT_EQ(t.Lisälaitteet.size(), 18u);
    EXPECT_EQ(test::ensimmäinen(t.Lisälaitteet), "UV-Valot");
    EXPECT_EQ(t.Tarvikkeita.size(), 6u);
    EXPECT_EQ(jälleenmyyntihinta(Tarvike::Metsäkone), 1500000);
    EXPECT_EQ(jälleenmyyntihinta(Tarvike::Kirnu), 11250);
}

TEST(Equipment, LoadedGameListsOwnedItemsInItemOrder)
{
    test::TilapäinenKansio k;
    TestPeli a;
    a.m = test::täysiPeli();
    a.m.OmatTarvikkeet = {};
    for (int i : {Tarvike::Traktori, Tarvike::Palohälyttimet, Tarvike::PakkaamonLiukuhihna})
        a.m.OmatTarvikkeet[i] = true;
    a.m.Tilanne.Kohde = "Tarvikkeet";
    ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));

    TestPeli b;
    alustaTarvikelistat(b.m.Tarvikkeet);
    b.m.Tarvikkeet.Tavarat = {"Traktori", "Aura", "Palohälyttimet"}; // bought in another order
    b.m.Tilanne.Kohde = "Tarvikkeet";
    ASSERT_TRUE(AvaaTilanne(b.p, k.kansiot));
    const TarvikkeetListat& t = b.m.Tarvikkeet;
    EXPECT_EQ(t.Tavarat, (Lista{"Palohälyttimet", "Pakkaamon liukuhihna", "Traktori"}));
    EXPECT_EQ(t.Työkoneet, (Lista{"Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry"}));
    EXPECT_EQ(test::ensimmäinen(t.Tarvikkeita), "Sähkö paimenpoika");
    EXPECT_FALSE(sisältää(t.Lisälaitteet, "Pakkaamon liukuhihna"));
}

TEST(Equipment, BuyingAndSellingTheTractor)
{
    Kauppa k;
    k.valitse(N::Työkoneet, "Traktori");
    EXPECT_EQ(k.v.hinta, "100000");
    EXPECT_EQ(k.v.info.rfind("Traktori on joka maatilan pakko hankinta.", 0), 0u);
    ASSERT_TRUE(kauppaMahdollinen(k.v));
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 100000);
    EXPECT_TRUE(k.m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_EQ(k.m.Tarvikkeet.Tavarat, Lista{"Traktori"});
    EXPECT_FALSE(sisältää(k.m.Tarvikkeet.Työkoneet, "Traktori"));
    EXPECT_FALSE(sisältää(k.v.Lista, "Traktori"));
    EXPECT_EQ(k.v.hinta, "0");
    EXPECT_EQ(k.v.valittu, -1);
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v)); // a second press finds nothing selected

    k.valitse(N::Tavarat, "Traktori");
    EXPECT_EQ(k.v.toiminto, "Myy");
    EXPECT_EQ(k.v.hinta, "75000");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 175000);
    EXPECT_FALSE(k.m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_TRUE(k.m.Tarvikkeet.Tavarat.empty());
    EXPECT_EQ(test::viimeinen(k.m.Tarvikkeet.Työkoneet), "Traktori");
    EXPECT_TRUE(k.ui.viestit.empty());

    näytäNäkymä(k.p, k.v, N::Tavarat);
    EXPECT_EQ(k.v.info, "Et ole vielä ostanut yhtään lisälaitetta.");
}

TEST(Equipment, CashMustCoverThePrice)
{
    Kauppa k;
    k.m.Raha = 20000;
    k.valitse(N::Lisälaitteet, "Pakkaamon liukuhihna");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 0);

    k.m.Raha = 2999.5f;
    k.valitse(N::Lisälaitteet, "Hautomo");
    const TarvikkeetListat ennen = k.m.Tarvikkeet;
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.ui.viestit, Lista{"Rahasi eivät riitä!\n\nRahatilanteesi on 2999,5\nTarvike maksaa 3000\n"
                                  "Sinulta puuttuu 0,5"});
    EXPECT_EQ(k.m.Raha, 2999.5f);
    EXPECT_FALSE(k.m.OmatTarvikkeet[Tarvike::Hautomo]);
    EXPECT_TRUE(k.m.Tarvikkeet == ennen);
    EXPECT_EQ(k.v.hinta, "3000"); // the panel stays as it was
}

TEST(Equipment, NothingToTradeWithoutASelectedItem)
{
    // "Aura" is listed without an item behind it: it cannot be bought, not even for nothing.
    Kauppa k;
    k.valitse(N::Työkoneet, "Aura");
    EXPECT_EQ(k.v.hinta, "0");
    EXPECT_TRUE(k.v.info.empty());
    EXPECT_FALSE(kauppaMahdollinen(k.v));
    k.m.Raha = -5;
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v));
    EXPECT_TRUE(k.m.Tarvikkeet.Tavarat.empty());

    // An item picked, then another view: the old price stays shown, but nothing is selected.
    k.valitse(N::Työkoneet, "Puimuri");
    näytäNäkymä(k.p, k.v, N::Tarvikkeita);
    EXPECT_EQ(k.v.hinta, "1000000");
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v));
    EXPECT_TRUE(k.ui.viestit.empty());
    EXPECT_EQ(k.m.Raha, -5);
    EXPECT_EQ(k.v.Lista.size(), 6u);
}
