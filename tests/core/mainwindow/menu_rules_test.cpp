// The menu's rules: the charts' middle year, panel backgrounds, the zoom arithmetic and the star
// texts.
#include "core/mainwindow/animation.h"
#include "core/mainwindow/main_window_tables.h"
#include "core/mainwindow/menu_rules.h"

#include "core/state/numerics.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorna;

TEST(MenuRules, ChartsMiddleYear)
{
    const std::pair<int16_t, int16_t> tapaukset[] = {
        {1980, 1980}, {1981, 1980}, {1982, 1981}, {1983, 1982}, {1984, 1982}, {1985, 1982}, {1987, 1984}, {1990, 1985},
    };
    for (auto [vuosi, keski] : tapaukset)
        EXPECT_EQ(käyrienKeskivuosi(vuosi), keski) << vuosi;
    EXPECT_THROW(käyrienKeskivuosi(5000), AjoVirhe); // months beyond 16 bits
}

TEST(MenuRules, PanelBackgroundIsOneOfFiveFromOneDraw)
{
    Random rnd;
    rnd.käsikirjoita({0.0f, 0.999f, 0.4f});
    EXPECT_EQ(satunnainenTausta(rnd), "\\Kuvat\\Valotausta1.jpg");
    EXPECT_EQ(satunnainenTausta(rnd), "\\Kuvat\\Valotausta5.jpg");
    EXPECT_EQ(satunnainenTausta(rnd), "\\Kuvat\\Valotausta3.jpg");
    EXPECT_EQ(rnd.nostoja(), 3u);
}

TEST(Zoom, StepCountsAndPauses)
{
    EXPECT_EQ(kutistusAskeleet(9000, 0), 180);
    EXPECT_EQ(kutistusAskeleet(9000, 100), 60);
    EXPECT_EQ(kasvatusAskeleet(9000, 0), 181); // ends at the first height above the window's
    EXPECT_EQ(kasvatusAskeleet(9000, 100), 61);
    // Settings outside 0..100 are bounded, so every animation ends.
    EXPECT_EQ(kutistusAskeleet(9000, -50), 180);
    EXPECT_EQ(kutistusAskeleet(9000, 32767), 60);
    EXPECT_EQ(kutistusAskeleet(10, 0), 1);

    const struct {
        int16_t odotus;
        int uni, väistöt, pääVäistöt;
        double t, tarkkaT;
    } tapaukset[] = {
        {0, 11, 1, 101, 25, 25}, {9, 11, 10, 92, 29, 29.5}, {55, 6, 56, 46, 52, 52.5}, {100, 1, 101, 1, 75, 75},
        {-3, 11, 1, 101, 25, 25}, {500, 1, 101, 1, 75, 75},
    };
    for (const auto& t : tapaukset) {
        Zoomaus z = Zoomaus::asetuksesta(t.odotus);
        EXPECT_EQ(z.uni(), t.uni) << t.odotus;
        EXPECT_EQ(z.väistöt(), t.väistöt) << t.odotus;
        EXPECT_EQ(z.pääikkunanKutistusVäistöt(), t.pääVäistöt) << t.odotus;
        EXPECT_EQ(z.puoliaskel(), t.t) << t.odotus;
        EXPECT_EQ(z.puoliaskel(true), t.tarkkaT) << t.odotus;
    }
}

// Twice the setting, as read; no setting overflows the wait or makes it endless.
TEST(Zoom, PopupWaitIsTwiceTheSettingWithinItsRange)
{
    const std::pair<int16_t, int> tapaukset[] = {{0, 0}, {100, 200}, {250, 500}, {16383, 32766}, {16384, 32767},
                                                 {32767, 32767}, {-1, 0}, {-32768, 0}};
    for (auto [odotus, ms] : tapaukset)
        EXPECT_EQ(ponnahduksenOdotus(odotus), ms) << odotus;
}

TEST(MainWindowTables, StarRequirementTextsAndMenu)
{
    EXPECT_EQ(tähdenVaatimusTeksti(0), "Tähden saavuttamiseen :\nEläimiä : 10, Siilo : 200, Varasto : 200\n");
    EXPECT_EQ(tähdenVaatimusTeksti(4),
              "Tähden saavuttamiseen :\nEläimiä : 100, Siilo : 5000, Varasto : 5000\n, 10 sopimusta, 6 jalostamoa, "
              "10 työntekijää, 10 tarviketta\n, maa-alueita 100 hehtaaria\n");
    std::set<std::string_view> avattavat;
    for (const Valikkonappi& n : valikkoNapit) {
        EXPECT_LE(n.vasen + n.leveys, 12000) << n.nimi;
        EXPECT_LE(n.ylä + n.korkeus, 9000) << n.nimi;
        if (!n.avaa.empty())
            avattavat.insert(n.avaa);
    }
    EXPECT_EQ(avattavat.size(), 11u);
    for (const Korostus& k : valikonKorostukset)
        for (std::string_view p : k.palautettavat)
            EXPECT_NE(p, k.nappi);
}
