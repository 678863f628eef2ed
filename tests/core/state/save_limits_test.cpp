// The load's limits on counts: a game at the largest values the load accepts still plays its days
// in a moment, month end included.
#include "core/daycycle/day_step.h"
#include "core/state/save_file.h"
#include "core/state/save_tables.h"

#include "support/busy_farm.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace vorna;

namespace {

// Every number with an upper limit at that limit.
void suurimmat(Muuttujat& m)
{
    for (const TallennusJakso& j : tallennusJaksot) {
        if (!j.rajat || j.rajat->suurin == std::numeric_limits<long long>::max())
            continue;
        const long long v = j.rajat->suurin;
        for (int i = 0; i < j.määrä; ++i)
            std::visit(Yhdistä{
                           [&](Pääsy<float> f) { f(m, i) = static_cast<float>(v); },
                           [&](Pääsy<uint8_t> f) { f(m, i) = static_cast<uint8_t>(v); },
                           [&](Pääsy<int16_t> f) { f(m, i) = static_cast<int16_t>(v); },
                           [&](Pääsy<int32_t> f) { f(m, i) = static_cast<int32_t>(v); },
                           [&](Pääsy<bool> f) { f(m, i) = v != 0; },
                           [](auto) {},
                       },
                       j.kenttä);
    }
}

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
    suurimmat(suuri);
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
