// The buildings and equipment verbs: each does what its window's controls do, and says so when
// the window offers no such action.
#include "pelaaja.h"

#include "core/state/tables.h"

#include "support/last_entry.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::Pelaaja;

namespace {

namespace K = RakennusTyöKohde;

// Tells whether the printed output so far holds the text anywhere, not only in its last line.
bool näkyy(const Pelaaja& p, const std::string& rivi) { return p.rivit().find(rivi) != std::string::npos; }

} // namespace

TEST(VornasimBuildingVerbs, OrdersGoThroughTheTileAndTheAmountButtons)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    m.Raha = 300000;
    m.NavetanKoko = 6;
    // A barn of 100 costs 200000, leaving 300000 - 200000 = 100000. The order is kept at index 1
    // of the barn's work slot.
    p.tee("build:Navetta:100");
    EXPECT_TRUE(näkyy(p, "sizes: Navetta 6 / Siilo 100 / Varasto 0\n")) << p.rivit();
    EXPECT_TRUE(näkyy(p, "info: Navetta / määrä 100 / Hinta : 200000 / Rakennus : 300 päivää\nstatus: 300päivää\n"));
    EXPECT_EQ(m.Rakennustyö[K::Navetta][1], 100);
    EXPECT_EQ(m.Raha, 100000);

    // Both Saha refusals come from the verb itself, so no money is spent.
    p.tee("build:Saha:10");
    EXPECT_TRUE(näkyy(p, "unavailable: build: the window offers no amount 10 for Saha"));
    m.Rakennus[RakennusLaji::Saha] = 5;
    p.tee("build:Saha");
    EXPECT_TRUE(näkyy(p, "unavailable: build: Saha stands at level 5"));
    EXPECT_EQ(m.Raha, 100000);

    // With the star system on, Mylly is locked, and here the window itself answers with the lock
    // message.
    m.TähtiJärjestelmä = true; // the window's own refusal: the lock notice
    p.tee("build:Mylly");
    ASSERT_EQ(p.t.ui.viestit.size(), 1u);
    EXPECT_EQ(p.t.ui.viestit[0].rfind("Et voi rakentaa lukittua rakennusta!", 0), 0u);
}

TEST(VornasimBuildingVerbs, RateNeedsAStandingBuilding)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    p.tee("production-rate:Leipomo:40");
    EXPECT_TRUE(näkyy(p, "unavailable: production-rate: Leipomo is not built"));
    EXPECT_EQ(m.TuotantoTaso[TuotantoTasoLaji::Leipomo], 100); // the tile's click starts it at the full rate
    // Once the bakery stands, the rate is set and printed.
    m.Rakennus[RakennusLaji::Leipomo] = 2;
    p.tee("production-rate:Leipomo:40");
    EXPECT_EQ(m.TuotantoTaso[TuotantoTasoLaji::Leipomo], 40);
    EXPECT_TRUE(näkyy(p, "rate: Leipomo 40 %\n"));
}

TEST(VornasimEquipmentVerbs, BuyAndSellThroughTheLists)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    alustaTarvikelistat(m.Tarvikkeet);
    m.Raha = 120000;
    // The star system with no stars hides the equipment button, so buying is refused until there
    // is one star.
    m.TähtiJärjestelmä = true;
    p.tee("buy-item:Traktori");
    EXPECT_TRUE(näkyy(p, "unavailable: buy-item: the main menu's \"Tarvikkeet\" button waits for the farm's first star"));
    m.Tähdet = 1;
    // The tractor costs 100000, leaving 20000. Once owned, it leaves the machine list, so a second
    // purchase is refused.
    p.tee("buy-item:Traktori");
    EXPECT_TRUE(näkyy(p, "info: Traktori / Hinta : 100000\n"));
    EXPECT_TRUE(m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_EQ(m.Raha, 20000);
    p.tee("buy-item:Traktori");
    EXPECT_TRUE(näkyy(p, "unavailable: buy-item: Traktori is not on the list of \"Työkoneet, älkää ostako näitä (kesken)\""));
    p.tee("buy-item:Puimuri");
    EXPECT_EQ(p.t.ui.viestit.size(), 1u); // the cash does not cover it
    // Selling refunds 75000, bringing 20000 to 95000, and puts the tractor back at the end of the
    // list.
    p.tee("sell-item:Traktori");
    EXPECT_EQ(m.Raha, 95000);
    EXPECT_FALSE(m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_EQ(test::viimeinen(m.Tarvikkeet.Työkoneet), "Traktori");
    // Kirnu was never bought, so it is not on the list to sell.
    p.tee("sell-item:Kirnu");
    EXPECT_TRUE(näkyy(p, "unavailable: sell-item: Kirnu is not on the list"));
}
