// The wage negotiations the random events start: thirteen kinds in turn, each with its own chance
// to demand a raise that the player accepts or refuses.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// One run of the talks: every negotiating kind makes its three draws whether or not it talks. A
// kind talks when it has workers, its wage is below the normal wage + the demand, and its two
// chances hit. Yes raises the wage and locks the kind's wage bar for the month; no halves the
// demand or makes one worker quit with a lawyer's bill, which ends the run.
void Palkkaneuvottelut(Peli& p);

} // namespace vorna
