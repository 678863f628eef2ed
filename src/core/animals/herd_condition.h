// The herd's condition `Kunto` and the cleaners' overtime pay.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// Recomputes `Kunto` (0..100) from the animals, the cleaners and the difficulty: 100 without
// animals, else each cleaner keeps his share of the herd at full condition, and a small herd gets a
// bonus. Computed wide and clamped, so no herd and no staff can overflow it. Books nothing.
void EläintenKunto(Peli& p);

// The day's overtime pay of the cleaners: with animals, a cleaner employed and overtime on, one
// portion (a wage / 30 on a weekend day, else / 200), whatever the number of cleaners.
void SiivoojienYlityö(Muuttujat& m);

} // namespace vorna
