// The status window's balance sheet: the score `Pisteet` and the status lines printed under it.
#pragma once

#include "core/state/game_state.h"

#include <array>
#include <string>

namespace vorna {

// The status quantities, worked out afresh from the record every time; none is stored.
struct TilanteenMäärät {
    float nettokäteinen = 0;     // Talletus + Raha - Laina
    double maa = 0;              // the four land areas together, rounded down to whole hectares
    long long eläimet = 0;       // the adults of the six species; young and newborn not counted
    long long rakennuksia = 0;   // the building levels summed
    long long työntekijöitä = 0; // 14 kinds: butchers, watchdogs and sowers are not counted
    long long tarvikkeita = 0;   // the owned items of the equipment list
    long long sopimustenSaldo = 0; // successful minus failed contracts
};
TilanteenMäärät tilanteenMäärät(const Muuttujat& m);

// The status text: 14 lines, the empty ones included.
using TilanneTeksti = std::array<std::string, 14>;

// `LaskePisteet`: recomputes `Pisteet` from the farm (net cash, land, buildings, workers, items,
// animals and contracts, less the difficulty's start cash, divided by its divisor and rounded
// down) and returns the status lines to print.
TilanneTeksti LaskePisteet(Muuttujat& m);

} // namespace vorna
