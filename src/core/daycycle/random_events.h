// The day's random events `Vorna.Sattumat`: the workers' wage talks, and on one day in 29 one of
// sixty event numbers with its event.
#pragma once

#include "core/daycycle/neighbours.h"

#include <cstdint>

namespace vorna {

// Recomputes the motivations, starts the wage talks (through the neighbours) when the workers are
// unhappy enough, and on one day in 29 draws an event number 1..60 and runs the chain of events.
// Returns the number drawn, or 0 on a day without an event. A run-time error ends the events
// (what they changed before it stays) and goes to the caller.
int16_t Sattumat(Peli& p, const Naapurit& naapurit);

} // namespace vorna
