// The run of vornasim and vornashot: the player's actions before each day, the days between.
#pragma once

#include "options.h"

#include <functional>

namespace vorna::sim {

// Before day d of the run (0..v.päivät) the actions given for d run in their order, each as an
// "act: D:VERB..." line followed by whatever it shows; `päivä` runs one day. Once the end-of-game
// story has been told the days end (the player leaves through the story's button).
void pelaa(const Valinnat& v, Toimija& t, const std::function<void()>& päivä);

// The story's button: the finished game ranked into its goal's list ("rank LIST PLACE", or
// "rank LIST none"), its name the player's, and the list written as the list window's close
// writes it.
void sijoitaListalle(Toimija& t);

} // namespace vorna::sim
