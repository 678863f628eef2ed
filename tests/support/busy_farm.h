// A busy farm shared by the long-run tests and the benchmark: every species, building and trade,
// with a loan, autosave and a build under way.
#pragma once

#include "core/state/game_state.h"

namespace vorna::test {

void vilkasTila(Muuttujat& m);

} // namespace vorna::test
