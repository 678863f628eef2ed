// The day's electricity and water, added to the month's bills.
#pragma once

#include "core/state/game_state.h"

namespace vorna {

// The unit prices of electricity and water at a temperature: dearer electricity in the cold,
// dearer water in the heat, never below 1.
double sähkönYksikköhinta(int16_t lämpötila);
double vedenYksikköhinta(int16_t lämpötila);

// Adds the day's electricity and water of the store, barn, buildings, adult animals and
// equipment to `Sähkölasku` and `Vesilasku`; the savers then cut the month's whole bill.
void LaskeKulutus(Muuttujat& m);

} // namespace vorna
