// TEMPORARY: the next-day button's day until the day cycle lands: the date moves on one day.
#pragma once

#include "core/state/game_state.h"

namespace vorna {

// TEMPORARY stand-in for `Vorna.SeuraavaPäivä`: the next day, the month after day 30 and the
// year after month 12, with the season of the month. Nothing else of the day is done.
void seuraavaPäiväTilapäinen(Muuttujat& m);

} // namespace vorna
