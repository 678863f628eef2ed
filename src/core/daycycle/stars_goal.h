// The daily star rating and the goal check.
#pragma once

#include "core/daycycle/day_values.h"
#include "core/daycycle/neighbours.h"

namespace vorna {

// Raises `Tähdet` by one when the farm meets the next star's minimums: bonus and popup.
void TarkistaTähdet(Peli& p, const PäivänArvot& arvot);

// The net the million goal counts: cash and deposit less the loan, in double.
double miljoonanNetto(const Muuttujat& m);

// Announces a reached goal: the million, then the end-of-game story; the ten years up in 1990,
// and the game goes on.
void TarkistaTavoite(Peli& p, const Naapurit& naapurit);

} // namespace vorna
