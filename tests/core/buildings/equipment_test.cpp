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

// A test game with a shop panel: it starts with 200000 cash and a new window's lists, and `v`
// carries the panel's state from one call to the next, so the order of views, clicks and trades in
// a test decides what a trade sees.
struct Kauppa : TestPeli {
    // The panel state that näytäNäkymä, valitseTarvike and TarvikeKauppa read and write: the shown
    // list, the selection, the price and the texts.
    TarvikeValinta v;
    Kauppa()
    {
        // 200000 covers the tractor at 100000 but not the harvester at 1000000, so tests that buy
        // dearer items set the cash themselves.
        m.Raha = 200000;
        // Each group lists all of its items and the owned list starts empty, as
        // NewWindowListsEveryItemInItsGroup shows.
        alustaTarvikelistat(m.Tarvikkeet);
    }
    // A view, then a click on the entry `nimi`.
    void valitse(N näkymä, const std::string& nimi)
    {
        // The view fills v.Lista first, so the search and the click index must come after it; an
        // index from another view's list would pick a different entry.
        näytäNäkymä(p, v, näkymä);
        const auto i = std::find(v.Lista.begin(), v.Lista.end(), nimi);
        // A fatal assertion in a void helper returns from the helper only, and the calling test
        // goes on without a selection.
        ASSERT_NE(i, v.Lista.end()) << nimi;
        // The click is an index into the current list: the iterator's distance from the start,
        // narrowed to int.
        valitseTarvike(p, v, static_cast<int>(i - v.Lista.begin()));
    }
};

// A linear search that reports whether `nimi` is in the list.
bool sisältää(const Lista& l, const std::string& nimi) { return std::find(l.begin(), l.end(), nimi) != l.end(); }

} // namespace

TEST(Equipment, NewWindowListsEveryItemInItsGroup)
{
    TarvikkeetListat t;
    t.Tavarat = {"Kaivo"};
    // A new window rebuilds every list: the owned "Kaivo" is dropped, and nothing counts as owned
    // yet.
    alustaTarvikelistat(t);
    EXPECT_TRUE(t.Tavarat.empty());
    // "Aura" ends the machine list, though no item stands behind it: see
    // NothingToTradeWithoutASelectedItem.
    EXPECT_EQ(t.Työkoneet, (Lista{"Traktori", "Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry",
                                  "Aura"}));
    // 18 attachments and 6 general supplies, with the 6 machines above besides "Aura", make the
    // thirty items.
    EXPECT_EQ(t.Lisälaitteet.size(), 18u);
    EXPECT_EQ(test::ensimmäinen(t.Lisälaitteet), "UV-Valot");
    EXPECT_EQ(t.Tarvikkeita.size(), 6u);
    // The price paid back is three quarters of the price: 2000000 × 0.75 = 1500000 and 15000 ×
    // 0.75 = 11250.
    EXPECT_EQ(jälleenmyyntihinta(Tarvike::Metsäkone), 1500000);
    EXPECT_EQ(jälleenmyyntihinta(Tarvike::Kirnu), 11250);
}

TEST(Equipment, LoadedGameListsOwnedItemsInItemOrder)
{
    test::TilapäinenKansio k;
    TestPeli a;
    a.m = test::täysiPeli();
    // Only these three items are owned in the saved game: indices 0, 23 and 24.
    a.m.OmatTarvikkeet = {};
    for (int i : {Tarvike::Traktori, Tarvike::Palohälyttimet, Tarvike::PakkaamonLiukuhihna})
        a.m.OmatTarvikkeet[i] = true;
    a.m.Tilanne.Kohde = "Tarvikkeet";
    // The game is saved with the equipment window as its target, and b then loads it from the same
    // temporary folder.
    ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));

    TestPeli b;
    alustaTarvikelistat(b.m.Tarvikkeet);
    // b's stale owned list, in purchase order and with "Aura", is replaced on loading.
    b.m.Tarvikkeet.Tavarat = {"Traktori", "Aura", "Palohälyttimet"}; // bought in another order
    b.m.Tilanne.Kohde = "Tarvikkeet";
    ASSERT_TRUE(AvaaTilanne(b.p, k.kansiot));
    const TarvikkeetListat& t = b.m.Tarvikkeet;
    // After loading, the owned list follows item index order (0, 23, 24), not the order of
    // purchase.
    EXPECT_EQ(t.Tavarat, (Lista{"Palohälyttimet", "Pakkaamon liukuhihna", "Traktori"}));
    EXPECT_EQ(t.Työkoneet, (Lista{"Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry"}));
    // The supplies list starts from "Sähkö paimenpoika", since item 0 is owned and so left out.
    EXPECT_EQ(test::ensimmäinen(t.Tarvikkeita), "Sähkö paimenpoika");
    EXPECT_FALSE(sisältää(t.Lisälaitteet, "Pakkaamon liukuhihna"));
}

TEST(Equipment, BuyingAndSellingTheTractor)
{
    Kauppa k;
    k.valitse(N::Työkoneet, "Traktori");
    EXPECT_EQ(k.v.hinta, "100000");
    // rfind from position 0 returns 0 only when the description starts with this sentence.
    EXPECT_EQ(k.v.info.rfind("Traktori on joka maatilan pakko hankinta.", 0), 0u);
    ASSERT_TRUE(kauppaMahdollinen(k.v));
    // A buy takes the price from the cash, marks the item owned, appends it to the owned list and
    // removes it from its group's list.
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 100000);
    EXPECT_TRUE(k.m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_EQ(k.m.Tarvikkeet.Tavarat, Lista{"Traktori"});
    EXPECT_FALSE(sisältää(k.m.Tarvikkeet.Työkoneet, "Traktori"));
    EXPECT_FALSE(sisältää(k.v.Lista, "Traktori"));
    // After a trade the panel is reset: no description, price "0" and no selection, so a second
    // press does nothing.
    EXPECT_TRUE(k.v.info.empty());
    EXPECT_EQ(k.v.hinta, "0");
    EXPECT_EQ(k.v.valittu, -1);
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v)); // a second press finds nothing selected

    // Opening the owned view sets no price text until an entry is clicked.
    näytäNäkymä(k.p, k.v, N::Tavarat); // the owned view shows no price until an entry is picked
    EXPECT_TRUE(k.v.textihinta.empty());
    EXPECT_TRUE(k.v.hinta.empty());
    k.valitse(N::Tavarat, "Traktori");
    EXPECT_EQ(k.v.toiminto, "Myy");
    EXPECT_EQ(k.v.textihinta, "Hinta :");
    // A sale pays back 75000, three quarters of the 100000 paid.
    EXPECT_EQ(k.v.hinta, "75000");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    // 100000 left after the buy, plus 75000 from the sale.
    EXPECT_EQ(k.m.Raha, 175000);
    EXPECT_FALSE(k.m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_TRUE(k.m.Tarvikkeet.Tavarat.empty());
    // The sold tractor goes back to the end of the machine list, not to the front where it
    // started.
    EXPECT_EQ(test::viimeinen(k.m.Tarvikkeet.Työkoneet), "Traktori");
    EXPECT_TRUE(k.ui.viestit.empty());

    // With the only owned item sold, the owned view shows its empty-list text.
    näytäNäkymä(k.p, k.v, N::Tavarat);
    EXPECT_EQ(k.v.info, "Et ole vielä ostanut yhtään lisälaitetta.");
}

// Bought items join the end of the owned list, in the order of purchase.
TEST(Equipment, OwnedListKeepsTheOrderOfPurchase)
{
    Kauppa k;
    k.valitse(N::Työkoneet, "Traktori");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    k.valitse(N::Tarvikkeita, "Kaivo");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Tarvikkeet.Tavarat, (Lista{"Traktori", "Kaivo"}));
    // Selling the first bought item leaves the later ones in their order.
    k.valitse(N::Tavarat, "Traktori");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Tarvikkeet.Tavarat, Lista{"Kaivo"});
}

TEST(Equipment, CashMustCoverThePrice)
{
    Kauppa k;
    // Cash equal to the price is enough: 20000 pays for the 20000 conveyor and leaves 0.
    k.m.Raha = 20000;
    k.valitse(N::Lisälaitteet, "Pakkaamon liukuhihna");
    ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 0);

    // Half a unit short of the incubator's 3000.
    k.m.Raha = 2999.5f;
    k.valitse(N::Lisälaitteet, "Hautomo");
    // A copy of the lists, to show that a refused buy changes none of them.
    const TarvikkeetListat ennen = k.m.Tarvikkeet;
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v));
    // The message gives the cash, the price and the shortfall, 3000 - 2999.5 = 0.5, with a decimal
    // comma.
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
    // Clicking "Aura" shows price "0" and no description, and kauppaMahdollinen refuses it.
    k.valitse(N::Työkoneet, "Aura");
    EXPECT_EQ(k.v.hinta, "0");
    EXPECT_TRUE(k.v.info.empty());
    EXPECT_FALSE(kauppaMahdollinen(k.v));
    // With -5 cash a price of 0 is still not covered, but the trade fails with no message at all,
    // so what stops it is the missing item, not the cash.
    k.m.Raha = -5;
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v));
    EXPECT_TRUE(k.m.Tarvikkeet.Tavarat.empty());

    // An item picked, then another view: the old price stays shown, but nothing is selected.
    k.valitse(N::Työkoneet, "Puimuri");
    EXPECT_EQ(k.v.tn, "Puimuri");
    // Changing the view clears the selected name but leaves the old price on the panel.
    näytäNäkymä(k.p, k.v, N::Tarvikkeita);
    EXPECT_TRUE(k.v.tn.empty());
    EXPECT_EQ(k.v.hinta, "1000000");
    EXPECT_FALSE(TarvikeKauppa(k.p, k.v));
    EXPECT_TRUE(k.ui.viestit.empty());
    EXPECT_EQ(k.m.Raha, -5);
    // The supplies view lists its 6 items, as none has been bought.
    EXPECT_EQ(k.v.Lista.size(), 6u);
}

// The thirty items: name, group, price, the price paid back and the description, as the shop
// lists, shows, sells and buys them back. "koko": the description is the two texts joined by a
// blank; otherwise it opens with the first and ends with the second.
TEST(Equipment, TheThirtyItems)
{
    // One row for each item: its index, name, group view, price, price paid back, and the two
    // description texts.
    struct Rivi {
        int i;
        const char* nimi;
        N ryhmä;
        const char* hinta;
        const char* takaisin;
        bool koko;
        const char* alku;
        const char* loppu;
    };
    const char* vähäinen = "Vähäinen sähkönkulutus.";
    const char* kohtalainen = "Kohtalainen sähkönkulutus.";
    const char* suuri = "Suuri sähkönkulutus.";
    const Rivi rivit[] = {
        {0, "Palohälyttimet", N::Tarvikkeita, "5000", "3750", true,
         "Palohälyttimet hälyttävät palokunnan nopeammin paikalle ja näin tulipalosi ei kerkeä levitä niin laajalle "
         "alueille.", vähäinen},
        {1, "Sähkö paimenpoika", N::Tarvikkeita, "3000", "2250", false,
         "Sähköinen paimenpoika pitää eläimesi laitumilla kesäisin.", vähäinen},
        {2, "Varashälyttimet", N::Tarvikkeita, "4000", "3000", true,
         "Varashälyttimien asentaminen estää varkaita sekä lyhentää varkaan aikaa tilallasi, joten varkaiden saalis "
         "jää yleensä pieneksi.", vähäinen},
        {3, "Energiansäästövalot", N::Tarvikkeita, "2000", "1500", false,
         "Energiansäästövalot maksavat paljon, mutta pitkällä aikavälillä tuottavat itsensä takaisin.", ""},
        {4, "Suuri lämminvesivaraaja", N::Tarvikkeita, "6000", "4500", false,
         "Lämminvesi varaaja takaa lämpimän veden tulon tilallesi.", ""},
        {5, "Kaivo", N::Tarvikkeita, "8000", "6000", false,
         "Porauttamalla kaivon säästät vesilaskuasi, kun voit juottaa eläimillesi myös kaivovettä.", ""},
        {6, "UV-Valot", N::Lisälaitteet, "2000", "1500", false,
         "UV-Valaistus kanalassa antaa kanoille kuvitelman, että päivä on pitempi.", kohtalainen},
        {7, "Hautomo", N::Lisälaitteet, "3000", "2250", false,
         "Hautomo säätelee munien lämpötilan ja parantaa kanojen poikimista.", kohtalainen},
        {8, "Kerimäkone", N::Lisälaitteet, "8000", "6000", true,
         "Kerimäkone parantaa ompelijan työta ja takaa villan vakaamman tuotannon.", kohtalainen},
        {9, "Kutomakone", N::Lisälaitteet, "10000", "7500", true,
         "Kutomakone nopeuttaa ompelijan työtä, parantaa villapaitojen laatua sekä vakauttaa villapaitojen "
         "tuotantoa.", kohtalainen},
        {10, "Teollisuusrukki", N::Lisälaitteet, "8000", "6000", true,
         "Teollisuusrukki parantaa villasta tuotetun langan laatua sekä nopeuttaa villapaitojen valmistusta.",
         kohtalainen},
        {11, "Lypsykone", N::Lisälaitteet, "10000", "7500", true,
         "Lypsykone parantaa lehmien maidon tuotantoa sekä pitää maidontuotannon vakaampana.", kohtalainen},
        {12, "Separointikone", N::Lisälaitteet, "8000", "6000", false, "Rasva erotetaan maidosta separoimalla.",
         kohtalainen},
        {13, "Pastörointikammio", N::Lisälaitteet, "8000", "6000", false,
         "Pastörointi on kuumennuskäsittely, jolla maito ja kerma saadaan säilyvämmäksi ja hygieenisemmäksi.",
         kohtalainen},
        {14, "Kirnu", N::Lisälaitteet, "15000", "11250", true,
         "Kirnu tuottaa maitotuotteita monipuolisemmin ja parantaa siten kaikkien maitotuotteiden hintaa.",
         "Suuri sähkönkulutus ja pieni vedenkulutus."},
        {15, "Lantasäiliö", N::Lisälaitteet, "3000", "2250", true,
         "Sikalasi lannan tuotannosta ei mene niin paljoa hukkaan, kun voit säilöä lannan.",
         "Ei kuluta vettä tai sähköä."},
        {16, "Teollisuusuuni", N::Lisälaitteet, "10000", "7500", true,
         "Teollisuusuuni nopeuttaa leipurin tuotantoa, parantaa leipien ja leivosten laatua sekä vakauttaa "
         "tuotantoa.", suuri},
        {17, "Kastelujärjestelmä", N::Lisälaitteet, "4000", "3000", true,
         "Kastelujärjestelmä takaa marjapuskillesi hyvän sadon myös kuivina kesinä, milloin sateet olisivat "
         "tarpeellisia.", "Suuri vedenkulutus."},
        {18, "Automaattinen syöttölinjasto", N::Lisälaitteet, "20000", "15000", false,
         "Syöttölinjastot rakennetaan lehmille ja sioille.", "Pieni sähkönkulutus ja suuri vedenkulutus."},
        {19, "Kylmiö", N::Lisälaitteet, "8000", "6000", false,
         "Kylmiö on tarkoitettu makkara ja liha tuotteille, jotka eivät säily varastossa.", suuri},
        {20, "Käymissäiliö", N::Lisälaitteet, "10000", "7500", true,
         "Käymissäiliö helpottaa viinimestarin työtä ja kasvattaa viinin tuotantoa sekä sen laatua.",
         "Pieni sähkönkulutus."},
        {21, "Turkiskuivaamo", N::Lisälaitteet, "8000", "6000", false,
         "Turkiskuivaamossa kuivatetaan turkikset jotka on käsitelty.", ""},
        {22, "Kaavintakone", N::Lisälaitteet, "5000", "3750", false, "Kaavintakoneella nahkurisi työnteko helpottuu.",
         ""},
        {23, "Pakkaamon liukuhihna", N::Lisälaitteet, "20000", "15000", false,
         "Liukuhihna nopeuttaa varastotyöntekijöiden työnopeutta pakkaamossa ja näin yksi varastotyöntekijä voi "
         "käsitellä enemmän tuotteita päivässä.", suuri},
        {24, "Traktori", N::Työkoneet, "100000", "75000", false, "Traktori on joka maatilan pakko hankinta.", ""},
        {25, "Puimuri", N::Työkoneet, "1000000", "750000", false, "Puimuri korjaa satosi pellolta.", ""},
        {26, "Metsäkone", N::Työkoneet, "2000000", "1500000", true,
         "Metsäkone nopeuttaa metsurisi työtä huomattavasti, parantaa raakapuun laatua sekä vakauttaa puun "
         "hakkuita.", ""},
        {27, "Lannoitus kärry", N::Työkoneet, "3000", "2250", true,
         "Lannoitus kärryllä hoidat ennen kylvämistä peltojen lannoituksen, joka parantaa satoa.", ""},
        {28, "Ojittaja", N::Työkoneet, "9000", "6750", true, "Ojittajalla ojitat peltosi käden käänteessä.",
         "Ojittaminen parantaa satoa."},
        {29, "Myrkky kärry", N::Työkoneet, "5000", "3750", false,
         "Myrkky kärryllä myrkytät peltosi nopeasti ennen kylvämistä.", ""},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        EXPECT_EQ(tarvikkeenNimi[r.i], r.nimi);
        EXPECT_EQ(tarvikeNimellä(r.nimi), r.i);
        Kauppa k;
        // Three million covers the dearest item, the 2000000 forest machine.
        k.m.Raha = 3'000'000;
        k.valitse(r.ryhmä, r.nimi);
        EXPECT_EQ(k.v.hinta, r.hinta);
        if (r.koko) {
            // With an empty second text the description is the first text alone, without a
            // trailing blank.
            EXPECT_EQ(k.v.info, *r.loppu ? std::string(r.alku) + " " + r.loppu : std::string(r.alku));
        } else {
            EXPECT_TRUE(k.v.info.starts_with(r.alku)) << k.v.info;
            EXPECT_TRUE(k.v.info.ends_with(r.loppu)) << k.v.info;
        }
        // Each item is bought and then picked in the owned view, where the price shown is the
        // price paid back.
        ASSERT_TRUE(TarvikeKauppa(k.p, k.v));
        EXPECT_TRUE(k.m.OmatTarvikkeet[r.i]);
        k.valitse(N::Tavarat, r.nimi);
        EXPECT_EQ(k.v.hinta, r.takaisin);
    }
    // Lookup by name is case sensitive, and "Aura" has no item index.
    EXPECT_EQ(tarvikeNimellä("traktori"), -1);
    EXPECT_EQ(tarvikeNimellä("Aura"), -1);
}

// The four views: title, text, the text of an empty list, and what Command5 does there.
TEST(Equipment, ViewTexts)
{
    // One row for each view: its title, description, empty-list text, button caption and button
    // hint.
    struct Rivi { N näkymä; const char* otsikko; const char* info; const char* tyhjä; const char* toiminto; const char* vihje; };
    const Rivi rivit[] = {
        {N::Työkoneet, "Työkoneet, älkää ostako näitä (kesken)",
         "Työkoneet sisältävät viljelykseen ja muuhun tarpeeliset koneet ja apulaitteet",
         "Olet jo ostanut kaikki työkoneet.", "Osta", "Ostaa valitun tuotteen"},
        {N::Lisälaitteet, "Lisälaitteet",
         "Lisälaitteet sisältävät tuotannon jatkojalostus laitteita, jotka parantavat tuotantoa, hintaa sekä "
         "tuotteiden laatua.",
         "Olet jo ostanut kaikki lisälaitteet.", "Osta", "Ostaa valitun tuotteen"},
        {N::Tarvikkeita, "Yleiset tarvikkeet",
         "Tarvikkeet sisältävät yleisiä tarvikkeita maatilan jokapäiväisiin tarpeisiin.",
         "Olet jo ostanut kaikki tarvikkeet.", "Osta", "Ostaa valitun tuotteen"},
        {N::Tavarat, "Ostetut laitteet, koneet ja tarvikkeet", "Listassa on kaikki ostamasi lisälaitteet.",
         "Et ole vielä ostanut yhtään lisälaitetta.", "Myy", "Myy valitun tuotteen"},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.otsikko);
        Kauppa k;
        // One owned item, so the owned view first shows its own description rather than its
        // empty-list text.
        k.m.Tarvikkeet.Tavarat = {"Kaivo"};
        näytäNäkymä(k.p, k.v, r.näkymä);
        EXPECT_EQ(k.v.otsikko, r.otsikko);
        EXPECT_EQ(k.v.info, r.info);
        EXPECT_EQ(k.v.toiminto, r.toiminto);
        EXPECT_EQ(k.v.vihje, r.vihje);
        // All four lists are emptied, so the view shown next gives its empty-list text.
        k.m.Tarvikkeet.Työkoneet.clear();
        k.m.Tarvikkeet.Lisälaitteet.clear();
        k.m.Tarvikkeet.Tarvikkeita.clear();
        k.m.Tarvikkeet.Tavarat.clear();
        näytäNäkymä(k.p, k.v, r.näkymä);
        EXPECT_EQ(k.v.info, r.tyhjä);
    }
}
