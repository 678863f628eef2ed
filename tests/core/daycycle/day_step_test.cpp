// The day step: calendar, market days, Christmas, step order, errors and the busy guard.
#include "core/daycycle/day_step.h"

#include "core/state/numerics.h"
#include "core/daycycle/daycycle_fixture.h"

#include "support/last_entry.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vorna;
using namespace vorna::test;

namespace {
// A quiet winter farm on the given date (23.12 steps to Christmas Eve) with the given cash.
void talvipäivä(Muuttujat& m, uint8_t päivä, uint8_t kuukausi, float raha)
{
    hiljainenTila(m);
    m.Päivä = päivä;
    m.Kuukausi = kuukausi;
    m.Vuodenaika = "Talvi";
    m.Raha = raha;
}
} // namespace

TEST(DayStep, WeekendDays)
{
    for (int d = 1; d <= 31; ++d) {
        const bool odotettu = d == 6 || d == 7 || d == 13 || d == 14 || d == 20 || d == 21 || d == 28 || d == 29;
        EXPECT_EQ(onViikonloppu(static_cast<uint8_t>(d)), odotettu) << d;
    }
}

TEST(DayStep, MarketDaysByDayAndInterval)
{
    using M = Markkinapäivä;
    for (int d = 2; d <= 31; ++d) {
        for (int16_t väli : {0, 1}) {
            M odotettu = M::Ei;
            if (d == 2)
                odotettu = M::Kurssit;
            else if (väli == 1 && (d == 5 || d == 12 || d == 19 || d == 27))
                odotettu = M::Myynti;
            else if (väli == 0 && d == 29)
                odotettu = M::Myynti;
            EXPECT_EQ(markkinapäivä(static_cast<uint8_t>(d), väli), odotettu) << d << " " << väli;
        }
    }
}

TEST(DayStep, AMonthOfDaysCallsTheNeighboursOnTheirDays)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Päivä = 1;
    t.m.Tuotteet.rulla = 1;
    KirjaavatNaapurit k;
    Päivänkulku kulku(k.naapurit);
    std::vector<int> kurssit, myynnit, sattumat, viikonloput;
    for (int i = 0; i < 30; ++i) {
        k.kutsut.clear();
        ASSERT_TRUE(kulku.SeuraavaPäivä(t.p));
        const int päivä = i + 2; // the day this step reached
        if (k.montako("KurssiMuutokset"))
            kurssit.push_back(päivä);
        if (k.montako("AutomaattiMyynti"))
            myynnit.push_back(päivä);
        if (k.montako("Sattumat"))
            sattumat.push_back(päivä);
        if (t.m.Viikonloppu)
            viikonloput.push_back(päivä);
        EXPECT_EQ(k.montako("SopimusTarjoukset"), 1);
        EXPECT_EQ(k.montako("Päivitälukemat"), 1);
    }
    EXPECT_EQ(kurssit, std::vector<int>{2});
    EXPECT_EQ(myynnit, (std::vector<int>{5, 12, 19, 27}));
    EXPECT_EQ(viikonloput, (std::vector<int>{6, 7, 13, 14, 20, 21, 28, 29}));
    EXPECT_EQ(sattumat.size(), 27u);
    EXPECT_EQ(test::ensimmäinen(sattumat), 3);
    EXPECT_EQ(test::viimeinen(sattumat), 29);
    EXPECT_EQ(t.m.Päivä, 1);
    EXPECT_EQ(t.m.Kuukausi, 7);
    EXPECT_EQ(t.ui.raportit.size(), 1u);
    EXPECT_EQ(t.m.VirheLaskuri, 0);
}

TEST(DayStep, ChristmasGiftBelowTwentyThousandOnly)
{
    for (float raha : {19999.0f, 20000.0f}) {
        TestPeli t;
        talvipäivä(t.m, 23, 12, raha);
        t.m.Lämpötila = -5;
        t.rnd.käsikirjoita({0.5f}); // the gift is the day's first draw: 1500 + 300
        Päivänkulku kulku;
        kulku.SeuraavaPäivä(t.p);
        if (raha < 20000) {
            ASSERT_FALSE(t.ui.tapahtumat.empty());
            EXPECT_EQ(test::ensimmäinen(t.ui.tapahtumat), "Joululahjaksi 1800");
            ASSERT_EQ(t.ui.ponnahdukset.size(), 1u);
            EXPECT_EQ(t.ui.ponnahdusKuvat[0], "\\Kuvat\\sattumat\\joulu.jpg");
            EXPECT_EQ(t.ui.ponnahdukset[0], "Joulu 24.12.1980. Sait tänä jouluna lahjaksi 1800 edestä lahjoja.");
            EXPECT_EQ(t.m.Raha, 21799.0f);
        } else {
            EXPECT_TRUE(t.ui.ponnahdukset.empty());
            for (const auto& r : t.ui.tapahtumat)
                EXPECT_EQ(r.find("Joulu"), std::string::npos);
        }
    }
}

TEST(DayStep, GiftRangeFromTheExtremeDraws)
{
    for (auto [u, lahja] : {std::pair{0.0f, 300}, {0.99999994f, 3299}}) {
        TestPeli t;
        talvipäivä(t.m, 23, 12, 0);
        t.rnd.käsikirjoita({u});
        Päivänkulku().SeuraavaPäivä(t.p);
        EXPECT_EQ(test::ensimmäinen(t.ui.tapahtumat), "Joululahjaksi " + std::to_string(lahja));
    }
}

// The gift comes on the step that reaches the 24th of December, on no other day or month.
TEST(DayStep, GiftOnlyOnTheStepReachingTheTwentyFourthOfDecember)
{
    struct Case { uint8_t päivä, kuukausi; bool lahja; };
    for (Case c : {Case{23, 12, true}, {23, 11, false}, {22, 12, false}, {24, 12, false}}) {
        TestPeli t;
        talvipäivä(t.m, c.päivä, c.kuukausi, 0);
        Naapurit n;
        n.Sattumat = [](Peli&, const Naapurit&) {}; // no event's popup
        Päivänkulku(n).SeuraavaPäivä(t.p);
        const bool rivi = !t.ui.tapahtumat.empty() && t.ui.tapahtumat[0].rfind("Joululahjaksi ", 0) == 0;
        EXPECT_EQ(rivi, c.lahja) << int(c.päivä) << "." << int(c.kuukausi);
        EXPECT_EQ(t.ui.ponnahdukset.size(), c.lahja ? 1u : 0u) << int(c.päivä) << "." << int(c.kuukausi);
    }
}

// On a Christmas day that also earns a star the gift comes first, on the cash before the bonus,
// and the star's popup replaces the gift's.
TEST(DayStep, ChristmasGiftBeforeTheDaysStar)
{
    TestPeli t;
    talvipäivä(t.m, 23, 12, 19500);
    t.m.TähtiJärjestelmä = true;
    t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 10;
    t.m.VarastonKoko = 200;
    t.m.SiilonKoko = 200;
    t.rnd.käsikirjoita({0.0f}); // a gift of 300
    Naapurit n;
    n.Sattumat = [](Peli&, const Naapurit&) {};
    Päivänkulku(n).SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Tähdet, 1);
    EXPECT_EQ(t.m.Raha, 19500.0f + 300 + 1000);
    ASSERT_EQ(t.ui.ponnahdusKuvat.size(), 2u);
    EXPECT_EQ(t.ui.ponnahdusKuvat[1], "\\Kuvat\\sattumat\\Onnittelu.jpg");
    EXPECT_EQ(test::ensimmäinen(t.ui.tapahtumat), "Joululahjaksi 300");
}

// The star rating comes before the day's construction: a silo finished today counts tomorrow.
TEST(DayStep, AStarWeighsTheFarmBeforeTheDaysConstruction)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.TähtiJärjestelmä = true;
    t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 10;
    t.m.VarastonKoko = 200;
    t.m.SiilonKoko = 100;
    t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {1, 100};
    Naapurit n;
    n.Sattumat = [](Peli&, const Naapurit&) {};
    Päivänkulku kulku(n);
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.SiilonKoko, 200.0f);
    EXPECT_EQ(t.m.Tähdet, 0);
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Tähdet, 1);
}

// The miller's draw comes before the stable master's: the production runs before the lessons.
TEST(DayStep, TheProductionDrawsBeforeTheLessons)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.VarastonKoko = 1000;
    t.m.TuotantoTaso.fill(100);
    t.m.Rakennus[RakennusLaji::Mylly] = 1;
    t.m.Työntekijät[TyöntekijäLaji::Mylläri] = 1;
    t.m.Varasto[TuoteLaji::Vilja] = 100;
    t.m.Rakennus[RakennusLaji::Hevostalli] = 1;
    t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 1;
    t.m.Työntekijät[TyöntekijäLaji::Tallimestari] = 1;
    t.m.Laidunmaa = 1e6f;
    t.m.RatsastustunninHinta = 20;
    Naapurit n;
    n.Sattumat = [](Peli&, const Naapurit&) {};
    // Boards; the weather's five (nothing moves); the mare's ration; the miller; the master's two.
    t.rnd.käsikirjoita({0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.99f, 0.99f});
    Päivänkulku(n).SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Jauho], 8.0f); // P = floor(3 × 0) + 4 grain makes 2 × P
    EXPECT_EQ(t.m.RatsastusTulot, 4 * 20);          // round(4 × 0.99 + 2), held at 4
}

TEST(DayStep, AQuietDayDrawsBoardsWeatherEventStarvationAndContractRollsOnly)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Varasto[TuoteLaji::Rehu] = 0; // no feed: the starvation rule rolls twelve times
    t.ui.listaNäkyy = true;               // shown on an earlier day
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    // The events: the wage talks' roll, the talks' three draws for each of 13 kinds (this day's roll
    // starts them; nobody is employed to talk), the day's roll; the contracts: a request's and a
    // withdrawal's roll.
    EXPECT_EQ(t.rnd.nostoja(), 1u + 5u + 1u + 39u + 1u + 12u + 2u);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Rehu], 0.0f);
    EXPECT_FALSE(t.ui.listaNäkyy); // no line: the list stays hidden
    EXPECT_EQ(t.ui.viimeinenValittu, 1);
}

// The board batch is the day's first draw and the weather's walk the next: a top board draw and a
// bottom temperature draw take a June day of 20 degrees down by 2.
TEST(DayStep, TheBoardBatchDrawsBeforeTheWeather)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.rnd.käsikirjoita({0.99f, 0.0f, 0.0f});
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Lämpötila, 18);
}

// The goal is checked before the automatic slaughter: a tanner's fee taken that day does not undo a
// million reached.
TEST(DayStep, TheGoalIsCheckedBeforeTheTannersFee)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Tavoite = "Miljoona";
    t.m.Raha = 1000000;
    t.m.Työntekijät[TyöntekijäLaji::Nahkuri] = 1;
    t.m.Eläimet.Teuras[TeurasLaatikko::Kettu] = true;
    t.m.Eläimet.Raja.fill("10");
    t.m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 12;
    t.m.NavetanKoko = 100;
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat], 10);
    EXPECT_NE(std::find(t.ui.ilmoitukset.begin(), t.ui.ilmoitukset.end(),
                        "Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi"),
              t.ui.ilmoitukset.end());
}

// Ten cows in a barn of 100 at yesterday's condition 100, with no cleaner: today's condition is 0.
namespace {
void kymmenenLehmääIlmanSiivoojaa(Muuttujat& m)
{
    hiljainenTila(m);
    m.Kunto = 100;
    m.NavetanKoko = 100;
    m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 10;
}
} // namespace

// The random events see the condition of the day before; it is recomputed after them. Ten cows
// without a cleaner are at 0, but the disease drawn for the cows finds yesterday's 100.
TEST(DayStep, TheEventsComeBeforeTheConditionIsRecomputed)
{
    TestPeli t;
    kymmenenLehmääIlmanSiivoojaa(t.m);
    // the boards, the weather's five, no wage talks, the day's roll 1, the event number 42
    t.rnd.käsikirjoita({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.0f, 41.5f / 60.0f});
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat], 10);
    EXPECT_EQ(t.m.Kunto, 0);
}

// The packing plant's quality takes the condition recomputed that day, not yesterday's: ten cows
// without a cleaner are at 0.
TEST(DayStep, ThePackingPlantTakesTheDaysCondition)
{
    TestPeli t;
    kymmenenLehmääIlmanSiivoojaa(t.m);
    t.m.Rakennus[RakennusLaji::Pakkaamo] = 1;
    t.m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 1;
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_FLOAT_EQ(t.m.PakkaamoLaatu, 0.51f); // 0.5 + round2(0 × 0.08 + 0.01)
}

// The butchers slaughter before the day's events: hens given that day stay above the limit.
TEST(DayStep, TheButchersWorkBeforeTheDaysGift)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.NavetanKoko = 100;
    t.m.VarastonKoko = 1000;
    t.m.Lihamäärät = {90, 140, 70, 80, 40, 45, 10, 12};
    t.m.Työntekijät[TyöntekijäLaji::Teurastaja] = 4; // five passes
    t.m.Eläimet.Teuras[TeurasLaatikko::Kana] = true;
    t.m.Eläimet.Raja.fill("10");
    t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 12;
    // the boards, the weather's five, no wage talks, the day's roll 1, a gift of hens: its picture,
    // its giver and three hens
    t.rnd.käsikirjoita({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.0f, 14.5f / 60.0f, 0.0f, 0.0f, 0.9f});
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat], 13);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Liha], 20.0f);
}

// The animal products draw before the rations: a lone cow's milk takes the first draw after the
// events, its manure the next and its ration the third.
TEST(DayStep, TheProductsDrawBeforeTheRations)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.NavetanKoko = 100;
    t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 1;
    // the boards, the weather's five, no wage talks, no event; milk, manure, ration
    t.rnd.käsikirjoita({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.99f, 0.0f, 0.0f});
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Maito], 8.0f); // 3 + floor(4 × 1.4 × 0.99) at the condition 90
    EXPECT_EQ(t.m.Syönnit[EläinLaji::Nauta], 5);    // 3 + 2 + floor(3 × 0)
}

// The turnover shown is the day's before the month end books its additions.
TEST(DayStep, TheTurnoverIsShownBeforeTheMonthEnd)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Päivä = 30;
    t.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
    t.m.Myynnit = 1000;
    t.m.Verovähennykset = 200;
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(kulku.näkymä().liikevaihtoz, "1000");
    EXPECT_EQ(t.m.Myynnit, 1200.0f);
}

TEST(DayStep, HorseStableButtonNeedsAStableAndAMare)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Rakennus[RakennusLaji::Hevostalli] = 1;
    t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Urokset] = 2;
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_FALSE(kulku.näkymä().Hepotalli);
    t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 1;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_TRUE(kulku.näkymä().Hepotalli);
}

// The automatic slaughter runs when a butcher or a tanner is employed, not otherwise.
TEST(DayStep, AutomaticSlaughterNeedsAButcherOrATanner)
{
    using T = TyöntekijäLaji::Arvo;
    struct Case { int32_t teurastajia, nahkureita, muita; bool ajetaan; };
    for (Case c : {Case{1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 5, false}}) {
        TestPeli t;
        hiljainenTila(t.m);
        t.m.Työntekijät[T::Teurastaja] = c.teurastajia;
        t.m.Työntekijät[T::Nahkuri] = c.nahkureita;
        t.m.Työntekijät[T::Kirjanpitäjä] = c.muita;
        KirjaavatNaapurit k;
        Päivänkulku kulku(k.naapurit);
        kulku.SeuraavaPäivä(t.p);
        EXPECT_EQ(k.montako("AutomaattiTeurastus"), c.ajetaan ? 1 : 0) << c.teurastajia << " " << c.nahkureita;
    }
}

TEST(DayStep, TurnoverShownWhileABookkeeperIsEmployed)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Myynnit = 1234.5f;
    Päivänkulku kulku;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_FALSE(kulku.näkymä().liikevaihto);
    t.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
    kulku.SeuraavaPäivä(t.p);
    EXPECT_TRUE(kulku.näkymä().liikevaihto);
    EXPECT_EQ(kulku.näkymä().liikevaihtoz, "1234");
    t.m.Myynnit = 1235.5f; // halves to the even neighbour
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(kulku.näkymä().liikevaihtoz, "1236");
}

// The day's totals of all workers and all building levels are what the star rating weighs: a
// farm whose four watchdogs and bookkeeper and two buildings of three levels meet the fourth
// star earns it; one watchdog or one level fewer does not.
TEST(DayStep, TheDaysTotalsOfWorkersAndLevelsEarnAStar)
{
    using T = TyöntekijäLaji::Arvo;
    struct Case { int32_t koiria; uint8_t marjatarha; uint8_t tähdet; };
    for (Case c : {Case{4, 2, 4}, {3, 2, 3}, {4, 1, 3}}) {
        TestPeli t;
        hiljainenTila(t.m);
        t.m.TähtiJärjestelmä = true;
        t.m.Tähdet = 3;
        t.m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 50;
        t.m.SiilonKoko = 1000;
        t.m.VarastonKoko = 1000;
        t.m.Tarvikkeet.Tavarat.assign(6, "Kaivo");
        t.m.Joutomaa = 50.5f;
        t.m.OnnistuneetSopimukset = 5;
        t.m.Työntekijät[T::Vahtikoira] = c.koiria;
        t.m.Työntekijät[T::Kirjanpitäjä] = 1;
        t.m.Rakennus[RakennusLaji::Mehiläistarha] = 1;
        t.m.Rakennus[RakennusLaji::Marjatarha] = c.marjatarha;
        Naapurit n;
        n.Sattumat = [](Peli&, const Naapurit&) {};
        Päivänkulku(n).SeuraavaPäivä(t.p);
        EXPECT_EQ(t.m.Tähdet, c.tähdet) << c.koiria << " " << int(c.marjatarha);
    }
}

namespace {

// A player who presses next-day again whenever the day shows something.
class KärsimätönUi : public ScriptedUi {
public:
    Päivänkulku* kulku = nullptr;
    Peli* peli = nullptr;
    std::vector<bool> uudetPäivät;
    void tapahtuma(const std::string& rivi) override
    {
        ScriptedUi::tapahtuma(rivi);
        uudetPäivät.push_back(kulku->SeuraavaPäivä(*peli));
    }
};

} // namespace

TEST(DayStep, PressingNextDayWhileADayRunsDoesNothing)
{
    Muuttujat m;
    Random rnd;
    KärsimätönUi ui;
    Peli p{m, rnd, ui};
    hiljainenTila(m);
    m.Varasto[TuoteLaji::Rehu] = 0;
    m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 100; // the low-feed line comes every day
    Päivänkulku kulku;
    ui.kulku = &kulku;
    ui.peli = &p;
    EXPECT_FALSE(kulku.käynnissä());
    EXPECT_TRUE(kulku.SeuraavaPäivä(p));
    EXPECT_FALSE(ui.uudetPäivät.empty());
    for (bool b : ui.uudetPäivät)
        EXPECT_FALSE(b);
    EXPECT_EQ(m.Päivä, 11);
    EXPECT_FALSE(kulku.käynnissä());
    EXPECT_TRUE(kulku.SeuraavaPäivä(p));
    EXPECT_EQ(m.Päivä, 12);
}

TEST(DayStep, AFailingStepIsReportedAndGoOnSkipsOnlyThatStep)
{
    for (bool jatka : {true, false}) {
        TestPeli t;
        hiljainenTila(t.m);
        t.ui.oletusKyllä = jatka;
        KirjaavatNaapurit k;
        k.naapurit.Sattumat = [](Peli&, const Naapurit&) { throw AjoVirhe(Virhe::Ylivuoto); };
        Päivänkulku kulku(k.naapurit);
        kulku.SeuraavaPäivä(t.p);
        ASSERT_EQ(t.ui.kysymykset.size(), 1u);
        EXPECT_NE(t.ui.kysymykset[0].find("Vorna pää formi. Seuraava päivä kohdassa."), std::string::npos);
        EXPECT_EQ(t.m.Päivä, 11);
        EXPECT_EQ(k.montako("SopimusTarjoukset"), jatka ? 1 : 0);
        EXPECT_EQ(t.m.VirheLaskuri, jatka ? 0 : 1);
        EXPECT_FALSE(kulku.käynnissä());
    }
}

TEST(DayStep, TheMonthEndRunsAfterProductionAndBeforeTheDaysBills)
{
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Päivä = 30;
    t.m.VarastonKoko = 1000;
    KirjaavatNaapurit k;
    Päivänkulku kulku(k.naapurit);
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(t.m.Päivä, 1);
    EXPECT_EQ(t.m.Kuukausi, 7);
    EXPECT_EQ(k.montako("Sattumat"), 0);
    EXPECT_EQ(t.ui.raportit.size(), 1u);
    // The closing day's electricity counts towards the next month's bill.
    EXPECT_GT(t.m.Sähkölasku, 0.0f);
    auto i = std::find(k.kutsut.begin(), k.kutsut.end(), "SopimusTarjoukset");
    auto j = std::find(k.kutsut.begin(), k.kutsut.end(), "Vanhentuminen");
    auto l = std::find(k.kutsut.begin(), k.kutsut.end(), "Päivitälukemat");
    EXPECT_LT(i, j);
    EXPECT_LT(j, l);
}

// The ten years are up in 1990: the step that crosses into January checks the goal before its
// month end, so the notice first comes on the step reaching 2.1.1990 and last on the one that
// leaves 31.12.1990. The game goes on: no story.
TEST(DayStep, TheTenYearsAreToldEveryDayOf1990AndTheGameGoesOn)
{
    const std::string ilmoitus = "10 vuotta on kulunut, kun aloitit tilasi pitämisen. Olet päässyt nyt tavoitteeseen.";
    TestPeli t;
    hiljainenTila(t.m);
    t.m.Tavoite = "10 vuotta";
    KirjaavatNaapurit k;
    int loppuja = 0;
    k.naapurit.LoppuJuttu = [&](Peli&) { ++loppuja; };
    Päivänkulku kulku(k.naapurit);
    struct Askel { uint8_t päivä, kuukausi; int16_t vuosi; bool ilmoitus; };
    const auto askel = [&](Askel a) {
        const size_t ennen = t.ui.ilmoitukset.size();
        ASSERT_TRUE(kulku.SeuraavaPäivä(t.p));
        const bool ilmoitettiin = t.ui.ilmoitukset.size() == ennen + 1 && t.ui.ilmoitukset.back() == ilmoitus;
        EXPECT_EQ(ilmoitettiin, a.ilmoitus) << int(a.päivä) << "." << int(a.kuukausi) << "." << a.vuosi;
        EXPECT_EQ(std::tie(t.m.Päivä, t.m.Kuukausi, t.m.Vuosi), std::tie(a.päivä, a.kuukausi, a.vuosi));
    };
    t.m.Päivä = 30, t.m.Kuukausi = 12, t.m.Vuosi = 1989;
    askel({1, 1, 1990, false}); // checked on 31.12.1989
    askel({2, 1, 1990, true});
    askel({3, 1, 1990, true});
    t.m.Päivä = 29, t.m.Kuukausi = 12, t.m.Vuosi = 1990;
    askel({30, 12, 1990, true});
    askel({1, 1, 1991, true}); // checked on 31.12.1990
    askel({2, 1, 1991, false});
    EXPECT_EQ(loppuja, 0);
    EXPECT_FALSE(t.m.Tilanne.TarinaNäkyy);
}

TEST(DayStep, CleanersOvertimeIsBookedOnceADayOnlyWithACleaner)
{
    for (int32_t siivoojia : {0, 2}) {
        TestPeli t;
        hiljainenTila(t.m);
        t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 5;
        t.m.Työntekijät[TyöntekijäLaji::Siivooja] = siivoojia;
        t.m.Ylityö[TyöntekijäLaji::Siivooja] = true;
        t.m.Palkka[TyöntekijäLaji::Siivooja] = 4000;
        Päivänkulku kulku;
        ASSERT_TRUE(kulku.SeuraavaPäivä(t.p)); // day 11, a weekday
        EXPECT_EQ(t.m.Ylityökorvaukset, siivoojia ? 20.0f : 0.0f);
    }
}
