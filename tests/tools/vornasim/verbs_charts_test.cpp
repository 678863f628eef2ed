// The charts window's verbs: a chart's captions and points, the net chart's lock, the listings.
#include "pelaaja.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::Pelaaja;

TEST(VornasimCharts, ChartsAndListings)
{
    Pelaaja p;
    // On a 549 × 289 chart with three points, the segments are 549 / 3 = 183 wide. Each value v
    // sits at 289 - v / 3, so 100 gives 255,67, 300 gives 189 and 200 gives 222,33.
    p.t.m.Käyrät.Rahatila = {"100", "300", "200"};
    p.tee("chart:Rahatila");
    p.tee("chart:Netto");
    // Three bakers at 2000 each give the Leivos line -6000, printed red.
    p.t.m.Työntekijät[TyöntekijäLaji::Leipuri] = 3;
    p.t.m.Palkka[TyöntekijäLaji::Leipuri] = 2000;
    p.tee("products:net");
    const std::string rivit = p.rivit();
    EXPECT_NE(rivit.find("chart: Rahatilanteesi / 1000;- / 500;- / 0;-\n"
                         "scale: top 1000 / 3 a pixel / segments 183 wide on 549 x 289\n"
                         "points: 183:255,666666666667 366:189 549:222,333333333333\n"),
              std::string::npos)
        << rivit;
    EXPECT_NE(rivit.find("unavailable: chart: \"Netto Liikevaihto\" is disabled"), std::string::npos);
    EXPECT_NE(rivit.find("listing: Viime kk:n tuotteiden netto tulot\nline: Maito : 0\n"), std::string::npos);
    EXPECT_NE(rivit.find("line: Leivos : -6000 (red)\n"), std::string::npos);

    // The chart name Kassa is rejected while the options are read, before any game runs.
    std::string a[] = {"vornasim", "--data", "d", "--load", "x", "--act", "0:chart:Kassa"};
    char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data()};
    EXPECT_NE(sim::lueValinnat(7, argv).virhe, "");
}
