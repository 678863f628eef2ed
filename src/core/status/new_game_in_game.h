// "Uusi tilanne": the running game thrown away for the start window's next game.
#pragma once

#include "core/state/ui.h"

#include <array>
#include <string_view>

namespace vorna {

// The windows unloaded and loaded again, in this order: their controls come back as designed and
// their loads draw again.
extern const std::array<std::string_view, 7> uudelleenLadattavat;

// The record as the next game finds it: everything zero or as designed, the texts "0", apart
// from the program's own settings, the save-name box, the forester's tick, the production rates
// and the stable's price bar, which are kept.
void TyhjennäTilanne(Muuttujat& m);

// The button: a click and the question; on "Kyllä" the seven windows reloaded, the record
// cleared, the event list emptied and hidden. True when the game was thrown away: the caller
// then brings up the start window, whose start-up runs again.
bool UusiTilanne(Peli& p);

extern const char* const uusiTilanneKysymys;

} // namespace vorna
