// Starvation: adult animals may die when the feed has run out, and the welfare office may fine.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// One death roll for each of the twelve adult groups (drawn also for empty groups), then with
// deaths and cash above 1000 a one-in-five welfare fine.
void NälkäKuolemat(Peli& p);

} // namespace vorna
