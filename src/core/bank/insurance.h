// The insurance premiums: each kind's monthly premium from the farm's size, and the monthly total
// of the insured kinds.
#pragma once

#include "core/state/game_state.h"

namespace vorna {

// `Pankki.PäivitäVakuutus`: recomputes the five premium labels m.Pankki.VakuMaksu (whether the kind
// is insured or not). Overflow of a 32-bit or 16-bit premium is error 6.
void PäivitäVakuutus(Muuttujat& m);

// `Pankki.LaskeVaku`: `Vakuutusmaksut` := the sum of the premiums of the ticked kinds, taken from
// their labels in the order Palo, Varkaus, Eläin, Työ, Tarvike.
void LaskeVaku(Muuttujat& m);

} // namespace vorna
