// The main window's readouts: the cash text, the date, the four gauges and the capacity
// defaults; the store load that the store-full checks share; the star lock of the menu.
#pragma once

#include "core/state/game_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorna {

// The store load: every stock but feed and flour, eggs and grain counted half; exact, and rounded
// to a whole number within the 32-bit range.
double varastonSumma(const Muuttujat& m);
int32_t varastonKuorma(const Muuttujat& m);

// p = määrä / koko x 100 rounded half to even, held within the 32-bit range.
int32_t täyttöProsentti(double määrä, double koko);

// The cash readout: below a million the cash rounded to whole money (halves to even); see
// rahaMiljoonina (core/state/shared_rules.h).
std::string lukemienRaha(float raha);

// What the readouts show. A gauge without a value keeps its bar as it was.
struct Lukemat {
    std::string Rahaz, Päiväz, Kuukausiz, Vuosiz, Vuodenaikaz;
    std::optional<int32_t> varasto, siilo, navetta;
    int32_t kunto = 0;
};

// Brings the readouts up to date from the record: a capacity of 0 or below becomes its default
// (store and silo 100, barn 10), and a negative feed stock becomes 0 while the silo has a size.
Lukemat PäivitäLukemat(Muuttujat& m);

// The land and equipment buttons: locked while the star system is on and no star is earned.
bool tähtiLukkoAuki(const Muuttujat& m);

// The bar of a gauge box of inner height `korkeus` at `p` per cent: its height and top; a bar
// above 100 % fills the box and a negative one is empty.
struct Palkki {
    int korkeus = 0;
    int ylä = 0;
};
Palkki mittarinPalkki(int korkeus, int32_t p);

} // namespace vorna
