// The bookkeeper's automatic trade on the sale days.
#pragma once

#include "core/state/ui.h"

#include <functional>

namespace vorna {

// `AutomaattiMyynti`: with a bookkeeper employed, sells every ticked line of `m.Tuotteet` in the
// panel's order (the whole stock for the style "Kaikki", half of it for any other text) at
// base price + market change + season modifier (none for manure), booking the money to the
// cash, the month's turnover, the product's income and, with warehouse workers, the packing
// plant; then runs the main window's readouts `Päivitälukemat` once, then, when the feed box
// is ticked, buys feed to fill the silo or as much as the cash pays for. No sound, no message.
// The day step runs it on days 5, 12, 19 and 27 when `m.Tuotteet.rulla` is 1 and on day 29 when
// it is 0. A run-time error (`AjoVirhe`, a 16-bit price or 32-bit revenue overflow) ends the run
// at that line and goes to the caller; lines already sold stay sold.
void AutomaattiMyynti(Peli& p, const std::function<void(Peli&)>& Päivitälukemat);

} // namespace vorna
