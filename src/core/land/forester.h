// The forester's corner of the land window: the portrait, the panel's text, the replanting box
// `Pellot.Metsitä` and the month end's planting of waste land back into forest.
#pragma once

#include "core/state/ui.h"

#include <cstdint>

namespace vorna {

inline constexpr const char* metsurinTehtävät =
    "Kun metsurisi on hakannut metsästäsi puita, voi se istuttaa metsää takaisin. Istutus maksaa 1000 / "
    "hehtaari. Jokainen metsuri voi istuttaa 1 hehtaarin / kk metsää.";

// The portrait (and so the panel) is on offer with a sawmill and at least one forester.
bool metsuriTarjolla(const Muuttujat& m);

// A click on the box "Istuta automaattisesti" with its new value: "siirto" unless a save is
// being loaded.
void MetsitäKlikki(Peli& p, bool metsitä);

// The month end's planting while the box is ticked: foresters + 1 passes of one hectare of
// waste land into forest at 1000 each, stopped by too little cash (with the event line), by the
// waste land running out or by the forest reaching the hectare limit. Returns the month's
// planting cost, already taken from the cash.
int32_t IstutaMetsää(Peli& p);

} // namespace vorna
