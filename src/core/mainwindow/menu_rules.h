// The menu's rules for the feature windows it opens: the random panel backgrounds and the charts
// window's time axis.
#pragma once

#include "core/state/game_state.h"
#include "core/state/random.h"

#include <cstdint>
#include <string>

namespace vorna {

// A random panel background "\Kuvat\Valotausta1.jpg" .. "Valotausta5.jpg": one draw.
std::string satunnainenTausta(Random& rnd);

// The charts' time axis: the start of every game, the middle year and today.
inline constexpr const char* käyrienAlku = "1.6.1980";
// 1980 plus half the years since 1980, in 16-bit arithmetic rounded half to even.
int16_t käyrienKeskivuosi(int16_t vuosi);
std::string päivämääräTeksti(const Muuttujat& m); // "7.11.1982"

} // namespace vorna
