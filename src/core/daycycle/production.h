// The day's production of the land and the processing buildings.
#pragma once

#include "core/daycycle/day_values.h"
#include "core/state/ui.h"

namespace vorna {

// The feed plant, then behind the store gate the forest, the sawmill, outside winter the gardens
// and fields, and the six processing buildings.
void Tuotanto(Peli& p, PäivänArvot& arvot);

// The parts, in the order Tuotanto runs them.
void Rehutehdas(Peli& p, const PäivänArvot& arvot);
// The lumberjacks' turns; a hectare cut bare turns into waste land (waiting while that is at the
// hectare limit).
void Metsätyöt(Peli& p);
void Sadot(Peli& p, PäivänArvot& arvot);
// One worker unit by the general worker rule (workers' turns only when `tarkista` finds the
// building, workers, store room and a working day).
void Työyksikkö(Peli& p, const PäivänArvot& arvot, int yksikkö);

} // namespace vorna
