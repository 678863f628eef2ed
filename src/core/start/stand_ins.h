// TEMPORARY: what a game start needs of the day cycle and the animals until those land. Each does
// the least the game relies on.
#pragma once

#include "core/state/game_state.h"

namespace vorna {

// TEMPORARY stand-in for the day's weather (`Vorna.Keli`): sunshine and rain fade by 0.92 and the
// weather kind stays within 1..6; no draw, no temperature step.
void keliTilapäinen(Muuttujat& m);

// TEMPORARY stand-in for the animals' condition (`Vorna.EläintenKunto`): 100 with no animals,
// otherwise kept within 0..100.
void eläintenKuntoTilapäinen(Muuttujat& m);

} // namespace vorna
