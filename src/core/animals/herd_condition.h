// The herd's condition `Kunto` and the cleaners' overtime pay.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// Recomputes `Kunto` (0..100) from the animals, the cleaners and the difficulty; with animals and
// cleaners on overtime it also books one portion of their overtime pay. An overflow shows the
// message "Vika hygienia tarkastuksessa" and keeps the previous condition.
void EläintenKunto(Peli& p);

} // namespace vorna
