// The insurance premiums: each kind's monthly premium from the farm's size, and the monthly total
// of the insured kinds.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// `Pankki.PäivitäVakuutus`: recomputes the five premium labels m.Pankki.VakuMaksu (whether the kind
// is insured or not); none goes below 0. Overflow of a 32-bit or 16-bit premium is error 6.
void PäivitäVakuutus(Muuttujat& m);

// `Pankki.LaskeVaku`: `Vakuutusmaksut` := the sum of the premiums of the ticked kinds, taken from
// their labels in the order Palo, Varkaus, Eläin, Työ, Tarvike.
void LaskeVaku(Muuttujat& m);

// An insurance box ticked or unticked (by the player or a load): the premiums and the total are
// recomputed. No sound.
void AsetaVakuutus(Muuttujat& m, VakuutusLaji::Arvo laji, bool päällä);

// "Vakuutukset" opens the insurance panel: its click, the premiums and the total afresh.
void AvaaVakuutukset(Peli& p);

} // namespace vorna
