// Build and expand orders: star locks, amounts with their prices and days, what an order pays
// and fills, and the orders the buildings window refuses.
#include "core/buildings/orders.h"

#include "core/buildings/building_tables.h"
#include "core/buildings/tiles.h"
#include "core/state/limits.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorna;
using test::TestPeli;

namespace {

namespace K = RakennusTyöKohde;
namespace S = RakennusTyöSarake;

// Fixture for order tests: ten million in cash, one unit of pasture and sound effects on, so no
// order is refused unless a case sets up the reason itself.
struct Tilaus : TestPeli {
    // The selection that valitse fills and that Rakenna and LaskeLaajennus then read and update.
    RakennusValinta v;
    Tilaus()
    {
        m.Raha = 10'000'000;
        m.Laidunmaa = 1;
        m.Äänitehosteet = true;
    }
    // Selects a slot through valitseRakennus with an empty last argument, refilling v from the
    // current state each time.
    void valitse(int kohde) { valitseRakennus(p, v, kohde, {}); }
    // rakennusNimellä returns -1 for a name it does not know, so a misspelled name reaches
    // valitseRakennus as slot -1.
    void valitse(std::string_view nimi) { valitse(rakennusNimellä(nimi)); }
    // Reads the days-left column of the slot's work row; a nonzero value is what makes an order
    // count as running in these tests.
    int16_t päivät(int kohde) const { return m.Rakennustyö[kohde][S::PäiviäJäljellä]; }
    int16_t lisäys(int kohde) const { return m.Rakennustyö[kohde][S::Lisäys]; }
};

} // namespace

// Every table row sits at its slot index: the capacity slots before EnsimmäinenRakennus have
// rakennus -1, and later slots carry their index minus EnsimmäinenRakennus. Each name looks its
// own slot up again, and no two rows share a tile.
TEST(BuildingTables, RowsFollowTheSlotOrder)
{
    // One flag per tile number; a tile used by a second row trips the EXPECT_FALSE below.
    std::array<bool, 17> tiili{};
    for (int i = 0; i < K::Lukumäärä; ++i) {
        const RakennusRivi& r = rakennusRivit[i];
        EXPECT_EQ(r.rakennus, i < K::EnsimmäinenRakennus ? -1 : i - K::EnsimmäinenRakennus) << r.nimi;
        EXPECT_EQ(rakennusNimellä(r.nimi), i);
        EXPECT_FALSE(tiili[r.tiili]) << r.nimi;
        tiili[r.tiili] = true;
        EXPECT_EQ(r.raaka.empty(), r.tuotanto < 0) << r.nimi; // the buildings with a rate show its goods
    }
    // The name lookup tells case apart: lowercase "saha" finds no row.
    EXPECT_EQ(rakennusNimellä("saha"), -1);
}

// The sixteen buildings: name, tile, status label, picture, slot, the level they raise, the rate
// and the stars that unlock them while the star system is on.
TEST(BuildingTables, TheSixteenBuildings)
{
    namespace R = RakennusLaji;
    namespace T = TuotantoTasoLaji;
    // tähdet is the star count at which the slot opens; 0 means the star system never locks it.
    struct Rivi { const char* nimi; int tiili; const char* nimiö; const char* kuva; int kohde, rakennus, tuotanto, tähdet; };
    const Rivi rivit[] = {
        {"Navetta", 1, "RakenneNavettaz", "Navetta.jpg", 0, -1, -1, 0},
        {"Siilo", 2, "RakenneSiiloz", "Siilo.jpg", 1, -1, -1, 0},
        {"Varasto", 9, "RakenneVarastoz", "Varasto.jpg", 2, -1, -1, 0},
        {"Saha", 4, "RakenneSahaz", "Saha.jpg", 3, R::Saha, T::Saha, 2},
        {"Kasvihuone", 5, "RakenneKasvihuonez", "Kasvihuone.jpg", 4, R::Kasvihuone, -1, 1},
        {"Meijeri", 6, "RakenneMeijeriz", "Meijeri.jpg", 5, R::Meijeri, T::Meijeri, 2},
        {"Mylly", 7, "RakenneMyllyz", "Mylly.jpg", 6, R::Mylly, T::Mylly, 1},
        {"Ompelimo", 10, "RakenneOmpelimoz", "Ompelimo.jpg", 7, R::Ompelimo, T::Ompelimo, 2},
        {"Leipomo", 8, "RakenneLeipomoz", "Leipomo.jpg", 8, R::Leipomo, T::Leipomo, 2},
        {"Teurastamo", 11, "RakenneTeurastamoz", "Teurastamo.jpg", 9, R::Teurastamo, T::Teurastamo, 1},
        {"Rehuntuotanto", 12, "RakenneRehuntuotantoz", "Rehuntuotanto.jpg", 10, R::Rehuntuotanto, T::Rehuntuotanto, 2},
        {"Hevostalli", 13, "RakenneHevostalliz", "Hevostalli.jpg", 11, R::Hevostalli, -1, 2},
        {"Marjatarha", 3, "RakenneMarjatarhaz", "Marjat.jpg", 12, R::Marjatarha, -1, 1},
        {"Viinitehdas", 14, "RakenneViinitehdasz", "Viinitehdas.jpg", 13, R::Viinitehdas, T::Viinitehdas, 2},
        {"Mehiläistarha", 15, "RakenneMehiläistarhaz", "Mehiläistarha.jpg", 14, R::Mehiläistarha, -1, 1},
        {"Pakkaamo", 16, "RakennePakkaamoz", "Pakkaamo.jpg", 15, R::Pakkaamo, -1, 3},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        ASSERT_EQ(rakennusNimellä(r.nimi), r.kohde);
        const RakennusRivi& rivi = rakennusRivit[r.kohde];
        EXPECT_EQ(rivi.tiili, r.tiili);
        EXPECT_EQ(rivi.tilaNimiö, r.nimiö);
        EXPECT_EQ(rivi.kuva, r.kuva);
        EXPECT_EQ(rivi.rakennus, r.rakennus);
        EXPECT_EQ(rivi.tuotanto, r.tuotanto);
        // Only the processing buildings have a kind that maps back to a slot through
        // rakennukselle.
        if (r.rakennus >= 0) {
            EXPECT_EQ(K::rakennukselle(static_cast<R::Arvo>(r.rakennus)), r.kohde);
        }
        // A fresh state with exactly the required stars is open, and one star fewer locks it; a
        // slot needing 0 stars gets only the first check.
        Muuttujat m;
        m.TähtiJärjestelmä = true;
        m.Tähdet = static_cast<uint8_t>(r.tähdet);
        EXPECT_FALSE(lukittu(m, r.kohde));
        if (r.tähdet > 0) {
            m.Tähdet = static_cast<uint8_t>(r.tähdet - 1);
            EXPECT_TRUE(lukittu(m, r.kohde));
        }
    }
}

// Checks lukittu and the status list from rakennustenTilat against one pattern per star count.
TEST(BuildingOrders, LockMatrixByStars)
{
    // The processing buildings locked at 0, 1 and 2 stars, in slot order from Saha.
    const std::array<std::string, 4> lukot = {"1111111111111", "1010110110101", "0000000000001", "0000000000000"};
    // Star counts 3, 4 and 5 all read the last, all-open pattern through the std::min cap.
    for (uint8_t tähdet = 0; tähdet < 6; ++tähdet) {
        Muuttujat m;
        m.TähtiJärjestelmä = true;
        m.Tähdet = tähdet;
        m.Rakennustyö[K::Navetta][S::PäiviäJäljellä] = 1; // its last day
        // Nine running days on Pakkaamo, which needs three stars, so below 3 its lock text is
        // expected to show over those days.
        m.Rakennustyö[K::rakennukselle(RakennusLaji::Pakkaamo)][S::PäiviäJäljellä] = 9;
        const auto tilat = rakennustenTilat(m);
        const std::string& odotus = lukot[std::min<size_t>(tähdet, 3)];
        for (int i = 0; i < K::Lukumäärä; ++i) {
            // Slots before EnsimmäinenRakennus are never expected locked, whatever the stars.
            const bool lukossa = i >= K::EnsimmäinenRakennus && odotus[i - K::EnsimmäinenRakennus] == '1';
            EXPECT_EQ(lukittu(m, i), lukossa) << int(tähdet) << " " << i;
            EXPECT_EQ(tilat[i].lukittu, lukossa) << int(tähdet) << " " << i;
            if (lukossa) {
                EXPECT_EQ(tilat[i].teksti, "Lukittu"); // over the days of a running order
            }
        }
        EXPECT_EQ(tilat[K::Navetta].teksti, "1päivää");
        EXPECT_EQ(tilat[K::rakennukselle(RakennusLaji::Pakkaamo)].teksti, tähdet < 3 ? "Lukittu" : "9päivää");
        // Siilo has no order set up in this state, and its status is expected hidden.
        EXPECT_FALSE(tilat[K::Siilo].näkyy);
        // With the star system off, no slot is locked at any star count.
        m.TähtiJärjestelmä = false;
        for (int i = 0; i < K::Lukumäärä; ++i)
            EXPECT_FALSE(lukittu(m, i));
    }
}

TEST(BuildingOrders, EveryBuildingAtEveryLevelCostsAndTakes)
{
    // Base price and build days of each processing building; a level L stands at (L + 1) x 0.75
    // times the base price, and every level takes the same days.
    struct Rivi { const char* nimi; float hinta; int16_t päivät; };
    const Rivi rivit[] = {
        {"Saha", 12000, 120},       {"Kasvihuone", 7000, 50},  {"Meijeri", 11000, 100},    {"Mylly", 9000, 90},
        {"Ompelimo", 15000, 160},   {"Leipomo", 17000, 180},   {"Teurastamo", 14000, 150}, {"Rehuntuotanto", 11000, 90},
        {"Hevostalli", 15000, 80},  {"Marjatarha", 6000, 30},  {"Viinitehdas", 14000, 100}, {"Mehiläistarha", 9000, 40},
        {"Pakkaamo", 20000, 170},
    };
    // Level 0 pays the base price itself and levels 1 to 5 pay (L + 1) x 0.75 of it; for example,
    // Saha at level 2 costs 2.25 x 12000 = 27000.
    const double kertoimet[] = {1, 1.5, 2.25, 3, 3.75, 4.5};
    for (const Rivi& r : rivit) {
        const int kohde = rakennusNimellä(r.nimi);
        ASSERT_GE(kohde, K::EnsimmäinenRakennus) << r.nimi;
        // Level 5 is the top: the order button is disabled there, and Rakenna is not tried.
        for (uint8_t taso = 0; taso <= 5; ++taso) {
            Tilaus t;
            // The level lives in m.Rakennus at the slot index minus EnsimmäinenRakennus.
            t.m.Rakennus[kohde - K::EnsimmäinenRakennus] = taso;
            t.valitse(kohde);
            // The price is computed in double, cast to float and then compared exactly, so the
            // code under test must produce the same float.
            const float hinta = static_cast<float>(kertoimet[taso] * r.hinta);
            EXPECT_EQ(t.v.hinta, hinta) << r.nimi << int(taso);
            EXPECT_EQ(t.v.Kesto, r.päivät) << r.nimi << int(taso);
            EXPECT_EQ(t.v.Command2, taso == 0 ? "Rakenna" : "Laajenna");
            EXPECT_EQ(t.v.tilausKäytössä, taso < 5) << r.nimi;
            EXPECT_FALSE(t.v.määräNapit);
            if (taso == 5)
                continue;
            ASSERT_TRUE(Rakenna(t.p, t.v)) << r.nimi << int(taso);
            // Cash drops by the price and Verovähennykset gains a tenth of its truncated whole
            // part; for example, 27000 adds 2700.
            EXPECT_EQ(t.m.Raha, 10'000'000 - hinta) << r.nimi << int(taso);
            EXPECT_EQ(t.m.Verovähennykset, static_cast<int32_t>(hinta) / 10);
            EXPECT_EQ(t.päivät(kohde), r.päivät) << r.nimi;
            // A processing building's order always adds exactly one level.
            EXPECT_EQ(t.lisäys(kohde), 1);
            EXPECT_EQ(t.v.info, "Rakennusmääräys kyseisestä rakennuksesta annettu. Voit nopeuttaa rakennuksen "
                                "valmistumista hankkimalla lautatavaraa rakennukselle.");
            EXPECT_TRUE(t.ui.viestit.empty());
        }
    }
}

TEST(BuildingOrders, AmountStepsOfBarnSiloAndStore)
{
    // suunta 0 checks the state that valitse left; 1 and -1 are LaskeLaajennus steps up and down.
    struct Askel { int suunta; int32_t määrä; float hinta; double kesto; };
    struct Tapaus { const char* nimi; bool kesken; std::vector<Askel> askeleet; };
    // The barn steps 1, 10 and 100 at 2000 a place, staying at 100 on a further step up and at 1
    // on a further step down. The silo and store step 50, 500 and 1000 at 20 a unit. When an order
    // is running, the barn's days are half the idle ones with the fraction dropped, so 7 becomes
    // 3.
    const std::vector<Tapaus> tapaukset = {
        {"Navetta", false, {{0, 1, 2000, 7}, {1, 10, 20000, 50}, {1, 100, 200000, 300}, {1, 100, 200000, 300},
                            {-1, 10, 20000, 50}, {-1, 1, 2000, 7}, {-1, 1, 2000, 7}}},
        {"Siilo", false, {{0, 50, 1000, 30}, {1, 500, 10000, 150}, {1, 1000, 20000, 200}, {-1, 500, 10000, 150},
                          {-1, 50, 1000, 30}}},
        {"Varasto", true, {{0, 50, 1000, 15}, {1, 500, 10000, 75}, {1, 1000, 20000, 100}}},
        {"Navetta", true, {{0, 1, 2000, 3}, {1, 10, 20000, 25}, {1, 100, 200000, 150}}},
    };
    for (const Tapaus& c : tapaukset) {
        Tilaus t;
        // Any days left mark the slot's order as running, and that halves the days of the next
        // order.
        if (c.kesken)
            t.m.Rakennustyö[rakennusNimellä(c.nimi)][S::PäiviäJäljellä] = 1; // its last day
        t.valitse(c.nimi);
        EXPECT_TRUE(t.v.määräNapit);
        for (const Askel& a : c.askeleet) {
            if (a.suunta != 0)
                LaskeLaajennus(t.p, t.v, a.suunta);
            EXPECT_EQ(t.v.määrä, a.määrä) << c.nimi << " " << a.suunta;
            EXPECT_EQ(t.v.hinta, a.hinta) << c.nimi << " " << a.määrä;
            EXPECT_EQ(t.v.Kesto, a.kesto) << c.nimi << " " << a.määrä;
        }
    }
}

// Two barn orders of 10 places: 20000 each, and 50 days plus the 25 of the second order give 75
// days and 20 places under way.
TEST(BuildingOrders, BarnOrdersAddUpInTheirSlot)
{
    Tilaus t;
    t.valitse("Navetta");
    LaskeLaajennus(t.p, t.v, 1);
    ASSERT_TRUE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.v.Kesto, 25); // the next order of the running slot takes half
    ASSERT_TRUE(Rakenna(t.p, t.v));
    // Both orders are charged: 2 x 20000, with a tenth of that as tax deductions.
    EXPECT_EQ(t.m.Raha, 10'000'000 - 40000);
    EXPECT_EQ(t.m.Verovähennykset, 4000);
    EXPECT_EQ(t.päivät(K::Navetta), 75);
    EXPECT_EQ(t.lisäys(K::Navetta), 20);
    EXPECT_EQ(t.ui.äänet, (std::vector<std::string>{"siirto", "siirto", "siirto"}));
}

// Whatever the earlier capacity and quality, a packing plant order sets them back to 1000 and 0.1.
TEST(BuildingOrders, PackingPlantOrderResetsItsCapacityAndQuality)
{
    Tilaus t;
    t.m.Rakennus[RakennusLaji::Pakkaamo] = 2;
    t.m.PakkaamoMaxTuotanto = 4321;
    t.m.PakkaamoLaatu = 0.8f;
    t.valitse("Pakkaamo");
    ASSERT_TRUE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.m.PakkaamoMaxTuotanto, 1000);
    EXPECT_EQ(t.m.PakkaamoLaatu, 0.1f);
}

TEST(BuildingOrders, RefusalsChangeNothing)
{
    // Each refusal case gives a setup applied to the fixture, the single notice it must show and
    // the sounds left after the notice's close clicks are removed.
    struct Tapaus {
        const char* nimi;
        std::function<void(Tilaus&)> valmistele;
        std::string viesti;
        std::vector<std::string> äänet;
    };
    const std::string lukko = "Et voi rakentaa lukittua rakennusta!\n";
    const std::string avaa = "Laajentamalla tilaasi saavutat tarvittavat tähdet, jotta saat poistettua lukituksen.";
    // The cash shortfall prints with decimal commas. The two lock texts differ between one star
    // and none, and only the cash case has no "siirto" sound.
    const std::vector<Tapaus> tapaukset = {
        {"Saha", [](Tilaus& t) { t.m.Raha = 11999.5f; t.m.TähtiJärjestelmä = true; },
         "Rahasi eivät riitä!\n\nRahatilanteesi on 11999,5\nRakennus maksaa 12000\nSinulta puuttuu 0,5", {"virhe"}},
        {"Saha", [](Tilaus& t) { t.m.TähtiJärjestelmä = true; t.m.Tähdet = 1; },
         lukko + "Tilasi on vasta 1 tähden tila ja tämän takia kohde on lukittu." + avaa, {"siirto"}},
        {"Mylly", [](Tilaus& t) { t.m.TähtiJärjestelmä = true; },
         lukko + "Et ole saavuttanut vielä yhtään tähteä tilallesi ja tämän takia kohde on lukittu." + avaa,
         {"siirto"}},
        {"Hevostalli", [](Tilaus& t) { t.m.Laidunmaa = 0; t.m.TähtiJärjestelmä = true; },
         "Et voi rakentaa hevostallia!\n\nSinulla ei ole laidunaluetta hevosille.\nHevostallisi rakennetaan "
         "laitumelle ja tarvitset siihen laidunaluetta.",
         {"siirto", "virhe"}},
        {"Meijeri", [](Tilaus& t) { t.m.Rakennustyö[5][S::PäiviäJäljellä] = 1; },
         "Olet jo antanut työmääräyksen laajentaa rakennustasi!\n\nEt voi laajentaa enempää, kunnes edellinen "
         "laajennus on valmis.\nKun päivät ovat kuluneet nollaan, on rakennus valmis ja voit taas aloittaa "
         "laajentamisen.\nHuomioi, että lautojen toimittaminen rakennukselle nopeuttaa prosessia.\n",
         {"siirto", "virhe"}},
        // A barn slot that would pass its 16-bit range: 32700 days and 150 more.
        {"Navetta", [](Tilaus& t) { t.m.Rakennustyö[K::Navetta][S::PäiviäJäljellä] = 32700; },
         "Urakka on liian suuri!\n\nRakennustyön kesto ja laajennuksen määrä voivat olla enintään 32767. "
         "Odota, että nykyinen laajennus valmistuu, tai valitse pienempi määrä.",
         {"siirto", "virhe"}},
        {"Siilo", [](Tilaus& t) { t.m.Rakennustyö[K::Siilo] = {3, 32000}; },
         "Urakka on liian suuri!\n\nRakennustyön kesto ja laajennuksen määrä voivat olla enintään 32767. "
         "Odota, että nykyinen laajennus valmistuu, tai valitse pienempi määrä.",
         {"siirto", "virhe"}},
        // A barn that would pass its size limit with the work under way and 100 more places.
        {"Navetta", [](Tilaus& t) { t.m.NavetanKoko = enintäänKokoa - 120; t.m.Rakennustyö[K::Navetta] = {3, 30}; },
         "Urakka on liian suuri!\n\nNavetan, siilon ja varaston koko voi olla enintään 10000000. "
         "Valitse pienempi määrä.",
         {"siirto", "virhe"}},
    };
    for (const Tapaus& c : tapaukset) {
        Tilaus t;
        c.valmistele(t);
        t.valitse(c.nimi);
        // The barn and silo are stepped up twice from their first amount, to 100 places and 1000
        // units, so the overflow cases order the largest amount.
        if (c.nimi == std::string("Navetta") || c.nimi == std::string("Siilo")) {
            LaskeLaajennus(t.p, t.v, 1);
            LaskeLaajennus(t.p, t.v, 1);
        }
        // Clears the sounds made while selecting, so only the sounds of the refused Rakenna are
        // compared.
        t.ui.äänet.clear();
        // Snapshot of the whole state; after the refusal, only the two notice fields may differ
        // from it.
        Muuttujat ennen = t.m;
        EXPECT_FALSE(Rakenna(t.p, t.v)) << c.nimi;
        ennen.ViestiTeksti = t.m.ViestiTeksti; // the notice itself
        ennen.ViestiVastaus = t.m.ViestiVastaus;
        // Compares the whole state with Muuttujat's operator==.
        EXPECT_TRUE(t.m == ennen) << c.nimi;
        EXPECT_EQ(t.ui.viestit, std::vector<std::string>{c.viesti}) << c.nimi;
        std::erase_if(t.ui.äänet, [](const std::string& ä) { return ä.starts_with("klik"); }); // the notice's close
        EXPECT_EQ(t.ui.äänet, c.äänet) << c.nimi;
    }

    // The running order's refusal writes its own note into the panel over the tile's.
    Tilaus t;
    // Slot 5 is Meijeri, as in the table above; one day left makes its order running.
    t.m.Rakennustyö[5][S::PäiviäJäljellä] = 1;
    t.valitse("Meijeri");
    EXPECT_FALSE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.v.info, "Rakennus on parhaimmillaan rakenteilla. Voit nopeuttaa rakennuksen valmistumista hankkimalla "
                        "lautatavaraa rakennukselle.");
}

// Reaching the 16-bit top of 32767 exactly is accepted; only passing it is refused.
TEST(BuildingOrders, AnOrderFillingTheSlotOrTheSizeToItsTopIsTaken)
{
    Tilaus t;
    // The barn is running with 32764 days left and its size one below the limit, so its first
    // amount of 1 takes the halved 3 days and ends at exactly 32767.
    t.m.Rakennustyö[K::Navetta][S::PäiviäJäljellä] = 32767 - 3;
    t.m.NavetanKoko = enintäänKokoa - 1;
    t.valitse("Navetta");
    EXPECT_EQ(t.v.Kesto, 3);
    ASSERT_TRUE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.päivät(K::Navetta), 32767);

    // 31767 already added, plus 1000 units after two steps up, is exactly 32767.
    t.m.Rakennustyö[K::Siilo][S::Lisäys] = 32767 - 1000;
    t.valitse("Siilo");
    LaskeLaajennus(t.p, t.v, 1);
    LaskeLaajennus(t.p, t.v, 1);
    ASSERT_EQ(t.v.määrä, 1000);
    ASSERT_TRUE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.lisäys(K::Siilo), 32767);
}

// Any pasture at all carries a horse stable; only none at all refuses it.
TEST(BuildingOrders, AStableNeedsSomePasture)
{
    Tilaus t;
    // Half a unit of pasture is enough; the refusal case uses exactly 0.
    t.m.Laidunmaa = 0.5f;
    t.valitse("Hevostalli");
    ASSERT_TRUE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.päivät(RakennusTyöKohde::rakennukselle(RakennusLaji::Hevostalli)), 80);
}

TEST(BuildingOrders, CashEqualToThePriceIsEnough)
{
    Tilaus t;
    // With exactly 6000 in cash, the 6000 berry garden is bought and the cash ends at 0.
    t.m.Raha = 6000;
    t.valitse("Marjatarha");
    EXPECT_EQ(t.v.Kesto, 30);
    ASSERT_TRUE(Rakenna(t.p, t.v));
    EXPECT_EQ(t.m.Raha, 0);
}

TEST(BuildingOrders, RateSliderStoresTheSelectedBuildingsRate)
{
    // The slider counts in tenths of the stored percentage: a rate of 100 shows as 10, and slider
    // 7 stores 70 and shows "70".
    Tilaus t;
    t.m.Rakennus[RakennusLaji::Meijeri] = 1;
    t.m.TuotantoTaso[TuotantoTasoLaji::Meijeri] = 100;
    t.valitse("Meijeri");
    EXPECT_TRUE(t.v.tuotantoNäkyy);
    EXPECT_EQ(t.v.Rakennus_Tuotanto, 10);
    Rakennus_Tuotanto_Change(t.m, t.v, 7);
    EXPECT_EQ(t.v.Prosentti, "70");
    EXPECT_EQ(t.m.TuotantoTaso[TuotantoTasoLaji::Meijeri], 70);

    // Each of the eight buildings with a rate stores it in its own entry, the others untouched.
    namespace T = TuotantoTasoLaji;
    // Every building is built and every rate set to 50, so a write to the wrong entry would show
    // as a 30 elsewhere.
    for (auto [nimi, taso] : {std::pair{"Saha", T::Saha}, {"Meijeri", T::Meijeri}, {"Mylly", T::Mylly},
                              {"Teurastamo", T::Teurastamo}, {"Rehuntuotanto", T::Rehuntuotanto},
                              {"Viinitehdas", T::Viinitehdas}, {"Ompelimo", T::Ompelimo}, {"Leipomo", T::Leipomo}}) {
        Tilaus r;
        r.m.Rakennus.fill(1);
        r.m.TuotantoTaso.fill(50);
        r.valitse(nimi);
        Rakennus_Tuotanto_Change(r.m, r.v, 3);
        for (int i = 0; i < T::Lukumäärä; ++i)
            EXPECT_EQ(r.m.TuotantoTaso[i], i == taso ? 30 : 50) << nimi << " " << i;
    }

    // A building without a rate stores nothing; one not built starts at the full rate.
    t.m.TuotantoTaso[TuotantoTasoLaji::Saha] = 30;
    // Kasvihuone has no rate, so slider 2 writes nothing and Meijeri keeps its 70.
    t.valitse("Kasvihuone");
    Rakennus_Tuotanto_Change(t.m, t.v, 2);
    // Saha is at level 0 in this state, so its slider is hidden and its stored 30 goes back to 100
    // on selection.
    t.valitse("Saha");
    EXPECT_FALSE(t.v.tuotantoNäkyy);
    EXPECT_EQ(t.m.TuotantoTaso[TuotantoTasoLaji::Meijeri], 70);
    EXPECT_EQ(t.m.TuotantoTaso[TuotantoTasoLaji::Saha], 100);

    // A stored rate between the slider's steps moves to the nearest step, halves to even.
    t.m.Rakennus[RakennusLaji::Mylly] = 2;
    // Selecting the mill rounds its stored rate: 85 is 8.5 tenths, which goes to even 8, giving
    // 80; 75 is 7.5, which goes to 8; 87 goes to 9.
    for (auto [taso, askel] : {std::pair<uint8_t, uint8_t>{85, 80}, {87, 90}, {75, 80}}) {
        t.m.TuotantoTaso[TuotantoTasoLaji::Mylly] = taso;
        t.valitse("Mylly");
        EXPECT_EQ(t.m.TuotantoTaso[TuotantoTasoLaji::Mylly], askel) << int(taso);
    }
}
