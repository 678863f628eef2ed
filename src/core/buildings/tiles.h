// The buildings window's tiles: a click selects the building for the order button and fills the
// info panel with its description or, once it stands, the month's income, bills and net.
#pragma once

#include "core/buildings/orders.h"

#include <string>

namespace vorna {

// A click on the tile (or its status label) of slot row `kohde`: plays "siirto", fills the
// selection with the name, picture, amount, price and days of the next order and the text of
// the panel, redraws the cash sign. A building that is not built starts at the full rate.
void valitseRakennus(Peli& p, RakennusValinta& v, int kohde, Yksikköhinnat h);

// The panel of a standing processing building (slot row `kohde`): the month so far, with the
// electricity and water estimated from the day's bill factors at the unit prices `h`.
std::string rakennuksenPaneeli(const Muuttujat& m, int kohde, Yksikköhinnat h);

} // namespace vorna
