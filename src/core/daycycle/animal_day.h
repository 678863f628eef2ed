// The day's animal economy: the packing plant, the store fill, the animal products and feeding.
#pragma once

#include "core/daycycle/day_values.h"
#include "core/state/ui.h"

namespace vorna {

// Recomputes the packing plant's capacity and quality when it has a level and warehouse workers.
void Pakkaamo(Muuttujat& m);

// Measures the store fill (the store load of the main window's gauge) into `arvot`; when the
// store is full adds its line, otherwise the adult animals make milk, wool, eggs and manure.
void EläintenTuotteet(Peli& p, PäivänArvot& arvot);

// The feed estimate and grazing share into `arvot`, the rations, starvation when the silo is
// empty (the feed stock then set to 0) and the low-feed warning.
void Ruokinta(Peli& p, PäivänArvot& arvot);

} // namespace vorna
