// The load's limits: a game at the largest values the load accepts still plays its days in a
// moment, month end included, and what the days do stays within the limits, so the autosave loads.
#include "core/daycycle/day_step.h"
#include "core/state/limits.h"
#include "core/state/save_file.h"

#include "support/busy_farm.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace vorna;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr double sallittuMs = 2000; // instrumented build: every draw is checked
#else
constexpr double sallittuMs = 100;
#endif

} // namespace

TEST(SaveLimits, ADayAtTheLargestAcceptedValuesRunsInAMoment)
{
    Muuttujat suuri;
    test::vilkasTila(suuri);
    test::rajoillaan(suuri);
    // The load takes every one of them.
    Muuttujat ladattu = suuri;
    ASSERT_TRUE(lueTilanneRivit(tilanneRivit(suuri), ladattu, [](const AjoVirhe& e) {
        ADD_FAILURE() << "refused: " << e.numero();
        return true;
    }));
    for (uint8_t päivä : {10, 30}) {
        SCOPED_TRACE(int(päivä));
        test::TestPeli t;
        t.m = ladattu;
        t.m.Päivä = päivä;
        Päivänkulku kulku;
        const auto alku = std::chrono::steady_clock::now();
        kulku.SeuraavaPäivä(t.p);
        const std::chrono::duration<double, std::milli> kesto = std::chrono::steady_clock::now() - alku;
        EXPECT_LT(kesto.count(), sallittuMs);
        EXPECT_GT(t.rnd.nostoja(), 400000u); // the day went through the herds one by one
    }
}

// The month end at the limits: aging moves the young into full groups, every species breeds, the
// forester plants onto a full forest, the cut forest turns into full waste land, every building
// order finishes onto a full size or level and the deposit earns interest. Each stops at its
// limit, and the autosave loads back.
TEST(SaveLimits, AMonthEndAtTheLimitsStaysWithinThem)
{
    test::TestPeli t;
    test::kuunVaihdeRajoilla(t.m);
    const Muuttujat alussa = t.m;
    int tallennuksia = 0;
    Naapurit n;
    n.TallennaTilanne = [&](Peli& p) {
        ++tallennuksia;
        Muuttujat luettu;
        EXPECT_TRUE(lueTilanneRivit(tilanneRivit(p.m), luettu, [](const AjoVirhe& e) {
            ADD_FAILURE() << "refused: " << e.numero();
            return false;
        }));
    };
    Päivänkulku kulku(n);
    kulku.SeuraavaPäivä(t.p);
    EXPECT_EQ(tallennuksia, 1);
    for (const std::string& raportti : t.ui.kysymykset)
        ADD_FAILURE() << raportti;
    // Nothing was lost on the way: the young still wait, the forest was not cut away.
    EXPECT_EQ(t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Nuoret], enintäänPäitä);
    EXPECT_EQ(t.m.Metsä, alussa.Metsä);
    EXPECT_EQ(t.m.NavetanKoko, static_cast<float>(enintäänKokoa));
}
