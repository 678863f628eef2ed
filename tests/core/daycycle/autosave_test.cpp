// The month end's autosave through the game's own save, loaded back after every month.
#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/state/save_game.h"
#include "core/daycycle/daycycle_fixture.h"
#include "support/saved_game.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;

// Runs 24 months of 30 days each through the real day step, and after every month end loads the
// autosave into a fresh game and checks that it resumes on day 1 of the new month.
TEST(Autosave, EveryMonthLoadsAsDayOneAndRunsNoSecondMonthEnd)
{
    TilapäinenKansio kansio;
    TestPeli t;
    vilkasTila(t.m);
    t.m.Tilanne.Kohde = "Oma";
    Naapurit n;
    // The month end's save hook writes through the game's own TallennaTilanne into the temporary
    // folder; an ASSERT inside the lambda only returns from the lambda, so the month still closes.
    n.TallennaTilanne = [&](Peli& p) { ASSERT_TRUE(TallennaTilanne(p, kansio.kansiot)); };
    Päivänkulku kulku(n);
    for (int kuukausi = 0; kuukausi < 24; ++kuukausi) {
        // Thirty days wrap the day back to 1, which the next line requires before the month report
        // is closed.
        for (int päivä = 0; päivä < 30; ++päivä)
            kulku.SeuraavaPäivä(t.p);
        ASSERT_EQ(t.m.Päivä, 1);
        // Turnover is read before the report closes so that the message below can show it.
        const float myynnit = t.m.Myynnit;
        SuljeKuukausiRaportti(t.p);
        // The autosave must leave the player's own save name as it was.
        EXPECT_EQ(t.m.Tilanne.Kohde, "Oma");

        TestPeli ladattu;
        // Naming the target "Autosave" makes the load read the file the month end wrote; its name
        // is checked after the loop.
        ladattu.m.Tilanne.Kohde = "Autosave";
        ASSERT_TRUE(AvaaTilanne(ladattu.p, kansio.kansiot)) << kuukausi;
        EXPECT_EQ(ladattu.m.Päivä, 1);
        EXPECT_EQ(ladattu.m.Kuukausi, t.m.Kuukausi);
        EXPECT_EQ(ladattu.m.Vuosi, t.m.Vuosi);
        EXPECT_EQ(ladattu.m.Myynnit, 0.0f) << "the month's turnover " << myynnit << " is not carried over";
        EXPECT_EQ(ladattu.m.Raha, t.m.Raha);
        EXPECT_EQ(ladattu.m.Käyrät, t.m.Käyrät);

        // The season is copied across by hand, as the next test also does, since the load is not
        // expected to set it.
        ladattu.m.Vuodenaika = t.m.Vuodenaika;
        KirjaavatNaapurit k;
        Päivänkulku jatko(k.naapurit);
        jatko.SeuraavaPäivä(ladattu.p);
        EXPECT_EQ(ladattu.m.Päivä, 2);
        // Day 1 moving on to day 2 without a Vanhentuminen call, an extra curve point or a report
        // shows the loaded month is not closed a second time.
        EXPECT_EQ(k.montako("Vanhentuminen"), 0);
        EXPECT_EQ(ladattu.m.Käyrät.LV.size(), t.m.Käyrät.LV.size());
        EXPECT_TRUE(ladattu.ui.raportit.empty());
    }
    const auto tiedostot = kansio.tiedostot();
    EXPECT_NE(std::find(tiedostot.begin(), tiedostot.end(), "Autosave.sav"), tiedostot.end());
}

// A save may hold day 31, the month end's own day: that month is closed, so the game goes on from
// day 1 of the next month and the next day closes nothing again.
TEST(Autosave, DayThirtyOneLoadsAsTheNextMonth)
{
    struct Tapaus {
        uint8_t kuukausi;
        int16_t vuosi;
        uint8_t uusiKuukausi;
        int16_t uusiVuosi;
    };
    const Tapaus tapaukset[] = {
        {6, 1980, 7, 1980}, {2, 1983, 3, 1983}, {12, 1985, 1, 1986}};
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(int(tapaus.kuukausi));
        TilapäinenKansio kansio;
        TestPeli t;
        vilkasTila(t.m);
        t.m.Päivä = 31;
        t.m.Kuukausi = tapaus.kuukausi;
        t.m.Vuosi = tapaus.vuosi;
        t.m.Vuodenaika = "Talvi";
        t.m.Tilanne.Kohde = "Kuu";
        ASSERT_TRUE(TallennaTilanne(t.p, kansio.kansiot));

        TestPeli ladattu;
        ladattu.m.Tilanne.Kohde = "Kuu";
        ASSERT_TRUE(AvaaTilanne(ladattu.p, kansio.kansiot));
        EXPECT_EQ(ladattu.m.Päivä, 1);
        EXPECT_EQ(ladattu.m.Kuukausi, tapaus.uusiKuukausi);
        EXPECT_EQ(ladattu.m.Vuosi, tapaus.uusiVuosi);
        ladattu.m.Vuodenaika = std::string(vuodenaikaKuukaudelle(ladattu.m.Kuukausi)); // as the opening sets it

        KirjaavatNaapurit k;
        Päivänkulku jatko(k.naapurit);
        jatko.SeuraavaPäivä(ladattu.p);
        EXPECT_EQ(ladattu.m.Päivä, 2);
        EXPECT_EQ(k.montako("Vanhentuminen"), 0);
        EXPECT_TRUE(ladattu.ui.raportit.empty());
    }
}
