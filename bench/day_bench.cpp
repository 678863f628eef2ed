// The day step's cost: one day and 360 days of a busy farm from a fixed state.
#include "core/daycycle/day_step.h"
#include "support/busy_farm.h"
#include "support/scripted_ui.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorna;

// Runs `päiviä` days from the busy farm on every iteration; any error report voids the run.
void päiviäTilalta(benchmark::State& state, int päiviä)
{
    Muuttujat alku;
    test::vilkasTila(alku);
    alku.Päivä = 10;
    test::TestPeli t;
    Päivänkulku kulku;
    for (auto _ : state) {
        state.PauseTiming();
        t.m = alku;
        t.rnd = Random{};
        t.ui = test::ScriptedUi{};
        state.ResumeTiming();
        for (int i = 0; i < päiviä; ++i)
            kulku.SeuraavaPäivä(t.p);
        if (!t.ui.kysymykset.empty()) {
            state.SkipWithError("error reports");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * päiviä);
}

void YksiPäivä(benchmark::State& state) { päiviäTilalta(state, 1); }
void Vuosi360(benchmark::State& state) { päiviäTilalta(state, 360); }

BENCHMARK(YksiPäivä);
BENCHMARK(Vuosi360)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
