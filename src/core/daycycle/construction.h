// The construction countdowns of the day: carpenters with boards speed work up; finished work
// grows a size or a building level.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// The size the barn's, silo's or store's slot grows.
float& kapasiteetinKoko(Muuttujat& m, int kohde);

// Draws the day's board batch, then counts the 16 construction slots down in slot order.
void Rakennustyöt(Peli& p);

} // namespace vorna
