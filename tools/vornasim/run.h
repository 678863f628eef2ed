// The run of vornasim and vornashot: the player's actions before each day, the days between.
#pragma once

#include "options.h"

#include <functional>

namespace vorna::sim {

// Before day d of the run (0..v.päivät) the actions given for d run in their order, each as an
// "act: D:VERB..." line followed by whatever it shows; `päivä` runs one day.
void pelaa(const Valinnat& v, Toimija& t, const std::function<void()>& päivä);

} // namespace vorna::sim
