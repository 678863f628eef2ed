// The construction countdowns of the day: carpenters with boards speed work up; finished work
// grows a size or a building level.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// Draws the day's board batch, then counts the 16 construction slots down in slot order.
void Rakennustyöt(Peli& p);

} // namespace vorna
