// The end of a game: the story's lines for each goal and its boundaries, retirement, and the goal
// check that ends a game.
#include "core/status/end_of_game.h"

#include "core/daycycle/stars_goal.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using test::TestPeli;

namespace {

bool sisältää(const std::vector<std::string>& rivit, const std::string& rivi)
{
    return std::find(rivit.begin(), rivit.end(), rivi) != rivit.end();
}

} // namespace

TEST(Story, FreeCareerRetiredIn1985)
{
    Muuttujat m;
    m.Tavoite = "Vapaa";
    m.Vuosi = 1985;
    m.Pisteet = 75000;
    m.Raha = 150000;
    m.Laina = 20000;
    m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 120;
    m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Nuoret] = 500; // the young are not counted
    m.Rakennus[RakennusLaji::Saha] = 4;
    m.Rakennus[RakennusLaji::Meijeri] = 2;
    m.Rakennus[RakennusLaji::Pakkaamo] = 5; // nor the packing plant
    m.Pelto = 10;
    m.Laidunmaa = 500; // nor pasture
    m.Työntekijät[TyöntekijäLaji::Teurastaja] = 2;
    m.Työntekijät[TyöntekijäLaji::Nahkuri] = 7;
    const std::vector<std::string> odotettu = {
        "",
        "         Sinun tarinasi:",
        "",
        "    Aloitit maatalous uran vuonna 1980 ja jäit",
        "   eläkkeelle vuonna 1985. Tavoitteenasi oli ",
        "        Menestyä mahdollisimman hyvin maataloudessa.",
        "          ja näiden 5 vuoden",
        "  aikana  saavutit itsellesi pienehkön maatilan ja eläkkeen.",
        "  Rahaa sinulle jäi kouraan mahtavat 130000 yhteensä.",
        "Omistat mukavat 120 eläintä",
        "Rakennutit tilallesi mukavat6 rakennusta.",
        "Omistit maata kohtalaiset 10 hehtaaria.",
        "Sinulla on 2 alaista palkkalistoilla.",
        "Osaat maatilan hoidon, mutta et menesty taloudellisesti.",
        "",
        "       Loppu.......",
    };
    EXPECT_EQ(tarinanRivit(m), odotettu);
}

TEST(Story, MillionVerdictByYearAndNetCashWithNoMoneyLine)
{
    struct Case { float raha, talletus, laina; int16_t vuosi; const char* tuomio; };
    for (Case c : {Case{1000000, 0, 0, 1984, "Ehdit kerätä miljoonan todella nopeasti kasaan!"},
                   {1000000, 0, 0, 1985, "Ehdit kerätä miljoonan keskiverto nopeudella."},
                   {600000, 500000, 0, 1989, "Ehdit kerätä miljoonan keskiverto nopeudella."},
                   {1000000, 0, 0, 1990, "Ehdit kerätä miljoonasi liian hitaasti."},
                   {1000000, 0, 1, 1983, "Et edes saanut kerättyä koko miljoonaa kasaan."}}) {
        Muuttujat m;
        m.Tavoite = "Miljoona";
        m.Raha = c.raha;
        m.Talletus = c.talletus;
        m.Laina = c.laina;
        m.Vuosi = c.vuosi;
        const std::vector<std::string> rivit = tarinanRivit(m);
        EXPECT_EQ(rivit[5], "        Kerätä mahdollisimman nopeasti miljoonan.");
        EXPECT_EQ(rivit[7], std::string("  aikana ") + c.tuomio) << c.vuosi;
        EXPECT_TRUE(rivit[8].rfind("  Rahaa", 0) == std::string::npos);
    }
}

TEST(Story, TenYearGoalAtItsEndDateAndTheTablesBounds)
{
    struct Case { float pisteet, raha, maa; int eläimiä, työntekijöitä; std::vector<std::string> rivit; };
    const std::vector<Case> tapaukset = {
        {39999, 500000, 0, 0, 0,
         {"  aikana Et saavuttanut 10 vuodessa aikaan paljoa mitään!", "  Rahaa sinulle jäi kouraan valtavat 500000 yhteensä.",
          "Et omista yhtään eläintä, joka on surkeasti!", "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!",
          "Sinulla ei ole yhtään työntekijää.", "Sinusta ei vain ole kunnon maanviljelijäksi."}},
        {100000, 500001, 101, 200, 10,
         {"  aikana Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!",
          "  Rahaa sinulle jäi kouraan älyttömät 500001 yhteensä.",
          "Omistat valtavat 200 eläintä, joka on suurtilallisen merkki.", "Omistit maata valtavat 101 hehtaaria, joka on hyvin!",
          "Sinulla on 10 alaista palkkalistoilla, joka on hyvin.", "Osaat maatilan hoidon, mutta et menesty taloudellisesti."}},
        {40000, -50, 0.5f, 9, 1,
         {"  aikana Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen.",
          "  Rahaa sinulle jäi kouraan vaivaiset -50 yhteensä.", "Omistat vaivaiset 9 eläintä.",
          "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!",
          "Maata omistit vain vaivaiset 0,5 hehtaaria.", "Sinulla on 1 alaista palkkalistoilla."}},
        {400001, 0, 75, 50, 0, {"Omistit maata mukavat 75 hehtaaria.",
                                "Olet todella hyvä maanviljelijä joka osaa sijoituksilla tienata omaisuuden!"}},
    };
    for (const Case& c : tapaukset) {
        Muuttujat m;
        m.Tavoite = "10 vuotta";
        m.Vuosi = 1990;
        m.Pisteet = c.pisteet;
        m.Raha = c.raha;
        m.Metsä = c.maa;
        m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Urokset] = c.eläimiä;
        m.Työntekijät[TyöntekijäLaji::Vahtikoira] = c.työntekijöitä;
        m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 30; // not counted
        const std::vector<std::string> rivit = tarinanRivit(m);
        EXPECT_EQ(rivit[6], "          ja näiden 10 vuoden");
        for (const std::string& rivi : c.rivit)
            EXPECT_TRUE(sisältää(rivit, rivi)) << c.pisteet << ": " << rivi;
    }
}

TEST(Story, RetirementAsksAndAFreeCareerIsToldOnce)
{
    TestPeli t;
    t.m.Tavoite = "Vapaa";
    t.m.Vuosi = 1981;
    t.ui.vastaukset = {"Ei"};
    EXPECT_TRUE(Eläkkeelle(t.p).empty());
    EXPECT_FALSE(t.m.Tilanne.TarinaNäkyy);
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{eläkeKysymys});

    t.ui.vastaukset = {"Kyllä", "Kyllä"};
    const std::vector<std::string> rivit = Eläkkeelle(t.p);
    EXPECT_EQ(rivit, tarinanRivit(t.m));
    EXPECT_TRUE(t.m.Tilanne.TarinaNäkyy);
    EXPECT_TRUE(Eläkkeelle(t.p).empty());
    EXPECT_EQ(t.m.Tilanne.Tarina, rivit);

    // Another goal prints the story again below the first.
    t.m.Tavoite = "10 vuotta";
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_EQ(Eläkkeelle(t.p).size(), rivit.size());
    EXPECT_EQ(t.m.Tilanne.Tarina.size(), 2 * rivit.size());
}

TEST(Story, TheGoalsEndTellsTheStoryThroughTheNeighbours)
{
    TestPeli t;
    t.m.Tavoite = "Miljoona";
    t.m.Raha = 1000000;
    t.m.Vuosi = 1986;
    TarkistaTavoite(t.p, Naapurit{});
    EXPECT_TRUE(t.m.Tilanne.TarinaNäkyy);
    EXPECT_EQ(t.m.Tilanne.Tarina, tarinanRivit(t.m));
}
