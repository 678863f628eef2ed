// The land window's verbs: buying and selling hectares, their refusals, the star lock of the
// land button, and the forester's box.
#include "pelaaja.h"

#include "core/daycycle/day_step.h"
#include "core/state/tables.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::Pelaaja;

namespace {

struct Maa : Pelaaja {
    Maa()
    {
        t.m.Vaikeustaso = 1;
        AsetaPerusHinnat(t.p);
        t.m.Raha = 200000;
    }
};

} // namespace

TEST(VornasimLandVerbs, BuyAndSellThroughThePanel)
{
    Maa p;
    p.t.m.MaaKurssi[MaaLaji::Pelto] = -500;
    p.tee("buy-land:Pelto:10");
    EXPECT_EQ(p.t.m.Pelto, 10.0f);
    EXPECT_EQ(p.t.m.Raha, 200000.0f - 115000);
    EXPECT_NE(p.rivit().find("info: Pelto / Kpl Hinta : 11500 / Määrä : 10 / Yhteensä : 115000 / Maavero/kk : 0 / "
                             "Tämän kk:n tuotto: 0\n"),
              std::string::npos)
        << p.rivit();
    EXPECT_NE(p.rivit().find("areas: Metsä 0 / Pelto 10 / Joutomaa 0 / Laidunmaa 0 / Puuta/Hakkuu 0 %\n"),
              std::string::npos)
        << p.rivit();
    p.tee("sell-land:Pelto:1");
    EXPECT_EQ(p.t.m.Pelto, 9.0f);
    EXPECT_EQ(p.t.m.Raha, 200000.0f - 115000 + 11500);

    p.tee("sell-land:Laidunmaa:100");
    p.tee("buy-land:Metsä:100");
    EXPECT_EQ(p.t.ui.viestit.size(), 2u);
    EXPECT_EQ(p.t.ui.viestit[0], "Ei sinulla ole tarpeeksi myytävää.");
    EXPECT_EQ(p.t.ui.viestit[1].rfind("Ei sinulla ole varaa\n\n100 hehtaaria maksaa 1200000", 0), 0u);
    EXPECT_EQ(p.t.m.Metsä, 0.0f);
}

TEST(VornasimLandVerbs, LandButtonAndForestersPictureMustBeThere)
{
    Maa p;
    p.t.m.TähtiJärjestelmä = true;
    p.tee("buy-land:Pelto:1");
    EXPECT_EQ(p.t.m.Pelto, 0.0f);
    EXPECT_NE(p.rivit().find("unavailable: buy-land: the star system is on"), std::string::npos);
    p.t.m.Tähdet = 1;
    p.tee("forest:on");
    EXPECT_FALSE(p.t.m.Pellot.Metsitä);
    EXPECT_NE(p.rivit().find("unavailable: forest: the forester's picture is hidden"), std::string::npos);

    p.t.m.Rakennus[RakennusLaji::Saha] = 1;
    p.t.m.Työntekijät[TyöntekijäLaji::Metsuri] = 1;
    p.tee("forest:on");
    EXPECT_TRUE(p.t.m.Pellot.Metsitä);
    p.tee("forest:on");
    EXPECT_TRUE(p.t.m.Pellot.Metsitä);
    p.tee("forest:off");
    EXPECT_FALSE(p.t.m.Pellot.Metsitä);
}

// 99,950 ha of field and cash for much more: 100 ha more would pass the hectare limit, so the
// purchase is refused, and the game's save loads and plays its next day with no error report.
TEST(VornasimLandVerbs, TheSaveAtTheHectareLimitLoadsAndPlaysOn)
{
    Maa p;
    p.t.m.Pelto = 99950;
    p.t.m.Raha = 2e9f;
    p.t.m.RatsastustunninHinta = 60;
    p.tee("buy-land:Pelto:100");
    ASSERT_EQ(p.t.ui.viestit.size(), 1u);
    EXPECT_EQ(p.t.ui.viestit[0].rfind("Et voi ostaa noin paljoa.", 0), 0u) << p.t.ui.viestit[0];
    ASSERT_TRUE(sim::tallenna(p.t.p, p.kansio.kansiot, "L2"));

    test::TestPeli ladattu;
    ASSERT_TRUE(sim::avaa(ladattu.p, p.kansio.kansiot, "L2"));
    Päivänkulku kulku(naapuritPelille(p.kansio.kansiot));
    kulku.SeuraavaPäivä(ladattu.p);
    EXPECT_TRUE(ladattu.ui.kysymykset.empty()) << ladattu.ui.kysymykset.front();
    EXPECT_EQ(ladattu.m.Pelto, 99950.0f);
}
