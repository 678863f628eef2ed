// Ten years of a busy farm: every rule of the day and the month runs without an error report.
#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/daycycle/daycycle_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorna;
using namespace vorna::test;

TEST(LongRun, TenYearsOfABusyFarm)
{
    TestPeli t;
    vilkasTila(t.m);
    int tallennuksia = 0;
    Naapurit n;
    // Each autosave must see the date already moved to day 1 and the turnover already emptied, so
    // the save comes after the month has turned over.
    n.TallennaTilanne = [&](Peli& p) {
        ++tallennuksia;
        EXPECT_EQ(p.m.Päivä, 1);
        EXPECT_EQ(p.m.Myynnit, 0.0f);
    };
    Päivänkulku kulku(n);
    // 3600 days of 30 each make the 120 month ends counted below: one save, one report and one
    // point on each chart per month.
    for (int i = 0; i < 3600; ++i) {
        ASSERT_TRUE(kulku.SeuraavaPäivä(t.p));
        // A pending report is closed only on a month's last day of the loop.
        if (!t.ui.raportit.empty() && i % 30 == 29)
            SuljeKuukausiRaportti(t.p);
        // An error report reaches the player as a question, so any question fails the run and
        // prints its text.
        ASSERT_TRUE(t.ui.kysymykset.empty()) << t.ui.kysymykset.front();
        ASSERT_TRUE(std::isfinite(t.m.Raha));
        ASSERT_GE(t.m.Päivä, 1);
        ASSERT_LE(t.m.Päivä, 30);
    }
    EXPECT_EQ(t.m.Vuosi, 1992);
    EXPECT_EQ(t.m.Kuukausi, 6);
    EXPECT_EQ(tallennuksia, 120);
    EXPECT_EQ(t.ui.raportit.size(), 120u);
    EXPECT_EQ(t.m.Käyrät.Netto.size(), 120u);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Varasto][0], 0); // the store extension was built
    EXPECT_EQ(t.m.Käyrät.Eläimiä.size(), 120u);
    for (const auto& laji : t.m.Eläinmäärät)
        for (int32_t n : laji)
            EXPECT_GE(n, 0);
    EXPECT_GT(t.m.Tähdet, 0);
}
