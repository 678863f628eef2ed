// Price terms of the products: season modifier, market price, unit price and stock value.
#pragma once

#include "core/state/game_state.h"

#include <cstdint>
#include <string_view>

namespace vorna {

// The season modifier of product k in the season named `vuodenaika` ("Talvi", "Kevät", "Kesä",
// "Syksy", compared exactly); 0 for any other text.
int16_t vuodenaikaLisä(TuoteLaji::Arvo k, std::string_view vuodenaika);

// PerusHinta(k) + Kurssi(k), a whole number.
double markkinaHinta(const Muuttujat& m, TuoteLaji::Arvo k);
// Market price + the season modifier of `m.Vuodenaika`.
double yksikköHinta(const Muuttujat& m, TuoteLaji::Arvo k);
// Unit price x Varasto(k), or 0 when that is negative.
double varastonArvo(const Muuttujat& m, TuoteLaji::Arvo k);

} // namespace vorna
