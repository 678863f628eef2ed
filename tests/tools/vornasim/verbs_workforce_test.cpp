// The workers window's verbs: the kind picked from the list the stars allow, then hiring, firing,
// overtime and the wage bar, with the window's own refusals.
#include "pelaaja.h"

#include "core/state/tables.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::sim;
using test::Pelaaja;
using K = TyöntekijäLaji::Arvo;

namespace {

// True when the player's output holds the given text anywhere.
bool näkyy(const Pelaaja& p, const std::string& rivi) { return p.rivit().find(rivi) != std::string::npos; }

} // namespace

TEST(VornasimWorkforce, BadKindsAndAmountsAreUsageErrors)
{
    // An unknown kind, a kind in lower case, "yes" instead of on|off, the non-number "7k" and a
    // missing amount are each a usage error.
    for (const char* toimi : {"hire:Baker", "fire:leipuri", "overtime:Metsuri:yes", "wage:Metsuri:7k", "wage:Metsuri"}) {
        std::string a[] = {"vornasim", "--data", "d", "--load", "x", "--act", std::string("0:") + toimi};
        char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data()};
        EXPECT_NE(lueValinnat(7, argv).virhe, "") << toimi;
    }
}

TEST(VornasimWorkforce, TheStarsAndTheBuildingsDecide)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    m.TähtiJärjestelmä = true;
    // With the star system on and no stars, Leipuri is not in the list of kinds.
    p.tee("hire:Leipuri");
    EXPECT_TRUE(näkyy(p, "unavailable: hire: the farm's stars do not list Leipuri in the workers window"));
    m.Tähdet = 2;
    p.tee("hire:Leipuri");
    // Two stars list Leipuri, but without a bakery the window refuses with one notice.
    EXPECT_EQ(p.t.ui.viestit.size(), 1u); // no bakery: the window's notice
    m.Rakennus[RakennusLaji::Leipomo] = 1;
    p.tee("hire:Leipuri");
    p.tee("hire:Leipuri");
    EXPECT_EQ(m.Työntekijät[K::Leipuri], 2);
    EXPECT_TRUE(näkyy(p, "workers: Leipuri / Peruspalkka/kk 0 / palkka 0 / Työntekijöitä 2 / ylitöitä Ei / "
                         "kaikkiaan 2 / stressi Rento meininki / työmotivaatio Normaali / Palkat yhteensä 0\n"))
        << p.rivit();
    m.Raha = 0; // no lawsuit without cash
    p.tee("fire:Leipuri");
    EXPECT_EQ(m.Työntekijät[K::Leipuri], 1);
}

TEST(VornasimWorkforce, OvertimeAndTheWageBar)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    // Sets the normal wages, so the Metsuri wage bar has a range; the refusal text gives that
    // range as 6000 to 8000.
    AsetaNormaaliPalkat(m);
    m.Palkka[K::Metsuri] = 7000;
    p.tee("overtime:Metsuri:on");
    EXPECT_TRUE(m.Ylityö[K::Metsuri]);
    p.tee("overtime:Kirjanpitäjä:on");
    EXPECT_FALSE(m.Ylityö[K::Kirjanpitäjä]);
    EXPECT_TRUE(näkyy(p, "unavailable: overtime: the overtime of Kirjanpitäjä cannot be set"));

    p.tee("wage:Metsuri:7990");
    EXPECT_EQ(m.Palkka[K::Metsuri], 7990);
    p.tee("wage:Metsuri:8001");
    EXPECT_TRUE(näkyy(p, "unavailable: wage: the bar reaches from 6000 to 8000"));
    // Once the wage has been raised the bar is locked: the next setting of 7000 is refused and the
    // wage stays at 7990.
    m.Korotettu[K::Metsuri] = true;
    p.tee("wage:Metsuri:7000");
    p.tee("wage:Vahtikoira:100");
    EXPECT_EQ(m.Palkka[K::Metsuri], 7990);
    EXPECT_TRUE(näkyy(p, "unavailable: wage: the wage bar of Metsuri is locked"));
    EXPECT_TRUE(näkyy(p, "unavailable: wage: the wage bar of Vahtikoira is locked"));
}
