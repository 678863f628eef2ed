// A busy farm shared by the long-run tests, the benchmark and the loader's fuzz target: every
// species, building and trade, with a loan, autosave and a build under way.
#pragma once

#include "core/state/game_state.h"

namespace vorna::test {

void vilkasTila(Muuttujat& m);

// Every saved number with an upper limit at that limit: the largest game a save may hold.
void rajoillaan(Muuttujat& m);

// The busy farm at the limits on the last day of January, with cash for the forester: its month
// end ages every species, breeds, plants, and finishes an order in every slot.
void kuunVaihdeRajoilla(Muuttujat& m);

} // namespace vorna::test
