// The end of a game: the story's lines for each goal and its boundaries, retirement, and the goal
// check that ends a game.
#include "core/status/end_of_game.h"

#include "core/daycycle/stars_goal.h"

#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vorna;
using test::TestPeli;

namespace {

// True only when some entry equals the whole line exactly; an empty list gives false. The story
// tests use it where a case fixes a line's text but not its position.
bool sisältää(const std::vector<std::string>& rivit, const std::string& rivi)
{
    return std::find(rivit.begin(), rivit.end(), rivi) != rivit.end();
}

} // namespace

// Each table reads one figure. 1985 less the 1980 start gives 5 years. 150000 cash less the 20000
// loan gives 130000, in the 100001 to 200000 band. 120 adult cattle count. 4 sawmills plus 2
// dairies make 6 buildings. 10 ha of field count. The 2 slaughterers count, but the 7 tanners add
// nothing to the workers line.
TEST(Story, FreeCareerRetiredIn1985)
{
    Muuttujat m;
    m.Tavoite = "Vapaa";
    m.Vuosi = 1985;
    // One score picks two lines. 75000 lies in 50000 to 99999 for the retirement line and in 50001
    // to 100000 for the closing verdict.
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
    // Sixteen lines: three heading lines, five lines of years and goal, five figure lines, the
    // verdict, a blank and the end. The bounds test at the end of the file relies on this count.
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
    // Compared as a whole vector, so the line order and each line's spacing are checked too.
    EXPECT_EQ(tarinanRivit(m), odotettu);
}

// The million verdict goes by year and by cash plus deposit less loan. 1984 is fast, 1985 and 1989
// are average, and 1990 is too slow. A loan of 1 leaves 999999, short of the million whatever the
// year. 600000 cash with 500000 deposited makes 1100000, which is enough.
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
        m.Pisteet = 75000; // the grade goes by the score whatever the cash
        const std::vector<std::string> rivit = tarinanRivit(m);
        EXPECT_EQ(rivit[5], "        Kerätä mahdollisimman nopeasti miljoonan.");
        EXPECT_EQ(rivit[7], std::string("  aikana ") + c.tuomio) << c.vuosi;
        // For this goal the money line is left out, so the entry after the verdict does not start
        // with the money text.
        EXPECT_TRUE(rivit[8].rfind("  Rahaa", 0) == std::string::npos);
        // The closing verdict still follows the score alone, 75000 here, in every case.
        EXPECT_TRUE(sisältää(rivit, "Osaat maatilan hoidon, mutta et menesty taloudellisesti.")) << c.vuosi;
    }
}

// The ten-year goal in 1990 is told as 10 years. Its verdict bands meet at 39999 against 40000 and
// again at 100000. Cash above 500000 earns its own word. 200 animals, 101 ha and 10 workers each
// reach the top row. Score 400001 passes 400000, the top of the free-career verdicts.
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
    // Lines are found by membership, since each case checks a few lines and not their positions.
    for (const Case& c : tapaukset) {
        Muuttujat m;
        m.Tavoite = "10 vuotta";
        m.Vuosi = 1990;
        m.Pisteet = c.pisteet;
        m.Raha = c.raha;
        // Forest counts as land here, as field does in the first test and fallow in the bounds
        // test.
        m.Metsä = c.maa;
        // Hen males count as animals, so the animal line shows this figure alone.
        m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Urokset] = c.eläimiä;
        // Guard dogs count as workers, while the 30 warehouse workers add nothing.
        m.Työntekijät[TyöntekijäLaji::Vahtikoira] = c.työntekijöitä;
        m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 30; // not counted
        const std::vector<std::string> rivit = tarinanRivit(m);
        // The years entry, by index, holds 1990 less 1980.
        EXPECT_EQ(rivit[6], "          ja näiden 10 vuoden");
        for (const std::string& rivi : c.rivit)
            EXPECT_TRUE(sisältää(rivit, rivi)) << c.pisteet << ": " << rivi;
    }
}

// Retirement asks first: declining returns no lines and leaves the story unshown. Accepting
// returns the builder's lines for the current state and stores them. A repeat with the goal still
// free returns nothing and keeps the stored story. After the goal changes, the new story is
// appended below the first.
TEST(Story, RetirementAsksAndAFreeCareerIsToldOnce)
{
    TestPeli t;
    t.m.Tavoite = "Vapaa";
    t.m.Vuosi = 1981;
    // Sounds are on, so the button's click can be checked as the first sound.
    t.m.Äänitehosteet = true;
    t.ui.vastaukset = {"Ei"};
    EXPECT_TRUE(Eläkkeelle(t.p).empty());
    EXPECT_EQ(test::ensimmäinen(t.ui.äänet).rfind("klik", 0), 0u); // the button's click
    EXPECT_FALSE(t.m.Tilanne.TarinaNäkyy);
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{"Haluatko varmasti siirtyä eläkkeelle?"});

    t.ui.vastaukset = {"Kyllä", "Kyllä"};
    const std::vector<std::string> rivit = Eläkkeelle(t.p);
    // The returned lines are exactly those the builder makes from the same state.
    EXPECT_EQ(rivit, tarinanRivit(t.m));
    EXPECT_TRUE(t.m.Tilanne.TarinaNäkyy);
    // With the free career already told, this call returns nothing, and the stored story must stay
    // as it was.
    EXPECT_TRUE(Eläkkeelle(t.p).empty());
    EXPECT_EQ(t.m.Tilanne.Tarina, rivit);

    // Another goal prints the story again below the first.
    t.m.Tavoite = "10 vuotta";
    t.ui.vastaukset = {"Kyllä"};
    // A single queued answer is enough for the story to be told again under the new goal.
    const std::vector<std::string> toinen = Eläkkeelle(t.p);
    EXPECT_EQ(toinen, tarinanRivit(t.m));
    std::vector<std::string> molemmat = rivit;
    molemmat.insert(molemmat.end(), toinen.begin(), toinen.end());
    // The stored story is the first story followed by the second, not replaced by it.
    EXPECT_EQ(t.m.Tilanne.Tarina, molemmat);
}

// Cash of 1000000 with no loan in 1986 meets the million goal, so the goal check ends the game.
// The story is shown and stored, equal to the builder's lines. An empty neighbours value is
// passed.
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

// Each table of the story at both sides of its bounds, and the counts by their own kinds. A free
// career of 5 years unless the case says otherwise.
TEST(Story, EveryLineAtItsBounds)
{
    using Asetus = std::function<void(Muuttujat&)>;
    // Each helper returns a setter bound to one value, so the table below can pair a change to a
    // fresh state with the line it must yield.
    auto pisteet = [](float p) { return Asetus([p](Muuttujat& m) { m.Pisteet = p; }); };
    auto kymmenen = [](float p) { return Asetus([p](Muuttujat& m) { m.Tavoite = "10 vuotta"; m.Pisteet = p; }); };
    auto raha = [](float r) { return Asetus([r](Muuttujat& m) { m.Raha = r; }); };
    // The two 7s sit in groups the count leaves out and the fourth group is zero, so the animal
    // line shows n.
    auto eläimiä = [](int32_t n) { return Asetus([n](Muuttujat& m) { m.Eläinmäärät[EläinLaji::Lammas] = {n, 7, 7, 0}; }); };
    // Viinitehdas levels count as buildings one by one, so n levels print as n.
    auto tasoja = [](uint8_t n) { return Asetus([n](Muuttujat& m) { m.Rakennus[RakennusLaji::Viinitehdas] = n; }); };
    // Joutomaa counts as land. Fractional hectares print with a decimal comma, as 9,5.
    auto maata = [](float ha) { return Asetus([ha](Muuttujat& m) { m.Joutomaa = ha; }); };
    // Siivooja workers count toward the workers line.
    auto väkeä = [](int32_t n) { return Asetus([n](Muuttujat& m) { m.Työntekijät[TyöntekijäLaji::Siivooja] = n; }); };
    // The retirement line puts an edge score in the higher row: 10000, 50000, 100000, 200000. The
    // verdict keeps an edge score in the lower row: 10000, 50000, 100000, 200000, 400000. Cash
    // edges stay lower (10000, 50000, 100000, 200000), and cash is net of deposit and loan, as
    // 5000 + 20000 − 10000 = 15000. Animal edges 10, 50 and 100, building edges 5 and 9, land
    // edges 10 and 50, and the worker edge 10 go higher. Land of 100 stays lower.
    const std::pair<Asetus, std::string> tapaukset[] = {
        {pisteet(9999), "  aikana et ehtinyt saavuttaa mitään tavoitteita. tulet elämään köyhyydessä."},
        {pisteet(10000), "  aikana  saavutit itsellesi surkean eläkkeen, jolla ei tee mitään."},
        {pisteet(49999), "  aikana  saavutit itsellesi surkean eläkkeen, jolla ei tee mitään."},
        {pisteet(50000), "  aikana  saavutit itsellesi pienehkön maatilan ja eläkkeen."},
        {pisteet(99999), "  aikana  saavutit itsellesi pienehkön maatilan ja eläkkeen."},
        {pisteet(100000), "  aikana  saavutit itsellesi kohtalaisen maatilan ja sopivan eläkkeen."},
        {pisteet(199999), "  aikana  saavutit itsellesi kohtalaisen maatilan ja sopivan eläkkeen."},
        {pisteet(200000), "  aikana saavutit itsellesi valtavan omaisuuden sekä mukavan eläkerahaston."},
        {kymmenen(99999), "  aikana Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen."},
        {kymmenen(99999), "        Kerätä mahdollisimman paljon omaisuutta 10:ssä vuodessa."},
        {raha(1), "  Rahaa sinulle jäi kouraan vaivaiset 1 yhteensä."},
        {raha(10000), "  Rahaa sinulle jäi kouraan vaivaiset 10000 yhteensä."},
        {raha(10001), "  Rahaa sinulle jäi kouraan sopivat 10001 yhteensä."},
        {raha(50000), "  Rahaa sinulle jäi kouraan sopivat 50000 yhteensä."},
        {raha(50001), "  Rahaa sinulle jäi kouraan mukavat 50001 yhteensä."},
        {raha(100000), "  Rahaa sinulle jäi kouraan mukavat 100000 yhteensä."},
        {raha(100001), "  Rahaa sinulle jäi kouraan mahtavat 100001 yhteensä."},
        {raha(200000), "  Rahaa sinulle jäi kouraan mahtavat 200000 yhteensä."},
        {raha(200001), "  Rahaa sinulle jäi kouraan valtavat 200001 yhteensä."},
        {[](Muuttujat& m) { m.Raha = 5000; m.Talletus = 20000; m.Laina = 10000; },
         "  Rahaa sinulle jäi kouraan sopivat 15000 yhteensä."},
        {eläimiä(1), "Omistat vaivaiset 1 eläintä."},
        {eläimiä(10), "Omistat ainoastaan 10 eläintä."},
        {eläimiä(49), "Omistat ainoastaan 49 eläintä."},
        {eläimiä(50), "Omistat kohtalaiset 50 eläintä."},
        {eläimiä(99), "Omistat kohtalaiset 99 eläintä."},
        {eläimiä(100), "Omistat mukavat 100 eläintä"},
        {eläimiä(199), "Omistat mukavat 199 eläintä"},
        {tasoja(0), "Et rakentanut tilallesi yhtään rakennusta!"},
        {tasoja(1), "Rakensit tilallesi vaivaiset 1 rakennusta."},
        {tasoja(4), "Rakensit tilallesi vaivaiset 4 rakennusta."},
        {tasoja(5), "Rakennutit tilallesi mukavat5 rakennusta."},
        {tasoja(8), "Rakennutit tilallesi mukavat8 rakennusta."},
        {tasoja(9), "Rakennutit tilallesi valtavat 9 rakennusta!"},
        {maata(9.5f), "Maata omistit vain vaivaiset 9,5 hehtaaria."},
        {maata(10), "Omistit maata kohtalaiset 10 hehtaaria."},
        {maata(49.5f), "Omistit maata kohtalaiset 49,5 hehtaaria."},
        {maata(50), "Omistit maata mukavat 50 hehtaaria."},
        {maata(100), "Omistit maata mukavat 100 hehtaaria."},
        {maata(100.5f), "Omistit maata valtavat 100,5 hehtaaria, joka on hyvin!"},
        {väkeä(9), "Sinulla on 9 alaista palkkalistoilla."},
        {väkeä(10), "Sinulla on 10 alaista palkkalistoilla, joka on hyvin."},
        {pisteet(10000), "Loppujen lopuksi olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta."},
        {pisteet(10001), "Sinusta ei vain ole kunnon maanviljelijäksi."},
        {pisteet(50000), "Sinusta ei vain ole kunnon maanviljelijäksi."},
        {pisteet(50001), "Osaat maatilan hoidon, mutta et menesty taloudellisesti."},
        {pisteet(100001), "Olet ihan hyvä maanviljelijä, joka osaa myös menestyä taloudellisesti."},
        {pisteet(200000), "Olet ihan hyvä maanviljelijä, joka osaa myös menestyä taloudellisesti."},
        {pisteet(200001), "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti."},
        {pisteet(400000), "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti."},
        // Adults of every species, the eleven buildings, thirteen trades: each once, nothing else.
        {[](Muuttujat& m) {
             // Every species gets 1, 100, 100, 1 by group. The 100s fall in groups left out, so
             // the printed 12 is the sum of the counted ones, in the 10 to 49 row.
             for (auto& laji : m.Eläinmäärät)
                 laji = {1, 100, 100, 1};
         },
         "Omistat ainoastaan 12 eläintä."},
        {[](Muuttujat& m) { m.Rakennus = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 5}; },
         "Rakennutit tilallesi valtavat 11 rakennusta!"},
        {[](Muuttujat& m) {
             // All trades are set to 1, then the four named ones to 100. The printed 13 shows
             // those four add nothing and thirteen other trades each add one.
             m.Työntekijät.fill(1);
             for (int k : {TyöntekijäLaji::Nahkuri, TyöntekijäLaji::Siementäjä, TyöntekijäLaji::Mehiläishoitaja,
                           TyöntekijäLaji::Varastotyöntekijä})
                 m.Työntekijät[k] = 100;
         },
         "Sinulla on 13 alaista palkkalistoilla, joka on hyvin."},
    };
    // Each case starts from a fresh state with a free career ending in 1985, five years on. The
    // setter runs last, so it can override the goal.
    for (const auto& [asetus, rivi] : tapaukset) {
        Muuttujat m;
        m.Tavoite = "Vapaa";
        m.Vuosi = 1985;
        asetus(m);
        const std::vector<std::string> rivit = tarinanRivit(m);
        EXPECT_TRUE(sisältää(rivit, rivi)) << rivi;
        // Sixteen is the length of the full free-career story, so an edge value that matched two
        // rows, or none, would change the size.
        EXPECT_EQ(rivit.size(), 16u) << rivi; // one line of each table: none overlaps another
    }
}
